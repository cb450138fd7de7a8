#pragma once

#include <QChar>
#include <QString>

// The code-table editor ("代码设置") opened on one table, modal. Mode 'A'
// starts a new code, 'E' modifies codeId, a blank mode opens the list idle
// and 'D' does nothing. Each opener tests the table's right first; a refusal
// has shown its message and nothing opens. Callers re-read their own lists
// afterwards.
namespace TDBVar {

void OpenGoodsUnitEditor(QChar mode, const QString& codeId);
void OpenColorEditor(QChar mode, const QString& codeId);
void OpenEarnTypeEditor(QChar mode, const QString& codeId);
void OpenPayTypeEditor(QChar mode, const QString& codeId);
void OpenAmtModeEditor(QChar mode, const QString& codeId);
void OpenTrafficModeEditor(QChar mode, const QString& codeId);
void OpenFixModeEditor(QChar mode, const QString& codeId);
void OpenBalanceModeEditor(QChar mode, const QString& codeId);
void OpenSupplyTypeEditor(QChar mode, const QString& codeId);
void OpenBizTypeEditor(QChar mode, const QString& codeId);
// Also offers "修改编号".
void OpenCardTypeEditor(QChar mode, const QString& codeId);
void OpenClientTypeEditor(QChar mode, const QString& codeId);
void OpenReagentTypeEditor(QChar mode, const QString& codeId);
void OpenMateKindEditor(QChar mode, const QString& codeId);
void OpenSelfDefKindEditor(QChar mode, const QString& codeId);
void OpenMediKindEditor(QChar mode, const QString& codeId);
// The stores of the current unit.
void OpenStorePosEditor(QChar mode, const QString& codeId);

// The goods classes, each starting a new class at once. A blank top or middle
// class leaves the list unnarrowed and the field empty.
void OpenGoodsBigTypeEditor();
void OpenGoodsMidTypeEditor(const QString& bigTypeId);
void OpenGoodsTinyTypeEditor(const QString& bigTypeId, const QString& midTypeId);

} // namespace TDBVar
