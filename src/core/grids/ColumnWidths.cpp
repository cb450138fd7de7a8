/*
 * Saves and restores grid column widths in "ACol.ini" in the program folder, with one section per
 * form and one key per column made of "i" plus the field name. Saving merges into the existing
 * file, so the sections of other forms survive.
 */
#include "core/grids/ColumnWidths.h"

#include "core/ports/Messages.h"
#include "core/records/TrSetup.h"
#include "platform/sys/IniFile.h"
#include "platform/ui/MessagePort.h"

namespace TDBVar {

namespace {
QString AColPath() {
    return TrSetup.ProgramFolder + "ACol.ini";
}
} // namespace

bool SaveColumnWidths(const QString& section, const QList<EntryColumn>& columns) {
    if (TMVars::AskYesNo(
            "确实要保存当前各列的宽度吗？\r\n下次启动本界面时，将以当前保存的列宽来显示各列的宽度。"
            "\r\n注：通过鼠标拖动两列的中间可改变列宽") != ui::AnswerYes)
        return false;
    sys::IniFile ini(AColPath());
    // Loading first keeps every other section and key in the file when it is written back.
    if (ini.exists())
        ini.load();
    for (const EntryColumn& column : columns) {
        if (column.width > 0)
            ini.setValue(section, "i" + column.field, QString::number(column.width));
    }
    if (!ini.save()) {
        TMVars::ShowError("无法写入文件" + AColPath());
        return false;
    }
    TMVars::ShowInfo("列宽保存完毕！");
    return true;
}

void LoadColumnWidths(const QString& section, QList<EntryColumn>& columns) {
    sys::IniFile ini(AColPath());
    if (!ini.exists() || !ini.load())
        return;
    for (EntryColumn& column : columns) {
        const int saved = ini.value(section, "i" + column.field, "0").toInt();
        // A missing or zero key reads as 0 and leaves the width unchanged, and a hidden column
        // keeps its -1.
        if (saved > 0 && column.width != -1)
            column.width = saved;
    }
}

} // namespace TDBVar
