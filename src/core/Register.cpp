/*
 * Installs two core factories in bindings(). One is a modal password prompt in mode 'S' that
 * returns ResultFlag after it closes. The other is a plain ChildForm, registered with TMVars, for
 * a given form name.
 */
#include "core/Register.h"

#include "core/dialogs/ChildForm.h"
#include "core/dialogs/InputPwd.h"
#include "core/ports/Bindings.h"

void registerCore() {
    Bindings& b = bindings();
    b.saPasswordPrompt = [](const std::function<bool(const QString&)>& check) {
        TInputPwd_F prompt;
        prompt.Mode = 'S';
        prompt.CheckSaPassword = check;
        prompt.showModal();
        return prompt.ResultFlag;
    };
    b.placeholderForm = [](const QString& name) -> std::unique_ptr<ui::Form> {
        auto form = std::make_unique<ChildForm>(name);
        TMVars::RegisterChildForm(form.get());
        return form;
    };
}
