#include "shell/Menu/MenuDialogs.h"

#include "core/dialogs/ChildForm.h"
#include "core/ports/Bindings.h"
#include "platform/ui/Form.h"
#include "shell/Menu/MainMenu.h"

#include <QLabel>

namespace {

// A dialog of a subsystem not built yet answers with the one information box.
std::unique_ptr<ui::Form> createMenuDialog(const char* formClass) {
    std::unique_ptr<ui::Form> form = bindings().forms.create(QString::fromLatin1(formClass));
    if (!form)
        reportNotInstalled();
    return form;
}

} // namespace

bool runCashierShiftChange(const QString& caption, const QString& dateText) {
    if (TDBVar::WarnOtherChildFormsOpen())
        return false;
    const std::unique_ptr<ui::Form> dialog = createMenuDialog("TChangeCasher_F");
    if (!dialog)
        return false;
    dialog->setWindowTitle(caption);
    if (auto* panel = dialog->findChild<QLabel*>("StatusPanel0"))
        panel->setText(dateText);
    dialog->showModal();
    if (!dialog->property("ShiftChanged").toBool())
        return false;
    runMenuItem("NReLog");
    return true;
}

bool runSqlConsole() {
    const std::unique_ptr<ui::Form> prompt = createMenuDialog("TOnlyInputPWD_F");
    if (!prompt)
        return false;
    prompt->setProperty("PwdMode", 2);
    prompt->setProperty("PwdOK", false);
    if (auto* hint = prompt->findChild<QLabel*>("lHint"))
        hint->setText("input password!");
    prompt->showModal();
    if (!prompt->property("PwdOK").toBool())
        return false;
    const std::unique_ptr<ui::Form> console = createMenuDialog("TSqlFix_F");
    if (!console)
        return false;
    console->showModal();
    return true;
}
