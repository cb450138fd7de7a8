#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QMenuBar;
class QWidget;
struct MenuPreset;

// The main menu: built from the command table, run by item name. The menu bar
// given to buildMainMenu is the one the commands and the visibility rule
// act on; the unit label and edit, the cashier button, Panel3 and the
// navigation page are found by object name in its window.

// The 12 top menus and their submenus; each action is named after its item
// and runs runMenuItem when clicked.
void buildMainMenu(QMenuBar* bar);

// The one way a command runs, for the menu, the button bar, the navigation
// page and the commands that run other commands: the right check, the unit
// check, then the row's action. Hidden and disabled items run all the same.
// False when the command was refused or did nothing.
bool runMenuItem(const QString& item);

// Shows, hides, checks and captions the menu items for the product kind, the
// system parameters and the operator; may run again after any change.
void applyMenuVisibility(QMenuBar* bar);

// The unit guard of the commands that open business windows: true with a
// current unit (or for the unit item "NAA0"), after taking caption for the
// next child window; else the user is told and unitEdit gets the focus.
bool CheckCurrentUnit(const QString& item, const QString& caption, QWidget* unitEdit);

// The menu bar buildMainMenu last built, or null once it is gone.
QMenuBar* mainMenuBar();

// The main window's own commands (closing, arranging, skins, help, About):
// the window binds them while it exists; true when it ran the item. They run
// after the item's right and unit checks, as the menu's own actions do.
void setMainWindowCommands(std::function<bool(const QString& item)> run);

// Applies presets in order to a newly created form; returns the targets that
// did not resolve on it (each also logged).
QStringList applyMenuPresets(QWidget* form, const QList<MenuPreset>& presets);

// Binds the menu's placeholder child window for forms nothing is registered
// under.
void registerMenu();

namespace TDBVar {

// The outbound and inbound kinds: set by the caller before it opens an
// outbound or stock-in form or query, read by the form while it is built.
struct OpenKinds {
    QChar OutKind;
    QChar InKind;
};
OpenKinds& openKinds();

} // namespace TDBVar
