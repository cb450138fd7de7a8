// The outbound bill form: what the openers and the menu reach on it.

#include "OutMemoFixture.h"
#include "sales/OutMemo/OutMemoGrid.h"

#include "codes/Histories/Histories.h"
#include "codes/PopCode/PopCode.h"
#include "documents/Register.h"

#include "core/dialogs/ChildForm.h"
#include "core/ports/Bindings.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "shell/Menu/MainMenu.h"
#include "shell/Menu/MenuTable.h"
#include "support/EntryFormContract.h"
#include "support/FakeMainWindow.h"
#include "support/ServicesFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QMdiArea>
#include <QSignalSpy>
#include <QTest>

#include "../../shell/PickDialogs/WhenModal.h"

#include <functional>
#include <optional>

// Checks the form registered under this exact class name against the shared entry-form contract,
// so the name must match the registration.
TEST_F(OutMemoForm, OffersEveryComponentTheOpenersTouch) {
    ExpectEntryFormContract("TOutMemo_F");
}

// Every preset of the menu's five windows and of the cashier desk names
// something the form has; a preset that resolves nowhere is a step the
// window silently skips.
TEST_F(OutMemoForm, EveryPresetOfTheMenuAndTheDeskResolves) {
    using P = MenuPreset;
    // The cashier desk's steps in their order: cashier mode, the return hint hidden, bill type 1,
    // a new bill through btnAdd, then the face calls and the cash panel items.
    const QList<MenuPreset> desk = {
        {P::Property, "PosMode", "Y"}, {P::Hide, "lRetireHint"}, {P::Property, "BillType", "1"},
        {P::Click, "btnAdd"},          {P::Call, "SetPosFace"},  {P::Show, "pCharge"},
        {P::Show, "lPosSaleTitle"},    {P::Show, "NPosFaceSet"}, {P::Call, "ApplyPosFaceSet"}};
    // Each row pairs a menu item with the out kind, bill type and default quantity its presets
    // must produce. The return row NBI is the only one with kind Y, bill type 4 and a quantity of
    // -1.
    const struct {
        const char* item;
        QChar outKind;
        QString billType;
        QString defaultQty;
    } rows[] = {
        {"NBD", 'N', "1", "1"}, {"NBI", 'Y', "4", "-1"},     {"NBJ", 'D', "5", "1"},
        {"NBL", 'K', "2", "1"}, {"NMateBad", 'B', "3", "1"},
    };
    // For each row the command must name TOutMemo_F and carry the row's kind. The form is then
    // built under the command's instance name, and the command's own presets are applied to it.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.item);
        const MenuCommand* command = findMenuCommand(row.item);
        ASSERT_TRUE(command);
        EXPECT_EQ(QString(command->formClass), "TOutMemo_F");
        EXPECT_EQ(command->outKind, row.outKind);
        // This is set before construction, because the next check expects FOutState to equal it as
        // soon as the form is built.
        TDBVar::openKinds().OutKind = command->outKind;
        TOutMemo_F form(command->instance);
        EXPECT_EQ(form.FOutState, row.outKind);
        // An empty list means every preset resolved. Any name returned is a step the window would
        // skip without notice.
        EXPECT_EQ(applyMenuPresets(&form, command->presets), QStringList());
        // Both the property and the OutBillType member are compared, so setting the BillType
        // property must also update the member.
        EXPECT_EQ(form.property("BillType").toString(), row.billType);
        EXPECT_EQ(form.OutBillType, row.billType);
        EXPECT_EQ(form.property("DefaultQty").toString(), row.defaultQty);
    }
    // The desk is checked on a normal outbound form ('N') built under the bare class name, as the
    // desk itself is created.
    TDBVar::openKinds().OutKind = 'N';
    TOutMemo_F form("TOutMemo_F");
    EXPECT_EQ(applyMenuPresets(&form, desk), QStringList());
    // The PosMode preset "Y" must land in FIsPos. The shown cash panel, title and NPosFaceSet item
    // make up the desk's face.
    EXPECT_EQ(form.FIsPos, "Y");
    EXPECT_FALSE(form.pCharge->isHidden());
    EXPECT_FALSE(form.lPosSaleTitle->isHidden());
    EXPECT_TRUE(form.findChild<QAction*>("NPosFaceSet")->isVisible());
}

