/*
 * Builds the SQL text and the field and caption lists for the goods pickers and the stock lists of
 * one goods item. Most builders concatenate a select head, which may be limited to 30 rows, then a
 * column list, a view's "where 1=1", the caller's conditions, and filters from TDBVar state or
 * TSysPara. listOf then pairs the statement with its columns. The goods word, the maker word and
 * the generic-name captions are read from TSysPara on each call. goodsPickSettings gathers the
 * switches the pickers pass to the builders as one value.
 */
#include "codes/GoodsPickers/GoodsPickersSql.h"

#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlLang.h"
#include "documents/Lookups.h"
#include "platform/db/SqlText.h"
#include "shell/Menu/MainMenu.h"

#include <utility>

namespace codes {

namespace {

using Column = std::pair<QString, QString>; // field, caption

// Splits the column pairs into parallel field and caption lists in their given order. So fields[i]
// matches captions[i], and the 1-based searchColumn indexes both lists.
GoodsListSql listOf(const QString& sql, const QList<Column>& columns, int searchColumn) {
    GoodsListSql list{sql, {}, {}, searchColumn};
    for (const auto& [field, caption] : columns) {
        list.fields << field;
        list.captions << caption;
    }
    return list;
}

QString goodsWord() {
    return TSysPara.GoodsWord;
}
QString makerWord() {
    return TSysPara.OriginWord;
}

// The drug-store product calls the generic name the trade name.
QString genNameCaption() {
    // ProductKind '5' selects the trade-name captions. Any other kind, including an empty one,
    // keeps the generic-name captions.
    return TSysPara.ProductKind == QLatin1Char('5') ? QStringLiteral("商品名") : QStringLiteral("通用名");
}
QString genAbbrCaption() {
    return TSysPara.ProductKind == QLatin1Char('5') ? QStringLiteral("商品简码")
                                                    : QStringLiteral("通用名简码");
}

// goodsColumns begins with a space so it can follow the head directly, whether the head ends in
// "select " or in "30 ". storeColumns begins with a comma so it can be appended to a column list.
const QString goodsColumns =
    QStringLiteral(" Material_ID,Material_Name,M_Abbr,Gen_Name,Gen_Abbr,MaterialUnit_Name,"
                   "Material_Pattern,Color_Name,Create_Addr");
const QString storeColumns = QStringLiteral(",StorePos_ID,StorePos_Name,Factory_Code");

// The first eleven columns of every list of the main picker but the service list.
QList<Column> leadingGoodsColumns() {
    // The dictionary and both store-stock lists share these eleven positions. The search column 4
    // they pass therefore always lands on M_Abbr.
    return {{"Material_ID", " 编 号 "},   {"Material_Name", goodsWord()},   {"MaterialUnit_Name", "单位"},
            {"M_Abbr", "简码"},           {"Material_Pattern", "规格型号"}, {"Color_Name", "颜色"},
            {"Create_Addr", makerWord()}, {"Cost_Price", "进货价"},         {"Retail_Price", "零售价"},
            {"Bar_No", "条形码"},         {"Job_Price", "批发价"}};
}

GoodsListSql dictionaryList(const QString& head, const QString& where) {
    // "where 1=1 " lets every appended condition begin with " and ", the caller's and InUseFilter
    // alike. Each of the 21 selected columns appears in the column list below.
    const QString sql = head + goodsColumns +
                        ",Cost_Price,Retail_Price,Job_Price,MaterialBigType_Name,"
                        "MaterialTinyType_Name,Bar_No,SelfDef_No,Pack_Num,MidPack_Num,mFix_Per,"
                        "Factory_Code,mRemain_Num from V_aMaterial where 1=1 " +
                        where + TDBVar::state().InUseFilter + " order by Material_ID";
    return listOf(sql,
                  leadingGoodsColumns() + QList<Column>{{"SelfDef_No", "自设编号"},
                                                        {"Gen_Name", genNameCaption()},
                                                        {"Gen_Abbr", genAbbrCaption()},
                                                        {"Pack_Num", "小包装数"},
                                                        {"MidPack_Num", "中包装数"},
                                                        {"mFix_Per", "提成%"},
                                                        {"Factory_Code", "原厂编号"},
                                                        {"mRemain_Num", "库存数"},
                                                        {"MaterialBigType_Name", "大 类"},
                                                        {"MaterialTinyType_Name", "小 类"}},
                  4);
}

// The stock by store of V_aMateStock, one row per goods item and store,
// narrowed by the caller's conditions and inStock.
QString storeStockSql(const QString& head, const QString& columns, const QString& where,
                      const QString& inStock) {
    // inStock comes last, after InUseFilter, and is either empty or a Remain_Num condition. Rows
    // come out sorted by goods and then by store.
    return head + columns + ",Remain_Num from V_aMateStock where 1=1 " + where + TDBVar::state().InUseFilter +
           inStock + " order by Material_ID,StorePos_ID";
}

GoodsListSql storeStockList(const QString& head, const QString& where, const QString& inStock) {
    const QString columns =
        goodsColumns + ",Cost_Price,Retail_Price,Job_Price,Pack_Num,MidPack_Num,mFix_Per,Bar_No,SelfDef_No" +
        storeColumns;
    const QString sql = storeStockSql(head, columns, where, inStock);
    return listOf(sql,
                  leadingGoodsColumns() + QList<Column>{{"SelfDef_No", "自设编号"},
                                                        {"Gen_Name", genNameCaption()},
                                                        {"Gen_Abbr", genAbbrCaption()},
                                                        {"Pack_Num", "小包装数"},
                                                        {"MidPack_Num", "中包装数"},
                                                        {"mFix_Per", "提成%"},
                                                        {"Factory_Code", "原厂编号"},
                                                        {"StorePos_ID", "库房号"},
                                                        {"StorePos_Name", "库房"}},
                  4);
}

// Lowest_Amt sits twelfth, right after the shared leading eleven. This keeps M_Abbr at position 4
// for the search.
GoodsListSql lowestPriceList(const QString& head, const QString& where, const QString& inStock) {
    const QString columns =
        goodsColumns + ",Cost_Price,Retail_Price,Job_Price,Lowest_Amt,Bar_No,SelfDef_No" + storeColumns;
    const QString sql = storeStockSql(head, columns, where, inStock);
    return listOf(sql,
                  leadingGoodsColumns() + QList<Column>{{"Lowest_Amt", "最低售价"},
                                                        {"SelfDef_No", "自设编号"},
                                                        {"Gen_Name", genNameCaption()},
                                                        {"Gen_Abbr", genAbbrCaption()},
                                                        {"StorePos_ID", "库房号"},
                                                        {"StorePos_Name", "库房"},
                                                        {"Remain_Num", "库存数量"},
                                                        {"Factory_Code", "原厂编号"}},
                  4);
}

// Only rows with Material_BigType 'FW' are listed. The search column is 3 because this list puts
// M_Abbr third.
GoodsListSql serviceList(const QString& head, const QString& where) {
    const QString sql =
        head +
        " Material_ID,Material_Name,M_Abbr,Retail_Price,MaterialTinyType_Name,SelfDef_No,mFix_Per "
        "from V_aMaterial where 1=1 and Material_BigType='FW' " +
        where + TDBVar::state().InUseFilter + " order by Material_ID";
    return listOf(sql,
                  {{"Material_ID", " 编 号 "},
                   {"Material_Name", "服务项目"},
                   {"M_Abbr", "简码"},
                   {"Retail_Price", "服务费"},
                   {"MaterialTinyType_Name", "小类"},
                   {"SelfDef_No", "自设编号"},
                   {"mFix_Per", "提成%"}},
                  3);
}

// The columns the two batch pickers share; the stock picker and the sold-line
// picker differ only in the quantity, the store id and the last columns.
QList<Column> batchColumns(const Column& quantity, const Column& storeId, const QList<Column>& tail) {
    // quantity takes position 6, storeId position 22, and the tail starts at 23 after Job_Price.
    // M_Abbr stays at 13, the search column both batch builders pass.
    return QList<Column>{{"Material_ID", " 编 号 "},
                         {"Material_Name", goodsWord()},
                         {"MaterialUnit_Name", "单位"},
                         {"Material_Pattern", "规格型号"},
                         {"StorePos_Name", " 仓 库 "},
                         quantity,
                         {"Retail_Price", "零售价"},
                         {"Gen_Name", genNameCaption()},
                         {"Batch_No", " *批号* "},
                         {"Create_Date", "生产日期"},
                         {"Valid_Date", "有效期至"},
                         {"Create_Addr", makerWord()},
                         {"M_Abbr", "简码"},
                         {"Gen_Abbr", genAbbrCaption()},
                         {"SelfDef_No", "自设编号"},
                         {"MaterialBigType_Name", "大类"},
                         {"MaterialTinyType_Name", "小类"},
                         {"Pack_Num", "小包装数"},
                         {"MidPack_Num", "中包装数"},
                         {"Bar_No", "条码号"},
                         {"Color_Name", "颜色"},
                         storeId,
                         {"Job_Price", "批发价"}} +
           tail;
}

// Material_Name gets the goods word followed by 名称. An unknown field gets an empty caption.
QString stockListCaption(const QString& field) {
    static const QList<Column> captions = {
        {"Material_Pattern", "规格型号"}, {"StorePos_Name", "仓　库"}, {"Remain_Num", "库存数量"},
        {"Remain_Amt", "库存金额"},       {"Batch_No", "批 号"},       {"Create_Date", "生产日期"},
        {"Valid_Date", "有效期"},         {"HoldNum", "预留数量"}};
    if (field == QLatin1String("Material_Name"))
        return goodsWord() + "名称";
    for (const auto& [name, caption] : captions) {
        if (name == field)
            return caption;
    }
    return {};
}

} // namespace

GoodsPickSettings goodsPickSettings() {
    const auto on = [](const QString& value) { return value == QLatin1String("Y"); };
    // Prior30, PermitOut and Need_InAudit count as on only for exactly "Y". salesReturn is on when
    // openKinds().OutKind is 'Y'.
    return {on(TSysPara.Prior30), TDBVar::openKinds().OutKind == QLatin1Char('Y'), on(TSysPara.PermitOut),
            on(TSysPara.Need_InAudit)};
}

QString BuildGoodsSelectHead(bool firstThirty) {
    if (!firstThirty)
        return QStringLiteral(" select ");
    // The row-limit word from TSQLLang goes between select and 30. The head ends in "30 ", ready
    // for the column list.
    return " select " + TSQLLang.FirstRowsWord + " 30 ";
}

QString BuildGoodsAbbrLookupSql(const QString& text) {
    // The text is quoted once and the same value is compared three times. A match on any of id,
    // name or abbreviation returns that row's M_Abbr.
    const QString value = db::quote(text);
    return "select M_Abbr from aMaterial where Material_ID=" + value + " or Material_Name=" + value +
           " or M_Abbr=" + value + " ";
}

QString BuildBatchAbbrLookupSql(const QString& text, int sysModel) {
    // In model 0, "12345678" (8 characters) is looked up as an id, but a 9-character text is not.
    // In model 1, any non-empty text is looked up as a name. Every other model gets an empty
    // statement.
    if (sysModel == 0 && (text.size() == 8 || text.size() == 10))
        return "select M_Abbr from aMaterial where Material_ID=" + db::quote(text) + " ";
    if (sysModel == 1 && !text.isEmpty())
        return "select M_Abbr from aMaterial where Material_Name=" + db::quote(text) + " ";
    return {};
}

QString BuildStockHaving(const QString& sum, bool zeroToo) {
    // For example, ("sum(Remain_Num)", false) gives " having(" plus the quantity cast of the sum
    // plus ")>0 ". With zeroToo, groups whose sum is zero are kept as well.
    return " having(" + TDBVar::CastToQuantityNumeric(sum) + (zeroToo ? ")>=0 " : ")>0 ");
}

GoodsListSql BuildPickGoodsSql(QChar mode, const QString& where, const GoodsPickSettings& settings) {
    const QString head = BuildGoodsSelectHead(settings.firstThirty);
    // Mode 'A' applies this stock-only condition unless salesReturn is on. Mode 'K' applies it
    // unless permitOut is on.
    const QString stockOnly = " and " + TDBVar::CastToQuantityNumeric("Remain_Num") + ">0 ";
    switch (mode.unicode()) {
    case 'M':
        // Every mode but 'K' appends PseudoGoodsFilter to the caller's conditions. 'K' passes them
        // as given.
        return dictionaryList(head, where + PseudoGoodsFilter);
    case 'A':
        return storeStockList(head, where + PseudoGoodsFilter, settings.salesReturn ? QString() : stockOnly);
    case 'I':
        // 'I' never filters by stock, so goods with zero or negative stock by store are listed
        // too.
        return lowestPriceList(head, where + PseudoGoodsFilter, QString());
    case 'K':
        return lowestPriceList(head, where, settings.permitOut ? QString() : stockOnly);
    default:
        return serviceList(head, where + PseudoGoodsFilter);
    }
}

GoodsListSql BuildStockBatchSql(const QString& where, const GoodsPickSettings& settings) {
    QString conditions = where + PseudoGoodsFilter;
    // With auditedOnly, only stock rows whose Audit_State is 通过 are counted.
    if (settings.auditedOnly)
        conditions += QStringLiteral(" and Audit_State='通过' ");
    // One row per store, goods and batch. Remain_Num is summed, and prices and dates take their
    // minimum within the group. The having clause keeps positive totals, or also zero totals
    // during a sales return. Rows are ordered by goods and then by batch.
    const QString sql =
        BuildGoodsSelectHead(settings.firstThirty) +
        " StorePos_ID,StorePos_Name,Material_ID,Material_Name,Gen_Name,Gen_Abbr,"
        "MaterialUnit_Name,M_Abbr,Material_Pattern,Create_Addr,min(Retail_Price) as Retail_Price,"
        "MaterialBigType_Name,MaterialTinyType_Name,"
        "Bar_No,Color_Name,SelfDef_No,Pack_Num,MidPack_Num,min(Job_Price) as Job_Price,Batch_No,"
        "sum(Remain_Num) as Remain_Num,min(Create_Date) as Create_Date,"
        "min(Valid_Date) as Valid_Date,min(In_Date) as In_Date,min(Cost_Price) as Cost_Price,"
        "min(Unit_Price) as Unit_Price from V_aAuditor where 1=1 " +
        conditions +
        " group by StorePos_ID,StorePos_Name,Material_ID,Material_Name,"
        "Gen_Name,Gen_Abbr,MaterialUnit_Name,M_Abbr,Material_Pattern,"
        "Create_Addr,MaterialBigType_Name,MaterialTinyType_Name,Bar_No,"
        "Color_Name,SelfDef_No,Pack_Num,MidPack_Num,Batch_No " +
        BuildStockHaving("sum(Remain_Num)", settings.salesReturn) + "order by Material_ID,Batch_No ";
    // The tail adds In_Date, Cost_Price and Unit_Price after Job_Price.
    return listOf(
        sql,
        batchColumns({"Remain_Num", "库存数"}, {"StorePos_ID", "仓库编号"},
                     {{"In_Date", "入库日期"}, {"Cost_Price", "进货价"}, {"Unit_Price", "入库单价"}}),
        13);
}

GoodsListSql BuildSoldGoodsLineSql(const QString& where, const GoodsPickSettings& settings) {
    // Rows with oBillType_ID 4 are left out, while rows with no bill type are kept. The grouping
    // includes bill number, date and client, so each sold line of each bill stays separate. Rows
    // are ordered by OutBase_No, descending.
    const QString sql =
        BuildGoodsSelectHead(settings.firstThirty) +
        " OStorePos_ID,StorePos_Name,Material_ID,Material_Name,Gen_Name,Gen_Abbr,"
        "MaterialUnit_Name,M_Abbr,Material_Pattern,Create_Addr,Retail_Price,MaterialBigType_Name,"
        "MaterialTinyType_Name,"
        "Bar_No,Color_Name,SelfDef_No,Pack_Num,MidPack_Num,Job_Price,Batch_No,"
        "min(Create_Date) as Create_Date,sum(PerOut_Num) as PerOut_Num,"
        "min(Valid_Date) as Valid_Date,oBillType_Name,OutBase_No,PerOut_Date,Client_Name from V_aOutMemo"
        " where 1=1 and (oBillType_ID<>4 or oBillType_ID is NULL) " +
        where + PseudoGoodsFilter +
        " group by OStorePos_ID,StorePos_Name,oBillType_Name,OutBase_No,PerOut_Date,Client_Name,Material_ID,"
        "Material_Name,"
        "Gen_Name,Gen_Abbr,MaterialUnit_Name,M_Abbr,Material_Pattern,"
        "Create_Addr,Retail_Price,MaterialBigType_Name,MaterialTinyType_Name,Bar_No,"
        "Color_Name,SelfDef_No,Pack_Num,MidPack_Num,Job_Price,Batch_No " +
        BuildStockHaving("sum(PerOut_Num)", settings.salesReturn) + " order by OutBase_No Desc ";
    return listOf(sql,
                  batchColumns({"PerOut_Num", "出库数量"}, {"OStorePos_ID", "仓库编号"},
                               {{"PerOut_Date", "出库日期"},
                                {"OutBase_No", "出库单号"},
                                {"oBillType_Name", "单据种类"},
                                {"Client_Name", " 客  户 "}}),
                  13);
}

GoodsListSql BuildStockOnHandSql(const QString& unit, const QString& where, StockListShape shape,
                                 bool auditedOnly) {
    // Without held, the list has an optional batch trio and Remain_Amt appended last. With held, a
    // constant "0 as HoldNum" is added together with StorePos_ID and Material_ID, which also join
    // the grouping.
    QString select;
    QString groups;
    if (!shape.held) {
        if (shape.batches) {
            select = " select Batch_No,Create_Date,Valid_Date,Material_Name,Material_Pattern,StorePos_Name,"
                     "sum(Remain_Num) as Remain_Num";
            groups = "Batch_No,Create_Date,Valid_Date,Material_Name,Material_Pattern,StorePos_Name";
        } else {
            select = " select Material_Name,Material_Pattern,StorePos_Name,sum(Remain_Num) as Remain_Num";
            groups = "Material_Name,Material_Pattern,StorePos_Name";
        }
        if (shape.amounts)
            select += ", sum(Remain_Amt) as Remain_Amt";
    } else if (shape.batches) {
        select = shape.amounts
                     ? " select Material_Name,Material_Pattern,StorePos_Name,sum(Remain_Num) as "
                       "Remain_Num,sum(Remain_Amt) as Remain_Amt,Batch_No,Create_Date,Valid_Date, 0 as "
                       "HoldNum,StorePos_ID,Material_ID"
                     : " select Material_Name,Material_Pattern,StorePos_Name,sum(Remain_Num) as "
                       "Remain_Num,Batch_No,Create_Date,Valid_Date ,0 as HoldNum,StorePos_ID,Material_ID";
        groups = "StorePos_ID,Material_ID,Batch_No,Create_Date,Valid_Date,Material_Name,Material_Pattern,"
                 "StorePos_Name";
    } else {
        select = shape.amounts
                     ? " select Material_Name,Material_Pattern,StorePos_Name,sum(Remain_Num) as "
                       "Remain_Num, sum(Remain_Amt) as Remain_Amt,0 as HoldNum,StorePos_ID,Material_ID"
                     : " select Material_Name,Material_Pattern,StorePos_Name,sum(Remain_Num) as Remain_Num "
                       ",0 as HoldNum,StorePos_ID,Material_ID";
        groups = "StorePos_ID,Material_ID,Material_Name,Material_Pattern,StorePos_Name";
    }
    // Rows are restricted to the unit through UnitColumn and a quoted unit id. The having clause
    // uses <>0, so negative stock is listed too.
    const QString sql =
        select + " from V_aAuditor  where 1=1  and " + TDBVar::UnitColumn() + "=" + db::quote(unit) + " " +
        where + (auditedOnly ? QStringLiteral(" and Audit_State='通过' ") : QString()) + " group by " +
        groups + " having(" + TDBVar::CastToQuantityNumeric("sum(Remain_Num)") + ")<>0 ";

    // The fields grow in a fixed order: the base four, Remain_Amt, the batch trio, then HoldNum.
    // For example, held with batches and without amounts gives 8 fields.
    QStringList fields = {"Material_Name", "Material_Pattern", "StorePos_Name", "Remain_Num"};
    if (shape.amounts)
        fields << "Remain_Amt";
    if (shape.batches)
        fields << "Batch_No"
               << "Create_Date"
               << "Valid_Date";
    if (shape.held)
        fields << "HoldNum";
    // The search column 3 is StorePos_Name. Each caption comes from stockListCaption for the
    // matching field.
    GoodsListSql list{sql, fields, {}, 3};
    for (const QString& field : fields)
        list.captions << stockListCaption(field);
    return list;
}

GoodsListSql BuildHeldQuantitiesSql(const QString& unit, const QString& where, bool amounts) {
    // The open reservation is Hold_Num minus OutH_Num. The same text is used for the sum and
    // inside the having clause.
    const QString sum = QStringLiteral("sum(Hold_Num-OutH_Num)");
    // Only reservations in state 未出库 or 部分出库 are counted. Stores whose open total is zero are
    // dropped.
    const QString sql =
        " select Material_Name,Material_Pattern,StorePos_Name," + sum + " as Hold_Num" +
        (amounts ? QStringLiteral(", sum((Hold_Num-OutH_Num)*Retail_Price) as Hold_Amt") : QString()) +
        " from V_aHold  where 1=1  and " + TDBVar::UnitColumn() + "=" + db::quote(unit) + " " + where +
        " and ((Hold_State='未出库') or (Hold_State='部分出库'))  " +
        " group by Material_Name,Material_Pattern,StorePos_Name having(" +
        TDBVar::CastToQuantityNumeric(sum) + ")<>0 ";
    QList<Column> columns = {{"Material_Name", goodsWord() + "名称"},
                             {"Material_Pattern", "规格型号"},
                             {"StorePos_Name", "仓　库"},
                             {"Hold_Num", "预留数量"}};
    // Hold_Amt, the open quantity times Retail_Price, is appended last and only when amounts is
    // on.
    if (amounts)
        columns.append(Column{"Hold_Amt", "预留金额"});
    return listOf(sql, columns, 3);
}

} // namespace codes
