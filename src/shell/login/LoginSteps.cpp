/*
 * Links the login to the menu and to forms made by name: menu visibility, the forced password
 * change and the unit command.
 */
#include "shell/login/LoginSteps.h"

#include "core/ports/Bindings.h"
#include "platform/ui/Form.h"
#include "shell/Menu/MainMenu.h"

namespace TDBVar {

void ApplyMainMenuVisibility() {
    if (QMenuBar* bar = mainMenuBar())
        applyMenuVisibility(bar);
}

} // namespace TDBVar

namespace shell {

bool ForcePasswordChange() {
    std::unique_ptr<ui::Form> form = bindings().forms.create(QStringLiteral("TSetPassword_F"));
    if (!form) {
        logNotInstalled("passwordChange");
        // Without that form, the login goes on as if the password had changed.
        return true;
    }
    form->setProperty("Forced", true);
    form->showModal();
    return !form->property("ChangedElsewhere").toBool();
}

void RunUnitCommand() {
    runMenuItem("NAA");
}

} // namespace shell
