// The goods selection by category: its statements as text, and on a real
// database the class filter and pickers, the searches, the group list, the
// commands on the current item and the hand-back in the callers' order.

#include "goods/SelByType/SelByType.h"

#include "../codes/RecordingPopups.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/ports/FormRequests.h"
#include "core/records/CodeResult.h"
#include "core/records/SysPara.h"
#include "core/text/DisplayFormats.h"
#include "goods/Register.h"
#include "platform/grid/CheckList.h"
#include "platform/grid/DataGrid.h"
#include "support/ServicesFixture.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

// Each case pairs a builder's output with the exact text expected, spacing included. In "small
// class without middle classes" the middle class '-' still goes through a like clause ('%-%'), and
// the big-class clause appears again at the end. A typed quote is doubled, so 0' becomes '0'''.
TEST(GoodsSelectionSql, ClassFilterAndSearchesAsText) {
    // Every class filter starts with this clause, which excludes the two pseudo items by name. The
    // "no class" case shows it standing alone.
    const QString pseudo = " and Material_Name<>'客户返利' and Material_Name<>'运输费用' ";
    const struct {
        const char* name;
        QString built;
        QString expected;
    } cases[] = {
        {"no class", BuildSelTypeWhere({}), pseudo},
        {"big class", BuildSelTypeWhere({"01", "-", "", "茶叶", "", ""}),
         pseudo + " and Material_BigType='01' "},
        {"small class without middle classes: '-' through like",
         BuildSelTypeWhere({"01", "-", "02", "茶叶", "", "红茶"}),
         pseudo + " and Material_BigType='01' and MidType_ID like '%-%' and Material_TinyType='02' " +
             " and Material_BigType='01' "},
        {"all three depths", BuildSelTypeWhere({"01", "05", "02", "茶叶", "春", "红茶"}),
         pseudo + " and Material_BigType='01' and MidType_ID like '%05%' and Material_TinyType='02' " +
             " and Material_BigType='01' and MidType_ID ='05' " + " and Material_BigType='01' "},
        {"a typed quote", BuildSelTypeWhere({"0'", "", "", "x", "", ""}),
         pseudo + " and Material_BigType='0''' "},
        {"list", BuildSelListSql(" select * from V_aMaterial where 1=1 ", pseudo),
         " select * from V_aMaterial where 1=1 " + pseudo + " order by Material_ID "},
        {"initials", GoodsSearchCondition(GoodsSearchBox::Abbr, "LJ", false), " and M_Abbr like '%LJ%'"},
        {"model with a quote", GoodsSearchCondition(GoodsSearchBox::Pattern, "5'kg", false),
         " and Material_Pattern like '%5''kg%'"},
        {"empty box", GoodsSearchCondition(GoodsSearchBox::FactoryCode, "", false), ""},
        {"first big class", BuildFirstBigTypeSql(" FIRST "),
         "select  FIRST  1 MaterialBigType_ID from cMaterialBigType order by MaterialBigType_ID "},
        {"small picker, two levels", TinyTypePickerWhere("01", "-", false),
         " and MaterialBigType_ID = '01'  "},
        {"small picker, three levels", TinyTypePickerWhere("01", "05", true),
         " and MaterialBigType_ID = '01' and MidType_ID like '%05%' "},
        {"group", BuildGoodsGroupListSql("Tom's"),
         "select * from V_aMateGroup where MateGroup_Name='Tom''s' "},
        {"same model", SameModelPickerWhere("5'kg", "0101"),
         " and Material_Pattern = '5''kg' and Material_ID<>'0101' "},
        {"stock", BuildStockSnapshotSql("3", "0101"),
         "update aMaterial set mRemain_Num='3' where Material_ID='0101'"},
    };
    // The case name goes with each failure, so one wrong text does not hide the others.
    for (const auto& c : cases)
        EXPECT_EQ(c.built, c.expected) << c.name;
}

