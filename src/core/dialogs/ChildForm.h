#pragma once

#include "platform/ui/Form.h"

#include <QList>

// The base of every child window of the main window: it takes the pending
// caption when created, shows its caption as the function caption when
// activated, and on close saves its grid layouts, leaves the list of open
// windows, clears the function panel and frees itself.
class ChildForm : public ui::Form {
    Q_OBJECT
  public:
    ChildForm(const QString& instanceName, QWidget* parent = nullptr);

    const QString& instanceName() const { return instanceName_; }
    // The opener's step: restores the saved layouts of the grids "dxDBGrid<n>"
    // for the numbers given; those grids save theirs when the window closes.
    void LoadGridLayouts(const QList<int>& gridNumbers);
    // The activation handler; the main window's child area calls it too.
    void FormActivate();

  protected:
    bool event(QEvent* event) override;
    void formClose() override;

  private:
    void SaveGridLayouts();

    QString instanceName_;
};

// The open child windows (TMVars::state().OpenForms) by instance name (letter case ignored).
namespace TMVars {

// The opener's last step: the window is listed under its instance name.
void RegisterChildForm(ChildForm* form);
// Deletes the first equal name; a missing one is ignored.
void RemoveOpenFormName(const QString& name);
// The open window of that name, or null.
ChildForm* FindChildForm(const QString& name);

} // namespace TMVars

namespace TDBVar {

// True (after telling the user) while child windows other than the system
// settings window are open; the callers then stop.
bool WarnOtherChildFormsOpen();

} // namespace TDBVar
