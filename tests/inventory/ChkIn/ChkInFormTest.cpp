// The stocktaking sheet on a real database: the starts and their pickers,
// picking and scanning goods into a row, the totals, the cursor's paths, the
// column widths, Cancel and the close question, the saved-sheet opener's
// modify and browse, and the screenshot.

#include "inventory/ChkIn/ChkIn.h"

#include "../../codes/RecordingPopups.h"
#include "../../documents/DocumentsFixture.h"
#include "ChkInFormFixture.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/grids/GridRows.h"
#include "core/ports/Bindings.h"
#include "core/records/Operator.h"
#include "core/sql/SqlExec.h"
#include "core/workstation/TextFiles.h"
#include "documents/BillEntry/Openers.h"
#include "documents/Numbering.h"
#include "inventory/Register.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MessagePort.h"
#include "shell/Menu/MainMenu.h"
#include "support/EntryFormContract.h"
#include "support/FakeMainWindow.h"
#include "support/FixedClock.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using F = TChkIn_F;

// The shared entry-form contract is checked under the class name, and the form must also be
// registered under its form name.
TEST_F(ChkInForm, IsAnEntryFormUnderBothNames) {
    ExpectEntryFormContract("TChkIn_F");
    EXPECT_TRUE(bindings().forms.contains("ChkIn_F"));
}

// A freshly built form rests idle on the login date with its grid disabled.
TEST_F(ChkInForm, OpensIdleOnToday) {
    EXPECT_TRUE(idle());
    EXPECT_EQ(form->eChk_Date->date(), QDate(2008, 3, 20));
    EXPECT_FALSE(form->StringGrid1->isEnabled());
    EXPECT_FALSE(form->btnAgentSale->isVisibleTo(form.get()));
    EXPECT_EQ(form->btnMateBad->text(), "商品报损&E");
    EXPECT_EQ(form->StringGrid1->colCount(), F::ColumnCount);
    // -1 is the width the tests expect for a hidden column; the width round-trip test below
    // expects the same.
    EXPECT_EQ(form->StringGrid1->colWidth(F::colList_No), -1);
}

// Each start cancelled at one of its pickers (or its question answered so
// that a picker is cancelled) leaves the window idle.
TEST_F(ChkInForm, AStartCancelledAtAnyPickerLeavesTheWindowIdle) {
    TSysPara.AgentSale = "Y";
    TSysPara.FourDir = "Y";
    struct Case {
        const char* name;
        // A pointer to member lets one loop click each start's button on whatever form the fixture
        // currently holds.
        QPushButton* F::*button;
        QList<QStringList> rows; // the pickers' choices before the cancel
        QList<int> answers;
    };
    const QList<Case> cases = {
        {"single at the store", &F::btnAdd, {}, {}},
        {"store at the store", &F::btnAddBat, {}, {}},
        {"class at the store", &F::btnAddBig, {}, {}},
        {"class at the class", &F::btnAddBig, {{"1", "总库"}}, {}},
        {"consignment at the store", &F::btnAgentSale, {}, {}},
        {"consignment at the maker", &F::btnAgentSale, {{"1", "总库"}}, {ui::AnswerYes}},
        {"counter group at the store", &F::btnAddWarePos, {}, {}},
        {"counter group at the group", &F::btnAddWarePos, {{"1", "总库"}}, {}},
    };
    // Each case plans only the picker rows that come before the cancelled picker, so that picker
    // finds no planned row. All cases share one form, so every cancel must restore the idle state
    // for the next case.
    for (const Case& c : cases) {
        for (const QStringList& row : c.rows)
            popups.planRow(row);
        for (int answer : c.answers)
            messages().answer(answer);
        (form.get()->*c.button)->click();
        EXPECT_TRUE(idle()) << c.name;
        // No answers may be left over, which shows every question the case expected was actually
        // asked.
        EXPECT_EQ(messages().pending(), 0) << c.name;
    }
}

TEST_F(ChkInForm, ASingleStartOpensTheGridWithTheNumberPreviewAndTheLastChecker) {
    // The last checker's name is written where the form reads it, so the start can prefill
    // eChk_Man.
    ASSERT_TRUE(TMVars::WriteLineToFile("老王", TMVars::EmdPath("Chk_Man")));
    startSingle();
    // The first call is the store picker, and its query is restricted to the login unit.
    EXPECT_EQ(popups.calls[0].request.sql.contains("ComUnit_ID='U1'"), true);
    EXPECT_EQ(form->EditMode, QChar('A'));
    EXPECT_EQ(form->pOprHint->text(), "单个盘点");
    EXPECT_EQ(form->eStorePos_ID->text(), "1");
    EXPECT_EQ(form->eStorePos_Name->Text(), "总库");
    // The preview number comes from the same next-number query the test runs here, so no literal
    // number is hard-coded.
    EXPECT_EQ(form->eChk_No->text(), TMVars::QueryScalarText(TDBVar::NextChkNoSql(QDate(2008, 3, 20))));
    EXPECT_FALSE(form->eChk_No->text().isEmpty());
    EXPECT_EQ(form->eChk_Man->text(), "老王");
    EXPECT_FALSE(form->eChk_Date->isEnabled());
    EXPECT_FALSE(form->eStorePos_ID->isEnabled());
    EXPECT_TRUE(form->StringGrid1->isEnabled());
    EXPECT_FALSE(form->btnAdd->isEnabled());
    EXPECT_EQ(form->lSelID->text(), "双击光标所在行选择商品");
}

