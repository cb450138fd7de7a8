// The outbound bill's save run on the form over an embedded database with
// lots: what one click of "保存&S" stores, that a failed save stores
// nothing and keeps the bill to be saved again, and what the window does
// after a saved bill.

#include "OutMemoGoodsFixture.h"

#include "core/records/MVarsState.h"
#include "core/sql/SqlExec.h"
#include "core/workstation/Settings.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace {

using namespace outmemo;

class OutMemoSave : public OutMemoGoodsForm {
  protected:
    // Sets the login date to the sale date and adds unit 01 with daily numbering, plus client C1
    // with active card K1 and a balance of 500. The empty [Prn] section gives the save a place to
    // record the last bill number.
    OutMemoSave() {
        TMVars::SetLoginDate(QDate(2024, 5, 10));
        database.exec("update or insert into cComUnit(ComUnit_ID,ComUnit_Name,OutBase_Fmt) "
                      "values('01','总店','XS;YYMMDD001') matching(ComUnit_ID)");
        database.exec("update or insert into cClientType(ClientType_ID,ClientType_Name) values('01','零售')");
        database.exec("insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID,Leaguer_Card,"
                      "Card_Status,CardRemain_Amt) values('01','C1','张三','01','K1','Y',500)");
        ws.write("APara.ini", "[Prn]\n");
    }

    // Goods Mn with two lots, of 1 and of 5, in store 1.
    void goodsWithTwoLots(int n) {
        // Lots are numbered 2n−1 and 2n, so the lots of different goods never share a list number.
        // For example, M10 has lots 19 and 20.
        const QString code = "M" + QString::number(n);
        goods({code, "药" + QString::number(n), "69" + QString::number(n)});
        lot({.listNo = 2 * n - 1, .store = "1", .in = 1, .material = code});
        lot({.listNo = 2 * n, .store = "1", .in = 5, .material = code});
        // The lot of 1 is the older.
        database.exec(QString("update aAuditor set In_Date=iif(List_No=%1,'2024-01-01','2024-01-02') "
                              "where Material_ID='%2'")
                          .arg(2 * n - 1)
                          .arg(code));
    }

    // A new cash sale to C1 in store 1, its lines added with line().
    void newSale(int rows) {
        // Row 0 of the grid is the caption row, so one more row is needed than there are lines.
        form->FAction = 'A';
        form->OutBillType = "1";
        form->eOut_Date->setDate(QDate(2024, 5, 10));
        form->eClientType_ID->setText("01");
        form->eClient_ID2->setText("C1");
        form->eLeaguer_Card->setText("K1");
        form->eAmtMode_ID->setText("1");
        form->eAmtMode_Name->setText("现金");
        grid->setRowCount(rows + 1);
    }

    // The line's quantity at 12.5; the header's sums follow the lines.
    void line(int row, const QString& code, double quantity, double price = 12.5) {
        // Fills every cell the save reads for a line. The amount is quantity × price, so 3 at 12.5
        // gives 37.5.
        for (const auto& [col, text] : {std::pair{iID, code},
                                        {iName, "药"},
                                        {iPattern, "10片"},
                                        {iSaveNum, "1"},
                                        {iNum, QString::number(quantity)},
                                        {iLowest_Price, "9"},
                                        {iRetail_Price, QString::number(price)},
                                        {iOut_UnitPrice, QString::number(price)},
                                        {iOut_Agio, "1"},
                                        {iAmt, QString::number(quantity * price)},
                                        {iStorePos_ID, "1"}})
            grid->setCell(col, row, text);
        // The sums run over all lines and not only this one, and empty rows count as 0. After ten
        // lines of 3 at 12.5, the header shows 375 and 30.
        double sum = 0, count = 0;
        for (int r = 1; r < grid->rowCount(); ++r) {
            sum += grid->cell(iAmt, r).toDouble();
            count += grid->cell(iNum, r).toDouble();
        }
        form->eOShould_Amt->setText(QString::number(sum));
        form->eOReal_Amt->setText(QString::number(sum));
        form->eNumSum->setText(QString::number(count));
    }

