// The sales and purchase invoice lists on a real database: one row per entry
// of the unit within the invoice-date range and what the caller fixed, the
// entry reopened on the focused row's line with the list back on that line,
// the salesman column, the openers and the statistics button.

#include "../MoneyQuery/MoneyQueryFixture.h"

#include "core/services/InvoiceServices.h"
#include "finance/InvoiceQry/InvoiceQry.h"
#include "platform/ui/Layout.h"
#include "shell/Menu/Openers.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using finance::InvoiceQueryWindow;

namespace invoiceqry {

// Unit "01": outbound bill XS1 with line 1 (10 at 12.345, client C1,
// entries 1 and 2, partly invoiced) and line 2 (4 at 5, entry 1, all
// invoiced), XS2 line 3 never invoiced; stock-in bill RK1 with row 1 (6 at
// 2.5, entries 1 and 2) and RK2 row 2 (entry 1). Unit "02" has an entry on
// line and row numbers 1 of its own.
class InvoiceQuery : public MoneyQueryFixture {
  protected:
    InvoiceQuery() {
        for (const char* code : {"WR", "Y3", "WQ", "Y2", "WS", "Y4"})
            database.exec(
                QString("insert into sGroupPower (Group_ID, Function_ID) values ('G1', '%1')").arg(code));
        database.exec("insert into aMaterial (Material_ID, Material_Name, Material_Pattern, MidType_ID, "
                      "Use_Flag) values ('G1', '龙井', '250g', '-', 'Y')");
        outLine("01", 1, "XS1", 1, "10", "12.345", 'B');
        outLine("01", 2, "XS1", 2, "4", "5", 'A');
        outLine("01", 3, "XS2", 1, "3", "8", 'C');
        outLine("02", 1, "XS9", 1, "1", "1", 'A');
        inRow("01", 1, "RK1", "6", "2.5", 'B');
        inRow("01", 2, "RK2", "1", "3", 'A');
        inRow("02", 1, "RK9", "1", "1", 'A');
        for (const char* entry : {"'01', 1, 1, 'XS1', '2006-01-05', 2", "'01', 1, 2, 'XS1', '2006-01-18', 3",
                                  "'01', 2, 1, 'XS1', '2006-01-19', 4", "'02', 1, 1, 'XS9', '2006-01-18', 1"})
            database.exec("insert into aSaleInvoice (ComUnit_ID, Order_ID, RowNo, OutBase_No, InVoice_Date, "
                          "InVoice_Num, Material_ID, InVoice_Man) values (" +
                          QString::fromUtf8(entry) + ", 'G1', '小王')");
        for (const char* entry : {"'01', 1, 1, 'RK1', '2006-01-10', 2", "'01', 1, 2, 'RK1', '2006-01-18', 1",
                                  "'01', 2, 1, 'RK2', '2006-01-19', 1", "'02', 1, 1, 'RK9', '2006-01-18', 1"})
            database.exec("insert into aBuyInvoice (ComUnit_ID, List_No, RowNo, InWare_No, InVoice_Date, "
                          "InVoice_Num, Material_ID, InVoice_Man) values (" +
                          QString::fromUtf8(entry) + ", 'G1', '小王')");
    }

    void outLine(const char* unit, int line, const char* bill, int rowNo, const char* quantity,
                 const char* price, char state) {
        database.exec(
            QString("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Material_ID, "
                    "PerOut_Num, Out_UnitPrice, Client_ID2, PerOut_Date, oBillType_ID, Co_Seller, "
                    "InvoiceState) values ('%1', %2, '%3', %4, 'G1', %5, %6, 'C1', '2006-01-02', 1, "
                    "'店长', '%7')")
                .arg(unit)
                .arg(line)
                .arg(bill)
                .arg(rowNo)
                .arg(quantity, price, QString(QLatin1Char(state))));
    }
    void inRow(const char* unit, int listNo, const char* bill, const char* quantity, const char* price,
               char state) {
        database.exec(QString("insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, "
                              "In_Num, Unit_Price, Supplier_Com, In_Date, InvoiceState) values ('%1', %2, "
                              "'%3', 1, 'G1', %4, %5, 'S1', '2006-01-03', '%6')")
                          .arg(unit)
                          .arg(listNo)
                          .arg(bill, quantity, price, QString(QLatin1Char(state))));
    }

