// The contract's window on a real database: what the openers touch, New's
// defaults under both numbering schemes, the delivery date column, the
// remaining quantities, a saved contract opened to modify (and saved) and to
// browse, a new contract saved in the menu's window or kept on screen when
// its save fails, and the screenshot.

#include "sales/aPact/aPact.h"

#include "codes/PopCode/PopupSeam.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/ports/Bindings.h"
#include "core/records/CodeResult.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/text/DateHelpers.h"
#include "core/workstation/TextFiles.h"
#include "documents/BillEntry/Openers.h"
#include "platform/db/Dataset.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/Layout.h"
#include "sales/PaperEntry/PlannedPopups.h"
#include "sales/Register.h"
#include "shell/Menu/MainMenu.h"
#include "support/EntryFormContract.h"
#include "support/FakeMainWindow.h"
#include "support/ServicesFixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using salesdoc::Role;

namespace {

// Fixture for the contract form on the test database. It sets a login date of 2006-01-20, adds
// unit 01 whose Pact_Fmt 'HT;YYMMDD001' gives numbers such as HT060120001, adds buyer C1 with
// contract prefix XH and buyer C2 with none, and adds one goods item at 12.5. The globals it sets
// are shared by every test, so the destructor puts them back.
class ContractForm : public ServicesFixture {
  protected:
    ContractForm() {
        TSysPara = TSysParaRecord();
        TSysPara.GoodsWord = "商品";
        TSysPara.ViewBizType = "Y";
        // The login date gives the date part of a new number, 060120, until the signing date on
        // the form is changed.
        TMVars::SetLoginDate(QDate(2006, 1, 20));
        TsOperator.P2 = TsOperator.P5 = true;
        TDBVar::state().CurComUnit_Name = "总店";
        TDBVar::BillSaved = false;
        // Every right check passes, so no button is held back by rights in these tests.
        bindings().rightCheck = [](const QString&) { return true; };
        registerSales();
        // Pact_Fmt holds the prefix and the pattern, split by ';'. The unit's name must match
        // CurComUnit_Name above.
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name, Pact_Fmt) values ('01', '总店', "
                      "'HT;YYMMDD001')");
        database.exec("update or insert into cClientType(ClientType_ID,ClientType_Name) values('01','零售')");
        database.exec("update or insert into coBizType(oBizType_ID,oBizType_Name) values(2,'零售')");
        // C1 carries Pact_Prefix XH, which client numbering puts at the front of the number. C2
        // has none and is refused under that scheme.
        database.exec(
            "insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID,Agio_Rate,Pact_Prefix) "
            "values('01','C1','西湖茶社','01',0.9,'XH')");
        database.exec("insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID,Agio_Rate) "
                      "values('01','C2','无前缀茶庄','01',1)");
        database.exec("insert into aMaterial(Material_ID, Material_Name, Material_BigType, MidType_ID, "
                      "Material_TinyType, Retail_Price, Color_ID, Material_Pattern, Use_Flag) values "
                      "('01010001', '西湖龙井', '01', '-', '01', 12.5, 0, '250g', 'Y')");
    }
    // Resets the parameter record, the saved flag and the port bindings, since they are
    // process-wide and the next test's fixture builds on them.
    ~ContractForm() override {
        TSysPara = TSysParaRecord();
        TDBVar::BillSaved = false;
        resetBindings();
    }

    // Returns the widget that should get the next key: the cell editor while the grid is editing,
    // otherwise the grid itself.
    static QWidget* typing(TaPact_F& f) {
        grid::StringGrid* g = f.StringGrid1;
        return g->editorMode() ? static_cast<QWidget*>(g->editor()) : g;
    }
    // Fills one grid row of the single goods item at 12.50 with agio 1.0. An empty delivered value
    // leaves that cell blank, which the totals count as nothing delivered.
    static void line(TaPact_F& f, int row, const QString& quantity, const QString& delivered) {
        f.setCell(Role::Material_ID, row, "01010001");
        f.setCell(Role::Material_Name, row, "西湖龙井");
        f.setCell(Role::Num, row, quantity);
        f.setCell(Role::Retail_Price, row, "12.50");
        f.setCell(Role::Out_Agio, row, "1.0");
        f.setCell(Role::Deliver_Num, row, delivered);
    }

