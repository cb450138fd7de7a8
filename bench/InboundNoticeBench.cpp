// Times printing a stock-in bill of 300 rows as the inbound notice at 5 rows
// a page (60 pages), prepared and not previewed, over the installed layout,
// on an embedded database of 100,000 stock-in bills. The notice's print
// routine comes later, so a filler here does its part: the form, the bill's
// statement, the header labels from its first row, the paging fields, the
// line built once under the header's rules with the totals walk, and the
// prepared pages with their line feeding. Against it, in the same round: the
// bare select of the bill with every value read and one pass summing the
// rows. Rounds of 5 prints, the side going first taking turns; the figure is
// the median of the rounds' ratios. Aim: within three times the bare side.

#include "PrintBench.h"
#include "ViewBench.h"
#include "core/records/MVarsState.h"
#include "core/text/Money.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "printing/layouts/LayoutFormBase.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/InPrints/InPrintsSql.h"
#include "printing/routines/LayoutForms.h"

#include <memory>

namespace {

constexpr int bills = 100000;
constexpr int rowsPerBill = 10;
constexpr int rows = 300;
constexpr int rowsPerPage = 5;
constexpr int pagesOfNotice = (rows + rowsPerPage - 1) / rowsPerPage;
constexpr int printsPerRound = 5;
const QString unit = QStringLiteral("01");
const QString billNo = QStringLiteral("RK000050000");
const int rounds = viewbench::roundsOr(10);

// Bill b is "RK" and b in nine digits, of `rowsPerBill` rows of goods
// M0 … M9 in turn with pack size 12; `billNo` is grown to `rows` rows, each
// at its own price and quantity so that pieces and loose vary.
bool fill(QSqlDatabase& connection) {
    return viewbench::fillUnitsStoresAndGoods(connection, 10) &&
           viewbench::run(connection, "update aMaterial set Pack_Num = 12") &&
           viewbench::run(
               connection,
               QString("execute block as declare i integer = 0; begin while (i < %1) do begin "
                       "insert into aAuditor(ComUnit_ID,List_No,aOrder_ID,InWare_No,In_Date,Material_ID,"
                       "Unit_Price,In_Num,Batch_No,Valid_Date) "
                       "values('01', :i + 1, mod(:i, %2) + 1, 'RK' || lpad(:i / %2, 9, '0'), '2020-01-01', "
                       "'M' || mod(:i, 10), 9, 1 + mod(:i, 3), 'B1', '2022-12-31'); "
                       "i = i + 1; end end")
                   .arg(bills * rowsPerBill)
                   .arg(rowsPerBill)) &&
           viewbench::run(
               connection,
               QString("execute block as declare i integer = %1; begin while (i < %2) do begin "
                       "insert into aAuditor(ComUnit_ID,List_No,aOrder_ID,InWare_No,In_Date,Material_ID,"
                       "Unit_Price,In_Num,Batch_No,Valid_Date) "
                       "values('01', %3 + :i, :i + 1, '%4', '2020-01-01', 'M' || mod(:i, 10), 9 + :i, "
                       "5 + mod(:i, 40), 'B1', '2022-12-31'); i = i + 1; end end")
                   .arg(rowsPerBill)
                   .arg(rows)
                   .arg(bills * rowsPerBill)
                   .arg(billNo));
}

QString statement() {
    return printing::InListSql(printing::InBaseSql(), billNo, unit);
}

// One print as the notice's filler will do it; the pages' count, or -1.
int printOnce() {
    std::unique_ptr<printing::LayoutForm> form = printing::layoutForms().create(QStringLiteral("TRpt_FH_F"));
    if (!form)
        return -1;
    db::Dataset& query = form->query(QStringLiteral("ADOQueryIn"));
    query.setSql(statement());
    if (!query.open())
        return -1;
    rpt::Report& notice = form->report(QStringLiteral("QuickRep_RKD"));
    namespace fb = printing::layouts;
    query.first();
    fb::setItemText(notice, QStringLiteral("lSupplier"),
                    QStringLiteral("供货单位：") + query.text(QStringLiteral("SupplierCom_Name")));
    fb::setItemText(notice, QStringLiteral("lIn_Date"),
                    QStringLiteral("开单日期：") + query.text(QStringLiteral("In_Date")));
    fb::setItemText(notice, QStringLiteral("lInWare_No"),
                    QStringLiteral("单据编号：") + query.text(QStringLiteral("InWare_No")));
    fb::setItemText(notice, QStringLiteral("lRptManIn"), QStringLiteral("制单员：店长"));
    printing::FillerSteps::PageByRows(*form, query.recordCount(), rowsPerPage);
    fb::setItemText(notice, QStringLiteral("lInPageCount"),
                    QStringLiteral("/ 共 %1 页").arg(form->PrnPageCount));
    form->runTotals(QStringLiteral("BuildInNoticeLine"));
    const auto pages = rpt::prepare(notice);
    return pages ? pages->pageCount() : -1;
}

// The bare side: the same statement, every value of every row read and the
// amounts summed once.
int selectOnce() {
    const viewbench::BareRead read = viewbench::readEveryValue(statement(), QStringLiteral("In_Amt"));
    return read.sum.isZero() ? -1 : (read.rows + rowsPerPage - 1) / rowsPerPage;
}

} // namespace

int main(int argc, char** argv) {
    printbench::PrintSession session(
        argc, argv,
        {QString("%1 stock-in bills of %2 rows and one of %3").arg(bills).arg(rowsPerBill).arg(rows),
         fill,
         unit,
         testdb::Group::General,
         {},
         QStringLiteral("入库")});
    if (!session.ready())
        return 1;
    const bool ok = printbench::compare(
        session.connection(), {QString("入库通知单, %1 rows, %2 prints").arg(rows).arg(printsPerRound),
                               rounds,
                               printsPerRound,
                               printOnce,
                               selectOnce,
                               pagesOfNotice,
                               pagesOfNotice,
                               {statement()}});
    return ok ? 0 : 1;
}
