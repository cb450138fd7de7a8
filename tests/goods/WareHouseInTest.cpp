// The entry form on a real database: a modify writes back the numbers the
// user did not touch as stored, an opener's request reaches the form, and a
// new record gets its code and saves.

#include "goods/WareHouseIn/WareHouseIn.h"

#include "../codes/RecordingPopups.h"
#include "core/ports/FormRequests.h"
#include "core/records/SysPara.h"
#include "core/workstation/Settings.h"
#include "support/ServicesFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Fixture for the entry-form tests. On top of the shared services fixture it clears the saved flag
// and seeds goods row 01030001 together with its top class 01 and small class 03, so loading, name
// panels and new codes all have classes to find.
class GoodsForm : public ServicesFixture {
  protected:
    GoodsForm() {
        // SavedFlag lives in shared state, so it is cleared here; a test's check on it then
        // reflects only that test's own save.
        TDBVar::state().SavedFlag = false;
        // Cost_Price 1.2345 has more decimals than the form shows (1.23). That gap is what lets
        // the modify test tell a rewritten display value from the stored one. Color_ID 0 and an
        // empty IsAgentSale feed the display checks.
        database.exec("insert into aMaterial(Material_ID, Material_Name, Material_BigType, MidType_ID, "
                      "Material_TinyType, Cost_Price, Retail_Price, Job_Price, Color_ID, IsAgentSale) "
                      "values('01030001', "
                      "'绿茶', '01', '-', '03', 1.2345, 2, 3, 0, '')");
        database.exec(
            "insert into cMaterialBigType(MaterialBigType_ID, MaterialBigType_Name) values('01','茶叶')");
        database.exec("insert into cMaterialTinyType(MaterialBigType_ID, MidType_ID, MaterialTinyType_ID, "
                      "MaterialTinyType_Name) values('01','-','03','绿茶')");
    }
    double stored(const QString& column) {
        return committedValue("select " + column + " from aMaterial where Material_ID='01030001'").toDouble();
    }
};

// Only the name is changed before saving. Cost_Price still reading 1.2345 afterwards shows the
// save writes back the stored number, not the two-decimal text the field displayed.
TEST_F(GoodsForm, AModifyKeepsUntouchedNumbersAsStored) {
    TWareHouseIn_F form;
    // 'E' opens the row for modification. ASSERT stops here if the row cannot be loaded, since
    // every later field check would be meaningless.
    ASSERT_TRUE(form.LoadMaterialForEdit('E', "01030001"));
    EXPECT_EQ(form.field("Cost_Price")->text(), "1.23");
    // A stored colour of 0 is shown as an empty field rather than as the digit.
    EXPECT_EQ(form.field("Color_ID")->text(), "") << "colour 0 shows blank";
    EXPECT_EQ(form.field("IsAgentSale")->text(), "否");
    // The name holds an apostrophe and a space, so the save must quote it for SQL. The
    // abbreviation check shows how initials are built: "O'Neil 茶" gives ONEILC, with the
    // apostrophe and space dropped and the Chinese character reduced to one initial.
    form.field("Material_Name")->setText("O'Neil 茶");
    form.btnOKClick();
    EXPECT_TRUE(TDBVar::state().SavedFlag);
    EXPECT_DOUBLE_EQ(stored("Cost_Price"), 1.2345);
    EXPECT_EQ(committedText("select Material_Name from aMaterial where Material_ID='01030001'"), "O'Neil 茶");
    EXPECT_EQ(committedText("select M_Abbr from aMaterial where Material_ID='01030001'"), "ONEILC");
}

// Focus, selectAll and insert mimic keyboard editing, so the field counts as touched. Its typed
// text 1.5 then replaces the stored 1.2345, unlike the untouched case above.
TEST_F(GoodsForm, AnEditedNumberIsWrittenAsTyped) {
    TWareHouseIn_F form;
    ASSERT_TRUE(form.LoadMaterialForEdit('E', "01030001"));
    form.field("Cost_Price")->setFocus();
    form.field("Cost_Price")->selectAll();
    form.field("Cost_Price")->insert("1.5");
    form.btnOKClick();
    EXPECT_DOUBLE_EQ(stored("Cost_Price"), 1.5);
}

