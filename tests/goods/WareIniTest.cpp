// The goods dictionary: its filters as text, and on a real database the tree
// at both depths, the clicks per node level, the coalesced search, new,
// delete, use flags, the initials refresh and the mass deletes.

#include "goods/WareIni/WareIni.h"

#include "../codes/RecordingPopups.h"
#include "core/ports/Bindings.h"
#include "core/ports/FormRegistry.h"
#include "core/ports/FormRequests.h"
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/services/PrintServices.h"
#include "core/workstation/Settings.h"
#include "goods/WareBat/WareBat.h"
#include "goods/WareHouseIn/WareHouseIn.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/Form.h"
#include "support/RecordingGridPrinter.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ServicesFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// The SQL builders are checked as plain strings, with no database. User text and class names have
// each apostrophe doubled, so the injection-shaped pattern stays inside one literal. An empty
// search text yields no condition at all.
TEST(GoodsDictionarySql, FiltersQuoteWhatUsersTypeAndClassNames) {
    using B = GoodsSearchBox;
    // The true flag of GoodsSearchCondition widens an abbreviation search to the name. The true
    // flag of GoodsTreeNodeFilter and BuildTreeNodeClassesSql reads a three-name path as top,
    // middle and small. The true flag of BuildGoodsDeleteBatch adds the aAuditor delete and its
    // separator.
    const struct {
        QString built;
        QString expected;
    } cases[] = {
        {GoodsSearchCondition(B::Abbr, "ZGY", false), " and M_Abbr like '%ZGY%'"},
        {GoodsSearchCondition(B::Abbr, "茶", true), " and (M_Abbr like '%茶%' or Material_Name like '%茶%')"},
        {GoodsSearchCondition(B::Pattern, "5' or '1'='1", false),
         " and Material_Pattern like '%5'' or ''1''=''1%'"},
        {GoodsSearchCondition(B::GenAbbr, "A", false), " and Gen_Abbr like '%A%'"},
        {GoodsSearchCondition(B::SelfDefNo, "", false), ""},
        {GoodsTreeNodeFilter({"Tom's"}, false), " and MaterialBigType_Name='Tom''s' "},
        {GoodsTreeNodeFilter({"茶叶", "绿茶"}, false),
         " and MaterialBigType_Name='茶叶' and MaterialTinyType_Name='绿茶' "},
        {GoodsTreeNodeFilter({"茶叶", "春", "绿茶"}, true),
         " and MaterialBigType_Name='茶叶' and MidType_Name='春' and MaterialTinyType_Name='绿茶' "},
        {BuildGoodsDeleteBatch("FW01", true, ";"), " delete from aMaterial where Material_ID ='FW01' ; "
                                                   "delete from aAuditor where Material_ID ='FW01' ;"},
        {BuildGoodsDeleteBatch("01", false, ""), " delete from aMaterial where Material_ID ='01' "},
        {UseFlagQuestion(true, "0101", "绿茶"), "确实要将0101( 绿茶 )设置为使用状态吗？"},
        {GoodsClassCondition("01", "-", "02", false),
         " and Material_BigType='01' and Material_TinyType='02' "},
        {GoodsClassCodesFilter({{"01"}, {"0'3"}}),
         " and ((Material_BigType='01') or (Material_BigType='0''3')) "},
        {GoodsClassCodesFilter({{"01", "-", "02"}}),
         " and ((Material_BigType='01' and MidType_ID='-' and Material_TinyType='02')) "},
        {GoodsClassCodesFilter({}), " and 1=0 "},
        {BuildTreeNodeClassesSql({"茶叶", "春"}, true),
         "select MaterialBigType_ID,MidType_ID from V_cMidType where 1=1 and MaterialBigType_Name='茶叶' and "
         "MidType_Name='春' "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.built, c.expected);
    // 120 rows named 绿茶. With the flag set, a batch is flushed every 50 rows, giving 50, 50 and
    // 20, so three batches; without it, one. Each row becomes an M_Abbr update followed by a
    // Gen_Abbr update, and 绿茶 yields LC.
    QList<GoodsNames> rows;
    for (int n = 0; n < 120; ++n)
        rows.append({QString::number(n), "绿茶", ""});
    EXPECT_EQ(BuildAbbreviationBatches(rows, true, ";").size(), 3) << "Firebird flushes every 50 rows";
    EXPECT_EQ(BuildAbbreviationBatches(rows, false, "").size(), 1);
    EXPECT_TRUE(BuildAbbreviationBatches(rows, true, ";")[0].startsWith(
        " update aMaterial set M_Abbr='LC' where Material_ID='0' ; update aMaterial set Gen_Abbr='' where "));
}

// Dictionary fixture. It points SystemFolder at a temporary folder for the grid layout and seeds
// top classes 01 and 02, three small classes and one goods row in each small class. It also
// replaces the static runEntryForm hook, so opening the entry form records its code instead of
// running the dialog.
class Dictionary : public ServicesFixture {
  protected:
    Dictionary() {
        // The goods list keeps its column layout in the system folder.
        TrSetup.SystemFolder = layouts.path();
        // GoodsWord is set here and reset with the rest of TSysPara in the destructor.
        TSysPara.GoodsWord = "商品";
        TDBVar::state().SavedFlag = false;
        for (const char* sql :
             {"insert into cMaterialBigType(MaterialBigType_ID, MaterialBigType_Name) values('01','茶叶')",
              "insert into cMaterialBigType(MaterialBigType_ID, MaterialBigType_Name) values('02','水果')",
              "insert into cMaterialTinyType(MaterialBigType_ID, MidType_ID, MaterialTinyType_ID, "
              "MaterialTinyType_Name) values('01','-','01','绿茶')",
              "insert into cMaterialTinyType(MaterialBigType_ID, MidType_ID, MaterialTinyType_ID, "
              "MaterialTinyType_Name) values('01','-','02','红茶')",
              "insert into cMaterialTinyType(MaterialBigType_ID, MidType_ID, MaterialTinyType_ID, "
              "MaterialTinyType_Name) values('02','-','01','苹果')"})
            database.exec(QString::fromUtf8(sql));
        addGoods("01010001", "龙井", "LJ", "01", "01");
        addGoods("01020001", "祁门红茶", "QMHC", "01", "02");
        addGoods("02010001", "红富士", "HFS", "02", "01");
        entered.clear();
        // The hook is static and captures this, which is why the destructor replaces it; otherwise
        // later tests would write into a destroyed fixture.
        TWareIni_F::runEntryForm = [this](TWareHouseIn_F& form) {
            entered << form.field("Material_ID")->text();
        };
    }
    ~Dictionary() override {
        // Puts back a hook that runs the form modally, and restores the parameters and the system
        // folder taken at construction.
        TWareIni_F::runEntryForm = [](TWareHouseIn_F& form) { form.exec(); };
        TSysPara = TSysParaRecord{};
        TrSetup.SystemFolder = keptSystemFolder;
    }
    // Values are pasted into the insert without escaping, so a caller wanting an apostrophe passes
    // it already doubled, as the price-label test does. Use_Flag defaults to Y.
    void addGoods(const QString& id, const QString& name, const QString& abbr, const QString& top,
                  const QString& small, const QString& flag = "Y") {
        database.exec(
            "insert into aMaterial(Material_ID, Material_Name, M_Abbr, Material_BigType, MidType_ID, "
            "Material_TinyType, Use_Flag) values('" +
            id + "','" + name + "','" + abbr + "','" + top + "','-','" + small + "','" + flag + "')");
    }
    // Collects the listed codes trimmed and sorted, so comparisons ignore grid order and padding.
    QStringList listed(const TWareIni_F& form) {
        QStringList ids;
        const int column = form.list().fieldIndex("Material_ID");
        for (int row = 0; row < form.list().recordCount(); ++row)
            ids << form.list().textAt(row, column).trimmed();
        ids.sort();
        return ids;
    }
    // Flattens a tree item and its descendants, adding one "-" per level of depth. A grandchild's
    // text gains a "-" at each level it climbs, so it reads "--绿茶".
    static QStringList texts(QTreeWidgetItem* node) {
        QStringList all{node->text(0)};
        for (int i = 0; i < node->childCount(); ++i)
            all << texts(node->child(i)).replaceInStrings(QRegularExpression("^"), "-");
        return all;
    }
    // Focuses the row with the given code. ASSERT_EQ inside a helper only returns from the helper,
    // so the test goes on but is marked failed if the code was not listed.
    void focusRow(TWareIni_F& form, const QString& id) {
        for (int row = 0; row < form.list().recordCount(); ++row)
            if (form.list().textAt(row, form.list().fieldIndex("Material_ID")).trimmed() == id)
                form.dxDBGrid1->setFocusedRow(row);
        ASSERT_EQ(form.rowText("Material_ID"), id);
    }
    QStringList entered;
    QTemporaryDir layouts;
    // Members are initialised before the constructor body runs, so this captures the folder before
    // the fixture overwrites it.
    const QString keptSystemFolder = TrSetup.SystemFolder;
};

TEST_F(Dictionary, TreeAtBothDepthsAndTheFirstTopClassListed) {
    TWareIni_F form('M');
    EXPECT_EQ(texts(form.TreeView1->topLevelItem(0)),
              QStringList({"大类", "-茶叶", "--绿茶", "--红茶", "-水果", "--苹果"}));
    // The list opens on the first top class, so only the two 茶叶 goods show.
    EXPECT_EQ(listed(form), QStringList({"01010001", "01020001"}));

    // With FourDir on and a middle class 春 under 茶叶, the tree gains a middle level. Small classes
    // whose middle is "-" have no middle node and drop out, leaving 绿茶 under 春 and 水果 empty.
    TSysPara.FourDir = "Y";
    database.exec(
        "insert into cMidType(MaterialBigType_ID, MidType_ID, MidType_Name) values('01','05','春')");
    database.exec("update cMaterialTinyType set MidType_ID='05' where MaterialBigType_ID='01' and "
                  "MaterialTinyType_ID='01'");
    TWareIni_F four('M');
    EXPECT_EQ(texts(four.TreeView1->topLevelItem(0)),
              QStringList({"大类", "-茶叶", "--春", "---绿茶", "-水果"}));
}

TEST_F(Dictionary, TheClassSearchExpandsTheTopClassOfAMatch) {
    TWareIni_F form('M');
    QTreeWidgetItem* root = form.TreeView1->topLevelItem(0);
    root->child(0)->setExpanded(false);
    // Typing 红 expands 茶叶, which holds the small class 红茶. 水果 stays collapsed even though its
    // goods 红富士 contains the character, since the search looks at class names.
    form.eTypeName->setText("红");
    EXPECT_TRUE(root->child(0)->isExpanded()) << "茶叶 holds 红茶";
    EXPECT_FALSE(root->child(1)->isExpanded());
}

TEST_F(Dictionary, NewInTheServiceDictionaryMakesAServiceCode) {
    database.exec(
        "insert into cMaterialBigType(MaterialBigType_ID, MaterialBigType_Name) values('FW','服务')");
    database.exec("insert into cMaterialTinyType(MaterialBigType_ID, MidType_ID, MaterialTinyType_ID, "
                  "MaterialTinyType_Name) values('FW','-','01','专业服务')");
    addGoods("FW010001", "安装", "AZ", "FW", "01");
    TWareIni_F form('F');
    // In service mode 'F', new takes the next code after the existing FW010001 in FW/01.
    form.btnAddClick();
    EXPECT_EQ(entered, QStringList({"FW010002"}));
}

TEST_F(Dictionary, AClickPerNodeLevelFiltersAndSetsTheClasses) {
    TWareIni_F form('M');
    QTreeWidgetItem* root = form.TreeView1->topLevelItem(0);
    const struct {
        const char* name;
        QTreeWidgetItem* node;
        QStringList ids;
        QString classes;
    } cases[] = {
        {"root", root, {"01010001", "01020001", "02010001"}, "01/-/01"},
        {"top class", root->child(1), {"02010001"}, "02//01"},
        {"small class", root->child(0)->child(1), {"01020001"}, "01//02"},
    };
    for (const auto& c : cases) {
        form.TreeClick(c.node);
        EXPECT_EQ(listed(form), c.ids) << c.name;
        EXPECT_EQ(form.CurBigType + "/" + form.CurMidType + "/" + form.CurTinyType, c.classes) << c.name;
    }
}

// A second top class 03 is also named 茶叶 and holds its own 绿茶. Nodes filter by names, so the
// same-named classes list together.
TEST_F(Dictionary, ClassesOfOneNameListTogether) {
    database.exec(
        "insert into cMaterialBigType(MaterialBigType_ID, MaterialBigType_Name) values('03','茶叶')");
    database.exec("insert into cMaterialTinyType(MaterialBigType_ID, MidType_ID, MaterialTinyType_ID, "
                  "MaterialTinyType_Name) values('03','-','07','绿茶')");
    addGoods("03070001", "碧螺春", "BLC", "03", "07");
    // 03010001 sits under small class 01 of 03, which does not exist. It still lists under the 茶叶
    // node because that filter is on the top-class name only.
    addGoods("03010001", "未分类", "WFL", "03", "01"); // no small class 01 under 03
    TWareIni_F form('M');
    QTreeWidgetItem* root = form.TreeView1->topLevelItem(0);
    form.TreeClick(root->child(0)->child(0));
    EXPECT_EQ(listed(form), QStringList({"01010001", "03070001"})) << "both 绿茶";
    // The top-level children are in the order 茶叶, 水果, 茶叶, so child 2 is the one for class 03.
    form.TreeClick(root->child(2));
    EXPECT_EQ(listed(form), QStringList({"01010001", "01020001", "03010001", "03070001"})) << "both 茶叶";
    // The tree is not rebuilt after the rename, yet the next click on the 绿茶 node drops 03070001.
    // Node names are matched against the class tables at click time.
    database.exec("update cMaterialTinyType set MaterialTinyType_Name='白茶' where MaterialBigType_ID='03'");
    form.TreeClick(root->child(0)->child(0));
    EXPECT_EQ(listed(form), QStringList({"01010001"})) << "a renamed class leaves";
}

TEST_F(Dictionary, ABurstOfKeysRunsOneSearch) {
    TWareIni_F form('M');
    form.show();
    form.eM_Abbr->setFocus();
    // Three key clicks queue one search, which runs only when the event loop turns, so queriesRun
    // rises by exactly one.
    const int before = form.queriesRun;
    QTest::keyClicks(form.eM_Abbr, "hfs");
    EXPECT_EQ(form.queriesRun, before) << "nothing before the event loop turns";
    QApplication::processEvents();
    EXPECT_EQ(form.queriesRun, before + 1);
    // Typed letters are upper-cased. The search lists 02010001 although the tree opened on 茶叶,
    // because it ignores the selected node.
    EXPECT_EQ(form.eM_Abbr->text(), "HFS");
    EXPECT_EQ(listed(form), QStringList({"02010001"})) << "the search ignores the tree";
    QTest::keyClicks(form.eM_Abbr, " ");
    EXPECT_EQ(form.eM_Abbr->text(), "HFS") << "a blank is discarded";
}

TEST_F(Dictionary, NewTakesTheRowsClassesAndGoodsModeHidesServiceItems) {
    TWareIni_F form('M');
    focusRow(form, "01020001");
    // New takes the classes of the focused row 01020001 and gets the next code in that class.
    form.btnAddClick();
    EXPECT_EQ(entered, QStringList({"01020002"}));
    addGoods("FW000001", "安装", "AZ", "FW", "01");
    TWareIni_F all('M');
    all.TreeClick(all.TreeView1->topLevelItem(0));
    // Even after a root click lists everything, goods mode 'M' leaves out the FW item.
    EXPECT_FALSE(listed(all).contains("FW000001")) << "goods mode hides service items";
}

TEST_F(Dictionary, DeleteAServiceItemTakesItsStockInRows) {
    addGoods("FW000001", "安装", "AZ", "FW", "01");
    database.exec(
        "insert into cMaterialBigType(MaterialBigType_ID, MaterialBigType_Name) values('FW','服务')");
    database.exec("insert into aAuditor(ComUnit_ID, List_No, InWare_No, Material_ID) values('01', 1, 'R1', "
                  "'FW000001')");
    TWareIni_F form('F');
    focusRow(form, "FW000001");
    messages.port.answer(ui::AnswerYes);
    // The Yes answer confirms the delete. In service mode, the row's aAuditor records are removed
    // along with it.
    form.btnDelClick();
    EXPECT_EQ(committedText("select count(*) from aMaterial where Material_ID='FW000001'"), "0");
    EXPECT_EQ(committedText("select count(*) from aAuditor where Material_ID='FW000001'"), "0");
}

TEST_F(Dictionary, UseFlagsSingleAndListWide) {
    addGoods("01010002", "碧螺春", "BLC", "01", "01", "X");
    TWareIni_F form('M');
    focusRow(form, "01010002");
    messages.port.answer(ui::AnswerYes);
    // The question names the code and the name. Yes sets Use_Flag to Y for this one row only.
    form.SetUseFlagOfRow();
    EXPECT_EQ(messages.port.shown.last().text, "确实要将01010002( 碧螺春 )设置为使用状态吗？");
    EXPECT_EQ(committedText("select Use_Flag from aMaterial where Material_ID='01010002'").trimmed(), "Y");

    // The exception and trigger make any update of 01010001 fail. The list-wide pass still sets S
    // on the other two listed rows, 01010002 and 01020001, instead of stopping at the failure.
    database.exec("create exception E_NO_FLAG 'no flag'");
    database.exec("create trigger T_NO_FLAG for aMaterial before update as begin if (old.Material_ID = "
                  "'01010001') then exception E_NO_FLAG; end");
    messages.port.answer(ui::AnswerOk);
    form.SetUseFlagOfList("S");
    EXPECT_EQ(committedText("select count(*) from aMaterial where Use_Flag='S'"), "2")
        << "the walk goes on past the failing row";
}

TEST_F(Dictionary, InitialsRefreshOverManyRows) {
    // Codes run from 01010100 to 01010219 (n + 100 padded to four digits after 0101), each with a
    // stale abbreviation X.
    for (int n = 0; n < 120; ++n)
        addGoods(QString("0101%1").arg(n + 100, 4, 10, QChar('0')), "碧螺春", "X", "01", "01");
    TWareIni_F form('M');
    // Two confirmations, then the OK of the completion message.
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerYes).answer(ui::AnswerOk);
    form.UpdateAbbreviations();
    EXPECT_EQ(messages.port.shown.last().text, "更新完毕！");
    // All 120 stale rows are rewritten, past the 50-row batch size, while 01010001 reads LJ, the
    // initials of its name.
    EXPECT_EQ(committedText("select count(*) from aMaterial where M_Abbr='BLC'"), "120");
    EXPECT_EQ(committedText("select M_Abbr from aMaterial where Material_ID='01010001'"), "LJ");
}

