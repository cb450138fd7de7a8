// The clinic and drug-maintenance procedures on the embedded engine: medical
// records and their patients, the prescription register and maintenance
// records.

#include "support/ChainDatabase.h"

#include "schema/procedures/ProcedureRows.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using testdb::Group;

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
