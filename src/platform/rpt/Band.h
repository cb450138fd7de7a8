#pragma once

#include "platform/rpt/Items.h"
#include "platform/rpt/Style.h"

#include <QColor>
#include <QString>

#include <functional>
#include <vector>

namespace rpt {

// Where a band prints: the title once at the top of the first page, page
// header and footer on every page (see the report's options), the column
// header under the page header, the detail once per row, the summary after
// the last detail.
enum class BandKind { Title, PageHeader, ColumnHeader, Detail, Summary, PageFooter };

struct Band {
    QString name;
    BandKind kind = BandKind::Detail; // may change before preparing (a footer turned summary)
    double height = 40;               // pixels
    Font font;
    QColor color = Qt::white;
    Frame frame;
    std::vector<Item> items;

    // Not part of the layout: called before the band prints; clearing `print`
    // leaves the band out this time.
    std::function<void(Band& band, bool& print)> beforePrint;
};

} // namespace rpt
