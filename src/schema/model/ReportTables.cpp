// Work tables of the reports, warnings and analysis charts: a run empties and
// refills them, so most carry no key. The commission ledger rSalePrize keeps
// real rows among them.

#include "schema/model/Families.h"

namespace schema {

namespace {

// Created by the chain on SQL Server; a Firebird database brings it with its
// installed base.
Table firebirdInstalled(const QString& name, const QList<Column>& columns, const QStringList& key = {}) {
    // The key defaults to empty, so only callers that pass one get a key; Firebird databases bring
    // the table installed while the chain creates it on SQL Server, so each engine gets it from
    // exactly one source.
    return {
        .name = name, .columns = columns, .key = key, .installedOn = OnFirebird, .chainCreates = OnSqlServer};
}

// For tables that the installed base carries on both engines, so the chain creates them nowhere;
// no key can be passed, so the table keeps the default key.
Table bothInstalled(const QString& name, const QList<Column>& columns) {
    return {.name = name, .columns = columns, .installedOn = OnBoth, .chainCreates = OnNeither};
}

// The reverse of bothInstalled: no installed base carries the table, so the chain creates it on
// both engines, again with no way to pass a key.
Table chainCreated(const QString& name, const QList<Column>& columns) {
    return {.name = name, .columns = columns, .installedOn = OnNeither, .chainCreates = OnBoth};
}

// Float columns named prefix1 .. prefixN.
QList<Column> numbered(const QString& prefix, int count) {
    QList<Column> columns;
    // Runs from 1 through count inclusive, so numbered("Amt_", 9) yields Amt_1 to Amt_9, and a
    // count of zero or below yields an empty list.
    for (int i = 1; i <= count; ++i)
        columns.append({prefix + QString::number(i), Float});
    return columns;
}

// A stock entry of the warnings: goods, lot and validity.
QList<Column> lotColumns() {
    // rPeriodWarn and rInDateWarn open with these four columns, while rUnSalableWarn puts In_Date
    // and SupplierCom_ID ahead of them; rResortDays spells out the same names with the same types
    // among its own columns.
    return {{"Material_ID", varchar(15)},
            {"Batch_No", varchar(15)},
            {"Valid_Date", varchar(20)},
            {"Create_Date", DateTime}};
}

// Seven tables: rStatTmp is ComUnit_ID, List_No and Item_ID followed by Amt_1 to Amt_9, twelve
// columns, and rKCHis and rKCMonth put Ku_Num1 to Ku_Num3 and Ku_Num1 to Ku_Num12 after
// Material_ID. Only rJXCMemo and rKCMemo get keys, and each of their key columns is declared
// NotNull.
QList<Table> statisticsTables() {
    // r_ShouldGet and r_SupplierPay are the only tables of this file installed on both engines;
    // every other one is Firebird-installed or chain-created.
    return {
        firebirdInstalled(
            "rStatTmp",
            QList<Column>{{"ComUnit_ID", varchar(15)}, {"List_No", Int}, {"Item_ID", varchar(15)}} +
                numbered("Amt_", 9)),
        bothInstalled("r_ShouldGet", {{"Get_ComName", varchar(80)},
                                      {"sShouldGet_Amt", Float},
                                      {"sGet_Amt", Float},
                                      {"sSurplusGet_Amt", Float},
                                      added("gClient_Prize", Float),
                                      added("Get_ComID", varchar(12))}),
        bothInstalled("r_SupplierPay", {{"Supplier_Com", varchar(60), NotNull, Change::Widened},
                                        {"sShouldPay_Amt", Float},
                                        {"sPay_Amt", Float},
                                        {"sSurplus_Amt", Float},
                                        added("SupplierCom_ID", varchar(12))}),
        // SQL Server numbers the journal rows itself; Firebird's report
        // supplies the numbers.
        firebirdInstalled("rJXCMemo",
                          {{.name = "ListNo", .type = Int, .nulls = NotNull, .identityOnSqlServer = true},
                           {"Biz_Date", DateTime},
                           {"Material_ID", varchar(15)},
                           {"BillType_Name", varchar(20)},
                           {"Biz_Num", Float},
                           {"Ku_Num", Float},
                           {"Biz_Amt", Float},
                           {"Ku_Amt", Float}},
                          {"ListNo"}),
        firebirdInstalled("rKCMemo",
                          {{"Biz_Date", DateTime, NotNull},
                           {"Material_ID", varchar(15), NotNull},
                           {"Ku_Num", Float},
                           {"Ku_Amt", Float}},
                          {"Biz_Date", "Material_ID"}),
        chainCreated("rKCHis", QList<Column>{{"Material_ID", varchar(15), NotNull}} + numbered("Ku_Num", 3)),
        chainCreated("rKCMonth",
                     QList<Column>{{"Material_ID", varchar(15), NotNull}} + numbered("Ku_Num", 12)),
    };
}

// All four are chainCreated, so neither installed base carries them and none has a key;
// rUnSalableWarn joins three pieces, giving In_Date, SupplierCom_ID, the lot columns, then its
// four figures.
QList<Table> warningTables() {
    return {
        chainCreated("rPeriodWarn", lotColumns() + QList<Column>{{"Owe_Num", Float}}),
        chainCreated("rInDateWarn", lotColumns() + QList<Column>{{"In_Date", DateTime},
                                                                 {"Owe_Num", Float},
                                                                 {"iwUnit_Price", Float},
                                                                 {"iwIn_Amt", Float}}),
        chainCreated("rUnSalableWarn", QList<Column>{{"In_Date", DateTime}, {"SupplierCom_ID", varchar(12)}} +
                                           lotColumns() +
                                           QList<Column>{{"Remain_Num", Float},
                                                         {"Sale_Num", Float},
                                                         {"Sale_Percent", Float},
                                                         {"StorePos_ID", Int}}),
        chainCreated("rResortDays", {{"ComUnit_ID", varchar(15)},
                                     {"Material_ID", varchar(15)},
                                     {"StorePos_ID", Int},
                                     {"SupplierCom_ID", varchar(12)},
                                     {"Batch_No", varchar(15)},
                                     {"Valid_Date", varchar(20)},
                                     {"Create_Date", DateTime},
                                     {"In_Date", DateTime},
                                     {"Remain_Num", Float},
                                     {"Resort_Days", Int},
                                     {"RDList_No", Int},
                                     {"RDInWare_No", varchar(15)}}),
    };
}

// Keyed on ComUnit_ID then ListNo, so both are declared NotNull; unlike rJXCMemo's ListNo it
// carries no identity flag, so on SQL Server as well the inserting code must supply ListNo.
Table salePrize() {
    return firebirdInstalled("rSalePrize",
                             {{"ComUnit_ID", varchar(15), NotNull},
                              {"ListNo", Int, NotNull},
                              {"C_Seller", varchar(10)},
                              {"PerOut_Date", DateTime},
                              {"sGet_Date", DateTime},
                              {"Client_ID", varchar(12)},
                              {"Material_ID", varchar(15)},
                              {"PerOut_Num", Float},
                              {"Out_UnitPrice", Float},
                              {"Tax_Amt", Float},
                              {"Cost_Amt", Float},
                              {"DeDuct_Amt", Float},
                              {"Award_Amt", Float},
                              {"Forfeit_Amt", Float},
                              {"Real_Amt", Float},
                              {"Back_Amt", Float},
                              {"Pay_Amt", Float},
                              {"Seller_Sign", varchar(10)},
                              {"Leader_Sign", varchar(20)},
                              {"Give_Date", DateTime},
                              {"Deposit_Amt", Float},
                              {"Remark", varchar(200)},
                              {"Input_Man", varchar(20)},
                              {"Input_Date", DateTime},
                              {"IsFixAmt", fixedChar(1)},
                              {"Mate_PrizeFix", Float},
                              {"Mate_PrizePer", Float}},
                             {"ComUnit_ID", "ListNo"});
}

// Keyless and chain-created on both engines; it stores client and goods names alongside their IDs.
Table invoiceNum() {
    return chainCreated("rInvoiceNum", {{"Co_Seller", varchar(10)},
                                        {"Client_ID", varchar(12)},
                                        {"Client_Name", varchar(80)},
                                        {"Client_Property", varchar(100)},
                                        {"Material_ID", varchar(15)},
                                        {"Material_Name", varchar(120)},
                                        {"Material_Pattern", varchar(60)},
                                        {"PerOut_Num", Float},
                                        {"InVoice_Num", Float},
                                        {"InVoice_UnNum", Float},
                                        {"InVoice_BackNum", Float}});
}

Table analysis() {
    // Six base columns, of which TypeID is the only NotNull one.
    QList<Column> columns{{"TypeID", varchar(10), NotNull, Change::Widened},
                          {"TypeName", varchar(50)},
                          {"Type_Num", Float},
                          {"Num_Per", Float},
                          {"Type_Amt", Float},
                          {"Amt_Per", Float}};
    // Each pass appends an amount and its share together, so the list runs Type_Amt2, Amt_Per2,
    // Type_Amt3, Amt_Per3, Type_Amt4, Amt_Per4 after the base six.
    for (const char* n : {"2", "3", "4"})
        columns += QList<Column>{{QString("Type_Amt") + n, Float}, {QString("Amt_Per") + n, Float}};
    // Appended after the loop so dAna_ID stays last, giving 13 columns in all.
    columns.append(added("dAna_ID", Int));
    // No key is passed, so dAnalysis keeps firebirdInstalled's empty default key.
    return firebirdInstalled("dAnalysis", columns);
}

} // namespace

// Joins the lists in a fixed order: seven statistics tables, four warning tables, then rSalePrize,
// rInvoiceNum and dAnalysis, fourteen in all; its one index, IDX_RSTATTMP1 on rStatTmp's Item_ID,
// applies on Firebird only.
Family reportTables() {
    return {.tables =
                statisticsTables() + warningTables() + QList<Table>{salePrize(), invoiceNum(), analysis()},
            .indexes = {{"IDX_RSTATTMP1", "rStatTmp", "Item_ID", OnFirebird}}};
}

} // namespace schema
