// The query-window frame on a real database: conditions as the user builds
// them, the search it runs, its grid commands, export, print and the picker
// use.

#include "documents/QueryWindow/QueryWindow.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/grids/GridPrinter.h"
#include "core/ports/Bindings.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/workstation/Folders.h"
#include "documents/QueryWindow/QueryPicker.h"
#include "platform/db/Dataset.h"
#include "platform/grid/DataGrid.h"
#include "support/RecordingGridPrinter.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessages.h"
#include "support/TempWorkstation.h"
#include "support/db/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Tests of the query window against a test database that starts with four aAuditor rows, which
// differ in unit, operator, batch and entry date. Two subclasses stand in for real windows:
// OwnRowsQuery overrides the rights hook and counts detail-row loads, and PagedQuery moves the
// frame's grid onto a tab next to a second grid with its own query. The tests drive the public
// buttons, menu actions and keys. They then read the built fragments, the condition list lines,
// the SQL that ran and the rows it returned. The fixture must fill the shared state and the
// connection before any window is built, because the windows read both when they are constructed.
const QList<QueryField> stockInFields = {
    {"Batch_No", "批号"},           {"In_Num", "入库数量"},
    {"Create_Date", "生产日期", 2}, {"SupplierCom_Name", "供应商", 1},
    {"Material_Name", "商品名称"},
};

// The date range condition filters In_Date, and its condition line starts with this caption, as in
// "入库日期 从2024-03-01到2024-03-01".
QueryWindowOptions stockInOptions() {
    QueryWindowOptions options;
    options.dateColumn = "In_Date";
    options.dateCaption = "入库日期 从";
    return options;
}

// A stock-in line query whose operator may see only his own rows.
class OwnRowsQuery final : public QueryWindow {
  public:
    // The base statement ends in "where 1=1", so every fragment the window adds can begin with "
    // and".
    explicit OwnRowsQuery(const QueryWindowOptions& options = stockInOptions())
        : QueryWindow("QryAuditor_F", "select * from V_aAuditor where 1=1", stockInFields, options) {}
    int billRowLoads = 0;

  protected:
    // The search test shows where this text goes: after the user's conditions and before
    // FixedWhere. The show-all command keeps it.
    QString RightsLimits() const override { return " and Input_Man='me'"; }
    // Counting the reloads, instead of loading rows, lets the master-detail test check how many
    // times the frame asked for detail rows.
    void ShowBillRows() override { ++billRowLoads; }
};

// A window with two pages: the first shows the frame's grid, the second a
// grid of its own over a query of its own.
class PagedQuery final : public QueryWindow {
  public:
    // QPage2 takes the shared connection here, so the fixture must have set
    // TMVars::state().Connection before the window is built.
    PagedQuery()
        : QueryWindow("QryHaveNum_F", "select * from V_aAuditor where 1=1", stockInFields),
          QPage2(TMVars::state().Connection) {
        PageControl1 = new QTabWidget(this);
        // replaceWidget hands back the layout item that held dxDBGrid1, and deleting it avoids a
        // leak. addTab then reparents the grid into the first tab.
        delete layout()->replaceWidget(dxDBGrid1, PageControl1);
        PageControl1->addTab(dxDBGrid1, "汇总");
        Grid2 = new grid::DataGrid;
        PageControl1->addTab(Grid2, "明细");
        // After this registration the test with pages expects both the menu commands and the
        // Ctrl+C key to reach Grid2.
        AddPageGrid(*Grid2);
    }
    // page2Sql ends with a space, so a tail such as " and List_No=1" can be added directly. Page
    // 2's query has no unit filter and no rights limit, so all four rows can show there.
    void openPage2(const QString& tail = {}) {
        TMVars::OpenQuery(QPage2, page2Sql + tail);
        Grid2->setDataset(&QPage2);
        Grid2->refresh();
    }

