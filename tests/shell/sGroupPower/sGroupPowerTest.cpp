// The group rights window: what a save writes, what a load ticks, which
// boxes the installation shows, and a group still in use.

#include "shell/sGroupPower/sGroupPower.h"
#include "shell/sGroupPower/sGroupPowerSql.h"

#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/records/CodeResult.h"
#include "core/records/SysPara.h"
#include "shell/rights/FunctionCodes.h"

#include "support/QtPrinters.h"
#include "support/ServicesFixture.h"

#include <QCheckBox>
#include <QSqlQuery>
#include <QTabWidget>

#include <functional>

namespace {

// Each test gets its own shown TsGroupPower_F. The form is built only after the global TSysPara is
// reset to product kind '0' with the goods word 商品. The destructor resets TSysPara again, so no
// later test inherits these parameters.
class GroupWindowTest : public ServicesFixture {
  protected:
    GroupWindowTest() {
        TSysPara = TSysParaRecord();
        TSysPara.ProductKind = '0';
        TSysPara.GoodsWord = "商品";
        // The form reads TSysPara as it is built. The clinic test below builds a second window
        // after changing the kind and gets different pages, captions and boxes from this one.
        form = std::make_unique<TsGroupPower_F>();
        form->show();
    }
    ~GroupWindowTest() override { TSysPara = TSysParaRecord(); }

    // Reads a group's Function_ID rows through the copy connection, ordered by code and trimmed,
    // so comparisons ignore insert order and padding. The group text is pasted into the SQL as
    // given. A caller whose id holds a quote must pass it already doubled, as "G''2" below.
    QStringList storedCodes(const QString& group) {
        QStringList codes;
        QSqlQuery query(database.copy.connection());
        query.exec("select Function_ID from sGroupPower where Group_ID='" + group + "' order by Function_ID");
        while (query.next())
            codes << query.value(0).toString().trimmed();
        return codes;
    }
    // The picker hands back this group.
    void pickGroup(const QString& id, const QString& name) {
        // Replaces the operator-group picker so the next modify or delete takes this id and name
        // from TCodeResult.crFields[0] and [1] without asking anyone.
        bindings().PickOperatorGroup = [id, name](const QString&) {
            TCodeResult.crFields[0] = id;
            TCodeResult.crFields[1] = name;
        };
    }
    // Takes the list by value and returns a sorted copy, leaving the caller's list as it was.
    static QStringList sorted(QStringList codes) {
        codes.sort();
        return codes;
    }

    std::unique_ptr<TsGroupPower_F> form;
};

} // namespace

// Switches the SQL language to the "MS" kind before building the batches and switches back
// afterwards, so the other tests keep the default language.
TEST(GroupPowerSql, TheRightsBatchOnSqlServerIsOneStatementAfterAnother) {
    TrSetup.DBKind = "MS";
    TDBVar::FillSqlLang();
    // The quote in G'1 is doubled in every statement. The batch is one delete followed by one
    // insert per code, with only a space between statements and no separator.
    EXPECT_EQ(shell::BuildGroupRightsBatch("G'1", {"AA", "P1"}),
              "delete from sGroupPower where Group_ID='G''1' "
              "insert into sGroupPower(Group_ID,Function_ID)  values('G''1','AA' ) "
              "insert into sGroupPower(Group_ID,Function_ID)  values('G''1','P1' ) ");
    // Deleting a group clears its rights before its sGroup row, in the same single batch.
    EXPECT_EQ(shell::BuildGroupDeleteSql("G1"),
              "delete from sGroupPower where Group_ID='G1' delete from sGroup where Group_ID='G1' ");
    // Restores the default setup and refills the SQL language so no later test runs with the SQL
    // Server kind.
    TrSetup = TrSetupRecord();
    TDBVar::FillSqlLang();
    // A box named "c" plus a code stores that code. A box whose name starts with "cb" maps to an
    // empty code and is never written, as the next test shows for cbAU, cbXK and cbXL.
    EXPECT_EQ(shell::StoredCodeOfBox("cAU"), "AU");
    EXPECT_EQ(shell::StoredCodeOfBox("cbAU"), "");
}

