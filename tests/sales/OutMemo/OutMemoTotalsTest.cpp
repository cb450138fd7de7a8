// The outbound form's prices and totals: the grid's cells and the footer as
// the totals write them, the customer display, the whole-bill settings, the
// catalogue look-ups on a real database and the print buttons.

#include "../../codes/RecordingPopups.h"
#include "OutMemoFixture.h"
#include "sales/OutMemo/OutMemoGrid.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/records/Operator.h"
#include "core/sql/SqlExec.h"
#include "platform/grid/StringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace outmemo;

namespace {

// Fixture for one outbound form started as a new bill (action 'A'), with every command sent to the
// customer display captured in `display` in the order sent.
class OutMemoTotals : public OutMemoForm {
  protected:
    OutMemoTotals() {
        // Each display command is recorded as "<command> <amount>", such as "ZJ 11.15", and the
        // binding reports success by returning 1.
        bindings().clientScreen = [this](const QString& command, const QString& amount) {
            display << command + " " + amount;
            return 1;
        };
        form.FAction = 'A';
    }
    // TCodeResult is shared state that a history-price pick fills, so it is reset here to keep one
    // test's pick out of the next.
    ~OutMemoTotals() override { TCodeResult = {}; }

    // A line of goods M<row> in grid row `row`.
    void line(int row, const QString& quantity, const QString& listPrice, const QString& discount,
              const QString& unitPrice = {}) {
        grid::StringGrid* g = form.StringGrid1;
        // The goods ID is "M" plus the row number, so row 1 is M1, the ID that the catalogue and
        // lot rows inserted by later tests use.
        g->setCell(iID, row, "M" + QString::number(row));
        g->setCell(iName, row, "复方甘草片");
        g->setCell(iNum, row, quantity);
        g->setCell(iRetail_Price, row, listPrice);
        g->setCell(iOut_Agio, row, discount);
        // The unit price is left empty by default, so it is the totals that work it out from the
        // list price and the discount.
        g->setCell(iOut_UnitPrice, row, unitPrice);
        // What typing the line into the grid leaves enabled.
        for (QPushButton* button : {form.btnOK, form.btnAgio, form.btnSetTax, form.btnLoc, form.btnHisPrice})
            button->setEnabled(true);
    }
    // Reads the grid's cell text as the form last wrote it.
    QString cell(Col col, int row) const { return form.StringGrid1->cell(col, row); }

    TOutMemo_F form{"TOutMemo_F"};
    QStringList display; // what the customer display was sent
};

TEST_F(OutMemoTotals, CellsAndFooterFollowTheProjectRounding) {
    // Worked rounding: 6.67 × 0.5 = 3.335 rounds to a unit price of 3.34 before it is multiplied
    // by quantity 3, giving 10.02; 2.25 × 0.5 = 1.125 rounds to 1.13; the footer total is 10.02 +
    // 1.13 = 11.15.
    line(1, "3", "6.67", "0.5");
    line(2, "1", "2.25", "0.5");
    form.CacuOutSum(true);
    EXPECT_EQ(QStringList({cell(iOut_UnitPrice, 1), cell(iAmt, 1), cell(iOut_UnitPrice, 2), cell(iAmt, 2)}),
              QStringList({"3.34", "10.02", "1.13", "1.13"}));
    EXPECT_EQ(form.eOShould_Amt->text(), "11.15");
    EXPECT_EQ(form.eNumSum->text(), "4");
    EXPECT_EQ(form.eOPreShould_Amt->text(), "11.15");
    EXPECT_EQ(form.eOReal_Amt->text(), "11.15");
    EXPECT_EQ(form.eAmtSum->text(), "11.15");
    EXPECT_EQ(display, QStringList({"ZJ 11.15"}));

    // A saved bill keeps its stored unit price and amount received until a
    // change asks for unit prices.
    form.FAction = 'E';
    // Row 2 from the earlier bill is still in the grid, so the total is 2 × 7.00 + 1.13 = 15.13;
    // once unit prices are recomputed it becomes 2 × 10 × 0.5 + 1.13 = 11.13.
    line(1, "2", "10", "0.5", "7.00");
    form.eOReal_Amt->setText("99.00");
    // With false the stored unit price of 7.00 stands, and the amount received typed in above is
    // not overwritten by the total.
    form.CacuOutSum(false);
    EXPECT_EQ(cell(iOut_UnitPrice, 1), "7.00");
    EXPECT_EQ(cell(iAmt, 1), "14.00");
    EXPECT_EQ(form.eOShould_Amt->text(), "15.13");
    EXPECT_EQ(form.eOReal_Amt->text(), "99.00");
    form.CacuOutSum(true);
    EXPECT_EQ(cell(iOut_UnitPrice, 1), "5.00");
    EXPECT_EQ(form.eOShould_Amt->text(), "11.13");
}

TEST_F(OutMemoTotals, ABadQuantityKeepsTheFooterAndAnEmptyBillTotalsZero) {
    form.CacuOutSum(true);
    EXPECT_EQ(form.eOShould_Amt->text(), "0.00");
    EXPECT_EQ(form.eNumSum->text(), "0");

    // A valid line is totalled first so there is a footer of 20.00 and a quantity of 2 that the
    // bad entry must leave in place.
    line(1, "2", "10", "1");
    form.CacuOutSum(true);
    // The display is cleared after the valid totals, so the check at the end proves that the
    // rejected quantity sends nothing.
    display.clear();
    form.StringGrid1->setCell(iNum, 1, "2x");
    // The OK answer is queued before the warning pops up, because the popup takes its answer from
    // this queue.
    messages.port.answer(ui::AnswerOk);
    form.CacuOutSum(true);
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind, "Warning");
    EXPECT_EQ(messages.port.shown[0].text, "数量录入错误！");
    EXPECT_EQ(form.eOShould_Amt->text(), "20.00");
    EXPECT_EQ(form.eNumSum->text(), "2");
    EXPECT_TRUE(display.isEmpty());
}

