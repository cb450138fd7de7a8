// The device tab of the parameter dialog: receipt preview, drawer and display
// tests through the sales part's hooks, its switch couplings, and the two
// ways the dialog opens.

#include "core/ports/Bindings.h"
#include "core/services/DeviceServices.h"
#include "core/workstation/TextFiles.h"
#include "platform/ui/Abort.h"
#include "shell/Menu/MainMenu.h"
#include "shell/sPara/ParaFixture.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

class ParaDeviceTest : public ParaFixture {
  protected:
    // Runs answer on the dialog once it is shown modally; false when no
    // modal dialog came up.
    static void whenShown(std::function<void(TsPara_F&)> answer, bool* came) {
        // A zero-delay timer fires on the next pass of an event loop. When the code under test
        // opens the dialog modally, that pass runs inside the dialog's own loop, so
        // activeModalWidget finds it. If nothing modal opens, the timer fires at a later
        // processEvents and finds no form.
        QTimer::singleShot(0, [answer, came] {
            auto* form = qobject_cast<TsPara_F*>(QApplication::activeModalWidget());
            *came = form != nullptr;
            if (form)
                answer(*form);
        });
    }
};

TEST_F(ParaDeviceTest, ThePreviewPassesTheUnsavedScreenValuesInOrderAndShowsTheFile) {
    QStringList passed;
    // Stands in for the sales part's preview. It keeps the arguments and writes a line built from
    // the eighth one, Title1, to the preview path.
    bindings().posStylePreview = [&passed](const QStringList& arguments) {
        passed = arguments;
        TMVars::WriteLineToFile("样式1 " + arguments.value(7), TZwVar::PosStylePreviewPath());
    };
    const auto form = open();
    // The memo starts empty, so the text checked at the end can only have come from the preview
    // file.
    EXPECT_TRUE(form->MemoPosStyle->toPlainText().isEmpty());
    check(*form, "cbPosNoneSaleNo", true);
    check(*form, "cbPosAmtMode", true);
    check(*form, "cbPosNoneCasher", true);
    const char* lines[] = {"ePosTail4", "ePosTail3", "ePosTail2", "ePosTail1", "ePosTitle2", "ePosTitle1"};
    // mid(4) drops "ePos", so for example ePosTail4 is given the text "Tail4". Each argument then
    // shows which edit it came from.
    for (const char* name : lines)
        form->edit(name)->setText(QString::fromLatin1(name).mid(4));
    // Switching to the view sheet is what runs the preview, and it uses the values on screen even
    // though nothing is saved yet. The tails arrive from 4 down to 1, then Title2 and Title1, with
    // two flags before and four after.
    form->PageControlPOS->setCurrentWidget(form->control("TabSheetView"));
    EXPECT_EQ(passed, (QStringList{"Y", "N", "Tail4", "Tail3", "Tail2", "Tail1", "Title2", "Title1", "Y", "Y",
                                   "N", "N"}));
    EXPECT_EQ(form->MemoPosStyle->toPlainText(), "样式1 Title1\n");
}

TEST_F(ParaDeviceTest, TheDrawerTestNeedsItsRightUsesTheScreenCommandAndPutsTheSavedOneBack) {
    QString usedCommand, usedNullLine;
    bool fails = false;
    bindings().openCashBox = [&] {
        usedCommand = TSysPara.CashBoxCMD;
        usedNullLine = TSysPara.CashBoxNotNullLine;
        if (fails)
            throw ui::Abort();
    };
    // Every right but Y1 is granted. The first click therefore never reaches openCashBox, and
    // usedCommand stays empty.
    bindings().rightCheck = [](const QString& code) { return code != QLatin1String("Y1"); };
    TSysPara.CashBoxCMD = "saved";
    const auto form = open();
    pick(*form, "eCashBoxCMD", "chr(27)+'p'+chr(07)");
    check(*form, "cbCashBoxNotNullLine", true);
    form->button("btnOpenCashBox")->click();
    EXPECT_EQ(usedCommand, "");

    bindings().rightCheck = [](const QString&) { return true; };
    // The test runs with the drawer both opening and throwing ui::Abort. Each time, the screen's
    // command and the ticked not-null-line switch are in TSysPara during the call, and the saved
    // command "saved" is back afterwards.
    for (const bool failing : {false, true}) {
        SCOPED_TRACE(failing);
        fails = failing;
        usedCommand.clear();
        form->button("btnOpenCashBox")->click();
        EXPECT_EQ(usedCommand, "chr(27)+'p'+chr(07)");
        EXPECT_EQ(usedNullLine, "Y");
        EXPECT_EQ(TSysPara.CashBoxCMD, "saved");
    }
}

