// A new outbound bill: where its header starts, and the window's help, grid
// menu and keys.

#include "../../codes/RecordingPopups.h"
#include "OutMemoFixture.h"
#include "sales/OutMemo/OutMemoGrid.h"

#include "codes/Pickers/Pickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/workstation/Settings.h"
#include "platform/grid/StringGrid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

using Set = std::function<void(TSysParaRecord&)>;

// Builds a Set that writes "Y" into the one TSysParaRecord member it is given, so a case table can
// name a single switch, as in on(&TSysParaRecord::ViewSeller).
Set on(QString TSysParaRecord::*field) {
    return [field](TSysParaRecord& p) { p.*field = "Y"; };
}

// A form as an opener leaves it before it clicks New.
std::unique_ptr<TOutMemo_F> openForm(QChar outKind, const QString& billType) {
    // The out kind is global state, so every form this makes sees the kind of its own case; the
    // labels use 'N' for sales, 'Y' for a return, 'D' for distribution and 'K' for a transfer.
    TDBVar::openKinds().OutKind = outKind;
    auto form = std::make_unique<TOutMemo_F>("TOutMemo_F");
    // BillType is a dynamic Qt property set after construction but before New is clicked; the
    // cases pair "1" with sales, "4" with a return, "5" with distribution and "2" with a transfer.
    form->setProperty("BillType", billType);
    return form;
}

// The same, under the parameters the set gives and no others.
std::unique_ptr<TOutMemo_F> openWith(const Set& set, QChar outKind, const QString& billType) {
    // Resets every switch to the record's defaults, so a switch turned on in one case cannot carry
    // into the next.
    TSysPara = TSysParaRecord();
    // Cases with no switches give an empty std::function ({}), which is skipped rather than
    // called.
    if (set)
        set(TSysPara);
    return openForm(outKind, billType);
}

} // namespace

// Each test gets a login date of 2006-01-20, which is the default bill date and the month behind
// the default number 060100001. It also gets client c1 of unit 01, which a restored last bill can
// name.
class OutMemoNew : public OutMemoForm {
  protected:
    OutMemoNew() {
        TMVars::SetLoginDate(QDate(2006, 1, 20));
        // Dropped at the start and again in the destructor, so an APara.ini read or written by one
        // test is never served to another.
        TDBVar::ForgetAParaFile();
        // The client's name 甲公司 is what eClient_Name is expected to show whenever c1 comes back
        // from the last bill.
        database.exec("insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID) "
                      "values('01','c1','甲公司','03')");
    }
    ~OutMemoNew() override { TDBVar::ForgetAParaFile(); }
};

