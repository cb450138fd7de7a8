/*
 * Runs the save checks that need the user. A failed check step is shown in its box and turned into
 * a refusal. A lot's production and valid-until dates are completed in place and checked.
 * production can fill a blank valid-until date, which validUntil then checks. One LotDateChecks
 * object keeps a flag across the lines it checks, so once the expiry question is answered with the
 * second button, no later line is asked again.
 */
#include "purchasing/SaveChecks.h"

#include "core/controls/DateCompletion.h"
#include "core/ports/Messages.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/services/ValidDates.h"
#include "core/sql/SqlLang.h"
#include "core/text/DateHelpers.h"

#include <QDate>

namespace purchasing {

bool StopAtCheckStep(const CheckStep& step, TDBVar::BillSaveRefusal* refusal) {
    // Starts at No, so every box that asks nothing (Error, Warning and the Info default) ends the
    // save; only a Yes from the two question boxes lets it go on.
    int answer = ui::AnswerNo;
    switch (step.box) {
    case ui::BoxKind::YesNo:
        answer = TMVars::AskYesNo(step.message);
        break;
    case ui::BoxKind::WarningYesNo:
        answer = TMVars::AskWarningYesNo(step.message);
        break;
    case ui::BoxKind::Error:
        TMVars::ShowError(step.message);
        break;
    case ui::BoxKind::Warning:
        TMVars::ShowWarning(step.message);
        break;
    default:
        TMVars::ShowInfo(step.message);
    }
    if (answer == ui::AnswerYes)
        return false;
    // The refusal pointer is optional; the return value alone tells the caller to stop.
    if (refusal)
        *refusal = TDBVar::BillSaveRefusal(step.message, step.box, step.focus);
    return true;
}

TDBVar::BillSaveRefusal LotDateChecks::validUntil(QString& validDate, const QString& goods,
                                                  const QString& focus) {
    const bool dayOptional = TSysPara.ValidDayNot01 == "Y";
    QString value = validDate.trimmed();
    // Example: "202506" becomes "20250601" unless ValidDayNot01 is "Y"; then it stays six digits
    // and the stored text keeps no day.
    if (value.size() == 6 && !dayOptional)
        value += "01";
    validDate = value;
    const auto warn = [&focus](const QString& text) {
        TMVars::ShowWarning(text);
        return TDBVar::BillSaveRefusal(text, ui::BoxKind::Warning, focus);
    };
    if (value.size() != 6 && value.size() != 8)
        return warn("有效期至必须6位或8位，4位年2位月，如：200506，或4位年2位月2位日，如：20050611\r\n" +
                    QString(dayOptional ? "" : " 不输入日默认为1日，如：200506默认为20050601"));
    // A six-digit value gets "01" here only for the validity test; validDate is not changed by it.
    if (!QDate::fromString(value.size() == 6 ? value + "01" : value, "yyyyMMdd").isValid())
        return warn("有效期至的日期格式不正确，不是有效的日期范围");
    if (allExpiring_)
        return {};
    // A blank InWarnMonth means 3 months. Example: working date 20240115 plus 3 months gives
    // 20240415; a valid-until of 20240501 sorts after it and passes silently, while 20240301 leads
    // to the question.
    const int months = TSysPara.InWarnMonth.trimmed().isEmpty() ? 3 : TSysPara.InWarnMonth.toInt();
    if (TMVars::state().LoginDate.addMonths(months).toString("yyyyMMdd") < value)
        return {};
    const QString question = goods + "将要过期或已过期，保存吗？";
    // Answer 1 passes this line. Answer 2 passes it and sets allExpiring_, so later lines skip the
    // question. Any other answer refuses with the question as message.
    switch (TMVars::ShowThreeButtonBox("警告", question, "是&Y", "全是&A", "否&N")) {
    case 1:
        return {};
    case 2:
        allExpiring_ = true;
        return {};
    default:
        return TDBVar::BillSaveRefusal(question, ui::BoxKind::Warning, focus);
    }
}

TDBVar::BillSaveRefusal LotDateChecks::production(QString& createDate, QString& validDate, bool validShown,
                                                  const QString& goodsId, const QString& focus) {
    const QString empty = TSQLLang.EmptyDate;
    QString made = createDate.trimmed();
    // A blank date, or one already equal to the dialect's empty date, is stored as the empty date
    // and accepted; no valid-until date is derived from it.
    if (made.isEmpty() || made == empty) {
        createDate = empty;
        return {};
    }
    if (!TMVars::CompleteDateText(made)) {
        TMVars::ShowError(TMVars::DateErrorText);
        return TDBVar::BillSaveRefusal(TMVars::DateErrorText, ui::BoxKind::Error, focus);
    }
    createDate = made;
    // Only a shown, blank valid-until date is filled; one the user typed is kept.
    if (validShown && validDate.trimmed().isEmpty())
        TDBVar::ComputeValidDate(made, goodsId, validDate);
    return {};
}

} // namespace purchasing
