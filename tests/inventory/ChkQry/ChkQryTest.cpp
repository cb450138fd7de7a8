// The stocktaking line query on a real database: what a search lists, the
// deletes of a sheet and of one line, the sheet opened for modify and
// browse, the print, the switches that hide fields and columns in both
// stocktaking queries, and the menu's one window of each.

#include "inventory/ChkQry/ChkQry.h"
#include "inventory/ChkBillQry/ChkBillQry.h"

#include "core/grids/GridColumns.h"
#include "shell/Menu/Openers.h"
#include "support/FakeMainWindow.h"
#include "support/ScriptedFileDialogs.h"

#include "../StocktakingQueryFixture.h"
#include "platform/ui/Layout.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Adds the two helpers every test here uses: opening the line query window by its form name, and
// reading back what its search listed.
class ChkQryTest : public StocktakingQueryFixture {
  protected:
    std::unique_ptr<TChkQry_F> openLines() { return open<TChkQry_F>("ChkQry_F"); }
    // "sheet:key" of each line listed, in key order.
    static QStringList listed(const TChkQry_F& form) { return pairs(form.QSearch, "Chk_No", ":", "List_No"); }
};

TEST_F(ChkQryTest, ASearchListsTheUnitsLinesOfEveryOperator) {
    const struct {
        const char* name;
        std::function<void(TChkQry_F&)> conditions;
        QStringList lines;
    } cases[] = {
        {"no condition", [](TChkQry_F&) {}, {"PD001:1", "PD001:2", "PD001:3", "PD002:4", "PD002:5"}},
        {"a date range",
         [](TChkQry_F& form) {
             // The range 2006-01-12 to 2006-01-20 keeps only PD002's two lines, so PD001's lines
             // fall outside it.
             form.eBeginDate->setDate(QDate(2006, 1, 12));
             form.eEndDate->setDate(QDate(2006, 1, 20));
         },
         {"PD002:4", "PD002:5"}},
        {"盘点数量 >= 5",
         [](TChkQry_F& form) { condition(form, "盘点数量", " >=", "5"); },
         {"PD001:2", "PD001:3"}},
    };
    // The own-data restriction limits nothing here.
    TsOperator.VT = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TChkQry_F> form = openLines();
        // Before any search the memo button is disabled. It turns on after the click on bAppend,
        // together with NDelRow, so each case checks both states.
        EXPECT_FALSE(form->BtnInmemo->isEnabled());
        form->cbDate->setChecked(false);
        c.conditions(*form);
        form->bAppend->click();
        EXPECT_EQ(listed(*form), c.lines);
        EXPECT_TRUE(form->BtnInmemo->isEnabled());
        EXPECT_TRUE(form->NDelRow->isEnabled());
    }
}

