/*
 * Exercises grid::DataGrid over a db::Dataset read from a temporary Firebird table: sorting,
 * grouping with group summaries, footers, filters, timestamp texts, mouse and key handling, paged
 * reading and column widths. The fixture fills table G with four goods and binds the grid to an
 * open dataset, so the grid's columns are made from the dataset's fields. Tests that change rows
 * reopen the dataset and then call refresh so the grid rebuilds. Several checks read the dataset
 * directly to show that sorting, grouping and filtering in the grid leave its order and records as
 * they were.
 */
#include "platform/grid/DataGrid.h"
#include "platform/db/Dataset.h"
#include "platform/db/PageSql.h"
#include "support/TempDatabase.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Four goods in two kinds, with a null quantity and a null amount.
class DataGridTest : public testing::Test {
  protected:
    // Rows go in as 甲, 乙, 丙, 丁, the dataset's order, with QTY 1, 2, 3, null and AMT 10.5, null,
    // 1000.25, 2; the sort, sum and filter checks below are traced from these numbers.
    void SetUp() override {
        database.exec("create table G (NAME varchar(20), KIND varchar(10), QTY integer, AMT numeric(18,2))");
        database.exec("insert into G values ('甲', 'A', 1, 10.5)");
        database.exec("insert into G values ('乙', 'B', 2, null)");
        database.exec("insert into G values ('丙', 'A', 3, 1000.25)");
        database.exec("insert into G values ('丁', 'B', null, 2)");
        rows.setSql("select * from G");
        ASSERT_TRUE(rows.open()) << rows.lastError().toStdString();
        grid.setObjectName("dxDBGrid1");
        grid.setDataset(&rows);
    }

    // Gives the visible rows from top to bottom: a group row, whose recordAt is below zero, as its
    // heading in brackets, and a record row as its column 0 text.
    QStringList names() const {
        QStringList shown;
        for (int row = 0; row < grid.rowCount(); ++row)
            shown << (grid.recordAt(row) < 0 ? "[" + grid.groupText(row) + "]"
                                             : grid.cellText(grid.recordAt(row), 0));
        return shown;
    }

    TempDatabase database;
    // Declared after database so the connection exists when this member is built; swapping the two
    // would build the dataset on a connection not yet made.
    db::Dataset rows{database.connection()};
    grid::DataGrid grid;
};

TEST_F(DataGridTest, SortsGroupsAndSumsWithoutTouchingTheDataset) {
    ASSERT_EQ(grid.columnCount(), 4);
    EXPECT_EQ(grid.column(3).name, "dxDBGrid1AMT") << "named after the grid and the field";

    // Descending by QTY gives 3, 2, 1 and then the null, so the grid puts nulls last when
    // descending and first when ascending.
    grid.sortBy("dxDBGrid1QTY", Qt::DescendingOrder);
    EXPECT_EQ(names(), QStringList({"丙", "乙", "甲", "丁"}));
    grid.sortBy("dxDBGrid1QTY", Qt::AscendingOrder);
    EXPECT_EQ(names(), QStringList({"丁", "甲", "乙", "丙"})) << "nulls first";

    // Row 2 of the ascending order 丁, 甲, 乙, 丙 is 乙.
    grid.setFocusedRow(2);
    ASSERT_EQ(grid.cellText(grid.focusedRecord(), 0), "乙");
    // Group A sums 10.5 + 1000.25 = 1010.75 and group B null + 2 = 2.00 in the 0.00 format. B's
    // QTY count is 2 although 丁's quantity is null, so a count counts records, not values. Each
    // group keeps the ascending QTY sort: 丁 with its null before 乙 with 2.
    grid.setGroupSummary({{"AMT", grid::SummaryKind::Sum, "0.00"}, {"QTY", grid::SummaryKind::Count, ""}});
    grid.groupBy("dxDBGrid1KIND");
    EXPECT_EQ(names(), QStringList({"[KIND : A  (AMT: 1010.75  QTY: 2)]", "甲", "丙",
                                    "[KIND : B  (AMT: 2.00  QTY: 2)]", "丁", "乙"}));
    EXPECT_EQ(grid.cellText(grid.focusedRecord(), 0), "乙") << "the focus stays on its record";

    // Collapsing group 0 keeps its heading and hides its two records.
    grid.setGroupExpanded(0, false);
    EXPECT_EQ(names(), QStringList({"[KIND : A  (AMT: 1010.75  QTY: 2)]", "[KIND : B  (AMT: 2.00  QTY: 2)]",
                                    "丁", "乙"}));
    // The lower case name still finds the grouped column.
    grid.ungroup("dxdbgrid1kind");
    EXPECT_EQ(names(), QStringList({"丁", "甲", "乙", "丙"}));
    EXPECT_EQ(rows.textAt(0, 0), "甲") << "the dataset keeps its order";
}

