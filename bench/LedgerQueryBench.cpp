// Times "其它款项查询" of one year (other money, mode 'B') through the form
// until its grid is filled, against the bare fetch of the same statement
// into a dataset, on an embedded database of 500,000 receivables ledger rows
// of unit "01" over 10,000 clients and two years of days. Aim: the form
// within twice the bare fetch.

#include "ViewBench.h"
#include "core/records/MVarsState.h"
#include "finance/QrySupplierGet/QrySupplierGet.h"
#include "platform/grid/DataGrid.h"

#include <QCheckBox>
#include <QDateEdit>

#include <cstdio>

namespace {

constexpr int rows = 500000;
constexpr int clients = 10000;

// Row i is of client "C<i mod clients>", of kind i mod 6 (business money
// every sixth row, advances every sixth), dated i mod 730 days after
// 2023-01-01, with cents of its own.
bool fill(QSqlDatabase& connection) {
    // The template's client type "01" is the clients' type.
    return viewbench::run(connection, "insert into cComUnit(ComUnit_ID,ComUnit_Name) values('01','总店')") &&
           viewbench::run(
               connection,
               QString("execute block as declare i integer = 0; begin while (i < %1) do begin "
                       "insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID,C_Seller) "
                       "values('01','C' || :i,'客户' || :i,'01','甲'); i = i + 1; end end")
                   .arg(clients)) &&
           viewbench::run(
               connection,
               QString(
                   "execute block as declare i integer = 0; begin while (i < %1) do begin "
                   "insert into aShouldGet(ComUnit_ID,GetOrder_ID,Get_ComName,EarnType_ID,sGet_Amt,sReal_Amt,"
                   "Rid_Amt,RidMark,OutListNo,ComeNo,Input_Man,Cs_Seller,sGet_Date) values('01', :i, "
                   "'C' || mod(:i, %2), mod(:i, 6), mod(:i, 997) / 100.00, mod(:i, 991) / 100.00, "
                   "mod(:i, 13) / 100.00, 'N', '-1', 0, '甲', '甲', "
                   "dateadd(mod(:i, 730) day to timestamp '2023-01-01')); i = i + 1; end end")
                   .arg(rows)
                   .arg(clients));
}

} // namespace

int main(int argc, char** argv) {
    viewbench::Session session(argc, argv);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    viewbench::quietenDriver();
    if (!viewbench::filled(QString("%1 ledger rows").arg(rows), [&] { return fill(connection); }))
        return 1;
    viewbench::useConnection(connection, "01");
    TMVars::SetLoginDate(QDate(2024, 6, 15));
    TMVars::state().PendingCaption = "其它款项查询";
    TQrySupplierGet_F form("QrySupplierGetOther_F");
    form.setProperty("QueryMode", "B");
    form.SetColumnVisibility();
    form.resize(1200, 800);
    form.show();
    int windowRows = 0;
    const auto search = [&] {
        form.NCAllClick();
        form.eBeginDate->setDate(QDate(2024, 1, 1));
        form.eEndDate->setDate(QDate(2024, 12, 31));
        form.cbDate->setChecked(true);
        form.bAppendClick();
        form.dxDBGrid1->repaint();
        windowRows = form.dxDBGrid1->rowCount();
    };
    search();
    const QString sql = form.QSearch.sql();
    int bareRows = 0;
    const auto [window, bare] =
        viewbench::bestOfThreeInTurns(search, [&] { bareRows = viewbench::readAll(sql); });
    std::printf("%s\n", qUtf8Printable(sql));
    std::printf(
        "one year  form %8.4f s (%6d rows)  bare fetch %8.4f s (%6d rows)  ratio %.2f  aim 2.00  %s\n",
        window / 1000, windowRows, bare / 1000, bareRows, window / bare,
        viewbench::verdict(window, bare, 2.0));
    return 0;
}