// Without touching a single box, saving a new group writes 215 distinct codes. That is the 218
// boxes less the three cb boxes, which store no code.
TEST_F(GroupWindowTest, ANewGroupSavedAtOnceHoldsEveryCodeTheRestrictionsIncluded) {
    EXPECT_EQ(shell::functionBoxes().size(), 218);
    form->btnAddClick();
    // The id and name carry a quote and a semicolon, so the save must escape them rather than
    // letting them break the statement.
    form->eGroup_ID->setText("G'2");
    form->eGroup_Name->setText("全部;组'");
    form->btnOKClick();
    // A successful OK returns the window to mode '0'.
    ASSERT_EQ(form->EditMode, '0');
    EXPECT_EQ(committedText("select Group_Name from sGroup where Group_ID='G''2'"), "全部;组'");
    // The quote is doubled here because storedCodes pastes the group id into its query as given.
    QStringList codes = storedCodes("G''2");
    EXPECT_EQ(codes.size(), 215);
    // removeDuplicates returns how many entries it dropped, so 0 means no code was inserted twice.
    EXPECT_EQ(codes.removeDuplicates(), 0);
    int restrictions = 0;
    for (const QString& code : codes)
        restrictions += shell::rightKind(code) == shell::RightKind::Restriction;
    EXPECT_EQ(restrictions, 27);
}

TEST_F(GroupWindowTest, OneRowPerTickedBoxHiddenOnesIncludedAndTheThreeOddBoxesNeverKept) {
    // cVY is hidden for kind '0', yet below its tick is still saved. Hidden boxes are stored like
    // any other.
    ASSERT_TRUE(form->box("cVY")->isHidden()) << "the car orders are for the repair kind only";
    form->btnAddClick();
    // Clearing every box first means the six ticks below, plus whatever they couple in, are all
    // that gets saved.
    form->btnSelectNoneClick();
    for (const char* name : {"cAA", "cbAU", "cbXK", "cbXL", "cVY", "cWF"})
        form->box(name)->setChecked(true);
    // Ticking cWF also ticks cW6, so four codes are stored: AA, VY, W6 and WF. The three cb boxes
    // add nothing.
    EXPECT_TRUE(form->box("cW6")->isChecked()) << "WF ticks W6";
    form->eGroup_ID->setText("G2");
    form->eGroup_Name->setText("收银");
    form->btnOKClick();
    EXPECT_EQ(storedCodes("G2"), QStringList({"AA", "VY", "W6", "WF"}));

    // These rows are written straight to the table, outside the window, to show what a load does
    // with AU, XK and XL.
    database.exec("insert into sGroupPower (Group_ID, Function_ID) values ('G2', 'AU')");
    database.exec("insert into sGroupPower (Group_ID, Function_ID) values ('G2', 'XK')");
    database.exec("insert into sGroupPower (Group_ID, Function_ID) values ('G2', 'XL')");
    // After the load, the c boxes for AU, XK and XL come back ticked. The cb boxes ticked before
    // the save are not among the ticked ones.
    form->LoadGroupRights("G2");
    QStringList ticked;
    for (const shell::FunctionBox& entry : shell::functionBoxes()) {
        if (form->box(entry.box)->isChecked())
            ticked << entry.box;
    }
    EXPECT_EQ(sorted(ticked), QStringList({"cAA", "cAU", "cVY", "cW6", "cWF", "cXK", "cXL"}));
}

// Modify replaces the whole set. AA is unticked and P1 ticked, and afterwards only P1 remains, so
// the old rows are deleted before the new ones go in.
TEST_F(GroupWindowTest, ModifyReplacesTheRightsAndTheName) {
    database.exec("insert into sGroup (Group_ID, Group_Name) values ('G1', '旧')");
    database.exec("insert into sGroupPower (Group_ID, Function_ID) values ('G1', 'AA')");
    pickGroup("G1", "旧");
    form->btnModifyClick();
    // Modify loads the picked group's rights into the boxes and locks the id, leaving only the
    // name and the ticks to change.
    ASSERT_EQ(form->EditMode, 'E');
    EXPECT_TRUE(form->box("cAA")->isChecked());
    EXPECT_FALSE(form->box("cAB")->isChecked());
    EXPECT_FALSE(form->eGroup_ID->isEnabled());
    form->box("cAA")->setChecked(false);
    form->box("cP1")->setChecked(true);
    form->eGroup_Name->setText("新'");
    form->btnOKClick();
    EXPECT_EQ(storedCodes("G1"), QStringList({"P1"}));
    EXPECT_EQ(committedText("select Group_Name from sGroup where Group_ID='G1'"), "新'");
}

