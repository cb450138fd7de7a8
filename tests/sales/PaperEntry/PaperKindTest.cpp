// The role tables of the three sales papers: the columns the openers
// address exist where the roles put them, and the columns' captions, shown
// rules, colours and alignment follow the switches.

#include "sales/PaperEntry/PaperKind.h"
#include "documents/BillEntry/OpenerContract.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace salesdoc {
namespace {

// Each case ties one role of one kind to a column index and name. Every case also checks the
// kind's column count three ways: the name list, ColumnCount and IniKeys.
TEST(PaperKind, TheOpenersColumnsAreTheRolesColumns) {
    const struct {
        const char* opener;
        Kind kind;
        int count;
        Role role; // one role whose column the opener reads
        const char* name;
        int index;
    } cases[] = {
        {"OpenQuotation", Kind::Quotation, 17, Role::Num, "colPrice_Num", 8},
        {"OpenQuotation", Kind::Quotation, 17, Role::Row_Remark, "colRow_Remark", 15},
        {"OpenQuotation", Kind::Quotation, 17, Role::List_No, "colList_No", 16},
        {"OpenSalesContract", Kind::Contract, 20, Role::Num, "colPact_Num", 8},
        {"OpenSalesContract", Kind::Contract, 20, Role::Odd_Num, "colOdd_Num", 17},
        {"OpenSalesContract", Kind::Contract, 20, Role::List_No, "colList_No", 19},
        {"OpenHoldSlip", Kind::Hold, 19, Role::OutH_Num, "colOutH_Num", 15},
        {"OpenHoldSlip", Kind::Hold, 19, Role::Row_Remark, "colRow_Remark", 17},
        {"OpenHoldSlip", Kind::Hold, 19, Role::List_No, "colList_No", 18},
    };
    for (const auto& c : cases) {
        const QStringList names = ColumnNames(c.kind);
        // ASSERT rather than EXPECT: with a wrong count the index checks below would compare
        // shifted columns, so the test stops here.
        ASSERT_EQ(names.size(), c.count) << c.opener;
        EXPECT_EQ(ColumnCount(c.kind), c.count);
        // ColumnOf and RoleOf are checked as inverses. For example, the contract's Odd_Num goes to
        // 17, and 17 must give Odd_Num back.
        EXPECT_EQ(ColumnOf(c.kind, c.role), c.index) << c.name;
        EXPECT_EQ(names.value(c.index), c.name) << c.opener;
        EXPECT_EQ(RoleOf(c.kind, c.index), c.role) << c.name;
        // The contract's extra columns, its current column and the grid column of each line field
        // must all exist among the kind's names, at whatever index.
        const opener::Contract& contract = opener::contractOf(c.opener);
        QStringList wanted = contract.moreColumns;
        wanted << contract.currentColumn;
        for (const opener::LineField& field : contract.lines)
            wanted << field.gridColumn;
        for (const QString& column : wanted)
            EXPECT_TRUE(names.contains(column)) << c.opener << ": " << column.toStdString();
        // One width key per column, so keys and names line up index by index.
        EXPECT_EQ(IniKeys(c.kind).size(), c.count);
    }
}

TEST(PaperKind, TheQuotationsColumnsLookAsDescribed) {
    const QColor blue(Qt::blue), navy(0, 0, 128), red(Qt::red), black(Qt::black);
    // Column by column from 1: the width key, the colour (the unit price's
    // without the automatic discount) and the data rows' alignment.
    const struct {
        const char* key;
        QColor colour;
        int alignment;
    } columns[] = {{"iBar_No", blue, 0},    {"iID", black, 0},         {"iName", navy, 0},
                   {"iPattern", navy, 0},   {"iUnit", navy, 2},        {"iColor", navy, 2},
                   {"iSaveNum", red, 1},    {"iNum", black, 1},        {"iRetail_Price", black, 1},
                   {"iOut_Agio", black, 0}, {"iUnitPrice", navy, 1},   {"iAmt", navy, 1},
                   {"iFitPrice", navy, 1},  {"iCreate_Addr", navy, 0}, {"iRow_Remark", black, 0},
                   {"", black, 0}};
    // Index 0 is not checked here. The table covers columns 1 to 16, and column 16 (List_No in the
    // first test) has an empty key.
    const QStringList keys = IniKeys(Kind::Quotation);
    for (int col = 1; col <= 16; ++col) {
        const auto& c = columns[col - 1];
        EXPECT_EQ(keys.at(col), c.key) << col;
        EXPECT_EQ(CellColour(Kind::Quotation, col, false), c.colour) << col;
        EXPECT_EQ(CellAlignment(Kind::Quotation, col, 3), c.alignment) << col;
        // The third argument matters: with 0 every column gives 2, while with 3 each column gives
        // its own value from the table.
        EXPECT_EQ(CellAlignment(Kind::Quotation, col, 0), 2) << col;
    }
    EXPECT_EQ(CellColour(Kind::Quotation, 11, true), black);
    // Column 0 gives 2 even with 3.
    EXPECT_EQ(CellAlignment(Kind::Quotation, 0, 3), 2);
}

// The slip's issued quantity is red like the stock; the remainder is black.
TEST(PaperKind, TheSlipsIssuedAndRemainingColumnsLookAsDescribed) {
    const struct {
        int col;
        const char* key;
        QColor colour;
    } columns[] = {{7, "iSaveNum", Qt::red}, {15, "iOutH_Num", Qt::red}, {16, "iOdd_Num", Qt::black}};
    const QStringList keys = IniKeys(Kind::Hold);
    // All three slip columns share alignment 1 under 3, whatever their colour.
    for (const auto& c : columns) {
        EXPECT_EQ(keys.at(c.col), c.key) << c.col;
        EXPECT_EQ(CellColour(Kind::Hold, c.col, false), c.colour) << c.col;
        EXPECT_EQ(CellAlignment(Kind::Hold, c.col, 3), 1) << c.col;
    }
}

// Both switch sets carry the same three words. Only the set copied into on adds the parameters and
// flags.
TEST(PaperKind, SwitchesDecideCaptionsAndShownColumns) {
    GridSwitches off;
    off.goodsWord = "药品";
    off.agioWord = "折扣";
    off.originWord = "产 地";
    GridSwitches on = off;
    on.para = {{"ScanBar", "Y"},
               {"SelfNoOnScan", "Y"},
               {"CacuFitPrice", "Y"},
               {"ViewCreate_Addr", "Y"},
               {"ViewRow_Remark", "Y"}};
    on.concise = true;
    on.p2 = true;
    on.p5 = true;
    on.hideColour = true;
    // Renders the quotation grid as one string: each column's caption, or "-" where it is hidden,
    // joined by '|'.
    const auto face = [](const GridSwitches& s) {
        QStringList out;
        for (const Column& column : Columns(Kind::Quotation, s))
            out << (column.shown ? column.caption : "-");
        return out.join('|');
    };
    // With the switches off, only columns 1 to 7 show, and columns 1 and 2 take the goods word
    // into their captions.
    EXPECT_EQ(face(off), "-|药品编号|药品名称|规格型号|单位|颜色|总库存数|数量|-|-|-|-|-|-|-|-");
    // Switched on, column 0 shows and column 1 hides. Column 5 hides, and columns 8 to 14 show.
    // Column 9's caption is the agio word and column 13's the origin word, and the last column
    // stays hidden in both sets.
    EXPECT_EQ(
        face(on),
        "自设编号|-|药品名称|规格型号|单位|-|总库存数|数量|零售单价|折扣|单价|金额|优惠额|产 地|备　注|-");
}

TEST(PaperKind, TheBusinessTypeRetitlesThePriceColumn) {
    const struct {
        QString id;
        QString name;
        QString title;
    } cases[] = {{"1", "批发", "批发价"},
                 {"5", "销售退货", "零售价"},
                 {"2", "零售", "零售价"},
                 {"3", "会员价", "会员价"},
                 {"4", "优惠", "优惠价"}};
    // Ids 2 and 5 get the same title although their names differ. For id 3 the title equals the
    // name.
    for (const auto& c : cases)
        EXPECT_EQ(BizTypePriceTitle(c.id, c.name), c.title) << c.name.toStdString();
}

} // namespace
} // namespace salesdoc