TEST_F(Dictionary, MassDeletesKeepGoodsInUseAndTheClasses) {
    // The aAuditor record marks 01010001 as used, so both mass deletes must skip it.
    database.exec("insert into aAuditor(ComUnit_ID, List_No, InWare_No, Material_ID) values('01', 1, 'R1', "
                  "'01010001')");
    TWareIni_F form('M');
    focusRow(form, "01010001");
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerYes).answer(ui::AnswerOk);
    form.DeleteCurrentClassGoods();
    // The current class holds only 01010001. The message reports 0 deleted and 1 in use and kept.
    EXPECT_EQ(messages.port.shown.last().text, "已删除0条，1条已被使用，未删除！");
    EXPECT_EQ(committedText("select count(*) from aMaterial where Material_ID='01010001'"), "1");
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerYes).answer(ui::AnswerOk);
    form.DeleteAllGoods();
    // Deleting everything removes the other two rows, still keeps the used one, and leaves all
    // three small classes in place.
    EXPECT_EQ(messages.port.shown.last().text, "已删除2条，1条已被使用，未删除！");
    EXPECT_EQ(committedText("select count(*) from aMaterial where Material_ID in ('01020001','02010001')"),
              "0");
    EXPECT_EQ(committedText("select count(*) from aMaterial where Material_ID='01010001'"), "1");
    EXPECT_EQ(committedText("select count(*) from cMaterialTinyType"), "3");
}