// The return hides the four items that take a paper into the bill, and
// nothing else.
TEST_F(OutMemoForm, ShowPaperMenusHidesTheFourPaperItemsTogether) {
    // Built under the return window's instance name, with only the ShowPaperMenus(false) call
    // applied to it.
    TOutMemo_F form("OutMemoDel_F");
    // CallFalse invokes the named method with false. The assert stops the test if the call did not
    // resolve, since the visibility checks below would then prove nothing.
    ASSERT_EQ(applyMenuPresets(&form, {{MenuPreset::CallFalse, "ShowPaperMenus"}}), QStringList());
    for (const char* name : {"NInforOutPrice", "NInforPact", "NInforHold", "NInforRecipe"})
        EXPECT_FALSE(form.findChild<QAction*>(name)->isVisible()) << name;
    // These items act as a control group: they must stay visible, which shows that the call hides
    // only the paper group.
    for (const char* name : {"NLoadFromIn", "NBuyHis", "NCacu", "NHelp"})
        EXPECT_TRUE(form.findChild<QAction*>(name)->isVisible()) << name;
}

// Each row of the layout by parameters: the control with the switch set and
// with nothing set.
TEST_F(OutMemoForm, TheParametersShowAndHideTheirControlsWhenTheFormIsBuilt) {
    using Set = std::function<void(TSysParaRecord&)>;
    // on builds a setter that puts "Y" into the given string field of the parameters record,
    // through a pointer to member.
    const auto on = [](QString TSysParaRecord::*field) {
        return Set([field](TSysParaRecord& p) { p.*field = "Y"; });
    };
    // kind builds a setter that puts the single character into ProductKind.
    const auto kind = [](char k) { return Set([k](TSysParaRecord& p) { p.ProductKind = QLatin1Char(k); }); };
    // both applies two setters in order, for cases where one switch changes another's effect, for
    // example ViewSeller together with PF8.
    const auto both = [](Set a, Set b) { return Set([a, b](TSysParaRecord& p) { a(p), b(p); }); };
    // A case with both expectations true shows the control whatever the switch, as in a transfer.
    // A case with both false hides the control in both builds, where the combination hides what
    // one switch alone shows.
    const struct {
        const char* label;
        Set set;
        QChar outKind;
        const char* control;
        bool withSwitch;
        bool without;
    } cases[] = {
        {"ProfitRidInvoice", on(&TSysParaRecord::ProfitRidInvoice), 'N', "cbIS_Invoice", true, false},
        {"OutViewInvoiceMemo", on(&TSysParaRecord::OutViewInvoiceMemo), 'N', "eInVoice_Type", true, false},
        {"the invoice kind brings the tick", on(&TSysParaRecord::OutViewInvoiceMemo), 'N', "cbIS_Invoice",
         true, false},
        {"HideCharge", on(&TSysParaRecord::HideCharge), 'N', "pCharge", false, true},
        {"MutiStoreOut", on(&TSysParaRecord::MutiStoreOut), 'N', "eStorePos_ID", false, true},
        {"MutiStoreOut in a transfer", on(&TSysParaRecord::MutiStoreOut), 'K', "lStorePos_ID", true, true},
        {"BreakToTiny", on(&TSysParaRecord::BreakToTiny), 'N', "NSplitNum", true, false},
        {"kind 3 recipes", kind('3'), 'N', "NInforRecipe", true, false},
        {"ViewPact", on(&TSysParaRecord::ViewPact), 'N', "NInforPact", true, false},
        {"ViewHold", on(&TSysParaRecord::ViewHold), 'N', "NHoldNum", true, false},
        {"ClientRemark", on(&TSysParaRecord::ClientRemark), 'N', "eClientRemark", true, false},
        {"HideAmtMode", on(&TSysParaRecord::HideAmtMode), 'N', "eAmtMode_Name", false, true},
        {"HideHandleMan", on(&TSysParaRecord::HideHandleMan), 'N', "eOut_Name", false, true},
        {"HideRealAmt", on(&TSysParaRecord::HideRealAmt), 'N', "eOReal_Amt", false, true},
        {"RidClientPrize", on(&TSysParaRecord::RidClientPrize), 'N', "eClientPriceSum", true, false},
        {"kind 1 prescriptions", kind('1'), 'N', "btnLoadRecHis", true, false},
        {"kind 5 supervision code", kind('5'), 'N', "eMediFlow_Code", true, false},
        {"ViewReceiveMan", on(&TSysParaRecord::ViewReceiveMan), 'N', "eReceive_Man", true, false},
        {"ViewGetDays", on(&TSysParaRecord::ViewGetDays), 'N', "eGet_Days", true, false},
        {"NeedAudit", on(&TSysParaRecord::NeedAudit), 'N', "pPactAudit", true, false},
        {"ViewTraffic", on(&TSysParaRecord::ViewTraffic), 'N', "cbTraffic_ToAmt", true, false},
        {"ViewOutTax", on(&TSysParaRecord::ViewOutTax), 'N', "eOut_Tax", true, false},
        {"ViewBizType", on(&TSysParaRecord::ViewBizType), 'N', "eoBizType_ID", true, false},
        {"OutHideClientType", on(&TSysParaRecord::OutHideClientType), 'N', "eClientType_ID", false, true},
        {"PF8 hides the client", on(&TSysParaRecord::PF8), 'N', "eClient_ID2", false, true},
        {"PF8 hides the client type", on(&TSysParaRecord::PF8), 'N', "eClientType_Name", false, true},
        {"ViewSeller", on(&TSysParaRecord::ViewSeller), 'N', "eCo_Seller", true, false},
        {"ViewSeller without clients", both(on(&TSysParaRecord::ViewSeller), on(&TSysParaRecord::PF8)), 'N',
         "NSaleMemo", false, false},
        {"PF6", on(&TSysParaRecord::PF6), 'N', "gbScore", false, true},
        {"CacuFitPrice", on(&TSysParaRecord::CacuFitPrice), 'N', "eFitPrice", true, false},
        {"ViewSaleProfit", on(&TSysParaRecord::ViewSaleProfit), 'N', "eSaleProfit", true, false},
        {"OutHisBuyAmt", on(&TSysParaRecord::OutHisBuyAmt), 'N', "eBuyAmtSum", true, false},
        {"a sum brings its panel", on(&TSysParaRecord::OutHisBuyAmt), 'N', "pBottom2", true, false},
        {"kind 4 repair panel", kind('4'), 'N', "btnCarFixQry", true, false},
        {"kind 4 settlement print", kind('4'), 'N', "btnPrintBan", true, false},
        {"kind 4 with Store_Fix", both(kind('4'), on(&TSysParaRecord::Store_Fix)), 'N', "btnPrintBan", false,
         false},
        {"kind 4 no receipt", kind('4'), 'N', "ePosPara", false, true},
        {"kind 2 no receipt", kind('2'), 'N', "btnPrnPos", false, true},
        {"ViewChkMan", on(&TSysParaRecord::ViewChkMan), 'N', "eChk_Man", true, false},
        {"ViewKeepMan", on(&TSysParaRecord::ViewKeepMan), 'N', "lKeep_Man", true, false},
        {"ViewAccMan", on(&TSysParaRecord::ViewAccMan), 'N', "eAcc_Man", true, false},
        {"OutReCheckMan", on(&TSysParaRecord::OutReCheckMan), 'N', "eCheck_Man2", true, false},
        {"OutViewAgio", on(&TSysParaRecord::OutViewAgio), 'N', "cbCacuAgio", true, false},
        {"CacuAgio", on(&TSysParaRecord::CacuAgio), 'N', "eTotalOut_Agio", false, true},
        {"HideTotalOutAgio", on(&TSysParaRecord::HideTotalOutAgio), 'N', "btnAgio", false, true},
        {"OutMemoTax", on(&TSysParaRecord::OutMemoTax), 'N', "btnSetTax", true, false},
    };
    // Each case builds two forms from fresh records. One has the switch and the case's out kind;
    // the other has default parameters and kind N. The two expectations tell a switch that shows a
    // control apart from one that hides it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // TSysPara is global, so it is reset before each build; otherwise the previous case's
        // switch would still be set.
        TSysPara = TSysParaRecord();
        TDBVar::openKinds().OutKind = c.outKind;
        c.set(TSysPara);
        TOutMemo_F withSwitch("TOutMemo_F");
        EXPECT_EQ(shown(withSwitch, c.control), c.withSwitch) << c.control;
        // The comparison form always uses kind 'N' and default parameters, whatever the case's
        // kind.
        TSysPara = TSysParaRecord();
        TDBVar::openKinds().OutKind = 'N';
        TOutMemo_F without("TOutMemo_F");
        EXPECT_EQ(shown(without, c.control), c.without) << c.control;
    }
    // Besides hiding eTotalOut_Agio, as the table shows, CacuAgio must also tick cbCacuAgio when
    // the form is built.
    TSysPara = TSysParaRecord();
    TSysPara.CacuAgio = "Y";
    EXPECT_TRUE(TOutMemo_F("TOutMemo_F").cbCacuAgio->isChecked());
}