TEST_F(GoodsForm, RequestsOpenTheRowEditableOrLocked) {
    // Request fields in the order the cases use them: two mode characters, the caption, the SQL
    // that selects the row, and a flag that, when true, opens the row locked.
    const struct {
        const char* name;
        TDBVar::GoodsFormRequest request;
        bool editable;
    } cases[] = {
        {"modify",
         {'E', 'M', "商品字典 － 修改", " select * from aMaterial where Material_ID = '01030001' ", false},
         true},
        {"retail price first",
         {'J', 'M', "修改", " select * from aMaterial where Material_ID = '01030001' ", false},
         true},
        {"the group may not change goods",
         {'E', 'M', "修改", " select * from aMaterial where Material_ID = '01030001' ", true},
         false},
    };
    // A fresh form per case, so nothing from the previous request carries over.
    for (const auto& c : cases) {
        TWareHouseIn_F form;
        ApplyGoodsFormRequest(form, c.request);
        EXPECT_EQ(form.field("Material_Name")->text(), "绿茶") << c.name;
        EXPECT_EQ(form.field("Material_Name")->isEnabled(), c.editable) << c.name;
        // The code field is disabled in every case, locked or not, since an opened row keeps its
        // code.
        EXPECT_FALSE(form.field("Material_ID")->isEnabled()) << c.name;
        // isVisibleTo(&form) judges visibility relative to the form itself, which works although
        // the form is never shown.
        EXPECT_EQ(form.btnOK->isVisibleTo(&form), c.editable) << c.name;
        EXPECT_EQ(form.windowTitle(), c.request.caption) << c.name;
    }
}

// Runs once with the scanner parameter "N" and once with "Y". The Bar_No field shows only when on.
// The off label shows only when off and sits 3 pixels lower at the field's left edge. The caption
// lBar_No shows either way.
TEST_F(GoodsForm, TheBarcodePlaceNamesTheScannerSwitchWhileItIsOff) {
    for (const char* scanBar : {"N", "Y"}) {
        TSysPara.ScanBar = scanBar;
        TWareHouseIn_F form;
        // The form must be shown for isVisible to report true on its children.
        form.show();
        const bool on = TSysPara.ScanBar == "Y";
        EXPECT_EQ(form.field("Bar_No")->isVisible(), on) << scanBar;
        EXPECT_EQ(form.lBar_NoOff->isVisible(), !on) << scanBar;
        EXPECT_TRUE(form.findChild<QLabel*>("lBar_No")->isVisible()) << scanBar;
        // The off label's text and tooltip are checked in both passes, even while the label is
        // hidden, because they are set whatever the switch.
        EXPECT_TRUE(form.lBar_NoOff->text().contains("使用条码扫描枪"));
        EXPECT_TRUE(form.lBar_NoOff->toolTip().startsWith("参数设置 → 设备 → "));
        EXPECT_EQ(form.lBar_NoOff->geometry().topLeft(),
                  form.field("Bar_No")->geometry().topLeft() + QPoint(0, 3))
            << "in the field's own place";
    }
    // TSysPara is shared between tests, so ScanBar is cleared to keep "Y" from leaking into later
    // ones.
    TSysPara.ScanBar.clear();
}

// Classes 01 and 03 are set before BeginNewRecord, so codes continue after the seeded 01030001.
// The three saves take 01030002, 01030003 and 01030004, and the form is left holding 01030005 for
// the next record.
TEST_F(GoodsForm, ContinuousNewRecordsTakeFreshCodes) {
    TWareHouseIn_F form;
    form.field("Material_BigType")->setText("01");
    form.field("Material_TinyType")->setText("03");
    form.field("Material_Pattern")->setText("500g");
    form.BeginNewRecord();
    for (const char* name : {"红茶", "Tom's", "白茶"}) {
        // After each save EditMode is still 'A', so the form stays in add mode for the next
        // record.
        EXPECT_EQ(form.EditMode, 'A');
        // The middle name, Tom's, checks that the apostrophe is escaped in the insert; it is read
        // back under 01030003.
        form.field("Material_Name")->setText(QString::fromUtf8(name));
        form.btnOKClick();
    }
    EXPECT_EQ(committedText(
                  "select count(*) from aMaterial where Material_ID in ('01030002','01030003','01030004')"),
              "3");
    EXPECT_EQ(committedText("select Material_Name from aMaterial where Material_ID='01030003'"), "Tom's");
    EXPECT_EQ(form.field("Material_ID")->text(), "01030005");
    EXPECT_EQ(form.lHint->text(), "连续新建");
    EXPECT_EQ(form.field("Material_Pattern")->text(), "500g") << "kept for the next record";
    // With the prior-name option off, the name field is emptied after each save, while the pattern
    // stays.
    EXPECT_EQ(form.field("Material_Name")->text(), "") << "the name comes back only when asked for";
    EXPECT_EQ(committedText("select count(*) from aMaterial where Material_Pattern='500g'"), "3");
}

