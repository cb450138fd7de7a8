#include "core/workstation/PasswordFile.h"

#include "core/ports/Messages.h"
#include "core/records/TrSetup.h"
#include "core/workstation/TextFiles.h"

#include <QFile>

namespace TMVars {

namespace {
// Below 0x20, so printable characters stay printable and never become a line break.
constexpr char16_t oddMask = 0x15;
constexpr char16_t evenMask = 0x0B;
} // namespace

QString ScramblePassword(const QString& text) {
    QString result = text;
    for (qsizetype i = 0; i < result.size(); ++i)
        result[i] = QChar(char16_t(result.at(i).unicode() ^ (i % 2 == 0 ? oddMask : evenMask)));
    return result;
}

QString ReadPasswordFile(const QString& fileName) {
    return ScramblePassword(ReadFirstLine(fileName));
}

bool WritePasswordFile(const QString& password) {
    const QString fileName = TrSetup.ProgramFolder + "kes.dll";
    QFile::remove(fileName);
    // Owner-only from its creation: a later chmod would leave a moment (or,
    // after a failed write, for good) in which others could read it.
    QFile file(fileName);
    const QByteArray bytes = ScramblePassword(password).toUtf8() + '\n';
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner) &&
        file.write(bytes) == bytes.size() && file.flush())
        return true;
    ShowError("写入文件" + fileName + "失败");
    return false;
}

} // namespace TMVars
