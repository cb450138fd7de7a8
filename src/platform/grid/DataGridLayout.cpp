/*
 * Writes a grid's layout into one section of a settings file and reads it back. saveLayout puts
 * each column's text under its component name, then the display order under "Columns" and one flag
 * per band under "Bands". loadLayout walks the stored order and looks each name up. It reads that
 * column's values and moves it into the next place, so the columns it does not find keep their
 * relative order behind the placed ones. It then applies the band flags and calls columnsChanged()
 * once at the end.
 */
#include "platform/grid/DataGridLayout.h"

#include "platform/grid/DataGrid.h"
#include "platform/sys/IniFile.h"

#include <QStringList>

namespace grid {

namespace {

QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QString columnText(const DataGridColumn& c) {
    return QStringList{QString::number(c.width), flag(c.visible), QString::number(c.tag),
                       QString::number(c.band), c.color.isValid() ? c.color.name() : QString()}
        .join(',');
}

void readColumn(DataGridColumn& c, const QString& text) {
    const QStringList parts = text.split(',');
    // An entry with fewer than five parts leaves the column as designed; a missing entry splits
    // into a single empty part, so it counts as one. loadLayout still moves such a column into its
    // stored place.
    if (parts.size() < 5)
        return;
    // A stored width of zero, a negative width or a width that is not a number keeps the designed
    // width, and the column goes on fitting its rows.
    if (parts[0].toInt() > 0) {
        c.width = parts[0].toInt();
        c.fitsRows = false;
    }
    c.visible = parts[1] == QLatin1String("1") && !c.systemHidden();
    c.tag = parts[2].toInt();
    c.band = parts[3].toInt();
    c.color = parts[4].isEmpty() ? QColor() : QColor(parts[4]);
}

} // namespace

void saveLayout(const DataGrid& grid, sys::IniFile& file, const QString& section) {
    QStringList order;
    for (int i = 0; i < grid.columnCount(); ++i) {
        const DataGridColumn& c = grid.column(i);
        order << c.name;
        file.setValue(section, c.name, columnText(c));
    }
    file.setValue(section, "Columns", order.join(','));
    QStringList bands;
    for (const DataGridBand& band : grid.bands())
        bands << flag(band.visible);
    file.setValue(section, "Bands", bands.join(','));
}

bool loadLayout(DataGrid& grid, const sys::IniFile& file, const QString& section) {
    const auto order = file.value(section, "Columns");
    if (!order)
        return false;
    int place = 0;
    for (const QString& name : order->split(',', Qt::SkipEmptyParts)) {
        const int column = grid.columnIndex(name);
        if (column < 0)
            continue;
        readColumn(grid.column(column), file.value(section, name, {}));
        grid.moveColumn(column, place++);
    }
    const QStringList bands = file.value(section, "Bands", {}).split(',', Qt::SkipEmptyParts);
    for (int i = 0; i < bands.size() && i < grid.bands().size(); ++i)
        grid.bands()[i].visible = bands[i] == QLatin1String("1");
    grid.columnsChanged();
    return true;
}

} // namespace grid
