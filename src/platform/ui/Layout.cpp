/*
 * Builds form widgets from component tables. Each row's factory creates the widget and stores it
 * in the form's member, then create names it and sets its caption and font. place positions
 * widgets in pixels, and placeInGrid adds them to the grid gridOf makes on first use.
 * substituteDesignFonts registers fallback family lists for the design's font names, and pointFont
 * converts points to pixels at 96 dpi.
 */
#include "platform/ui/Layout.h"

#include <QFrame>
#include <QGridLayout>
#include <QVBoxLayout>

#include <cmath>

namespace ui {

namespace {

template <class Where> QWidget* create(QWidget* parent, const Row<Where>& row) {
    QWidget* widget = row.create(parent);
    widget->setObjectName(QString::fromUtf8(row.name));
    // Buttons, labels and edits all carry their caption as "text".
    if (!row.caption.isEmpty()) {
        // Debug builds stop on a caption for a widget without a "text" property; without the
        // check, setProperty would silently add a dynamic property.
        Q_ASSERT(widget->metaObject()->indexOfProperty("text") >= 0);
        widget->setProperty("text", row.caption);
    }
    if (row.font)
        widget->setFont(*row.font);
    return widget;
}

// Each list is in order of preference, best match first.
const QStringList serif = {"AR PL UMing CN", "WenQuanYi Zen Hei", "DejaVu Serif"};
const QStringList kai = {"AR PL UKai CN", "AR PL UMing CN", "WenQuanYi Zen Hei"};
const QStringList sans = {"WenQuanYi Zen Hei", "AR PL UMing CN", "DejaVu Sans"};
const QStringList latin = {"DejaVu Sans", "Liberation Sans", "WenQuanYi Zen Hei"};

} // namespace

void place(QWidget* parent, std::initializer_list<Component> table) {
    for (const Component& row : table) {
        QWidget* widget = create(parent, row);
        const Place& p = row.place;
        // A size in either direction makes the row set its full geometry, and the other size is
        // taken as given, even when it is zero.
        if (p.width > 0 || p.height > 0)
            widget->setGeometry(p.left, p.top, p.width, p.height);
        else
            widget->move(p.left, p.top);
    }
}

void placeInGrid(QWidget* parent, std::initializer_list<GridComponent> table) {
    QGridLayout* grid = gridOf(parent);
    for (const GridComponent& row : table) {
        QWidget* widget = create(parent, row);
        const Cell& cell = row.place;
        if (cell.width > 0)
            widget->setFixedWidth(cell.width);
        if (cell.height > 0)
            widget->setFixedHeight(cell.height);
        grid->addWidget(widget, cell.row, cell.column);
    }
}

QGridLayout* gridOf(QWidget* parent) {
    if (auto* grid = qobject_cast<QGridLayout*>(parent->layout()))
        return grid;
    // A parent may have no layout or a grid; any other layout stops a debug build.
    Q_ASSERT(!parent->layout());
    auto* grid = new QGridLayout(parent);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    return grid;
}

QVBoxLayout* columnWithToolPanel(QWidget* form, QFrame*& panel) {
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    panel = new QFrame(form);
    panel->setObjectName("Panel1");
    panel->setFixedHeight(36);
    column->addWidget(panel);
    return column;
}

QFont pixelFont(const QString& family, int pixels) {
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

QFont pointFont(const QString& family, int points, bool bold) {
    // Points scale by 96/72 and round to the nearest pixel: 9 points give 12 pixels, 10 points
    // give 13.
    QFont font = pixelFont(family, int(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

void substituteDesignFonts() {
    for (const char* name : {"宋体", "新宋体", "SimSun", "NSimSun"})
        QFont::insertSubstitutions(QString::fromUtf8(name), serif);
    for (const char* name : {"楷体_GB2312", "楷体", "KaiTi", "KaiTi_GB2312"})
        QFont::insertSubstitutions(QString::fromUtf8(name), kai);
    for (const char* name : {"黑体", "SimHei", "微软雅黑", "Microsoft YaHei"})
        QFont::insertSubstitutions(QString::fromUtf8(name), sans);
    for (const char* name : {"Tahoma", "Arial", "MS Sans Serif", "Verdana"})
        QFont::insertSubstitutions(QString::fromUtf8(name), latin);
}

} // namespace ui
