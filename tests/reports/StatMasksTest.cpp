// Every statistics table under the operator's price rights and the zero
// switches: a masked column and its sum print "*" exactly when the right is
// missing, zero included; plain amounts never do; zero amounts and
// quantities print blank when the switches ask, codes stored as "0" always.
// The tables are those of the print-rule table, so a table added to it is
// covered here too.

#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/text/DisplayFormats.h"
#include "core/text/Money.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "printing/layouts/LayoutFormBase.h"
#include "printing/routines/LayoutForms.h"
#include "reports/StatLayouts/StatLayoutItems.h"
#include "reports/StatLayouts/StatPrintRules.h"
#include "reports/support/PrintedCells.h"
#include "reports/support/StatFixture.h"

#include <gtest/gtest.h>

namespace statmaskstest {

using printing::layouts::StatRule;
using printing::layouts::StatRuleRow;

class StatMasks : public statfixture::StatLayouts {};

struct Rights {
    bool p1;
    bool p2;
    const char* name;
};
const Rights rightsCases[] = {
    {true, false, "P1 only"}, {false, true, "P2 only"}, {true, true, "both"}, {false, false, "neither"}};

// The rows a cell printed from: one per detail row, their sum for a sum.
std::vector<QVariant> sourceValues(db::Dataset& rows, const QString& column, bool sum) {
    std::vector<QVariant> values;
    const int field = rows.fieldIndex(column);
    TMVars::Money total;
    for (int row = 0; row < rows.recordCount(); ++row) {
        const QVariant value = rows.valueAt(row, field);
        total += printing::layouts::moneyOf(value);
        if (!sum)
            values.push_back(value);
    }
    if (sum)
        values.push_back(total.toDouble());
    return values;
}

bool isZero(const QVariant& value) {
    return printing::layouts::moneyOf(value).isZero();
}

// What the cell must print for the value under the rule, the rights and
// the switches; nullopt where the rule leaves it to the table (a quantity
// that is not zero may be blanked by a table's own rule).
std::optional<QString> expectedText(StatRule rule, const QVariant& value) {
    switch (rule) {
    case StatRule::MaskP1:
        return TsOperator.P1 ? TMVars::FormatAmountGrouped(value) : QStringLiteral("*");
    case StatRule::MaskP2:
        return TsOperator.P2 ? TMVars::FormatAmountGrouped(value) : QStringLiteral("*");
    case StatRule::PlainAmount:
        return TMVars::FormatAmountGrouped(value);
    case StatRule::Quantity:
        if (isZero(value) && TSysPara.ZeroNumToNull == "Y")
            return QString();
        return std::nullopt;
    case StatRule::CodeText:
        return value.toString().trimmed() == "0" ? QString() : value.toString().trimmed();
    default:
        return std::nullopt;
    }
}

bool checked(StatRule rule) {
    return rule == StatRule::MaskP1 || rule == StatRule::MaskP2 || rule == StatRule::PlainAmount ||
           rule == StatRule::Quantity || rule == StatRule::CodeText;
}

TEST_F(StatMasks, EveryMaskedCellAndSumFollowsTheRightsAndZerosPrintBlankWhenAsked) {
    ASSERT_FALSE(reports::statLayoutRules().empty());
    for (const reports::StatLayoutRules& table : reports::statLayoutRules()) {
        const QString name = table.form + "." + table.layout;
        SCOPED_TRACE(name.toStdString());
        const reports::StatLayoutItems* items = reports::statLayoutItemsOf(table.form, table.layout);
        ASSERT_TRUE(items) << "no labels row";
        auto form = printing::layoutForms().create(table.form);
        ASSERT_TRUE(form);
        rpt::Report& layout = form->report(table.layout);
        db::Dataset& rows = form->query(items->query);
        rows.setSql(statfixture::statRowsSql(statfixture::boundColumns(layout)));
        ASSERT_TRUE(rows.open());
        for (const char* zeros : {"Y", "N"})
            for (const Rights& rights : rightsCases) {
                SCOPED_TRACE(std::string(rights.name) + ", zero switches " + zeros);
                TsOperator.P1 = rights.p1;
                TsOperator.P2 = rights.p2;
                TSysPara.ZeroAmtToNull = zeros;
                TSysPara.ZeroNumToNull = zeros;
                const auto pages = rpt::prepare(layout);
                ASSERT_TRUE(pages);
                for (const StatRuleRow& row : table.rows) {
                    const QString column = statfixture::columnOf(layout, row.item);
                    if (!checked(row.rule) || column.isEmpty())
                        continue;
                    const QStringList printed = statfixture::cellTexts(*pages, 1, layout, row.item);
                    const std::vector<QVariant> values =
                        sourceValues(rows, column, statfixture::isSum(layout, row.item));
                    ASSERT_EQ(printed.size(), qsizetype(values.size())) << row.item.toStdString();
                    for (std::size_t i = 0; i < values.size(); ++i) {
                        const std::optional<QString> expected = expectedText(row.rule, values[i]);
                        if (!expected)
                            continue;
                        EXPECT_EQ(printed[qsizetype(i)].toStdString(), expected->toStdString())
                            << row.item.toStdString() << " row " << i + 1;
                    }
                }
            }
    }
}

// Every table of the labels table reads from its file and carries every
// label its fillers fill.
TEST_F(StatMasks, EveryTableLoadsWithTheLabelsItsFillersName) {
    ASSERT_FALSE(reports::statLayoutItems().empty());
    for (const reports::StatLayoutItems& items : reports::statLayoutItems()) {
        SCOPED_TRACE((items.form + "." + items.layout).toStdString());
        auto form = printing::layoutForms().create(items.form);
        ASSERT_TRUE(form);
        rpt::Report& layout = form->report(items.layout);
        auto* base = dynamic_cast<printing::layouts::LayoutFormBase*>(form.get());
        ASSERT_TRUE(base);
        EXPECT_TRUE(base->unloadedLayouts().isEmpty());
        EXPECT_FALSE(layout.bands.empty());
        for (const QString& label :
             {items.title, items.unit, items.period, items.store, items.maker, items.date, items.pageCount}) {
            if (label.isEmpty())
                continue;
            EXPECT_TRUE(printing::layouts::itemOf(layout, label)) << label.toStdString();
        }
    }
}

} // namespace statmaskstest
