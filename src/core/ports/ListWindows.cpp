#include "core/ports/ListWindows.h"

#include "core/ports/Bindings.h"
#include "core/records/CodeResult.h"

namespace TDBVar {

// The pick windows arrive with a later subsystem; until then the user learns
// why nothing opens, and the choice stays empty.

void ShowListChoice(const QString& caption, const QStringList& items, const QString&) {
    ListWindows* windows = bindings().listWindows;
    if (windows && windows->listChoiceShowing())
        return;
    TCodeResult.crFields[0].clear();
    if (windows)
        windows->showListChoice(caption, items);
    else
        reportNotInstalled();
}

void ShowHistoryList(const QString& caption, const QStringList& items, const QString& fileName,
                     const QString& preselection) {
    ListWindows* windows = bindings().listWindows;
    if (windows && windows->historyListShowing())
        return;
    TCodeResult.crFields[0].clear();
    if (windows)
        windows->showHistoryList(caption, items, fileName, qMax(0, items.indexOf(preselection)));
    else
        reportNotInstalled();
}

} // namespace TDBVar