TEST_F(ParaDeviceTest, TheDisplayTestSendsCSWhileTheDisplayIsOff) {
    QStringList sent;
    bindings().clientScreen = [&sent](const QString& command, const QString& amount) {
        sent << command << amount;
        return 1;
    };
    const auto form = open();
    ASSERT_FALSE(ticked(*form, "cbUseClientScreen"));
    // Answers the amount prompt with 45.60. The display switch is off, yet the test still sends
    // "CS" with that amount.
    messages.port.answer(1, "45.60");
    form->button("BitBtn1")->click();
    EXPECT_EQ(sent, (QStringList{"CS", "45.60"}));
    // The prompt text ends with spaces, and the comparison includes them.
    EXPECT_EQ(messages.port.shown.value(0).text, "请输入要显示的金额       ");
}

TEST_F(ParaDeviceTest, ReceiptSwitchesCoupleAsTheUserClicks) {
    struct Case {
        const char* name;
        QStringList on;    // ticked first
        const char* click; // then toggled
        QStringList expectOn;
        QStringList expectOff;
    };
    const Case cases[] = {
        {"no client name hides points and phone",
         {"cbPosTel"},
         "cbPosNoneClient",
         {"cbPosNoneScore"},
         {"cbPosTel"}},
        {"printing points prints the client", {"cbPosNoneClient"}, "cbPosNoneScore", {}, {"cbPosNoneClient"}},
        {"the phone needs the client", {"cbPosNoneClient"}, "cbPosTel", {"cbPosTel"}, {"cbPosNoneClient"}},
        {"voice prices pop the change window",
         {"cbNonePopAmtView"},
         "cbPopSoundAmt",
         {"cbPopCashForm"},
         {"cbNonePopAmtView"}},
        {"a barcode by own number needs both", {}, "cbSelfNoOnScan", {"cbScanBar", "cbSelfDef"}, {}},
        {"no scanner, no own number on it", {"cbSelfNoOnScan"}, "cbScanBar", {}, {"cbSelfNoOnScan"}},
    };
    // Every case opens a fresh form with the fixture's default parameters, so earlier clicks never
    // carry over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto form = open();
        for (const QString& name : c.on)
            check(*form, qPrintable(name), true);
        // toggle flips whatever state the box loaded with, so each case depends on that box's
        // default starting state.
        form->tick(c.click)->toggle();
        for (const QString& name : c.expectOn)
            EXPECT_TRUE(ticked(*form, qPrintable(name))) << name.toStdString();
        for (const QString& name : c.expectOff)
            EXPECT_FALSE(ticked(*form, qPrintable(name))) << name.toStdString();
    }
}

TEST_F(ParaDeviceTest, ThePaperWidthLimitsTheReceiptLines) {
    const auto form = open();
    struct Case {
        const char* width;
        int limit;
    };
    // The 55mm paper limits a receipt line to 32 characters and the 75mm paper to 42. Picking the
    // width changes the limit on the already open form.
    for (const Case c : {Case{"55mm", 32}, Case{"75mm", 42}}) {
        SCOPED_TRACE(c.width);
        pick(*form, "ePosPageWidth", c.width);
        QLineEdit* line = form->edit("ePosTail4");
        line->clear();
        line->setFocus();
        // Typing 50 characters keeps only the first 32 or 42.
        QTest::keyClicks(line, QString(50, 'a'));
        EXPECT_EQ(line->text().size(), c.limit);
    }
}

TEST_F(ParaDeviceTest, WithClientsHiddenTheHiddenReceiptSwitchesStoreYesYesNo) {
    const auto form = open();
    // The receipt ticks are set opposite to what OK stores, so the stored Y, Y, N can only come
    // from the hide-clients rule and not from the ticks.
    check(*form, "cbPosNoneClient", false);
    check(*form, "cbPosTel", true);
    check(*form, "cbHideClient", true);
    EXPECT_FALSE(form->shown(form->tick("cbPosNoneClient")));
    EXPECT_FALSE(form->shown(form->tick("cbPosTel")));
    EXPECT_FALSE(form->shown(form->tick("cbPosNoneScore")));
    form->btnOKClick();
    EXPECT_EQ(stored("PosNoneClient"), "Y");
    EXPECT_EQ(stored("PosNoneScore"), "Y");
    EXPECT_EQ(stored("PosTel"), "N");
}

