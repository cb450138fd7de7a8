#pragma once

#include <QString>
#include <QStringList>

namespace rpt {
class Document;
class Report;
} // namespace rpt

// What a statistics table's cells printed, read back by item.
namespace statfixture {

// The columns the layout's cells and sums name, once each, in band order.
QStringList boundColumns(const rpt::Report& layout);
// The column an item shows or sums; empty for any other item.
QString columnOf(const rpt::Report& layout, const QString& item);
// Whether the item is a column's sum.
bool isSum(const rpt::Report& layout, const QString& item);
// One text per band of the item's band kind printed on the page, in print
// order: the item's text, or "" where it printed nothing. A detail cell gives
// one text per row, so a blank row keeps its place.
QStringList cellTexts(const rpt::Document& pages, int page, const rpt::Report& layout, const QString& item);

} // namespace statfixture