// The header of a new bill: from the last bill saved in the window, or the
// defaults, as the switches say.
TEST_F(OutMemoNew, TheHeaderStartsFromTheLastSavedBillOrTheDefaults) {
    // The values the window remembers from its last saved bill; the loop copies them into the
    // form's FLast fields before New.
    struct Last {
        QString store, bizType, tax, client;
        QDate date;
    };
    // Empty strings and a null date stand for a window with no saved bill, so New falls back to
    // the defaults.
    const Last none;
    // A saved bill dated 2006-02-03: its month gives the expected number 060200001, whereas the
    // default login date of 2006-01-20 gives 060100001.
    const Last saved{"3", "1", "17", "c1", QDate(2006, 2, 3)};
    const struct {
        const char* label;
        Set set;
        QChar outKind;
        Last last;
        QString store, bizType, tax, client, clientName, number;
        QDate date;
    } cases[] = {
        {"defaults", {}, 'N', none, "1", "2", "", "", "", "060100001", QDate(2006, 1, 20)},
        {"last bill", {}, 'N', saved, "3", "1", "17", "c1", "甲公司", "060200001", QDate(2006, 2, 3)},
        {"ViewSeller keeps no client", on(&TSysParaRecord::ViewSeller), 'N', saved, "3", "1", "17", "", "",
         "060200001", QDate(2006, 2, 3)},
        {"StoreNull", on(&TSysParaRecord::StoreNull), 'N', saved, "", "1", "17", "c1", "甲公司", "060200001",
         QDate(2006, 2, 3)},
        {"NoOutNoIni", on(&TSysParaRecord::NoOutNoIni), 'N', saved, "3", "1", "17", "c1", "甲公司", "",
         QDate(2006, 2, 3)},
        {"JobPriceSale", on(&TSysParaRecord::JobPriceSale), 'N', none, "1", "1", "", "", "", "060100001",
         QDate(2006, 1, 20)},
        {"distribution with the business type shown", on(&TSysParaRecord::ViewBizType), 'D', none, "1", "1",
         "", "", "", "060100001", QDate(2006, 1, 20)},
        {"distribution, business type hidden",
         {},
         'D',
         none,
         "1",
         "2",
         "",
         "",
         "",
         "060100001",
         QDate(2006, 1, 20)},
    };
    // Each case opens a fresh form under its own switches, so no state from an earlier New reaches
    // it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto form = openWith(c.set, c.outKind, c.outKind == 'D' ? "5" : "1");
        form->FLastStorePos_ID = c.last.store;
        form->FLastoBizType_ID = c.last.bizType;
        form->FLastOut_Tax = c.last.tax;
        form->FLastClient_ID2 = c.last.client;
        form->FLastOut_Date = c.last.date;
        // Clicking New is what fills the header; the FLast fields set above must already be in
        // place before it.
        form->btnAdd->click();
        EXPECT_EQ(form->FAction, QChar('A'));
        EXPECT_EQ(form->pOprHint->text(), "新建记录");
        EXPECT_EQ(form->eStorePos_ID->text(), c.store);
        // The payment mode starts at "1" in every case, whatever the switches or the last bill
        // say.
        EXPECT_EQ(form->eAmtMode_ID->text(), "1");
        EXPECT_EQ(form->eoBizType_ID->text(), c.bizType);
        EXPECT_EQ(form->eOut_Tax->currentText(), c.tax);
        EXPECT_EQ(form->eOut_Date->date(), c.date);
        EXPECT_EQ(form->eOutBase_No->text(), c.number);
        EXPECT_EQ(form->eClient_ID2->text(), c.client);
        EXPECT_EQ(form->eClient_Name->text(), c.clientName);
        // NoOutNoIni keeps the number back when the date changes, too.
        form->eOut_Date->setDate(QDate(2006, 3, 5));
        // Moving the date to 2006-03-05 renumbers the bill as 0603 plus 00001. When the case
        // expected no number (NoOutNoIni), it must stay empty.
        EXPECT_EQ(form->eOutBase_No->text(), c.number.isEmpty() ? "" : "060300001");
    }
}