    void clickSave() {
        // Qt's click() does nothing on a disabled button, so the button is enabled first.
        form->btnOK->setEnabled(true);
        form->btnOK->click();
    }

    QString committed(const QString& sql) { return committedText(sql); }
    QString number() { return committed("select max(OutBase_No) from aOutMemo"); }
    QString lots() {
        return committed("select list(List_No || ':' || cast(Out_Num as integer), ' ') from "
                         "(select * from aAuditor order by List_No)");
    }
    // Each message box shown, as its kind and the first 60 characters of its text. An empty result
    // means the save showed no box at all.
    QString boxes() const {
        QStringList seen;
        for (const ScriptedMessages::Shown& box : messages.port.shown)
            seen << box.kind + " " + box.text.left(60);
        return seen.join(" | ");
    }
};

TEST_F(OutMemoSave, ATenLineSaleOverTwoLotsEachIsOneBillAndTheNextBillStarts) {
    for (int n = 1; n <= 10; ++n)
        goodsWithTwoLots(n);
    newSale(10);
    for (int n = 1; n <= 10; ++n)
        line(n, "M" + QString::number(n), 3);
    clickSave();
    ASSERT_EQ(boxes(), "");

    const QString no = number();
    EXPECT_FALSE(no.isEmpty());
    // Each line of 3 splits into 1 from the older lot and 2 from the newer, so ten lines become
    // twenty rows.
    EXPECT_EQ(
        committed("select count(*) || ' rows, ' || count(distinct OutBase_No) || ' bill' from aOutMemo"),
        "20 rows, 1 bill");
    // Each line takes the older lot's 1 and 2 of the newer.
    EXPECT_EQ(lots(), "1:1 2:2 3:1 4:2 5:1 6:2 7:1 8:2 9:1 10:2 11:1 12:2 13:1 14:2 15:1 16:2 17:1 18:2 "
                      "19:1 20:2");
    EXPECT_EQ(
        committed("select cast(sum(PerOut_Num) as integer) || '/' || cast(sum(PerOut_Num*Out_UnitPrice) "
                  "as integer) from aOutMemo"),
        "30/375");
    // The bill's totals are carried on row 1 only; the other rows sum to 0.
    EXPECT_EQ(
        committed("select cast(OShould_Amt as integer) || '/' || cast(OReal_Amt as integer) from aOutMemo "
                  "where RowNo=1"),
        "375/375");
    EXPECT_EQ(committed("select cast(sum(OShould_Amt) as integer) from aOutMemo where RowNo<>1"), "0");
    EXPECT_EQ(
        committed("select cast(sum(sGet_Amt) as integer) from aShouldGet where OutListNo=" + db::quote(no)),
        "375");

    // The window starts the next bill, the number kept for the print
    // buttons and the client type for the next sale.
    EXPECT_EQ(form->FAction, 'A');
    EXPECT_EQ(form->FLastOutBase_No, no);
    EXPECT_TRUE(form->btnPrintOut->isEnabled());
    EXPECT_TRUE(TDBVar::BillSaved);
    EXPECT_EQ(grid->cell(iID, 1), "");
    // The client type is remembered in a workstation file and in the form, so the next sale starts
    // with it.
    EXPECT_EQ(ws.read("ClientType_ID.emd").trimmed(), "01");
    QString remembered;
    // The save records the bill number under [Prn] LastOutBase_No in APara.ini.
    TDBVar::ReadAParaValue("Prn", "LastOutBase_No", {}, remembered);
    EXPECT_EQ(remembered, no);
    EXPECT_EQ(form->eClientType_ID->text(), "01");
}

