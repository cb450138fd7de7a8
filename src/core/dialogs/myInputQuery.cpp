/*
 * Shows the one-line input dialog. Prepare resets the field's filters, switches on number keys for
 * kind 'D', fills in the prompt and value, and arms a flag. The event filter then puts the caret
 * at the end on the first focus-in and sends Enter in the field to OK. btnOKClick refuses empty
 * text, and for 'D' non-numeric text, and sets BoxResult 1. Cancel sets 2, and a box closed any
 * other way keeps 0.
 */
#include "core/dialogs/myInputQuery.h"

#include "core/controls/SMEdit.h"
#include "core/controls/SMFonts.h"
#include "core/ports/Messages.h"
#include "platform/text/Trim.h"
#include "platform/ui/KeyChars.h"
#include "platform/ui/Layout.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

bool isDecimal(const QString& text) {
    bool ok = false;
    // The C locale makes '.' the decimal separator whatever the workstation's locale is.
    QLocale::c().toDouble(text, &ok);
    return ok;
}

} // namespace

TmyInputQuery_F::TmyInputQuery_F(QWidget* parent) : ui::Form(parent) {
    setWindowFlags(Qt::Dialog);
    setObjectName("myInputQuery_F");
    setFont(SMFonts::songPixels(13));
    setFixedSize(389, 114);

    const QFont textFont = SMFonts::songPixels(15);
    const QFont buttonFont = SMFonts::songPixels(12);
    ui::place(this,
              {
                  {"pCaption", ui::make<QLabel>(pCaption), {}, {0, 0, 389, 37}, textFont},
                  {"eInput", ui::make<TSMEdit>(eInput), {}, {35, 40, 310, 23}, textFont},
                  {"btnOK", ui::make<QPushButton>(btnOK), "确定&Y", {104, 80, 66, 25}, buttonFont},
                  {"btnCancel", ui::make<QPushButton>(btnCancel), "取消&N", {216, 80, 66, 25}, buttonFont},
              });
    pCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    eInput->installEventFilter(this);
    // Outside a dialog class "auto default" only means that Enter on the
    // focused button presses it, as Space does.
    btnOK->setAutoDefault(true);
    btnCancel->setAutoDefault(true);
    setCancelButton(btnCancel);
    connect(btnOK, &QPushButton::clicked, this, &TmyInputQuery_F::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TmyInputQuery_F::btnCancelClick);

    setTabOrder(eInput, btnOK);
    setTabOrder(btnOK, btnCancel);
}

void TmyInputQuery_F::Prepare(const QString& prompt, const QString& value, int maxLength, QChar kind) {
    setWindowTitle(QStringLiteral("数据输入框"));
    InputKind = kind;
    eInput->MaxLength = maxLength;
    // Filters left over from an earlier Prepare are cleared first, so only kind 'D' ends up with
    // number keys.
    eInput->RejectChar = nullptr;
    eInput->WholePastes = false;
    if (kind == 'D')
        TMVars::SetNumberKeys(eInput);
    pCaption->setText(' ' + prompt);
    eInput->setText(value);
    eInput->setFocus();
    caretAtEndPending_ = true;
}

bool TmyInputQuery_F::eventFilter(QObject* watched, QEvent* event) {
    // Showing the dialog focuses the edit as if tabbed into, which selects all;
    // the box opens with the caret after the text instead.
    if (watched == eInput && event->type() == QEvent::FocusIn && caretAtEndPending_) {
        caretAtEndPending_ = false;
        // The edit still handles the focus-in itself (focus colour, trimming) before the selection
        // is undone; returning true stops it from being handled a second time.
        static_cast<QObject*>(eInput)->event(event);
        eInput->deselect();
        eInput->end(false);
        return true;
    }
    if (watched == eInput && event->type() == QEvent::KeyPress) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        eInputKeyPress(keyEvent);
        // A key that stays unaccepted returns false and reaches the edit as usual.
        return keyEvent->isAccepted();
    }
    return ui::Form::eventFilter(watched, event);
}

// Marks the event accepted when the key is consumed here (acted on).
void TmyInputQuery_F::eInputKeyPress(QKeyEvent* event) {
    // Ignored by default so that every key except Enter passes through to the edit.
    event->ignore();
    if (ui::typedCharacter(event) == QChar(13)) {
        event->accept();
        btnOK->click();
    }
}

void TmyInputQuery_F::btnOKClick() {
    const QString entered = text::trim(eInput->text());
    // The text is trimmed before the check, so blanks alone count as empty; the box stays open for
    // another try.
    if (entered.isEmpty()) {
        TMVars::ShowInfo(QStringLiteral("不能为空"));
        return;
    }
    if (InputKind == 'D' && !isDecimal(entered)) {
        TMVars::ShowWarning(QStringLiteral("数字格式不正确！"));
        return;
    }
    BoxResult = 1;
    close();
}

void TmyInputQuery_F::btnCancelClick() {
    BoxResult = 2;
    close();
}
