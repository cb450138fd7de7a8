#include "sales/OutMemo/OutMemo.h"

QStringList TOutMemo_F::RepairLinkStatements(const QString&, bool) {
    return {};
}

bool TOutMemo_F::IsSettledRepairBill(const QString&) {
    return false;
}

void TOutMemo_F::CopyBatchToReceivingRows(const QString&, const QString&) {}
