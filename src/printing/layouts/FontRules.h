#pragma once

#include "platform/rpt/Style.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace rpt {
class Report;
struct ItemBase;
} // namespace rpt

// Smaller print for long texts: a cell whose text runs longer than so many
// GBK bytes (a Chinese character counts 2) prints in a smaller size, so a long
// goods name or maker still fits its column. Each layout states its rules as
// a table of these.
namespace printing::layouts {

// A text longer than `bytesAbove` bytes prints at `points` ("37 to 46: 10" is
// {36, 10}; "n ≥ 45: 8" is {44, 8}).
struct FontStep {
    int bytesAbove;
    double points;
};

// What a text that no step matches prints at.
enum class ShortText {
    BandSize, // the font size of the item's band
    Keep,     // the size the item has: a size set for an earlier long text stays
    Size,     // the rule's own size for short texts
};

struct FontRule {
    std::vector<FontStep> steps; // the longest first
    ShortText shortText = ShortText::BandSize;
    double shortPoints = 0; // with ShortText::Size

    // "longer than 34: 10; else band"
    static FontRule elseBand(std::vector<FontStep> steps);
    // "longer than 8: 10 (never set back for later lines)"
    static FontRule sticky(std::vector<FontStep> steps);
    // "shorter than 15 bytes: 9, else 7" is elseSize({{14, 7}}, 9)
    static FontRule elseSize(std::vector<FontStep> steps, double points);
};

// The size the rule gives the text; none when the item keeps the size it has.
std::optional<double> ruleSize(const FontRule& rule, const QString& text, double bandPoints);

// Sets the size of the item's font by the rule and the text it is about to
// print; the family and style stay those it prints in now. The text is what
// the layout's rule measures: where a rule counts a rich text's line with its
// line break, the caller passes the line followed by "\r\n".
void applyFontRule(const FontRule& rule, rpt::ItemBase& item, const rpt::Font& bandFont, const QString& text);

struct FontRuleRow {
    QString item;
    FontRule rule;
};

// The rules of one layout by item name. It remembers each item's design font
// so that a new run of the report starts from the design sizes: a size kept
// from the last lines of one run would otherwise print on the first lines of
// the next (the engine lays a report out twice when the page count changes
// the layout).
class FontRules {
  public:
    explicit FontRules(std::vector<FontRuleRow> rows);

    // Sets the named item's font by its rule and the text it is about to
    // print. An item missing from the layout is noted by the report
    // (missingNames()) and the rest prints.
    void apply(rpt::Report& report, const QString& itemName, const QString& text);
    // Puts every item this has changed back to its design font; called when
    // the report starts to print.
    void restart(rpt::Report& report);

  private:
    struct DesignFont {
        rpt::Font font;
        bool parentFont = true;
    };

    // Where an item was last found: a long table applies its rules on every
    // row, and a search of every band for each cell would cost more than the
    // rest of the print. A place is checked before use, so an item that moved
    // (a band changed at run time) is searched for again.
    struct Place {
        std::size_t band = 0;
        std::size_t item = 0;
    };
    rpt::ItemBase* found(rpt::Report& report, const QString& itemName, rpt::Font& bandFont);

    std::vector<FontRuleRow> rows_;
    std::map<QString, DesignFont> design_;
    std::map<QString, Place> places_;
};

} // namespace printing::layouts
