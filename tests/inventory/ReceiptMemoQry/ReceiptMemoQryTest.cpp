// The supplier receipt line query on a real database: what a search lists
// for an operator limited to his own lines and for another, the service
// lines never listed, the tax and price switches over fields and columns,
// and the receipt opened for modify and browse.

#include "inventory/ReceiptMemoQry/ReceiptMemoQry.h"

#include "core/grids/GridColumns.h"
#include "core/records/Operator.h"

#include "../StockListsFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Unit "01": receipt HZ1 of 店长 with a G1 line and a service line, HZ2 of
// another operator; HZ9 of unit "02".
class ReceiptMemoQryTest : public StockListsFixture {
  protected:
    ReceiptMemoQryTest() {
        line("01", 1, "HZ1", 1, "G1", 10, 4, "店长");
        line("01", 2, "HZ1", 2, "FW1", 1, 0, "店长");
        line("01", 3, "HZ2", 1, "G2", 5, 5, "别人");
        line("02", 1, "HZ9", 1, "G1", 7, 0, "店长");
    }
    void line(const char* unit, int listNo, const char* number, int rowNo, const char* goods, double supplied,
              double received, const char* inputMan) {
        database.exec(
            QString("insert into aReceipt (ComUnit_ID, List_No, Receipt_No, RowNo, Receipt_Date, "
                    "Material_ID, In_Num, InI_Num, Unit_Price, Tax_Rate, UnitPrice_Tax, StorePos_ID, "
                    "Input_Man, Receipt_State) values ('%1', %2, '%3', %4, '2006-01-10', '%5', %6, "
                    "%7, 2, 0.17, 2.34, 1, '%8', 'N')")
                .arg(unit)
                .arg(listNo)
                .arg(number)
                .arg(rowNo)
                .arg(goods)
                .arg(supplied)
                .arg(received)
                .arg(inputMan));
    }
    std::unique_ptr<TReceiptMemoQry_F> openLines() {
        std::unique_ptr<TReceiptMemoQry_F> form = open<TReceiptMemoQry_F>("ReceiptMemoQry_F");
        form->cbDate->setChecked(false);
        return form;
    }
    // "receipt:row" of each line listed, sorted.
    static QStringList listed(const TReceiptMemoQry_F& form) {
        return pairs(form.QSearch, "Receipt_No", ":", "RowNo");
    }
};

TEST_F(ReceiptMemoQryTest, ASearchListsTheUnitsGoodsLinesOfTheOperatorsItMay) {
    const struct {
        const char* name;
        bool ownLinesOnly;
        const char* goods;
        QStringList lines;
    } cases[] = {
        {"every operator's", false, "", {"HZ1:1", "HZ2:1"}},
        {"his own", true, "", {"HZ1:1"}},
        {"a condition that matches a service line", false, "FW", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TsOperator.VT = c.ownLinesOnly;
        std::unique_ptr<TReceiptMemoQry_F> form = openLines();
        if (*c.goods)
            condition(*form, "商品号", "包含", c.goods);
        form->bAppend->click();
        EXPECT_EQ(listed(*form), c.lines);
        EXPECT_EQ(form->BtnInmemo->isEnabled(), !c.lines.isEmpty());
        EXPECT_EQ(form->NInOutHis->isEnabled(), !c.lines.isEmpty());
    }
}

// The tax fields leave the condition list with HideInTax; the price columns
// need P1 as well, and stay hidden past "显示所有列".
TEST_F(ReceiptMemoQryTest, TheTaxSwitchAndTheCostRightHideFieldsAndColumns) {
    const QStringList prices = {"Unit_Price", "In_Amt"};
    const QStringList taxPrices = {"UnitPrice_Tax", "InTax_Amt"};
    const struct {
        const char* hideInTax;
        bool p1;
        bool taxFields;
        QStringList shown;
        QStringList hidden;
    } cases[] = {
        {"Y", true, false, prices, taxPrices + QStringList{"Tax_Rate"}},
        {"N", false, true, {"Tax_Rate"}, prices + taxPrices},
        {"N", true, true, prices + taxPrices + QStringList{"Tax_Rate"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hideInTax) + (c.p1 ? " P1" : ""));
        TSysPara.HideInTax = c.hideInTax;
        TsOperator.P1 = c.p1;
        std::unique_ptr<TReceiptMemoQry_F> form = openLines();
        form->SetColumnVisibility();
        TMVars::ShowAllGridColumns(*form->dxDBGrid1);
        for (const char* caption : {"税率", "含税单价", "含税采购金额"})
            EXPECT_EQ(form->eField->findText(caption) >= 0, c.taxFields) << caption;
        EXPECT_GE(form->eField->findText("采购金额"), 0);
        for (const QString& field : c.shown)
            EXPECT_TRUE(columnShown(*form->dxDBGrid1, field)) << field.toStdString();
        for (const QString& field : c.hidden + QStringList{"SupplierCom_ID", "ComUnit_ID"})
            EXPECT_FALSE(columnShown(*form->dxDBGrid1, field)) << field.toStdString();
        EXPECT_EQ(form->eField->findText("供应商编号"), -1);
    }
}

TEST_F(ReceiptMemoQryTest, ModifyNeedsBRAndAGoodsLineWhileBrowseDoesNot) {
    std::unique_ptr<TReceiptMemoQry_F> form = openLines();
    // Nothing before the first search.
    form->BtnInmemo->click();
    form->NBrowse->trigger();
    EXPECT_EQ(asked, QStringList());
    form->bAppend->click();
    ASSERT_EQ(listed(*form), QStringList({"HZ1:1", "HZ2:1"}));

    refused << "BR";
    focus(*form->dxDBGrid1, form->QSearch, "List_No", "3");
    form->dxDBGrid1->OnDblClick();
    EXPECT_EQ(asked, QStringList({"BR"}));
    EXPECT_EQ(opened, QStringList());
    refused.clear();
    form->NModify->trigger();
    form->NBrowse->trigger();
    EXPECT_EQ(opened, QStringList({"修改回执单 HZ2", "浏览回执单 HZ2"}));

    // The service line, shown by 显示所有记录, opens nothing for modify.
    opened.clear();
    form->pmdxGrid->findChild<QAction*>("NViewAllRec")->trigger();
    focus(*form->dxDBGrid1, form->QSearch, "Material_ID", "FW1");
    form->BtnInmemo->click();
    EXPECT_EQ(opened, QStringList());
    form->NInOutHis->trigger();
    EXPECT_EQ(histories, QStringList({"FW1 安装费 1"}));
}

TEST_F(ReceiptMemoQryTest, Shots) {
    if (qEnvironmentVariableIsEmpty("ZQ_SHOT_DIR"))
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    EXPECT_TRUE(shoot(*openLines(), "receipt-lines"));
}

} // namespace
