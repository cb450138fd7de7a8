#pragma once

#include <QString>

// The message and question boxes of the whole program. The caption tells the
// user what kind of message it is; questions default to the safe answer.
namespace TMVars {

void ShowError(const QString& text);
void ShowInfo(const QString& text);
void ShowWarning(const QString& text);
void ShowHelpText(const QString& text);

// Button id: 6 Yes, 7 No (the default).
int AskYesNo(const QString& text);
int AskWarningYesNo(const QString& text);
// Button id: 6 Yes, 7 No, 2 Cancel (the default, also Escape and the close box).
int AskYesNoCancel(const QString& text);
// True when the user chose to keep editing (answered No to giving up the input);
// kind 'E' asks about a record opened for modify.
bool AskKeepEditing(QChar kind);
// True unless the user answered No to the warning that other workstations
// must have closed the program.
bool ConfirmOthersClosed();

// 1, 2 or 3 for the left, middle or right button; 3 also when the box is closed.
int ShowThreeButtonBox(const QString& caption, const QString& message, const QString& caption1,
                       const QString& caption2, const QString& caption3);

// 1 accepted (value takes the input as typed), 2 cancelled, 0 closed. The
// maximum length counts GBK bytes (0 = no limit); kind 'D' asks for a decimal.
int InputValue(const QString& prompt, QString& value, int maxLength, QChar kind);

} // namespace TMVars
