// The sales detail, client purchase detail, goods sales ranking,
// purchase-sales-stock and consignment sales detail tables over the three
// fixture rows (a goods row, a return, a service), with every header and
// footer label filled as their fillers fill them and the goods word "药品":
// proven by their band texts, and the purchase-sales-stock table by its
// reviewed page image too.

#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "printing/layouts/LayoutFormBase.h"
#include "printing/routines/LayoutForms.h"
#include "printing/support/PrintGolden.h"
#include "reports/RptStat3Columns.h"
#include "reports/StatLayouts/RptStatJXC/RptStatJXC.h"
#include "reports/StatLayouts/StatLayoutItems.h"
#include "reports/support/StatFixture.h"

#include <gtest/gtest.h>

namespace rptstat3golden {

namespace fb = printing::layouts;

class SalesTablesGolden : public statfixture::StatLayouts {
  protected:
    SalesTablesGolden() {
        TSysPara.GoodsWord = QStringLiteral("药品");
        TsOperator.P1 = true;
        TsOperator.P2 = true;
    }

    // The labels every filler sets, under the names the layout's row of
    // the items table gives.
    static void fillLabels(rpt::Report& layout, const reports::StatLayoutItems& items) {
        const auto set = [&layout](const QString& name, const QString& text) {
            if (name.isEmpty())
                return;
            EXPECT_TRUE(fb::itemOf(layout, name)) << name.toStdString();
            fb::setItemText(layout, name, text);
        };
        set(items.unit, QStringLiteral("单位名称：康宁大药房"));
        set(items.period, QStringLiteral("2026-12-01 至 2026-12-31"));
        set(items.store, QStringLiteral("所有仓库"));
        set(items.maker, QStringLiteral("制表人：张敏"));
        set(items.date, QStringLiteral("制表日期：2026-12-16"));
        set(items.pageCount, QStringLiteral(" / 共 1 页"));
        EXPECT_TRUE(fb::itemOf(layout, items.title)) << items.title.toStdString();
    }
};

TEST_F(SalesTablesGolden, EachTableOverTheFixtureRows) {
    const struct {
        const char* form;
        const char* layout;
        bool image;
    } cases[] = {
        {"TRptStat3_F", "QuickRepSellMemoDate", false},    {"TRptStat3_F", "QuickRepSellMemoRemark", false},
        {"TRptStat4_F", "QuickRepSellPlace", false},       {"TRptStatJXC_F", "QuickRepJXC", true},
        {"TRptStatJXC_F", "QuickRepAgentSaleMemo", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        const reports::StatLayoutItems* items = reports::statLayoutItemsOf(c.form, c.layout);
        ASSERT_TRUE(items);
        auto form = printing::layoutForms().create(c.form);
        ASSERT_TRUE(form);
        db::Dataset& rows = form->query(items->query);
        rows.setSql(statfixture::statRowsSql(rptstat3columns::columnsOf(c.layout)));
        ASSERT_TRUE(rows.open()) << rows.lastError().toStdString();
        rpt::Report& layout = form->report(c.layout);
        fillLabels(layout, *items);
        if (QString(c.layout) == "QuickRepSellMemoRemark")
            fb::setItemText(layout, "lClient_Name", QStringLiteral("客户名称：城东诊所"));
        if (QString(c.layout) == "QuickRepJXC")
            rptstatjxc::handQuantityTotals(*form, *layout.dataSource);
        const auto pages = rpt::prepare(layout);
        ASSERT_TRUE(pages);
        EXPECT_EQ(pages->pageCount(), 1);
        const QString name = QString(c.form) + "/" + c.layout;
        printgolden::expectBandText(*pages, name);
        if (c.image)
            printgolden::expectPageImages(*pages, name);
    }
}

} // namespace rptstat3golden