// The client type of a new bill: the last one used in sales, a branch or
// internal type turned into the ordinary one, distribution's own, and the
// walk-in client when clients are hidden (made once, never in transfers).
TEST_F(OutMemoNew, TheClientTypeAndTheWalkInClient) {
    // remembered is written to ClientType_ID.emd in the workstation folder. Types 02 and 04 come
    // back as 01, and only 03 is kept. A return ignores the file and gets type 01 with business
    // type 5 locked. Distribution gets 02. Hidden clients bring in walk-in client gr001, except in
    // a transfer, which leaves the client and its type empty.
    const struct {
        const char* label;
        QChar outKind;
        QString billType;
        QByteArray remembered; // ClientType_ID.emd, none when empty
        bool hideClients;
        QString clientType, client, bizType;
        bool bizTypeEnabled;
    } cases[] = {
        {"sales, remembered 03", 'N', "1", "03\n", false, "03", "", "2", true},
        {"sales, remembered 02", 'N', "1", "02\n", false, "01", "", "2", true},
        {"sales, remembered 04", 'N', "1", "04\n", false, "01", "", "2", true},
        {"sales, nothing remembered", 'N', "1", "", false, "01", "", "2", true},
        {"return reads no remembered type", 'Y', "4", "03\n", false, "01", "", "5", false},
        {"distribution", 'D', "5", "03\n", false, "02", "", "1", true},
        {"clients hidden", 'N', "1", "03\n", true, "01", "gr001", "2", true},
        {"clients hidden, transfer", 'K', "2", "", true, "", "", "1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TSysPara = TSysParaRecord();
        // PF8 is the switch that hides clients; ViewBizType is on in every case, so the business
        // type field is filled and can be checked.
        TSysPara.PF8 = c.hideClients ? "Y" : "";
        TSysPara.ViewBizType = "Y";
        // Removing the file first keeps a previous case's remembered type from reaching a case
        // that expects none.
        QFile::remove(ws.path("ClientType_ID.emd"));
        if (!c.remembered.isEmpty())
            ws.write("ClientType_ID.emd", c.remembered);
        auto form = openForm(c.outKind, c.billType);
        form->btnAdd->click();
        EXPECT_EQ(form->eClientType_ID->text(), c.clientType);
        EXPECT_EQ(form->eClient_ID2->text(), c.client);
        EXPECT_EQ(form->eoBizType_ID->text(), c.bizType);
        EXPECT_EQ(form->eoBizType_ID->isEnabled(), c.bizTypeEnabled);
        // A name is expected only when a walk-in client was filled in; otherwise the name stays
        // empty.
        EXPECT_EQ(form->eClient_Name->text(), c.client.isEmpty() ? "" : "普通个人客户");
    }
    // Two new bills with clients hidden made one walk-in client.
    EXPECT_EQ(committedText("select count(*) from aClient where Client_ID='gr001' and ComUnit_ID='01'"), "1");
    // With TSysPara reset, clients are shown again; New is clicked twice in a row on the same
    // form, and the type's name must still match cClientType's row for 01.
    TSysPara = TSysParaRecord();
    auto form = openForm('N', "1");
    form->btnAdd->click();
    form->btnAdd->click();
    EXPECT_EQ(form->eClientType_Name->text(),
              committedText("select ClientType_Name from cClientType where ClientType_ID='01'"));
}

// The handler and the checkers come from the unit's newest row, each field
// only when shown; the operator is the handler with HandleManIsOpr; the
// remark follows AutoRemarkOut.
TEST_F(OutMemoNew, PeopleAndRemarkComeFromTheNewestRow) {
    // The newest row of unit 01 by Order_ID (7); every expected handler, checker, keeper and
    // remark comes from it.
    database.exec("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Out_Name,Chk_Man,Keep_Man,"
                  "OutRemark) values('01',7,'X7',1,'老王','老李','老赵','月底')");
    // An older row of the same unit (Order_ID 5) that must lose to Order_ID 7.
    database.exec("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Out_Name,Chk_Man,Keep_Man,"
                  "OutRemark) values('01',5,'X5',1,'旧人','旧检','旧库','旧话')");
    // A higher Order_ID (9), but in unit 02, so it is never read for a bill of unit 01.
    database.exec("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Out_Name,Chk_Man,Keep_Man,"
                  "OutRemark) values('02',9,'Y9',1,'别家','别检','别库','别话')");
    // handlerEnabled is false only when HandleManIsOpr puts the operator's name into the handler
    // field and locks it.
    const struct {
        const char* label;
        Set set;
        QString handler, checker, keeper, remark;
        bool handlerEnabled;
    } cases[] = {
        {"handler shown", {}, "老王", "", "", "", true},
        {"checker shown", on(&TSysParaRecord::ViewChkMan), "老王", "老李", "", "", true},
        {"handler hidden, keeper shown", [](TSysParaRecord& p) { p.HideHandleMan = p.ViewKeepMan = "Y"; }, "",
         "", "老赵", "", true},
        {"the operator handles", on(&TSysParaRecord::HandleManIsOpr), "店长", "", "", "", false},
        {"AutoRemarkOut", on(&TSysParaRecord::AutoRemarkOut), "老王", "", "", "月底", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto form = openWith(c.set, 'N', "1");
        form->btnAdd->click();
        EXPECT_EQ(form->eOut_Name->text(), c.handler);
        EXPECT_EQ(form->eOut_Name->isEnabled(), c.handlerEnabled);
        EXPECT_EQ(form->eChk_Man->text(), c.checker);
        EXPECT_EQ(form->eKeep_Man->text(), c.keeper);
        EXPECT_EQ(form->eOutRemark->text(), c.remark);
    }
}

// An operator other than ADMIN who holds "WB" enters today's bills only.
TEST_F(OutMemoNew, TheRestrictionWBFixesTheDateToToday) {
    // Only a non-admin operator holding WB is held to today's date with the field locked. The
    // lowercase "admin" case expects the same exemption as ADMIN, and without WB the login date
    // stays editable.
    const struct {
        QString operatorId;
        bool holdsWB;
        QDate date;
        bool enabled;
    } cases[] = {
        {"007", true, QDate::currentDate(), false},
        {"007", false, QDate(2006, 1, 20), true},
        {"admin", true, QDate(2006, 1, 20), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.operatorId + (c.holdsWB ? " WB" : "")).toStdString());
        TsOperator.Operator_ID = c.operatorId;
        // Every right but WB is granted, so only the case's WB answer decides the date. The lambda
        // captures c by reference, which stays valid for the whole iteration.
        bindings().rightCheck = [&c](const QString& code) { return code == "WB" ? c.holdsWB : true; };
        auto form = openForm('N', "1");
        form->btnAdd->click();
        EXPECT_EQ(form->eOut_Date->date(), c.date);
        EXPECT_EQ(form->eOut_Date->isEnabled(), c.enabled);
    }
}

// The workstation's last whole-bill discount and traffic mode, and the days
// until payment.
TEST_F(OutMemoNew, TheWorkstationsHeldValuesFillTheirShownFields) {
    TSysPara.ViewTraffic = "Y";
    TSysPara.ViewGetDays = "Y";
    {
        // With no APara.ini, the shown fields fall back to a discount of 1.0, no traffic mode and
        // 90 days until payment.
        auto form = openForm('N', "1");
        form->btnAdd->click();
        EXPECT_EQ(form->eTotalOut_Agio->text(), "1.0");
        EXPECT_EQ(form->eTrafficMode_ID->text(), "");
        EXPECT_EQ(form->eGet_Days->text(), "90");
    }
    // The [Hold] section holds the workstation's last discount and traffic mode. Forgetting the
    // cached file afterwards makes the next form read the new values instead of the ones loaded
    // above.
    ws.write("APara.ini", "[Hold]\nTotalOut_Agio=0.95\nTrafficMode_ID=2\n");
    TDBVar::ForgetAParaFile();
    auto form = openForm('N', "1");
    form->btnAdd->click();
    EXPECT_EQ(form->eTotalOut_Agio->text(), "0.95");
    EXPECT_EQ(form->eTrafficMode_ID->text(), "2");
}

// The key help: the cash keys with the cash panel, the discount column's
// range, the two lines of a return and the repair lines of product kind 4.
TEST_F(OutMemoNew, TheHelpNamesTheKeysOfTheMode) {
    // Each fragment is matched exactly, with its spacing and \r\n endings, so any change to the
    // help text must be made here too.
    const QString cash = "F1：              收现\r\n";
    const QString common =
        "F2：              弹出代码选择框\r\nF5：              保存\r\nF4：              锁定屏幕\r\n";
    const QString discount = "折扣：              范围为 0 到 1，如：0.8 表示打 8 折\r\n";
    const QString ret = "换货时请先退货，然后再新建所需要的货物。\r\n退货时数量必须录入负数。";
    const QString repair = "\r\n维修费请录在出库配件明细之后";
    const struct {
        const char* label;
        QChar outKind;
        QString billType;
        char kind;
        bool cashPanel;
        QStringList has, hasNot;
    } cases[] = {
        {"sales", 'N', "1", '1', false, {common, discount}, {cash, ret, repair}},
        {"desk", 'N', "1", '1', true, {cash, common}, {ret}},
        {"return", 'Y', "4", '1', false, {common, ret}, {cash, repair}},
        {"repair", 'N', "1", '4', false, {common, repair}, {ret}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TSysPara = TSysParaRecord();
        // ProductKind '4' is the one that adds the repair line to the help.
        TSysPara.ProductKind = QLatin1Char(c.kind);
        auto form = openForm(c.outKind, c.billType);
        // The visibility of pCharge, the cash panel, alone decides whether the F1 cash key is
        // listed.
        form->pCharge->setVisible(c.cashPanel);
        messages.port.shown.clear();
        // The recorded prompt is answered with OK so the help box returns at once, and exactly one
        // box must have been shown.
        messages.port.answer(ui::AnswerOk);
        form->findChild<QAction*>("NHelp")->trigger();
        ASSERT_EQ(messages.port.shown.size(), 1);
        EXPECT_EQ(messages.port.shown[0].caption, "帮助");
        const QString text = messages.port.shown[0].text;
        for (const QString& line : c.has)
            EXPECT_TRUE(text.contains(line)) << line.toStdString();
        for (const QString& line : c.hasNot)
            EXPECT_FALSE(text.contains(line)) << line.toStdString();
    }
}

// Which grid menu items the menu offers as it pops up.
TEST_F(OutMemoNew, TheGridMenuOffersWhatTheCellAndTheSwitchesAllow) {
    // Each case names one menu item and a cell. visible is what the pop-up handler should set, and
    // enabled is checked only together with visible, as the comment below the loop says.
    const struct {
        const char* label;
        Set set;
        QString billType;
        QChar action;
        int col;
        bool goods;
        QString operatorId;
        const char* item;
        bool visible, enabled;
    } cases[] = {
        {"paste in the remark", {}, "1", 'A', outmemo::iRow_Remark, false, "", "NPaste", true, true},
        {"no paste elsewhere", {}, "1", 'A', outmemo::iNum, false, "", "NPaste", false, true},
        {"services", {}, "1", 'A', 1, false, "", "NSelFW", true, true},
        {"HideFWItem", on(&TSysParaRecord::HideFWItem), "1", 'A', 1, false, "", "NSelFW", false, true},
        {"split on a line", on(&TSysParaRecord::BreakToTiny), "1", 'A', 1, true, "", "NSplitNum", true, true},
        {"split without goods", on(&TSysParaRecord::BreakToTiny), "1", 'A', 1, false, "", "NSplitPrice", true,
         false},
        {"no split in returns", on(&TSysParaRecord::BreakToTiny), "4", 'A', 1, true, "", "NSplitNum", false,
         true},
        {"zeroing in a new bill", {}, "1", 'A', 1, true, "ADMIN", "NZero", false, true},
        {"zeroing in a modify", {}, "1", 'E', 1, true, "007", "NZero", true, true},
        {"zeroing with reservations", on(&TSysParaRecord::ViewHold), "1", 'E', 1, true, "007", "NZero", false,
         true},
        {"zeroing with reservations, ADMIN", on(&TSysParaRecord::ViewHold), "1", 'E', 1, true, "ADMIN",
         "NZero", true, true},
        {"category pick", {}, "1", 'A', 1, false, "", "NSelByType", true, true},
        {"category pick under OutArith B", [](TSysParaRecord& p) { p.OutArith = "B"; }, "1", 'A', 1, false,
         "", "NSelByType", false, true},
        {"category pick on a saved line", {}, "1", 'E', 1, true, "", "NSelByType", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TsOperator.Operator_ID = c.operatorId;
        auto form = openWith(c.set, 'N', c.billType);
        form->FAction = c.action;
        // Blank goods and order-id cells make row 1 an empty line; "A01" and "12" make it a line
        // with goods.
        form->StringGrid1->setCell(outmemo::iID, 1, c.goods ? "A01" : "");
        form->StringGrid1->setCell(outmemo::iOrder_ID, 1, c.goods ? "12" : "");
        form->StringGrid1->setRow(1);
        form->StringGrid1->setCol(c.col);
        // Emitting aboutToShow runs the menu's preparing handler without showing a menu on screen.
        emit form->PopupMenu1->aboutToShow();
        const QAction* item = form->findChild<QAction*>(c.item);
        EXPECT_EQ(item->isVisible(), c.visible);
        // A hidden item is disabled with it.
        EXPECT_EQ(item->isEnabled(), c.visible && c.enabled);
    }
}

// F7 opens the drawer from the cash panel with the right "Y1"; Alt+R and a
// new bill at the desk reach the hooks the clinic and the desk fill.
TEST_F(OutMemoNew, TheDrawerKeyAndTheLaterHooks) {
    // Overrides the two hooks with counters, so the test can see whether the window reached them.
    struct Recording : TOutMemo_F {
        Recording() : TOutMemo_F("TOutMemo_F") {}
        void PosNewBill() override { ++desk; }
        void RegisterRecipe() override { ++recipes; }
        int desk = 0;
        int recipes = 0;
    };
    int drawers = 0;
    // The drawer binding only counts openings, so nothing outside the test is driven.
    bindings().openCashBox = [&drawers] { ++drawers; };
    const struct {
        bool cashPanel;
        bool right;
        int drawers;
    } cases[] = {{true, true, 1}, {true, false, 0}, {false, true, 0}};
    for (const auto& c : cases) {
        drawers = 0;
        // Every right but Y1 is granted; Y1 follows the case.
        bindings().rightCheck = [&c](const QString& code) { return code != "Y1" || c.right; };
        Recording form;
        form.pCharge->setVisible(c.cashPanel);
        QTest::keyClick(&form, Qt::Key_F7);
        EXPECT_EQ(drawers, c.drawers);
    }
    Recording form;
    // Alt+R reaches RegisterRecipe once.
    QTest::keyClick(&form, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(form.recipes, 1);
    form.btnAdd->click();
    // Without PosMode, New does not reach PosNewBill.
    EXPECT_EQ(form.desk, 0);
    // New is offered again once the bill is dropped.
    form.btnCancel->click();
    // After Cancel drops the bill, setting PosMode to "Y" makes the next New call the desk hook
    // once.
    form.setProperty("PosMode", "Y");
    form.btnAdd->click();
    EXPECT_EQ(form.desk, 1);
}

// A typed header code shows its name (an empty code none, a store of another
// unit none); a pick fills code and name.
TEST_F(OutMemoNew, TheHeaderCodesShowTheirNamesTypedOrPicked) {
    // Store 2 belongs to unit 01 and store 3 to unit 02, so typing "3" must show no name.
    database.exec("insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01',2,'二号库')");
    database.exec("insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('02',3,'分店库')");
    database.exec("insert into cAmtMode(AmtMode_ID,AmtMode_Name) values(91,'转账')");
    database.exec("insert into cTrafficMode(TrafficMode_ID,TrafficMode_Name) values('7','快递')");
    auto form = openForm('N', "1");
    form->btnAdd->click();
    // A code typed with a quote in it ("9'1") must match no payment mode and leave the name empty.
    const struct {
        TComboSMEdit* code;
        TSMEdit* name;
        QString typed, shown;
    } cases[] = {
        {form->eStorePos_ID, form->eStorePos_Name, "2", "二号库"},
        {form->eStorePos_ID, form->eStorePos_Name, "3", ""},
        {form->eStorePos_ID, form->eStorePos_Name, "", ""},
        {form->eAmtMode_ID, form->eAmtMode_Name, "91", "转账"},
        {form->eAmtMode_ID, form->eAmtMode_Name, "9'1", ""},
        {form->eTrafficMode_ID, form->eTrafficMode_Name, "7", "快递"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Setting the name to "old" first shows that typing rewrites it, including to empty when
        // nothing matches.
        c.name->setText("old");
        c.code->setText(c.typed);
        EXPECT_EQ(c.name->text(), c.shown);
    }

    // RecordingPopups answers the next pick with the planned row and records the request, whose
    // SQL the checks below read.
    RecordingPopups popups;
    popups.planRow({"2", "二号库"});
    form->eStorePos_ID->OnBtnClick();
    // The store pick is limited to unit 01.
    EXPECT_TRUE(popups.last().request.sql.contains(" and ComUnit_ID='01' "))
        << popups.last().request.sql.toStdString();
    EXPECT_EQ(form->eStorePos_ID->text(), "2");
    EXPECT_EQ(form->eStorePos_Name->text(), "二号库");
    // An unpaid bill has received nothing.
    form->eOReal_Amt->setText("100");
    popups.planRow({"5", "未付"});
    form->eAmtMode_ID->OnBtnClick();
    EXPECT_EQ(form->eAmtMode_ID->text(), "5");
    EXPECT_EQ(form->eOReal_Amt->text(), "");
    // The salesman: a client's salesman of the unit, or an employee's name.
    popups.planRow({"小张"});
    form->eCo_Seller->OnBtnClick();
    EXPECT_EQ(form->eCo_Seller->text(), "小张");
    EXPECT_TRUE(popups.last().request.sql.contains("ComUnit_ID='01'"));
    // With SellerFromStuff, the pickers are registered again, and the second column of the picked
    // row, the employee's name, fills the field.
    TSysPara.SellerFromStuff = "Y";
    registerPickers();
    popups.planRow({"12", "王五"});
    form->eCo_Seller->OnBtnClick();
    EXPECT_EQ(form->eCo_Seller->text(), "王五");
}

// A transfer's destination store is picked among the unit's other stores;
// the pick enables the import from a stock-in bill and moves on to the
// paper number, as Enter does; emptied, it shows no name.
TEST_F(OutMemoNew, TheDestinationStoreIsPickedNeverTheSourceStore) {
    // Store 1 of unit 01 is written whether or not it already exists; it serves as the transfer's
    // source store.
    database.exec(
        "update or insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01',1,'一号库')");
    database.exec("insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01',2,'二号库')");
    auto form = openForm('K', "2");
    // The window is shown and made active so that the focus checks below read real focus.
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->btnAdd->click();
    form->eStorePos_ID->clear();
    form->eStorePos_ID->setText("1");
    ASSERT_FALSE(form->eStorePos_Name->text().isEmpty());
    // Before a destination is chosen, the import from a stock-in bill is disabled and the
    // destination code is read-only, so it can only be picked.
    EXPECT_FALSE(form->findChild<QAction*>("NLoadFromIn")->isEnabled());
    EXPECT_TRUE(form->eStorePos_ID2->isReadOnly());
    RecordingPopups popups;
    popups.planRow({"2", "二号库"});
    form->eStorePos_ID2->OnBtnClick();
    // The destination pick excludes the source store 1 and stays within unit 01.
    EXPECT_TRUE(popups.last().request.sql.contains(" and ComUnit_ID='01' and StorePos_ID<>'1' "))
        << popups.last().request.sql.toStdString();
    EXPECT_EQ(form->eStorePos_Name2->text(), "二号库");
    EXPECT_TRUE(form->findChild<QAction*>("NLoadFromIn")->isEnabled());
    // A completed pick moves the focus to the paper number, as Enter does on the same field below.
    EXPECT_EQ(QApplication::focusWidget(), form->eInvoice_No);
    form->eStorePos_ID2->setFocus();
    QTest::keyClick(form->eStorePos_ID2, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form->eInvoice_No);
    // Clearing the destination code also empties its name.
    form->eStorePos_ID2->clear();
    EXPECT_EQ(form->eStorePos_Name2->text(), "");
}

// Where the cursor goes: Enter in each header field, and a new bill's first
// field.
TEST_F(OutMemoNew, EnterMovesThroughTheHeaderInTheBillsOrder) {
    // from names the field that gets Enter; to is the widget that must then hold the focus.
    const struct {
        const char* label;
        Set set;
        const char* from; // empty: where a new bill starts
        const char* to;   // "StringGrid1": the line grid
    } cases[] = {
        {"new bill", {}, "", "eClient_ID2"},
        {"new bill, concise", [](TSysParaRecord& p) { p.SysModel = 1; }, "", "mClient_Name"},
        {"date", {}, "eOut_Date", "eStorePos_ID"},
        {"date, one store a line", on(&TSysParaRecord::MutiStoreOut), "eOut_Date", "eInvoice_No"},
        {"store", {}, "eStorePos_ID", "eLeaguer_Card"},
        {"store, no cards", on(&TSysParaRecord::PF6), "eStorePos_ID", "eClientType_ID"},
        {"store, no client type", on(&TSysParaRecord::OutHideClientType), "eStorePos_ID", "eInvoice_No"},
        {"paper number", {}, "eInvoice_No", "eAmtMode_ID"},
        {"payment mode", {}, "eAmtMode_ID", "StringGrid1"},
        {"payment mode, business type shown", on(&TSysParaRecord::ViewBizType), "eAmtMode_ID",
         "eoBizType_ID"},
        {"salesman", on(&TSysParaRecord::ViewSeller), "eCo_Seller", "eInvoice_No"},
        {"supervision code", [](TSysParaRecord& p) { p.ProductKind = '1'; }, "eMediFlow_Code", "StringGrid1"},
        {"supervision code, receiver shown",
         [](TSysParaRecord& p) { p.ProductKind = '1', p.ViewReceiveMan = "Y"; }, "eMediFlow_Code",
         "eReceive_Man"},
        {"receiver", on(&TSysParaRecord::ViewReceiveMan), "eReceive_Man", "StringGrid1"},
    };
    // Enter on an empty code opens its list first; nothing is chosen here.
    RecordingPopups popups;
    // The shared popups object covers every case, since Enter on an empty code opens its list
    // before moving on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto form = openWith(c.set, 'N', "1");
        if (TSysPara.SysModel == 1)
            form->mClient_Name->show(); // the clients' face shows it in the concise interface
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->btnAdd->click();
        // An empty from skips the key, so the check reads where New left the cursor.
        if (*c.from) {
            auto* from = form->findChild<QWidget*>(c.from);
            from->setFocus();
            QTest::keyClick(from, Qt::Key_Return);
        }
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        auto* to = form->findChild<QWidget*>(c.to);
        // The focus may rest on a child of the target, such as the grid's cell editor, so a
        // descendant also counts.
        EXPECT_TRUE(focus == to || to->isAncestorOf(focus)) << focus->objectName().toStdString();
    }
}

// The repair fields follow the call only for the car-repair product kind.
TEST_F(OutMemoNew, TheRepairFieldsShowOnlyForCarRepair) {
    // Kind '4' shows the repair fields and kind '1' does not; the loop runs both under the same
    // calls.
    for (const char kind : {'4', '1'}) {
        SCOPED_TRACE(kind);
        TSysPara.ProductKind = QLatin1Char(kind);
        TOutMemo_F form("TOutMemo_F");
        // Even when asked to show them, the car fields appear only for kind '4'.
        form.ShowCarFields(true);
        EXPECT_EQ(form.eCar_Type->isVisibleTo(&form), kind == '4');
        EXPECT_EQ(form.cbCarMemo->isVisibleTo(&form), kind == '4');
        form.ShowCarFields(false);
        // Hiding drops the drawing person's field, while the car number keeps following the kind.
        EXPECT_FALSE(form.eDrawMate_Man->isVisibleTo(&form));
        EXPECT_EQ(form.eCar_No->isVisibleTo(&form), kind == '4'); // the car number stays
    }
    TOutMemo_F form("TOutMemo_F");
    // Ticking the car memo grows the car panel from 26 to 51 pixels high, and unticking shrinks it
    // back.
    form.cbCarMemo->setChecked(true);
    EXPECT_EQ(form.pCar->height(), 51);
    form.cbCarMemo->setChecked(false);
    EXPECT_EQ(form.pCar->height(), 26);
}

// With auditing on a new bill is "未审核" and its audit box locked; in the
// concise interface the last bill's client comes back by name.
TEST_F(OutMemoNew, TheAuditBoxAndTheConciseClientName) {
    auto audited = openWith(on(&TSysParaRecord::NeedAudit), 'N', "1");
    // 通过 is preset so the check proves that New resets the state to 未审核 and locks the box.
    audited->eAudit_State->setCurrentText("通过");
    audited->btnAdd->click();
    EXPECT_EQ(audited->eAudit_State->currentText(), "未审核");
    EXPECT_FALSE(audited->eAudit_State->isEnabled());

    auto concise = openWith([](TSysParaRecord& p) { p.SysModel = 1; }, 'N', "1");
    // In the concise interface, the restored client c1 shows by name in mClient_Name, not as a
    // code.
    concise->FLastClient_ID2 = "c1";
    concise->btnAdd->click();
    EXPECT_EQ(concise->mClient_Name->text(), "甲公司");
}
