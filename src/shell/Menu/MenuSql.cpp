/*
 * Builds the SQL text of the menu commands without running any of it; values go through db::quote
 * and substring calls through BuildSubstringArgs. The Where builders return fragments that open
 * with " and ", to be appended to an existing condition; the rest are whole statements.
 */
#include "shell/Menu/MenuSql.h"

#include "core/sql/SqlLang.h"
#include "platform/db/SqlText.h"

QString BuildUnitCountSql() {
    return QStringLiteral("select count(*) from cComUnit");
}

QString BuildStockCountSql() {
    // Counts the rows whose first two characters of Material_ID differ from FW.
    return QStringLiteral("select count(*) from aAuditor where substring(") +
           TDBVar::BuildSubstringArgs(QStringLiteral("Material_ID"), 1, 2) + QStringLiteral(")<>'FW' ");
}

QString BuildOpeningStockCountSql(const QString& unit) {
    // Opening-stock rows are taken to be the unit's rows with the fixed supplier code qch001.
    return QStringLiteral(" select count(*) from aAuditor where ComUnit_ID=") + db::quote(unit) +
           QStringLiteral(" and Supplier_Com='qch001' ");
}

QString BuildStockInFormatSql(const QString& unit) {
    return QStringLiteral("select InWare_Fmt from cComUnit where ComUnit_ID=") + db::quote(unit) +
           QStringLiteral(" ");
}

QString BuildServiceRowUpdateSql() {
    // Rows already at 1 are left out, so running it again changes nothing.
    return "update aOutMemo set PerOut_Num=1 where substring(" +
           TDBVar::BuildSubstringArgs("Material_ID", 1, 2) + ")='FW' and PerOut_Num<>1";
}

QString BuildLinkedOutboundRowsWhere(const QString& unit, const QString& listNo, const QString& billNo) {
    return QStringLiteral(" and ComUnit_ID=") + db::quote(unit) + QStringLiteral(" and outList_No=") +
           db::quote(listNo) + QStringLiteral(" and OutInWare_No=") + db::quote(billNo) + QStringLiteral(" ");
}

QString BuildLinkedInboundRowsWhere(const QString& unit, const QString& listNo, const QString& billNo) {
    return QStringLiteral(" and ComUnit_ID=") + db::quote(unit) + QStringLiteral(" and List_No=") +
           db::quote(listNo) + QStringLiteral(" and InWare_No=") + db::quote(billNo) + QStringLiteral(" ");
}

QString BuildRowsByFilterWhere(const QString& unit, const QString& fragment) {
    // The fragment is appended as given, after a single space.
    return QStringLiteral(" and ComUnit_ID=") + db::quote(unit) + QStringLiteral(" ") + fragment;
}

QString BuildFillMissingBillTypesSql(QChar side) {
    // 'I' yields two updates in one text: blank types become 1 where In_Num >= 0 and 2 where
    // In_Num is negative. Any other side fills blank aOutMemo types with 1.
    if (side == QLatin1Char('I'))
        return QStringLiteral(" update aAuditor set iBillType_ID=1 where In_Num>=0 and (iBillType_ID='' or "
                              "iBillType_ID is NULL)  update aAuditor set iBillType_ID=2 where In_Num<0 and "
                              "(iBillType_ID='' or iBillType_ID is NULL) ");
    return QStringLiteral(
        " update aOutMemo set oBillType_ID=1 where (oBillType_ID='' or oBillType_ID is NULL) ");
}

QString BuildWarningUnitFilter(const QString& unit) {
    return QStringLiteral(" and a.ComUnit_ID = ") + db::quote(unit) + QStringLiteral(" ");
}

QDate ValidWarningLimit(const QDate& workDate, const QString& inWarnMonth) {
    bool ok = false;
    // The parameter is parsed after trimming: " 6 " adds six months, "" or "x" fail to parse and
    // add 3, and "0" keeps the work date itself.
    const int months = inWarnMonth.trimmed().toInt(&ok);
    return workDate.addMonths(ok ? months : 3);
}
