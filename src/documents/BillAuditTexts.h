#pragma once

#include <QString>

// What a saved bill's modification, audit and zeroing ask and tell, the same
// words on the stock-in and the outbound bill.
namespace TDBVar {

inline const QString AuditedBillChangeText =
    QStringLiteral("警告！此单据已被审核，确实要修改吗？\r\n注：当前情况下不能修改数量，否则库存会出错！");
inline const QString ChooseAuditStateText = QStringLiteral("请选择审核状态！");
inline const QString AuditPassText =
    QStringLiteral("确认要审核通过吗？\r\n提示：审核通过后的单据将不能再审核和修改！\r\n如需更正审核通过后"
                   "的单据，可新建一个相反数量的单据进行冲回！");
inline const QString ZeroBillQuestionText =
    QStringLiteral("确实要将当前单据清零吗？\r\n当前单据的数量都将被设置为0，即作废当前单据！");
inline const QString ZeroBillDoneText = QStringLiteral("清零完毕，请点击保存按钮进行最后的保存！");

} // namespace TDBVar
