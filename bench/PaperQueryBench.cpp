// Times the quotation query's "查询&Q" on an embedded database of 100,000
// quotations of 10 lines (1,000,000 aOutPrice rows, about 8,300 quotations
// a month of 2024): the list of March through V_aOutPrice (RowNo=1, the
// unit, the date range, by date and number) read whole as the window reads
// it, then the lines of the last quotation; against the bare
// "select … from aOutPrice where RowNo=1" with the same unit and date
// condition, read the same way. The sides take turns going first; the
// figure is the median of the rounds' ratios. Then the footer sum of the
// list's total over the rows read, as the grid sums it and exactly (in
// ten-thousandths), and the plans of the statements.

#include "ViewBench.h"
#include "core/records/MVarsState.h"
#include "documents/QueryWindow/QueryWindowSql.h"
#include "maint/Conditions/QueryConditions.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/grid/DataGridRows.h"
#include "platform/text/NumberFormat.h"
#include "sales/OutPriceQry/OutPriceQrySql.h"

#include <QElapsedTimer>

#include <cstdio>

namespace {

constexpr int quotations = 100000;
constexpr int linesPerQuotation = 10;
// Quotations a day: 100,000 over 365 days.
constexpr int perDay = 274;
const QString unit = QStringLiteral("01");
const QDate monthBegin(2024, 3, 1);
const QDate monthEnd(2024, 3, 31);

const int rounds = viewbench::roundsOr(10);

// Row i is line i mod 10 + 1 of quotation q = i / 10, numbered
// "BJ" + q in nine digits, dated q / 274 days after 2024-01-01, of goods
// M<i mod 997>; its first line carries the total; one quotation in seven
// was delivered.
bool fill(QSqlDatabase& connection) {
    return viewbench::fillUnitsStoresAndGoods(connection, 997) &&
           viewbench::run(
               connection,
               "update or insert into cClientType(ClientType_ID,ClientType_Name) values('01','个人')") &&
           viewbench::run(connection,
                          "update or insert into coBizType(oBizType_ID,oBizType_Name) values(2,'零售')") &&
           viewbench::run(connection, "insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID) "
                                      "values('01','C1','西湖茶社','01')") &&
           viewbench::run(
               connection,
               QString(
                   "execute block as declare i integer = 0; declare q integer; begin while (i < %1) do "
                   "begin q = i / %2; insert into aOutPrice(ComUnit_ID,List_No,Price_No,Price_Date,"
                   "oBizType_ID,ClientType_ID,Client_ID2,RowNo,Material_ID,Price_Num,Retail_Price,Out_Agio,"
                   "UnitPrice,Price_Name,Sum_Amt,Input_Man,Input_Date,Remark,Price_State) values('01', :i + "
                   "1, 'BJ' || lpad(:q, 9, '0'), dateadd(:q / %3 day to date '2024-01-01'), 2, '01', 'C1', "
                   "mod(:i, %2) + 1, 'M' || mod(:i, 997), 3, 12.5, 1, 12.5, '老王', iif(mod(:i, %2) = 0, "
                   "375.01, 0), 'op', date '2024-01-01', '报价', iif(mod(:q, 7) = 0, 'E', 'N')); "
                   "i = i + 1; end end")
                   .arg(quotations * linesPerQuotation)
                   .arg(linesPerQuotation)
                   .arg(perDay));
}

QStringList monthCondition() {
    QueryConditions conditions;
    conditions.addDateRange(QStringLiteral("Price_Date"), QStringLiteral("报价日期 从"), monthBegin, monthEnd,
                            false);
    return conditions.fragments();
}

// What "查询&Q" opens for the month with no other condition.
QString listSql() {
    const paperqry::PaperQueryStatements& s = outpriceqry::Statements();
    return BuildQueryWindowSql(s.baseSql(), unit, monthCondition(), QString(), s.headerOrder());
}

QString bareSql() {
    return "select Price_State,Price_No,Price_Date,oBizType_ID,ClientType_ID,Client_ID2,Price_Name,Sum_Amt,"
           "Input_Man,Input_Date,Remark from aOutPrice where RowNo=1 and ComUnit_ID=" +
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
    const QString last = list.textAt(listRows - 1, list.fieldIndex("Price_No")).trimmed();
    db::Dataset lines(TMVars::state().Connection);
    lineRows = viewbench::readWhole(
        lines, paperqry::BuildPaperLinesSql(outpriceqry::LineBaseSql(),
                                            salesdoc::KindOf(salesdoc::Kind::Quotation), last, unit));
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
    const QString what = QString("%1 quotations of %2 lines").arg(quotations).arg(linesPerQuotation);
    if (!viewbench::filled(what, [&] { return fill(connection); }))
        return 1;
    viewbench::useConnection(connection, unit);

    const double warmSearch = searched();
    const double warmBare = bare();
    if (warmSearch < 0 || warmBare < 0)
        return 1;
    std::printf("warm-up: query %.0f ms (%d quotations, %d lines of the last), bare %.0f ms (%d rows)\n",
                warmSearch, listRows, lineRows, warmBare, bareRows);
    const bool ok = viewbench::medianOfRounds("quotation query of a month", "query", rounds, 3.0, [](int) {
        return viewbench::Round{[] { return searched(); }, [] { return bare(); }};
    });

    // The footer's total over the month's list, as the grid sums it.
    db::Dataset list(connection);
    if (viewbench::readWhole(list, listSql()) <= 0)
        return 1;
    grid::DataGridRows shown;
    shown.reset(&list);
    shown.arrange({}, -1, Qt::AscendingOrder, {});
    const int total = list.fieldIndex("Sum_Amt");
    double sum = 0;
    const double summed = viewbench::bestOfThree([&] { sum = shown.sum(total); });
    std::printf("footer sum of Sum_Amt over %d rows, as the grid sums it: %.3f ms (%.2f)\n",
                list.recordCount(), summed, sum);
    // The exact total: every amount as a count of ten-thousandths, the
    // total formatted once.
    QString exact;
    const double exactMs = viewbench::bestOfThree([&] {
        qint64 scaled = 0;
        for (int record = 0; record < list.recordCount(); ++record)
            scaled += text::roundScaled(list.valueAt(record, total).toDouble(), 4).value_or(0);
        exact = text::formatFloat(QStringLiteral("#,##0.00"), double(scaled) / 10000);
    });
    std::printf("exact footer sum of Sum_Amt in ten-thousandths: %.3f ms (%s)\n", exactMs, qPrintable(exact));

    std::printf("the plans:%s\n", viewbench::plans(connection, {listSql(), bareSql()}).constData());
    TMVars::resetState();
    return ok ? 0 : 1;
}
