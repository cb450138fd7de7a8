// The client side's rules of the outbound bill: the points of a line by the
// points rate or the goods' own rates, the bill's balance, the card's info
// line, the freight and rebate lines and the last price a line takes.

#include "sales/OutMemo/OutMemoClient.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// A line of list price 50, quantity 2, discount 0.8 (value 80).
TEST(OutMemoClientRules, ALineEarnsPointsByTheRateOrItsGoodsRates) {
    // Each case passes a `ScoreRule` to `LinePoints` for the same line, whose value is 50 × 2 ×
    // 0.8 = 80. Where a rate is in force, the expected points are 80 divided by it: the points
    // rate 10 gives 8 and the goods rate 20 gives 4. With no rate, the line keeps its full 80.
    const struct {
        const char* name;
        outmemo::ScoreRule rule;
        double points;
    } cases[] = {
        {"points rate 10", {10}, 8},
        {"no points rate", {0}, 80},
        {"goods rate 20 first", {10, 20.0, 3}, 4},
        {"goods fixed points 3 when its rate is 0", {10, 0.0, 3}, 4.8},
        {"neither goods rate: the points rate", {10, 0.0, 0}, 8},
    };
    // Each failure message carries the case's name, so a mismatch points to the rule that broke.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(outmemo::LinePoints(50, 2, 0.8, c.rule), c.points) << c.name;
}

// The test expects the four middle values to be added to the bill's points and the last one taken
// away.
TEST(OutMemoClientRules, TheBillsBalanceAddsTheBonusesAndTakesWhatWasSpent) {
    // Worked through: the bill earns 8 + 1 + 2 + 3 + 4 − 10 = 8 points. The total is the opening
    // 100 plus that 8, which is 108.
    const outmemo::PointsBalance balance = outmemo::BalancePoints({100, 8, 1, 2, 3, 4, 10});
    EXPECT_DOUBLE_EQ(balance.bill, 8);
    EXPECT_DOUBLE_EQ(balance.total, 108);
}

// The card's balance "120.5" comes back with two decimals in every case. Only the age part of the
// line changes from case to case.
TEST(OutMemoClientRules, TheCardsInfoLineTellsAgeBalanceAndTelephones) {
    // Today is fixed so that the age is counted against a known day rather than the clock.
    const QDate today(2024, 3, 1);
    // The first two birthdays fall one day either side of the anniversary. The birthday still to
    // come gives 33 and the one just past gives 34. A 1900 birthday and a null date both give the
    // age-unknown text.
    const struct {
        QDate birthday;
        QString line;
    } cases[] = {
        {QDate(1990, 3, 2), "女 33岁 卡内余额:120.50 电话:010-1 139"},
        {QDate(1990, 2, 28), "女 34岁 卡内余额:120.50 电话:010-1 139"},
        {QDate(1900, 1, 1), "女 年龄未知 卡内余额:120.50 电话:010-1 139"},
        {QDate(), "女 年龄未知 卡内余额:120.50 电话:010-1 139"},
    };
    // The sex and the two telephone numbers are passed unchanged and come back in the line,
    // separated by single spaces.
    for (const auto& c : cases)
        EXPECT_EQ(outmemo::CardInfoLine("女", c.birthday, today, "120.5", "010-1", "139"), c.line);
}

// A freight line is made only when the fee is non-zero and its tick is set. Its cells are name,
// quantity, price and remark.
TEST(OutMemoClientRules, FreightAndRebateLinesFollowTheirFields) {
    const auto freight = outmemo::FreightLine("20", true);
    ASSERT_TRUE(freight);
    EXPECT_EQ(QStringList({freight->name, freight->quantity, freight->price, freight->remark}).join('/'),
              "运输费用/1/20/运费算应收");
    // An unticked fee gives no line, even though the fee itself is valid.
    EXPECT_FALSE(outmemo::FreightLine("20", false));
    // A fee of zero gives no line, even when it is ticked.
    EXPECT_FALSE(outmemo::FreightLine("0.00", true));
    // The rebate's price is always the negated amount with two decimals. Only the quantity changes
    // sign, to −1, on a sales return.
    const struct {
        bool salesReturn;
        QString cells;
    } rebates[] = {{false, "客户返利/1/-15.00/返给客户的利"}, {true, "客户返利/-1/-15.00/返给客户的利"}};
    for (const auto& c : rebates) {
        const auto rebate = outmemo::RebateLine("15", c.salesReturn);
        ASSERT_TRUE(rebate);
        EXPECT_EQ(QStringList({rebate->name, rebate->quantity, rebate->price, rebate->remark}).join('/'),
                  c.cells);
    }
    // An empty rebate amount gives no line.
    EXPECT_FALSE(outmemo::RebateLine("", false));
}

