#include "finance/Settlement/SettlementSql.h"

namespace finance {

QString AdvanceBalanceSql(const SettlementSide&, const QString&, const QString&) {
    return {};
}

QString OpenBillsSql(const SettlementSide&, const QString&, const QString&) {
    return {};
}

SettlementReader ConnectionReader(const QString&) {
    return {};
}

QMap<QString, TMVars::Money> OwedAmounts(const SettlementSide&, const QString&, const QStringList&,
                                         const SettlementReader&) {
    return {};
}

TDBVar::BillSaveRequest BuildSettlementSaveRequest(const SettlementSave&, const SettlementReader&) {
    return {};
}

bool SaveSettlement(const SettlementSave&) {
    return false;
}

} // namespace finance
