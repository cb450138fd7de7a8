/*
 * Sets the audit man and date fields from the chosen state, and shows and enables each field's
 * button only for a decision whose editing the system parameters allow.
 */
#include "documents/BillEntry/AuditFields.h"

#include "core/controls/ComboSMEdit.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"

namespace TDBVar {

void FollowAuditState(int stateIndex, TComboSMEdit* man, TComboSMEdit* date) {
    // Any other index, including -1 for no selection, counts as no decision.
    const bool decided = stateIndex == 0 || stateIndex == 1;
    const bool manButton = decided && TSysPara.AuditManEdit == QLatin1String("Y");
    const bool dateButton = decided && TSysPara.AuditDateEdit == QLatin1String("Y");
    if (decided) {
        man->setText(TsOperator.Operator_Name);
        date->setText(TMVars::state().LoginDateText);
    } else {
        man->clear();
        date->clear();
    }
    man->setBtnVisible(manButton);
    date->setBtnVisible(dateButton);
    man->setEnabled(manButton);
    date->setEnabled(dateButton);
}

} // namespace TDBVar