// G1 and G3 hold the same rights, but only G1 has an operator pointing at it through
// sOperator.Group_ID.
TEST_F(GroupWindowTest, AGroupInUseIsKeptAndAnUnusedOneGoesWithItsRights) {
    for (const char* group : {"G1", "G3"}) {
        database.exec(QString("insert into sGroup (Group_ID, Group_Name) values ('%1', '组')").arg(group));
        database.exec(
            QString("insert into sGroupPower (Group_ID, Function_ID) values ('%1', 'AA')").arg(group));
    }
    database.exec(
        "insert into sOperator (Operator_ID, Operator_Name, Pwd, Group_ID) values ('001', 'x', '', 'G1')");

    pickGroup("G1", "组");
    form->btnDelClick();
    // In delete mode the group's rights are shown ticked but disabled, so they can be seen but not
    // changed.
    ASSERT_EQ(form->EditMode, 'D');
    EXPECT_TRUE(form->box("cAA")->isChecked());
    EXPECT_FALSE(form->box("cAA")->isEnabled());
    // One Ok is queued for the refusal. Exactly one message then appears, which shows the in-use
    // check comes before any confirmation.
    messages.port.answer(ui::AnswerOk);
    form->btnOKClick();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "此操作员组下还有操作员，不能删除！");
    // The refused delete leaves both the group row and its rights as they were.
    EXPECT_EQ(committedText("select count(*) from sGroup where Group_ID='G1'"), "1");
    EXPECT_EQ(storedCodes("G1"), QStringList({"AA"}));
    // A Yes is queued for the cancel before it returns the window to mode '0'.
    messages.port.answer(ui::AnswerYes);
    form->btnCancelClick();
    EXPECT_EQ(form->EditMode, '0');

    pickGroup("G3", "组");
    form->btnDelClick();
    // For the unused group, the Yes confirms the delete. Both the sGroup row and its sGroupPower
    // rows go, as in the delete batch.
    messages.port.answer(ui::AnswerYes);
    form->btnOKClick();
    EXPECT_EQ(form->EditMode, '0');
    EXPECT_EQ(committedText("select count(*) from sGroup where Group_ID='G3'"), "0");
    EXPECT_TRUE(storedCodes("G3").isEmpty());
}

TEST_F(GroupWindowTest, EmptyIdOrNameIsRefused) {
    form->btnAddClick();
    form->eGroup_Name->setText("名");
    // Two Oks are queued because each of the two OK presses below is refused with its own message.
    messages.port.answer(ui::AnswerOk).answer(ui::AnswerOk);
    form->btnOKClick();
    form->eGroup_ID->setText("G4");
    form->eGroup_Name->clear();
    form->btnOKClick();
    ASSERT_EQ(messages.port.shown.size(), 2);
    EXPECT_EQ(messages.port.shown[0].text, "操作员组编号不能为空！");
    EXPECT_EQ(messages.port.shown[1].text, "操作员组名称不能为空！");
    // Neither refused press writes a group row.
    EXPECT_EQ(committedText("select count(*) from sGroup"), "0");
}