    QTabWidget* PageControl1;
    grid::DataGrid* Grid2;
    db::Dataset QPage2;
    const QString page2Sql = "select * from V_aAuditor where 1=1 ";

  protected:
    bool onPage2() const { return PageControl1->currentIndex() == 1; }
    // These overrides send every grid command to whichever tab is current. On the first tab the
    // frame's own grid and QSearch stay the target.
    grid::DataGrid& commandGrid() override { return onPage2() ? *Grid2 : *dxDBGrid1; }
    db::Dataset& commandQuery() override { return onPage2() ? QPage2 : QSearch; }
    // On page 2, show-all goes back to the bare page2Sql. Any tail from openPage2 is dropped,
    // which is why NViewAllRec widens a List_No=1 page back to four rows.
    QString ShowAllSql() const override { return onPage2() ? page2Sql : QueryWindow::ShowAllSql(); }
};

class QueryWindowTest : public testing::Test {
  protected:
    // DBKind must be set before FillSqlLang, which builds the dialect pieces. The login date
    // 2024-03-20 gives the date test its expected default begin date, 2024-03-01.
    QueryWindowTest() {
        TMVars::resetState();
        TDBVar::resetState();
        TSysPara = TSysParaRecord();
        TrSetup.DBKind = "FB";
        TDBVar::FillSqlLang();
        TMVars::state().Connection = database.connection();
        TMVars::SetLoginDate(QDate(2024, 3, 20));
        TDBVar::state().CurComUnit_ID = "01";
        // Row 2's batch holds a quote, doubled here for SQL. Row 3 belongs to another operator and
        // row 4 to unit 02, so each filter can be seen removing a known row.
        const char* rows[] = {
            "'01', 1, 'A1', 5, '2024-03-05', 'me', '2024-03-01', 'RK1'",
            "'01', 2, 'B''7', 9, '2024-03-06', 'me', '2024-03-02', 'RK2'",
            "'01', 3, 'A1X', 1, '2024-03-07', 'other', '2024-03-02', 'RK3'",
            "'02', 4, 'A1', 2, '2024-03-08', 'me', '2024-03-03', 'RK4'",
        };
        for (const char* row : rows)
            exec(QString(
                     "insert into "
                     "aAuditor(ComUnit_ID,List_No,Batch_No,In_Num,Create_Date,Input_Man,In_Date,InWare_No) "
                     "values (%1)")
                     .arg(row));
    }
    // The destructor body runs before the database member is destroyed, so the shared state does
    // not keep this fixture's connection after the test.
    ~QueryWindowTest() override { TMVars::resetState(); }

    void exec(const QString& sql) {
        QSqlQuery query(database.connection());
        // In a void helper, a failed ASSERT only returns from the helper and marks the test
        // failed; the caller goes on.
        ASSERT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
    }
    // This walks the whole dataset and moves its cursor to eof. Sorting makes the comparisons
    // independent of row order.
    static QList<int> lists(db::Dataset& query) {
        QList<int> found;
        for (query.first(); !query.eof(); query.next())
            found << query.value("List_No").toInt();
        std::sort(found.begin(), found.end());
        return found;
    }
    static QList<int> lists(QueryWindow& form) { return lists(form.QSearch); }
    // Puts the focus of the grid on the field's cell of the row with the
    // list number.
    static void focusCell(grid::DataGrid& grid, int listNo, const char* field) {
        const db::Dataset& rows = *grid.dataset();
        // Every record is checked, so with duplicate list numbers the last match wins. With no
        // match the focused row stays where it was.
        for (int record = 0; record < rows.recordCount(); ++record) {
            if (rows.valueAt(record, rows.fieldIndex("List_No")).toInt() == listNo)
                grid.setFocusedRow(record);
        }
        grid.setFocusedColumn(grid.columnOfField(field));
    }
    // eFieldClick is called directly because setting the index from code is assumed not to run the
    // click handler. Which editor becomes visible depends on the chosen field. The relation is set
    // only when one is given.
    static void choose(QueryWindow& form, const QString& label, const QString& relation = {}) {
        form.eField->setCurrentIndex(form.eField->findText(label));
        form.eFieldClick();
        if (!relation.isEmpty())
            form.eCondition->setCurrentText(relation);
    }

