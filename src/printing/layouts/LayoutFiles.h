#pragma once

#include "platform/rpt/Report.h"

#include <QString>

#include <optional>
#include <variant>

// The built-in document layouts are files of the report engine's layout format
// under "layouts/<form class>/<layout>.json" of the installation's resource
// folder (share/zuqsoft/). A copy at the same place under the workstation
// folder takes precedence, so a shop can move a column to fit its paper
// without a new program. A layout is read afresh for every print.
namespace printing::layouts {

// Why a layout file could not be used: the file and the reason.
struct LayoutLoadError {
    QString path;
    QString reason;

    // "打印格式文件有误：" + the path + the reason, as the user is told.
    QString message() const;
};

// "layouts/<formClass>/<layoutName>.json"
QString layoutFileName(const QString& formClass, const QString& layoutName);

// The folders a layout is looked for in, each with a trailing "/"; by default
// the workstation folder (TrSetup.ProgramFolder) and the installation's
// resource folder.
struct LayoutFolders {
    QString workstation;
    QString installed;
};
LayoutFolders layoutFolders();
// Tests point both elsewhere; empty texts return to the defaults.
void setLayoutFolders(const QString& workstation, const QString& installed);

// The layout file at the path, whole, or why not (missing, unreadable, damaged
// or not a layout).
std::variant<rpt::Report, LayoutLoadError> readLayoutFile(const QString& path);

// The layout from the workstation copy when there is one, else from the
// installation; the error names the file that was tried.
std::variant<rpt::Report, LayoutLoadError> loadLayout(const QString& formClass, const QString& layoutName);

// As loadLayout, telling the user of a file that cannot be used. A workstation
// copy that cannot be used is reported and the installed layout printed
// instead; when the installed layout is missing or damaged too, nothing.
std::optional<rpt::Report> loadLayoutOrSay(const QString& formClass, const QString& layoutName);

} // namespace printing::layouts
