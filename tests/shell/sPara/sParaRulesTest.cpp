// The checks on OK and the rules that couple the controls of the parameter
// dialog, whether the user clicks or the dialog loads a value.

#include "core/controls/ComboSMEdit.h"
#include "shell/sPara/ParaFixture.h"
#include "support/ScriptedFileDialogs.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>

namespace {

class ParaRulesTest : public ParaFixture {
  protected:
    // Gives the object name of the current page. The tests use it to see which page a refused OK
    // moves to.
    QString currentTab(TsPara_F& form) { return form.PageControl1->currentWidget()->objectName(); }
};

TEST_F(ParaRulesTest, ABlankTitleKeepsTheFormOpenWhicheverWayItIsLeft) {
    struct Case {
        const char* list;
        const char* message;
    };
    for (const Case c :
         {Case{"eGoodsTitle", "商品称谓不能为空！"}, Case{"eSellerTitle", "业务员称谓不能为空！"}}) {
        for (const char* way : {"OK", "取消", "close"}) {
            SCOPED_TRACE(std::string(c.list) + " " + way);
            const auto form = open();
            QSignalSpy closed(form.get(), &ui::Form::closed);
            // pick types the blanks into the editable list, so the title really is blank when the
            // form is left.
            pick(*form, c.list, "  ");
            messages.port.shown.clear();
            messages.port.answer(ui::AnswerOk);
            if (way == std::string("OK"))
                form->btnOKClick();
            else if (way == std::string("取消"))
                form->btnCancelClick();
            else
                form->close();
            // All three ways of leaving show the same single message and emit no closed signal.
            ASSERT_EQ(messages.port.shown.size(), 1);
            EXPECT_EQ(messages.port.shown[0].text, c.message);
            EXPECT_EQ(closed.count(), 0);
            // OK saves every key, so an empty SellerTitle shows nothing was saved at all.
            EXPECT_EQ(stored("SellerTitle"), "");
            // A title typed in lets it go.
            pick(*form, c.list, "物品");
            // Once a title is typed in, close succeeds and returns true.
            EXPECT_TRUE(form->close());
        }
    }
}

TEST_F(ParaRulesTest, TheFourLevelCatalogueChangesOnlyWhileNoGoodsButServiceItemsExist) {
    database.exec("insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag) "
                  "values('FW01','洗车','-','2006-01-20','Y')");
    // TSysPara.FourDir is loaded opposite to the tick, so every OK is a real change. With only
    // FW01 in aMaterial, the change is accepted both ways.
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        TSysPara.FourDir = on ? "N" : "Y";
        const auto form = open();
        check(*form, "cbFourDir", on);
        form->btnOKClick();
        EXPECT_EQ(form->modalResult(), ui::mrOk);
        EXPECT_EQ(stored("FourDir"), on ? "Y" : "N");
    }
    // With 0101 added, the same change is refused. The form stays open on the tsMaterial page and
    // FourDir remains N.
    database.exec("insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag) "
                  "values('0101','甲','-','2006-01-20','Y')");
    TSysPara.FourDir = "N";
    const auto form = open();
    check(*form, "cbFourDir", true);
    messages.port.answer(ui::AnswerOk);
    form->btnOKClick();
    EXPECT_EQ(form->modalResult(), ui::mrNone);
    const QString& goods = TSysPara.GoodsWord;
    // The message is built around TSysPara.GoodsWord, so it follows the product's word for goods.
    EXPECT_EQ(messages.port.shown.value(0).text,
              goods + "字典中已建立了" + goods + "代码，不能再更改目录级别！");
    EXPECT_EQ(currentTab(*form), "tsMaterial");
    EXPECT_EQ(stored("FourDir"), "N");
}

TEST_F(ParaRulesTest, OnlyTheWholesaleKindKeepsTheAuditSwitchesAndTurningOneOnPassesTheOldRows) {
    // For these three products, OK stores N for both audit switches even when they loaded as Y.
    for (const char* product : {"kestrix", "quentor", "sorvane"}) {
        SCOPED_TRACE(product);
        load(product);
        TSysPara.NeedAudit = TSysPara.Need_InAudit = "Y";
        open()->btnOKClick();
        EXPECT_EQ(stored("NeedAudit"), "N");
        EXPECT_EQ(stored("Need_InAudit"), "N");
    }
    load("zentavo");
    database.exec("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,Audit_State) "
                  "values('01',1,'XS1',1,'P1','N')");
    // Trimmed so any padding in the column does not affect the comparison.
    const auto outState = [this] { return committedText("select Audit_State from aOutMemo").trimmed(); };
    {
        const auto form = open();
        check(*form, "cbNeedAudit", true);
        form->btnOKClick();
    }
    // For zentavo, turning NeedAudit on moves the existing row's Audit_State from N to V.
    EXPECT_EQ(outState(), "V");
    database.exec("update aOutMemo set Audit_State='N'");
    // Already on, or switched off: the rows stay as they are.
    for (const bool on : {true, false}) {
        const auto form = open();
        check(*form, "cbNeedAudit", on);
        form->btnOKClick();
        EXPECT_EQ(outState(), "N");
    }
}

