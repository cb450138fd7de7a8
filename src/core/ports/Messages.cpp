/*
 * Each helper opens one box through ui::messages() with a fixed caption for its kind and hands the
 * box's button id back unchanged; the two bool helpers turn that answer into a decision for the
 * caller.
 */
#include "core/ports/Messages.h"

#include "platform/ui/MessagePort.h"

namespace TMVars {

using ui::BoxKind;

void ShowError(const QString& text) {
    ui::messages().messageBox(BoxKind::Error, "出错", text);
}

void ShowInfo(const QString& text) {
    ui::messages().messageBox(BoxKind::Info, "提示", text);
}

void ShowWarning(const QString& text) {
    ui::messages().messageBox(BoxKind::Warning, "警告", text);
}

void ShowHelpText(const QString& text) {
    ui::messages().messageBox(BoxKind::Help, "帮助", text);
}

int AskYesNo(const QString& text) {
    return ui::messages().messageBox(BoxKind::YesNo, "询问", text);
}

int AskWarningYesNo(const QString& text) {
    return ui::messages().messageBox(BoxKind::WarningYesNo, "警告", text);
}

int AskYesNoCancel(const QString& text) {
    return ui::messages().messageBox(BoxKind::YesNoCancel, "询问", text);
}

// Only the No answer, which is also the default, returns true, so the input is given up only when
// the user picks Yes.
bool AskKeepEditing(QChar kind) {
    const QString question = kind == 'E' ? QStringLiteral("确实要放弃当前所作的修改吗？")
                                         : QStringLiteral("确实要放弃当前录入的数据吗？");
    return AskYesNo(question) == ui::AnswerNo;
}

// The answer is tested against No rather than for Yes, so any id other than No lets the caller go
// on.
bool ConfirmOthersClosed() {
    return AskWarningYesNo("请先关闭其他计算机中使用的本软件，否则会出现数据错误！继续吗？") != ui::AnswerNo;
}

int ShowThreeButtonBox(const QString& caption, const QString& message, const QString& caption1,
                       const QString& caption2, const QString& caption3) {
    return ui::messages().threeButtonBox(caption, message, {caption1, caption2, caption3});
}

int InputValue(const QString& prompt, QString& value, int maxLength, QChar kind) {
    return ui::messages().inputValue(prompt, value, maxLength, kind);
}

} // namespace TMVars
