// Times the stock-in query windows and the spreadsheet import's look-ups on
// an embedded database of 1,000,000 stock lots: 100,000 bills of 10 lines,
// alternately of units "01" and "02", each unit's bills spread over 2024 (about
// 4,200 bills and 42,000 lines a month), 10,000 goods with an own number each.
// Each figure against the bare statements in the same run, the two taking
// turns (best of three each):
//  - the bill query (TQryBillIn_F), one month of unit "01", until both grids
//    show: the list and the lines of the bill it stands on, fetched bare;
//  - its lines after a key press in the bill list: the one-bill select;
//  - the line query (TQryAuditor_F), one month: its statement fetched bare;
//  - a spreadsheet import of 3,000 own numbers into the stock-in form: the
//    same 3,000 own-number look-ups sent bare;
// and the data repair both query windows run at every creation, over the
// 1,000,000 lots, with its plan. A window or routine not built yet leaves its
// figure to the bare side alone.

#include "ViewBench.h"
#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/sql/SqlExec.h"
#include "documents/QueryWindow/QueryWindow.h"
#include "platform/db/SqlText.h"
#include "platform/grid/DataGrid.h"
#include "purchasing/Register.h"
#include "shell/Menu/MainMenu.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

constexpr int bills = 100000;
constexpr int linesPerBill = 10;
constexpr int goods = 10000;
constexpr int importRows = 3000;
const QString unit = QStringLiteral("01");
const QDate monthBegin(2024, 3, 1);
const QDate monthEnd(2024, 3, 31);

// Bill b is of unit 0(1 + b mod 2), dated (b / 2) mod 365 days after
// 2024-01-01, from supplier S(b mod 50) into store 1 + b mod 5; every 25th
// bill is a purchase return. Ten bills of unit "02" carry the date the
// creation's repair looks for (1900-01-01). Goods M<k> has own number Z<k>.
bool fill(QSqlDatabase& connection) {
    return viewbench::fillUnitsStoresAndGoods(connection, goods) &&
           viewbench::run(connection,
                          "update aMaterial set SelfDef_No = 'Z' || substring(Material_ID from 2)") &&
           viewbench::run(
               connection,
               "execute block as declare u integer = 1; declare s integer; begin "
               "while (u <= 2) do begin s = 0; while (s < 50) do begin "
               "insert into cSupplierCom(ComUnit_ID,SupplierCom_ID,SupplierCom_Name) "
               "values('0' || :u, 'S' || :s, '供应商' || :s); s = s + 1; end u = u + 1; end end") &&
           viewbench::run(
               connection,
               QString("execute block as declare i integer = 0; declare b integer; declare r integer; "
                       "declare d timestamp; declare q integer; begin "
                       "while (i < %1) do begin b = :i / %2; r = mod(:i, %2); "
                       "d = dateadd(mod(:b / 2, 365) day to timestamp '2024-01-01'); "
                       "q = iif(mod(:b, 25) = 24, -1, 2); "
                       "insert into aAuditor(ComUnit_ID,List_No,InWare_No,aOrder_ID,In_Date,Material_ID,"
                       "Invoice_No,Unit_Price,In_Num,Out_Num,Back_Num,Tax_Rate,UnitPrice_Tax,Supplier_Com,"
                       "In_Name,StorePos_ID,Should_Amt,Real_Amt,Batch_No,Valid_Date,Input_Man,Input_Date,"
                       "Input_Time,AmtMode_ID,iBillType_ID,Audit_State,Face_Quali,Chk_Conclu) values("
                       "'0' || (1 + mod(:b, 2)), :i, 'RK' || (1000000 + :b), :r + 1, "
                       "iif(mod(:b, 10000) = 9999, timestamp '1900-01-01', :d), 'M' || mod(:i * 7, %3), "
                       "'FP' || :b, 7, :q, iif(mod(:r, 3) = 0, 1, 0), 0, 0, 7, 'S' || mod(:b, 50), '张三', "
                       "1 + mod(:b, 5), 7 * :q * %2, 0, 'B' || mod(:b, 100), '20261231', 'op', :d, 10, 1, "
                       "iif(:q < 0, 2, 1), 'V', '合格', '合格'); "
                       "i = i + 1; end end")
                   .arg(bills * linesPerBill)
                   .arg(linesPerBill)
                   .arg(goods));
}

QString dateRange() {
    return " and (In_Date between '" + monthBegin.toString(Qt::ISODate) + "' and '" +
           monthEnd.toString(Qt::ISODate) + "')";
}