TEST_F(OutMemoSave, AHundredAndTwentyLineBillIsOneTransactionWithOneNumber) {
    for (int n = 1; n <= 120; ++n)
        goods({"M" + QString::number(n), "药", "69" + QString::number(n)});
    for (int n = 1; n <= 120; ++n)
        lot({.listNo = n, .store = "1", .material = "M" + QString::number(n)});
    newSale(120);
    for (int n = 1; n <= 120; ++n)
        line(n, "M" + QString::number(n), 1);
    // Failing at its end, the bill leaves none of its runs of lines behind.
    database.exec("create exception e_out_save_long 'the receivable refused'");
    database.exec("create trigger t_out_save_long for aShouldGet before insert as begin "
                  "exception e_out_save_long; end");
    // Answers the error box so the click returns.
    messages.port.answer(ui::AnswerOk);
    clickSave();
    EXPECT_EQ(committed("select count(*) from aOutMemo") + " rows, " +
                  committed("select count(*) from aAuditor where Out_Num<>0") + " lots issued",
              "0 rows, 0 lots issued");
    database.exec("drop trigger t_out_save_long");
    messages.port.shown.clear();
    clickSave();
    ASSERT_EQ(boxes(), "");
    EXPECT_EQ(committed("select count(*) || ' rows, ' || count(distinct OutBase_No) || ' bill, rows ' || "
                        "min(RowNo) || '-' || max(RowNo) from aOutMemo"),
              "120 rows, 1 bill, rows 1-120");
    EXPECT_EQ(committed("select count(*) from aAuditor where Out_Num=1"), "120");
    // 120 lines × 1 × 12.5 = 1500, held on row 1.
    EXPECT_EQ(committed("select cast(OShould_Amt as integer) from aOutMemo where RowNo=1"), "1500");
}

// The receivable's insert fails: the catalogue price the line filled, the
// salesman the client took and the lots stay as they were, and the bill
// stays on screen to be saved again, once.
TEST_F(OutMemoSave, AFailedSaveLeavesNothingAndSavingAgainStoresTheBillOnce) {
    goodsWithTwoLots(1);
    // With a retail price of 0 in the catalogue, the save writes the line's price into it. The
    // failed save must undo that write.
    database.exec("update aMaterial set Retail_Price=0 where Material_ID='M1'");
    database.exec("create exception e_out_save_test 'the receivable refused'");
    database.exec("create trigger t_out_save_test for aShouldGet before insert as begin "
                  "exception e_out_save_test; end");
    newSale(1);
    grid->setCell(iRetail_Price, 0, "零售价");
    // A salesman typed on the form, which the save stores on client C1.
    form->eCo_Seller->setText("李四");
    line(1, "M1", 3);
    messages.port.answer(ui::AnswerOk);
    clickSave();

    EXPECT_TRUE(boxes().contains("the receivable refused")) << boxes().toStdString();
    const auto untouched = [this] {
        return committed("select count(*) from aOutMemo") + " rows, price " +
               committed("select cast(Retail_Price as numeric(9,1)) from aMaterial where Material_ID='M1'") +
               ", salesman '" + committed("select coalesce(C_Seller,'') from aClient where Client_ID='C1'") +
               "', lots " + lots();
    };
    EXPECT_EQ(untouched(), "0 rows, price 0, salesman '', lots 1:0 2:0");
    EXPECT_EQ(form->FAction, 'A');
    EXPECT_EQ(grid->cell(iID, 1), "M1");
    EXPECT_TRUE(form->btnOK->isEnabled());
    // The saving flag is cleared after the failure, so the next click runs a full save.
    EXPECT_FALSE(form->FSaving);

    database.exec("drop trigger t_out_save_test");
    messages.port.shown.clear();
    form->btnOK->click();
    ASSERT_EQ(boxes(), "");
    // 3 is drawn as 1 from the older lot and 2 from the newer, giving two rows.
    EXPECT_EQ(untouched(), "2 rows, price 12.5, salesman '李四', lots 1:1 2:2");
    EXPECT_EQ(committed("select count(distinct OutBase_No) from aOutMemo"), "1");
}

