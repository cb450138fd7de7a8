#include "platform/sys/Shell.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace sys {

namespace {

class DesktopShell final : public Shell {
  public:
    bool openUrl(const QString& target) override {
        const bool isLink = target.contains("://") || target.startsWith("mailto:", Qt::CaseInsensitive);
        return QDesktopServices::openUrl(isLink ? QUrl(target) : QUrl::fromLocalFile(target));
    }

    bool startDetached(const QString& program, const QStringList& arguments) override {
        return QProcess::startDetached(program, arguments);
    }

    bool copyFile(const QString& source, const QString& target) override {
        QString destination = target;
        if (QFileInfo(target).isDir())
            destination = target + '/' + QFileInfo(source).fileName();
        if (!QFileInfo(source).isFile())
            return false;
        if (QFileInfo::exists(destination) && !QFile::remove(destination))
            return false;
        return QFile::copy(source, destination);
    }
};

DesktopShell desktopShell;
Shell* current = &desktopShell;

} // namespace

Shell& shell() {
    return *current;
}

void setShell(Shell* replacement) {
    current = replacement ? replacement : &desktopShell;
}

} // namespace sys