// The last price is taken only when the prior-price switch is on and the price is present,
// non-empty and not zero. Every other case yields `nullopt`, so the line keeps its own list price.
TEST(OutMemoClientRules, ALineTakesTheClientsLastPriceOnlyWhenAsked) {
    const struct {
        std::optional<QString> last;
        bool prior;
        std::optional<QString> taken;
    } cases[] = {{QString("8.50"), true, QString("8.50")},
                 {QString("8.50"), false, std::nullopt},
                 {QString("0.00"), true, std::nullopt},
                 {QString(""), true, std::nullopt},
                 {std::nullopt, true, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(outmemo::ListPriceFromLastSale(c.last, c.prior), c.taken)
            << c.last.value_or("none").toStdString();
}

} // namespace

// ---- on the form

#include "../../codes/RecordingPopups.h"
#include "OutMemoGoodsFixture.h"

#include "platform/grid/DataGrid.h"
#include "platform/office/Sheet.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using namespace outmemo;

// Every form test starts from this fixture. It has one goods item M1, the default client C0,
// amount mode 1 and a discount of 0.9, and the card and pick tests compare their results against
// these values.
class OutMemoClient : public OutMemoGoodsForm {
  protected:
    // The seller switch is turned on before anything else runs.
    OutMemoClient() {
        TSysPara.ViewSeller = "Y";
        goods({"M1", "阿莫西林", "6901"});
        form->eClient_ID2->setText("C0");
        form->eAmtMode_ID->setText("1");
        form->eTotalOut_Agio->setText("0.9");
    }
    // Every client made here has sex 女, birthday 1900-01-01 (so its age reads as unknown), a card
    // balance of 120.5 and telephones 010-1 and 139. The info-line checks look for exactly these
    // values.
    void client(const QString& id, const QString& card, const QString& status = "Y") {
        database.exec(
            "insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID,Leaguer_Card,Card_Status,"
            "C_Seller,Code_Status,CardAdd_Amt,CardRemain_Amt,Sex,BirthDay,Tel,Mobile,Birth_Cal) "
            "values('01'," +
            db::quote(id) + "," + db::quote("名" + id) + ",'01'," + db::quote(card) + "," +
            db::quote(status) + ",'S1','使用',0,120.5,'女','1900-01-01','010-1','139','阳历')");
    }
    // The list number is used twice: as `ListNo` and as the day digit of the input date. It
    // therefore has to be a single digit from 1 to 9, or the date is invalid.
    void topUp(int listNo, const QString& card, double amount, double agio) {
        database.exec(QString("insert into aCardInAmt(ListNo,ComUnit_ID,Leaguer_Card,ThisAdd_Amt,Card_Agio,"
                              "Input_Date,Input_Man) values(%1,'01',%2,%3,%4,'2024-01-0%1','店长')")
                          .arg(listNo)
                          .arg(db::quote(card))
                          .arg(amount)
                          .arg(agio));
    }
};

// The client with Agio_Rate 0.9 stands before each card is typed.
TEST_F(OutMemoClient, ATypedCardNamesItsHolderAndItsDiscount) {
    // K1 is topped up with discount 0.85. K2 is topped up with discount 0, which leaves the form's
    // 0.9 in place. K3 belongs to two clients. K5 carries status N and discount 0.7.
    client("C1", "K1");
    topUp(1, "K1", 100, 0.85);
    client("C2", "K2");
    topUp(2, "K2", 100, 0);
    client("C3", "K3");
    client("C4", "K3");
    client("C5", "K5", "N");
    topUp(3, "K5", 100, 0.7);
    // For each typed card the case lists the expected client, discount, amount mode, warning text
    // and whether the holder's info line shows. An unknown card, K9, empties the client and
    // changes nothing else.
    const struct {
        QString card;
        QString client, agio, mode, warning;
        bool infoLine;
    } cases[] = {
        {"K1", "C1", "0.85", "-1", "", true},
        {"K2", "C2", "0.9", "1", "", false},
        {"K3", "C0", "0.9", "1", "会员卡号重复，不能使用！", false},
        {"K5", "C5", "0.7", "-1", "", true},
        {"K9", "", "0.9", "1", "", false},
    };
    // A sale hides the return hint whose place the holder's line takes.
    form->lRetireHint->hide();
    // The client, amount mode and discount are reset before each card, because the previous card's
    // handler changed them.
    for (const auto& c : cases) {
        form->eClient_ID2->setText("C0");
        form->eAmtMode_ID->setText("1");
        form->eTotalOut_Agio->setText("0.9");
        messages.port.shown.clear();
        // Only the duplicate card raises a box, so only that case queues an answer for it.
        if (!c.warning.isEmpty())
            messages.port.answer(ui::AnswerOk);
        // Setting the text is enough to run the card's handler. No key press is needed.
        form->eLeaguer_Card->setText(c.card);
        const QString what = c.card;
        EXPECT_EQ(form->eClient_ID2->text(), c.client) << what.toStdString();
        EXPECT_EQ(form->eTotalOut_Agio->text(), c.agio) << what.toStdString();
        EXPECT_EQ(form->eAmtMode_ID->text(), c.mode) << what.toStdString();
        // Only the first box shown is compared with the expected warning.
        EXPECT_EQ(messages.port.shown.isEmpty() ? QString() : messages.port.shown.first().text, c.warning);
        // The info line counts as shown only if the hint contains the balance and telephones and
        // is also visible.
        EXPECT_EQ(form->lRetireHint->text().contains("卡内余额:120.50 电话:010-1 139") &&
                      !form->lRetireHint->isHidden(),
                  c.infoLine)
            << what.toStdString();
    }
}

// A line of list price 50, quantity 2, discount 0.8.
TEST_F(OutMemoClient, ALinesPointsFollowTheRatesAndTheCoefficient) {
    database.exec("update aMaterial set Mate_ScoreRate=0,Mate_ScoreFix=3 where Material_ID='M1'");
    // The lambda writes row 1 again and recomputes it, so each call reflects the switches in force
    // at that moment.
    const auto fill = [&] {
        grid->setCell(iID, 1, "M1");
        grid->setCell(iName, 1, "阿莫西林");
        grid->setCell(iRetail_Price, 1, "50");
        grid->setCell(iNum, 1, "2");
        grid->setCell(iOut_Agio, 1, "0.8");
        form->SetRowAgioTaxScore(1);
        return grid->cell(iScore_Amt, 1);
    };
    // Only the points rate applies here: 80 / 10 = 8.00.
    TSysPara.ScoreRate = "10";
    EXPECT_EQ(fill(), "8.00");
    // Turning on the goods' own rates switches row 1 to the goods' fixed points.
    TSysPara.EverySRate = "Y";
    EXPECT_EQ(fill(), "4.80");
    // An empty, an invalid and a too large coefficient are each refused
    // and asked again.
    for (const char* typed : {"", "abc", "99999999999999"})
        messages.port.answer(1, typed).answer(ui::AnswerOk);
    // The last answer, 1.5, is the first one the coefficient prompt accepts.
    messages.port.answer(1, "1.5");
    // The coefficient is applied to the row the grid's cursor is on, so the cursor is moved to row
    // 1 first.
    grid->moveCurrent(iNum, 1);
    form->NScoreMulClick();
    QStringList texts;
    for (const ScriptedMessages::Shown& box : messages.port.shown)
        texts << box.kind + ":" + box.text;
    // The three refused entries and the accepted one produce seven boxes in all. Each is recorded
    // as kind and text.
    EXPECT_EQ(texts.size(), 7) << texts.join('\n').toStdString();
    EXPECT_EQ(texts.value(1), "Info:请输入积分系数(如：1.5)！");
    EXPECT_EQ(texts.value(3), "Error:输入错误，请输入正确的数字！");
    // After the coefficient, the row's points and the bill's points field both read 120.00.
    EXPECT_EQ(grid->cell(iScore_Amt, 1), "120.00");
    EXPECT_EQ(form->eIndividual_Integral->text(), "120.00");
}

TEST_F(OutMemoClient, TheBillsPointsBalanceFollowsItsFields) {
    // The opening balance is typed with a thousands separator. The handlers still read it as 1000.
    form->eBeginBalance->setText("1,000.00");
    form->eIndividual_Integral->setText("8");
    form->eProduct_AddCent->setText("2");
    form->eIntegral_Consume->setText("3");
    // The bill's balance is 8 earned + 2 added − 3 spent = 7.00. The closing balance is then 1000
    // + 7 = 1,007.00.
    EXPECT_EQ(form->eBalance_Integral->text(), "7.00");
    EXPECT_EQ(form->eEndBalance->text(), "1,007.00");
}

// The freight line follows the fee and its tick; the rebate line gives the
// rebate back, with quantity -1 on a return, and captions the receivable.
TEST_F(OutMemoClient, FreightAndRebateLinesFollowTheirFields) {
    const std::initializer_list<Col> cols = {iName,          iNum,      iRetail_Price,
                                             iOut_UnitPrice, iOut_Agio, iRow_Remark};
    // The form is put in add mode before the freight and rebate lines are synced.
    form->FAction = 'A';
    // These fields are shown before the test starts, because the freight and rebate steps read
    // them on the form.
    for (QWidget* field :
         std::initializer_list<QWidget*>{form->eTraffic_Fee, form->eClient_Prize, form->lClient_Prize})
        field->show();
    form->eTraffic_Fee->setText("20");
    form->cbTraffic_ToAmt->setChecked(true);
    // With a fee of 20, ticked, the freight line lands in row 2. Its unit price reads 20.00 and
    // its discount 1.
    form->SyncFreightLine();
    EXPECT_EQ(cells(2, cols), "运输费用|1|20|20.00|1|运费算应收");
    EXPECT_EQ(grid->cell(iStorePos_ID, 2), "1");
    form->cbTraffic_ToAmt->setChecked(false);
    // Unticking the fee empties row 2, including its goods code. The discount cell alone keeps its
    // 1.
    form->SyncFreightLine();
    EXPECT_EQ(cells(2, cols) + "|" + grid->cell(iID, 2), "||||1||");

    const struct {
        QChar state;
        QString cells;
    } rebates[] = {{'N', "客户返利|1|-15.00|-15.00|1|返给客户的利"},
                   {'Y', "客户返利|-1|-15.00|-15.00|1|返给客户的利"}};
    for (const auto& c : rebates) {
        // 'N' is the sale case and 'Y' the return case, and the return case expects quantity −1.
        form->FOutState = c.state;
        form->eClient_Prize->setText("15");
        form->SyncRebateLine();
        form->ShowPrizeShouldAmt();
        // The rebate line's row is not fixed, so the test searches for it by name from row 1.
        int row = 1;
        while (row < grid->rowCount() && grid->cell(iName, row) != "客户返利")
            ++row;
        ASSERT_LT(row, grid->rowCount());
        EXPECT_EQ(cells(row, cols), c.cells);
        // A rebate changes the receivable caption to the after-rebate text and shows the
        // before-rebate amount.
        EXPECT_EQ(form->lOShould_Amt->text(), "返利后应收");
        EXPECT_TRUE(shown(*form, "eOPreShould_Amt"));
        // Setting the rebate to zero and syncing again restores the plain receivable caption.
        form->eClient_Prize->setText("0");
        form->SyncRebateLine();
        form->ShowPrizeShouldAmt();
        EXPECT_EQ(form->lOShould_Amt->text(), "应收金额");
    }
}

// Only the goods the client bought before take its last price.
TEST_F(OutMemoClient, PickedClientsLastPricesBecomeListPricesWhenAsked) {
    // M2 has no earlier sale to C1, while M1 was sold to C1 once at 9.5.
    goods({"M2", "布洛芬", "6902"});
    database.exec(
        "insert into "
        "aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,Client_ID2,PerOut_Date,oBillType_ID,"
        "PerOut_Num,Out_UnitPrice) values('01',1,'XS1',1,'M1','C1','2024-03-01',1,1,9.5)");
    showColumns({iPrior_SalePrice});
    // Last prices are filled only while this switch is on.
    TSysPara.PriorSalePrice = "Y";
    for (int row : {1, 2}) {
        grid->setCell(iID, row, row == 1 ? "M1" : "M2");
        grid->setCell(iName, row, row == 1 ? "阿莫西林" : "布洛芬");
        grid->setCell(iRetail_Price, row, "12.50");
    }
    form->eClient_ID2->setText("C1");
    form->FillClientLastPrices();
    // M1's last price of 9.50 replaces its list price of 12.50.
    EXPECT_EQ(cells(1, {iPrior_SalePrice, iRetail_Price}), "9.50|9.50");
    // M2 shows 0.00 as its last price and keeps 12.50, because a zero last price is never taken.
    EXPECT_EQ(cells(2, {iPrior_SalePrice, iRetail_Price}), "0.00|12.50");
}

// A picked client brings its discount, remark and points balance; its card,
// typed afterwards, overrides the discount and pays by card.
TEST_F(OutMemoClient, APickedClientsDiscountGivesWayToItsCard) {
    client("C1", "K1");
    topUp(1, "K1", 100, 0.85);
    database.exec("update aClient set Agio_Rate=0.9,Remark='老客户' where Client_ID='C1'");
    // The client's last bill holds a points balance of 12.5, and the pick brings it in as the
    // opening balance.
    database.exec("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Client_ID2,Balance_Integral) "
                  "values('01',1,'XS1',1,'C1',12.5)");
    form->eClientRemark->show();
    form->eTotalOut_Agio->setText("1.0");
    // The picked row's card field is empty, so the pick applies the client's own discount of 0.9
    // and its remark.
    form->TakeClientPick({"C1", "名C1", "", "", "类01", "01", "S1"});
    EXPECT_EQ(form->eTotalOut_Agio->text(), "0.9");
    EXPECT_EQ(form->eClientRemark->text(), "老客户");
    EXPECT_EQ(form->eBeginBalance->text(), "12.50");
    EXPECT_EQ(form->eAmtMode_ID->text(), "1");
    // Typing the card afterwards replaces the discount with the card's 0.85 and switches the
    // amount mode to −1.
    form->eLeaguer_Card->setText("K1");
    EXPECT_EQ(form->eTotalOut_Agio->text(), "0.85");
    EXPECT_EQ(form->eAmtMode_ID->text(), "-1");
}

// Two owing bills (a paid one left out) show the panel with their count
// and the sum of their debts.
class OutMemoClientOwing : public OutMemoClient {
  protected:
    // The fixture makes three bills for C1: 30 owing, 12.5 with 2.5 paid, and 10 fully paid. The
    // expected sum is 30 + 10 = 40.
    OutMemoClientOwing() {
        TSysPara.ViewClientOwe = "Y";
        client("C1", "");
        // Each bill string is split in two. Its first two fields fill `Order_ID` and `OutBase_No`,
        // and the rest fills the amount owed and the amount paid.
        for (const char* bill : {"1,'XS1',30,0", "2,'XS2',12.5,2.5", "3,'XS3',10,10"})
            database.exec(QString("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Client_ID2,"
                                  "OShould_Amt,OReal_Amt,Input_Man,oBillType_ID) values('01',%1,1,'C1',%2,"
                                  "'店长',1)")
                              .arg(QString(bill).section(',', 0, 1))
                              .arg(QString(bill).section(',', 2)));
        form->eClient_ID2->setText("C1");
        // The owing panel is filled by calling its method directly once the client is set.
        form->ShowClientOweBills();
    }
};

TEST_F(OutMemoClientOwing, AClientsOwingBillsShowTheirCountAndSum) {
    EXPECT_EQ(form->lOweCount->text(), "共 2 次");
    EXPECT_EQ(form->eClientOweSum->text(), "40.00");
    EXPECT_FALSE(form->pClientOwe->isHidden());
    // Clearing the client hides the panel.
    form->eClient_ID2->clear();
    EXPECT_TRUE(form->pClientOwe->isHidden());
}

// Each command opens the bill the list's cursor is on (the smaller debt
// comes first) in its own mode; a bill whose debt was taken and saved
// leaves the list.
TEST_F(OutMemoClientOwing, TheDebtCommandsOpenTheChosenBill) {
    // The cases share one fixture and run in order. The list has XS2 (owing 10) on row 0 and XS1
    // (owing 30) on row 1. The third case pays XS2 and marks the bill saved, which leaves one bill
    // in the list.
    const struct {
        bool takeDebt;
        int row;
        bool saved;
        QString opened, count;
    } cases[] = {
        {false, 1, false, "XS1|0", "共 2 次"},
        {true, 0, false, "XS2|E", "共 2 次"},
        {true, 0, true, "XS2|E", "共 1 次"},
    };
    for (const auto& c : cases) {
        form->DBGridClientOwe->setFocusedRow(c.row);
        QString opened;
        // The timer fires inside the opened bill's modal loop. It records the bill number and
        // mode, and then closes the bill.
        QTimer::singleShot(0, [&] {
            auto* bill = qobject_cast<TOutMemo_F*>(QApplication::activeModalWidget());
            // If no bill dialog is active, `opened` stays empty and the check after the command
            // fails.
            if (!bill)
                return;
            opened = bill->eOutBase_No->text() + "|" + QString(bill->FAction);
            // The bill's save is simulated: XS2 is marked paid in full and `BillSaved` is set.
            if (c.saved) {
                database.exec("update aOutMemo set OReal_Amt=OShould_Amt where OutBase_No='XS2'");
                TDBVar::BillSaved = true;
            }
            bill->btnOK->setEnabled(false);
            bill->close();
        });
        if (c.takeDebt)
            form->NModifyClick();
        else
            form->NViewOutMemoClick();
        EXPECT_EQ(opened, c.opened);
        // The count is read again after each command, so it shows whether the list was refreshed.
        EXPECT_EQ(form->lOweCount->text(), c.count) << c.opened.toStdString();
    }
}

TEST_F(OutMemoClientOwing, TheDebtListGoesToAWorkbookWithItsSum) {
    ScriptedFileDialogsScope dialogs;
    const QString path = ws.home() + "/欠款.xlsx";
    // The scripted dialog returns this path. The test expects one box after the export, and that
    // box is answered OK.
    dialogs.port.choose(path);
    messages.port.answer(ui::AnswerOk);
    form->NXlSClick();
    ASSERT_EQ(dialogs.port.asked.size(), 1);
    // The save dialog is expected to suggest this file name.
    EXPECT_EQ(dialogs.port.asked[0].fileName, "客户欠款列表");
    const auto sheet = office::readFirstSheet(path);
    ASSERT_TRUE(sheet);
    // The sheet rows follow the list's order: XS2, with the smaller debt, comes before XS1.
    EXPECT_EQ(sheet->text(5, 7) + "|" + sheet->text(6, 7), "XS2|XS1");
    // The sheet's sum cell reads the same 40.00 as the panel.
    EXPECT_EQ(sheet->text(8, 2), "总欠款：40.00");
}

// What the client and receivable fields' handlers show.
TEST_F(OutMemoClient, TheClientFieldsHandlersFollowTheirTexts) {
    client("C1", "K1");
    topUp(1, "K1", 100, 0.85);
    database.exec("update aClient set Agio_Rate=0.9,Remark='老客户' where Client_ID='C1'");
    // This switch is turned on before the steps, so that emptying the receivable also empties what
    // was received.
    TSysPara.ORealAmtToNull = "Y";
    form->eClientRemark->show();
    form->eClientRemark->clear();
    form->eTotalOut_Agio->setText("1.0");
    // Each snapshot records, in order: client name, picked name, whether the clear button is
    // enabled, discount, amount mode, remark, amount received and amount owed.
    const auto look = [&] {
        return QStringList{form->eClient_Name->text(),
                           form->mClient_Name->text(),
                           form->btnScoreClear->isEnabled() ? "清零" : "-",
                           form->eTotalOut_Agio->text(),
                           form->eAmtMode_ID->text(),
                           form->eClientRemark->text(),
                           form->eOReal_Amt->text(),
                           form->eOwe_Amt->text()}
            .join('|');
    };
    // The steps build on one another, so each step's result starts from the form the previous step
    // left.
    const struct {
        const char* what;
        std::function<void()> act;
        QString seen;
    } steps[] = {
        {"picked by name: the card's lookup runs, the client's own discount does not",
         [&] {
             // A pick by name that includes card K1 runs the card's lookup, which gives 0.85 and
             // mode −1. The client's own 0.9 and its remark are not applied.
             form->TakeClientPick({"C1", "名C1", "K1", "", "类01", "01", "S1"}, true);
         },
         "名C1|名C1|清零|0.85|-1|||"},
        {"received 30 of 100",
         [&] {
             // Receiving 30 of 100 leaves 70.00 owing.
             form->eOShould_Amt->setText("100.00");
             form->eOReal_Amt->setText("30");
         },
         "名C1|名C1|清零|0.85|-1||30|70.00"},
        {"the receivable emptied empties what was received", [&] { form->eOShould_Amt->clear(); },
         "名C1|名C1|清零|0.85|-1|||0.00"},
        {"the client emptied", [&] { form->eClient_ID2->clear(); }, "|名C1|-|0.85|-1|||0.00"},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(look(), step.seen) << step.what;
    }
}

} // namespace