// GroupBoxShown decides a box's visibility from its name and the parameters alone, with no window
// involved. Each case starts from a default record of kind '0' and changes only what its set
// lambda touches.
TEST(GroupPowerVisibility, BoxesFollowTheParametersTheKindAndTheInstallation) {
    using Set = std::function<void(TSysParaRecord&)>;
    struct Case {
        const char* what;
        Set set;
        QStringList shown;
        QStringList hidden;
    };
    const Set none = [](TSysParaRecord&) {};
    const QList<Case> cases = {
        {"defaults",
         none,
         {"cBJ", "cX5", "cX6", "cBA", "cAU", "cV3", "cWG", "cAA"},
         {"cEF", "cEA", "cX7", "cV6", "cVY", "cV0", "cbAU", "cXJ", "cbXK", "cXN", "cAR", "cWT", "cXL",
          "cXK"}},
        {"branches, head office",
         [](TSysParaRecord& p) { p.ComDivMode = "M"; },
         {"cEF", "cEB", "cBJ"},
         {"cEA", "cEG", "cEH", "cX5", "cX7"}},
        {"branches, a branch",
         [](TSysParaRecord& p) { p.ComDivMode = "M", p.InstallRole = "B"; },
         {"cEA", "cEG", "cEH"},
         {"cEF", "cEB", "cBJ", "cX5", "cX7"}},
        {"remote warehouse, head office",
         [](TSysParaRecord& p) { p.ComDivMode = "K"; },
         {"cX5", "cX6", "cBJ"},
         {"cX7", "cX8", "cEF", "cEA"}},
        {"remote warehouse, the warehouse",
         [](TSysParaRecord& p) { p.ComDivMode = "K", p.InstallRole = "B"; },
         {"cX7", "cX8"},
         {"cX5", "cX6", "cBJ", "cEF", "cEA"}},
        {"clients hidden, colour hidden, charges hidden",
         [](TSysParaRecord& p) { p.PF8 = "Y", p.PF7 = "Y", p.HideCharge = "Y", p.HideFWItem = "Y"; },
         {},
         {"cBA", "cFA", "cWU", "cAU", "cWG", "cWH", "cWI", "cV3"}},
        {"switches on",
         [](TSysParaRecord& p) {
             // The chained assignment gives every one of these switches the same "Y".
             p.SaleInvoiceNum = p.ViewBizType = p.AgentSale = p.ViewSeller = p.Need_InAudit = p.NeedAudit =
                 "Y";
             p.ViewHold = p.ViewPact = p.ViewReceipt = p.UseSupplyType = p.FourDir = p.ViewValid_Date = "Y";
             p.ViewTraffic = p.ViewMateFlow = p.ClientMustAudit = p.SupplierMustAudit = "Y";
         },
         {"cWQ", "cV6", "cDN",  "cT1", "cDR", "cVP", "cV7",  "cV8",  "cVD", "cVC",
          "cVS", "cVA", "cbAU", "cT0", "cV4", "cXJ", "cbXL", "cbXK", "cXL", "cXK"},
         {"cVY", "cV0"}},
        {"repair kind", [](TSysParaRecord& p) { p.ProductKind = '4'; }, {"cVY", "cVZ"}, {"cV0", "cAR"}},
        {"repair kind with the repair desk",
         [](TSysParaRecord& p) { p.ProductKind = '4', p.Store_Fix = "Y"; },
         {"cV0", "cV2", "cW2", "cVJ", "cB5", "cVU", "cVV"},
         {}},
        {"repair desk without the repair kind",
         [](TSysParaRecord& p) { p.ProductKind = '1', p.Store_Fix = "Y"; },
         {},
         {"cV0", "cW2"}},
        {"clinic kind",
         [](TSysParaRecord& p) { p.ProductKind = '1'; },
         {"cAR", "cWZ", "cV5", "cWT", "cX2", "cXN"},
         {"cVY"}},
        {"kind 5", [](TSysParaRecord& p) { p.ProductKind = '5'; }, {"cAR", "cV5"}, {"cWT", "cX0", "cXN"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A default record with kind '0' is the base of every case, so each case's lists show only
        // the effect of its own changes.
        TSysParaRecord para;
        para.ProductKind = '0';
        c.set(para);
        for (const QString& box : c.shown)
            EXPECT_TRUE(shell::GroupBoxShown(box, para)) << box.toStdString();
        for (const QString& box : c.hidden)
            EXPECT_FALSE(shell::GroupBoxShown(box, para)) << box.toStdString();
    }
    struct PageCase {
        QString page;
        QString kinds; // the kinds that show it, of 0 to 8
    };
    // Each page title is checked against every kind from 0 to 8. It must be shown exactly for the
    // kinds listed in its string. For example, GSP is shown for 1, 3 and 5 and hidden for the
    // other six.
    for (const PageCase& c : {PageCase{"维修", "4"}, PageCase{"GSP", "135"}, PageCase{"门诊", "1"},
                              PageCase{"销售", "012345678"}}) {
        for (const QChar kind : QString("012345678"))
            EXPECT_EQ(shell::GroupPageShown(c.page, kind), c.kinds.contains(kind))
                << c.page.toStdString() << " kind " << kind.toLatin1();
    }
}

TEST_F(GroupWindowTest, TheWindowShowsItsPagesAndCaptionsForTheInstallation) {
    TSysPara.ProductKind = '1';
    TSysPara.GoodsWord = "药品";
    // This window is built after the kind is set to '1' and the goods word to 药品. It is compared
    // with the fixture's window, which was built for kind '0'.
    TsGroupPower_F clinic;
    QStringList pages;
    // Only the visible tabs are collected, so the list gives both which pages kind '1' shows and
    // their order.
    for (int i = 0; i < clinic.PageControl1->count(); ++i) {
        if (clinic.PageControl1->isTabVisible(i))
            pages << clinic.PageControl1->tabText(i);
    }
    EXPECT_EQ(pages, QStringList({" 基础设置 ", " 采购 ", " 库存管理 ", " 销售 ", " 财务 ", " 查询 ",
                                  " 报表 ", " 门诊 ", " GSP ", " 数据 ", " 价格权限 "}));
    // Captions take the goods word from TSysPara, so the clinic window shows 药品 where the kind '0'
    // window shows 商品.
    EXPECT_EQ(clinic.box("cA4")->text(), "药品字典");
    EXPECT_EQ(clinic.box("cAX")->text(), "清除药品代码");
    EXPECT_FALSE(clinic.box("cXN")->isHidden());
    EXPECT_TRUE(form->box("cXN")->isHidden());
    // A freshly built window, with no add or modify begun, has cAA disabled.
    EXPECT_FALSE(clinic.box("cAA")->isEnabled());
}
