// The stocktaking bill query on a real database: the sheets and their sums,
// the date range, the own-data restriction on the lines, "显示所有记录", the
// line and sheet deletes, the rights, modify and browse.

#include "inventory/ChkBillQry/ChkBillQry.h"

#include "../StocktakingQueryFixture.h"
#include "platform/ui/Layout.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Opens the stocktaking bill query on the fixture's database and reads its two grids: the sheets
// listed in QSearch and, in QV_aAuditorMemo, the lines of the sheet the cursor stands on.
class ChkBillQryTest : public StocktakingQueryFixture {
  protected:
    // Unchecks cbDate as soon as the form opens, so a search is not limited to the proposed date
    // range; the date-range test checks it again itself.
    std::unique_ptr<TChkBillQry_F> openBills() {
        std::unique_ptr<TChkBillQry_F> form = open<TChkBillQry_F>("ChkBillQry_F");
        form->cbDate->setChecked(false);
        return form;
    }
    // "sheet=counted" of each sheet listed.
    static QStringList sheets(const TChkBillQry_F& form) {
        // Kept in the order QSearch returns its rows, e.g. PD001=17 then PD002=4.
        return pairs(form.QSearch, "Chk_No", "=", "Chk_Num");
    }
    // Moves QSearch's cursor to the sheet and then loads its lines, so QV_aAuditorMemo belongs to
    // that sheet before the test reads it.
    static void focusSheet(TChkBillQry_F& form, const QString& number) {
        focus(*form.dxDBGrid1, form.QSearch, "Chk_No", number);
        form.LoadCheckLines();
    }
    // Sorted List_No values, so the comparison does not depend on the order the lines come back
    // in.
    static QStringList lineKeys(const TChkBillQry_F& form) {
        return sorted(column(form.QV_aAuditorMemo, "List_No"));
    }
};

TEST_F(ChkBillQryTest, ASheetSumsTheLinesTheConditionsSelect) {
    const struct {
        const char* name;
        std::function<void(TChkBillQry_F&)> conditions;
        QStringList sheets;
        // Of the last sheet, which the cursor stands on.
        QStringList lines;
    } cases[] = {
        {"no condition", [](TChkBillQry_F&) {}, {"PD001=17", "PD002=4"}, {"4", "5"}},
        {"盘点数量 >= 5",
         [](TChkBillQry_F& form) { condition(form, "盘点数量", " >=", "5"); },
         {"PD001=15"},
         {"1", "2", "3"}},
        {"no sheet", [](TChkBillQry_F& form) { condition(form, "盘点单号", "包含", "XX"); }, {}, {}},
    };
    // Each case opens a fresh form, so no condition carries over from the case before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TChkBillQry_F> form = openBills();
        // Every command waits for a sheet, and a line.
        form->NDelRow->setEnabled(true);
        c.conditions(*form);
        form->bAppend->click();
        EXPECT_EQ(sheets(*form), c.sheets);
        EXPECT_EQ(lineKeys(*form), c.lines);
        // Update and sheet delete follow whether any sheet is listed; the line delete follows
        // whether the current sheet has lines.
        EXPECT_EQ(form->btnUpdate->isEnabled(), !c.sheets.isEmpty());
        EXPECT_EQ(form->NDel->isEnabled(), !c.sheets.isEmpty());
        EXPECT_EQ(form->NDelRow->isEnabled(), !c.lines.isEmpty());
    }
}

TEST_F(ChkBillQryTest, TheSameDateRangeIsListedOnceAndAnotherBesideIt) {
    std::unique_ptr<TChkBillQry_F> form = openBills();
    // The month so far, as the window proposes it.
    EXPECT_EQ(form->eBeginDate->date(), QDate(2006, 1, 1));
    EXPECT_EQ(form->eEndDate->date(), QDate(2006, 1, 20));
    form->cbDate->setChecked(true);
    form->bAppend->click();
    form->bAppend->click();
    // Searching the same range twice leaves one entry in eSql; moving the end to the 12th adds a
    // second entry and drops PD002.
    EXPECT_EQ(form->eSql->count(), 1);
    EXPECT_EQ(sheets(*form), QStringList({"PD001=17", "PD002=4"}));
    form->eEndDate->setDate(QDate(2006, 1, 12));
    form->bAppend->click();
    EXPECT_EQ(form->eSql->count(), 2);
    EXPECT_EQ(sheets(*form), QStringList({"PD001=17"}));
}

TEST_F(ChkBillQryTest, AnOwnDataOperatorSeesEverySheetButOnlyHisLines) {
    TsOperator.VT = true;
    std::unique_ptr<TChkBillQry_F> form = openBills();
    form->bAppend->click();
    EXPECT_EQ(sheets(*form), QStringList({"PD001=17", "PD002=4"}));
    focusSheet(*form, "PD001");
    EXPECT_EQ(lineKeys(*form), QStringList({"1", "3"}));
    EXPECT_TRUE(form->NDelRow->isEnabled());
    focusSheet(*form, "PD002");
    EXPECT_EQ(lineKeys(*form), QStringList());
    EXPECT_FALSE(form->NDelRow->isEnabled());
    EXPECT_FALSE(form->NRemainNum->isEnabled());
}

