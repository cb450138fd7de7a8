// The outbound bill's line grid driven by keys: which columns show, what a
// cell takes, where Enter goes, the rows, locating, widths and stores.

#include "sales/OutMemo/OutMemoGrid.h"
#include "../../codes/RecordingPopups.h"
#include "OutMemoFixture.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Rights.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/MessagePort.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace outmemo;

namespace {

// Fixture for the key-driven grid cases. The constructor installs the rights check, and `open`
// builds a form ready for keys. `type`, `key`, `line` and `at` drive and read the grid. `held`
// decides which restriction codes the operator passes.
class OutMemoGrid : public OutMemoForm {
  protected:
    OutMemoGrid() {
        // A code passes when `held` lists it or when `TDBVar::IsRestrictionCode` says it is no
        // restriction code. With `held` empty, every restriction code is refused. The lambda reads
        // `held` at each call, so a case that fills `held` after `open` still changes the next
        // check.
        bindings().rightCheck = [this](const QString& code) {
            return held.contains(code) || !TDBVar::IsRestrictionCode(code);
        };
    }

    // A form in entry with its grid enabled and focused at row 1.
    std::unique_ptr<TOutMemo_F> open(QChar kind = 'N') {
        // The kind goes into the shared kinds before the form exists, so whatever the form reads
        // while it is built already sees it.
        TDBVar::openKinds().OutKind = kind;
        auto form = std::make_unique<TOutMemo_F>("TOutMemo_F");
        // Entry action every case starts from; the modify cases overwrite it with 'E' after `open`
        // returns.
        form->FAction = 'A';
        form->StringGrid1->setEnabled(true);
        // `QAbstractButton::click` does nothing on a disabled button, so the delete and insert
        // cases need these enabled before they click.
        for (QPushButton* button : {form->btnOK, form->btnInsert, form->btnDelete})
            button->setEnabled(true);
        // The Escape case reads `QApplication::focusWidget`, which only follows the form once its
        // window is shown and active.
        form->show();
        QApplication::setActiveWindow(form.get());
        form->StringGrid1->setFocus();
        return form;
    }

    // Keys must reach whichever widget takes them: the in-place editor while one is open, else the
    // grid itself.
    static QWidget* typing(TOutMemo_F& form) {
        grid::StringGrid* g = form.StringGrid1;
        return g->editorMode() ? static_cast<QWidget*>(g->editor()) : g;
    }
    // The target is looked up again for each character, because a key may open or close the editor
    // partway through a string. Each character is sent as one char, so the cases type only ASCII
    // keys.
    static void type(TOutMemo_F& form, const QString& text) {
        for (const QChar c : text)
            QTest::keyClick(typing(form), char(c.unicode()));
    }
    static void key(TOutMemo_F& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(typing(form), key, modifiers);
    }
    // A line at the row: goods code and name.
    static void line(TOutMemo_F& form, int row, const QString& code = "10000001",
                     const QString& name = "药") {
        // A row counts as a line once it has a name. A row with only a code, as in the store case,
        // is passed over.
        form.StringGrid1->setCell(iID, row, code);
        form.StringGrid1->setCell(iName, row, name);
    }
    // `x` is the column and `y` the row, matching the `{column, row}` points the cases expect.
    static QPoint at(const TOutMemo_F& form) { return {form.StringGrid1->col(), form.StringGrid1->row()}; }

    // Restriction codes the operator holds.
    QStringList held;
};

} // namespace

