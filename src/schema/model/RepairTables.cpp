// Repair orders with their items, vehicle orders and repair settlements, for
// the repair product only.

#include "schema/model/Families.h"

namespace schema {

namespace {

// Created by the chain on SQL Server; a Firebird database brings them with its
// installed base.
Table repairTable(const QString& name, const QList<Column>& columns, const QStringList& key) {
    // Every call below gives a key whose columns are all declared NotNull in its own list
    // (ComUnit_ID plus Fix_ID, Fix_ID and RowNo, CarPre_No, or Settle_No and RowNo). A new key
    // column should keep that, so each repair table keeps one placement, one gate and this pairing
    // of key to columns.
    return {.name = name,
            .columns = columns,
            .key = key,
            .installedOn = OnFirebird,
            .chainCreates = OnSqlServer,
            .gate = RepairProduct};
}

// The repair order header, identified within its unit by the integer Fix_ID. Fix_No is a separate
// text number with no constraint here. Its item rows in bCarSubFix repeat ComUnit_ID and Fix_ID.
// Outbound lines and settlements carry Fix_No, Car_Type, Car_No, Car_KM and Work_Man under the
// same names. CurState holds the one-letter state that the repair views turn into words. Fix_Item,
// at 1600 characters, is by far the widest text column.
Table carFix() {
    return repairTable("bCarFix",
                       {{"ComUnit_ID", varchar(15), NotNull},
                        {"Fix_ID", Int, NotNull},
                        {"Fix_No", varchar(15)},
                        {"SendCar_Man", varchar(80)},
                        {"CarCom_Name", varchar(80)},
                        {"CarCom_Abbr", varchar(10)},
                        {"GetCar_Man", varchar(20)},
                        {"Car_Type", varchar(20)},
                        {"Car_No", varchar(15)},
                        {"Tel", varchar(60)},
                        {"Mobile", varchar(40)},
                        {"Post_Addr", varchar(100)},
                        {"Car_Color", varchar(10)},
                        {"GetCar_Date", DateTime},
                        {"Fix_Item", varchar(1600)},
                        {"Recept_Man", varchar(20)},
                        {"Check_Man", varchar(20)},
                        {"UpCar_Date", DateTime},
                        {"Input_Man", varchar(20)},
                        {"Input_Date", DateTime},
                        {"Remark", varchar(100)},
                        added("Car_KM", Float),
                        added("Send_Man", varchar(20)),
                        added("Work_Man", varchar(20)),
                        added("CurState", fixedChar(1)),
                        {"FixMode_ID", Int},
                        {"ClientType_ID", varchar(5)},
                        {"Engine_No", varchar(20)},
                        {"VIN_No", varchar(20)},
                        {"Live_Oil", varchar(20)},
                        {"GoCar_Date", DateTime},
                        {"Return_Date", DateTime},
                        {"FollowSlave", varchar(50)},
                        {"InnerFace", varchar(100)},
                        {"IsAdded", fixedChar(1)},
                        {"FixYear_No", varchar(15)},
                        {"IsCareWarn", fixedChar(1)},
                        {"Client_IDF", varchar(12)}},
                       {"ComUnit_ID", "Fix_ID"});
}

// Item rows of one repair order. RowNo counts within a unit's Fix_ID, so the same RowNo may appear
// under other orders. Each row holds either goods (Material_ID) or labour (Work_Item, Work_Fee,
// Fix_Man). It keeps no vehicle, client, mode or date of its own, which V_bCarSubFix reads from
// bCarFix through Fix_ID.
Table carSubFix() {
    return repairTable("bCarSubFix",
                       {{"ComUnit_ID", varchar(15), NotNull},
                        {"Fix_ID", Int, NotNull},
                        {"RowNo", Int, NotNull},
                        {"Material_ID", varchar(15)},
                        {"Work_Item", varchar(100)},
                        {"Fix_Man", varchar(20)},
                        {"Remark", varchar(100)},
                        {"IsConSign", fixedChar(1)},
                        {"Work_Fee", Float},
                        {"KeepFix_Period", varchar(60)}},
                       {"ComUnit_ID", "Fix_ID", "RowNo"});
}

// Statement is the buyer's declaration. Firebird knows the word from EXECUTE
// STATEMENT, so its statements quote the name (see TableSql.cpp).
Table carPre() {
    // A vehicle order is keyed by its text number alone within the unit and has no item rows.
    // Quantity, unit price, plate fee and total sit side by side, and nothing here derives All_Amt
    // from the others. Its Tel is narrower than bCarFix's (20 against 60).
    return repairTable("bCarPre",
                       {{"ComUnit_ID", varchar(15), NotNull},
                        {"CarPre_No", varchar(15), NotNull},
                        {"CarPre_Date", DateTime},
                        {"Buy_Name", varchar(80)},
                        {"PrePay_Amt", Float},
                        {"Pre_Num", Float},
                        {"UnitPrice", Float},
                        {"Car_Type", varchar(20)},
                        {"Car_Status", varchar(10)},
                        {"Plate_Name", varchar(20)},
                        {"Plate_Fee", Float},
                        {"All_Amt", Float},
                        {"Tel", varchar(20)},
                        {"IDNo", varchar(18)},
                        {"Pick_Date", DateTime},
                        {"Addr", varchar(100)},
                        {"Content", varchar(100)},
                        {"Statement", varchar(200)},
                        {"BuySign_Name", varchar(80)},
                        {"BuySign_Date", DateTime},
                        {"Com_Name", varchar(80)},
                        {"ComSign_Date", DateTime},
                        {"Input_Man", varchar(20)},
                        {"Input_Date", DateTime}},
                       {"ComUnit_ID", "CarPre_No"});
}

// The settlement copies the repair order's and the client's values onto its
// rows; the trailing groups arrived with the move of those values out of the
// points table.
Table settle() {
    // Settlement rows keyed by Settle_No and RowNo within the unit. Order_ID and Client_ID are
    // plain values with no constraint here. Fix_Per is a percentage (15 means 15%) that the
    // settlement views turn into Fix_Prize. OShould_Amt and OReal_Amt give V_bSettleMemo its
    // Owe_Amt.
    return repairTable("bSettle",
                       {{"ComUnit_ID", varchar(15), NotNull},
                        {"Settle_No", varchar(15), NotNull},
                        {"RowNo", Int, NotNull},
                        {"Material_ID", varchar(15)},
                        {"Settle_Num", Float},
                        {"UnitPrice", Float},
                        {"Row_Remark", varchar(100)},
                        {"Input_Man", varchar(20)},
                        {"Input_Date", DateTime},
                        {"Work_Price", Float},
                        {"Order_ID", Int},
                        {"Retail_Price", Float},
                        {"Out_Agio", Float},
                        {"Work_Time", Float},
                        {"Fix_Man", varchar(20)},
                        {"Fix_Per", Float},
                        {"Client_ID", varchar(12)},
                        {"StorePos_ID", Int},
                        {"Settle_SignMan", varchar(20)},
                        {"Settle_Remark", varchar(300)},
                        {"Settle_CashMan", varchar(20)},
                        {"OutFac_ChkMan", varchar(20)},
                        added("Fix_No", varchar(15)),
                        added("Car_Type", varchar(20)),
                        added("Car_No", varchar(15)),
                        added("Car_KM", Float),
                        added("Work_Man", varchar(20)),
                        added("Settle_Date", DateTime),
                        added("AmtMode_ID", Int),
                        added("OShould_Amt", Float),
                        added("OReal_Amt", Float),
                        added("Client_Name", varchar(80)),
                        added("ClientType_Name", varchar(20)),
                        added("Leaguer_Card", varchar(20))},
                       {"ComUnit_ID", "Settle_No", "RowNo"});
}

} // namespace

// Lists the four repair tables and a single index, on bSettle's Material_ID; the views over them
// come from repairViews.
Family repairTables() {
    return {.tables = {carFix(), carSubFix(), carPre(), settle()},
            .indexes = {{"IDX_BSETTLE1", "bSettle", "Material_ID"}}};
}

} // namespace schema
