/*
 * Shows the three-button question dialog. Prepare sets the window caption, the read-only message
 * memo and the three button captions. It then measures how many lines the message wraps to at the
 * memo's width and grows the window, memo and buttons for four lines or more. Each button stores
 * 1, 2 or 3 in BoxResult and closes, and the starting 3 stays when the window is closed another
 * way. The focus starts on Button3, and Enter presses whichever button has the focus.
 */
#include "core/dialogs/myMsgBox.h"

#include "core/controls/SMFonts.h"
#include "platform/ui/Layout.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextLayout>

namespace {

// The memo's text area: its width less the document margins on both sides.
constexpr int memoWidth = 371;
constexpr int memoHeight = 49;
constexpr int textMargin = 4;

} // namespace

TmyMsgBox_F::TmyMsgBox_F(QWidget* parent) : ui::Form(parent) {
    setWindowFlags(Qt::Dialog);
    setObjectName("myMsgBox_F");
    setFont(SMFonts::songPixels(13));
    setFixedSize(389, 106);

    const QFont memoFont = SMFonts::songPixels(15);
    const QFont buttonFont = SMFonts::songPixels(12);
    ui::place(this,
              {
                  {"eTitle", ui::make<QPlainTextEdit>(eTitle), {}, {8, 8, memoWidth, memoHeight}, memoFont},
                  {"Button1", ui::make<QPushButton>(Button1), {}, {56, 64, 75, 25}, buttonFont},
                  {"Button2", ui::make<QPushButton>(Button2), {}, {160, 64, 75, 25}, buttonFont},
                  {"Button3", ui::make<QPushButton>(Button3), {}, {264, 64, 75, 25}, buttonFont},
              });
    // The memo takes no focus and shows no scroll bars, so the whole message has to fit; Prepare's
    // growing is what makes it fit.
    eTitle->setReadOnly(true);
    eTitle->setFrameShape(QFrame::NoFrame);
    eTitle->setBackgroundRole(QPalette::Midlight);
    eTitle->viewport()->setBackgroundRole(QPalette::Midlight);
    eTitle->document()->setDocumentMargin(textMargin);
    eTitle->setFocusPolicy(Qt::NoFocus);
    eTitle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    eTitle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // There is no cancel button: Escape does not close the box, the user must
    // choose or close it deliberately.
    setTabOrder(Button3, Button2);
    setTabOrder(Button2, Button1);
    connect(Button1, &QPushButton::clicked, this, &TmyMsgBox_F::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TmyMsgBox_F::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TmyMsgBox_F::Button3Click);
    Button3->setFocus();
}

void TmyMsgBox_F::Prepare(const QString& caption, const QString& message, const QString& caption1,
                          const QString& caption2, const QString& caption3) {
    setWindowTitle(caption);
    eTitle->setPlainText(QString(message).replace("\r\n", "\n"));
    Button1->setText(caption1);
    Button2->setText(caption2);
    Button3->setText(caption3);

    const int lines = shownLineCount();
    if (lines < 4)
        return;
    // Example: 4 lines grow the box by 4*20-60 = 20 pixels and 6 lines by 60; with up to 3 lines
    // the fixed 106-pixel box stays as it is.
    const int grow = lines * 20 - 60;
    setFixedSize(width(), height() + grow);
    eTitle->resize(eTitle->width(), eTitle->height() + grow);
    // The buttons move down by the same amount, so their gap below the memo is kept.
    const int buttonTop = Button1->y() + grow;
    for (QPushButton* button : {Button1, Button2, Button3})
        button->move(button->x(), buttonTop);
}

int TmyMsgBox_F::shownLineCount() const {
    // Example: 371 - 2*4 = 363 pixels of line width.
    const qreal width = memoWidth - 2 * textMargin;
    int lines = 0;
    for (const QString& paragraph : eTitle->toPlainText().split('\n')) {
        QTextLayout layout(paragraph, eTitle->font());
        layout.beginLayout();
        int paragraphLines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            ++paragraphLines;
        }
        layout.endLayout();
        // qMax counts each paragraph as at least one line, an empty one included.
        lines += qMax(paragraphLines, 1);
    }
    return lines;
}

// Enter presses the button that has the focus, also while the box is not yet
// the active window and the key reaches the box itself.
void TmyMsgBox_F::keyPressEvent(QKeyEvent* event) {
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && button) {
        button->click();
        return;
    }
    // Other keys, and Enter while no button has the focus, go on to the form's own handling.
    ui::Form::keyPressEvent(event);
}

void TmyMsgBox_F::Button1Click() {
    BoxResult = 1;
    close();
}

void TmyMsgBox_F::Button2Click() {
    BoxResult = 2;
    close();
}

void TmyMsgBox_F::Button3Click() {
    BoxResult = 3;
    close();
}
