// The drug maintenance query on a real database: the unit's lines of every
// record (services too), the record opened and printed from any of its
// lines, and nothing done before a search found rows.

#include "inventory/MediCareQry/MediCareQry.h"

#include "../StockListsFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Unit "01": record YH1 with a G1 and a service line, YH2 with one line;
// YH9 of unit "02".
class MediCareQryTest : public StockListsFixture {
  protected:
    MediCareQryTest() {
        for (const char* row : {"'01', 1, 'YH1', 1, 'G1', 3", "'01', 2, 'YH1', 2, 'FW1', 2",
                                "'01', 3, 'YH2', 1, 'G2', 4", "'02', 1, 'YH9', 1, 'G1', 7"})
            database.exec("insert into gMediCare (ComUnit_ID, ListNo, Care_No, RowNo, Material_ID, Care_Num, "
                          "Care_Date, StorePos_ID) values (" +
                          QString::fromUtf8(row) + ", '2006-01-10', 1)");
    }
    std::unique_ptr<TMediCareQry_F> openLines() {
        std::unique_ptr<TMediCareQry_F> form = open<TMediCareQry_F>("MediCareQry_F");
        form->cbDate->setChecked(false);
        return form;
    }
};

TEST_F(MediCareQryTest, EveryLineOfTheUnitIsListedAndActsForItsRecord) {
    TsOperator.VT = true;
    std::unique_ptr<TMediCareQry_F> form = openLines();
    form->btnPrintList->click();
    form->BtnInmemo->click();
    EXPECT_FALSE(form->btnPrintList->isEnabled());
    EXPECT_EQ(prints, QStringList());
    EXPECT_EQ(opened, QStringList());

    form->bAppend->click();
    EXPECT_EQ(pairs(form->QSearch, "Care_No", ":", "RowNo"), QStringList({"YH1:1", "YH1:2", "YH2:1"}));
    EXPECT_TRUE(form->btnPrintList->isEnabled());
    EXPECT_TRUE(form->NGoodsInfo->isEnabled());

    // Both lines of YH1 print the one record, from the list's statement.
    for (const char* listNo : {"1", "2"}) {
        focus(*form->dxDBGrid1, form->QSearch, "ListNo", listNo);
        form->btnPrintList->click();
    }
    const QString print = "养护单|YH1||V|" + form->QSearch.sql();
    EXPECT_EQ(prints, QStringList({print, print}));

    focus(*form->dxDBGrid1, form->QSearch, "ListNo", "3");
    form->dxDBGrid1->OnDblClick();
    form->NBrowse->trigger();
    EXPECT_EQ(opened, QStringList({"修改养护记录 YH2", "浏览养护记录 YH2"}));
}

TEST_F(MediCareQryTest, Shots) {
    if (qEnvironmentVariableIsEmpty("ZQ_SHOT_DIR"))
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    EXPECT_TRUE(shoot(*openLines(), "drug-maintenance-lines"));
}

} // namespace