// The database puts the null quantity first when descending; the grid's own
// descending sort puts it last, so the rows tell who sorted them.
TEST_F(DataGridTest, ASortByTheDatabaseShowsOnTheTitleKeepingTheDatasetsOrderThroughARefresh) {
    // A grid sort is set first; showSortedBy then marks the title with the database's order, and
    // refresh keeps the reopened dataset's rows as they come: 丁 with its null, 丙, 乙, 甲.
    grid.sortBy("dxDBGrid1NAME", Qt::AscendingOrder);
    rows.setSql("select * from G order by QTY desc nulls first");
    ASSERT_TRUE(rows.open()) << rows.lastError().toStdString();
    grid.showSortedBy("dxDBGrid1QTY", Qt::DescendingOrder);
    grid.refresh();
    EXPECT_EQ(names(), QStringList({"丁", "丙", "乙", "甲"}));
    EXPECT_EQ(grid.sortColumn(), "dxDBGrid1QTY");
    EXPECT_EQ(grid.sortOrder(), Qt::DescendingOrder);
    EXPECT_TRUE(grid.sortedByDataset());

    grid.resize(500, 300);
    grid.show();
    // Column 2 is QTY; the click sorts in the grid, ascending with nulls first, although the title
    // showed descending.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.titleRect(2).center());
    EXPECT_EQ(names(), QStringList({"丁", "甲", "乙", "丙"})) << "a click of its own sorts in the grid";
    EXPECT_FALSE(grid.sortedByDataset());
}

TEST_F(DataGridTest, FooterCountsRecordsAndSumsNumbersInItsFormat) {
    // Count on QTY gives 4, the null quantity included; sum on AMT gives 10.5 + 1000.25 + 2 =
    // 1012.75, shown with a thousands separator.
    grid.column(2).footerKind = grid::SummaryKind::Count;
    grid.column(3).footerKind = grid::SummaryKind::Sum;
    grid.column(3).footerFormat = "#,##0.00";
    grid.columnsChanged();
    EXPECT_EQ(grid.footerText(0), "");
    EXPECT_EQ(grid.footerText(2), "4");
    EXPECT_EQ(grid.footerText(3), "1,012.75");

    // Only 丙 has AMT over 100, and 乙's null AMT is not deleted, so 3 records remain and the sum is
    // 10.5 + 2.
    database.exec("delete from G where AMT > 100");
    ASSERT_TRUE(rows.open());
    grid.refresh();
    EXPECT_EQ(grid.footerText(2), "3");
    EXPECT_EQ(grid.footerText(3), "12.50");
}

TEST_F(DataGridTest, AverageFooterIsTheMeanOverTheRowsAndZeroWithoutRows) {
    // The mean divides 1012.75 by all 4 records, the null amount among them, giving 253.1875 shown
    // as 253.19; over the 3 amounts that are not null it would be 337.58.
    grid.column(3).footerKind = grid::SummaryKind::Average;
    grid.column(3).footerFormat = "0.00";
    grid.columnsChanged();
    EXPECT_EQ(grid.footerText(3), "253.19");

    database.exec("delete from G");
    ASSERT_TRUE(rows.open());
    grid.refresh();
    EXPECT_EQ(grid.footerText(3), "0.00");
}

