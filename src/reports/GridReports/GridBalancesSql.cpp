/*
 * Builds and runs two stock reports that fill scratch tables: rKCMemo holds each listed goods
 * item's stock per day, and rJXCMemo holds the goods journal with the stock after each row. Each
 * run empties its table and reads grouped sums of the lots (aAuditor, kind 'I') and the outbound
 * lines (aOutMemo, kind 'O'). The sums come in two parts: an opening part before the start date
 * and the movements within the dates. DailyBalances or JournalRows then adds them up in memory,
 * and the results go in through one prepared statement before the table is read back into `rows`.
 * A false from `step` or from the run ends the run at once.
 */
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "finance/Scratch/ScratchRun.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "reports/BeginRpt/BeginRptSql.h"
#include "reports/GridReports/GridReportsSql.h"
#include "reports/GridReports/StockBalances.h"

#include <QSqlError>
#include <QSqlQuery>

namespace reports::gridreports {

namespace gridbalancessql {

QString dateText(const QDate& date) {
    // Dates enter the statements as quoted yyyy-MM-dd text.
    return db::quote(date.toString(QStringLiteral("yyyy-MM-dd")));
}

QString unitWhere(const GridReportRequest& request) {
    return LedgerUnitWhere(request.unit);
}

QString chosenGoods(const GridReportRequest& request) {
    // With no goods chosen, no goods condition is added.
    return request.goods.isEmpty() ? QString()
                                   : QStringLiteral(" and b.Material_ID=") + db::quote(request.goods);
}

// The goods the daily balances list, as conditions on `b`.
QString listedGoods(const RunTexts& texts, const GridReportRequest& request) {
    // The goods list and the balance sums both use this condition, so the sums only fall on goods
    // that the list holds.
    return QStringLiteral(" and b.Use_Flag = 'Y' ") + texts.CommonWhere + chosenGoods(request) +
           QStringLiteral(" and b.Material_BigType<>'FW' ");
}

// One ledger's quantity and value per goods item (and stored date when
// perDate), its rows marked with the kind.
struct Ledger {
    const char* table;
    const char* date;
    const char* num;
    // One ledger's table, date, quantity and price columns, and the kind letter written on its
    // rows.
    const char* price; // the value at cost: the lot's price, the outbound line's cost
    char kind;
};
const Ledger lots{"aAuditor", "a.In_Date", "a.In_Num", "a.Unit_Price", 'I'};
const Ledger outbound{"aOutMemo", "a.PerOut_Date", "a.PerOut_Num", "a.Unit_Price", 'O'};

QString ledgerSums(const Ledger& ledger, const QString& join, const QString& where, bool perDate) {
    const QString date = QLatin1String(ledger.date);
    // With perDate, the columns are id, Biz_Date, Kind, Num and Cost. Without it, they are id,
    // Kind, Num and Cost. This second shape is what openingOf reads at positions 0 to 3.
    return QStringLiteral("select a.Material_ID,") +
           (perDate ? date + QStringLiteral(" as Biz_Date,") : QString()) + QLatin1Char('\'') +
           QLatin1Char(ledger.kind) + QStringLiteral("' as Kind,sum(") + QLatin1String(ledger.num) +
           QStringLiteral(") as Num,") +
           DecimalProductSum(QLatin1String(ledger.num), QLatin1String(ledger.price)) +
           QStringLiteral(" as Cost from ") + QLatin1String(ledger.table) + QStringLiteral(" a ") + join +
           QStringLiteral(" where 1=1 ") + where + QStringLiteral(" group by a.Material_ID") +
           (perDate ? QLatin1Char(',') + date : QString());
}

// The daily balances' sums: the unit's lots and outbound lines of the listed
// goods under the audit and store conditions, within the dates.
QString balanceSums(const RunTexts& texts, const GridReportRequest& request, const QString& lotDates,
                    const QString& outboundDates, bool perDate) {
    // An inner join, because the listed-goods conditions test columns of `b`.
    const QString join = QStringLiteral("join aMaterial b on a.Material_ID=b.Material_ID");
    const QString listed = listedGoods(texts, request);
    const QString unit = unitWhere(request);
    // Both parts have the same column shape, so they can be joined with union all.
    return ledgerSums(lots, join, lotDates + listed + unit + texts.InAuditWhere + texts.InStoreWhere,
                      perDate) +
           QStringLiteral(" union all ") +
           ledgerSums(outbound, join,
                      outboundDates + listed + unit + texts.OutAuditWhere + texts.OutStoreWhere, perDate);
}

QString before(const char* column, const QDate& date) {
    // Strictly before the start, so a movement on the start day counts in the period and not in
    // the opening.
    return QStringLiteral(" and ") + QLatin1String(column) + QLatin1Char('<') + dateText(date) +
           QLatin1Char(' ');
}

QString within(const char* column, const QDate& start, const QDate& end) {
    // Both ends are included.
    return QStringLiteral(" and ") + QLatin1String(column) + QStringLiteral(">=") + dateText(start) +
           QStringLiteral(" and ") + QLatin1String(column) + QStringLiteral("<=") + dateText(end) +
           QLatin1Char(' ');
}

// The journal's conditions on a ledger, in the order the rows read them.
QString journalWhere(const RunTexts& texts, const GridReportRequest& request, const QString& dates,
                     const QString& audit, const QString& store) {
    // The unit condition is folded into the common condition by WithLedgerUnit, and the service
    // condition comes last.
    return WithLedgerUnit(texts.CommonWhere, request.unit) + chosenGoods(request) + dates + audit + store +
           texts.NoServiceWhere;
}

// The goods joined to a ledger under the journal's conditions. A condition
// on the goods already drops the rows without a goods record, so the goods
// are then joined inner, and the database may start from the goods of the
// class instead of every ledger row of the dates.
QString journalGoodsJoin(const QString& where) {
    // The test is any "b." in the text. Callers decide it from the lots' conditions and use the
    // same join for both ledgers.
    return QString(where.contains(QStringLiteral("b.")) ? " join" : " left join") +
           QStringLiteral(" aMaterial b on a.Material_ID=b.Material_ID");
}

// The per-goods sums read as opening stocks.
QHash<QString, StockValue> openingOf(db::Dataset& sums) {
    // Each goods id starts from a default stock, and its 'I' and 'O' rows are applied to the same
    // entry.
    QHash<QString, StockValue> opening;
    for (sums.first(); !sums.eof(); sums.next())
        ApplyMovement(opening[sums.value(0).toString()], sums.value(1).toString().at(0),
                      sums.value(2).toDouble(), TMVars::Money::fromDouble(sums.value(3).toDouble()));
    return opening;
}

// Writes the rows through one prepared statement on the run's connection,
// inside its transaction; a refused row ends the run with the database's
// message.
bool insertRows(TDBVar::ScratchRun& run, const QString& insertSql, const std::vector<QVariantList>& rows) {
    // With no rows, nothing is prepared and the run goes on.
    if (rows.empty())
        return true;
    QSqlQuery insert(run.connection());
    if (!insert.prepare(insertSql))
        return run.fail(insertSql, db::errorText(insert.lastError()));
    for (const QVariantList& row : rows) {
        // Values are bound by position, so each row's order must follow the insert's column list.
        for (int i = 0; i < row.size(); ++i)
            insert.bindValue(i, row[i]);
        if (!insert.exec())
            return run.fail(insertSql, db::errorText(insert.lastError()));
    }
    return true;
}

QDateTime midnight(const QDate& day) {
    // The daily balances store their day as a date-time at midnight.
    return QDateTime(day, QTime(0, 0));
}

} // namespace gridbalancessql

QString KCMemoEmptySql() {
    // The clearing statement comes from TSQLLang, for the current database kind.
    return TSQLLang.ClearTable + QStringLiteral(" rKCMemo ");
}

QString KCMemoGoodsSql(const RunTexts& texts, const GridReportRequest& request) {
    return QStringLiteral("select b.Material_ID from aMaterial b where 1=1 ") +
           gridbalancessql::listedGoods(texts, request) + QStringLiteral(" order by b.Material_ID");
}

QString KCMemoOpeningSql(const RunTexts& texts, const GridReportRequest& request) {
    using namespace gridbalancessql;
    return balanceSums(texts, request, before("a.In_Date", request.start),
                       before("a.PerOut_Date", request.start), false);
}

QString KCMemoDaySql(const RunTexts& texts, const GridReportRequest& request) {
    using namespace gridbalancessql;
    return balanceSums(texts, request, within("a.In_Date", request.start, request.end),
                       within("a.PerOut_Date", request.start, request.end), true);
}

QString KCMemoInsertSql() {
    // The order Biz_Date, Material_ID, Ku_Num, Ku_Amt is the order of the values built in
    // RunKCMemo.
    return QStringLiteral(" insert into rKCMemo(Biz_Date,Material_ID,Ku_Num,Ku_Amt) values(?,?,?,?)");
}

QString KCMemoReadSql() {
    // Left joins keep a balance row even when its goods record or unit name is missing.
    return QStringLiteral(
        " select a.Biz_Date,a.Material_ID,a.Ku_Num,a.Ku_Amt,b.Material_Name,e.MaterialUnit_Name,"
        "b.Material_Pattern from rKCMemo a  left join aMaterial b on a.Material_ID=b.Material_ID left join "
        "cMaterialUnit e on e.MaterialUnit_ID = b.Material_Unit where 1=1 ");
}

QString JXCMemoEmptySql() {
    return TSQLLang.ClearTable + QStringLiteral(" rJXCMemo ");
}

QString JXCMemoRowsSql(const RunTexts& texts, const GridReportRequest& request) {
    using namespace gridbalancessql;
    const QString lotsWhere =
        journalWhere(texts, request, texts.InDateWhere, texts.InAuditWhere, texts.InStoreWhere);
    const QString outboundWhere =
        journalWhere(texts, request, texts.OutDateWhere, texts.OutAuditWhere, texts.OutStoreWhere);
    const QString join = journalGoodsJoin(lotsWhere);
    // Columns: date, goods id, kind, quantity, Biz_Amt and Cost. Lots value both amounts at
    // Unit_Price. Outbound lines take Biz_Amt at Out_UnitPrice and Cost at Unit_Price.
    return QStringLiteral("select a.In_Date as Biz_Date,a.Material_ID,'I' as BillType_Name,"
                          "sum(a.In_Num) as Biz_Num,") +
           DecimalProductSum(QStringLiteral("a.In_Num"), QStringLiteral("a.Unit_Price")) +
           QStringLiteral(" as Biz_Amt,") +
           DecimalProductSum(QStringLiteral("a.In_Num"), QStringLiteral("a.Unit_Price")) +
           QStringLiteral(" as Cost from aAuditor a") + join + QStringLiteral(" where 1=1 ") + lotsWhere +
           QStringLiteral(" group by a.In_Date,a.Material_ID union all "
                          "select a.PerOut_Date,a.Material_ID,'O',sum(a.PerOut_Num),") +
           DecimalProductSum(QStringLiteral("a.PerOut_Num"), QStringLiteral("a.Out_UnitPrice")) +
           QLatin1Char(',') +
           DecimalProductSum(QStringLiteral("a.PerOut_Num"), QStringLiteral("a.Unit_Price")) +
           QStringLiteral(" from aOutMemo a") + join + QStringLiteral(" where 1=1 ") + outboundWhere +
           QStringLiteral(" group by a.PerOut_Date,a.Material_ID");
}

QString JXCMemoOpeningSql(const RunTexts& texts, const GridReportRequest& request) {
    using namespace gridbalancessql;
    const QString lotsWhere = journalWhere(texts, request, before("a.In_Date", request.start),
                                           texts.InAuditWhere, texts.InStoreWhere);
    const QString outboundWhere = journalWhere(texts, request, before("a.PerOut_Date", request.start),
                                               texts.OutAuditWhere, texts.OutStoreWhere);
    const QString join = journalGoodsJoin(lotsWhere);
    // The opening sums keep the journal's conditions but replace the period with the days before
    // the start.
    return ledgerSums(lots, join, lotsWhere, false) + QStringLiteral(" union all ") +
           ledgerSums(outbound, join, outboundWhere, false);
}

QString JXCMemoInsertSql() {
    // The Firebird insert carries ListNo. The other insert leaves it for the database to number.
    return IsFirebird() ? QStringLiteral(" insert into rJXCMemo(ListNo,Biz_Date,Material_ID,BillType_Name,"
                                         "Biz_Num,Biz_Amt,Ku_Num,Ku_Amt) values(?,?,?,?,?,?,?,?)")
                        : QStringLiteral(" insert into rJXCMemo(Biz_Date,Material_ID,BillType_Name,"
                                         "Biz_Num,Biz_Amt,Ku_Num,Ku_Amt) values(?,?,?,?,?,?,?)");
}

QString JXCMemoReadSql() {
    // The read order ends on ListNo, which breaks ties between rows of the same day, goods and
    // type.
    return QStringLiteral(
        " select * from V_rJXCMemo  where 1=1 order by Biz_Date,Material_ID,BillType_ID,ListNo ");
}

// The balances come from two grouped reads over the ledgers, the opening
// stock before the start and the movements per stored date within the
// dates, added up here day by day for every listed goods item.
bool RunKCMemo(TDBVar::ScratchRun& run, const RunTexts& texts, const GridReportRequest& request,
               const FillStep& step, db::Dataset& rows) {
    using namespace gridbalancessql;
    const QString counting = QStringLiteral("正在统计：") + request.goodsWord;
    db::Dataset goods, opening, days;
    // The steps run in order: empty the table, read the goods, then the opening sums, then the day
    // sums. The first failure stops the rest.
    if (!step(counting + QStringLiteral("列表"), 8) || !run.exec(KCMemoEmptySql()) ||
        !step(counting + QStringLiteral("列表"), 2) || !run.read(KCMemoGoodsSql(texts, request), goods) ||
        !step(counting + QStringLiteral("期初库存"), 15) ||
        !run.read(KCMemoOpeningSql(texts, request), opening) ||
        !step(counting + QStringLiteral("每日出入库"), 20) || !run.read(KCMemoDaySql(texts, request), days) ||
        !step(counting + QStringLiteral("每日库存"), 20))
        return false;

    QStringList ids;
    // The goods ids come in id order, as the goods statement sorts them.
    for (goods.first(); !goods.eof(); goods.next())
        ids << goods.value(0).toString();
    std::vector<StockMovement> movements;
    movements.reserve(days.recordCount());
    // Day rows read as goods, date, kind, quantity and cost. The sales amount stays empty, because
    // daily balances only use cost.
    for (days.first(); !days.eof(); days.next())
        movements.push_back({days.value(0).toString(), days.value(1).toDateTime(),
                             days.value(2).toString().at(0), days.value(3).toDouble(),
                             TMVars::Money::fromDouble(days.value(4).toDouble()), TMVars::Money()});
    std::vector<QVariantList> values;
    // request.skipZero is passed on to DailyBalances with the opening stocks and the day
    // movements.
    for (const DailyBalance& balance :
         DailyBalances(ids, openingOf(opening), movements, request.start, request.end, request.skipZero))
        values.push_back(
            {midnight(balance.day), balance.goods, balance.stock.num, balance.stock.amount.toDouble()});
    // The rows are inserted first, and only then is the table read back, with its goods names and
    // units, into `rows`.
    return insertRows(run, KCMemoInsertSql(), values) && step(counting + QStringLiteral("每日库存"), 15) &&
           run.read(KCMemoReadSql(), rows);
}

// The journal's rows and each goods item's opening stock come from grouped
// reads; the stock after each row is added up here in the journal's order.
bool RunJXCMemo(TDBVar::ScratchRun& run, const RunTexts& texts, const GridReportRequest& request,
                const FillStep& step, db::Dataset& rows) {
    using namespace gridbalancessql;
    const QString counting = QStringLiteral("正在统计：") + request.goodsWord;
    db::Dataset journal, opening;
    if (!step(counting + QStringLiteral("进销存明细"), 8) || !run.exec(JXCMemoEmptySql()) ||
        !step(counting + QStringLiteral("进销存明细"), 2) ||
        !run.read(JXCMemoRowsSql(texts, request), journal) ||
        !step(counting + QStringLiteral("期初库存"), 20) ||
        !run.read(JXCMemoOpeningSql(texts, request), opening) || !step(counting + QStringLiteral("结存"), 25))
        return false;

    std::vector<StockMovement> movements;
    movements.reserve(journal.recordCount());
    for (journal.first(); !journal.eof(); journal.next())
        movements.push_back({journal.value(1).toString(), journal.value(0).toDateTime(),
                             journal.value(2).toString().at(0), journal.value(3).toDouble(),
                             TMVars::Money::fromDouble(journal.value(5).toDouble()),
                             TMVars::Money::fromDouble(journal.value(4).toDouble())});
    // SQL Server numbers the rows as they go in, after the truncation
    // restarted its count: the same numbers.
    const bool numbered = IsFirebird();
    std::vector<QVariantList> values;
    // JournalRows takes the movements over by move and adds the stock after each row to its goods
    // item's opening stock.
    for (const JournalRow& row : JournalRows(std::move(movements), openingOf(opening))) {
        QVariantList value;
        // The row number is only bound when the insert statement names ListNo.
        if (numbered)
            value << row.listNo;
        value << row.movement.at << row.movement.goods << QString(row.movement.kind) << row.movement.num
              << row.movement.amount.toDouble() << row.stock.num << row.stock.amount.toDouble();
        values.push_back(value);
    }
    // The inserted journal is read back through V_rJXCMemo.
    return insertRows(run, JXCMemoInsertSql(), values) && step(counting + QStringLiteral("结存"), 25) &&
           run.read(JXCMemoReadSql(), rows);
}

} // namespace reports::gridreports