    // Rows queued in popups.planned are what the next code pickers return, in order, as the
    // client-numbering test uses them.
    PlannedPopups popups;
};

// The menu's window, as the clerk saves in it.
class ContractSaveRun : public ContractForm {
  protected:
    // Opens the form through menu item NVF, so it lives as a subwindow of main's area, then finds
    // it by the name aPact_F. The print binding records only the number. If the menu opened
    // nothing, form stays null, which each test asserts first.
    ContractSaveRun() {
        bindings().printSalesContract = [this](const QString&, const QString& number) { printed << number; };
        EXPECT_TRUE(runMenuItem("NVF"));
        form = qobject_cast<TaPact_F*>(TMVars::FindChildForm("aPact_F"));
    }
    // Puts the form into mode '0' with Save disabled, as every test in this file leaves its form,
    // before the subwindows close.
    ~ContractSaveRun() override {
        if (form) {
            form->EditMode = '0';
            form->btnOK->setEnabled(false);
        }
        main.childArea.closeAllSubWindows();
        // Runs pending deleteLater deletions now, so the closed windows are destroyed while the
        // fixture's members still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A contract of one line for C1, its totals computed as the grid does.
    void enterContract() {
        form->eClientType_ID->setText("01");
        form->eClient_ID2->setText("C1");
        form->ePact_Name->setText("茶叶购销合同");
        form->clauses.at(0)->setText("按国家标准");
        form->setCell(Role::Material_ID, 1, "01010001");
        form->setCell(Role::Material_Name, 1, "西湖龙井");
        form->setCell(Role::Num, 1, "3");
        form->setCell(Role::Retail_Price, 1, "12.5");
        form->setCell(Role::Out_Agio, 1, "1");
        form->setCell(Role::UnitPrice, 1, "12.5");
        form->setCell(Role::Deliver_Date, 1, "2006-02-01");
        // The totals then hold one line of 3 × 12.5 = 37.50.
        form->CacuPactSum();
        // As the grid's key release after typing does.
        form->btnOK->setEnabled(true);
    }

    FakeMainWindow main;
    TaPact_F* form = nullptr;
    QStringList printed;
};

} // namespace

// Checks the form class TaPact_F against the components the openers expect.
TEST_F(ContractForm, OffersEveryComponentTheOpenersTouch) {
    ExpectEntryFormContract("TaPact_F");
}

// The seller is the unit itself, made once however many windows open.
TEST_F(ContractForm, NewStartsWithTheOwnUnitAsSellerAndTheNumberOfTheDate) {
    // Two forms are built, one with the name aPact_F. Afterwards the count of unit 01's own
    // supplier row is still 1.
    TaPact_F other;
    TaPact_F f("aPact_F");
    EXPECT_EQ(TMVars::QueryScalarText("select count(*) from cSupplierCom where ComUnit_ID='01' and "
                                      "SupplierCom_ID='01'"),
              "1");
    // The clause history file is written before New, which puts its first line into the first
    // clause.
    TMVars::WriteLineToFile("按国家标准", TMVars::EmdPath("Quali_Term"));
    f.btnAdd->click();
    EXPECT_EQ(f.EditMode, QChar('A'));
    EXPECT_EQ(f.eSupplier_Com->text(), "01");
    EXPECT_EQ(f.eSupplier_Name->Text(), "总店");
    EXPECT_EQ(f.mSupplier_Com->text(), "总店");
    EXPECT_EQ(f.ePact_State->text(), "未出库");
    // Read as HT, then 060120 from the login date, then serial 001.
    EXPECT_EQ(f.ePact_No->text(), "HT060120001");
    EXPECT_EQ(f.clauses.at(0)->objectName(), "eQuali_Term");
    EXPECT_EQ(f.clauses.at(0)->text(), "按国家标准");
    // Changing the signing date renumbers at once: 2006-02-03 gives HT060203001.
    f.ePact_Date->setDate(QDate(2006, 2, 3));
    EXPECT_EQ(f.ePact_No->text(), "HT060203001");
    f.EditMode = '0';
    f.btnOK->setEnabled(false);
}

