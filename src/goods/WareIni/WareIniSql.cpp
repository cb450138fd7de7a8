/*
 * Builds the goods dictionary's SQL as plain strings. The list starts from a select on V_aMaterial
 * whose "where 1=1" lets each filter be appended as a fragment beginning with " and ". The caller
 * adds mode, search-box, tree-node or class-code filters onto that base. For a tree node,
 * BuildTreeNodeClassesSql first reads the class code rows matching the names on the path, and
 * GoodsClassCodesFilter turns those rows back into one filter. Every literal value passes through
 * db::quote before it is spliced in.
 */
#include "goods/WareIni/WareIniSql.h"

#include "core/text/PinyinInitials.h"
#include "platform/db/SqlText.h"

namespace {

// Puts % on both sides before quoting, so the text matches anywhere in the column; "ab" becomes
// the quoted form of %ab%.
QString like(const QString& text) {
    return db::quote("%" + text + "%");
}

} // namespace

// The always-true "1=1" lets every later filter start with " and ", whether or not another filter
// came first.
QString GoodsListBaseSql() {
    return " select * from V_aMaterial where 1=1";
}

// Any kind other than 'F' takes the second branch, so 'M' and every other character exclude the
// 'FW' rows.
QString GoodsModeFilter(QChar kind) {
    return kind == 'F' ? " and Material_BigType='FW' " : " and Material_BigType<>'FW' ";
}

// Same split as GoodsModeFilter, but on the class table's column, for class look-ups instead of
// goods rows.
QString GoodsClassModeFilter(QChar kind) {
    return kind == 'F' ? " and MaterialBigType_ID='FW' " : " and MaterialBigType_ID<>'FW' ";
}

// An empty text narrows nothing. Otherwise the box picks one column, matched with LIKE around the
// text.
QString GoodsSearchCondition(GoodsSearchBox box, const QString& text, bool cnAbbrLook) {
    if (text.isEmpty())
        return {};
    switch (box) {
    case GoodsSearchBox::Abbr:
        // With cnAbbrLook the abbreviation box also matches the goods name. The two are or-ed
        // inside parentheses, so they stay one term among the and-ed filters.
        return cnAbbrLook ? " and (M_Abbr like " + like(text) + " or Material_Name like " + like(text) + ")"
                          : " and M_Abbr like " + like(text);
    case GoodsSearchBox::GenAbbr:
        return " and Gen_Abbr like " + like(text);
    case GoodsSearchBox::SelfDefNo:
        return " and SelfDef_No like " + like(text);
    case GoodsSearchBox::Pattern:
        return " and Material_Pattern like " + like(text);
    case GoodsSearchBox::FactoryCode:
        return " and Factory_Code like " + like(text);
    }
    // Reached only when box holds no listed enumerator; it then gives no condition.
    return {};
}

// Index 0 of the path is the top class. Index 1 is the middle class on four levels, otherwise the
// small class. Index 2 is read only on four levels. On three levels, path {A, B} gives
// MaterialBigType_Name=A and MaterialTinyType_Name=B.
QString GoodsTreeNodeFilter(const QStringList& path, bool fourLevel) {
    if (path.isEmpty())
        return {};
    QString filter = " and MaterialBigType_Name=" + db::quote(path[0]);
    if (path.size() > 1)
        filter += (fourLevel ? " and MidType_Name=" : " and MaterialTinyType_Name=") + db::quote(path[1]);
    if (fourLevel && path.size() > 2)
        filter += " and MaterialTinyType_Name=" + db::quote(path[2]);
    return filter + " ";
}

// The path length picks the table: one name reads the top table, and two names on four levels read
// the middle view. Every other length reads the small-class view. An empty path gets an empty
// filter and so selects every small class.
QString BuildTreeNodeClassesSql(const QStringList& path, bool fourLevel) {
    if (path.size() == 1)
        return "select MaterialBigType_ID from cMaterialBigType where 1=1" +
               GoodsTreeNodeFilter(path, fourLevel);
    if (fourLevel && path.size() == 2)
        return "select MaterialBigType_ID,MidType_ID from V_cMidType where 1=1" +
               GoodsTreeNodeFilter(path, fourLevel);
    return "select MaterialBigType_ID,MidType_ID,MaterialTinyType_ID from V_cMaterialTinyType where 1=1" +
           GoodsTreeNodeFilter(path, fourLevel);
}

