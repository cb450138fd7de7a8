// Times the outbound bill query's "查询&Q" on an embedded database of 100,000
// outbound bills of 10 lines (1,000,000 aOutMemo rows, about 8,300 bills a
// month of 2024): the bills of March through V_aOutMemo (the distinct first
// lines, the unit, the date range, by date and number) read whole as the
// window reads them, then the lines of the last bill; against the bare
// "select … from aOutMemo where RowNo=1" with the same unit and date
// condition, read the same way. The sides take turns going first; the figure
// is the median of the rounds' ratios. Then the plans of the statements.

#include "ViewBench.h"
#include "core/records/MVarsState.h"
#include "documents/QueryWindow/QueryWindowSql.h"
#include "maint/Conditions/QueryConditions.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "sales/QryBillOut/QryBillOutSql.h"

#include <QElapsedTimer>

#include <cstdio>

namespace {

constexpr int bills = 100000;
constexpr int linesPerBill = 10;
// Bills a day: 100,000 over 365 days.
constexpr int perDay = 274;
const QString unit = QStringLiteral("01");
const QDate monthBegin(2024, 3, 1);
const QDate monthEnd(2024, 3, 31);

const int rounds = viewbench::roundsOr(10);

// Row i is line i mod 10 + 1 of bill b = i / 10, numbered "XS" + b in nine
// digits, dated b / 274 days after 2024-01-01, of goods M<i mod 997>; every
// line carries the bill's header and totals, as the save writes them.
bool fill(QSqlDatabase& connection) {
    return viewbench::fillUnitsStoresAndGoods(connection, 997) &&
           viewbench::run(
               connection,
               "update or insert into cClientType(ClientType_ID,ClientType_Name) values('01','个人')") &&
           viewbench::run(
               connection,
               "update or insert into coBillType(oBillType_ID,oBillType_Name) values(1,'出库单')") &&
           viewbench::run(connection, "insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID) "
                                      "values('01','C1','西湖茶社','01')") &&
           viewbench::run(
               connection,
               QString(
                   "execute block as declare i integer = 0; declare b integer; begin while (i < %1) do "
                   "begin b = i / %2; insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,"
                   "PerOut_Date,oBillType_ID,ClientType_ID,Client_ID2,Material_ID,PerOut_Num,Retail_Price,"
                   "Out_UnitPrice,Unit_Price,OShould_Amt,OReal_Amt,Get_Days,Input_Man,Input_Date,Out_Name,"
                   "OutRemark,OStorePos_ID,AmtMode_ID) values('01', :i + 1, 'XS' || lpad(:b, 9, '0'), "
                   "mod(:i, %2) + 1, dateadd(:b / %3 day to date '2024-01-01'), 1, '01', 'C1', 'M' || "
                   "mod(:i, 997), 3, 12.5, 12, 8, 360, iif(mod(:b, 3) = 0, 0, 360), 30, 'op', date "
                   "'2024-01-01', '老王', '出库', 1, 1); i = i + 1; end end")
                   .arg(bills * linesPerBill)
                   .arg(linesPerBill)
                   .arg(perDay));
}

QStringList monthCondition() {
    QueryConditions conditions;
    conditions.addDateRange(QStringLiteral("PerOut_Date"), QStringLiteral("出库日期 从"), monthBegin,
                            monthEnd, false);
    return conditions.fragments();
}

// What "查询&Q" of the menu's window (every kind) opens for the month.
QString listSql() {
    return BuildQueryWindowSql(salesdoc::BillOutBaseSql(), unit, monthCondition(), QString(),
                               salesdoc::BillOutListOrder());
}

QString bareSql() {
    return "select PerOut_Date,ClientType_ID,Client_ID2,OutBase_No,Out_Name,OutRemark,Input_Man,Input_Date,"
           "OShould_Amt,OReal_Amt,oBillType_ID,AmtMode_ID,Get_Days from aOutMemo where RowNo=1 and "
           "ComUnit_ID=" +
           db::quote(unit) + " " + monthCondition().join(QString());
}

int listRows = 0;
int lineRows = 0;
int bareRows = 0;

double searched() {
    QElapsedTimer timer;
    timer.start();
    db::Dataset list(TMVars::state().Connection);
    listRows = viewbench::readWhole(list, listSql());
    if (listRows <= 0)
        return -1;
    const QString last = list.textAt(listRows - 1, list.fieldIndex("OutBase_No")).trimmed();
    db::Dataset lines(TMVars::state().Connection);
    lineRows = viewbench::readWhole(
        lines, salesdoc::BuildBillOutLinesSql(salesdoc::BillOutLineBaseSql(), last, unit));
    return lineRows < 0 ? -1 : viewbench::msSince(timer);
}

double bare() {
    QElapsedTimer timer;
    timer.start();
    db::Dataset rows(TMVars::state().Connection);
    bareRows = viewbench::readWhole(rows, bareSql());
    return bareRows < 0 ? -1 : viewbench::msSince(timer);
}

} // namespace

int main(int argc, char** argv) {
    viewbench::quietenDriver();
    viewbench::PrintedMessages boxes;
    ui::setMessages(&boxes);
    viewbench::Session session(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    const QString what = QString("%1 outbound bills of %2 lines").arg(bills).arg(linesPerBill);
    if (!viewbench::filled(what, [&] { return fill(connection); }))
        return 1;
    viewbench::useConnection(connection, unit);

    const double warmSearch = searched();
    const double warmBare = bare();
    if (warmSearch < 0 || warmBare < 0)
        return 1;
    std::printf("warm-up: query %.0f ms (%d bills, %d lines of the last), bare %.0f ms (%d rows)\n",
                warmSearch, listRows, lineRows, warmBare, bareRows);
    const bool ok =
        viewbench::medianOfRounds("outbound bill query of a month", "query", rounds, 3.0, [](int) {
            return viewbench::Round{[] { return searched(); }, [] { return bare(); }};
        });
    std::printf("the plans:%s\n", viewbench::plans(connection, {listSql(), bareSql()}).constData());
    TMVars::resetState();
    return ok ? 0 : 1;
}