    TestDatabase database;
    TempWorkstation ws;
    ScriptedMessagesScope messages;
};

// Each case clears all conditions, switches dialect and adds one condition, so exactly one
// fragment and one line must result. Fragments quote every value, even numbers, while lines leave
// numbers bare. An empty number turns into 0. FB uses trim where MS uses ltrim.
TEST_F(QueryWindowTest, EachConditionBecomesItsFragmentAndLine) {
    struct Case {
        const char* label;
        const char* relation;
        const char* value; // typed, or the picked name of a code
        const char* dialect;
        const char* fragment;
        const char* line;
    };
    const Case cases[] = {
        {"批号", "包含", "A1", "MS", " and (Batch_No like '%A1%')", "并且 (批号 包含 'A1')"},
        {"批号", "左包含", "A1", "MS", " and (Batch_No like 'A1%')", "并且 (批号 左包含 'A1')"},
        {"批号", "右包含", "A1", "MS", " and (Batch_No like '%A1')", "并且 (批号 右包含 'A1')"},
        {"批号", "不等于", "A1", "MS", " and (Batch_No <> 'A1')", "并且 (批号 不等于 'A1')"},
        {"批号", "等于空", "", "MS", " and ( ltrim (Batch_No)='' or Batch_No is NULL )", "并且 (批号等于空)"},
        {"批号", "不等于空", "", "MS", " and ( ltrim (Batch_No)<>'' and Batch_No is not NULL )",
         "并且 (批号不等于空)"},
        {"批号", "等于空", "", "FB", " and ( trim (Batch_No)='' or Batch_No is NULL )", "并且 (批号等于空)"},
        {"入库数量", " >=", "5", "MS", " and (In_Num >= '5')", "并且 (入库数量  >= 5)"},
        {"入库数量", " <", "", "MS", " and (In_Num < '0')", "并且 (入库数量  < 0)"},
        {"生产日期", " =", "2024-03-05", "MS", " and (Create_Date = '2024-03-05')",
         "并且 (生产日期  = '2024-03-05')"},
        {"供应商", " =", "甲", "MS", " and (SupplierCom_Name = '甲')", "并且 (供应商  = '甲')"},
    };
    OwnRowsQuery form;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + c.relation + c.dialect);
        // FillSqlLang must be called again after DBKind changes, or the fragment would keep the
        // previous dialect's trim function.
        TrSetup.DBKind = c.dialect;
        TDBVar::FillSqlLang();
        form.NCAllClick();
        choose(form, c.label, c.relation);
        // Only the editor that is visible for the chosen field receives the value, so one table
        // can drive text, number, date and code fields.
        if (!form.eString->isHidden())
            form.eString->setText(c.value);
        if (!form.eInt->isHidden())
            form.eInt->setText(c.value);
        if (!form.eDate->isHidden())
            form.eDate->setDate(QDate::fromString(c.value, Qt::ISODate));
        if (!form.pCode_Name->isHidden())
            form.pCode_Name->setText(c.value);

        form.btnAddCondiClick();

        EXPECT_EQ(form.WhereList.fragments(), QStringList{c.fragment});
        EXPECT_EQ(form.eSql->item(0)->text(), c.line);
    }
}

