/*
 * Tests grid::saveLayout and grid::loadLayout, which write a DataGrid's column order, widths,
 * visibility, tags, colours and bands to a named IniFile section and read them back onto a freshly
 * designed grid. describe() turns a grid into one string, each column as
 * fieldName:width:visible:tag:band:colour and each band as its caption with + or -, so a round
 * trip is checked by comparing two strings. Loading returns false for a missing section and skips
 * listed columns the grid lacks.
 */
#include "platform/grid/DataGridLayout.h"
#include "platform/grid/DataGrid.h"
#include "platform/sys/IniFile.h"

#include <QTemporaryDir>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The grid as a form designs it: two bands, four columns.
void design(grid::DataGrid& g) {
    g.setObjectName("dxDBGrid1");
    g.bands() = {{"基本", true}, {"金额", true}};
    g.addColumn("NAME", "名称");
    g.addColumn("QTY", "数量");
    g.addColumn("PRICE", "单价").band = 1;
    g.addColumn("AMT", "金额").band = 1;
}

QString describe(const grid::DataGrid& g) {
    QStringList parts;
    for (int i = 0; i < g.columnCount(); ++i) {
        const grid::DataGridColumn& c = g.column(i);
        parts << QString("%1:%2:%3:%4:%5:%6")
                     .arg(c.fieldName)
                     .arg(c.width)
                     .arg(c.visible)
                     .arg(c.tag)
                     .arg(c.band)
                     .arg(c.color.isValid() ? c.color.name() : "-");
    }
    for (const grid::DataGridBand& b : g.bands())
        parts << b.caption + (b.visible ? "+" : "-");
    return parts.join(' ');
}

TEST(DataGridLayout, RoundTripsOrderWidthsVisibilityTagsColoursAndBands) {
    QTemporaryDir dir;
    grid::DataGrid arranged;
    design(arranged);
    // AMT moves to the front, so indexes 0 to 3 now mean AMT, NAME, QTY, PRICE.
    arranged.moveColumn(3, 0);
    arranged.column(0).width = 123;
    arranged.column(0).tag = grid::TagLocked;
    arranged.column(0).color = QColor(255, 128, 128);
    arranged.column(1).visible = false;
    arranged.column(1).tag = grid::TagUserHidden;
    arranged.column(2).visible = false;
    arranged.column(2).band = 1;
    // With QTY moved to band 1, band 0 holds only the hidden NAME, so hideEmptyBands hides 基本 and
    // keeps 金额 shown.
    arranged.hideEmptyBands();
    ASSERT_EQ(describe(arranged),
              "AMT:123:1:6:1:#ff8080 NAME:64:0:8:0:- QTY:64:0:0:1:- PRICE:64:1:0:1:- 基本- 金额+");
    sys::IniFile file(dir.path() + "/kJHMXCX.Fld");
    grid::saveLayout(arranged, file, "QryAuditor_F_dxDBGrid1");
    ASSERT_TRUE(file.save());

    sys::IniFile read(file.path());
    ASSERT_TRUE(read.load());
    grid::DataGrid reopened;
    design(reopened);
    EXPECT_FALSE(grid::loadLayout(reopened, read, "Other_F_dxDBGrid1")) << "another form's grid";
    ASSERT_TRUE(grid::loadLayout(reopened, read, "QryAuditor_F_dxDBGrid1"));
    EXPECT_EQ(describe(reopened), describe(arranged));
}

TEST(DataGridLayout, NewColumnsKeepTheirPlaceAndSystemHiddenOnesStayHidden) {
    QTemporaryDir dir;
    sys::IniFile file(dir.path() + "/a.Fld");
    // The section lists AMT, a column this grid lacks, and NAME; QTY and PRICE are not listed and
    // keep their designed places after those.
    file.setValue("F_dxDBGrid1", "Columns", "dxDBGrid1AMT,dxDBGrid1GONE,dxDBGrid1NAME");
    file.setValue("F_dxDBGrid1", "dxDBGrid1AMT", "90,1,0,1,");
    file.setValue("F_dxDBGrid1", "dxDBGrid1NAME", "70,1,0,0,");
    grid::DataGrid g;
    design(g);
    // AMT is made system hidden and stays hidden although its stored entry is read in, width 90
    // and band included.
    g.column(3).visible = false;
    g.column(3).minWidth = grid::SystemHiddenMinWidth;
    ASSERT_TRUE(grid::loadLayout(g, file, "F_dxDBGrid1"));
    EXPECT_EQ(describe(g), "AMT:90:0:0:1:- NAME:70:1:0:0:- QTY:64:1:0:0:- PRICE:64:1:0:1:- 基本+ 金额+");
}

} // namespace