// The modes, each opened as its opener opens it: the menu's five windows, as
// the program registers them, through the menu's opening steps, the
// stocktaking loss report and the prescription sale through the steps of
// their openers. Each opens with a new bill in entry: its caption, kind, bill
// type, default quantity and client type, and the controls the mode hides.
// The loss reports book to the unit's pseudo client, made by the first of
// them.
TEST_F(OutMemoForm, TheModesOpenWithANewBill) {
    using P = MenuPreset;
    // PermitOut is set to Y, as in every test here that runs a menu item. GoodsWord is the prefix
    // the stocktaking row's caption expects.
    TSysPara.PermitOut = "Y";
    TSysPara.GoodsWord = "商品";
    // The fake main window provides the child area the menu's windows open into. The test closes
    // them at its end.
    FakeMainWindow main;
    // The four items that ShowPaperMenus(false) hides together.
    const QStringList paperItems = {"NInforOutPrice", "NInforPact", "NInforHold", "NInforRecipe"};
    // The stocktaking form's and the clinic record's steps.
    const QList<MenuPreset> fromStocktaking = {
        {P::Property, "BillType", "3"}, {P::CallFalse, "ShowPaperMenus"},
        {P::Hide, "btnBill"},           {P::Hide, "btnQry"},
        {P::Click, "btnAdd"},           {P::Text, "eClientType_ID", "00"},
        {P::Call, "SetMateBadFace"}};
    // The prescription opener hides btnAdd and btnCancel yet still clicks btnAdd last. The case
    // expects the form to be in a new bill afterwards.
    const QList<MenuPreset> prescription = {{P::Property, "BillType", "1"},
                                            {P::Hide, "btnLoadRecHis"},
                                            {P::Hide, "NLoadFromIn"},
                                            {P::CallFalse, "ShowPaperMenus"},
                                            {P::Hide, "NQryToStore"},
                                            {P::Hide, "btnBill"},
                                            {P::Hide, "btnQry"},
                                            {P::Hide, "pCharge"},
                                            {P::Hide, "btnAdd"},
                                            {P::Hide, "btnCancel"},
                                            {P::Click, "btnAdd"}};
    // steps null means the menu row runs through runMenuItem. Otherwise the form is built directly
    // under instance and the steps are applied. hidden lists controls that must not be shown.
    const struct {
        const char* item; // a menu row, or the opener's caption
        const char* instance;
        const QList<MenuPreset>* steps;
        QChar outKind;
        QString caption;
        QString billType;
        QString defaultQty;
        QString clientType;
        std::optional<bool> retireHint; // the menu's rows set it
        bool lossFace;
        bool transferFace;
        QStringList hidden;
    } cases[] = {
        {"NBD", "OutMemoNew_F", nullptr, 'N', "销售出库", "1", "1", "01", false, false, false, {}},
        {"NBI", "OutMemoDel_F", nullptr, 'Y', "销售退货", "4", "-1", "01", true, false, false, paperItems},
        {"NBJ", "OutMemoPei_F", nullptr, 'D', "分店配货", "5", "1", "02", false, false, false, {}},
        {"NBL",
         "OutMemoKu_F",
         nullptr,
         'K',
         "库间调拨",
         "2",
         "1",
         "00",
         false,
         false,
         true,
         {"eClientType_ID"}},
        // The login's menu set-up puts the goods word before the item's caption.
        {"NMateBad",
         "OutMemoBao_F",
         nullptr,
         'B',
         "报损",
         "3",
         "1",
         "00",
         false,
         true,
         false,
         {"eClientType_ID", "eAmtMode_ID"}},
        {"商品报损",
         "TOutMemo_F",
         &fromStocktaking,
         'B',
         "商品报损",
         "3",
         "1",
         "00",
         {},
         true,
         false,
         paperItems + QStringList{"btnBill", "btnQry"}},
        {"处方直接销售出库",
         "TOutMemo_F",
         &prescription,
         'N',
         "处方直接销售出库",
         "1",
         "1",
         "01",
         {},
         false,
         false,
         paperItems + QStringList{"btnLoadRecHis", "NLoadFromIn", "NQryToStore", "btnBill", "btnQry",
                                  "pCharge", "btnAdd", "btnCancel"}},
    };
    // With steps, the out kind and PendingCaption are primed before construction and the form is
    // owned here. Without steps, the menu item runs and the form is looked up among the child
    // forms by its instance name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        std::unique_ptr<TOutMemo_F> modal;
        TOutMemo_F* form = nullptr;
        if (c.steps) {
            TDBVar::openKinds().OutKind = c.outKind;
            // The opener rows expect this pending caption to become the window title.
            TMVars::state().PendingCaption = c.caption;
            // The unique_ptr destroys the directly built form at the end of the iteration. The
            // menu's forms stay in the child area until it is closed at the end.
            modal = std::make_unique<TOutMemo_F>(c.instance);
            ASSERT_EQ(applyMenuPresets(modal.get(), *c.steps), QStringList());
            form = modal.get();
        } else {
            ASSERT_TRUE(runMenuItem(c.item));
            form = qobject_cast<TOutMemo_F*>(TMVars::FindChildForm(c.instance));
        }
        ASSERT_TRUE(form);
        EXPECT_EQ(form->windowTitle(), c.caption);
        EXPECT_EQ(form->FOutState, c.outKind);
        // Every mode must start in action 'A' with the new-record hint.
        EXPECT_EQ(form->FAction, QChar('A'));
        EXPECT_EQ(form->pOprHint->text(), "新建记录");
        EXPECT_EQ(form->OutBillType, c.billType);
        EXPECT_EQ(form->FDefOutNum, c.defaultQty);
        EXPECT_EQ(form->eClientType_ID->text(), c.clientType);
        if (c.retireHint) {
            // Only the menu rows check the hint, and NBI alone expects it shown.
            EXPECT_EQ(!form->lRetireHint->isHidden(), *c.retireHint);
        }
        // The loss face hides the amount field, fills the pseudo client's ID and name, and gives
        // the amount column a negative width. Other modes leave these untouched.
        EXPECT_EQ(form->eOShould_Amt->isHidden(), c.lossFace);
        // Both loss rows expect matebad001. The count after the loop checks that only one record
        // was created for it.
        EXPECT_EQ(form->eClient_ID2->text(), c.lossFace ? "matebad001" : "");
        EXPECT_EQ(!form->mClient_Name->isHidden(), c.lossFace);
        EXPECT_EQ(form->mClient_Name->text(), c.lossFace ? "商品报损" : "");
        EXPECT_EQ(form->StringGrid1->colWidth(outmemo::iAmt) < 0, c.lossFace);
        // The transfer face relabels the store field and shows the second store field. Both the
        // transfer and the loss faces hide the client name.
        EXPECT_EQ(form->lStorePos_ID->text(), c.transferFace ? "源仓库" : "仓库");
        EXPECT_EQ(!form->eStorePos_ID2->isHidden(), c.transferFace);
        EXPECT_EQ(form->eClient_Name->isHidden(), c.transferFace || c.lossFace);
        for (const QString& name : c.hidden)
            EXPECT_FALSE(shown(*form, name.toLatin1().constData())) << name.toStdString();
    }
    // Exactly one pseudo client row for unit 01, although two loss windows opened. It must be in
    // committed data, not only pending.
    EXPECT_EQ(committedText("select count(*) from aClient where Client_ID='matebad001' and ComUnit_ID='01'"),
              "1");
    // The concatenation checks the name and the client type 00 in one value.
    EXPECT_EQ(committedText("select Client_Name||ClientType_ID from aClient where Client_ID='matebad001'"),
              "商品报损00");
    // Closing every subwindow and then flushing deferred deletes removes the menu's forms before
    // the fixture resets parameters and bindings.
    main.childArea.closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Outside returns the default quantity follows HideDefOutNum when the form is
