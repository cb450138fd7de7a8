#pragma once

#include "core/ports/Bindings.h"
#include "core/ports/Messages.h"

#include <QStringList>

// The rights check as the program answers it, noted: every code asked is
// kept in `asked`; a code in `refused` shows the rights box and is refused.
// A fixture lists it after the base that resets the bindings.
class RecordingRights {
  public:
    RecordingRights() {
        bindings().rightCheck = [this](const QString& code) {
            asked << code;
            if (refused.contains(code)) {
                TMVars::ShowWarning(QStringLiteral("权限不够，请与超级管理员联系！"));
                return false;
            }
            return true;
        };
    }
    ~RecordingRights() { bindings().rightCheck = {}; }
    RecordingRights(const RecordingRights&) = delete;
    RecordingRights& operator=(const RecordingRights&) = delete;

    QStringList asked;
    QStringList refused;
};
