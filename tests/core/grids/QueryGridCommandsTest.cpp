/*
 * Exercises the grid commands that hide the focused record, filter on the focused cell's value,
 * reorder the query by the focused column, and format footers, group sums and query fields. Each
 * test opens a statement through the fixture's open(), which also builds a fresh grid bound to the
 * query. It then focuses a cell with focus() and reads back what the grid shows through firsts()
 * or a local lambda. The expected lists are in the grid's display order, so they check both which
 * rows survive and where they sit.
 */
#include "core/grids/QueryGridCommands.h"
#include "core/grids/GridFormats.h"
#include "core/records/SysPara.h"
#include "core/text/DisplayFormats.h"
#include "platform/db/Dataset.h"
#include "platform/grid/DataGrid.h"
#include "support/SqlFixture.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Four goods on the shared Firebird connection, with nulls and repeated
// money values, shown in a grid that formats money with separators.
class QueryGridCommandsTest : public SqlFixture {
  protected:
    QueryGridCommandsTest() {
        database.exec("create table GOODS (ID integer, NAME varchar(20), QTY integer, AMT numeric(18,4), "
                      "SOLD date, KIND varchar(5))");
        // Rows 1, 2 and 4 share AMT 1234.5 and rows 3 and 4 share a NAME, so a command that
        // matched more than the focused record would visibly drop extra rows.
        database.exec("insert into GOODS values (1, '阿司匹林', 5, 1234.5, '2006-01-02', 'A')");
        database.exec("insert into GOODS values (2, null, 5, 1234.5, null, 'A')");
        database.exec("insert into GOODS values (3, '感冒灵', null, 20.125, '2006-01-03', 'B')");
        database.exec("insert into GOODS values (4, '感冒灵', 7, 1234.5, '2006-01-02', 'B')");
    }

    void open(const QString& sql) {
        query.setConnection(database.connection());
        query.setSql(sql);
        // A failed ASSERT here ends only this helper, not the calling test, which then goes on and
        // fails on its own checks.
        ASSERT_TRUE(query.open()) << query.lastError().toStdString();
        // The money format is set per field after opening, so 1234.5 shows as 1,234.50 and 20.125
        // rounds to 20.13 in the expectations below.
        query.setDisplayFormat(query.fieldIndex("AMT"), "###,##0.00");
        // Assigning a new grid destroys the previous one, so grid state such as sort and grouping
        // starts afresh on every open.
        view = std::make_unique<grid::DataGrid>();
        // The grid's object name prefixes its column names, which is why sort and group columns
        // read as dxDBGrid1AMT or dxDBGrid1KIND.
        view->setObjectName("dxDBGrid1");
        view->setDataset(&query);
    }

    // The first field of the rows as the grid shows them.
    QStringList firsts() const {
        QStringList values;
        // Rows are read through recordAt, so the list follows the grid's display order and holds
        // only the rows the grid still shows.
        for (int row = 0; row < view->rowCount(); ++row)
            values << view->cellText(view->recordAt(row), 0);
        return values;
    }

    // Focuses the field in the row whose first field holds the key.
    void focus(const QString& key, const QString& field) {
        // locate moves the query's current record, and the loop then finds the grid row showing
        // that record, because grid rows and record numbers differ once rows are sorted or hidden.
        // If no row matches, the focused row is left as it was.
        ASSERT_TRUE(query.locate(query.field(0).name, key));
        for (int row = 0; row < view->rowCount(); ++row) {
            if (view->recordAt(row) == query.recNo())
                view->setFocusedRow(row);
        }
        view->setFocusedColumn(view->columnOfField(field));
    }

    db::Dataset query;
    std::unique_ptr<grid::DataGrid> view;
};

TEST_F(QueryGridCommandsTest, HidingTheFocusedRecordHidesItAloneAlsoWithNullsAndMoney) {
    open("select ID, NAME, QTY, AMT, SOLD from GOODS Order By ID");
    ASSERT_EQ(view->cellText(1, 3), "1,234.50");
    // Record 2 has a null NAME, so hiding it checks that a null focused value drops no other row.
    focus("2", "NAME");
    TMVars::HideFocusedRecord(query, *view);
    EXPECT_EQ(firsts(), QStringList({"1", "3", "4"}));
    // Record 3 shares its NAME with record 4, yet only record 3 goes.
    focus("3", "NAME");
    TMVars::HideFocusedRecord(query, *view);
    EXPECT_EQ(firsts(), QStringList({"1", "4"})) << "each use narrows further";
}

