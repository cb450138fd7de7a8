#pragma once

#include <QString>

namespace rpt {

// Why a file of the report engine was refused: the reason, the byte offset in
// the input where the refused part starts (-1 when there is none) and the
// object path of that part ("pages[1].entries[0].rect"; empty for the whole
// input).
struct LayoutError {
    QString reason;
    qint64 offset = -1;
    QString path;

    // The reason with the place, for a message box or the log.
    QString message() const;
};

} // namespace rpt
