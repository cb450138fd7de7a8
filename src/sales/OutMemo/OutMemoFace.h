#pragma once

#include <QChar>
#include <QList>
#include <QStringList>

struct TSysParaRecord;

namespace outmemo {

// Controls shown or hidden together.
struct Shown {
    QStringList names;
    bool shown;
};

// Which controls the system parameters and the outbound kind show when the
// form is built, in the order they take effect.
QList<Shown> CreateVisibility(const TSysParaRecord& para, QChar outState);

} // namespace outmemo
