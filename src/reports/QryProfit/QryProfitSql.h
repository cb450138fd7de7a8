#pragma once

#include <QChar>
#include <QDate>
#include <QString>

// The statements and texts of the sales profit report, built from values:
// one condition over V_aOutMemo shared by the six pages, each page's select,
// the store name look-up, and the words of its help, export and remembered
// start date. Typed values enter through db::quote.
namespace reports {

// The pages in the order of their tabs.
enum class ProfitPage { Summary, Detail, Seller, Client, Supplier, Day };
inline constexpr int ProfitPageCount = 6;

// What the condition panel asks for. Texts come trimmed; an empty one asks
// for nothing.
struct ProfitFilter {
    QString unit = {};
    QDate start = {};
    QDate end = {};
    QString seller = {};
    QString goods = {};
    QString store = {};
    bool inPriceNotZero = false;
    bool outPriceNotZero = false;
    bool noTransfers = false;
    bool paidBillsOnly = false;
    // The parameter NeedAudit: only lines that passed the audit count.
    bool auditedOnly = false;
};

// A start after the end is refused; compared as "yyyy-MM-dd" texts.
bool ProfitDatesRefused(const QDate& start, const QDate& end);

// The conditions appended to " from V_aOutMemo where 1=1 ": the unit and the
// outbound dates, the salesman, the goods, the store, the price ticks, the
// transfers, the fully paid bills (judged on each bill's first row) and the
// audit.
QString ProfitWhere(const ProfitFilter& filter);

// The page's statement over the conditions. Every money figure is summed as
// a decimal of four places, so a page's totals equal the sums of its rows.
QString ProfitSql(ProfitPage page, const QString& where);

// The name of a typed store code in the unit; empty text when the code is no
// store number.
QString ProfitStoreNameSql(const QString& unit, const QString& store);
// The goods picker's condition: service items (codes beginning "FW") left out.
QString ProfitGoodsPickerWhere();
// The goods record editor's condition and kind for a goods code: service
// items ('F') by their "FW" code, else goods ('M').
QString ProfitGoodsRecordWhere(const QString& goods);
QChar ProfitGoodsRecordKind(const QString& goods);

// "计算公式&H": how the four figures are worked out.
QString ProfitHelpText(const QString& goodsWord);

// The export's sheet title of a page, also the start of its file name.
QString ProfitExportTitle(ProfitPage page, const QString& sellerWord);
// The export's print line: the dates, and the store when one was chosen.
QString ProfitPrintLine(const QDate& start, const QDate& end, const QString& storeName);

// The start date the window proposes when it opens, remembered in
// "ProfitDateMode.emd" as "1", "2" or "3".
enum class ProfitDateMode { Today, PriorMonth, ThisMonth };
// Any text but "1" or "2" (a missing file too) means this month.
ProfitDateMode ProfitDateModeFromText(const QString& text);
QString ProfitDateModeText(ProfitDateMode mode);
QDate ProfitDefaultStart(ProfitDateMode mode, const QDate& today);

} // namespace reports
