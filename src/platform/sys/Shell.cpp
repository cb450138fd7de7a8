#include "platform/sys/Shell.h"

#include "platform/sys/Files.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <unistd.h>

namespace sys {

namespace {

class DesktopShell final : public Shell {
  public:
    bool openUrl(const QString& target) override {
        const bool isLink = target.contains("://") || target.startsWith("mailto:", Qt::CaseInsensitive);
        return QDesktopServices::openUrl(isLink ? QUrl(target) : QUrl::fromLocalFile(target));
    }

    bool startDetached(const QString& program, const QStringList& arguments) override {
        keepOpenFilesFromChildren();
        return QProcess::startDetached(program, arguments);
    }

    bool copyFile(const QString& source, const QString& target) override {
        QString destination = target;
        if (QFileInfo(target).isDir())
            destination = target + '/' + QFileInfo(source).fileName();
        if (!QFileInfo(source).isFile())
            return false;
        // The target is replaced only by a complete copy: a failed copy (a full
        // disk, a read error) leaves it as it was.
        const QString partial = destination + ".copying";
        QFile::remove(partial);
        if (QFile::copy(source, partial) && renameOver(partial, destination))
            return true;
        QFile::remove(partial);
        return false;
    }
};

DesktopShell desktopShell;
Shell* currentShell = &desktopShell;

} // namespace

// Descriptors opened without "close on exec" (the database engine's among
// them) get it; this program keeps them open.
void keepOpenFilesFromChildren() {
    ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
}

Shell& shell() {
    return *currentShell;
}

void setShell(Shell* replacement) {
    currentShell = replacement ? replacement : &desktopShell;
}

} // namespace sys
