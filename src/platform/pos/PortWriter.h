#pragma once

#include "platform/pos/PortTarget.h"

#include <QByteArray>
#include <QString>

// Sends bytes to a till device without ever waiting longer than the caller
// allows, so a printer that is off or unplugged cannot freeze the till.
namespace pos {

struct WriteResult {
    bool ok = false;
    QString error; // the system's reason when not ok
};

// Writes the bytes to the target in one opening (open, write, close). A
// character device or FIFO is opened non-blocking and written under poll for
// at most `timeoutMs`; any other path is a file, created or truncated; a CUPS
// target pipes the bytes to `lp -d <queue> -o raw` and waits for it within the
// same bound. On failure the error is the system's reason; a refused
// permission adds the hint to join group lp or use a CUPS queue.
WriteResult writeToPort(const PortTarget& target, const QByteArray& bytes, int timeoutMs);

// Prints a text file on the default CUPS printer (`lp <path>`), waiting for
// `lp` at most `timeoutMs`.
WriteResult printTextFile(const QString& path, int timeoutMs = 5000);

// The hint added to a refused permission.
QString permissionHint();

} // namespace pos