// By name the salesman narrows the pick even when salesmen are staff, and
// the client's own discount and remark are not taken.
TEST_F(OutMemoClient, APickByNameNarrowsBySalesmanAndLeavesTheDiscount) {
    // Client C1 is given its own discount of 0.8 and a remark, which the picks either take or
    // leave.
    client("C1", "");
    database.exec("update aClient set Agio_Rate=0.8,Remark='老客户' where Client_ID='C1'");
    TSysPara.SellerFromStuff = "Y";
    form->eCo_Seller->show();
    form->eClientRemark->show();
    form->eClientType_ID->setText("01");
    form->eClientType_Name->setText("个人");
    RecordingPopups popups;
    const struct {
        bool byName;
        QString seen;
    } cases[] = {{false, "-|名C1|0.8|老客户"}, {true, "小张|名C1|1.0|"}};
    for (const auto& c : cases) {
        form->eCo_Seller->setText("小张");
        form->eTotalOut_Agio->setText("1.0");
        form->eClientRemark->clear();
        form->mClient_Name->clear();
        form->eClient_Name->clear();
        // The planned row is what the picker returns when it is opened.
        popups.planRow({"C1", "名C1", "", "", "个人", "01", "S1"});
        (c.byName ? form->mClient_Name : form->eClient_ID2)->OnBtnClick();
        ASSERT_FALSE(popups.calls.isEmpty());
        // The salesman filter is detected by its exact clause in the picker's SQL, spaces
        // included.
        const bool bySeller = popups.last().request.sql.contains(" and C_Seller='小张' ");
        EXPECT_EQ(QStringList({bySeller ? "小张" : "-",
                               c.byName ? form->mClient_Name->text() : form->eClient_Name->text(),
                               form->eTotalOut_Agio->text(), form->eClientRemark->text()})
                      .join('|'),
                  c.seen);
    }
}

