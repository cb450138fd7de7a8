#include "sales/Devices/CasherCash.h"

#include "core/ports/Messages.h"
#include "core/workstation/TextFiles.h"
#include "platform/sys/Files.h"

#include <QFile>

#include <unistd.h>

namespace TZwVar {

namespace {

QString cashPath() {
    return TMVars::EmdPath("NowCasherAmt");
}

// The new total goes to a file of its own that then takes the old one's
// place, so a crash during the write leaves the old total instead of an empty
// file that would read as 0.
bool writeCash(double amount) {
    const QString path = cashPath();
    const QString partial = path + ".new";
    QFile file(partial);
    const QByteArray line = QString::number(amount, 'g', 15).toUtf8() + '\n';
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(line) == line.size() &&
                   file.flush() && ::fsync(file.handle()) == 0;
    file.close();
    if (written)
        written = sys::renameOver(partial, path);
    if (!written) {
        QFile::remove(partial);
        TMVars::ShowWarning(QStringLiteral("收银员现金数无法保存到文件%1！").arg(path));
    }
    return written;
}

} // namespace

double ReadCasherCash() {
    bool ok = false;
    const double amount = TMVars::ReadFirstLine(cashPath()).trimmed().toDouble(&ok);
    return ok ? amount : 0.0;
}

bool AddCasherCash(double amount) {
    return writeCash(ReadCasherCash() + amount);
}

bool SetCasherCash(double amount) {
    return writeCash(amount);
}

} // namespace TZwVar
