#include "core/controls/SMEdit.h"

#include "core/controls/SMFonts.h"
#include "core/ports/Messages.h"
#include "core/text/KeyFilters.h"
#include "platform/text/Gbk.h"
#include "platform/text/Trim.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyChars.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>

namespace {
const QColor focusColour(255, 255, 0);

// Backspace and Enter reach the key handlers as characters but type nothing.
bool entersText(QChar c) {
    return !c.isNull() && c != QChar(8) && c != QChar(13);
}

QString inCase(const QString& s, TEditCharCase charCase) {
    switch (charCase) {
    case ecUpperCase:
        return s.toUpper();
    case ecLowerCase:
        return s.toLower();
    case ecNormal:
        break;
    }
    return s;
}
} // namespace

TCustomSMEdit::TCustomSMEdit(QWidget* parent) : QLineEdit(parent) {
    setFont(SMFonts::song(10));
    resize(width(), 23);
    // A drop would bring text in past the entry rule.
    setAcceptDrops(false);
}

QColor TCustomSMEdit::Color() const {
    return palette().color(QPalette::Base);
}

void TCustomSMEdit::setColor(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    setPalette(p);
}

void TCustomSMEdit::focusInEvent(QFocusEvent* event) {
    // The field's own rule decides the selection, not the focus reason.
    QLineEdit::focusInEvent(event);
    if (OnEnter)
        ui::guarded(OnEnter);
    // Setting the same text again would clear the modified flag and the undo
    // history, which the forms read after a re-entry.
    const QString trimmed = text::trim(text());
    if (trimmed != text())
        setText(trimmed);
    if (AutoSelect)
        selectAll();
    if (showsFocusColour()) {
        savedColour_ = Color();
        colourSaved_ = true;
        setColor(focusColour);
    }
}

void TCustomSMEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (OnExit)
        ui::guarded(OnExit);
    if (showsFocusColour() && colourSaved_)
        setColor(savedColour_);
    colourSaved_ = false;
}

void TCustomSMEdit::keyPressEvent(QKeyEvent* event) {
    int key = event->key();
    if (OnKeyDown)
        ui::guarded([&] { OnKeyDown(key, event->modifiers()); });
    // Keys with no key code (characters typed through an input method) are
    // only swallowed when the handler changed the code.
    if (key == 0 && event->key() != 0)
        return;
    afterKeyDown(key);
    if (event->matches(QKeySequence::Paste)) {
        // X11 binds Ctrl+Shift+Insert to pasting the selection.
        const bool selection =
            event->key() == Qt::Key_Insert && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        pasteFrom(selection ? QClipboard::Selection : QClipboard::Clipboard);
        return;
    }
    const QChar original = ui::typedCharacter(event);
    QChar typed = original;
    if (OnKeyPress && !original.isNull()) {
        ui::guarded([&] { OnKeyPress(typed); });
        if (typed.isNull())
            return;
    }
    if (entersText(typed) && !isReadOnly()) {
        const QString entering = admitted(QString(typed));
        if (entering.isEmpty())
            return;
        if (entering != event->text()) {
            insert(entering);
            return;
        }
    } else if (typed != original) {
        insert(QString(typed));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// The standard menu, with its Paste going through the entry rule.
void TCustomSMEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // The menu's actions carry no names to find Paste by; its connection does,
    // made by slot name in Qt 6.4 and by member pointer in later versions.
    for (QAction* action : menu->actions())
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste())) ||
            disconnect(action, &QAction::triggered, this, &QLineEdit::paste))
            connect(action, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// A middle click pastes the X11 selection.
void TCustomSMEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() &&
        !isReadOnly()) {
        deselect();
        pasteFrom(QClipboard::Selection);
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TCustomSMEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (event->commitString().isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent admittedEvent(event->preeditString(), event->attributes());
    admittedEvent.setCommitString(admitted(event->commitString()), event->replacementStart(),
                                  event->replacementLength());
    QLineEdit::inputMethodEvent(&admittedEvent);
}

QString TCustomSMEdit::admitted(const QString& incoming) const {
    QString kept = text();
    const int at = hasSelectedText() ? selectionStart() : cursorPosition();
    kept.remove(at, selectionLength());
    QString passed;
    for (const QChar c : inCase(incoming, CharCase))
        if (!RejectChar || !RejectChar(c, kept.left(at) + passed + kept.mid(at)))
            passed += c;
    if (MaxLength <= 0)
        return passed;
    return text::gbkLeft(passed, MaxLength - text::gbkLength(kept));
}

void TCustomSMEdit::pasteFrom(QClipboard::Mode mode) {
    if (isReadOnly())
        return;
    QString incoming = QGuiApplication::clipboard()->text(mode);
    // A copied cell brings its line end along; the field drops blanks round
    // its text anyway.
    if (WholePastes)
        incoming = text::trim(incoming);
    const QString entering = admitted(incoming);
    if (WholePastes && (entering != inCase(incoming, CharCase) ||
                        text().length() - selectedText().length() + entering.length() > maxLength())) {
        TMVars::ShowWarning(QStringLiteral("粘贴的内容含有不能输入的字符或超出长度，未粘贴！"));
        return;
    }
    if (!entering.isEmpty())
        insert(entering);
}

namespace TMVars {

void SetNumberKeys(TCustomSMEdit* edit, bool withSign) {
    edit->RejectChar = withSign ? RejectSignedNumberKey : RejectNumberKey;
    edit->WholePastes = true;
}

} // namespace TMVars
