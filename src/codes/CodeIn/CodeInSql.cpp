/*
 * Builds the SQL text that the code-table editor runs: the list query, the next-code proposal,
 * duplicate counts, inserts, updates, deletes, and the checks on typed class codes. CodeTables is
 * a fixed catalogue that maps each table or view to its caption word, the table it writes, a right
 * code, two limits and a kind. MakeCodeTarget looks a table up there and derives the code and name
 * columns. Every builder then switches on the target's kind to add its parent condition (top
 * class, middle class, province or unit). Values are quoted through db::quote, and most statement
 * groups are joined with the dialect's statement separator.
 */
#include "codes/CodeIn/CodeInSql.h"

#include "platform/db/SqlText.h"

namespace codes {

namespace {

// Every value spliced into the statements below passes through here, so quoting rules live in one
// place.
QString q(const QString& value) {
    return db::quote(value);
}

// The separator placed between statements that are sent to the database as one text.
QString separatorOf(SqlDialect dialect) {
    return SqlLangOf(dialect).StmtSeparator;
}

// The codes made of digits only; integer keys are compared as text.
QString digitsOnly(SqlDialect dialect, const QString& column) {
    // Firebird has no negated character class in LIKE, so the code is cast to varchar(20) and
    // matched with SIMILAR TO against one or more digits.
    if (dialect == SqlDialect::Firebird)
        return " and" + TDBVar::BuildCastExpr(dialect, column, "varchar(20)") + "similar to '[0-9]+' ";
    // Keeps only non-empty codes that contain no non-digit character: "012" passes, while "A1" and
    // "" are dropped. This means the later cast to int cannot meet a letter.
    return " and len(" + column + ")>0 and " + column + " not like '%[^0-9]%' ";
}

} // namespace

// Only the three goods class levels count as classes; they get the typed-code checks and the
// delete of the classes below them.
bool IsClassKind(CodeKind kind) {
    return kind == CodeKind::BigType || kind == CodeKind::MidType || kind == CodeKind::TinyType;
}

// Built once on first call and never changed afterwards, so the pointers that FindCodeTable
// returns into it stay valid for the program's life.
const QList<CodeTableInfo>& CodeTables() {
    using K = CodeKind;
    static const QList<CodeTableInfo> tables = {
        {"大类", "cMaterialBigType", "cMaterialBigType", "A1", 4, 60, K::BigType},
        {"中类", "cMidType", "cMidType", "AU", 3, 60, K::MidType},
        {"小类", "V_cMaterialTinyType", "cMaterialTinyType", "A2", 3, 60, K::TinyType},
        {"计量单位", "cMaterialUnit", "cMaterialUnit", "A3", 3, 12, K::Plain},
        {"颜色", "cColor", "cColor", "AU", 5, 10, K::Plain},
        {"仓库", "V_aStorePos", "aStorePos", "A5", 5, 20, K::Store},
        {"商品分类", "cMateKind", "cMateKind", "WX", 5, 20, K::Plain},
        {"自设分类", "cSelfDefKind", "cSelfDefKind", "WY", 5, 20, K::Plain},
        {"供应商类别", "cSupplyType", "cSupplyType", "VA", 2, 20, K::SupplyType},
        {"客户类别", "cClientType", "cClientType", "A6", 5, 20, K::ClientType},
        {"入会情况", "cEnrollment", "cEnrollment", "A9", 5, 20, K::Plain},
        {"卡别", "cCardType", "cCardType", "V1", 2, 20, K::CardType},
        {"教育程度", "cEduDegree", "cEduDegree", "AQ", 5, 20, K::Plain},
        {"职业", "cMetier", "cMetier", "AR", 5, 20, K::Plain},
        {"家庭结构", "cFamilyStructrue", "cFamilyStructrue", "AS", 5, 20, K::Plain},
        {"证件类型", "cCertifiType", "cCertifiType", "", 5, 20, K::Plain},
        {"省份", "cProvince", "cProvince", "A7", 5, 20, K::Province},
        {"城市", "V_cCity", "cCity", "A8", 5, 20, K::City},
        {"收入类别", "cEarnType", "cEarnType", "AV", 5, 20, K::Plain},
        {"支出类别", "cPayType", "cPayType", "AW", 5, 20, K::Plain},
        {"付款方式", "cAmtMode", "cAmtMode", "AP", 5, 20, K::Plain},
        {"运输方式", "cTrafficMode", "cTrafficMode", "V4", 5, 20, K::Plain},
        // The rights catalogue names W4 the balance modes' right.
        {"结算方式", "cBalanceMode", "cBalanceMode", "W4", 5, 20, K::Plain},
        {"维修方式", "cFixMode", "cFixMode", "V4", 5, 20, K::Plain},
        {"业务类型", "coBizType", "coBizType", "V6", 5, 20, K::Plain},
        {"剂型", "cReagentType", "cReagentType", "V5", 5, 20, K::Plain},
        {"药品分类", "cMediKind", "cMediKind", "WZ", 5, 20, K::Plain},
    };
    return tables;
}

// Only the argument is trimmed; the catalogue names are stored without spaces. The match ignores
// case, the first matching entry wins, and an unknown table yields nullptr.
const CodeTableInfo* FindCodeTable(const QString& table) {
    for (const CodeTableInfo& info : CodeTables()) {
        if (info.table.compare(table.trimmed(), Qt::CaseInsensitive) == 0)
            return &info;
    }
    return nullptr;
}

// A table missing from the catalogue keeps CodeTarget's default kind and writes to itself. A
// listed view such as "V_cCity" is read, but "cCity" is written.
CodeTarget MakeCodeTarget(const QString& table) {
    CodeTarget t;
    t.table = table.trimmed();
    t.writes = t.table;
    if (const CodeTableInfo* info = FindCodeTable(t.table)) {
        t.kind = info->kind;
        t.writes = info->writes;
    }
    // Dropping the first character of the written table gives the column stem: "cMaterialUnit"
    // becomes "MaterialUnit_ID" and "MaterialUnit_Name", and "V_cCity" (writing "cCity") becomes
    // "City_ID".
    const QString stem = t.writes.mid(1);
    t.codeColumn = stem + "_ID";
    t.nameColumn = stem + "_Name";
    return t;
}

// For a plain table such as cColor with the caption "颜色", this gives the columns Color_ID "颜色编号"
// and Color_Name "颜色名称", and the text " select Color_ID,Color_Name from cColor order by Color_ID
// ".
CodeList BuildCodeList(const CodeTarget& t, const QString& caption) {
    CodeList list;
    const QString codeTitle = caption + "编号";
    const QString nameTitle = caption + "名称";
    QString source = t.table;
    QString tail = " order by " + t.codeColumn + " ";
    switch (t.kind) {
    case CodeKind::BigType:
        list.columns = {{t.codeColumn, codeTitle}, {t.nameColumn, nameTitle}, {"No_Agio", "禁止打折"}};
        tail = " order by MaterialBigType_ID ";
        break;
    case CodeKind::MidType:
        // Middle classes are listed from a view that also carries the top class name, although
        // inserts and updates go to cMidType.
        source = "V_cMidType";
        list.columns = {{"MidType_ID", "中类编号"},
                        {"MidType_Name", "中类名称", 20},
                        {"MaterialBigType_ID", "大类编号"},
                        {"MaterialBigType_Name", "大类名称", 25},
                        {"No_Agio", "禁止打折"}};
        // "where 1=1" lets extraFilter be empty or begin with " and ".
        tail = " where 1=1 " + t.extraFilter + " order by MaterialBigType_ID,MidType_ID ";
        list.locateFields = {"MaterialBigType_ID"};
        break;
    case CodeKind::TinyType:
        list.columns = {{"MaterialTinyType_ID", "小类编号"}, {"MaterialTinyType_Name", "小类名称", 20}};
        // With four levels, the middle class columns sit between the small class columns and the
        // top class columns, and sorting and locating take the middle class into account.
        if (t.fourLevels)
            list.columns += {{"MidType_ID", "中类编号"}, {"MidType_Name", "中类名称", 25}};
        list.columns += {{"MaterialBigType_ID", "大类编号"},
                         {"MaterialBigType_Name", "大类名称", 25},
                         {"No_Agio", "禁止打折"}};
        tail = " where 1=1 " + t.extraFilter +
               (t.fourLevels ? " order by MaterialBigType_ID,MidType_ID,MaterialTinyType_ID "
                             : " order by MaterialBigType_ID,MaterialTinyType_ID ");
        list.locateFields = {"MaterialBigType_ID"};
        if (t.fourLevels)
            list.locateFields << "MidType_ID";
        break;
    case CodeKind::Province:
        list.columns = {
            {"Province_ID", "省份编号"}, {"Province_Name", "省份名称"}, {"Province_Abbr", "省份简码"}};
        tail = " order by Province_ID ";
        break;
    case CodeKind::City:
        list.columns = {{"Province_ID", "省份编号"},
                        {"Province_Name", "省份名称", 15},
                        {"City_ID", "城市编号"},
                        {"City_Name", "城市名称", 20},
                        {"City_Abbr", "城市简码"}};
        tail = " order by Province_ID,City_ID ";
        list.locateFields = {"Province_ID"};
        break;
    case CodeKind::Store:
        list.columns = {
            {"StorePos_ID", "仓库编号"}, {"StorePos_Name", "仓库名称"}, {"StorePos_Abbr", "简码"}};
        // The store list shows only the stores of the target's unit.
        tail = " where ComUnit_ID=" + q(t.unit) + " order by StorePos_ID ";
        break;
    case CodeKind::ClientType:
        list.columns = {{"ClientType_ID", "客户类别编号"},
                        {"ClientType_Name", "客户类别名称"},
                        {"ClientType_CAbbr", "中文简称"},
                        {"ClientType_IsDE", "是否定额"}};
        tail = " order by ClientType_ID ";
        break;
    default:
        list.columns = {{t.codeColumn, codeTitle}, {t.nameColumn, nameTitle}};
        break;
    }
    // The select list follows the column order exactly, so the grid's columns and the query's
    // fields line up.
    QStringList fields;
    for (const ListColumn& column : list.columns)
        fields << column.field;
    list.sql = " select " + fields.join(",") + " from " + source + tail;
    // The code column is always appended last, so locating matches the parent fields first and
    // then the code within them.
    list.locateFields << t.codeColumn;
    return list;
}

// Narrows the search for the highest code to the rows under the same parent. Among the top
// classes, the row 'FW' is left out; CheckTypedClassCode also refuses that code for top classes.
QString BuildProposeFilter(const CodeTarget& t) {
    switch (t.kind) {
    case CodeKind::BigType:
        return " and MaterialBigType_ID<>'FW' ";
    case CodeKind::MidType:
        return " and MaterialBigType_ID=" + q(t.bigType) + " ";
    case CodeKind::TinyType:
        return " and MaterialBigType_ID=" + q(t.bigType) + " " +
               (t.fourLevels ? "and MidType_ID=" + q(t.midType) + " " : QString());
    case CodeKind::City:
        return " and Province_ID=" + q(t.province) + " ";
    case CodeKind::Store:
        return " and ComUnit_ID=" + q(t.unit) + " ";
    default:
        return {};
    }
}

// Returns the largest code under the parent, cast to int. Only all-digit codes are counted,
// through digitsOnly.
QString BuildHighestCodeSql(SqlDialect dialect, const CodeTarget& t) {
    return "select max(" + TDBVar::BuildCastExpr(dialect, t.codeColumn, "int") + ") from " + t.table +
           " where 1=1 " + BuildProposeFilter(t) + digitsOnly(dialect, t.codeColumn);
}

// Returns the length of the longest all-digit code under the parent; NextCode uses it as the
// zero-padding width.
QString BuildLongestCodeSql(SqlDialect dialect, const CodeTarget& t) {
    const QString length = dialect == SqlDialect::Firebird ? " CHAR_LENGTH " : " len ";
    return "select max(" + length + "(" + TDBVar::BuildCastExpr(dialect, t.codeColumn, "varchar(20)") +
           ")) from " + t.table + " where 1=1 " + BuildProposeFilter(t) + digitsOnly(dialect, t.codeColumn);
}

// A highest code that is empty or not a number gives "01". Otherwise the code is incremented and
// left-padded to the longest length: "07" with length 2 gives "08", and "9" with length 1 gives
// "10", because rightJustified never cuts the text. A longest value that is not a number pads to
// width 0, which means no padding.
QString NextCode(const QString& highest, const QString& longest) {
    bool number = false;
    const qlonglong value = highest.trimmed().toLongLong(&number);
    if (!number)
        return QStringLiteral("01");
    return QString::number(value + 1).rightJustified(longest.trimmed().toInt(), QLatin1Char('0'));
}

// The parent part of the WHERE clause that the count and update statements share. Top classes and
// plain tables have none, so their codes and names must be unique across the whole table.
QString BuildParentCondition(const CodeTarget& t) {
    switch (t.kind) {
    case CodeKind::MidType:
        return " and MaterialBigType_ID = " + q(t.bigType) + " ";
    case CodeKind::TinyType:
        return " and MaterialBigType_ID = " + q(t.bigType) + " " +
               (t.fourLevels ? " and MidType_ID = " + q(t.midType) + " " : QString());
    case CodeKind::City:
        return " and Province_ID = " + q(t.province) + " ";
    case CodeKind::Store:
        return " and ComUnit_ID=" + q(t.unit) + " ";
    default:
        return {};
    }
}

// Counts rows that already hold this code under the same parent; a non-zero count means the new
// code is taken.
QString BuildCodeCountSql(const CodeTarget& t, const QString& code) {
    return " select count(*) from " + t.table + " where " + t.codeColumn + "=" + q(code) + "  " +
           BuildParentCondition(t);
}

QString BuildNameCountSql(const CodeTarget& t, const QString& name) {
    return " select count(*) from " + t.table + " where " + t.nameColumn + "=" + q(name) + "  " +
           BuildParentCondition(t);
}

// The check used when modifying: the row's own code is excluded, so keeping the current name is
// not counted as a clash.
QString BuildOtherNameCountSql(const CodeTarget& t, const QString& name, const QString& code) {
    return " select count(*) from " + t.table + " where " + t.nameColumn + "=" + q(name) + " and  " +
           t.codeColumn + "<>" + q(code) + " " + BuildParentCondition(t);
}

// Counts the top class by its ID; a count of zero means the top class does not exist.
QString BuildBigTypeCountSql(const QString& bigType) {
    return "select count(*) from cMaterialBigType where MaterialBigType_ID=" + q(bigType) + " ";
}

// The middle class is checked under its top class, since middle class IDs are only unique within
// one top class.
QString BuildMidTypeCountSql(const QString& bigType, const QString& midType) {
    return "select count(*) from cMidType where MaterialBigType_ID=" + q(bigType) +
           " and MidType_ID=" + q(midType) + " ";
}

// Counts the province by its ID; a count of zero means the province does not exist.
QString BuildProvinceCountSql(const QString& province) {
    return "select count(*) from cProvince where Province_ID=" + q(province) + " ";
}

// Parent values come from the target, not from the entered values. With only three levels, a small
// class is stored with MidType_ID '-'.
QString BuildCodeInsertSql(const CodeTarget& t, const CodeValues& v) {
    const QString columns = t.codeColumn + "," + t.nameColumn;
    switch (t.kind) {
    case CodeKind::BigType:
        return " insert into " + t.writes + "(" + columns + ",No_Agio) " + " values(" + q(v.code) + "," +
               q(v.name) + "," + q(v.noAgio) + ")";
    case CodeKind::MidType:
        return " insert into cMidType(MaterialBigType_ID," + columns + ",No_Agio) " + " values(" +
               q(t.bigType) + "," + q(v.code) + "," + q(v.name) + "," + q(v.noAgio) + ")";
    case CodeKind::TinyType:
        return " insert into cMaterialTinyType(MaterialBigType_ID,MidType_ID," + columns + ",No_Agio) " +
               " values(" + q(t.bigType) + "," + (t.fourLevels ? q(t.midType) : QStringLiteral("'-'")) + "," +
               q(v.code) + "," + q(v.name) + "," + q(v.noAgio) + ")";
    case CodeKind::Province:
        return " insert into cProvince(" + columns + ",Province_Abbr) " + " values(" + q(v.code) + "," +
               q(v.name) + "," + q(v.abbreviation) + ")";
    case CodeKind::City:
        return " insert into cCity(Province_ID," + columns + ",City_Abbr) " + " values(" + q(t.province) +
               "," + q(v.code) + "," + q(v.name) + "," + q(v.abbreviation) + " )";
    case CodeKind::Store:
        return " insert into aStorePos(" + columns + ",StorePos_Abbr,ComUnit_ID) " + " values(" + q(v.code) +
               "," + q(v.name) + "," + q(v.abbreviation) + "," + q(t.unit) + " )";
    case CodeKind::ClientType:
        return " insert into cClientType(" + columns + ",ClientType_CAbbr,ClientType_IsDE) " + " values(" +
               q(v.code) + "," + q(v.name) + "," + q(v.shortName) + "," + q(v.quota) + ")";
    default:
        return " insert into " + t.writes + "(" + columns + ") " + " values(" + q(v.code) + "," + q(v.name) +
               ")";
    }
}

// The row is found by its code inside its parent. Renaming a store also renames, in the same unit,
// the client and supplier rows that have the same ID and type or level '00' or '02'. Each of those
// statements ends with the separator.
QString BuildCodeUpdateSql(SqlDialect dialect, const CodeTarget& t, const CodeValues& v) {
    const QString where = " where " + t.codeColumn + "=" + q(v.code) + "  " + BuildParentCondition(t);
    const QString setName = t.nameColumn + "=" + q(v.name);
    switch (t.kind) {
    case CodeKind::Province:
        return " update cProvince set " + setName + ",Province_Abbr=" + q(v.abbreviation) + where;
    case CodeKind::City:
        return " update cCity set " + setName + ",City_Abbr=" + q(v.abbreviation) + where;
    case CodeKind::Store: {
        const QString sep = separatorOf(dialect);
        return " update aStorePos set " + setName + ",StorePos_Abbr=" + q(v.abbreviation) + where + sep +
               " update aClient set Client_Name=" + q(v.name) + ",C_Abbr=" + q(v.abbreviation) +
               " where Client_ID=" + q(v.code) + " and ComUnit_ID=" + q(t.unit) +
               " and (ClientType_ID='00' or ClientType_ID='02') " + sep +
               " update cSupplierCom set SupplierCom_Name=" + q(v.name) + ",S_Abbr=" + q(v.abbreviation) +
               " where SupplierCom_ID=" + q(v.code) + " and ComUnit_ID=" + q(t.unit) +
               " and (Supplier_Level='00' or Supplier_Level='02') " + sep;
    }
    case CodeKind::ClientType:
        return " update cClientType set " + setName + ",ClientType_CAbbr=" + q(v.shortName) +
               ",ClientType_IsDE=" + q(v.quota) + where;
    case CodeKind::BigType:
    case CodeKind::MidType:
        return " update " + t.writes + " set " + setName + ",No_Agio=" + q(v.noAgio) + where;
    case CodeKind::TinyType:
        // In three-level mode the update also resets MidType_ID to '-', matching what
        // BuildCodeInsertSql writes.
        return " update cMaterialTinyType set " + setName + ",No_Agio=" + q(v.noAgio) +
               (t.fourLevels ? QString() : QStringLiteral(",MidType_ID='-'")) + where;
    default:
        return " update " + t.writes + " set " + setName + where;
    }
}

// The parent scope for deletes. It is the same as BuildParentCondition except for spacing; top
// classes and plain tables get none.
QString BuildDeleteCondition(const CodeTarget& t) {
    switch (t.kind) {
    case CodeKind::MidType:
        return " and MaterialBigType_ID = " + q(t.bigType) + " ";
    case CodeKind::TinyType:
        if (t.fourLevels)
            return " and MaterialBigType_ID = " + q(t.bigType) + " and MidType_ID = " + q(t.midType);
        return " and MaterialBigType_ID = " + q(t.bigType) + " ";
    case CodeKind::City:
        return " and Province_ID = " + q(t.province) + " ";
    case CodeKind::Store:
        return " and ComUnit_ID=" + q(t.unit) + " ";
    default:
        return {};
    }
}

// Selects goods that belong to the class being deleted. It uses the goods columns Material_BigType
// and Material_TinyType, and the parent values come from the target.
QString BuildClassGoodsCondition(const CodeTarget& t, const QString& code) {
    switch (t.kind) {
    case CodeKind::BigType:
        return " and Material_BigType=" + q(code) + " ";
    case CodeKind::MidType:
        return " and Material_BigType=" + q(t.bigType) + " and MidType_ID=" + q(code) + " ";
    case CodeKind::TinyType:
        return " and Material_BigType=" + q(t.bigType) + " " +
               (t.fourLevels ? "and MidType_ID=" + q(t.midType) + " " : QString()) +
               "and Material_TinyType=" + q(code) + " ";
    default:
        return {};
    }
}

// Without withBelow, only the row itself is deleted and no separator is added. With withBelow, the
// child classes are deleted before the row: a top class removes its middle and small classes, and
// a middle class removes its small classes.
QString BuildClassDeleteSql(SqlDialect dialect, const CodeTarget& t, const QString& code, bool withBelow) {
    const QString sep = separatorOf(dialect);
    const QString own = " delete from " + t.writes + " where " + t.codeColumn + "=" + q(code) + "  " +
                        BuildDeleteCondition(t);
    if (!withBelow)
        return own;
    switch (t.kind) {
    case CodeKind::BigType:
        return " delete from cMidType where MaterialBigType_ID = " + q(code) + " " + sep +
               " delete from cMaterialTinyType where MaterialBigType_ID = " + q(code) + " " + sep + own + sep;
    case CodeKind::MidType:
        return " delete from cMaterialTinyType where MaterialBigType_ID=" + q(t.bigType) +
               " and MidType_ID=" + q(code) + " " + sep + own + sep;
    default:
        return own + sep;
    }
}

// Deletes the province's cities first, then the province itself.
QString BuildProvinceDeleteSql(SqlDialect dialect, const QString& code) {
    const QString sep = separatorOf(dialect);
    return " delete from cCity where Province_ID=" + q(code) + " " + sep +
           " delete from cProvince where Province_ID=" + q(code) + " " + sep;
}

// For stores and other tables this differs only in the spacing before the parent condition.
QString BuildCodeDeleteSql(const CodeTarget& t, const QString& code) {
    const QString space = t.kind == CodeKind::Store ? QStringLiteral(" ") : QStringLiteral("  ");
    return " delete from " + t.writes + " where " + t.codeColumn + "=" + q(code) + space +
           BuildDeleteCondition(t);
}

// Any kind other than Province reads the city rows.
QString BuildAbbreviationRowsSql(CodeKind kind) {
    return kind == CodeKind::Province
               ? QStringLiteral("select Province_ID,Province_Name,Province_Abbr from cProvince ")
               : QStringLiteral("select City_ID,City_Name,City_Abbr from cCity ");
}

// Cities are updated by City_ID alone, with no province condition.
QString BuildAbbreviationUpdateSql(CodeKind kind, const QString& id, const QString& abbreviation) {
    if (kind == CodeKind::Province)
        return "update cProvince set Province_Abbr=" + q(abbreviation) + " where Province_ID=" + q(id) + " ";
    return "update cCity set City_Abbr=" + q(abbreviation) + " where City_ID=" + q(id) + " ";
}

// The card type row is found by its name and given the new code; then every client that holds the
// old code is moved to the new one. The two statements are joined by a literal "; ".
QString BuildCardTypeRecodeSql(const QString& newCode, const QString& name, const QString& oldCode) {
    return "update cCardType set CardType_ID=" + q(newCode) + " where CardType_Name=" + q(name) + "; " +
           " update aClient set CardType_ID=" + q(newCode) + " where CardType_ID=" + q(oldCode) + "; ";
}

// The code must be exactly two characters; an empty CodeCheck means the code passes.
CodeCheck CheckSupplyTypeCode(const QString& code) {
    if (code.size() != 2)
        return {QStringLiteral("类别编号必须为两位！如不足两位，可在第2位补上0")};
    return {};
}

// This check applies only to class kinds, and only when codes are typed. The trimmed code must be
// two characters long, and for a top class "FW" is refused in either case.
CodeCheck CheckTypedClassCode(const CodeTarget& t, const QString& code, bool typedCodes) {
    if (!typedCodes || !IsClassKind(t.kind))
        return {};
    if (code.trimmed().size() != 2)
        return {QStringLiteral("编号必须为两位！如不足，可补0")};
    if (t.kind == CodeKind::BigType && code.trimmed().compare(QLatin1String("FW"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("FW已被系统使用，请输入别的编号")};
    return {};
}

} // namespace codes