TEST_F(OutMemoSave, ACardSaleTakesTheAmountOffTheCard) {
    goodsWithTwoLots(1);
    newSale(1);
    form->eAmtMode_ID->setText("-1");
    form->eAmtMode_Name->setText("储值卡刷卡");
    line(1, "M1", 2);
    clickSave();
    ASSERT_EQ(boxes(), "");
    // 2 × 12.5 = 25 comes off the balance of 500.
    EXPECT_EQ(committed("select cast(CardRemain_Amt as integer) from aClient where Client_ID='C1'"), "475");
}

// The further payment modes are stored by their codes, which the grid keeps
// hidden beside the names.
TEST_F(OutMemoSave, TheFurtherPaymentModesAreStoredWithTheBill) {
    goodsWithTwoLots(1);
    newSale(1);
    line(1, "M1", 2);
    form->cbOtherAmtMode->setChecked(true);
    form->StringGridAmtMode->show();
    // Column 1 is the name shown, 2 the mode code kept beside it, 3 the amount and 4 the remark.
    for (const auto& [col, text] :
         {std::pair{1, QString("银行卡")}, {2, QString("2")}, {3, QString("10")}, {4, QString("刷卡")}})
        form->StringGridAmtMode->setCell(col, 1, text);
    clickSave();
    ASSERT_EQ(boxes(), "");
    EXPECT_EQ(
        committed("select list(RowNo || ':' || AmtMode_ID || ':' || cast(Real_Amt as integer) || ':' || "
                  "Remark) from aOtherAmtMode"),
        "1:2:10:刷卡");
}

// A transfer to store 2 and a distribution to branch B1: the receiving
// stock-in bill is written with the outbound bill and names it.
TEST_F(OutMemoSave, ATransferAndADistributionWriteTheirReceivingBillNamingTheOutboundOne) {
    const struct Case {
        QChar state;
        const char* billType;
        const char* unit;  // where the goods arrive
        const char* store; // and in which store
        // The branch's unit, supplier, client and store rows.
        const char* partners;
    } cases[] = {
        {'K', "2", "01", "2", "0 0 0 0"},
        {'D', "5", "B1", "1", "1 1 1 1"},
    };
    goodsWithTwoLots(1);
    // Branch B1 is a client of type 02 in unit 01.
    database.exec("update or insert into cClientType(ClientType_ID,ClientType_Name) values('02','分店')");
    database.exec("insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID) "
                  "values('01','B1','东区分店','02')");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.billType);
        // Each case gets a fresh form, so nothing from the previous bill carries over.
        newForm();
        form->FOutState = c.state;
        newSale(1);
        form->OutBillType = c.billType;
        // A transfer sets the destination store 2 on the transfer face. A distribution names the
        // branch as client and clears the card number.
        if (c.state == 'K') {
            form->SetTransferFace();
            form->eStorePos_ID2->setText("2");
            form->eStorePos_Name2->setText("2号库");
        } else {
            form->eClientType_ID->setText("02");
            form->eClient_ID2->setText("B1");
            form->eClient_Name->setText("东区分店");
            form->eLeaguer_Card->clear();
        }
        line(1, "M1", 3);
        clickSave();
        ASSERT_EQ(boxes(), "");
        const QString no =
            committed("select max(OutBase_No) from aOutMemo where oBillType_ID=" + QString(c.billType));
        ASSERT_FALSE(no.isEmpty());
        // The receiving bill is one lot row of 3 in the unit and store where the goods arrive. It
        // carries the outbound number in HeadOutBase_No.
        EXPECT_EQ(
            committed(QString("select count(*) || ' ' || cast(sum(In_Num) as integer) || ' in store ' || "
                              "max(StorePos_ID) from aAuditor where ComUnit_ID='%1' and HeadOutBase_No=")
                          .arg(c.unit) +
                      db::quote(no)),
            QString("1 3 in store %1").arg(c.store));
        // Only the distribution leaves one row for B1 in each of the four tables.
        QStringList partners;
        for (const char* table : {"cComUnit", "cSupplierCom", "aClient", "aStorePos"})
            partners << committed(QString("select count(*) from %1 where ComUnit_ID='B1'").arg(table));
        EXPECT_EQ(partners.join(' '), c.partners);
    }
}