TEST_F(Dictionary, StockSnapshotShowsItsColumnAndPaintsZeroRed) {
    database.exec("update aMaterial set mRemain_Num=5");
    TWareIni_F form('M');
    form.TreeClick(form.TreeView1->topLevelItem(0));
    // All three rows held 5 before the snapshot and 0 after it. The stock column is made visible,
    // and a zero cell is drawn with red text.
    form.btnViewRemainClick();
    EXPECT_EQ(committedText("select count(*) from aMaterial where mRemain_Num=0"), "3");
    const int stock = form.dxDBGrid1->columnOfField("mRemain_Num");
    ASSERT_GE(stock, 0);
    EXPECT_TRUE(form.dxDBGrid1->column(stock).visible);
    QColor background, text;
    // OnCustomDrawCell fills the two colours for the given row and column, so the paint rule is
    // checked without rendering.
    form.dxDBGrid1->OnCustomDrawCell(0, stock, background, text);
    EXPECT_EQ(text, QColor(Qt::red));
}

TEST_F(Dictionary, RestrictionsRefuseModifyDeleteAndTheirMassCommands) {
    TWareIni_F form('M');
    focusRow(form, "01010001");
    // Each case installs a rightCheck that answers true only for its listed code. The command then
    // shows the insufficient-rights message, opens no entry form and deletes nothing.
    const struct {
        const char* restriction;
        void (TWareIni_F::*command)();
    } cases[] = {{"XX", &TWareIni_F::btnModifyClick},
                 {"XX", &TWareIni_F::UpdateAbbreviations},
                 {"XY", &TWareIni_F::btnDelClick},
                 {"XY", &TWareIni_F::DeleteCurrentClassGoods},
                 {"XY", &TWareIni_F::DeleteAllGoods}};
    for (const auto& c : cases) {
        bindings().rightCheck = [&](const QString& code) { return code == c.restriction; };
        messages.port.answer(ui::AnswerOk);
        (form.*c.command)();
        EXPECT_EQ(messages.port.shown.last().text, "权限不够，请与超级管理员联系！") << c.restriction;
    }
    // Restores the default bindings, so the refusing rightCheck does not reach later tests.
    resetBindings();
    EXPECT_TRUE(entered.isEmpty());
    EXPECT_EQ(committedText("select count(*) from aMaterial"), "3");
}

