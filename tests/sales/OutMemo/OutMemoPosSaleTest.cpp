// The cashier desk's devices around a sale's save: what the customer display,
// the receipt printer with its drawer and the cashier's cash total get for a
// stored sale, for a sale refused inside the save, and when the devices are
// missing.

#include "OutMemoGoodsFixture.h"

#include "../Devices/FakeDevice.h"
#include "core/sql/SqlExec.h"
#include "platform/text/Gbk.h"
#include "sales/Devices/CasherCash.h"
#include "sales/Devices/PosDevices.h"
#include "sales/Devices/TillWiring.h"
#include "sales/OutMemo/MeanwhileDesk.h"

#include <QApplication>
#include <QDateEdit>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <functional>

namespace {

using namespace outmemo;

const QByteArray pulseLine = QByteArray("\x1b\x70\x00\x12\x16\r\n", 7);

// The display's frame for a command's mode and a money text.
QByteArray frame(char mode, const char* money) {
    return QByteArray("\x1bs") + mode + "\x1bQA" + money + "\r";
}

class OutMemoPosSale : public OutMemoGoodsForm {
  protected:
    OutMemoPosSale() {
        TMVars::SetLoginDate(QDate(2024, 5, 10));
        database.exec("update or insert into cComUnit(ComUnit_ID,ComUnit_Name,OutBase_Fmt) "
                      "values('01','总店','XS;YYMMDD001') matching(ComUnit_ID)");
        database.exec("update or insert into cClientType(ClientType_ID,ClientType_Name) values('01','零售')");
        database.exec("insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID) "
                      "values('01','C1','张三','01')");
        ws.write("APara.ini", "[Prn]\n");
        goods({"M1", "阿莫西林", "6901"});
        lot({1, "1", "B1", 10});
        bindings().rightCheck = [](const QString&) { return true; };
        wireTill(printer.path(), display.path());
        // The payment is confirmed by the cash typed; the popup is its own.
        TSysPara.PopCashPos = "N";
        TZwVar::SetCasherCash(100);
    }
    ~OutMemoPosSale() override { restoreTillWait(); }

    // The desk with a new sale, the cursor in the code column of row 1.
    void openDesk(std::unique_ptr<TOutMemo_F> made = nullptr) {
        newForm(std::move(made));
        form->FIsPos = "Y";
        form->OutBillType = "1";
        form->pCharge->show();
        form->show();
        QApplication::setActiveWindow(form.get());
        (void)QTest::qWaitForWindowActive(form.get());
        form->btnAddClick();
        nextSaleStarts();
    }

    void nextSaleStarts() {
        form->eOut_Date->setDate(QDate(2024, 5, 10));
        form->eClientType_ID->setText("01");
        form->eClient_ID2->setText("C1");
        grid->setFocus();
        grid->moveCurrent(iBar_No, 1);
    }