// Enter in the client side's fields goes where the bill is typed next.
TEST_F(OutMemoClient, EnterMovesOnFromTheClientSidesFields) {
    form->show();
    // The form must be the active window before `keyClick` sends keys to the focused field.
    QApplication::setActiveWindow(form.get());
    (void)QTest::qWaitForWindowActive(form.get());
    // Clicking add starts a new bill, in which the Enter handlers are tested.
    form->btnAdd->click();
    form->eCo_Seller->show();
    form->eTotalOut_Agio->show();
    // Enter in an empty code field opens its picker first.
    form->eClientType_ID->setText("01");
    // The code fields are filled first, so that Enter moves on instead of opening a picker.
    form->eClient_ID2->setText("C0");
    form->eOut_Name->setText("店长");
    const struct {
        QWidget* field;
        QString sellerFromStuff;
        QWidget* next;
    } cases[] = {
        {form->eClientType_ID, "", form->eClient_ID2},   {form->eClient_ID2, "", form->eTotalOut_Agio},
        {form->eClient_ID2, "Y", form->eCo_Seller},      {form->eLeaguer_Card, "", form->eCo_Seller},
        {form->eIntegral_Consume, "", form->eOReal_Amt}, {form->eOut_Name, "", form->eOutRemark},
    };
    for (const auto& c : cases) {
        // With salesmen taken from staff, Enter in the client code moves to the salesman field
        // instead of the discount field.
        TSysPara.SellerFromStuff = c.sellerFromStuff;
        c.field->setFocus();
        QTest::keyClick(c.field, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), c.next) << c.field->objectName().toStdString();
    }
    // Points and freight take unsigned numbers only.
    for (QLineEdit* field : std::initializer_list<QLineEdit*>{form->eProduct_AddCent, form->eTraffic_Fee}) {
        field->clear();
        field->setFocus();
        // Of "-1.5.", the minus sign and the second dot are refused, which leaves "1.5".
        QTest::keyClicks(field, "-1.5.");
        EXPECT_EQ(field->text(), "1.5") << field->objectName().toStdString();
    }
}

