// The price rights on the sales and stock tables of these forms: without
// the cost-price right every cost-side cell and its total print "*", without
// the retail-price right every sales-side cell and its total, whatever the
// value (the service's zero cost too); with the right they print figures.

#include "core/records/Operator.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "printing/routines/LayoutForms.h"
#include "printing/support/ShownPreviews.h"
#include "reports/RptStat3Columns.h"
#include "reports/StatLayouts/StatLayoutItems.h"
#include "reports/support/StatFixture.h"

#include <gtest/gtest.h>

namespace rptstat3masks {

using shownpreviews::filledTexts;

// Shares the StatLayouts fixture; the rights each run needs are set inside the test itself.
class PriceRights : public statfixture::StatLayouts {};

TEST_F(PriceRights, MaskedColumnsAndTheirTotalsFollowTheRights) {
    // Each layout's price columns by item name, with the cost side gated by P1 and the sales side
    // by P2; a layout with no cost-side figures leaves that list empty, and then only its sales
    // side is checked.
    const struct {
        const char* form;
        const char* layout;
        QStringList costSide; // cells, then totals
        QStringList salesSide;
    } layouts[] = {
        {"TRptStat3_F", "QuickRepSellMemoDate", {}, {"QRDBText9", "QRDBText11", "QRExpr2"}},
        {"TRptStat3_F", "QuickRepSellMemoRemark", {}, {"QRDBText26", "QRDBText28", "QRExpr22"}},
        {"TRptStat4_F", "QuickRepSellPlace", {}, {"QRDBText7", "QRExpr2"}},
        {"TRptStatJXC_F",
         "QuickRepJXC",
         {"QRDBText8", "QRDBText12", "QRExpr3", "QRExpr5"},
         {"QRDBText10", "QRExpr4"}},
        {"TRptStatJXC_F", "QuickRepAgentSaleMemo", {"QRDBText26", "QRExpr23"}, {"QRDBText27", "QRExpr24"}},
    };
    // All four combinations of the two rights, so each side is seen masked while the other shows
    // figures, then both shown and both masked.
    const struct {
        bool p1;
        bool p2;
    } rights[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    for (const auto& l : layouts) {
        for (const auto& right : rights) {
            // Names the layout and the rights held, e.g. "QuickRepJXC P1" when only P1 is on.
            SCOPED_TRACE(std::string(l.layout) + (right.p1 ? " P1" : "") + (right.p2 ? " P2" : ""));
            // The rights are set before the form is created and the report prepared, and a fresh
            // form is made for every combination.
            TsOperator.P1 = right.p1;
            TsOperator.P2 = right.p2;
            const reports::StatLayoutItems* items = reports::statLayoutItemsOf(l.form, l.layout);
            ASSERT_TRUE(items);
            auto form = printing::layoutForms().create(l.form);
            ASSERT_TRUE(form);
            db::Dataset& rows = form->query(items->query);
            rows.setSql(statfixture::statRowsSql(rptstat3columns::columnsOf(l.layout)));
            ASSERT_TRUE(rows.open()) << rows.lastError().toStdString();
            const auto pages = rpt::prepare(form->report(l.layout));
            ASSERT_TRUE(pages);
            const auto expectMasked = [&pages](const QStringList& items, bool right) {
                for (const QString& item : items) {
                    const QString printed = filledTexts(*pages, 1, item);
                    // filledTexts joins an item's printed texts with '|': a detail cell prints
                    // once per fixture row, so three masked cells give "*|*|*", while a QRExpr
                    // total prints once as "*".
                    const QString masked = item.startsWith("QRExpr") ? "*" : "*|*|*";
                    // With the right, only the absence of '*' is checked, not the figures
                    // themselves.
                    if (right)
                        EXPECT_FALSE(printed.contains('*'))
                            << item.toStdString() << ": " << printed.toStdString();
                    else
                        EXPECT_EQ(printed, masked) << item.toStdString();
                }
            };
            expectMasked(l.costSide, right.p1);
            expectMasked(l.salesSide, right.p2);
        }
    }
}

} // namespace rptstat3masks
