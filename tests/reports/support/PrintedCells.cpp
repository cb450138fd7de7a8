/*
 * Reads a statistics layout and the pages it printed back by item name. columnOf gives one item's
 * column: a data text's field, or the field of a sum expression that rpt::parseSum recognises. The
 * layout-level functions search the bands in order and stop at the first item with that name.
 * cellTexts pairs the item's printed runs with every band of the item's band kind on the page, so
 * a row where the item printed nothing still keeps its slot.
 */
#include "reports/support/PrintedCells.h"

#include "platform/rpt/Band.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Items.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/Report.h"
#include "printing/support/LayoutLint.h"

#include <map>

namespace statfixture {

namespace {

// Any other item variant, and an expression that does not parse as a sum, gives an empty column.
QString columnOf(const rpt::Item& item) {
    if (const auto* text = std::get_if<rpt::DataText>(&item))
        return text->dataField;
    if (const auto* expr = std::get_if<rpt::Expr>(&item))
        if (const std::optional<rpt::SumOf> sum = rpt::parseSum(expr->expression))
            return sum->field;
    return {};
}

} // namespace

QStringList boundColumns(const rpt::Report& layout) {
    QStringList columns;
    for (const rpt::Band& band : layout.bands)
        for (const rpt::Item& item : band.items)
            if (const QString column = columnOf(item); !column.isEmpty() && !columns.contains(column))
                columns << column;
    return columns;
}

QString columnOf(const rpt::Report& layout, const QString& itemName) {
    for (const rpt::Band& band : layout.bands)
        for (const rpt::Item& item : band.items)
            if (rpt::common(item).name == itemName)
                return columnOf(item);
    return {};
}

bool isSum(const rpt::Report& layout, const QString& itemName) {
    for (const rpt::Band& band : layout.bands)
        for (const rpt::Item& item : band.items)
            if (rpt::common(item).name == itemName)
                return std::holds_alternative<rpt::Expr>(item);
    return false;
}

QStringList cellTexts(const rpt::Document& pages, int page, const rpt::Report& layout,
                      const QString& itemName) {
    // The loop does not stop at a match, so if the name appears in more than one band, the last
    // band's kind wins.
    QString kind;
    for (const rpt::Band& band : layout.bands)
        for (const rpt::Item& item : band.items)
            if (rpt::common(item).name == itemName)
                kind = QLatin1String(layoutlint::bandKindWord(band.kind));
    // Keyed by band ordinal, so a second run of the item in the same band overwrites the first and
    // each band yields at most one text.
    std::map<int, QString> printed;
    for (const rpt::TextRun& run : rpt::pageText(pages, page))
        if (run.tag.itemName == itemName)
            printed[run.tag.bandOrdinal] = run.text();
    QStringList texts;
    // A band of the kind without a run of the item gives an empty string: three detail rows whose
    // middle one printed nothing give "a", "", "c".
    for (const rpt::BandText& band : rpt::bandTexts(pages, page))
        if (band.bandKind == kind)
            texts << (printed.count(band.bandOrdinal) ? printed[band.bandOrdinal] : QString());
    return texts;
}

} // namespace statfixture
