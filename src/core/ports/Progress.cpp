#include "core/ports/Progress.h"

#include "core/ports/MainWindowPort.h"
#include "core/records/DBVarState.h"
#include "platform/sys/Clock.h"
#include "platform/ui/WaitCursor.h"

namespace TDBVar {

namespace {

// Painting the whole main window takes milliseconds, so a loop that steps the
// bar once per row would spend most of its time painting. The window is
// painted at most this often; the bar and its text take every step, so the
// next paint shows the latest position.
constexpr qint64 repaintIntervalMs = 100;
// When the window was last painted in this run; -1 before the first step.
qint64 lastRepaintMs = -1;

void showAt(MainWindowPort* port, int position) {
    ui::showWaitCursor();
    port->setProgressVisible(true);
    port->setProgressPosition(position);
    port->setPercentText(QString::number(position) + '%');
    const qint64 now = sys::clock().msecsSinceEpoch();
    // A clock set back counts as due, or the bar would freeze until it caught up.
    if (lastRepaintMs < 0 || now - lastRepaintMs >= repaintIntervalMs || now < lastRepaintMs) {
        port->repaintNow();
        lastRepaintMs = now;
    }
}

LoginFormPort* upgradingLoginForm() {
    auto* port = loginForm();
    return state().LoginUpgrading && port && port->isShown() ? port : nullptr;
}

} // namespace

// The bar never runs past its end: a step that would pass it starts again.
void StepProgress(int delta) {
    auto* port = mainWindow();
    if (!port)
        return;
    const int next = port->progressPosition() + delta;
    showAt(port, next > 98 ? 2 : next);
}

void SetProgressPosition(int position) {
    if (auto* port = mainWindow())
        showAt(port, position);
}

void HideProgress() {
    lastRepaintMs = -1;
    if (auto* port = mainWindow()) {
        port->setProgressVisible(false);
        port->setProgressPosition(0);
    }
    ui::restoreCursor();
}

void StepLoginProgress(int delta) {
    auto* port = upgradingLoginForm();
    if (!port)
        return;
    ui::showWaitCursor();
    if (!port->hintShown())
        port->setFormHeight(251);
    port->setProgressVisible(true);
    const int next = port->progressPosition() + delta;
    port->setProgressPosition(next > 97 ? 99 : next);
    port->repaintNow();
}

void ShowLoginUpdateHint(const QString& what) {
    auto* port = upgradingLoginForm();
    if (!port)
        return;
    ui::showWaitCursor();
    port->setFormHeight(272);
    port->showHint(QStringLiteral("正在更新 ") + what + QStringLiteral(",请耐心等待..."));
    port->repaintNow();
}

void HideLoginProgress() {
    if (auto* port = loginForm()) {
        port->setProgressVisible(false);
        port->setProgressPosition(0);
    }
    ui::restoreCursor();
}

} // namespace TDBVar
