#pragma once

// The company unit a session works in.
namespace TDBVar {

// Once the main window exists and no unit is chosen: the own unit (level
// "00"), else the one with the lowest id, shown on the navigation page.
void SelectDefaultCurrentUnit();

} // namespace TDBVar
