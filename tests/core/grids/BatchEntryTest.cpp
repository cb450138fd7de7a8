// The batch-entry template on a small form of its own: name, unit (picked),
// quantity, date and a remark that a switch can hide; the form records what
// it was asked to save and fails on a row named "坏".

#include "core/grids/BatchEntry.h"
#include "core/records/DBVarState.h"
#include "core/records/TrSetup.h"
#include "platform/grid/StringGrid.h"
#include "platform/office/Sheet.h"
#include "platform/office/XlsFixture.h"
#include "platform/office/XlsxWriter.h"
#include "support/RecordingShell.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessages.h"
#include "support/TempWorkstation.h"

#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Column 0 holds the row numbers and column 1 the key, so the named columns start at 2.
enum { cName = 2, cUnit = 3, cQty = 4, cDate = 5, cRemark = 6 };

class TestBatch_F : public TBatchEntry_F {
  public:
    explicit TestBatch_F(bool remarkShown = true) {
        // The fourth value is the byte limit that CheckLimits enforces: six bytes admits "备注乙" but
        // not "备注乙x". The fifth value decides whether the column is shown; a hidden column has
        // width -1.
        SetupColumns({
            {1, "编号", batch::ColumnKind::Key},
            {cName, "名称", batch::ColumnKind::Text, 8},
            {cUnit, "单位", batch::ColumnKind::Name, 4},
            {cQty, "数量", batch::ColumnKind::Number},
            {cDate, "日期", batch::ColumnKind::Date},
            {cRemark, "备注", batch::ColumnKind::Text, 6, remarkShown},
        });
    }

    // Names that SaveRow accepted, in save order; the save tests compare against this list.
    QStringList saved;
    // Counts PickCellCode calls; the Enter and F2 tests reset or read it to see whether a pick
    // happened.
    int picks = 0;
    // Counts CompleteCodes calls, which only happen once every row check has passed.
    int completions = 0;

  protected:
    QString FirstRowWarning() const override { return "第一行必须输入名称！"; }
    // Returns true to stop the save on this row. Bad numbers are caught before NormalizeNumbers
    // rewrites the cell, and limits are checked after it. The first argument of AskOnRow names the
    // question so that an answer for all rows sticks to that question alone. For example, 200 asks
    // question 0, -1 asks question 1, and exactly 100 asks nothing.
    bool CheckRow(int row) override {
        if (CheckNumbers(row, {{cQty, "数量录入错误！"}}))
            return true;
        NormalizeNumbers(row, {cQty});
        if (CheckLimits(row, {{cName, "名称"}, {cUnit, "单位"}, {cRemark, "备注"}}))
            return true;
        const double qty = cellText(cQty, row).toDouble();
        if (qty > 100 && !AskOnRow(0, cQty, row, cellText(cName, row) + " 数量过大，保存吗？"))
            return true;
        return qty < 0 && !AskOnRow(1, cQty, row, cellText(cName, row) + " 数量为负，保存吗？");
    }
    // Writes "K" plus the row number into the key column of each row that rowNamed accepts, so row
    // 2 gets "K2". Returning false lets CheckRowsBeforeSave report no stop.
    bool CompleteCodes() override {
        ++completions;
        for (int row = 1; row < StringGrid1->rowCount(); ++row)
            if (rowNamed(row))
                StringGrid1->setCell(KeyCol, row, "K" + QString::number(row));
        return false;
    }
    QString SaveQuestion() const override { return "保存吗？"; }
    // Rejects a row named "坏" with an error box, and returning false ends the save at that row.
    // The rows saved before it are removed from the grid.
    bool SaveRow(int row) override {
        if (cellText(cName, row) == "坏") {
            TMVars::ShowError("写入失败");
            return false;
        }
        saved << cellText(cName, row);
        return true;
    }
    // Runs only after a complete save; the failed-row test finds the flag still false.
    void AfterSave() override { TDBVar::state().SavedFlag = true; }
    QString ExportQuestion() const override { return "确实要导出模板吗？"; }
    QString ExportFileName() const override { return "测试字典Excel模板"; }
    QString ImportQuestion(const QString& titles) const override { return "标题的顺序为：" + titles; }
    // Gives an imported row without a unit the unit "个", as the one-cell import case expects.
    void ImportedRow(int row) override {
        if (cellText(cUnit, row).isEmpty())
            StringGrid1->setCell(cUnit, row, "个");
    }
    QString HelpHead() const override { return "两种录入方式：\n"; }
    QString HelpTail() const override { return "警告"; }
    bool IsPickerColumn(int col) const override { return col == cUnit; }
    // Fills the current row's unit with "箱" and moves on, so Enter in the unit column lands in the
    // quantity column after one pick.
    void PickCellCode() override {
        ++picks;
        StringGrid1->setCell(cUnit, StringGrid1->row(), "箱");
        GotoNextColumn();
    }
};

