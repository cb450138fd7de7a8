/*
 * Gives forms shared helpers for set-up, browse and edit modes, focus, check boxes, the clipboard
 * and keys. The mode helpers go through forEachControl, which visits every descendant of a
 * container with a matching tag and skips those nested inside a spin box, combo box, grid, line
 * edit or item view. They then enable, disable, uncheck or empty each control by its widget class.
 * The close-question helpers return whether the form may close and press the save button
 * themselves on Yes. The Enter helpers hook either TCustomSMEdit's OnKeyPress or an event filter
 * owned by the widget.
 */
#include "core/controls/FormControls.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMFonts.h"
#include "core/controls/SMPanel.h"
#include "core/ports/Messages.h"
#include "core/records/DBVarState.h"
#include "core/records/TrSetup.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/Focus.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessagePort.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Tag.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace TMVars {

namespace {

// Widgets that are pieces of another control (the text line of a spin box,
// combo box or grid, the button of a lookup field) follow their control and
// are never handled on their own.
bool isPartOfAControl(const QWidget* w, const QWidget* container) {
    // The walk stops at the container, so a container that is itself such a control does not hide
    // its own children.
    for (const QWidget* p = w->parentWidget(); p && p != container; p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const grid::StringGrid*>(p) || qobject_cast<const QLineEdit*>(p) ||
            qobject_cast<const QAbstractItemView*>(p))
            return true;
    return false;
}

template <typename Act> void forEachControl(QWidget* container, int tag, Act act) {
    if (!container)
        return;
    // findChildren searches recursively here, so controls inside nested panels are reached too.
    for (QWidget* w : container->findChildren<QWidget*>())
        if (ui::tag(w) == tag && !isPartOfAControl(w, container))
            act(w);
}

bool isTextEntry(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QComboBox*>(w);
}

void emptyText(QWidget* w) {
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->clear();
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        memo->clear();
    else if (auto* rich = qobject_cast<QTextEdit*>(w))
        rich->clear();
    else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // Index -1 selects no item; an editable combo box also keeps its typed text, which
        // clearEditText removes.
        combo->setCurrentIndex(-1);
        if (combo->isEditable())
            combo->clearEditText();
    }
}

bool isSwitchedControl(const QWidget* w) {
    return qobject_cast<const QToolButton*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const grid::StringGrid*>(w);
}

bool isCheck(const QWidget* w) {
    return qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w);
}

void uncheck(QWidget* w) {
    if (auto* box = qobject_cast<QAbstractButton*>(w)) {
        // A radio button in an exclusive group cannot be unchecked by itself.
        const bool exclusive = box->autoExclusive();
        box->setAutoExclusive(false);
        box->setChecked(false);
        // The old exclusive setting is restored, so the group behaves as before.
        box->setAutoExclusive(exclusive);
    }
}

void selectText(QWidget* w) {
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
        spin->selectAll();
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        memo->selectAll();
}

void setUpEdit(QWidget* w) {
    auto* edit = qobject_cast<TCustomSMEdit*>(w);
    if (!edit)
        return;
    // "0" asks for the workstation's preferred input method.
    if (edit->ImeName == QLatin1String("0"))
        edit->ImeName = PreferredImeName;
    // Lookup fields keep their AutoSelect setting and get a smaller button glyph; every other edit
    // of ours selects its text on entry.
    if (auto* code = qobject_cast<TComboSMEdit*>(w)) {
        code->button()->setText(QStringLiteral("▼"));
        code->button()->setFont(SMFonts::song(5));
    } else {
        edit->AutoSelect = true;
    }
}

} // namespace

void InitFormControls(QWidget* form) {
    if (!form)
        return;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        setUpEdit(w);
        if (qobject_cast<QDateEdit*>(w) || qobject_cast<QAbstractItemView*>(w))
            w->setAttribute(Qt::WA_InputMethodEnabled, false);
        // Only grids tagged 0 show the group panel.
        if (auto* grid = qobject_cast<grid::DataGrid*>(w); grid && ui::tag(grid) == 0)
            grid->setGroupPanelVisible(true);
    }
}

void FocusNextControl(QWidget* control) {
    ui::focusNextControl(control);
}

void DisableEditControls(QWidget* container, bool clear, int tag) {
    forEachControl(container, tag, [clear](QWidget* w) {
        if (isTextEntry(w) || isSwitchedControl(w))
            w->setEnabled(false);
        // Check boxes and radio buttons are disabled and unchecked even without clear; clear then
        // empties texts and panel captions.
        if (isCheck(w)) {
            w->setEnabled(false);
            uncheck(w);
        }
        if (!clear)
            return;
        if (isTextEntry(w))
            emptyText(w);
        else if (auto* panel = qobject_cast<TSMPanel*>(w))
            panel->setText(QString());
        else if (auto* plain = qobject_cast<ui::Panel*>(w))
            plain->setCaption(QString());
    });
}