// A bill saved through the form and loaded again for a change, as the
// opener loads it: each stored row a line with its row id, lot and stored
// quantity, the window opened by the opener.
TEST_F(OutMemoSave, AChangedBillMovesTheLotAndTheCardByTheDifference) {
    const struct Case {
        double savedQuantity;
        const char* savedMode;
        double quantity;
        const char* mode;
        const char* issued; // the lot's Out_Num afterwards
        double cardMoves;
    } cases[] = {
        {3, "1", 2, "1", "2", 0},    {3, "1", 5, "1", "5", 0},       {2, "-1", 2, "1", "2", 25},
        {2, "1", 2, "-1", "2", -25}, {2, "-1", 3, "-1", "3", -12.5},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString code = "M" + QString::number(++n);
        SCOPED_TRACE(code.toStdString());
        goods({code, "药", "69" + code});
        // Each case has its own goods and lot n, so the lot checks do not see earlier cases.
        lot({.listNo = n, .store = "1", .material = code});
        newForm();
        newSale(1);
        form->eAmtMode_ID->setText(c.savedMode);
        line(1, code, c.savedQuantity);
        clickSave();
        ASSERT_EQ(boxes(), "");
        const QString no =
            committed("select max(OutBase_No) from aOutMemo where Material_ID=" + db::quote(code));
        // Reads the stored row's id, lot, stock-in number, quantity and amount, which the change
        // puts back on its line.
        const QStringList row = TMVars::QueryRow(
            "select Order_ID, OutList_No, OutInWare_No, cast(PerOut_Num as integer), cast(OReal_Amt as "
            "numeric(9,2)) from aOutMemo where OutBase_No=" +
            db::quote(no));
        const double balance =
            committed("select CardRemain_Amt from aClient where Client_ID='C1'").toDouble();

        newForm();
        newSale(1);
        // The form is set up as a bill opened for change. It is kept alive on close because the
        // checks below still read it.
        form->FAction = 'E';
        form->OpenedByOpener = 1;
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->eOutBase_No->setText(no);
        // The mode, amount and date loaded with the bill, against which the save measures the card
        // move.
        form->OldAmtMode_ID = c.savedMode;
        form->OldOReal_Amt = row.value(4);
        form->OldOut_Date = "2024-05-10";
        form->eAmtMode_ID->setText(c.mode);
        line(1, code, c.quantity);
        // The stored quantity goes in iPreNum, and the lot moves by the new quantity minus it. The
        // stock-in number is trimmed of trailing blanks as read.
        for (const auto& [col, text] : {std::pair{iOrder_ID, row.value(0)},
                                        {iOutList_No, row.value(1)},
                                        {iOutInWare_No, row.value(2).trimmed()},
                                        {iPreNum, row.value(3)}})
            grid->setCell(col, 1, text);
        // Cleared so the check after the click shows that this save set it.
        TDBVar::BillSaved = false;
        clickSave();
        ASSERT_EQ(boxes(), "");
        EXPECT_EQ(committed("select count(*) || ' ' || cast(sum(PerOut_Num) as integer) from aOutMemo "
                            "where OutBase_No=" +
                            db::quote(no)),
                  "1 " + QString::number(c.quantity));
        // Opened for the change, the window closes on it instead of starting a new bill.
        EXPECT_EQ(form->FAction, 'E');
        EXPECT_TRUE(TDBVar::BillSaved);
        EXPECT_EQ(committed(QString("select cast(Out_Num as integer) from aAuditor where List_No=%1").arg(n)),
                  c.issued);
        EXPECT_DOUBLE_EQ(committed("select CardRemain_Amt from aClient where Client_ID='C1'").toDouble() -
                             balance,
                         c.cardMoves);
    }
}

