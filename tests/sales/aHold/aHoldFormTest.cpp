// The reservation slip's window on a real database: what the openers touch,
// New's defaults, the stock column following the store, what the pickers
// offer, the issued and remaining totals, a saved slip opened to modify and
// to browse, saves through the menu window's Save button, and the
// screenshot.

#include "sales/aHold/aHold.h"

#include "../../codes/RecordingPopups.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/dialogs/ChildForm.h"
#include "core/ports/Bindings.h"
#include "core/records/CodeResult.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/sql/ValueQueries.h"
#include "core/workstation/TextFiles.h"
#include "documents/BillEntry/Openers.h"
#include "platform/db/Dataset.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/Layout.h"
#include "sales/Register.h"
#include "shell/Menu/MainMenu.h"
#include "support/EntryFormContract.h"
#include "support/FakeMainWindow.h"
#include "support/ServicesFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>

#include <functional>

using salesdoc::Role;

namespace {

// Unit 01 numbers its slips "YL" + YYMMDD + three digits. The Longjing is
// in stock in store 1 (5) and store 2 (7), the Maofeng in store 2 (3).
class HoldForm : public ServicesFixture {
  protected:
    // The fixture resets the system parameters before setting its own, so settings from an earlier
    // test never carry over. MaxHold_Days 5 and DefHold_Days 3 are the hold-days spin box's
    // maximum and the value New puts in it.
    HoldForm() {
        TSysPara = TSysParaRecord();
        TSysPara.GoodsWord = "商品";
        TSysPara.ViewBizType = "Y";
        TSysPara.MaxHold_Days = "5";
        TSysPara.DefHold_Days = "3";
        TSysPara.OutViewAgio = "Y"; // the slip has no automatic discount all the same
        // The working date is 2006-01-20, a day after the stored slip's date. New slips still take
        // the server's date, as todaysNumber shows.
        TMVars::SetLoginDate(QDate(2006, 1, 20));
        TsOperator.P2 = TsOperator.P5 = true;
        TDBVar::state().CurComUnit_Name = "总店";
        TDBVar::BillSaved = false;
        // Every rights check answers yes, so no permission gate in the form stops a test.
        bindings().rightCheck = [](const QString&) { return true; };
        registerSales();
        // Hold_Fmt 'YL;YYMMDD001' is the pattern todaysNumber rebuilds: the prefix, the date as
        // yyMMdd, then a three-digit counter that starts at 001.
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name, Hold_Fmt) values ('01', '总店', "
                      "'YL;YYMMDD001')");
        database.exec("update or insert into cClientType(ClientType_ID,ClientType_Name) values('01','零售')");
        database.exec("update or insert into coBizType(oBizType_ID,oBizType_Name) values(2,'零售')");
        database.exec("insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID,Agio_Rate) "
                      "values('01','C1','西湖茶社','01',1)");
        // Store 1 is named 总仓 and store 2 门市. These are the names the store-name field must show
        // after New or after opening a slip.
        for (const char* store :
             {"insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01',1,'总仓')",
              "insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01',2,'门市')"})
            database.exec(store);
        database.exec("insert into aMaterial(Material_ID, Material_Name, Material_BigType, MidType_ID, "
                      "Material_TinyType, Retail_Price, Color_ID, Material_Pattern, Use_Flag) values "
                      "('01010001', '西湖龙井', '01', '-', '01', 12.5, 0, '250g', 'Y')");
        database.exec("insert into aMaterial(Material_ID, Material_Name, Material_BigType, MidType_ID, "
                      "Material_TinyType, Retail_Price, Color_ID, Material_Pattern, Use_Flag) values "
                      "('01010002', '黄山毛峰', '01', '-', '01', 20, 0, '100g', 'Y')");
        // The Longjing totals 5 + 7 = 12 across both stores, which is the 总库存数 figure when no
        // store is chosen. The Maofeng exists only in store 2, with 3.
        stock("01010001", 1, 5);
        stock("01010001", 2, 7);
        stock("01010002", 2, 3);
    }
    // Teardown clears the shared globals that the constructor changed, so the next test starts
    // from defaults.
    ~HoldForm() override {
        TSysPara = TSysParaRecord();
        TDBVar::BillSaved = false;
        resetBindings();
    }

