#pragma once

#include <QString>

namespace sys {
class IniFile;
}

// A grid's column layout as text in a settings file, under one section:
//   Columns=<component name>,<component name>,...   the display order
//   <component name>=<width>,<visible 1|0>,<tag>,<band>,<colour #rrggbb or empty>
//   Bands=<visible 1|0>,...                         one flag per band
// Columns are found again by component name, so a column added to the form
// later keeps its designed place after the stored ones, and a stored name the
// form no longer has is skipped.
namespace grid {

class DataGrid;

void saveLayout(const DataGrid& grid, sys::IniFile& file, const QString& section);
// Restores what saveLayout wrote; a column the program has hidden for good
// stays hidden whatever the file says. False when the file has no such section.
bool loadLayout(DataGrid& grid, const sys::IniFile& file, const QString& section);

} // namespace grid