// Ten keys typed into the quantity cell of one line, each released key
// running the totals as the grid does: the display hears of each new total
// once, and keys in the remark column send nothing.
TEST_F(OutMemoTotals, TheDisplayIsSentEachChangedTotalOnce) {
    grid::StringGrid* g = form.StringGrid1;
    // Editing is switched on so that showEditor can open an in-cell editor for the keys to go
    // into.
    g->editing = true;
    g->setColWidth(iRow_Remark, 64);
    // The form is shown so the grid can take focus and receive the simulated key clicks.
    form.show();
    line(1, "1", "10", "1");
    form.CacuOutSum(true);
    ASSERT_EQ(display, QStringList({"ZJ 10.00"}));
    display.clear();

    // Makes the cell current, opens its editor and puts the cursor at the end of the text, so
    // every key appends to the text or deletes from its end.
    const auto type = [&](Col col, const QList<int>& keys) {
        ASSERT_TRUE(g->moveCurrent(col, 1));
        g->setFocus();
        g->showEditor();
        g->editor()->setCursorPosition(int(g->editor()->text().size()));
        for (int key : keys)
            QTest::keyClick(g->editor(), Qt::Key(key));
    };
    // 12, 1, 1., 1.5, 1.50, 1.5, 1., 1, 13, 130
    type(iNum, {Qt::Key_2, Qt::Key_Backspace, Qt::Key_Period, Qt::Key_5, Qt::Key_0, Qt::Key_Backspace,
                Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_3, Qt::Key_0});
    // Each key yields the text listed above; only 12, 1, 1.5, 1. (back to 10.00), 13 and 130
    // change the total, so steps such as 1. and 1.50 add nothing to the six commands.
    EXPECT_EQ(cell(iNum, 1), "130");
    EXPECT_EQ(display,
              QStringList({"ZJ 120.00", "ZJ 10.00", "ZJ 15.00", "ZJ 10.00", "ZJ 130.00", "ZJ 1300.00"}));

    display.clear();
    g->hideEditor();
    // A key click with no modifier gives lower case, so A, B, C and Backspace leave "ab".
    type(iRow_Remark, {Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_Backspace});
    EXPECT_EQ(cell(iRow_Remark, 1), "ab");
    EXPECT_TRUE(display.isEmpty());
}