TEST_F(QueryGridCommandsTest, FilteringKeepsOrDropsExactlyTheRowsHoldingTheFocusedValue) {
    // '=' keeps the rows whose field equals the focused value and '~' drops them. Nulls match only
    // nulls: '~' on record 3's NAME keeps 1 and the null-NAME record 2, while '=' on record 2's
    // null NAME keeps record 2 alone.
    struct Case {
        const char* sql;
        const char* id;
        const char* field;
        QChar mode;
        QStringList firsts;
    } cases[] = {
        {"select ID, NAME, AMT from GOODS ORDER BY ID", "3", "NAME", '=', {"3", "4"}},
        {"select ID, NAME, AMT from GOODS order by ID", "3", "NAME", '~', {"1", "2"}},
        {"select ID, NAME, AMT from GOODS", "2", "NAME", '=', {"2"}},
        {"select ID, QTY, AMT from GOODS Where ID > 0 order by ID", "1", "QTY", '=', {"1", "2"}},
        {"select ID, QTY, AMT from GOODS Where ID > 0 order by ID", "1", "QTY", '~', {"3", "4"}},
        {"select ID, SOLD, AMT from GOODS order by ID", "1", "SOLD", '=', {"1", "4"}},
        {"select ID, SOLD, AMT from GOODS order by ID", "1", "SOLD", '~', {"2", "3"}},
        {"select ID, AMT from GOODS order by ID", "1", "AMT", '=', {"1", "2", "4"}},
        {"select ID, AMT from GOODS order by ID", "1", "AMT", '~', {"3"}},
        {"select KIND, sum(AMT) as AMT from GOODS Group By KIND Order By KIND", "B", "KIND", '~', {"A"}},
    };
    // The statements vary keyword case and add where, group-by and missing order clauses, so the
    // commands must cope with each shape of statement.
    for (const Case& c : cases) {
        open(c.sql);
        focus(c.id, c.field);
        TMVars::FilterQueryByFocusedCell(*view, query, c.mode);
        // Sorting on the first column afterwards makes the check independent of the statement's
        // own order, which one case leaves unset.
        view->sortBy(view->column(0).name, Qt::AscendingOrder);
        EXPECT_EQ(firsts(), c.firsts) << c.sql << " " << c.field << " " << c.mode.toLatin1();
    }
}

// Three totals: A (2 rows, 2469), B (2 rows, 1254.625), C (1 row, 5). The
// aliases are base columns' names too, so a condition on them among the
// base rows would run and narrow the wrong rows.
TEST_F(QueryGridCommandsTest, HidingAndFilteringASummaryQueryActOnItsRowsAndKeepItsOrder) {
    // Record 5 adds group C, so the descending order is C, B, A and the QTY counts differ between
    // groups.
    database.exec("insert into GOODS values (5, '板蓝根', 1, 5, null, 'C')");
    const QString summary = "select g.KIND, sum(g.AMT) as AMT, count(*) as QTY from GOODS g "
                            "group by g.KIND order by g.KIND desc";
    auto shown = [&] {
        QStringList rows;
        for (int row = 0; row < view->rowCount(); ++row)
            rows << view->cellText(view->recordAt(row), 0) + " " + view->cellText(view->recordAt(row), 1) +
                        " " + view->cellText(view->recordAt(row), 2);
        return rows;
    };
    open(summary);
    focus("A", "AMT");
    TMVars::HideFocusedRecord(query, *view);
    // B's 1254.625 shows as 1,254.63 through the money format, and the rows left keep the
    // statement's descending order.
    EXPECT_EQ(shown(), QStringList({"C 5.00 1", "B 1,254.63 2"}));
    focus("C", "KIND");
    TMVars::HideFocusedRecord(query, *view);
    EXPECT_EQ(shown(), QStringList({"B 1,254.63 2"})) << "each use narrows further";

    // Focusing A's QTY gives the count 2, so '=' keeps B and A, which both count 2. A condition
    // QTY = 2 against GOODS itself would match no base row, since their quantities are 5, 5, null,
    // 7 and 1.
    struct Case {
        const char* key;
        const char* field;
        QChar mode;
        QStringList rows;
    } cases[] = {
        {"A", "QTY", '=', {"B 1,254.63 2", "A 2,469.00 2"}},
        {"A", "QTY", '~', {"C 5.00 1"}},
        {"B", "AMT", '~', {"C 5.00 1", "A 2,469.00 2"}},
    };
    for (const Case& c : cases) {
        open(summary);
        focus(c.key, c.field);
        TMVars::FilterQueryByFocusedCell(*view, query, c.mode);
        EXPECT_EQ(shown(), c.rows) << c.field << " " << c.mode.toLatin1();
    }
}

