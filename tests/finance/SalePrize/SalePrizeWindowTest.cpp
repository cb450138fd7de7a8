// The commission ledger offscreen on a real database: a salesperson picked,
// the period's rows computed and totalled, a payout date entered and saved;
// the grid's columns by sheet style and the client-column lock.

#include "../../codes/RecordingPopups.h"
#include "../../documents/DocumentsFixture.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "finance/SalePrize/SalePrize.h"
#include "finance/SalePrize/SetPercent/SetPercent.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/Layout.h"
#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace sale_prize_window_test {

using namespace finance;

// Unit U1; salesperson 张三 sold 2 of G1 at 100 (cost 40) on 2024-01-05 and
// 3 of G2 at 10.005 (cost 7.5), collected on 2024-01-10 and 2024-01-20; work
// date 2024-02-01.
class SalePrizeWindow : public testing::Test {
  public:
    SalePrizeWindow() {
        TsOperator.Operator_Name = "店长";
        TMVars::state().ServerDateText = "2024-02-02";
        TMVars::SetLoginDate(QDate(2024, 2, 1));
        TDBVar::BillSaved = false;
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U1', '总店')");
        database.exec(
            "insert into aMaterial (Material_ID, Material_Name, Cost_Price) values ('G1', '空调', 40)");
        database.exec(
            "insert into aMaterial (Material_ID, Material_Name, Cost_Price) values ('G2', '风扇', 7.5)");
        const char* lines[][3] = {{"1", "G1", "2, 100"}, {"2", "G2", "3, 10.005"}};
        for (const auto& l : lines)
            database.exec(
                QString("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, PerOut_Date, "
                        "Client_ID2, Client_Name, Material_ID, PerOut_Num, Out_UnitPrice, Co_Seller) "
                        "values ('U1', %1, 'XS1', %1, '2024-01-05', 'C1', '客户一', '%2', %3, '张三')")
                    .arg(l[0], l[1], l[2]));
        database.exec(
            "insert into aShouldGet (ComUnit_ID, GetOrder_ID, Get_ComName, sGet_Date, sGet_Amt, "
            "EarnType_ID, sReal_Amt, OutListNo) values ('U1', 1, 'C1', '2024-01-10', 0, 1, 100, 'XS1')");
        database.exec(
            "insert into aShouldGet (ComUnit_ID, GetOrder_ID, Get_ComName, sGet_Date, sGet_Amt, "
            "EarnType_ID, sReal_Amt, OutListNo) values ('U1', 2, 'C1', '2024-01-20', 0, 1, 130, 'XS1')");
        form = std::make_unique<TSalePrize_F>();
        form->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    ~SalePrizeWindow() override {
        form.reset();
        TsOperator = {};
        TSysPara = TSysParaRecord{};
        TDBVar::BillSaved = false;
    }

    ScriptedMessages& messages() { return database.messages.port; }
    void pick(const QString& seller) {
        popups.planRow({seller});
        form->eCo_Seller->BtnClick();
    }
    QString row(int r, std::initializer_list<int> columns) const {
        QStringList cells;
        for (int c : columns)
            cells << form->StringGrid1->cell(c, r).trimmed();
        return cells.join('|');
    }

    DocumentsDatabase database;
    RecordingPopups popups;
    std::unique_ptr<TSalePrize_F> form;
};

TEST_F(SalePrizeWindow, ASalespersonsRowsComputedSavedAndGoneFromUnpaid) {
    EXPECT_EQ(form->Mode, QChar('A'));
    EXPECT_EQ(form->eCo_Seller->text(), "请选择...");
    EXPECT_FALSE(form->btnOK->isEnabled());
    EXPECT_EQ(form->eYear->value(), 2024);
    pick("张三");
    EXPECT_EQ(popups.last().request.fieldCount > 0, true);
    grid::StringGrid* g = form->StringGrid1;
    ASSERT_EQ(g->rowCount(), 5) << "two header rows, two rows, the totals";
    const std::initializer_list<int> shown{pcGoodsId,    pcGetDate, pcSales,   pcTax, pcBase,
                                           pcCommission, pcAward,   pcForfeit, pcNet, pcCash};
    const int g1 = g->cell(pcGoodsId, 2) == "G1" ? 2 : 3;
    // (200 - 10 - 80) × 70 % = 77; collected 15 days after the sale: 2 % of 80.
    EXPECT_EQ(row(g1, shown), "G1|2024-01-20|200.00|10.00|80.00|77.00|1.60|0.00|78.60|78.60");
    EXPECT_EQ(row(4, {pcSaleDate, pcQuantity, pcSales, pcCommission, pcNet}), "合  计|5|230.02|81.21|83.26");
    EXPECT_TRUE(form->btnOK->isEnabled());
    EXPECT_TRUE(form->btnSave->isEnabled());

    // A typed commission kept under the fixed-amount flag.
    g->setCell(pcIsFix, g1, "Y");
    g->setCell(pcCommission, g1, "50");
    form->CacuPrizeSum();
    EXPECT_EQ(row(g1, {pcCommission, pcNet}), "50.00|51.60");

    g->setCell(pcGiveDate, g1, "20240201");
    form->btnOK->click();
    EXPECT_TRUE(messages().shown.isEmpty()) << messages().shown.value(0).text.toStdString();
    EXPECT_TRUE(TDBVar::BillSaved);
    EXPECT_EQ(database.scalar("select count(*) from rSalePrize"), "2");
    EXPECT_EQ(
        database.scalar("select cast(DeDuct_Amt as numeric(18,2)) || ' ' || "
                        "cast(cast(Give_Date as date) as varchar(10)) || ' ' || IsFixAmt from rSalePrize "
                        "where Material_ID='G1'"),
        "50.00 2024-02-01 Y");
    EXPECT_EQ(form->eCo_Seller->text(), "请选择...");
    EXPECT_FALSE(form->eYear->isEnabled());
    EXPECT_FALSE(form->btnOK->isEnabled());

    pick("张三");
    ASSERT_EQ(g->rowCount(), 4);
    // Its price of three decimals kept: the row is found saved.
    EXPECT_EQ(row(2, {pcGoodsId, pcPrice}), "G2|10.005");
    EXPECT_NE(g->cell(pcListNo, 2), "");
    form->rbPaid->setChecked(true);
    ASSERT_EQ(g->rowCount(), 4);
    EXPECT_EQ(row(2, {pcGoodsId, pcCommission, pcGiveDate}), "G1|50.00|2024-02-01");
}

TEST_F(SalePrizeWindow, ColumnsByStyleAndTheClientLock) {
    grid::StringGrid* g = form->StringGrid1;
    EXPECT_EQ(g->colCount(), 29);
    EXPECT_EQ(g->fixedRows(), 2);
    EXPECT_EQ(g->fixedCols(), 4);
    EXPECT_LT(g->colWidth(pcFixed), 0);
    EXPECT_GT(g->colWidth(pcAward), 0);
    EXPECT_EQ(g->cell(pcCommission, 1), "4=(1-2-3)*70%");
    form->LockClientColumns(true);
    EXPECT_EQ(g->fixedCols(), 6);
    form->LockClientColumns(false);
    EXPECT_EQ(g->fixedCols(), 4);

    TSysPara.PrizeSheetStyle = "样式三(固定提成)";
    form->SetGridColumns();
    EXPECT_EQ(g->colWidth(pcFixed), 70);
    EXPECT_LT(g->colWidth(pcPercent), 0);
    EXPECT_LT(g->colWidth(pcAward), 0);
    EXPECT_TRUE(form->eWardSellerMode->isHidden());
    pick("张三");
    EXPECT_EQ(g->cell(pcGiveDate, 2), "2024-02-01") << "style three presets the payout date";
}

// The dialog stores the four rates and the catalogue choice together, and
// the grid follows them once confirmed.
TEST_F(SalePrizeWindow, RatesSetInTheDialogAreStoredAndShown) {
    TSetPercent_F dialog(false);
    EXPECT_TRUE(dialog.ePercentAward->isHidden());
    EXPECT_TRUE(dialog.ePercentForfeit->isHidden());
    EXPECT_EQ(dialog.ePrizeSheetStyle->currentText(), "样式一") << "an unknown style reads as the first";
    dialog.ePercentTax->setText("6");
    dialog.ePercentPrize->setText("12.5");
    dialog.cbPrizeFromDic->click();
    EXPECT_FALSE(dialog.ePercentPrize->isEnabled());
    dialog.btnOKClick();
    EXPECT_TRUE(dialog.confirmed());
    EXPECT_TRUE(messages().shown.isEmpty()) << messages().shown.value(0).text.toStdString();
    EXPECT_EQ(
        database.scalar("select list(trim(Para_ID) || '=' || trim(Para_Name), ' ') from (select * from "
                        "sPaEx where Para_ID in ('PrizeFromDic','PercentTax','PercentPrize','PercentAward',"
                        "'PercentForfeit') order by Para_ID)"),
        "PercentAward=2 PercentForfeit=2 PercentPrize=12.5 PercentTax=6 PrizeFromDic=Y");
    form->SetGridColumns();
    EXPECT_EQ(form->StringGrid1->cell(pcTax, 0), "税款6%");
    EXPECT_EQ(form->StringGrid1->cell(pcCommission, 1), "4=(1-2-3)*D%");
}

// With ZQ_SHOT_DIR set, writes there "sale-commission.png": a salesperson's
// year listed.
TEST_F(SalePrizeWindow, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    pick("张三");
    form->resize(1000, 420);
    form->show();
    EXPECT_TRUE(form->grab().save(folder + "/sale-commission.png"));
}

} // namespace sale_prize_window_test