// Each case rebuilds aCheck, so a delete in one case cannot shrink the next. all is the table as
// addSheets leaves it, PD009:1 included.
TEST_F(ChkQryTest, TheDeletesTakeTheChosenSheetOrLineOnly) {
    const QString all = "PD001:1 PD001:2 PD001:3 PD002:4 PD002:5 PD009:1";
    const struct {
        const char* name;
        const char* command;
        const char* line;
        bool rightHeld;
        int answer;
        QString question;
        QString left;
    } cases[] = {
        // Its neighbour shares its line number and stays.
        {"删除当前行", "NDelRow", "4", true, ui::AnswerYes, "确实要删除当前行吗？",
         "PD001:1 PD001:2 PD001:3 PD002:5 PD009:1"},
        {"删除盘点单", "NDel", "2", true, ui::AnswerYes,
         "确实要删除盘点单PD001吗？\r\n盘点单号为PD001的记录都将被删除", "PD002:4 PD002:5 PD009:1"},
        {"answered no", "NDel", "2", true, ui::AnswerNo,
         "确实要删除盘点单PD001吗？\r\n盘点单号为PD001的记录都将被删除", all},
        {"without XA", "NDelRow", "4", false, 0, "", all},
        {"without XA, the sheet", "NDel", "4", false, 0, "", all},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying aCheck before addSheets brings back exactly the six lines of all, whatever the
        // previous case removed.
        database.exec("delete from aCheck");
        addSheets();
        refused.clear();
        // Without the right, XA is put in refused. The case still expects XA to be asked, but with
        // no question box and nothing deleted.
        if (!c.rightHeld)
            refused << "XA";
        asked.clear();
        messages.port.shown.clear();
        std::unique_ptr<TChkQry_F> form = openLines();
        form->cbDate->setChecked(false);
        form->bAppend->click();
        focus(*form->dxDBGrid1, form->QSearch, "List_No", c.line);
        // An answer is scripted only when a question is expected. The cases without XA carry 0 and
        // get no answer.
        if (c.answer)
            messages.port.answer(c.answer);
        // The command is found by object name in the grid popup, so the test reaches NDelRow and
        // NDel the way the popup menu does.
        form->pmdxGrid->findChild<QAction*>(c.command)->trigger();
        // XA is asked exactly once per command, whether it is held or refused.
        EXPECT_EQ(asked, QStringList({"XA"}));
        QStringList questions;
        for (const ScriptedMessages::Shown& box : messages.port.shown)
            questions << box.text;
        // An empty expected question means no box at all. The sheet delete asks with the sheet
        // number PD001 and names it again on its second line.
        EXPECT_EQ(questions, c.question.isEmpty() ? QStringList() : QStringList({c.question}));
        EXPECT_EQ(lines(), c.left);
        // The list is read again with its conditions.
        QStringList listedLeft = c.left.split(' ');
        // PD009:1 stays in the table but is dropped from the expectation, because the search does
        // not list it.
        listedLeft.removeAll("PD009:1");
        EXPECT_EQ(listed(*form), listedLeft);
    }
}

// The commands wait for the next search: on the empty result they do
// nothing.
TEST_F(ChkQryTest, AfterTheLastLinesGoTheCommandsDoNothingUntilTheNextSearch) {
    // The PD002 condition finds two lines, 4 and 5, so deleting their sheet empties the result.
    std::unique_ptr<TChkQry_F> form = openLines();
    form->cbDate->setChecked(false);
    condition(*form, "盘点编号", "包含", "PD002");
    form->bAppend->click();
    ASSERT_EQ(form->QSearch.recordCount(), 2);
    messages.port.answer(ui::AnswerYes);
    // NDel is triggered with the focused row of the two-line result, and the scripted yes lets it
    // go ahead.
    form->NDel->trigger();
    EXPECT_EQ(form->QSearch.recordCount(), 0);
    // BtnInmemo stays enabled after the delete empties the result, so the next three commands must
    // do nothing by themselves.
    EXPECT_TRUE(form->BtnInmemo->isEnabled());
    // Cleared so that only the checks made by the following commands are counted.
    asked.clear();
    form->btnPrintChk->click();
    form->BtnInmemo->click();
    form->NDelRow->trigger();
    // Nothing is printed, no right is checked and no window is opened: printed, asked and shown
    // all stay empty.
    EXPECT_EQ(printed, QStringList());
    EXPECT_EQ(asked, QStringList());
    EXPECT_EQ(shown, QStringList());
    // The search runs again with the same PD002 condition, which now finds nothing. Only then are
    // the memo, print and delete commands disabled.
    form->bAppend->click();
    EXPECT_FALSE(form->BtnInmemo->isEnabled());
    EXPECT_FALSE(form->btnPrintChk->isEnabled());
    EXPECT_FALSE(form->NDel->isEnabled());
}

// BK is refused from the start, so the memo button and the double click each ask for it and open
// nothing. Browse and print run regardless.
TEST_F(ChkQryTest, ModifyNeedsBKWhileBrowseAndPrintDoNot) {
    refused << "BK";
    std::unique_ptr<TChkQry_F> form = openLines();
    form->cbDate->setChecked(false);
    form->bAppend->click();
    focus(*form->dxDBGrid1, form->QSearch, "List_No", "4");
    form->BtnInmemo->click();
    form->dxDBGrid1->OnDblClick();
    // Two asks, one from BtnInmemo and one from the double click, and both are refused.
    EXPECT_EQ(asked, QStringList({"BK", "BK"}));
    EXPECT_EQ(shown, QStringList());
    // Browse and print run while BK is still refused. shown later lists the browse before the
    // modify, in the order they were opened.
    form->NinView->trigger();
    form->btnPrintChk->click();
    refused.clear();
    form->NInModify->trigger();
    // Each shown entry records the window's caption and the sheet number, in the order the windows
    // opened.
    EXPECT_EQ(shown, QStringList({"浏览盘点数据 PD002 CacuCheckSum", "修改盘点数据 PD002 CacuCheckSum"}));
    EXPECT_EQ(printed, QStringList({"PD002"}));
}

