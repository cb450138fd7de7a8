/*
 * Builds the SQL text the quick-adds run: lookups by name, inserts of new rows, and the four
 * statements of a goods class. Values go through db::quote, while id and card expressions are
 * spliced in raw. That way they can be an SQL variable such as @NewNo in a SQL Server batch or an
 * already quoted literal on Firebird. SQL Server goods inserts are prefixed with a numbering
 * statement from TDBVar that sets @MateID, and end with select @MateID so the batch returns the
 * code. The Firebird variants call a stored procedure selected into RltNo instead.
 */
#include "codes/QuickAdds/QuickAddsSql.h"

#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "documents/Numbering.h"
#include "platform/db/SqlText.h"

namespace codes {

namespace {

using db::quote;

// The unit of a client looked up by name. Firebird keeps the unit out of the
// key's index: with the statistics a growing database has, it would read the
// unit's whole key range beside the name's index.
QString clientUnitMatch(const QString& unitId) {
    // Concatenating '' turns the column into an expression, which is what keeps the comparison off
    // the key's index. Example: unit "01" gives and ComUnit_ID||''='01' on Firebird.
    return (IsFirebird() ? " and ComUnit_ID||''=" : " and ComUnit_ID=") + quote(unitId);
}

QString serviceMatch() {
    // Keeps only item codes whose first two characters are 'FW'.
    return " and substring(" + TDBVar::BuildSubstringArgs("Material_ID", 1, 2) + ")='FW' ";
}

} // namespace

QString BuildClientLookupSql(const QString& clientType, const QString& name, const QString& unitId) {
    // Ends in a space, so further text can be appended.
    return "select Client_ID from aClient where ClientType_ID=" + quote(clientType) +
           " and Client_Name=" + quote(name) + clientUnitMatch(unitId) + " ";
}

QString BuildRepairClientLookupSql(const QString& clientType, const QString& name, const QString& unitId,
                                   const QString& carNumber) {
    // Rows are ordered so that the first is the same car (0), then a blank or null car (1), then
    // any other car (2); the caller reads only that first row.
    return "select Client_ID,Car_No from aClient where ClientType_ID=" + quote(clientType) +
           " and Client_Name=" + quote(name) + clientUnitMatch(unitId) +
           " order by case when Car_No=" + quote(carNumber) +
           " then 0 when Car_No is null or Car_No='' then 1 else 2 end ";
}

QString BuildClientInsertSql(const NewClientRow& row) {
    // Client type "01" adds six columns with fixed values, and a repair client adds five columns
    // from its details. The column list and the value list are built in the same order, so each
    // conditional block must change in both in step.
    const bool person = row.clientType == QLatin1String("01");
    QString sql = " insert into aClient(ComUnit_ID,Client_ID,ClientType_ID,Client_Name,C_Abbr,Input_Date,"
                  "Input_Man1,Tick_Level,Agio_Rate,Province_ID,City_ID";
    if (person)
        sql += ",Sex,Enrollment_ID,EduDegree_ID,Metier_ID,FamilyStructrue_ID,FamilyMInclude_ID";
    sql += row.repair ? ",Leaguer_Card,Tel,Car_Type,Car_No,Post_Addr,C_Seller,Code_Status) "
                      : ",Leaguer_Card,Code_Status) ";
    sql += " values(" + quote(row.unitId) + "," + row.idExpression + "," + quote(row.clientType) + "," +
           quote(row.name) + "," + quote(row.abbreviation) + "," + quote(row.inputDate) + "," +
           quote(row.operatorName) + ",'好','1.0','01','01001'";
    if (person)
        sql += ",'男','01','04','15','05','04'";
    // The card expression is inserted raw, as the id expression is.
    sql += "," + row.cardExpression;
    if (row.repair) {
        const RepairClientDetails& r = *row.repair;
        sql += "," + quote(r.telephone) + "," + quote(r.carType) + "," + quote(r.carNumber) + "," +
               quote(r.postalAddress) + "," + quote(r.salesman);
    }
    return sql + ",'使用')";
}

QString BuildClientCarUpdateSql(const QString& carNumber, const QString& clientType, const QString& clientId,
                                const QString& unitId) {
    // The update is limited by type, id and unit together.
    return " update aClient set Car_No=" + quote(carNumber) + " where ClientType_ID=" + quote(clientType) +
           " and Client_ID=" + quote(clientId) + " and ComUnit_ID=" + quote(unitId) + " ";
}

QString BuildSupplierLookupSql(const QString& name, const QString& unitId) {
    return "select SupplierCom_ID from cSupplierCom where SupplierCom_Name=" + quote(name) +
           " and ComUnit_ID=" + quote(unitId) + " ";
}

QString BuildSupplierInsertSql(const QString& unitId, const QString& idExpression, const QString& name,
                               const QString& abbreviation, const QString& operatorName,
                               const QString& inputDate) {
    // Every supplier made here gets level '03' and the fixed SupplySelf_ID and Code_Status values.
    return " insert into cSupplierCom(ComUnit_ID,SupplierCom_ID,Supplier_Level,SupplierCom_Name,S_Abbr,"
           "Input_Man,Input_Date,SupplySelf_ID,Code_Status)  values(" +
           quote(unitId) + "," + idExpression + ",'03'," + quote(name) + "," + quote(abbreviation) + "," +
           quote(operatorName) + "," + quote(inputDate) + ",'0101001','使用')";
}

QString BuildServiceItemLookupSql(const QString& name) {
    return "select Material_ID from aMaterial where Material_Name = " + quote(name) + serviceMatch();
}

QString BuildServiceItemBatchSql(const QString& name, const QString& abbreviation) {
    // NextMaterialIdSql("FW") sets @MateID; the trailing select returns it as the batch's result.
    return TDBVar::NextMaterialIdSql("FW") +
           " insert into aMaterial(Material_ID,Material_Name,Material_BigType,MidType_ID,Material_TinyType,"
           "Use_Flag,M_Abbr)  values(@MateID," +
           quote(name) + ",'FW','-','01','Y'," + quote(abbreviation) + ") select @MateID ";
}

QString BuildServiceItemProcedureSql(const QString& name, const QString& abbreviation) {
    // The arguments are positional: the name, class 'FW', tiny class '01' and abbreviation take
    // the places that BuildTypedGoodsInsertSql fills with a goods line's values.
    return "select * from P_NewMaterial_Mini('', " + quote(name) +
           ", 'FW', '-','01', '', '0','', 'Y', '', 0, " + quote(abbreviation) + ", 0, 0, '', '') into RltNo;";
}

QString BuildGoodsNameSql(const QString& goodsId) {
    return "select Material_Name from aMaterial where Material_ID=" + quote(goodsId);
}

QString BuildTypedGoodsLookupSql(const TypedGoods& goods) {
    const QString maker = " and Create_Addr=" + quote(goods.maker);
    // An empty model matches rows whose model is empty, '0' or null, so goods saved without a
    // model are found whichever way it was stored.
    if (goods.pattern.isEmpty())
        return "select Material_ID from aMaterial where Material_Name = " + quote(goods.name) + maker +
               " and ((Material_Pattern='') or (Material_Pattern='0') or (Material_Pattern is null )) ";
    return "select Material_ID from aMaterial where Material_Name = " + quote(goods.name) +
           " and Material_Pattern=" + quote(goods.pattern) + maker + " ";
}

namespace {

QString priceColumn(TypedGoodsPrice price) {
    // Cost writes Cost_Price; any other choice writes Retail_Price.
    return price == TypedGoodsPrice::Cost ? QStringLiteral("Cost_Price") : QStringLiteral("Retail_Price");
}

} // namespace

// Overwrites the found row's unit, model, maker, colour and the chosen price column with the
// line's values.
QString BuildTypedGoodsUpdateSql(const TypedGoods& goods, const QString& goodsId, TypedGoodsPrice price) {
    return "update aMaterial set Material_Unit=" + quote(goods.unitId) +
           ",Material_Pattern=" + quote(goods.pattern) + ",Create_Addr=" + quote(goods.maker) +
           ",Color_ID=" + quote(goods.colorId) + "," + priceColumn(price) + "=" + quote(goods.price) +
           "  where Material_ID=" + quote(goodsId) + " ";
}

QString BuildTypedGoodsInsertSql(const TypedGoods& goods, TypedGoodsPrice price) {
    if (IsFirebird())
        return "select * from P_NewMaterial_Mini('', " + quote(goods.name) + ", '50', '-','01', " +
               quote(goods.unitId) + ", " + quote(goods.colorId) + "," + quote(goods.pattern) +
               ", 'Y', '', 0, " + quote(goods.abbreviation) + ", 0, 0, " + quote(goods.maker) +
               ", '') into RltNo;";
    // The SQL Server batch puts the price into the chosen column and writes '0' for both stock
    // limits and an empty Bar_No.
    return TDBVar::NextMaterialIdSql("50") +
           " insert into aMaterial(Material_ID,Material_Name,Material_BigType,MidType_ID,Material_TinyType,"
           "Material_Unit,Material_Pattern,Use_Flag,mRemark," +
           priceColumn(price) + ",M_Abbr,Lowest_Num,Top_Num,Color_ID,Bar_No,Create_Addr)  values(@MateID," +
           quote(goods.name) + ",'50','-','01'," + quote(goods.unitId) + "," + quote(goods.pattern) +
           ",'Y',''," + quote(goods.price) + "," + quote(goods.abbreviation) + ",'0','0'," +
           quote(goods.colorId) + ",''," + quote(goods.maker) + ") select @MateID ";
}

QString BuildColorLookupSql(const QString& name) {
    return "select Color_ID from cColor where Color_Name=" + quote(name) + " ";
}

QString BuildColorBatchSql(const QString& name) {
    // @MateID here is set by NextColorIdSql.
    return TDBVar::NextColorIdSql() + " insert into cColor(Color_ID,Color_Name)  values(@MateID," +
           quote(name) + " )";
}

QString BuildColorProcedureSql(const QString& name) {
    return "select * from P_NEWCOLOR(" + quote(name) + ") into RltNo;";
}

QString BuildGoodsUnitLookupSql(const QString& name) {
    return "select MaterialUnit_ID from cMaterialUnit where MaterialUnit_Name=" + quote(name) + " ";
}

QString BuildGoodsUnitBatchSql(const QString& name) {
    // @MateID here is set by NextMaterialUnitIdSql.
    return TDBVar::NextMaterialUnitIdSql() +
           " insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name)  values(@MateID," + quote(name) +
           " )";
}

QString BuildGoodsUnitProcedureSql(const QString& name) {
    return "select * from P_NewMaterialUnit(" + quote(name) + ") into RltNo;";
}

namespace {

GoodsClassRows classRows(const QString& big, const QString& bigName, const QString& tinyName) {
    // The four statements are, in order: count the big class, insert it, count tiny class '01'
    // under it, insert that tiny class with MidType_ID '-'. ensureClass runs each insert only when
    // its count reads "0".
    return {"select count(*) from cMaterialBigType where MaterialBigType_ID=" + quote(big) + " ",
            " insert into cMaterialBigType(MaterialBigType_ID,MaterialBigType_Name)  values(" + quote(big) +
                "," + quote(bigName) + " )",
            "select count(*) from cMaterialTinyType where MaterialBigType_ID=" + quote(big) +
                " and MaterialTinyType_ID='01' ",
            " insert into cMaterialTinyType(MaterialBigType_ID,MidType_ID,MaterialTinyType_ID,"
            "MaterialTinyType_Name)  values(" +
                quote(big) + ",'-','01'," + quote(tinyName) + " )"};
}

} // namespace

GoodsClassRows ServiceGoodsClassRows() {
    // The service class "FW" with tiny class "01".
    return classRows("FW", "服务", "专业服务");
}

GoodsClassRows QuickGoodsClassRows() {
    // The quick goods class "50" with tiny class "01".
    return classRows("50", "简明大类", "简明小类");
}

} // namespace codes