// A sum in a money format adds every amount at four decimals exactly, in the
// footer and in each group; the doubles the database hands over would lose
// the half cent after a hundred thousand cents, and show 0.1 + 0.2 with its
// binary tail where no format of the sum's own rounds it away. A quantity
// keeps its doubles' sum, decimals past the fourth included.
TEST_F(DataGridTest, MoneySumsAreExactAndQuantitySumsKeepTheirDecimals) {
    database.exec("create table TEN (D integer)");
    for (int d = 0; d < 10; ++d)
        database.exec(QString("insert into TEN values (%1)").arg(d));
    database.exec(
        "create table S (CASE_NO integer, KIND varchar(2), AMT numeric(18,4), QTY double precision)");
    // Five cross joins of the ten-row table give 100000 rows of 0.01 for case 1, kind A; with B's
    // 0.005 the footer sum is 1000.005, shown as 1,000.01, and B alone rounds 0.005 up to 0.01.
    database.exec("insert into S select 1, 'A', 0.01, null from TEN a, TEN b, TEN c, TEN d, TEN e");
    database.exec("insert into S values (1, 'B', 0.005, null)");
    // Case 2 has AMT 0.1 and 0.2 in kind A and null in B, and QTY 0.00004 in each row, so A's
    // quantity is 0.00008 and the whole is 0.00012.
    for (const char* row : {"(2, 'A', 0.1, 0.00004)", "(2, 'A', 0.2, 0.00004)", "(2, 'B', null, 0.00004)"})
        database.exec(QString("insert into S values %1").arg(row));

    // In case 4, 0.00012 shows as 0.0001 and B's 0.00004 as 0 under 0.####, the sum being taken
    // before rounding; rounding each row first would give 0. In case 3 the sum 0.3 shows without
    // the binary tail of 0.1 + 0.2 in doubles.
    struct Case {
        int caseNo;
        const char* field;
        const char* footerFormat;  // empty: the field's own display format decides
        const char* displayFormat; // the field's
        const char* footer;
        const char* groups; // the group headings, joined by " | "
    } cases[] = {
        {1, "AMT", "###,##0.00", "", "1,000.01", "KIND : A  (AMT: 1,000.00) | KIND : B  (AMT: 0.01)"},
        {2, "AMT", "#####0.00", "", "0.30", "KIND : A  (AMT: 0.30) | KIND : B  (AMT: 0.00)"},
        {2, "AMT", "", "#####0.00", "0.3", "KIND : A  (AMT: 0.3) | KIND : B  (AMT: 0)"},
        {2, "QTY", "0.####", "", "0.0001", "KIND : A  (QTY: 0.0001) | KIND : B  (QTY: 0)"},
    };
    for (const Case& c : cases) {
        const QString what = QString("case %1, %2 in \"%3\"").arg(c.caseNo).arg(c.field).arg(c.footerFormat);
        grid::DataGrid sums;
        db::Dataset shown{database.connection()};
        shown.setSql(QString("select KIND, %1 from S where CASE_NO = %2").arg(c.field).arg(c.caseNo));
        ASSERT_TRUE(shown.open()) << shown.lastError().toStdString();
        shown.setDisplayFormat(1, c.displayFormat);
        sums.setDataset(&shown);
        sums.column(1).footerKind = grid::SummaryKind::Sum;
        sums.column(1).footerFormat = c.footerFormat;
        sums.columnsChanged();
        sums.refresh();
        EXPECT_EQ(sums.footerText(1), QString::fromUtf8(c.footer)) << what.toStdString();

        // The group summary takes the footer's format, so headings and footer round the same sums
        // alike.
        sums.setGroupSummary({{c.field, grid::SummaryKind::Sum, c.footerFormat}});
        sums.groupBy(sums.column(0).name);
        QStringList headings;
        // everyRow marks a group row with a group index of zero or more, so only those rows give
        // headings.
        for (const grid::DataGridRows::Row& row : sums.everyRow()) {
            if (row.group >= 0)
                headings << sums.groupHeading(row.group);
        }
        EXPECT_EQ(headings.join(" | "), QString::fromUtf8(c.groups)) << what.toStdString();
    }
}

