#include "sales/OutMemo/OutMemoModLog.h"

QStringList outmemo::ModificationLogLines(const QString&, const QString&, const QList<CheckLine>&) {
    return {};
}

QStringList outmemo::ModificationLogStatements(const QString&, const QStringList&) {
    return {};
}

std::optional<outmemo::Refusal> outmemo::CheckAddedDuplicates(const QList<CheckLine>&, const QString&, bool,
                                                              const QString&) {
    return std::nullopt;
}
