// The cashier desk's cash panel (total, cash, change and their keys), its
// option box, and the receipt button over a sale stored in an embedded
// database: what reaches the printer, the receipt files and the shell.

#include "OutMemoGoodsFixture.h"

#include "core/dialogs/InputPwd.h"
#include "core/records/TrSetup.h"
#include "platform/text/Gbk.h"
#include "shell/sPara/sPara.h"
#include "support/RecordingShell.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using namespace outmemo;

// The desk's form with a bill in entry and the cash panel shown.
class OutMemoCashPanel : public OutMemoForm {
  protected:
    OutMemoCashPanel() { onDesk(true); }

    void onDesk(bool desk) {
        form = std::make_unique<TOutMemo_F>("TOutMemo_F");
        form->setProperty("PosMode", desk ? "Y" : "");
        form->FAction = 'A';
        form->pCharge->show();
    }
    // A line of goods M<row> at that amount.
    void line(int row, const QString& amount) {
        grid::StringGrid* g = form->StringGrid1;
        g->setCell(iID, row, "M" + QString::number(row));
        g->setCell(iName, row, "复方甘草片");
        g->setCell(iNum, row, "1");
        g->setCell(iRetail_Price, row, amount);
        g->setCell(iOut_Agio, row, "1");
        form->CacuOutSum(true);
    }
    // Picks the option as the cashier does.
    void choose(const QString& option) {
        const int index = form->ePosPara->findText(option);
        ASSERT_GE(index, 0) << option.toStdString();
        form->ePosPara->setCurrentIndex(index);
        emit form->ePosPara->activated(index);
    }

    std::unique_ptr<TOutMemo_F> form;
};

