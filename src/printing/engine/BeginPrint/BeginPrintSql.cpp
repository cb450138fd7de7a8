/*
 * Builds the print dialog's SQL text by concatenation, passing each value through db::quote. The
 * column names in the unit update are inserted as given, taken from the option rows' keys.
 */
#include "printing/engine/BeginPrint/BeginPrintSql.h"

#include "platform/db/SqlText.h"

#include <QRegularExpression>

namespace printing {

QString BuildInBillTypeNameSql(const QString& billNo) {
    return "select iBillType_Name from V_aAuditor where InWare_No=" + db::quote(billNo);
}

QString BuildOutBillTypeNameSql(const QString& billNo) {
    return "select oBillType_Name from V_aOutMemo where OutBase_No=" + db::quote(billNo);
}

QString BuildComUnitSql(const QString& unitId) {
    return " select * from cComUnit where ComUnit_ID=" + db::quote(unitId) + " ";
}

QString BuildComShortSql(const QString& unitId) {
    return "select Com_Short from cComUnit where ComUnit_ID=" + db::quote(unitId);
}

QString BuildComUnitUpdateSql(const QString& unitId, const QString& reportHead, const QString& tel,
                              const UnitTitle& title) {
    QString titlePart;
    // Without a title column, only the header and telephone are set.
    if (!title.titleColumn.isEmpty()) {
        // The columns are integers: a text that is no whole number would make
        // the whole update fail.
        static const QRegularExpression wholeNumber("^[0-9]{1,9}$");
        // For example, rows "25" is written quoted, while "", "2.5" or a ten-digit text is written
        // as null.
        const QString rows = wholeNumber.match(title.rows).hasMatch() ? db::quote(title.rows) : "null";
        titlePart = "," + title.titleColumn + "=" + db::quote(title.title) + "," + title.rowsColumn + "=" +
                    rows + " ";
    }
    return " update cComUnit set Report_Head=" + db::quote(reportHead) + ",Tel=" + db::quote(tel) + " " +
           titlePart + " where ComUnit_ID=" + db::quote(unitId) + " ";
}

QString BuildPaperLinkUpdateSql(bool on) {
    return " update sPara set PF4=" + db::quote(on ? "Y" : "N") + " ";
}

} // namespace printing
