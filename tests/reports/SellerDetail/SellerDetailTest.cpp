// The salesman's sales table: one salesman's outbound lines summed per
// goods name, client, date and price, over every unit and date unless the
// caller's condition narrows them; sales and returns cancelling out left out
// on request; only audited lines when the shop audits; a name holding a
// quote; and the table as the outbound form previews it.

#include "reports/SellerDetail/SellerDetail.h"
#include "reports/SellerDetail/SellerDetailSql.h"

#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "platform/db/SqlText.h"
#include "printing/support/ShownPreviews.h"
#include "reports/support/StatFixture.h"
#include "support/QtPrinters.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace sellerdetailtest {

using shownpreviews::filledTexts;

// Seeds two goods and eight outbound lines shared by every test, records each right the code asks
// for, and reads the built statement back as text rows.
class SellerDetail : public statfixture::StatLayouts {
  protected:
    SellerDetail() {
        TDBVar::state().CurComUnit_Name = "仁心药房";
        TSysPara.DigitNumOfNum = "2";
        // Every right code is recorded in `asked` and granted, so a test can check which right a
        // caller asked for without being refused.
        bindings().rightCheck = [this](const QString& code) {
            asked << code;
            return true;
        };
        database.exec("insert into aMaterial(Material_ID,Material_Name,MidType_ID,Use_Flag) "
                      "values('S01','维C片','-','Y')");
        database.exec("insert into aMaterial(Material_ID,Material_Name,MidType_ID,Use_Flag) "
                      "values('S02','感冒灵','-','Y')");
        // unit, goods, client, date, quantity, retail, charged, salesman, audited
        const struct {
            const char* unit;
            const char* goods;
            const char* client;
            const char* day;
            double quantity;
            double retail;
            double charged;
            const char* seller;
            // True writes 'V' to Audit_State and false writes null, so an audited-only filter
            // drops the unit 02 line.
            bool audited;
        } lines[] = {
            {"01", "S01", "城东诊所", "2026-12-01", 2, 10, 9.5, "王芳", true},
            {"01", "S01", "城东诊所", "2026-12-01", 1, 10, 9.5, "王芳", true},
            {"01", "S01", "城东诊所", "2026-12-01", 1, 10, 8, "王芳", true},
            {"01", "S02", "零售客户", "2026-12-02", 3, 12.1, 12.1, "王芳", true},
            {"01", "S02", "零售客户", "2026-12-02", -3, 12.1, 12.1, "王芳", true},
            {"02", "S01", "城西门诊", "2019-03-05", 0.1, 0.1, 0.1, "王芳", false},
            {"01", "S01", "城东诊所", "2026-12-01", 5, 10, 9.5, "刘洋", true},
            {"01", "S02", "零售客户", "2026-12-03", 1, 12.1, 11, "O'Neil", true},
        };
        // Incremented before each insert, so the eight lines get Order_ID 9001 to 9008, each
        // distinct.
        int order = 9000;
        for (const auto& line : lines) {
            ++order;
            // Text values pass through db::quote, so "O'Neil" is stored with its quote intact;
            // numbers pass through QString::number, so 12.1 is written as 12.1. Out_Agio is fixed
            // at 100.
            database.exec("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,Material_ID,Client_Name,"
                          "PerOut_Date,PerOut_Num,Retail_Price,Out_Agio,Out_UnitPrice,Co_Seller,Audit_State) "
                          "values(" +
                          db::quote(line.unit) + "," + QString::number(order) + ",'XS9'," +
                          db::quote(line.goods) + "," + db::quote(line.client) + "," + db::quote(line.day) +
                          "," + QString::number(line.quantity) + "," + QString::number(line.retail) +
                          ",100," + QString::number(line.charged) + "," + db::quote(line.seller) + "," +
                          (line.audited ? "'V'" : "null") + ")");
        }
    }
    // Empties the rightCheck binding because its lambda captures this fixture and must not be
    // called once the fixture is gone.
    ~SellerDetail() override {
        shownpreviews::takePreviews();
        bindings().rightCheck = {};
    }

    // "unit goods client date quantity retail charged retail-amount charged-amount", sorted.
    QStringList rowsOf(const reports::SellerDetailFilter& filter) {
        QSqlQuery query(database.copy.connection());
        const QString sql = reports::BuildSellerSalesDetailSql(filter);
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
        QStringList rows;
        // Reading through double prints 30.0 as "30" and keeps 0.01 as "0.01". Column 6, Out_Agio,
        // is skipped, so the last three fields are Out_UnitPrice, Sell_Amt and CurOut_Amt.
        const auto number = [&query](int column) { return QString::number(query.value(column).toDouble()); };
        while (query.next())
            rows << QStringList{query.value(0).toString(),
                                query.value(1).toString(),
                                query.value(2).toString(),
                                query.value(3).toDate().toString("yyyy-MM-dd"),
                                number(4),
                                number(5),
                                number(7),
                                number(8),
                                number(9)}
                        .join(' ');
        // Sorting makes the comparison independent of the statement's row order; the test sorts
        // its expected rows the same way.
        rows.sort();
        return rows;
    }

    QStringList asked;
};

