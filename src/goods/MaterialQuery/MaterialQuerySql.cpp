/*
 * Builds the catalogue query's statement fragments and column rules from values and system
 * parameters, with no window or dataset involved. The window joins the base select and the mode
 * filter, and the update and filter builders pass every value through db::quote.
 * CatalogueColumnRules turns the switches, the product kind and, for the grid only, the operator's
 * price rights into an ordered list of column and shown pairs. Callers apply that list in order
 * and use it only to hide.
 */
#include "goods/MaterialQuery/MaterialQuerySql.h"
#include "goods/Switches.h"

#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "platform/db/SqlText.h"

namespace goods {

namespace {

// True when a product kind is set and is one of the given characters. For example, kind '3' with
// "135" is true, and an unset kind gives false for every list.
bool kindIn(const char* kinds) {
    return TSysPara.ProductKind != QChar() && QByteArray(kinds).contains(TSysPara.ProductKind.toLatin1());
}

} // namespace

QString CatalogueBaseSql() {
    return QStringLiteral(" select * from V_aMaterial where 1=1 ");
}

// 'F' keeps only class "FW" and every other mode excludes it, so the two modes never overlap.
QString CatalogueModeFilter(QChar mode) {
    return mode == QLatin1Char('F') ? QStringLiteral(" and Material_BigType='FW' ")
                                    : QStringLiteral(" and Material_BigType<>'FW' ");
}

QString BuildGoodsUseFlagSql(const QString& id, bool inUse) {
    return QStringLiteral(" update aMaterial set Use_Flag = ") +
           (inUse ? QStringLiteral("'Y'") : QStringLiteral("'S'")) + " where Material_ID=" + db::quote(id) +
           " ";
}

QString BuildGoodsStockWriteSql(const QString& id, const QString& stock) {
    return "update aMaterial set mRemain_Num=" + db::quote(stock) + " where Material_ID=" + db::quote(id);
}

QString SameModelWhere(const QString& model, const QString& id) {
    return " and Material_Pattern = " + db::quote(model) + " and Material_ID<>" + db::quote(id) + " ";
}

// Example: with forFields false and P1 off, First_Price gets false from the rights, and no
// ViewFirstPrice rule is added because cost is false. With P1 on, the ViewFirstPrice switch
// decides. Since callers only hide, a true entry after a false one never shows the column again.
QList<QPair<QString, bool>> CatalogueColumnRules(bool forFields) {
    const bool drugs = kindIn("135");
    QList<QPair<QString, bool>> rules;
    const auto rule = [&rules](std::initializer_list<const char*> columns, bool shown) {
        for (const char* column : columns)
            rules.append({QString::fromLatin1(column), shown});
    };
    rule({"SellerLow_Price"}, goods::SwitchOn(TSysPara.SellerLowPrice));
    rule({"Mate_PrizeFix"}, !goods::SwitchOn(TSysPara.HideSellorFix));
    rule({"mFix_Per"}, !goods::SwitchOn(TSysPara.HideSellorRate));
    rule({"Pattern_Same"}, goods::SwitchOn(TSysPara.ViewPatternSame));
    rule({"Factory_Code"}, goods::SwitchOn(TSysPara.ViewFactory_Code));
    rule({"RetailPrice_Per"}, goods::SwitchOn(TSysPara.PerRetailPrice));
    rule({"In_Agio", "Work_Price"},
         goods::SwitchOn(TSysPara.ViewInAgio) || goods::SwitchOn(TSysPara.InIsJobAgio));
    rule({"MidPack_Num"}, goods::SwitchOn(TSysPara.ViewPack));
    rule({"Pack_Num", "Mid_Unit", "Tiny_Unit", "Tiny_RetailPrice", "Mid_RetailPrice"},
         goods::SwitchOn(TSysPara.BreakToTiny));
    rule({"Mate_ScoreRate", "Mate_ScoreFix"}, goods::SwitchOn(TSysPara.EverySRate));
    rule({"Valid_Year"}, goods::SwitchOn(TSysPara.ViewValid_Date));
    rule({"IsAgentSale"}, goods::SwitchOn(TSysPara.AgentSale));
    rule({"M_Weight"}, !goods::SwitchOn(TSysPara.HideWeight));
    rule({"MidType_Name", "MidType_ID"}, goods::SwitchOn(TSysPara.FourDir));
    rule({"Gen_Name", "Gen_Abbr", "MediKind_Name"}, drugs);
    rule({"Authorize_No"}, drugs || goods::SwitchOn(TSysPara.ViewAuthorNo));
    rule({"IsODC", "MediInsure_No", "SelfPay_Type", "SelfPay_Rate"}, drugs);
    // The dosage form belongs to the medicine kinds only among the fields.
    rule({"ReagentType_Name"}, forFields ? kindIn("13") : drugs);
    rule({"SelfDef_No"}, goods::SwitchOn(TSysPara.SelfDef));
    rule({"Color_Name"}, !goods::SwitchOn(TSysPara.PF7));
    rule({"Bar_No"}, goods::SwitchOn(TSysPara.ScanBar));
    // Both flags stay true for the condition fields, so the view switches alone decide First_Price
    // and Lowest_Amt there.
    bool cost = true;
    bool lowest = true;
    if (!forFields) {
        cost = TsOperator.P1;
        lowest = TsOperator.P4;
        rule({"Cost_Price"}, TsOperator.P1);
        rule({"Retail_Price"}, TsOperator.P2);
        rule({"Job_Price"}, TsOperator.P3);
        rule({"Lowest_Amt"}, TsOperator.P4);
        rule({"First_Price"}, TsOperator.P1);
    }
    // Each price column is looked at only while it is still shown.
    if (cost)
        rule({"First_Price"}, goods::SwitchOn(TSysPara.ViewFirstPrice));
    if (lowest)
        rule({"Lowest_Amt"}, goods::SwitchOn(TSysPara.ViewLowestPrice));
    // Only the grid rules hide the class and unit numbers and the stock column.
    if (!forFields)
        rule({"Material_BigType", "Material_Unit", "MidType_ID", "Material_TinyType", "mRemain_Num"}, false);
    return rules;
}

// The self-defined number sits between the item number and the name, and only when the SelfDef
// switch is on.
QList<QString> ServiceCatalogueColumns() {
    QList<QString> columns = {"Use_Flag", "Material_ID"};
    if (goods::SwitchOn(TSysPara.SelfDef))
        columns << "SelfDef_No";
    columns << "Material_Name"
            << "M_Abbr"
            << "Retail_Price"
            << "mRemark";
    return columns;
}

QString UseFlagCommandCaption(QChar mode, const QString& useFlag, const QString& previous) {
    if (mode == QLatin1Char('F'))
        return QStringLiteral("设置服务状态");
    if (useFlag == QStringLiteral("使用"))
        return "设置" + TSysPara.GoodsWord + "状态为禁用";
    if (useFlag == QStringLiteral("禁用"))
        return "设置" + TSysPara.GoodsWord + "状态为使用";
    return previous;
}

} // namespace goods
