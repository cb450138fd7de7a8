#pragma once

#include "platform/rpt/Report.h"

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

// The end-user editor of one report layout: its bands as labelled strips one
// under the other, each band's items drawn by the engine's own painting at the
// surface's zoom (so the design looks like the paper), a selection with grab
// handles, moving and sizing by mouse, placing new items where the user
// presses, and copy, cut and paste through the surface's own clipboard. The
// window around it supplies the commands and the property pages.
namespace rpt {

// The kinds of printable item, in the order of rpt::Item's alternatives.
enum class ItemKind { Label, DataText, Expr, SysData, Shape, Image, DbImage, RichText, RotatedLabel };

// An object on the surface: a band, or an item of a band (item >= 0).
struct SurfaceObject {
    int band = -1;
    int item = -1;

    bool isBand() const { return item < 0; }
    friend bool operator==(const SurfaceObject&, const SurfaceObject&) = default;
};

class DesignSurface : public QWidget {
    Q_OBJECT
  public:
    static constexpr int captionHeight = 18; // the strip naming a band, screen pixels
    static constexpr int bandGap = 4;        // screen pixels between one band and the next caption
    static constexpr int handleSize = 6;     // a grab handle's side, screen pixels

    explicit DesignSurface(QWidget* parent = nullptr);

    // The report shown; null when the surface is empty.
    Report* report() { return report_ ? &*report_ : nullptr; }
    const Report* report() const { return report_ ? &*report_ : nullptr; }
    // Shows the report with nothing selected; the changed mark stays as it was.
    void setReport(Report report);
    // Deletes every object: the surface is empty afterwards.
    void clear();
    // Call after changing the report from outside (the window's property
    // pages): lays the bands out again, sizes and repaints.
    void refresh();

    // In percent; 100 shows the paper at its size on a 96-dpi screen.
    int zoom() const { return zoom_; }
    void setZoom(int percent);

    // The layout as JSON (see LayoutFile.h); empty when there is no report.
    QByteArray writeReport() const;
    // Replaces the report by the layout; on refusal the surface stays as it
    // was and *error says why. A loaded layout marks the surface changed.
    bool loadReport(const QByteArray& layout, QString* error = nullptr);

    // Set by adding, deleting, pasting, moving, sizing and loading.
    bool changed() const { return changed_; }
    void setChanged(bool changed) { changed_ = changed; }
    // Back to plain selecting: the changed mark clears, the add mode and any
    // drag in progress are dropped, the size follows the report's page again.
    void rearm();

    // The next press on a band places a new item of the kind with its top-left
    // corner at the pressed point, in that band; then the add mode ends.
    void armAdd(ItemKind kind);
    std::optional<ItemKind> armedKind() const { return armed_; }

    const std::vector<SurfaceObject>& selection() const { return selection_; }
    // Selects the object, alone or added to the selection.
    void select(SurfaceObject object, bool add = false);
    void unselectAll();

    // Copies the selected items (bands are not copied) as a layout fragment.
    bool copySelection();
    // Copies, then deletes the selection.
    bool cutSelection();
    // Deletes the selected items and bands (a band with its items).
    bool deleteSelection();
    // Pastes the clipboard's items into the single selected band, or else
    // into the band of the same name, or else the first band; the pasted
    // items become the selection. False when there is nothing to paste.
    bool paste();
    bool canPaste() const { return !clipboard_.isEmpty(); }

    // The first selected item goes over (or under) every other item of its
    // band. False when the selection holds no item first.
    bool bringToFront();
    bool sendToBack();

    // Where objects lie on the widget (for the window around and for tests).
    QRect bandRect(int band) const;
    QRect itemRect(SurfaceObject object) const;

    // An item's name: the kind's class word and the smallest number from 1
    // that makes a name no other band or item of the report has, letter case
    // aside ("QRLabel1", "QRShape2").
    static QString classWord(ItemKind kind);
    static QString freeName(const Report& report, ItemKind kind);
    // Names every band ("QRBand1"…) and item without a name the same way, in
    // band order and item order.
    static void nameUnnamed(Report& report);

  signals:
    void added(rpt::SurfaceObject object);
    void selected(rpt::SurfaceObject object);
    void unselected();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    enum class Drag { None, Move, Size };

    double scale() const { return zoom_ / 100.0; }
    double bandWidth() const;
    int bandTop(int band) const; // top of the band's area below its caption
    QRect captionRect(int band) const;
    std::optional<int> bandAt(QPoint at) const;
    std::optional<SurfaceObject> itemAt(QPoint at) const;
    // The handle of a selected item under the point: 0..7 clockwise from the
    // top-left corner.
    std::optional<std::pair<SurfaceObject, int>> handleAt(QPoint at) const;
    std::vector<QRect> handles(SurfaceObject object) const;
    void placeNew(int band, QPointF local);
    void paintBand(QPainter& painter, int band) const;
    std::shared_ptr<const Document> layOutBand(int band) const;
    // Drops the bands' laid-out pictures and repaints.
    void redraw();

    std::optional<Report> report_;
    int zoom_ = 100;
    bool changed_ = false;
    std::optional<ItemKind> armed_;
    std::vector<SurfaceObject> selection_;
    QByteArray clipboard_;

    Drag drag_ = Drag::None;
    QPoint pressedAt_;
    int handle_ = -1;
    SurfaceObject sized_;
    std::vector<QRectF> startGeometry_; // per selected object when the drag began
    bool dragged_ = false;
    // Each band laid out by the engine, kept until the layout changes.
    mutable std::vector<std::shared_ptr<const Document>> drawn_;
    std::optional<SurfaceObject> pressedItem_;
};

} // namespace rpt
