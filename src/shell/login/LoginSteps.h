#pragma once

// What the login hands on to the menu and to windows that later work builds:
// the menu visibility, the forced password change, the company-unit entry,
// the navigation page and the start-up warnings. Until the window each opens
// exists, it is skipped with a log line.
namespace TDBVar {

void ApplyMainMenuVisibility();

} // namespace TDBVar

namespace shell {

// The password form in its forced mode: the operator leaves it only with a
// non-empty password set, or when another workstation set one meanwhile;
// false then, and the operator must log in again with that one.
bool ForcePasswordChange();
// The main window's command "单位信息" (NAA).
void RunUnitCommand();
// The navigation page in the main window (shell/Navi).
void OpenNavigationPage();
// The warnings of the first login, in their order: the stock and validity
// reports, the warning windows whose switches are on, the sales daily report
// (shell/Menu/StartupWarnings.cpp).
void RunStartupWarnings();

} // namespace shell
