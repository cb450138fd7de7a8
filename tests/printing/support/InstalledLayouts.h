#pragma once

#include <QDir>
#include <QString>

namespace installedlayouts {

// The layouts as installed: the repository's share folder.
inline QString installedFolder() {
    return QDir(qEnvironmentVariable("ZQ_TEST_DATA") + "/../../share/zuqsoft").absolutePath() + "/";
}

} // namespace installedlayouts