// SavedFlag is global state, so it is cleared before and after each test. The user folder points
// at the temporary home, where the file dialogs are expected to start.
class BatchEntry : public testing::Test {
  protected:
    BatchEntry() {
        TrSetup.UserFolder = ws.home();
        TDBVar::state().SavedFlag = false;
    }
    ~BatchEntry() override { TDBVar::state().SavedFlag = false; }

    // The defaults overwrite quantity and remark with empty text, so refilling a row clears what
    // an earlier fill left.
    static void fill(TBatchEntry_F& form, int row, const QString& name, const QString& qty = {},
                     const QString& remark = {}) {
        form.StringGrid1->setCell(cName, row, name);
        form.StringGrid1->setCell(cQty, row, qty);
        form.StringGrid1->setCell(cRemark, row, remark);
    }
    // Each recorded box becomes "kind: text", so a test compares both the order and the kind of
    // the boxes.
    QStringList shown() const {
        QStringList texts;
        for (const auto& box : messages.port.shown)
            texts << box.kind + ": " + box.text;
        return texts;
    }
    QString path(const QString& name) const { return ws.home() + '/' + name; }
    // A workbook with a title row and the given data rows, as ".xlsx".
    QString xlsx(const QString& name, const QList<QStringList>& rows) const {
        office::XlsxWriter writer(path(name));
        writer.writeText(1, 1, "名称");
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                writer.writeText(r + 2, c + 1, rows[r][c]);
        EXPECT_TRUE(writer.save());
        return path(name);
    }
    // Chooses the file and agrees to the import question.
    void importFile(TBatchEntry_F& form, const QString& file) {
        dialogs.port.choose(file);
        messages.port.answer(ui::AnswerYes);
        form.btnXLSInClick();
    }
    // Lists every grid row after the title, empty ones included, so trailing blanks count.
    static QStringList names(const TBatchEntry_F& form) {
        QStringList list;
        for (int row = 1; row < form.StringGrid1->rowCount(); ++row)
            list << form.cellText(cName, row);
        return list;
    }

    TempWorkstation ws;
    // Answers are queued on messages.port and every box shown is recorded in messages.port.shown;
    // dialogs.port does the same for file dialogs.
    ScriptedMessagesScope messages;
    ScriptedFileDialogsScope dialogs;
};

// Seven columns are the row-number column plus the six configured. Sixteen rows are the title row
// plus 15 data rows, numbered up to "15". Save and Insert stay disabled until StringGrid1Enter
// runs.
TEST_F(BatchEntry, SetupHidesKeyAndSwitchedOffColumnsAndNumbersRows) {
    TestBatch_F form(false);
    const grid::StringGrid& g = *form.StringGrid1;
    EXPECT_EQ(g.colCount(), 7);
    EXPECT_EQ(g.rowCount(), 16);
    EXPECT_EQ(g.cell(cQty, 0), "数量");
    EXPECT_EQ(g.cell(0, 15), "15");
    EXPECT_EQ(g.colWidth(1), -1);
    EXPECT_EQ(g.colWidth(cRemark), -1);
    EXPECT_GT(g.colWidth(cName), 0);
    EXPECT_EQ(g.col(), cName);
    EXPECT_FALSE(form.btnOK->isEnabled());
    EXPECT_FALSE(form.btnInsert->isEnabled());
    form.StringGrid1Enter();
    EXPECT_TRUE(form.btnOK->isEnabled());
    EXPECT_TRUE(form.btnDelete->isEnabled());

    // Widening the key column by code lasts only until the next mouse release.
    form.StringGrid1->setColWidth(1, 50);
    form.StringGrid1MouseUp();
    EXPECT_EQ(g.colWidth(1), -1) << "the key column hides again after a mouse release";
    EXPECT_FALSE(form.StringGrid1->moveCurrent(1, 1)) << "the key column is never selectable";
}

