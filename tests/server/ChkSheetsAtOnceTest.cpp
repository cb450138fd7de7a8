// Two workstations save new stocktaking sheets of one unit at once, both
// having shown the same number while the sheets were entered. The second
// waits for the unit's lock while the first holds its transaction open with
// its lines written, then draws the next number and the next line numbers.

#include "server/SharedDatabase.h"

#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "documents/BillSave.h"
#include "inventory/ChkIn/ChkInSaveSql.h"

#include <gtest/gtest.h>

namespace chk_sheets_at_once_test {

inventory::ChkSheet sheetOf(const QString& checker) {
    inventory::ChkSheet sheet;
    sheet.unitId = "U1";
    sheet.number = "080305001";
    sheet.checkDate = "2008-03-05";
    sheet.storeId = "1";
    sheet.checker = checker;
    sheet.operatorName = "op";
    sheet.inputDate = "2008-03-06";
    for (int row = 1; row <= 3; ++row) {
        inventory::ChkLine line;
        line.row = row;
        line.code = "G" + QString::number(row);
        line.name = "龙井";
        line.book = "5";
        line.counted = "4";
        sheet.lines << line;
    }
    return sheet;
}

TEST(ChkSheetsAtOnce, TwoConnectionsDrawDistinctNumbersAndLineNumbers) {
    SharedDatabase db;
    ASSERT_EQ(db.error, QString());
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    db.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U1', '一店')");

    const SavedAtOnce run = saveTwoAtOnce(db, inventory::BuildChkSaveRequest(sheetOf("first")),
                                          inventory::BuildChkSaveRequest(sheetOf("second")));
    EXPECT_TRUE(run.held);
    EXPECT_TRUE(run.waited) << "the second save did not wait for the first";
    const TDBVar::BillSaveResult* results = run.results;
    ASSERT_TRUE(results[0].saved) << results[0].error.toStdString();
    ASSERT_TRUE(results[1].saved) << results[1].error.toStdString();
    EXPECT_EQ(results[0].number, "080305001");
    EXPECT_EQ(results[1].number, "080305002");
    EXPECT_EQ(
        db.scalar("select list(List_No || ':' || trim(Chk_No) || ':' || Row_No || ':' || Chk_Man, ' ') from "
                  "(select * from aCheck order by List_No)"),
        "1:080305001:1:first 2:080305001:2:first 3:080305001:3:first "
        "4:080305002:1:second 5:080305002:2:second 6:080305002:3:second");
}

} // namespace chk_sheets_at_once_test
