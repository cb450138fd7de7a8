// The stocktaking sheet equalised from its window on a real database: the
// whole sheet with its save, a refusal before any write, and one row on its
// own whose rows the sheet's save then names.

#include "inventory/ChkIn/ChkIn.h"

#include "ChkInFormFixture.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/sql/SqlExec.h"
#include "documents/Lookups.h"
#include "platform/db/SqlText.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/MessagePort.h"

#include <QAction>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using F = TChkIn_F;

class ChkInEqualiseRun : public ChkInForm {
  public:
    // Store 1 loaded whole: 龙井 counted 13 of 11, 碧螺春 6 of 8.
    void loadAndCount(const QString& first = "13", const QString& second = "6") {
        popups.planRow({"1", "总库"});
        form->btnAddBat->click();
        form->StringGrid1Enter();
        form->StringGrid1->setCell(F::colChk_Num, 1, first);
        form->StringGrid1->setCell(F::colChk_Num, 2, second);
        form->CacuCheckSum();
    }
    QString scalar(const QString& sql) { return TMVars::QueryScalarText(sql); }
    QString adjustments() {
        return scalar("select list(trim(Material_ID) || ':' || cast(In_Num as integer) || ':' || "
                      "coalesce(trim(Head_No), '-'), ' ') from (select * from aAuditor where iBillType_ID=8 "
                      "order by List_No)");
    }
    QStringList texts() {
        QStringList shown;
        for (const auto& box : messages().shown)
            shown << box.text;
        messages().shown.clear();
        return shown.isEmpty() ? QStringList{"(no box)"} : shown;
    }
};

// A surplus becomes one stock-in row, a shortage return rows from the oldest
// lots; the sheet is saved with the books the rows leave and its remarks, all
// under one number, and the window goes idle.
TEST_F(ChkInEqualiseRun, TheWholeSheetIsEqualisedAndSavedUnderOneNumber) {
    loadAndCount();
    messages().answer(ui::AnswerYes).answer(ui::AnswerYes).answer(ui::AnswerOk);
    form->btnAutoEqua->click();
    EXPECT_EQ(texts().last(), "找平成功！");
    const QString number = scalar("select max(Chk_No) from aCheck");
    ASSERT_FALSE(number.isEmpty());
    EXPECT_EQ(adjustments(), "01010001:2:" + number + " 01010002:-2:" + number);
    EXPECT_EQ(
        scalar("select list(trim(Material_ID) || ':' || cast(Remain_Num as integer) || ':' || "
               "cast(Chk_Num as integer) || ':' || Row_Remark, ' ') from (select * from aCheck order by "
               "Row_No)"),
        "01010001:13:13:找平数2; 01010002:6:6:找平数-2;");
    EXPECT_EQ(scalar("select distinct Remark from aCheck").trimmed(), "2008-03-20整个盘点单找平");
    EXPECT_EQ(TDBVar::GetStockNum("01010001", "1"), "13");
    EXPECT_EQ(TDBVar::GetStockNum("01010002", "1"), "6");
    EXPECT_EQ(form->EditMode, QChar('0'));
    EXPECT_EQ(form->FSavedChkNo, number);
}

// The checks run on the remarks as they would be stored: a sheet remark
// that the equalisation's note pushes past 200 bytes is refused and no stock
// moves.
TEST_F(ChkInEqualiseRun, ARefusedSheetMovesNoStock) {
    loadAndCount();
    form->eRemark->setText(QString(95, QChar(0x6708)));
    messages().answer(ui::AnswerYes).answer(ui::AnswerYes).answer(ui::AnswerOk);
    form->btnAutoEqua->click();
    EXPECT_EQ(texts().last(), "说明超长，最长200位！");
    EXPECT_EQ(adjustments(), "");
    EXPECT_EQ(scalar("select count(*) from aCheck"), "0");
    EXPECT_EQ(form->EditMode, QChar('A'));
    EXPECT_TRUE(form->btnOK->isEnabled());
    form->btnOK->setEnabled(false);
}