TEST_F(ParaDeviceTest, TheCashierDeskShowsTheDeviceTabAloneWithoutARightAndSavesEverything) {
    bindings().rightCheck = [](const QString&) { return false; };
    bool came = false;
    // Registered before the call, because OpenDeviceParameters blocks in the dialog's modal loop
    // until the callback presses OK.
    whenShown(
        [](TsPara_F& form) {
            // With every right refused, the device page is the only visible tab.
            QTabWidget* tabs = form.PageControl1;
            for (int index = 0; index < tabs->count(); ++index)
                EXPECT_EQ(tabs->isTabVisible(index), tabs->widget(index)->objectName() == "tsDevice")
                    << index;
            EXPECT_TRUE(form.control("cbHideCharge")->isHidden());
            EXPECT_TRUE(form.control("lPosHInt")->isHidden());
            form.tick("cbPrnByNotepad")->setChecked(true);
            form.btnOK->click();
        },
        &came);
    shell::OpenDeviceParameters();
    EXPECT_TRUE(came);
    EXPECT_EQ(stored("PrnByNotepad"), "Y");
    // The seller title was never touched but is still written, since OK saves every key with its
    // loaded value.
    EXPECT_EQ(stored("SellerTitle"), "业务员");
    // Every shared key but the eight repair switches of the car-repair product.
    EXPECT_EQ(committedText("select count(*) from sPaEx where Para_ID<>'DBStruct_ID'"), "193");
}

TEST_F(ParaDeviceTest, TheParameterCommandNeedsRightAB) {
    QStringList asked;
    bindings().rightCheck = [&asked](const QString& code) {
        asked << code;
        return false;
    };
    bool came = false;
    whenShown([](TsPara_F& form) { form.btnCancel->click(); }, &came);
    // The right AB is asked exactly once and refused, so no dialog opens.
    TDBVar::OpenSystemParameters();
    EXPECT_EQ(asked, QStringList{"AB"});
    // processEvents lets the queued timer fire. It finds no modal dialog, which sets came to
    // false.
    QApplication::processEvents();
    EXPECT_FALSE(came);

    bindings().rightCheck = [](const QString&) { return true; };
    whenShown([](TsPara_F& form) { form.btnCancel->click(); }, &came);
    TDBVar::OpenSystemParameters();
    EXPECT_TRUE(came);
    // Cancel writes nothing, so SellerTitle has no stored row.
    EXPECT_EQ(stored("SellerTitle"), "");
}

TEST_F(ParaDeviceTest, TheMenuRefusesTheDialogWhileAnotherChildWindowIsOpen) {
    QStringList asked;
    bindings().rightCheck = [&asked](const QString& code) {
        asked << code;
        return false;
    };
    QObject other;
    // Registers another child window. The menu refuses NAB while OpenForms holds any other entry,
    // and it refuses before asking for the right.
    TMVars::state().OpenForms.append({"InMemoNew_F", &other});
    messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(runMenuItem("NAB"));
    EXPECT_EQ(messages.port.shown.value(0).text, "请先关闭其它所有子窗体，然后再执行此功能！");
    EXPECT_TRUE(asked.isEmpty());
    // The entry is removed while the QObject it points to is still alive.
    TMVars::state().OpenForms.clear();
    // With no other window open, the menu asks for AB. Since AB is refused, no dialog opens, and
    // this call needs no whenShown.
    EXPECT_TRUE(runMenuItem("NAB"));
    EXPECT_EQ(asked, QStringList{"AB"});
}

TEST_F(ParaDeviceTest, ListsTakeNoTypingAndNumberEditsTakeOnlyANumber) {
    const auto form = open();
    for (const char* name :
         {"ePosSelStyle", "ePosPageWidth", "eInUnitPriceType", "ePreRetailType", "ePreJobType"}) {
        SCOPED_TRACE(name);
        QComboBox* box = form->list(name);
        box->setCurrentIndex(0);
        EXPECT_FALSE(box->isEditable());
        // A typed "5" and the Down key both leave the selection at index 0, so these lists cannot
        // be changed from the keyboard this way.
        QTest::keyClicks(box, "5");
        QTest::keyClick(box, Qt::Key_Down);
        EXPECT_EQ(box->currentIndex(), 0);
    }
    for (const char* name : {"eScoreRate", "eSettleAgio", "eSettleWorkPrice", "eCardAgio", "eInvoiceRate",
                             "ePreRetailPara", "ePreJobPara"}) {
        SCOPED_TRACE(name);
        QLineEdit* edit = form->edit(name);
        edit->clear();
        edit->setFocus();
        QTest::keyClicks(edit, "1a.2.-3");
        // The edits keep only a number: from "1a.2.-3" the letter, the second point and the minus
        // are dropped, leaving "1.23".
        EXPECT_EQ(edit->text(), "1.23");
    }
}

} // namespace
