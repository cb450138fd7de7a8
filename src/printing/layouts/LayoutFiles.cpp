#include "printing/layouts/LayoutFiles.h"

#include "core/ports/Messages.h"
#include "core/records/TrSetup.h"
#include "platform/rpt/LayoutFile.h"
#include "platform/sys/Workstation.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

namespace printing::layouts {

namespace {

LayoutFolders& layoutFolderOverride() {
    static LayoutFolders folders;
    return folders;
}

// The workstation's copy of the layout; empty when it has none. Without a
// workstation folder (before start-up has set it) there is no copy: a bare
// relative name would be looked up in whatever the current folder is.
QString workstationCopy(const LayoutFolders& folders, const QString& name) {
    if (folders.workstation.isEmpty())
        return {};
    const QString path = folders.workstation + name;
    return QFileInfo(path).isFile() ? path : QString();
}

} // namespace

QString LayoutLoadError::message() const {
    return QStringLiteral("打印格式文件有误：") + path + '\n' + reason;
}

QString layoutFileName(const QString& formClass, const QString& layoutName) {
    return QStringLiteral("layouts/%1/%2.json").arg(formClass, layoutName);
}

LayoutFolders layoutFolders() {
    const LayoutFolders& set = layoutFolderOverride();
    if (!set.workstation.isEmpty() || !set.installed.isEmpty())
        return set;
    return {TrSetup.ProgramFolder, sys::sharedResourceFolder()};
}

void setLayoutFolders(const QString& workstation, const QString& installed) {
    layoutFolderOverride() = {workstation, installed};
}

std::variant<rpt::Report, LayoutLoadError> readLayoutFile(const QString& path) {
    if (!QFileInfo(path).isFile())
        return LayoutLoadError{path, QStringLiteral("找不到该文件。")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return LayoutLoadError{path, QStringLiteral("无法读取该文件：") + file.errorString()};
    // The reader refuses a layout larger than it takes; one byte more tells.
    // A bounded read reserves the whole bound first, so files within it are
    // read as they are.
    const QByteArray bytes =
        file.size() > rpt::maxLayoutBytes ? file.read(rpt::maxLayoutBytes + 1) : file.readAll();
    auto read = rpt::readLayout(bytes);
    if (const auto* error = std::get_if<rpt::LayoutError>(&read))
        return LayoutLoadError{path, error->message()};
    return std::move(std::get<rpt::Report>(read));
}

std::variant<rpt::Report, LayoutLoadError> loadLayout(const QString& formClass, const QString& layoutName) {
    const LayoutFolders folders = layoutFolders();
    const QString name = layoutFileName(formClass, layoutName);
    const QString own = workstationCopy(folders, name);
    return readLayoutFile(own.isEmpty() ? folders.installed + name : own);
}

std::optional<rpt::Report> loadLayoutOrSay(const QString& formClass, const QString& layoutName) {
    const LayoutFolders folders = layoutFolders();
    const QString name = layoutFileName(formClass, layoutName);
    if (const QString own = workstationCopy(folders, name); !own.isEmpty()) {
        auto read = readLayoutFile(own);
        if (auto* report = std::get_if<rpt::Report>(&read))
            return std::move(*report);
        // The shop's copy is damaged: say so, and print with the installed
        // layout rather than not at all.
        TMVars::ShowInfo(std::get<LayoutLoadError>(read).message());
    }
    auto read = readLayoutFile(folders.installed + name);
    if (auto* report = std::get_if<rpt::Report>(&read))
        return std::move(*report);
    TMVars::ShowInfo(std::get<LayoutLoadError>(read).message());
    return std::nullopt;
}

} // namespace printing::layouts