void EnableEditControls(QWidget* container, bool clear, int tag) {
    forEachControl(container, tag, [clear](QWidget* w) {
        // Enabling never re-checks a box, and clear empties only text entries, not panels.
        if (isTextEntry(w) || isSwitchedControl(w) || isCheck(w))
            w->setEnabled(true);
        if (clear && isTextEntry(w))
            emptyText(w);
    });
}

void DisableControl(QWidget* control, bool clear) {
    if (!control)
        return;
    control->setEnabled(false);
    auto* edit = qobject_cast<QLineEdit*>(control);
    // Only edits with an input mask are emptied; plain edits keep their text even with clear.
    if (clear && edit && !edit->inputMask().isEmpty())
        edit->clear();
}

void ActivateControl(QWidget* control, bool focus, bool selectAll) {
    if (!control)
        return;
    // Made visible and enabled before the focus and selection steps.
    control->setVisible(true);
    control->setEnabled(true);
    if (focus)
        ui::tryFocus(control);
    if (selectAll)
        selectText(control);
}

void FocusVisibleControl(QWidget* control, bool selectAll) {
    if (!control || control->isHidden())
        return;
    // A disabled btnAdd stays disabled and unfocused; any other shown control is enabled before it
    // takes the focus.
    if (!control->isEnabled() && control->objectName() == QLatin1String("btnAdd"))
        return;
    control->setEnabled(true);
    ui::tryFocus(control);
    if (!selectAll)
        return;
    // An editable combo box selects through its line edit; a non-editable one selects nothing.
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
}

void ResetCheckBoxes(QWidget* form, bool visible) {
    // Acts on every check box of the form, whatever its tag.
    for (QCheckBox* box : form->findChildren<QCheckBox*>()) {
        box->setChecked(false);
        box->setVisible(visible);
    }
}

void SetAllCheckBoxes(QWidget* form, bool enabled, bool checked) {
    for (QCheckBox* box : form->findChildren<QCheckBox*>()) {
        box->setEnabled(enabled);
        box->setChecked(checked);
    }
}

bool AnyCheckBoxChecked(QWidget* form, int tag) {
    const auto boxes = form->findChildren<QCheckBox*>();
    // True only when a checked box carries the tag; a form with no check boxes gives false.
    return std::any_of(boxes.begin(), boxes.end(),
                       [tag](const QCheckBox* box) { return box->isChecked() && ui::tag(box) == tag; });
}

void CopyTextToClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

QString PasteTextFromClipboard() {
    return QGuiApplication::clipboard()->text();
}

void ExpandTopTreeNodes(QTreeWidget* tree) {
    // Only top-level items are expanded; their children keep their own state.
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        tree->topLevelItem(i)->setExpanded(true);
}

bool ConfirmCloseUnsaved(QAbstractButton* saveButton) {
    // A disabled or hidden save button means there is nothing to save, so the form closes without
    // asking.
    if (!saveButton->isEnabled() || !saveButton->isVisible())
        return true;
    switch (AskYesNoCancel(QStringLiteral("数据尚未保存，要保存吗？"))) {
    case ui::AnswerYes:
        // click() runs the save handler; false keeps the form open afterwards.
        saveButton->click();
        return false;
    case ui::AnswerNo:
        return true;
    // Cancel and any other answer keep the form open.
    default:
        return false;
    }
}

bool ConfirmCloseUnsavedEntry(QAbstractButton* saveButton, bool entered) {
    // With nothing entered, the form also closes without the question.
    if (!saveButton->isEnabled() || !saveButton->isVisible() || !entered)
        return true;
    switch (AskYesNoCancel(QStringLiteral("数据尚未保存，要保存吗？"))) {
    case ui::AnswerYes:
        saveButton->click();
        return false;
    case ui::AnswerNo:
        TDBVar::state().SavedFlag = false;
        return true;
    default:
        return false;
    }
}

void OnEnterKey(TCustomSMEdit* edit, std::function<void()> step) {
    // Replaces whatever OnKeyPress handler the edit had before.
    edit->OnKeyPress = [step = std::move(step)](QChar& key) {
        // QChar(13) is Enter as a typed character. Nulling the key makes TCustomSMEdit type
        // nothing, and the step runs inside the edit's own guarded call.
        if (key != QChar(13))
            return;
        key = QChar();
        step();
    };
}

namespace {

class EnterKeyFilter : public QObject {
  public:
    EnterKeyFilter(QObject* parent, std::function<void()> step) : QObject(parent), step_(std::move(step)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                ui::guarded(step_);
                // Returning true consumes the key, so the widget never sees Enter itself; other
                // events pass on unchanged.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> step_;
};

} // namespace

void OnEnterKey(QWidget* widget, std::function<void()> step) {
    // The filter is a child of the widget, so Qt deletes it along with the widget.
    widget->installEventFilter(new EnterKeyFilter(widget, std::move(step)));
}

bool PressSaveOnF5(const QKeyEvent* event, QAbstractButton* saveButton) {
    // False for other keys or a disabled button, so the caller can still handle the key itself.
    if (event->key() != Qt::Key_F5 || !saveButton->isEnabled())
        return false;
    saveButton->click();
    return true;
}

} // namespace TMVars
