#pragma once

class TComboSMEdit;

namespace TDBVar {

// The audit man and date of an audit window follow its state box (index 0
// "通过", 1 "不通过", 2 "未审核"): a decision fills them with the operator
// and the work date and shows their buttons as AuditManEdit and
// AuditDateEdit allow; no decision empties them. Each field is enabled
// exactly when its button shows.
void FollowAuditState(int stateIndex, TComboSMEdit* man, TComboSMEdit* date);

} // namespace TDBVar