TEST_F(ParaRulesTest, OtherKindsThanRepairLeaveTheRepairSwitchesButWriteTheThreeEdits) {
    // Inserted before load, so Settle_Vis starts out stored as Y.
    database.exec("insert into sPaEx(Para_ID,Para_Name) values('Settle_Vis','Y')");
    load("kestrix");
    const auto form = open();
    for (const char* name : {"cbSettle_Vis", "cbWork_Price", "cbBigFixNo", "cbClientFixNo", "cbListMoreFix",
                             "cbOneFixToMutiOut", "cbRealSettle", "cbStore_Fix"})
        check(*form, name, true);
    form->edit("eCarNoPre")->setText("沪");
    form->edit("eSettleAgio")->setText("0.9");
    form->edit("eSettleWorkPrice")->setText("9");
    // For kestrix, Settle_Vis keeps the row it already had. The other seven repair switches get no
    // row at all, even though they are ticked. The car-number prefix and the two settle edits are
    // still written.
    form->btnOKClick();
    EXPECT_EQ(stored("Settle_Vis"), "Y");
    for (const char* key : {"Work_Price", "BigFixNo", "ClientFixNo", "ListMoreFix", "OneFixToMutiOut",
                            "RealSettle", "Store_Fix"})
        EXPECT_EQ(committedText(QString("select count(*) from sPaEx where Para_ID='%1'").arg(key)), "0")
            << key;
    EXPECT_EQ(stored("CarNoPre"), "沪");
    EXPECT_EQ(stored("SettleAgio"), "0.9");
    EXPECT_EQ(stored("SettleWorkPrice"), "9");
}

TEST_F(ParaRulesTest, APointsRateMustBeAbove0Point00001) {
    struct Case {
        const char* rate;
        bool accepted;
    };
    // Both 0 and an empty rate are refused: a message is shown, the form stays open on tsPara and
    // nothing is stored. 0.00002 is accepted and stored exactly as typed.
    for (const Case c : {Case{"0", false}, Case{"", false}, Case{"0.00002", true}}) {
        SCOPED_TRACE(c.rate);
        const auto form = open();
        form->edit("eScoreRate")->setText(c.rate);
        if (!c.accepted)
            messages.port.answer(ui::AnswerOk);
        form->btnOKClick();
        EXPECT_EQ(form->modalResult(), c.accepted ? ui::mrOk : ui::mrNone);
        if (!c.accepted) {
            EXPECT_EQ(messages.port.shown.last().text, TSysPara.GoodsWord + "会员积分比率不能小于等于0");
            EXPECT_EQ(currentTab(*form), "tsPara");
        }
        EXPECT_EQ(stored("ScoreRate"), c.accepted ? c.rate : "");
    }
}

TEST_F(ParaRulesTest, OutboundByBatchForcesItsFourEffects) {
    const auto form = open();
    // The four affected controls are first set against what batch outbound forces, so each effect
    // shows up as a change.
    check(*form, "cbPermitOut", true);
    check(*form, "cbViewBatch_No", false);
    form->button("rbMini")->setChecked(true);
    // Choosing batch outbound does four things. It unticks and hides cbPermitOut. It ticks and
    // hides cbViewBatch_No. It selects rbStadard and hides gbSysModel. It ticks and disables
    // cbListByBatNo. cbOutRidByClient stays visible.
    form->button("rbBatchOut")->setChecked(true);
    QCheckBox* permitOut = form->tick("cbPermitOut");
    EXPECT_FALSE(permitOut->isChecked());
    EXPECT_FALSE(form->shown(permitOut));
    EXPECT_TRUE(ticked(*form, "cbViewBatch_No"));
    EXPECT_FALSE(form->shown(form->tick("cbViewBatch_No")));
    EXPECT_TRUE(form->button("rbStadard")->isChecked());
    EXPECT_FALSE(form->shown(form->control("gbSysModel")));
    EXPECT_TRUE(ticked(*form, "cbListByBatNo"));
    EXPECT_FALSE(form->tick("cbListByBatNo")->isEnabled());
    EXPECT_TRUE(form->shown(form->tick("cbOutRidByClient")));
}

