/*
 * Shows a report layout band by band for editing. Each band is drawn as a caption strip above an
 * area of its zoomed height, stacked with a gap. Its contents are made by preparing that band
 * alone as a one-page report and painting the result, and that picture is cached per band until
 * redraw or refresh clears it. A left press picks, in this order: a new item to place when a kind
 * is armed, a resize handle of a selected item, an item, a band, or a caption strip. Moves then
 * reshape the picked items from the geometry saved at the press. Copy, cut and paste go through a
 * private clipboard of layout bytes, and edits set changed_, which rearm clears, while selection
 * changes are announced through selected and unselected.
 */
#include "platform/rpt/DesignSurface.h"

#include "platform/rpt/LayoutFile.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/Prepare.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <utility>

namespace rpt {

namespace surfacehelp {

// The strip text is a word for the band's kind, followed by two spaces and the band's name when it
// has one.
QString bandCaption(const Band& band) {
    QString kind;
    switch (band.kind) {
    case BandKind::Title:
        kind = QStringLiteral("标题");
        break;
    case BandKind::PageHeader:
        kind = QStringLiteral("页眉");
        break;
    case BandKind::ColumnHeader:
        kind = QStringLiteral("列头");
        break;
    case BandKind::Detail:
        kind = QStringLiteral("明细");
        break;
    case BandKind::Summary:
        kind = QStringLiteral("汇总");
        break;
    case BandKind::PageFooter:
        kind = QStringLiteral("页脚");
        break;
    }
    return band.name.isEmpty() ? kind : kind + QStringLiteral("  ") + band.name;
}

// ItemKind must list its kinds in the same order as the alternatives of the Item variant, since
// the variant's index is cast straight to the kind.
ItemKind kindOf(const Item& item) {
    return ItemKind(item.index());
}

// Returns a default-built item of the kind; the Label after the switch is reached only for a value
// outside the enum's cases.
Item makeItem(ItemKind kind) {
    switch (kind) {
    case ItemKind::Label:
        return Label{};
    case ItemKind::DataText:
        return DataText{};
    case ItemKind::Expr:
        return Expr{};
    case ItemKind::SysData:
        return SysData{};
    case ItemKind::Shape:
        return Shape{};
    case ItemKind::Image:
        return Image{};
    case ItemKind::DbImage:
        return DbImage{};
    case ItemKind::RichText:
        return RichText{};
    case ItemKind::RotatedLabel:
        return RotatedLabel{};
    }
    return Label{};
}

QRectF itemGeometry(const ItemBase& base) {
    return QRectF(base.left, base.top, base.width, base.height);
}

void setItemGeometry(ItemBase& base, const QRectF& rect) {
    base.left = rect.left();
    base.top = rect.top();
    base.width = rect.width();
    base.height = rect.height();
}

// An item the data fills prints nothing at design time, and the engine would
// warn about its missing column on every repaint; it is shown as a fixed text
// of what it is bound to instead, in its own box and font, the way a user
// finds it again.
void showBinding(Item& item) {
    QString shown;
    // A data text shows its design caption, or its field name when that is empty. An expression
    // shows its caption or its expression text. A database picture becomes an empty label, so only
    // its outline shows. Any other kind is left untouched.
    if (const auto* text = std::get_if<DataText>(&item))
        shown = text->designCaption.isEmpty() ? text->dataField : text->designCaption;
    else if (const auto* expr = std::get_if<Expr>(&item))
        shown = expr->designCaption.isEmpty() ? expr->expression : expr->designCaption;
    else if (std::holds_alternative<DbImage>(item))
        shown.clear();
    else
        return;
    // The label takes over the item's shared ItemBase part, its box, name and order among them, so
    // it sits and stacks exactly where the original does.
    Label label;
    static_cast<ItemBase&>(label) = common(item);
    label.caption = shown;
    item = std::move(label);
}

// Every band's and item's name, in lower case: a report's names are told
// apart without letter case, as its fillers look them up.
QSet<QString> takenNames(const Report& report) {
    QSet<QString> taken;
    for (const Band& band : report.bands) {
        // Band names and item names go into one set, so a generated name never repeats either kind
        // of name.
        taken.insert(band.name.toLower());
        for (const Item& item : band.items)
            taken.insert(common(item).name.toLower());
    }
    return taken;
}

// The word with the smallest number from 1 that is not taken; taken from now on.
QString firstFreeName(QSet<QString>& taken, const QString& word) {
    // With "label1" and "label2" in the set, the word "Label" gives "Label3", and "label3" is
    // added. The loop ends because the set is finite.
    for (int n = 1;; ++n) {
        const QString name = word + QString::number(n);
        if (!taken.contains(name.toLower())) {
            taken.insert(name.toLower());
            return name;
        }
    }
}

} // namespace surfacehelp

using namespace surfacehelp;

// Opaque painting is safe because paintEvent fills the whole exposed rect itself. With tracking
// off, mouseMoveEvent sees only moves with a button held. 200 by 100 is the empty size, the same
// one refresh uses with no report.
DesignSurface::DesignSurface(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
    resize(200, 100);
}

// Replaces the report and drops any drag and the selection, but leaves changed_ and any armed kind
// as they were. unselected is emitted only if something was selected.
void DesignSurface::setReport(Report report) {
    report_ = std::move(report);
    drag_ = Drag::None;
    const bool hadSelection = !selection_.empty();
    selection_.clear();
    if (hadSelection)
        emit unselected();
    refresh();
}

void DesignSurface::clear() {
    // Dropping a loaded report counts as a change of the layout; clearing an already empty surface
    // does not.
    if (report_)
        changed_ = true;
    report_.reset();
    armed_.reset();
    drag_ = Drag::None;
    const bool hadSelection = !selection_.empty();
    selection_.clear();
    if (hadSelection)
        emit unselected();
    refresh();
}

// This is the page's printable width in layout pixels, before the zoom is applied.
double DesignSurface::bandWidth() const {
    return report_ ? report_->page.printableWidthPixels() : 0;
}

// Sums, for each band above, its caption strip, its zoomed height rounded up and the gap, then
// adds this band's own caption. So band 0 starts at captionHeight, and band 1 at 2·captionHeight +
// ceil(h0·scale) + bandGap. It needs a report and a band index no greater than the count.
int DesignSurface::bandTop(int band) const {
    double y = 0;
    for (int i = 0; i < band; ++i)
        y += captionHeight + std::ceil(report_->bands[std::size_t(i)].height * scale()) + bandGap;
    return int(y) + captionHeight;
}

// Throws the cached band pictures away and repaints at the same widget size, for edits that leave
// every band's height alone.
void DesignSurface::redraw() {
    drawn_.clear();
    update();
}

// Also sizes the widget. The height is the last band's top plus its zoomed height plus a gap, or
// one caption strip when there are no bands. The width is the zoomed printable width rounded up,
// plus one pixel.
void DesignSurface::refresh() {
    drawn_.clear();
    if (!report_) {
        resize(200, 100);
        update();
        return;
    }
    const int count = int(report_->bands.size());
    const int height =
        count == 0 ? captionHeight
                   : bandTop(count - 1) + int(std::ceil(report_->bands.back().height * scale())) + bandGap;
    resize(int(std::ceil(bandWidth() * scale())) + 1, height);
    update();
}

void DesignSurface::setZoom(int percent) {
    // A zoom outside 2 to 2000 percent is ignored and the current zoom stays.
    if (percent < 2 || percent > 2000)
        return;
    zoom_ = percent;
    refresh();
}

QByteArray DesignSurface::writeReport() const {
    return report_ ? writeLayout(*report_) : QByteArray();
}

// On a refused layout the surface keeps its report, and the reason goes to error when one is
// given. A loaded report is flagged changed, because setReport leaves the flag alone.
bool DesignSurface::loadReport(const QByteArray& layout, QString* error) {
    auto read = readLayout(layout);
    if (auto* refused = std::get_if<LayoutError>(&read)) {
        if (error)
            *error = refused->message();
        return false;
    }
    setReport(std::move(std::get<Report>(read)));
    changed_ = true;
    return true;
}

// Clears the changed flag, any armed kind and any drag, and lays the bands out again; the
// selection is kept.
void DesignSurface::rearm() {
    changed_ = false;
    armed_.reset();
    drag_ = Drag::None;
    refresh();
}

// The next left press inside a band places one item of this kind there through placeNew.
void DesignSurface::armAdd(ItemKind kind) {
    armed_ = kind;
}

// Ignores a band index out of range, and an item index past the band's items. Without add, the
// selection becomes this object alone. An object already selected is not stored twice, yet
// selected is still emitted.
void DesignSurface::select(SurfaceObject object, bool add) {
    if (!report_ || object.band < 0 || object.band >= int(report_->bands.size()))
        return;
    if (!object.isBand() && object.item >= int(report_->bands[std::size_t(object.band)].items.size()))
        return;
    if (!add)
        selection_.clear();
    if (std::find(selection_.begin(), selection_.end(), object) == selection_.end())
        selection_.push_back(object);
    update();
    emit selected(object);
}

void DesignSurface::unselectAll() {
    // Emits unselected only when something was selected.
    if (selection_.empty())
        return;
    selection_.clear();
    update();
    emit unselected();
}

// Returns an empty rect with no report or a bad index; itemRect tests for this with isNull.
QRect DesignSurface::bandRect(int band) const {
    if (!report_ || band < 0 || band >= int(report_->bands.size()))
        return {};
    return QRect(0, bandTop(band), int(std::ceil(bandWidth() * scale())),
                 int(std::ceil(report_->bands[std::size_t(band)].height * scale())));
}

// The item's box in layout pixels is scaled and offset by the band's top-left, then rounded to
// whole pixels by toRect.
QRect DesignSurface::itemRect(SurfaceObject object) const {
    if (object.isBand())
        return bandRect(object.band);
    const QRect area = bandRect(object.band);
    if (area.isNull())
        return {};
    const auto& items = report_->bands[std::size_t(object.band)].items;
    if (object.item >= int(items.size()))
        return {};
    const ItemBase& base = common(items[std::size_t(object.item)]);
    return QRectF(area.left() + base.left * scale(), area.top() + base.top * scale(), base.width * scale(),
                  base.height * scale())
        .toRect();
}

QRect DesignSurface::captionRect(int band) const {
    const QRect area = bandRect(band);
    return QRect(area.left(), area.top() - captionHeight, area.width(), captionHeight);
}

// Returns the first band whose area holds the point; caption strips and gaps belong to no band.
std::optional<int> DesignSurface::bandAt(QPoint at) const {
    if (!report_)
        return std::nullopt;
    for (int i = 0; i < int(report_->bands.size()); ++i)
        if (bandRect(i).contains(at))
            return i;
    return std::nullopt;
}

std::optional<SurfaceObject> DesignSurface::itemAt(QPoint at) const {
    const auto band = bandAt(at);
    if (!band)
        return std::nullopt;
    const auto& items = report_->bands[std::size_t(*band)].items;
    // The topmost item wins: the highest order, and the later one of equals.
    std::optional<SurfaceObject> found;
    int foundOrder = 0;
    for (int i = 0; i < int(items.size()); ++i) {
        const SurfaceObject object{*band, i};
        // The box is grown by one pixel right and down, so a click on its right or bottom edge, or
        // on an item of zero width or height, still hits it.
        if (!itemRect(object).adjusted(0, 0, 1, 1).contains(at))
            continue;
        const int order = common(items[std::size_t(i)]).zOrder;
        if (!found || order >= foundOrder) {
            found = object;
            foundOrder = order;
        }
    }
    return found;
}

// Returns eight squares of handleSize, centred on the corners and edge midpoints and numbered
// clockwise from the top-left; mouseMoveEvent reads handle numbers in this order. The right and
// bottom ones sit one past right() and bottom(), because QRect counts those edges inclusively.
std::vector<QRect> DesignSurface::handles(SurfaceObject object) const {
    const QRect r = itemRect(object);
    const QPoint points[8] = {r.topLeft(),
                              QPoint(r.center().x(), r.top()),
                              QPoint(r.right() + 1, r.top()),
                              QPoint(r.right() + 1, r.center().y()),
                              QPoint(r.right() + 1, r.bottom() + 1),
                              QPoint(r.center().x(), r.bottom() + 1),
                              QPoint(r.left(), r.bottom() + 1),
                              QPoint(r.left(), r.center().y())};
    std::vector<QRect> out;
    for (const QPoint& p : points)
        out.emplace_back(p.x() - handleSize / 2, p.y() - handleSize / 2, handleSize, handleSize);
    return out;
}

std::optional<std::pair<SurfaceObject, int>> DesignSurface::handleAt(QPoint at) const {
    // Only selected items have handles. The first selected item with a handle under the point
    // wins, together with that handle's number from 0 to 7.
    for (const SurfaceObject& object : selection_) {
        if (object.isBand())
            continue;
        const auto rects = handles(object);
        for (int i = 0; i < int(rects.size()); ++i)
            if (rects[std::size_t(i)].contains(at))
                return std::make_pair(object, i);
    }
    return std::nullopt;
}

// The word new names are built from, one per item kind. A value outside the cases gets a fallback
// word.
QString DesignSurface::classWord(ItemKind kind) {
    switch (kind) {
    case ItemKind::Label:
        return QStringLiteral("QRLabel");
    case ItemKind::DataText:
        return QStringLiteral("QRDBText");
    case ItemKind::Expr:
        return QStringLiteral("QRExpr");
    case ItemKind::SysData:
        return QStringLiteral("QRSysData");
    case ItemKind::Shape:
        return QStringLiteral("QRShape");
    case ItemKind::Image:
        return QStringLiteral("QRImage");
    case ItemKind::DbImage:
        return QStringLiteral("QRDBImage");
    case ItemKind::RichText:
        return QStringLiteral("QRRichText");
    case ItemKind::RotatedLabel:
        return QStringLiteral("QRLabel2");
    }
    return QStringLiteral("QRItem");
}

// A new Shape in a report that already holds QRShape1 is named QRShape2.
QString DesignSurface::freeName(const Report& report, ItemKind kind) {
    QSet<QString> taken = takenNames(report);
    return firstFreeName(taken, classWord(kind));
}

void DesignSurface::nameUnnamed(Report& report) {
    // One taken set shared through the loop keeps the names handed out here distinct from each
    // other as well as from those already present.
    QSet<QString> taken = takenNames(report);
    for (Band& band : report.bands) {
        if (band.name.isEmpty())
            band.name = firstFreeName(taken, QStringLiteral("QRBand"));
        for (Item& item : band.items)
            if (common(item).name.isEmpty())
                common(item).name = firstFreeName(taken, classWord(ItemKind(item.index())));
    }
}

void DesignSurface::placeNew(int band, QPointF local) {
    // Requires an armed kind and a valid band index, which mousePressEvent checks. The kind is
    // disarmed at once, so each arming places exactly one item.
    const ItemKind kind = *armed_;
    armed_.reset();
    Item item = makeItem(kind);
    ItemBase& base = common(item);
    base.name = freeName(*report_, kind);
    // The position is snapped to whole layout pixels.
    base.left = std::round(local.x());
    base.top = std::round(local.y());
    auto& items = report_->bands[std::size_t(band)].items;
    int top = 0;
    for (const Item& other : items)
        top = std::max(top, common(other).zOrder);
    // The new item goes on top, one above the highest order in the band, or 0 in an empty band.
    // For example, orders 0, 3 and 1 give 4.
    base.zOrder = items.empty() ? 0 : top + 1;
    items.push_back(std::move(item));
    const SurfaceObject object{band, int(items.size()) - 1};
    changed_ = true;
    selection_.clear();
    selection_.push_back(object);
    redraw();
    // The window sets its defaults (caption, width) on the new item here.
    emit added(object);
    emit selected(object);
    // The cache is cleared again after the signals, because a handler may have changed the item,
    // and a paint in between would have cached the band as first placed.
    redraw();
}

bool DesignSurface::copySelection() {
    if (!report_)
        return false;
    // The fragment keeps the page setup. For each band holding a selected item, it gets a bare
    // copy of that band (name, kind, height and font, with no colour or frame) carrying those
    // items. Selected bands themselves are not copied.
    Report fragment;
    fragment.page = report_->page;
    for (const SurfaceObject& object : selection_) {
        if (object.isBand())
            continue;
        const Band& source = report_->bands[std::size_t(object.band)];
        // Items are grouped by band name, so two bands sharing a name collect into one band of the
        // fragment.
        auto into = std::find_if(fragment.bands.begin(), fragment.bands.end(),
                                 [&](const Band& b) { return b.name == source.name; });
        if (into == fragment.bands.end()) {
            Band copy;
            copy.name = source.name;
            copy.kind = source.kind;
            copy.height = source.height;
            copy.font = source.font;
            fragment.bands.push_back(copy);
            into = fragment.bands.end() - 1;
        }
        Item item = source.items[std::size_t(object.item)];
        // The copy leaves the item's onPrint hook behind.
        common(item).onPrint = nullptr;
        into->items.push_back(std::move(item));
    }
    // If only bands were selected, the clipboard is left as it was and false is returned.
    if (fragment.bands.empty())
        return false;
    clipboard_ = writeLayout(fragment);
    return true;
}

bool DesignSurface::deleteSelection() {
    if (!report_ || selection_.empty())
        return false;
    // For example, items {0,1}, {0,3} and {2,0} plus band 1 are erased as {2,0}, {0,3}, {0,1},
    // then band 1. Several bands go from the highest index down.
    std::vector<SurfaceObject> doomed = selection_;
    // Items from the back, so the indexes still to go stay valid; bands last.
    std::sort(doomed.begin(), doomed.end(), [](const SurfaceObject& a, const SurfaceObject& b) {
        if (a.isBand() != b.isBand())
            return !a.isBand();
        return a.band != b.band ? a.band > b.band : a.item > b.item;
    });
    for (const SurfaceObject& object : doomed) {
        auto& bands = report_->bands;
        if (object.isBand())
            bands.erase(bands.begin() + object.band);
        else {
            auto& items = bands[std::size_t(object.band)].items;
            items.erase(items.begin() + object.item);
        }
    }
    selection_.clear();
    changed_ = true;
    refresh();
    emit unselected();
    return true;
}

bool DesignSurface::cutSelection() {
    if (!report_ || selection_.empty())
        return false;
    // Copying comes first because deleting clears the selection it copies from. A selection of
    // bands alone is still deleted, though nothing is copied.
    copySelection();
    return deleteSelection();
}

bool DesignSurface::paste() {
    if (!report_ || clipboard_.isEmpty() || report_->bands.empty())
        return false;
    auto read = readLayout(clipboard_);
    if (!std::holds_alternative<Report>(read))
        return false;
    Report& fragment = std::get<Report>(read);
    // When exactly one band is selected, every pasted item goes into it. Otherwise each fragment
    // band goes to the first report band of the same name, or to band 0 when none matches.
    int single = -1;
    if (selection_.size() == 1 && selection_.front().isBand())
        single = selection_.front().band;
    std::vector<SurfaceObject> pasted;
    for (Band& source : fragment.bands) {
        int target = single;
        if (target < 0) {
            target = 0;
            for (int i = 0; i < int(report_->bands.size()); ++i)
                if (report_->bands[std::size_t(i)].name == source.name) {
                    target = i;
                    break;
                }
        }
        auto& items = report_->bands[std::size_t(target)].items;
        for (Item& item : source.items) {
            ItemBase& base = common(item);
            bool taken = false;
            // The clash test compares each pasted name letter for letter with every item name,
            // including items pasted just before it, because those are already in the report.
            for (const Band& band : report_->bands)
                for (const Item& other : band.items)
                    taken = taken || common(other).name == base.name;
            if (taken || base.name.isEmpty())
                base.name = freeName(*report_, kindOf(item));
            items.push_back(std::move(item));
            pasted.push_back({target, int(items.size()) - 1});
        }
    }
    if (pasted.empty())
        return false;
    // The pasted items become the whole selection, and the last of them is announced.
    selection_ = pasted;
    changed_ = true;
    refresh();
    emit selected(pasted.back());
    return true;
}

bool DesignSurface::bringToFront() {
    // Acts on the first selected object only, and returns true even when the order does not
    // change.
    if (!report_ || selection_.empty() || selection_.front().isBand())
        return false;
    const SurfaceObject object = selection_.front();
    auto& items = report_->bands[std::size_t(object.band)].items;
    const int mine = common(items[std::size_t(object.item)]).zOrder;
    // The item is raised one above the highest item printing over it. With this item at order 2
    // and index 0, another at order 2 and index 1, and a third at order 5, the result is 6. If
    // nothing is above it, the order stays as it is.
    int top = mine;
    for (int i = 0; i < int(items.size()); ++i) {
        const int other = common(items[std::size_t(i)]).zOrder;
        // Of equal orders the later item prints over the earlier one.
        if (i != object.item && (other > mine || (other == mine && i > object.item)))
            top = std::max(top, other + 1);
    }
    // Only a real change of the printing order is a change of the layout.
    if (top != mine) {
        common(items[std::size_t(object.item)]).zOrder = top;
        changed_ = true;
        redraw();
    }
    return true;
}

bool DesignSurface::sendToBack() {
    if (!report_ || selection_.empty() || selection_.front().isBand())
        return false;
    const SurfaceObject object = selection_.front();
    auto& items = report_->bands[std::size_t(object.band)].items;
    const int mine = common(items[std::size_t(object.item)]).zOrder;
    // The mirror of bringToFront: one below the lowest item printing under it. With an item at
    // order 0 and index 0, and this item at order 3 and index 1, the result is −1; orders may go
    // negative.
    int bottom = mine;
    for (int i = 0; i < int(items.size()); ++i) {
        const int other = common(items[std::size_t(i)]).zOrder;
        if (i != object.item && (other < mine || (other == mine && i < object.item)))
            bottom = std::min(bottom, other - 1);
    }
    if (bottom != mine) {
        common(items[std::size_t(object.item)]).zOrder = bottom;
        changed_ = true;
        redraw();
    }
    return true;
}

void DesignSurface::paintBand(QPainter& painter, int band) const {
    // The cache is resized to the band count whenever the two differ, and a band with no entry is
    // laid out on demand.
    if (drawn_.size() != report_->bands.size())
        drawn_.assign(report_->bands.size(), nullptr);
    std::shared_ptr<const Document>& pages = drawn_[std::size_t(band)];
    if (!pages)
        pages = layOutBand(band);
    const QRect area = bandRect(band);
    painter.save();
    // Painting is moved to the band's top-left and clipped to its area, so an item reaching past
    // the band is cut off. Only page 1 is painted.
    painter.translate(area.topLeft());
    painter.setClipRect(QRect(QPoint(0, 0), area.size()));
    if (pages->pageCount() > 0)
        paintPage(painter, *pages, 1, scale());
    painter.restore();
}

std::shared_ptr<const Document> DesignSurface::layOutBand(int band) const {
    const Band& source = report_->bands[std::size_t(band)];
    // The band alone as the title of a page of its own size: the engine lays
    // it out and paints it exactly as it prints.
    Report one;
    // The page is exactly the band's printable width, and one tenth taller than the band's height.
    one.page.setCustom(pixelsToTenths(bandWidth()), pixelsToTenths(source.height) + 1);
    one.font = report_->font;
    one.title = report_->title;
    // This is set so the page is produced even though this one-band report has no rows bound.
    one.printIfEmpty = true;
    Band copy = source;
    // As a title, the band prints once at the top of the page, whatever its real kind. Its hooks
    // are dropped and bound items become labels, so design-time painting runs no print code.
    copy.kind = BandKind::Title;
    copy.beforePrint = nullptr;
    for (Item& item : copy.items) {
        showBinding(item);
        common(item).onPrint = nullptr;
    }
    one.bands.push_back(std::move(copy));
    return prepare(one);
}

void DesignSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The whole exposed rect must be filled here, because the widget is marked opaque and Qt does
    // not clear it first.
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    if (!report_)
        return;
    for (int i = 0; i < int(report_->bands.size()); ++i) {
        const QRect area = bandRect(i);
        const QRect caption = captionRect(i);
        painter.fillRect(caption, QColor(0xd8, 0xe4, 0xf0));
        painter.setPen(Qt::darkGray);
        painter.drawText(caption.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         bandCaption(report_->bands[std::size_t(i)]));
        painter.fillRect(area, report_->bands[std::size_t(i)].color);
        // A faint outline of every item, so that one printing nothing yet (an
        // empty caption, a picture not loaded) can still be found and moved;
        // drawn under the items, so it never covers what prints.
        painter.setPen(QPen(QColor(0xc8, 0xc8, 0xc8), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        for (int item = 0; item < int(report_->bands[std::size_t(i)].items.size()); ++item)
            painter.drawRect(itemRect({i, item}).adjusted(0, 0, -1, -1));
        paintBand(painter, i);
        const bool bandSelected =
            std::find(selection_.begin(), selection_.end(), SurfaceObject{i, -1}) != selection_.end();
        painter.setPen(QPen(bandSelected ? QColor(Qt::blue) : QColor(Qt::lightGray), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    }
    // Handles over everything; they never print.
    painter.setPen(Qt::black);
    for (const SurfaceObject& object : selection_) {
        if (object.isBand())
            continue;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::darkGray, 1, Qt::DotLine));
        painter.drawRect(itemRect(object));
        painter.setPen(Qt::black);
        painter.setBrush(Qt::black);
        for (const QRect& handle : handles(object))
            painter.drawRect(handle.adjusted(0, 0, -1, -1));
    }
}

void DesignSurface::mousePressEvent(QMouseEvent* event) {
    if (!report_ || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    // Shift adds to the selection instead of replacing it, and keeps a press on a handle from
    // starting a resize.
    const bool adding = (event->modifiers() & Qt::ShiftModifier) != 0;
    drag_ = Drag::None;
    dragged_ = false;
    // Moves are measured from this point rather than from the last move, so rounding does not
    // build up over a drag.
    pressedAt_ = at;

    if (armed_) {
        if (const auto band = bandAt(at)) {
            const QRect area = bandRect(*band);
            // Converts the press to band layout pixels: its offset from the band's top-left,
            // divided by the zoom scale.
            placeNew(*band, QPointF(at - area.topLeft()) / scale());
        }
        // A press outside every band while a kind is armed does nothing, and the kind stays armed.
        return;
    }
    if (const auto handle = handleAt(at); handle && !adding) {
        drag_ = Drag::Size;
        sized_ = handle->first;
        handle_ = handle->second;
        // A resize keeps one start box, the sized item's own.
        startGeometry_ = {
            itemGeometry(common(report_->bands[std::size_t(sized_.band)].items[std::size_t(sized_.item)]))};
        return;
    }
    if (const auto item = itemAt(at)) {
        const bool already = std::find(selection_.begin(), selection_.end(), *item) != selection_.end();
        if (adding || !already)
            select(*item, adding);
        // A plain click on one of several selected items selects it alone
        // on release, unless the press turns into a move of them all.
        pressedItem_ = (already && !adding) ? item : std::nullopt;
        // Moving takes every selected item along; a selected band stays.
        drag_ = Drag::Move;
        startGeometry_.clear();
        // One entry per selection entry, in the same order, with a null rect standing for a band,
        // so mouseMoveEvent can pair them by index.
        for (const SurfaceObject& object : selection_)
            startGeometry_.push_back(
                object.isBand()
                    ? QRectF()
                    : itemGeometry(
                          common(report_->bands[std::size_t(object.band)].items[std::size_t(object.item)])));
        return;
    }
    if (const auto band = bandAt(at)) {
        select(SurfaceObject{*band, -1}, adding);
        return;
    }
    // A band's caption strip stands for the band.
    for (int i = 0; i < int(report_->bands.size()); ++i)
        if (captionRect(i).contains(at)) {
            select(SurfaceObject{i, -1}, adding);
            return;
        }
    if (!adding)
        unselectAll();
}

void DesignSurface::mouseMoveEvent(QMouseEvent* event) {
    if (!report_ || drag_ == Drag::None || !(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    // The offset is in layout pixels, rounded to whole ones. At scale 2, a move of 7 screen pixels
    // gives 3.5, which rounds to 4.
    const QPointF delta = QPointF(event->position().toPoint() - pressedAt_) / scale();
    const double dx = std::round(delta.x());
    const double dy = std::round(delta.y());
    if (drag_ == Drag::Move) {
        for (std::size_t i = 0; i < selection_.size() && i < startGeometry_.size(); ++i) {
            const SurfaceObject& object = selection_[i];
            if (object.isBand())
                continue;
            setItemGeometry(common(report_->bands[std::size_t(object.band)].items[std::size_t(object.item)]),
                            startGeometry_[i].translated(dx, dy));
        }
    } else {
        // Each side a handle owns follows the pointer but stops one pixel short of the opposite
        // side, so a box cannot be turned inside out. Dragging handle 3 of a box spanning 10 to 50
        // left by 60 sets its right edge to 11.
        QRectF r = startGeometry_.front();
        const double minimum = 1;
        // Handles 0..7 clockwise from the top-left corner.
        if (handle_ == 0 || handle_ == 6 || handle_ == 7)
            r.setLeft(std::min(r.left() + dx, r.right() - minimum));
        if (handle_ == 2 || handle_ == 3 || handle_ == 4)
            r.setRight(std::max(r.right() + dx, r.left() + minimum));
        if (handle_ == 0 || handle_ == 1 || handle_ == 2)
            r.setTop(std::min(r.top() + dy, r.bottom() - minimum));
        if (handle_ == 4 || handle_ == 5 || handle_ == 6)
            r.setBottom(std::max(r.bottom() + dy, r.top() + minimum));
        setItemGeometry(common(report_->bands[std::size_t(sized_.band)].items[std::size_t(sized_.item)]), r);
    }
    // Only a move of at least one whole layout pixel counts as a drag, so a click with a little
    // jitter changes nothing.
    dragged_ = dragged_ || dx != 0 || dy != 0;
    redraw();
}

void DesignSurface::mouseReleaseEvent(QMouseEvent* event) {
    // A drag that moved marks the layout changed. A still click on one of several already selected
    // items narrows the selection to that item.
    if (drag_ != Drag::None && dragged_)
        changed_ = true;
    else if (drag_ == Drag::Move && pressedItem_ && selection_.size() > 1)
        select(*pressedItem_);
    pressedItem_.reset();
    drag_ = Drag::None;
    dragged_ = false;
    QWidget::mouseReleaseEvent(event);
}

} // namespace rpt
