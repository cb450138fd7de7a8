// The other units' stock query on a real database: what a search lists of
// the snapshot, the conditions it keeps, and 显示所有记录 without the
// search's tail.

#include "inventory/QryRemainNum/QryRemainNum.h"

#include "../StockListsFixture.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Unit "01"'s snapshot of 2006-01-15: G1 5, G2 0, G3 −3 and the service
// item 4; unit "02"'s G1 7.
class QryRemainNumTest : public StockListsFixture {
  protected:
    QryRemainNumTest() {
        for (const char* row :
             {"'01', 'G1', 5", "'01', 'G2', 0", "'01', 'G3', -3", "'01', 'FW1', 4", "'02', 'G1', 7"})
            database.exec(
                "insert into aRemainNum (ComUnit_ID, Material_ID, Remain_Num, End_Date, Create_Man) "
                "values (" +
                QString::fromUtf8(row) + ", '2006-01-15', '老王')");
    }
    std::unique_ptr<TQryRemainNum_F> openSnapshot() { return open<TQryRemainNum_F>("QryRemainNum_F"); }
    // "unit:goods" of each row listed, sorted.
    static QStringList listed(const TQryRemainNum_F& form) {
        return pairs(form.QSearch, "ComUnit_ID", ":", "Material_ID");
    }
};

TEST_F(QryRemainNumTest, ASearchListsTheUnitsGoodsWithStockToTellAndNoServices) {
    std::unique_ptr<TQryRemainNum_F> form = openSnapshot();
    EXPECT_FALSE(form->NMaterial->isEnabled());
    EXPECT_TRUE(form->cbDate->isHidden());
    form->bAppend->click();
    EXPECT_EQ(listed(*form), QStringList({"01:G1", "01:G3"}));
    EXPECT_TRUE(form->NMaterial->isEnabled());

    // A condition, then 查询 with no field chosen: the listed condition
    // still holds and no other joins it.
    condition(*form, "商品号", "包含", "G3");
    form->bAppend->click();
    form->eField->setCurrentIndex(0);
    form->eFieldClick();
    form->bAppend->click();
    EXPECT_EQ(form->eSql->count(), 1);
    EXPECT_EQ(listed(*form), QStringList({"01:G3"}));

    // 库存数量 = 0 finds nothing: the tail still leaves the empty goods out.
    condition(*form, "库存数量", " =", "0");
    form->eRelation->setCurrentText(" 或 ");
    form->bAppend->click();
    EXPECT_EQ(listed(*form), QStringList({"01:G3"}));

    form->pmdxGrid->findChild<QAction*>("NViewAllRec")->trigger();
    EXPECT_EQ(listed(*form), QStringList({"01:FW1", "01:G1", "01:G2", "01:G3", "02:G1"}));
}

TEST_F(QryRemainNumTest, Shots) {
    if (qEnvironmentVariableIsEmpty("ZQ_SHOT_DIR"))
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    EXPECT_TRUE(shoot(*openSnapshot(), "other-units-stock"));
}

} // namespace
