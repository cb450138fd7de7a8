// The stock-in form's grid tools on embedded Firebird: the tax rate of every
// line, row insertion, a saved line's store, column widths, the clipboard and
// row navigation.

#include "InMemoToolsFixture.h"

#include "core/controls/SMEdit.h"
#include "core/records/SysPara.h"

#include <QComboBox>

#include <functional>

using namespace inmemo;

namespace {

// Gives these cases a suite name of their own while reusing the fixture's bill, grid helpers,
// database, granted codes and popups.
class InMemoTools : public InMemoToolsTest {};

} // namespace

// Each case starts from a new bill with G1 in row 1, G2 in row 2 and the
// current cell in row 1.
TEST_F(InMemoTools, EachToolAnswersOrRefusesAsItsLineAllows) {
    // The warning expected when the store is changed on row 1 while its lot already has an issued
    // quantity, as savedBill(3) sets up.
    const QString issuedText = "Warning: 此商品已出库，不能修改仓库！\r\n提示：清除其相关出库信息后方可修改";
    // The question the widths case answers Yes to. The info box that follows takes the Ok queued
    // after it.
    const QString widthsQuestion =
        "YesNo: 确实要保存当前各列的宽度吗？\r\n下次启动本界面时，将以当前保存的列宽来显示各列的宽度。\r\n"
        "注：通过鼠标拖动两列的中间可改变列宽";
    // The goods IDs of the first four grid rows, starting at row 1 since G1 comes first. An
    // inserted empty row therefore shows as a gap between G1 and G2.
    const auto ids = [this](TInMemo_F& f) { return column(f, colMaterial_ID).mid(0, 4); };
    // Three rows are enough: row 3 has no goods, so it shows whether the tax tool skips unnamed
    // rows.
    const auto taxes = [this](TInMemo_F& f) { return column(f, colTax_Rate).mid(0, 3); };
    // Builds a setup that types the rate into the tax-rate combo box, which the tax tool reads
    // when it runs.
    const auto taxRate = [](const QString& rate) {
        return [rate](TInMemo_F& f) { f.eTax_Rate->setCurrentText(rate); };
    };
    // Builds a setup that makes the bill look saved. Lot 1 holds 10 G1, of which the given
    // quantity is already issued, and the bill number is set to RK1, so the store tool treats row
    // 1 as a saved line.
    const auto savedBill = [this](double issued) {
        return [this, issued](TInMemo_F& f) {
            db.addLot(1, "G1", 10, issued);
            f.eInWare_No->setText("RK1");
        };
    };
    // The row number typed into the input box.
    const auto typed = [this](const QString& text) {
        // Queues the text as the reply to the row-number input box, so the go-to tool reads it
        // instead of waiting for a user.
        return [this, text](TInMemo_F&) { db.messages.port.answer(1, text); };
    };
    // The expected box list for cases in which the tool must show nothing.
    const QStringList none;
    // Each case runs its setup, queues its answers in order, runs the tool, compares the boxes
    // shown in order, then runs its check. A null setup or check is skipped.
    const struct {
        const char* name;
        std::function<void(TInMemo_F&)> setup;
        std::function<void(TInMemo_F&)> tool;
        QList<int> answers;
        QStringList boxes;
        std::function<void(TInMemo_F&)> check;
    } cases[] = {
        {"tax rate 0",
         taxRate("0"),
         &TInMemo_F::ApplyTaxRateToRows,
         {ui::AnswerOk},
         {"Warning: 税率只能在0到1之间！"},
         [&](TInMemo_F& f) {
             // Both 0 and 1 are refused, so the accepted range excludes both ends.
             EXPECT_EQ(taxes(f), (QStringList{"", "", ""}));
         }},
        {"tax rate 1",
         taxRate("1"),
         &TInMemo_F::ApplyTaxRateToRows,
         {ui::AnswerOk},
         {"Warning: 税率只能在0到1之间！"},
         [&](TInMemo_F& f) {
             EXPECT_EQ(taxes(f), (QStringList{"", "", ""}));
         }},
        {"tax rate abc",
         taxRate("abc"),
         &TInMemo_F::ApplyTaxRateToRows,
         {ui::AnswerOk},
         {"Warning: 税率输入错误！"},
         [&](TInMemo_F& f) {
             // Text that is not a number gets a different warning from an out-of-range rate.
             EXPECT_EQ(taxes(f), (QStringList{"", "", ""}));
         }},
        {"tax rate 0.17",
         taxRate("0.17"),
         &TInMemo_F::ApplyTaxRateToRows,
         {ui::AnswerYes},
         {"WarningYesNo: 当前单据的所有税率都将被设置为0.17，继续吗？"},
         [&](TInMemo_F& f) {
             // Row 3 has no goods, so only rows 1 and 2 take 0.17 once the question is answered
             // Yes.
             EXPECT_EQ(taxes(f), (QStringList{"0.17", "0.17", ""})) << "named rows only";
         }},
        {"tax rate 0.17 declined",
         taxRate("0.17"),
         &TInMemo_F::ApplyTaxRateToRows,
         {ui::AnswerNo},
         {"WarningYesNo: 当前单据的所有税率都将被设置为0.17，继续吗？"},
         [&](TInMemo_F& f) {
             // Answering No leaves every rate as it was.
             EXPECT_EQ(taxes(f), (QStringList{"", "", ""}));
         }},
        {"insert under X3",
         [this](TInMemo_F&) { granted = {"X3"}; },
         &TInMemo_F::NInsertBeforeClick,
         {ui::AnswerOk},
         {"Info: 禁止修改出库数量时不能插入行"},
         [&](TInMemo_F& f) {
             // With X3 among the granted codes the tool shows its info box and inserts nothing.
             EXPECT_EQ(ids(f), (QStringList{"G1", "G2", "", ""}));
         }},
        {"insert before",
         [](TInMemo_F& f) { f.StringGrid1->setRow(2); },
         &TInMemo_F::NInsertBeforeClick,
         {},
         none,
         [&](TInMemo_F& f) {
             // Inserting before row 2 pushes G2 down to row 3.
             EXPECT_EQ(ids(f), (QStringList{"G1", "", "G2", ""}));
             // A new bill's rows run to 15 (see the go-to cases), so the 16-row grid grows to 17.
             EXPECT_EQ(f.StringGrid1->rowCount(), 17);
             // The current cell moves onto the new empty row.
             EXPECT_EQ(f.StringGrid1->row(), 2);
         }},
        {"insert after",
         nullptr,
         &TInMemo_F::NInsertAfterClick,
         {},
         none,
         [&](TInMemo_F& f) {
             // Inserting after row 1 gives the same layout as inserting before row 2.
             EXPECT_EQ(ids(f), (QStringList{"G1", "", "G2", ""}));
             EXPECT_EQ(f.StringGrid1->row(), 2);
         }},
        {"store of an issued line",
         savedBill(3),
         &TInMemo_F::NChangeStoreClick,
         {ui::AnswerOk},
         {issuedText},
         [&](TInMemo_F&) { EXPECT_TRUE(popups.calls.isEmpty()); }},
        {"store of a settled bill",
         [&](TInMemo_F& f) {
             // Nothing is issued here, so the refusal can only come from the settlement check.
             savedBill(0)(f);
             TSysPara.AccDefAmt = "Y";
             // A paid amount of "0" still counts as settled while AccDefAmt is "Y". The free-line
             // case clears the field instead.
             f.eReal_Amt->setText("0");
         },
         &TInMemo_F::NChangeStoreClick,
         {ui::AnswerOk},
         {"Warning: 此单据已被财务结算，不能修改"},
         [&](TInMemo_F&) { EXPECT_TRUE(popups.calls.isEmpty()); }},
        {"store of a free line",
         [&](TInMemo_F& f) {
             savedBill(0)(f);
             TSysPara.AccDefAmt = "Y";
             f.eReal_Amt->clear();
             // Queues the row the store picker returns: store 2.
             popups.planRow({"2", "分库"});
         },
         &TInMemo_F::NChangeStoreClick,
         {},
         none,
         [&](TInMemo_F& f) {
             // Exactly one picker was opened.
             ASSERT_EQ(popups.calls.size(), 1);
             // The picked store is written into row 1's ID and name cells and into the bill's
             // store edit.
             EXPECT_EQ(f.StringGrid1->cell(colStorePos_ID, 1), "2");
             EXPECT_EQ(f.StringGrid1->cell(colStorePos_Name, 1), "分库");
             EXPECT_EQ(f.eStorePos_ID->text(), "2");
         }},
        {"store of a line without goods",
         [&](TInMemo_F& f) {
             savedBill(3)(f);
             // Row 3 holds no goods, so the refusal names the missing goods, not row 1's issued
             // lot.
             f.StringGrid1->setRow(3);
         },
         &TInMemo_F::NChangeStoreClick,
         {ui::AnswerOk},
         {"Warning: 请选择有'商品'的行"},
         nullptr},
        {"widths with a column hidden",
         [&](TInMemo_F& f) {
             // Saved widths: 150 for the store name and 50 for the goods name.
             db.workstation.write("ACol.ini", "[In]\r\niStorePos_Name=150\r\niName=50\r\n");
             // A width of -1 hides the store-name column.
             f.StringGrid1->setColWidth(colStorePos_Name, -1);
             f.StringGrid1->setColWidth(colMaterial_Name, 123);
         },
         &TInMemo_F::NSetColWidthClick,
         {ui::AnswerYes, ui::AnswerOk},
         {widthsQuestion, "Info: 列宽保存完毕！"},
         [&](TInMemo_F&) {
             const QString ini = db.workstation.read("ACol.ini");
             // The hidden column keeps its saved 150 instead of -1, while the visible one is
             // written as 123.
             EXPECT_TRUE(ini.contains("iStorePos_Name=150")) << ini.toStdString();
             EXPECT_TRUE(ini.contains("iName=123")) << ini.toStdString();
         }},
        {"copy and paste into the remark",
         [](TInMemo_F& f) {
             f.StringGrid1->setCell(colIn_Num, 2, "7.5");
             ASSERT_TRUE(f.StringGrid1->moveCurrent(colIn_Num, 2));
             // The copy runs in the setup, so the tool under test is only the paste into row 1's
             // remark.
             f.NCopyToBoardClick();
             f.StringGrid1->moveCurrent(colRow_Remark, 1);
         },
         &TInMemo_F::NPasteClick,
         {},
         none,
         [](TInMemo_F& f) { EXPECT_EQ(f.StringGrid1->cell(colRow_Remark, 1), "7.5"); }},
        {"go to the last row + 1",
         typed("16"),
         &TInMemo_F::NGoToClick,
         {ui::AnswerOk},
         {"Input: 请输入行号：", "Info: 超过了最大行号15"},
         [](TInMemo_F& f) { EXPECT_EQ(f.StringGrid1->row(), 1); }},
        {"go to abc",
         typed("abc"),
         &TInMemo_F::NGoToClick,
         {ui::AnswerOk},
         {"Input: 请输入行号：", "Error: 行号输入错误，只能是数字"},
         [](TInMemo_F& f) { EXPECT_EQ(f.StringGrid1->row(), 1); }},
        {"go to the last row",
         typed("15"),
         &TInMemo_F::NGoToClick,
         {},
         {"Input: 请输入行号："},
         [](TInMemo_F& f) { EXPECT_EQ(f.StringGrid1->row(), 15); }},
        {"locate the next",
         [&](TInMemo_F& f) {
             // A second G1 on row 3 gives the locate something to find below row 1.
             line(f, 3, "G1");
             f.LocateCode = "G1";
         },
         &TInMemo_F::NPosNextClick,
         {},
         none,
         [](TInMemo_F& f) {
             EXPECT_EQ(f.StringGrid1->row(), 3);
             // A second call finds no further G1 and leaves the cursor where it is.
             f.NPosNextClick();
             EXPECT_EQ(f.StringGrid1->row(), 3) << "no further row";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bill for each case, so no grid state leaks from one case into the next.
        auto form = newBill();
        TInMemo_F& f = *form;
        line(f, 1, "G1");
        line(f, 2, "G2");
        // Tools that read the current row start from row 1.
        f.StringGrid1->moveCurrent(colMaterial_ID, 1);
        if (c.setup)
            c.setup(f);
        // Answers are queued before the tool runs and are used by its boxes in order.
        for (int answer : c.answers)
            db.messages.port.answer(answer);
        // Boxes shown during setup are dropped, so boxes() lists only the tool's own.
        db.messages.port.shown.clear();
        c.tool(f);
        EXPECT_EQ(boxes(), c.boxes);
        if (c.check)
            c.check(f);
        // The form is released before its rows are deleted.
        form.reset();
        // The database outlives the cases, so lots added by savedBill are removed here.
        db.exec("delete from aAuditor");
        granted.clear();
        popups.calls.clear();
        // TSysPara is shared by all cases, so a left-over "Y" would make later bills look settled.
        TSysPara.AccDefAmt.clear();
        db.messages.port.shown.clear();
    }
}
