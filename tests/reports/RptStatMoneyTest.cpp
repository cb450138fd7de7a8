// The daily and monthly money tables as their fillers leave them: the
// headings, rows, sums and labels of each page (band text and reviewed page
// images), and the daily table's net figure, exactly its two printed totals'
// difference.

#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "printing/layouts/LayoutFormBase.h"
#include "printing/routines/LayoutForms.h"
#include "reports/support/StatFixture.h"

#include "printing/support/PrintGolden.h"
#include "printing/support/ShownPreviews.h"

#include <gtest/gtest.h>

namespace rptstatmoneytest {

using printing::layouts::setItemText;
using shownpreviews::filledTexts;

const QStringList dayColumns = {"EarnType_Name", "Client_Name", "sReal_Amt",
                                "pReal_Amt",     "HandleMan",   "GetRemark"};
const QStringList monthColumns = {"MoneyMonth", "Get_Amt", "Pay_Amt", "Remain_Amt"};

QStringList amounts(const QStringList& values) {
    QStringList sql;
    for (const QString& value : values)
        sql << "cast(" + value + " as numeric(18,4))";
    return sql;
}

class RptStatMoney : public statfixture::StatLayouts {
  protected:
    RptStatMoney() { form = printing::layoutForms().create("TRptStatMoney_F"); }

    // The layout over the rows, its labels (numbered n) filled as its filler
    // fills them.
    std::shared_ptr<const rpt::Document> print(const QString& layoutName, const QString& query,
                                               const QString& sql, const QString& n) {
        db::Dataset& rows = form->query(query);
        rows.setSql(sql);
        EXPECT_TRUE(rows.open());
        rpt::Report& layout = form->report(layoutName);
        setItemText(layout, "lComName" + n, "单位名称：仁心药房");
        setItemText(layout, "lRptMan" + n, "制表人：王会计");
        setItemText(layout, "lRptDate" + n, "制表日期：2026-12-16");
        setItemText(layout, "lTolPage" + n, " / 共 1 页");
        return rpt::prepare(layout);
    }
    std::shared_ptr<const rpt::Document> printDay(const QHash<QString, QStringList>& values = {}) {
        setItemText(form->report("QuickRepDay"), "lStatDate", "2026-12-01");
        return print("QuickRepDay", "QDay", statfixture::statRowsSql(dayColumns, values), {});
    }

    std::unique_ptr<printing::LayoutForm> form;
};

TEST_F(RptStatMoney, GoldenDayTableWithItsNetFigure) {
    const auto pages = printDay();
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pageCount(), 1);
    printgolden::expectBandText(*pages, "TRptStatMoney_F/QuickRepDay");
    printgolden::expectPageImages(*pages, "TRptStatMoney_F/QuickRepDay");
}

TEST_F(RptStatMoney, GoldenMonthTableWithTheRunningTotalsLine) {
    rpt::Report& layout = form->report("QuickRepMonth");
    setItemText(layout, "lStatDate2", "2026 年");
    setItemText(layout, "ltotalGet", "141,001.00");
    setItemText(layout, "ltotalPay", "134,500.00");
    setItemText(layout, "ltotalRemain", "6,501.00");
    // Each month's net is its income less its expense, as the report reads it.
    const auto pages = print(
        "QuickRepMonth", "QMonth",
        statfixture::statRowsSql(monthColumns, {{"Remain_Amt", amounts({"3200", "3800.5", "-500"})}}), "2");
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pageCount(), 1);
    printgolden::expectBandText(*pages, "TRptStatMoney_F/QuickRepMonth");
    printgolden::expectPageImages(*pages, "TRptStatMoney_F/QuickRepMonth");
}

// The net figure is the printed income total less the printed expense
// total, in money exactly: tenths that a floating sum would lose still count.
TEST_F(RptStatMoney, TheNetFigureIsTheDifferenceOfThePrintedTotals) {
    const struct {
        const char* name;
        QStringList income;
        QStringList expense;
        const char* zeros;
        const char* net;
    } cases[] = {
        {"more paid than received", {"1280.5", "0", "0"}, {"0", "24", "3000"}, "N", "收支净额： -1,743.50"},
        {"tenths that float", {"0.1", "0.2", "0"}, {"0", "0", "0.3"}, "N", "收支净额： 0.00"},
        {"a large day", {"9999999.99", "0.01", "0"}, {"0", "0", "0"}, "N", "收支净额： 10,000,000.00"},
        {"even, zero amounts blank", {"0.1", "0.2", "0"}, {"0", "0", "0.3"}, "Y", "收支净额："},
    };
    for (const auto& [name, income, expense, zeros, net] : cases) {
        SCOPED_TRACE(name);
        TSysPara.ZeroAmtToNull = zeros;
        const auto pages = printDay({{"sReal_Amt", amounts(income)}, {"pReal_Amt", amounts(expense)}});
        ASSERT_TRUE(pages);
        EXPECT_EQ(filledTexts(*pages, 1, "lNetAmt").trimmed(), net);
    }
}

} // namespace rptstatmoneytest