    // The entries listed, as "line-row", sorted.
    static QStringList entries(const InvoiceQueryWindow& form) {
        QStringList pairs;
        const int line = form.QSearch.fieldIndex(form.side().lineField);
        const int row = form.QSearch.fieldIndex("RowNo");
        for (int r = 0; r < form.QSearch.recordCount(); ++r)
            pairs << form.QSearch.textAt(r, line).trimmed() + "-" + form.QSearch.textAt(r, row).trimmed();
        pairs.sort();
        return pairs;
    }
    // The shown state of every listed row of the line.
    static QStringList statesOf(const InvoiceQueryWindow& form, const QString& line) {
        QStringList states;
        const int at = form.QSearch.fieldIndex(form.side().lineField);
        const int state = form.QSearch.fieldIndex("InvoiceState");
        for (int r = 0; r < form.QSearch.recordCount(); ++r) {
            if (form.QSearch.textAt(r, at).trimmed() == line)
                states << form.QSearch.textAt(r, state).trimmed();
        }
        return states;
    }
    static void setRange(InvoiceQueryWindow& form, const QDate& begin, const QDate& end) {
        form.eBeginDate->setDate(begin);
        form.eEndDate->setDate(end);
    }

    // The two lists side by side.
    struct Side {
        const char* instance;
        const char* lineTable;
        const char* lineField;
    };
    static constexpr Side sales{"SaleInvoiceQry_F", "aOutMemo", "Order_ID"};
    static constexpr Side purchases{"BuyInvoiceQry_F", "aAuditor", "List_No"};
};

} // namespace invoiceqry

using invoiceqry::InvoiceQuery;