// shown; a return keeps the opener's "-1".
TEST_F(OutMemoForm, TheDefaultQuantityIsSetWhenTheFormIsShown) {
    // Cases trace the rule. Bill type 1 with HideDefOutNum "Y" turns the opener's "1" into empty.
    // Return type 4 keeps "-1" under "Y". Type 5 with "N" turns empty into "1".
    const struct {
        QString billType;
        QString hide;
        QString fromOpener;
        QString shown;
    } cases[] = {
        {"1", "", "", "1"},
        {"1", "Y", "1", ""},
        {"4", "Y", "-1", "-1"},
        {"5", "N", "", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.billType + " " + c.hide).toStdString());
        TSysPara.HideDefOutNum = c.hide;
        TOutMemo_F form("TOutMemo_F");
        // The properties are set after construction but before show, because the default is
        // expected to settle when the form is shown.
        form.setProperty("BillType", c.billType);
        form.setProperty("DefaultQty", c.fromOpener);
        form.show();
        EXPECT_EQ(form.property("DefaultQty").toString(), c.shown);
    }
}

// Cancel asks only while there is something to save: No keeps the bill, Yes
// (or nothing to save) empties the grid, clears the saved flag and leaves the
// window idle.
TEST_F(OutMemoForm, CancelAsksBeforeDroppingUnsavedInput) {
    // Each case gives the action, whether OK is enabled (something to save), the answer queued for
    // the box, the question expected, and whether the input is dropped. Action 'E' expects the
    // edit wording. The last case expects no box at all.
    const struct {
        QChar action;
        bool unsaved;
        int answer;
        QString question;
        bool dropped;
    } cases[] = {
        {'A', true, ui::AnswerNo, "确实要放弃当前录入的数据吗？", false},
        {'A', true, ui::AnswerYes, "确实要放弃当前录入的数据吗？", true},
        {'E', true, ui::AnswerYes, "确实要放弃当前所作的修改吗？", true},
        {'A', false, 0, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question.toStdString());
        TOutMemo_F form("TOutMemo_F");
        // When the input is kept, EditMode is expected to equal this action; when it is dropped,
        // '0'.
        form.FAction = c.action;
        // An enabled OK button is what counts as unsaved input; Cancel asks only then.
        form.btnOK->setEnabled(c.unsaved);
        form.btnAdd->setEnabled(false); // as a new bill leaves them
        form.pOprHint->setText("新建记录");
        form.StringGrid1->setCell(outmemo::iName, 1, "绿茶");
        form.eOutRemark->setText("午后");
        // The flag starts true, so the checks can see a drop clear it and a keep leave it alone.
        TDBVar::BillSaved = true;
        // The record of shown boxes is cleared so the count covers only this click. Any answer is
        // queued before the click raises its box.
        messages.port.shown.clear();
        if (c.answer)
            messages.port.answer(c.answer);
        form.btnCancel->click();
        ASSERT_EQ(messages.port.shown.size(), c.answer ? 1 : 0);
        if (c.answer) {
            EXPECT_EQ(messages.port.shown[0].text, c.question);
        }
        EXPECT_EQ(form.StringGrid1->cell(outmemo::iName, 1).isEmpty(), c.dropped);
        EXPECT_EQ(form.eOutRemark->text().isEmpty(), c.dropped);
        EXPECT_EQ(form.EditMode, c.dropped ? QChar('0') : c.action);
        EXPECT_EQ(TDBVar::BillSaved, !c.dropped);
        // Dropping re-enables btnAdd and shows the idle hint; keeping leaves both as the new bill
        // set them.
        EXPECT_EQ(form.btnAdd->isEnabled(), c.dropped);
        EXPECT_EQ(form.pOprHint->text() == "录入请点击新建", c.dropped);
    }
}

