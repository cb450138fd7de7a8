#pragma once

#include <QString>

class TMain_F;

namespace shell {

// Runs the command of a main-menu item by the item's name, as the menu does:
// the button bar's way in.
void RunMenuCommand(TMain_F& main, const QString& itemName);
// The main window's own part of the menu; false for any other item.
bool RunMainWindowCommand(TMain_F& main, const QString& itemName);

} // namespace shell
