#pragma once

#include <QString>
#include <QStringList>

// The two pick windows of the system: the single-list choice and the
// searchable history list. They are built with the main window's subsystem,
// which binds them (bindings().listWindows); each leaves the chosen line in crFields[0].
namespace TDBVar {

class ListWindows {
  public:
    virtual ~ListWindows() = default;
    virtual bool listChoiceShowing() const = 0;
    virtual void showListChoice(const QString& caption, const QStringList& items) = 0;
    virtual bool historyListShowing() const = 0;
    // The window edits and saves the list in the file itself.
    virtual void showHistoryList(const QString& caption, const QStringList& items, const QString& fileName,
                                 int selectedIndex) = 0;
};

// Shows the choice modally; the chosen entry comes back in crFields[0]
// (emptied first). The preselection is not used. Does nothing while the
// window is already showing.
void ShowListChoice(const QString& caption, const QStringList& items, const QString& preselection);
// Shows the history list modally with the preselection's entry selected (the
// first entry when it is not in the list).
void ShowHistoryList(const QString& caption, const QStringList& items, const QString& fileName,
                     const QString& preselection);

} // namespace TDBVar
