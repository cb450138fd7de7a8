/*
 * Stores and restores a data grid's column layout in an INI file named from the product code, the
 * current function caption and the grid's name. Each grid reads and writes only its own section,
 * keyed by the enclosing form and grid names. LoadGridLayout records the path in grid.layoutFile,
 * and SaveGridLayout reuses it, building the name itself only when it is empty.
 */
#include "core/grids/GridLayouts.h"

#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "core/text/PinyinInitials.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/DataGridLayout.h"
#include "platform/sys/IniFile.h"
#include "platform/ui/Form.h"

#include <QDir>
#include <QFileInfo>

namespace TMVars {

namespace {

// The section names the form and the grid, so one window's grids never
// read each other's layout.
QString sectionOf(const grid::DataGrid& grid) {
    QObject* form = grid.parent();
    // Walks up the parent chain to the nearest ui::Form. With none found, the section name starts
    // with just "_".
    while (form && !qobject_cast<ui::Form*>(form))
        form = form->parent();
    return (form ? form->objectName() : QString()) + "_" + grid.objectName();
}

} // namespace

QString GridLayoutFileName(const grid::DataGrid& grid) {
    const QString number =
        grid.objectName() == QLatin1String("dxDBGrid1") ? QString() : grid.objectName().mid(8, 1);
    return TrSetup.SystemFolder + "/" + TrSetup.ProductCode.mid(4, 2) +
           MakeAbbreviation(state().CurrentFunctionCaption) + number + ".Fld";
}

void LoadGridLayout(grid::DataGrid& grid) {
    grid.setToolTip(QStringLiteral("点击右键可弹出菜单"));
    grid.layoutFile = GridLayoutFileName(grid);
    sys::IniFile file(grid.layoutFile);
    if (file.exists() && file.load())
        grid::loadLayout(grid, file, sectionOf(grid));
}

void SaveGridLayout(grid::DataGrid& grid) {
    if (grid.layoutFile.isEmpty())
        grid.layoutFile = GridLayoutFileName(grid);
    // Creates the folder when it does not exist yet.
    QDir().mkpath(QFileInfo(grid.layoutFile).path());
    sys::IniFile file(grid.layoutFile);
    // Loading first keeps the other sections already in the file when this one is saved; the
    // result of load is not checked.
    file.load();
    grid::saveLayout(grid, file, sectionOf(grid));
    file.save();
}

} // namespace TMVars