TEST_F(OutMemoTotals, BusinessTypeCaptionsTheListPriceAndRepricesAfterAsking) {
    database.exec("update coBizType set oBizType_Name='批发' where oBizType_ID='1'");
    database.exec("insert into aMaterial(Material_ID, Material_Name, Job_Price, Retail_Price) "
                  "values('M1', '复方甘草片', 8, 12)");
    // The header is given padding and the retail caption, so the check below shows that the whole
    // caption is replaced by the type name followed by 价.
    form.StringGrid1->setCell(iRetail_Price, 0, " 零售价 ");
    // The list price is 0 here, so repricing below has nothing to overwrite and asks no question.
    line(1, "2", "0", "1");
    form.eoBizType_ID->setText("1");
    EXPECT_EQ(form.eoBizType_Name->text(), "批发");
    EXPECT_EQ(cell(iRetail_Price, 0), "批发价");

    // Lines without list prices are re-priced without a question.
    form.RepriceAllRows("1");
    EXPECT_TRUE(messages.port.shown.isEmpty());
    EXPECT_EQ(cell(iRetail_Price, 1), "0");

    line(1, "2", "12", "1");
    // The two answers are used in order: No keeps the list price of 12 on the first repricing, and
    // Yes lets the second one through.
    messages.port.answer(ui::AnswerNo).answer(ui::AnswerYes);
    form.RepriceAllRows("1");
    EXPECT_EQ(cell(iRetail_Price, 1), "12");
    form.RepriceAllRows("1");
    ASSERT_EQ(messages.port.shown.size(), 2);
    EXPECT_EQ(messages.port.shown[1].text, "所有记录都将被更新为批发价，继续吗？");
    // After the answer Yes, the line takes M1's Job_Price of 8, giving 2 × 8.00 × 1 = 16.00 for
    // both the line and the footer.
    EXPECT_EQ(cell(iRetail_Price, 1), "8.00");
    EXPECT_EQ(cell(iAmt, 1), "16.00");
    EXPECT_EQ(form.eOShould_Amt->text(), "16.00");
}

// A type picked whose price column differs re-prices the lines; a return
// is offered only the return type. A price chosen from the sales history
// reaches the line only for an operator who may see prices.
TEST_F(OutMemoTotals, PickedBusinessTypeAndHistoryPrice) {
    // Records every look-up popup's request and answers it with the rows planned for it.
    RecordingPopups popups;
    database.exec("update coBizType set oBizType_Name='批发' where oBizType_ID='1'");
    database.exec(
        "insert into aMaterial(Material_ID, Material_Name, Job_Price) values('M1', '复方甘草片', 8)");
    form.StringGrid1->setCell(iRetail_Price, 0, " 零售价 ");
    line(1, "2", "12", "1");
    // The planned row is the business type ID and its name, as the look-up returns them to the
    // form.
    popups.planRow({"1", "批发"});
    messages.port.answer(ui::AnswerYes);
    form.eoBizType_ID->button()->click();
    ASSERT_EQ(popups.calls.size(), 1);
    // For a sale the look-up SQL leaves out type 5, and for a return (FOutState 'Y') it asks for
    // type 5 only.
    EXPECT_TRUE(popups.last().request.sql.contains(" and oBizType_ID<>'5' "));
    EXPECT_EQ(form.eoBizType_ID->text(), "1");
    // Choosing type 1 changes the price column, so after the answer Yes the line is repriced at
    // 8.00 and its amount becomes 2 × 8.00 = 16.00.
    EXPECT_EQ(QStringList({cell(iRetail_Price, 1), cell(iAmt, 1)}), QStringList({"8.00", "16.00"}));

    form.FOutState = 'Y';
    form.eoBizType_IDBtnClick();
    EXPECT_TRUE(popups.last().request.sql.contains(" and oBizType_ID='5' "));
    EXPECT_EQ(form.eoBizType_ID->text(), "1");

    form.StringGrid1->setRow(1);
    for (const bool maysee : {false, true}) {
        TsOperator.P2 = maysee;
        // Fields 6 to 8 of the history row are the list price, the discount and the unit price;
        // the same row is planned for both passes.
        popups.planRow({"", "", "", "", "", "", "11", "0.9", "9.90"});
        form.btnHisPrice->click();
    }
    // Only the pass with P2 set writes the row to the line, and its amount is 2 × 9.90 = 19.80.
    EXPECT_EQ(
        QStringList({cell(iRetail_Price, 1), cell(iOut_Agio, 1), cell(iOut_UnitPrice, 1), cell(iAmt, 1)}),
        QStringList({"11", "0.9", "9.90", "19.80"}));
    EXPECT_TRUE(TCodeResult.crFields[6].isEmpty());
}

// On the cash panel the total follows the amount received and the change
// follows the cash.
TEST_F(OutMemoTotals, CashPanelTotalAndChange) {
    form.pCharge->show();
    line(1, "2", "10", "1");
    form.CacuOutSum(true);
    EXPECT_EQ(form.eAmtSum->text(), "20.00");
    // Change is cash minus amount received: 50 − 20 = 30.00, then 50 − 45 = 5.00 once the amount
    // received is changed. Clearing the cash empties the change.
    form.eAmt->setText("50");
    EXPECT_EQ(form.eChange->text(), "30.00");
    form.eOReal_Amt->setText("45");
    EXPECT_EQ(form.eChange->text(), "5.00");
    form.eAmt->clear();
    EXPECT_EQ(form.eChange->text(), "");
}