TEST_F(ParaRulesTest, NegativeStockQuestionsAndNoRestoresTheTick) {
    // This aAuditor row is what makes unticking PermitOut ask its question.
    database.exec("insert into aAuditor(ComUnit_ID,List_No,InWare_No,InvoiceState,In_Num,Out_Num) "
                  "values('01',1,'RK1','B',1,3)");
    TSysPara.PermitOut = "Y";
    database.exec("insert into sPaEx(Para_ID,Para_Name) values('PermitOut','Y')");
    {
        const auto form = open();
        form->PageControl1->setCurrentWidget(form->control("tsRemainNum"));
        // Answering No to the question puts the PermitOut tick back on.
        messages.port.answer(ui::AnswerNo);
        check(*form, "cbPermitOut", false);
        EXPECT_TRUE(messages.port.shown.value(0).text.startsWith("已经存在负库存数据"));
        EXPECT_TRUE(ticked(*form, "cbPermitOut"));
    }
    messages.port.shown.clear();
    database.exec("update sPaEx set Para_Name='N' where Para_ID='PermitOut'");
    TSysPara.PermitOut = "N";
    const auto form = open();
    // Turning negative stock on is asked about only at OK. A No keeps the form open on
    // tsRemainNum, and the stored N stays.
    check(*form, "cbPermitOut", true);
    messages.port.answer(ui::AnswerNo);
    form->btnOKClick();
    EXPECT_TRUE(messages.port.shown.value(0).text.startsWith("确实要允许负库存吗？"));
    EXPECT_EQ(form->modalResult(), ui::mrNone);
    EXPECT_EQ(currentTab(*form), "tsRemainNum");
    EXPECT_EQ(stored("PermitOut"), "N");
}

TEST_F(ParaRulesTest, HidingClientsHidesPointsAndPointsStayHiddenWhileClientsAre) {
    const auto form = open();
    // Hiding clients also ticks cbHideScore and hides the points-rate group.
    check(*form, "cbHideClient", true);
    EXPECT_TRUE(ticked(*form, "cbHideScore"));
    EXPECT_FALSE(form->shown(form->control("gbScoreRate")));
    messages.port.answer(ui::AnswerOk);
    // Unticking cbHideScore while clients are hidden is refused with one message, and the tick is
    // restored.
    check(*form, "cbHideScore", false);
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "隐含客户管理时，会员积分管理必须隐含！");
    EXPECT_TRUE(ticked(*form, "cbHideScore"));
}

TEST_F(ParaRulesTest, BatchNumbersAreEnteredEitherInboundOrOutbound) {
    load("quentor");
    const auto form = open();
    struct Case {
        const char* clicked;
        const char* other;
    };
    // Each case starts with the clicked box off and the other on. Ticking the clicked box then
    // unticks the other, in either direction.
    for (const Case c : {Case{"cbOBatchNo", "cbViewBatch_No"}, Case{"cbViewBatch_No", "cbOBatchNo"}}) {
        SCOPED_TRACE(c.clicked);
        check(*form, c.clicked, false);
        check(*form, c.other, true);
        check(*form, c.clicked, true);
        EXPECT_TRUE(ticked(*form, c.clicked));
        EXPECT_FALSE(ticked(*form, c.other));
    }
}

