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

// The statements, by report.
// (each report's builders follow)

} // namespace gridreports

} // namespace reports