// Seeds three big classes, three small classes under the middle class '-', one unit and seven
// goods items. Two of the items carry the pseudo names that the filter excludes, one is stopped,
// and one is in class FW. The destructor resets the global records so the next test starts from
// their defaults.
class Selection : public ServicesFixture {
  protected:
    Selection() {
        TSysPara.GoodsWord = "商品";
        // A group hand-back writes this name (see AGroupLists…), so each test starts with it
        // empty.
        TCodeResult.crMateGroupName.clear();
        for (const char* sql :
             {"insert into cMaterialBigType(MaterialBigType_ID, MaterialBigType_Name) values('01','茶叶')",
              "insert into cMaterialBigType(MaterialBigType_ID, MaterialBigType_Name) values('02','水果')",
              "insert into cMaterialBigType(MaterialBigType_ID, MaterialBigType_Name) values('FW','服务')",
              "insert into cMaterialTinyType(MaterialBigType_ID, MidType_ID, MaterialTinyType_ID, "
              "MaterialTinyType_Name) values('01','-','01','绿茶')",
              "insert into cMaterialTinyType(MaterialBigType_ID, MidType_ID, MaterialTinyType_ID, "
              "MaterialTinyType_Name) values('01','-','02','红茶')",
              "insert into cMaterialTinyType(MaterialBigType_ID, MidType_ID, MaterialTinyType_ID, "
              "MaterialTinyType_Name) values('02','-','01','苹果')",
              "insert into cMaterialUnit(MaterialUnit_ID, MaterialUnit_Name) values('1','斤')"})
            database.exec(QString::fromUtf8(sql));
        // Items default to Use_Flag 'Y'. Only 01010002 below is stopped.
        addGoods("01010001", "龙井", "LJ", "01", "01");
        addGoods("01020001", "祁门红茶", "QMHC", "01", "02");
        addGoods("01010002", "碧螺春", "BLC", "01", "01", "S");
        addGoods("02010001", "红富士", "HFS", "02", "01");
        // These two names match the pseudo clause, so no class list or search shows them.
        addGoods("02010002", "客户返利", "KHFL", "02", "01");
        addGoods("02010003", "运输费用", "YSFY", "02", "01");
        // The only item in class FW. A search lists it, but the first class opened is 01, because
        // big classes open in id order.
        addGoods("FW010001", "安装服务", "AZFW", "FW", "01");
    }
    // TSysPara and TCodeResult are process-wide, so they are put back after each test.
    ~Selection() override {
        TSysPara = TSysParaRecord{};
        TCodeResult = TCodeResultRecord{};
    }
    // Every item gets middle class '-', model 500g, cost 8 and unit '1'. The hand-back checks on
    // the unit name and the tree's cost and model rely on these values.
    void addGoods(const QString& id, const QString& name, const QString& abbr, const QString& top,
                  const QString& small, const QString& flag = "Y") {
        database.exec(
            "insert into aMaterial(Material_ID, Material_Name, M_Abbr, Material_BigType, MidType_ID, "
            "Material_TinyType, Use_Flag, Material_Pattern, Cost_Price, Material_Unit) values('" +
            id + "','" + name + "','" + abbr + "','" + top + "','-','" + small + "','" + flag +
            "','500g', 8, '1')");
    }
    // Reads Material_ID from each row of the form's search query in row order, trimmed before
    // comparing.
    static QStringList listed(const TSelByType_F& form) {
        QStringList ids;
        for (int row = 0; row < form.QSearch.recordCount(); ++row)
            ids << form.QSearch.textAt(row, form.QSearch.fieldIndex("Material_ID")).trimmed();
        return ids;
    }
    // Keeps the order in which ChosenGoods returns the records, which is what the mode tests
    // compare.
    static QStringList ids(const QList<SelectedGoods>& goods) {
        QStringList all;
        for (const SelectedGoods& one : goods)
            all << one.value("Material_ID");
        return all;
    }
    // The text of the last message box shown, or an empty string when none was shown.
    static QString warning(const ScriptedMessagesScope& messages) {
        return messages.port.shown.isEmpty() ? QString() : messages.port.shown.last().text;
    }
};

TEST_F(Selection, OpensOnTheFirstBigClassInUseAndInOrder) {
    TSelByType_F form;
    // Big class 01 is the lowest id, so it is the first class opened.
    EXPECT_EQ(form.eMaterial_BigType->text(), "01");
    EXPECT_EQ(form.eMaterialBigType_Name->text(), "茶叶");
    EXPECT_EQ(form.eMidType_ID->text(), "-") << "goods without a middle class";
    // Class 01 also holds 01010002, but its Use_Flag 'S' keeps it out of a class list.
    EXPECT_EQ(listed(form), QStringList({"01010001", "01020001"})) << "the stopped 碧螺春 is left out";
    // -1 means nothing has been handed back yet.
    EXPECT_EQ(form.ReturnMode, -1);
    // The form is sized to one pixel less than the screen width.
    EXPECT_EQ(form.width(), form.screen()->geometry().width() - 1);
    EXPECT_EQ(form.lHint->text(), " 点击回带多行，将回带所有已显示的记录，双击记录行只回带选中的记录行");
}

