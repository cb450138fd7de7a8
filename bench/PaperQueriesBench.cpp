// Times the purchase order and supplier receipt queries and the direct
// stock-in run on an embedded database of 100,000 orders and 50,000
// receipts of 10 lines each (about 8,500 orders and 4,200 receipts a month
// of 2024) and 1,000,000 stock lots. Each figure against the bare
// statements in the same run:
//  - the order query (TInDentQry_F), March 2024, until both grids have
//    painted: the list and the lines of the order it stands on, fetched
//    bare;
//  - the order-line query (TInDentMemoQry_F) and the receipt query
//    (TReceiptQry_F, with its lines likewise), March 2024;
//    the windows and the bare side take turns, best of three each;
//  - a 100-line order received in full into 5 stores (five bills) through
//    the run, from the paper as its '1' face holds it until the run returns
//    (the stores read, the checks, the question answered, the unit's lock,
//    the blocks, the check under the lock, the commit), against the very
//    blocks the run sends for another such order, sent bare in one
//    transaction without the lock and the check. The sides take turns going
//    first; the figure is the median of the rounds' ratios.
// Then what the run does besides its blocks (the stores read, the
// statements built, the check), timed apart, and the plans of the
// statements. The windows are made by class name, as the openers make them.

#include "BillBlocks.h"
#include "PaperFill.h"
#include "ViewBench.h"
#include "WindowSearch.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/sql/SqlExec.h"
#include "documents/QueryWindow/QueryWindow.h"
#include "platform/db/SqlText.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/MessagePort.h"
#include "purchasing/InDent/InDentToStockIn.h"
#include "purchasing/InDentMemoQry/InDentMemoQrySql.h"
#include "purchasing/InDentQry/InDentQrySql.h"
#include "purchasing/ReceiptQry/ReceiptQrySql.h"
#include "purchasing/Register.h"

#include <QElapsedTimer>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

using paperbench::unit;
using purchasing::PaperBill;
using purchasing::PaperKind;

const QDate monthBegin(2024, 3, 1);
const QDate monthEnd(2024, 3, 31);
constexpr int runStores = 5;
// ZQ_BENCH_ROUNDS overrides the rounds of the run.
const int rounds = qEnvironmentVariableIntValue("ZQ_BENCH_ROUNDS") > 0
                       ? qEnvironmentVariableIntValue("ZQ_BENCH_ROUNDS")
                       : 10;

// Answers Yes to the run's question and takes its success note; any other
// box is printed: none is expected.
class Ports final : public ui::MessagePort {
  public:
    int messageBox(ui::BoxKind kind, const QString&, const QString& text) override {
        if (kind != ui::BoxKind::YesNo && text != QStringLiteral("直接入库成功！"))
            std::fprintf(stderr, "box: %s\n", qPrintable(text));
        return ui::AnswerYes;
    }
    int threeButtonBox(const QString&, const QString&, const QStringList&) override { return 1; }
    int inputValue(const QString&, QString&, int, QChar) override { return 2; }
};

// The statements timed, for their plans.
QStringList statements;

// The text of a field of the row the window's list stands on.
QString focusedText(const QueryWindow& form, const char* field) {
    return form.QSearch.textAt(form.dxDBGrid1->focusedRecord(), form.QSearch.fieldIndex(field)).trimmed();
}

void sameStatement(const char* what, const QString& window, const QString& bare) {
    if (window.simplified() != bare.simplified())
        std::printf("  note: the %s window sent\n    %s\n  not the bare\n    %s\n", what, qPrintable(window),
                    qPrintable(bare));
}

// A query window with a lower grid over the paper it stands on: the month
// until both grids have painted, against the list and that paper's lines
// read bare.
bool masterDetail(const char* window, const char* what, const QString& listSql, const char* numberField,
                  const std::function<QString(const QString& number)>& linesSql) {
    std::unique_ptr<QueryWindow> made = viewbench::madeWindow<QueryWindow>(window);
    if (!made)
        return false;
    QueryWindow& form = *made;
    if (!form.dxDBGrid2) {
        std::fprintf(stderr, "%s has no lower grid\n", window);
        return false;
    }
    int rows = 0;
    int bareRows = 0;
    const auto [shown, bare] = viewbench::bestOfThreeInTurns(
        [&] {
            viewbench::searchDates(form, monthBegin, monthEnd);
            rows = form.dxDBGrid1->rowCount() + form.dxDBGrid2->rowCount();
        },
        [&] {
            bareRows =
                viewbench::readAll(listSql) + viewbench::readAll(linesSql(focusedText(form, numberField)));
        });
    viewbench::printAgainstBare(what, shown, rows, bare, bareRows, 1.5);
    sameStatement(what, form.QSearch.sql(), listSql);
    statements << listSql << linesSql(focusedText(form, numberField));
    return true;
}

bool orderQuery() {
    return masterDetail("TInDentQry_F", "order query, one month",
                        purchasing::BuildInDentQryRangeSql(unit, monthBegin, monthEnd, false, QString()),
                        "InDent_No", [](const QString& number) {
                            return purchasing::BuildInDentLinesSql(purchasing::InDentQryLineBaseSql(), number,
                                                                   unit);
                        });
}

