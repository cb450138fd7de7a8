#pragma once

#include <QString>

// The progress bars of long runs: the main window's, and the login form's
// while the schema is upgraded at login.
namespace TDBVar {

// Advances the main bar by delta, starting again at 2 when it would pass 98,
// with the hourglass cursor. The main window is painted at once on the first
// step of a run and then at most every 100 ms of the clock.
void StepProgress(int delta);
void SetProgressPosition(int position);
// Ends every progress run: the bar hidden and back at 0, the normal cursor.
void HideProgress();

// Hides the main bar however the run it guards ends.
class ProgressRun {
  public:
    ProgressRun() = default;
    ~ProgressRun() { HideProgress(); }
    ProgressRun(const ProgressRun&) = delete;
    ProgressRun& operator=(const ProgressRun&) = delete;
};

// The login form's bar, only during the login-time upgrade: advances by delta
// and stays at 99 once it would pass 97.
void StepLoginProgress(int delta);
// Shows "正在更新 " + what + ",请耐心等待..." on the login form.
void ShowLoginUpdateHint(const QString& what);
void HideLoginProgress();

} // namespace TDBVar