// The change is the cash less what the customer owes: on the desk an empty
// amount received (left so by OutRealAmtNULL, or to finance by AccDefAmt)
// stands for the receivable, and the total follows the receivable then.
TEST_F(OutMemoCashPanel, TheTotalIsWhatTheCustomerOwesAndTheChangeIsTheCashLessIt) {
    const struct {
        const char* label;
        bool desk;
        const char* realAmtNull;
        const char* accDefAmt;
        QStringList afterCash;   // total, change, debt with 120 cash on 100
        QStringList afterSecond; // total, change after a second line of 50 and the cash again
    } cases[] = {
        {"the amount received filled", true, "", "", {"100.00", "20.00", "0.00"}, {"150.00", "-30.00"}},
        {"OutRealAmtNULL", true, "Y", "", {"100.00", "20.00", "100.00"}, {"150.00", "-30.00"}},
        {"AccDefAmt", true, "", "Y", {"100.00", "20.00", "100.00"}, {"150.00", "-30.00"}},
        {"OutRealAmtNULL in another window", false, "Y", "", {"", "120.00", "100.00"}, {"", "120.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TSysPara.OutRealAmtNULL = c.realAmtNull;
        TSysPara.AccDefAmt = c.accDefAmt;
        onDesk(c.desk);
        line(1, "100");
        form->eAmt->setText("120");
        EXPECT_EQ(QStringList({form->eAmtSum->text(), form->eChange->text(), form->eOwe_Amt->text()}),
                  c.afterCash);
        line(2, "50");
        form->eAmt->setText("120");
        EXPECT_EQ(QStringList({form->eAmtSum->text(), form->eChange->text()}), c.afterSecond);
    }
}

// Only payment mode "5" itself empties the amount received; the desk's
// total then is the receivable and the whole of it a debt.
TEST_F(OutMemoCashPanel, AnUnpaidModeEmptiesTheAmountReceived) {
    const struct {
        const char* mode;
        const char* received;
        const char* debt;
    } cases[] = {{"5", "", "100.00"}, {"0", "100.00", "0.00"}, {"5 ", "100.00", "0.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        onDesk(true);
        line(1, "100");
        form->eAmtMode_ID->setText(c.mode);
        form->ClearRealAmtWhenUnpaid();
        EXPECT_EQ(form->eOReal_Amt->text(), c.received);
        EXPECT_EQ(form->eOwe_Amt->text(), c.debt);
        EXPECT_EQ(form->eAmtSum->text(), "100.00");
    }
}

// The cash takes an unsigned number; Enter on a filled cash field or on the
// change goes to Save, on the total to the next field.
TEST_F(OutMemoCashPanel, ThePanelsKeys) {
    form->show();
    QApplication::setActiveWindow(form.get());
    const struct {
        TSMEdit* field;
        const char* typed;
        const char* text;
        QWidget* focus;
    } cases[] = {
        {form->eAmt, "-1a2.5.", "12.5", form->eAmt}, {form->eAmt, "30\r", "30", form->btnOK},
        {form->eAmt, "\r", "", form->eAmt},          {form->eChange, "\r", "", form->btnOK},
        {form->eAmtSum, "\r", "", form->eAmt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        c.field->setFocus();
        form->eAmt->clear();
        QTest::keyClicks(c.field, QString::fromLatin1(c.typed));
        if (c.field == form->eAmt) {
            EXPECT_EQ(form->eAmt->text(), c.text);
        }
        EXPECT_EQ(QApplication::focusWidget(), c.focus);
    }
}

// The drawer from F7 or the option box: right "Y1" first, then the drawer's
// own password; a refused right keeps the option shown.
TEST_F(OutMemoCashPanel, TheDrawerNeedsTheRightAndItsPassword) {
    TSysPara.CashBoxPort = ws.path("drawer");
    TSysPara.NPForBox = "Y";
    TSysPara.PosB_DWP = "8888";
    const struct {
        const char* label;
        bool byKey;
        bool right;
        bool opened;
        const char* optionAfter;
    } cases[] = {
        {"F7 with the right", true, true, true, "请选择..."},
        {"F7 without the right", true, false, false, "请选择..."},
        {"the option with the right", false, true, true, "请选择..."},
        {"the option without the right", false, false, false, "开钱箱 F7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QFile::remove(TSysPara.CashBoxPort);
        bindings().rightCheck = [&c](const QString& code) { return code != "Y1" || c.right; };
        bool prompted = false;
        QTimer::singleShot(0, [&prompted] {
            auto* prompt = qobject_cast<TInputPwd_F*>(QApplication::activeModalWidget());
            prompted = prompt != nullptr;
            if (!prompt)
                return;
            QTest::keyClicks(prompt->EInPwd, "8888");
            QTest::keyClick(prompt->EInPwd, Qt::Key_Return);
        });
        if (c.byKey)
            QTest::keyClick(form.get(), Qt::Key_F7);
        else
            choose("开钱箱 F7");
        if (!c.opened) // no prompt came to take the timer's turn
            QApplication::processEvents();
        EXPECT_EQ(prompted, c.opened);
        EXPECT_EQ(QFile::exists(TSysPara.CashBoxPort), c.opened);
        EXPECT_EQ(form->ePosPara->currentText(), c.optionAfter);
    }
}

// The parameters open on the device page alone; the help speaks of the
// workstation's devices.
TEST_F(OutMemoCashPanel, TheParametersAndTheHelpOfTheOptionBox) {
    bool came = false;
    QTimer::singleShot(0, [&came] {
        auto* para = qobject_cast<TsPara_F*>(QApplication::activeModalWidget());
        came = para != nullptr;
        if (!para)
            return;
        QTabWidget* tabs = para->PageControl1;
        EXPECT_EQ(tabs->currentWidget()->objectName(), "tsDevice");
        for (int index = 0; index < tabs->count(); ++index)
            EXPECT_EQ(tabs->isTabVisible(index), tabs->widget(index)->objectName() == "tsDevice");
        // The dialog closes only with both titles filled.
        for (const char* title : {"eGoodsTitle", "eSellerTitle"})
            para->list(title)->setEditText("x");
        para->btnCancel->click();
    });
    choose("参数设置");
    EXPECT_TRUE(came);
    EXPECT_EQ(form->ePosPara->currentText(), "请选择...");

    messages.port.answer(ui::AnswerOk);
    choose("帮助");
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind, "Help");
    for (const char* part : {"LPT1", "/dev/usb/lp0", "lp 组", "cups:", "mytinypage.txt"})
        EXPECT_TRUE(messages.port.shown[0].text.contains(QString::fromUtf8(part))) << part;
    EXPECT_EQ(form->ePosPara->currentText(), "请选择...");
}

// A desk sale stored in the database: 2 of M1 at 12.5.
class OutMemoDeskReceipt : public OutMemoGoodsForm {
  protected:
    OutMemoDeskReceipt() {
        TMVars::SetLoginDate(QDate(2024, 5, 10));
        database.exec("update or insert into cComUnit(ComUnit_ID,ComUnit_Name,OutBase_Fmt) "
                      "values('01','总店','XS;YYMMDD001') matching(ComUnit_ID)");
        database.exec("update or insert into cClientType(ClientType_ID,ClientType_Name) values('01','零售')");
        database.exec("insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID) "
                      "values('01','C1','张三','01')");
        ws.write("APara.ini", "[Prn]\n");
        goods({"M1", "感冒清热颗粒", "691"});
        lot({.listNo = 1, .store = "1", .in = 10, .material = "M1"});
        TrSetup.UserFolder = ws.path("backup");
        QDir().mkpath(TrSetup.UserFolder);
        TSysPara.LPTPort = ws.path("printer");
        TSysPara.PosSelStyle = "1";
        TSysPara.PosPageWidth = "55mm";
        TSysPara.PosCopys = "1";
        TSysPara.PosNullNums = "1";
        bindings().openCashBox = [this] {
            // The button is held while the receipt is printed.
            drawerKicks << form->btnPrnPos->isEnabled();
        };
        form->setProperty("PosMode", "Y");
        form->pCharge->show();
    }
    ~OutMemoDeskReceipt() override { TrSetup.UserFolder.clear(); }

    // The sale entered on the desk, nothing typed as received.
    void enterSale() {
        form->FAction = 'A';
        form->OutBillType = "1";
        form->eOut_Date->setDate(QDate(2024, 5, 10));
        form->eClientType_ID->setText("01");
        form->eClient_ID2->setText("C1");
        form->eAmtMode_ID->setText("1");
        form->eAmtMode_Name->setText("现金");
        grid->setRowCount(2);
        for (const auto& [col, text] : {std::pair{iID, QString("M1")},
                                        {iName, "感冒清热颗粒"},
                                        {iPattern, "10片"},
                                        {iSaveNum, "1"},
                                        {iNum, "2"},
                                        {iLowest_Price, "9"},
                                        {iRetail_Price, "12.5"},
                                        {iOut_UnitPrice, "12.5"},
                                        {iOut_Agio, "1"},
                                        {iAmt, "25"},
                                        {iStorePos_ID, "1"}})
            grid->setCell(col, 1, text);
        form->eOShould_Amt->setText("25");
        if (TSysPara.OutRealAmtNULL != "Y")
            form->eOReal_Amt->setText("25");
        form->eNumSum->setText("2");
    }
    void save() {
        form->btnOK->setEnabled(true);
        form->btnOK->click();
    }
    QString stored() {
        return committedText("select cast(OReal_Amt as integer) || ' mode ' || AmtMode_ID from aOutMemo "
                             "where RowNo=1");
    }
    QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QList<bool> drawerKicks; // the receipt button's state at each kick
};

// With OutRealAmtNULL the desk's sale takes the receivable as received
// before the checks: stored as cash, not as unpaid. A save refused after
// that leaves the amount received empty again.
TEST_F(OutMemoDeskReceipt, AnEmptyAmountReceivedIsStoredAsTheReceivable) {
    TSysPara.OutRealAmtNULL = "Y";
    enterSale();
    EXPECT_EQ(form->eAmtSum->text(), "25");
    database.exec("create exception e_desk_refused 'the receivable refused'");
    database.exec("create trigger t_desk_refused for aShouldGet before insert as begin "
                  "exception e_desk_refused; end");
    messages.port.answer(ui::AnswerOk);
    save();
    EXPECT_EQ(form->eOReal_Amt->text(), "");
    EXPECT_EQ(form->eAmtSum->text(), "25.00");
    database.exec("drop trigger t_desk_refused");
    messages.port.shown.clear();
    save();
    ASSERT_EQ(messages.port.shown.size(), 0) << messages.port.shown[0].text.toStdString();
    EXPECT_EQ(stored(), "25 mode 1");
}

// F9 reprints the sale stored last with the cash and change kept for it,
// on the printer or through the print queue; a printer that cannot be
// opened leaves the button to be used again.
TEST_F(OutMemoDeskReceipt, F9ReprintsTheLastStoredSale) {
    enterSale();
    save();
    ASSERT_EQ(messages.port.shown.size(), 0) << messages.port.shown[0].text.toStdString();
    const QString number = form->FLastOutBase_No;
    ASSERT_FALSE(number.isEmpty());
    // What the desk's save keeps for the receipt.
    form->FPosNumSum = "2";
    form->FPosORealAmt = "25.00";
    form->FPosAmt = "50";
    form->FPosChange = "25.00";
    form->FPosAmtModeName = "现金";
    ASSERT_EQ(form->FAction, 'A');
    const QString notepad = TrSetup.UserFolder + "/mytinypage.txt";
    const struct {
        const char* label;
        const char* prnByNotepad;
        QString port;
        bool onPrinter;
        QStringList shell;
        int warnings;
    } cases[] = {
        {"the till's printer", "", ws.path("printer"), true, {}, 0},
        {"through the print queue", "Y", ws.path("printer"), false, {"start lp " + notepad}, 0},
        {"a printer that cannot be opened", "", ws.path("missing/lp0"), false, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QFile::remove(ws.path("printer"));
        drawerKicks.clear();
        RecordingShell shell;
        TSysPara.PrnByNotepad = c.prnByNotepad;
        TSysPara.LPTPort = c.port;
        messages.port.shown.clear();
        for (int i = 0; i < c.warnings; ++i)
            messages.port.answer(ui::AnswerOk);
        QTest::keyClick(form.get(), Qt::Key_F9);
        EXPECT_EQ(messages.port.shown.size(), c.warnings);
        EXPECT_EQ(shell.requests, c.shell);
        const QByteArray printed = c.onPrinter ? read(ws.path("printer")) : read(notepad);
        if (c.warnings == 0) {
            const bool device = c.onPrinter;
            const auto encoded = [device](const QString& text) {
                return device ? text::toGbk(text) : text.toUtf8();
            };
            EXPECT_TRUE(printed.contains(encoded("单号：" + number)));
            EXPECT_TRUE(printed.contains(encoded("感冒清热颗粒")));
            EXPECT_TRUE(printed.contains(encoded("收现：    50.00")));
            EXPECT_TRUE(printed.contains(encoded("找还：    25.00")));
        }
        EXPECT_EQ(drawerKicks, c.onPrinter ? QList<bool>{false} : QList<bool>{});
        EXPECT_TRUE(form->btnPrnPos->isEnabled());
    }
    // The next sale is stored as ever.
    enterSale();
    save();
    EXPECT_EQ(committedText("select count(distinct OutBase_No) from aOutMemo"), "2");
}

// "预览小票" writes the receipt of the sale stored last into the backup
// folder and opens it; no printer and no drawer.
TEST_F(OutMemoDeskReceipt, ThePreviewWritesTheReceiptFileAndOpensIt) {
    enterSale();
    save();
    form->FPosAmt = "30";
    EXPECT_EQ(form->ePosPara->currentText(), "请选择...");
    EXPECT_TRUE(form->ePosPara->isEnabled());
    RecordingShell shell;
    const int index = form->ePosPara->findText("预览小票");
    form->ePosPara->setCurrentIndex(index);
    emit form->ePosPara->activated(index);
    const QString preview = TrSetup.UserFolder + "/小票.txt";
    EXPECT_EQ(shell.requests, QStringList{"open " + preview});
    const QString text = QString::fromUtf8(read(preview));
    EXPECT_TRUE(text.contains("单号：" + form->FLastOutBase_No)) << text.toStdString();
    EXPECT_TRUE(text.contains("收现：    30.00")) << text.toStdString();
    EXPECT_FALSE(QFile::exists(ws.path("printer")));
    EXPECT_TRUE(drawerKicks.isEmpty());
    EXPECT_EQ(form->ePosPara->currentText(), "请选择...");
}

} // namespace
