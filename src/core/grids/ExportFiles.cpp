/*
 * Helpers shared by the spreadsheet writers: choosing the target file, saving with error
 * reporting, the closing message, the cell styles, the conversion of screen widths and a wait
 * cursor held for a scope.
 */
#include "core/grids/ExportFiles.h"

#include "core/ports/Messages.h"
#include "core/records/TrSetup.h"
#include "platform/sys/Clock.h"
#include "platform/ui/FileDialogPort.h"
#include "platform/ui/MessagePort.h"
#include "platform/ui/WaitCursor.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace TMVars {

QString AskExportFileName(const QString& defaultFileName) {
    ui::SaveFileRequest request;
    request.folder = TrSetup.UserFolder;
    request.fileName = defaultFileName;
    request.filter = QStringLiteral("Excel文件(*.xlsx)");
    request.defaultSuffix = QStringLiteral("xlsx");
    const QString fileName = ui::fileDialogs().saveFileName(request);
    if (fileName.isEmpty())
        return {};
    // Only a No to the overwrite question gives an empty name, the same as a cancelled dialog.
    if (QFileInfo::exists(fileName) && AskYesNo("文件已存在，确实要覆盖吗？") == ui::AnswerNo)
        return {};
    return fileName;
}

bool SaveWorkbook(office::XlsxWriter& writer, const QString& fileName) {
    QString reason;
    if (writer.save(&reason))
        return true;
    ShowError("文件保存失败：" + fileName + "\r\n" + reason);
    return false;
}

void ShowSaved(const QString& message, int cutCells) {
    QStringList lines;
    if (!message.isEmpty())
        lines << message;
    // The count of cut cells fills %1 and the writer's cellTextLimit fills both %2 places.
    if (cutCells > 0)
        lines << QStringLiteral("%1个单元格的内容超过%2个字符，已截断为%2个字符。")
                     .arg(cutCells)
                     .arg(office::XlsxWriter::cellTextLimit);
    if (!lines.isEmpty())
        ShowInfo(lines.join("\r\n"));
}

office::CellStyle SongStyle(double size, bool bold) {
    office::CellStyle style;
    style.fontName = QStringLiteral("宋体");
    style.fontSize = size;
    style.bold = bold;
    return style;
}

office::CellStyle BoxedStyle(double size, bool bold) {
    office::CellStyle style = SongStyle(size, bold);
    style.border = true;
    style.wrap = true;
    return style;
}

double SheetColumnWidth(int pixels) {
    // Adding 2 before the integer division rounds a little upward. For example, 48 pixels give
    // 50/5 = 10, and 203 pixels give 41, which is clamped to 40.
    return std::clamp((pixels + 2) / 5, 10, 40);
}

// The constructor and destructor pair the wait cursor with its restore, so any way out of the
// scope restores the cursor.
BusyCursor::BusyCursor() {
    ui::showWaitCursor();
}

BusyCursor::~BusyCursor() {
    ui::restoreCursor();
}

QString PrintTimeText() {
    return sys::clock().now().toString(QStringLiteral("HH:mm:ss"));
}

} // namespace TMVars