TEST_F(Dictionary, BatchEntryOpensForTheCurrentClass) {
    TWareIni_F form('M');
    form.CurBigType = "01";
    form.CurTinyType = "02";
    QString seen;
    // The zero-delay timer fires inside the batch dialog's modal loop, reads its fields and closes
    // it. If no batch dialog is modal, seen stays empty and the check fails.
    QTimer::singleShot(0, [&] {
        auto* batch = qobject_cast<TWareBat_F*>(QApplication::activeModalWidget());
        if (!batch)
            return;
        seen = batch->windowTitle() + " " + batch->eMaterial_BigType->text() + "/" +
               batch->eMidType_ID->text() + "/" + batch->eMaterial_TinyType->text() + " " +
               batch->eMaterialTinyType_Name->text() + " " + batch->BatKind;
        batch->close();
    });
    form.btnBatAddClick();
    // Title, classes 01/-/02, the small-class name 红茶 and batch kind M are taken from the
    // dictionary's current classes.
    EXPECT_EQ(seen, "成批新建 01/-/02 红茶 M");
}

TEST_F(Dictionary, FormsOfLaterIssuesAreToldAsNotInstalled) {
    TWareIni_F form('M');
    messages.port.answer(ui::AnswerOk);
    // Only the count of messages is compared: the query button adds exactly one and does nothing
    // else visible.
    const int shown = int(messages.port.shown.size());
    form.btnQryClick();
    EXPECT_EQ(int(messages.port.shown.size()), shown + 1);
}

} // namespace

