// The quotation's window on a real database: what the openers touch, the
// menu's window, a saved quotation opened to modify and to browse, and the
// screenshot of a quotation in entry.

#include "sales/OutPrice/OutPrice.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/dialogs/ChildForm.h"
#include "core/ports/Bindings.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "documents/BillEntry/Openers.h"
#include "documents/Numbering.h"
#include "platform/db/Dataset.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/Layout.h"
#include "sales/Register.h"
#include "shell/Menu/MainMenu.h"
#include "support/EntryFormContract.h"
#include "support/FakeMainWindow.h"
#include "support/ServicesFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using salesdoc::Role;

namespace {

// Each test starts on one seeded database: unit 01 numbers quotations from its Price_Fmt
// 'BJ;YYMMDD001', client C1 carries an Agio_Rate of 0.9, and three goods are on file. The
// destructor puts back the shared settings the constructor changed.
class QuotationForm : public ServicesFixture {
  protected:
    QuotationForm() {
        TSysPara = TSysParaRecord();
        TSysPara.GoodsWord = "商品";
        TSysPara.ViewBizType = "Y";
        // The login date supplies the YYMMDD part of a new number: a quotation started on
        // 2006-01-20 under 'BJ;YYMMDD001' becomes BJ060120001.
        TMVars::SetLoginDate(QDate(2006, 1, 20));
        TsOperator.P2 = TsOperator.P5 = true;
        TDBVar::BillSaved = false;
        // Every right check answers yes, so no button or menu item is refused for lack of rights.
        bindings().rightCheck = [](const QString&) { return true; };
        registerSales();
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name, Price_Fmt) values ('01', '总店', "
                      "'BJ;YYMMDD001')");
        database.exec("update or insert into cClientType(ClientType_ID,ClientType_Name) values('01','零售')");
        database.exec("update or insert into coBizType(oBizType_ID,oBizType_Name) values(2,'零售')");
        database.exec("insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID,Agio_Rate) "
                      "values('01','C1','西湖茶社','01',0.9)");
        goods("01010001", "西湖龙井", "250g", "12.5");
        goods("01010002", "碧螺春", "100g", "30");
        goods("01010003", "白毫银针", "50g", "88");
    }
    // TSysPara, BillSaved and the bindings are process-wide, so they are reset here to keep one
    // test's settings out of the next.
    ~QuotationForm() override {
        TSysPara = TSysParaRecord();
        TDBVar::BillSaved = false;
        resetBindings();
    }

    // The values are spliced into the statement text, the price unquoted as a numeric literal, so
    // callers pass values without quotes.
    void goods(const QString& id, const QString& name, const QString& pattern, const QString& price) {
        database.exec("insert into aMaterial(Material_ID, Material_Name, Material_BigType, MidType_ID, "
                      "Material_TinyType, Retail_Price, Color_ID, Material_Pattern, Use_Flag) values ('" +
                      id + "', '" + name + "', '01', '-', '01', " + price + ", 0, '" + pattern + "', 'Y')");
    }

    // One quotation line stored as the form's save stores it; the number the
    // procedure drew.
    QString storeLine(const QString& number, const QString& goodsId, const QString& quantity,
                      const QString& price, const QString& total) {
        // The procedure is called in mode 'A' for unit 01 on 2006-01-19; an empty number makes it
        // draw one (BJ060119001 here), and passing that number appends the line to the same
        // quotation. The unit price is price × 0.9, e.g. 12.5 × 0.9 = 11.25, and the total is
        // stored exactly as given.
        return TMVars::QueryScalarText(" select * from P_aOutPrice('A', '01', 0,'" + number +
                                       "', '2006-01-19', '2', '01', 'C1', 0, '" + goodsId + "', '" +
                                       quantity + "','" + price + "','0.9','" +
                                       QString::number(price.toDouble() * 0.9) + "','行备注', '老王','" +
                                       total + "','店长','2006-01-19', 0, '说明', 'I')");
    }

    // Runs the opener on the quotation's row and hands its modal form to look.
    void openModal(const QString& number, QChar mode, const std::function<void(TOutPrice_F&)>& look) {
        // The opener is handed the quotation's row from V_aOutPrice, as a list of quotations would
        // hand it.
        db::Dataset query;
        ASSERT_TRUE(TMVars::OpenQuery(query, "select * from V_aOutPrice where Price_No='" + number + "'"));
        bool seen = false;
        // The zero-delay timer is queued before the opener runs, so it fires inside the modal loop
        // the opener starts, while the form is the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<TOutPrice_F*>(QApplication::activeModalWidget());
            if (!form)
                return;
            seen = true;
            look(*form);
            form->close();
            // A form that refused to close is hidden and emits closed itself, so that one failure
            // is recorded and the test does not wait on a window nobody closes.
            if (form->isVisible()) {
                ADD_FAILURE() << "the form did not close";
                form->hide();
                emit form->closed();
            }
        });
        TDBVar::OpenQuotation(query, nullptr, mode);
        // seen stays false when the timer found no modal TOutPrice_F, for example when the opener
        // returned without showing one.
        EXPECT_TRUE(seen) << "no modal form";
    }
};

