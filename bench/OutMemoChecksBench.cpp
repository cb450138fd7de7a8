// Times the checks an outbound bill runs before its save on a 100-line sale
// over an embedded database of 300,000 goods and 1,000,000 stock lots (with
// 300,000 sales lines and 100,000 reservations): the header checks, the line
// pass and the stock pass with one set of stock look-ups, in that order, on
// the same lines, every question answered Yes (the date after the working
// day, the received amount short of the bill, and on each line the price
// below the lowest), held quantities switched on. Against it, in the same
// run, the bare stock and held-quantity statements of the same 100 lines.
// Each round draws 100 goods no other round uses, the two sides taking
// turns to go first.

#include "GoodsCatalogueFixture.h"
#include "SalesFill.h"
#include "ViewBench.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "documents/Lookups.h"
#include "sales/OutMemo/OutMemoChecks.h"
#include "sales/OutMemo/OutMemoGrid.h"
#include "sales/OutMemo/OutMemoLineChecks.h"
#include "sales/OutMemo/OutMemoStockChecks.h"

#include <QElapsedTimer>

#include <cstdio>
#include <vector>

namespace {

constexpr int lines = 100;
constexpr double aim = 1.5;
const int rounds = viewbench::roundsOr(20);
const QString store = QStringLiteral("1");
const QString storeName = QStringLiteral("一号库");
const QString client = QStringLiteral("C1");

// Goods g holds stock in store 1 of unit "01" through its one lot there,
// lot g + k × goods with (g + k) mod 4 = 0: 10 in, less what went out; it
// is of unit "02" when the lot's number ends in 9. Goods below 100,000 with
// g mod 4 = 0 have 2 held there. A line of 1 passes when the stock less
// the held quantity is 1 or more.
bool sellable(int g) {
    const int goods = salesbench::shape().goods();
    const qint64 lot = g + qint64((4 - g % 4) % 4) * goods;
    if (lot >= salesbench::lots || lot % 10 == 9)
        return false;
    const int out = lot % 11 == 0 ? 10 : int(lot % 7);
    const int held = g < salesbench::holds && g % 4 == 0 ? 2 : 0;
    return 10 - out - held >= 1;
}

// The goods of round r's lines: sellable, spread over the catalogue, no two
// rounds alike.
std::vector<int> goodsOfRound(int round) {
    std::vector<int> drawn;
    const int goods = salesbench::shape().goods();
    for (qint64 n = qint64(round) * lines * 3; int(drawn.size()) < lines; ++n) {
        const int g = int((n * 104729 + 7) % goods);
        if (sellable(g))
            drawn.push_back(g);
    }
    return drawn;
}

// A line as the form's grid holds it after the goods were entered: sold at
// 8.5 below its lowest price of 9, the stock cell filled.
outmemo::CheckLine lineOf(int g) {
    outmemo::CheckLine line;
    line.iID = goodsbench::goodsCode(salesbench::shape(), g);
    line.iName = goodsbench::goodsName(salesbench::shape(), g);
    line.iPattern = QStringLiteral("10片");
    line.iUnit = QStringLiteral("盒");
    line.iSaveNum = QStringLiteral("1");
    line.iNum = QStringLiteral("1");
    line.iLowest_Price = QStringLiteral("9");
    line.iRefPrice = QStringLiteral("12.5");
    line.iRetail_Price = QStringLiteral("8.5");
    line.iOut_Agio = QStringLiteral("1");
    line.iOut_UnitPrice = QStringLiteral("8.5");
    line.iAmt = QStringLiteral("8.5");
    line.iStorePos_ID = store;
    line.iStorePos_Name = storeName;
    return line;
}

outmemo::OutMemoSnapshot snapshotOf(const QList<outmemo::CheckLine>& rows) {
    outmemo::OutMemoSnapshot s;
    s.action = 'A';
    s.workDate = QStringLiteral("2024-06-01");
    s.operatorName = TsOperator.Operator_Name;
    s.switches = outmemo::SwitchesOf(TSysPara);
    s.shown = {.store = true, .clientType = true, .client = true, .realAmt = true, .form = true};
    outmemo::OutMemoHeader& h = s.header;
    h.outDate = QStringLiteral("2024-06-02");
    h.storeId = store;
    h.storeName = storeName;
    h.clientTypeId = QStringLiteral("01");
    h.clientId = client;
    h.amtModeId = QStringLiteral("1");
    h.amtModeName = QStringLiteral("现金");
    h.shouldAmt = QString::number(8.5 * lines);
    h.realAmt = QString::number(8.5 * lines - 50);
    h.numSum = QString::number(lines);
    h.shouldCaption = QStringLiteral("应收金额");
    h.realCaption = QStringLiteral("实收金额");
    for (const outmemo::CheckLine& line : rows) {
        QStringList cells(outmemo::ColCount, QString());
        cells[outmemo::iID] = line.iID;
        cells[outmemo::iName] = line.iName;
        cells[outmemo::iNum] = line.iNum;
        s.rows << cells;
    }
    return s;
}

struct EngineTimes {
    double header = 0, lines = 0, stock = 0;
    int questions = 0;
    double total() const { return header + lines + stock; }
};

// The engine on one sale; false, with the refusal printed, when a check
// did not pass.
bool runEngine(QList<outmemo::CheckLine> rows, EngineTimes& times) {
    using namespace outmemo;
    OutMemoSnapshot snapshot = snapshotOf(rows);
    int questions = 0;
    const CheckHooks hooks{.ask = [&](const CheckResult&) { return ++questions > 0; }, .quickAddGoods = {}};
    const Asker yes = [&](const Question&) {
        ++questions;
        return Answer::Yes;
    };
    const LineCheckBill lineBill{.clientId = client,
                                 .headerTax = QStringLiteral("0"),
                                 .headerStoreId = store,
                                 .headerStoreName = storeName,
                                 .lowestShown = true,
                                 .priceCaption = QStringLiteral("单价")};
    const StockCheckBill stockBill;
    QElapsedTimer timer;
    timer.start();
    const CheckResult header = CheckHeader(snapshot, hooks);
    times.header = viewbench::msSince(timer);
    if (!header.passed()) {
        std::fprintf(stderr, "the header checks refused: %s\n", qPrintable(header.message));
        return false;
    }
    timer.restart();
    const LinePassResult linePass = CheckLines(rows, lineBill, yes);
    times.lines = viewbench::msSince(timer);
    timer.restart();
    StockLookups lookups;
    const LinePassResult stockPass = linePass.passed() ? CheckStock(rows, stockBill, lookups, yes) : linePass;
    times.stock = viewbench::msSince(timer);
    times.questions = questions;
    if (!stockPass.passed()) {
        std::fprintf(stderr, "the %s refused row %d: %s\n", linePass.passed() ? "stock pass" : "line pass",
                     stockPass.refusal ? stockPass.refusal->row : stockPass.batchPick->row,
                     stockPass.refusal ? qPrintable(stockPass.refusal->message) : "a batch pick");
        return false;
    }
    return true;
}

// The least the checks must read: each line's stock and held quantity in
// its store, every value read.
double bare(QSqlDatabase& connection, const QList<outmemo::CheckLine>& rows) {
    QElapsedTimer timer;
    timer.start();
    int read = 0;
    for (const outmemo::CheckLine& line : rows) {
        read += viewbench::fetchAll(connection,
                                    TDBVar::BuildStockSql("sum(In_Num-Out_Num)", line.iID, store, {}, {}));
        read += viewbench::fetchAll(connection, TDBVar::BuildHeldNumSql(line.iID, store, {}, {}));
    }
    const double ms = viewbench::msSince(timer);
    return read == 2 * lines ? ms : -1;
}

bool fillClient(QSqlDatabase& connection) {
    return viewbench::run(connection, "update or insert into cClientType(ClientType_ID,ClientType_Name) "
                                      "values('01','零售') matching(ClientType_ID)") &&
           viewbench::run(connection, "insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID) "
                                      "values('01','C1','张三','01')");
}

void useSwitches() {
    TSysPara = TSysParaRecord();
    TSysPara.GoodsWord = "商品";
    TSysPara.DiscountWord = "折扣";
    TSysPara.OriginWord = "产地";
    TSysPara.ViewHold = "Y";
    TsOperator.P1 = TsOperator.P2 = TsOperator.P3 = TsOperator.P4 = TsOperator.P5 = true;
}

} // namespace