// Relation index 1 is the "或" join. It does not add a second fragment; it merges into the last
// one. Going back then removes the whole merged condition, leaves nothing and disables bBack.
TEST_F(QueryWindowTest, AnOrJoinsTheLastConditionAndGoesWithIt) {
    OwnRowsQuery form;
    choose(form, "批号", "包含");
    form.eString->setText("A1");
    form.btnAddCondiClick();
    choose(form, "入库数量", " >");
    form.eRelation->setCurrentIndex(1);
    form.eInt->setText("5");
    form.btnAddCondiClick();
    EXPECT_EQ(form.WhereList.fragments(), QStringList{" and (Batch_No like '%A1%' or (In_Num > '5'))"});
    EXPECT_EQ(form.eSql->item(0)->text(), "并且 (批号 包含 'A1' 或  (入库数量  > 5))");

    form.bBackClick();
    EXPECT_TRUE(form.WhereList.isEmpty());
    EXPECT_FALSE(form.bBack->isEnabled());
}

TEST_F(QueryWindowTest, TheSearchKeepsItsOrderAndNeverPassesTheRightsLimits) {
    OwnRowsQuery form;
    form.FixedWhere = " and 2=2";
    choose(form, "批号", "包含");
    form.eString->setText("A1");

    form.bAppendClick();

    // The order is base statement, current unit, user conditions, rights limit, then FixedWhere.
    // Only row 1 matches: row 3's A1X is the other operator's and row 4 is unit 02.
    EXPECT_EQ(form.QSearch.sql(), "select * from V_aAuditor where 1=1 and ComUnit_ID='01' "
                                  " and (Batch_No like '%A1%') and Input_Man='me' and 2=2");
    EXPECT_EQ(lists(form), QList<int>{1});
    EXPECT_EQ(form.dxDBGrid1->column(form.dxDBGrid1->columnOfField("Batch_No")).caption, "批号");

    // Show-all drops the unit filter and the user's conditions but keeps the rights limit. That
    // gives rows 1, 2 and 4; row 3 is still excluded.
    form.pmdxGrid->findChild<QAction*>("NViewAllRec")->trigger();
    EXPECT_EQ(lists(form), (QList<int>{1, 2, 4})) << "other units, but only the operator's own rows";
    EXPECT_EQ(form.eSql->count(), 1) << "the conditions stay for the next search";
}

TEST_F(QueryWindowTest, AQuotedValueFindsItsRowAndABadStatementKeepsTheConditions) {
    OwnRowsQuery form;
    choose(form, "批号", " =");
    form.eString->setText("B'7");
    form.bAppendClick();
    EXPECT_EQ(lists(form), QList<int>{2});

    form.FixedWhere = " and no_such_column=1";
    // One OK answer is queued for the error message that the failing statement brings up.
    messages.port.answer(ui::AnswerOk);
    form.bAppendClick();
    EXPECT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(form.eSql->count(), 1);
}

TEST_F(QueryWindowTest, TheDateRangeIsAddedOncePerRange) {
    // With this parameter set to "Y", the date box starts checked. An end date of 03-01 leaves
    // only row 1. A second append with the same range adds no line, while a changed begin date
    // adds one.
    TSysPara.CheckedQryDate = "Y";
    OwnRowsQuery form;
    ASSERT_TRUE(form.cbDate->isChecked());
    EXPECT_EQ(form.eBeginDate->date(), QDate(2024, 3, 1));
    form.eEndDate->setDate(QDate(2024, 3, 1));
    form.bAppendClick();
    form.bAppendClick();
    EXPECT_EQ(form.eSql->count(), 1);
    EXPECT_EQ(form.eSql->item(0)->text(), "并且 (入库日期 从2024-03-01到2024-03-01)");
    EXPECT_EQ(lists(form), QList<int>{1});
    form.eBeginDate->setDate(QDate(2024, 2, 1));
    form.bAppendClick();
    EXPECT_EQ(form.eSql->count(), 2);
}

