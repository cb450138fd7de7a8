// The goods flow query on a real database: a month's sheet deleted whole
// from any of its rows, the rights of modify and delete, and the captions
// of the destination and fee by product kind.

#include "inventory/MateFlowQry/MateFlowQry.h"

#include "../StockListsFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Unit "01": March 2024 with a G1 and a G2 row, April 2024 with a G1 row;
// unit "02": March 2024 with a G1 row.
class MateFlowQryTest : public StockListsFixture {
  protected:
    // Every test starts with the four rows below.
    MateFlowQryTest() { addSheets(); }
    // Deletes aMateFlow first, so calling it again restores exactly these four rows. Each row gets
    // quantity 2, fee 5 and the same input date, with its own unit, row number, flow date and
    // goods.
    void addSheets() {
        database.exec("delete from aMateFlow");
        for (const char* row : {"'01', 1, '2024-03-01', 'G1'", "'01', 2, '2024-03-01', 'G2'",
                                "'01', 3, '2024-04-01', 'G1'", "'02', 1, '2024-03-01', 'G1'"})
            database.exec("insert into aMateFlow (ComUnit_ID, List_No, Flow_Date, Material_ID, Flow_Num, "
                          "Flow_Fee, Input_Date) values (" +
                          QString::fromUtf8(row) + ", 2, 5, '2024-03-05')");
    }
    // Opens the flow query with cbDate unticked, the state every test here starts from.
    std::unique_ptr<TMateFlowQry_F> openRows() {
        std::unique_ptr<TMateFlowQry_F> form = open<TMateFlowQry_F>("MateFlowQry_F");
        form->cbDate->setChecked(false);
        return form;
    }
    // Reads the committed table as unit:row pairs in unit then row order, for example "01:1 01:2
    // 01:3 02:1".
    QString rows() {
        return committedText("select list(trim(ComUnit_ID) || ':' || List_No, ' ') from (select ComUnit_ID, "
                             "List_No from aMateFlow order by ComUnit_ID, List_No)");
    }
};

// The search shows the unit's G1 rows only; the delete takes the whole
// month of the unit all the same.
TEST_F(MateFlowQryTest, DeletingFromARowTakesTheUnitsWholeMonth) {
    const QString all = "01:1 01:2 01:3 02:1";
    const QString question = "确实要删除流向单吗？\r\n年月为 2024-3 的记录都将被删除";
    const struct {
        const char* name;
        bool rightHeld;
        int answer;
        QString question;
        QString left;
        QStringList listed;
    } cases[] = {
        {"answered yes", true, ui::AnswerYes, question, "01:3 02:1", {"3"}},
        {"answered no", true, ui::AnswerNo, question, all, {"1", "3"}},
        {"without XK", false, 0, "", all, {"1", "3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        addSheets();
        refused.clear();
        if (!c.rightHeld)
            refused << "XK";
        asked.clear();
        messages.port.shown.clear();
        std::unique_ptr<TMateFlowQry_F> form = openRows();
        // The G1 condition lists unit 01's rows 1 and 3 only, and row 1 is the March one.
        condition(*form, "商品编号", "包含", "G1");
        form->bAppend->click();
        // Focusing row 1 (March, G1) makes the delete take every March row of unit 01, the G2 row
        // 2 included. 01:3 of April and unit 02's March row stay.
        focus(*form->dxDBGrid1, form->QSearch, "List_No", "1");
        if (c.answer)
            messages.port.answer(c.answer);
        form->NDel->trigger();
        EXPECT_EQ(asked, QStringList({"XK"}));
        QStringList questions;
        for (const ScriptedMessages::Shown& box : messages.port.shown)
            questions << box.text;
        EXPECT_EQ(questions, c.question.isEmpty() ? QStringList() : QStringList({c.question}));
        EXPECT_EQ(rows(), c.left);
        // The remaining List_No values are sorted before the comparison, so the order they are
        // listed in does not matter.
        EXPECT_EQ(sorted(column(form->QSearch, "List_No")), c.listed);
    }
}

// Before a search, BtnInmemo and NDel do nothing, not even a right check.
TEST_F(MateFlowQryTest, ModifyNeedsXLWhileBrowseDoesNot) {
    std::unique_ptr<TMateFlowQry_F> form = openRows();
    form->BtnInmemo->click();
    form->NDel->trigger();
    EXPECT_EQ(asked, QStringList());
    form->bAppend->click();
    // Row 3 is unit 01's April 2024 row, so the opened windows name 2024-04.
    focus(*form->dxDBGrid1, form->QSearch, "List_No", "3");
    refused << "XL";
    // With XL refused, modify asks for it and opens nothing.
    form->NModify->trigger();
    EXPECT_EQ(asked, QStringList({"XL"}));
    EXPECT_EQ(opened, QStringList());
    refused.clear();
    // The double click opens modify and NBrowse opens browse, both for the focused row's month.
    form->dxDBGrid1->OnDblClick();
    form->NBrowse->trigger();
    EXPECT_EQ(opened, QStringList({"修改流向单 2024-04", "浏览流向单 2024-04"}));
}

// Product kind 5 gives the hospital captions and kind 1 the general ones. The captions keep their
// padding spaces exactly.
TEST_F(MateFlowQryTest, TheDestinationAndFeeAreNamedForHospitalsInTheMedicalProducts) {
    const struct {
        char kind;
        const char* destination;
        const char* fee;
    } cases[] = {{'5', "  医 院  ", " 临床费 "}, {'1', "  目的地  ", "  费用  "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TSysPara.ProductKind = QLatin1Char(c.kind);
        std::unique_ptr<TMateFlowQry_F> form = openRows();
        EXPECT_GE(form->eField->findText(c.destination), 0);
        EXPECT_GE(form->eField->findText(c.fee), 0);
        // The fee caption is also set as the Flow_Fee field's displayLabel, not only in the
        // condition list.
        EXPECT_EQ(form->QSearch.field(form->QSearch.fieldIndex("Flow_Fee")).displayLabel, c.fee);
    }
}

TEST_F(MateFlowQryTest, Shots) {
    if (qEnvironmentVariableIsEmpty("ZQ_SHOT_DIR"))
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    EXPECT_TRUE(shoot(*openRows(), "goods-flow-rows"));
}

} // namespace