namespace {
// Depth-first search through a menu and its submenus by exact action text. Returns the first
// match, or nullptr when none matches.
QAction* menuItem(QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
        if (action->text() == text)
            return action;
        if (action->menu())
            if (QAction* inner = menuItem(*action->menu(), text))
                return inner;
    }
    return nullptr;
}
} // namespace

TEST_F(Dictionary, GridMenuExportsPrintsAndShowsAllRecords) {
    TWareIni_F form('M');
    ASSERT_NE(form.pmdxGrid, nullptr);
    for (const char* text :
         {"修改编号", "单个设置", "成批\"禁用\"", "成批\"使用\"", "更新简码...", "删除当前小类的所有商品...",
          "删除所有小类的所有商品...", "隐含所选记录", "显示所有记录", "存成 EXCEL 文件", "打印"})
        EXPECT_NE(menuItem(*form.pmdxGrid, QString::fromUtf8(text)), nullptr) << text;

    // The list opens on the first top class; "显示所有记录" shows every goods row.
    EXPECT_EQ(listed(form), QStringList({"01010001", "01020001"}));
    // "显示所有记录" widens the list from the first top class to all three goods.
    menuItem(*form.pmdxGrid, "显示所有记录")->trigger();
    EXPECT_EQ(listed(form), QStringList({"01010001", "01020001", "02010001"}));

    QTemporaryDir folder;
    ScriptedFileDialogsScope dialogs;
    // The scripted dialog returns this path. The save must ask once with xlsx as the default
    // suffix and write the file.
    dialogs.port.choose(folder.filePath("goods.xlsx"));
    messages.port.answer(ui::AnswerOk);
    menuItem(*form.pmdxGrid, "存成 EXCEL 文件")->trigger();
    ASSERT_EQ(dialogs.port.asked.size(), 1);
    EXPECT_EQ(dialogs.port.asked[0].defaultSuffix, "xlsx");
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("goods.xlsx")));

    // The recording printer takes the print job in place of a real printer. It sees one table with
    // all three rows, since show-all is still in effect.
    RecordingGridPrinter printer;
    menuItem(*form.pmdxGrid, "打印")->trigger();
    ASSERT_EQ(printer.printed.size(), 1);
    EXPECT_EQ(printer.printed[0].table.rows.size(), 3);
    EXPECT_EQ(printer.printed[0].tailText, "   表格结束");
}

// "筛选..." follows "分组" and toggles the grid's filter with its check mark;
// the rows the user kept stay kept when the list is opened again.
TEST_F(Dictionary, FilterItemTogglesTheGridsFilterAndItsCheckMark) {
    TWareIni_F form('M');
    const QList<QAction*> items = form.pmdxGrid->actions();
    QAction* filter = menuItem(*form.pmdxGrid, "筛选...");
    ASSERT_NE(filter, nullptr);
    // ASSERT_GT guarantees a preceding item exists before items is indexed one back.
    ASSERT_GT(items.indexOf(filter), 0);
    EXPECT_EQ(items[items.indexOf(filter) - 1]->text(), "分组");
    grid::DataGrid& grid = *form.dxDBGrid1;
    EXPECT_FALSE(grid.filterShown());

    filter->trigger();
    EXPECT_TRUE(filter->isChecked());
    EXPECT_TRUE(grid.filterShown());
    const int idColumn = grid.columnOfField("Material_ID");
    menuItem(*form.pmdxGrid, "显示所有记录")->trigger();
    ASSERT_EQ(grid.rowCount(), 3);
    // The record at row 2 is kept by a column filter. Showing all records again leaves that filter
    // in force, so one row remains.
    const QString kept = grid.cellText(grid.recordAt(2), idColumn);
    grid.setColumnFilter(idColumn, kept);
    EXPECT_EQ(grid.rowCount(), 1);
    menuItem(*form.pmdxGrid, "显示所有记录")->trigger();
    ASSERT_EQ(grid.rowCount(), 1) << "reopening keeps the choice";
    EXPECT_EQ(grid.cellText(grid.focusedRecord(), idColumn), kept);

    // Unchecking the item removes the filter, and all three rows return.
    filter->trigger();
    EXPECT_FALSE(filter->isChecked());
    EXPECT_FALSE(grid.filterShown());
    EXPECT_EQ(grid.rowCount(), 3);
}

TEST_F(Dictionary, BigFontIsKeptForTheNextWindow) {
    // An empty LocalPara section means the value read is the one the form wrote.
    ws.write("APara.ini", "[LocalPara]\n");
    for (const bool big : {true, false}) {
        {
            // The inner braces destroy the form before the stored value is read. The check then
            // reads BigMateFont as Y or N, and a new form opens with the box in the same state;
            // the grid font is 11 points when big and 9 when not.
            TWareIni_F form('M');
            form.cbBigFont->setChecked(big);
            EXPECT_EQ(form.dxDBGrid1->font().pointSize(), big ? 11 : 9);
            form.reject();
        }
        QString stored;
        TDBVar::ReadAParaValue("LocalPara", "BigMateFont", "?", stored);
        EXPECT_EQ(stored, big ? "Y" : "N");
        TWareIni_F again('M');
        EXPECT_EQ(again.cbBigFont->isChecked(), big);
    }
}

