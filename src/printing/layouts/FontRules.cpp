/*
 * Chooses a print size for a cell from the GBK byte length of the text it is about to print. A
 * rule lists steps and what a text shorter than every step prints at. FontRules holds one layout's
 * rules by item name: apply finds the item through a cached place or a search of every band. It
 * stores the item's design font the first time it changes it, and restart writes those fonts back
 * so a new run begins at the design sizes.
 */
#include "printing/layouts/FontRules.h"

#include "platform/rpt/Report.h"
#include "platform/text/Gbk.h"

#include <QtGlobal>

#include <utility>

namespace printing::layouts {

FontRule FontRule::elseBand(std::vector<FontStep> steps) {
    return {std::move(steps), ShortText::BandSize, 0};
}

FontRule FontRule::sticky(std::vector<FontStep> steps) {
    return {std::move(steps), ShortText::Keep, 0};
}

FontRule FontRule::elseSize(std::vector<FontStep> steps, double points) {
    return {std::move(steps), ShortText::Size, points};
}

std::optional<double> ruleSize(const FontRule& rule, const QString& text, double bandPoints) {
    // Steps are tried in order and the first one the length exceeds wins, so they must come
    // longest first; with {{44, 8}, {36, 10}} a 40-byte text fails 44, passes 36 and prints at 10.
    const int bytes = text::gbkLength(text);
    for (const FontStep& step : rule.steps)
        if (bytes > step.bytesAbove)
            return step.points;
    // No step matched: BandSize gives the band's size, Size the rule's own size, and Keep gives
    // nothing so the caller leaves the item as it is.
    switch (rule.shortText) {
    case ShortText::BandSize:
        return bandPoints;
    case ShortText::Size:
        return rule.shortPoints;
    case ShortText::Keep:
        break;
    }
    return std::nullopt;
}

void applyFontRule(const FontRule& rule, rpt::ItemBase& item, const rpt::Font& bandFont,
                   const QString& text) {
    const std::optional<double> points = ruleSize(rule, text, bandFont.points);
    if (!points)
        return;
    // An item that inherits its band's font first takes a copy of that font, so the family and
    // style stay the band's and only the size changes.
    if (item.parentFont) {
        item.font = bandFont;
        item.parentFont = false;
    }
    item.font.points = *points;
}

FontRules::FontRules(std::vector<FontRuleRow> rows) : rows_(std::move(rows)) {}

void FontRules::apply(rpt::Report& report, const QString& itemName, const QString& text) {
    const FontRuleRow* row = nullptr;
    // With two rows for the same item, the later one in the table is used.
    for (const FontRuleRow& candidate : rows_)
        if (candidate.item == itemName)
            row = &candidate;
    Q_ASSERT_X(row, "FontRules::apply", "no rule for the item");
    // In builds without assertions a missing rule leaves the item untouched.
    if (!row)
        return;
    rpt::Font bandFont;
    rpt::ItemBase* item = found(report, itemName, bandFont);
    if (!item) {
        // Asking by name notes the missing item the way every other lookup does.
        report.find<rpt::Label>(itemName);
        return;
    }
    // try_emplace keeps only the first font seen, the one from before any rule changed it; later
    // calls never overwrite it.
    design_.try_emplace(itemName, DesignFont{item->font, item->parentFont});
    applyFontRule(row->rule, *item, bandFont, text);
}

rpt::ItemBase* FontRules::found(rpt::Report& report, const QString& itemName, rpt::Font& bandFont) {
    if (const auto place = places_.find(itemName); place != places_.end()) {
        const auto [band, index] = place->second;
        // The cached place is used only if both indexes are still in range and the item there
        // still has the name; otherwise the full search runs.
        if (band < report.bands.size() && index < report.bands[band].items.size()) {
            rpt::ItemBase& item = rpt::common(report.bands[band].items[index]);
            if (item.name == itemName) {
                bandFont = report.bands[band].font;
                return &item;
            }
        }
    }
    for (std::size_t band = 0; band < report.bands.size(); ++band)
        for (std::size_t index = 0; index < report.bands[band].items.size(); ++index) {
            rpt::ItemBase& item = rpt::common(report.bands[band].items[index]);
            if (item.name == itemName) {
                // The place is stored on the first find, so later rows of a long table take the
                // fast path.
                places_[itemName] = {band, index};
                bandFont = report.bands[band].font;
                return &item;
            }
        }
    return nullptr;
}

void FontRules::restart(rpt::Report& report) {
    for (rpt::Band& band : report.bands)
        for (rpt::Item& entry : band.items) {
            rpt::ItemBase& item = rpt::common(entry);
            // Only items this object has changed are restored; every other item keeps whatever
            // font it has.
            if (const auto kept = design_.find(item.name); kept != design_.end()) {
                item.font = kept->second.font;
                item.parentFont = kept->second.parentFont;
            }
        }
}

} // namespace printing::layouts
