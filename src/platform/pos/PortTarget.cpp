/*
 * Turns a stored port text into a PortTarget by trying its forms in order: blank, a "cups:" queue,
 * a DOS-style LPTn or COMn name, a path from "/", and otherwise a file in the workstation folder.
 * Only a path under /dev/tty is marked serial and given a line speed.
 */
#include "platform/pos/PortTarget.h"

#include <QRegularExpression>

namespace pos {

PortTarget portTarget(const QString& portText, const QString& workstationFolder, int defaultBaud) {
    PortTarget target;
    const QString text = portText.trimmed();
    if (text.isEmpty())
        return target;
    if (text.startsWith(QLatin1String("cups:"), Qt::CaseInsensitive)) {
        target.kind = PortTarget::Kind::Cups;
        // "cups: Kitchen" gives the queue "Kitchen": the five prefix characters are dropped and
        // the rest trimmed.
        target.queue = text.mid(5).trimmed();
        return target;
    }
    target.kind = PortTarget::Kind::Device;
    static const QRegularExpression dosPort(QStringLiteral("^(LPT|COM)([1-9][0-9]*)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString path = text;
    QString speed;
    // "COM3" gives index 2 and /dev/ttyS2; "COM0" fails the pattern and so names a file in the
    // workstation folder.
    if (const QRegularExpressionMatch m = dosPort.match(text); m.hasMatch()) {
        const int index = m.captured(2).toInt() - 1;
        const bool printer = m.captured(1).compare(QLatin1String("LPT"), Qt::CaseInsensitive) == 0;
        path = (printer ? QStringLiteral("/dev/usb/lp%1") : QStringLiteral("/dev/ttyS%1")).arg(index);
    } else if (text.startsWith(QLatin1Char('/'))) {
        const qsizetype comma = text.indexOf(QLatin1Char(','));
        if (comma >= 0) {
            path = text.left(comma).trimmed();
            speed = text.mid(comma + 1).trimmed();
        }
    } else {
        path = workstationFolder + text;
    }
    target.path = path;
    target.serial = path.startsWith(QLatin1String("/dev/tty"));
    if (target.serial) {
        bool ok = false;
        const int baud = speed.toInt(&ok);
        // A DOS name or a path without a comma leaves the speed empty, and so does "…,abc" or
        // ",0"; each takes defaultBaud.
        target.baud = ok && baud > 0 ? baud : defaultBaud;
    }
    return target;
}

} // namespace pos
