// Drug-trade quality records (equipment, store climate, training,
// unqualified drugs, drug maintenance) and the clinic (appointments, medical
// records and templates, prescription lines and fees, the prescription
// register), for the drug products only.

#include "schema/model/Families.h"

namespace schema {

namespace {

// Puts the unit column and the row's number column, both refused null, ahead of the given columns,
// so the key columns lead the table; unitAnd("ListNo", {Remark}) gives ComUnit_ID, ListNo, Remark.
QList<Column> unitAnd(const QString& numberColumn, const QList<Column>& rest) {
    return QList<Column>{{"ComUnit_ID", varchar(15), NotNull}, {numberColumn, Int, NotNull}} + rest;
}

// The entering user and time, appended last to four of the five gsp records; gMediCare lists its
// own Input_Date among its columns and has no Input_Man.
QList<Column> inputColumns() {
    return {{"Input_Man", varchar(20)}, {"Input_Date", DateTime}};
}

// A record numbered by ListNo within the unit; the chain creates it on SQL
// Server and a Firebird database brings it with its installed base.
Table gspRecord(const QString& name, const QList<Column>& columns) {
    // Since installedOn and chainCreates together cover both kinds, existsOn is true on SQL Server
    // and Firebird alike, and the DrugProducts gate keeps the table to the product kinds
    // Products::IsDrugKind admits. The key is the two leading columns unitAnd adds, which are both
    // refused null.
    return {.name = name,
            .columns = unitAnd("ListNo", columns),
            .key = {"ComUnit_ID", "ListNo"},
            .installedOn = OnFirebird,
            .chainCreates = OnSqlServer,
            .gate = DrugProducts};
}

// A clinic table, created by the chain on both kinds.
Table clinicTable(const QString& name, const QList<Column>& columns, const QStringList& key) {
    // With nothing installed, existsOn rests on chainCreates alone, which is OnBoth here. The key
    // is taken as given, so it must name columns of the list; preBook and recHis pass their own
    // keys, the numbered tables the unit and List_No.
    return {.name = name,
            .columns = columns,
            .key = key,
            .installedOn = OnNeither,
            .chainCreates = OnBoth,
            .gate = DrugProducts};
}

// A clinic table whose rows are numbered by List_No within the unit.
Table numberedClinicTable(const QString& name, const QList<Column>& columns) {
    // Spelled List_No with an underscore, unlike the gsp records' ListNo; for gReciFee the columns
    // become ComUnit_ID, List_No, Fee_No, RowNo, Material_ID, Fee_Amt, Remark.
    return clinicTable(name, unitAnd("List_No", columns), {"ComUnit_ID", "List_No"});
}

QList<Table> gspRecords() {
    // The braced lists are written as QList<Column> because a braced list cannot be the left
    // operand of +; gMediCare adds no input columns and passes its list straight to the parameter.
    // These five tables keep this order in the model's creation order. gMediCare's Care_No is
    // refused null yet outside the key, so several ListNo rows may share one Care_No.
    return {
        gspRecord("gEquipment", QList<Column>{{"Equipment_Name", varchar(100)},
                                              {"Pattern", varchar(30)},
                                              {"Factory_Name", varchar(100)},
                                              {"Produce_Date", DateTime},
                                              {"Purchase_Rice", Float},
                                              {"Purchase_Date", DateTime},
                                              {"Used_Date", DateTime},
                                              {"Use_Place", varchar(100)},
                                              {"Purpose", varchar(100)},
                                              {"Duty_Man", varchar(20)},
                                              {"Remark", varchar(200)}} +
                                    inputColumns()),
        gspRecord("gStoreRec", QList<Column>{{"Mark_Date", DateTime},
                                             {"StorePos_ID", Int},
                                             {"Need_Temprt", varchar(30)},
                                             {"Need_Humid", varchar(30)},
                                             {"MRec_Time", DateTime},
                                             {"M_Temprt", Float},
                                             {"M_Humid", Float},
                                             {"MDo_Measure", varchar(100)},
                                             {"MDoed_Temprt", Float},
                                             {"MDoed_Humid", Float},
                                             {"ARec_Time", DateTime},
                                             {"A_Temprt", Float},
                                             {"A_Humid", Float},
                                             {"ADo_Measure", varchar(100)},
                                             {"ADoed_Temprt", Float},
                                             {"ADoed_Humid", Float},
                                             {"Remark", varchar(200)}} +
                                   inputColumns()),
        gspRecord("gTrainRec", QList<Column>{{"Begin_Time", DateTime},
                                             {"End_Time", DateTime},
                                             {"Teach_Man", varchar(30)},
                                             {"Join_Man", varchar(100)},
                                             {"Train_Content", varchar(200)},
                                             {"Check_Result", varchar(100)},
                                             {"Remark", varchar(200)}} +
                                   inputColumns()),
        gspRecord("gNotQuaMedi", QList<Column>{{"Material_ID", varchar(15)},
                                               {"Create_Date", DateTime},
                                               {"Chk_Date", DateTime},
                                               {"Chk_Man", varchar(20)},
                                               {"Material_Num", Float},
                                               {"NotQua_Reason", varchar(200)},
                                               {"Done_Mode", varchar(200)},
                                               {"Done_Instance", varchar(200)},
                                               {"Remark", varchar(200)}} +
                                     inputColumns()),
        gspRecord("gMediCare", {{"Care_No", varchar(15), NotNull},
                                {"Care_Date", DateTime},
                                {"RowNo", Int},
                                {"Material_ID", varchar(15)},
                                {"StorePos_ID", Int},
                                {"Batch_No", varchar(15)},
                                {"Valid_Date", varchar(20)},
                                {"Care_Num", Float},
                                {"Face_Quali", varchar(20)},
                                {"Other_Quali", varchar(40)},
                                {"Do_Desc", varchar(20)},
                                {"Care_Man", varchar(20)},
                                {"Check_Man", varchar(20)},
                                {"Input_Date", DateTime},
                                {"Row_Remark", varchar(100)},
                                {"Remark", varchar(200)}}),
    };
}

// The appointment book is keyed by unit, year, week, doctor and RowNo, none of them a unitAnd
// number, so its columns are written out and it goes through clinicTable directly.
Table preBook() {
    QList<Column> columns{{"ComUnit_ID", varchar(15), NotNull},
                          {"Pre_Year", fixedChar(4), NotNull},
                          {"Pre_Week", varchar(2), NotNull},
                          {"Pre_Doctor", varchar(20), NotNull},
                          {"RowNo", Int, NotNull},
                          {"Begin_Date", DateTime},
                          {"End_Date", DateTime}};
    // Appends W1 to W7 in that order after End_Date, one varchar(200) each, so the seven day
    // columns sit together between the dates and Remark.
    for (const char* day : {"W1", "W2", "W3", "W4", "W5", "W6", "W7"})
        columns.append({day, varchar(200)});
    columns.append({"Remark", varchar(200)});
    // The key lists all five leading columns, each refused null above, so one doctor may have
    // several rows in a week told apart by RowNo.
    return clinicTable("gPreBook", columns, {"ComUnit_ID", "Pre_Year", "Pre_Week", "Pre_Doctor", "RowNo"});
}

// The history and examination texts a medical record and its templates share.
QList<Column> recordTexts() {
    // Eleven varchar(200) columns in a fixed order; gRecHis places them between its patient and
    // visit columns and gRecModal after Obj_Type and Modal_Name, so both tables name the texts
    // alike.
    QList<Column> columns;
    for (const char* name : {"Main_Info", "Now_His", "Old_His", "Drug_His", "Person_His", "Wed_His",
                             "Month_His", "Family_His", "Body_Chk", "Assis_Chk", "Cure_View"})
        columns.append({name, varchar(200)});
    return columns;
}

// The card, client, prescription and diagnosis columns at the end came with
// later releases, and Age was widened: older databases get them by the chain.
Table recHis() {
    // The key is ComUnit_ID with the text RecMedi_No rather than a unit number, so the record is
    // written out instead of going through numberedClinicTable.
    const QList<Column> patient{{"ComUnit_ID", varchar(15), NotNull},
                                {"RecMedi_No", varchar(12), NotNull},
                                {"See_Date", DateTime},
                                {"See_Time", DateTime},
                                {"IsFirst", fixedChar(4)},
                                {"Client_Name", varchar(20)},
                                {"Client_Abbr", varchar(20)},
                                {"Sex", fixedChar(2)},
                                widened("Age", varchar(20)),
                                {"Folk_Name", varchar(12)},
                                {"Wed_State", fixedChar(4)},
                                {"Metier_ID", varchar(5)},
                                {"EduDegree_ID", varchar(5)},
                                {"Work_Unit", varchar(60)},
                                {"Tel", varchar(60)},
                                {"Post_Addr", varchar(100)},
                                {"PostNo", varchar(6)},
                                {"CertifiType_ID", Int},
                                {"IDcard", varchar(18)}};
    // Only the first three visit columns are unmarked; every other one is Added and sits at the
    // end of the table. Recipe_No, wRecipe_No and Fee_No share their names with the number columns
    // of gReciCn, gReciWest and gReciFee.
    const QList<Column> visit{{"Doctor_Name", varchar(20)},      {"Input_Man", varchar(20)},
                              {"Input_Date", DateTime},          added("Leaguer_Card", varchar(20)),
                              added("Client_ID", varchar(12)),   added("Recipe_No", varchar(20)),
                              added("DocSaid", varchar(100)),    added("wRecipe_No", varchar(20)),
                              added("wDocSaid", varchar(100)),   added("Init_Diag", varchar(100)),
                              added("wInit_Diag", varchar(100)), added("Fee_No", varchar(20))};
    // The concatenation fixes the column order: patient, the eleven record texts, then the visit
    // columns.
    return clinicTable("gRecHis", patient + recordTexts() + visit, {"ComUnit_ID", "RecMedi_No"});
}

Table recModal() {
    // A template carries the same eleven texts as a medical record, after its object type and
    // name, and is numbered by List_No within the unit.
    return numberedClinicTable(
        "gRecModal", QList<Column>{{"Obj_Type", varchar(20)}, {"Modal_Name", varchar(30)}} + recordTexts());
}

Table recipe() {
    // Recipe_Content at varchar(8000) is the widest text of these tables; 8000 is the largest
    // width SQL Server gives a varchar without max.
    return numberedClinicTable(
        "gRecipe",
        {{"Recipe_No", varchar(15)},  {"Recipe_Date", DateTime},     {"OutBase_No", varchar(15)},
         {"PerOut_Date", DateTime},   {"Recipe_Sour", varchar(100)}, {"Fee_Type", varchar(20)},
         {"Sick_Name", varchar(20)},  {"Sick_Sex", fixedChar(2)},    {"Sick_Age", Int},
         {"Sick_Addr", varchar(100)}, {"Sick_Tel", varchar(50)},     {"Ill_Content", varchar(800)},
         {"Diag_Rlt", varchar(100)},  {"Sensi_His", varchar(60)},    {"Dr_Man", varchar(20)},
         {"Audit_Man", varchar(20)},  {"Audit_Rlt", varchar(60)},    {"Create_Man", varchar(20)},
         {"Check_Man", varchar(20)},  {"Send_Man", varchar(20)},     {"Recipe_Content", varchar(8000)},
         {"Remark", varchar(200)}});
}

QList<Table> clinicTables() {
    // Creation order: the appointment book, medical records, templates, the three prescription
    // line tables, then the prescription register. gReciCn alone has Ji_Num, gReciWest alone
    // Sum_Num and DoNum_Unit, and gReciFee keeps only a fee amount per material.
    return {
        preBook(),
        recHis(),
        recModal(),
        numberedClinicTable("gReciCn", {{"Recipe_No", varchar(20)},
                                        {"RowNo", Int},
                                        {"Material_ID", varchar(15)},
                                        {"Do_Num", Float},
                                        {"Usage", varchar(1000)},
                                        {"Remark", varchar(100)},
                                        {"Unit_Price", Float},
                                        {"Ji_Num", Int}}),
        numberedClinicTable("gReciWest", {{"wRecipe_No", varchar(20)},
                                          {"RowNo", Int},
                                          {"Material_ID", varchar(15)},
                                          {"Do_Num", Float},
                                          {"Sum_Num", Float},
                                          {"Usage", varchar(1000)},
                                          {"Unit_Price", Float},
                                          {"Remark", varchar(100)},
                                          {"DoNum_Unit", varchar(10)}}),
        numberedClinicTable("gReciFee", {{"Fee_No", varchar(20)},
                                         {"RowNo", Int},
                                         {"Material_ID", varchar(15)},
                                         {"Fee_Amt", Float},
                                         {"Remark", varchar(100)}}),
        recipe(),
    };
}

} // namespace

Family gspClinicTables() {
    // The gsp records come before the clinic tables, and the family adds no views.
    return {gspRecords() + clinicTables(), {}};
}

} // namespace schema
