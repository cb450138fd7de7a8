// The four tables of the stock warning, sales summary, sales results and
// validity warning form, each printed once over the three fixture rows (a
// goods row, a return, a service) with its labels filled as a report fills
// them, proven by its band texts; the validity warning also by its reviewed
// page image.

#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "printing/layouts/LayoutFormBase.h"
#include "printing/routines/LayoutForms.h"
#include "printing/support/PrintGolden.h"
#include "reports/StatLayouts/StatLayoutItems.h"
#include "reports/support/StatFixture.h"

#include <gtest/gtest.h>

namespace rptstatgolden {

class RptStatGolden : public statfixture::StatLayouts {
  protected:
    // Sets the goods word and both price rights, so no cost or sales cell is masked with "*".
    RptStatGolden() {
        TSysPara.GoodsWord = "药品";
        TsOperator.P1 = TsOperator.P2 = true;
    }
};

// One layout: the columns its rows select, the period text to print, and whether its page image is
// compared too.
struct Case {
    const char* layout;
    QStringList columns;
    const char* period;
    bool image;
};

TEST_F(RptStatGolden, EachTableOverTheFixtureRows) {
    // QuickRepOwe's period is empty; a period is printed only when the items table names a period
    // label for the layout.
    const Case cases[] = {
        {"QuickRepOwe",
         {"Material_ID", "Material_Name", "MaterialBigType_Name", "MaterialUnit_Name", "Material_Pattern",
          "Create_Addr", "Cost_Price", "Retail_Price", "Job_Price", "Lowest_Num", "Remain_Num", "Owe_Num"},
         "",
         false},
        {"QuickRepSellMemo",
         {"Material_ID", "Material_Name", "MaterialBigType_Name", "MaterialUnit_Name", "Material_Pattern",
          "Out_UnitPrice", "PerOut_Num", "CurOut_Amt"},
         "统计日期：2026-12-01 至 2026-12-31",
         false},
        {"QuickRepSellEarn",
         {"PerOut_Date", "OShould_Amt", "OReal_Amt", "Owe_Amt", "FitPrice"},
         "统计日期：2026-12-01 至 2026-12-31",
         false},
        {"QuickRepPeriodWarn",
         {"Material_ID", "Batch_No", "Valid_Date", "Create_Date", "Owe_Num", "Material_Name", "Create_Addr",
          "MaterialBigType_Name", "MaterialUnit_Name", "Material_Pattern"},
         "有效期在2027-12-31之前",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        const reports::StatLayoutItems* items = reports::statLayoutItemsOf("TRptStat_F", c.layout);
        ASSERT_TRUE(items);
        // A new form for each case, so labels filled for one layout do not carry into the next.
        auto form = printing::layoutForms().create("TRptStat_F");
        ASSERT_TRUE(form);
        // The dataset the layout prints from is the query that the items row names for it.
        db::Dataset& rows = form->query(items->query);
        rows.setSql(statfixture::statRowsSql(c.columns));
        ASSERT_TRUE(rows.open());
        rpt::Report& layout = form->report(c.layout);
        using printing::layouts::setItemText;
        setItemText(layout, items->unit, "单位名称：康宁大药房");
        setItemText(layout, items->maker, "制表人：张敏");
        setItemText(layout, items->date, "制表日期：2026-12-16");
        setItemText(layout, items->store, "所有仓库");
        // A layout whose items row has no period label skips the period text.
        if (!items->period.isEmpty())
            setItemText(layout, items->period, c.period);
        setItemText(layout, items->pageCount, " / 共 1 页");
        const auto pages = rpt::prepare(layout);
        ASSERT_TRUE(pages);
        // After preparing, the layout's missingNames list must be empty; a failure lists the
        // names, joined by commas.
        EXPECT_TRUE(layout.missingNames().isEmpty()) << layout.missingNames().join(",").toStdString();
        EXPECT_EQ(pages->pageCount(), 1);
        // Reference files are found under the form class and layout name, e.g.
        // "TRptStat_F/QuickRepOwe".
        const QString name = QString("TRptStat_F/") + c.layout;
        printgolden::expectBandText(*pages, name);
        // Only cases marked image, here the validity warning, also compare the page images.
        if (c.image)
            printgolden::expectPageImages(*pages, name);
    }
}

} // namespace rptstatgolden