TEST_F(DataGridTest, ATimestampShowsItsTimeOnlyWhenItHasOne) {
    rows.setSql("select cast('2027-06-30 00:00:00' as timestamp) as DAY_ONLY, "
                "cast('2027-06-30 08:15:00' as timestamp) as WITH_TIME from rdb$database");
    ASSERT_TRUE(rows.open());
    grid::DataGrid dates;
    dates.setDataset(&rows);
    // Midnight counts as no time, so DAY_ONLY shows only its date while WITH_TIME shows its time
    // too.
    EXPECT_EQ(dates.cellText(0, 0), "2027-06-30");
    EXPECT_EQ(dates.cellText(0, 1), "2027-06-30 08:15:00");
    EXPECT_EQ(rows.textAt(0, 0), "2027-06-30 00:00:00") << "values read by the program keep their time";

    dates.column(0).showsTime = true;
    EXPECT_EQ(dates.cellText(0, 0), "2027-06-30 00:00:00") << "an entry time keeps its midnight";
}

TEST_F(DataGridTest, TitlesSortOnClickGroupWhenDraggedToThePanelAndMove) {
    // The group panel has to be visible for a title dragged onto it to group.
    grid.setGroupPanelVisible(true);
    grid.resize(500, 300);
    grid.show();
    QWidget* view = grid.viewport();
    auto drag = [&](QPoint from, QPoint to) {
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        QTest::mouseMove(view, (from + to) / 2);
        QTest::mouseMove(view, to);
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    };
    const QPoint qtyTitle = grid.titleRect(2).center();
    // Column 2 is QTY; one click sorts ascending with nulls first, and a second click turns it
    // descending.
    QTest::mouseClick(view, Qt::LeftButton, {}, qtyTitle);
    EXPECT_EQ(names(), QStringList({"丁", "甲", "乙", "丙"}));
    QTest::mouseClick(view, Qt::LeftButton, {}, qtyTitle);
    EXPECT_EQ(grid.sortOrder(), Qt::DescendingOrder);

    drag(grid.titleRect(1).center(), grid.groupPanelRect().center());
    EXPECT_EQ(grid.groupColumns(), QStringList({"dxDBGrid1KIND"}));
    // Grouped by KIND the grid shows two headings and four records, 6 rows.
    EXPECT_EQ(grid.rowCount(), 6);
    // The drag starts at x = 20 inside the panel, on its centre line, and ends on a cell outside
    // it.
    drag(QPoint(20, grid.groupPanelRect().center().y()), grid.cellRect(1, 0).center());
    EXPECT_TRUE(grid.groupColumns().isEmpty()) << "dragged off the panel";

    // Dropping AMT's title on the first title moves AMT to column 0.
    drag(grid.titleRect(3).center(), grid.titleRect(0).center());
    EXPECT_EQ(grid.column(0).fieldName, "AMT");

    int doubleClicks = 0;
    // OnDblClick is a plain callback; the double click also moves the focus to the cell it hit.
    grid.OnDblClick = [&] { ++doubleClicks; };
    QTest::mouseDClick(view, Qt::LeftButton, {}, grid.cellRect(1, 2).center());
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(grid.focusedRow(), 1);
    EXPECT_EQ(grid.focusedColumn(), 2);
}