TEST_F(OutMemoSave, ThePaperNumberIsStoredInTheColumnItsCaptionNames) {
    const struct Case {
        const char* caption;
        const char* columns; // Price_No, Hold_No, Pact_No afterwards
    } cases[] = {
        {"报价单号", "P1,,"},
        {"预留单号", ",P1,"},
        {"合同编号", ",,P1"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString code = "M" + QString::number(++n);
        SCOPED_TRACE(c.caption);
        goods({code, "药", "69" + code});
        lot({.listNo = n, .store = "1", .material = code});
        newForm();
        newSale(1);
        // The caption shown beside the paper number decides which of the three columns receives
        // it.
        form->lPaper_No->setText(c.caption);
        form->ePaper_No->setText("P1");
        line(1, code, 1);
        clickSave();
        ASSERT_EQ(boxes(), "");
        EXPECT_EQ(
            committed("select coalesce(trim(Price_No),'') || ',' || coalesce(trim(Hold_No),'') || ',' || "
                      "coalesce(trim(Pact_No),'') from aOutMemo where Material_ID=" +
                      db::quote(code)),
            c.columns);
    }
}

// A till whose payment step lets another till sell or spend first: the
// save's own check, inside its transaction, refuses what the checks before
// it passed.
class MeanwhileForm : public TOutMemo_F {
  public:
    explicit MeanwhileForm(std::function<void()> meanwhile)
        : TOutMemo_F("TOutMemo_F"), meanwhile_(std::move(meanwhile)) {}
    // The callback runs after the form's checks have passed and before the save runs.
    bool PosBeforeSave() override {
        meanwhile_();
        return true;
    }

  private:
    // The change another till makes, run against the same database.
    std::function<void()> meanwhile_;
};

TEST_F(OutMemoSave, WhatAnotherTillTookMeanwhileRefusesTheSaveAndKeepsTheBill) {
    const struct Case {
        const char* meanwhile;
        const char* mode;
        const char* box;
        const char* focus;
    } cases[] = {
        {"update aAuditor set Out_Num=In_Num where Material_ID='M1'", "1", "Info 第1行", ""},
        {"update aClient set CardRemain_Amt=10 where Client_ID='C1'", "-1", "Warning 卡内余额不足！还剩10",
         "eAmtMode_ID"},
        {"update aClient set Card_Status='N' where Client_ID='C1'", "-1", "Warning ", "eClient_ID2"},
    };
    goodsWithTwoLots(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meanwhile);
        // Stock and card are reset because the previous case's change is still in the database.
        database.exec("update aAuditor set Out_Num=0");
        database.exec("update aClient set CardRemain_Amt=500, Card_Status='Y'");
        messages.port.shown.clear();
        // The callback captures the case by reference and is only used inside this iteration.
        newForm(std::make_unique<MeanwhileForm>([this, &c] { database.exec(c.meanwhile); }));
        // The window is shown so the focus the refusal sets can be read back.
        form->show();
        newSale(1);
        form->eAmtMode_ID->setText(c.mode);
        line(1, "M1", 3);
        messages.port.answer(ui::AnswerOk);
        clickSave();
        EXPECT_TRUE(boxes().startsWith(c.box)) << boxes().toStdString();
        EXPECT_EQ(committed("select count(*) from aOutMemo"), "0");
        EXPECT_EQ(form->FAction, 'A');
        EXPECT_EQ(grid->cell(iNum, 1), "3");
        EXPECT_TRUE(form->btnOK->isEnabled());
        // After the refusal the focus goes to the field to correct, or to no field at all when the
        // refusal names a line.
        EXPECT_EQ(form->focusWidget() ? form->focusWidget()->objectName() : QString(), c.focus);
    }
}

} // namespace