// One row equalised in a new sheet moves its stock at once under the number
// shown; the sheet's save then names its own number on that row.
TEST_F(ChkInEqualiseRun, ARowEqualisedAloneIsNamedByTheSheetsSave) {
    loadAndCount("13", "8");
    const QString preview = form->eChk_No->text();
    form->StringGrid1->moveCurrent(F::colChk_Num, 1);
    messages().answer(ui::AnswerYes).answer(ui::AnswerYes).answer(ui::AnswerOk);
    form->findChild<QAction*>("NAutoEqual")->trigger();
    EXPECT_EQ(texts().last(), "找平完成！");
    EXPECT_EQ(adjustments(), "01010001:2:" + preview);
    EXPECT_EQ(form->StringGrid1->cell(F::colRemain_Num, 1), "13");
    EXPECT_TRUE(form->FRowEqualised);
    // Someone else's sheet takes the number shown meanwhile.
    database.exec(
        "insert into aCheck (ComUnit_ID, List_No, Chk_No, Chk_Date, StorePos_ID, Row_No, Material_ID, "
        "Remain_Num, Chk_Num) values ('U1', 90, " +
        db::quote(preview) + ", '2008-03-20', 1, 1, '01010002', 8, 8)");
    form->btnOK->click();
    const QString number = scalar("select max(Chk_No) from aCheck");
    EXPECT_NE(number, preview);
    EXPECT_EQ(adjustments(), "01010001:2:" + number);
    EXPECT_FALSE(form->FRowEqualised);
}

// A stored sheet whose goods another bill sold meanwhile is refused whole:
// the row takes the stock as it is now, marked, and no stock moves; a second
// run from the new book equalises and saves the sheet.
TEST_F(ChkInEqualiseRun, AStoredSheetWhoseStockMovedIsRefusedWhole) {
    const QString line = "insert into aCheck (ComUnit_ID, List_No, Chk_No, Chk_Date, StorePos_ID, Chk_Man, "
                         "Row_No, Material_ID, Remain_Num, Chk_Num) values ('U1', ";
    database.exec(line + "5, 'PD001', '2008-03-20', 1, '老王', 1, '01010001', 11, 13)");
    database.exec(line + "6, 'PD001', '2008-03-20', 1, '老王', 2, '01010002', 8, 6)");
    loadRows({{"01010001", "龙井", "", "", "11", "13"}, {"01010002", "碧螺春", "", "", "8", "6"}});
    form->EditMode = QChar('E');
    form->eChk_No->setText("PD001");
    form->eStorePos_ID->setText("1");
    form->eStorePos_Name->setText("总库");
    form->StringGrid1->setCell(F::colList_No, 1, "5");
    form->StringGrid1->setCell(F::colList_No, 2, "6");
    form->btnOK->setEnabled(true);
    form->btnAutoEqua->setEnabled(true);
    database.exec("update aAuditor set Out_Num = Out_Num + 1 where ComUnit_ID = 'U1' and List_No = 3");

    messages().answer(ui::AnswerYes).answer(ui::AnswerYes).answer(ui::AnswerOk);
    form->btnAutoEqua->click();
    EXPECT_EQ(texts().last(), "01010002 碧螺春 最新库存为7，请审核无误后再重新找平");
    EXPECT_EQ(form->StringGrid1->cell(F::colRemain_Num, 2), "7");
    EXPECT_TRUE(form->StringGrid1->cell(F::colNo, 2).endsWith("●"));
    EXPECT_EQ(adjustments(), "");

    form->CacuCheckSum();
    messages().answer(ui::AnswerYes).answer(ui::AnswerYes).answer(ui::AnswerOk);
    form->btnAutoEqua->click();
    EXPECT_EQ(texts().last(), "找平成功！");
    EXPECT_EQ(adjustments(), "01010001:2:PD001 01010002:-1:PD001");
    EXPECT_EQ(scalar("select list(List_No || ':' || cast(Remain_Num as integer), ' ') from (select * from "
                     "aCheck order by List_No)"),
              "5:13 6:6");
}

} // namespace