TEST_F(Selection, ClassPickersNarrowTheListAndNeedTheirParents) {
    TSelByType_F form;
    form.BigTypeWhere = " and MaterialBigType_ID<>'FW' ";
    RecordingPopups popups;
    // The row the next picker returns, as if the user had picked it.
    popups.planRow({"02", "水果"});
    form.eMaterial_BigTypeButtonClick();
    EXPECT_TRUE(popups.last().request.sql.contains(" and MaterialBigType_ID<>'FW' "));
    // Class 02 holds 02010001 and both pseudo items; only the first is listed.
    EXPECT_EQ(listed(form), QStringList({"02010001"})) << "the two pseudo items never appear";

    // Setting the box text alone does not requery, so the list still shows class 02 until a picker
    // runs.
    form.eMaterial_BigType->setText("01");
    EXPECT_EQ(listed(form), QStringList({"02010001"})) << "typing alone runs nothing";
    popups.planRow({"02", "红茶"});
    form.eMaterial_TinyTypeButtonClick();
    // With FourDir off the small picker takes the two-level clause from the statement cases: big
    // class only.
    EXPECT_TRUE(popups.last().request.sql.contains(" and MaterialBigType_ID = '01'  "));
    EXPECT_EQ(form.eMaterialTinyType_Name->text(), "红茶");
    // Big class 01 with small class 02 under '-' leaves only 01020001.
    EXPECT_EQ(listed(form), QStringList({"01020001"})) << "the small class matches the middle class '-'";

    // Each refusal builds a fresh form with the given FourDir and boxes, presses one picker
    // button, and expects a warning and no picker.
    const struct {
        const char* name;
        bool fourDir;
        QString big, middle;
        void (TSelByType_F::*button)();
        QString message;
    } refusals[] = {
        {"middle without big", true, "", "", &TSelByType_F::eMidType_IDButtonClick, "请先选择大类"},
        {"small without big", false, "", "", &TSelByType_F::eMaterial_TinyTypeButtonClick, "请先选择大类"},
        {"small without middle", true, "01", "", &TSelByType_F::eMaterial_TinyTypeButtonClick,
         "请先选择中类"},
    };
    for (const auto& c : refusals) {
        // FourDir is set before the form is built, and it stays set for the later cases.
        TSysPara.FourDir = c.fourDir ? "Y" : "N";
        TSelByType_F refusing;
        refusing.eMaterial_BigType->setText(c.big);
        refusing.eMidType_ID->setText(c.middle);
        const int shown = int(popups.calls.size());
        // Queues the OK answer that the warning box consumes.
        messages.port.answer(ui::AnswerOk);
        (refusing.*c.button)();
        EXPECT_EQ(warning(messages), c.message) << c.name;
        EXPECT_EQ(int(popups.calls.size()), shown) << c.name << ": no picker";
    }
}

TEST_F(Selection, MiddleClassesNarrowByTheirOwnClause) {
    // With FourDir on, the middle class is used and has its own picker.
    TSysPara.FourDir = "Y";
    // Adds middle class 05 under big class 01, then moves item 01020001 and small class 02 into
    // it.
    database.exec(
        "insert into cMidType(MaterialBigType_ID, MidType_ID, MidType_Name) values('01','05','春')");
    database.exec("update aMaterial set MidType_ID='05' where Material_ID='01020001'");
    database.exec("update cMaterialTinyType set MidType_ID='05' where MaterialTinyType_ID='02'");
    TSelByType_F form;
    // With FourDir on the middle box starts empty instead of holding '-'.
    EXPECT_EQ(form.eMidType_ID->text(), "") << "with middle classes the box starts empty";
    RecordingPopups popups;
    popups.planRow({"05", "春"});
    form.eMidType_IDButtonClick();
    // The middle-class picker only offers middle classes of the chosen big class.
    EXPECT_TRUE(popups.last().request.sql.contains(" and MaterialBigType_ID='01' "));
    EXPECT_EQ(form.eMidType_Name->text(), "春");
    // Only 01020001 lies in middle class 05.
    EXPECT_EQ(listed(form), QStringList({"01020001"}));
    popups.planRow({"02", "红茶"});
    form.eMaterial_TinyTypeButtonClick();
    // With three levels the small picker matches the middle class through the like clause '%05%'.
    EXPECT_TRUE(popups.last().request.sql.contains(" and MidType_ID like '%05%' "));
    EXPECT_EQ(listed(form), QStringList({"01020001"}));
}

