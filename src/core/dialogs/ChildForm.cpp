/*
 * Gives the main window's child windows their shared behaviour and keeps the list of open ones in
 * TMVars::state().OpenForms. The opener lists a window with RegisterChildForm, and each activation
 * pushes the window's caption to the function panel. formClose removes the list entry, clears the
 * panel and saves the grid layouts that LoadGridLayouts restored. Name lookups ignore letter case,
 * and WarnOtherChildFormsOpen reads the same list to hold back commands that need every other
 * window closed.
 */
#include "core/dialogs/ChildForm.h"

#include "core/grids/GridLayouts.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Messages.h"
#include "core/records/MVarsState.h"
#include "platform/grid/DataGrid.h"

#include <QEvent>

ChildForm::ChildForm(const QString& instanceName, QWidget* parent)
    : ui::Form(parent), instanceName_(instanceName) {
    setObjectName(instanceName);
    // The window is deleted once it has closed, which is why formClose takes its entry out of
    // OpenForms.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(TMVars::state().PendingCaption);
}

void ChildForm::LoadGridLayouts(const QList<int>& gridNumbers) {
    for (int number : gridNumbers) {
        if (auto* grid = findChild<grid::DataGrid*>(QStringLiteral("dxDBGrid%1").arg(number)))
            TMVars::LoadGridLayout(*grid);
    }
}

// Only the grids whose layout was loaded have a layout file to keep.
void ChildForm::SaveGridLayouts() {
    for (grid::DataGrid* grid : findChildren<grid::DataGrid*>()) {
        if (!grid->layoutFile.isEmpty())
            TMVars::SaveGridLayout(*grid);
    }
}

void ChildForm::FormActivate() {
    TDBVar::SetFunctionCaption(windowTitle());
}

bool ChildForm::event(QEvent* event) {
    // Runs before the event is passed on, so the caption is refreshed on every activation, not
    // only the first.
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return ui::Form::event(event);
}

// The window leaves the open list first: a layout that cannot be saved
// must not leave a closed window blocking the commands that need all closed.
void ChildForm::formClose() {
    TMVars::RemoveOpenFormName(instanceName_);
    TDBVar::ClearFunctionCaption();
    SaveGridLayouts();
}

namespace TMVars {

void RegisterChildForm(ChildForm* form) {
    state().OpenForms.append({form->instanceName(), form});
}

void RemoveOpenFormName(const QString& name) {
    QList<OpenForm>& forms = state().OpenForms;
    for (qsizetype i = 0; i < forms.size(); ++i) {
        // Only the first match is removed, so a name listed twice needs two calls.
        if (forms[i].name.compare(name, Qt::CaseInsensitive) == 0) {
            forms.removeAt(i);
            return;
        }
    }
}

ChildForm* FindChildForm(const QString& name) {
    for (const OpenForm& form : state().OpenForms) {
        if (form.name.compare(name, Qt::CaseInsensitive) == 0)
            return qobject_cast<ChildForm*>(form.window);
    }
    return nullptr;
}

} // namespace TMVars

namespace TDBVar {

bool WarnOtherChildFormsOpen() {
    const QList<TMVars::OpenForm>& forms = TMVars::state().OpenForms;
    // Example: open windows SysIni_F and Sales give true; only sysini_f, in any letter case, gives
    // false; an empty list gives false.
    const bool others = std::any_of(forms.begin(), forms.end(), [](const TMVars::OpenForm& form) {
        return form.name.compare(QLatin1String("SysIni_F"), Qt::CaseInsensitive) != 0;
    });
    if (others)
        TMVars::ShowInfo(QStringLiteral("请先关闭其它所有子窗体，然后再执行此功能！"));
    return others;
}

} // namespace TDBVar
