// The supplier receipt's window where it differs from the purchase order's:
// the openers' contract, no print, stock column, paste or amount key filter,
// the order panel as the opener fills it, the order pick's button, and the query
// buttons of both papers.

#include "PaperFormFixture.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/dialogs/ChildForm.h"
#include "platform/grid/StringGrid.h"
#include "support/EntryFormContract.h"
#include "support/FakeMainWindow.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using paper::Role;

namespace {

// Tests where the supplier receipt window differs from the order window, run through
// PaperFormFixture's database, message port and openModal helper. Most tests build TInDent_F and
// TReceipt_F directly, click Add and then type into their edits. The panel test saves papers first
// and opens the receipt through TDBVar::OpenSupplierReceipt. The last test creates forms by
// instance name through bindings().forms under a FakeMainWindow, so the query windows have an MDI
// area to open into.
class ReceiptForm : public PaperFormFixture {};

} // namespace

TEST_F(ReceiptForm, OffersEveryComponentTheOpenersTouch) {
    // Runs the shared entry-form contract against the form registered as "TReceipt_F", the class
    // the openers create.
    ExpectEntryFormContract("TReceipt_F");
}

TEST_F(ReceiptForm, LacksThePrintTheStockColumnThePasteAndTheAmountKeyFilterOfTheOrder) {
    TInDent_F order("Indent_F");
    TReceipt_F receipt("Receipt_F");
    EXPECT_TRUE(order.btnPrint);
    EXPECT_FALSE(receipt.btnPrint);
    EXPECT_FALSE(receipt.findChild<QObject*>("btnPrint"));
    EXPECT_GE(order.col(Role::Stock_Num), 0);
    EXPECT_EQ(receipt.col(Role::Stock_Num), -1);
    EXPECT_TRUE(order.findChild<QAction*>("NPaste"));
    EXPECT_FALSE(receipt.findChild<QAction*>("NPaste"));
    EXPECT_EQ(receipt.lPaperNo->text(), "回执单号");
    EXPECT_EQ(order.lPaperNo->text(), "订单号");
    // Each form gets the same keystrokes but expects different amounts: the order drops the letter
    // from "1a2" and keeps "12", while the receipt keeps "1a2". Both forms reduce "3b" to "3" and
    // "0.x1" to "0.1".
    const struct {
        PaperForm* form;
        QString amount;
    } cases[] = {{&order, "12"}, {&receipt, "1a2"}};
    for (const auto& c : cases) {
        c.form->show();
        // Add puts the form into entry, so its edits accept typing.
        c.form->btnAdd->click();
        c.form->eShould_Amt->setFocus();
        QTest::keyClicks(c.form->eShould_Amt, "1a2");
        EXPECT_EQ(c.form->eShould_Amt->text(), c.amount);
        c.form->eNumSum->setFocus();
        QTest::keyClicks(c.form->eNumSum, "3b");
        EXPECT_EQ(c.form->eNumSum->text(), "3");
        c.form->eTax_Rate->setFocus();
        c.form->eTax_Rate->setEditText("");
        // The tax rate is a combo, so keys go to its line edit and the result is read back as the
        // combo's current text.
        QTest::keyClicks(c.form->eTax_Rate->lineEdit(), "0.x1");
        EXPECT_EQ(c.form->eTax_Rate->currentText(), "0.1");
        c.form->EditMode = '0';
        c.form->btnOK->setEnabled(false);
    }
}

// The pick itself is PaperLinksTest's.
TEST_F(ReceiptForm, OnlyANewReceiptOffersTheOrderPick) {
    TReceipt_F f("Receipt_F");
    // Before Add the pick button is disabled, so a receipt that is only being shown cannot be
    // linked to another order.
    EXPECT_FALSE(f.btnGetInDent->isEnabled());
    f.show();
    f.btnAdd->click();
    EXPECT_TRUE(f.btnGetInDent->isEnabled());
    f.EditMode = '0';
}

// The panel shows the order the saved receipt answers; its button browses
// that order.
TEST_F(ReceiptForm, TheOrderPanelShowsTheAnsweredOrderAndItsButtonBrowsesIt) {
    savedPaper("InDent", "DD1");
    savedPaper("Receipt", "HZ1");
    savedPaper("Receipt", "HZ2", 2);
    // Only HZ2 answers DD1; HZ1 keeps no order and so should show no panel.
    database.exec("update aReceipt set InDent_No='DD1' where Receipt_No='HZ2'");
    const struct {
        const char* number;
        bool panel;
    } cases[] = {{"HZ1", false}, {"HZ2", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        // Queues a No for a message box that opening the receipt may raise.
        messages.port.answer(ui::AnswerNo);
        openModal<TReceipt_F>(
            TDBVar::OpenSupplierReceipt, "V_aReceipt", "Receipt_No", c.number, 'E', [&](TReceipt_F& f) {
                EXPECT_EQ(!f.pPaperAudit->isHidden(), c.panel);
                EXPECT_EQ(!f.pPaper->isHidden(), c.panel);
                EXPECT_EQ(f.lPaper_No->text(), "采购订单");
                EXPECT_EQ(f.ePaper_No->text().trimmed(), c.panel ? "DD1" : "");
                if (!c.panel)
                    return;
                QString browsed;
                // ePaper_NoBtnClick blocks in the order's modal loop. This zero timer runs inside
                // that loop, records the modal order's title and number, and closes it so the call
                // can return.
                QTimer::singleShot(0, [&] {
                    auto* order = qobject_cast<TInDent_F*>(QApplication::activeModalWidget());
                    if (!order) {
                        ADD_FAILURE() << "no modal order";
                        return;
                    }
                    browsed = order->windowTitle() + "|" + order->eInDent_No->text();
                    order->close();
                });
                f.ePaper_NoBtnClick();
                EXPECT_EQ(browsed, "浏览订单|DD1");
            });
    }
}

TEST_F(ReceiptForm, TheQueryAndCalculatorButtonsOpenTheirWindows) {
    const struct {
        const char* instance;
        const char* button;
        const char* query;
    } cases[] = {
        {"Indent_F", "btnBill", "InDentQry_F"},   {"Indent_F", "btnQry", "InDentMemoQry_F"},
        {"Receipt_F", "btnBill", "ReceiptQry_F"}, {"Receipt_F", "btnQry", "ReceiptMemoQry_F"},
        {"Receipt_F", "btnCacu", "Caculator_F"},
    };
    FakeMainWindow main;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        // Each window is made fresh by instance name, so each button is found on a form that has
        // opened nothing yet.
        std::unique_ptr<ui::Form> made = bindings().forms.create(c.instance);
        auto* button = made->findChild<QPushButton*>(c.button);
        ASSERT_TRUE(button);
        button->click();
        EXPECT_TRUE(TMVars::FindChildForm(c.query));
    }
    // Five buttons are clicked but only four windows land in the MDI area, because the calculator
    // opens outside it.
    EXPECT_EQ(main.childArea.subWindowList().size(), 4) << "the calculator stands on its own";
    TMVars::FindChildForm("Caculator_F")->close();
    main.childArea.closeAllSubWindows();
    // Flushes deferred deletions so the closed windows are destroyed while the main window still
    // exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