TEST_F(Dictionary, DoubleClickShowsTheRowWithoutSaveOrLookups) {
    TWareIni_F form('M');
    focusRow(form, "01020001");
    // Starts true so the hook must run to clear it. Any visible OK, "..." lookup button or class
    // or stock button sets it again, since each check ORs into it.
    bool saveShown = true;
    TWareIni_F::runEntryForm = [&](TWareHouseIn_F& entry) {
        entered << entry.field("Material_ID")->text();
        saveShown = !entry.btnOK->isHidden();
        for (QPushButton* lookup : entry.findChildren<QPushButton*>())
            saveShown = saveShown || (lookup->text() == "..." && !lookup->isHidden());
        for (QWidget* command :
             std::initializer_list<QWidget*>{entry.btnAddBig, entry.btnMidType, entry.btnAddSmall,
                                             entry.btnPatternStock, entry.btnSameModel})
            saveShown = saveShown || !command->isHidden();
    };
    form.dxDBGrid1->OnDblClick();
    EXPECT_EQ(entered, QStringList{"01020001"});
    EXPECT_FALSE(saveShown);
    // The double-click only shows the row; its name is unchanged.
    EXPECT_EQ(committedText("select Material_Name from aMaterial where Material_ID='01020001'").trimmed(),
              "祁门红茶");
}

TEST_F(Dictionary, ClassButtonsOpenTheirEditorOnlyWithTheClassesTheyNeed) {
    const auto program = TWareIni_F::openClassEditor;
    // A unique_ptr with a custom deleter acts as a scope guard that restores openClassEditor even
    // if an ASSERT leaves early. It holds this only as a non-null token, and the deleter never
    // frees it.
    const std::unique_ptr<void, std::function<void(void*)>> restore(
        this, [&](void*) { TWareIni_F::openClassEditor = program; });
    QStringList opened;
    TWareIni_F::openClassEditor = [&](QChar level, const QString& top, const QString& middle) {
        opened << QString(level) + "/" + top + "/" + middle;
        database.exec(
            "insert into cMaterialBigType(MaterialBigType_ID, MaterialBigType_Name) values('03','花卉')");
    };
    const struct {
        const char* name;
        QString top;
        void (TWareIni_F::*button)();
        // Cases with an empty editor string expect the refusal message instead of an editor call.
        QString editor; // empty: refused with the message
        QString message;
    } cases[] = {
        {"top class, always", "", &TWareIni_F::btnAddBigClick, "B//", ""},
        {"middle without a top class", "", &TWareIni_F::btnMidClick, "", "请从商品类别中选择一个大类！"},
        {"small without a top class", "", &TWareIni_F::btnAddSmallClick, "", "请从商品类别中选择一个大类！"},
        {"middle of a top class", "02", &TWareIni_F::btnMidClick, "M/02/", ""},
        {"small of a top class", "01", &TWareIni_F::btnAddSmallClick, "S/01/", ""},
    };
    for (const auto& c : cases) {
        // Each case starts without class 03, so three top classes can only come from a rebuild
        // after the editor ran.
        database.exec("delete from cMaterialBigType where MaterialBigType_ID='03'");
        opened.clear();
        messages.port.shown.clear();
        TWareIni_F form('M');
        form.CurBigType = c.top;
        if (c.editor.isEmpty())
            messages.port.answer(ui::AnswerOk);
        (form.*c.button)();
        EXPECT_EQ(opened.value(0), c.editor) << c.name;
        if (c.editor.isEmpty()) {
            ASSERT_FALSE(messages.port.shown.isEmpty()) << c.name;
            EXPECT_EQ(messages.port.shown.last().text, c.message) << c.name;
        } else {
            EXPECT_EQ(form.TreeView1->topLevelItem(0)->childCount(), 3)
                << c.name << ": the tree is built again";
            // After an editor call the tree is rebuilt and all three current classes are emptied.
            EXPECT_EQ(form.CurBigType + form.CurMidType + form.CurTinyType, "") << c.name;
        }
    }
    // A no-op editor for the last check. The scope guard still restores the original at the end.
    TWareIni_F::openClassEditor = [](QChar, const QString&, const QString&) {};

    // With no top classes at all, the middle-class button asks for one to be created even though
    // CurBigType is 01.
    database.exec("delete from cMaterialTinyType");
    database.exec("delete from cMaterialBigType");
    TWareIni_F form('M');
    form.CurBigType = "01";
    messages.port.answer(ui::AnswerOk);
    form.btnMidClick();
    EXPECT_EQ(messages.port.shown.last().text, "请先新建大类！");
}

TEST_F(Dictionary, ServiceItemsKeepTheirColumnsWhenAllAreShown) {
    TWareIni_F form('F');
    // The service dictionary hides the layout item. Showing all columns still keeps Cost_Price
    // hidden and captions Retail_Price as the service fee.
    EXPECT_FALSE(menuItem(*form.pmdxGrid, "设置栏目布局")->isVisible());
    menuItem(*form.pmdxGrid, "显示所有列")->trigger();
    const grid::DataGridColumn& cost = form.dxDBGrid1->column(form.dxDBGrid1->columnOfField("Cost_Price"));
    const grid::DataGridColumn& fee = form.dxDBGrid1->column(form.dxDBGrid1->columnOfField("Retail_Price"));
    EXPECT_FALSE(cost.visible);
    EXPECT_TRUE(fee.visible);
    EXPECT_EQ(fee.caption, "服务费");

    TWareIni_F goods('M');
    EXPECT_TRUE(menuItem(*goods.pmdxGrid, "设置栏目布局")->isVisible());
}

