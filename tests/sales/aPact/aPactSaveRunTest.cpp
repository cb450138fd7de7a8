// The contract's save button in the menu's window: a new contract saved
// draws its number, keeps its clauses for the next one and stays printable;
// a save that fails keeps the contract on screen with Save enabled and
// stores nothing.

#include "sales/aPact/aPact.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/dialogs/ChildForm.h"
#include "core/ports/Bindings.h"
#include "core/records/SysPara.h"
#include "core/workstation/TextFiles.h"
#include "platform/grid/StringGrid.h"
#include "sales/Register.h"
#include "shell/Menu/MainMenu.h"
#include "support/FakeMainWindow.h"
#include "support/ServicesFixture.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QMdiArea>
#include <QPushButton>

using salesdoc::Role;

namespace {

// Fixture with the contract form opened as the menu opens it, in main's window. Unit 01 numbers
// contracts 'HT;YYMMDD001' from the login date 2006-01-20. C1 has no contract prefix, which does
// not matter here since client numbering stays off.
class ContractSaveRun : public ServicesFixture {
  protected:
    ContractSaveRun() {
        TSysPara = TSysParaRecord();
        TSysPara.GoodsWord = "商品";
        TSysPara.ViewBizType = "Y";
        TMVars::SetLoginDate(QDate(2006, 1, 20));
        TsOperator.P2 = TsOperator.P5 = true;
        TDBVar::state().CurComUnit_Name = "总店";
        bindings().rightCheck = [](const QString&) { return true; };
        registerSales();
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name, Pact_Fmt) values ('01', '总店', "
                      "'HT;YYMMDD001')");
        database.exec("update or insert into cClientType(ClientType_ID,ClientType_Name) values('01','零售')");
        database.exec("update or insert into coBizType(oBizType_ID,oBizType_Name) values(2,'零售')");
        database.exec("insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID) "
                      "values('01','C1','西湖茶社','01')");
        database.exec("insert into aMaterial(Material_ID, Material_Name, Material_BigType, MidType_ID, "
                      "Material_TinyType, Retail_Price, Color_ID, Material_Pattern, Use_Flag) values "
                      "('01010001', '西湖龙井', '01', '-', '01', 12.5, 0, '250g', 'Y')");
        // Only the printed number is recorded, so a test can compare it with FLastNo.
        bindings().printSalesContract = [this](const QString&, const QString& number) { printed << number; };
        EXPECT_TRUE(runMenuItem("NVF"));
        // Null if the menu item opened no form; each test asserts it first.
        form = qobject_cast<TaPact_F*>(TMVars::FindChildForm("aPact_F"));
    }
    // The form is put into mode '0' with Save disabled, then closed, and pending deletions run
    // before the parameter record and bindings are reset, so the form is gone before the globals
    // change under it.
    ~ContractSaveRun() override {
        if (form) {
            form->EditMode = '0';
            form->btnOK->setEnabled(false);
        }
        main.childArea.closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TSysPara = TSysParaRecord();
        resetBindings();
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
        // The totals then hold 3 × 12.5 = 37.50.
        form->CacuPactSum();
        // As the grid's key release after typing does.
        form->btnOK->setEnabled(true);
    }

    FakeMainWindow main;
    TaPact_F* form = nullptr;
    QStringList printed;
};

TEST_F(ContractSaveRun, ANewSaveDrawsTheNumberStartsTheNextAndPrintsTheSavedOne) {
    ASSERT_TRUE(form);
    enterContract();
    messages.port.answer(ui::AnswerYes); // nothing in stock: promise it all the same
    // Save asks about stock once, and the queued Yes lets it store the contract.
    form->btnOK->click();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_TRUE(messages.port.shown[0].text.contains("库存不足，确实要生成合同吗？"));
    EXPECT_EQ(
        TMVars::QueryScalarText("select trim(Pact_No) || ' ' || cast(Sum_Amt as numeric(18,2)) || ' ' || "
                                "cast(Deliver_Date as date) || ' ' || Quali_Term from aPact"),
        "HT060120001 37.50 2006-02-01 按国家标准");
    // After the save, the form stays in New with an empty grid and the next serial of the day,
    // 002. FLastNo keeps 001 for printing.
    EXPECT_EQ(form->FLastNo, "HT060120001");
    EXPECT_EQ(form->EditMode, QChar('A'));
    EXPECT_EQ(form->cell(Role::Material_ID, 1), "");
    EXPECT_EQ(form->ePact_No->text(), "HT060120002");
    EXPECT_EQ(form->clauses.at(0)->text(), "按国家标准") << "the clause history";
    EXPECT_EQ(TMVars::ReadFirstLine(TMVars::EmdPath("ClientType_ID")), "01");
    form->btnOutPriceClick();
    EXPECT_EQ(printed, QStringList{"HT060120001"});
}

TEST_F(ContractSaveRun, AFailedSaveKeepsTheContractAndSaveEnabled) {
    ASSERT_TRUE(form);
    // The exception and the before-insert trigger make every insert into aPact fail inside the
    // save.
    database.exec("create exception E_PLANTED 'planted failure'");
    database.exec("create trigger T_PLANTED for aPact before insert as begin exception E_PLANTED; end");
    enterContract();
    // Yes for the stock question, then Ok for the error box, whose text is the second one shown.
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    form->btnOK->click();
    EXPECT_TRUE(messages.port.shown.value(1).text.contains("planted failure"));
    // The failed save stores no row and keeps the form's entry, mode and Save button.
    EXPECT_EQ(TMVars::QueryScalarText("select count(*) from aPact"), "0");
    EXPECT_EQ(form->EditMode, QChar('A'));
    EXPECT_EQ(form->cell(Role::Num, 1), "3");
    EXPECT_TRUE(form->btnOK->isEnabled());
    EXPECT_EQ(form->FLastNo, "");
}

} // namespace
