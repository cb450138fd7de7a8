// The clinic and drug-maintenance procedures on the embedded engine: medical
// records and their patients, the prescription register and maintenance
// records.

#include "support/ChainDatabase.h"

#include "schema/procedures/ProcedureRows.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using testdb::Group;

namespace {

// A medical record of the patient; the other values are the form's.
QString recHisCall(const QString& action, const QString& recordNo, const QString& patient, const QString& sex,
                   const QString& inputMan = "录入员", const QString& age = "30") {
    // The placeholders are filled by number, not by where they stand: %6 (the age) comes before %5
    // (the input man) in the text. The abbreviation argument is twelve characters long, and the
    // new-patient test expects the client's C_Abbr cut to its first ten. RLTNO is the record
    // number the procedure hands back.
    return QString("select RLTNO from P_gRecHis('%1', 'U1', '%2', '2008-03-05', '2008-03-05 10:00', "
                   "'初诊', '%3', '张三拼音缩写超过十个字符', '%4', '%6', '汉', '已婚', 'M1', 'E1', "
                   "'单位', '123', '地址', '510000', 2, 'ID1', '主诉', '现病史', '既往史', "
                   "'药物史', '个人史', '婚育史', '月经史', '家族史', '体检', '辅检', '治疗', "
                   "'王医生', '%5', '2008-03-05 11:00', 'VIP1', '初诊断', '医嘱', '西诊断', "
                   "'西医嘱', '')")
        .arg(action, recordNo, patient, sex, inputMan, age);
}

// One numbering case: rows inserted into gRecHis before the call, and the record number the call
// must return.
struct RecordNumberCase {
    const char* name;
    QStringList fixture;
    QString expected;
};

const QString recordRow = "insert into gRecHis (ComUnit_ID, RecMedi_No) values ";

// With no rows, the first record of 2008-03-05 in U1 gets counter 001. In the second case U1
// already holds 20080305001, so the next is 002. U1's 009 from the day before and U2's 007 of the
// same day do not raise it.
const RecordNumberCase recordNumberCases[] = {
    {"the first record of a day", {}, "20080305001"},
    {"the day's counter goes on in the unit",
     {recordRow + "('U1', '20080305001')", recordRow + "('U1', '20080304009')",
      recordRow + "('U2', '20080305007')"},
     "20080305002"},
};

} // namespace

TEST(ClinicProcedures, RecordsAreNumberedByDayWithTheirPrescriptionNumbers) {
    for (const RecordNumberCase& c : recordNumberCases) {
        SCOPED_TRACE(c.name);
        // A new database for each case, so one case's fixture rows cannot change the next case's
        // numbers.
        ChainDatabase db(Group::Drug);
        for (const QString& sql : c.fixture)
            db.exec(sql);
        const QSqlDatabase connection = db.database.connection();
        // An add ('A') with an empty record number; the procedure's single result is the new
        // record number.
        EXPECT_EQ(rowsOf(connection, recHisCall("A", "", "张三", "男")), c.expected);
        // rowsOf joins a row's columns with '/', so this checks that the three derived numbers are
        // the record number behind the prefixes ZC, XC and FY.
        EXPECT_EQ(
            rowsOf(connection, "select Recipe_No, wRecipe_No, Fee_No from gRecHis where RecMedi_No = '" +
                                   c.expected + "'"),
            "ZC" + c.expected + "/XC" + c.expected + "/FY" + c.expected);
    }
}

namespace {

// One patient-matching case: the aClient rows present before the record is added, and the outcome.
struct PatientCase {
    const char* name;
    QStringList clients; // ComUnit_ID, Client_ID, Client_Name, Sex
    QString expected;    // the record's client code, then the number of clients
};

// Traced: a male 张三 in U2 is reused and no client is added (C9/1). A female one is no match, so
// the new code 01000001 is made (count 2). U1's own C5 beats U2's A1 although A1 sorts lower. With
// no match in U1, U2 goes before U3, and C6 before C7.
const PatientCase patientCases[] = {
    {"a patient known in another unit", {"'U2', 'C9', '张三', '男'"}, "C9/1"},
    {"the same name with another sex is a new patient", {"'U2', 'C9', '张三', '女'"}, "01000001/2"},
    {"of several matches the unit's own comes first",
     {"'U2', 'A1', '张三', '男'", "'U1', 'C5', '张三', '男'"},
     "C5/2"},
    {"then the lowest unit and code",
     {"'U3', 'A1', '张三', '男'", "'U2', 'C7', '张三', '男'", "'U2', 'C6', '张三', '男'"},
     "C6/3"},
};

} // namespace