TEST_F(Dictionary, RowCommandsAskAboutTheCurrentRow) {
    database.exec("update aMaterial set Material_Pattern='500g', Retail_Price=5, Cost_Price=8 "
                  "where Material_ID='01020001'");
    TWareIni_F form('M');
    focusRow(form, "01020001");
    // Each row command runs one popup whose SQL holds the focused code. The same-model one also
    // filters on the row's pattern.
    for (const char* item : {"库存数量", "入库历史", "出库历史", "盘点历史", "同型号有库存的..."}) {
        RecordingPopups popups;
        menuItem(*form.pmdxGrid, QString::fromUtf8(item))->trigger();
        ASSERT_EQ(popups.calls.size(), 1) << item;
        const QString sql = popups.calls[0].request.sql;
        EXPECT_TRUE(sql.contains("01020001")) << item << ": " << sql.toStdString();
        if (QString::fromUtf8(item) == "同型号有库存的...") {
            EXPECT_TRUE(sql.contains("Material_Pattern = '500g'")) << sql.toStdString();
        }
    }

    // Only 01020001 has retail 5 below cost 8. The other rows have no prices, and a comparison
    // with null is not true in SQL, so they are left out.
    menuItem(*form.pmdxGrid, "零售价 < 进货价")->trigger();
    EXPECT_EQ(listed(form), QStringList{"01020001"});
    // Emitting aboutToShow runs the menu's enable pass without opening the menu.
    emit form.pmdxGrid->aboutToShow();
    EXPECT_TRUE(menuItem(*form.pmdxGrid, "修改编号")->isEnabled());
    // No row has a wholesale price, so the list is empty and the next enable pass disables the row
    // commands.
    menuItem(*form.pmdxGrid, "零售价 < 批发价")->trigger();
    EXPECT_EQ(listed(form), QStringList{});
    emit form.pmdxGrid->aboutToShow();
    for (const char* item : {"修改编号", "库存数量", "同型号有库存的..."})
        EXPECT_FALSE(menuItem(*form.pmdxGrid, QString::fromUtf8(item))->isEnabled())
            << item << " without rows";
}

TEST_F(Dictionary, CodeToolsRebuildTheTreeAfterAnImportOrAClearing) {
    const auto program = TWareIni_F::codeTools;
    const std::unique_ptr<void, std::function<void(void*)>> restore(
        this, [&](void*) { TWareIni_F::codeTools = program; });
    QStringList ran;
    bool succeeds = false;
    TWareIni_F::codeTools = {[&] { return ran << "import", succeeds; }, [&] { ran << "export"; },
                             [&] { return ran << "clear", succeeds; }};
    const struct {
        int item;
        bool succeeds;
        const char* ran;
        int topClasses; // in the tree afterwards
        QString classes;
    } cases[] = {
        {2, true, "export", 2, "01//01"}, {1, false, "import", 2, "01//01"}, {1, true, "import", 3, "01//01"},
        {3, false, "clear", 2, "01//01"}, {3, true, "clear", 3, "//"},
    };
    for (const auto& c : cases) {
        database.exec("delete from cMaterialBigType where MaterialBigType_ID='03'");
        TWareIni_F form('M');
        form.TreeClick(form.TreeView1->topLevelItem(0)->child(0)->child(0));
        database.exec(
            "insert into cMaterialBigType(MaterialBigType_ID, MaterialBigType_Name) values('03','花卉')");
        ran.clear();
        succeeds = c.succeeds;
        form.eCodeTool->setCurrentIndex(c.item);
        // The handler is called directly with the same index the combo was set to. Every case ends
        // with the combo back on its placeholder.
        form.eCodeToolChange(c.item);
        EXPECT_EQ(ran, QStringList{c.ran}) << c.item;
        EXPECT_EQ(form.TreeView1->topLevelItem(0)->childCount(), c.topClasses) << c.item << c.succeeds;
        EXPECT_EQ(form.CurBigType + "/" + form.CurMidType + "/" + form.CurTinyType, c.classes)
            << c.item << c.succeeds;
        EXPECT_EQ(form.eCodeTool->currentText(), "请选择...");
    }
}

