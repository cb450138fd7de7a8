/*
 * Notes each shell request as one line starting with open, start or copy. Only the copy acts, and
 * it removes any existing target first because QFile::copy does not overwrite.
 */
#include "support/RecordingShell.h"

#include <QFile>
#include <QFileInfo>

bool RecordingShell::openUrl(const QString& target) {
    requests << "open " + target;
    return true;
}

bool RecordingShell::startDetached(const QString& program, const QStringList& arguments) {
    requests << "start " + program + (arguments.isEmpty() ? QString() : ' ' + arguments.join(' '));
    return true;
}

bool RecordingShell::copyFile(const QString& source, const QString& target) {
    requests << "copy " + source + " -> " + target;
    QFile::remove(target);
    return QFile::copy(source, target);
}
