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
    return QString("select RLTNO from P_gRecHis('%1', 'U1', '%2', '2008-03-05', '2008-03-05 10:00', "
                   "'初诊', '%3', '张三拼音缩写超过十个字符', '%4', '%6', '汉', '已婚', 'M1', 'E1', "
                   "'单位', '123', '地址', '510000', 2, 'ID1', '主诉', '现病史', '既往史', "
                   "'药物史', '个人史', '婚育史', '月经史', '家族史', '体检', '辅检', '治疗', "
                   "'王医生', '%5', '2008-03-05 11:00', 'VIP1', '初诊断', '医嘱', '西诊断', "
                   "'西医嘱', '')")
        .arg(action, recordNo, patient, sex, inputMan, age);
}

struct RecordNumberCase {
    const char* name;
    QStringList fixture;
    QString expected;
};

const QString recordRow = "insert into gRecHis (ComUnit_ID, RecMedi_No) values ";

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
        ChainDatabase db(Group::Drug);
        for (const QString& sql : c.fixture)
            db.exec(sql);
        const QSqlDatabase connection = db.database.connection();
        EXPECT_EQ(rowsOf(connection, recHisCall("A", "", "张三", "男")), c.expected);
        EXPECT_EQ(
            rowsOf(connection, "select Recipe_No, wRecipe_No, Fee_No from gRecHis where RecMedi_No = '" +
                                   c.expected + "'"),
            "ZC" + c.expected + "/XC" + c.expected + "/FY" + c.expected);
    }
}

namespace {

struct PatientCase {
    const char* name;
    QStringList clients; // ComUnit_ID, Client_ID, Client_Name, Sex
    QString expected;    // the record's client code, then the number of clients
};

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
        const QString patient = "select (select Client_ID from gRecHis), count(*) from aClient "
                                "where Client_Name = '张三'";
        EXPECT_EQ(rowsOf(connection, patient), c.expected);
    }
}

TEST(ClinicProcedures, ANewPatientIsAClientOfTheRecordsUnit) {
    ChainDatabase db(Group::Drug);
    const QSqlDatabase connection = db.database.connection();
    EXPECT_EQ(rowsOf(connection, recHisCall("A", "", "张三", "男")), "20080305001");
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
    EXPECT_EQ(rowsOf(connection, recHisCall("E", "20080305001", "张三", "男", "改录入员", "31")),
              "20080305001");
    EXPECT_EQ(rowsOf(connection,
                     "select RecMedi_No, Age, Input_Man, Input_Date, Recipe_No, wRecipe_No, Fee_No "
                     "from gRecHis"),
              "20080305001/31/录入员/2008-03-05T11:00:00.000/ZC20080305001/XC20080305001/FY20080305001");
}

namespace {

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
    db.exec("insert into gRecipe (ComUnit_ID, List_No, Recipe_No) values ('U2', 4, '4')");
    EXPECT_EQ(rowsOf(connection, recipeCall("A", "U1", 0, "甲", "XS1")), "5");
    EXPECT_EQ(rowsOf(connection, recipeCall("A", "U2", 0, "乙", "XS2")), "6");
    // An edit leaves the register number and the outbound bill it went to.
    EXPECT_EQ(rowsOf(connection, recipeCall("E", "U1", 5, "丙", "XS9")), "5");
    EXPECT_EQ(rowsOf(connection, "select ComUnit_ID, List_No, Recipe_No, Sick_Name, OutBase_No, "
                                 "cast(PerOut_Date as date) from gRecipe where List_No > 4 order by List_No"),
              "U1/5/5/丙/XS1/2008-03-06 U2/6/6/乙/XS2/2008-03-06");
}

TEST(ClinicProcedures, MaintenanceRecordsTakeANumberAndTheirRowsCount) {
    ChainDatabase db(Group::Drug);
    const QSqlDatabase connection = db.database.connection();
    db.exec("insert into gMediCare (ComUnit_ID, ListNo, Care_No, RowNo) values ('U1', 3, '2007-004', 1)");
    db.exec("insert into gMediCare (ComUnit_ID, ListNo, Care_No, RowNo) values ('U2', 9, '2008-005', 4)");
    const QString call = "select CUR_NO from P_GMEDICARE('A', 'U1', 0, '%1', '2008-03-05', '%2', 1, 'B1', "
                         "'2009-12', 10, '合格', '', '养护', '张', '李', '2008-03-05', '', '', 0)";
    EXPECT_EQ(rowsOf(connection, call.arg("", "M1")), "2008-001");
    EXPECT_EQ(rowsOf(connection, call.arg("2008-001", "M2")), "2008-001");
    EXPECT_EQ(rowsOf(connection, call.arg("2008-001", "M3")), "2008-001");
    EXPECT_EQ(rowsOf(connection, "select ListNo, RowNo, Material_ID, cast(Care_Date as date) from gMediCare "
                                 "where Care_No = '2008-001' order by ListNo"),
              "4/1/M1/2008-03-05 5/2/M2/2008-03-05 6/3/M3/2008-03-05");
}