TEST_F(ContractForm, ClientNumberingPreviewsWhenTheBuyerIsPickedAndRefusesABuyerWithoutPrefix) {
    // With PactFmtClient set, the number depends on the buyer, so New leaves it empty.
    TSysPara.PactFmtClient = "Y";
    TaPact_F f;
    f.btnAdd->click();
    EXPECT_EQ(f.ePact_No->text(), "") << "no buyer, no number";
    f.eClientType_ID->setText("01");
    // C2 has no Pact_Prefix, so picking it shows one message naming the contract prefix. The Ok
    // queued next answers it.
    popups.planned << QStringList{"C2", "无前缀茶庄", ""};
    messages.port.answer(ui::AnswerOk);
    f.eClient_ID2BtnClick();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_TRUE(messages.port.shown[0].text.contains("合同前缀"));
    EXPECT_EQ(f.eClient_ID2->text(), "") << "the buyer is taken out again";
    EXPECT_EQ(f.ePact_No->text(), "");
    popups.planned << QStringList{"C1", "西湖茶社", ""};
    f.eClient_ID2BtnClick();
    EXPECT_EQ(f.eClient_ID2->text(), "C1");
    // C1's prefix XH starts the number.
    EXPECT_EQ(f.ePact_No->text(), "XH060001");
    f.EditMode = '0';
    f.btnOK->setEnabled(false);
}

