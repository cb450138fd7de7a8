// Two workstations create the goods flow sheet of one month at once. Both
// found the month empty before the save; the second waits for the unit's
// lock while the first holds its transaction open with its rows written,
// then counts the month again inside its own save and is refused, writing
// nothing: the month is never stored twice.

#include "server/SharedDatabase.h"

#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "documents/BillSave.h"
#include "sales/MateFlow/MateFlowSql.h"

#include <gtest/gtest.h>

namespace flow_months_at_once_test {

mateflow::FlowSheet marchOf(const QString& remark) {
    mateflow::FlowSheet sheet;
    sheet.unitId = "U1";
    sheet.date = "2008-03-01";
    sheet.operatorName = "op";
    sheet.inputDate = "2008-03-06";
    for (const char* goods : {"01010001", "01010002"})
        sheet.rows.append({"C1", goods, "城东", "", "4", "12.5", "老王", "N", remark});
    return sheet;
}

TEST(FlowMonthsAtOnce, TwoConnectionsNeverStoreOneMonthTwice) {
    SharedDatabase db;
    ASSERT_EQ(db.error, QString());
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    db.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U1', '一店')");

    const auto build = [](const QString& remark) {
        return [remark](TDBVar::BillSaveRunner& runner) {
            return mateflow::BuildFlowSaveRequest(marchOf(remark), &runner);
        };
    };
    const SavedAtOnce run = saveTwoAtOnce(db, build("first"), build("second"));
    EXPECT_TRUE(run.held);
    EXPECT_TRUE(run.waited) << "the second save did not wait for the first";
    const TDBVar::BillSaveResult* results = run.results;
    ASSERT_TRUE(results[0].saved) << results[0].error.toStdString() << results[0].refusal.text.toStdString();
    EXPECT_FALSE(results[1].saved);
    EXPECT_TRUE(results[1].refused) << results[1].error.toStdString();
    EXPECT_EQ(results[1].refusal.text, "此年月已存在！");
    EXPECT_EQ(db.scalar("select list(trim(Material_ID) || ' ' || Remark) from (select * from aMateFlow order "
                        "by List_No)"),
              "01010001 first,01010002 first");
}

} // namespace flow_months_at_once_test
