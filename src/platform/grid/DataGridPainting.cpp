// How a DataGrid draws itself: group panel, bands, titles, rows, footer.
#include "platform/grid/DataGrid.h"
#include "platform/grid/GridColours.h"

#include "platform/db/Dataset.h"
#include "platform/ui/HandlerGuard.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace grid {

namespace {

const QColor panelColour(128, 128, 128);
const QColor groupRowColour(228, 228, 228);
const QColor focusColour(0, 120, 215);
const QColor focusedRowColour(204, 228, 247);

void drawBox(QPainter& painter, const QRect& rect, const QColor& fill) {
    painter.fillRect(rect, fill);
    painter.setPen(lineColour);
    // The outline is drawn one pixel in from the right and bottom, so it stays inside rect.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

void drawText(QPainter& painter, const QRect& rect, int alignment, const QString& text) {
    // Leaves 3 pixels of padding on each side, centres the text vertically, and elides it with a
    // trailing ellipsis when it is wider than the padded box.
    const QRect inner = rect.adjusted(3, 0, -3, 0);
    painter.drawText(inner, alignment | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(text, Qt::ElideRight, inner.width()));
}

} // namespace

// Rows are painted first, then bands, titles, footer, group panel and the dragged title. The fixed
// strips therefore cover any row reaching under them, and the dragged title lies on top of
// everything.
void DataGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.setClipRect(event->rect());
    const int bottom = viewport()->height() - footerHeight();
    // Rows are painted from the top row downward and stop at the last row or at the footer's top
    // edge, whichever comes first.
    for (int row = topRow(), y = dataTop(); row < rowCount() && y < bottom; ++row, y += rowHeight()) {
        if (rows_.at(row).group >= 0)
            paintGroupRow(painter, row, y);
        else
            paintRow(painter, row, y);
    }
    paintBands(painter);
    paintTitles(painter);
    paintFooter(painter);
    paintGroupPanel(painter);
    paintDrag(painter);
}

void DataGrid::paintGroupPanel(QPainter& painter) const {
    if (!groupPanelVisible_)
        return;
    painter.fillRect(groupPanelRect(), panelColour);
    // With no grouping, the panel shows only its hint text, inset 8 pixels from the left.
    if (groupColumns_.isEmpty()) {
        painter.setPen(Qt::white);
        drawText(painter, groupPanelRect().adjusted(8, 0, 0, 0), Qt::AlignLeft,
                 QStringLiteral("拖动某个列标题到此处即可按该列分组"));
        return;
    }
    for (int i = 0; i < groupColumns_.size(); ++i) {
        const QRect chip = groupChipRect(i);
        drawBox(painter, chip, fixedColour);
        painter.setPen(palette().text().color());
        // A chip's caption is that of the column whose component name is stored in groupColumns_.
        drawText(painter, chip, Qt::AlignCenter, columns_[columnIndex(groupColumns_[i])].caption);
    }
}

// A band spans each run of visible columns that belong to it.
void DataGrid::paintBands(QPainter& painter) const {
    // The variable run holds the band of the current run of visible columns, and left holds its x.
    // When a visible column's band differs from run, close() draws the finished run up to that
    // column's x. Example: visible columns in bands 0, 0, 1, each 80 wide, start at x0. Band 0 is
    // drawn from x0 to x0+160, and band 1 from there to the end. Because run starts at -1, the
    // first close() draws nothing. A band index out of range, or a hidden band, leaves its span
    // unpainted.
    if (bandHeight() == 0)
        return;
    const int top = panelHeight();
    int run = -1;
    int left = 0;
    auto close = [&](int right) {
        if (run >= 0 && run < bands_.size() && bands_[run].visible) {
            const QRect rect(left, top, right - left, bandHeight());
            drawBox(painter, rect, fixedColour);
            painter.setPen(palette().text().color());
            drawText(painter, rect, Qt::AlignCenter, bands_[run].caption);
        }
    };
    for (int i = 0; i < columnCount(); ++i) {
        if (!columns_[i].visible)
            continue;
        if (columns_[i].band != run) {
            close(columnX(i));
            run = columns_[i].band;
            left = columnX(i);
        }
    }
    // The last run ends at the indent, minus the horizontal scroll, plus the width of every
    // visible column.
    int right = indent() - horizontalScrollBar()->value();
    for (const DataGridColumn& c : columns_)
        right += c.visible ? c.width : 0;
    close(right);
}

void DataGrid::paintTitles(QPainter& painter) const {
    const int top = panelHeight() + bandHeight();
    // The whole title strip is filled across the viewport first, so the indent gutter and the
    // space right of the last column are painted too.
    painter.fillRect(QRect(0, top, viewport()->width(), rowHeight()), fixedColour);
    for (int i = 0; i < columnCount(); ++i) {
        const QRect rect = titleRect(i);
        if (rect.isEmpty())
            continue;
        drawBox(painter, rect, fixedColour);
        painter.setPen(palette().text().color());
        QString caption = columns_[i].caption;
        // Only the column whose name matches sortColumn_ gets the arrow, pointing up for ascending
        // and down for descending.
        if (columns_[i].name == sortColumn_)
            caption += sortOrder_ == Qt::AscendingOrder ? QStringLiteral("↑") : QStringLiteral("↓");
        const QRect mark = filterMarkRect(i);
        // With a filter mark, the caption's box ends at the mark's left edge so the text never
        // runs under it. For example, a right edge of 159 and a mark starting at 143 give a right
        // edge of 143.
        drawText(painter, mark.isEmpty() ? rect : rect.adjusted(0, 0, -(rect.right() - mark.left()), 0),
                 Qt::AlignCenter, caption);
        if (!mark.isEmpty())
            paintFilterMark(painter, mark, columnFiltered(i));
    }
}

