#pragma once

#include "platform/rpt/Band.h"
#include "platform/rpt/Items.h"
#include "platform/rpt/Style.h"

#include <QPageSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <list>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace rpt {

class DataSource;
class Document;

// 96 pixels are 25.4 mm exactly.
constexpr double tenthsToMm(double tenths) {
    return tenths / 10.0;
}
constexpr double tenthsToPixels(double tenths) {
    return tenths / 254.0 * 96.0;
}
constexpr double pixelsToTenths(double pixels) {
    return pixels / 96.0 * 254.0;
}

enum class Orientation { Portrait, Landscape };

// The page as printed, in tenths of a millimetre: width and length are those
// of the paper turned to the orientation.
struct PageSetup {
    QPageSize::PageSizeId paper = QPageSize::A4; // QPageSize::Custom for paper of any size
    Orientation orientation = Orientation::Portrait;
    double width = 2100;
    double length = 2970;
    double topMargin = 0;
    double bottomMargin = 0;
    double leftMargin = 0;
    double rightMargin = 0;
    int columns = 1;
    double columnSpace = 0;

    // A standard paper (width and length from its size) in the orientation.
    void setPaper(QPageSize::PageSizeId id, Orientation turned);
    // Custom paper of the given size (continuous paper: any length).
    void setCustom(double widthTenths, double lengthTenths);

    double widthMm() const { return tenthsToMm(width); }
    double lengthMm() const { return tenthsToMm(length); }
    double widthPixels() const { return tenthsToPixels(width); }
    double lengthPixels() const { return tenthsToPixels(length); }
    // The width between the left and right margins, in pixels.
    double printableWidthPixels() const { return tenthsToPixels(width - leftMargin - rightMargin); }
    // The length between the top and bottom margins, in pixels.
    double printableLengthPixels() const { return tenthsToPixels(length - topMargin - bottomMargin); }

    friend bool operator==(const PageSetup&, const PageSetup&) = default;
};

// The unit the designer shows; the layout itself is always in pixels and
// tenths of a millimetre.
enum class Units { Millimetres, Inches, Pixels, Characters, Native };

// A report layout: page set-up, bands in print order and their items, and the
// events the code that fills it installs. A copy is a separate layout (the
// events are copied with it).
class Report {
  public:
    QString name;
    QString title;
    PageSetup page;
    Units units = Units::Millimetres;
    Font font;
    Frame frame;
    bool pageHeaderOnFirstPage = true;
    bool pageFooterOnLastPage = true;
    bool printIfEmpty = true;
    // The name a sum expression may put before its field ("sum(Query.field)").
    QString dataSourceName;
    std::vector<Band> bands;

    // Not part of the layout. With a data source the detail band prints once
    // per row; without one the report asks needData until it answers no more.
    std::shared_ptr<DataSource> dataSource;
    std::function<void()> beforePrint;
    std::function<void(bool& more)> needData;
    // A new column or page after this many detail rows, however much room
    // is left (0: as the room allows), for a document whose pages hold the
    // rows its filler counted.
    int rowsPerPage = 0;
    // Each band keeps its items as they stood (box, alignment and own font)
    // when it was placed, for a need-data event that moves or resizes items
    // from row to row (a rule shown on some rows only, a block rearranged
    // for its last row). Otherwise items print where they stand when the
    // pages are laid out, after every row has been fed, so a print event may
    // still move them.
    bool itemsStayAsPlaced = false;
    // Asked to show the prepared pages instead of the engine's own preview.
    std::function<void(const std::shared_ptr<const Document>& pages)> preview;

    // The first band of the kind; null when the report has none.
    Band* band(BandKind kind);
    const Band* band(BandKind kind) const;

    // The item of that kind and name. A name that is not there (or names an
    // item of another kind) is logged once and answered with a detached item
    // kept by the report, so a layout that does not match its filler still
    // prints. A reference stays valid until items are added or removed.
    template <class T> T& find(const QString& itemName) {
        static_assert(std::is_base_of_v<ItemBase, T>, "items only");
        for (Band& b : bands)
            for (Item& item : b.items)
                if (T* found = std::get_if<T>(&item); found && found->name == itemName)
                    return *found;
        for (Item& item : detached_)
            if (T* found = std::get_if<T>(&item); found && found->name == itemName)
                return *found;
        noteMissing(itemName);
        T& made = std::get<T>(detached_.emplace_back(std::in_place_type<T>));
        made.name = itemName;
        return made;
    }
    // Every name asked for and not found, in the order first asked.
    const QStringList& missingNames() const { return missing_; }

  private:
    void noteMissing(const QString& itemName);

    std::list<Item> detached_;
    QStringList missing_;
};

} // namespace rpt
