#pragma once

#include <functional>

class QWidget;

namespace shell {

// The three ways the login form is shown: at the program's start, for a
// change of operator, and as the lock screen.
enum class LoginUse { First, Relogin, Lock };

// Shows the login form modally; true when the operator logged in (or, for the
// lock screen, unlocked).
bool runLogin(LoginUse use, QWidget* parent = nullptr);

// Makes and returns the main window at the first login; it must also be the
// main-window port. The program's start-up sets it before the first login.
void setMainWindowMaker(std::function<QWidget*()> maker);
QWidget* makeMainWindow();

} // namespace shell