TEST_F(GoodsForm, ThePriorNameChoiceIsKeptAcrossForms) {
    // APara.ini is reset to an empty LocalPara section, so the read below sees only what the form
    // wrote.
    ws.write("APara.ini", "[LocalPara]\n");
    for (const bool ticked : {true, false}) {
        TWareHouseIn_F form;
        form.cbPriorNameOnNew->setChecked(ticked);
        // Closing by reject still stores the checkbox under PriorNameOnNew as Y or N.
        form.reject();
        QString stored;
        // The "?" default makes a missing key fail the comparison instead of passing as "N".
        TDBVar::ReadAParaValue("LocalPara", "PriorNameOnNew", "?", stored);
        EXPECT_EQ(stored, ticked ? "Y" : "N");
    }
    // With the option ticked, a saved new record leaves its name in the field for the next one,
    // unlike the continuous-new test where it is cleared.
    TWareHouseIn_F form;
    form.cbPriorNameOnNew->setChecked(true);
    form.field("Material_BigType")->setText("01");
    form.field("Material_TinyType")->setText("03");
    form.BeginNewRecord();
    form.field("Material_Name")->setText("红茶");
    form.btnOKClick();
    EXPECT_EQ(form.field("Material_Name")->text(), "红茶");
}

// A service row FW000009 under top class FW. With ProductKind '1' its name and abbreviation fields
// open disabled; with '0' both stay editable.
TEST_F(GoodsForm, TheDrugstoresBuiltInServiceItemsKeepTheirNames) {
    database.exec("insert into aMaterial(Material_ID, Material_Name, Material_BigType, MidType_ID, "
                  "Material_TinyType) values('FW000009', '挂号费', 'FW', '-', '00')");
    for (const QChar kind : {QChar('1'), QChar('0')}) {
        TSysPara.ProductKind = kind;
        TWareHouseIn_F form;
        form.LoadMaterialForEdit('E', "FW000009");
        EXPECT_EQ(form.field("Material_Name")->isEnabled(), kind != '1') << kind.toLatin1();
        EXPECT_EQ(form.field("M_Abbr")->isEnabled(), kind != '1') << kind.toLatin1();
    }
    // The whole parameter record is reset to defaults, since ProductKind was changed.
    TSysPara = TSysParaRecord{};
}