bool receiptQuery() {
    return masterDetail("TReceiptQry_F", "receipt query, one month",
                        purchasing::BuildReceiptRangeSql(unit, monthBegin, monthEnd, false, QString()),
                        "Receipt_No", [](const QString& number) {
                            return purchasing::BuildReceiptLinesSql(purchasing::ReceiptLineBaseSql(), number,
                                                                    unit);
                        });
}

bool lineQuery() {
    std::unique_ptr<QueryWindow> made = viewbench::madeWindow<QueryWindow>("TInDentMemoQry_F");
    if (!made)
        return false;
    QueryWindow& form = *made;
    const QString sql = purchasing::BuildInDentMemoQryRangeSql(unit, monthBegin, monthEnd, false, QString());
    int rows = 0;
    int bareRows = 0;
    const auto [shown, bare] = viewbench::bestOfThreeInTurns(
        [&] {
            viewbench::searchDates(form, monthBegin, monthEnd);
            rows = form.dxDBGrid1->rowCount();
        },
        [&] { bareRows = viewbench::readAll(sql); });
    viewbench::printAgainstBare("order-line query, one month", shown, rows, bare, bareRows, 1.5);
    sameStatement("order-line query", form.QSearch.sql(), sql);
    statements << sql;
    return true;
}

// A saved 100-line order over 5 stores as its '1' face holds it, every
// remaining quantity received now.
PaperBill orderToReceive() {
    PaperBill bill = paperbench::savedPaper(PaperKind::Order, runStores);
    bill.EditMode = '1';
    for (purchasing::PaperLine& line : bill.lines) {
        line.InI_Num = "0";
        line.Odd_Num = line.In_Num;
        line.This_Num = line.In_Num;
    }
    bill.NumSum = QString::number(10 * paperbench::paperLines);
    return bill;
}

billbench::Blocks runBlocks(const PaperBill& bill) {
    return billbench::blocksOf(purchasing::BuildPaperStockInRequest(bill, purchasing::PaperStores(bill),
                                                                    purchasing::CurrentPaperStockInStamp()),
                               unit);
}

// -1 when the run stored nothing.
double received(const PaperBill& bill) {
    QElapsedTimer timer;
    timer.start();
    if (!purchasing::InDentToStockIn(bill))
        return -1;
    const double ms = viewbench::msSince(timer);
    const QString bills = TMVars::QueryScalarText(
        "select count(distinct InWare_No) from aAuditor where ComUnit_ID = '01' and InDent_No = " +
        db::quote(bill.Paper_No));
    if (bills != QString::number(runStores))
        std::fprintf(stderr, "the run made %s bills, not %d\n", qPrintable(bills), runStores);
    return ms;
}

// Rounds of the run against the blocks of another order sent bare, the
// side going first taking turns.
bool stockInRun() {
    const double first = received(orderToReceive());
    if (first < 0)
        return false;
    std::printf("warm-up: a 100-line order into %d stores %.0f ms\n", runStores, first);
    if (!viewbench::medianOfRounds("100-line order into 5 stores", "run", rounds, 1.5, [](int) {
            return viewbench::Round{
                [mine = orderToReceive()] { return received(mine); },
                [theirs = runBlocks(orderToReceive())] { return billbench::send(theirs, true); }};
        }))
        return false;
    // What the run does besides the blocks, the best of three.
    const PaperBill bill = orderToReceive();
    QStringList stores;
    TDBVar::BillSaveRequest request;
    const double read = viewbench::bestOfThree([&] { stores = purchasing::PaperStores(bill); });
    const double built = viewbench::bestOfThree([&] {
        request = purchasing::BuildPaperStockInRequest(bill, stores, purchasing::CurrentPaperStockInStamp());
    });
    const double checked = viewbench::bestOfThree([&] { request.check(QString()); });
    std::printf(
        "    besides the blocks: the stores read %.2f ms, the statements built %.2f ms, the check %.2f "
        "ms\n",
        read, built, checked);
    // Their statements, as the run sends them, for the plans.
    const QString rows = " and InDent_No=" + db::quote(bill.Paper_No) + " and ComUnit_ID='01' ";
    statements << "select distinct StorePos_ID from aIndent where 1=1" + rows
               << "select min(List_No+0) from aIndent where InI_Num>In_Num+0.000001" + rows +
                      "and List_No in (" + bill.lines.first().List_No + "," + bill.lines.last().List_No + ")";
    return true;
}

} // namespace

int main(int argc, char** argv) {
    viewbench::quietenDriver();
    viewbench::Session session(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    if (!viewbench::filled(paperbench::filledText(), [&] { return paperbench::fill(connection); }))
        return 1;
    viewbench::useConnection(connection, unit);
    registerPurchasing();
    Ports ports;
    ui::setMessages(&ports);
    TsOperator.Operator_Name = "op";
    TsOperator.P1 = TsOperator.P2 = TsOperator.P3 = true;
    TMVars::state().ServerDateText = "2024-06-01";

    // Each figure on its own: a window not built yet leaves only its line out.
    bool ok = orderQuery();
    ok = lineQuery() && ok;
    ok = receiptQuery() && ok;
    ok = stockInRun() && ok;
    std::printf("plans:%s\n", viewbench::plans(connection, statements).constData());
    TMVars::resetState();
    return ok ? 0 : 1;
}