TEST_F(QueryWindowTest, TheKeyboardCycleNeedsNoMouse) {
    OwnRowsQuery form;
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.eField->setFocus();
    const int target = form.eField->findText("批号");
    // Down moves one entry at a time from the current index until the target caption is selected.
    for (int i = form.eField->currentIndex(); i < target; ++i)
        QTest::keyClick(form.eField, Qt::Key_Down);
    QTest::keyClick(form.eField, Qt::Key_X);
    EXPECT_EQ(form.eField->currentText(), "批号") << "typing does not choose";
    // Return moves the focus in a cycle: field, relation, value editor, search button, join, then
    // field again.
    QTest::keyClick(form.eField, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.eCondition);
    QTest::keyClick(form.eCondition, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), form.eString);
    QTest::keyClicks(form.eString, "a1");
    EXPECT_EQ(form.eString->text(), "A1") << "letters come out upper case";
    QTest::keyClick(form.eString, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), form.bAppend);
    QTest::keyClick(form.bAppend, Qt::Key_Return);
    EXPECT_EQ(lists(form), QList<int>{1});
    EXPECT_EQ(QApplication::focusWidget(), form.eRelation);
    QTest::keyClick(form.eRelation, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.eField);

    choose(form, "入库数量");
    form.eInt->setFocus();
    QTest::keyClicks(form.eInt, "1a2");
    EXPECT_EQ(form.eInt->text(), "12") << "numbers only";
}

TEST_F(QueryWindowTest, ExportAndPrintGoThroughTheWorkbookAndNotPastARestriction) {
    ScriptedFileDialogsScope dialogs;
    RecordingGridPrinter printer;
    TMVars::state().CurrentFunctionCaption = "入库明细查询";
    OwnRowsQuery form;
    form.bAppendClick();
    // In the restricted pass the check answers true for every code. In the other pass only XG
    // answers false. The expectations show that a true XG answer stops both the export and the
    // print.
    for (const bool restricted : {true, false}) {
        SCOPED_TRACE(restricted);
        bindings().rightCheck = [restricted](const QString& code) { return code != "XG" || restricted; };
        const QString file = ws.path(restricted ? "refused.xlsx" : "lines.xlsx");
        dialogs.port.choose(file);
        // Two OK answers are queued per pass, one for each message the export and print commands
        // may show.
        messages.port.answer(ui::AnswerOk);
        messages.port.answer(ui::AnswerOk);

        form.pmdxGrid->findChild<QAction*>("N_EXCEL")->trigger();
        form.pmdxGrid->findChild<QAction*>("NPrint")->trigger();

        EXPECT_EQ(QFile::exists(file), !restricted);
        // The save dialog offers the current function's caption as the file name.
        EXPECT_EQ(dialogs.port.asked.last().fileName, "入库明细查询");
        EXPECT_EQ(printer.printed.size(), restricted ? 0 : 1) << "a refused export prints nothing";
    }
    ASSERT_EQ(printer.printed.size(), 1);
    EXPECT_EQ(printer.printed[0].title, "入库明细查询");
    EXPECT_EQ(printer.printed[0].tailText, "   表格结束");
    // An allowed export also leaves vQuery.xlsx in the system folder.
    EXPECT_TRUE(QFile::exists(TMVars::GetSystemFolder() + "/vQuery.xlsx"));
}

TEST_F(QueryWindowTest, AMasterDetailWindowReloadsItsLinesAfterEachNarrowing) {
    QueryWindowOptions options = stockInOptions();
    // In master-detail mode a second grid exists and three column commands are hidden. After the
    // first search, each further narrowing command reloads the detail rows once, so two commands
    // bring the count from 1 to 3.
    options.masterDetail = true;
    OwnRowsQuery form(options);
    ASSERT_NE(form.dxDBGrid2, nullptr);
    for (const char* hidden : {"NHideAnField", "NFixAnCol", "NViewFixCol"})
        EXPECT_FALSE(form.pmdxGrid->findChild<QAction*>(hidden)->isVisible()) << hidden;
    form.bAppendClick();
    EXPECT_EQ(form.billRowLoads, 1);
    form.pmdxGrid->findChild<QAction*>("NViewAllRec")->trigger();
    form.pmdxGrid->findChild<QAction*>("NHideAnRec")->trigger();
    EXPECT_EQ(form.billRowLoads, 3);
}

