#include "shell/login/LoginSteps.h"

#include "core/ports/Bindings.h"

namespace TDBVar {

void ApplyMainMenuVisibility() {
    logNotInstalled("mainMenuVisibility");
}

} // namespace TDBVar

namespace shell {

void ForcePasswordChange() {
    logNotInstalled("passwordChange");
}

void RunUnitCommand() {
    logNotInstalled("NAA");
}

void OpenNavigationPage() {
    logNotInstalled("navigationPage");
}

void RunStartupWarnings() {
    logNotInstalled("startupWarnings");
}

} // namespace shell