TEST_F(ParaRulesTest, LoadedValuesFollowTheirRulesAndSaveAsTheFormCodesThem) {
    // ComDivMode X loads as the remote-store button and is saved as K.
    TSysPara.ComDivMode = "X";
    TSysPara.SelfDef = "N";
    TSysPara.ChkListHideCN0 = "Y";
    // With ViewSeller off, cbSellerFromStuff is hidden and unticked, even though it loaded as Y.
    TSysPara.ViewSeller = "N";
    TSysPara.SellerFromStuff = "Y";
    TSysPara.HideFWItem = "Y";
    const auto form = open();
    EXPECT_TRUE(form->button("rbRemoteStore")->isChecked());
    EXPECT_TRUE(ticked(*form, "cbChkListHideCN0"));
    EXPECT_FALSE(form->shown(form->tick("cbSellerFromStuff")));
    EXPECT_FALSE(ticked(*form, "cbSellerFromStuff"));
    EXPECT_FALSE(form->shown(form->tick("cbSellPopFW")));
    // Empty lists get their defaults on OK; the report switch needs SelfDef.
    for (const char* name : {"ePosPageWidth", "eInUnitPriceType", "ePreRetailType", "ePreJobType"})
        form->list(name)->setCurrentIndex(-1);
    form->edit("ePreRetailPara")->clear();
    check(*form, "cbPrnSelfDefNo", true);
    // The four emptied lists are saved with their defaults, and the emptied PreRetailPara as 1.
    // cbPrnSelfDefNo is saved as N because SelfDef is N. InstallRole, never set, is saved as H.
    form->btnOKClick();
    EXPECT_EQ(stored("ComDivMode"), "K");
    EXPECT_EQ(stored("PrnSelfDefNo"), "N");
    EXPECT_EQ(stored("ChkListHideCN0"), "Y");
    EXPECT_EQ(stored("PosPageWidth"), "75mm");
    EXPECT_EQ(stored("InUnitPriceType"), "字典的进货价");
    EXPECT_EQ(stored("PreRetailType"), "字典的零售价");
    EXPECT_EQ(stored("PreJobType"), "字典的批发价");
    EXPECT_EQ(stored("PreRetailPara"), "1");
    EXPECT_EQ(stored("InstallRole"), "H");
}

TEST_F(ParaRulesTest, TheKindDecidesWhatIsShown) {
    struct Case {
        const char* product;
        bool repairTab, clinicTab, arithmetic, createDate;
    };
    // The repair tab appears only for quentor and the clinic tab only for kestrix. gbArith and
    // cbViewCreate_Date appear for kestrix and zentavo. Every product opens on tsPara.
    for (const Case c :
         {Case{"kestrix", false, true, true, true}, Case{"quentor", true, false, false, false},
          Case{"zentavo", false, false, true, true}, Case{"ombrant", false, false, false, false}}) {
        SCOPED_TRACE(c.product);
        load(c.product);
        const auto form = open();
        QTabWidget* tabs = form->PageControl1;
        EXPECT_EQ(tabs->isTabVisible(tabs->indexOf(form->control("tsFix"))), c.repairTab);
        EXPECT_EQ(tabs->isTabVisible(tabs->indexOf(form->control("tsReci"))), c.clinicTab);
        EXPECT_EQ(form->shown(form->control("gbArith")), c.arithmetic);
        EXPECT_EQ(form->shown(form->tick("cbViewCreate_Date")), c.createDate);
        EXPECT_EQ(currentTab(*form), "tsPara");
        EXPECT_TRUE(form->tick("cbCacuAgio")->text().endsWith("折扣"));
    }
}

TEST_F(ParaRulesTest, TheFolderButtonsOpenTheFolderDialogOnTheUserFolder) {
    ScriptedFileDialogsScope dialogs;
    TrSetup.UserFolder = ws.home();
    const auto form = open();
    dialogs.port.choose(ws.home() + "/bak");
    // These two edits are TComboSMEdit, and BtnClick runs their folder button. The dialog starts
    // in TrSetup.UserFolder, and the choice goes into the edit without changing UserFolder.
    static_cast<TComboSMEdit*>(form->edit("eAutoBakPath"))->BtnClick();
    EXPECT_EQ(dialogs.port.foldersAsked, QStringList{ws.home()});
    EXPECT_EQ(form->edit("eAutoBakPath")->text(), ws.home() + "/bak");
    EXPECT_EQ(TrSetup.UserFolder, ws.home());
    // An empty choice, as a cancelled dialog gives, leaves eUSER_DIR showing the user folder.
    dialogs.port.choose(QString());
    static_cast<TComboSMEdit*>(form->edit("eUSER_DIR"))->BtnClick();
    EXPECT_EQ(form->edit("eUSER_DIR")->text(), ws.home());
}

TEST_F(ParaRulesTest, TheDialogFitsAnOldScreenWithEveryPageWhole) {
    const auto form = open();
    form->show();
    // The shown dialog must fit within 800 by 600.
    EXPECT_LE(form->width(), 800);
    EXPECT_LE(form->height(), 600);
    QTabWidget* tabs = form->PageControl1;
    for (int index = 0; index < tabs->count(); ++index) {
        QWidget* page = tabs->widget(index);
        // Each page is made current first so it is laid out at its real size. Its minimum size
        // hint must then fit within that size.
        tabs->setCurrentIndex(index);
        EXPECT_LE(page->minimumSizeHint().width(), page->width()) << page->objectName().toStdString();
        EXPECT_LE(page->minimumSizeHint().height(), page->height()) << page->objectName().toStdString();
    }
}

} // namespace