int main(int argc, char** argv) {
    viewbench::quietenDriver();
    viewbench::Session session(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    if (!viewbench::filled(salesbench::filledText(),
                           [&] { return salesbench::fill(connection) && fillClient(connection); }))
        return 1;
    viewbench::useConnection(connection, salesbench::unit);
    TMVars::state().ServerDateText = "2024-06-01";
    TsOperator.Operator_Name = "店长";
    useSwitches();

    std::vector<double> header, linePass, stockPass, engine, plain, ratios;
    int questions = 0;
    viewbench::Reads engineReads{0, 0}, bareReads{0, 0};
    const auto counted = [&](viewbench::Reads& sum, const std::function<bool()>& run) {
        const viewbench::Reads before = viewbench::reads(connection);
        const bool ok = run();
        const viewbench::Reads after = viewbench::reads(connection);
        sum.sequential += after.sequential - before.sequential;
        sum.indexed += after.indexed - before.indexed;
        return ok;
    };
    for (int round = 0; round < rounds; ++round) {
        QList<outmemo::CheckLine> rows;
        for (const int g : goodsOfRound(round))
            rows << lineOf(g);
        EngineTimes times;
        double bareMs = -1;
        const auto engineSide = [&] { return counted(engineReads, [&] { return runEngine(rows, times); }); };
        const auto bareSide = [&] {
            return counted(bareReads, [&] { return (bareMs = bare(connection, rows)) >= 0; });
        };
        if (!(round % 2 == 0 ? engineSide() && bareSide() : bareSide() && engineSide())) {
            std::printf("round %d FAILED\n", round);
            return 1;
        }
        header.push_back(times.header);
        linePass.push_back(times.lines);
        stockPass.push_back(times.stock);
        engine.push_back(times.total());
        plain.push_back(bareMs);
        ratios.push_back(times.total() / bareMs);
        questions = times.questions;
    }
    using viewbench::median;
    const double ratio = median(ratios);
    std::printf("%d-line sale, median of %d rounds: checks %.2f ms (header %.2f, lines %.2f, stock %.2f); "
                "bare stock and held statements %.2f ms; median ratio %.2f, aim %.1f %s\n",
                lines, rounds, median(engine), median(header), median(linePass), median(stockPass),
                median(plain), ratio, aim, ratio <= aim ? "met" : "MISSED");
    std::printf("  questions answered Yes per sale: %d\n  rounds' ratios:", questions);
    for (const double r : ratios)
        std::printf(" %.2f", r);
    std::printf("\n  records read per sale: checks %.0f indexed, %.0f sequential; bare %.0f indexed, %.0f "
                "sequential\n",
                double(engineReads.indexed) / rounds, double(engineReads.sequential) / rounds,
                double(bareReads.indexed) / rounds, double(bareReads.sequential) / rounds);
    TMVars::resetState();
    return 0;
}