// Without the range every entry of the unit, uninvoiced lines and the other
// unit's entries left out; a changed date ticks the range, which applies to
// the invoice date; what the caller fixed holds for every search and for
// "显示所有记录".
TEST_F(InvoiceQuery, TheEntriesOfTheUnitWithinTheRangeAndWhatTheCallerFixed) {
    const struct {
        Side side;
        QStringList all;
        QStringList ranged;
        const char* fixed;
        QStringList fixedRanged;
        QStringList fixedAll;
    } cases[] = {
        {sales, {"1-1", "1-2", "2-1"}, {"1-2", "2-1"}, " and Order_ID=1 ", {"1-2"}, {"1-1", "1-2"}},
        {purchases, {"1-1", "1-2", "2-1"}, {"1-2", "2-1"}, " and InWare_No='RK2' ", {"2-1"}, {"2-1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side.instance);
        auto form = made<InvoiceQueryWindow>(c.side.instance);
        form->cbDate->setChecked(false);
        form->bAppendClick();
        EXPECT_EQ(entries(*form), c.all);
        setRange(*form, QDate(2006, 1, 15), QDate(2006, 1, 20));
        EXPECT_TRUE(form->cbDate->isChecked());
        form->bAppendClick();
        EXPECT_EQ(entries(*form), c.ranged);

        form->FixedWhere = c.fixed;
        form->RunQuery();
        EXPECT_EQ(entries(*form), c.fixedRanged);
        form->pmdxGrid->findChild<QAction*>("NViewAllRec")->trigger();
        EXPECT_EQ(entries(*form), c.fixedAll) << "all of the unit, still within the fixed part";
    }
}

// The statement: the view, the unit, the range on the invoice date, then
// what the caller fixed.
TEST_F(InvoiceQuery, TheStatementOfASearch) {
    auto form = made<InvoiceQueryWindow>(sales.instance);
    setRange(*form, QDate(2006, 1, 15), QDate(2006, 1, 20));
    form->FixedWhere = " and OutBase_No='X''1' ";
    form->bAppendClick();
    EXPECT_EQ(form->QSearch.sql(),
              "select * from V_aSaleInvoice where 1=1 and ComUnit_ID='01'  and "
              "(Invoice_Date between '2006-01-15' and '2006-01-20') and OutBase_No='X''1' ");
    EXPECT_EQ(form->QSearch.recordCount(), 0);
}

// The item opens the entry of the focused row's line with its trimmed values
// and the price as stored; after a save the list is read again and stands on
// that line, every row of it in its new state; without a save the list stays
// as it was.
TEST_F(InvoiceQuery, ModifyOpensTheLinesEntryAndTheListComesBackToTheLine) {
    const struct {
        Side side;
        bool saves;
        QString request;
        QStringList states;
    } cases[] = {
        {sales, true, "修改销售开票信息|G1|1|XS1|12.345|1", {"全部开票", "全部开票"}},
        {sales, false, "修改销售开票信息|G1|1|XS1|12.345|1", {"部分开票", "部分开票"}},
        {purchases, true, "修改采购开票信息|G1|1|RK1|2.5|1", {"全部开票", "全部开票"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side.instance << " saves " << c.saves);
        database.exec(
            QString("update %1 set InvoiceState='B' where %2=1").arg(c.side.lineTable, c.side.lineField));
        auto form = made<InvoiceQueryWindow>(c.side.instance);
        form->cbDate->setChecked(false);
        form->bAppendClick();
        QStringList seen;
        const auto opened = [&](const QStringList& request) {
            seen << request.join('|');
            database.exec(
                QString("update %1 set InvoiceState='A' where %2=1").arg(c.side.lineTable, c.side.lineField));
            // A window closed unsaved leaves the flag as it was.
            if (c.saves)
                TDBVar::BillSaved = true;
        };
        bindings().salesInvoiceEntry = [&](const TDBVar::SalesInvoiceEntryRequest& r) {
            opened({r.caption, r.goodsId, r.lineNo, r.billNo, r.unitPrice, QString::number(r.entryAllowed)});
        };
        bindings().purchaseInvoiceEntry = [&](const TDBVar::PurchaseInvoiceEntryRequest& r) {
            opened(
                {r.caption, r.goodsId, r.listNo, r.billNo, r.unitPrice, QString::number(r.lookUpSupplier)});
        };
        // The other line first, so that the list has to come back.
        focus(*form, c.side.lineField, "2");
        focus(*form, c.side.lineField, "1");
        TDBVar::BillSaved = true;
        form->NInvoiceNum->trigger();
        EXPECT_EQ(seen, QStringList{c.request});
        EXPECT_EQ(focused(*form, c.side.lineField), "1");
        EXPECT_EQ(statesOf(*form, "1"), c.states);
    }
}

// A search without rows leaves the item disabled, and a double click opens
// nothing; with rows a double click is the item.
TEST_F(InvoiceQuery, TheItemAndTheDoubleClickNeedRows) {
    for (const Side& side : {sales, purchases}) {
        SCOPED_TRACE(side.instance);
        int opened = 0;
        bindings().salesInvoiceEntry = [&](const TDBVar::SalesInvoiceEntryRequest&) { ++opened; };
        bindings().purchaseInvoiceEntry = [&](const TDBVar::PurchaseInvoiceEntryRequest&) { ++opened; };
        auto form = made<InvoiceQueryWindow>(side.instance);
        EXPECT_FALSE(form->NInvoiceNum->isEnabled());
        EXPECT_EQ(form->pmdxGrid->actions().value(0), form->NInvoiceNum);
        form->FixedWhere = " and 1=0 ";
        form->bAppendClick();
        EXPECT_FALSE(form->NInvoiceNum->isEnabled());
        form->dxDBGrid1->OnDblClick();
        EXPECT_EQ(opened, 0);
        form->FixedWhere.clear();
        form->cbDate->setChecked(false);
        form->bAppendClick();
        EXPECT_TRUE(form->NInvoiceNum->isEnabled());
        form->dxDBGrid1->OnDblClick();
        EXPECT_EQ(opened, 1);
        form->show();
        QApplication::setActiveWindow(form.get());
        form->dxDBGrid1->setFocus();
        QTest::keyClick(form->dxDBGrid1, Qt::Key_F12, Qt::ControlModifier);
        EXPECT_EQ(opened, 2) << "Ctrl+F12 in the list";
    }
}

// The goods word names the goods fields, the salesman word the salesman;
// the salesman is neither shown nor offered unless the parameter says so.
TEST_F(InvoiceQuery, CaptionsAndTheSalesmanColumn) {
    TSysPara.GoodsWord = "商品";
    TSysPara.SellerTitle = "销售代表";
    for (const char* seller : {"Y", "N"}) {
        SCOPED_TRACE(seller);
        TSysPara.ViewSeller = seller;
        auto form = made<TSaleInvoiceQry_F>(sales.instance);
        form->SetColumnVisibility();
        const bool on = QString(seller) == "Y";
        EXPECT_EQ(columnShown(*form->dxDBGrid1, "Co_Seller"), on);
        EXPECT_EQ(form->eField->findText("销售代表") >= 0, on);
        for (const char* caption : {"商品号", "商品名称", "回款金额", "出库序号"})
            EXPECT_GE(form->eField->findText(caption), 0) << caption;
        EXPECT_EQ(form->NInvoiceNum->text(), "修改开票信息");
    }
    auto purchases = made<TBuyInvoiceQry_F>(InvoiceQuery::purchases.instance);
    for (const char* caption : {"商品号", "付款金额", "付款日期", "供应商编号"})
        EXPECT_GE(purchases->eField->findText(caption), 0) << caption;
    EXPECT_EQ(purchases->NInvoiceNum->text(), "修改采购开票信息");
}

// The openers list each window once under its instance name behind its
// right; the statistics button opens its side's statistics window.
TEST_F(InvoiceQuery, TheOpenersAndTheStatisticsButton) {
    FakeMainWindow main;
    const struct {
        void (*open)(QWidget*);
        const char* instance;
        const char* caption;
        const char* statistics;
        const char* right;
    } cases[] = {
        {TDBVar::OpenSalesInvoiceQuery, "SaleInvoiceQry_F", "销售开票信息查询", "SaleInvoiceStat_F", "WR"},
        {TDBVar::OpenPurchaseInvoiceQuery, "BuyInvoiceQry_F", "采购开票信息查询", "BuyInvoiceStat_F", "Y3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.instance);
        c.open(nullptr);
        auto* form = qobject_cast<InvoiceQueryWindow*>(TMVars::FindChildForm(c.instance));
        ASSERT_TRUE(form);
        EXPECT_EQ(form->windowTitle(), c.caption);
        c.open(nullptr);
        EXPECT_EQ(TMVars::FindChildForm(c.instance), form);
        form->btnStat->click();
        EXPECT_TRUE(TMVars::FindChildForm(c.statistics));
        form->close();
        refuse(c.right);
        messages.port.answer(ui::AnswerOk);
        c.open(nullptr);
        EXPECT_FALSE(TMVars::FindChildForm(c.instance));
    }
    EXPECT_EQ(boxes(), QStringList(2, "权限不够，请与超级管理员联系！"));
}

// With ZQ_SHOT_DIR set, writes there "SaleInvoiceQry_F.png" and
// "BuyInvoiceQry_F.png": every entry of the unit.
TEST_F(InvoiceQuery, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    TSysPara.ViewSeller = "Y";
    TSysPara.GoodsWord = "商品";
    for (const Side& side : {sales, purchases}) {
        auto form = made<InvoiceQueryWindow>(side.instance);
        form->cbDate->setChecked(false);
        form->resize(1100, 560);
        form->show();
        form->bAppendClick();
        EXPECT_TRUE(form->grab().save(folder + "/" + side.instance + ".png"));
    }
}