TEST(ClinicProcedures, ARecordFindsItsPatientInAnyUnitOrCreatesOne) {
    for (const PatientCase& c : patientCases) {
        SCOPED_TRACE(c.name);
        ChainDatabase db(Group::Drug);
        for (const QString& client : c.clients)
            db.exec("insert into aClient (ComUnit_ID, Client_ID, Client_Name, Sex) values (" + client + ")");
        const QSqlDatabase connection = db.database.connection();
        EXPECT_EQ(rowsOf(connection, recHisCall("A", "", "张三", "男")), "20080305001");
        // The subquery reads Client_ID from gRecHis without a filter; it yields one value only
        // because each case adds exactly one record.
        const QString patient = "select (select Client_ID from gRecHis), count(*) from aClient "
                                "where Client_Name = '张三'";
        EXPECT_EQ(rowsOf(connection, patient), c.expected);
    }
}

TEST(ClinicProcedures, ANewPatientIsAClientOfTheRecordsUnit) {
    ChainDatabase db(Group::Drug);
    const QSqlDatabase connection = db.database.connection();
    EXPECT_EQ(rowsOf(connection, recHisCall("A", "", "张三", "男")), "20080305001");
    // Traced from the form values: unit U1 and the first code 01000001. The doctor appears as both
    // Input_Man1 and C_Seller, and the abbreviation is cut to ten characters. The birthday is left
    // at 1900-01-01, while the input and start dates take the record's date. Agio_Rate is 1,
    // Birth_Cal is 阳历 and Tick_Amt is 0.
    EXPECT_EQ(rowsOf(connection,
                     "select ComUnit_ID, Client_ID, ClientType_ID, Client_Name, Tel, Post_Addr, "
                     "PostNo, Sex, IDcard, Leaguer_Card, EduDegree_ID, Metier_ID, CertifiType_ID, "
                     "cast(BirthDay as date), cast(Input_Date as date), cast(StartCo_Date as date), "
                     "Input_Man1, C_Seller, C_Abbr, Agio_Rate, Birth_Cal, Remark, Tick_Amt "
                     "from aClient where Client_Name = '张三'"),
              "U1/01000001/01/张三/123/地址/510000/男/ID1/VIP1/E1/M1/2/1900-01-01/2008-03-05/2008-03-05/"
              "王医生/王医生/张三拼音缩写超过十个/1/阳历//0");
}

TEST(ClinicProcedures, AnEditKeepsTheEntryAndTheDerivedNumbers) {
    ChainDatabase db(Group::Drug);
    const QSqlDatabase connection = db.database.connection();
    EXPECT_EQ(rowsOf(connection, recHisCall("A", "", "张三", "男")), "20080305001");
    // An edit ('E') names the record number and changes the input man and the age; it still hands
    // back the same number.
    EXPECT_EQ(rowsOf(connection, recHisCall("E", "20080305001", "张三", "男", "改录入员", "31")),
              "20080305001");
    // The age follows the edit (31), while Input_Man and Input_Date keep what the add wrote, and
    // the three derived numbers are not rebuilt.
    EXPECT_EQ(rowsOf(connection,
                     "select RecMedi_No, Age, Input_Man, Input_Date, Recipe_No, wRecipe_No, Fee_No "
                     "from gRecHis"),
              "20080305001/31/录入员/2008-03-05T11:00:00.000/ZC20080305001/XC20080305001/FY20080305001");
}