// A small downward triangle, blue while the column filters.
void DataGrid::paintFilterMark(QPainter& painter, const QRect& mark, bool active) const {
    // The triangle is 8 pixels wide and 5 tall, placed around the mark's centre.
    const QPointF centre = QRectF(mark).center();
    const QPolygonF triangle({centre + QPointF(-4, -2), centre + QPointF(4, -2), centre + QPointF(0, 3)});
    // Saving and restoring the painter keeps the antialiasing, the empty pen and the brush from
    // reaching the titles painted after this one.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(active ? focusColour : palette().text().color());
    painter.drawPolygon(triangle);
    painter.restore();
}

void DataGrid::paintRow(QPainter& painter, int row, int y) const {
    const int record = recordAt(row);
    for (int i = 0; i < columnCount(); ++i) {
        const DataGridColumn& c = columns_[i];
        if (!c.visible)
            continue;
        const QRect rect(columnX(i), y, c.width, rowHeight());
        // Cells lying wholly left or right of the viewport are skipped.
        if (rect.right() < 0 || rect.left() > viewport()->width())
            continue;
        // Colours are chosen in a fixed order. The column's colour, or else the palette base,
        // comes first; the hook may then change both colours; focus overrides last.
        QColor background = c.color.isValid() ? c.color : palette().base().color();
        QColor foreground = palette().text().color();
        if (OnCustomDrawCell)
            ui::guarded([&] { OnCustomDrawCell(record, i, background, foreground); });
        // The focused cell turns blue with white text only while the grid has keyboard focus.
        // Otherwise the whole focused row, that cell included, gets the light row colour and keeps
        // the text colour set so far.
        if (row == focusedRow_ && i == focusedColumn_ && hasFocus()) {
            background = focusColour;
            foreground = Qt::white;
        } else if (row == focusedRow_) {
            background = focusedRowColour;
        }
        drawBox(painter, rect, background);
        painter.setPen(foreground);
        const int field = fieldOf(i);
        // Number fields are right-aligned and the rest left-aligned; a centred column overrides
        // both. A column without a field never touches the dataset here.
        const bool right = field >= 0 && isNumberType(dataset_->field(field).type.id());
        const Qt::Alignment alignment = c.centred ? Qt::AlignHCenter : right ? Qt::AlignRight : Qt::AlignLeft;
        drawText(painter, rect, alignment, shownText(record, field));
    }
}

void DataGrid::paintGroupRow(QPainter& painter, int row, int y) const {
    const DataGridRows::Group& group = rows_.group(rows_.at(row).group);
    // Each grouping level indents the heading by levelIndent, so level 1 with no scroll starts at
    // x = 18. The heading shifts left with the horizontal scroll.
    const int x = group.level * levelIndent - horizontalScrollBar()->value();
    // The right edge lands at the viewport width plus the scroll offset, so the heading always
    // reaches the viewport's right edge.
    const QRect rect(x, y, viewport()->width() + horizontalScrollBar()->value() - x, rowHeight());
    drawBox(painter, rect, row == focusedRow_ && hasFocus() ? focusedRowColour : groupRowColour);
    // The sign is a 10-pixel square, 4 pixels in from the heading's left and centred vertically.
    // It shows a minus, and a plus when the group is closed.
    const QRect sign(x + 4, y + (rowHeight() - 10) / 2, 10, 10);
    painter.setPen(palette().text().color());
    painter.drawRect(sign);
    painter.drawLine(sign.left() + 2, sign.center().y(), sign.right() - 2, sign.center().y());
    if (!group.expanded)
        painter.drawLine(sign.center().x(), sign.top() + 2, sign.center().x(), sign.bottom() - 2);
    // The text starts levelIndent past the heading's left, clear of the sign.
    drawText(painter, rect.adjusted(levelIndent, 0, 0, 0), Qt::AlignLeft, groupText(row));
}

void DataGrid::paintFooter(QPainter& painter) const {
    if (!footerVisible_)
        return;
    // The footer occupies the bottom footerHeight() pixels of the viewport, aligned under the
    // visible columns.
    const int top = viewport()->height() - footerHeight();
    painter.fillRect(QRect(0, top, viewport()->width(), footerHeight()), fixedColour);
    for (int i = 0; i < columnCount(); ++i) {
        if (!columns_[i].visible)
            continue;
        const QRect rect(columnX(i), top, columns_[i].width, footerHeight());
        drawBox(painter, rect, fixedColour);
        painter.setPen(palette().text().color());
        drawText(painter, rect, Qt::AlignRight, footerText(i));
    }
}

// The title being dragged follows the mouse.
void DataGrid::paintDrag(QPainter& painter) const {
    // Only title and group-chip drags are drawn, and only once the mouse has moved; resize drags
    // are not.
    if (!drag_.moved || (drag_.kind != Drag::Title && drag_.kind != Drag::GroupChip))
        return;
    const QString& caption = drag_.kind == Drag::Title
                                 ? columns_[drag_.index].caption
                                 : columns_[columnIndex(groupColumns_[drag_.index])].caption;
    // The floating box starts 10 pixels left of the pointer and half a row above it, and is 24
    // pixels wider than the caption.
    const QRect rect(drag_.at - QPoint(10, rowHeight() / 2),
                     QSize(fontMetrics().horizontalAdvance(caption) + 24, rowHeight()));
    drawBox(painter, rect, fixedColour);
    painter.setPen(palette().text().color());
    drawText(painter, rect, Qt::AlignCenter, caption);
}

} // namespace grid
