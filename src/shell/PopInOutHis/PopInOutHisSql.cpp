/*
 * Builds the two history statements as text from a request, and picks a stock-in cell's text
 * colour from its field, text, number and the work date. Conditions are appended as " and ..."
 * pieces after "where 1=1", and dates are compared as eight-digit day texts.
 */
#include "shell/PopInOutHis/PopInOutHisSql.h"

#include "platform/db/SqlText.h"

namespace shell {

namespace {

// The date texts are "YYYY-MM-DD", perhaps with a time; the day without
// separators compares as "YYYYMMDD" does.
QString historyDateDigits(const QString& text) {
    // Example: "YYYY-MM-DD hh:mm:ss" loses its dashes and colons, and its first eight characters
    // are "YYYYMMDD". An empty text stays empty.
    QString digits = text.trimmed();
    digits.remove(':');
    digits.remove('-');
    return digits.left(8);
}

} // namespace

bool IsServiceItem(const QString& itemId) {
    return itemId.startsWith(QLatin1String("FW"));
}

InOutHistorySql BuildInOutHistorySql(const InOutHistoryRequest& r) {
    QString base = " and Material_ID=" + db::quote(r.itemId) + " ";
    if (r.ownRowsOnly)
        base += " and Input_Man=" + db::quote(r.operatorName) + " ";
    QString in = base + " and In_Num<>0 ";
    QString out = base + " and PerOut_Num<>0 ";
    // Every value goes in through db::quote. For the same store, stock-in filters on StorePos_ID
    // and stock-out on OStorePos_ID.
    if (!r.storeId.isEmpty()) {
        in += " and StorePos_ID=" + db::quote(r.storeId) + " ";
        out += " and OStorePos_ID=" + db::quote(r.storeId) + " ";
    }
    if (r.inAudit)
        in += QStringLiteral(" and Audit_State='通过' ");
    if (r.outAudit)
        out += QStringLiteral(" and Audit_State='通过' ");
    if (r.ownSalesOnly)
        out += " and Co_Seller=" + db::quote(r.operatorName) + " ";
    // For a service item the whole stock-in condition, the item's own included, becomes " and 1=0
    // ", so its statement returns no rows.
    if (IsServiceItem(r.itemId))
        in = " and 1=0 ";
    return {"select * from V_aAuditor where 1=1 " + in, "select * from V_aOutMemo where 1=1 " + out};
}

QColor StockInCellColour(const QString& fieldName, const QString& text, double number, const QDate& workDate,
                         int warnMonths) {
    const auto is = [&](const char* name) {
        return fieldName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    const auto dayText = [](const QDate& date) { return date.toString(QStringLiteral("yyyyMMdd")); };
    const QString digits = historyDateDigits(text);
    // Eight-digit day texts sort as dates, so a plain text comparison works. A validity date that
    // has already passed is red too; with warnMonths 3, anything up to three months after the work
    // date is red.
    if (is("Valid_Date"))
        return !digits.isEmpty() && digits <= dayText(workDate.addMonths(warnMonths)) ? QColor(Qt::red)
                                                                                      : QColor();
    // An empty In_Date falls through and, not being Remain_Num, gets no colour.
    if (is("In_Date") && !digits.isEmpty()) {
        if (digits < dayText(workDate.addMonths(-12)))
            return Qt::blue;
        if (digits < dayText(workDate.addMonths(-6)))
            return Qt::darkGreen;
        return {};
    }
    // Zero and negative quantities are red as well.
    if (is("Remain_Num"))
        return number <= 0.0001 ? QColor(Qt::red) : QColor();
    return {};
}

} // namespace shell