// Price is part of the grouping. The 2 and 1 pieces at 9.5 merge into 3 pieces worth 30 retail and
// 28.5 charged, while the piece at 8 stays its own row. The 3 and -3 of 感冒灵 sum to 0. 刘洋's line
// never shows for 王芳.
TEST_F(SellerDetail, RowsPerGoodsClientDateAndPrice) {
    const QString twoPrices1 = "01 维C片 城东诊所 2026-12-01 3 10 9.5 30 28.5";
    const QString twoPrices2 = "01 维C片 城东诊所 2026-12-01 1 10 8 10 8";
    const QString cancelled = "01 感冒灵 零售客户 2026-12-02 0 12.1 12.1 0 0";
    const QString otherUnit = "02 维C片 城西门诊 2019-03-05 0.1 0.1 0.1 0.01 0.01";
    // The filter fields are, in order: the caller's condition, the salesman, whether zero sums are
    // left out, and whether only audited lines count.
    const struct {
        const char* name;
        reports::SellerDetailFilter filter;
        QStringList rows;
    } cases[] = {
        {"the outbound form's empty condition: every unit and date",
         {"", "王芳", false, false},
         {twoPrices1, twoPrices2, cancelled, otherUnit}},
        {"sales and returns cancelling out left out",
         {"", "王芳", true, false},
         {twoPrices1, twoPrices2, otherUnit}},
        {"only audited lines", {"", "王芳", false, true}, {twoPrices1, twoPrices2, cancelled}},
        {"the caller's condition", {" and a.PerOut_Date>='2026-12-02'", "王芳", false, false}, {cancelled}},
        {"a name holding a quote",
         {"", "O'Neil", true, true},
         {"01 感冒灵 零售客户 2026-12-03 1 12.1 11 12.1 11"}},
        {"nobody of that name", {"", "王芳' or ''='", false, false}, {}},
    };
    // SCOPED_TRACE puts the case's name on any failure inside the loop.
    for (const auto& [name, filter, rows] : cases) {
        SCOPED_TRACE(name);
        QStringList expected = rows;
        expected.sort();
        EXPECT_EQ(rowsOf(filter), expected);
    }
}

// Builds under the "SQL" dialect and restores "FB" before comparing, so the expectation's outcome
// cannot leave later tests on the other dialect.
TEST_F(SellerDetail, SqlServerText) {
    TrSetup.DBKind = "SQL";
    TDBVar::FillSqlLang();
    const QString sql = reports::BuildSellerSalesDetailSql({" and a.ComUnit_ID='01'", "O'Neil", true, true});
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    // The name's quote is doubled inside the literal. The having clause casts the summed quantity
    // to two decimals before testing it against zero, which removes the 3 and -3 pair.
    EXPECT_EQ(
        sql.toStdString(),
        "select a.ComUnit_ID,b.Material_Name,a.Client_Name,a.PerOut_Date,sum(a.PerOut_Num) as PerOut_Num,"
        "a.Retail_Price,a.Out_Agio,a.Out_UnitPrice,"
        "sum(cast(a.PerOut_Num as numeric(18,4))*cast(a.Retail_Price as numeric(18,4))) as Sell_Amt,"
        "sum(cast(a.PerOut_Num as numeric(18,4))*cast(a.Out_UnitPrice as numeric(18,4))) as CurOut_Amt "
        "from aOutMemo a left join aMaterial b on a.Material_ID=b.Material_ID where 1=1 and "
        "a.ComUnit_ID='01' and a.Audit_State='V' and a.Co_Seller='O''Neil' group by a.ComUnit_ID,"
        "b.Material_Name,a.Client_Name,a.PerOut_Date,a.Retail_Price,a.Out_Agio,a.Out_UnitPrice "
        "having cast(sum(a.PerOut_Num) as numeric(18,2))<>0");
}

// As the outbound form calls it: the entry reaches the table through its
// binding, the labels carry the caller's texts and the salesman word.
TEST_F(SellerDetail, TheOutboundFormsCallPreviewsTheTable) {
    // The salesman word comes from SellerTitle, and NeedAudit "Y" makes the table count only
    // audited lines.
    TSysPara.SellerTitle = "营业员";
    TSysPara.NeedAudit = "Y";
    // The call must ask for right "DS" and preview two rows: the two 维C片 price rows. The unaudited
    // unit 02 line and the cancelling pair are gone.
    TZwVar::PrintSellerSalesDetail({"", "店长", true, "王芳", "", "2026-12-16"});
    EXPECT_EQ(asked, QStringList{"DS"});
    const auto shown = shownpreviews::takePreviews();
    ASSERT_EQ(shown.size(), 1u);
    const rpt::Document& pages = *shown[0].pages;
    EXPECT_EQ(shownpreviews::detailRows(pages, 1), 2);
    const struct {
        const char* label;
        QString text;
    } printed[] = {
        {"lComName3", "单位名称：仁心药房"},   {"lRptMan3", "制表人：店长"},
        {"lRptDate3", "制表日期：2026-12-16"}, {"lDate3", ""},
        {"lC_Seller", "营业员：王芳"},         {"lTolPage3", " / 共 1 页"},
    };
    for (const auto& [label, text] : printed)
        EXPECT_EQ(filledTexts(pages, 1, label), text) << label;
    // A successful preview shows no message box.
    EXPECT_TRUE(messages.port.shown.isEmpty());

    // The OK answer is queued first so the "no records" box for a salesman with no lines can be
    // answered. That call gives no preview.
    messages.port.answer(ui::AnswerOk);
    TZwVar::PrintSellerSalesDetail({"2026-12-01 至 2026-12-31", "店长", true, "没有的人", "", "2026-12-16"});
    EXPECT_TRUE(shownpreviews::takePreviews().empty());
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "没有满足条件的记录！");
}

} // namespace sellerdetailtest
