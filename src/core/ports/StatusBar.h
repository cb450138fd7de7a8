#pragma once

// The main window's status-bar panels and the unit name on the navigation
// page. Nothing happens before the main window exists.
namespace TDBVar {

// Panel 2: "操作员：" + number + " " + name, and "[" + group + "]" when the
// operator has a group name.
void ShowOperatorInStatusBar();
// Panel 5: "简明型" or "标准型".
void ShowInterfaceModeInStatusBar();
// Panel 6: server + "-" + database.
void ShowServerInStatusBar();
// The current unit's name, cut to 30 GBK bytes + "..." when longer.
void ShowCompanyNameOnNavigator();

} // namespace TDBVar
