/*
 * Builds the SQL text for selecting goods by category; each builder joins fixed clauses to values
 * passed through db::quote, and none of them runs a statement. The base list ends in a where 1=1,
 * so every later condition can be added as an " and ..." clause. BuildSelTypeWhere makes such a
 * filter, and BuildSelListSql adds the id ordering after it. A list statement is therefore built
 * in three steps: base, then filter, then ordering.
 */
#include "goods/SelByType/SelByTypeSql.h"

#include "platform/db/SqlText.h"

namespace {

// Puts % wildcards around the text before quoting it, so a like clause matches the text anywhere
// in the column. For example, a middle-class code of 03 becomes the quoted %03%.
QString containing(const QString& text) {
    return db::quote("%" + text + "%");
}

} // namespace

QString SelByTypeBaseSql(const QString& inUseFilter) {
    // The always-true 1=1 gives the statement a where clause, so the in-use filter and every later
    // condition can start with " and ".
    return " select * from V_aMaterial where 1=1 " + inUseFilter;
}

QString BuildSelTypeWhere(const SelTypeBoxes& boxes) {
    QString filter = " and Material_Name<>'客户返利' and Material_Name<>'运输费用' ";
    // The three ifs are independent, not else-if. With all three names filled, the big-class
    // condition appears three times, and the middle class is tested once with like and once with
    // =.
    if (!boxes.smallName.isEmpty())
        filter += " and Material_BigType=" + db::quote(boxes.big) + " and MidType_ID like " +
                  containing(boxes.middle) + " and Material_TinyType=" + db::quote(boxes.small) + " ";
    if (!boxes.middleName.isEmpty())
        filter += " and Material_BigType=" + db::quote(boxes.big) +
                  " and MidType_ID =" + db::quote(boxes.middle) + " ";
    if (!boxes.bigName.isEmpty())
        filter += " and Material_BigType=" + db::quote(boxes.big) + " ";
    return filter;
}

QString BuildSelListSql(const QString& baseSql, const QString& filter) {
    // The filter goes in before the order by, so it may hold only where conditions.
    return baseSql + filter + " order by Material_ID ";
}

QString BuildFirstBigTypeSql(const QString& firstRowsWord) {
    // The caller's word goes just before the count 1, for example a dialect's top or first. The
    // statement then gives the lowest big-class code.
    return "select " + firstRowsWord +
           " 1 MaterialBigType_ID from cMaterialBigType order by MaterialBigType_ID ";
}

QString BuildBigTypeNameSql(const QString& big) {
    return "select MaterialBigType_Name from cMaterialBigType where MaterialBigType_ID=" + db::quote(big);
}

QString BuildMidTypeNameSql(const QString& big, const QString& middle) {
    return "select MidType_Name from cMidType where MaterialBigType_ID=" + db::quote(big) +
           " and MidType_ID=" + db::quote(middle);
}

QString BuildTinyTypeNameSql(const QString& big, const QString& middle, const QString& small, bool fourDir) {
    // Without the four-level setting, a small class is keyed by its big class and its own code
    // only. With it, the middle class is part of the key too.
    if (!fourDir)
        return "select MaterialTinyType_Name from cMaterialTinyType  where MaterialBigType_ID=" +
               db::quote(big) + " and MaterialTinyType_ID=" + db::quote(small);
    return "select MaterialTinyType_Name from cMaterialTinyType where MaterialBigType_ID=" + db::quote(big) +
           " and MidType_ID=" + db::quote(middle) + " and MaterialTinyType_ID=" + db::quote(small);
}

QString MidTypePickerWhere(const QString& big) {
    return " and MaterialBigType_ID=" + db::quote(big) + " ";
}

QString TinyTypePickerWhere(const QString& big, const QString& middle, bool fourDir) {
    // With four levels, the middle class is matched with like and wildcards, not with equality.
    if (!fourDir)
        return " and MaterialBigType_ID = " + db::quote(big) + "  ";
    return " and MaterialBigType_ID = " + db::quote(big) + " and MidType_ID like " + containing(middle) + " ";
}

QString BuildGoodsGroupListSql(const QString& groupName) {
    return "select * from V_aMateGroup where MateGroup_Name=" + db::quote(groupName) + " ";
}

QString SameModelPickerWhere(const QString& model, const QString& goodsId) {
    // Leaves out the current goods itself, so the picker lists only other items of the same model.
    return " and Material_Pattern = " + db::quote(model) + " and Material_ID<>" + db::quote(goodsId) + " ";
}

QString BuildOneGoodsSql(const QString& baseSql, const QString& goodsId) {
    return baseSql + " and Material_ID = " + db::quote(goodsId);
}

QString GoodsRecordWhere(const QString& goodsId) {
    return " and Material_ID=" + db::quote(goodsId) + " ";
}

QString BuildStockSnapshotSql(const QString& stock, const QString& goodsId) {
    // The stock figure is quoted like text and written into mRemain_Num of the one goods row named
    // by the id.
    return "update aMaterial set mRemain_Num=" + db::quote(stock) +
           " where Material_ID=" + db::quote(goodsId);
}