TEST_F(Selection, ASearchIgnoresTheClassesAndListsServicesInOneQueryPerBurst) {
    TSelByType_F form;
    form.show();
    const int before = form.listsOpened;
    // Two keystrokes: "f" is upper-cased and the blank is refused, which leaves "F".
    QTest::keyClicks(form.eM_Abbr, "f");
    QTest::keyClicks(form.eM_Abbr, " ");
    EXPECT_EQ(form.eM_Abbr->text(), "F") << "upper case, and a blank refused";
    // Both keys give one query once events are processed, not one query per key.
    QApplication::processEvents();
    EXPECT_EQ(form.listsOpened, before + 1);
    // A search clears the big class and ignores every class.
    EXPECT_EQ(form.eMaterial_BigType->text(), "");
    // "F" matches HFS and AZFW. KHFL and YSFY also contain F but are the pseudo items.
    EXPECT_EQ(listed(form), QStringList({"02010001", "FW010001"}))
        << "every class, services too, never the pseudo items";

    QTest::keyClicks(form.eMaterial_Pattern, "5 0");
    EXPECT_EQ(form.eMaterial_Pattern->text(), "5 0") << "the model takes blanks";

    // Down in a search box moves the grid's focused row from 0 to 1.
    QTest::keyClick(form.eM_Abbr, Qt::Key_Down);
    EXPECT_EQ(form.dxDBGrid1->focusedRecord(), 1) << "a paging key in a box moves in the grid";
    EXPECT_EQ(form.currentRecord(), 1);

    form.eM_Abbr->clear();
    // A letter typed on the grid is appended to the initials box.
    QTest::keyClick(form.dxDBGrid1, Qt::Key_L);
    EXPECT_EQ(form.eM_Abbr->text(), "L") << "a key typed in the grid goes to the initials";
    form.PageControl1->setCurrentIndex(1);
    // On the tree page a letter is appended too, giving "LJ".
    QTest::keyClick(form.dxTreeList1, Qt::Key_J);
    EXPECT_EQ(form.eM_Abbr->text(), "LJ") << "and from the tree, at the end";
    QApplication::processEvents();
    // "LJ" matches only the initials of 01010001.
    EXPECT_EQ(listed(form), QStringList({"01010001"}));
}

TEST_F(Selection, AGroupListsEveryUseStateAndHandsBackItsName) {
    // Group Tom's holds the stopped 01010002 and 02010001. The third row belongs to another group
    // and must not appear.
    database.exec("insert into aMateGroup(List_No, MateGroup_Name, Material_ID, ComUnit_ID, Mate_Num) "
                  "values(1, 'Tom''s', '01010002', '01', 2)");
    database.exec("insert into aMateGroup(List_No, MateGroup_Name, Material_ID, ComUnit_ID, Mate_Num) "
                  "values(2, 'Tom''s', '02010001', '01', 3)");
    database.exec("insert into aMateGroup(List_No, MateGroup_Name, Material_ID, ComUnit_ID, Mate_Num) "
                  "values(3, '早餐', '01010001', '01', 1)");
    TSelByType_F form;
    RecordingPopups popups;
    // The picked name contains a quote, which the group statement doubles.
    popups.planRow({"Tom's"});
    form.eMateGroup_NameButtonClick();
    QStringList group = listed(form);
    // Sorted because the test does not fix the row order of the group view.
    group.sort();
    EXPECT_EQ(group, QStringList({"01010002", "02010001"})) << "the stopped item too";
    // The multi-row hand-back on the first page gives mode 0 and stores the group name for the
    // caller.
    form.btnOKClick();
    EXPECT_EQ(form.ReturnMode, 0);
    EXPECT_EQ(TCodeResult.crMateGroupName, "Tom's");
    const QList<SelectedGoods> chosen = form.ChosenGoods();
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen[0].value("MateGroup_Name"), "Tom's") << "rows of the group view";
    // The first record handed back is the last listed row.
    EXPECT_EQ(chosen[0].value("Material_ID"), listed(form).last()) << "from the last row";

    // A second form checks that switching back to a class list drops the group.
    TCodeResult.crMateGroupName.clear();
    TSelByType_F other;
    popups.planRow({"Tom's"});
    other.eMateGroup_NameButtonClick();
    // The class query clears the group box, so the hand-back below stores no group name.
    other.NByType->trigger();
    EXPECT_EQ(other.eMateGroup_Name->text(), "") << "a class list is no group";
    other.btnOKClick();
    EXPECT_EQ(TCodeResult.crMateGroupName, "");
}