// Each case starts a new record under classes 01/03. It sets its fields one by one, calling
// fieldLeft after each as if the user left it, then reads one derived field. Cost 8 at 25 percent
// gives 8 × 1.25 = 10.00 retail. Retail 10 at 0.85 gives 8.5. With InIsJobAgio the discount works
// on job price 9: 9 × 0.5 = 4.5.
TEST_F(GoodsForm, PricesWorkedOutAsFieldsAreLeft) {
    const struct {
        const char* name;
        QHash<QString, QString> para;
        QList<std::pair<QString, QString>> typed; // column, text, each left in turn
        QString column;
        QString expected;
    } cases[] = {
        {"8 at 25 %",
         {{"PerRetailPrice", "Y"}},
         {{"Cost_Price", "8"}, {"RetailPrice_Per", "25"}},
         "Retail_Price",
         "10.00"},
        {"retail 10 at 0.85",
         {{"ViewInAgio", "Y"}},
         {{"Retail_Price", "10"}, {"In_Agio", "0.85"}},
         "Work_Price",
         "8.5"},
        {"wholesale with InIsJobAgio",
         {{"InIsJobAgio", "Y"}},
         {{"Job_Price", "9"}, {"In_Agio", "0.5"}},
         "Work_Price",
         "4.5"},
        {"first-batch price fills the purchase price", {}, {{"First_Price", "7"}}, "Cost_Price", "7"},
        {"the lowest price takes the purchase price", {}, {{"Cost_Price", "6"}}, "Lowest_Amt", "6"},
        {"discount with purchase 0",
         {{"ViewInAgio", "Y"}},
         {{"Retail_Price", "10"}, {"In_Agio", "0.5"}, {"Cost_Price", "0"}, {"In_Agio", "0.5"}},
         "Cost_Price",
         "5"},
        {"self-pay all", {}, {{"SelfPay_Type", "全自付"}}, "SelfPay_Rate", "100"},
    };
    for (const auto& c : cases) {
        // Parameters are reset per case, so each case sees only its own switches.
        TSysPara = TSysParaRecord{};
        // SysParaField returns a pointer to the parameter named by the key, so cases can list
        // parameters as text.
        for (auto it = c.para.begin(); it != c.para.end(); ++it)
            *SysParaField(it.key()) = it.value();
        TWareHouseIn_F form;
        form.field("Material_BigType")->setText("01");
        form.field("Material_TinyType")->setText("03");
        form.BeginNewRecord();
        // Order matters because later fields are derived from earlier ones. In the discount case,
        // In_Agio is left a second time after cost was set to 0, and that refills cost as 10 × 0.5
        // = 5.
        for (const auto& [column, text] : c.typed) {
            form.field(column)->setText(text);
            form.fieldLeft(column);
        }
        EXPECT_EQ(form.field(c.column)->text(), c.expected) << c.name;
    }
    TSysPara = TSysParaRecord{};
    // On a modify, leaving First_Price does not copy it into Cost_Price, which keeps its loaded
    // 1.23.
    TWareHouseIn_F modify;
    modify.LoadMaterialForEdit('E', "01030001");
    modify.field("First_Price")->setText("9");
    modify.fieldLeft("First_Price");
    EXPECT_EQ(modify.field("Cost_Price")->text(), "1.23") << "only a new record takes the first-batch price";
}

TEST_F(GoodsForm, ServiceFaceAndTheReturnQuestion) {
    database.exec("insert into aMaterial(Material_ID, Material_Name, Material_BigType, MidType_ID, "
                  "Material_TinyType, Retail_Price) values('FW010001', '上门安装', 'FW', '-', '01', 30)");
    TsOperator.P2 = true;
    TWareHouseIn_F form;
    form.show();
    form.LoadMaterialForEdit('E', "FW010001");
    // The height is taken after show and load, so the 200-pixel shrink by SetServiceFace is
    // measured against the laid-out form.
    const int height = form.height();
    form.SetServiceFace();
    EXPECT_EQ(form.findChild<QLabel*>("lRetail_Price")->text(), "服务费");
    EXPECT_EQ(form.findChild<QLabel*>("lMaterial_ID")->text(), "服务编号");
    EXPECT_FALSE(form.field("Material_Pattern")->isVisible());
    EXPECT_TRUE(form.field("Retail_Price")->isVisible());
    EXPECT_EQ(form.height(), height - 200);
    EXPECT_TRUE(form.pNot_FW->isHidden() && form.btnHelp->isHidden() && form.btnAddSmall->isHidden());

    // Answers are queued before the call that asks. Answering No to the unsaved-data question
    // leaves SavedFlag false, so nothing was saved.
    messages.port.answer(ui::AnswerNo);
    form.btnExitClick();
    EXPECT_EQ(messages.port.shown.last().text, "数据尚未保存，要保存吗？");
    EXPECT_FALSE(TDBVar::state().SavedFlag);
}