// Which columns the parameters, the price rights and the outbound kind show.
TEST_F(OutMemoGrid, ColumnsShownBySwitchesRightsAndKind) {
    // One case per column: `set` changes parameters or rights from the defaults, `kind` is the
    // outbound kind, and `shown` is whether `col` should show.
    const struct {
        const char* name;
        std::function<void()> set;
        QChar kind;
        int col;
        bool shown;
    } cases[] = {
        {"without P2: price", [] { TsOperator.P2 = false; }, 'N', iRetail_Price, false},
        {"without P2: unit price", [] { TsOperator.P2 = false; }, 'N', iOut_UnitPrice, false},
        {"without P2: amount", [] { TsOperator.P2 = false; }, 'N', iAmt, false},
        {"P2", [] {}, 'N', iAmt, true},
        {"wholesale without P3", [] { TSysPara.JobPriceSale = "Y", TsOperator.P3 = false; }, 'N',
         iRetail_Price, false},
        {"retail without P3", [] { TsOperator.P3 = false; }, 'N', iRetail_Price, true},
        {"retail beside wholesale, kind 5", [] { TSysPara.JobPriceSale = "Y", TSysPara.ProductKind = '5'; },
         'N', iRefPrice, true},
        {"retail beside wholesale, kind 1", [] { TSysPara.JobPriceSale = "Y", TSysPara.ProductKind = '1'; },
         'N', iRefPrice, false},
        {"retail hidden by JobHideRetail",
         [] { TSysPara.JobPriceSale = "Y", TSysPara.ProductKind = '5', TSysPara.JobHideRetail = "Y"; }, 'N',
         iRefPrice, false},
        {"retail beside retail", [] { TSysPara.ProductKind = '5'; }, 'N', iRefPrice, false},
        {"lowest price with P4", [] { TSysPara.ViewLowestPrice = "Y"; }, 'N', iLowest_Price, true},
        {"lowest price without P4", [] { TSysPara.ViewLowestPrice = "Y", TsOperator.P4 = false; }, 'N',
         iLowest_Price, false},
        {"discount without P5", [] { TsOperator.P5 = false; }, 'N', iOut_Agio, false},
        {"profit without P6", [] { TSysPara.ViewSaleProfit = "Y", TsOperator.P6 = false; }, 'N', iSaleProfit,
         false},
        {"profit with P6", [] { TSysPara.ViewSaleProfit = "Y"; }, 'N', iSaleProfit, true},
        {"last price", [] { TSysPara.PriorSalePrice = "Y"; }, 'N', iPrior_SalePrice, true},
        {"purchase price never", [] {}, 'N', iCost_Price, false},
        {"stores of a sale", [] { TSysPara.MutiStoreOut = "Y"; }, 'N', iStorePos_Name, true},
        {"stores of a transfer", [] { TSysPara.MutiStoreOut = "Y"; }, 'K', iStorePos_Name, false},
        {"stock hidden", [] { TSysPara.HideRemainNum = "Y"; }, 'N', iSaveNum, false},
        {"code in the concise interface", [] { TSysPara.SysModel = 1; }, 'N', iID, false},
        {"points", [] {}, 'N', iScore_Amt, true},
        {"points of a loss report", [] {}, 'B', iScore_Amt, false},
        {"points hidden by PF6", [] { TSysPara.PF6 = "Y"; }, 'N', iScore_Amt, false},
        {"batch by batch", [] { TSysPara.OutArith = "B"; }, 'N', iBatch_No, true},
        {"production date first in first out", [] { TSysPara.ViewCreate_Date = "Y"; }, 'N', iCreate_Date,
         false},
        {"barcode with the scanner", [] { TSysPara.ScanBar = "Y"; }, 'N', iBar_No, true},
        {"barcode without", [] {}, 'N', iBar_No, false},
        {"saved line number", [] {}, 'N', iOrder_ID, false},
    };
    // Each case starts from a default `TSysPara` with P2 to P6 granted, so `set` only names the
    // one switch it tests. For example, "without P2: amount" clears P2 alone and expects `iAmt`
    // hidden.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is replaced, not patched, so no switch from an earlier case leaks into this
        // one.
        TSysPara = TSysParaRecord();
        TsOperator.P2 = TsOperator.P3 = TsOperator.P4 = TsOperator.P5 = TsOperator.P6 = true;
        c.set();
        TDBVar::openKinds().OutKind = c.kind;
        TOutMemo_F form("TOutMemo_F");
        // Shown means a width above 0 and hidden a width below 0. Together the two checks also
        // refuse a width of exactly 0.
        EXPECT_EQ(form.StringGrid1->colWidth(c.col) > 0, c.shown);
        EXPECT_EQ(form.StringGrid1->colWidth(c.col) < 0, !c.shown) << "a column is shown or hidden";
    }
}

TEST_F(OutMemoGrid, MoneyFieldsAndCaptionsFollowRightsAndSwitches) {
    // Without P2 the money fields and points box are hidden; JobPriceSale gives the price column
    // its wholesale caption; kind 'B' is the kind whose points column the column cases hide.
    TsOperator.P2 = false;
    TSysPara.JobPriceSale = "Y";
    TDBVar::openKinds().OutKind = 'B';
    TOutMemo_F form("TOutMemo_F");
    for (const char* name :
         {"eOShould_Amt", "lOShould_Amt", "eOwe_Amt", "eOPreShould_Amt", "pCharge", "gbScore"})
        EXPECT_FALSE(shown(form, name)) << name;
    EXPECT_EQ(form.StringGrid1->cell(iRetail_Price, 0), " 批发价 ");
    EXPECT_EQ(form.StringGrid1->cell(iRow_Remark, 0), "    备 注    ");
    // With no header store the stock caption is the total one. The store case shows it becoming
    // "库存数" once a store is set.
    EXPECT_EQ(form.StringGrid1->cell(iSaveNum, 0), "总库存数");
    // Column 0 holds the row number, so row 3 reads "3".
    EXPECT_EQ(form.StringGrid1->cell(0, 3), "3") << "rows numbered";
}

