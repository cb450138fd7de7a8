/*
 * Keeps the main window's function panel text in step with the caption stored in TMVars state.
 * Each window call is skipped when mainWindow() returns null, while the state updates happen
 * regardless.
 */
#include "core/ports/FunctionCaption.h"

#include "core/ports/MainWindowPort.h"
#include "core/records/MVarsState.h"

namespace TDBVar {

namespace {

// Works on a copy, so the caller's caption keeps its spaces; for example "Sales Bill" is shown as
// "SalesBill".
QString shown(const QString& caption) {
    QString text = caption;
    return text.remove(' ');
}

void hideProgressBar(MainWindowPort* port) {
    port->setProgressVisible(false);
}

} // namespace

void SetFunctionCaption(const QString& caption) {
    TMVars::state().CurrentFunctionCaption = caption;
    ShowFunctionPanelText(shown(caption));
}

void ShowFunctionPanelText(const QString& text) {
    if (auto* port = mainWindow())
        port->setFunctionText(text);
}

void ClearFunctionCaption() {
    if (auto* port = mainWindow()) {
        port->setFunctionText(QString());
        hideProgressBar(port);
    }
}

void ClearFunctionCaptionIfEquals(const QString& caption) {
    auto* port = mainWindow();
    if (!port)
        return;
    // Compared in the spaceless form, because that is what SetFunctionCaption put on the panel.
    // The progress bar is hidden even when the text belongs to another caption.
    if (port->functionText() == shown(caption))
        port->setFunctionText(QString());
    hideProgressBar(port);
}

void LockMainFormRedraw() {
    if (auto* port = mainWindow())
        port->setRedrawLocked(true);
}

void UnlockMainFormRedraw() {
    if (auto* port = mainWindow())
        port->setRedrawLocked(false);
}

void SetReportFunctionCaption(const QString& caption) {
    // The stored and pending captions are cleared only while exactly one form is open. The report
    // caption is then shown as given, with its spaces kept.
    if (TMVars::state().OpenForms.size() == 1) {
        TMVars::state().CurrentFunctionCaption.clear();
        TMVars::state().PendingCaption.clear();
    }
    ShowFunctionPanelText(caption);
}

} // namespace TDBVar