// While popups is alive, lookups go through it, and planRow sets the row the next pick returns.
// Without a planned row a lookup acts as cancelled.
TEST_F(GoodsForm, LookupsFillCodesAndPackUnitsByName) {
    RecordingPopups popups;
    TWareHouseIn_F form;
    // Only the small class is set, so the middle-class lookup has no top class to filter by; it
    // shows a prompt instead of a popup.
    form.field("Material_TinyType")->setText("03");
    messages.port.answer(ui::AnswerOk);
    form.Lookup("MidType_ID");
    EXPECT_EQ(messages.port.shown.last().text, "请先选择大类");

    popups.planRow({"02", "水果"});
    // Picking top class 02 fills its code, empties the small class, which belonged to the old top
    // class, and resets the middle class to "-".
    form.Lookup("Material_BigType");
    EXPECT_EQ(form.field("Material_BigType")->text(), "02");
    EXPECT_EQ(form.field("Material_TinyType")->text(), "") << "a new top class clears the small class";
    EXPECT_EQ(form.field("MidType_ID")->text(), "-");

    // The same pick fills the two unit fields differently: Mid_Unit takes the name, Material_Unit
    // takes the code.
    popups.planRow({"003", "盒"});
    form.Lookup("Mid_Unit");
    EXPECT_EQ(form.field("Mid_Unit")->text(), "盒");
    popups.planRow({"003", "盒"});
    form.Lookup("Material_Unit");
    EXPECT_EQ(form.field("Material_Unit")->text(), "003");

    // No row is planned before this lookup, so the pick is cancelled and the typed 5 must survive.
    form.field("Color_ID")->setText("5");
    form.Lookup("Color_ID");
    EXPECT_EQ(form.field("Color_ID")->text(), "5") << "a cancelled pick changes nothing";
}

TEST_F(GoodsForm, CategoriesAreKeptByNameAndARenamedOneOpensWithoutItsCode) {
    // Category 7 exists only for this test. The form stores the category by name in aMaterial,
    // which is what the rename later exercises.
    database.exec("insert into cMateKind(MateKind_ID, MateKind_Name) values(7, '饮品')");
    RecordingPopups popups;
    {
        // The braces destroy this form before the second one loads the same row.
        TWareHouseIn_F form;
        form.LoadMaterialForEdit('E', "01030001");
        popups.planRow({"7", "饮品"});
        form.Lookup("MateKind_Name");
        EXPECT_EQ(form.field("MateKind_ID")->text(), "7");
        EXPECT_EQ(form.field("MateKind_Name")->text(), "饮品");
        form.btnOKClick();
    }
    EXPECT_EQ(committedText("select MateKind_Name from aMaterial where Material_ID='01030001'"), "饮品");

    // After the rename no category carries the stored name. The load leaves the ID blank but keeps
    // the name, and a save writes that name back unchanged.
    database.exec("update cMateKind set MateKind_Name='茶饮' where MateKind_ID=7");
    TWareHouseIn_F form;
    form.LoadMaterialForEdit('E', "01030001");
    EXPECT_EQ(form.field("MateKind_ID")->text(), "") << "no category of the stored name";
    EXPECT_EQ(form.field("MateKind_Name")->text(), "饮品");
    form.btnOKClick();
    EXPECT_EQ(committedText("select MateKind_Name from aMaterial where Material_ID='01030001'"), "饮品")
        << "showing the row does not lose its category";

    // An ID with no category makes OK refuse with the category error instead of saving.
    form.field("MateKind_ID")->setText("9");
    messages.port.answer(ui::AnswerOk);
    form.btnOKClick();
    EXPECT_EQ(messages.port.shown.last().text, "商品分类输入错误！");
}

TEST_F(GoodsForm, NamePanelsAndTheClassEditorButtons) {
    TWareHouseIn_F form;
    form.LoadMaterialForEdit('E', "01030001");
    EXPECT_EQ(form.namePanel("Material_BigType")->text(), "茶叶");
    EXPECT_EQ(form.namePanel("Material_TinyType")->text(), "绿茶");
    EXPECT_FALSE(form.btnAddSmall->isHidden()) << "a modify may move the row to a new class";

    QStringList opened;
    const auto program = TWareHouseIn_F::openClassEditor;
    TWareHouseIn_F::openClassEditor = [&](QChar level, const QString& top, const QString& middle) {
        opened << QString(level) + ":" + top + ":" + middle;
        database.exec(
            "update cMaterialTinyType set MaterialTinyType_Name='龙井' where MaterialTinyType_ID='03'");
    };
    form.btnAddSmallClick();
    // A modify opens the small-class editor with level S, top class 01 and middle "-".
    EXPECT_EQ(opened, QStringList{"S:01:-"});
    EXPECT_EQ(form.namePanel("Material_TinyType")->text(), "龙井") << "the panels follow the editor";

    form.field("Material_BigType")->clear();
    messages.port.answer(ui::AnswerOk);
    // With the top-class field cleared, the middle-class button asks for a top class first.
    form.btnMidTypeClick();
    EXPECT_EQ(messages.port.shown.last().text, "请先选择一个大类！");
    // With no top classes in the table at all, the small-class button asks for one to be created,
    // a different message from the one above.
    database.exec("delete from cMaterialBigType");
    messages.port.answer(ui::AnswerOk);
    form.btnAddSmallClick();
    EXPECT_EQ(messages.port.shown.last().text, "请先新建大类！");
    // Still one call: neither refused button reached the editor.
    EXPECT_EQ(opened.size(), 1);
    TWareHouseIn_F::openClassEditor = program;

    // A fresh new record hides both class buttons, in contrast to the modify above.
    TWareHouseIn_F fresh;
    fresh.field("Material_BigType")->setText("01");
    fresh.field("Material_TinyType")->setText("03");
    fresh.BeginNewRecord();
    EXPECT_TRUE(fresh.btnAddSmall->isHidden() && fresh.btnAddBig->isHidden())
        << "a new row keeps its classes";
}