// Each switch hides its fields and columns while it is off (the colour's
// while it is on): the line query's fields leave the condition list, its
// columns and the bill query's line columns stay hidden past "显示所有列".
// The batch column follows its own switch and stays a condition.
TEST_F(ChkQryTest, TheSwitchesHideTheirFieldsAndColumns) {
    // Each case names a TSysParaRecord member by pointer, the values that hide and show it, the
    // fields it governs, and whether those fields also leave the condition list.
    const struct {
        QString TSysParaRecord::*flag;
        const char* hiding;
        const char* showing;
        QStringList fields;
        bool conditionToo;
    } cases[] = {
        {&TSysParaRecord::FourDir, "N", "Y", {"MidType_Name"}, true},
        {&TSysParaRecord::AgentSale, "N", "Y", {"IsAgentSale"}, true},
        {&TSysParaRecord::PF7, "Y", "N", {"Color_Name"}, true},
        {&TSysParaRecord::ChkCostPrice, "N", "Y", {"Cost_Price", "Cost_Amt"}, true},
        {&TSysParaRecord::ChkRetailPrice, "N", "Y", {"Retail_Price"}, true},
        {&TSysParaRecord::ViewBatch_No, "N", "Y", {"Batch_No"}, false},
    };
    // Maps field names to the labels eField lists, so a field's presence as a condition is checked
    // by its caption.
    QHash<QString, QString> captions;
    for (const QueryField& field : inventory::ChkLineFields())
        captions.insert(field.name, field.label);
    for (const auto& c : cases) {
        // Both states are tried for each switch, hidden first, each time with fresh windows of
        // both queries.
        for (const bool hidden : {true, false}) {
            SCOPED_TRACE(c.fields.join(",").toStdString() + (hidden ? " hidden" : " shown"));
            // The switch is written through the member pointer. PF7 hides on Y, the others hide on
            // N.
            TSysPara.*c.flag = QString::fromUtf8(hidden ? c.hiding : c.showing);
            std::unique_ptr<TChkQry_F> lines = openLines();
            std::unique_ptr<TChkBillQry_F> bills = open<TChkBillQry_F>("ChkBillQry_F");
            lines->SetColumnVisibility();
            bills->SetColumnVisibility();
            // ShowAllGridColumns runs after the visibility step, so a switched-off column must
            // survive a request to show every column.
            TMVars::ShowAllGridColumns(*lines->dxDBGrid1);
            TMVars::ShowAllGridColumns(*bills->dxDBGrid2);
            for (const QString& field : c.fields) {
                // A field stays in the condition list unless it is hidden and conditionToo is set.
                // Batch_No, whose conditionToo is false, stays listed in both states.
                EXPECT_EQ(lines->eField->findText(captions[field]) >= 0, !hidden || !c.conditionToo)
                    << field.toStdString();
                EXPECT_EQ(columnShown(*lines->dxDBGrid1, field), !hidden) << field.toStdString();
                EXPECT_EQ(columnShown(*bills->dxDBGrid2, field), !hidden) << field.toStdString();
            }
            // These checks do not depend on the switch. The store id is never shown or offered,
            // and the bill query's line grid hides List_No, while its sheet grid keeps Cost_Amt
            // and Odd_Amt.
            EXPECT_FALSE(columnShown(*lines->dxDBGrid1, "StorePos_ID"));
            EXPECT_EQ(lines->eField->findText("仓库编号"), -1);
            EXPECT_FALSE(columnShown(*bills->dxDBGrid1, "StorePos_ID"));
            EXPECT_FALSE(columnShown(*bills->dxDBGrid2, "List_No"));
            EXPECT_TRUE(columnShown(*bills->dxDBGrid1, "Cost_Amt"));
            EXPECT_TRUE(columnShown(*bills->dxDBGrid1, "Odd_Amt"));
        }
        // The record is reset after each switch, so one case's value cannot hide the next case's
        // fields. GoodsWord is restored to 商品.
        TSysPara = TSysParaRecord();
        TSysPara.GoodsWord = "商品";
    }
}

