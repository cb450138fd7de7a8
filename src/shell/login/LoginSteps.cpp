#include "shell/login/LoginSteps.h"

#include "core/ports/Bindings.h"
#include "shell/Menu/MainMenu.h"

namespace TDBVar {

void ApplyMainMenuVisibility() {
    if (QMenuBar* bar = mainMenuBar())
        applyMenuVisibility(bar);
}

} // namespace TDBVar

namespace shell {

void ForcePasswordChange() {
    logNotInstalled("passwordChange");
}

void RunUnitCommand() {
    runMenuItem("NAA");
}

} // namespace shell
