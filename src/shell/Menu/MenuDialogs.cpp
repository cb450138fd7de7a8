/*
 * Runs three dialog-backed menu commands: the cashier shift change, the SQL console and the
 * cashier desk. Each one creates its form by class name through createMenuDialog, sets it up
 * through properties and named child widgets, shows it modally and reads results back from form
 * properties. A null form has already been reported inside createMenuDialog, so the commands just
 * return false. Every form is held by a unique_ptr and is destroyed when its command returns.
 */
#include "shell/Menu/MenuDialogs.h"

#include "core/dialogs/ChildForm.h"
#include "core/ports/Bindings.h"
#include "core/ports/Messages.h"
#include "core/records/Operator.h"
#include "core/services/ClientServices.h"
#include "platform/ui/Form.h"
#include "shell/Menu/MainMenu.h"
#include "shell/Menu/MenuTable.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// A dialog of a subsystem not built yet answers with the one information box.
std::unique_ptr<ui::Form> createMenuDialog(const char* formClass) {
    std::unique_ptr<ui::Form> form = bindings().forms.create(QString::fromLatin1(formClass));
    // The missing form is reported here, once, so callers only test for null and return false.
    if (!form)
        reportNotInstalled();
    return form;
}

// The desk's title stands 60 pixels right of its exit button.
void placeCashierTitle(QWidget* desk) {
    auto* title = desk->findChild<QWidget*>(QStringLiteral("lPosSaleTitle"));
    auto* exit = desk->findChild<QWidget*>(QStringLiteral("btnExit"));
    if (title && exit)
        title->move(exit->x() + exit->width() + 60, 13);
}

// True once the prompt in the mode was answered rightly; an empty hint keeps
// the prompt's own.
bool passedPasswordPrompt(int mode, const QString& hint) {
    const std::unique_ptr<ui::Form> prompt = createMenuDialog("TOnlyInputPWD_F");
    if (!prompt)
        return false;
    prompt->setProperty("PwdMode", mode);
    // PwdOK is cleared first, so a prompt that closes without the form setting it counts as
    // failed.
    prompt->setProperty("PwdOK", false);
    auto* label = prompt->findChild<QLabel*>("lHint");
    if (label && !hint.isEmpty())
        label->setText(hint);
    prompt->showModal();
    return prompt->property("PwdOK").toBool();
}

} // namespace

bool runCashierShiftChange(const QString& caption, const QString& dateText) {
    // When this returns true, no dialog is created and the command gives false.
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
    // This runs only after a confirmed handover, once the modal loop has ended.
    runMenuItem("NReLog");
    return true;
}

bool runSqlConsole() {
    // The console writes any table on the program's own connection: it is the
    // administrator's, who proves to be at the keyboard by the password.
    if (TsOperator.Operator_ID != QLatin1String("ADMIN")) {
        TMVars::ShowInfo(QStringLiteral("对不起，只有以超级管理员登录才能使用此功能！"));
        return false;
    }
    // The check short-circuits, so the mode 1 prompt appears only after the mode 2 prompt has
    // passed.
    if (!passedPasswordPrompt(2, QStringLiteral("input password!")) || !passedPasswordPrompt(1, {}))
        return false;
    const std::unique_ptr<ui::Form> console = createMenuDialog("TSqlFix_F");
    if (!console)
        return false;
    console->showModal();
    return true;
}

bool runCashierDesk() {
    using P = MenuPreset;
    // OutKind is set to 'N' before the form exists, the same out kind the menu table gives the NBD
    // row.
    TDBVar::openKinds().OutKind = QLatin1Char('N');
    const std::unique_ptr<ui::Form> desk = createMenuDialog("TOutMemo_F");
    if (!desk)
        return false;
    // These are the NBD row's presets plus PosMode; the list ends by clicking btnAdd.
    applyMenuPresets(desk.get(), {{P::Property, "PosMode", "Y"},
                                  {P::Hide, "lRetireHint"},
                                  {P::Property, "BillType", "1"},
                                  {P::Click, "btnAdd"}});
    desk->setWindowFlag(Qt::FramelessWindowHint);
    desk->setWindowState(Qt::WindowMaximized);
    // These presets are applied after the window has been made frameless and maximized.
    applyMenuPresets(desk.get(), {{P::Call, "SetPosFace"},
                                  {P::Show, "pCharge"},
                                  {P::Show, "lPosSaleTitle"},
                                  {P::Show, "NPosFaceSet"}});
    placeCashierTitle(desk.get());
    TDBVar::EnsureWalkInClient();
    auto* client = desk->findChild<QLineEdit*>(QStringLiteral("eClient_ID2"));
    auto* clientName = desk->findChild<QLineEdit*>(QStringLiteral("eClient_Name"));
    // The client defaults only when the form left the field empty; the name is filled only if its
    // edit exists.
    if (client && client->text().isEmpty()) {
        client->setText(QStringLiteral("gr001"));
        if (clientName)
            clientName->setText(QStringLiteral("普通个人客户"));
    }
    applyMenuPresets(desk.get(), {{P::Call, "ApplyPosFaceSet"}});
    desk->showModal();
    return true;
}