TEST_F(ContractForm, TheDeliveryDateIsCompletedOrRefused) {
    // ViewRow_Remark shows the remark column, where the cursor goes after an accepted date.
    TSysPara.ViewRow_Remark = "Y";
    TaPact_F f;
    f.show();
    f.btnAdd->click();
    line(f, 1, "2", "");
    const struct {
        QString typed;
        QString cell; // after Enter
        bool refused; // the error box, the cursor stays
    } cases[] = {
        {"20240105", "2024-01-05", false}, {"S", "2006-01-20", false}, {"20241305", "20241305", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Cleared each round, so the keys are not typed onto an earlier date.
        f.setCell(Role::Deliver_Date, 1, QString());
        f.StringGrid1->setFocus();
        f.StringGrid1->moveCurrent(f.col(Role::Deliver_Date), 1);
        for (const QChar ch : c.typed)
            QTest::keyClick(typing(f), char(ch.unicode()));
        // Counted before Enter, since only the refused case may add a box.
        const int before = int(messages.port.shown.size());
        if (c.refused)
            messages.port.answer(ui::AnswerOk);
        QTest::keyClick(typing(f), Qt::Key_Return);
        EXPECT_EQ(f.cell(Role::Deliver_Date, 1), c.cell);
        if (c.refused) {
            ASSERT_EQ(messages.port.shown.size(), before + 1);
            EXPECT_EQ(messages.port.shown.last().kind, "Error");
            EXPECT_EQ(messages.port.shown.last().text, TMVars::DateErrorText);
            EXPECT_EQ(f.StringGrid1->col(), f.col(Role::Deliver_Date));
        } else {
            EXPECT_EQ(messages.port.shown.size(), before);
            EXPECT_EQ(f.StringGrid1->col(), f.col(Role::Row_Remark)) << "on to the remark";
        }
    }
    f.EditMode = '0';
    f.btnOK->setEnabled(false);
}

// Remaining is contracted minus delivered for each row: 10 − 4 = 6; 3 − 5 = −2 when more was
// delivered than contracted; 2.5 with a blank delivered. The sums are 15.5 contracted, 9 delivered
// and 6.5 remaining. The amount is 15.5 × 12.50 = 193.75.
TEST_F(ContractForm, TotalsCountTheDeliveredAndTheRemainingQuantities) {
    TaPact_F f;
    f.btnAdd->click();
    line(f, 1, "10", "4");
    line(f, 2, "3", "5"); // delivered over
    line(f, 3, "2.5", "");
    f.CacuPactSum();
    EXPECT_EQ(f.cell(Role::Odd_Num, 1), "6");
    EXPECT_EQ(f.cell(Role::Odd_Num, 2), "-2");
    EXPECT_EQ(f.cell(Role::Odd_Num, 3), "2.5");
    EXPECT_EQ(f.eNumSum->text(), "15.5");
    EXPECT_EQ(f.eDeliverSum->text(), "9");
    EXPECT_EQ(f.eOddSum->text(), "6.5");
    EXPECT_EQ(f.eSum_Amt->text(), "193.75");
    f.EditMode = '0';
    f.btnOK->setEnabled(false);
}

TEST_F(ContractForm, PrintsTheLastSavedContractInNewModeElseTheOneShown) {
    QStringList printed;
    // The binding gets the view query and the number, joined here so that both are compared.
    bindings().printSalesContract = [&](const QString& sql, const QString& number) {
        printed << sql + "|" + number;
    };
    TaPact_F f;
    f.btnAdd->click();
    // In New mode the form prints FLastNo, the last saved number. It is still empty, so nothing is
    // printed.
    f.btnOutPriceClick();
    EXPECT_TRUE(printed.isEmpty()) << "nothing saved yet";
    f.FLastNo = "HT060120001";
    f.btnOutPriceClick();
    // In mode E the number shown on the form is printed instead of FLastNo.
    f.EditMode = 'E';
    f.ePact_No->setText("HT060119002");
    f.btnOutPriceClick();
    EXPECT_EQ(printed, (QStringList{" select * from V_aPact where 1=1 |HT060120001",
                                    " select * from V_aPact where 1=1 |HT060119002"}));
    f.EditMode = '0';
    f.btnOK->setEnabled(false);
}

// A stored contract opened again by the opener with its delivered
// quantities.
TEST_F(ContractForm, ASavedContractOpensToModifyAndToBrowseWithItsDeliveries) {
    // A second goods item for the contract's second line.
    database.exec("insert into aMaterial(Material_ID, Material_Name, Material_BigType, MidType_ID, "
                  "Material_TinyType, Retail_Price, Color_ID, Material_Pattern, Use_Flag) values "
                  "('01010002', '碧螺春', '01', '-', '01', 12.5, 0, '250g', 'Y')");
    // Stores one line through P_aPact in mode 'A' and returns what the procedure selects. An empty
    // number makes it draw one, and passing that number back adds a line to the same contract.
    const auto store = [this](const QString& number, const QString& goods, const QString& quantity,
                              const QString& deliverDate) {
        return TMVars::QueryScalarText(" select * from P_aPact('A', '01', 0, '" + number +
                                       "', '茶叶购销合同', '2006-01-19', '杭州', '01', '2', '01', 'C1', '" +
                                       deliverDate + "', 0, '" + goods + "', '" + quantity +
                                       "', 0, '12.5', '1', '12.5', '', '老王', '0', '', '', '0', '0', '', "
                                       "'', '', '', '', '', '', '', '', "
                                       "'含税''价;', '1900-01-01', '店长', '2006-01-19', '', 'N')");
    };
    const QString number = store("", "01010001", "10", "2006-02-01");
    // Date part 060119 matches the date passed in, not the login date 060120.
    ASSERT_EQ(number, "HT060119001");
    // The second line gets 1900-01-01, the stored empty date, which the form shows as a blank
    // cell.
    store(number, "01010002", "4", "1900-01-01");
    // Row 1 has 4 of 10 delivered, so the form should show 6 and 4 remaining, 4 delivered and 10
    // left in all.
    database.exec("update aPact set Deliver_Num=4 where Pact_No='HT060119001' and RowNo=1");

    TSysPara.PactFmtClient = "Y";
    TsOperator.Operator_ID = "CLERK";
    // The same contract is opened to browse ('0') and then to modify ('E').
    for (const QChar mode : {QChar('0'), QChar('E')}) {
        SCOPED_TRACE(QString(mode).toStdString());
        db::Dataset query;
        ASSERT_TRUE(TMVars::OpenQuery(query, "select * from V_aPact where Pact_No='HT060119001'"));
        bool seen = false;
        if (mode == 'E')
            messages.port.answer(ui::AnswerYes).answer(ui::AnswerYes); // promise both lines unstocked
        // The checks are queued because OpenSalesContract shows the form modally and the test goes
        // on only after it closes. They run inside that modal wait, and seen proves they ran.
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<TaPact_F*>(QApplication::activeModalWidget());
            if (!form)
                return;
            seen = true;
            EXPECT_EQ(form->windowTitle(), mode == 'E' ? "修改合同" : "浏览合同");
            EXPECT_EQ(form->ePact_Name->text(), "茶叶购销合同");
            EXPECT_EQ(form->eSupplier_Com->text(), "01");
            EXPECT_EQ(form->cell(Role::Deliver_Num, 1), "4");
            EXPECT_EQ(form->cell(Role::Deliver_Date, 1), "2006-02-01");
            EXPECT_EQ(form->cell(Role::Deliver_Date, 2), "") << "the empty date";
            EXPECT_EQ(form->cell(Role::Odd_Num, 1), "6");
            EXPECT_EQ(form->cell(Role::Odd_Num, 2), "4");
            EXPECT_EQ(form->eDeliverSum->text(), "4");
            EXPECT_EQ(form->eOddSum->text(), "10");
            if (mode == 'E') {
                // Under client numbering the buyer fields are locked on modify, since the number
                // was drawn from the buyer.
                EXPECT_FALSE(form->eClient_ID2->isEnabled()) << "numbered by its buyer";
                EXPECT_FALSE(form->eClientType_ID->isEnabled());
                // Saved and closed by its own button.
                form->setCell(Role::Num, 1, "12");
                form->CacuPactSum();
                form->btnOK->setEnabled(true);
                form->btnOK->click();
            }
            // If the save has not closed the form, close is asked here. If it still shows, the
            // failure is recorded, and hiding it and emitting closed by hand lets the opener
            // return.
            form->close();
            if (form->isVisible()) {
                ADD_FAILURE() << "the form did not close";
                form->hide();
                emit form->closed();
            }
        });
        TDBVar::OpenSalesContract(query, nullptr, mode);
        EXPECT_TRUE(seen) << "no modal form";
        if (mode == 'E') {
            // BillSaved is cleared by the fixture, so true here comes from this save.
            EXPECT_TRUE(TDBVar::BillSaved);
            EXPECT_EQ(
                TMVars::QueryScalarText("select cast(Pact_Num as integer) || ' ' || cast(Deliver_Num as "
                                        "integer) || ' ' || Pact_State from aPact where RowNo=1"),
                "12 4 N")
                << "the delivered part kept; no outbound bill names the contract yet";
        }
    }
}