// Closing with unsaved input asks; Cancel keeps the window, No closes it and
// clears the saved flag.
TEST_F(OutMemoForm, ClosingWithUnsavedInputAsks) {
    // The form is shown so that isVisible reflects whether a close went through.
    TOutMemo_F form("TOutMemo_F");
    form.show();
    form.btnOK->setEnabled(true);
    // Cancel on the save question must keep the window open.
    messages.port.answer(ui::AnswerCancel);
    form.btnExit->click();
    EXPECT_TRUE(form.isVisible());
    // The flag is set just before the second close, so the check after it shows that No cleared
    // it.
    TDBVar::BillSaved = true;
    messages.port.answer(ui::AnswerNo);
    form.btnExit->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(TDBVar::BillSaved);
    // Both closes asked, and the second box carries the save question.
    ASSERT_EQ(messages.port.shown.size(), 2);
    EXPECT_EQ(messages.port.shown[1].text, "数据尚未保存，要保存吗？");
}

// In a new bill a change of date shows the number the bill would take on that
// date; outside a new bill the number stays.
TEST_F(OutMemoForm, ANewBillsDateShowsItsNextNumber) {
    // The default action is not 'A', so this first date change must leave the number empty.
    TOutMemo_F form("TOutMemo_F");
    form.eOut_Date->setDate(QDate(2006, 1, 20));
    EXPECT_EQ(form.eOutBase_No->text(), "");
    // Only a new bill recomputes its number. The expected numbers change with the month of the
    // date set, and each ends in the first sequence number.
    form.FAction = 'A';
    form.eOut_Date->setDate(QDate(2006, 2, 3));
    EXPECT_EQ(form.eOutBase_No->text(), "060200001");
    form.eOut_Date->setDate(QDate(2006, 3, 5));
    EXPECT_EQ(form.eOutBase_No->text(), "060300001");
}

