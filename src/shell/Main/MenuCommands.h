#pragma once

#include <QString>

class TMain_F;

namespace shell {

// Runs the command of a main-menu item by the item's name, as the menu and
// the button bar do; a name without a command is logged.
void RunMenuCommand(TMain_F& main, const QString& itemName);

} // namespace shell