// With ZQ_SHOT_DIR set, writes "contract-entry.png" there.
TEST_F(ContractForm, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    // The screenshot is taken only when a folder is given.
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    // Design fonts are swapped in so the picture uses the fonts the design names.
    ui::substituteDesignFonts();
    TSysPara.OutViewAgio = "Y";
    TSysPara.CacuFitPrice = "Y";
    TMVars::state().PendingCaption = "合同录入";
    TaPact_F f("aPact_F");
    // The form is a local object, so it must not delete itself on close.
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    // Full screen width and 680 pixels high, so every grid column fits in the picture.
    f.resize(f.screen()->geometry().width(), 680);
    f.show();
    f.btnAdd->click();
    f.eClientType_ID->setText("01");
    f.eClient_ID2->setText("C1");
    f.ePact_Name->setText("茶叶购销合同");
    f.ePact_Addr->setText("杭州");
    f.clauses.at(0)->setText("按国家标准");
    // A later clause is filled as well, so the picture shows more than the first one.
    f.clauses.at(7)->setText("货到付款");
    line(f, 1, "10", "4");
    line(f, 2, "3", "");
    f.setCell(Role::Deliver_Date, 1, "2006-02-01");
    f.CacuPactSum();
    // Handles pending layout and paint events, so the grab shows the entered contract.
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.grab().save(folder + "/contract-entry.png"));
    f.EditMode = '0';
    f.btnOK->setEnabled(false);
}

