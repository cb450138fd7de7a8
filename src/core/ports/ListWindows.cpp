#include "core/ports/ListWindows.h"

#include "core/records/CodeResult.h"
#include "core/ports/Messages.h"

namespace TDBVar {

namespace {

ListWindows* windows = nullptr;

// The pick windows arrive with a later subsystem; until then the user learns
// why nothing opens, and the choice stays empty.
bool windowsMissing() {
    if (windows)
        return false;
    TMVars::ShowInfo(QStringLiteral("选择窗口尚未安装"));
    return true;
}

} // namespace

void setListWindows(ListWindows* newWindows) { windows = newWindows; }

void ShowListChoice(const QString& caption, const QStringList& items, const QString&) {
    if (windows && windows->listChoiceShowing())
        return;
    TCodeResult.crFields[0].clear();
    if (!windowsMissing())
        windows->showListChoice(caption, items);
}

void ShowHistoryList(const QString& caption, const QStringList& items, const QString& fileName,
                     const QString& preselection) {
    if (windows && windows->historyListShowing())
        return;
    TCodeResult.crFields[0].clear();
    if (!windowsMissing())
        windows->showHistoryList(caption, items, fileName, qMax(0, items.indexOf(preselection)));
}

} // namespace TDBVar
