/*
 * Holds a settings file as its decoded lines and edits them in place, so lines it does not touch
 * keep their text and order. Lookups and edits first find the section's line range with
 * sectionRange, then the key's line inside that range with keyLine. Changes stay in memory until
 * save writes every line back as UTF-8.
 */
#include "platform/sys/IniFile.h"

#include "platform/text/Gbk.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace sys {

namespace {

// A header is a line that begins with "[" and runs up to its first "]". So "[ Main ]x" gives
// "Main", and a line without "]" is no header.
std::optional<QString> sectionName(const QString& line) {
    const QString t = line.trimmed();
    if (!t.startsWith('['))
        return std::nullopt;
    const qsizetype close = t.indexOf(']');
    if (close < 0)
        return std::nullopt;
    return t.mid(1, close - 1).trimmed();
}

bool isComment(const QString& line) {
    const QString t = line.trimmed();
    return t.startsWith(';') || t.startsWith('#');
}

} // namespace

IniFile::IniFile(QString path) : path_(std::move(path)) {}

bool IniFile::exists() const {
    return QFileInfo(path_).isFile();
}

bool IniFile::load() {
    // Cleared before opening, so a failed read leaves empty content rather than the previous
    // file's lines.
    lines_.clear();
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    lines_ = text::decodeLines(file.readAll());
    return true;
}

bool IniFile::save() const {
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes;
    for (const QString& line : lines_)
        bytes += line.toUtf8() + '\n';
    // A failed write or flush (a full disk) must keep the old file: committing
    // would replace it with a truncated one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// Only the first matching header counts, and its range ends at the next header of any name. The
// lines of a repeated section are therefore never read.
IniFile::Range IniFile::sectionRange(const QString& section) const {
    Range range;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const auto name = sectionName(lines_.at(i));
        if (!name)
            continue;
        if (range.header >= 0) {
            range.end = i;
            return range;
        }
        if (name->compare(section, Qt::CaseInsensitive) == 0)
            range.header = i;
    }
    range.end = lines_.size();
    return range;
}

// Skips lines without "=" and comment lines. The range is scanned downward, so the first matching
// key wins.
qsizetype IniFile::keyLine(const Range& range, const QString& key) const {
    if (range.header < 0)
        return -1;
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        const QString& line = lines_.at(i);
        const qsizetype eq = line.indexOf('=');
        if (eq < 0 || isComment(line))
            continue;
        if (line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const {
    const qsizetype i = keyLine(sectionRange(section), key);
    if (i < 0)
        return std::nullopt;
    const QString& line = lines_.at(i);
    // Everything after the first "=", so "url=a=b" gives "a=b".
    return line.mid(line.indexOf('=') + 1).trimmed();
}

QString IniFile::value(const QString& section, const QString& key, const QString& defaultValue) const {
    return value(section, key).value_or(defaultValue);
}

void IniFile::setValue(const QString& section, const QString& key, const QString& rawValue) {
    // A line break in a value would start lines (even sections) of its own.
    QString value = rawValue;
    value.replace('\r', ' ').replace('\n', ' ');
    const Range range = sectionRange(section);
    const qsizetype i = keyLine(range, key);
    if (i >= 0) {
        const QString& line = lines_.at(i);
        // Keeps the key's spelling as found in the file and drops any blanks around "=".
        lines_[i] = line.left(line.indexOf('=')).trimmed() + '=' + value;
        return;
    }
    if (range.header < 0) {
        lines_.append('[' + section + ']');
        lines_.append(key + '=' + value);
        return;
    }
    // After the section's last non-blank line, so a blank separator stays last.
    qsizetype at = range.end;
    // With the lines "[A]", "x=1" and "" and an end of 3, at steps back to 2, so the key lands
    // after x=1 and the blank line stays last.
    while (at > range.header + 1 && lines_.at(at - 1).trimmed().isEmpty())
        --at;
    lines_.insert(at, key + '=' + value);
}

} // namespace sys
