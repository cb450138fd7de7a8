#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace db {
class Dataset;
}
namespace TDBVar {
class ScratchRun;
}

// The stock grid reports: each fills its scratch table (or none) and reads
// the window's rows inside one scratch run, with set-based statements only.
// The statements are built from the report run's shared texts (every user
// value already quoted there) and the request below, for the current
// database kind. Ledger `a` is the stock-in lots (aAuditor), the outbound
// lines (aOutMemo) or the supplier receipts (aReceipt); `b` the goods. Money
// is summed in decimals (reports::Decimal), so a total equals the sum of its
// rows to the cent.
namespace reports {

struct RunTexts;

namespace gridreports {

// What a run reads of the report centre besides the shared texts.
struct GridReportRequest {
    QString unit;                          // the current company unit
    QString bigClass, midClass, tinyClass; // trimmed; mid empty when its field is hidden
    QString goods;                         // the chosen goods item, trimmed; empty: every item
    QDate start, end;
    QDate today;
    bool skipZero = false;     // "数量=0的不打印" shown and ticked
    int inDateWarnMonths = 0;  // "入库日期在" n "个月前"
    bool currentStock = false; // "显示最新库存"
    int monthCutDay = 1;       // "开始于" d
    int monthCount = 1;        // "显示" n, 1 to 12
    QString goodsWord;         // GW, for the status texts
};

// Called between two statements of a fill with the status label's text and
// the progress to add; false stops the fill (the report centre is closing),
// and the run then gives up.
using FillStep = std::function<bool(const QString& status, int progress)>;

// Each fills and reads the window's rows into `rows` on the run; false when
// a statement failed or a step stopped the fill.

// "采购销售一览表": receipts by delivery date, current stock and the
// period's outbound per goods item of the classes, in one grouped select.
bool RunReceiptStat(TDBVar::ScratchRun& run, const RunTexts& texts, const GridReportRequest& request,
                    const FillStep& step, db::Dataset& rows);
// "入库日期预警": the lots that came in before the limit and still hold stock.
bool RunInDateWarn(TDBVar::ScratchRun& run, const RunTexts& texts, const GridReportRequest& request,
                   const FillStep& step, db::Dataset& rows);
// "库存历史表": stock before the start, at the end and now per goods item.
bool RunKCHis(TDBVar::ScratchRun& run, const RunTexts& texts, const GridReportRequest& request,
              const FillStep& step, db::Dataset& rows);
// "月份库存表": stock at up to twelve month cut-offs per goods item.
bool RunKCMonth(TDBVar::ScratchRun& run, const RunTexts& texts, const GridReportRequest& request,
                const FillStep& step, db::Dataset& rows);
// "库存余额明细表": stock quantity and cost value per goods item and day.
bool RunKCMemo(TDBVar::ScratchRun& run, const RunTexts& texts, const GridReportRequest& request,
               const FillStep& step, db::Dataset& rows);
// "进销存明细台帐": each day's stock-ins and outbound per goods item with the
// balance after them.
bool RunJXCMemo(TDBVar::ScratchRun& run, const RunTexts& texts, const GridReportRequest& request,
                const FillStep& step, db::Dataset& rows);

// The month cut-offs of "月份库存表", newest first: the day before day
// `cutDay` of today's month (its last day when the month has no such day),
// then that moved back one calendar month at a time; `count` dates.
QList<QDate> MonthCutOffs(const QDate& today, int cutDay, int count);

// " and a.ComUnit_ID=<unit> " for a ledger read through the goods of a
// class. On Firebird the unit is compared as an expression: compared as the
// column, the database would add the key's unit part (half the ledger) to
// the goods index for every goods item read.
QString LedgerUnitWhere(const QString& unit);
// The run's CommonWhere with its unit condition in that form.
QString WithLedgerUnit(const QString& commonWhere, const QString& unit);

// The statements, by report.
// (each report's builders follow)

// Supplier receipts, old stock, stock history and month ends.

// "采购销售一览表": per goods item of the request's classes the period's
// receipts by delivery date, the current stock (its value 0 where the stock
// is 0) and the period's outbound, the rows where one of the three
// quantities is not 0.
QString ReceiptStatSql(const RunTexts& texts, const GridReportRequest& request);
// "入库日期预警": the limit, today moved back `months` calendar months (a
// negative count moves it forward).
QDate InDateWarnLimit(const QDate& today, int months);
// Into rInDateWarn, one row per lot that came in before `limit` and still
// holds stock, with its remaining quantity, price and value.
QString InDateWarnFillSql(const RunTexts& texts, const QDate& limit);
// The window's statement over rInDateWarn, as TInDateWarn_F designs it.
QString InDateWarnBaseSql();
// "库存历史表": into rKCHis, one row per goods item of the run's list, the
// stock before the start, up to the end and (with currentStock) now.
QString KCHisFillSql(const RunTexts& texts, const GridReportRequest& request);
// The window's statement over rKCHis, as TKCHis_F designs it.
QString KCHisBaseSql();
// "月份库存表": into rKCMonth, one row per goods item of the run's list, the
// stock up to each cut-off (at most twelve), the later months 0.
QString KCMonthFillSql(const RunTexts& texts, const GridReportRequest& request, const QList<QDate>& cutOffs);
// The window's statement over rKCMonth, as TKCMonth_F designs it.
QString KCMonthBaseSql();

// Daily balances and the journal.

// Empty + " rKCMemo ": the daily balances' table emptied, as its own statement.
QString KCMemoEmptySql();
// The goods items the daily balances list: in use, of the classes (and the
// chosen item), no service; by goods id.
QString KCMemoGoodsSql(const RunTexts& texts, const GridReportRequest& request);
// Per listed goods item, the unit's lots ('I') and outbound lines ('O')
// stored before the start: Material_ID, Kind, Num, Cost (outbound at the
// line's Unit_Price).
QString KCMemoOpeningSql(const RunTexts& texts, const GridReportRequest& request);
// As KCMemoOpeningSql, per stored date from the start up to the end's
// midnight: Material_ID, Biz_Date, Kind, Num, Cost.
QString KCMemoDaySql(const RunTexts& texts, const GridReportRequest& request);
// The prepared insert of one daily balance: Biz_Date, Material_ID, Ku_Num,
// Ku_Amt.
QString KCMemoInsertSql();
// The window's statement over rKCMemo.
QString KCMemoReadSql();

// Empty + " rJXCMemo ": on SQL Server the truncation also restarts the
// numbering of ListNo.
QString JXCMemoEmptySql();
// The journal's movements: stock-ins ('I') per stored In_Date and outbound
// lines ('O') per stored PerOut_Date and goods item, under the run's
// conditions: Biz_Date, Material_ID, BillType_Name, Biz_Num, Biz_Amt (the
// stock-in value or the sales amount), Cost (the value at cost).
QString JXCMemoRowsSql(const RunTexts& texts, const GridReportRequest& request);
// Per goods item under the same conditions, the lots ('I') and outbound
// lines ('O') stored before the start: Material_ID, Kind, Num, Cost.
QString JXCMemoOpeningSql(const RunTexts& texts, const GridReportRequest& request);
// The prepared insert of one journal row: ListNo (Firebird only; SQL Server
// numbers the rows itself), Biz_Date, Material_ID, BillType_Name, Biz_Num,
// Biz_Amt, Ku_Num, Ku_Amt.
QString JXCMemoInsertSql();
// The window's statement over V_rJXCMemo.
QString JXCMemoReadSql();

} // namespace gridreports

} // namespace reports
