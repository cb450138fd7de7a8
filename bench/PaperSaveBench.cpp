// Times the purchase order's and supplier receipt's saves on an embedded
// database of 100,000 orders and 50,000 receipts of 10 lines each and
// 1,000,000 stock lots, from the paper as the form holds it (PaperBill)
// through SavePaper until it returns: the statements built, the unit's
// lock, the blocks, the commit. Against each save, in the same round: the
// very blocks that save sends, sent bare in one transaction without the
// lock. The two sides take turns going first and taking the paper made
// first; the figure is the median of the rounds' ratios.
//  - a 100-line new order, and a 100-line new receipt answering an order;
//  - a 100-line modify of each, with its state and total statements.
// Then the plans of the look-ups the state procedures make.

#include "BillBlocks.h"
#include "ViewBench.h"
#include "core/records/CodeResult.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "documents/BillSave.h"
#include "platform/db/SqlText.h"
#include "platform/ui/MessagePort.h"
#include "purchasing/PaperEntry/PaperBill.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <vector>

namespace {

using purchasing::PaperBill;
using purchasing::PaperKind;

constexpr int goods = 10000;
constexpr int lots = 1000000;
constexpr int storedOrders = 100000;
constexpr int storedReceipts = 50000;
constexpr int storedLines = 10;
constexpr int paperLines = 100;
// ZQ_BENCH_ROUNDS overrides the rounds.
const int rounds = qEnvironmentVariableIntValue("ZQ_BENCH_ROUNDS") > 0
                       ? qEnvironmentVariableIntValue("ZQ_BENCH_ROUNDS")
                       : 16;
const QString unit = QStringLiteral("01");

// Papers first to last in blocks of 10,000, each of 10 lines over the
// catalogue; receipt i answers order i.
bool fillPapers(QSqlDatabase& connection, const QString& table, int count) {
    const bool order = table == "aIndent";
    for (int from = 0; from < count; from += 10000) {
        const QString values =
            order ? "'H' || lpad(:p, 6, '0'), 'N'" : "'R' || lpad(:p, 6, '0'), 'N', 'H' || lpad(:p, 6, '0')";
        const QString columns = order ? "InDent_No, Indent_State" : "Receipt_No, Receipt_State, InDent_No";
        const QString date = order ? "InDent_Date" : "Receipt_Date";
        if (!viewbench::run(
                connection,
                QString(
                    "execute block as declare p integer = %1; declare l integer; begin while (p < %2) do "
                    "begin l = 0; while (l < %3) do begin insert into %4 (ComUnit_ID, List_No, RowNo, %5, "
                    "Material_ID, StorePos_ID, In_Num, InI_Num, Unit_Price, Tax_Rate, UnitPrice_Tax, "
                    "Should_Amt, SupplierCom_ID, %6, Deliver_Date, Input_Date) values ('01', :p * %3 + :l + "
                    "1, :l + 1, %7, 'M' || mod(:p * %3 + :l, %8), 1, 5, 0, 7, 0.13, 7.91, iif(:l = 0, "
                    "350, 0), 'S1', '2023-01-01', '2023-01-10', '2023-01-01'); l = l + 1; end p = p + 1; "
                    "end end")
                    .arg(from)
                    .arg(std::min(count, from + 10000))
                    .arg(storedLines)
                    .arg(table, columns, date, values)
                    .arg(goods)))
            return false;
    }
    return true;
}

bool fill(QSqlDatabase& connection) {
    return viewbench::fillUnitsStoresAndGoods(connection, goods) &&
           viewbench::run(connection,
                          "insert into cComUnit (ComUnit_ID, ComUnit_Name) select '01', '总店' from "
                          "rdb$database where not exists (select 1 from cComUnit where ComUnit_ID = '01')") &&
           viewbench::run(connection,
                          "update cComUnit set InDent_Fmt = 'DD;YYMMDD001' where ComUnit_ID = '01'") &&
           viewbench::run(connection,
                          "insert into cSupplierCom (ComUnit_ID, SupplierCom_ID, SupplierCom_Name) "
                          "values ('01', 'S1', '供应商一')") &&
           viewbench::fillStockEntries(connection, lots, goods, 0) &&
           fillPapers(connection, "aIndent", storedOrders) &&
           fillPapers(connection, "aReceipt", storedReceipts);
}

// Any box is printed: none is expected.
class NoMessages final : public ui::MessagePort {
  public:
    int messageBox(ui::BoxKind, const QString&, const QString& text) override {
        std::fprintf(stderr, "box: %s\n", qPrintable(text));
        return ui::AnswerOk;
    }
    int threeButtonBox(const QString&, const QString&, const QStringList&) override { return 1; }
    int inputValue(const QString&, QString&, int, QChar) override { return 2; }
};

// 100 lines over the catalogue; a receipt answers one of the stored orders
// no other receipt answers.
PaperBill newPaper(PaperKind kind) {
    static int made = 0;
    ++made;
    PaperBill bill;
    bill.Kind = kind;
    bill.ComUnit_ID = unit;
    bill.EditMode = 'A';
    bill.Paper_No = "DD240601001";
    bill.Deliver_Date = QDate(2024, 6, 10);
    bill.Paper_Date = QDate(2024, 6, 1);
    bill.Deliver_Addr = "仓库门口";
    bill.Self_No = "ZS1";
    bill.SupplierCom_ID = "S1";
    bill.Handle_Man = "张三";
    bill.Remark = "Tom's";
    bill.Tax_Rate = "0.13";
    for (int row = 1; row <= paperLines; ++row) {
        purchasing::PaperLine line;
        line.row = row;
        line.Material_ID = "M" + QString::number((made * paperLines + row * 97) % goods);
        line.Material_Name = "商品" + line.Material_ID;
        line.In_Num = "10";
        line.Unit_Price = "8.5";
        line.Tax_Rate = "0.13";
        line.StorePos_ID = "1";
        line.StorePos_Name = "总仓";
        bill.lines << line;
    }
    bill.Should_Amt = "8500";
    if (kind == PaperKind::Receipt)
        bill.InDent_No = "H" + QString::number(storedReceipts + made).rightJustified(6, '0');
    return bill;
}

// A new paper saved untimed, loaded as its modify opener loads it, every
// quantity changed.
PaperBill modifiedPaper(PaperKind kind) {
    PaperBill bill = newPaper(kind);
    QString number;
    if (!purchasing::SavePaper(bill, &number))
        std::fprintf(stderr, "the paper to modify was not saved\n");
    bill.EditMode = 'E';
    bill.Paper_No = bill.OldPaper_No = number;
    QSqlQuery rows(TMVars::state().Connection);
    rows.exec(
        kind == PaperKind::Order
            ? "select List_No from aIndent where ComUnit_ID = '01' and InDent_No = " + db::quote(number) +
                  " order by RowNo"
            : "select List_No from aReceipt where ComUnit_ID = '01' and Receipt_No = " + db::quote(number) +
                  " order by RowNo");
    for (purchasing::PaperLine& line : bill.lines) {
        rows.next();
        line.List_No = rows.value(0).toString();
        line.In_Num = "12";
    }
    bill.Should_Amt = "10200";
    return bill;
}

// The paper's blocks sent bare in one transaction; -1 when one failed.
double bare(const PaperBill& bill) {
    return billbench::send(billbench::blocksOf(purchasing::BuildPaperSaveRequest(bill), unit), true);
}

double saved(const PaperBill& bill) {
    QElapsedTimer timer;
    timer.start();
    if (!purchasing::SavePaper(bill))
        return -1;
    return viewbench::msSince(timer);
}

// Rounds of the save against the blocks of another paper sent bare, the
// side going first taking turns.
bool inTurns(const char* what, const std::function<PaperBill()>& prepare, double aim) {
    std::vector<double> measured;
    std::vector<double> plain;
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        const PaperBill first = prepare();
        const PaperBill second = prepare();
        const bool swapPapers = (round / 2) % 2 == 1;
        const PaperBill& mine = swapPapers ? second : first;
        const PaperBill& theirs = swapPapers ? first : second;
        double m = 0;
        double p = 0;
        if (round % 2 == 0) {
            m = saved(mine);
            p = bare(theirs);
        } else {
            p = bare(theirs);
            m = saved(mine);
        }
        if (m < 0 || p < 0)
            return false;
        measured.push_back(m);
        plain.push_back(p);
        ratios.push_back(m / p);
    }
    const double ratio = viewbench::median(ratios);
    std::printf(
        "%-40s save %8.2f ms   bare %8.2f ms   median ratio %5.2f  aim %.1f  %s\n    rounds' ratios:", what,
        viewbench::median(measured), viewbench::median(plain), ratio, aim, ratio <= aim ? "met" : "MISSED");
    for (const double r : ratios)
        std::printf(" %.2f", r);
    std::printf("\n");
    return true;
}

} // namespace