// isHidden reads the widget's own hidden flag rather than its parents', so a button counts as
// shown even while its form is not on screen; a null widget counts as not shown.
bool isShownOnQuotation(const QWidget* w) {
    return w && !w->isHidden();
}

} // namespace

TEST_F(QuotationForm, OffersEveryComponentTheOpenersTouch) {
    ExpectEntryFormContract("TOutPrice_F");
}

TEST_F(QuotationForm, TheMenusWindowOpensOnANewQuotationAndComesForwardOnASecondClick) {
    // With no pending caption, the title checked below comes from the form itself.
    TMVars::state().PendingCaption.clear();
    FakeMainWindow main;
    ASSERT_TRUE(runMenuItem("NBU"));
    auto* form = qobject_cast<TOutPrice_F*>(TMVars::FindChildForm("OutPrice_F"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "报价单");
    EXPECT_EQ(form->EditMode, QChar('A'));
    // The unit's format and the login date give BJ060120001, which is the prefix BJ, 060120 and
    // serial 001.
    EXPECT_EQ(form->ePrice_No->text(), "BJ060120001");
    EXPECT_FALSE(form->btnAdd->isEnabled());
    // A second click must bring the open window forward rather than open another one, which is why
    // the area still lists exactly one subwindow.
    ASSERT_TRUE(runMenuItem("NBU"));
    EXPECT_EQ(TMVars::FindChildForm("OutPrice_F"), form);
    EXPECT_EQ(main.childArea.subWindowList().size(), 1);
    // Browse mode means closing the window raises no save question.
    form->EditMode = '0';
    main.childArea.closeAllSubWindows();
    // Closed subwindows are deleted later, so pending deletes are flushed before the form list is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(TMVars::FindChildForm("OutPrice_F")) << "the closed window left the list";
}

// The opener's instance carries the class name: showing a saved quotation
// while the menu's window is open leaves that window listed.
TEST_F(QuotationForm, ASavedQuotationOpensToModifyAndToBrowse) {
    const QString number = storeLine("", "01010001", "2", "12.5", "56.25");
    ASSERT_EQ(number, "BJ060119001");
    storeLine(number, "01010002", "1", "30", "0");
    FakeMainWindow main;
    ASSERT_TRUE(runMenuItem("NBU"));
    // 'E' opens the quotation for modifying and '0' opens it for browsing; the expected title and
    // whether the editing buttons are shown depend on the mode.
    const struct {
        QChar mode;
        QString caption;
        bool saveShown;
        bool quantityEntered;
    } cases[] = {{'E', "修改报价单", true, true}, {'0', "浏览报价单", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        // Only the modify form asks a question when it closes, and the answer No leaves it
        // unsaved; this is why exactly one message has been shown by the end of the loop.
        if (c.saveShown) // the close question: leave it unsaved
            messages.port.answer(ui::AnswerNo);
        openModal(number, c.mode, [&](TOutPrice_F& f) {
            EXPECT_EQ(f.instanceName(), "TOutPrice_F");
            EXPECT_EQ(f.windowTitle(), c.caption);
            EXPECT_EQ(f.EditMode, c.mode);
            EXPECT_EQ(f.OpenedByOpener, 1);
            for (QWidget* hidden : std::initializer_list<QWidget*>{f.btnAdd, f.btnBill, f.pOprHint})
                EXPECT_FALSE(isShownOnQuotation(hidden)) << hidden->objectName().toStdString();
            // Lines are added and deleted while modifying only.
            EXPECT_EQ(isShownOnQuotation(f.btnInsert), c.saveShown);
            EXPECT_EQ(isShownOnQuotation(f.btnDelete), c.saveShown);
            EXPECT_EQ(isShownOnQuotation(f.btnOK), c.saveShown);
            EXPECT_EQ(isShownOnQuotation(f.btnCancel), c.saveShown);
            EXPECT_EQ(isShownOnQuotation(f.btnAgio), c.saveShown);
            EXPECT_TRUE(f.btnOutPrice->isEnabled());
            EXPECT_EQ(f.ePrice_No->text(), number);
            EXPECT_EQ(f.ePrice_Date->date(), QDate(2006, 1, 19));
            EXPECT_EQ(f.ePrice_State->text(), "未出库");
            EXPECT_EQ(f.eClientType_ID->text(), "01");
            EXPECT_EQ(f.eClientType_Name->Text(), "零售");
            EXPECT_EQ(f.eClient_ID2->text(), "C1");
            EXPECT_EQ(f.eClient_Name->Text(), "西湖茶社");
            EXPECT_EQ(f.ePrice_Name->text(), "老王");
            EXPECT_EQ(f.eRemark->text(), "说明");
            EXPECT_EQ(f.eoBizType_ID->text(), "2");
            EXPECT_EQ(f.eTotalOut_Agio->text(), "0.9");
            EXPECT_EQ(f.cell(Role::Material_ID, 1), "01010001");
            EXPECT_EQ(f.cell(Role::Material_Name, 2), "碧螺春");
            EXPECT_EQ(f.cell(Role::Num, 1), "2");
            // The stored price of 30 is shown with two decimals.
            EXPECT_EQ(f.cell(Role::Retail_Price, 2), "30.00");
            EXPECT_FALSE(f.cell(Role::List_No, 2).isEmpty()) << "stored lines carry their serial";
            EXPECT_EQ(f.eRemark->isEnabled(), c.mode == 'E');
        });
        // The menu's window opened before the loop must still be listed after each modal form has
        // closed.
        EXPECT_TRUE(TMVars::FindChildForm("OutPrice_F"));
    }
    EXPECT_EQ(messages.port.shown.size(), 1);
    auto* menuForm = qobject_cast<TOutPrice_F*>(TMVars::FindChildForm("OutPrice_F"));
    ASSERT_TRUE(menuForm);
    // Browse mode with Save disabled lets the menu's window close without asking anything.
    menuForm->EditMode = '0';
    menuForm->btnOK->setEnabled(false);
    main.childArea.closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---- the screenshot

// With ZQ_SHOT_DIR set, writes "quotation-entry.png" there: a quotation of
// three lines in entry.
TEST_F(QuotationForm, Shots) {
    // The test writes its image only when a folder is given, so ordinary runs skip it.
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    TSysPara.OutViewAgio = "Y";
    TSysPara.CacuFitPrice = "Y";
    // The form is built directly rather than through the menu, so its title is supplied as the
    // pending caption.
    TMVars::state().PendingCaption = "报价单";
    TOutPrice_F f("OutPrice_F");
    // f lives on the stack, so it must not delete itself when it closes.
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    // Maximised: the grid's columns are fitted to the screen.
    f.resize(f.screen()->geometry().width(), 680);
    f.show();
    // Add starts a new quotation, which makes the header fields and the grid editable.
    f.btnAdd->click();
    f.eClientType_ID->setText("01");
    f.eClient_ID2->setText("C1");
    f.ePrice_Name->setText("老王");
    f.eRemark->setText("含运费，有效期十五天");
    const struct {
        const char *id, *name, *pattern, *stock, *quantity, *price;
    } lines[] = {{"01010001", "西湖龙井", "250g", "36", "2", "12.50"},
                 {"01010002", "碧螺春", "100g", "8", "1", "30.00"},
                 {"01010003", "白毫银针", "50g", "3", "3", "88.00"}};
    // Row 1 is the first line of the grid, as in the other tests that read cell(…, 1).
    int row = 1;
    for (const auto& line : lines) {
        f.setCell(Role::Material_ID, row, line.id);
        f.setCell(Role::Material_Name, row, line.name);
        f.setCell(Role::Material_Pattern, row, line.pattern);
        f.setCell(Role::MaterialUnit_Name, row, "盒");
        f.setCell(Role::Stock_Num, row, line.stock);
        f.setCell(Role::Num, row, line.quantity);
        f.setCell(Role::Retail_Price, row, line.price);
        f.setCell(Role::Out_Agio, row, "0.9");
        ++row;
    }
    // The totals are recomputed from the cells that have just been set.
    f.CacuPriceSum();
    f.StringGrid1->setFocus();
    f.StringGrid1Enter();
    // The current cell is put on the quantity of the third line, so the image shows a line being
    // edited.
    f.StringGrid1->moveCurrent(f.col(Role::Num), 3);
    // Pending layout and paint events are run before the form is grabbed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.grab().save(folder + "/quotation-entry.png"));
    // Browse mode with Save disabled means destroying f at the end of the scope asks nothing.
    f.EditMode = '0';
    f.btnOK->setEnabled(false);
}
