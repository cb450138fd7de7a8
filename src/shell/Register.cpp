#include "shell/Register.h"

#include "core/ports/Bindings.h"
#include "shell/Menu/MainMenu.h"
#include "shell/PickDialogs/PickDialogs.h"
#include "shell/rights/Rights.h"

void registerShell() {
    bindings().rightCheck = shell::checkOperatorRight;
    registerMenu();
    registerPickDialogs();
}