// The filter keeps the records showing the chosen text of every filtered
// column; the rows, groups, focus and footers follow while the dataset keeps
// all of its records.
TEST_F(DataGridTest, FilterKeepsTheChosenTextsOfItsColumnsUntilHidden) {
    grid.column(2).footerKind = grid::SummaryKind::Count;
    grid.column(3).footerKind = grid::SummaryKind::Sum;
    grid.column(3).footerFormat = "0.00";
    grid.columnsChanged();
    EXPECT_EQ(grid.filterValues(2), QStringList({"", "1", "2", "3"})) << "blank first, numbers by value";
    // The choice is stored while the filter row is hidden and takes effect once
    // setFilterShown(true) shows it.
    grid.setColumnFilter(1, "A");
    EXPECT_EQ(grid.rowCount(), 4) << "no filter while it is hidden";

    grid.setFilterShown(true);
    struct Step {
        int column;
        const char* text; // null: "(全部)"
        QStringList shown;
        const char* count;
        const char* sum;
    };
    // Filters on different columns combine: KIND A with QTY 3 leaves 丙, and KIND B with QTY 3
    // leaves nothing, so count 0, sum 0.00 and no focused row. Clearing QTY leaves B's 乙 and 丁,
    // sum null + 2 = 2.00, and the blank QTY choice keeps only 丁, whose quantity is null.
    const Step steps[] = {
        {1, "A", {"甲", "丙"}, "2", "1010.75"},  {2, "3", {"丙"}, "1", "1000.25"}, {1, "B", {}, "0", "0.00"},
        {2, nullptr, {"乙", "丁"}, "2", "2.00"}, {2, "", {"丁"}, "1", "2.00"},
    };
    for (const Step& step : steps) {
        if (step.text)
            grid.setColumnFilter(step.column, QString::fromUtf8(step.text));
        else
            grid.clearColumnFilter(step.column);
        const QString what = QString("column %1 = %2").arg(step.column).arg(step.text ? step.text : "(全部)");
        EXPECT_EQ(names(), step.shown) << what.toStdString();
        EXPECT_EQ(grid.footerText(2), step.count) << what.toStdString();
        EXPECT_EQ(grid.footerText(3), step.sum) << what.toStdString();
        // After each change the focus goes to the first shown row, or to -1 when no row shows.
        EXPECT_EQ(grid.focusedRow(), step.shown.isEmpty() ? -1 : 0) << what.toStdString();
    }
    EXPECT_EQ(rows.recordCount(), 4) << "the dataset keeps every record";

    grid.clearColumnFilter(2);
    // Row 1 is 丁, and the focus follows that record into its group.
    grid.setFocusedRow(1);
    grid.groupBy("dxDBGrid1KIND");
    EXPECT_EQ(names(), QStringList({"[KIND : B]", "乙", "丁"}));
    EXPECT_EQ(grid.cellText(grid.focusedRecord(), 0), "丁") << "the focus stays on its record";
    ASSERT_TRUE(rows.open());
    grid.refresh();
    EXPECT_EQ(names(), QStringList({"[KIND : B]", "乙", "丁"})) << "a reloaded list keeps the choice";

    // Hiding the filter row clears the choices, not just their effect: columnFiltered turns false
    // and the footer counts all four records again.
    grid.setFilterShown(false);
    EXPECT_FALSE(grid.columnFiltered(1));
    EXPECT_EQ(names(), QStringList({"[KIND : A]", "甲", "丙", "[KIND : B]", "乙", "丁"}));
    EXPECT_EQ(grid.footerText(2), "4");
    grid.setFilterShown(true);
    EXPECT_EQ(grid.rowCount(), 6) << "shown again, nothing is chosen";
}

// The drop-down of a title lists "(全部)" and the values; a choice filters.
TEST_F(DataGridTest, TheTitlesDropDownOffersAllAndTheValuesOfItsColumn) {
    grid.setFilterShown(true);
    grid.resize(500, 300);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QStringList offered;
    // The click opens the drop-down, which runs its own event loop, so this zero timer fires
    // inside it, records the offered texts and triggers the last one, B, before mouseClick
    // returns.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            offered << action->text();
        menu->actions().last()->trigger();
        menu->close();
    });
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.filterMarkRect(1).center());
    EXPECT_EQ(offered, QStringList({"(全部)", "A", "B"}));
    EXPECT_EQ(names(), QStringList({"乙", "丁"}));
    EXPECT_TRUE(grid.columnFiltered(1));
    EXPECT_FALSE(grid.sortColumn() == grid.column(1).name) << "the mark is no title click";
}

TEST_F(DataGridTest, TheFilterListsAtMostAThousandValuesInTheirOrder) {
    database.exec("create table N (I integer)");
    database.exec("execute block as declare i integer = 0; begin while (i < 1100) do begin "
                  "insert into N values (:i); i = i + 1; end end");
    // The dataset reads 1099 down to 0, yet the list starts at 0 and ends at 999: the values are
    // sorted before the list is cut to maxFilterValues.
    rows.setSql("select I from N order by I desc");
    ASSERT_TRUE(rows.open()) << rows.lastError().toStdString();
    grid::DataGrid many;
    many.setDataset(&rows);
    const QStringList values = many.filterValues(0);
    ASSERT_EQ(values.size(), grid::DataGrid::maxFilterValues);
    EXPECT_EQ(values.first(), "0");
    EXPECT_EQ(values.last(), "999");
}

} // namespace