TEST_F(ChkBillQryTest, ShowAllListsTheSheetsOfEveryUnit) {
    std::unique_ptr<TChkBillQry_F> form = openBills();
    // NViewAllRec adds PD009, which the plain search leaves out.
    form->pmdxGrid->findChild<QAction*>("NViewAllRec")->trigger();
    EXPECT_EQ(sheets(*form), QStringList({"PD001=17", "PD002=4", "PD009=7"}));
}

// The chosen line goes, not its neighbour of the same line number; the
// sheet's row keeps its sums until the next search.
TEST_F(ChkBillQryTest, TheLineDeleteTakesTheChosenLineAndKeepsTheSheetRow) {
    std::unique_ptr<TChkBillQry_F> form = openBills();
    form->bAppend->click();
    focusSheet(*form, "PD002");
    ASSERT_EQ(lineKeys(*form), QStringList({"4", "5"}));
    focus(*form->dxDBGrid2, form->QV_aAuditorMemo, "List_No", "5");
    messages.port.answer(ui::AnswerYes);
    form->NDelRow->trigger();
    EXPECT_EQ(lineKeys(*form), QStringList({"4"}));
    EXPECT_EQ(lines(), "PD001:1 PD001:2 PD001:3 PD002:4 PD009:1");
    messages.port.answer(ui::AnswerYes);
    form->NDelRow->trigger();
    EXPECT_EQ(lineKeys(*form), QStringList());
    EXPECT_FALSE(form->NDelRow->isEnabled());
    // PD002 still reads 4 although its lines are gone, because the sheet's sums are read again
    // only by the next search.
    EXPECT_EQ(sheets(*form), QStringList({"PD001=17", "PD002=4"}));
}

TEST_F(ChkBillQryTest, TheSheetDeleteAndThePrintTakeTheSheetUnderTheCursor) {
    std::unique_ptr<TChkBillQry_F> form = openBills();
    form->bAppend->click();
    focusSheet(*form, "PD001");
    form->btnPrintChk->click();
    EXPECT_EQ(printed, QStringList({"PD001"}));
    messages.port.answer(ui::AnswerYes);
    form->NDel->trigger();
    EXPECT_EQ(messages.port.shown.value(0).text,
              "确实要删除盘点单PD001吗？\r\n盘点单号为PD001的记录都将被删除");
    EXPECT_EQ(sheets(*form), QStringList({"PD002=4"}));
    EXPECT_EQ(lineKeys(*form), QStringList({"4", "5"}));
    // Every line of PD001 went with the sheet, while PD002 and PD009 keep theirs.
    EXPECT_EQ(lines(), "PD002:4 PD002:5 PD009:1");
}

TEST_F(ChkBillQryTest, WithoutARightOnlyItIsAskedForWhileBrowseStillOpens) {
    const struct {
        const char* right;
        std::function<void(TChkBillQry_F&)> command;
    } cases[] = {
        {"XA", [](TChkBillQry_F& form) { form.NDel->trigger(); }},
        {"XA", [](TChkBillQry_F& form) { form.NDelRow->trigger(); }},
        {"BK", [](TChkBillQry_F& form) { form.btnUpdate->click(); }},
        {"BK", [](TChkBillQry_F& form) { form.NInModify->trigger(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.right);
        // Each case refuses one right and clears asked, so only this command's check is recorded.
        refused = {c.right};
        asked.clear();
        std::unique_ptr<TChkBillQry_F> form = openBills();
        form->bAppend->click();
        c.command(*form);
        EXPECT_EQ(asked, QStringList({c.right}));
        EXPECT_EQ(shown, QStringList());
        // No box was shown and no line was deleted.
        EXPECT_EQ(lines(), "PD001:1 PD001:2 PD001:3 PD002:4 PD002:5 PD009:1");
        // Browsing needs neither right, so it still opens, on PD002, the sheet the cursor stands
        // on after the search.
        form->dxDBGrid1->OnDblClick();
        EXPECT_EQ(shown, QStringList({"浏览盘点数据 PD002 CacuCheckSum"}));
        shown.clear();
    }
}

TEST_F(ChkBillQryTest, AModifySavedThereShowsTheLinesAgain) {
    std::unique_ptr<TChkBillQry_F> form = openBills();
    form->bAppend->click();
    whileSheetShown = [this](StandInForm&) {
        database.exec("update aCheck set Chk_Num=8 where List_No=4 and ComUnit_ID='01'");
        TDBVar::BillSaved = true;
    };
    form->btnUpdate->click();
    EXPECT_EQ(shown, QStringList({"修改盘点数据 PD002 CacuCheckSum"}));
    EXPECT_EQ(sorted(column(form->QV_aAuditorMemo, "Chk_Num")), QStringList({"1", "8"}));
    // PD002 now sums 1 + 8 = 9, so both its lines and its sheet row were read again after the
    // save.
    EXPECT_EQ(sheets(*form), QStringList({"PD001=17", "PD002=9"}));
}

} // namespace

namespace {

TEST_F(ChkBillQryTest, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    // Without ZQ_SHOT_DIR the shot is skipped rather than failed.
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    // Called before the form opens, so the form is laid out with the substituted fonts.
    ui::substituteDesignFonts();
    std::unique_ptr<TChkBillQry_F> form = openBills();
    form->resize(1280, 720);
    form->show();
    form->bAppend->click();
    EXPECT_TRUE(form->grab().save(folder + "/stocktaking-bill-query.png"));
}

} // namespace
