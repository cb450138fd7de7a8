// The scanner on the outbound bill: keys ending in Enter in the code column,
// sent as fast as a scanner types, each scan a line at once and the cursor
// waiting in the next row's editor for the next scan.

#include "OutMemoGoodsFixture.h"

#include "core/grids/GridRows.h"
#include "core/records/SysPara.h"
#include "platform/ui/Layout.h"
#include "shell/Menu/MainMenu.h"
#include "shell/Menu/MenuDialogs.h"
#include "support/FakeMainWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "../../shell/PickDialogs/WhenModal.h"

namespace {

using namespace outmemo;

class OutMemoScan : public OutMemoGoodsForm {
  protected:
    OutMemoScan() {
        goods({"M1", "阿莫西林", "6901'23"});
        goods({"M2", "布洛芬", "690456", "B'2"});
        lot({1, "1", "B1", 10, 4});
        lot({2, "2", "B2", 7});
        lot({3, "1", "B3", 5, 0, 0, "M2"});
        form->show();
        QApplication::setActiveWindow(form.get());
        // A display without a window manager (the screenshots) activates
        // nothing; the posted keys reach the window all the same.
        (void)QTest::qWaitForWindowActive(form.get());
        grid->setFocus();
        grid->moveCurrent(iBar_No, 1);
    }