int main(int argc, char** argv) {
    viewbench::quietenDriver();
    NoMessages boxes;
    ui::setMessages(&boxes);
    viewbench::Session session(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    if (!viewbench::filled(QString("%1 orders and %2 receipts of %3 lines, %4 stock lots")
                               .arg(storedOrders)
                               .arg(storedReceipts)
                               .arg(storedLines)
                               .arg(lots),
                           [&] { return fill(connection); }))
        return 1;
    viewbench::useConnection(connection, unit);
    TsOperator.Operator_Name = "op";
    TMVars::state().ServerDateText = "2024-06-01";

    // A warm-up of each kind, so that neither side pays for the first reads.
    const double firstOrder = saved(newPaper(PaperKind::Order));
    const double firstReceipt = saved(newPaper(PaperKind::Receipt));
    if (firstOrder < 0 || firstReceipt < 0)
        return 1;
    std::printf("warm-up: a new order %.0f ms, a new receipt %.0f ms\n", firstOrder, firstReceipt);
    bool ok = inTurns(
        "100-line new order", [] { return newPaper(PaperKind::Order); }, 1.5);
    ok =
        ok && inTurns(
                  "100-line new receipt, its order marked", [] { return newPaper(PaperKind::Receipt); }, 1.5);
    ok = ok &&
         inTurns(
             "100-line order modify, state and total", [] { return modifiedPaper(PaperKind::Order); }, 1.5);
    ok = ok && inTurns(
                   "100-line receipt modify, state, total, mark",
                   [] { return modifiedPaper(PaperKind::Receipt); }, 1.5);
    std::printf(
        "the plans of the state procedures' look-ups:%s\n",
        viewbench::plans(connection,
                         {"select 1 from aAuditor where ComUnit_ID || '' = '01' and InDent_No = 'H000001'",
                          "select 1 from aAuditor where ComUnit_ID || '' = '01' and Receipt_No = 'R000001'",
                          "select 1 from aIndent where ComUnit_ID || '' = '01' and InDent_No = 'H000001'",
                          "select 1 from aReceipt where ComUnit_ID || '' = '01' and Receipt_No = "
                          "'R000001'"})
            .constData());
    TMVars::resetState();
    return ok ? 0 : 1;
}