// Only mouse and Tab focus count as entering the grid. Focus gained from window activation or a
// closed popup leaves Save disabled.
TEST_F(BatchEntry, OnlyAnEntryIntoTheGridEnablesSave) {
    const struct {
        Qt::FocusReason reason;
        bool enables;
    } cases[] = {{Qt::MouseFocusReason, true},
                 {Qt::TabFocusReason, true},
                 {Qt::ActiveWindowFocusReason, false},
                 {Qt::PopupFocusReason, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.reason));
        TestBatch_F form;
        QFocusEvent focusIn(QEvent::FocusIn, c.reason);
        QApplication::sendEvent(form.StringGrid1->editor(), &focusIn);
        EXPECT_EQ(form.btnOK->isEnabled(), c.enables);
    }
}

// A filter rejects a key by setting it to null, which is what each case checks. "2024-01-01 "
// counts as a full date, so only Backspace (character 8) gets through.
TEST_F(BatchEntry, KeyFiltersFollowTheColumnKind) {
    TestBatch_F form(false);
    const struct {
        const char* name;
        int col;
        QString cell;
        QChar key;
        bool passes;
    } cases[] = {
        {"text takes a letter", cName, "", 'a', true},
        {"number takes a digit", cQty, "1", '5', true},
        {"number drops a letter", cQty, "1", 'a', false},
        {"number drops a second point", cQty, "1.5", '.', false},
        {"date takes a digit", cDate, "2024", '0', true},
        {"date drops a letter", cDate, "2024", 'x', false},
        {"a full date takes only Backspace", cDate, "2024-01-01 ", '1', false},
        {"a full date takes Backspace", cDate, "2024-01-01 ", QChar(8), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(form.StringGrid1->moveCurrent(c.col, 1));
        form.StringGrid1->setCell(c.col, 1, c.cell);
        QChar key = c.key;
        form.StringGrid1KeyPress(key);
        EXPECT_EQ(!key.isNull(), c.passes);
    }
    // The cursor can only sit in a hidden column when set there by code: a
    // key there is dropped all the same.
    form.StringGrid1->setColWidth(cUnit, -1);
    form.StringGrid1->moveCurrent(cUnit, 1);
    QChar key = 'a';
    form.StringGrid1KeyPress(key);
    EXPECT_TRUE(key.isNull());
}

// Key 13 is Enter. On an empty name the key is not consumed and the cursor stays put. From the
// last shown column the cursor goes to the next row's name column, except on row 15, where it only
// moves to the name column.
TEST_F(BatchEntry, EnterStepsPerColumn) {
    TestBatch_F form(true);
    grid::StringGrid& g = *form.StringGrid1;
    const struct {
        const char* name;
        int col, row;
        QString name_;
        bool consumed;
        int toCol, toRow;
        int picks;
    } cases[] = {
        {"an empty name stays", cName, 1, "", false, cName, 1, 0},
        {"a name goes on", cName, 1, "茶", true, cUnit, 1, 0},
        {"the unit picks, then goes on", cUnit, 1, "茶", true, cQty, 1, 1},
        {"a number column goes on", cQty, 1, "茶", true, cDate, 1, 0},
        {"the last column goes to the next row's name", cRemark, 1, "茶", true, cName, 2, 0},
        {"the last row stays the last", cRemark, 15, "茶", true, cName, 15, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter is reset so that each case sees only its own picks.
        form.picks = 0;
        g.setCell(cName, c.row, c.name_);
        ASSERT_TRUE(g.moveCurrent(c.col, c.row));
        QChar key(13);
        form.StringGrid1KeyPress(key);
        EXPECT_EQ(key.isNull(), c.consumed);
        EXPECT_EQ(g.col(), c.toCol);
        EXPECT_EQ(g.row(), c.toRow);
        EXPECT_EQ(form.picks, c.picks);
    }
    // With the remark hidden the date column is the last shown one: Enter
    // there wraps to the next row.
    g.setColWidth(cRemark, -1);
    g.moveCurrent(cDate, 3);
    QChar key(13);
    form.StringGrid1KeyPress(key);
    EXPECT_EQ(g.col(), cName);
    EXPECT_EQ(g.row(), 4);
}

// Outside a picker column F2 is left unchanged for the grid to handle. In the unit column it picks
// "箱" into the current row. The form is sized and shown before the double-click is sent to the
// grid's editor.
TEST_F(BatchEntry, F2AndDoubleClickPickOnlyInPickerColumns) {
    TestBatch_F form;
    grid::StringGrid& g = *form.StringGrid1;
    g.moveCurrent(cQty, 1);
    int key = Qt::Key_F2;
    form.StringGrid1KeyDown(key, Qt::NoModifier);
    EXPECT_EQ(form.picks, 0);
    EXPECT_EQ(key, Qt::Key_F2) << "the grid keeps an F2 outside a picker column";
    g.moveCurrent(cUnit, 2);
    form.StringGrid1KeyDown(key, Qt::NoModifier);
    EXPECT_EQ(form.picks, 1);
    EXPECT_EQ(g.cell(cUnit, 2), "箱");

    form.resize(800, 400);
    form.show();
    g.moveCurrent(cUnit, 3);
    QTest::mouseDClick(g.editor(), Qt::LeftButton);
    EXPECT_EQ(form.picks, 2);
    EXPECT_EQ(g.cell(cUnit, 3), "箱");
}

// Row commands do nothing until the grid has been entered. Alt+Insert consumes the key by setting
// it to 0 and shows the popup button. The insert action adds an empty row after row 1, so "乙"
// moves to row 3 and the new last row is numbered 16. Alt+Delete asks "确实要删除此行吗" and removes the
// current row.
TEST_F(BatchEntry, AltInsertAndAltDeleteWorkOnceTheGridWasEntered) {
    TestBatch_F form;
    grid::StringGrid& g = *form.StringGrid1;
    fill(form, 1, "甲");
    fill(form, 2, "乙");
    g.moveCurrent(cName, 1);
    form.NInsertAfterClick();
    EXPECT_EQ(g.rowCount(), 16) << "no row command before the grid was entered";

    form.StringGrid1Enter();
    int key = Qt::Key_Insert;
    form.StringGrid1KeyDown(key, Qt::AltModifier);
    EXPECT_EQ(key, 0);
    EXPECT_TRUE(form.SMPopupMenuBtn->isVisible());
    form.SMPopupMenuBtn->hide();
    form.NInsertAfter->trigger();
    EXPECT_EQ(g.rowCount(), 17);
    EXPECT_EQ((QStringList{g.cell(cName, 1), g.cell(cName, 2), g.cell(cName, 3)}),
              (QStringList{"甲", "", "乙"}));
    EXPECT_EQ(g.cell(0, 16), "16");

    g.moveCurrent(cName, 1);
    messages.port.answer(ui::AnswerYes);
    key = Qt::Key_Delete;
    form.StringGrid1KeyDown(key, Qt::AltModifier);
    EXPECT_EQ(shown(), QStringList{"YesNo: 确实要删除此行吗"});
    EXPECT_EQ(g.rowCount(), 16);
    EXPECT_EQ(g.cell(cName, 2), "乙");
}

// Row 1 always has quantity "1" and row 2 is "乙", so each case varies a single cell. One Ok answer
// is queued per expected box. A stop leaves the cursor on the offending cell and never reaches
// CompleteCodes. A number above 9999999999999 shows an error box before the column's own warning.
TEST_F(BatchEntry, ChecksStopOnTheCellWithTheirWarning) {
    const struct {
        const char* name;
        bool remarkShown;
        QString first, remark, qty;
        QStringList boxes;
        int col, row;
    } cases[] = {
        {"row 1 without a name", true, "", "", "1", {"Warning: 第一行必须输入名称！"}, cName, 1},
        {"a remark at its byte limit", true, "甲", "备注乙", "1", {}, 0, 0},
        {"one byte over the limit", true, "甲", "备注乙x", "1", {"Warning: 备注超长，最长6位！"}, cRemark, 2},
        {"over the limit but hidden", false, "甲", "备注乙x", "1", {}, 0, 0},
        {"a number that is none", true, "甲", "", "1x", {"Warning: 数量录入错误！"}, cQty, 2},
        {"a number over 9999999999999",
         true,
         "甲",
         "",
         "10000000000000",
         {"Error: 数字越界，数字不能大于9999999999999", "Warning: 数量录入错误！"},
         cQty,
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.port.shown.clear();
        TestBatch_F form(c.remarkShown);
        for (qsizetype i = 0; i < c.boxes.size(); ++i)
            messages.port.answer(ui::AnswerOk);
        fill(form, 1, c.first, "1");
        fill(form, 2, "乙", c.qty, c.remark);
        const bool stops = !c.boxes.isEmpty();
        EXPECT_EQ(form.CheckRowsBeforeSave(), stops);
        EXPECT_EQ(shown(), c.boxes);
        EXPECT_EQ(form.completions, stops ? 0 : 1);
        if (stops) {
            EXPECT_EQ(form.StringGrid1->col(), c.col);
            EXPECT_EQ(form.StringGrid1->row(), c.row);
        } else {
            // A passing save runs CompleteCodes, which filled the key of row 2 with "K2".
            EXPECT_EQ(form.cellText(cQty, 2), "1") << "number cells normalised";
            EXPECT_EQ(form.cellText(1, 2), "K2");
        }
    }
}

// First save: 甲's 200 is answered for all, so 丙's 300 is not asked. Both negative rows are asked
// because question 1 has its own answer. The second save forgets that answer, asks about 甲 again,
// and stops on 乙's quantity cell.
TEST_F(BatchEntry, EachQuestionKeepsItsOwnAnswerForAllRowsOfOneSave) {
    TestBatch_F form;
    fill(form, 1, "甲", "200");
    fill(form, 2, "乙", "-1");
    fill(form, 3, "丙", "300");
    fill(form, 4, "丁", "-1");
    // "全是&A" for the large quantities; the negative ones are asked each time.
    messages.port.answer(2).answer(1).answer(1);
    EXPECT_FALSE(form.CheckRowsBeforeSave());
    EXPECT_EQ(shown(), (QStringList{"Three: 甲 数量过大，保存吗？", "Three: 乙 数量为负，保存吗？",
                                    "Three: 丁 数量为负，保存吗？"}));

    // A new save asks again; "否&N" stops on the cell without a further box.
    messages.port.shown.clear();
    messages.port.answer(1).answer(3);
    EXPECT_TRUE(form.CheckRowsBeforeSave());
    EXPECT_EQ(shown(), (QStringList{"Three: 甲 数量过大，保存吗？", "Three: 乙 数量为负，保存吗？"}));
    EXPECT_EQ(form.StringGrid1->row(), 2);
    EXPECT_EQ(form.StringGrid1->col(), cQty);
}

// Declining the confirmation saves nothing and re-enables Save. F5 saves the named rows 1 and 3
// and skips the empty row 2. Afterwards SavedFlag is set, Save and Insert are disabled, and the
// form is hidden.
TEST_F(BatchEntry, SaveWritesNamedRowsLocksAndCloses) {
    TestBatch_F form;
    fill(form, 1, "甲", "1");
    fill(form, 3, "丙", "2");
    form.show();
    form.StringGrid1Enter();
    messages.port.answer(ui::AnswerNo);
    form.btnOKClick();
    EXPECT_TRUE(form.saved.isEmpty());
    EXPECT_TRUE(form.btnOK->isEnabled()) << "a declined confirmation enables Save again";

    messages.port.answer(ui::AnswerYes);
    form.FormKeyDown(Qt::Key_F5);
    EXPECT_EQ(form.saved, (QStringList{"甲", "丙"}));
    EXPECT_TRUE(TDBVar::state().SavedFlag);
    EXPECT_FALSE(form.btnOK->isEnabled());
    EXPECT_FALSE(form.btnInsert->isEnabled());
    EXPECT_FALSE(form.isVisible()) << "closed without a close question";
}

// 甲 and 乙 are saved, then 坏 fails. Rows 1 to 3 (the two saved rows and the empty row 3) are
// removed, so 16 rows drop to 13: 坏 is now row 1, 丁 row 2, and the numbers run to 12. After 坏 is
// renamed 丙, a second save adds only 丙 and 丁.
TEST_F(BatchEntry, AFailedRowLeavesOnlyTheUnsavedRowsSoNoRowIsSavedTwice) {
    TestBatch_F form;
    fill(form, 1, "甲", "1");
    fill(form, 2, "乙", "1");
    fill(form, 4, "坏", "1");
    fill(form, 5, "丁", "1");
    form.StringGrid1Enter();
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    form.btnOKClick();
    EXPECT_EQ(form.saved, (QStringList{"甲", "乙"}));
    EXPECT_EQ(shown(), (QStringList{"YesNo: 保存吗？", "Error: 写入失败"}));
    EXPECT_FALSE(form.btnOK->isEnabled()) << "Save waits for the grid to be entered again";
    EXPECT_FALSE(TDBVar::state().SavedFlag);
    const grid::StringGrid& g = *form.StringGrid1;
    EXPECT_EQ(g.rowCount(), 13);
    EXPECT_EQ(form.cellText(cName, 1), "坏");
    EXPECT_EQ(form.cellText(cName, 2), "丁");
    EXPECT_EQ(g.cell(0, 12), "12");

    form.StringGrid1->setCell(cName, 1, "丙");
    form.StringGrid1Enter();
    messages.port.answer(ui::AnswerYes);
    form.btnOKClick();
    EXPECT_EQ(form.saved, (QStringList{"甲", "乙", "丙", "丁"}));
    EXPECT_TRUE(TDBVar::state().SavedFlag);
}

// While Save is enabled, Exit asks a three-way question. A Yes is followed by the save
// confirmation, so that case queues a second Yes.
TEST_F(BatchEntry, CloseQueryAsksWhileSaveIsEnabled) {
    const struct {
        const char* name;
        int answer;
        bool closes;
        bool savedFlag;
        int saves;
    } cases[] = {
        {"cancel keeps the form", ui::AnswerCancel, false, true, 0},
        {"no closes and clears the saved flag", ui::AnswerNo, true, false, 0},
        {"yes saves and closes", ui::AnswerYes, true, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestBatch_F form;
        fill(form, 1, "甲", "1");
        form.show();
        form.StringGrid1Enter();
        TDBVar::state().SavedFlag = true;
        messages.port.answer(c.answer);
        if (c.saves)
            messages.port.answer(ui::AnswerYes);
        form.btnExitClick();
        EXPECT_EQ(form.isVisible(), !c.closes);
        EXPECT_EQ(TDBVar::state().SavedFlag, c.savedFlag);
        EXPECT_EQ(form.saved.size(), c.saves);
        form.LockEntry();
    }
}

// The F2 line always appears. The Alt+Insert and Alt+Delete lines appear only while the insert
// button is not hidden. Lines end in "\r\n" between HelpHead and HelpTail.
TEST_F(BatchEntry, HelpListsTheRowKeysOnlyWithTheInsertButton) {
    TestBatch_F form;
    EXPECT_EQ(form.HelpText(),
              "两种录入方式：\nF2：              弹出代码选择框\r\nAlt + Insert：插入一行\r\n"
              "Alt + Delete：删除一行\r\n警告");
    form.btnInsert->hide();
    EXPECT_EQ(form.HelpText(), "两种录入方式：\nF2：              弹出代码选择框\r\n警告");
}

// The remark is hidden, so sheet cells fill name, unit, quantity and date in order, and a fifth
// cell is dropped. A missing unit becomes "个" through ImportedRow.
TEST_F(BatchEntry, ImportPlacesCellsByPositionIntoShownColumns) {
    const struct {
        const char* name;
        QStringList row;
        QStringList grid; // name, unit, qty, date, remark
    } cases[] = {
        {"every shown column", {"甲", "盒", "2", "2024-01-02", "备注"}, {"甲", "盒", "2", "2024-01-02", ""}},
        {"fewer columns", {"乙"}, {"乙", "个", "", "", ""}},
        {"more columns drop the surplus", {"丙", "盒", "2", "d", "多", "余"}, {"丙", "盒", "2", "d", ""}},
        {"every character kept", {"维生素C(100片)", "O'Neil,1"}, {"维生素C(100片)", "O'Neil,1", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestBatch_F form(false);
        importFile(form, xlsx("a.xlsx", {c.row}));
        QStringList cells;
        for (int col = cName; col <= cRemark; ++col)
            cells << form.cellText(col, 1);
        EXPECT_EQ(cells, c.grid);
        EXPECT_EQ(form.cellText(1, 1), "") << "the key column takes nothing";
    }
}

// The title question lists the shown column titles, each followed by a space. Reading never
// reaches "after the gap": the grid keeps a, b and one empty row, and the label counts 3. With
// RowLimit 6 an eight-row sheet is cut to six rows. Imported adds one extra question to the next
// save only, and declining it clears the flag.
TEST_F(BatchEntry, ImportAsksTitlesThenReadsToFiveEmptyRowsOrTheLimit) {
    TestBatch_F form;
    form.RowLimit = 6;
    const QString file = xlsx("rows.xlsx", {{"a"}, {"b"}, {""}, {""}, {""}, {""}, {""}, {"after the gap"}});
    importFile(form, file);
    EXPECT_EQ(shown(), QStringList{"YesNo: 标题的顺序为：名称 单位 数量 日期 备注 "});
    EXPECT_EQ(dialogs.port.openAsked[0].filter, "Excel文件(*.xlsx *.xls)");
    EXPECT_EQ(dialogs.port.openAsked[0].folder, ws.home());
    EXPECT_EQ(names(form), (QStringList{"a", "b", ""})) << "the empty row 3 stays";
    EXPECT_EQ(form.lRowCount->text(), "共有3条记录");
    EXPECT_TRUE(form.Imported);
    EXPECT_TRUE(form.btnOK->isEnabled());

    QList<QStringList> many;
    for (int i = 1; i <= 8; ++i)
        many << QStringList{QString::number(i)};
    importFile(form, xlsx("many.xlsx", many));
    EXPECT_EQ(names(form), (QStringList{"1", "2", "3", "4", "5", "6"})) << "cut at the row limit";

    // The title question comes once, at the next save after an import.
    messages.port.shown.clear();
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerNo);
    form.btnOKClick();
    EXPECT_EQ(shown(),
              (QStringList{"YesNo: 保存吗？", "YesNo: 请仔细检查各列的标题与数据是否一致？继续保存吗？"}));
    EXPECT_TRUE(form.saved.isEmpty());
    EXPECT_FALSE(form.Imported);
    messages.port.shown.clear();
    messages.port.answer(ui::AnswerYes);
    form.btnOKClick();
    EXPECT_EQ(shown(), QStringList{"YesNo: 保存吗？"});
    EXPECT_EQ(form.saved.size(), 6);
}

// The number in sheet column 3 lands in the quantity column, the third shown one, as "12.5". The
// damaged file carries a zip signature but no workbook, so an error box with a reason follows the
// title question. The grid and Imported stay as they were.
TEST_F(BatchEntry, ImportReadsLegacyWorkbooksAndLeavesTheGridOnAnUnreadableFile) {
    TestBatch_F form;
    XlsFixture xls;
    xls.text(1, 1, "名称");
    xls.text(2, 1, "茶(绿)");
    xls.number(2, 3, 12.5);
    ASSERT_TRUE(xls.save(path("old.xls")));
    importFile(form, path("old.xls"));
    EXPECT_EQ(form.cellText(cName, 1), "茶(绿)");
    EXPECT_EQ(form.cellText(cQty, 1), "12.5");

    QFile damaged(path("damaged.xlsx"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("PK\x03\x04 not a workbook");
    damaged.close();
    form.Imported = false;
    messages.port.shown.clear();
    dialogs.port.choose(path("damaged.xlsx"));
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    form.btnXLSInClick();
    ASSERT_EQ(messages.port.shown.size(), 2);
    EXPECT_TRUE(messages.port.shown[1].text.startsWith("Excel文件读取失败，原因："))
        << messages.port.shown[1].text.toStdString();
    EXPECT_GT(messages.port.shown[1].text.size(), QString("Excel文件读取失败，原因：").size());
    EXPECT_EQ(form.cellText(cName, 1), "茶(绿)") << "the grid is as it was";
    EXPECT_FALSE(form.Imported);
}

// The shell is recorded so that the export's open request goes nowhere. With the remark hidden,
// the template holds four columns and starts with "名称". Clearing the row and importing the
// template restores name, unit and quantity.
TEST_F(BatchEntry, ExportedTemplateImportsBackColumnForColumn) {
    RecordingShell shell;
    TestBatch_F form(false);
    fill(form, 1, "甲", "3");
    form.StringGrid1->setCell(cUnit, 1, "盒");
    messages.port.answer(ui::AnswerYes);
    dialogs.port.choose(path("测试字典Excel模板.xlsx"));
    form.btnXLSOutClick();
    EXPECT_EQ(dialogs.port.asked[0].fileName, "测试字典Excel模板");
    const auto sheet = office::readFirstSheet(path("测试字典Excel模板.xlsx"));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->text(1, 1), "名称");
    EXPECT_EQ(sheet->colCount(), 4) << "the hidden remark is not exported";

    fill(form, 1, "");
    importFile(form, path("测试字典Excel模板.xlsx"));
    EXPECT_EQ(form.cellText(cName, 1), "甲");
    EXPECT_EQ(form.cellText(cUnit, 1), "盒");
    EXPECT_EQ(form.cellText(cQty, 1), "3");
}

} // namespace