TEST_F(OutMemoTotals, MoneyEditsTakeNumberKeysOnly) {
    for (TSMEdit* edit : {form.eTotalOut_Agio, form.eOReal_Amt, form.eClient_Prize, form.eGet_Days}) {
        SCOPED_TRACE(edit->objectName().toStdString());
        edit->clear();
        // The x is dropped from every edit; the whole-bill discount also drops the minus sign, so
        // it keeps "1.5" while the others keep "-1.5".
        QTest::keyClicks(edit, "-1x.5");
        EXPECT_EQ(edit->text(), edit == form.eTotalOut_Agio ? "1.5" : "-1.5");
    }
}

TEST_F(OutMemoTotals, SupplyPriceOfTheCurrentLine) {
    // GoodsWord is the word that the supply-price messages use for goods.
    TSysPara.GoodsWord = "商品";
    // The batch number is written with a doubled quote in SQL, so the look-up for row 1 has to
    // match a batch that contains a quote.
    database.exec("insert into aAuditor(ComUnit_ID, List_No, InWare_No, Material_ID, Batch_No, Unit_Price) "
                  "values('01', 1, 'RK1', 'M1', 'B''1', 10)");
    line(1, "1", "10", "1");
    form.StringGrid1->setCell(iBatch_No, 1, "B'1");
    line(2, "1", "10", "1");
    const struct {
        int row;
        QString kind, text;
    } cases[] = {
        {1, "Info", "当前商品的供货价为：11.00;  "},
        {2, "Warning", "当前商品无供货价可显示"},
        {3, "Warning", "当前行无商品，无法显示供货价"},
    };
    // Row 1 has a matching lot, row 2 (M2) has no lot, and row 3 is empty, so between them the
    // cases cover all three messages.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        form.StringGrid1->setRow(c.row);
        messages.port.shown.clear();
        messages.port.answer(ui::AnswerOk);
        form.N4Click();
        ASSERT_EQ(messages.port.shown.size(), 1);
        EXPECT_EQ(messages.port.shown[0].kind, c.kind);
        EXPECT_EQ(messages.port.shown[0].text, c.text);
    }
}

TEST_F(OutMemoTotals, WholeBillDiscountAndTaxRate) {
    TSysPara.ViewOutTax = "Y";
    line(1, "1", "10", "1");
    line(2, "2", "5", "0.9");
    form.CacuOutSum(true);

    // With WO set the whole-bill discount is refused, and row 2 keeps its discount of 0.9.
    TsOperator.WO = true;
    form.eTotalOut_Agio->setText("0.8");
    messages.port.answer(ui::AnswerOk);
    form.btnAgio->click();
    EXPECT_EQ(messages.port.shown.value(0).text, "权限不够，禁止修改销售单价和打折，请与超级管理员联系");
    EXPECT_EQ(cell(iOut_Agio, 2), "0.9");

    TsOperator.WO = false;
    messages.port.shown.clear();
    form.eTotalOut_Agio->setText("0");
    messages.port.answer(ui::AnswerOk);
    form.btnAgio->click();
    EXPECT_EQ(messages.port.shown.value(0).text, "折扣值必须>0！示例：0.88表示打八八折。");

    messages.port.shown.clear();
    form.eTotalOut_Agio->setText("0.8");
    messages.port.answer(ui::AnswerYes);
    form.btnAgio->click();
    EXPECT_EQ(messages.port.shown.value(0).text, "当前单据的所有折扣都将被设置为0.8，继续吗？");
    EXPECT_EQ(QStringList({cell(iOut_Agio, 1), cell(iOut_Agio, 2), cell(iOut_Agio, 3)}),
              QStringList({"0.8", "0.8", ""}));
    // With every discount at 0.8 the total is 10 × 0.8 + 2 × 5 × 0.8 = 16.00; row 3 is empty and
    // is left without a discount.
    EXPECT_EQ(form.eOShould_Amt->text(), "16.00");

    messages.port.shown.clear();
    form.eOut_Tax->setEditText("17");
    messages.port.answer(ui::AnswerYes);
    form.btnSetTax->click();
    EXPECT_EQ(messages.port.shown.value(0).text, "当前单据的所有税率都将被设置为17，继续吗？");
    EXPECT_EQ(cell(iOut_Tax, 2), "17");
    // A tax rate of 17 raises each unit price by 17 %: 8 × 1.17 = 9.36 and 4 × 1.17 = 4.68, so the
    // total is 9.36 + 2 × 4.68 = 18.72.
    EXPECT_EQ(cell(iOut_UnitPrice, 1), "9.36");
    EXPECT_EQ(form.eOShould_Amt->text(), "18.72");
}