TEST_F(QueryWindowTest, OnAWindowWithPagesTheGridCommandsActOnTheActivePage) {
    struct Case {
        const char* command;
        QList<int> page2; // the second page's rows after the command on row 1's 批号
    };
    // Row 1's batch is A1. Matching it selects rows 1 and 4, and excluding it leaves rows 2 and 3,
    // because A1X is not equal to A1. Hiding row 1 leaves rows 2 to 4.
    const Case cases[] = {
        {"NSearchBySelected", {1, 4}},
        {"NNotSelSearch", {2, 3}},
        {"NHideAnRec", {2, 3, 4}},
        {"NViewAllRec", {1, 2, 3, 4}},
    };
    PagedQuery form;
    form.bAppendClick();
    const QString page1Sql = form.QSearch.sql();
    form.PageControl1->setCurrentIndex(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Only show-all starts from a narrowed page, so the test can see it widen again.
        form.openPage2(c.command == std::string("NViewAllRec") ? " and List_No=1" : "");
        focusCell(*form.Grid2, 1, "Batch_No");

        form.pmdxGrid->findChild<QAction*>(c.command)->trigger();

        EXPECT_EQ(lists(form.QPage2), c.page2);
        EXPECT_EQ(form.QSearch.sql(), page1Sql);
        // The first page has no rights limit in this subclass, so unit 01 gives rows 1 to 3. These
        // must stay unchanged after every page-2 command.
        EXPECT_EQ(lists(form), (QList<int>{1, 2, 3})) << "the first page is left as it was";
    }

    form.openPage2(" and 1=0");
    // Emitting aboutToShow triggers the menu's enable check as if the menu were opening. The check
    // follows the current page, so an empty page 2 disables search-by-selected.
    emit form.pmdxGrid->aboutToShow();
    EXPECT_FALSE(form.pmdxGrid->findChild<QAction*>("NSearchBySelected")->isEnabled())
        << "the menu follows the second page's empty result";
    form.PageControl1->setCurrentIndex(0);
    emit form.pmdxGrid->aboutToShow();
    EXPECT_TRUE(form.pmdxGrid->findChild<QAction*>("NSearchBySelected")->isEnabled());

    // The command keys reach the second page's grid too.
    form.PageControl1->setCurrentIndex(1);
    form.openPage2();
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Grid2->setFocus();
    focusCell(*form.Grid2, 2, "Batch_No");
    // With the focus on row 2's batch, Ctrl+C narrows page 2 to that batch's only row. The first
    // page stays as it was.
    QTest::keyClick(form.Grid2, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(lists(form.QPage2), QList<int>{2});
    EXPECT_EQ(lists(form), (QList<int>{1, 2, 3}));
}

TEST_F(QueryWindowTest, APickerHandsBackOnlyWhatTheWindowPicked) {
    // Each pass builds its own window, so the picked flag cannot carry over from the first pass.
    for (const bool picked : {true, false}) {
        SCOPED_TRACE(picked);
        OwnRowsQuery form;
        auto* handBack = new QPushButton(&form);
        handBack->setObjectName("btnPick");
        handBack->hide();
        // Setting the field to "old" first shows that the returned code is the one the window set,
        // not a leftover.
        TCodeResult.crFields[0] = "old";
        bool shown = false;
        // The zero-delay timer can only fire once the pick call is running an event loop. By then
        // the named button must already be visible. The timer sets the result and the picked flag,
        // then closes the window so the call returns.
        QTimer::singleShot(0, &form, [&] {
            shown = !handBack->isHidden();
            TCodeResult.crFields[0] = "RK001";
            TDBVar::state().Picked = picked;
            form.close();
        });

        // The code comes back only when the window marked the pick; otherwise the result is empty.
        EXPECT_EQ(TDBVar::PickFromQueryWindow(form, "btnPick"), picked ? "RK001" : "");
        EXPECT_TRUE(shown);
    }
}

} // namespace
