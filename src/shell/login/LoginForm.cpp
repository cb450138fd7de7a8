/*
 * Defines a runLogin that shows nothing and always returns true.
 */
#include "shell/login/LoginForm.h"

namespace shell {

bool runLogin(LoginUse, QWidget*) {
    return true;
}

} // namespace shell