// The form's own keys: F5 saves only while there is something to save; F1
// and F9 belong to the cash panel and do nothing without it.
TEST_F(OutMemoForm, TheFormsKeysReachTheirCommands) {
    // Each case gives the key, whether OK is enabled, whether the cash panel is visible, and how
    // many clicks btnOK and btnPrnPos must emit. A key reaches its command through the button's
    // click.
    const struct {
        const char* label;
        int key;
        bool okEnabled;
        bool cashPanel;
        int saves;
        int receipts;
    } cases[] = {
        {"F5 saves", Qt::Key_F5, true, false, 1, 0},
        {"F5 without input", Qt::Key_F5, false, false, 0, 0},
        {"F9 prints the receipt", Qt::Key_F9, true, true, 0, 1},
        {"F9 without the cash panel", Qt::Key_F9, true, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TOutMemo_F form("TOutMemo_F");
        form.btnOK->setEnabled(c.okEnabled);
        form.pCharge->setVisible(c.cashPanel);
        QSignalSpy saves(form.btnOK, &QPushButton::clicked);
        QSignalSpy receipts(form.btnPrnPos, &QPushButton::clicked);
        // The save's checks refuse the empty bill with their first box.
        if (c.saves > 0)
            messages.port.answer(ui::AnswerOk);
        // The key goes to the form itself, so it must be handled at form level rather than by a
        // focused control.
        QTest::keyClick(&form, Qt::Key(c.key));
        EXPECT_EQ(saves.count(), c.saves);
        EXPECT_EQ(receipts.count(), c.receipts);
    }
    // F1 must move focus to eAmt on the cash panel. The form is shown and made the active window
    // because focus checks need a visible, active window.
    TOutMemo_F form("TOutMemo_F");
    form.pCharge->show();
    form.show();
    QApplication::setActiveWindow(&form);
    QTest::keyClick(&form, Qt::Key_F1);
    EXPECT_TRUE(form.eAmt->hasFocus());
}

// A window takes only the name it registered off the open list: a modal desk
// captioned as the menu's sales window leaves that window listed.
TEST_F(OutMemoForm, ClosingTakesOnlyTheWindowsOwnNameOffTheOpenList) {
    TSysPara.PermitOut = "Y";
    FakeMainWindow main;
    // NBD opens the sales window, registered under OutMemoNew_F.
    ASSERT_TRUE(runMenuItem("NBD"));
    ASSERT_TRUE(TMVars::FindChildForm("OutMemoNew_F"));
    {
        // The desk takes the sales window's caption but is built under the class name. Closing it
        // must leave OutMemoNew_F listed.
        TMVars::state().PendingCaption = "销售出库";
        auto* desk = new TOutMemo_F("TOutMemo_F");
        desk->btnOK->setEnabled(false); // nothing to save: no question
        desk->show();
        desk->close();
        // Any deferred deletion of the desk runs now, before the list is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The sales window must still be found and keep its own caption.
    auto* sales = qobject_cast<TOutMemo_F*>(TMVars::FindChildForm("OutMemoNew_F"));
    ASSERT_TRUE(sales);
    EXPECT_EQ(sales->windowTitle(), "销售出库");
    // OK is disabled so that closing all windows raises no save question.
    sales->btnOK->setEnabled(false);
    main.childArea.closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Once the child area has closed it, the sales window's name is off the list.
    EXPECT_FALSE(TMVars::FindChildForm("OutMemoNew_F"));
}

// The cashier desk is the bill form itself, created by its class name: a new
// sale in cashier mode, modal, under the sales window's caption.
TEST_F(OutMemoForm, TheCashierDeskOpensTheBillFormInCashierMode) {
    TSysPara.PermitOut = "Y";
    QString seen;
    // The callback records the desk's state once it opens modally. It then closes the desk so that
    // the menu command can return.
    whenModal<TOutMemo_F>([&seen](TOutMemo_F* desk) {
        seen = QStringList{desk->objectName(),       desk->windowTitle(), QString(desk->FOutState),
                           desk->OutBillType,        desk->FIsPos,        QString(desk->FAction),
                           desk->eClient_ID2->text()}
                   .join('|');
        desk->btnOK->setEnabled(false); // nothing to save: no question
        desk->close();
    });
    ASSERT_TRUE(runMenuItem("NPosOut"));
    // Expected, in order: the class-name object name, the sales caption, kind N, bill type 1,
    // cashier mode Y, action A, and client gr001.
    EXPECT_EQ(seen, "TOutMemo_F|销售出库|N|1|Y|A|gr001");
    // Opening and closing the desk must raise no message box at all.
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

// F4 on a row of a goods' stock-out history opens that row's bill in the bill
// form, for browsing.
TEST_F(OutMemoForm, F4OnAStockOutHistoryRowBrowsesItsBill) {
    // The document forms are registered alongside the sales forms the fixture registered.
    registerDocuments();
    TsOperator.P1 = TsOperator.P2 = true;
    // The smallest data the history needs: goods G1, store 1 of unit 01, and one outbound row of
    // bill XS1 with bill type 1.
    database.exec("insert into aMaterial(Material_ID,Material_Name,MidType_ID,Use_Flag) "
                  "values('G1','阿莫西林','-','Y')");
    database.exec("insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01',1,'一库')");
    database.exec(
        "insert into aOutMemo(Order_ID,OutBase_No,OStorePos_ID,PerOut_Num,Out_UnitPrice,ComUnit_ID,"
        "Material_ID,RowNo,PerOut_Date,oBillType_ID) values(1,'XS1','1',2,10,'01','G1',1,'2006-01-05',1)");
    QString seen;
    // The modals nest. The history opens first, and triggering view-source inside it opens the
    // bill. Each callback closes its own window so the call around it returns.
    whenModal<TPopCode_F>([&seen](TPopCode_F* history) {
        // F4 must be view-source's shortcut, so triggering the action stands for pressing the key.
        EXPECT_EQ(history->NViewSour->shortcut(), QKeySequence(Qt::Key_F4));
        whenModal<TOutMemo_F>([&seen](TOutMemo_F* bill) {
            seen = QStringList{bill->windowTitle(), QString(bill->EditMode), bill->eOutBase_No->text(),
                               bill->StringGrid1->cell(outmemo::iID, 1)}
                       .join('|');
            bill->btnOK->setEnabled(false);
            bill->close();
        });
        history->NViewSour->trigger();
        history->btnCancel->click();
    });
    TDBVar::ShowGoodsStockOutHistory("G1", "阿莫西林", "1");
    // The browsed bill must have the browse caption, EditMode '0' (not an entry), number XS1 and
    // G1 in its first row.
    EXPECT_EQ(seen, "浏览出库单|0|XS1|G1");
}
