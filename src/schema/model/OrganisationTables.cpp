// The firm and its partners: company units, stores, employees, clients and
// members with their cards, suppliers, client visits and card top-ups.
//
// Column order matters beyond creation: exchange files identify a row by its
// leading columns, so the columns that identify a row come first.

#include "schema/model/Families.h"

namespace schema {

namespace {

QList<Column> billFormatColumns() {
    QList<Column> columns;
    for (const char* name : {"InDent_Fmt", "InWare_Fmt", "Price_Fmt", "Hold_Fmt", "Pact_Fmt", "OutBase_Fmt",
                             "Chk_Fmt", "Fix_Fmt"})
        columns.append(added(name, varchar(15)));
    return columns;
}

// Keyed in new databases: every business row names its unit by this id, so
// two units of one id would share their rows.
Table comUnit() {
    return {.name = "cComUnit",
            .columns = QList<Column>{{"ComUnit_ID", varchar(15), NotNull},
                                     {"ComUnit_Name", varchar(80)},
                                     added("ComUnit_Level", varchar(5)),
                                     {"Report_Head", varchar(60)},
                                     {"LeaguerCard_Pre", varchar(20)},
                                     {"linkMan_Name", varchar(30)},
                                     {"Tel", varchar(60)},
                                     {"Mobile", varchar(40)},
                                     {"Post_Addr", varchar(100)},
                                     {"PostNo", varchar(6)},
                                     {"E_Mail", varchar(60)},
                                     {"Fax", varchar(20)},
                                     {"Remark", varchar(100)},
                                     {"Input_Date", DateTime},
                                     {"Input_Man", varchar(10)},
                                     {"Com_Abbr", varchar(10)},
                                     {"Client_Bank", varchar(40)},
                                     {"Bank_AccNo", varchar(40)},
                                     {"License_No", varchar(30)},
                                     // A telephone text, as wide as Tel.
                                     {"Service_Tel", varchar(60)},
                                     added("Com_Short", varchar(20))} +
                       billFormatColumns() +
                       QList<Column>{added("Web_Addr", varchar(40)), added("Title_Out", varchar(60)),
                                     added("Title_In", varchar(60)), added("Other_AccNo", varchar(800)),
                                     added("RowCount_In", Int), added("RowCount_Out", Int)},
            .key = {"ComUnit_ID"},
            .installedOn = OnBoth,
            .chainCreates = OnNeither};
}

Table storePos() {
    return {.name = "aStorePos",
            .columns = unitNumbered("StorePos_ID") +
                       QList<Column>{{"StorePos_Name", varchar(40)}, {"StorePos_Abbr", varchar(10)}},
            .key = {"ComUnit_ID", "StorePos_ID"},
            .installedOn = OnFirebird,
            .chainCreates = OnSqlServer};
}

// Employees are numbered over the whole table, not per unit.
Table stuff() {
    return {.name = "aStuff",
            .columns = {{"Stuff_ID", Int, NotNull},
                        {"Stuff_Name", varchar(20)},
                        {"Stuff_Abbr", varchar(10)},
                        {"Stuff_No", varchar(15)},
                        {"Duty", varchar(16)},
                        {"Tel", varchar(30)},
                        {"Stuff_Addr", varchar(100)},
                        {"Remark", varchar(100)}},
            .key = {"Stuff_ID"},
            .installedOn = OnFirebird,
            .chainCreates = OnSqlServer};
}

QList<Column> clientContactColumns() {
    return {
        {"ComUnit_ID", varchar(15), NotNull},
        {"Client_ID", varchar(12), NotNull},
        {"Client_Name", varchar(80)},
        {"Tel", varchar(60)},
        {"linkMan_Name", varchar(30)},
        {"Post_Addr", varchar(100)},
        {"E_Mail", varchar(60)},
        {"Fax", varchar(20)},
        {"PostNo", varchar(6)},
        {"Remark", varchar(100)},
        {"Sex", fixedChar(2)},
        {"BirthDay", DateTime},
        {"IDcard", varchar(18)},
        {"Leaguer_Card", varchar(20)},
        {"Enrollment_ID", varchar(5)},
        {"EnrollmentBeg_Date", DateTime},
        {"EnrollmentEnd_Date", DateTime},
        {"EduDegree_ID", varchar(5)},
        {"Metier_ID", varchar(5)},
        {"FamilyStructrue_ID", varchar(5)},
        {"FamilyMInclude_ID", varchar(5)},
        {"Province_ID", varchar(5)},
        {"City_ID", varchar(5)},
        {"Input_Date", DateTime},
        {"Input_Man1", varchar(20)},
        {"ClientType_ID", varchar(5)},
        {"C_Abbr", varchar(10)},
        {"C_Seller", varchar(10)},
        {"Client_Bank", varchar(40)},
        {"Bank_AccNo", varchar(40)},
        {"Tick_Level", varchar(10)},
        {"Tick_Amt", Float},
        widened("Permit_No", varchar(30)),
        {"License_No", varchar(30)},
        {"Permit_Date", varchar(10)},
        {"Audit_TableNo", varchar(30)},
        {"StartCo_Date", DateTime},
        {"Agio_Rate", Float},
        {"ShouldGet_Amt", Float},
        {"Cheque_Odd", Float},
    };
}

QList<Column> clientAddedColumns() {
    return {
        added("CardType_ID", Int),
        added("Car_Type", varchar(20)),
        added("Car_No", varchar(15)),
        added("CertifiType_ID", Int),
        added("Client_Kind", varchar(20)),
        added("Client_Com", varchar(100)),
        added("Client_Duty", varchar(40)),
        added("Ill_His", varchar(500)),
        added("Law_Man", varchar(80)),
        added("Biz_Range", varchar(500)),
        added("Code_Status", fixedChar(4)),
        added("Card_Status", fixedChar(1)),
        added("CardAdd_Amt", Float),
        added("CardRemain_Amt", Float),
        added("Un_Invoice", fixedChar(1)),
        added("Cn_Birth", DateTime),
        added("Audit_CState", varchar(6)),
        added("Birth_Cal", fixedChar(4)),
        added("GSPEnd_Date", DateTime),
        added("PermitEnd_Date", DateTime),
        added("GSP_No", varchar(20)),
        added("LicenseEnd_Date", DateTime),
        added("Mobile", varchar(40)),
        added("BalanceMode_ID", Int),
        added("Receive_Man", varchar(20)),
        added("Aim_Addr", varchar(80)),
        added("Client_Property", varchar(100)),
        added("Pact_Prefix", varchar(5)),
        added("Web_Addr", varchar(40)),
    };
}

// Keyed in new databases: client codes are numbered per unit, and the client
// pickers and card top-ups expect one row per unit and code.
Table client() {
    return {.name = "aClient",
            .columns = clientContactColumns() + clientAddedColumns(),
            .key = {"ComUnit_ID", "Client_ID"},
            .installedOn = OnBoth,
            .chainCreates = OnNeither};
}

QList<Column> supplierColumns() {
    return {
        {"ComUnit_ID", varchar(15), NotNull},
        {"SupplierCom_ID", varchar(12), NotNull},
        {"SupplierCom_Name", varchar(60)},
        {"csPay_EndDays", Int},
        {"S_Abbr", varchar(10)},
        {"linkMan_Name", varchar(30)},
        {"Tel", varchar(40)},
        {"Mobile", varchar(40)},
        {"Post_Addr", varchar(100)},
        {"PostNo", varchar(6)},
        {"E_Mail", varchar(60)},
        {"Fax", varchar(20)},
        {"Chair_Man", varchar(10)},
        {"Provider_Bank", varchar(40)},
        {"Bank_AccNo", varchar(40)},
        {"Fax_No", varchar(30)},
        {"WebAddr", varchar(40)},
        {"Reg_Amt", Float},
        {"License_No", varchar(30)},
        {"Deal_Item", varchar(200)},
        {"StartCo_Date", DateTime},
        {"Input_Man", varchar(10)},
        {"Input_Date", DateTime},
        {"Remark", varchar(100)},
        {"S_Seller", varchar(10)},
        // The payable balance: an amount like every other.
        {"ShouldPay_Amt", Float},
        added("Code_Status", fixedChar(4)),
        added("ImPower_Man", varchar(60)),
        added("ImPower_Date", DateTime),
        added("Audit_SState", varchar(6)),
        added("GSPEnd_Date", DateTime),
        added("PermitEnd_Date", DateTime),
        added("LicenseEnd_Date", DateTime),
        added("SupplyType_ID", varchar(5)),
        added("Province_ID", varchar(5)),
        added("SupplySelf_ID", varchar(12)),
        widened("Permit_No", varchar(30)),
        added("GSP_No", varchar(20)),
        added("Supplier_Level", varchar(5)),
    };
}

// Keyed in new databases like the clients: supplier codes are numbered per unit.
Table supplierCom() {
    return {.name = "cSupplierCom",
            .columns = supplierColumns(),
            .key = {"ComUnit_ID", "SupplierCom_ID"},
            .installedOn = OnBoth,
            .chainCreates = OnNeither};
}

Table clientVisit() {
    return {.name = "aClientVisit",
            .columns = unitNumbered("List_No") + QList<Column>{{"Client_ID", varchar(12)},
                                                               {"Visit_Mode", varchar(20)},
                                                               {"DriveCard_Date", DateTime},
                                                               {"YearChk_Date", DateTime},
                                                               {"RoadFee_Date", DateTime},
                                                               {"SecondFix_Date", DateTime},
                                                               {"Insure_Date", DateTime},
                                                               {"Maintain_Date", DateTime},
                                                               {"Client_Satis", varchar(30)},
                                                               {"Visit_Man", varchar(20)},
                                                               {"Matter_Advice", varchar(1000)},
                                                               {"ReVisit_Date", DateTime},
                                                               {"Is_ReVisit", fixedChar(2)},
                                                               {"Remark", varchar(200)},
                                                               {"Input_Man", varchar(20)},
                                                               {"Input_Date", DateTime},
                                                               {"Visit_Date", DateTime}},
            .key = {"ComUnit_ID", "List_No"},
            .installedOn = OnNeither,
            .chainCreates = OnBoth};
}

// Top-ups are numbered over the whole table, so the number alone is the key.
Table cardInAmt() {
    return {.name = "aCardInAmt",
            .columns = {{"ListNo", Int, NotNull},
                        {"ComUnit_ID", varchar(15), NotNull},
                        {"Leaguer_Card", varchar(20), NotNull},
                        {"ThisAdd_Amt", Float},
                        {"Card_Agio", Float},
                        {"Input_Date", DateTime, NotNull},
                        {"Input_Man", varchar(20), NotNull},
                        {"Remark", varchar(80)}},
            .key = {"ListNo"},
            .installedOn = OnNeither,
            .chainCreates = OnBoth};
}

} // namespace

// The store picker reads this view on both kinds; the chain's view step makes
// it on SQL Server only, so a Firebird database brings it with its base, as
// described with the chain's views.
View storePosView() {
    return {.name = "V_aStorePos", .installedOn = OnFirebird};
}

Family organisationTables() {
    // The bill saves turn a typed client name into its code once per line;
    // the client list and the till look clients up by card, phone and
    // abbreviation; a top-up numbers itself after the largest ListNo. The
    // birthday reminder first gives every client without a calendar the solar
    // one, which the calendar's index finds without reading every client.
    return {{comUnit(), storePos(), stuff(), client(), supplierCom(), clientVisit(), cardInAmt()},
            {storePosView()},
            {{"IDX_ACLIENT_NAME", "aClient", "Client_Name"},
             {"IDX_ACLIENT_CARD", "aClient", "Leaguer_Card"},
             {"IDX_ACLIENT_MOBILE", "aClient", "Mobile"},
             {"IDX_ACLIENT_TEL", "aClient", "Tel"},
             {"IDX_ACLIENT_ABBR", "aClient", "C_Abbr"},
             {"IDX_ACLIENT_BIRTHCAL", "aClient", "Birth_Cal"},
             {"IDX_ACARDINAMT_LISTNO", "aCardInAmt", "ListNo", OnFirebird, true}}};
}

} // namespace schema
