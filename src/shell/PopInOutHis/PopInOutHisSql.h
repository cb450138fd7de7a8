#pragma once

#include <QColor>
#include <QDate>
#include <QString>

// The statements and colours of the goods in/out history, apart from its
// window.
namespace shell {

struct InOutHistoryRequest {
    QString itemId = {};
    QString storeId = {};      // empty: every store
    QString operatorName = {}; // the operator's own rows under the restrictions
    bool ownRowsOnly = false;  // restriction VT: rows the operator entered
    bool ownSalesOnly = false; // restriction XF: the operator's own sales
    bool inAudit = false;      // only passed stock-in lines count
    bool outAudit = false;     // only passed stock-out lines count
};

struct InOutHistorySql {
    QString stockIn;
    QString stockOut;
};

// A service item (id beginning "FW") has no stock-in lines.
bool IsServiceItem(const QString& itemId);
// The two statements over V_aAuditor and V_aOutMemo. Every company unit's
// lines are listed.
InOutHistorySql BuildInOutHistorySql(const InOutHistoryRequest& request);

// The text colour of a stock-in cell, invalid for the grid's own: a validity
// date within InWarnMonth months of the work date red; an entry date more
// than 12 months old blue, more than 6 months old green; a quantity left of
// 0.0001 or less red. Dates are compared as "YYYYMMDD".
QColor StockInCellColour(const QString& fieldName, const QString& text, double number, const QDate& workDate,
                         int warnMonths);

} // namespace shell
