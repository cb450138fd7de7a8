#include "sales/OutMemo/OutMemo.h"

#include "core/records/SysPara.h"

bool TOutMemo_F::AskSavedBillAudit(QChar& letter, bool& closeForm) {
    closeForm = false;
    letter = TSysPara.NeedAudit == "Y" ? QChar('I') : QChar('D');
    return true;
}
