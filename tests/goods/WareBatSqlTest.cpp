// The batch goods grid without a window: which columns show, the code steps,
// statement texts with quoted values, and the price arithmetic.

#include "goods/WareBat/WareBatSql.h"

#include "core/text/DisplayFormats.h"

#include <algorithm>
#include <functional>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace warebat;

// Indexes of the shown columns in Columns order, leaving out the Key and Code kinds.
QList<int> shownColumns(const Switches& s) {
    QList<int> shown;
    for (const batch::Column& c : Columns(s))
        if (c.shown && c.kind != batch::ColumnKind::Key && c.kind != batch::ColumnKind::Code)
            shown << c.index;
    return shown;
}

TEST(BatchGoodsColumns, SwitchesRightsAndProductKindDecideWhatShows) {
    // Shown with default switches. Each case below adds columns to this set and removes others
    // from it.
    const QList<int> always = {cMaterial_Name, cMaterial_Pattern, cUnit_Name, cColor_Name, cReg_Mark,
                               cWare_No,       cLowest_Num,       cTop_Num,   cM_Weight,   cDef_Num,
                               cmFix_Per,      cMate_PrizeFix,    cmRemark};
    Switches plain;
    EXPECT_EQ(shownColumns(plain), always);
    // The column list always has 40 entries; switches only change which of them show.
    EXPECT_EQ(Columns(plain).size(), 40);

    // Each case applies one set of switches to a fresh Switches and compares the result with
    // "always" after the changes.
    const struct {
        const char* name;
        std::function<void(Switches&)> set;
        QList<int> added, removed;
    } cases[] = {
        {"drug kinds",
         [](Switches& s) { s.productKind = '3'; },
         {cGen_Name, cAuthorize_No, cReagentType_Name, cMediInsure_No, cSelfPay_Type, cSelfPay_Rate},
         {}},
        {"first price needs its switch and the cost right",
         [](Switches& s) {
             // The first-price switch shows first and cost price only together with the p1 right.
             // The next case sets the switch without the right and adds nothing.
             s.para["ViewFirstPrice"] = "Y";
             s.p1 = true;
         },
         {cFirst_Price, cCost_Price},
         {}},
        {"first price switch without the right", [](Switches& s) { s.para["ViewFirstPrice"] = "Y"; }, {}, {}},
        {"wholesale discount shows discount and after-discount cost",
         [](Switches& s) { s.para["InIsJobAgio"] = "Y"; },
         {cIn_Agio, cWork_Price},
         {}},
        {"hidden colour, weight and commissions",
         [](Switches& s) {
             s.hideColour = true;
             s.para["HideWeight"] = "Y";
             s.para["HideSellorRate"] = "Y";
             s.para["HideSellorFix"] = "Y";
         },
         {},
         {cColor_Name, cM_Weight, cmFix_Per, cMate_PrizeFix}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Switches s;
        c.set(s);
        QList<int> expected = always;
        for (int col : c.removed)
            expected.removeAll(col);
        expected += c.added;
        // Sorted because shownColumns follows the column order, which the expected indexes ascend
        // with.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shownColumns(s), expected);
    }
    const QList<batch::Column> columns = Columns(plain);
    EXPECT_EQ(columns.last().title, " 备注 ") << "titles are literal";
    // The list is offset by one from the column constants. The self-pay category has a limit of 6,
    // which the grid check on 7 bytes relies on.
    EXPECT_EQ(columns[cSelfPay_Type - 1].limit, 6);
}

TEST(BatchGoodsCodes, NextCodeAndCollisionPadding) {
    // The last four digits count up: 0041 becomes 0042, and 0999 becomes 1000 while the class
    // prefix stays.
    EXPECT_EQ(NextBatchCode("01030041"), "01030042");
    EXPECT_EQ(NextBatchCode("FW010999"), "FW011000");
    // 9999 has no successor, and a non-digit tail gives empty as well.
    EXPECT_EQ(NextBatchCode("01039999"), "") << "past 9999 the class is full";
    EXPECT_EQ(NextBatchCode("0103AB12"), "");
    // A code that lost its leading zero is padded: 7 digits become 8. With the flag, 9 digits
    // become 10.
    EXPECT_EQ(PadCollisionCode("1050008", false), "01050008");
    EXPECT_EQ(PadCollisionCode("102050008", true), "0102050008");
    EXPECT_EQ(PadCollisionCode("102050008", false), "102050008");
    // The SQL Server form only takes all-digit ids, doubles the quote in the big class, and
    // excludes class FW.
    EXPECT_EQ(
        BuildCollisionMaxSql(SqlDialect::SqlServer, "0'1"),
        " select max(case when Material_ID<>'' and Material_ID not like '%[^0-9]%' then cast(Material_ID as "
        "bigint) end)+1 from aMaterial where Material_BigType = '0''1' and Material_BigType<>'FW' ");
}

TEST(BatchGoodsStatements, ValuesAreQuoted) {
    EXPECT_EQ(BuildTinyClassNameSql("01", "-", "0'3", false),
              "select MaterialTinyType_Name from cMaterialTinyType  where MaterialBigType_ID='01' and "
              "MaterialTinyType_ID='0''3'");
    EXPECT_EQ(BuildReagentInsertSql("3", "O'片"),
              "insert into cReagentType(ReagentType_ID,ReagentType_Name) values('3','O''片')");
    // A row of ColCount empty cells, with only the id and a name that has blanks and a quote
    // filled in.
    QStringList cells(ColCount);
    cells[cMaterial_ID] = "01030001";
    cells[cMaterial_Name] = " O'Neil ";
    // The name is trimmed and its quote doubled, and the last argument closes the statement.
    const QString sql = BuildBatchInsertSql(cells, {"01", "-", "03", false}, "2006-01-20", ";");
    EXPECT_TRUE(sql.startsWith(" insert into aMaterial(Material_ID,Material_Name,Material_BigType,"));
    EXPECT_TRUE(sql.contains(")  values('01030001','O''Neil','01','03',"));
    EXPECT_TRUE(sql.endsWith(",'')"
                             ";"));
    // Counts the column names before the values list: 48.
    EXPECT_EQ(sql.section(")  values(", 0, 0).count(',') + 1, 48);
}

TEST(BatchGoodsPrices, RecalcFollowsTheSwitches) {
    // The expected amounts go through the display format, as RecalcRowPrices returns them.
    const auto money = [](double v) { return TMVars::FormatAmount(v); };
    const struct {
        const char* name;
        PriceSwitches switches;
        RowPrices expected;
    } cases[] = {
        {"no switch", {}, {"10", "7"}},
        {"after-discount from retail", {true, false, false}, {"10", money(8)}},
        {"after-discount from wholesale", {false, true, false}, {"10", money(7.2)}},
        {"retail from cost and percentage, discount from the old retail",
         {true, false, true},
         {money(7.5), money(8)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The results fit the arguments read as cost 5, retail 10, wholesale 9, discount 0.8,
        // percentage 50 and after-discount 7. From retail: 10 × 0.8 = 8. From wholesale: 9 × 0.8 =
        // 7.2. From cost: 5 × 1.5 = 7.5, with the after-discount price taken from the old retail,
        // 10 × 0.8 = 8. With no switch both texts are returned unchanged.
        const RowPrices p = RecalcRowPrices(c.switches, "5", "10", "9", "0.8", "50", "7");
        EXPECT_EQ(p.retail, c.expected.retail);
        EXPECT_EQ(p.workPrice, c.expected.workPrice);
    }
}

} // namespace