// Each code row becomes one parenthesised and-group over at most three columns, by position: top,
// middle, small. The groups are or-ed together. Codes are trimmed, and any past the third are
// ignored; {T, M} gives (Material_BigType=T and MidType_ID=M).
QString GoodsClassCodesFilter(const QList<QStringList>& classes) {
    static const char* const columns[] = {"Material_BigType", "MidType_ID", "Material_TinyType"};
    QStringList alternatives;
    for (const QStringList& codes : classes) {
        QStringList parts;
        for (int i = 0; i < codes.size() && i < 3; ++i)
            parts << QString(columns[i]) + "=" + db::quote(codes[i].trimmed());
        alternatives << "(" + parts.join(" and ") + ")";
    }
    // An empty class list gives an always-false condition, so the list shows no rows rather than
    // all of them.
    if (alternatives.isEmpty())
        return " and 1=0 ";
    return " and (" + alternatives.join(" or ") + ") ";
}

QString BuildTopClassesSql(QChar kind) {
    return "select MaterialBigType_ID,MaterialBigType_Name from cMaterialBigType where 1=1 " +
           GoodsClassModeFilter(kind) + " order by MaterialBigType_ID";
}

QString BuildSmallClassNamesSql(const QString& top, const QString& middle, bool fourLevel) {
    QString sql =
        "select MaterialTinyType_Name from cMaterialTinyType where MaterialBigType_ID=" + db::quote(top);
    if (fourLevel)
        sql += " and MidType_ID=" + db::quote(middle) + " ";
    return sql + " order by MaterialTinyType_ID ";
}

QString BuildMiddleClassesSql(const QString& top) {
    return "select MaterialBigType_ID,MidType_ID,MidType_Name from cMidType where MaterialBigType_ID=" +
           db::quote(top) + " order by MidType_ID ";
}

// firstRowsWord and a literal 1 go straight after select, so the caller's word decides how the
// first row is taken. condition is appended verbatim after "where 1=1".
QString BuildFirstClassSql(const QString& firstRowsWord, const QString& column, const QString& table,
                           const QString& condition) {
    return " select " + firstRowsWord + " 1 " + column + " from " + table + " where 1=1 " + condition;
}

// terminator ends each statement in the batch. In service mode, a second delete removes the
// aAuditor rows of the same Material_ID in the same batch.
QString BuildGoodsDeleteBatch(const QString& code, bool serviceMode, const QString& terminator) {
    QString batch = " delete from aMaterial where Material_ID =" + db::quote(code) + " " + terminator;
    if (serviceMode)
        batch += " delete from aAuditor where Material_ID =" + db::quote(code) + " " + terminator;
    return batch;
}

QString BuildUseFlagSql(const QString& flag, const QString& code) {
    return " update aMaterial set Use_Flag = " + db::quote(flag) + " where Material_ID=" + db::quote(code) +
           " ";
}

QString UseFlagQuestion(bool toUse, const QString& code, const QString& name) {
    return "确实要将" + code + "( " + name + " )设置为" + (toUse ? "使用" : "禁用") + "状态吗？";
}

// Each row adds two updates: M_Abbr from MakeAbbreviationOfLength of the name with 30, and
// Gen_Abbr from the general name. On Firebird the batch is cut after every 50th row, so 120 rows
// give batches of 50, 50 and 20. Otherwise all rows stay in one batch, and no rows give an empty
// list.
QStringList BuildAbbreviationBatches(const QList<GoodsNames>& rows, bool firebird,
                                     const QString& terminator) {
    QStringList batches;
    QString batch;
    int inBatch = 0;
    for (const GoodsNames& row : rows) {
        batch += " update aMaterial set M_Abbr=" + db::quote(TMVars::MakeAbbreviationOfLength(row.name, 30)) +
                 " where Material_ID=" + db::quote(row.id) + " " + terminator +
                 " update aMaterial set Gen_Abbr=" + db::quote(TMVars::MakeAbbreviation(row.genName)) +
                 " where Material_ID=" + db::quote(row.id) + " " + terminator;
        // Because of short-circuit evaluation, ++inBatch runs only when firebird is true, so the
        // counter stays 0 otherwise.
        if (firebird && ++inBatch == 50) {
            batches << batch;
            batch.clear();
            inBatch = 0;
        }
    }
    // Flushes the rest. Nothing is added when rows is empty or its count is an exact multiple of
    // 50 on Firebird.
    if (!batch.isEmpty())
        batches << batch;
    return batches;
}

// The small class is always matched; the middle class only on four levels.
QString GoodsClassCondition(const QString& top, const QString& middle, const QString& small, bool fourLevel) {
    QString condition = " and Material_BigType=" + db::quote(top);
    if (fourLevel)
        condition += " and MidType_ID=" + db::quote(middle);
    return condition + " and Material_TinyType=" + db::quote(small) + " ";
}