// The ordinary stock-in bills' filter and the zero-lot tail, as the windows
// add them for the kind letter 'N'.
QString kindFilter() {
    return " and iBillType_ID<>2 and iBillType_ID<>8 and iBillType_ID<>3 and Supplier_Com<>'qch001' "
           " and ((iBillType_ID<>7) or (iBillType_ID is NULL)) and Supplier_Com<>'' ";
}

QString unitFilter() {
    return " and ComUnit_ID=" + db::quote(unit) + " ";
}

QString billListSql() {
    return " select distinct iBillType_Name,InWare_No,In_Date,Invoice_No,"
           "SupplierCom_Name,Tax_Rate,sPay_EndDays,ShouldPay_Date,InRemark,"
           "Input_Man,In_Name,StorePos_Name,StorePos_ID,Supplier_Com"
           ",Should_Amt,Real_Amt,Owe_Amt,Input_Date,Input_Time,AmtMode_Name,"
           "AmtMode_ID,HeadOutBase_No,Chk_Man,Keep_Man,Acc_Man,Buy_Man,"
           "Audit_Man,Audit_Date,Audit_State,Indent_No,Receipt_No,Head_No"
           " from v_aAuditor where aOrder_ID=1 and Supplier_Com<>''" +
           unitFilter() + dateRange() + kindFilter();
}

QString billLinesSql(const QString& billNo) {
    return " select List_No,InWare_No,aOrder_ID,MaterialBigType_Name,MaterialTinyType_Name,Material_ID,"
           "Material_Name,MaterialUnit_Name,"
           "Unit_Price,In_Num,In_Amt,Material_Pattern,Out_Num,Remain_Num,Remain_Amt,Out_Date"
           ",Tax_Rate,UnitPrice_Tax,InTax_Amt,Batch_No,Valid_Date,Color_Name,Create_Addr,Retail_Price,\t"
           "Create_Date,Pre_RetailPrice,Pre_JobPrice,Face_Quali,Chk_Conclu,Bar_No,Row_Remark,MidType_Name"
           ",IsAgentSale,Gen_Name,ReagentType_Name,Authorize_No,Reg_Mark,StorePos_Name,StorePos_ID"
           " from V_aAuditor where 1=1  and InWare_No=" +
           db::quote(billNo) + " and ComUnit_ID = " + db::quote(unit) + " ";
}

QString detailListSql() {
    return " select * from V_aAuditor where 1=1 " + unitFilter() + dateRange() + kindFilter();
}

QString ownNumberSql(const QString& ownNumber) {
    return " select First_Price,MaterialUnit_Name,Material_Pattern,Color_Name,Create_Addr,Material_Name,"
           "Material_ID,Authorize_No from  V_aMaterial where SelfDef_No=" +
           db::quote(ownNumber) + " ";
}

// The own numbers of the import: every third goods item from the start.
QString ownNumber(int row) {
    return "Z" + QString::number(row * 3 % goods);
}

const QString repairSql =
    QStringLiteral("update aAuditor set In_Date=Input_Date where In_Date='1900-01-01' ");

// The first row of each look-up read, as the import reads it.
void bareLookUps(QSqlDatabase& connection) {
    for (int row = 0; row < importRows; ++row) {
        QSqlQuery query(connection);
        query.setForwardOnly(true);
        query.exec(ownNumberSql(ownNumber(row)));
        if (query.next()) {
            for (int column = 0; column < query.record().count(); ++column)
                query.value(column);
        }
    }
}

// The bill under the list's cursor after a search: the last of the list.
QString lastBillOfList(QSqlDatabase& connection) {
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    query.exec(billListSql());
    QString last;
    while (query.next())
        last = query.value("InWare_No").toString().trimmed();
    return last;
}

void printBare(const char* what, double ms, int rows) {
    std::printf("  %-34s not built yet                         bare %9.2f ms (%6d rows)\n", what, ms, rows);
}

// A query window made by its class name, as the openers make it; null when
// no window is registered under the name.
struct Window {
    std::unique_ptr<ui::Form> form;
    QueryWindow* query = nullptr;
};

Window makeWindow(const char* className) {
    Window window;
    window.form = bindings().forms.create(QString::fromLatin1(className));
    window.query = qobject_cast<QueryWindow*>(window.form.get());
    if (window.query) {
        window.query->resize(1366, 768);
        window.query->show();
    }
    return window;
}

// The window's search over the month, as the user runs it, until its grids
// have painted.
void search(QueryWindow& form) {
    form.NCAllClick();
    form.cbDate->setChecked(true);
    form.eBeginDate->setDate(monthBegin);
    form.eEndDate->setDate(monthEnd);
    form.bAppendClick();
    form.dxDBGrid1->repaint();
    if (form.dxDBGrid2)
        form.dxDBGrid2->repaint();
}

