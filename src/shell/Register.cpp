/*
 * Fills the shared bindings for the shell: the operator right check, the menu, three forms built
 * fresh by factories under the names each can be asked for, and the pick dialogs.
 */
#include "shell/Register.h"

#include "core/ports/Bindings.h"
#include "shell/Menu/MainMenu.h"
#include "shell/Operator/Operator.h"
#include "shell/PickDialogs/PickDialogs.h"
#include "shell/SetPassword/SetPassword.h"
#include "shell/rights/Rights.h"
#include "shell/sGroupPower/sGroupPower.h"

void registerShell() {
    bindings().rightCheck = shell::checkOperatorRight;
    registerMenu();
    bindings().forms.add({"Operator_F", "TOperator_F"}, [] { return std::make_unique<TOperator_F>(); });
    bindings().forms.add({"sGroupPower_F", "TsGroupPower_F"},
                         [] { return std::make_unique<TsGroupPower_F>(); });
    bindings().forms.add({"TSetPassword_F"}, [] { return std::make_unique<TSetPassword_F>(); });
    registerPickDialogs();
}