namespace {

// One line table: the calls that add and then edit a line, the number they return, and the edited
// line read back through select.
struct LineCase {
    const char* table;
    QString add;    // a line added in U1, beside U1's line 3 and U2's line 8
    QString edit;   // the same line changed
    QString result; // the number handed back, empty when none
    QString select;
    QString expected; // the edited line
};

// Each add passes List_No 0 and gets 4, one above U1's 3 but not above U2's 8, so lines are
// numbered within the unit; each edit then names List_No 4. gRecModal returns nothing, so its
// result is empty.
const LineCase lineCases[] = {
    {"gReciFee", "select RLTNO from P_gReciFee('A', 'U1', 0, 'FY1', 1, 'M1', 12.5, '诊费')",
     "select RLTNO from P_gReciFee('E', 'U1', 4, 'FY1', 2, 'M2', 20, '改')", "FY1",
     "select List_No, Fee_No, RowNo, Material_ID, Fee_Amt, Remark from gReciFee where List_No = 4",
     "4/FY1/2/M2/20/改"},
    {"gReciCn", "select RLTNO from P_gReciCn('A', 'U1', 0, 'ZC1', 1, 'M1', 3, '煎服', '', 2.5, 7)",
     "select RLTNO from P_gReciCn('E', 'U1', 4, 'ZC1', 2, 'M2', 5, '冲服', '改', 3, 5)", "ZC1",
     "select List_No, Recipe_No, RowNo, Material_ID, Do_Num, Usage, Remark, Unit_Price, Ji_Num from gReciCn "
     "where List_No = 4",
     "4/ZC1/2/M2/5/冲服/改/3/5"},
    {"gReciWest",
     "select RLTNO from P_gReciWest('A', 'U1', 0, 'XC1', 1, 'M1', '0.5', 10, '口服', 2, '', '片')",
     "select RLTNO from P_gReciWest('E', 'U1', 4, 'XC1', 2, 'M2', '1.5', 20, '饭后', 3, '改', '粒')", "XC1",
     "select List_No, wRecipe_No, RowNo, Material_ID, Do_Num, Sum_Num, Usage, Unit_Price, Remark, DoNum_Unit "
     "from gReciWest where List_No = 4",
     "4/XC1/2/M2/1.5/20/饭后/3/改/粒"},
    {"gRecModal",
     "execute procedure P_gRecModal('A', 'U1', 0, '内科', '感冒', '1', '2', '3', '4', '5', '6', '7', '8', "
     "'9', "
     "'10', '11')",
     "execute procedure P_gRecModal('E', 'U1', 4, '外科', '外伤', '1', '2', '3', '4', '5', '6', '7', '8', "
     "'9', "
     "'10', '改')",
     "", "select List_No, Obj_Type, Modal_Name, Main_Info, Cure_View from gRecModal where List_No = 4",
     "4/外科/外伤/1/改"},
};

} // namespace

TEST(ClinicProcedures, LinesAndTemplatesAreNumberedPerUnitAndEditedInPlace) {
    for (const LineCase& c : lineCases) {
        SCOPED_TRACE(c.table);
        ChainDatabase db(Group::Drug);
        const QSqlDatabase connection = db.database.connection();
        // Seed one line in each unit, so the new number has to come from U1's highest, 3, rather
        // than from the table's highest, 8.
        for (const char* key : {"'U1', 3", "'U2', 8"})
            db.exec(QString("insert into %1 (ComUnit_ID, List_No) values (%2)").arg(c.table, key));
        for (const QString& call : {c.add, c.edit}) {
            // A procedure without a result is executed, not selected from.
            if (c.result.isEmpty())
                db.exec(call);
            else
                EXPECT_EQ(rowsOf(connection, call), c.result);
        }
        // Only the edited values are left at List_No 4, showing that the edit rewrote the row the
        // add made instead of adding another.
        EXPECT_EQ(rowsOf(connection, c.select), c.expected);
    }
}

TEST(ClinicProcedures, AWesternDoseThatIsNoNumberFailsTheSave) {
    ChainDatabase db(Group::Drug);
    // '半片' in the dose position is not a number; rowsOf hands back the failure as text starting
    // with 'error: '.
    EXPECT_TRUE(
        rowsOf(db.database.connection(),
               "select RLTNO from P_gReciWest('A', 'U1', 0, 'XC1', 1, 'M1', '半片', 10, '', 2, '', '')")
            .startsWith("error: "));
    // The failed call leaves no row behind.
    EXPECT_EQ(rowsOf(db.database.connection(), "select count(*) from gReciWest"), "0");
}

