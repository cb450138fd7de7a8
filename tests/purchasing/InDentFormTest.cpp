// The purchase order's window, and what it shares with the supplier
// receipt's, on a real database: the openers' contract, the menu's window,
// the four paper openers' faces, the header rules, New, Cancel and the close
// question, and the print.

#include "PaperFormFixture.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/dialogs/ChildForm.h"
#include "core/services/PrintServices.h"
#include "core/workstation/TextFiles.h"
#include "documents/BillEntry/Openers.h"
#include "documents/Numbering.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/Layout.h"
#include "shell/Menu/MainMenu.h"
#include "support/EntryFormContract.h"
#include "support/FakeMainWindow.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using paper::Role;

namespace {

class InDentForm : public PaperFormFixture {};

// Writes the text as UTF-8 over any earlier content of the file; a failed open ends only this
// helper, so the calling test still runs on and meets the missing lines later.
void writeLines(const QString& path, const QString& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

// The menu's item, window and numbering of each paper.
struct MenuCase {
    const char* item;
    const char* instance;
    // Builds the SQL whose single value is the next paper number for a date; the test runs it
    // itself and compares the result with the number the new form shows.
    QString (*nextNumberSql)(const QDate&);
};
// One row for the purchase order's menu item and one for the supplier receipt's, so both windows
// are checked with the same expectations.
const MenuCase menuCases[] = {
    {"NBT", "Indent_F", TDBVar::NextInDentNoSql},
    {"NVL", "Receipt_F", TDBVar::NextReceiptNoSql},
};

} // namespace

TEST_F(InDentForm, OffersEveryComponentTheOpenersTouch) {
    ExpectEntryFormContract("TInDent_F");
}

// Each form is expected to take the first line of each file: "老王" of the two handling men, and the
// only address.
TEST_F(InDentForm, TheMenusWindowsOpenOnANewPaperAndComeForwardOnASecondClick) {
    writeLines(TMVars::EmdPath("Handle_Man"), "老王\n小李\n");
    writeLines(TMVars::EmdPath("Deliver_Addr"), "西湖路1号\n");
    // The fake main window hosts the MDI area that the menu's windows open in and that
    // FindChildForm searches.
    FakeMainWindow main;
    for (const MenuCase& c : menuCases) {
        SCOPED_TRACE(c.item);
        ASSERT_TRUE(runMenuItem(c.item));
        auto* form = qobject_cast<PaperForm*>(TMVars::FindChildForm(c.instance));
        ASSERT_TRUE(form);
        EXPECT_EQ(form->instanceName(), c.instance);
        EXPECT_EQ(form->EditMode, QChar('A'));
        EXPECT_EQ(form->pOprHint->text(), "新建");
        // The number is compared with the numbering query run for 2006-01-20, and the next check
        // keeps the test from passing when both sides come back empty.
        EXPECT_EQ(form->ePaperNumber->text(), TMVars::QueryScalarText(c.nextNumberSql(QDate(2006, 1, 20))));
        EXPECT_FALSE(form->ePaperNumber->text().isEmpty());
        EXPECT_EQ(form->eSelf_No->text(), "CG");
        EXPECT_EQ(form->eHandle_Man->text(), "老王");
        EXPECT_EQ(form->eDeliver_Addr->text(), "西湖路1号");
        EXPECT_EQ(form->eTax_Rate->currentText(), "0.13");
        EXPECT_TRUE(form->eSupplierCom_ID->isEnabled());
        // New stays disabled while a new paper is already open in the window.
        EXPECT_FALSE(form->btnAdd->isEnabled());
        // A second click must bring forward the same window, not create another; the count of two
        // subwindows after the loop confirms this for both items.
        ASSERT_TRUE(runMenuItem(c.item));
        EXPECT_EQ(TMVars::FindChildForm(c.instance), form);
    }
    EXPECT_EQ(main.childArea.subWindowList().size(), 2);
    // Closing every subwindow and then flushing deferred deletes destroys the forms inside the
    // test, before the fixture tears the database down.
    main.childArea.closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The openers' modal forms carry the class name: showing a saved paper while
// the menu's window is open leaves that window listed.
TEST_F(InDentForm, TheFourPaperOpenersShowTheirFacesOnTheRealForms) {
    // Saves order DD1 and receipt HZ1 for the openers to load; the two menu windows opened next
    // must still be listed after each modal form closes.
    savedPaper("InDent", "DD1");
    savedPaper("Receipt", "HZ1");
    FakeMainWindow main;
    ASSERT_TRUE(runMenuItem("NBT"));
    ASSERT_TRUE(runMenuItem("NVL"));
    // Six rows: each paper in its modify ('E'), browse ('0') and direct stock-in ('1') faces, with
    // the caption, the save button's caption and the two editability checks each face should have.
    const struct {
        void (*opener)(db::Dataset&, grid::DataGrid*, QChar);
        const char* view;
        const char* numberColumn;
        const char* number;
        QChar mode;
        QString caption;
        QString save; // the save button's caption, or "" when hidden
        bool quantityEntered;
        bool numberEditable;
    } cases[] = {
        {TDBVar::OpenPurchaseOrder, "V_aIndent", "InDent_No", "DD1", 'E', "修改订单", "保存&S", true, true},
        {TDBVar::OpenPurchaseOrder, "V_aIndent", "InDent_No", "DD1", '0', "浏览订单", "", false, false},
        {TDBVar::OpenPurchaseOrderForStockIn, "V_aIndent", "InDent_No", "DD1", '1', "订单直接入库", "入库&S",
         false, false},
        {TDBVar::OpenSupplierReceipt, "V_aReceipt", "Receipt_No", "HZ1", 'E', "修改回执单", "保存&S", true,
         true},
        {TDBVar::OpenSupplierReceipt, "V_aReceipt", "Receipt_No", "HZ1", '0', "浏览回执单", "", false, false},
        {TDBVar::OpenSupplierReceiptForStockIn, "V_aReceipt", "Receipt_No", "HZ1", '1', "回执单直接入库",
         "入库&S", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        // Only a face whose save button shows asks the close question, and it is answered No; four
        // rows have one (two saves and two stock-ins), which is why four messages are expected
        // after the loop.
        if (!c.save.isEmpty()) // the close question: leave it unsaved
            messages.port.answer(ui::AnswerNo);
        openModal<PaperForm>(c.opener, c.view, c.numberColumn, c.number, c.mode, [&](PaperForm& f) {
            // The modal form reports its class name rather than the menu's instance name, so that
            // window is not taken for the menu's one.
            EXPECT_EQ(f.instanceName(), f.isOrder() ? "TInDent_F" : "TReceipt_F");
            EXPECT_EQ(f.windowTitle(), c.caption);
            EXPECT_EQ(f.EditMode, c.mode);
            EXPECT_EQ(f.OpenedByOpener, 1);
            EXPECT_EQ(f.ePaperNumber->text(), c.number);
            EXPECT_EQ(f.ePaperState->text(), "未入库");
            EXPECT_EQ(f.eSupplierCom_ID->text(), "S1");
            EXPECT_EQ(f.cell(Role::Material_ID, 1), "01010001");
            EXPECT_EQ(f.eNumSum->text(), "5") << "the opener's totals";
            // A hidden button is compared as an empty string, so the browse rows, whose save is
            // "", pass only when the button is hidden.
            EXPECT_EQ(f.btnOK->isHidden() ? QString() : f.btnOK->text(), c.save);
            EXPECT_EQ(!f.ePaperNumber->isReadOnly(), c.numberEditable);
            bool canSelect = true;
            // canSelect goes in true and the form clears it to refuse the cell; the ordered
            // quantity should be selectable only in the modify faces.
            f.StringGrid1SelectCell(f.col(Role::In_Num), 1, canSelect);
            EXPECT_EQ(canSelect, c.quantityEntered);
            // The stock-in face must let the user enter this receipt's quantity and must show 全部入库
            // enabled; isVisibleTo judges the checkbox relative to the form itself.
            if (c.mode == '1') {
                canSelect = true;
                f.StringGrid1SelectCell(f.col(Role::This_Num), 1, canSelect);
                EXPECT_TRUE(canSelect);
                EXPECT_TRUE(f.cbAllIn->isVisibleTo(&f) && f.cbAllIn->isEnabled()) << "全部入库 offered";
            }
            // The same loop runs on both papers, so the print button is checked for null before
            // use; when it is present, it shows in every face except stock-in.
            if (f.btnPrint) {
                EXPECT_EQ(!f.btnPrint->isHidden(), c.mode != '1');
            }
        });
        // After the modal form is gone, both menu windows must still be found under their own
        // instance names.
        EXPECT_TRUE(TMVars::FindChildForm("Indent_F"));
        EXPECT_TRUE(TMVars::FindChildForm("Receipt_F"));
    }
    EXPECT_EQ(messages.port.shown.size(), 4);
    main.childArea.closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(InDentForm, TheHeaderTakesADigitNumberTheUnitsSuppliersAndShowsTheSupplierName) {
    // A second supplier S1 belonging to unit 02 is added, so a name lookup by code alone could
    // show 别家 instead of the picked unit's 西湖茶行.
    database.exec("insert into cSupplierCom (ComUnit_ID, SupplierCom_ID, SupplierCom_Name) values ('02', "
                  "'S1', '别家')");
    for (const char* instance : {"Indent_F", "Receipt_F"}) {
        SCOPED_TRACE(instance);
        std::unique_ptr<ui::Form> made = bindings().forms.create(instance);
        auto& f = dynamic_cast<PaperForm&>(*made);
        // New is clicked before show so the form is already in entry mode when it appears.
        f.btnAdd->click();
        f.show();
        f.ePaperNumber->setReadOnly(false);
        f.ePaperNumber->clear();
        f.ePaperNumber->setFocus();
        // Only digits are kept and at most 15 of them: the input holds 19 digits
        // (1234567890123456789), and the first 15 give 123456789012345.
        QTest::keyClicks(f.ePaperNumber, "12a-3 4567890123456789");
        EXPECT_EQ(f.ePaperNumber->text(), "123456789012345");

        EXPECT_EQ(f.ePaperState->text(), "未入库");
        EXPECT_TRUE(f.btnSupHis->isHidden());
        popups.planRow({"S1", "西湖茶行"});
        f.eSupplierCom_ID->OnBtnClick();
        // The supplier popup's SQL must exclude codes 01 and qch001 exactly once each and must
        // keep to unit 01.
        EXPECT_EQ(popups.last().request.sql.count("SupplierCom_ID<>'01'"), 1);
        EXPECT_EQ(popups.last().request.sql.count("SupplierCom_ID<>'qch001'"), 1);
        EXPECT_TRUE(popups.last().request.sql.contains("ComUnit_ID='01'"));
        EXPECT_EQ(f.eSupplierCom_ID->text(), "S1");
        EXPECT_EQ(f.eSupplierCom_Name->Text(), "西湖茶行") << "the unit's supplier of that code";
        // The supplier history button appears once a supplier is picked, and clearing the code
        // hides it again along with the name.
        EXPECT_FALSE(f.btnSupHis->isHidden());
        f.eSupplierCom_ID->clear();
        EXPECT_EQ(f.eSupplierCom_Name->Text(), "");
        EXPECT_TRUE(f.btnSupHis->isHidden());

        f.eSelf_No->setText("CG2006");
        // Both activation calls are needed for focus changes to take effect under the test; moving
        // into eSelf_No must leave no selection and put the cursor after all 6 characters of
        // "CG2006".
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        f.eRemark->setFocus();
        f.eSelf_No->setFocus();
        ASSERT_TRUE(f.eSelf_No->hasFocus());
        EXPECT_EQ(f.eSelf_No->selectedText(), "");
        EXPECT_EQ(f.eSelf_No->cursorPosition(), 6);
        // Leaves the form in browse mode before the unique_ptr destroys it at the end of the
        // iteration.
        f.EditMode = '0';
    }
}

TEST_F(InDentForm, CancelAndTheCloseQuestionLeaveNothingMarkedSaved) {
    // Four ways out of an unsaved new paper: Cancel answered No or Yes, and closing the window
    // answered No or Cancel.
    const struct {
        const char* name;
        QList<int> answers;
        bool closed;
    } cases[] = {
        {"Cancel, keep editing", {ui::AnswerNo}, false},
        {"Cancel, drop the entry", {ui::AnswerYes}, false},
        {"close, No", {ui::AnswerNo}, true},
        {"close, Cancel", {ui::AnswerCancel}, false},
    };
    for (const char* instance : {"Indent_F", "Receipt_F"})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(instance) + ": " + c.name);
            std::unique_ptr<ui::Form> made = bindings().forms.create(instance);
            auto& f = dynamic_cast<PaperForm&>(*made);
            f.show();
            f.btnAdd->click();
            f.StringGrid1->setFocus();
            // Entering the grid enables Save, and that enabled state marks the paper as being
            // edited.
            f.StringGrid1Enter();
            ASSERT_TRUE(f.btnOK->isEnabled());
            // The order panel, where the form has one, is shown so a dropped entry can be seen to
            // hide it.
            if (f.pPaperAudit)
                f.pPaperAudit->show();
            // BillSaved starts true so each case shows whether its path clears it: for example
            // "close, No" leaves the mode at 'A', hides the form and expects false, while "close,
            // Cancel" keeps everything and expects true.
            TDBVar::BillSaved = true;
            for (int answer : c.answers)
                messages.port.answer(answer);
            // The case name's prefix chooses between the Cancel button and closing the window.
            const bool cancel = QString(c.name).startsWith("Cancel");
            if (cancel)
                f.btnCancel->click();
            else
                f.close();
            EXPECT_EQ(f.isVisible(), !c.closed);
            // Only Cancel answered Yes drops the entry; it returns the form to browse mode '0' and
            // clears the header.
            const bool dropped = cancel && c.answers[0] == ui::AnswerYes;
            EXPECT_EQ(f.EditMode, dropped ? QChar('0') : QChar('A'));
            EXPECT_EQ(TDBVar::BillSaved, !dropped && !c.closed);
            if (dropped) {
                EXPECT_EQ(f.pOprHint->text(), "录入请点击新建");
                EXPECT_TRUE(f.btnAdd->isEnabled());
                EXPECT_FALSE(f.btnOK->isEnabled());
                EXPECT_EQ(f.eSelf_No->text(), "");
                if (f.pPaperAudit) {
                    EXPECT_TRUE(f.pPaperAudit->isHidden()) << "the order panel goes with the entry";
                    EXPECT_FALSE(f.btnGetInDent->isEnabled());
                }
                if (f.btnPrint) {
                    EXPECT_FALSE(f.btnPrint->isEnabled());
                }
            }
            // Each case leaves the form in browse mode with Save disabled before the form is
            // destroyed.
            f.EditMode = '0';
            f.btnOK->setEnabled(false);
        }
}

TEST_F(InDentForm, HelpNamesTheRowKeysOnlyWhileInsertIsShown) {
    TInDent_F f("Indent_F");
    f.show();
    // Two OK answers are queued for the two help boxes.
    messages.port.answer(ui::AnswerOk).answer(ui::AnswerOk);
    f.btnHelp->click();
    // Hiding Insert must take the Alt+Insert and Alt+Delete lines out of the help, leaving only
    // the head and a closing line break.
    f.btnInsert->hide();
    f.btnHelp->click();
    ASSERT_EQ(messages.port.shown.size(), 2);
    const QString head = "录入新数据时，请先点击 新建 按钮！\r\nF2：              弹出代码选择框\r\nF5：     "
                         "         保存\r\n";
    EXPECT_EQ(messages.port.shown[0].text, head + "Alt + Insert：插入一行\r\nAlt + Delete：删除一行\r\n\r\n");
    EXPECT_EQ(messages.port.shown[1].text, head + "\r\n");
}

TEST_F(InDentForm, PrintReachesItsBindingWithTheOrdersNumberOrSaysItIsNotInstalled) {
    TInDent_F f("Indent_F");
    QStringList printed;
    // A new paper prints the number saved last, not the one shown; a modified paper prints the
    // shown number trimmed (" DD3 " gives DD3); with nothing saved nothing prints; without a
    // binding a box says the function is not installed.
    const struct {
        const char* name;
        QChar mode;
        QString saved, shown;
        bool bound;
        QString expected; // the printed number, "box" or ""
    } cases[] = {
        {"new: the last saved number", 'A', "DD9", "DD10", true, "DD9"},
        {"new, nothing saved yet", 'A', "", "DD10", true, ""},
        {"modify: the number shown", 'E', "DD9", " DD3 ", true, "DD3"},
        {"unbound", 'E', "", "DD3", false, "box"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        printed.clear();
        if (c.bound)
            bindings().printPurchaseOrder = [&](const QString& sql, const QString& number) {
                printed << sql + "|" + number;
            };
        else
            bindings().printPurchaseOrder = nullptr;
        messages.port.shown.clear();
        // Only the unbound case expects a message box, so only that case queues an answer.
        if (c.expected == "box")
            messages.port.answer(ui::AnswerOk);
        f.EditMode = c.mode;
        f.SavedInDentNo = c.saved;
        f.eInDent_No->setText(c.shown);
        f.btnPrintClick();
        if (c.expected == "box") {
            ASSERT_EQ(messages.port.shown.size(), 1);
            EXPECT_EQ(messages.port.shown[0].text, "此功能尚未安装");
        } else {
            EXPECT_TRUE(messages.port.shown.isEmpty());
            EXPECT_EQ(printed, c.expected.isEmpty()
                                   ? QStringList()
                                   : QStringList{" select * from V_aIndent where 1=1 |" + c.expected});
        }
    }
    // Resets the binding so later tests start without a print binding.
    bindings().printPurchaseOrder = nullptr;
}

TEST_F(InDentForm, PrintNeedsTheRightBS) {
    // Refusing the BS right must stop the print before the binding is reached, even with a number
    // on screen in modify mode.
    refused << "BS";
    TInDent_F f("Indent_F");
    int printed = 0;
    bindings().printPurchaseOrder = [&](const QString&, const QString&) { ++printed; };
    f.EditMode = 'E';
    f.eInDent_No->setText("DD3");
    f.btnPrintClick();
    EXPECT_EQ(printed, 0);
    bindings().printPurchaseOrder = nullptr;
}

namespace {

// One line of goods 01010001 in store 1.
void fillLine(PaperForm& f, int row, const QString& quantity) {
    f.setCell(Role::Material_ID, row, "01010001");
    f.setCell(Role::Material_Name, row, "绿茶");
    f.setCell(Role::StorePos_ID, row, "1");
    f.setCell(Role::StorePos_Name, row, "总库");
    f.setCell(Role::In_Num, row, quantity);
    f.setCell(Role::Unit_Price, row, "10.00");
    f.setCell(Role::Tax_Rate, row, "0.13");
    f.CacuPaperSum();
}

} // namespace

// The menu's window starts the next paper from the saved one's supplier and
// dates; an opener's stays idle.
TEST_F(InDentForm, ANewPaperSavedStartsTheNextOneUnlessAnOpenerMadeTheForm) {
    // The two menu windows and an opener's order form, told apart only by OpenedByOpener.
    const struct {
        const char* instance;
        const char* table;
        const char* numberColumn;
        int openedByOpener;
    } cases[] = {
        {"Indent_F", "aIndent", "InDent_No", 0},
        {"Receipt_F", "aReceipt", "Receipt_No", 0},
        {"TInDent_F", "aIndent", "InDent_No", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.instance);
        // The table is emptied first so the save adds its only row and max() returns this paper's
        // number.
        database.exec(QString("delete from ") + c.table);
        std::unique_ptr<ui::Form> made = bindings().forms.create(c.instance);
        auto& f = dynamic_cast<PaperForm&>(*made);
        f.OpenedByOpener = c.openedByOpener;
        f.show();
        f.btnAdd->click();
        f.eSupplierCom_ID->setText("S1");
        f.eDeliver_Date->setDate(QDate(2006, 2, 1));
        fillLine(f, 1, "3");
        f.StringGrid1Enter();
        ASSERT_TRUE(f.btnOK->isEnabled());
        // BillSaved is cleared so the check after the save shows that the save set it.
        TDBVar::BillSaved = false;
        f.btnOK->click();
        EXPECT_EQ(committedText(QString("select count(*) from ") + c.table), "1");
        const QString stored =
            committedText(QString("select max(") + c.numberColumn + ") from " + c.table).trimmed();
        EXPECT_FALSE(stored.isEmpty());
        EXPECT_TRUE(TDBVar::BillSaved);
        EXPECT_EQ(f.LastSupplierID, "S1");
        EXPECT_EQ(f.LastDeliverDate, QDate(2006, 2, 1));
        // After the save the grid is cleared whether the form goes on to a next paper or not.
        EXPECT_EQ(f.cell(Role::Material_ID, 1), "");
        // Only the order form keeps the last saved number and has a print button, so these checks
        // apply to that class alone.
        if (auto* order = dynamic_cast<TInDent_F*>(&f)) {
            EXPECT_EQ(order->SavedInDentNo, stored);
            EXPECT_TRUE(order->btnPrint->isEnabled());
        }
        if (c.openedByOpener) {
            EXPECT_EQ(f.EditMode, QChar('0'));
            EXPECT_TRUE(f.btnAdd->isEnabled());
        } else {
            EXPECT_EQ(f.EditMode, QChar('A')) << "the next paper started";
            EXPECT_EQ(f.eSupplierCom_ID->text(), "S1");
            EXPECT_EQ(f.eDeliver_Date->date(), QDate(2006, 2, 1));
            // The next paper started by the menu's window is left in browse mode with Save
            // disabled before the form is destroyed.
            f.EditMode = '0';
            f.btnOK->setEnabled(false);
        }
    }
}

// A modify save closes the opener's form; so does the '1' face's stock-in,
// while a quantity above the remainder keeps the order in hand with the
// focus on its cell.
TEST_F(InDentForm, AModifySaveAndTheStockInFaceCloseTheFormOnceStored) {
    savedPaper("InDent", "DD1");
    openModal<TInDent_F>(TDBVar::OpenPurchaseOrder, "V_aIndent", "InDent_No", "DD1", 'E', [&](TInDent_F& f) {
        // Changing the ordered quantity to 7 and saving must hide the opener's form and store 7
        // for DD1.
        f.setCell(Role::In_Num, 1, "7");
        f.CacuInDentSum();
        f.btnOK->click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_TRUE(TDBVar::BillSaved);
    EXPECT_EQ(committedText("select In_Num from aIndent where InDent_No='DD1'"), "7");

    TDBVar::BillSaved = false;
    // The three answers cover, in turn, the refusal of a quantity above the remainder, the
    // question before the stock-in, and the message confirming it.
    messages.port
        .answer(ui::AnswerOk)  // "入库数量不能大于剩余数量！"
        .answer(ui::AnswerYes) // the question
        .answer(ui::AnswerOk); // "直接入库成功！"
    openModal<TInDent_F>(TDBVar::OpenPurchaseOrderForStockIn, "V_aIndent", "InDent_No", "DD1", '1',
                         [&](TInDent_F& f) {
                             // A receipt quantity of 8 is refused; Save stays enabled and the
                             // grid's current column moves to the quantity cell; 3 then passes and
                             // the form closes.
                             f.setCell(Role::This_Num, 1, "8");
                             f.CacuInDentSum();
                             f.btnOK->click();
                             EXPECT_TRUE(f.btnOK->isEnabled()) << "the order stays in hand";
                             EXPECT_EQ(f.StringGrid1->col(), f.col(Role::This_Num));
                             f.setCell(Role::This_Num, 1, "3");
                             f.CacuInDentSum();
                             f.btnOK->click();
                             EXPECT_FALSE(f.isVisible());
                         });
    ASSERT_EQ(messages.port.shown.size(), 3);
    EXPECT_EQ(messages.port.shown[0].text, "入库数量不能大于剩余数量！");
    EXPECT_EQ(messages.port.shown[2].text, "直接入库成功！");
    EXPECT_TRUE(TDBVar::BillSaved);
    // The stored order line must show 3 received and state G; the stock-in row must carry quantity
    // 3, bill type 5 and the order number.
    EXPECT_EQ(
        committedText("select cast(InI_Num as integer) || Indent_State from aIndent where InDent_No='DD1'"),
        "3G");
    EXPECT_EQ(
        committedText(
            "select cast(In_Num as integer) || ' ' || iBillType_ID || ' ' || trim(Indent_No) from aAuditor"),
        "3 5 DD1");
}

// A saved line leaves the grid only when its delete succeeded; a line added
// now goes through the shared confirmed delete.
TEST_F(InDentForm, TheRowDeleteRemovesTheGridLineOnlyWhenTheStoredOneWentToo) {
    savedPaper("InDent", "DD1");
    // A second saved line of DD1 is stored and renumbered as row 2, so it differs from row 1,
    // which may not be deleted.
    savedPaper("InDent", "DD1", 2);
    database.exec("update aIndent set RowNo=2 where List_No=2");
    // Four answers: the refusal of row 1, the question for row 2, the confirmation for the added
    // line, and the close question.
    messages.port
        .answer(ui::AnswerOk)  // row 1: "不能删除第一行！"
        .answer(ui::AnswerYes) // row 2: the question
        .answer(ui::AnswerYes) // the added line: "确实要删除此行吗"
        .answer(ui::AnswerNo); // the close question
    openModal<TInDent_F>(TDBVar::OpenPurchaseOrder, "V_aIndent", "InDent_No", "DD1", 'E', [&](TInDent_F& f) {
        // A fourth grid row gives room for a line added now, at row 3, with no List_No.
        f.StringGrid1->setRowCount(4);
        fillLine(f, 3, "1");
        const int quantity = f.col(Role::In_Num);
        f.StringGrid1->moveCurrent(quantity, 1);
        // Row 1 must stay and nothing is marked saved, since the first row cannot be deleted.
        f.btnDelete->click();
        EXPECT_EQ(f.cell(Role::List_No, 1), "1");
        EXPECT_FALSE(TDBVar::BillSaved);

        f.StringGrid1->moveCurrent(quantity, 2);
        f.btnDelete->click();
        // Row 2's stored delete succeeded, so its grid line goes and the added line moves up to
        // row 2; the total is 5 from row 1 plus 1 from the added line, which gives 6.
        EXPECT_TRUE(TDBVar::BillSaved);
        EXPECT_EQ(f.cell(Role::List_No, 2), "") << "the added line moved up";
        EXPECT_EQ(f.cell(Role::Material_ID, 2), "01010001");
        EXPECT_EQ(f.eNumSum->text(), "6");

        f.StringGrid1->moveCurrent(quantity, 2);
        // The added line has nothing stored, so it goes through the shared confirmed delete and
        // the total falls back to 5.
        f.findChild<QAction*>("NDelete")->trigger();
        EXPECT_EQ(f.cell(Role::Material_ID, 2), "");
        EXPECT_EQ(f.eNumSum->text(), "5");
    });
    // Only row 1 of DD1 is left in the database.
    EXPECT_EQ(committedText("select count(*) from aIndent where InDent_No='DD1'"), "1");
    EXPECT_EQ(messages.port.shown.size(), 4);
}

// With ZQ_SHOT_DIR set, writes "order-new-lines.png", "receipt-order-panel.png"
// and "order-stock-in-face.png" there (run under a real display).
TEST_F(InDentForm, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    // Turning on the batch, production and expiry columns makes them appear in the shots.
    TSysPara.ViewBatch_No = "Y";
    TSysPara.ViewCreate_Date = "Y";
    TSysPara.ViewValid_Date = "Y";
    // A second kind of goods, 01010002, for the second line of the new order and of the stock-in
    // shot.
    database.exec(
        "insert into aMaterial(Material_ID, Material_Name, Material_BigType, MidType_ID, Material_TinyType, "
        "Cost_Price, Color_ID, Use_Flag, Material_Pattern) values ('01010002', '红茶', '01', '-', '01', 8, "
        "0, "
        "'Y', '100g')");
    // The openers leave the grid scrolled to their current column as the
    // small form before its show saw it; the shots start at the left.
    const auto shoot = [&](PaperForm& form, const QString& name) {
        // Each shot is taken at a fixed size with the grid scrolled fully left, after pending
        // events have laid out the form.
        form.resize(1280, 600);
        form.StringGrid1->horizontalScrollBar()->setValue(0);
        QCoreApplication::processEvents();
        EXPECT_TRUE(form.grab().save(folder + "/" + name));
    };
    {
        TInDent_F f("Indent_F");
        f.setWindowTitle("采购订单");
        f.show();
        f.btnAdd->click();
        f.eSupplierCom_ID->setText("S1");
        fillLine(f, 1, "3");
        fillLine(f, 2, "10");
        f.setCell(Role::Material_ID, 2, "01010002");
        f.setCell(Role::Material_Name, 2, "红茶");
        f.setCell(Role::Unit_Price, 2, "8.00");
        f.setCell(Role::Stock_Num, 1, "12");
        f.CacuInDentSum();
        shoot(f, "order-new-lines.png");
        // The new order is left in browse mode with Save disabled before it is destroyed at the
        // end of the block.
        f.EditMode = '0';
        f.btnOK->setEnabled(false);
    }
    savedPaper("InDent", "DD1");
    savedPaper("Receipt", "HZ1");
    // Linking receipt HZ1 to DD1 gives the receipt's order panel an order to show.
    database.exec("update aReceipt set InDent_No='DD1' where Receipt_No='HZ1'");
    // Two No answers, one for the close question of the receipt's modify face and one for the
    // order's stock-in face.
    messages.port.answer(ui::AnswerNo).answer(ui::AnswerNo);
    openModal<TReceipt_F>(TDBVar::OpenSupplierReceipt, "V_aReceipt", "Receipt_No", "HZ1", 'E',
                          [&](TReceipt_F& f) { shoot(f, "receipt-order-panel.png"); });
    savedPaper("InDent", "DD1", 2, "4");
    // Makes the second stored line of DD1 row 2 with goods 01010002, quantity 10 and price 8.
    database.exec(
        "update aIndent set RowNo=2, Material_ID='01010002', In_Num=10, Unit_Price=8 where List_No=2");
    openModal<TInDent_F>(TDBVar::OpenPurchaseOrderForStockIn, "V_aIndent", "InDent_No", "DD1", '1',
                         [&](TInDent_F& f) {
                             f.setCell(Role::This_Num, 1, "5");
                             f.setCell(Role::Batch_No, 1, "20060120");
                             f.setCell(Role::This_Num, 2, "3");
                             f.setCell(Role::Batch_No, 2, "20060118");
                             f.CacuInDentSum();
                             shoot(f, "order-stock-in-face.png");
                         });
}

TEST_F(InDentForm, F5PressesSaveOnlyWhileItIsEnabled) {
    for (const char* instance : {"Indent_F", "Receipt_F"}) {
        SCOPED_TRACE(instance);
        std::unique_ptr<ui::Form> made = bindings().forms.create(instance);
        auto& f = dynamic_cast<PaperForm&>(*made);
        f.show();
        f.btnAdd->click();
        int saves = 0;
        QObject::connect(f.btnOK, &QPushButton::clicked, [&] { ++saves; });
        // F5 is pressed while Save is still disabled and must not click it.
        QTest::keyClick(f.eRemark, Qt::Key_F5);
        EXPECT_EQ(saves, 0);
        // Entering the grid enables Save, so the second F5 clicks it once; the save check then
        // refuses the empty paper with one box.
        f.StringGrid1Enter();
        messages.port.answer(ui::AnswerOk); // the check's refusal of the empty paper
        QTest::keyClick(f.eRemark, Qt::Key_F5);
        EXPECT_EQ(saves, 1);
        EXPECT_EQ(messages.port.shown.size(), 1);
        messages.port.shown.clear();
        f.EditMode = '0';
        f.btnOK->setEnabled(false);
    }
}