// A whole-store start lists the store's goods with their book, today's or
// as of an earlier check date (with the hint), and leaves the counts empty.
TEST_F(ChkInForm, AStoreStartListsTheGoodsWithTheirBook) {
    // Today's book for 01010001 is B1's 10 − 4 plus B2's 5 = 11. As of 03-05, B2 is not yet in, so
    // it is 6. 01010002 stays at 8 on both dates. Only the earlier date raises the hint, which is
    // answered Ok.
    const struct {
        QDate date;
        const char* books;
        const char* hint;
    } cases[] = {
        {QDate(2008, 3, 20), "01010001:11 01010002:8", ""},
        {QDate(2008, 3, 5), "01010001:6 01010002:8",
         "提示：按盘点日期统计库存，本期库存数的截至日期为2008-03-05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.toString().toStdString());
        // A fresh form is made per case because a finished start leaves the form in add mode.
        form = std::make_unique<F>("ChkIn_F");
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->eChk_Date->setDate(c.date);
        // Clearing shown messages means the final comparison sees only this case's message, or
        // none.
        messages().shown.clear();
        if (*c.hint)
            messages().answer(ui::AnswerOk);
        popups.planRow({"1", "总库"});
        form->btnAddBat->click();
        QStringList books;
        // Blank rows are skipped so only loaded goods appear in the list.
        for (int row = 1; row < form->StringGrid1->rowCount(); ++row)
            if (!cell(F::colMaterial_ID, row).isEmpty())
                books << cell(F::colMaterial_ID, row) + ":" + cell(F::colRemain_Num, row);
        EXPECT_EQ(books.join(' '), c.books);
        EXPECT_EQ(cell(F::colChk_Num), "");
        EXPECT_EQ(form->pOprHint->text(), "单个库");
        EXPECT_EQ(messages().shown.isEmpty() ? QString() : messages().shown.last().text, c.hint);
    }
}

// The counts of a loaded store are saved as one sheet under one number, after
// the question about the difference; the window is then idle, ready to print
// the sheet it saved.
TEST_F(ChkInForm, SavingStoresTheCountedSheetUnderOneNumber) {
    // The counts 11 and 6 against books 11 and 8 leave a total difference of −2, which raises the
    // question about the difference; the test answers Yes.
    popups.planRow({"1", "总库"});
    form->btnAddBat->click();
    form->StringGrid1Enter();
    form->StringGrid1->setCell(F::colChk_Num, 1, "11");
    form->StringGrid1->setCell(F::colChk_Num, 2, "6");
    form->CacuCheckSum();
    // The quote and semicolon in the remark check that the remark is stored verbatim.
    form->eRemark->setText("O'Brien;2");
    messages().answer(ui::AnswerYes);
    form->btnOK->click();
    EXPECT_EQ(messages().shown.last().text, "盈亏总数不为0（本期库存数与盘点数量不平），确实要保存吗？");
    // The only sheet in aCheck is this one, so its number is also the maximum.
    const QString number = TMVars::QueryScalarText("select max(Chk_No) from aCheck");
    EXPECT_FALSE(number.isEmpty());
    // Rows are read back in Row_No order as code:count/book, which shows both counts and both
    // books were stored.
    EXPECT_EQ(
        TMVars::QueryScalarText("select list(trim(Material_ID) || ':' || cast(Chk_Num as integer) || '/' || "
                                "cast(Remain_Num as integer), ' ') from (select * from aCheck where Chk_No=" +
                                db::quote(number) + " order by Row_No)"),
        "01010001:11/11 01010002:6/8");
    EXPECT_EQ(TMVars::QueryScalarText("select distinct Remark from aCheck"), "O'Brien;2");
    EXPECT_TRUE(idle());
    EXPECT_EQ(form->FSavedChkNo, number);
    EXPECT_TRUE(form->btnPrintChk->isEnabled());
    EXPECT_TRUE(TDBVar::BillSaved);
}

// A refused save names the place to mend and stores nothing: a duplicate
// goods puts the cursor on the later row's code (the checker left blank is
// filled in on the way), a store whose name was not found is refused.
TEST_F(ChkInForm, ARefusedSaveLeadsToThePlaceToMend) {
    popups.planRow({"1", "总库"});
    form->btnAddBat->click();
    form->show();
    form->StringGrid1Enter();
    form->StringGrid1->setCell(F::colChk_Num, 1, "11");
    form->StringGrid1->setCell(F::colChk_Num, 2, "8");
    // Row 2 is recoded to row 1's goods, which creates the duplicate.
    form->StringGrid1->setCell(F::colMaterial_ID, 2, "01010001");
    form->StringGrid1->setCell(F::colMaterial_Name, 2, "龙井");
    form->CacuCheckSum();
    // With the checker left blank, the save fills it from the operator the fixture set.
    form->eChk_Man->clear();
    messages().answer(ui::AnswerOk);
    form->btnOK->click();
    ASSERT_FALSE(messages().shown.isEmpty());
    EXPECT_TRUE(messages().shown.last().text.startsWith("第1行和2行的商品重复"));
    // The cursor lands on the later row of the duplicate pair, in the code column.
    EXPECT_EQ(form->StringGrid1->row(), 2);
    EXPECT_EQ(form->StringGrid1->col(), F::colMaterial_ID);
    EXPECT_EQ(form->eChk_Man->text(), "店长");
    form->StringGrid1->setCell(F::colMaterial_ID, 2, "01010002");
    form->StringGrid1->setCell(F::colMaterial_Name, 2, "碧螺春");
    // After the duplicate is mended, blanking the store name makes the second save fail on the
    // store instead.
    form->eStorePos_Name->setText("");
    messages().answer(ui::AnswerOk);
    form->btnOK->click();
    EXPECT_EQ(messages().shown.last().text, "仓库输入错误！");
    // Neither refused save stored a row.
    EXPECT_EQ(TMVars::QueryScalarText("select count(*) from aCheck"), "0");
    EXPECT_TRUE(form->btnOK->isEnabled());
    form->btnOK->setEnabled(false);
}

// A stored sheet saved in modify keeps its number, stores the new counts and
// closes its window.
TEST_F(ChkInForm, AModifiedSheetSavesUnderItsNumberAndCloses) {
    // This seeds stored sheet PD001 with List_No 5, book 11 and count 9.
    database.exec(
        "insert into aCheck (ComUnit_ID, List_No, Chk_No, Chk_Date, StorePos_ID, Chk_Man, Input_Man, "
        "Input_Date, Remark, Row_No, Material_ID, Remain_Num, Chk_Num) values ('U1', 5, 'PD001', "
        "'2008-03-15', 1, '老王', '店长', '2008-03-15', '月末', 1, '01010001', 11, 9)");
    db::Dataset query;
    ASSERT_TRUE(TMVars::OpenQuery(query, "select * from V_aCheck where Chk_No='PD001'"));
    bool closed = false;
    // The opener runs the sheet modally, so the checks run in a zero-delay timer inside its event
    // loop. If the save does not close the sheet, the timer disables Save and closes it so the
    // opener returns.
    QTimer::singleShot(0, [&] {
        auto* sheet = qobject_cast<F*>(QApplication::activeModalWidget());
        if (!sheet)
            return;
        sheet->StringGrid1->setCell(F::colChk_Num, 1, "10");
        sheet->CacuCheckSum();
        messages().answer(ui::AnswerYes);
        sheet->btnOK->click();
        closed = !sheet->isVisible();
        if (!closed) {
            sheet->btnOK->setEnabled(false);
            sheet->close();
        }
    });
    // 'E' opens the sheet for modify.
    TDBVar::OpenStockCheckBill(query, nullptr, QChar('E'));
    EXPECT_TRUE(closed);
    // Exactly one row remains, with the same number and List_No and the new count of 10. So modify
    // updated the row instead of adding one.
    EXPECT_EQ(
        TMVars::QueryScalarText("select list(Chk_No || ':' || List_No || ':' || cast(Chk_Num as integer)) "
                                "from aCheck"),
        "PD001:5:10");
}

// A class start narrows the load to the class path chosen; the path shows.
TEST_F(ChkInForm, AClassStartNarrowsToTheChosenClasses) {
    TSysPara.FourDir = "Y";
    // The planned rows answer the store picker, the main-class picker and the subclass picker, in
    // that order.
    popups.planRow({"1", "总库"});
    popups.planRow({"01", "茶叶"});
    popups.planRow({"0101", "绿茶"});
    // The first question is answered Yes. The second, asking whether to choose a subclass, is
    // answered No, which ends the path at 0101.
    messages().answer(ui::AnswerYes).answer(ui::AnswerNo);
    form->btnAddBig->click();
    EXPECT_EQ(form->EditMode, QChar('A'));
    EXPECT_EQ(form->pOprHint->text(), "按类别");
    EXPECT_EQ(form->lBigType->text(), "大类名称：茶叶->绿茶");
    // The third picker's query is limited to the chosen main class 01.
    EXPECT_TRUE(popups.calls[2].request.sql.contains("MaterialBigType_ID='01'"));
    EXPECT_EQ(messages().shown[1].text, "选择 小类 吗？");
}

// A picked goods counts its book: the current stock without batches, the
// chosen lot's stock with them, the stock as of a past check date.
TEST_F(ChkInForm, APickedGoodsCountsItsBook) {
    struct Case {
        const char* name;
        const char* batches;
        QDate date;
        QStringList picked;
        QString book;
        QString batch;
    };
    // This picker row is for batch mode. The stock of 6 sits at index 5 and the batch B1 at index
    // 8. Lot B1's in date, quantity in and unit price from the fixture are appended after them.
    QStringList batchLine(23, QString());
    batchLine[0] = "01010001", batchLine[1] = "龙井", batchLine[5] = "6", batchLine[8] = "B1";
    batchLine << "2008-03-01"
              << "10"
              << "9";
    // The three cases give these books: 11 for the whole stock today, 6 for lot B1 alone (10 − 4),
    // and 6 as of 03-05, before B2 came in. The count starts equal to the book, so each difference
    // is 0.
    const QList<Case> cases = {
        {"current, no batches", "N", QDate(2008, 3, 20), {"01010001", "龙井", "", "", "250g"}, "11", ""},
        {"current, a lot", "Y", QDate(2008, 3, 20), batchLine, "6", "B1"},
        {"a past date", "N", QDate(2008, 3, 5), {"01010001", "龙井", "", "", "250g"}, "6", ""},
    };
    for (const Case& c : cases) {
        TSysPara.ListByBatNo = c.batches;
        // ListByBatNo is set before the form is rebuilt, and each case gets its own form.
        form = std::make_unique<F>("ChkIn_F");
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->eChk_Date->setDate(c.date);
        startSingle();
        popups.planRow(c.picked);
        form->PickGoodsForRow();
        EXPECT_EQ(cell(F::colMaterial_ID), "01010001") << c.name;
        EXPECT_EQ(cell(F::colRemain_Num), c.book) << c.name;
        EXPECT_EQ(cell(F::colChk_Num), c.book) << c.name;
        EXPECT_EQ(cell(F::colBatch_No), c.batch) << c.name;
        EXPECT_EQ(cell(F::colOdd_Num), "0") << c.name;
        EXPECT_EQ(form->StringGrid1->col(), F::colChk_Num) << c.name;
        EXPECT_TRUE(popups.last().request.sql.contains("<>'FW'")) << c.name;
    }
    // A cancelled picker changes nothing; a consignment sheet picks
    // consignment goods only.
    form->pOprHint->setText("代理商品");
    form->StringGrid1->moveCurrent(F::colMaterial_ID, 2);
    form->PickGoodsForRow();
    EXPECT_EQ(cell(F::colMaterial_ID, 2), "");
    EXPECT_TRUE(popups.last().request.sql.contains("IsAgentSale='是'"));
}

// A scanned code fills the row with its book and leaves the count empty;
// by own code the lookup runs on each key release; an unknown code changes
// nothing.
TEST_F(ChkInForm, AScannedGoodsStartsWithAnEmptyCount) {
    // ScanBar is set before the form is rebuilt, which makes the scan column appear with its
    // barcode header.
    TSysPara.ScanBar = "Y";
    form = std::make_unique<F>("ChkIn_F");
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    startSingle();
    ASSERT_GT(form->StringGrid1->colWidth(F::colBar_No), 0);
    EXPECT_EQ(form->StringGrid1->cell(F::colBar_No, 0), "条码号");
    form->StringGrid1->moveCurrent(F::colBar_No, 1);
    // An unknown code leaves the row empty.
    form->StringGrid1->setCell(F::colBar_No, 1, "9999");
    enter();
    EXPECT_EQ(cell(F::colMaterial_ID), "");
    form->StringGrid1->setCell(F::colBar_No, 1, "6901");
    enter();
    form->StringGrid1KeyUp(Qt::Key_Return);
    EXPECT_EQ(cell(F::colMaterial_ID), "01010001");
    EXPECT_EQ(cell(F::colMaterial_Name), "龙井");
    // The book is 11, as in the store start. The count stays empty, so the difference is 0 − 11 =
    // −11.
    EXPECT_EQ(cell(F::colRemain_Num), "11");
    EXPECT_EQ(cell(F::colChk_Num), "");
    EXPECT_EQ(cell(F::colOdd_Num), "-11");
    EXPECT_EQ(form->StringGrid1->col(), F::colChk_Num);

    // With SelfNoOnScan, the same column takes the goods' own code, and its header changes to
    // match.
    TSysPara.SelfNoOnScan = "Y";
    form = std::make_unique<F>("ChkIn_F");
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    startSingle();
    EXPECT_EQ(form->StringGrid1->cell(F::colBar_No, 0), "自设编号");
    form->StringGrid1->moveCurrent(F::colBar_No, 1);
    form->StringGrid1->setCell(F::colBar_No, 1, "ZD2");
    // A single key release is enough here: ZD2 fills the row with 01010002 and its book of 8.
    form->StringGrid1KeyUp(Qt::Key_2);
    EXPECT_EQ(cell(F::colMaterial_ID), "01010002");
    EXPECT_EQ(cell(F::colRemain_Num), "8");
    EXPECT_EQ(cell(F::colChk_Num), "");
}

TEST_F(ChkInForm, ABadCountStopsTheTotalsWhereTheyWere) {
    // The totals work out as follows. Books are 11 + 8 = 19 and counts 12 + 5 = 17, so the
    // difference is −2. Row 2's difference of −3 at cost 20 is −60, and row 1's +1 at cost 10 is
    // +10, so the amount is −50. eCostAmt is 11×10 + 8×20 = 270.
    loadRows({{"01010001", "龙井", "250g", "", "11", "12", "10"},
              {"01010002", "碧螺春", "100g", "", "8", "5", "20"}});
    EXPECT_EQ(form->eSRemain_Num->text(), "19");
    EXPECT_EQ(form->eSChk_Num->text(), "17");
    EXPECT_EQ(form->eSOdd_Num->text(), "-2");
    EXPECT_EQ(form->eSOdd_Amt->text(), "-50.00");
    EXPECT_EQ(form->eCostAmt->text(), "270.00");
    EXPECT_EQ(form->lSelID->text(), "共计：2 行");
    EXPECT_EQ(form->eSOdd_Num->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(cell(F::colOdd_Num, 2), "-3");
    EXPECT_EQ(cell(F::colOdd_Amt, 2), "-60.00");

    form->StringGrid1->setCell(F::colChk_Num, 1, "12");
    // "1-" is not a number. The recompute shows one error and leaves both the totals and row 2's
    // difference as they were.
    form->StringGrid1->setCell(F::colChk_Num, 2, "1-");
    messages().answer(ui::AnswerOk);
    form->CacuCheckSum();
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(messages().shown[0].text, "数量录入错误！");
    EXPECT_EQ(form->eSChk_Num->text(), "17");
    EXPECT_EQ(cell(F::colOdd_Num, 2), "-3");

    // With 7, the counts become 12 + 7 = 19, matching the books, so the difference reaches 0 and
    // turns green.
    form->StringGrid1->setCell(F::colChk_Num, 2, "7");
    form->CacuCheckSum();
    EXPECT_EQ(form->eSOdd_Num->text(), "0");
    EXPECT_EQ(form->eSOdd_Num->palette().color(QPalette::Text), QColor(0, 128, 0));
}

// Enter in the count moves down the fixed lines and stops at the last;
// free lines grow a row and go back to the code column.
TEST_F(ChkInForm, EnterWalksFixedAndFreeLines) {
    // In fixed lines, Enter in row 1's count moves to row 2. Enter on the last row stays there,
    // and rowCount keeps 3, the header plus two rows.
    loadRows({{"01010001", "龙井", "", "", "11"}, {"01010002", "碧螺春", "", "", "8"}});
    grid::StringGrid* g = form->StringGrid1;
    g->moveCurrent(F::colChk_Num, 1);
    enter();
    EXPECT_EQ(g->row(), 2);
    EXPECT_EQ(g->col(), F::colChk_Num);
    enter();
    EXPECT_EQ(g->row(), 2);
    EXPECT_EQ(g->rowCount(), 3);

    // In free lines, Enter on the last count adds row 3, numbers it in column 0 and returns to the
    // code column.
    form->FFixedLines = false;
    g->moveCurrent(F::colChk_Num, 2);
    enter();
    EXPECT_EQ(g->rowCount(), 4);
    EXPECT_EQ(g->row(), 3);
    EXPECT_EQ(g->col(), F::colMaterial_ID);
    EXPECT_EQ(g->cell(0, 3), "3");
    // From the row remark, Enter also moves down to the next row's code.
    g->moveCurrent(F::colRow_Remark, 1);
    enter();
    EXPECT_EQ(g->row(), 2);
    EXPECT_EQ(g->col(), F::colMaterial_ID);
}

// Which keys the grid lets through: the count takes a number (signed
// unless batches are viewed), a filled row's code only Enter, the row
// hidden columns nothing.
TEST_F(ChkInForm, TheGridFiltersKeysByColumn) {
    loadRows({{"01010001", "龙井", "", "", "11"}, {"", "", "", "", ""}});
    struct Case {
        int col;
        int row;
        QChar key;
        const char* viewBatch;
        bool passes;
    };
    // The minus sign passes only while batches are not viewed. A letter never reaches the count.
    // Row 1's code is filled, so it refuses '0', while blank row 2 takes it. List_No takes
    // nothing, and the row remark takes text.
    const Case cases[] = {
        {F::colChk_Num, 1, '5', "N", true},      {F::colChk_Num, 1, '-', "N", true},
        {F::colChk_Num, 1, '-', "Y", false},     {F::colChk_Num, 1, 'a', "N", false},
        {F::colMaterial_ID, 1, '0', "N", false}, {F::colMaterial_ID, 2, '0', "N", true},
        {F::colList_No, 1, '1', "N", false},     {F::colRow_Remark, 1, 'x', "N", true},
    };
    for (const Case& c : cases) {
        TSysPara.ViewBatch_No = c.viewBatch;
        form->StringGrid1->moveCurrent(c.col, c.row);
        QChar key = c.key;
        form->StringGrid1KeyPress(key);
        // A swallowed key comes back as a null character.
        EXPECT_EQ(!key.isNull(), c.passes) << c.col << " " << c.row << " " << QString(c.key).toStdString();
    }
}

// Enter in a free line's code column opens the goods picker.
TEST_F(ChkInForm, EnterInTheCodeColumnPicksGoods) {
    startSingle();
    // startSingle leaves the cursor on row 1's code, so Enter opens the goods picker. The count is
    // prefilled with 碧螺春's book of 8.
    popups.planRow({"01010002", "碧螺春", "", "", "100g"});
    enter();
    EXPECT_EQ(cell(F::colMaterial_Name), "碧螺春");
    EXPECT_EQ(cell(F::colChk_Num), "8");
    EXPECT_EQ(form->StringGrid1->col(), F::colChk_Num);
}

TEST_F(ChkInForm, TheAutoFillCopiesTheBook) {
    loadRows({{"01010001", "龙井", "", "", "11"}, {"01010002", "碧螺春", "", "", "8"}});
    // Both counts are empty, so the difference is 0 − 19 = −19.
    EXPECT_EQ(form->eSOdd_Num->text(), "-19");
    // The test enables the auto-fill button directly, then answers Yes to its question. The books
    // are then copied into the counts, which brings the difference to 0.
    form->btnAutoInChkNum->setEnabled(true);
    messages().answer(ui::AnswerYes);
    form->btnAutoInChkNum->click();
    EXPECT_EQ(cell(F::colChk_Num, 2), "8");
    EXPECT_EQ(form->eSOdd_Num->text(), "0");
}

TEST_F(ChkInForm, CancelAndTheCloseQuestion) {
    startSingle();
    ASSERT_TRUE(form->btnOK->isEnabled());
    // Cancel: keep editing, then leave.
    messages().answer(ui::AnswerNo);
    form->btnCancel->click();
    EXPECT_EQ(form->EditMode, QChar('A'));
    messages().answer(ui::AnswerYes);
    form->btnCancel->click();
    EXPECT_TRUE(idle());
    EXPECT_EQ(form->eStorePos_ID->text(), "");
    EXPECT_TRUE(form->eChk_Date->isEnabled());

    // The close question: Cancel keeps the window, Yes saves, No closes
    // unless one row was equalised.
    startSingle();
    form->show();
    int saves = 0;
    QObject::connect(form->btnOK, &QPushButton::clicked, [&saves] { ++saves; });
    // Answering Cancel to the close question keeps the window open.
    messages().answer(ui::AnswerCancel);
    EXPECT_FALSE(form->close());
    // The empty sheet's save is refused: the window stays.
    messages().answer(ui::AnswerYes).answer(ui::AnswerOk);
    EXPECT_FALSE(form->close());
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(messages().shown.last().text, "请双击光标所在处选择商品！");
    // With a row equalised, No is refused with a warning that the whole sheet must be saved.
    form->FRowEqualised = true;
    messages().answer(ui::AnswerNo).answer(ui::AnswerOk);
    EXPECT_FALSE(form->close());
    EXPECT_EQ(messages().shown.last().text, "自动找平过某一行时，必须保存整个盘点单，否则数据会不一致");
    form->FRowEqualised = false;
    // With no row equalised, No closes the window and resets the saved flag.
    TDBVar::BillSaved = true;
    messages().answer(ui::AnswerNo);
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(TDBVar::BillSaved);
}

TEST_F(ChkInForm, F5SavesOnlyWhileTheSaveButtonIsEnabled) {
    int saves = 0;
    QObject::connect(form->btnOK, &QPushButton::clicked, [&saves] { ++saves; });
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    // While idle, Save is disabled, so F5 does nothing.
    QApplication::sendEvent(form.get(), &f5);
    EXPECT_EQ(saves, 0);
    startSingle();
    // After a start, F5 clicks Save once. The Ok answers the message the empty sheet's save shows.
    messages().answer(ui::AnswerOk);
    QApplication::sendEvent(form.get(), &f5);
    EXPECT_EQ(saves, 1);
}

TEST_F(ChkInForm, TheMenusSecondClickBringsTheSameWindow) {
    TMVars::state().PendingCaption.clear();
    FakeMainWindow main;
    // Rights are granted for every check so the menu item can open the window.
    bindings().rightCheck = [](const QString&) { return true; };
    ASSERT_TRUE(runMenuItem("NBK"));
    auto* sheet = qobject_cast<F*>(TMVars::FindChildForm("ChkIn_F"));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->windowTitle(), "库存盘点");
    EXPECT_EQ(sheet->EditMode, QChar('0'));
    // Running the item again brings back the same window instead of opening a second child.
    ASSERT_TRUE(runMenuItem("NBK"));
    EXPECT_EQ(TMVars::FindChildForm("ChkIn_F"), sheet);
    EXPECT_EQ(main.childArea.subWindowList().size(), 1);
    main.childArea.closeAllSubWindows();
    // The closed child is deleted only when deferred deletes are flushed. After that, no form of
    // that name is found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(TMVars::FindChildForm("ChkIn_F"));
}

// The popup offers a row's equalisation only while its count differs from
// its book, and the row commands as their buttons stand.
TEST_F(ChkInForm, ThePopupFollowsTheRowAndTheButtons) {
    // Row 1's count equals its book of 11, while row 2 counts 6 against 8. So equalisation is
    // offered on row 2 only.
    loadRows({{"01010001", "龙井", "", "", "11", "11"}, {"01010002", "碧螺春", "", "", "8", "6"}});
    const auto item = [this](const char* name) { return form->findChild<QAction*>(QLatin1String(name)); };
    form->btnDelete->setEnabled(true);
    form->btnInsert->hide();
    for (int row : {1, 2}) {
        form->StringGrid1->moveCurrent(F::colChk_Num, row);
        form->PopupMenu1Popup();
        EXPECT_EQ(item("NAutoEqual")->isEnabled(), row == 2) << row;
    }
    // NDelete and NInsert follow the states just set on their buttons.
    EXPECT_TRUE(item("NDelete")->isEnabled());
    EXPECT_FALSE(item("NInsert")->isVisible());
    EXPECT_FALSE(item("NLoc")->isEnabled());
    // Hiding the equalise button hides its menu item as well.
    form->btnAutoEqua->hide();
    form->PopupMenu1Popup();
    EXPECT_FALSE(item("NAutoEqual")->isVisible());
}

// The list prints the sheet saved here, else the number shown; none for a
// blank number.
TEST_F(ChkInForm, ThePrintButtonPrintsTheSavedOrShownSheet) {
    QStringList printed;
    bindings().printStockCheckList = [&printed](const QString& number) { printed << number; };
    form->btnPrintChk->setEnabled(true);
    // With a blank number, nothing prints. Next the shown number PD007 prints. Once a saved number
    // exists, it is printed ahead of the shown one.
    form->btnPrintChk->click();
    form->eChk_No->setText("PD007");
    form->btnPrintChk->click();
    form->FSavedChkNo = "PD006";
    form->btnPrintChk->click();
    EXPECT_EQ(printed, QStringList({"PD007", "PD006"}));
}

// The widths are kept under [Chk]; a kept width never shows a hidden column.
TEST_F(ChkInForm, TheColumnWidthsRoundTrip) {
    grid::StringGrid* g = form->StringGrid1;
    g->setColWidth(F::colMaterial_Name, 177);
    g->setColWidth(F::colChk_Num, 66);
    // The answers are Yes to the save question and Ok to the done message.
    messages().answer(ui::AnswerYes).answer(ui::AnswerOk);
    form->NSetColWidthClick();
    EXPECT_EQ(messages().shown.last().text, "列宽保存完毕！");
    TSysPara.ListByBatNo = "Y";
    // A new form reads the kept widths, even with ListByBatNo changed. The barcode and List_No
    // columns stay at −1.
    const auto again = std::make_unique<F>("ChkIn_F");
    EXPECT_EQ(again->StringGrid1->colWidth(F::colMaterial_Name), 177);
    EXPECT_EQ(again->StringGrid1->colWidth(F::colChk_Num), 66);
    EXPECT_EQ(again->StringGrid1->colWidth(F::colBar_No), -1);
    EXPECT_EQ(again->StringGrid1->colWidth(F::colList_No), -1);
}

TEST_F(ChkInForm, StoredLinesCanNeitherBeDeletedNorRecodedInModify) {
    loadRows({{"01010001", "龙井", "", "", "11", "11"}, {"01010002", "碧螺春", "", "", "8", "8"}});
    // Modify mode, plus a List_No on row 1, marks that row as stored.
    form->EditMode = QChar('E');
    form->StringGrid1->setCell(F::colList_No, 1, "7");
    form->btnDelete->setEnabled(true);
    form->StringGrid1->moveCurrent(F::colChk_Num, 1);
    messages().answer(ui::AnswerOk);
    // Deleting the stored row is refused and the row stays.
    form->btnDeleteClick();
    EXPECT_EQ(messages().shown.last().text, "已保存过，不能删除！");
    EXPECT_EQ(cell(F::colMaterial_ID, 1), "01010001");
    bool selectable = true;
    // The stored row's code cannot be selected, while row 2, which has no List_No, allows it. The
    // book column cannot be selected even on row 2.
    form->StringGrid1SelectCell(F::colMaterial_ID, 1, selectable);
    EXPECT_FALSE(selectable);
    selectable = true;
    form->StringGrid1SelectCell(F::colMaterial_ID, 2, selectable);
    EXPECT_TRUE(selectable);
    selectable = true;
    form->StringGrid1SelectCell(F::colRemain_Num, 2, selectable);
    EXPECT_FALSE(selectable);
}

// The saved-sheet opener on the real form: modify offers the save, browse
// selects no cell; both show the stored lines and their totals.
TEST_F(ChkInForm, TheOpenerShowsAStoredSheetToModifyOrBrowse) {
    database.exec(
        "insert into aCheck (ComUnit_ID, List_No, Chk_No, Chk_Date, StorePos_ID, Chk_Man, Input_Man, "
        "Input_Date, Remark, Row_No, Material_ID, Remain_Num, Chk_Num) values ('U1', 5, 'PD001', "
        "'2008-03-15', 1, '老王', '店长', '2008-03-15', '月末', 1, '01010001', 11, 9)");
    // Each mode gets its own query and timer because the opener consumes the dataset and runs
    // modally. The timer disables Save before closing so the opener returns.
    for (const QChar mode : {QChar('E'), QChar('0')}) {
        db::Dataset query;
        ASSERT_TRUE(TMVars::OpenQuery(query, "select * from V_aCheck where Chk_No='PD001'"));
        QString seen;
        QTimer::singleShot(0, [&] {
            auto* sheet = qobject_cast<F*>(QApplication::activeModalWidget());
            if (!sheet)
                return;
            bool selectable = true;
            sheet->StringGrid1SelectCell(F::colChk_Num, 1, selectable);
            seen = sheet->windowTitle() + "|" + sheet->eChk_No->text() + "|" +
                   sheet->StringGrid1->cell(F::colChk_Num, 1) + "|" + sheet->eSOdd_Num->text() + "|" +
                   (sheet->btnOK->isVisible() && sheet->btnOK->isEnabled() ? "save" : "no save") + "|" +
                   (selectable ? "cells" : "no cells");
            sheet->btnOK->setEnabled(false);
            sheet->close();
        });
        TDBVar::OpenStockCheckBill(query, nullptr, mode);
        // Both modes show count 9 and difference 9 − 11 = −2. Only modify offers Save and
        // selectable cells, and the titles differ.
        EXPECT_EQ(seen, mode == QChar('E') ? "修改盘点数据|PD001|9|-2|save|cells"
                                           : "浏览盘点数据|PD001|9|-2|no save|no cells");
    }
}

TEST_F(ChkInForm, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    // Screenshots are taken only when a folder is given.
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    form->resize(form->screen()->geometry().width(), 560);
    form->show();
    popups.planRow({"1", "总库"});
    form->btnAddBat->click();
    // These rows are written straight into the cells, so 01010003, which is not in the database,
    // still shows.
    loadRows({{"01010001", "龙井", "250g", "盒", "11", "11", "10.00"},
              {"01010002", "碧螺春", "100g", "盒", "8", "6", "20.00"},
              {"01010003", "毛峰", "500g", "袋", "3", "3", "8.00"}});
    // Pending layout and paint events are processed before the grab.
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->grab().save(folder + "/stocktaking-sheet.png"));
    // Save is disabled after the shot, as the opener tests do before closing their sheets.
    form->btnOK->setEnabled(false);
}

} // namespace
