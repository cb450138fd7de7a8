/*
 * Saves and offers input histories of edit fields, in one file per field. Plain histories are line
 * lists that are rewritten with the newest entry first. Keyed histories are ';'-terminated lists
 * kept under a key in the "ini" section. Both pick functions show the list through
 * ShowHistoryList, then copy the first field of TCodeResult, trimmed, into the edit when it is not
 * empty.
 */
#include "core/controls/EditHistory.h"

#include "core/ports/ListWindows.h"
#include "core/records/CodeResult.h"
#include "core/workstation/TextFiles.h"
#include "platform/sys/IniFile.h"
#include "platform/text/Trim.h"

#include <QLineEdit>

namespace TDBVar {

namespace {

const QString pickCaption = QStringLiteral("请选择...");
const QString keyedSection = QStringLiteral("ini");

QString historyFile(const QLineEdit* edit) {
    // Drops the object name's first letter, so an edit named "eRemark" passes "Remark".
    return TMVars::EmdPath(edit->objectName().mid(1));
}

QStringList readPlainHistory(const QString& fileName) {
    QString content;
    if (!TMVars::ReadTextFile(fileName, content))
        return {};
    QStringList lines = content.split('\n');
    lines.removeLast(); // after the last line's "\n"
    return lines;
}

QString readKeyed(const QString& fileName, const QString& key) {
    sys::IniFile ini(fileName);
    ini.load();
    return ini.value(keyedSection, key, QString());
}

void takeChoice(QLineEdit* edit) {
    // An empty first field means nothing was chosen, so the edit keeps its text.
    if (!TCodeResult.crFields[0].isEmpty())
        edit->setText(text::trim(TCodeResult.crFields[0]));
}

} // namespace

void SaveEditHistory(QLineEdit* edit) {
    const QString entry = text::trim(edit->text());
    if (edit->isHidden() || entry.isEmpty())
        return;
    const QString fileName = historyFile(edit);
    QStringList lines = readPlainHistory(fileName);
    // Each text is kept once: saving "abc" over the lines x and ABC gives the list abc, x.
    lines.removeIf([&](const QString& line) { return line.compare(entry, Qt::CaseInsensitive) == 0; });
    lines.prepend(entry);
    TMVars::WriteLineToFile(lines.join('\n'), fileName);
}

void PickEditHistory(QLineEdit* edit) {
    const QString fileName = historyFile(edit);
    ShowHistoryList(pickCaption, readPlainHistory(fileName), fileName, edit->text());
    takeChoice(edit);
}

void SaveKeyedEditHistory(QLineEdit* edit, const QString& key) {
    const QString entry = text::trim(edit->text());
    if (text::trim(key).isEmpty() || entry.isEmpty())
        return;
    const QString fileName = historyFile(edit);
    sys::IniFile ini(fileName);
    ini.load();
    QString value = ini.value(keyedSection, key, QString());
    // Wrapping in ';' matches whole entries only. With value "ab;c;", the entry "b" is not found
    // in ";ab;c;" and is appended at the end.
    if (!(';' + value).contains(';' + entry + ';'))
        value += entry + ';';
    ini.setValue(keyedSection, key, value);
    ini.save();
}

void PickKeyedEditHistory(QLineEdit* edit, const QString& key) {
    if (text::trim(key).isEmpty())
        return;
    // Clearing first means the list opens with no current text, and a pick with no choice leaves
    // the field empty.
    edit->clear();
    const QString fileName = historyFile(edit);
    QStringList entries = readKeyed(fileName, key).split(';');
    entries.removeLast(); // only the pieces before a ";" are entries
    ShowHistoryList(pickCaption, entries, fileName, edit->text());
    takeChoice(edit);
}

} // namespace TDBVar
