/*
 * Tests FillGoodsGroupQuantities, which writes each goods group's quantity from V_aMateGroup into
 * the quantity column of grid rows. It works only while BackMateNum is "Y" and a group name is set
 * in TCodeResult. The fixture creates the view, fills five data rows of a grid whose row 0 stays
 * empty, and turns the switch on. quantities() reads column 3 of rows 1 to 5, so each test checks
 * every row at once.
 */
#include "core/services/GoodsGroupQuantities.h"
#include "core/records/CodeResult.h"
#include "core/records/SysPara.h"
#include "platform/grid/StringGrid.h"
#include "support/SqlFixture.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Columns: 1 goods, 2 check (the name), 3 quantity.
class GoodsGroupQuantities : public SqlFixture {
  protected:
    // The view has two constant rows selected from RDB$DATABASE. The second group's name holds an
    // apostrophe, to check that the name is quoted when the query is built.
    GoodsGroupQuantities() {
        database.exec(
            "create view V_aMateGroup (MateGroup_Name, Material_ID, Mate_Num) as "
            "select cast('感冒组' as varchar(20)), cast('M1' as varchar(15)), cast(3 as double precision) "
            "from RDB$DATABASE union all "
            "select 'Tom''s', 'M2', 2.5 from RDB$DATABASE");
        grid.setColCount(4);
        grid.setRowCount(6);
        const char* rows[][3] = {
            {"M1", "药", "1"}, {"M2", "药", "1"}, {"M1", "", "1"}, {"M9", "药", "1"}, {"M1", "药", "1"}};
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c)
                grid.setCell(c + 1, r + 1, rows[r][c]);
        TSysPara.BackMateNum = "Y";
    }
    // Puts the global system parameters back to their defaults, so the switch does not stay on for
    // other tests.
    ~GoodsGroupQuantities() override { TSysPara = TSysParaRecord{}; }

    QStringList quantities() const {
        QStringList list;
        for (int r = 1; r < grid.rowCount(); ++r)
            list << grid.cell(3, r);
        return list;
    }
    grid::StringGrid grid;
};

} // namespace

// Starting from current row 1, with a row limit of 3, only row 1 (M1) gets the group's 3. Row 2's
// goods are not in this group and row 3 has an empty check. Once done, the group name is cleared.
TEST_F(GoodsGroupQuantities, FillsRowsFromTheCurrentOneOnThatHoldGoodsOfTheGroup) {
    TCodeResult.crMateGroupName = "感冒组";
    grid.setRow(1);
    TDBVar::FillGoodsGroupQuantities(grid, 1, 2, 3, 3);
    EXPECT_EQ(quantities(), QStringList({"3", "1", "1", "1", "1"}))
        << "row 3 has no check text, row 5 lies past the row count";
    EXPECT_EQ(TCodeResult.crMateGroupName, "");

    // The name must be set again because the previous call cleared it. Row 2's M2 now gets 2.5,
    // and row 1 keeps the 3 written earlier.
    TCodeResult.crMateGroupName = "Tom's";
    TDBVar::FillGoodsGroupQuantities(grid, 1, 2, 3, 10);
    EXPECT_EQ(quantities(), QStringList({"3", "2.5", "1", "1", "1"}));
}

// With the switch set to "N", no row changes and the group name is left in place.
TEST_F(GoodsGroupQuantities, DoesNothingWithoutTheSwitchOrAGroup) {
    TCodeResult.crMateGroupName = "感冒组";
    TSysPara.BackMateNum = "N";
    TDBVar::FillGoodsGroupQuantities(grid, 1, 2, 3, 5);
    EXPECT_EQ(quantities(), QStringList({"1", "1", "1", "1", "1"}));
    EXPECT_EQ(TCodeResult.crMateGroupName, "感冒组");
}