namespace {

// The arguments go in through three arg calls: %1 and %2, then the list number into %3, then %4
// and %5. %5 (the outbound bill) stands before %4 (the patient's name) in the text.
QString recipeCall(const QString& action, const QString& unit, int listNo, const QString& sickName,
                   const QString& outBaseNo) {
    return QString(
               "select CUR_NO from P_gRecipe('%1', '%2', %3, '', '2008-03-05', '%5', '2008-03-06', '门诊', "
               "'自费', '%4', '男', 30, '地址', '123', '咳嗽', '感冒', '', '王医生', '李', '合格', '张', "
               "'赵', '钱', '处方', '')")
        .arg(action, unit)
        .arg(listNo)
        .arg(sickName, outBaseNo);
}

} // namespace

TEST(ClinicProcedures, PrescriptionRegistersAreNumberedOverAllUnits) {
    ChainDatabase db(Group::Drug);
    const QSqlDatabase connection = db.database.connection();
    // A register of U2 numbered 4 already exists.
    db.exec("insert into gRecipe (ComUnit_ID, List_No, Recipe_No) values ('U2', 4, '4')");
    // U1's first register gets 5, above U2's 4, and U2's next gets 6, so one counter runs over
    // every unit.
    EXPECT_EQ(rowsOf(connection, recipeCall("A", "U1", 0, "甲", "XS1")), "5");
    EXPECT_EQ(rowsOf(connection, recipeCall("A", "U2", 0, "乙", "XS2")), "6");
    // An edit leaves the register number and the outbound bill it went to.
    EXPECT_EQ(rowsOf(connection, recipeCall("E", "U1", 5, "丙", "XS9")), "5");
    // The edit changed the patient's name to 丙, but OutBase_No kept XS1. Recipe_No is the list
    // number as text, and both rows carry PerOut_Date 2008-03-06.
    EXPECT_EQ(rowsOf(connection, "select ComUnit_ID, List_No, Recipe_No, Sick_Name, OutBase_No, "
                                 "cast(PerOut_Date as date) from gRecipe where List_No > 4 order by List_No"),
              "U1/5/5/丙/XS1/2008-03-06 U2/6/6/乙/XS2/2008-03-06");
}

TEST(ClinicProcedures, MaintenanceRecordsTakeANumberAndTheirRowsCount) {
    ChainDatabase db(Group::Drug);
    const QSqlDatabase connection = db.database.connection();
    // U1 holds a record numbered in 2007 at ListNo 3, and U2 holds one numbered 2008-005.
    db.exec("insert into gMediCare (ComUnit_ID, ListNo, Care_No, RowNo) values ('U1', 3, '2007-004', 1)");
    db.exec("insert into gMediCare (ComUnit_ID, ListNo, Care_No, RowNo) values ('U2', 9, '2008-005', 4)");
    // %1 is the care number (empty for the first row) and %2 the goods; every call is an add ('A')
    // dated 2008-03-05.
    const QString call = "select CUR_NO from P_GMEDICARE('A', 'U1', 0, '%1', '2008-03-05', '%2', 1, 'B1', "
                         "'2009-12', 10, '合格', '', '养护', '张', '李', '2008-03-05', '', '', 0)";
    // The first row gets 2008-001: neither U1's 2007-004 nor U2's 2008-005 carries its counter
    // into U1's 2008 numbers.
    EXPECT_EQ(rowsOf(connection, call.arg("", "M1")), "2008-001");
    // Passing the number back puts the row into the same record, which hands back the same number.
    EXPECT_EQ(rowsOf(connection, call.arg("2008-001", "M2")), "2008-001");
    EXPECT_EQ(rowsOf(connection, call.arg("2008-001", "M3")), "2008-001");
    // ListNo goes on from U1's 3 (4, 5, 6), not from U2's 9, and RowNo counts 1 to 3 within the
    // record.
    EXPECT_EQ(rowsOf(connection, "select ListNo, RowNo, Material_ID, cast(Care_Date as date) from gMediCare "
                                 "where Care_No = '2008-001' order by ListNo"),
              "4/1/M1/2008-03-05 5/2/M2/2008-03-05 6/3/M3/2008-03-05");
}