    // Keys queued on the window as the window system hands them over.
    void scan(const QString& code) {
        for (QChar c : code + '\r') {
            const int key = c == '\r' ? int(Qt::Key_Return) : int(c.unicode());
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                QCoreApplication::postEvent(form->windowHandle(),
                                            new QKeyEvent(type, key, Qt::NoModifier, QString(c)));
        }
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    void payAndSave(const QString& cash) {
        form->eAmt->setText(cash);
        form->btnOK->click();
    }

    QString boxes() const {
        QStringList seen;
        for (const ScriptedMessages::Shown& box : messages.port.shown)
            seen << box.kind + " " + box.text.section(QRegularExpression("[ ，]"), 0, 0);
        return seen.join(" | ");
    }
    QString bills() { return committedText("select count(distinct OutBase_No) from aOutMemo"); }

    FakeDevice printer{ws.path("printer")};
    FakeDevice display{ws.path("display")};
};

TEST_F(OutMemoPosSale, AStoredSaleShowsItsChangeUntilTheNextSalesFirstLinePrintsAndCountsTheCash) {
    openDesk();
    scan("6901");
    // Two of 12.50, the goods' default quantity.
    ASSERT_EQ(form->eAmtSum->text(), "25.00");
    EXPECT_EQ(display.take(), frame('2', "25.00"));

    payAndSave("30");
    ASSERT_EQ(boxes(), "");
    ASSERT_EQ(bills(), "1");
    const QString no = committedText("select max(OutBase_No) from aOutMemo");
    EXPECT_EQ(display.take(), frame('2', "25.00") + frame('3', "30.00") + frame('4', "5.00"));
    const QByteArray printed = printer.take();
    EXPECT_TRUE(printed.contains(text::toGbk(no))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(text::toGbk("阿莫西林")));
    EXPECT_TRUE(printed.endsWith(pulseLine)) << printed.toHex(' ').toStdString();
    EXPECT_EQ(printed.count(pulseLine), 1);
    EXPECT_DOUBLE_EQ(TZwVar::ReadCasherCash(), 125);
    EXPECT_EQ(QStringList({form->FPosNumSum, form->FPosORealAmt, form->FPosAmt, form->FPosChange}).join('|'),
              "2|25.00|30|5.00");

    // The next sale: its first line replaces the change on the display, with
    // the same total as the last sale's.
    EXPECT_EQ(form->FAction, 'A');
    nextSaleStarts();
    EXPECT_EQ(display.take(), QByteArray());
    scan("6901");
    EXPECT_EQ(display.take(), frame('2', "25.00"));
    EXPECT_EQ(printer.take(), QByteArray());
}

// Another till takes the last units after this desk's checks passed: the
// sale is refused and stays, and only the total and the cash reached the
// display before the refusal.
TEST_F(OutMemoPosSale, ASaleRefusedInsideTheSaveSendsNoChangePrintsNothingAndCountsNoCash) {
    openDesk(std::make_unique<MeanwhileDesk>(
        [this] { database.exec("update aAuditor set Out_Num=In_Num where Material_ID='M1'"); }));
    scan("6901");
    display.take();
    messages.port.answer(ui::AnswerOk);
    payAndSave("30");

    EXPECT_TRUE(boxes().startsWith("Info 第1行")) << boxes().toStdString();
    EXPECT_EQ(bills(), "0");
    EXPECT_EQ(grid->cell(iID, 1), "M1");
    EXPECT_TRUE(form->btnOK->isEnabled());
    EXPECT_EQ(display.take(), frame('2', "25.00") + frame('3', "30.00"));
    EXPECT_EQ(printer.take(), QByteArray());
    EXPECT_DOUBLE_EQ(TZwVar::ReadCasherCash(), 100);
    // The display shows the cash: the next run of the totals, as any key in
    // the grid starts it, shows the unchanged total again.
    form->CacuOutSum(true);
    EXPECT_EQ(display.take(), frame('2', "25.00"));
}

// A stored sale loaded again and changed from two units to one: at the desk
// the drawer's total gives back what the customer got back; a window without
// the cash panel leaves the total alone.
TEST_F(OutMemoPosSale, AChangedSaleMovesTheCashTotalByTheDifferenceOnlyWithTheCashPanel) {
    const struct Case {
        bool cashPanel;
        double moves;
    } cases[] = {{true, -12.5}, {false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cashPanel);
        openDesk();
        scan("6901");
        payAndSave("30");
        ASSERT_EQ(boxes(), "");
        const QString no = committedText("select max(OutBase_No) from aOutMemo");
        const QStringList row =
            TMVars::QueryRow("select Order_ID, OutList_No, OutInWare_No, cast(OReal_Amt as numeric(9,2)) "
                             "from aOutMemo where OutBase_No=" +
                             db::quote(no));
        const double before = TZwVar::ReadCasherCash();

        newForm();
        form->FIsPos = "Y";
        form->OutBillType = "1";
        form->pCharge->setVisible(c.cashPanel);
        form->FAction = 'E';
        form->OpenedByOpener = 1;
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->eOutBase_No->setText(no);
        form->OldAmtMode_ID = "1";
        form->OldOReal_Amt = row.value(3);
        form->OldOut_Date = "2024-05-10";
        nextSaleStarts();
        form->eAmtMode_ID->setText("1");
        for (const auto& [col, text] : {std::pair{iID, QString("M1")},
                                        {iName, QString("阿莫西林")},
                                        {iSaveNum, QString("8")},
                                        {iNum, QString("1")},
                                        {iLowest_Price, QString("9")},
                                        {iRetail_Price, QString("12.5")},
                                        {iOut_UnitPrice, QString("12.5")},
                                        {iOut_Agio, QString("1")},
                                        {iAmt, QString("12.5")},
                                        {iStorePos_ID, QString("1")},
                                        {iOrder_ID, row.value(0)},
                                        {iOutList_No, row.value(1)},
                                        {iOutInWare_No, row.value(2).trimmed()},
                                        {iPreNum, QString("2")}})
            grid->setCell(col, 1, text);
        form->eOShould_Amt->setText("12.5");
        form->eOReal_Amt->setText("12.5");
        form->eNumSum->setText("1");
        form->btnOK->setEnabled(true);
        form->btnOK->click();
        ASSERT_EQ(boxes(), "");
        EXPECT_EQ(committedText("select cast(sum(PerOut_Num) as integer) from aOutMemo where OutBase_No=" +
                                db::quote(no)),
                  "1");
        EXPECT_DOUBLE_EQ(TZwVar::ReadCasherCash() - before, c.moves);
        printer.take();
        display.take();
    }
}

// A printer nobody reads and a display port that cannot be written: the sale
// is stored and counted, each device warns once, and the next sale starts.
TEST_F(OutMemoPosSale, MissingDevicesWarnOnceEachAndNeitherStopsTheSaleNorTheNext) {
    TSysPara.LPTPort = TSysPara.CashBoxPort = ws.path("no-reader");
    ASSERT_EQ(::mkfifo(QFile::encodeName(TSysPara.LPTPort).constData(), 0600), 0);
    TSysPara.ClientScreenPort = ws.path("missing/display");
    openDesk();
    messages.port.answer(ui::AnswerOk);
    scan("6901");
    messages.port.answer(ui::AnswerOk);
    payAndSave("30");

    EXPECT_EQ(bills(), "1");
    EXPECT_EQ(boxes(), "Warning 顾客显示器 | Warning 打印小票时出错");
    EXPECT_DOUBLE_EQ(TZwVar::ReadCasherCash(), 125);
    EXPECT_EQ(form->FAction, 'A');
    nextSaleStarts();
    scan("6901");
    EXPECT_EQ(grid->cell(iID, 1), "M1");
    EXPECT_EQ(messages.port.shown.size(), 2);
}

} // namespace
