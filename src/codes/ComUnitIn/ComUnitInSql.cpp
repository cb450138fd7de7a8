/*
 * Builds the SQL text for the unit table cComUnit and for the client (aClient) and supplier
 * (cSupplierCom) rows that mirror a unit, and holds the fixed list of bill-number format columns
 * and the format strings they accept. Every value is passed through db::quote before it is joined
 * into a statement. A format column stores "prefix;format", and SplitNumberFormat and
 * JoinNumberFormat convert between that text and its two parts. Insert and update both take a
 * unit's formats in the order of NumberFormatColumns(). Mirror inserts are scoped to the owner
 * unit's code, while mirror updates and deletes match on the mirrored code alone.
 */
#include "codes/ComUnitIn/ComUnitInSql.h"

#include "core/sql/SqlLang.h"
#include "platform/db/SqlText.h"
#include "platform/text/Trim.h"

namespace codes {

using db::quote;

// The order is load-bearing: the insert appends r.formats right after Web_Addr to match
// Fix_Fmt…Chk_Fmt, and the update pairs r.formats with these entries by index. Each entry gives
// the column, its label, a key and its default format.
const QList<NumberFormatColumn>& NumberFormatColumns() {
    static const QList<NumberFormatColumn> columns = {
        {"Fix_Fmt", "报修单", "Fix", "YYMMDD001"},         {"InWare_Fmt", "入库单", "InWare", "YYMMDD001"},
        {"OutBase_Fmt", "出库单", "OutBase", "YYMM00001"}, {"InDent_Fmt", "采购单", "InDent", "YYMMDD001"},
        {"Price_Fmt", "报价单", "Price", "YYMM00001"},     {"Hold_Fmt", "预留单", "Hold", "YYMM00001"},
        {"Pact_Fmt", "合同号", "Pact", "YYMM00001"},       {"Chk_Fmt", "盘点单", "Chk", "YYMMDD001"},
    };
    return columns;
}

const QStringList& NumberFormats() {
    static const QStringList formats = {"YYMMDD001", "YYMMDD-001", "YYMM00001", "YYMM-00001"};
    return formats;
}

// A blank stored value gives an empty prefix and the default format, and text without ';' is all
// prefix. For example, "FX;YYMMDD-001" becomes ("FX", "YYMMDD-001"), and "FX" becomes ("FX",
// byDefault). The blank test trims, but a non-blank value is split untrimmed.
SplitFormat SplitNumberFormat(const QString& stored, const QString& byDefault) {
    if (text::trim(stored).isEmpty())
        return {{}, byDefault};
    const int at = stored.indexOf(';');
    if (at < 0)
        return {stored, byDefault};
    return {stored.left(at), stored.mid(at + 1)};
}

// The inverse of SplitNumberFormat: ("", "YYMM00001") gives ";YYMM00001", which splits back to an
// empty prefix.
QString JoinNumberFormat(const QString& prefix, const QString& format) {
    return prefix + ";" + format;
}

// The cast means only numeric codes set the maximum; NextUnitId turns an empty result into "1".
QString BuildProposeUnitIdSql() {
    return QStringLiteral("select max(cast(ComUnit_ID as int))+1 from cComUnit");
}

// For example, " 12 " gives "12" and "" gives "1".
QString NextUnitId(const QString& maxPlusOne) {
    return text::trim(maxPlusOne).isEmpty() ? QStringLiteral("1") : text::trim(maxPlusOne);
}

QString BuildUnitCodeExistsSql(const QString& unitId) {
    return " select ComUnit_ID from cComUnit where ComUnit_ID =" + quote(unitId) + " ";
}

QString BuildUnitRowSql(const QString& unitId) {
    return " select * from cComUnit where ComUnit_ID=" + quote(unitId) + " ";
}

QString BuildUnitCountSql() {
    return QStringLiteral("select count(*) from cComUnit ");
}

// Values must line up one-to-one with the column list: 26 values up to Web_Addr, where
// Report_Head, Service_Tel, Title_In and Title_Out are written empty and RowCount_In and
// RowCount_Out are "6". Then r.formats is appended whole, so it must hold exactly one entry per
// format column (eight), and Com_Short comes last.
QString BuildUnitInsertSql(const UnitRow& r) {
    QStringList values = {r.id,
                          r.name,
                          r.level,
                          {},
                          {},
                          r.cardPrefix,
                          r.linkMan,
                          r.tel,
                          r.mobile,
                          r.postAddr,
                          r.postNo,
                          r.email,
                          r.fax,
                          r.remark,
                          r.inputDate,
                          r.inputMan,
                          r.abbreviation,
                          r.bank,
                          r.bankAccount,
                          r.licence,
                          {},
                          {},
                          "6",
                          "6",
                          r.otherAccounts,
                          r.web};
    values += r.formats;
    values << r.shortName;
    QStringList quoted;
    for (const QString& value : values)
        quoted << quote(value);
    return " insert into cComUnit(ComUnit_ID,ComUnit_Name,ComUnit_Level,Report_Head,Service_Tel, "
           "LeaguerCard_Pre,linkMan_Name,Tel,Mobile,Post_Addr,PostNo,E_Mail,Fax, Remark,Input_Date,Input_Man,"
           "Com_Abbr,Client_Bank,Bank_AccNo,License_No,Title_In,Title_Out,RowCount_In,RowCount_Out,Other_"
           "AccNo,"
           "Web_Addr,Fix_Fmt,InWare_Fmt,OutBase_Fmt,InDent_Fmt,Price_Fmt,Hold_Fmt,Pact_Fmt,Chk_Fmt,Com_Short)"
           "  "
           "values(" +
           quoted.join(',') + ")" + TSQLLang.StmtSeparator;
}

// Only the name, the contact, bank and card-prefix fields, and the formats are rewritten; code,
// level, input date and input man keep their stored values.
QString BuildUnitUpdateSql(const UnitRow& r) {
    const QList<QPair<QString, QString>> set = {
        {"LeaguerCard_Pre", r.cardPrefix},
        {"linkMan_Name", r.linkMan},
        {"Tel", r.tel},
        {"Mobile", r.mobile},
        {"Post_Addr", r.postAddr},
        {"PostNo", r.postNo},
        {"E_Mail", r.email},
        {"Fax", r.fax},
        {"Remark", r.remark},
        {"Other_AccNo", r.otherAccounts},
        {"Web_Addr", r.web},
        {"Com_Short", r.shortName},
        {"Com_Abbr", r.abbreviation},
        {"Client_Bank", r.bank},
        {"Bank_AccNo", r.bankAccount},
        {"License_No", r.licence},
    };
    QString sql = " update cComUnit set ComUnit_Name = " + quote(r.name);
    for (const auto& [column, value] : set)
        sql += "," + column + "=" + quote(value);
    // r.formats.value(i) yields an empty string for a missing index, so a short list blanks the
    // trailing format columns.
    for (int i = 0; i < NumberFormatColumns().size(); ++i)
        sql += "," + NumberFormatColumns()[i].column + "=" + quote(r.formats.value(i));
    return sql + " where ComUnit_ID=" + quote(r.id) + " " + TSQLLang.StmtSeparator;
}

QString BuildUnitDeleteSql(const QString& unitId) {
    return " delete from cComUnit  where ComUnit_ID=" + quote(unitId) + "  ";
}

// For Insert, any client or supplier row with this code under the owner is deleted first, so
// saving the same unit again leaves one row of each. ClientType_ID and Supplier_Level take the
// unit's level.
QStringList BuildMirrorSqls(MirrorKind kind, const UnitRow& r, const QString& owner) {
    switch (kind) {
    case MirrorKind::Insert:
        return {" delete from aClient where Client_ID =" + quote(r.id) + " and ComUnit_ID=" + quote(owner) +
                    " ",
                " delete from cSupplierCom where SupplierCom_ID =" + quote(r.id) +
                    " and ComUnit_ID=" + quote(owner) + " ",
                " insert into "
                "aClient(ComUnit_ID,Client_ID,ClientType_ID,Client_Name,C_Abbr,Input_Date,Input_Man1,"
                "Audit_CState,Code_Status)  values(" +
                    quote(owner) + "," + quote(r.id) + "," + quote(r.level) + "," + quote(r.name) + "," +
                    quote(r.abbreviation) + "," + quote(r.inputDate) + "," + quote(r.inputMan) +
                    ",'通过','使用')",
                " insert into cSupplierCom(ComUnit_ID,SupplierCom_ID,Supplier_Level,SupplierCom_Name,S_Abbr,"
                "Input_Man,Input_Date,SupplySelf_ID,Audit_SState,Code_Status)  values(" +
                    quote(owner) + "," + quote(r.id) + "," + quote(r.level) + "," + quote(r.name) + "," +
                    quote(r.abbreviation) + "," + quote(r.inputMan) + "," + quote(r.inputDate) +
                    ",'0101001','通过','使用')"};
    // Matched by code only, with no owner condition; the supplier name is cut to its first 60
    // characters, while the client name is not.
    case MirrorKind::Update:
        return {" update aClient set Client_Name=" + quote(r.name) + ",C_Abbr = " + quote(r.abbreviation) +
                    "  where Client_ID =" + quote(r.id) + "  ",
                " update cSupplierCom set SupplierCom_Name=" + quote(r.name.left(60)) +
                    ",S_Abbr = " + quote(r.abbreviation) + "  where SupplierCom_ID =" + quote(r.id) + " "};
    case MirrorKind::Delete:
        return {" delete from aClient where Client_ID =" + quote(r.id) + " ",
                " delete from cSupplierCom where SupplierCom_ID =" + quote(r.id) + " "};
    }
    // Reached only for a kind outside the three cases, which yields no statements.
    return {};
}

} // namespace codes
