#pragma once

// After the database changed under the program (a new account set, a
// restore, a full clearing) the current unit is dropped and chosen again.
namespace maint {

// Clears the main window's current-unit box and the current unit.
void ClearCurrentUnit();
// ClearCurrentUnit, then the first unit chosen again and the navigation
// page, the status bar and the menu visibility brought up to date.
void ChooseUnitAgain();

} // namespace maint
