// The goods and service catalogue, user-defined goods groups and the print
// lists of chosen goods.

#include "schema/model/Families.h"

#include <tuple>

namespace schema {

namespace {

QList<Column> goodsBaseColumns() {
    return {
        {"Material_ID", varchar(15), NotNull},
        widened("Material_Name", varchar(120)),
        {"Material_BigType", varchar(4)},
        {"Material_TinyType", varchar(4)},
        {"Material_Unit", varchar(3)},
        widened("Material_Pattern", varchar(60)),
        {"Use_Flag", fixedChar(1)},
        {"mRemark", varchar(100)},
        {"Cost_Price", Float},
        widened("M_Abbr", varchar(30)),
        {"Retail_Price", Float},
        {"Job_Price", Float},
        {"Lowest_Amt", Float},
    };
}

QList<Column> goodsPriceAndKindColumns() {
    return {
        added("MediInsure_No", varchar(40)),
        added("SelfPay_Type", fixedChar(6)),
        added("SelfPay_Rate", Float),
        added("Pattern_Same", varchar(200)),
        added("SelfDefKind_Name", varchar(20)),
        added("MateKind_Name", varchar(20)),
        added("MediKind_Name", varchar(20)),
        added("Mid_RetailPrice", Float),
        added("Tiny_RetailPrice", Float),
        added("Mate_ScoreRate", Float),
        added("Mate_ScoreFix", Float),
        added("Mate_PrizeFix", Float),
        added("Work_Price", Float),
        added("In_Agio", Float),
        added("mFix_Per", Float),
        added("mRemain_Num", Float),
        added("Factory_Code", varchar(50)),
        added("RetailPrice_Per", Float),
        added("mtInput_Date", DateTime),
        added("IsODC", fixedChar(1)),
        added("Mid_Unit", varchar(6)),
        added("Tiny_Unit", varchar(6)),
        added("ReagentType_ID", Int),
    };
}

QList<Column> goodsDrugAndStockColumns() {
    return {
        added("Gen_Abbr", varchar(10)),
        added("SelfDef_No", varchar(15)),
        added("Valid_Year", Float),
        added("Reg_Mark", varchar(50)),
        added("Pack_Num", Float),
        added("MidPack_Num", Float),
        added("First_Price", Float),
        added("IsAgentSale", fixedChar(2)),
        added("Def_Num", Float),
        added("SellerLow_Price", Float),
        added("MidType_ID", varchar(4)),
        added("M_Weight", Float),
        added("Ware_No", varchar(20)),
        added("Gen_Name", varchar(60)),
        widened("Authorize_No", varchar(300)),
        added("Create_Addr", varchar(60)),
        added("Bar_No", varchar(30)),
        added("Top_Num", Float),
        added("Color_ID", Int),
        added("Lowest_Num", Float),
    };
}

// The service items of the prescription fees, in the class FW/-/00 that the
// code tables seed for the same product.
QList<SeedRow> serviceItems() {
    QList<SeedRow> rows;
    for (const auto& [id, name, price, abbr] :
         {std::tuple{"FW000000", "挂号费", "2", "GHF"}, std::tuple{"FW000001", "中药费", "0", "ZYF"},
          std::tuple{"FW000002", "西药费", "0", "XYF"}}) {
        rows.append({{id, QString::fromUtf8(name), "FW", "-", "00", price, abbr, "Y"}, DrugstoreProduct});
    }
    return rows;
}

// Keyed in new databases: a goods code names one item everywhere.
Table material() {
    return {.name = "aMaterial",
            .columns = goodsBaseColumns() + goodsPriceAndKindColumns() + goodsDrugAndStockColumns(),
            .key = {"Material_ID"},
            .installedOn = OnBoth,
            .chainCreates = OnNeither,
            .seedColumns = {"Material_ID", "Material_Name", "Material_BigType", "MidType_ID",
                            "Material_TinyType", "Retail_Price", "M_Abbr", "Use_Flag"},
            .seeds = serviceItems()};
}

// Group rows are numbered max + 1 over the whole table on both kinds: an
// identity column would refuse the numbers that exchange files and series
// conversions insert. The client and flow columns came with goods flow.
Table mateGroup() {
    return {.name = "aMateGroup",
            .columns = {{"List_No", Int, NotNull},
                        {"MateGroup_Name", varchar(20)},
                        {"Material_ID", varchar(15)},
                        {"ComUnit_ID", varchar(15)},
                        added("Client_ID", varchar(12)),
                        added("Flow_Dest", varchar(70)),
                        added("Flow_Fee", Float),
                        added("Duty_Man", varchar(20)),
                        {"Mate_Num", Float}},
            .key = {"List_No"},
            .installedOn = OnFirebird,
            .chainCreates = OnSqlServer};
}

Table mateSel() {
    return {.name = "aMateSel",
            .columns = {{"SelType_ID", fixedChar(2)}, {"RowNo", Int}, {"Material_ID", varchar(15)}},
            .installedOn = OnNeither,
            .chainCreates = OnBoth};
}

Table craft() {
    return {.name = "aCraft",
            .columns = {{"Material_ID", varchar(15)}},
            .installedOn = OnBoth,
            .chainCreates = OnNeither};
}

// A goods code is rewritten in one statement per table that names goods;
// each of those tables can hold far more rows than it has for one code. The
// stock and outbound rows and the repair settlements have theirs already.
QList<Index> goodsCodeIndexes() {
    QList<Index> indexes;
    for (const char* table :
         {"aCheck",     "aCraft",     "aHold",       "aIndent",  "aMateGroup",   "aOutPrice",   "aPact",
          "aReceipt",   "aRemainNum", "aMateFlow",   "aMateSel", "aSaleInvoice", "aBuyInvoice", "rSalePrize",
          "bCarSubFix", "gMediCare",  "gNotQuaMedi", "gReciCn",  "gReciWest",    "gReciFee"})
        indexes.append({"IDX_" + QString::fromLatin1(table).toUpper() + "_MATERIAL", table, "Material_ID"});
    return indexes;
}

} // namespace

// The goods pickers turn a typed id, name or abbreviation into the goods'
// abbreviation with one look-up over all three keys; a save finds a barcode
// already in use through its index. The dictionary lists a class, and a new
// code's proposal reads the largest code of its class, through the class
// indexes (both together for a small class). A spreadsheet import looks each
// row's goods up by its own number.
Family goodsTables() {
    return {{material(), mateGroup(), mateSel(), craft()},
            {},
            QList<Index>{{"idx_aMaterial1", "aMaterial", "M_Abbr"},
                         {"IDX_AMATERIAL_NAME", "aMaterial", "Material_Name"},
                         {"IDX_AMATERIAL_BARNO", "aMaterial", "Bar_No"},
                         {"IDX_AMATERIAL_BIGTYPE", "aMaterial", "Material_BigType"},
                         {"IDX_AMATERIAL_TINYTYPE", "aMaterial", "Material_TinyType"},
                         {"IDX_AMATERIAL_SELFDEF", "aMaterial", "SelfDef_No"}} +
                goodsCodeIndexes()};
}

} // namespace schema
