/*
 * Builds the SQL text for the price-label list window as plain strings. It covers the goods search
 * on V_aMaterial and its conditions, the class-name lookups and class pickers, and the reads,
 * inserts and deletes on the shared list held in aMateSel under type 'JQ'. Nothing here runs a
 * statement; callers execute the returned text. Where Firebird and SQL Server differ, IsFirebird
 * picks the text.
 */
#include "printing/routines/PrintLblSel/PrintLblSelSql.h"

#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "platform/db/SqlText.h"

namespace printing {

namespace lblselsql {

// The list's type code is stored already quoted, so every statement pastes it directly after
// "SelType_ID=".
const QString listType = QStringLiteral("'JQ'");

// Puts % on both sides before quoting, so "ab" matches any value containing ab, such as "xabz".
QString likeAnywhere(const QString& text) {
    return db::quote("%" + text + "%");
}

} // namespace lblselsql

QString PriceLabelSearchBaseSql() {
    return "select Material_ID,Material_Name,SelfDef_No,Bar_No,Gen_Name,Gen_Abbr,Retail_Price,M_Abbr,"
           "MaterialBigType_Name,MidType_Name,MaterialTinyType_Name,Material_Pattern,MaterialUnit_Name,"
           "Create_Addr,Ware_No,mRemain_Num from V_aMaterial where 1=1";
}

// Conditions are appended, not chosen between. A named small class also tests its top and middle
// class, and if middleNamed or topNamed is set too, those codes are tested again. Under a small
// class the middle code is matched with like, but under a middle class it must match exactly. The
// in-use filter is pasted in unchanged, and top class FW is always excluded.
QString PriceLabelSearchWhere(const PriceLabelSearch& s) {
    QString where;
    if (s.smallNamed)
        where += " and Material_BigType=" + db::quote(s.top) + " and MidType_ID like " +
                 lblselsql::likeAnywhere(s.middle) + " and Material_TinyType=" + db::quote(s.small) + " ";
    if (s.middleNamed)
        where +=
            " and Material_BigType=" + db::quote(s.top) + " and MidType_ID =" + db::quote(s.middle) + " ";
    if (s.topNamed)
        where += " and Material_BigType=" + db::quote(s.top) + " ";
    if (!s.abbreviation.trimmed().isEmpty())
        where += " and M_Abbr like " + lblselsql::likeAnywhere(s.abbreviation.trimmed());
    if (s.stockAboveZero)
        where += " and mRemain_Num>0 ";
    if (s.notInList)
        where += " and Material_ID not in (select Material_ID from aMateSel where SelType_ID=" +
                 lblselsql::listType + " ) ";
    return where + s.inUseFilter + " and Material_BigType<>'FW' ";
}

// The conditions must begin with " and" or be empty, because the base text ends in "where 1=1".
QString PriceLabelSearchSql(const QString& baseSql, const QString& where) {
    return baseSql + where + " order by Material_ID ";
}

// The word goes before the 1, giving "select top 1 …" or "select FIRST 1 …".
QString FirstTopClassSql(const QString& firstRowsWord) {
    return "select " + firstRowsWord + " 1 Material_BigType from aMaterial where Material_BigType<>'FW' ";
}

QString TopClassNameSql(const QString& top) {
    return "select MaterialBigType_Name from cMaterialBigType where MaterialBigType_ID=" + db::quote(top);
}

QString MiddleClassNameSql(const QString& top, const QString& middle) {
    return "select MidType_Name from cMidType where MaterialBigType_ID=" + db::quote(top) +
           " and MidType_ID=" + db::quote(middle);
}

// Without fourDir the middle class plays no part, and the small class is found by its top class
// and its own code.
QString SmallClassNameSql(const QString& top, const QString& middle, const QString& small, bool fourDir) {
    if (!fourDir)
        return "select MaterialTinyType_Name from cMaterialTinyType  where MaterialBigType_ID=" +
               db::quote(top) + " and MaterialTinyType_ID=" + db::quote(small);
    return "select MaterialTinyType_Name from cMaterialTinyType where MaterialBigType_ID=" + db::quote(top) +
           " and MidType_ID=" + db::quote(middle) + " and MaterialTinyType_ID=" + db::quote(small);
}

QString TopClassPickerWhere() {
    return QStringLiteral(" and MaterialBigType_ID<>'FW' ");
}

QString MiddleClassPickerWhere(const QString& top) {
    return " and MaterialBigType_ID=" + db::quote(top) + " ";
}

// With fourDir the middle code is matched with like '%…%', not exactly.
QString SmallClassPickerWhere(const QString& top, const QString& middle, bool fourDir) {
    if (!fourDir)
        return " and MaterialBigType_ID = " + db::quote(top) + "  ";
    return " and MaterialBigType_ID = " + db::quote(top) + " and MidType_ID like " +
           lblselsql::likeAnywhere(middle) + " ";
}

QString PriceLabelListSql() {
    return "select * from V_aMateSel where SelType_ID=" + lblselsql::listType + " order by RowNo";
}

QString PriceLabelPrintSql() {
    return "select * from V_aMateSel where SelType_ID=" + lblselsql::listType + " order by RowNo ";
}

QString ListedCountSql(const QString& goodsId) {
    return "select count(*) from aMateSel where Material_ID=" + db::quote(goodsId) +
           " and SelType_ID=" + lblselsql::listType + " ";
}

QString ListedGoodsSql() {
    return "select distinct Material_ID from aMateSel where SelType_ID=" + lblselsql::listType;
}

QString LastEntryOfSql(const QString& goodsId) {
    return "select max(RowNo) from aMateSel where SelType_ID=" + lblselsql::listType +
           " and Material_ID=" + db::quote(goodsId);
}

// Example: if the largest RowNo under 'JQ' is 7, the new entry gets 8. On an empty list coalesce
// gives 0, so the first entry is 1.
QString AddToPriceLabelListSql(const QString& goodsId) {
    return "insert into aMateSel(SelType_ID,RowNo,Material_ID) select " + lblselsql::listType +
           ",coalesce(max(RowNo),0)+1," + db::quote(goodsId) +
           " from aMateSel where SelType_ID=" + lblselsql::listType;
}

// Example: with largest position 7 and goods A, B, C, Firebird gets one block that reads 7 into
// :n, followed by three inserts at :n+1, :n+2 and :n+3. SQL Server reads @n once and runs a single
// insert with three value rows. Either way A, B and C become entries 8, 9 and 10.
QString AddManyToPriceLabelListSql(const QStringList& goodsIds) {
    if (goodsIds.isEmpty())
        return {};
    const QString largest = "coalesce(max(RowNo),0) from aMateSel where SelType_ID=" + lblselsql::listType;
    const QString insert = QStringLiteral("insert into aMateSel(SelType_ID,RowNo,Material_ID) values");
    const auto row = [&](int i, const QString& number) {
        return "(" + lblselsql::listType + "," + number + "+" + QString::number(i + 1) + "," +
               db::quote(goodsIds[i]) + ")";
    };
    QString sql;
    if (IsFirebird()) {
        sql = "EXECUTE BLOCK AS declare n integer; begin select " + largest + " into :n; ";
        for (int i = 0; i < goodsIds.size(); ++i)
            sql += insert + row(i, ":n") + "; ";
        return sql + "end";
    }
    sql = "declare @n int; select @n=" + largest + "; " + insert;
    for (int i = 0; i < goodsIds.size(); ++i)
        sql += (i == 0 ? " " : ",") + row(i, "@n");
    return sql;
}

// Firebird limits the delete with "rows 1" and SQL Server with "top (1)".
QString RemoveFromPriceLabelListSql(int rowNo, const QString& goodsId) {
    const QString where = " where SelType_ID=" + lblselsql::listType +
                          " and RowNo=" + QString::number(rowNo) + " and Material_ID=" + db::quote(goodsId);
    if (IsFirebird())
        return "delete from aMateSel" + where + " rows 1";
    return "delete top (1) from aMateSel" + where;
}

QString ClearPriceLabelListSql() {
    return " delete from aMateSel where SelType_ID=" + lblselsql::listType + " ";
}

QString WriteGoodsStockSql(const QString& goodsId, const QString& stock) {
    return "update aMaterial set mRemain_Num=" + db::quote(stock) +
           " where Material_ID=" + db::quote(goodsId);
}

// Compares the substring TDBVar::BuildSubstringArgs builds from Material_ID, 1 and 2 against FW,
// keeping service goods out of the picker.
QString FindListedGoodsPickerWhere() {
    return " and substring(" + TDBVar::BuildSubstringArgs(QStringLiteral("Material_ID"), 1, 2) + ")<>'FW' ";
}

QString GoodsRecordWhere(const QString& goodsId) {
    return " and Material_ID=" + db::quote(goodsId) + " ";
}

} // namespace printing
