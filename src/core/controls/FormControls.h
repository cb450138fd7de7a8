#pragma once

#include <QString>

#include <functional>

class QAbstractButton;
class TCustomSMEdit;
class QKeyEvent;
class QTreeWidget;
class QWidget;

// The set-up, key and mode helpers every form calls from its handlers. The
// mode helpers act on the controls of a form whose `Tag` equals the one given
// (0 marks entry fields; search fields and browse buttons carry another).
namespace TMVars {

// Run first when a form is created: edits select their text on entry, lookup
// buttons show "▼", input-method names "0" become the workstation's preferred
// one, date fields and data grids take no input method, query grids with tag
// 0 show their group panel. No-op for null.
void InitFormControls(QWidget* form);

// Moves the focus on in tab order; the forms call it on Enter. No-op for null.
void FocusNextControl(QWidget* control);

// Browse mode: disables the entry controls with the tag and unchecks their
// check boxes and radio buttons; with clear also empties their texts, value
// boxes and plain panels (labels keep their captions).
void DisableEditControls(QWidget* container, bool clear, int tag);
// Edit mode: enables the entry controls with the tag; with clear also empties
// the texts of edits and combo boxes.
void EnableEditControls(QWidget* container, bool clear, int tag);
// Disables one control; a masked edit is also emptied with clear.
void DisableControl(QWidget* control, bool clear);

// Shows and enables the control, focuses it when asked and able, and selects
// the text of an edit when asked. Never fails.
void ActivateControl(QWidget* control, bool focus, bool selectAll);
// Focuses a shown control (enabling it first) unless it is a disabled "btnAdd",
// selecting the text of an edit or combo box when asked. Never fails.
void FocusVisibleControl(QWidget* control, bool selectAll);

void ResetCheckBoxes(QWidget* form, bool visible);
void SetAllCheckBoxes(QWidget* form, bool enabled, bool checked);
bool AnyCheckBoxChecked(QWidget* form, int tag);

void CopyTextToClipboard(const QString& text);
QString PasteTextFromClipboard();

// Opens each top-level node of the tree by one level.
void ExpandTopTreeNodes(QTreeWidget* tree);

// The entry forms' close question while their save button is offered:
// "数据尚未保存，要保存吗？" — Yes saves and keeps the form open, No lets it
// close, Cancel keeps it. True when the form may close.
bool ConfirmCloseUnsaved(QAbstractButton* saveButton);
// The same question for a record form only once something is entered; No
// also clears TDBVar's SavedFlag, as nothing was stored.
bool ConfirmCloseUnsavedEntry(QAbstractButton* saveButton, bool entered);
// Enter in the field runs the step instead of being typed.
void OnEnterKey(TCustomSMEdit* edit, std::function<void()> step);
// The same for a widget that is no edit of ours (a date picker): Enter and
// the keypad's Enter run the step, guarded as a handler.
void OnEnterKey(QWidget* widget, std::function<void()> step);
// F5 presses the save button while it is enabled; true when it did.
bool PressSaveOnF5(const QKeyEvent* event, QAbstractButton* saveButton);

} // namespace TMVars