namespace {

// Index of the first grid column bound to the field, or -1 when none is.
int columnOf(TWareIni_F& form, const QString& field) {
    for (int i = 0; i < form.dxDBGrid1->columnCount(); ++i)
        if (form.dxDBGrid1->column(i).fieldName == field)
            return i;
    return -1;
}

TEST_F(Dictionary, BatchEntryOfServicesMakesTheServiceClassFirstAndTakesTheScreensSize) {
    // Without top class FW, service batch entry creates it before opening the dialog, so exactly
    // one FW row exists afterwards.
    database.exec("delete from cMaterialBigType where MaterialBigType_ID='FW'");
    TWareIni_F services('F');
    QString seen;
    QSize shownSize;
    QTimer::singleShot(0, [&] {
        auto* batch = qobject_cast<TWareBat_F*>(QApplication::activeModalWidget());
        if (!batch)
            return;
        seen = batch->eMaterial_BigType->text() + " " + batch->BatKind;
        shownSize = batch->size();
        batch->close();
    });
    services.btnBatAddClick();
    EXPECT_EQ(seen, "FW F");
    EXPECT_EQ(committedText("select count(*) from cMaterialBigType where MaterialBigType_ID='FW'"), "1");
    const int width = QGuiApplication::primaryScreen()->size().width();
    // The dialog is one pixel narrower than the screen and 538 or 678 high, depending on whether
    // the screen is under 1024 wide. On a 1366-wide screen that is 1365 × 678.
    EXPECT_EQ(shownSize, QSize(width - 1, width < 1024 ? 538 : 678));
}

TEST_F(Dictionary, PriceLabelsAndSubstituteModels) {
    int choices = 0;
    bindings().priceLabelChoice = [&] { ++choices; };
    TWareIni_F form('M');
    // A rightCheck answering false for WL blocks the label choice. With the check unset it goes
    // through, and the combo falls back to its placeholder.
    bindings().rightCheck = [](const QString& code) { return code != "WL"; };
    form.ePrnPriceLabelChange(1);
    EXPECT_EQ(choices, 0) << "refused without WL";
    bindings().rightCheck = nullptr;
    form.ePrnPriceLabelChange(1);
    EXPECT_EQ(choices, 1);
    EXPECT_EQ(form.ePrnPriceLabel->currentText(), "价签...");
    // No printDocument binding is set here, and index 3 reports the feature as not installed. The
    // last test binds it and gets a print request instead.
    messages.port.answer(ui::AnswerOk);
    form.ePrnPriceLabelChange(3);
    EXPECT_EQ(messages.port.shown.last().text, "此功能尚未安装");

    RecordingPopups popups;
    // The doubled quote in the update stores A1,B'2. The row command builds the same quoted
    // in-list as the entry form's button.
    database.exec("update aMaterial set Pattern_Same='A1,B''2' where Material_ID='01020001'");
    focusRow(form, "01020001");
    form.SameModelGoodsOfRow();
    ASSERT_EQ(popups.calls.size(), 1);
    EXPECT_TRUE(
        popups.last().request.sql.contains("Material_Pattern in ('A1','B''2') and Material_ID<>'01020001'"))
        << popups.last().request.sql.toStdString();
    // 01010001 has no substitute models, so the command refuses with a message.
    focusRow(form, "01010001");
    messages.port.answer(ui::AnswerOk);
    form.SameModelGoodsOfRow();
    EXPECT_EQ(messages.port.shown.last().text, "当前记录的可替代型号不能为空");
}

TEST_F(Dictionary, TheMenuOpenerHidesHeldQuantitiesAndForServicesStockAndLabels) {
    // ViewHold is on, yet after the opener's request the held-quantity action is hidden in both
    // modes. The stock button and price-label list are hidden only for services.
    TSysPara.ViewHold = "Y";
    for (const QChar kind : {QChar('M'), QChar('F')}) {
        TWareIni_F form(kind);
        ApplyGoodsDictionaryRequest(form, {kind, "字典", 0, 0});
        EXPECT_FALSE(form.findChild<QAction*>("NHold")->isVisible());
        EXPECT_EQ(form.btnViewRemain->isHidden(), kind == 'F');
        EXPECT_EQ(form.ePrnPriceLabel->isHidden(), kind == 'F');
    }
}

TEST_F(Dictionary, TheGoodsListKeepsTheUsersColumnLayout) {
    {
        TWareIni_F form('M');
        form.dxDBGrid1->column(columnOf(form, "Material_Pattern")).visible = false;
        // columnsChanged stores the layout in the temporary system folder. done(0) closes this
        // form before the next one reads the layout back.
        form.dxDBGrid1->columnsChanged();
        form.done(0);
    }
    TWareIni_F again('M');
    EXPECT_FALSE(again.dxDBGrid1->column(columnOf(again, "Material_Pattern")).visible);
    EXPECT_TRUE(again.dxDBGrid1->column(columnOf(again, "Material_Name")).visible);
    // These three columns stay hidden in the reopened form as well.
    for (const char* ruled : {"mRemain_Num", "MidType_Name", "Material_BigType"})
        EXPECT_FALSE(again.dxDBGrid1->column(columnOf(again, ruled)).visible) << ruled;
}

} // namespace

TEST_F(Dictionary, OptionalSearchBoxesShowWithTheirCaptionsByTheirSwitches) {
    // Lists each label whose buddy is the box, marked + or - for visible, then the box's own
    // state. Caption and box must show or hide together.
    const auto shown = [](TWareIni_F& form, QLineEdit* box) {
        QStringList seen;
        for (QLabel* label : form.findChildren<QLabel*>())
            if (label->buddy() == box)
                seen << label->text() + (label->isVisibleTo(&form) ? "+" : "-");
        return seen.join(",") + (box->isVisibleTo(&form) ? " box+" : " box-");
    };
    // Pattern_Find shows the pattern box and ViewFactory_Code "N" hides the factory-code box. The
    // self-defined code box is hidden with its switch left at its default.
    TSysPara.Pattern_Find = "Y";
    TSysPara.ViewFactory_Code = "N";
    TWareIni_F form('M');
    EXPECT_EQ(shown(form, form.eMaterial_Pattern), "规格型号+ box+");
    EXPECT_EQ(shown(form, form.eFactory_Code), "原厂编号- box-");
    EXPECT_EQ(shown(form, form.eSelfDef_No), "自设编号- box-");
}

// The price-label list's print set-up and single label, and the grid's
// single label, hand the current goods item to the print entries; a code
// with a quote stays inside its literal.
TEST_F(Dictionary, PriceLabelCommandsReachThePrintEntries) {
    QList<TDBVar::PrintRequest> requests;
    QStringList singles;
    bindings().printDocument = [&](const TDBVar::PrintRequest& request) { requests << request; };
    bindings().printSinglePriceLabel = [&](const QString& goodsId) { singles << goodsId; };
    // addGoods does not escape, so the doubled quote stores the code 0101'003.
    addGoods("0101''003", "毛尖", "MJ", "01", "01"); // the fixture writes the literal as given
    TWareIni_F form('M');
    focusRow(form, "0101'003");

    form.ePrnPriceLabelChange(2);
    form.ePrnPriceLabelChange(3);
    menuItem(*form.pmdxGrid, "打印单个价签")->trigger();

    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].kind, "价签");
    // The print set-up request reuses the list's SQL with an order by code, the raw current code
    // as bill number, and mode V.
    EXPECT_EQ(requests[0].baseSql, form.list().sql() + " order by Material_ID ");
    EXPECT_EQ(requests[0].billNo, "0101'003");
    EXPECT_EQ(requests[0].extraKey, "");
    EXPECT_EQ(requests[0].mode, 'V');
    EXPECT_EQ(requests[1].kind, "价签");
    // The single-label request selects the one row, with the code's quote doubled inside the
    // literal. The grid's single-label item passes the raw code to its own binding.
    EXPECT_EQ(requests[1].baseSql, "select * from V_aMaterial where Material_ID='0101''003' ");
    EXPECT_EQ(requests[1].billNo, "");
    EXPECT_EQ(requests[1].extraKey, "");
    EXPECT_EQ(requests[1].mode, 'V');
    EXPECT_EQ(singles, QStringList{"0101'003"});
    EXPECT_EQ(form.ePrnPriceLabel->currentText(), "价签...");
}
