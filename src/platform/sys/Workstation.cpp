/*
 * Derives folder and file paths from the executable's name, environment variables and the
 * installation's location. Only workstationFolder touches the disk, where it creates its folder.
 */
#include "platform/sys/Workstation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace sys {

QString productCodeFromPath(const QString& executablePath) {
    const QString name = QFileInfo(executablePath).fileName();
    const qsizetype dot = name.indexOf('.');
    // The cut is at the first dot, so "app.tar.gz" gives "app".
    return dot < 0 ? name : name.left(dot);
}

QString workstationFolder(const QString& productCode) {
    QString folder = qEnvironmentVariable("ZUQSOFT_HOME");
    if (folder.isEmpty()) {
        QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
        if (dataHome.isEmpty())
            dataHome = QDir::homePath() + "/.local/share";
        folder = dataHome + "/zuqsoft/" + productCode;
    }
    QDir().mkpath(folder);
    if (!folder.endsWith('/'))
        folder += '/';
    return folder;
}

QString sharedResourceFolder() {
    // cleanPath resolves the "..", so "/opt/app/bin" gives "/opt/app/share/zuqsoft/".
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/zuqsoft") + '/';
}

QString resourcePath(const QString& workstationFolder, const QString& name) {
    // The workstation folder is tried first, so a local copy takes the place of the installed
    // resource.
    for (const QString& folder : {workstationFolder, sharedResourceFolder()}) {
        const QString path = folder + name;
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

} // namespace sys
