#pragma once

class QWidget;

namespace shell {

// The three ways the login form is shown: at the program's start, for a
// change of operator, and as the lock screen.
enum class LoginUse { First, Relogin, Lock };

// Shows the login form modally; true when the operator logged in (or, for the
// lock screen, unlocked).
bool runLogin(LoginUse use, QWidget* parent = nullptr);

} // namespace shell
