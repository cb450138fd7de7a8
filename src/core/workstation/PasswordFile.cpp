/*
 * Stores the database password in a file of the workstation folder. ScramblePassword serves for
 * both writing and reading, because XOR with the same mask undoes itself.
 */
#include "core/workstation/PasswordFile.h"

#include "core/ports/Messages.h"
#include "core/records/TrSetup.h"
#include "core/workstation/TextFiles.h"
#include "platform/sys/Files.h"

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
    // The line break ends the line that ReadFirstLine later returns.
    if (sys::writePrivateFile(fileName, ScramblePassword(password).toUtf8() + '\n'))
        return true;
    ShowError("写入文件" + fileName + "失败");
    return false;
}

} // namespace TMVars