    // Keys as the window system hands them over: queued on the window, each
    // going to whatever has the focus when its turn comes.
    void postKeys(const QString& text) { postKeysTo(form->windowHandle(), text); }
    static void postKeysTo(QWindow* window, const QString& text) {
        for (QChar c : text) {
            const bool enter = c == '\r';
            const int key = enter ? int(Qt::Key_Return) : int(c.toUpper().unicode());
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                QCoreApplication::postEvent(window, new QKeyEvent(type, key, Qt::NoModifier, QString(c)));
        }
    }
};

// Three scans arrive before the first is looked up: each is handled in
// order; the unknown one stays selected, so the next scan replaces it.
TEST_F(OutMemoScan, ABurstOfScansFillsALineEachInScanOrder) {
    postKeys("6901'23\r"
             "999\r"
             "690456\r");
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    const std::initializer_list<Col> shownCols = {
        iBar_No, iID, iName, iUnit, iNum, iRefPrice, iRetail_Price, iSaveNum, iStorePos_ID, iStorePos_Name};
    EXPECT_EQ(cells(1, shownCols), "6901'23|M1|阿莫西林|盒|2|12.50|12.50|6|1|1号库");
    EXPECT_EQ(cells(2, shownCols), "690456|M2|布洛芬|盒|2|12.50|12.50|5|1|1号库");
    EXPECT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->cell(0, 3), "3");
    EXPECT_EQ(grid->row(), 3);
    EXPECT_EQ(grid->col(), int(iBar_No));
    EXPECT_TRUE(grid->editorMode());
    EXPECT_TRUE(grid->editor()->hasFocus());
    EXPECT_EQ(grid->cell(iBar_No, 3), "");
    EXPECT_TRUE(form->btnOK->isEnabled());
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

TEST_F(OutMemoScan, AnUnknownScanIsLeftSelectedForTheNextToReplace) {
    postKeys("999\r");
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(grid->row(), 1);
    EXPECT_EQ(grid->cell(iID, 1), "");
    EXPECT_TRUE(grid->editorMode());
    EXPECT_EQ(grid->editor()->selectedText(), "999");
    EXPECT_EQ(grid->rowCount(), 3);
}

// An own code is looked up at each key release while it is typed: the line
// fills as soon as the text is a code, and the text grows until then.
TEST_F(OutMemoScan, AnOwnCodeFillsTheLineAsSoonAsItMatches) {
    TSysPara.SelfNoOnScan = "Y";
    const struct {
        QString typed;
        QString filled;
    } steps[] = {{"B", ""}, {"B'", ""}, {"B'2", "M2"}};
    for (const auto& step : steps) {
        QTest::keyClick(grid->editor(), step.typed.back().toLatin1());
        ASSERT_EQ(grid->cell(iBar_No, 1), step.typed);
        EXPECT_EQ(form->LookupByScanCode(1, true), !step.filled.isEmpty()) << step.typed.toStdString();
        EXPECT_EQ(grid->cell(iID, 1), step.filled);
        if (step.filled.isEmpty()) {
            EXPECT_EQ(grid->row(), 1);
            EXPECT_EQ(grid->editor()->selectedText(), "");
        }
    }
    EXPECT_EQ(grid->row(), 2);
    EXPECT_EQ(grid->col(), int(iBar_No));
}

// In batch mode a scan takes the batch of the goods' oldest open lot in the
// header store; without one, or without a store, it warns and fills nothing.
TEST_F(OutMemoScan, InBatchModeAScanNeedsABatchInTheStore) {
    TSysPara.OutArith = "B";
    showColumns({iBatch_No, iCreate_Date});
    const struct {
        QString store;
        QString code;
        QString box;
        QString batch;
    } cases[] = {
        {"1", "6901'23", "", "B1|2023-12-01"},
        {"2", "690456", "Warning 布洛芬(M2)无批号(在当前仓库或客户下)！", "|"},
        {"", "690456", "Info 请先选择仓库", "|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.toStdString() + " in " + c.store.toStdString());
        messages.port.shown.clear();
        if (!c.box.isEmpty())
            messages.port.answer(ui::AnswerOk);
        TMVars::ResetStringGrid(grid);
        form->eStorePos_ID->setText(c.store);
        grid->setCell(iBar_No, 1, c.code);
        EXPECT_EQ(form->LookupByScanCode(1), c.box.isEmpty());
        QStringList boxes;
        for (const auto& shownBox : messages.port.shown)
            boxes << shownBox.kind + " " + shownBox.text;
        EXPECT_EQ(boxes.join('\n'), c.box);
        EXPECT_EQ(cells(1, {iBatch_No, iCreate_Date}), c.batch);
        EXPECT_EQ(grid->cell(iName, 1).isEmpty(), !c.box.isEmpty());
    }
}

// With ZQ_SHOT_DIR set, writes "outmemo-sales.png" there: a sales bill with
// three scanned lines (run under a real display).
TEST_F(OutMemoScan, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    goods({"M3", "维生素C片", "690789"});
    lot({4, "1", "B4", 20, 0, 0, "M3"});
    form->resize(1400, 760);
    // As the sales menu opens it; the cashier then starts in the grid.
    form->lRetireHint->hide();
    form->btnAdd->click();
    grid->setFocus();
    grid->moveCurrent(iBar_No, 1);
    postKeys("6901'23\r690456\r690789\r");
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->cell(iID, 3), "M3");
    EXPECT_TRUE(form->grab().save(folder + "/outmemo-sales.png"));
}

// A warehouse transfer as the menu opens it, two lines scanned in.
TEST_F(OutMemoScan, TransferShot) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    form->hide();
    TSysPara.PermitOut = "Y";
    TSysPara.GoodsWord = "商品";
    TMVars::state().LoginDate = QDate(2006, 1, 20);
    FakeMainWindow main;
    main.childArea.resize(1400, 760);
    main.childArea.show();
    ASSERT_TRUE(runMenuItem("NBL"));
    auto* transfer = qobject_cast<TOutMemo_F*>(TMVars::FindChildForm("OutMemoKu_F"));
    ASSERT_TRUE(transfer);
    transfer->eStorePos_ID->setText("1");
    transfer->eStorePos_Name->setText("1号库");
    transfer->eStorePos_ID2->setText("2");
    transfer->eStorePos_Name2->setText("2号库");
    QApplication::setActiveWindow(&main.childArea);
    (void)QTest::qWaitForWindowActive(&main.childArea);
    transfer->StringGrid1->setFocus();
    transfer->StringGrid1->moveCurrent(iBar_No, 1);
    postKeysTo(main.childArea.windowHandle(), "6901'23\r690456\r");
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(transfer->StringGrid1->cell(iID, 2), "M2");
    EXPECT_TRUE(main.childArea.grab().save(folder + "/outmemo-transfer.png"));
    transfer->btnOK->setEnabled(false);
    main.childArea.closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The cashier desk as the menu opens it, three lines scanned and the cash
// typed: "desk-sale.png".
TEST_F(OutMemoScan, DeskShot) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    form->hide();
    TSysPara.PermitOut = "Y";
    TSysPara.PosCursorIndex = "2";
    goods({"M3", "维生素C片", "690789"});
    lot({4, "1", "B4", 20, 0, 0, "M3"});
    whenModal<TOutMemo_F>([&](TOutMemo_F* desk) {
        // The whole screen, as a window manager maximises it.
        desk->setGeometry(desk->screen()->availableGeometry());
        QApplication::setActiveWindow(desk);
        (void)QTest::qWaitForWindowActive(desk);
        postKeysTo(desk->windowHandle(), "6901'23\r690456\r690789\r");
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(desk->StringGrid1->cell(iID, 3), "M3");
        QTest::keyClick(desk, Qt::Key_F1);
        QTest::keyClicks(desk->eAmt, "100");
        QCoreApplication::processEvents();
        EXPECT_TRUE(desk->grab().save(folder + "/desk-sale.png"));
        desk->btnOK->setEnabled(false); // no question on closing
        desk->close();
    });
    ASSERT_TRUE(runCashierDesk());
}

} // namespace
