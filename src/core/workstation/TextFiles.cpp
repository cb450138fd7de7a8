#include "core/workstation/TextFiles.h"

#include "core/ports/Messages.h"
#include "core/records/TrSetup.h"
#include "platform/text/Gbk.h"

#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

namespace TMVars {

namespace {

std::optional<QStringList> readLines(const QString& fileName) {
    QFile file(fileName);
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return text::decodeLines(file.readAll());
}

// True also for a missing or empty file: there is no unfinished last line.
bool endsWithLineBreak(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return true;
    file.seek(file.size() - 1);
    return file.read(1) == "\n";
}

bool writeBytes(const QString& fileName, QIODevice::OpenMode mode, const QByteArray& bytes) {
    QFile file(fileName);
    if (!file.open(mode))
        return false;
    return file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

QString ReadFirstLine(const QString& fileName) {
    const auto lines = readLines(fileName);
    return lines && !lines->isEmpty() ? lines->first() : QString();
}

bool ReadTextFile(const QString& fileName, QString& text) {
    const auto lines = readLines(fileName);
    if (!lines)
        return false;
    text.clear();
    for (const QString& line : *lines)
        text += line + '\n';
    return true;
}

bool WriteLineToFile(const QString& line, const QString& fileName) {
    return writeBytes(fileName, QIODevice::WriteOnly | QIODevice::Truncate, line.toUtf8() + '\n');
}

bool AppendLineToFile(const QString& header, const QString& line, const QString& fileName) {
    if (line.isEmpty())
        return true;
    QByteArray bytes;
    if (!QFileInfo::exists(fileName) && !header.isEmpty())
        bytes += header.toUtf8() + '\n';
    if (!endsWithLineBreak(fileName))
        bytes += '\n';
    bytes += line.toUtf8() + '\n';
    return writeBytes(fileName, QIODevice::WriteOnly | QIODevice::Append, bytes);
}

QString LoadRichTextFile(const QString& fileName) {
    QString content;
    if (!ReadTextFile(fileName, content)) {
        ShowInfo("文件" + fileName + "丢失！");
        return {};
    }
    // Only a file that declares itself HTML is converted: a plain text whose
    // first line merely looks tag-like (an exchange file's values) must come
    // back as read, with its tags and blanks.
    if (!QStringView(content).trimmed().startsWith(u"<html", Qt::CaseInsensitive))
        return content;
    QTextDocument document;
    document.setHtml(content);
    // White space around the rendered text is markup layout, not content.
    return document.toPlainText().trimmed();
}

QString EmdPath(const QString& key) {
    return TrSetup.ProgramFolder + key + ".emd";
}

} // namespace TMVars