    // Each call adds one lot row with nothing out or back. The lots counter gives each row its own
    // List_No and InWare_No: the first call writes 1 and 'RK1', the second 2 and 'RK2'.
    void stock(const QString& goodsId, int store, double quantity) {
        ++lots;
        database.exec(QString("insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, "
                              "StorePos_ID, In_Date, Unit_Price, In_Num, Out_Num, Back_Num, Audit_State) "
                              "values ('01', %1, 'RK%1', 1, '%2', %3, '2006-01-01', 7, %4, 0, 0, 'V')")
                          .arg(lots)
                          .arg(goodsId)
                          .arg(store)
                          .arg(quantity));
    }

    // A slip of store 2, 4 days, saved on 2006-01-19: 6 of the Longjing (2
    // of it issued) and 1 of the Maofeng.
    QString storedSlip() {
        // Each call to P_aHold stores one line and returns a slip number. Passing an empty number
        // makes it draw a new one; passing that number back adds the next line to the same slip.
        const auto store = [](const QString& number, const QString& goodsId, const QString& quantity) {
            return TMVars::QueryScalarText(" select * from P_aHold('A', '01', 0, '" + number +
                                           "', '2006-01-19', '2', '01', 'C1', 0, '" + goodsId + "', '" +
                                           quantity +
                                           "', '12.5', '1', '12.5', '', '老王', '0', '店长', '2006-01-19', "
                                           "'留货', 'N', '4', 0, '2')");
        };
        // An empty result means the first line was not stored, so the test records a failure here
        // rather than later.
        const QString number = store("", "01010001", "6");
        EXPECT_FALSE(number.isEmpty());
        store(number, "01010002", "1");
        // The issued quantity of row 1 is set straight in the table, so the opened slip shows 6 -
        // 2 = 4 remaining on that row.
        database.exec("update aHold set OutH_Num=2 where Hold_No='" + number + "' and RowNo=1");
        return number;
    }

    // Runs act on the opener's modal form of the slip in the mode, then
    // closes what is still open; false when no form came up.
    static bool onOpenedSlip(const QString& number, QChar mode, const std::function<void(TaHold_F&)>& act) {
        // The opener is handed this V_aHold row. If the query cannot open, no form appears and the
        // caller sees false.
        db::Dataset query;
        if (!TMVars::OpenQuery(query, "select * from V_aHold where Hold_No='" + number + "'"))
            return false;
        bool seen = false;
        // The zero-delay timer fires inside the modal loop that OpenHoldSlip starts, so act runs
        // on the live form before OpenHoldSlip returns.
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<TaHold_F*>(QApplication::activeModalWidget());
            if (!form)
                return;
            seen = true;
            act(*form);
            // The first close may be stopped by a question; an answer queued by the test decides
            // whether it goes through.
            if (form->isVisible())
                form->close();
            // A form still visible counts as a failure. It is hidden and closed is emitted by hand
            // so whatever waits on that signal can return.
            if (form->isVisible()) {
                ADD_FAILURE() << "the form did not close";
                form->hide();
                emit form->closed();
            }
        });
        TDBVar::OpenHoldSlip(query, nullptr, mode);
        return seen;
    }

    // Fills one Longjing row at 12.50 with rate 1.0. An empty issued value counts as 0 in the
    // totals, as row 3 of the totals test shows.
    static void line(TaHold_F& f, int row, const QString& quantity, const QString& issued = {}) {
        f.setCell(Role::Material_ID, row, "01010001");
        f.setCell(Role::Material_Name, row, "西湖龙井");
        f.setCell(Role::Material_Pattern, row, "250g");
        f.setCell(Role::Num, row, quantity);
        f.setCell(Role::Retail_Price, row, "12.50");
        f.setCell(Role::Out_Agio, row, "1.0");
        f.setCell(Role::OutH_Num, row, issued);
    }

    // The number a new slip draws today: the server's date, not the working
    // date chosen at login.
    static QString todaysNumber(int counter) {
        // The first ten characters of the server's date text are parsed as yyyy-MM-dd. Counter 1
        // then gives "YL" + yyMMdd + "001", and counter 2 gives "...002".
        const QDate server = QDate::fromString(TMVars::GetServerDateText().left(10), "yyyy-MM-dd");
        return "YL" + server.toString("yyMMdd") + QString("%1").arg(counter, 3, 10, QChar('0'));
    }

    // Puts the form back to mode '0' with OK disabled, as if nothing were being edited, before it
    // is cancelled or destroyed.
    static void leaveIdle(TaHold_F& f) {
        f.EditMode = '0';
        f.btnOK->setEnabled(false);
    }

    // popups records the SQL each picker is asked with and answers with rows planned in advance.
    RecordingPopups popups;
    int lots = 0;
};

} // namespace

