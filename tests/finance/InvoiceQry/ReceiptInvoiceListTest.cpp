// The client receipt window's "开票信息": a sales invoice list of its own,
// modal, limited to the bill under the cursor.

#include "../SettlementWindow.h"
#include "finance/InvoiceQry/InvoiceQry.h"

#include <QAction>
#include <QMenu>

// Every entry of the bill whatever the date range, also after "显示所有记录";
// no statistics button, and the list is not an open window.
TEST_F(SettlementWindow, TheReceiptsInvoiceListHoldsEveryEntryOfTheBillUnderTheCursor) {
    database.exec(
        "insert into aSaleInvoice (ComUnit_ID, Order_ID, RowNo, OutBase_No, Material_ID, InVoice_Date, "
        "InVoice_Num) select ComUnit_ID, Order_ID, 1, OutBase_No, Material_ID, '2007-01-01', 1 from "
        "aOutMemo where OutBase_No in ('XS1', 'XS2')");
    TSupplyIn_F& form = startReceipt("C1", "张三", "100");
    ASSERT_EQ(form.dxTreeList1->topLevelItem(1)->text(form.listColumn("OutBase_No")), "XS2");
    form.dxTreeList1->setCurrentItem(form.dxTreeList1->topLevelItem(1));
    QString title;
    bool statShown = true;
    bool listedOpen = true;
    QStringList bills;
    QTimer::singleShot(0, [&] {
        auto* list = qobject_cast<TSaleInvoiceQry_F*>(QApplication::activeModalWidget());
        if (!list)
            return;
        title = list->windowTitle();
        statShown = !list->btnStat->isHidden();
        listedOpen = TMVars::FindChildForm(list->objectName()) != nullptr;
        const auto billsListed = [list] {
            QStringList texts;
            for (int row = 0; row < list->QSearch.recordCount(); ++row)
                texts << list->QSearch.textAt(row, list->QSearch.fieldIndex("OutBase_No"));
            return texts.join(',');
        };
        bills << billsListed();
        list->pmdxGrid->findChild<QAction*>("NViewAllRec")->trigger();
        bills << billsListed();
        list->close();
    });
    form.N2Click();
    EXPECT_EQ(title, "销售开票信息查询 出库单号：XS2");
    EXPECT_FALSE(statShown);
    EXPECT_FALSE(listedOpen);
    EXPECT_EQ(bills, (QStringList{"XS2", "XS2"}));
    form.btnOK->setEnabled(false);
}
