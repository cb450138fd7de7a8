#pragma once

#include <QString>

namespace goods {

// A parameter switch of the goods windows: on when it holds "Y" (stored
// values may carry padding).
inline bool SwitchOn(const QString& value) {
    return value.trimmed() == QLatin1String("Y");
}

} // namespace goods