// Runs `act` on the selection once its modal run has started.
void whenOpen(std::function<void(TSelByType_F*)> act) {
    // A zero timer fires once the modal run's event loop is running, so the modal widget can be
    // found. ASSERT_NE here leaves only the lambda.
    QTimer::singleShot(0, [act] {
        auto* form = qobject_cast<TSelByType_F*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        act(form);
    });
}

TEST_F(Selection, HandingBackManyRowsOfAnEmptyListKeepsTheDialogOpen) {
    // Registers the goods forms so the form can be created from its class name, as callers do.
    registerGoods();
    std::unique_ptr<ui::Form> made = bindings().forms.create("TSelByType_F");
    auto* form = qobject_cast<TSelByType_F*>(made.get());
    ASSERT_NE(form, nullptr) << "callers create it by its class name";
    bool stayedOpen = false;
    whenOpen([&](TSelByType_F* open) {
        // "ZZZ" matches no initials, so the list is empty.
        QTest::keyClicks(open->eM_Abbr, "ZZZ");
        QApplication::processEvents();
        // Both hand-back buttons are pressed on the empty list, and the dialog is still visible
        // afterwards.
        open->btnOK->click();
        open->btnSingle->click();
        stayedOpen = open->isVisible();
        open->btnCancel->click();
    });
    form->showModal();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(form->ReturnMode, -1);
    EXPECT_TRUE(form->ChosenGoods().isEmpty());
}

TEST_F(Selection, EveryModeThroughTheAccessorInTheCallersOrder) {
    // Fields that every handed-back record must carry, in mode 0 and in the tree's mode 3.
    const char* read[] = {"Bar_No",           "Material_ID", "Material_Name", "MaterialUnit_Name",
                          "Material_Pattern", "Color_Name",  "Create_Addr",   "Authorize_No",
                          "First_Price",      "Cost_Price",  "Def_Num",       "Retail_Price",
                          "Job_Price"};
    {
        TSelByType_F form;
        form.btnOKClick();
        // Mode 0 hands back every shown row, last first: 01020001, then 01010001.
        EXPECT_EQ(ids(form.ChosenGoods()), QStringList({"01020001", "01010001"})) << "mode 0, last first";
        for (const char* field : read)
            EXPECT_TRUE(form.ChosenGoods()[0].has(field)) << field;
        // The unit name comes from the unit table: item unit '1' was seeded as this name.
        EXPECT_EQ(form.ChosenGoods()[0].value("MaterialUnit_Name"), "斤");
    }
    {
        TSelByType_F form;
        form.dxDBGrid1->setFocusedRow(1);
        // A double click hands back only the focused row, in mode 1.
        form.dxDBGrid1->OnDblClick();
        EXPECT_EQ(form.ReturnMode, 1);
        EXPECT_EQ(ids(form.ChosenGoods()), QStringList({"01020001"}));
    }
    {
        TSelByType_F form;
        // With the big class cleared the class query covers every class: 01010001, 01020001,
        // 02010001 and FW010001. The stopped and pseudo items are still left out, which gives 4
        // tree rows.
        form.eMaterial_BigType->clear();
        form.RunTypeQuery();
        form.PageControl1->setCurrentIndex(1);
        // On the tree page the hand-back button is relabelled and the single hand-back is hidden.
        EXPECT_EQ(form.btnOK->text(), "回带选中&O");
        EXPECT_TRUE(form.btnSingle->isHidden());
        ASSERT_EQ(form.dxTreeList1->rowCount(), 4);
        form.btnSelAllClick();
        // Unticks row 1 (01020001), so three ticked nodes remain.
        form.dxTreeList1->setChecked(1, false);
        form.btnOKClick();
        EXPECT_EQ(form.ReturnMode, 3);
        const QList<SelectedGoods> ticked = form.ChosenGoods();
        // Mode 3 returns the ticked nodes last first.
        EXPECT_EQ(ids(ticked), QStringList({"FW010001", "02010001", "01010001"}))
            << "ticked nodes, last first";
        for (const char* field : read)
            EXPECT_TRUE(ticked[0].has(field)) << field;
        // Values come from the tree's text, so the cost is the formatted amount of 8.
        EXPECT_EQ(ticked[0].value("Cost_Price"), TMVars::FormatAmount(8)) << "as the tree shows it";
        EXPECT_EQ(ticked[0].value("Material_Pattern"), "500g");
    }
    {
        TSelByType_F form;
        form.PageControl1->setCurrentIndex(1);
        form.dxTreeList1->setCurrentRow(1);
        // Enter in a search box on the tree page hands back the current node in mode 1.
        QTest::keyClick(form.eM_Abbr, Qt::Key_Return);
        EXPECT_EQ(form.ReturnMode, 1) << "Enter in a box on the second page";
        EXPECT_EQ(ids(form.ChosenGoods()), QStringList({"01020001"})) << "the node last selected";
    }
    {
        TSelByType_F form;
        form.PageControl1->setCurrentIndex(1);
        // The double-click signal is emitted directly on the tree's second node.
        emit form.dxTreeList1->itemDoubleClicked(form.dxTreeList1->topLevelItem(1), 0);
        EXPECT_EQ(form.ReturnMode, 1) << "a double click on a node";
        EXPECT_EQ(ids(form.ChosenGoods()), QStringList({"01020001"}));
    }
}

