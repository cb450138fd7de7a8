// The stock-in detail, client purchase, client ranking and stock listing
// tables over three rows (a goods row, a return, a service), proven by their
// band texts against the reviewed files; the ranking also by its page image.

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

namespace rptstat12golden {

using printing::layouts::setItemText;

// Grants the operator both P1 and P2 and sets the goods word before each test; the destructor
// writes back the operator record copied at construction, so the granted rights do not carry into
// later tests.
class RptStat12Golden : public statfixture::StatLayouts {
  protected:
    RptStat12Golden() : before(TsOperator) {
        TsOperator.P1 = true;
        TsOperator.P2 = true;
        TSysPara.GoodsWord = "药品";
    }
    ~RptStat12Golden() override { TsOperator = before; }

    // Copy of the operator record taken before P1 and P2 are changed.
    TsOperatorRecord before;
};

// One table to check: the form class that owns the layout, the layout name, the columns of its row
// statement, and whether its page image is compared as well as its band text.
struct Case {
    const char* form;
    const char* layout;
    QStringList columns;
    bool image = false;
};

// The labels every filler fills, filled as a report run fills them.
void fillLabels(rpt::Report& layout, const reports::StatLayoutItems& items) {
    setItemText(layout, items.unit, "单位名称：康宁大药房");
    setItemText(layout, items.maker, "制表人：张敏");
    setItemText(layout, items.date, "制表日期：2026-12-16");
    // A layout with no period or store label has an empty item name there, so that label is
    // skipped rather than set.
    if (!items.period.isEmpty())
        setItemText(layout, items.period, "统计日期：2026-12-01 至 2026-12-15");
    if (!items.store.isEmpty())
        setItemText(layout, items.store, "仓库：所有仓库");
    // Page count is filled as for one page, which matches the single-page check made after
    // preparing.
    setItemText(layout, items.pageCount, " / 共 1 页");
}

TEST_F(RptStat12Golden, EachTableOverThreeRows) {
    const QStringList goods = {"Material_ID", "Material_Name", "MaterialBigType_Name", "MaterialUnit_Name",
                               "Material_Pattern"};
    // Four tables start from the five shared goods columns; the client ranking binds only client
    // and amount columns and is the only case that also compares its page image.
    const Case cases[] = {
        {"TRptStat1_F", "QuickRepAuditorMemo",
         goods + QStringList{"In_Date", "StorePos_Name", "Unit_Price", "In_Num", "In_Amt"}},
        {"TRptStat1_F", "QuickRepClientSell", goods + QStringList{"Client_Name", "PerOut_Num", "CurOut_Amt"}},
        {"TRptStat2_F",
         "QuickRepClientPlace",
         {"Client_Name", "PerOut_Num", "CurOut_Amt", "In_Amt", "TrafficFee"},
         true},
        {"TRptStat2_F", "QuickRepSaveMemo",
         goods + QStringList{"StorePos_Name", "Cost_Price", "Unit_Price", "Remain_Num", "Remain_Amt"}},
        {"TRptStat2_F", "QuickRepSaveSell",
         goods + QStringList{"StorePos_Name", "Retail_Price", "Job_Price", "Remain_Num", "SaveSell_Amt"}},
        {"TRptStat2_F", "QuickRepSaveF",
         goods + QStringList{"StorePos_Name", "Cost_Price", "Remain_Num", "Remain_Amt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        // Each case creates a new form, so the rows and label texts set for one layout are not
        // seen by the next, even when two cases share a form class.
        std::unique_ptr<printing::LayoutForm> form = printing::layoutForms().create(c.form);
        ASSERT_TRUE(form);
        const reports::StatLayoutItems* items = reports::statLayoutItemsOf(c.form, c.layout);
        ASSERT_TRUE(items);
        // Rows go into the dataset the layout's item list names, built by statRowsSql from the
        // case's columns; opening must succeed before the layout is prepared.
        db::Dataset& rows = form->query(items->query);
        rows.setSql(statfixture::statRowsSql(c.columns));
        ASSERT_TRUE(rows.open()) << rows.lastError().toStdString();
        rpt::Report& layout = form->report(c.layout);
        fillLabels(layout, *items);
        const auto pages = rpt::prepare(layout);
        ASSERT_TRUE(pages);
        // The three rows must fit on one page.
        EXPECT_EQ(pages->pageCount(), 1);
        // The reviewed files are looked up by form and layout, e.g.
        // "TRptStat2_F/QuickRepClientPlace".
        const QString name = QString(c.form) + "/" + c.layout;
        printgolden::expectBandText(*pages, name);
        if (c.image)
            printgolden::expectPageImages(*pages, name);
    }
}

} // namespace rptstat12golden