QString currentBill(const QueryWindow& form) {
    return form.QSearch.text("InWare_No").trimmed();
}

int shownRows(const QueryWindow& form) {
    return form.dxDBGrid1->rowCount() + (form.dxDBGrid2 ? form.dxDBGrid2->rowCount() : 0);
}

void billQuery(QSqlDatabase& connection) {
    Window window = makeWindow("TQryBillIn_F");
    if (!window.query) {
        const QString billNo = lastBillOfList(connection);
        int listRows = 0;
        int lineRows = 0;
        const double both = viewbench::bestOfThree([&] {
            listRows = viewbench::readAll(billListSql());
            lineRows = viewbench::readAll(billLinesSql(billNo));
        });
        printBare("bill query, one month", both, listRows + lineRows);
        const double oneBill =
            viewbench::bestOfThree([&] { lineRows = viewbench::readAll(billLinesSql(billNo)); });
        printBare("its lines after a key press", oneBill, lineRows);
        return;
    }
    QueryWindow& form = *window.query;
    int rows = 0;
    int bareRows = 0;
    const auto [shown, bare] = viewbench::bestOfThreeInTurns(
        [&] {
            search(form);
            rows = shownRows(form);
        },
        [&] {
            bareRows =
                viewbench::readAll(form.QSearch.sql()) + viewbench::readAll(billLinesSql(currentBill(form)));
        });
    viewbench::printAgainstBare("bill query, one month", shown, rows, bare, bareRows, 1.5);
    const auto [keyed, bareKeyed] = viewbench::bestOfThreeInTurns(
        [&] {
            QTest::keyClick(form.dxDBGrid1, Qt::Key_Up);
            form.dxDBGrid2->repaint();
            rows = form.dxDBGrid2->rowCount();
        },
        [&] { bareRows = viewbench::readAll(billLinesSql(currentBill(form))); });
    viewbench::printAgainstBare("its lines after a key press", keyed, rows, bareKeyed, bareRows, 2);
}

void lineQuery() {
    Window window = makeWindow("TQryAuditor_F");
    int rows = 0;
    int bareRows = 0;
    if (!window.query) {
        const double bare = viewbench::bestOfThree([&] { bareRows = viewbench::readAll(detailListSql()); });
        printBare("line query, one month", bare, bareRows);
        return;
    }
    QueryWindow& form = *window.query;
    const auto [shown, bare] = viewbench::bestOfThreeInTurns(
        [&] {
            search(form);
            rows = form.dxDBGrid1->rowCount();
        },
        [&] { bareRows = viewbench::readAll(form.QSearch.sql()); });
    viewbench::printAgainstBare("line query, one month", shown, rows, bare, bareRows, 1.5);
}

} // namespace

int main(int argc, char** argv) {
    viewbench::quietenDriver();
    viewbench::Session session(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    if (!viewbench::filled(QString("%1 stock lots (%2 bills of %3 lines, two units), %4 goods")
                               .arg(bills * linesPerBill)
                               .arg(bills)
                               .arg(linesPerBill)
                               .arg(goods),
                           [&] { return fill(connection); }))
        return 1;
    viewbench::useConnection(connection, unit);
    registerPurchasing();
    TsOperator.Operator_Name = "ADMIN";
    TsOperator.P1 = TsOperator.P2 = TsOperator.P3 = true;
    TDBVar::openKinds().InKind = QLatin1Char('N');

    const QString billNo = lastBillOfList(connection);
    std::printf("plans:%s\n",
                viewbench::plans(connection, {billListSql(), billLinesSql(billNo), detailListSql(),
                                              ownNumberSql(ownNumber(1)), repairSql})
                    .constData());

    const viewbench::Reads before = viewbench::reads(connection);
    const double repair = viewbench::timedMs([] { TMVars::ExecSQL(repairSql); });
    const viewbench::Reads after = viewbench::reads(connection);
    const double repairAgain = viewbench::timedMs([] { TMVars::ExecSQL(repairSql); });
    std::printf("creation's data repair over %d lots: %.2f ms with 100 rows to mend (%lld indexed, %lld "
                "sequential reads), %.2f ms with none\n",
                bills * linesPerBill, repair, after.indexed - before.indexed,
                after.sequential - before.sequential, repairAgain);
    billQuery(connection);
    lineQuery();
    const double lookUps = viewbench::bestOfThree([&] { bareLookUps(connection); });
    printBare("import of 3,000 rows", lookUps, importRows);

    TMVars::resetState();
    return 0;
}
