// The goods catalogue query: its statements as text, and on a real database
// the mode filter whatever the conditions, the column rules, the stock
// column, the use-state command, the menu opener and the dictionary's modal
// use.

#include "goods/MaterialQuery/MaterialQuery.h"
#include "goods/MaterialQuery/MaterialQuerySql.h"
#include "goods/Register.h"
#include "goods/WareIni/WareIni.h"

#include "core/dialogs/ChildForm.h"
#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "documents/Lookups.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/MessagePort.h"
#include "shell/Menu/Openers.h"
#include "support/FakeMainWindow.h"
#include "support/ServicesFixture.h"

#include <QAction>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>

#include <functional>

namespace {

TEST(CatalogueQuerySql, StatementsQuoteTheirValues) {
    // GoodsWord is set because the goods-mode captions embed it, as in "设置商品状态为禁用"; the 'F'
    // caption "设置服务状态" does not use it.
    TSysPara.GoodsWord = "商品";
    // Each case pairs one builder's output with its exact expected text. A single quote inside a
    // value comes back doubled: "Tom's" becomes 'Tom''s' and "5' x" becomes '5'' x'. Mode 'F'
    // keeps only top class 'FW' and 'M' excludes it. A true use flag writes 'Y' and false writes
    // 'S'.
    const struct {
        QString built;
        QString expected;
    } cases[] = {
        {goods::CatalogueModeFilter('F'), " and Material_BigType='FW' "},
        {goods::CatalogueModeFilter('M'), " and Material_BigType<>'FW' "},
        {goods::BuildGoodsUseFlagSql("Tom's", true),
         " update aMaterial set Use_Flag = 'Y' where Material_ID='Tom''s' "},
        {goods::BuildGoodsUseFlagSql("01", false),
         " update aMaterial set Use_Flag = 'S' where Material_ID='01' "},
        {goods::BuildGoodsStockWriteSql("01", "12.5"),
         "update aMaterial set mRemain_Num='12.5' where Material_ID='01'"},
        {goods::SameModelWhere("5' x", "01"), " and Material_Pattern = '5'' x' and Material_ID<>'01' "},
        {goods::UseFlagCommandCaption('F', "使用", "x"), "设置服务状态"},
        {goods::UseFlagCommandCaption('M', "使用", "x"), "设置商品状态为禁用"},
        {goods::UseFlagCommandCaption('M', "禁用", "x"), "设置商品状态为使用"},
        {goods::UseFlagCommandCaption('M', "作废", "设置商品状态为禁用"), "设置商品状态为禁用"},
    };
    // For the caption cases, state 使用 offers 禁用 and 禁用 offers 使用. State 作废 returns the third
    // argument unchanged, so the previous caption stays.
    for (const auto& c : cases)
        EXPECT_EQ(c.built, c.expected);
    // The global record goes back to defaults so the GoodsWord written here cannot leak into later
    // tests.
    TSysPara = TSysParaRecord{};
}

// Every test starts from top classes '01' and 'FW', one small class and three rows. 01010002 and
// FW010001 share abbreviation XC and both names contain 洗, so a name condition can reach across
// the two kinds.
class CatalogueQuery : public ServicesFixture {
  protected:
    CatalogueQuery() {
        TSysPara.GoodsWord = "商品";
        TSysPara.OriginWord = "产地";
        TSysPara.ProductKind = '0';
        // SavedFlag starts false so a test can see whether an action sets it.
        TDBVar::state().SavedFlag = false;
        // Any right name asked about is granted, so rights checks never stop an action here;
        // column rules read TsOperator instead.
        bindings().rightCheck = [](const QString&) { return true; };
        for (const char* sql :
             {"insert into cMaterialBigType(MaterialBigType_ID, MaterialBigType_Name) values('01','茶叶')",
              "insert into cMaterialBigType(MaterialBigType_ID, MaterialBigType_Name) values('FW','服务')",
              "insert into cMaterialTinyType(MaterialBigType_ID, MidType_ID, MaterialTinyType_ID, "
              "MaterialTinyType_Name) values('01','-','01','绿茶')"})
            database.exec(QString::fromUtf8(sql));
        // In use ('Y'), goods mode.
        addGoods("01010001", "龙井", "LJ", "01", "Y");
        // Use_Flag 'Z' is neither 'Y' nor 'S'; the form shows it as 作废.
        addGoods("01010002", "洗茶", "XC", "01", "Z");
        // The only service row, under top class FW.
        addGoods("FW010001", "洗车", "XC", "FW", "Y");
    }
    // The dictionary test swaps RunCatalogueQueryForm for a scripted lambda, so it is put back to
    // a modal show here before the globals and bindings are reset.
    ~CatalogueQuery() override {
        goods::RunCatalogueQueryForm = [](TMaterialQuery_F& form) { form.showModal(); };
        TSysPara = TSysParaRecord{};
        resetBindings();
    }
    // The insert is built by concatenation, so no argument may contain a quote. Every row gets
    // MidType_ID '-' and small class '01'.
    void addGoods(const QString& id, const QString& name, const QString& abbr, const QString& top,
                  const QString& flag) {
        database.exec(
            "insert into aMaterial(Material_ID, Material_Name, M_Abbr, Material_BigType, MidType_ID, "
            "Material_TinyType, Use_Flag) values('" +
            id + "','" + name + "','" + abbr + "','" + top + "','-','01','" + flag + "')");
    }
    // Ids are trimmed in case the column is padded, and sorted so the check does not depend on the
    // query's row order.
    static QStringList listed(const TMaterialQuery_F& form) {
        QStringList ids;
        for (int row = 0; row < form.QSearch.recordCount(); ++row)
            ids << form.QSearch.textAt(row, form.QSearch.fieldIndex("Material_ID")).trimmed();
        ids.sort();
        return ids;
    }
    // A field with no grid column fails the test through EXPECT_GE and counts as hidden.
    static bool shown(const TMaterialQuery_F& form, const QString& field) {
        const int at = form.dxDBGrid1->columnOfField(field);
        EXPECT_GE(at, 0) << field.toStdString();
        return at >= 0 && form.dxDBGrid1->column(at).visible;
    }
    // These are the captions the condition-field combo offers for building a where clause.
    static QStringList fieldItems(const TMaterialQuery_F& form) {
        QStringList items;
        for (int i = 0; i < form.eField->count(); ++i)
            items << form.eField->itemText(i);
        return items;
    }
    // Grid rows can differ from record order, so recordAt maps each visual row to its record
    // before the id is compared. The ASSERT ends the helper if no row carried the id.
    static void focus(TMaterialQuery_F& form, const QString& id) {
        for (int row = 0; row < form.dxDBGrid1->rowCount(); ++row)
            if (form.QSearch.textAt(form.dxDBGrid1->recordAt(row), form.QSearch.fieldIndex("Material_ID"))
                    .trimmed() == id)
                form.dxDBGrid1->setFocusedRow(row);
        ASSERT_EQ(form.currentText("Material_ID"), id);
    }
};

TEST_F(CatalogueQuery, ServiceAndGoodsRowsNeverMixWhateverTheConditions) {
    // An extra goods row whose id sorts first, so the "sorted by number" check sees 01000009
    // before the fixture rows.
    addGoods("01000009", "茶饼", "CB", "01", "Y");
    const ConditionField abbr{"M_Abbr", "简码", ConditionType::Text};
    const ConditionField name{"Material_Name", "商品名称", ConditionType::Text};
    const struct {
        QChar mode;
        QStringList all;
        QStringList matching; // 简码 包含 LJ, or 名称 包含 洗
    } cases[] = {{'M', {"01000009", "01010001", "01010002"}, {"01010001", "01010002"}},
                 {'F', {"FW010001"}, {"FW010001"}}};
    for (const auto& [mode, expected, matching] : cases) {
        SCOPED_TRACE(QString(mode).toStdString());
        TMaterialQuery_F form("MaterialQuery_F", mode);
        EXPECT_EQ(form.QSearch.recordCount(), 0) << "nothing runs before 查询";
        form.RunQuery();
        EXPECT_EQ(listed(form), expected);
        EXPECT_EQ(form.currentText("Material_ID"), expected.first()) << "sorted by number";
        // An "or" that matches the other kind's item by name.
        form.WhereList.addComparison(abbr, "包含", "LJ", "并且");
        form.WhereList.addComparison(name, "包含", "洗", " 或 ");
        form.RunQuery();
        EXPECT_EQ(listed(form), matching);
        // NViewAllRec re-runs without the conditions, so the full list for the mode must return.
        form.pmdxGrid->findChild<QAction*>("NViewAllRec")->trigger();
        EXPECT_EQ(listed(form), expected);
    }
}

// Each case starts from default records and applies its own setUp before SetGridColumns. Only the
// named columns are checked, plus the visible total where visibleCount is not -1.
TEST_F(CatalogueQuery, GridColumnsFollowSwitchesRightsAndKinds) {
    const struct {
        const char* name;
        QChar mode;
        std::function<void()> setUp;
        QStringList shownColumns;
        QStringList hiddenColumns;
        int visibleCount = -1;
    } cases[] = {
        {"no rights, no switches",
         'M',
         [] {},
         {"Material_ID", "Material_Name", "Mate_PrizeFix", "mFix_Per", "M_Weight", "Color_Name", "M_Abbr"},
         {"Cost_Price", "Retail_Price", "Job_Price", "Lowest_Amt", "First_Price", "SellerLow_Price",
          "Pattern_Same", "MidType_Name", "Gen_Name", "Authorize_No", "IsODC", "Bar_No", "SelfDef_No",
          "mRemain_Num", "Material_BigType", "MidType_ID", "Material_Unit", "Pack_Num", "ReagentType_Name"}},
        {"price rights without the price switches",
         'M',
         [] { TsOperator.P1 = TsOperator.P2 = TsOperator.P3 = TsOperator.P4 = true; },
         {"Cost_Price", "Retail_Price", "Job_Price"},
         {"First_Price", "Lowest_Amt"}},
        {"price rights and switches",
         'M',
         [] {
             // With P1 and P4 but not P2 or P3, Cost_Price, First_Price and Lowest_Amt show while
             // Retail_Price stays hidden. The next case shows the two switches alone reveal
             // nothing, so these prices need a right and a switch.
             TsOperator.P1 = TsOperator.P4 = true;
             TSysPara.ViewFirstPrice = TSysPara.ViewLowestPrice = "Y";
         },
         {"Cost_Price", "First_Price", "Lowest_Amt"},
         {"Retail_Price"}},
        {"switches without the rights",
         'M',
         [] { TSysPara.ViewFirstPrice = TSysPara.ViewLowestPrice = "Y"; },
         {},
         {"Cost_Price", "First_Price", "Lowest_Amt"}},
        {"switches on",
         'M',
         [] {
             // Every switch turns on at once. Some add columns such as SellerLow_Price and Bar_No,
             // and others remove columns the first case shows, such as Mate_PrizeFix and M_Weight.
             for (QString* on :
                  {&TSysPara.SellerLowPrice, &TSysPara.HideSellorFix, &TSysPara.HideSellorRate,
                   &TSysPara.HideWeight, &TSysPara.FourDir, &TSysPara.ScanBar, &TSysPara.PF7,
                   &TSysPara.InIsJobAgio, &TSysPara.BreakToTiny, &TSysPara.SelfDef, &TSysPara.ViewAuthorNo})
                 *on = "Y";
         },
         {"SellerLow_Price", "MidType_Name", "Bar_No", "Work_Price", "In_Agio", "Pack_Num", "Tiny_Unit",
          "SelfDef_No", "Authorize_No"},
         {"Mate_PrizeFix", "mFix_Per", "M_Weight", "Color_Name", "MidType_ID", "MidPack_Num", "Gen_Name"}},
        {"kind 5",
         'M',
         [] { TSysPara.ProductKind = '5'; },
         {"Gen_Name", "Gen_Abbr", "MediKind_Name", "Authorize_No", "IsODC", "SelfPay_Rate"},
         {"ReagentType_Name"}},
        {"kind 1", 'M', [] { TSysPara.ProductKind = '1'; }, {"ReagentType_Name", "MediInsure_No"}, {}},
        {"service mode with own numbers",
         'F',
         [] {
             // In service mode with SelfDef on, exactly seven columns show and Cost_Price stays
             // hidden despite P1. Without SelfDef the last case shows six, and SelfDef_No is the
             // difference.
             TSysPara.SelfDef = "Y";
             TsOperator.P1 = true;
         },
         {"Use_Flag", "Material_ID", "SelfDef_No", "Material_Name", "M_Abbr", "Retail_Price", "mRemark"},
         {"Cost_Price", "MaterialBigType_Name", "M_Weight", "Color_Name"},
         7},
        {"service mode", 'F', [] {}, {"Retail_Price"}, {"SelfDef_No"}, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both global records are reset for every case because setUp writes into them, and a case
        // must not inherit the previous one's switches or rights.
        TSysPara = TSysParaRecord{};
        TSysPara.GoodsWord = "商品";
        TSysPara.ProductKind = '0';
        TsOperator = TsOperatorRecord{};
        c.setUp();
        TMaterialQuery_F form("MaterialQuery_F", c.mode);
        form.SetGridColumns();
        for (const QString& column : c.shownColumns)
            EXPECT_TRUE(shown(form, column)) << column.toStdString();
        for (const QString& column : c.hiddenColumns)
            EXPECT_FALSE(shown(form, column)) << column.toStdString();
        if (c.visibleCount >= 0) {
            EXPECT_EQ(form.dxDBGrid1->visibleColumnCount(), c.visibleCount);
        }
    }
}

// ViewFirstPrice is on but no price right is granted. The price columns are hidden yet still
// offered as condition fields, while the stock caption 库存数量 is not offered at all.
TEST_F(CatalogueQuery, HiddenCostColumnsStayConditionsAndStayHiddenAfterShowAll) {
    TSysPara.ViewFirstPrice = "Y";
    TMaterialQuery_F form("MaterialQuery_F", 'M');
    form.SetGridColumns();
    form.RunQuery();
    EXPECT_FALSE(shown(form, "Cost_Price"));
    EXPECT_FALSE(shown(form, "First_Price"));
    EXPECT_TRUE(fieldItems(form).contains("进货价"));
    EXPECT_TRUE(fieldItems(form).contains("首批进价"));
    EXPECT_FALSE(fieldItems(form).contains("库存数量"));
    // A column the user hid comes back; the rule-hidden ones do not.
    grid::DataGridColumn& abbr = form.dxDBGrid1->column(form.dxDBGrid1->columnOfField("M_Abbr"));
    // A user hide is both invisible and tagged TagUserHidden; NViewAllField brings back only
    // tagged columns, so rule-hidden prices stay hidden.
    abbr.visible = false;
    abbr.tag = grid::TagUserHidden;
    form.pmdxGrid->findChild<QAction*>("NViewAllField")->trigger();
    EXPECT_TRUE(shown(form, "M_Abbr"));
    EXPECT_FALSE(shown(form, "Cost_Price"));
    EXPECT_FALSE(shown(form, "First_Price"));
}

TEST_F(CatalogueQuery, StockColumnShownAfterViewRemainAndGoneAfterTheNextRun) {
    TMaterialQuery_F form("MaterialQuery_F", 'M');
    form.SetGridColumns();
    // Stock cannot be viewed until a query has produced a list.
    EXPECT_FALSE(form.btnViewRemain->isEnabled());
    form.RunQuery();
    ASSERT_TRUE(form.btnViewRemain->isEnabled());
    EXPECT_FALSE(shown(form, "mRemain_Num"));
    // Every row gets 99 first, so a row the button rewrites is told apart from one it skips.
    database.exec("update aMaterial set mRemain_Num=99");
    form.btnViewRemainClick();
    EXPECT_TRUE(shown(form, "mRemain_Num"));
    // For each listed row, the stored value now equals what GetStockNum returns.
    for (const char* id : {"01010001", "01010002"})
        EXPECT_EQ(TMVars::QueryScalarText(
                      QString("select mRemain_Num from aMaterial where Material_ID='%1'").arg(id)),
                  TDBVar::GetStockNum(id, {}));
    EXPECT_EQ(TMVars::QueryScalarText("select mRemain_Num from aMaterial where Material_ID='FW010001'"), "99")
        << "only the listed items are written";
    // A fresh run hides the stock column again, because its values would no longer match the new
    // list.
    form.RunQuery();
    EXPECT_FALSE(shown(form, "mRemain_Num"));
}

TEST_F(CatalogueQuery, AnyStateButInUseIsPutBackInUseWhileTheCaptionStays) {
    TMaterialQuery_F form("MaterialQuery_F", 'M');
    form.RunQuery();
    // 01010001 is in use, so the popup offers 禁用.
    focus(form, "01010001");
    form.pmdxGridPopup();
    EXPECT_EQ(form.NUseFlag_N->text(), "设置商品状态为禁用");
    focus(form, "01010002");
    ASSERT_EQ(form.currentText("Use_Flag"), "作废");
    // 01010002 shows 作废, so the popup keeps the caption left from 01010001.
    form.pmdxGridPopup();
    EXPECT_EQ(form.NUseFlag_N->text(), "设置商品状态为禁用") << "作废 keeps the previous caption";
    // Yes answers the confirmation. The item is set back to 'Y' and the row stays focused, even
    // though the caption still read 禁用.
    messages.port.answer(ui::AnswerYes);
    form.NUseFlag_NClick();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "确实要将商品号01010002( 洗茶 )设置为使用状态吗？");
    EXPECT_EQ(TMVars::QueryScalarText("select Use_Flag from aMaterial where Material_ID='01010002'"), "Y");
    EXPECT_EQ(form.currentText("Material_ID"), "01010002") << "the list stays on the item";
    EXPECT_TRUE(TDBVar::state().SavedFlag);

    // SavedFlag is cleared so the No path can be checked for not setting it.
    TDBVar::state().SavedFlag = false;
    messages.port.answer(ui::AnswerNo);
    // The row is now in use, so the question asks about 禁用. The No answer leaves 'Y' in place.
    form.NUseFlag_NClick();
    EXPECT_EQ(messages.port.shown.last().text, "确实要将商品号01010002( 洗茶 )设置为禁用状态吗？");
    EXPECT_EQ(TMVars::QueryScalarText("select Use_Flag from aMaterial where Material_ID='01010002'"), "Y");
    EXPECT_FALSE(TDBVar::state().SavedFlag);
}

TEST_F(CatalogueQuery, TheMenuOpensOneWindowAndTheDictionaryGetsTheSavedFlag) {
    registerGoods();
    {
        // The main window lives only in this block, so it is gone before the dictionary part runs.
        FakeMainWindow main;
        TDBVar::OpenGoodsCatalogueQuery(nullptr);
        // A second open must reuse the existing child window rather than add one.
        TDBVar::OpenGoodsCatalogueQuery(nullptr);
        EXPECT_EQ(main.childArea.subWindowList().size(), 1);
        ChildForm* open = TMVars::FindChildForm("MaterialQuery_F");
        ASSERT_NE(qobject_cast<TMaterialQuery_F*>(open), nullptr);
        EXPECT_EQ(open->windowTitle(), "商品查询");
        EXPECT_EQ(static_cast<TMaterialQuery_F*>(open)->Mode, 'M');
        open->close();
        // Closing the window removes it from the child-form lookup.
        EXPECT_EQ(TMVars::FindChildForm("MaterialQuery_F"), nullptr);
    }

    QStringList seen;
    // This replaces the modal run with a script. It records the title and the listed ids, toggles
    // the use flag (answered by the Yes queued below) and exits through the button.
    goods::RunCatalogueQueryForm = [&seen](TMaterialQuery_F& form) {
        seen << form.windowTitle();
        form.RunQuery();
        seen << listed(form).join(',');
        form.NUseFlag_NClick();
        form.btnExit->click();
    };
    for (const auto& [kind, caption, items] :
         {std::tuple<char, const char*, const char*>{'F', "服务项目查询", "FW010001"},
          {'M', "商品查询", "01010001,01010002"}}) {
        SCOPED_TRACE(caption);
        seen.clear();
        // The dictionary's kind picks the query mode. 'F' gives 服务项目查询 with only the service row,
        // and 'M' gives 商品查询 with the two goods rows.
        TWareIni_F dictionary{QChar(kind)};
        messages.port.answer(ui::AnswerYes);
        dictionary.btnQryClick();
        EXPECT_EQ(seen, (QStringList{caption, items}));
        EXPECT_TRUE(TDBVar::state().SavedFlag) << "the dictionary re-opens its list";
    }
}

} // namespace