TEST_F(ContractSaveRun, ANewSaveDrawsTheNumberStartsTheNextAndPrintsTheSavedOne) {
    ASSERT_TRUE(form);
    enterContract();
    messages.port.answer(ui::AnswerYes); // nothing in stock: promise it all the same
    form->btnOK->click();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_TRUE(messages.port.shown[0].text.contains("库存不足，确实要生成合同吗？"));
    // The one line gives 3 × 12.5 = 37.50 on the saved row, with its delivery date and first
    // clause.
    EXPECT_EQ(
        TMVars::QueryScalarText("select trim(Pact_No) || ' ' || cast(Sum_Amt as numeric(18,2)) || ' ' || "
                                "cast(Deliver_Date as date) || ' ' || Quali_Term from aPact"),
        "HT060120001 37.50 2006-02-01 按国家标准");
    // FLastNo keeps the saved number while the form moves on to a fresh New: an empty grid and
    // serial 002 for the same day.
    EXPECT_EQ(form->FLastNo, "HT060120001");
    EXPECT_EQ(form->EditMode, QChar('A'));
    EXPECT_EQ(form->cell(Role::Material_ID, 1), "");
    EXPECT_EQ(form->ePact_No->text(), "HT060120002");
    EXPECT_EQ(form->clauses.at(0)->text(), "按国家标准") << "the clause history";
    // The buyer type is written to its history file for the next entry.
    EXPECT_EQ(TMVars::ReadFirstLine(TMVars::EmdPath("ClientType_ID")), "01");
    form->btnOutPriceClick();
    // Printing in New mode prints the contract just saved.
    EXPECT_EQ(printed, QStringList{"HT060120001"});
}

TEST_F(ContractSaveRun, AFailedSaveKeepsTheContractAndSaveEnabled) {
    ASSERT_TRUE(form);
    // A before-insert trigger raising E_PLANTED makes every insert into aPact fail.
    database.exec("create exception E_PLANTED 'planted failure'");
    database.exec("create trigger T_PLANTED for aPact before insert as begin exception E_PLANTED; end");
    enterContract();
    // Yes answers the stock question and Ok answers the error box that follows, which is why the
    // error text is at index 1.
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    form->btnOK->click();
    EXPECT_TRUE(messages.port.shown.value(1).text.contains("planted failure"));
    // No row of the contract remains.
    EXPECT_EQ(TMVars::QueryScalarText("select count(*) from aPact"), "0");
    EXPECT_EQ(form->EditMode, QChar('A'));
    EXPECT_EQ(form->cell(Role::Num, 1), "3");
    EXPECT_TRUE(form->btnOK->isEnabled());
    // FLastNo stays empty, so a print in New mode would print nothing.
    EXPECT_EQ(form->FLastNo, "");
}