// A new line takes the whole-bill discount and tax rate; with discounts
// following unit prices its unit price leaves the tax out; a loss line
// carries no price.
TEST_F(OutMemoTotals, ApplyRowDiscountFillsTheLineDefaults) {
    const struct {
        QString cacuAgio, billType, wholeBill, billTax;
        QStringList listDiscountTaxUnit;
    } cases[] = {
        {"Y", "1", "0.9", "17", {"10", "0.9", "17", "9.00"}},
        {"Y", "1", " ", "", {"10", "1.0", "", "10.00"}},
        {"N", "1", "0.9", "17", {"10", "", "", ""}},
        {"N", "3", "0.9", "17", {"", "1.0", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.cacuAgio + c.billType + c.wholeBill).toStdString());
        TSysPara.CacuAgio = c.cacuAgio;
        form.OutBillType = c.billType;
        form.eTotalOut_Agio->setText(c.wholeBill);
        form.eOut_Tax->setEditText(c.billTax);
        line(1, "1", "10", "");
        // The tax cell is cleared so the line's defaults can come only from the bill.
        form.StringGrid1->setCell(iOut_Tax, 1, "");
        // Case 1 gives 10 × 0.9 = 9.00 without the 17 % tax; a blank whole-bill discount gives
        // 1.0; with CacuAgio N nothing is filled in; bill type 3 clears the list price.
        form.ApplyRowDiscount(1);
        EXPECT_EQ(QStringList({cell(iRetail_Price, 1), cell(iOut_Agio, 1), cell(iOut_Tax, 1),
                               cell(iOut_UnitPrice, 1)}),
                  c.listDiscountTaxUnit);
    }
}

TEST_F(OutMemoTotals, TheTickKeepsDiscountsFollowingUnitPrices) {
    // Reads the CacuAgio setting as it is stored in sPaEx, not the value held in memory.
    const auto stored = [] {
        return TMVars::QueryScalarText("select Para_Name from sPaEx where Para_ID='CacuAgio'");
    };
    form.cbCacuAgio->show();
    form.cbCacuAgio->setChecked(true);
    EXPECT_EQ(TSysPara.CacuAgio, "Y");
    EXPECT_TRUE(form.eTotalOut_Agio->isHidden());
    EXPECT_TRUE(form.btnAgio->isHidden());
    // Closing the window keeps the choice.
    form.show();
    form.close();
    EXPECT_EQ(stored(), "Y");

    form.cbCacuAgio->setChecked(false);
    EXPECT_FALSE(form.eTotalOut_Agio->isHidden());
    form.cbCacuAgio->hide();
    // With the tick hidden, saving leaves "Y" stored even though the box is now unchecked.
    form.SaveCacuAgio();
    EXPECT_EQ(stored(), "Y");
}

TEST_F(OutMemoTotals, PrintButtonsPrintTheSavedOrOpenBill) {
    QList<TDBVar::PrintRequest> printed;
    // Every print request is captured in order instead of being printed.
    bindings().printDocument = [&printed](const TDBVar::PrintRequest& request) { printed << request; };
    // APara.ini keeps the bill last printed and its amount, which are used when this window has
    // saved nothing.
    ws.write("APara.ini", "[Prn]\nLastOutBase_No=XS0009\nLastOutAmt=88.00\n");
    form.eOutBase_No->setText("XS0011");
    for (QPushButton* button : {form.btnPrintOut, form.btnQuickPrint, form.btnPrintBan})
        button->setEnabled(true);

    form.btnPrintOut->click(); // nothing saved in this window yet
    form.FLastOutBase_No = "XS0010";
    form.FLastOutAmt = "12.50";
    form.btnQuickPrint->click();
    form.btnPrintBan->click();
    form.FAction = 'E';
    form.btnPrintOut->click();
    form.btnPrintBan->click();

    QStringList seen;
    for (const TDBVar::PrintRequest& r : printed)
        seen << QStringList({r.kind, r.baseSql, r.billNo, r.extraKey, QString(r.mode)}).join("|");
    // Each entry is kind|baseSql|billNo|extraKey|mode. The outbound slips carry the amount in the
    // baseSql field, quick print uses mode P, and once the action is E the open bill XS0011 is
    // printed.
    EXPECT_EQ(seen, QStringList({"出库单|88.00|XS0009||V", "出库单|12.50|XS0010||P",
                                 "结算单| select * from V_aOutMemo where 1=1 |XS0010||V", "出库单||XS0011||V",
                                 "结算单| select * from V_aOutMemo where 1=1 |XS0011||V"}));
}

} // namespace
