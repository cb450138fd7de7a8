// The sales profit report on the seeded ledger (ProfitFixture.h): which
// lines each condition keeps, with every page's totals equal to the sums of
// those lines; each page's rows; the summary's group sums.

#include "ProfitFixture.h"

#include "core/controls/ComboSMEdit.h"

#include <QCheckBox>

#include <functional>

namespace profit_ledger_test {

using reports::ProfitPage;

// A line's figures in cents (the quantity whole): cost, sales, card fee,
// invoice tax, profit.
struct LineFigures {
    const char* key; // goods and outbound date, as the detail page shows them
    int quantity;
    qint64 cost, sales, card, invoice, profit;
};
const LineFigures ledger[] = {
    {"G01 2024-05-02", 10, 6000, 10000, 150, 85, 3765}, {"G02 2024-05-02", 3, 1500, 2700, 0, 27, 1173},
    {"G01 2024-05-10", 4, 2600, 0, 0, 0, -2600},        {"G02 2024-05-10", 5, 2100, 5000, 50, 0, 2850},
    {"G01 2024-05-12", 2, 1200, 1200, 0, 0, 0},         {"FW01 2024-05-15", 1, 0, 3000, 0, 0, 3000},
};

// Formats cents as the grid's two-decimal text, keeping the sign: -2600 gives "-26.00" and 85
// gives "0.85".
QString money(qint64 cents) {
    return QString::number(cents / 100.0, 'f', 2);
}

// The six footers the lines sum to, in the order of sumFields.
QStringList totalsOf(const QList<int>& lines) {
    int quantity = 0;
    qint64 cost = 0, sales = 0, card = 0, invoice = 0, profit = 0;
    for (int line : lines) {
        const LineFigures& l = ledger[line - 1];
        quantity += l.quantity;
        cost += l.cost;
        sales += l.sales;
        card += l.card;
        invoice += l.invoice;
        profit += l.profit;
    }
    return {QString::number(quantity), money(cost), money(sales), money(card), money(invoice), money(profit)};
}

// This order must match totalsOf's list (quantity, cost, sales, card fee, invoice tax, profit),
// because footers are compared as whole lists.
const char* const sumFields[] = {"PerOut_Num", "In_Amt", "CurOut_Amt", "CardFee", "InvoiceFee", "Profit_Amt"};

class ProfitLedger : public ProfitFixture {
  protected:
    // Reads the page grid's footers in sumFields order, so the result compares directly with
    // totalsOf.
    static QStringList footers(TQryProfit_F& form, ProfitPage page) {
        QStringList texts;
        for (const char* field : sumFields)
            texts << footer(form, page, field);
        return texts;
    }
    // Each record as its key fields, then " | " and the fields shown, sorted.
    static QStringList rows(TQryProfit_F& form, ProfitPage page, std::initializer_list<const char*> keys,
                            std::initializer_list<const char*> figures) {
        // Cells are read through the page's grid, so values are compared as displayed: two
        // decimals, trimmed. Sorting makes the check independent of the query's row order.
        QStringList shown;
        for (int record = 0; record < form.queryOf(page).recordCount(); ++record) {
            QStringList left, right;
            for (const char* field : keys)
                left << cell(form, page, record, field);
            for (const char* field : figures)
                right << cell(form, page, record, field);
            shown << left.join(' ') + " | " + right.join(' ');
        }
        shown.sort();
        return shown;
    }
    static QStringList detailKeys(TQryProfit_F& form) {
        // With no figure fields each string ends in " | ", which is stripped so that a row reads
        // like a ledger key, "G01 2024-05-02".
        return rows(form, ProfitPage::Detail, {"Material_ID", "PerOut_Date"}, {}).replaceInStrings(" | ", "");
    }
};

// Every page sums exactly the lines the conditions keep; the detail page
// lists them.
TEST_F(ProfitLedger, EachConditionKeepsItsLinesOnEveryPage) {
    const struct {
        const char* name;
        std::function<void(TQryProfit_F&)> set;
        QList<int> lines;
    } cases[] = {
        {"no condition", [](TQryProfit_F&) {}, {1, 2, 3, 4, 5, 6}},
        {"入库单价不等于0 leaves out the lines costed at the dictionary price",
         [](TQryProfit_F& f) { f.cbNoneInPriceZero->setChecked(true); },
         {1, 3, 4, 5}},
        {"出库单价不等于0", [](TQryProfit_F& f) { f.cbNoneOutPriceZero->setChecked(true); }, {1, 2, 4, 5, 6}},
        {"不包含库间调拨单", [](TQryProfit_F& f) { f.cbNoneKJ->setChecked(true); }, {1, 2, 3, 4, 6}},
        {"不包含欠款的单据 keeps whole bills, judged on their first row",
         [](TQryProfit_F& f) { f.cbNoneOwe->setChecked(true); },
         {1, 2, 5, 6}},
        {"NeedAudit counts the passed lines only",
         [](TQryProfit_F&) { TSysPara.NeedAudit = "Y"; },
         {1, 2, 3, 5, 6}},
        {"one salesman", [](TQryProfit_F& f) { f.eCo_Seller->setText("王芳"); }, {1, 2, 5}},
        {"one goods", [](TQryProfit_F& f) { f.eMaterial_ID->setText("G02"); }, {2, 4}},
        {"one store", [](TQryProfit_F& f) { f.eStorePos_ID->setText("2"); }, {3, 4}},
        {"a salesman holding a quote", [](TQryProfit_F& f) { f.eCo_Seller->setText("王芳' or '1'='1"); }, {}},
        {"a store holding a quote", [](TQryProfit_F& f) { f.eStorePos_ID->setText("1' or '1'='1"); }, {}},
        {"goods holding a quote", [](TQryProfit_F& f) { f.eMaterial_ID->setText("G01' or 'x'='x"); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // NeedAudit is a global that the audit case turns on inside its setter, so it is switched
        // off before each case's window is made.
        TSysPara.NeedAudit = "N";
        auto form = mayWindow();
        c.set(*form);
        QStringList keys;
        for (int line : c.lines)
            keys << ledger[line - 1].key;
        keys.sort();
        // Each page is run in turn on the same window. The detail page's query keeps its rows
        // after the loop for the key check below.
        for (int page = 0; page < reports::ProfitPageCount; ++page) {
            SCOPED_TRACE(page);
            run(*form, ProfitPage(page));
            EXPECT_EQ(footers(*form, ProfitPage(page)), totalsOf(c.lines));
        }
        EXPECT_EQ(detailKeys(*form), keys);
        // The detail grid's key-column footer counts records, e.g. "记录数 4" for the in-price case.
        EXPECT_EQ(footer(*form, ProfitPage::Detail, "Material_ID"), QString("记录数 %1").arg(c.lines.size()));
        EXPECT_TRUE(messages.port.shown.isEmpty());
    }
}

// The rate of the detail is the line's own from its two prices: 100 for
// line 2 although its cost is the dictionary's, 0 for line 3 sold at 0.
TEST_F(ProfitLedger, EveryPageShowsTheSumsOfItsLines) {
    auto form = mayWindow();
    for (int page = 0; page < reports::ProfitPageCount; ++page)
        run(*form, ProfitPage(page));
    const auto figures = {"PerOut_Num", "In_Amt", "CurOut_Amt", "CardFee", "InvoiceFee", "Profit_Amt"};
    EXPECT_EQ(rows(*form, ProfitPage::Detail, {"Material_ID", "PerOut_Date"},
                   {"Unit_Price", "Out_UnitPrice", "Diff_Price", "PerOut_Num", "In_Amt", "CurOut_Amt",
                    "CardFee", "InvoiceFee", "Profit_Amt", "Profit_Rate"}),
              QStringList({"FW01 2024-05-15 | 0.00 30.00 30.00 1 0.00 30.00 0.00 0.00 30.00 100",
                           "G01 2024-05-02 | 6.00 10.00 4.00 10 60.00 100.00 1.50 0.85 37.65 40",
                           "G01 2024-05-10 | 6.50 0.00 -6.50 4 26.00 0.00 0.00 0.00 -26.00 0",
                           "G01 2024-05-12 | 6.00 6.00 0.00 2 12.00 12.00 0.00 0.00 0.00 0",
                           "G02 2024-05-02 | 0.00 9.00 9.00 3 15.00 27.00 0.00 0.27 11.73 100",
                           "G02 2024-05-10 | 4.20 10.00 5.80 5 21.00 50.00 0.50 0.00 28.50 58"}));
    // An empty cell leaves a double space: the transfer line has no client, so its key reads "G01
    // 王芳".
    EXPECT_EQ(rows(*form, ProfitPage::Summary,
                   {"Material_ID", "Client_ID2", "Co_Seller", "SupplierCom_Name", "oBillType_Name"}, figures),
              QStringList({"FW01 C1 刘洋  出库单 | 1 0.00 30.00 0.00 0.00 30.00",
                           "G01  王芳 茶叶公司 库间调拨单 | 2 12.00 12.00 0.00 0.00 0.00",
                           "G01 C1 王芳 茶叶公司 出库单 | 10 60.00 100.00 1.50 0.85 37.65",
                           "G01 C2 刘洋 茶叶公司 出库单 | 4 26.00 0.00 0.00 0.00 -26.00",
                           "G02 C1 王芳 茶园合作社 出库单 | 3 15.00 27.00 0.00 0.27 11.73",
                           "G02 C2 刘洋 茶园合作社 出库单 | 5 21.00 50.00 0.50 0.00 28.50"}));
    EXPECT_EQ(
        rows(*form, ProfitPage::Seller, {"Co_Seller"}, figures),
        QStringList({"刘洋 | 10 47.00 80.00 0.50 0.00 32.50", "王芳 | 15 87.00 139.00 1.50 1.12 49.38"}));
    EXPECT_EQ(rows(*form, ProfitPage::Client,
                   {"ClientType_Name", "Client_Property", "Client_ID2", "Client_Name"}, figures),
              QStringList({"    | 2 12.00 12.00 0.00 0.00 0.00",
                           "个人 零售 C1 城东茶社 | 14 75.00 157.00 1.50 1.12 79.38",
                           "往来单位 批发 C2 西湖茶楼 | 9 47.00 50.00 0.50 0.00 2.50"}));
    // The blank supplier row is the service line FW01, which has no supplier.
    EXPECT_EQ(rows(*form, ProfitPage::Supplier, {"SupplierCom_Name"}, figures),
              QStringList({" | 1 0.00 30.00 0.00 0.00 30.00", "茶叶公司 | 16 98.00 112.00 1.50 0.85 11.65",
                           "茶园合作社 | 8 36.00 77.00 0.50 0.27 40.23"}));
    EXPECT_EQ(
        rows(*form, ProfitPage::Day, {"PerOut_Date"}, figures),
        QStringList({"2024-05-02 | 13 75.00 127.00 1.50 1.12 49.38",
                     "2024-05-10 | 9 47.00 50.00 0.50 0.00 2.50", "2024-05-12 | 2 12.00 12.00 0.00 0.00 0.00",
                     "2024-05-15 | 1 0.00 30.00 0.00 0.00 30.00"}));

    // The summary grouped by salesman sums each salesman's rows.
    grid::DataGrid& summary = *form->dxDBGrid2;
    // Groups the summary by the salesman column's name; rows whose record index is negative are
    // then group headings.
    summary.groupBy(summary.column(summary.columnOfField("Co_Seller")).name);
    QStringList headings;
    for (int row = 0; row < summary.rowCount(); ++row)
        if (summary.recordAt(row) < 0)
            headings << summary.groupText(row);
    ASSERT_EQ(headings.size(), 2);
    // value(0) yields an empty string when no heading names the salesman, so a missing group fails
    // the check rather than crashing. 刘洋's 32.50 is -26 + 28.50 + 30.
    EXPECT_TRUE(headings.filter("王芳").value(0).contains("49.38")) << headings.join('\n').toStdString();
    EXPECT_TRUE(headings.filter("刘洋").value(0).contains("32.50")) << headings.join('\n').toStdString();
}

} // namespace profit_ledger_test
