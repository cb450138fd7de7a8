#include "inventory/QryHaveNum/StockRepairSql.h"

#include "core/sql/SqlLang.h"
#include "platform/db/SqlText.h"
#include "platform/text/Trim.h"

#include <QLocale>

#include <cmath>

namespace inventory {

namespace {

// The sum of what the outbound rows of the row's unit drew on it.
QString drawnSum(bool needAudit) {
    return QStringLiteral(
               "(select sum(a.PerOut_Num) from aOutMemo  a where a.Comunit_ID = aAuditor.Comunit_ID "
               "and a.OutList_No=aAuditor.List_No  and a.OutInWare_No=aAuditor.InWare_No") +
           (needAudit ? QStringLiteral(" and a.Audit_State='V'") : QString()) + ")";
}

QString fillFromSiblingSql(const QString& column) {
    return " update aAuditor set " + column + "=(select " + TSQLLang.FirstRowsWord + " 1 a." + column +
           " from aAuditor a " +
           " where a.Material_ID=aAuditor.Material_ID and a.Batch_No=aAuditor.Batch_No " +
           " and a.Comunit_ID=aAuditor.Comunit_ID and a." + column + "<>'') where " + column + "='' or " +
           column + " is null ";
}

} // namespace

QString BuildOutNumRecountSql(bool needAudit) {
    const QString sum = drawnSum(needAudit);
    return " update aAuditor set Out_Num=0 where iBillType_ID=8; update aAuditor set Out_Num=" + sum +
           "  where Out_Num<>" + sum + ";";
}

std::optional<QString> OutNumText(const QString& typed) {
    bool ok = false;
    double value = text::trim(typed).toDouble(&ok);
    // The columns hold 13 digits before the point; Firebird takes no exact
    // literal of more than 18 digits, which the plain form of a larger
    // number would be.
    if (!ok || !std::isfinite(value) || std::abs(value) > 9999999999999.0)
        return std::nullopt;
    if (value == 0)
        value = 0; // no "-0"
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString BuildOutNumCorrectionSql(const QString& outNum, const QString& unit, const QString& listNo,
                                 const QString& inWareNo) {
    return "update aAuditor set Out_Num=" + outNum + " where ComUnit_ID=" + db::quote(unit) + " " +
           " and List_No=" + db::quote(listNo) + " and InWare_No=" + db::quote(inWareNo) + " ";
}

QString BuildFillValidDateSql() {
    return fillFromSiblingSql(QStringLiteral("Valid_Date"));
}

QString BuildFillSupplierSql() {
    return fillFromSiblingSql(QStringLiteral("Supplier_Com"));
}

} // namespace inventory
