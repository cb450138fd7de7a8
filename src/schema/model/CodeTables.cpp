// Code tables: small key and name tables that business rows refer to by key.
// Every one is keyed in new databases, so a duplicate code fails loudly.

#include "schema/model/Families.h"

namespace schema {

namespace {

// A code table that the chain creates on SQL Server and that a Firebird
// database brings with its installed base: an integer key and a name.
Table intCodeTable(const QString& subject, int nameWidth, QList<SeedRow> seeds = {}) {
    return {.name = "c" + subject,
            .columns = {{subject + "_ID", Int, NotNull}, {subject + "_Name", varchar(nameWidth)}},
            .key = {subject + "_ID"},
            .installedOn = OnFirebird,
            .chainCreates = OnSqlServer,
            .seedColumns = {subject + "_ID", subject + "_Name"},
            .seeds = seeds};
}

// A code table that comes with the installed base on both kinds.
Table textCodeTable(const QString& subject, int idWidth, int nameWidth, QList<SeedRow> seeds = {}) {
    return {
        .name = "c" + subject,
        .columns = {{subject + "_ID", varchar(idWidth), NotNull}, {subject + "_Name", varchar(nameWidth)}},
        .key = {subject + "_ID"},
        .installedOn = OnBoth,
        .chainCreates = OnNeither,
        .seedColumns = {subject + "_ID", subject + "_Name"},
        .seeds = seeds};
}

QList<Table> goodsClassTables() {
    return {
        // The class FW holds the services, which are never counted as stock.
        {.name = "cMaterialBigType",
         .columns = {{"MaterialBigType_ID", varchar(4), NotNull},
                     {"MaterialBigType_Name", varchar(60)},
                     added("No_Agio", fixedChar(1))},
         .key = {"MaterialBigType_ID"},
         .installedOn = OnBoth,
         .chainCreates = OnNeither,
         .seedColumns = {"MaterialBigType_ID", "MaterialBigType_Name"},
         .seeds = {{{"FW", QString::fromUtf8("服务")}, DrugstoreProduct}}},
        {.name = "cMidType",
         .columns = {{"MaterialBigType_ID", varchar(4), NotNull},
                     {"MidType_ID", varchar(4), NotNull},
                     {"MidType_Name", varchar(60)},
                     {"No_Agio", fixedChar(1)}},
         .key = {"MaterialBigType_ID", "MidType_ID"},
         .installedOn = OnFirebird,
         .chainCreates = OnSqlServer},
        // A small class is unique within its big and middle class. The key
        // has a name of its own: the chain drops a key named after the table
        // (PK_cMaterialTinyType / PK_CMATERIALTINYTYPE_1) on older databases.
        // The id takes the width goods rows store it in (Material_TinyType).
        // Exchange files identify a small class by its first two columns, or
        // four with middle classes in use, so the classes lead: two big
        // classes often hold a small class of the same id and name.
        {.name = "cMaterialTinyType",
         .columns = {{"MaterialBigType_ID", varchar(4), NotNull},
                     {"MaterialTinyType_ID", varchar(4), NotNull},
                     {"MidType_ID", varchar(4), NotNull, Change::Added},
                     {"MaterialTinyType_Name", varchar(60)},
                     added("No_Agio", fixedChar(1))},
         .key = {"MaterialBigType_ID", "MidType_ID", "MaterialTinyType_ID"},
         .keyName = "PK_cMaterialTinyType_Class",
         .installedOn = OnBoth,
         .chainCreates = OnNeither,
         .seedColumns = {"MaterialBigType_ID", "MidType_ID", "MaterialTinyType_ID", "MaterialTinyType_Name"},
         .seeds = {{{"FW", "-", "00", QString::fromUtf8("处方费用")}, DrugstoreProduct}}},
        // The id takes the width goods rows store it in (Material_Unit).
        textCodeTable("MaterialUnit", 3, 12),
    };
}

QList<Table> goodsKindTables() {
    Table mediKind = intCodeTable(
        "MediKind", 20,
        idNames({{"1", "感冒药"},    {"2", "补钙"},        {"3", "补气血"},        {"4", "补肾类"},
                 {"5", "肠胃"},      {"6", "肝胆类"},      {"7", "安神类"},        {"8", "含片"},
                 {"9", "减肥"},      {"10", "解热止痛"},   {"11", "镇痛"},         {"12", "儿童补钙"},
                 {"13", "儿童感冒"}, {"14", "儿童抗生素"}, {"15", "儿童止咳化痰"}, {"16", "儿童消食"},
                 {"17", "抗过敏"},   {"18", "抗病毒"},     {"19", "抗生素"},       {"20", "驱虫药"},
                 {"21", "糖尿病"},   {"22", "心血管"},     {"23", "性用品"}}));
    mediKind.installedOn = OnNeither;
    mediKind.chainCreates = OnBoth;
    mediKind.gate = DrugProducts;
    Table mateKind = intCodeTable("MateKind", 20,
                                  idNames({{"1", "OTC内"},
                                           {"2", "OTC外"},
                                           {"3", "双轨内"},
                                           {"4", "双轨外"},
                                           {"5", "处方内"},
                                           {"6", "处方外"},
                                           {"7", "中药材"},
                                           {"8", "中药饮片"},
                                           {"9", "原料药"},
                                           {"10", "医疗器械"},
                                           {"11", "生物制品"}},
                                          DrugProducts));
    mateKind.installedOn = OnNeither;
    mateKind.chainCreates = OnBoth;
    Table selfDefKind = intCodeTable("SelfDefKind", 20,
                                     idNames({{"1", "促销商品"},
                                              {"2", "重点商品"},
                                              {"3", "政策商品"},
                                              {"4", "高利润商品"},
                                              {"5", "重点养护商品"}}));
    selfDefKind.installedOn = OnNeither;
    selfDefKind.chainCreates = OnBoth;
    return {
        intCodeTable("Color", 10, idNames({{"1", "红"}, {"2", "黄"}, {"3", "蓝"}})),
        intCodeTable(
            "ReagentType", 20,
            idNames({{"1", "搽剂"},    {"2", "冲剂"},    {"3", "滴鼻剂"},  {"4", "滴眼剂"},  {"5", "酊剂"},
                     {"6", "粉针剂"},  {"7", "膏"},      {"8", "膏剂"},    {"9", "胶囊"},    {"10", "胶囊剂"},
                     {"11", "胶丸剂"}, {"12", "颗粒剂"}, {"13", "口服剂"}, {"14", "口服液"}, {"15", "麻醉剂"},
                     {"16", "蜜丸"},   {"17", "凝胶剂"}, {"18", "片剂"},   {"19", "溶液剂"}, {"20", "散剂"},
                     {"21", "栓剂"},   {"22", "水丸"},   {"23", "贴剂"},   {"24", "外用"},   {"25", "丸剂"},
                     {"26", "针剂"},   {"27", "注射剂"}, {"28", "注射液"}},
                    DrugProducts)),
        mateKind,
        mediKind,
        selfDefKind,
        {.name = "cProductType",
         .columns = {{"ProductType_ID", varchar(20), NotNull}, {"ProductType_Name", varchar(60)}},
         .key = {"ProductType_ID"},
         .installedOn = OnBoth,
         .chainCreates = OnNeither},
    };
}

// A new database holds every code the client form proposes, so the first
// client saves as proposed: its type ("01", or "03" when sales go at the
// wholesale price), card type "1", province "01" and city "01001", and what a
// personal client starts with. The company-unit levels "00", "02" and "04"
// name the rows the unit form mirrors into clients and suppliers; "03" is
// also the level of every supplier. Province and city are placeholders the
// shop renames to its own.
QList<Table> partnerCodeTables() {
    Table cardType = intCodeTable("CardType", 20, idNames({{"1", "普通卡"}}));
    cardType.columns[1].nulls = NotNull;
    Table certifiType =
        intCodeTable("CertifiType", 20, idNames({{"1", "护照"}, {"2", "军官证"}, {"3", "身份证"}}));
    certifiType.columns[1].nulls = Nulls::RefusedOnFirebird;
    certifiType.installedOn = OnNeither;
    certifiType.chainCreates = OnBoth;
    Table supplyType = intCodeTable("SupplyType", 20);
    supplyType.columns[0].type = varchar(5);
    return {
        {.name = "cClientType",
         .columns = {{"ClientType_ID", varchar(5), NotNull},
                     {"ClientType_Name", varchar(20)},
                     added("ClientType_CAbbr", varchar(4)),
                     added("ClientType_IsDE", fixedChar(1))},
         .key = {"ClientType_ID"},
         .installedOn = OnBoth,
         .chainCreates = OnNeither,
         .seedColumns = {"ClientType_ID", "ClientType_Name"},
         .seeds = idNames({{"00", "本单位"},
                           {"01", "个人"},
                           {"02", "下属单位"},
                           {"03", "往来单位"},
                           {"04", "上级/平级单位"}})},
        cardType,
        certifiType,
        supplyType,
        intCodeTable("BalanceMode", 20),
        // Initials codes are as wide as the names they abbreviate.
        {.name = "cProvince",
         .columns = {{"Province_ID", varchar(5), NotNull},
                     {"Province_Name", varchar(40)},
                     {"Province_Abbr", varchar(40)}},
         .key = {"Province_ID"},
         .installedOn = OnBoth,
         .chainCreates = OnNeither,
         .seedColumns = {"Province_ID", "Province_Name", "Province_Abbr"},
         .seeds = {{{"01", QString::fromUtf8("本省"), "BS"}}}},
        // Client rows and V_aClient join a city by City_ID alone, so the id is
        // unique across provinces.
        {.name = "cCity",
         .columns = {{"City_ID", varchar(5), NotNull},
                     {"City_Name", varchar(40)},
                     {"Province_ID", varchar(5)},
                     {"City_Abbr", varchar(40)}},
         .key = {"City_ID"},
         .installedOn = OnBoth,
         .chainCreates = OnNeither,
         .seedColumns = {"City_ID", "City_Name", "Province_ID", "City_Abbr"},
         .seeds = {{{"01001", QString::fromUtf8("本市"), "01", "BS"}}}},
        textCodeTable(
            "EduDegree", 5, 30,
            idNames(
                {{"01", "研究生"}, {"02", "本科"}, {"03", "大专"}, {"04", "高中"}, {"05", "初中及以下"}})),
        textCodeTable("Enrollment", 5, 20, idNames({{"01", "新入会"}, {"02", "续会"}, {"03", "退会"}})),
        textCodeTable("FamilyMInclude", 5, 30,
                      idNames({{"01", "3000元以下"},
                               {"02", "3000-6000元"},
                               {"03", "6000-10000元"},
                               {"04", "10000元以上"}})),
        textCodeTable("FamilyStructrue", 5, 30,
                      idNames({{"01", "单身"}, {"02", "两口之家"}, {"03", "三口之家"}, {"04", "三代同堂"}})),
        textCodeTable("Metier", 5, 40,
                      idNames({{"01", "职员"},
                               {"02", "工人"},
                               {"03", "个体经营"},
                               {"04", "学生"},
                               {"05", "退休"},
                               {"06", "其他"}})),
    };
}

QList<Table> billAndMoneyTables() {
    Table fixMode = intCodeTable("FixMode", 20);
    fixMode.gate = RepairProduct;
    return {
        intCodeTable("iBillType", 20,
                     idNames({{"1", "入库单"},
                              {"2", "采购退货单"},
                              {"3", "调拨入库单"},
                              {"4", "配货入库单"},
                              {"5", "订货单入库"},
                              {"6", "回执单入库"},
                              {"7", "系统生成"},
                              {"8", "盘点自动找平"}})),
        intCodeTable("oBillType", 20,
                     idNames({{"1", "出库单"},
                              {"2", "库间调拨单"},
                              {"3", "报损单"},
                              {"4", "销售退货单"},
                              {"5", "分店配货单"},
                              {"6", "盘点自动找平"}})),
        intCodeTable("iBizType", 20, idNames({{"1", "市场采购"}, {"2", "厂家采购"}, {"3", "返厂退货"}})),
        intCodeTable(
            "oBizType", 20,
            idNames({{"1", "批发"}, {"2", "零售"}, {"3", "直销"}, {"4", "内部委托"}, {"5", "销售退货"}})),
        intCodeTable("AmtMode", 20,
                     idNames({{"-1", "储值卡刷卡"},
                              {"0", "欠款"},
                              {"1", "现金"},
                              {"2", "信用卡付"},
                              {"3", "内部委托"},
                              {"4", "支票"},
                              {"5", "未付款"},
                              {"6", "汇票"},
                              {"7", "电汇"},
                              {"8", "委托收款"},
                              {"9", "异地托收承付"}})),
        intCodeTable("EarnType", 20,
                     idNames({{"0", "期初应收款"},
                              {"1", "经营收入"},
                              {"2", "借入款项"},
                              {"3", "收回欠款"},
                              {"4", "预收款项"},
                              {"5", "应收欠款"}})),
        intCodeTable("PayType", 20,
                     idNames({{"0", "期初应付款"},
                              {"1", "经营支出"},
                              {"2", "支付欠款"},
                              {"3", "日常费用"},
                              {"4", "借出款项"},
                              {"5", "预付款"}})),
        intCodeTable("TrafficMode", 20, idNames({{"1", "中铁快运"}})),
        fixMode,
    };
}

View cityView() {
    return {"V_cCity",
            {"Province_ID", "Province_Name", "City_ID", "City_Name", "City_Abbr"},
            "select c.Province_ID, p.Province_Name, c.City_ID, c.City_Name, c.City_Abbr\n"
            "from cCity c left join cProvince p on p.Province_ID = c.Province_ID"};
}

} // namespace

Family codeTables() {
    return {goodsClassTables() + goodsKindTables() + partnerCodeTables() + billAndMoneyTables(),
            {cityView()}};
}

} // namespace schema
