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
// non-empty password set.
void ForcePasswordChange();
// The main window's command "单位信息" (NAA).
void RunUnitCommand();
void OpenNavigationPage();
void RunStartupWarnings();

} // namespace shell