TEST_F(QueryGridCommandsTest, SortingReopensTheQueryBothWaysOrTellsWhyNot) {
    open("select ID, AMT, NAME as \"名 称\" from GOODS Order By ID");
    auto amounts = [&] {
        QStringList values;
        for (int row = 0; row < view->rowCount(); ++row)
            values << view->cellText(view->recordAt(row), 1);
        return values;
    };
    auto shownSort = [&] {
        return view->sortColumn() + (view->sortOrder() == Qt::AscendingOrder ? " up" : " down");
    };
    focus("1", "AMT");
    // The command rewrites the statement's order clause instead of sorting only in the grid. The
    // old Order By ID is replaced, which leaves the double space in the expected SQL, and the
    // three 1234.5 amounts come before 20.125.
    TMVars::SortQueryByDBGridColumn(*view, query, "DESC");
    EXPECT_EQ(amounts(), QStringList({"1,234.50", "1,234.50", "1,234.50", "20.13"}));
    EXPECT_EQ(query.sql(), "select ID, AMT, NAME as \"名 称\" from GOODS  order by AMT DESC");
    EXPECT_EQ(view->focusedColumn(), 1) << "the column stays selected";
    EXPECT_EQ(shownSort(), "dxDBGrid1AMT down");
    TMVars::SortQueryByDBGridColumn(*view, query, "ASC");
    EXPECT_EQ(amounts().first(), "20.13");
    EXPECT_EQ(shownSort(), "dxDBGrid1AMT up");

    // Filtering drops the query's order: the grid keeps the rows as the title says.
    focus("2", "ID");
    TMVars::FilterQueryByFocusedCell(*view, query, '~');
    // '~' on record 2 drops that record, leaving 20.125 and then the two other 1234.5 rows in
    // ascending amount order.
    EXPECT_EQ(amounts(), QStringList({"20.13", "1,234.50", "1,234.50"}));
    EXPECT_EQ(shownSort(), "dxDBGrid1AMT up");

    // The refusal box is answered in advance so it does not block the test.
    messages.port.answer(ui::AnswerOk);
    // Column 2 is the quoted alias with a space.
    view->setFocusedColumn(2);
    TMVars::SortQueryByDBGridColumn(*view, query, "ASC");
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].caption, QStringLiteral("提示！"));
    EXPECT_EQ(messages.port.shown[0].text, QStringLiteral("该字段当前无法排序！"));
    EXPECT_FALSE(query.isOpen());
    EXPECT_EQ(view->rowCount(), 0);
    EXPECT_EQ(view->sortColumn(), "") << "no title shows a sort";
}

TEST_F(QueryGridCommandsTest, FootersAndGroupSumsTakeTheMoneyAndQuantityFormats) {
    struct Case {
        const char* amtDigits;
        const char* amountSum;
        const char* groupB;
    } cases[] = {
        {"2", "3723.63", "KIND : B  (金额: 1254.63  数量: 7  NoSum: 0  欠款Amt: 0.00)"},
        {"4", "3723.625", "KIND : B  (金额: 1254.625  数量: 7  NoSum: 0  欠款Amt: 0.00)"},
    };
    for (const Case& c : cases) {
        // AmtDigitNum sets the money digits that ApplyNumberFormats reads, so the amount footer
        // 3723.625 (three times 1234.5 plus 20.125) shows as 3723.63 with 2 digits and 3723.625
        // with 4.
        TSysPara.AmtDigitNum = c.amtDigits;
        TDBVar::ApplyNumberFormats();
        open("select KIND, QTY, AMT from GOODS");
        query.setDisplayLabel("QTY", QStringLiteral("数量"));
        query.setDisplayLabel("AMT", QStringLiteral("金额"));
        view->column(1).caption = QStringLiteral("数量");
        view->column(2).caption = QStringLiteral("金额");
        for (int column : {1, 2})
            view->column(column).footerKind = grid::SummaryKind::Sum;
        // Column 0 counts the 4 rows, and QTY sums 5 + 5 + 7 = 17 with the null skipped.
        view->column(0).footerKind = grid::SummaryKind::Count;
        // NoSum and the last item name no field of the query, and the expected group text shows
        // them as 0 and 0.00 in both cases.
        view->setGroupSummary({{"AMT", grid::SummaryKind::Sum, ""},
                               {"QTY", grid::SummaryKind::Sum, ""},
                               {"NoSum", grid::SummaryKind::Sum, ""},
                               {QStringLiteral("欠款Amt"), grid::SummaryKind::Sum, ""}});
        view->groupBy("dxDBGrid1KIND");
        TMVars::SetGridSummaryFormats(*view);
        EXPECT_EQ(view->footerText(0), "4");
        EXPECT_EQ(view->footerText(1), "17");
        EXPECT_EQ(view->footerText(2), c.amountSum);
        // Group B sums 20.125 + 1234.5 = 1254.625 and quantity 7, since record 3's null quantity
        // adds nothing.
        EXPECT_EQ(view->groupText(3), QString::fromUtf8(c.groupB)) << c.amtDigits;
        view->ungroup("dxDBGrid1KIND");
    }

    // This runs on the query left by the last case, while AmtDigitNum is still 4.
    TMVars::SetQueryFieldFormats(query);
    EXPECT_EQ(query.text("AMT"), "1234.50") << "a money field in AmountFormat, not 0.##";
    EXPECT_EQ(query.text("QTY"), "5") << "integers keep their text";
    // Opened anew the query has lost its labels; the grid's captions give them back.
    ASSERT_TRUE(query.open());
    TMVars::SetQueryFieldFormats(query, *view);
    EXPECT_EQ(query.field(query.fieldIndex("AMT")).displayLabel, QStringLiteral("金额"));
    EXPECT_EQ(query.text("AMT"), "1234.50");
}

} // namespace
