#include "goods/MaterialQuery/MaterialQuerySql.h"

#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "platform/db/SqlText.h"

namespace goods {

namespace {

bool on(const QString& value) {
    return value == QLatin1String("Y");
}

bool kindIn(const char* kinds) {
    return TSysPara.ProductKind != QChar() && QByteArray(kinds).contains(TSysPara.ProductKind.toLatin1());
}

} // namespace

QString CatalogueBaseSql() {
    return QStringLiteral(" select * from V_aMaterial where 1=1 ");
}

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

QList<QPair<QString, bool>> CatalogueColumnRules(bool forFields) {
    const bool drugs = kindIn("135");
    QList<QPair<QString, bool>> rules;
    const auto rule = [&rules](std::initializer_list<const char*> columns, bool shown) {
        for (const char* column : columns)
            rules.append({QString::fromLatin1(column), shown});
    };
    rule({"SellerLow_Price"}, on(TSysPara.SellerLowPrice));
    rule({"Mate_PrizeFix"}, !on(TSysPara.HideSellorFix));
    rule({"mFix_Per"}, !on(TSysPara.HideSellorRate));
    rule({"Pattern_Same"}, on(TSysPara.ViewPatternSame));
    rule({"Factory_Code"}, on(TSysPara.ViewFactory_Code));
    rule({"RetailPrice_Per"}, on(TSysPara.PerRetailPrice));
    rule({"In_Agio", "Work_Price"}, on(TSysPara.ViewInAgio) || on(TSysPara.InIsJobAgio));
    rule({"MidPack_Num"}, on(TSysPara.ViewPack));
    rule({"Pack_Num", "Mid_Unit", "Tiny_Unit", "Tiny_RetailPrice", "Mid_RetailPrice"},
         on(TSysPara.BreakToTiny));
    rule({"Mate_ScoreRate", "Mate_ScoreFix"}, on(TSysPara.EverySRate));
    rule({"Valid_Year"}, on(TSysPara.ViewValid_Date));
    rule({"IsAgentSale"}, on(TSysPara.AgentSale));
    rule({"M_Weight"}, !on(TSysPara.HideWeight));
    rule({"MidType_Name", "MidType_ID"}, on(TSysPara.FourDir));
    rule({"Gen_Name", "Gen_Abbr", "MediKind_Name"}, drugs);
    rule({"Authorize_No"}, drugs || on(TSysPara.ViewAuthorNo));
    rule({"IsODC", "MediInsure_No", "SelfPay_Type", "SelfPay_Rate"}, drugs);
    // The dosage form belongs to the medicine kinds only among the fields.
    rule({"ReagentType_Name"}, forFields ? kindIn("13") : drugs);
    rule({"SelfDef_No"}, on(TSysPara.SelfDef));
    rule({"Color_Name"}, !on(TSysPara.PF7));
    rule({"Bar_No"}, on(TSysPara.ScanBar));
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
        rule({"First_Price"}, on(TSysPara.ViewFirstPrice));
    if (lowest)
        rule({"Lowest_Amt"}, on(TSysPara.ViewLowestPrice));
    if (!forFields)
        rule({"Material_BigType", "Material_Unit", "MidType_ID", "Material_TinyType", "mRemain_Num"}, false);
    return rules;
}

QList<QString> ServiceCatalogueColumns() {
    QList<QString> columns = {"Use_Flag", "Material_ID"};
    if (on(TSysPara.SelfDef))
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