TEST_F(GoodsForm, GoodsOfTheSameOrASubstituteModelWithStock) {
    RecordingPopups popups;
    TWareHouseIn_F form;
    form.LoadMaterialForEdit('E', "01030001");
    form.field("Material_Pattern")->setText("500g");
    // The same-pattern query excludes the current row by its code, so the row never lists itself.
    form.btnPatternStockClick();
    // ASSERT keeps popups.last() below from reading an empty list.
    ASSERT_EQ(popups.calls.size(), 1);
    EXPECT_TRUE(popups.last().request.sql.contains("Material_Pattern = '500g' and Material_ID<>'01030001'"))
        << popups.last().request.sql.toStdString();

    messages.port.answer(ui::AnswerOk);
    // An empty Pattern_Same is refused with a message before any popup, so the call count stays 1.
    form.btnSameModelClick();
    EXPECT_EQ(messages.port.shown.last().text, "当前记录的可替代型号不能为空");
    EXPECT_EQ(popups.calls.size(), 1);

    // The substitute list is split on commas, and each model is quoted with its apostrophe
    // doubled: A1,B'2 becomes 'A1','B''2'.
    form.field("Pattern_Same")->setText("A1,B'2");
    form.btnSameModelClick();
    ASSERT_EQ(popups.calls.size(), 2);
    EXPECT_TRUE(
        popups.last().request.sql.contains("Material_Pattern in ('A1','B''2') and Material_ID<>'01030001'"))
        << popups.last().request.sql.toStdString();
}

TEST_F(GoodsForm, EnterMovesAlongTheFieldsAndNeverSaves) {
    TWareHouseIn_F form;
    form.field("Material_BigType")->setText("01");
    form.field("Material_TinyType")->setText("03");
    form.BeginNewRecord();
    form.show();
    // Key clicks only move focus in an active window, and QApplication::focusWidget is read to see
    // where Enter sent it.
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // In a new record, OK starts disabled until the code is confirmed with Enter.
    ASSERT_FALSE(form.btnOK->isEnabled());
    form.field("Material_ID")->setFocus();
    QTest::keyClick(form.field("Material_ID"), Qt::Key_Return);
    EXPECT_TRUE(form.btnOK->isEnabled()) << "Enter in the code allows the save";

    form.field("Material_Name")->setText("白茶");
    // Each case presses Enter in one field and names the widget that should take focus. mRemark
    // hands focus to OK rather than moving on to another field.
    const struct {
        const char* from;
        QWidget* to;
    } cases[] = {
        {"Material_Name", form.field("Create_Addr")},
        {"M_Abbr", form.field("Create_Addr")},
        {"mFix_Per", form.field("Mate_PrizeFix")},
        {"Mate_PrizeFix", form.field("Create_Addr")},
        {"mRemark", form.btnOK},
    };
    for (const auto& c : cases) {
        form.field(c.from)->setFocus();
        QTest::keyClick(form.field(c.from), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), c.to)
            << c.from << " went to " << QApplication::focusWidget()->objectName().toStdString();
    }
    form.cbIsODC->setFocus();
    QTest::keyClick(form.cbIsODC, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.btnOK) << "from 是OTC";
    // The name was typed and OK enabled, yet no row with it exists, so no Enter along the way
    // triggered a save.
    EXPECT_EQ(committedText("select count(*) from aMaterial where Material_Name='白茶'"), "0")
        << "Enter never saves";
}

} // namespace