TEST_F(Selection, GoodsInformationReopensOnTheItem) {
    // Captures the request sent to the goods form. The hook then renames the item in the database,
    // as an edit would.
    std::optional<TDBVar::GoodsFormRequest> asked;
    bindings().goodsForm = [&](const TDBVar::GoodsFormRequest& request) {
        asked = request;
        database.exec("update aMaterial set Material_Name='祁门红茶特级' where Material_ID='01020001'");
    };
    TSelByType_F form;
    form.dxDBGrid1->setFocusedRow(1);
    form.btnMateInfo->click();
    ASSERT_TRUE(asked.has_value());
    // Kind 'M' is what the form sends here.
    EXPECT_EQ(asked->kind, 'M');
    EXPECT_TRUE(asked->recordSql.contains(" and Material_ID='01020001' ")) << asked->recordSql.toStdString();
    // The single hand-back after the goods form returns shows the new name. The list was re-read
    // and the focus stayed on 01020001.
    form.btnSingleClick();
    ASSERT_EQ(form.ChosenGoods().size(), 1);
    EXPECT_EQ(form.ChosenGoods()[0].value("Material_Name"), "祁门红茶特级") << "re-read, on the same item";
}

TEST_F(Selection, SameModelReplacesTheListByTheChosenItem) {
    // Gives the two items a model containing a quote, which the statement must double.
    database.exec(
        "update aMaterial set Material_Pattern='5''kg' where Material_ID in ('01010001','02010001')");
    TSelByType_F form;
    RecordingPopups popups;
    // No row is planned, so the picker returns nothing and the list stays as it is.
    form.NSameModel->trigger();
    EXPECT_TRUE(
        popups.last().request.sql.contains(" and Material_Pattern = '5''kg' and Material_ID<>'01010001' "))
        << popups.last().request.sql.toStdString();
    EXPECT_EQ(listed(form), QStringList({"01010001", "01020001"})) << "nothing chosen, nothing changes";
    popups.planRow({"02010001"});
    // With 02010001 picked, the list is replaced by that item alone.
    form.NSameModel->trigger();
    EXPECT_EQ(listed(form), QStringList({"02010001"}));
}