// A dataset read a row at a time: the grid asks for rows as its view nears
// the last one read, and for all of them before it moves to the end.
TEST_F(DataGridTest, APagedDatasetIsAskedForRowsNearTheEndAndForAllBeforeTheLast) {
    rows.setSql("select * from G order by NAME");
    // Pages of one row keyed on NAME, so open reads only the first of the four goods.
    rows.setPaging(1, [](const QString& sql) -> std::optional<db::Dataset::KeyPaging> {
        const auto keyed = db::keyedSelect(sql, db::PageDialect::Firebird, {});
        return db::Dataset::KeyPaging{
            {"NAME"},
            [select = *keyed](const QVariantList& from, const QVariantList& until, bool backward, int count) {
                return db::keyPageSql(select, from, until, backward, count);
            }};
    });
    ASSERT_TRUE(rows.open());
    grid.refresh();
    grid.resize(300, 400);
    QList<bool> asked;
    // OnNeedRows is the grid's request, false for one more page and true for every row; the
    // handler fetches and then calls rowsAppended so the grid counts the new rows before it moves.
    grid.OnNeedRows = [&](bool all) {
        asked << all;
        all ? rows.fetchAll() : rows.fetchMore();
        grid.rowsAppended();
    };
    ASSERT_EQ(grid.rowCount(), 1);
    // Focusing row 1 while only row 0 is read asks for one more page, and the focus lands on the
    // row that page brought.
    grid.setFocusedRow(1);
    EXPECT_EQ(asked, QList<bool>({false}));
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.focusedRow(), 1) << "the move reaches the row just read";

    grid.rowSelect = true;
    // With row select on, End asks for all rows first and then focuses the last one, row 3 of 4.
    QTest::keyClick(&grid, Qt::Key_End);
    EXPECT_TRUE(asked.contains(true));
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.focusedRow(), 3);
    QTest::keyClick(&grid, Qt::Key_Home);
    EXPECT_EQ(grid.focusedRow(), 0) << "row select: Home is the first row";
}

namespace {

// A query window opens its grid on no rows, then queries: names and dates
// are not cut at the widths their captions gave, a long remark stops at a
// width that leaves room for the others, and a width the user dragged holds.
TEST(DataGridWidths, ColumnsMadeForFieldsWidenToTheirRowsUntilTheUserSizesThem) {
    TempDatabase database;
    // Each value is wider than its caption: a long name, a MAN value, a date, and a remark of 60
    // repeated characters.
    database.exec("create table R (NAME varchar(40), MAN varchar(10), IN_DATE date, REMARK varchar(200))");
    database.exec("insert into R values ('头孢氨苄胶囊（0.25g*24粒）', '超级管理员', '2026-12-25', '" +
                  QString(60, QChar(0x957f)) + "')");
    db::Dataset rows{database.connection()};
    // where 1=0 opens with no rows, so the widths come from the captions alone and remarkBefore is
    // such a width.
    rows.setSql("select * from R where 1=0");
    ASSERT_TRUE(rows.open());
    grid::DataGrid grid;
    grid.setDataset(&rows);
    const int remarkBefore = grid.column(3).width;

    rows.setSql("select * from R");
    ASSERT_TRUE(rows.open());
    grid.refresh();
    for (int column = 0; column < 3; ++column)
        EXPECT_GT(grid.column(column).width, grid.fontMetrics().horizontalAdvance(grid.cellText(0, column)))
            << grid.cellText(0, column).toStdString();
    EXPECT_GT(grid.column(3).width, remarkBefore);
    EXPECT_LT(grid.column(3).width, grid.fontMetrics().horizontalAdvance(grid.cellText(0, 3)) / 2);

    grid.resize(1200, 300);
    grid.show();
    const QRect title = grid.titleRect(0);
    // A press one pixel inside the title's right edge starts a resize, and dragging 40 pixels left
    // narrows column 0.
    const QPoint edge(title.right() - 1, title.center().y());
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, edge);
    QTest::mouseMove(grid.viewport(), edge - QPoint(40, 0));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, edge - QPoint(40, 0));
    const int dragged = grid.column(0).width;
    EXPECT_LT(dragged, title.width());
    // After the user has sized the column, refresh no longer widens it to its rows.
    grid.refresh();
    EXPECT_EQ(grid.column(0).width, dragged);
}

} // namespace
