#pragma once

#include "platform/sys/Shell.h"

#include <QStringList>

// A shell for tests: records each request as one line and does nothing else
// (copies are really made, so callers see their effect).
class RecordingShell final : public sys::Shell {
  public:
    RecordingShell() { sys::setShell(this); }
    ~RecordingShell() override { sys::setShell(nullptr); }

    bool openUrl(const QString& target) override;
    bool startDetached(const QString& program, const QStringList& arguments) override;
    bool copyFile(const QString& source, const QString& target) override;

    QStringList requests;
};