TEST_F(Selection, ShowStockWritesTheSnapshotAndShowsTheColumns) {
    // Every item starts with stock 5, so a written snapshot shows up as a change.
    database.exec("update aMaterial set mRemain_Num=5");
    TSelByType_F form;
    form.PageControl1->setCurrentIndex(1);
    const int stock = form.dxDBGrid1->columnOfField("mRemain_Num");
    EXPECT_FALSE(form.dxDBGrid1->column(stock).visible);
    // The trigger makes the update of 01010001 alone fail.
    database.exec("create exception E_NO_STOCK 'no stock'");
    database.exec("create trigger T_NO_STOCK for aMaterial before update as begin if (old.Material_ID = "
                  "'01010001') then exception E_NO_STOCK; end");
    // OK for the single error box of the failing item.
    messages.port.answer(ui::AnswerOk);
    form.btnViewRemain->click();
    EXPECT_EQ(messages.port.shown.size(), 1) << "the failing item is reported";
    // The other shown item, 01020001, is written with 0. Items outside the shown class keep their
    // 5.
    EXPECT_EQ(committedText("select count(*) from aMaterial where mRemain_Num=0"), "1")
        << "and the walk goes on past it";
    EXPECT_TRUE(form.dxDBGrid1->column(stock).visible);
    const int treeStock = 3 + 3; // after the id, the tick, the hidden name, the name, the model, the initials
    EXPECT_EQ(form.dxTreeList1->headerItem()->text(treeStock), "库存数量");
    EXPECT_FALSE(form.dxTreeList1->isColumnHidden(treeStock));
    // The stock column is shown 77 wide.
    EXPECT_EQ(form.dxTreeList1->columnWidth(treeStock), 77);
    EXPECT_EQ(form.dxTreeList1->topLevelItem(0)->text(treeStock), "5") << "the failed item kept its stock";
    EXPECT_EQ(form.dxTreeList1->topLevelItem(1)->text(treeStock), "0") << "the tree shows the new stock";
    // A class query hides the stock columns on both pages.
    form.NByType->trigger();
    EXPECT_FALSE(form.dxDBGrid1->column(stock).visible) << "a class query hides it again";
    EXPECT_TRUE(form.dxTreeList1->isColumnHidden(treeStock));
}

TEST_F(Selection, ColumnsBySwitchesAndPriceRights) {
    const struct {
        const char* name;
        bool on;
    } configurations[] = {{"all off", false}, {"all on", true}};
    for (const auto& c : configurations) {
        const QString y = c.on ? "Y" : "N";
        // Chained assignment gives the four switches the same Y or N.
        TSysPara.FourDir = TSysPara.SelfDef = TSysPara.ViewFactory_Code = TSysPara.Pattern_Find = y;
        TSysPara.ScanBar = y;
        TSysPara.ProductKind = c.on ? '1' : '0';
        TsOperator.P1 = TsOperator.P2 = TsOperator.P3 = TsOperator.P4 = c.on;
        TSelByType_F form;
        // The form is shown because isVisible is false for widgets whose window has not been
        // shown.
        form.show();
        EXPECT_EQ(form.eMidType_ID->isVisible(), c.on) << c.name;
        EXPECT_EQ(form.pOtherFind->isVisible(), c.on) << c.name;
        for (const char* field : {"MidType_Name", "First_Price", "Cost_Price", "Retail_Price", "Job_Price",
                                  "Lowest_Amt", "SelfDef_No", "Factory_Code", "Gen_Abbr"})
            EXPECT_EQ(form.dxDBGrid1->column(form.dxDBGrid1->columnOfField(field)).visible, c.on)
                << c.name << " " << field;
        form.PageControl1->setCurrentIndex(1);
        int shownPrices = 0;
        // Counts the visible tree columns whose header ends in 价. With everything on there are
        // five, each 80 wide.
        for (int column = 0; column < form.dxTreeList1->columnCount(); ++column)
            if (form.dxTreeList1->headerItem()->text(column).endsWith("价") &&
                !form.dxTreeList1->isColumnHidden(column)) {
                ++shownPrices;
                EXPECT_EQ(form.dxTreeList1->columnWidth(column), 80) << c.name;
            }
        EXPECT_EQ(shownPrices, c.on ? 5 : 0) << c.name;
        EXPECT_TRUE(form.btnSelAll->isVisible()) << c.name;
    }
    // The fixture's destructor does not reset TsOperator, so this test resets it.
    TsOperator = TsOperatorRecord{};
}

} // namespace