// The line query's histories keep to the line's store, the bill query's
// cover every store; the bill query's lines go to a workbook named after
// the function with "2".
TEST_F(ChkQryTest, TheLineCommandsTakeTheFocusedGoods) {
    QStringList histories;
    // The binding stands in for the history window, so each trigger records its goods, name and
    // store as one string.
    bindings().itemInOutHistory = [&histories](const QString& goods, const QString& name,
                                               const QString& store) {
        histories << goods + " " + name + " " + store;
    };
    std::unique_ptr<TChkQry_F> lines = openLines();
    lines->cbDate->setChecked(false);
    lines->bAppend->click();
    focus(*lines->dxDBGrid1, lines->QSearch, "List_No", "2");
    lines->NInOutHis->trigger();
    std::unique_ptr<TChkBillQry_F> bills = open<TChkBillQry_F>("ChkBillQry_F");
    bills->cbDate->setChecked(false);
    bills->bAppend->click();
    // In the bill query the line is focused in the lines grid dxDBGrid2, over QV_aAuditorMemo.
    focus(*bills->dxDBGrid2, bills->QV_aAuditorMemo, "List_No", "5");
    bills->NInOutHis->trigger();
    // The trailing space of the second entry is the empty store argument.
    EXPECT_EQ(histories, QStringList({"G2 碧螺春 1", "G2 碧螺春 "}));

    ScriptedFileDialogsScope dialogs;
    // An empty choice is scripted, so the test checks only the file name the dialog was asked
    // with.
    dialogs.port.choose(QString());
    // The workbook name is built from CurrentFunctionCaption, so it is set just before the export.
    TMVars::state().CurrentFunctionCaption = "库存盘点查询";
    bills->NEXCEL2->trigger();
    ASSERT_EQ(dialogs.port.asked.size(), 1);
    EXPECT_EQ(dialogs.port.asked[0].fileName, "库存盘点查询2");
}

TEST_F(ChkQryTest, TheMenuOpensOneWindowOfEachQuery) {
    // The fake main window hosts the child windows the openers create.
    FakeMainWindow main;
    // Both openers are called twice, yet only one window of each kind may exist afterwards.
    for (int click = 0; click < 2; ++click) {
        TDBVar::OpenStocktakingDetailQuery(nullptr);
        TDBVar::OpenStocktakingBillQuery(nullptr);
    }
    int lineWindows = 0;
    int billWindows = 0;
    // Counting over allWidgets sees every live widget, so a second window anywhere would raise a
    // count above one.
    for (QWidget* widget : QApplication::allWidgets()) {
        lineWindows += qobject_cast<TChkQry_F*>(widget) != nullptr;
        billWindows += qobject_cast<TChkBillQry_F*>(widget) != nullptr;
    }
    EXPECT_EQ(lineWindows, 1);
    EXPECT_EQ(billWindows, 1);
    // The windows are also found by their form names, the same names the tests open them by.
    ChildForm* lines = TMVars::FindChildForm("ChkQry_F");
    ChildForm* bills = TMVars::FindChildForm("ChkBillQry_F");
    ASSERT_TRUE(qobject_cast<TChkQry_F*>(lines));
    ASSERT_TRUE(qobject_cast<TChkBillQry_F*>(bills));
    EXPECT_EQ(lines->windowTitle(), "库存盘点明细查询");
    EXPECT_EQ(bills->windowTitle(), "库存盘点查询");
    // Nothing is searched until 查询&Q.
    EXPECT_EQ(static_cast<TChkQry_F*>(lines)->QSearch.recordCount(), 0);
    lines->close();
    bills->close();
}

} // namespace

namespace {

// Runs only when ZQ_SHOT_DIR names a folder. It saves a 1280x720 image of the line query after a
// search.
TEST_F(ChkQryTest, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    std::unique_ptr<TChkQry_F> form = openLines();
    // SetColumnVisibility runs before show, so the image has the switch-driven columns.
    form->SetColumnVisibility();
    form->resize(1280, 720);
    form->show();
    form->bAppend->click();
    EXPECT_TRUE(form->grab().save(folder + "/stocktaking-line-query.png"));
}

} // namespace
