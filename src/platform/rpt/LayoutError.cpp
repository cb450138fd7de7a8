/*
 * Builds the message from the reason, then adds the path and the byte offset, each only when it is
 * known.
 */
#include "platform/rpt/LayoutError.h"

namespace rpt {

QString LayoutError::message() const {
    QString text = reason;
    if (!path.isEmpty())
        text += QStringLiteral("（位置：%1）").arg(path);
    if (offset >= 0)
        text += QStringLiteral("（第 %1 字节）").arg(offset);
    return text;
}

} // namespace rpt