TEST_F(HoldForm, OffersEveryComponentTheOpenersTouch) {
    // Checks the components the openers reach by name, and that the form is registered under
    // "aHold_F".
    ExpectEntryFormContract("TaHold_F");
    EXPECT_TRUE(bindings().forms.contains("aHold_F"));
}

TEST_F(HoldForm, NewStartsOnTheServersDateInTheLastStoreWithTheDefaultHoldDays) {
    TaHold_F f("aHold_F");
    EXPECT_FALSE(f.findChild<QPushButton*>("btnOutPrice")) << "nothing to print";
    EXPECT_TRUE(f.eLeaguer_Card->isHidden());
    EXPECT_TRUE(f.cbCacuAgio->isHidden());
    // The spin box's range runs from 1 to MaxHold_Days.
    EXPECT_EQ(f.eHold_Days->maximum(), 5);
    EXPECT_EQ(f.eHold_Days->minimum(), 1);
    // With StoreNull "N", New takes the last store, or store 1 when there is none. With "Y" it
    // leaves the store empty, and the stock caption becomes the all-stores 总库存数.
    const struct {
        QString storeNull;
        QString lastStore;
        QString store; // after New
        QString storeName;
        QString stockCaption;
    } cases[] = {
        {"N", "", "1", "总仓", "库存数"},
        {"N", "2", "2", "门市", "库存数"},
        {"Y", "2", "", "", "总库存数"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.storeNull + "/" + c.lastStore).toStdString());
        TSysPara.StoreNull = c.storeNull;
        f.FLastStorePos_ID = c.lastStore;
        // The field is cleared so each case starts with no store left over from the one before.
        f.eStorePos_ID->clear();
        f.btnAdd->click();
        EXPECT_EQ(f.EditMode, QChar('A'));
        EXPECT_EQ(f.eHold_Date->date().toString("yyyy-MM-dd"), TMVars::GetServerDateText().left(10));
        EXPECT_FALSE(f.eHold_Date->isEnabled()) << "the date is never typed";
        // Each pass is cancelled, so no number is used up and every case draws counter 1 again.
        EXPECT_EQ(f.eHold_No->text(), todaysNumber(1));
        EXPECT_EQ(f.eHold_State->text(), "未出库");
        EXPECT_EQ(f.eHold_Days->value(), 3);
        EXPECT_EQ(f.eStorePos_ID->text(), c.store);
        EXPECT_EQ(f.eStorePos_Name->Text(), c.storeName);
        EXPECT_EQ(f.StringGrid1->cell(f.col(Role::Stock_Num), 0), c.stockCaption);
        // Without this, Cancel would meet a slip still being edited.
        leaveIdle(f);
        f.btnCancel->click();
    }
}