// ---- the screenshot

#include "platform/ui/Layout.h"

namespace {

// A member's sale: the card's discount and holder, two owing bills under
// the header and the points panel with its buttons.
TEST_F(OutMemoClientOwing, Shots) {
    // The screenshot is taken only when a target folder is set in the environment.
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    // The design fonts are swapped in before the form is drawn for the screenshot.
    ui::substituteDesignFonts();
    goods({"M2", "布洛芬", "690456"});
    client("C2", "K2");
    topUp(1, "K2", 500, 0.85);
    database.exec("update aClient set Client_Name='张丽',BirthDay='1985-06-01' where Client_ID='C2'");
    // Every existing bill is moved to C2, and each bill's date is built from its `Order_ID` digit.
    database.exec(
        "update aOutMemo set Client_ID2='C2',Client_Name='张丽',ClientType_ID='01',Balance_Integral=56.5,"
        "PerOut_Date='2026-11-0'||Order_ID,Co_Seller='S1',Out_Name='店长'");
    form->resize(1400, 760);
    form->lRetireHint->hide();
    form->show();
    form->btnAdd->click();
    form->TakeClientPick({"C2", "张丽", "K2", "", "普通客户", "01", "S1"});
    for (int row : {1, 2}) {
        grid->setCell(iID, row, row == 1 ? "M1" : "M2");
        grid->setCell(iName, row, row == 1 ? "阿莫西林" : "布洛芬");
        grid->setCell(iNum, row, "2");
        grid->setCell(iRetail_Price, row, "12.50");
        // Each row's discount cell is emptied before `SetRowAgioTaxScore` recomputes the row.
        grid->setCell(iOut_Agio, row, "");
        form->SetRowAgioTaxScore(row);
    }
    // The bill's totals are recomputed after both rows are filled.
    form->CacuOutSum(true);
    form->eProduct_AddCent->setText("5");
    form->eIntegral_Consume->setText("10");
    // Pending events are processed so that the panel and the hint are updated before they are
    // checked and grabbed.
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->pClientOwe->isHidden());
    EXPECT_TRUE(form->lRetireHint->text().contains("卡内余额:120.50"));
    // The grab is saved as a PNG, and the check requires the save to succeed.
    EXPECT_TRUE(form->grab().save(folder + "/outmemo-member-card.png"));
}

} // namespace