TEST_F(OutMemoGrid, TheDeskShowsTheBarcodeUnlessItsLayoutHidesIt) {
    for (const bool hide : {false, true}) {
        TSysPara.HidePosBarNo = hide ? "Y" : "";
        TOutMemo_F form("TOutMemo_F");
        // `FIsPos` is set after construction, so `SetOutGrid` has to run again before the barcode
        // width reflects it.
        form.FIsPos = "Y";
        form.SetOutGrid();
        EXPECT_EQ(form.StringGrid1->colWidth(iBar_No) > 0, !hide);
    }
}

// What a cell takes, key by key.
TEST_F(OutMemoGrid, KeyFiltersByColumnAndMode) {
    // These two stay on for every case, since `TSysPara` is not reset in this loop. They keep the
    // remark and store columns shown, and those cases need them.
    TSysPara.ViewRow_Remark = "Y";
    TSysPara.MutiStoreOut = "Y";
    const struct {
        const char* name;
        QChar kind;
        std::function<void(TOutMemo_F&)> set;
        int col;
        QString keys;
        QString cell;
    } cases[] = {
        {"sales quantity unsigned", 'N', {}, iNum, "-1.2.3", "1.23"},
        {"return quantity signed", 'Y', {}, iNum, "-1.5-", "-1.5"},
        {"return bill type signed", 'N', [](TOutMemo_F& f) { f.OutBillType = "4"; }, iNum, "-3", "-3"},
        {"OutNegNum signed", 'N', [](TOutMemo_F&) { TSysPara.OutNegNum = "Y"; }, iNum, "-2", "-2"},
        {"price unsigned", 'N', {}, iRetail_Price, "a1-2", "12"},
        {"discount unsigned", 'N', {}, iOut_Agio, "0.9.", "0.9"},
        {"remark anything", 'N', {}, iRow_Remark, "a-1", "a-1"},
        {"store only by Enter", 'N', {}, iStorePos_Name, "ab", ""},
        {"code typed while empty", 'N', [](TOutMemo_F& f) { f.StringGrid1->setCell(iName, 1, ""); }, iID,
         "x1", "x1"},
        {"code kept once named", 'N', {}, iID, "x1", "10000001"},
        {"hidden column", 'N', {}, iOut_Tax, "5", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One case turns OutNegNum on, and `TSysPara` carries over between cases, so it is cleared
        // before each form.
        TSysPara.OutNegNum.clear();
        auto form = open(c.kind);
        line(*form, 1);
        // Most cases leave `set` empty, and an empty `std::function` must not be called.
        if (c.set)
            c.set(*form);
        // The cell must accept the cursor, or the keys would land in some other cell.
        ASSERT_TRUE(form->StringGrid1->moveCurrent(c.col, 1));
        type(*form, c.keys);
        EXPECT_EQ(form->StringGrid1->cell(c.col, 1), c.cell);
    }
}

// Where Enter leaves the cursor, from a line in row 1.
TEST_F(OutMemoGrid, EnterMovesByColumn) {
    // Each case starts in `col` of row 1 holding `text`, presses Return and expects the cursor at
    // `to`.
    const struct {
        const char* name;
        std::function<void()> set;
        int col;
        QString text;
        QPoint to;
    } cases[] = {
        {"empty scan stays", [] { TSysPara.ScanBar = "Y"; }, iBar_No, "", {iBar_No, 1}},
        {"unit to colour", [] { TSysPara.SysModel = 1; }, iUnit, "盒", {iColor, 1}},
        {"unit to quantity without colour",
         [] { TSysPara.SysModel = 1, TSysPara.PF7 = "Y"; },
         iUnit,
         "盒",
         {iNum, 1}},
        {"colour to quantity", [] { TSysPara.SysModel = 1; }, iColor, "红", {iNum, 1}},
        {"model one right", [] { TSysPara.SysModel = 1; }, iPattern, "", {iUnit, 1}},
        {"typed name searched, then one right", [] { TSysPara.SysModel = 1; }, iName, "药", {iPattern, 1}},
        {"empty quantity stays", [] {}, iNum, "", {iNum, 1}},
        {"quantity to price", [] {}, iNum, "2", {iRetail_Price, 1}},
        {"quantity with a priced line and CacuAgio",
         [] { TSysPara.CacuAgio = "Y"; },
         iNum,
         "2",
         {iOut_UnitPrice, 1}},
        {"price to discount with GotoAgio",
         [] { TSysPara.GotoAgio = "Y"; },
         iRetail_Price,
         "10",
         {iOut_Agio, 1}},
        {"price to the invoiced quantity",
         [] { TSysPara.OutViewInvoiceMemo = "Y"; },
         iRetail_Price,
         "10",
         {iInVoice_Num, 1}},
        {"price to the next row", [] {}, iRetail_Price, "10", {iID, 2}},
        {"unpriced line with CacuAgio to discount",
         [] { TSysPara.CacuAgio = "Y"; },
         iRetail_Price,
         "0",
         {iOut_Agio, 1}},
        {"discount to the next row", [] {}, iOut_Agio, "0.9", {iID, 2}},
        {"empty discount stays", [] {}, iOut_Agio, "", {iOut_Agio, 1}},
        {"remark to the next row's barcode",
         [] { TSysPara.ViewRow_Remark = "Y", TSysPara.ScanBar = "Y"; },
         iRow_Remark,
         "x",
         {iBar_No, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Parameters are reset per case so the Enter route depends only on this case's `set`.
        TSysPara = TSysParaRecord();
        c.set();
        auto form = open();
        line(*form, 1);
        // Only the cases starting on quantity get a price of 10, so the CacuAgio quantity case has
        // a priced line; every other case starts unpriced.
        form->StringGrid1->setCell(iRetail_Price, 1, c.col == iNum ? "10" : "");
        ASSERT_TRUE(form->StringGrid1->moveCurrent(c.col, 1));
        // The text is placed directly rather than typed, so no key filter touches it before
        // Return.
        form->StringGrid1->setCell(c.col, 1, c.text);
        key(*form, Qt::Key_Return);
        EXPECT_EQ(at(*form), c.to);
    }
}

TEST_F(OutMemoGrid, AReturnRefusesAPositiveQuantity) {
    // Kind 'Y' makes the bill a return, where the key filter allows a minus sign.
    auto form = open('Y');
    line(*form, 1);
    form->StringGrid1->moveCurrent(iNum, 1);
    type(*form, "2");
    // The OK answer is queued before the Return that raises the warning box.
    messages.port.answer(ui::AnswerOk);
    key(*form, Qt::Key_Return);
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "若是退货，请输入负数！");
    // After the warning the cursor stays on the quantity, so the user can enter a negative one.
    EXPECT_EQ(at(*form), QPoint(iNum, 1));
}

// With outbound quantities locked the last row gets no new row, and rows
// can be neither inserted nor deleted.
TEST_F(OutMemoGrid, X4KeepsTheRows) {
    // The remark column is shown so it is the last column Enter leaves on a row.
    TSysPara.ViewRow_Remark = "Y";
    for (const bool x4 : {false, true}) {
        SCOPED_TRACE(x4);
        // Each pass runs with X4 held or not held.
        held = x4 ? QStringList{"X4"} : QStringList{};
        auto form = open();
        grid::StringGrid* g = form->StringGrid1;
        // Row 15 is the last row of a fresh form, where the grid has 16 rows counting the header.
        line(*form, 15);
        ASSERT_TRUE(g->moveCurrent(iRow_Remark, 15));
        key(*form, Qt::Key_Return);
        // Without X4, Enter on the last remark appends a row (16 to 17) and goes to row 16's code.
        // With X4 the count stays 16 and the cursor goes to row 15's code.
        EXPECT_EQ(g->rowCount(), x4 ? 16 : 17);
        EXPECT_EQ(at(*form), QPoint(iID, x4 ? 15 : 16));
        if (!x4)
            continue;
        // One OK for each of the two refusals, the insert one and then the delete one.
        messages.port.answer(ui::AnswerOk).answer(ui::AnswerOk);
        form->findChild<QAction*>("NInsBefore")->trigger();
        // Alt+Delete is the delete-row key.
        key(*form, Qt::Key_Delete, Qt::AltModifier);
        ASSERT_EQ(messages.port.shown.size(), 2);
        EXPECT_EQ(messages.port.shown[0].text, "禁止修改出库数量时不能插入行");
        EXPECT_EQ(messages.port.shown[1].text, "禁止修改出库数量时不能删除行");
        EXPECT_EQ(g->rowCount(), 16);
        // The line in row 15 survives both refused actions.
        EXPECT_EQ(g->cell(iName, 15), "药");
    }
}

TEST_F(OutMemoGrid, ASavedLineIsNotDeletedAnUnsavedOneIs) {
    auto form = open();
    // 'E' is the modify action. In it, a row carrying an `iOrder_ID` counts as already saved.
    form->FAction = 'E';
    grid::StringGrid* g = form->StringGrid1;
    line(*form, 1, "10000001", "甲");
    g->setCell(iOrder_ID, 1, "1");
    line(*form, 2, "10000002", "乙");
    line(*form, 3, "10000003", "丙");
    g->moveCurrent(iNum, 1);
    messages.port.answer(ui::AnswerOk);
    form->btnDelete->click();
    // A saved line gets an information box instead of a question, and it stays in place.
    EXPECT_EQ(messages.port.shown.last().text, "已出过库，不能删除！（如需删除，可将其数量改为0）");
    EXPECT_EQ(g->cell(iName, 1), "甲");

    g->moveCurrent(iNum, 2);
    // The No answer is queued for the confirm question, and the row is kept.
    messages.port.answer(ui::AnswerNo);
    form->btnDelete->click();
    EXPECT_EQ(g->cell(iName, 2), "乙") << "No keeps the row";
    messages.port.answer(ui::AnswerYes);
    form->btnDelete->click();
    EXPECT_EQ(messages.port.shown.last().text, "确实要删除此行吗");
    EXPECT_EQ(g->cell(iName, 2), "丙") << "the rows below move up";
    // An accepted delete removes the row outright: 16 rows become 15, and "丙" moves up from row 3
    // to row 2.
    EXPECT_EQ(g->rowCount(), 15);
}

TEST_F(OutMemoGrid, GoToARowNumber) {
    // `answer` is the text given to the row-number prompt; `message` is the error expected after
    // it, or none; `row` is where the cursor should end.
    const struct {
        QString answer;
        const char* message;
        int row;
    } cases[] = {
        {"0", "行号输入错误，只能是数字", 1},
        {"abc", "行号输入错误，只能是数字", 1},
        {"15", nullptr, 15},
        {"16", "超过了最大行号15", 1},
        {" ", nullptr, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        auto form = open();
        // `messages` is shared across the loop's passes, so earlier boxes are cleared before
        // counting this pass's boxes.
        messages.port.shown.clear();
        messages.port.answer(1, c.answer);
        // An OK is queued only when an error box is expected after the prompt.
        if (c.message)
            messages.port.answer(ui::AnswerOk);
        form->findChild<QAction*>("NGoTo")->trigger();
        EXPECT_EQ(form->StringGrid1->row(), c.row);
        // One box for the prompt itself, plus one for the error when there is one.
        ASSERT_EQ(messages.port.shown.size(), c.message ? 2 : 1);
        if (c.message) {
            EXPECT_EQ(messages.port.shown[1].text, c.message);
        }
    }
}

// Saved widths apply only when above 0 and only to shown columns.
TEST_F(OutMemoGrid, SavedWidths) {
    // Hiding stock makes `iSaveNum` a hidden column that still has a width stored for it.
    TSysPara.HideRemainNum = "Y";
    // The width `iNum` gets with no width file present, for comparison below.
    const int fitted = TOutMemo_F("TOutMemo_F").StringGrid1->colWidth(iNum);
    // `iNum=0` is not above 0 and `iName=abc` is not a number, so both keep their fitted widths.
    // `iSaveNum=120` belongs to a hidden column, and `iAmt=150` is the only width that is applied.
    ws.write("ACol.ini", "[Out]\r\niNum=0\r\niName=abc\r\niSaveNum=120\r\niAmt=150\r\n");
    TOutMemo_F form("TOutMemo_F");
    grid::StringGrid* g = form.StringGrid1;
    EXPECT_EQ(g->colWidth(iNum), fitted);
    EXPECT_GT(g->colWidth(iName), 0);
    EXPECT_LT(g->colWidth(iSaveNum), 0) << "a saved width shows no hidden column";
    EXPECT_EQ(g->colWidth(iAmt), 150);

    g->setColWidth(iNum, 77);
    // Yes confirms the save and OK closes the confirmation message.
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    form.findChild<QAction*>("NSetColWidth")->trigger();
    EXPECT_EQ(messages.port.shown.last().text, "列宽保存完毕！");
    const QString saved = QString::fromUtf8(ws.read("ACol.ini"));
    EXPECT_TRUE(saved.contains("iNum=77"));
    // Saving writes shown widths such as 77 but leaves the hidden column's stored 120 as it was.
    EXPECT_TRUE(saved.contains("iSaveNum=120")) << "a hidden column keeps its stored width";
}

// Ctrl+F in a cell, typing the control character a keyboard types.
TEST_F(OutMemoGrid, TheStockColumnSwitch) {
    auto form = open();
    form->StringGrid1->moveCurrent(iNum, 1);
    // Sends F with Control and the control character 6 as its text, which is what a keyboard
    // produces for Ctrl+F.
    const auto ctrlF = [&] {
        QTest::sendKeyEvent(QTest::Click, typing(*form), Qt::Key_F, QString(QChar(6)), Qt::ControlModifier);
    };
    // The first press hides the stock column and checks its menu item; the second shows it again
    // at a width of 62.
    ctrlF();
    EXPECT_LT(form->StringGrid1->colWidth(iSaveNum), 0);
    EXPECT_TRUE(form->findChild<QAction*>("NHideRemainNum")->isChecked());
    ctrlF();
    EXPECT_EQ(form->StringGrid1->colWidth(iSaveNum), 62);
}

TEST_F(OutMemoGrid, ANewHeaderStoreMovesTheLinesToIt) {
    // Goods 10000001 came into store '2' at 7 and went out 2 with none returned, so the stock
    // expected for that store is 7 - 2 = 5.
    database.exec(
        "insert into aAuditor(ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, StorePos_ID, "
        "In_Date, In_Num, Out_Num, Back_Num, Unit_Price, Supplier_Com, iBillType_ID, Input_Man, "
        "Audit_State, In_Name) values ('01', 1, 'RK1', 1, '10000001', '2', '2006-01-02', 7, 2, 0, 1, "
        "'S1', 1, 'OP', 'V', 'W')");
    auto form = open();
    grid::StringGrid* g = form->StringGrid1;
    line(*form, 1);
    g->setCell(iStorePos_ID, 1, "1");
    // A code without a name is not a line, so its store cell stays empty below.
    g->setCell(iID, 2, "10000002") /* no name: not a line */;
    form->eStorePos_ID->setText("2");
    form->eStorePos_Name->setText("二库");
    // With a header store, the caption becomes the per-store one. Row 1's store "1" is replaced by
    // store "2", and its stock becomes that store's 5.
    form->RefreshRowStores();
    EXPECT_EQ(g->cell(iSaveNum, 0), "库存数");
    EXPECT_EQ(g->cell(iSaveNum, 1), "5");
    EXPECT_EQ(g->cell(iStorePos_ID, 1), "2");
    EXPECT_EQ(g->cell(iStorePos_Name, 1), "二库");
    EXPECT_EQ(g->cell(iStorePos_ID, 2), "");
    // Clearing the header store brings back the total-stock caption.
    form->eStorePos_ID->setText("");
    form->RefreshRowStores();
    EXPECT_EQ(g->cell(iSaveNum, 0), "总库存数");
}

// Which cells may be entered, rule by rule.
TEST_F(OutMemoGrid, CellsThatMayBeEntered) {
    const struct {
        const char* name;
        std::function<void(TOutMemo_F&)> set;
        int col;
        bool allowed;
    } cases[] = {
        {"quantity", {}, iNum, true},
        {"name in the standard interface", {}, iName, false},
        {"browse", [](TOutMemo_F& f) { f.setWindowTitle("出库单浏览"); }, iNum, false},
        {"special items: remark", [](TOutMemo_F& f) { f.setWindowTitle("特殊项"); }, iRow_Remark, true},
        {"special items: quantity", [](TOutMemo_F& f) { f.setWindowTitle("特殊项"); }, iNum, false},
        {"rebate line", [](TOutMemo_F& f) { f.StringGrid1->setCell(iName, 1, "客户返利"); }, iNum, false},
        {"unit price", {}, iOut_UnitPrice, false},
        {"unit price with CacuAgio", [](TOutMemo_F&) { TSysPara.CacuAgio = "Y"; }, iOut_UnitPrice, true},
        {"unit price with CacuAgio and WO",
         [this](TOutMemo_F&) { TSysPara.CacuAgio = "Y", held = QStringList{"WO"}; }, iOut_UnitPrice, false},
        {"price with WO", [this](TOutMemo_F&) { held = QStringList{"WO"}; }, iRetail_Price, false},
        {"saved line's code in modify",
         [](TOutMemo_F& f) { f.FAction = 'E', f.StringGrid1->setCell(iOrder_ID, 1, "1"); }, iID, false},
        {"quantity in modify with X4", [this](TOutMemo_F& f) { f.FAction = 'E', held = QStringList{"X4"}; },
         iNum, false},
        {"quantity in a new bill with X4", [this](TOutMemo_F&) { held = QStringList{"X4"}; }, iNum, true},
        {"concise name", [](TOutMemo_F&) { TSysPara.SysModel = 1; }, iName, true},
        {"concise saved name in modify",
         [](TOutMemo_F& f) {
             // Comma operators chain the assignments into one expression statement.
             TSysPara.SysModel = 1, f.FAction = 'E', f.StringGrid1->setCell(iOrder_ID, 1, "1");
         },
         iName, false},
    };
    // Rights and parameters are reset per case. `set` runs after `open` and `line`, so window
    // titles, rebate names and held codes act on the form already built.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSysPara = TSysParaRecord();
        held.clear();
        auto form = open();
        line(*form, 1);
        if (c.set)
            c.set(*form);
        // `moveCurrent` returns whether the cell took the cursor, and that is the rule under test.
        EXPECT_EQ(form->StringGrid1->moveCurrent(c.col, 1), c.allowed);
    }
}

// Key release: a goods code losing a character, or an emptied name in the
// concise interface, empties the row.
TEST_F(OutMemoGrid, KeyReleaseClearsARowWhoseCodeIsBroken) {
    for (const bool conciseModel : {false, true}) {
        SCOPED_TRACE(conciseModel);
        // Set on every pass, since the loop does not reset `TSysPara`.
        TSysPara.SysModel = conciseModel ? 1 : 0;
        auto form = open();
        line(*form, 1);
        form->StringGrid1->setCell(iNum, 1, "2");
        form->StringGrid1->moveCurrent(conciseModel ? iName : iID, 1);
        // With the cursor at 0, Delete removes the first character of the code, or of the name in
        // the concise interface.
        form->StringGrid1->editor()->setCursorPosition(0);
        key(*form, Qt::Key_Delete);
        // The quantity going empty shows the whole row was cleared, not only the edited cell.
        EXPECT_EQ(form->StringGrid1->cell(iNum, 1), "") << "the whole row";
        EXPECT_EQ(form->StringGrid1->cell(iName, 1), "");
    }
}

TEST_F(OutMemoGrid, EscapeGoesToTheBillDate) {
    auto form = open();
    key(*form, Qt::Key_Escape);
    QWidget* focus = QApplication::focusWidget();
    // `QDateEdit` keeps its own line edit inside, so focus may sit on that child rather than on
    // the date edit itself. The streamed text names the focused widget when the check fails.
    EXPECT_TRUE(focus == form->eOut_Date || form->eOut_Date->isAncestorOf(focus))
        << (focus ? focus->objectName().toStdString() + " " + focus->metaObject()->className() : "none")
        << form->eOut_Date->isEnabled();
}

// F12: every quantity times the dose, asked until a number comes.
TEST_F(OutMemoGrid, TheDoseMultipliesEveryQuantity) {
    auto form = open();
    grid::StringGrid* g = form->StringGrid1;
    line(*form, 1);
    // Quantities 2, empty and 1.5 show the multiplication on a whole number, on an empty cell and
    // on a fraction.
    g->setCell(iNum, 1, "2");
    line(*form, 2);
    line(*form, 3);
    g->setCell(iNum, 3, "1.5");
    // An empty answer, "abc" and a number over the limit are each refused. Each refusal shows its
    // error and then asks again, and "3" is finally accepted. That gives the seven boxes listed
    // below.
    messages.port.answer(1, "").answer(ui::AnswerOk);
    messages.port.answer(1, "abc").answer(ui::AnswerOk);
    messages.port.answer(1, "99999999999999").answer(ui::AnswerOk);
    messages.port.answer(1, "3");
    g->moveCurrent(iNum, 1);
    key(*form, Qt::Key_F12);
    QStringList texts;
    for (const auto& box : messages.port.shown)
        texts << box.text;
    EXPECT_EQ(texts, QStringList({"请输入副数(如：5)", "请输入副数(如：5)！", "请输入副数(如：5)",
                                  "输入错误，请输入正确的数字！", "请输入副数(如：5)",
                                  "数字越界，数字不能大于9999999999999", "请输入副数(如：5)"}));
    // 2 × 3 and 1.5 × 3 are written with two decimals: "6.00" and "4.50".
    EXPECT_EQ(g->cell(iNum, 1), "6.00");
    EXPECT_EQ(g->cell(iNum, 2), "") << "an empty quantity stays empty";
    EXPECT_EQ(g->cell(iNum, 3), "4.50");

    // Cancelling the first prompt ends the dose without touching any quantity.
    messages.port.answer(ui::AnswerCancel);
    key(*form, Qt::Key_F12);
    EXPECT_EQ(g->cell(iNum, 1), "6.00") << "Cancel changes nothing";
}

// "定位行" finds the first line of the goods picked; Ctrl+D goes on from the
// current row to the next one.
TEST_F(OutMemoGrid, LocateAndLocateNext) {
    // Supplies the goods pick the locate button shows; with no pick planned nothing is chosen.
    RecordingPopups popups;
    auto form = open();
    grid::StringGrid* g = form->StringGrid1;
    line(*form, 1, "10000001");
    line(*form, 2, "20000001");
    line(*form, 3, "10000002");
    line(*form, 4, "20000001");
    QAction* next = form->findChild<QAction*>("NPosNext");
    // Starting at row 3 shows that locate finds the first matching line from the top, not the next
    // one after the cursor.
    g->moveCurrent(iNum, 3);
    form->btnLoc->click();
    EXPECT_FALSE(next->isEnabled()) << "nothing picked";
    // With nothing located, Ctrl+D stays put.
    key(*form, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(g->row(), 3);

    popups.planRow({"20000001"});
    form->btnLoc->click();
    EXPECT_TRUE(next->isEnabled());
    EXPECT_EQ(form->FLocMaterial_ID, "20000001");
    EXPECT_EQ(g->row(), 2) << "the first line of the goods";
    // The located row's number gets a "●" marker, and Ctrl+D moves the marker along with the
    // cursor.
    EXPECT_EQ(g->cell(0, 2), "2●");
    key(*form, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(g->row(), 4);
    EXPECT_EQ(g->cell(0, 4), "4●");
    EXPECT_EQ(g->cell(0, 2), "2");
    key(*form, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(g->row(), 4) << "no further line";
}

// The first cell of a bill: the name when goods are typed by name, else the
// barcode when scanned, else the goods code.
TEST_F(OutMemoGrid, TheFirstEntryCell) {
    // Each case expects the first entry cell both right after the form is built and after
    // `FocusFirstEntryCell` is called from row 3.
    const struct {
        const char* name;
        std::function<void()> set;
        int col;
    } cases[] = {
        {"standard", [] {}, iID},
        {"scanner", [] { TSysPara.ScanBar = "Y"; }, iBar_No},
        {"concise with a scanner", [] { TSysPara.SysModel = 1, TSysPara.ScanBar = "Y"; }, iName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSysPara = TSysParaRecord();
        c.set();
        auto form = open();
        EXPECT_EQ(at(*form), QPoint(c.col, 1)) << "after the build";
        form->StringGrid1->moveCurrent(iNum, 3);
        form->FocusFirstEntryCell();
        EXPECT_EQ(at(*form), QPoint(c.col, 1));
    }
}

TEST_F(OutMemoGrid, EntryButtonsIdleAndInEntry) {
    auto form = open();
    // `true` is the idle state: only Add is enabled.
    form->SetEntryButtons(true);
    EXPECT_TRUE(form->btnAdd->isEnabled());
    for (QPushButton* button : {form->btnOK, form->btnInsert, form->btnDelete, form->btnLoc,
                                form->btnHisPrice, form->btnAgio, form->btnSetTax})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    form->btnOK->setEnabled(true);
    // `false` is entry: Add is off and the locate, price-history, discount and tax buttons are on.
    form->SetEntryButtons(false);
    EXPECT_FALSE(form->btnAdd->isEnabled());
    for (QPushButton* button : {form->btnLoc, form->btnHisPrice, form->btnAgio, form->btnSetTax})
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
}

// The payment modes take rows whatever the lines' rights say.
TEST_F(OutMemoGrid, PaymentModeRowsInsertWithoutChecks) {
    // X4 is held, which refuses row inserts in the line grid, yet the payment grid still takes its
    // rows.
    held = QStringList{"X4"};
    auto form = open();
    grid::StringGrid* modes = form->StringGridAmtMode;
    modes->setCell(1, 1, "现金");
    modes->moveCurrent(1, 1);
    form->findChild<QAction*>("NAmtInsBefore")->trigger();
    form->findChild<QAction*>("NAmtInsAfter")->trigger();
    // Two inserts add two rows, bringing the count to 5. "现金" ends at row 3, and the number column
    // is renumbered, so row 4 reads "4".
    EXPECT_EQ(modes->rowCount(), 5);
    EXPECT_EQ(modes->cell(1, 3), "现金");
    EXPECT_EQ(modes->cell(0, 4), "4");
}