TEST_F(HoldForm, TheStockColumnFollowsTheStore) {
    TaHold_F f;
    f.btnAdd->click();
    line(f, 1, "1");
    line(f, 3, "2");
    // Row 2 has a name but no Material_ID, so its stock stays empty whatever the store is.
    f.setCell(Role::Material_Name, 2, "未选商品"); // a name without goods gets no stock
    const struct {
        QString store;
        QString caption;
        QString stock;
    } cases[] = {{"2", "库存数", "7"}, {"", "总库存数", "12"}, {"1", "库存数", "5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.store.toStdString());
        f.eStorePos_ID->setText(c.store);
        EXPECT_EQ(f.StringGrid1->cell(f.col(Role::Stock_Num), 0), c.caption);
        EXPECT_EQ(f.cell(Role::Stock_Num, 1), c.stock);
        EXPECT_EQ(f.cell(Role::Stock_Num, 3), c.stock);
        EXPECT_EQ(f.cell(Role::Stock_Num, 2), "");
    }
    leaveIdle(f);
}

// Services are never offered; without negative stock only goods in stock
// are; a picked line shows the stock of the slip's store.
TEST_F(HoldForm, PickersLeaveServicesOutAndFillTheStoresStock) {
    // Without negative stock (PermitOut "N") the picker reads V_aMateStock; with it, V_aMaterial.
    // In both cases the query excludes the 'FW' category.
    const struct {
        QString permitOut;
        QString listedFrom;
    } cases[] = {{"N", "V_aMateStock"}, {"Y", "V_aMaterial"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.permitOut.toStdString());
        TSysPara.PermitOut = c.permitOut;
        TaHold_F f;
        f.btnAdd->click();
        f.eStorePos_ID->setText("2");
        // Earlier calls are dropped so the size check counts only this pick.
        popups.calls.clear();
        popups.planRow({"01010001", "西湖龙井", "罐", "XHLJ", "250g", "", "杭州", "7", "12.5", ""});
        // The current cell is set to row 1's Material_ID column, because the pick fills the
        // current row.
        f.StringGrid1->moveCurrent(f.col(Role::Material_ID), 1);
        f.PickGoodsForRow();
        ASSERT_EQ(popups.calls.size(), 1);
        const QString asked = popups.last().request.sql;
        EXPECT_TRUE(asked.contains(" from " + c.listedFrom + " ")) << asked.toStdString();
        EXPECT_TRUE(asked.contains(")<>'FW' ")) << asked.toStdString();
        EXPECT_EQ(f.cell(Role::Material_ID, 1), "01010001");
        EXPECT_EQ(f.cell(Role::Stock_Num, 1), "7");
        leaveIdle(f);
    }
    TaHold_F f;
    // A fresh form has no store, so the line store id is empty and the category pick excludes only
    // 'FW'.
    EXPECT_EQ(f.CategoryPickWhere(), " and MaterialBigType_ID<>'FW' ");
    EXPECT_EQ(f.LineStoreId(), "");
}

TEST_F(HoldForm, ThePopupOffersTheHeldQuantityAndTheCategoryPickAlways) {
    TaHold_F f;
    f.btnAdd->click();
    // btnInsert is hidden before the menu is built so the popup sees the same state as under the
    // openers.
    f.btnInsert->hide(); // as the openers hide it
    emit f.PopupMenu1->aboutToShow();
    EXPECT_TRUE(f.NSelByType->isVisible());
    const QList<QAction*> items = f.PopupMenu1->actions();
    // The held-quantity item must sit directly after the remaining-quantity item. indexOf gives -1
    // when NRemainNum is absent, which the ASSERT catches.
    const int remain = int(items.indexOf(f.NRemainNum));
    ASSERT_GE(remain, 0);
    EXPECT_EQ(items.value(remain + 1), f.NHoldNum);
    EXPECT_EQ(f.NHoldNum->text(), "预留数量");
    leaveIdle(f);
}

// Remaining per row is quantity minus issued: 10 - 4 = 6, 3 - 3 = 0, 2.5 - 0 = 2.5. The sums are
// 15.5, 7 and 8.5, and the amount is 15.5 × 12.50 = 193.75.
TEST_F(HoldForm, TotalsCountTheIssuedAndTheRemainingQuantities) {
    TaHold_F f;
    f.btnAdd->click();
    line(f, 1, "10", "4");
    line(f, 2, "3", "3");
    line(f, 3, "2.5", "");
    f.CacuHoldSum();
    EXPECT_EQ(f.cell(Role::Odd_Num, 1), "6");
    EXPECT_EQ(f.cell(Role::Odd_Num, 2), "0");
    EXPECT_EQ(f.cell(Role::Odd_Num, 3), "2.5");
    EXPECT_EQ(f.eNumSum->text(), "15.5");
    EXPECT_EQ(f.eOutH_Sum->text(), "7");
    EXPECT_EQ(f.eOdd_Sum->text(), "8.5");
    EXPECT_EQ(f.eSum_Amt->text(), "193.75");
    leaveIdle(f);
}

// A stored slip opened again by the opener shows the stock of its own store
// and what has been issued.
TEST_F(HoldForm, ASavedSlipOpensToModifyAndToBrowseWithItsStoresStock) {
    const QString number = storedSlip();
    // 'E' opens the stored slip to modify and '0' opens it to browse.
    for (const QChar mode : {QChar('E'), QChar('0')}) {
        SCOPED_TRACE(QString(mode).toStdString());
        // Only the modify mode asks on close. The queued No lets the form close without saving.
        if (mode == 'E')
            messages.port.answer(ui::AnswerNo); // the close question: leave it unsaved
        const bool seen = onOpenedSlip(number, mode, [&](TaHold_F& form) {
            EXPECT_EQ(form.windowTitle(), mode == 'E' ? "修改预留单" : "浏览预留单");
            EXPECT_EQ(form.eHold_No->text(), number);
            EXPECT_EQ(form.eStorePos_ID->text(), "2");
            EXPECT_EQ(form.eStorePos_Name->Text(), "门市");
            EXPECT_EQ(form.eHold_Days->value(), 4);
            EXPECT_FALSE(form.eHold_Date->isEnabled());
            EXPECT_EQ(form.StringGrid1->cell(form.col(Role::Stock_Num), 0), "库存数");
            // Both lines are read in store 2: the Longjing shows 7 and the Maofeng 3. Remaining is
            // 6 - 2 = 4 and 1 - 0 = 1, so the issued sum is 2 and the remaining sum 5.
            EXPECT_EQ(form.cell(Role::Stock_Num, 1), "7");
            EXPECT_EQ(form.cell(Role::Stock_Num, 2), "3");
            EXPECT_EQ(form.cell(Role::OutH_Num, 1), "2");
            EXPECT_EQ(form.cell(Role::Odd_Num, 1), "4");
            EXPECT_EQ(form.cell(Role::Odd_Num, 2), "1");
            EXPECT_EQ(form.eOutH_Sum->text(), "2");
            EXPECT_EQ(form.eOdd_Sum->text(), "5");
            EXPECT_FALSE(form.cell(Role::List_No, 1).isEmpty());
        });
        EXPECT_TRUE(seen) << "no modal form";
    }
}

// Saved through the opener's window: a line may come down to what was
// issued and another to 0 (its row stays); below what was issued is
// refused, the slip stays open and nothing changes.
TEST_F(HoldForm, AModifySavedThroughTheOpenersWindowKeepsWhatWasIssued) {
    // The working date is moved to the server's date so saving does not first ask about a slip
    // dated after it.
    TMVars::SetLoginDate(QDate::fromString(TMVars::GetServerDateText().left(10), "yyyy-MM-dd"));
    const struct {
        QString first;
        QString second;
        bool refused;
        QString stored; // Hold_Num/OutH_Num by RowNo
    } cases[] = {
        {"1", "1", true, "6/2 1/0"},
        {"2", "0", false, "2/2 0/0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.first + "," + c.second).toStdString());
        // The table is emptied so each case's stored rows are only that case's slip.
        database.exec("delete from aHold");
        const QString number = storedSlip();
        TDBVar::BillSaved = false;
        if (c.refused)
            messages.port.answer(ui::AnswerOk).answer(ui::AnswerNo); // the refusal, the close question
        const bool seen = onOpenedSlip(number, 'E', [&](TaHold_F& form) {
            form.setCell(Role::Num, 1, c.first);
            form.setCell(Role::Num, 2, c.second);
            // The remark holds a quote and "--"; the check below finds it stored verbatim, its
            // quote doubled only in the SQL literal.
            form.setCell(Role::Row_Remark, 2, "改 'B';--");
            form.CacuHoldSum();
            form.btnOK->setEnabled(true);
            form.btnOK->click();
            EXPECT_EQ(form.isVisible(), c.refused);
            // After a refusal the form stays open with OK enabled, so the slip can be mended;
            // after a save both go off.
            EXPECT_EQ(form.btnOK->isEnabled(), c.refused);
        });
        ASSERT_TRUE(seen);
        if (c.refused) {
            ASSERT_GE(messages.port.shown.size(), 1);
            EXPECT_EQ(messages.port.shown.first().text, "预留数量不能小于已出库数量！");
        }
        messages.port.shown.clear();
        EXPECT_EQ(TDBVar::BillSaved, !c.refused);
        // Rows are read in RowNo order and joined with spaces as Hold_Num/OutH_Num, for example
        // "2/2 0/0".
        EXPECT_EQ(committedText("select list(q, ' ') from (select cast(Hold_Num as integer) || '/' || "
                                "cast(OutH_Num as integer) as q from aHold order by RowNo)"),
                  c.stored);
        EXPECT_EQ(committedText("select count(*) from aHold where Row_Remark='改 ''B'';--' and "
                                "Input_Man='店长' and Hold_No='" +
                                number + "'"),
                  c.refused ? "0" : "1");
    }
}

namespace {

// The menu's window, started on a new slip as "预留单" starts it.
class HoldSaveRun : public HoldForm {
  protected:
    HoldSaveRun() {
        TSysPara.ViewHold = "Y";
        // Worked on the server's day: a slip dated after the working date
        // asks first.
        TMVars::SetLoginDate(QDate::fromString(TMVars::GetServerDateText().left(10), "yyyy-MM-dd"));
        // runMenuItem opens the menu's child form. The form is then looked up by name and may be
        // null, which each test asserts first.
        EXPECT_TRUE(runMenuItem("NVD"));
        form = qobject_cast<TaHold_F*>(TMVars::FindChildForm("aHold_F"));
    }
    ~HoldSaveRun() override {
        if (form)
            leaveIdle(*form);
        // The sub-windows are closed and deferred deletes run now, so the form is destroyed before
        // the next test's fixture starts.
        main.childArea.closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A slip of one line for C1 in store 2, its totals computed as the grid
    // does.
    void enterSlip(const QString& quantity) {
        form->eClientType_ID->setText("01");
        form->eClient_ID2->setText("C1");
        form->eDuty_Name->setText("老王");
        form->eStorePos_ID->setText("2");
        form->eHold_Days->setValue(4);
        // The quote and "--" in the remark must be stored as typed; the next test reads it back
        // verbatim.
        form->eRemark->setText("周五来取 'A';--");
        line(*form, 1, quantity);
        form->setCell(Role::Row_Remark, 1, "整箱");
        // The totals are computed here because the save uses the computed sums, not the grid
        // alone.
        form->CacuHoldSum();
        // As the grid's key release after typing does.
        form->btnOK->setEnabled(true);
    }

    FakeMainWindow main;
    TaHold_F* form = nullptr;
};

} // namespace

TEST_F(HoldSaveRun, SaveStoresTheSlipAndStartsTheNextInTheSameStore) {
    ASSERT_TRUE(form);
    ASSERT_EQ(form->EditMode, QChar('A'));
    enterSlip("6");
    form->btnOK->click();
    EXPECT_EQ(messages.port.shown.size(), 0) << messages.port.shown.value(0).text.toStdString();
    EXPECT_EQ(committedText("select count(*) from aHold"), "1");
    // The amount 75.00 is 6 × 12.50. The input man is the operator 店长 set in the database state,
    // and the state is 'N'.
    EXPECT_EQ(committedText(
                  "select trim(Hold_No) || '|' || Hold_State || '|' || StorePos_ID || '|' || Hold_Days || "
                  "'|' || cast(Hold_Num as integer) || '|' || cast(OutH_Num as integer) || '|' || "
                  "cast(Sum_Amt as numeric(18,2)) || '|' || Client_ID2 || '|' || Duty_Name || '|' || "
                  "Remark || '|' || Row_Remark || '|' || Input_Man from aHold"),
              todaysNumber(1) + "|N|2|4|6|0|75.00|C1|老王|周五来取 'A';--|整箱|店长");
    EXPECT_EQ(committedText("select cast(cast(Hold_Date as date) as varchar(10)) from aHold"),
              TMVars::GetServerDateText().left(10));
    // The next slip is under way in the same store, for the same client.
    EXPECT_EQ(form->EditMode, QChar('A'));
    EXPECT_EQ(form->cell(Role::Material_ID, 1), "");
    EXPECT_EQ(form->eStorePos_ID->text(), "2");
    EXPECT_EQ(form->eClient_ID2->text(), "C1");
    // Hold days go back to the default 3, the number moves on to counter 2, and store and client
    // carry over.
    EXPECT_EQ(form->eHold_Days->value(), 3);
    EXPECT_EQ(form->eHold_No->text(), todaysNumber(2));
    // The client type and duty name are also written to files read back by EmdPath, so the next
    // entry can reuse them.
    EXPECT_EQ(TMVars::ReadFirstLine(TMVars::EmdPath("ClientType_ID")), "01");
    EXPECT_EQ(TMVars::ReadFirstLine(TMVars::EmdPath("Duty_Name")), "老王");
}

// More than the store has (7 in store 2, 3 of it held by another slip): the
// refusal names the line, nothing is kept and the slip stays to be mended.
TEST_F(HoldSaveRun, ASlipAboveWhatTheStoreHasLeftIsRefusedAndStaysOnScreen) {
    ASSERT_TRUE(form);
    // Another slip already holds 4 in store 2 with 1 issued, so 3 are taken and 7 - 3 = 4 remain.
    // That is the [4] the refusal names.
    database.exec("insert into aHold (ComUnit_ID, List_No, Hold_No, RowNo, Material_ID, Hold_Num, OutH_Num, "
                  "StorePos_ID, Hold_State) values ('01', 900, 'YL060101001', 1, '01010001', 4, 1, 2, 'G')");
    enterSlip("5");
    messages.port.answer(ui::AnswerOk);
    form->btnOK->click();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_TRUE(messages.port.shown[0].text.contains("最多只能预留[4]"))
        << messages.port.shown[0].text.toStdString();
    // The count of 1 is only the row inserted above, so the refused slip left nothing behind.
    EXPECT_EQ(committedText("select count(*) from aHold"), "1");
    EXPECT_EQ(form->EditMode, QChar('A'));
    EXPECT_EQ(form->cell(Role::Num, 1), "5");
    EXPECT_TRUE(form->btnOK->isEnabled());
    // Mended to what is left, the same slip saves under the first number.
    form->setCell(Role::Num, 1, "4");
    form->CacuHoldSum();
    form->btnOK->click();
    // Still one message, so the second save raised no new one; the mended slip saves under counter
    // 1, since the refusal drew no number.
    EXPECT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(committedText("select count(*) from aHold where Hold_No='" + todaysNumber(1) + "'"), "1");
}

// With ZQ_SHOT_DIR set, writes "hold-entry.png" there.
TEST_F(HoldForm, Shots) {
    // Without the folder the test is skipped rather than failed.
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    TSysPara.CacuFitPrice = "Y";
    TMVars::state().PendingCaption = "预留单";
    TaHold_F f("aHold_F");
    // The form lives on the stack, so it must not delete itself when closed.
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    f.resize(f.screen()->geometry().width(), 680);
    f.show();
    f.btnAdd->click();
    f.eClientType_ID->setText("01");
    f.eClient_ID2->setText("C1");
    f.eDuty_Name->setText("老王");
    f.eRemark->setText("周五来取");
    line(f, 1, "4", "1");
    line(f, 2, "2", "");
    // The stock cells are set by hand so the picture shows figures no matter which store is
    // chosen.
    f.setCell(Role::Stock_Num, 1, "5");
    f.setCell(Role::Stock_Num, 2, "5");
    f.CacuHoldSum();
    // Pending events are run so layout and painting are done before the grab.
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.grab().save(folder + "/hold-entry.png"));
    leaveIdle(f);
}
