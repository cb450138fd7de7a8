// Times preparing the invoice list (QuickRepOut_6 of TRpt_C_F) of 50
// stock-out bills with 1,000 lines at 17 rows a page (59 pages) over the
// installed layout, on an embedded database of 100,000 bills with 1,000,500
// outbound rows: the lines opened, paged, the four page tables and totals
// summed, every line's price, amount, tax and total with tax printed from the
// texts before it. Against it, in the same round: the bare select of the
// same lines with every value read and one pass summing quantity, amount,
// tax and total with tax per page. Rounds of 3 prints, the side going first
// taking turns; the figure is the median of the rounds' ratios. Aim: within
// three times the bare side.

#include "PrintBench.h"
#include "PrintBills.h"
#include "ViewBench.h"
#include "core/records/MVarsState.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace {

constexpr int bills = 100000;
constexpr int rowsPerBill = 10;
constexpr int listedBills = 50;
constexpr int linesPerListedBill = 20;
constexpr int lines = listedBills * linesPerListedBill;
constexpr int rowsPerPage = 17;
constexpr int pagesOfList = (lines + rowsPerPage - 1) / rowsPerPage;
constexpr int printsPerRound = 3;
const QString unit = QStringLiteral("01");
const int rounds = viewbench::roundsOr(10);

QString billNo(int bill) {
    return QStringLiteral("XS%1").arg(bill, 9, 10, QLatin1Char('0'));
}

// The listed bills: 50 from the middle of the ledger.
constexpr int firstListed = 50000;

QString statement() {
    QStringList numbers;
    for (int bill = firstListed; bill < firstListed + listedBills; ++bill)
        numbers << db::quote(billNo(bill));
    return "select * from V_aOutMemo where ComUnit_ID = " + db::quote(unit) + " and OutBase_No in (" +
           numbers.join(',') + ") order by OutBase_No, RowNo";
}

// The listed bills grown to 20 lines each, at 9, 13 and 17 % in turn.
bool fillListedBills(QSqlDatabase& connection) {
    return viewbench::run(
               connection,
               QString(
                   "execute block as declare i integer = 0; begin while (i < %1) do begin "
                   "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,"
                   "PerOut_Num,Out_UnitPrice,Retail_Price,PerOut_Date,Client_ID2,oBillType_ID) "
                   "values('01', %2 + :i, 'XS' || lpad(%3 + :i / %4, 9, '0'), %5 + mod(:i, %4) + 1, "
                   "'M' || mod(:i, 10), 1 + mod(:i, 7), 9.35 + mod(:i, 11), 12.5, '2020-01-01', 'C1', 1); "
                   "i = i + 1; end end")
                   .arg(listedBills * (linesPerListedBill - rowsPerBill))
                   .arg(bills * rowsPerBill + 1)
                   .arg(firstListed)
                   .arg(linesPerListedBill - rowsPerBill)
                   .arg(rowsPerBill)) &&
           viewbench::run(connection,
                          QString("update aOutMemo set Out_Tax = 9 + 4 * mod(RowNo, 3) where OutBase_No "
                                  "between '%1' and '%2'")
                              .arg(billNo(firstListed), billNo(firstListed + listedBills - 1)));
}

// One list prepared as its print routine prepares it; the pages' count.
int printOnce() {
    std::unique_ptr<printing::LayoutForm> form = printing::layoutForms().create(QStringLiteral("TRpt_C_F"));
    db::Dataset& rows = form->query(QStringLiteral("ADOQuery1"));
    rows.setSql(statement());
    if (!rows.open())
        return -1;
    rpt::Report& list = form->report(QStringLiteral("QuickRepOut_6"));
    // The length the form's fillers give a page of 17 rows.
    printing::FillerSteps::SetPageLength(list, 168);
    printing::FillerSteps::PageByRows(*form, rows.recordCount(), rowsPerPage);
    form->runTotals(QStringLiteral("CacuInvoiceListTotals"));
    rows.first();
    const std::shared_ptr<const rpt::Document> pages = rpt::prepare(list);
    return pages ? pages->pageCount() : -1;
}

// The bare side: the same lines, every value read, and one pass summing the
// four page tables of the unrounded values.
int selectOnce() {
    db::Dataset query;
    query.setConnection(TMVars::state().Connection);
    query.setSql(statement());
    if (!query.open())
        return -1;
    struct Sums {
        long double quantity = 0, amount = 0, tax = 0, withTax = 0;
    };
    std::vector<Sums> pages(pagesOfList);
    int row = 0;
    for (query.first(); !query.eof(); query.next(), ++row) {
        for (int column = 0; column < query.fieldCount(); ++column)
            query.text(query.field(column).name);
        const long double quantity = query.value(QStringLiteral("PerOut_Num")).toDouble();
        const long double price = query.value(QStringLiteral("Out_UnitPrice")).toDouble();
        const long double rate = query.value(QStringLiteral("Out_Tax")).toDouble();
        const long double amount = quantity * price / (rate * 0.01L + 1);
        const long double tax = rate * amount * 0.01L;
        const std::size_t index = std::size_t(row / rowsPerPage);
        if (index >= pages.size())
            pages.resize(index + 1);
        Sums& page = pages[index];
        page.quantity += quantity;
        page.amount += amount;
        page.tax += tax;
        page.withTax += amount + tax;
    }
    long double total = 0;
    for (const Sums& page : pages)
        total += page.withTax;
    return total > 0 ? (row + rowsPerPage - 1) / rowsPerPage : -1;
}

} // namespace

int main(int argc, char** argv) {
    printbench::PrintLedger ledger;
    ledger.what = QString("%1 outbound bills of %2 rows, %3 of them of %4")
                      .arg(bills)
                      .arg(rowsPerBill)
                      .arg(listedBills)
                      .arg(linesPerListedBill);
    ledger.fill = [](QSqlDatabase& connection) {
        return printbench::fillOutboundLedger(connection, bills, rowsPerBill, billNo(0), rowsPerBill) &&
               fillListedBills(connection);
    };
    ledger.unit = unit;
    ledger.fontSample = QStringLiteral("发票");
    printbench::PrintSession session(argc, argv, ledger);
    if (!session.ready())
        return 1;
    const bool ok = printbench::compare(
        session.connection(), {QString("发票清单, %1 lines, %2 prints").arg(lines).arg(printsPerRound),
                               rounds,
                               printsPerRound,
                               printOnce,
                               selectOnce,
                               pagesOfList,
                               pagesOfList,
                               {statement()}});
    return ok ? 0 : 1;
}
