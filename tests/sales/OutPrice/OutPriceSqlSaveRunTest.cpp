// The quotation's save button in the menu's window: a new quotation saved
// draws its number, starts the next one and stays printable; a save that
// fails keeps the quotation on screen with Save enabled and stores nothing.

#include "sales/OutPrice/OutPrice.h"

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

// The constructor opens the menu's window through "NBU" and keeps a pointer to it, which can be
// null, so each test asserts the pointer first. The print binding only records which quotation
// number it was asked to print.
class QuotationSaveRun : public ServicesFixture {
  protected:
    QuotationSaveRun() {
        TSysPara = TSysParaRecord();
        TSysPara.GoodsWord = "商品";
        TSysPara.ViewBizType = "Y";
        TMVars::SetLoginDate(QDate(2006, 1, 20));
        TsOperator.P2 = TsOperator.P5 = true;
        bindings().rightCheck = [](const QString&) { return true; };
        registerSales();
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name, Price_Fmt) values ('01', '总店', "
                      "'BJ;YYMMDD001')");
        database.exec("update or insert into cClientType(ClientType_ID,ClientType_Name) values('01','零售')");
        database.exec("update or insert into coBizType(oBizType_ID,oBizType_Name) values(2,'零售')");
        database.exec("insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID) "
                      "values('01','C1','西湖茶社','01')");
        database.exec("insert into aMaterial(Material_ID, Material_Name, Material_BigType, MidType_ID, "
                      "Material_TinyType, Retail_Price, Color_ID, Material_Pattern, Use_Flag) values "
                      "('01010001', '西湖龙井', '01', '-', '01', 12.5, 0, '250g', 'Y')");
        // printed receives each number that is sent to the price-list print, in the order they are
        // sent.
        bindings().printQuotationPriceList = [this](const QString&, const QString& number) {
            printed << number;
        };
        // Opening the window happens in the constructor, before any test body, so the login date
        // and seeded records must already be in place.
        EXPECT_TRUE(runMenuItem("NBU"));
        form = qobject_cast<TOutPrice_F*>(TMVars::FindChildForm("OutPrice_F"));
    }
    // Browse mode with Save disabled lets the windows close without a save question; pending
    // deletes are flushed so that no form outlives the fixture.
    ~QuotationSaveRun() override {
        if (form) {
            form->EditMode = '0';
            form->btnOK->setEnabled(false);
        }
        main.childArea.closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TSysPara = TSysParaRecord();
        resetBindings();
    }

    // A quotation of one line for C1, its totals computed as the grid does.
    void enterQuotation() {
        form->eClientType_ID->setText("01");
        form->eClient_ID2->setText("C1");
        form->ePrice_Name->setText("老王");
        form->setCell(Role::Material_ID, 1, "01010001");
        form->setCell(Role::Material_Name, 1, "西湖龙井");
        form->setCell(Role::Num, 1, "3");
        form->setCell(Role::Retail_Price, 1, "12.5");
        form->setCell(Role::Out_Agio, 1, "1");
        form->setCell(Role::UnitPrice, 1, "12.5");
        // The totals are computed from the cells set above, before Save is enabled.
        form->CacuPriceSum();
        // As the grid's key release after typing does.
        form->btnOK->setEnabled(true);
    }

    FakeMainWindow main;
    TOutPrice_F* form = nullptr;
    QStringList printed;
};

TEST_F(QuotationSaveRun, ANewSaveDrawsTheNumberStartsTheNextAndPrintsTheSavedOne) {
    ASSERT_TRUE(form);
    enterQuotation();
    // Clicking Save stores the quotation and, on success, starts the next one.
    form->btnOK->click();
    EXPECT_EQ(TMVars::QueryScalarText("select trim(Price_No) || ' ' || cast(Sum_Amt as numeric(18,2)) from "
                                      "aOutPrice"),
              "BJ060120001 37.50");
    // FLastNo keeps the number just saved even though the screen has moved on to BJ060120002, and
    // the print below uses that kept number.
    EXPECT_EQ(form->FLastNo, "BJ060120001");
    // The next quotation is under way, with the client remembered.
    EXPECT_EQ(form->EditMode, QChar('A'));
    EXPECT_EQ(form->cell(Role::Material_ID, 1), "");
    EXPECT_EQ(form->eClient_ID2->text(), "C1");
    EXPECT_EQ(form->ePrice_No->text(), "BJ060120002");
    // The client type and the duty name are written to files and read back for the next quotation.
    EXPECT_EQ(TMVars::ReadFirstLine(TMVars::EmdPath("ClientType_ID")), "01");
    EXPECT_EQ(TMVars::ReadFirstLine(TMVars::EmdPath("Price_Name")), "老王");
    EXPECT_TRUE(form->btnOutPrice->isEnabled());
    // Print still sends the saved quotation, BJ060120001, rather than the new one on screen.
    form->btnOutPrice->click();
    EXPECT_EQ(printed, QStringList{"BJ060120001"});
}

TEST_F(QuotationSaveRun, AFailedSaveKeepsTheQuotationAndSaveEnabled) {
    ASSERT_TRUE(form);
    // The trigger raises its exception before any aOutPrice insert, so the save fails inside its
    // transaction.
    database.exec("create exception E_PLANTED 'planted failure'");
    database.exec("create trigger T_PLANTED for aOutPrice before insert as begin exception E_PLANTED; end");
    enterQuotation();
    // The error message is answered with Ok, and the test then checks that its text carries the
    // database's message.
    messages.port.answer(ui::AnswerOk);
    form->btnOK->click();
    EXPECT_TRUE(messages.port.shown.value(0).text.contains("planted failure"));
    // Nothing is stored: the rolled-back save leaves aOutPrice empty.
    EXPECT_EQ(TMVars::QueryScalarText("select count(*) from aOutPrice"), "0");
    EXPECT_EQ(form->EditMode, QChar('A'));
    EXPECT_EQ(form->cell(Role::Material_ID, 1), "01010001");
    EXPECT_EQ(form->cell(Role::Num, 1), "3");
    EXPECT_TRUE(form->btnOK->isEnabled());
    // After a failed save FLastNo stays empty, so there is no saved number for Print to send.
    EXPECT_EQ(form->FLastNo, "");
}

} // namespace
