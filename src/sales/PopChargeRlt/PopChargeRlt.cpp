/*
 * Shows the change display, a frameless dialog. Its panel covers the whole form and holds an inset
 * bordered frame with the caption labels and the value labels the caller fills. Any character key
 * and any click on the display lead to close().
 */
#include "sales/PopChargeRlt/PopChargeRlt.h"

#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyChars.h"
#include "platform/ui/Layout.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

TPopChargeRlt_F::TPopChargeRlt_F(QWidget* parent) : ui::Form(parent) {
    setObjectName("PopChargeRlt_F");
    // With no frame or title bar, only the display itself takes the clicks and keys.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // StrongFocus lets the form itself take the keys, since its labels take none.
    setFocusPolicy(Qt::StrongFocus);
    const QFont large = ui::pixelFont(QStringLiteral("宋体"), 29);
    using ui::make;
    ui::place(this, {{"Panel1", make<QFrame>(Panel1), {}, {0, 0, 433, 380}}});
    ui::place(Panel1, {
                          {"Shape1", make<QFrame>(Shape1), {}, {6, 6, 421, 368}},
                          {"Label1", make<QLabel>(Label1), "付款方式：", {24, 40, 160, 40}, large},
                          {"lAmtMode_Name", make<QLabel>(lAmtMode_Name), {}, {184, 40, 230, 40}, large},
                          {"Label2", make<QLabel>(Label2), "合计：", {24, 110, 160, 40}, large},
                          {"lAmtSum", make<QLabel>(lAmtSum), {}, {184, 110, 230, 40}, large},
                          {"Label3", make<QLabel>(Label3), "收现：", {24, 180, 160, 40}, large},
                          {"lAmt", make<QLabel>(lAmt), {}, {184, 180, 230, 40}, large},
                          {"Label4", make<QLabel>(Label4), "找零：", {24, 250, 160, 40}, large},
                          {"lChange", make<QLabel>(lChange), {}, {184, 250, 230, 40}, large},
                          {"lHint", make<QLabel>(lHint), "按任意键或单击鼠标继续", {24, 330, 385, 24}},
                      });
    // The object-name selector keeps the border on Shape1 alone, not on Panel1, which is also a
    // QFrame.
    Shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: 3px solid silver; }"));
    for (QLabel* caption : {Label1, Label2, Label3, Label4})
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lHint->setAlignment(Qt::AlignCenter);
    resize(433, 380);
}

void TPopChargeRlt_F::FormKeyPress(QChar key) {
    if (!key.isNull())
        close();
}

void TPopChargeRlt_F::Shape1MouseDown() {
    close();
}

void TPopChargeRlt_F::keyPressEvent(QKeyEvent* event) {
    // Esc is mapped to character 27 so it closes the display too. Keys without a character, such
    // as Shift or the arrows, give a null character and leave the display open.
    const QChar key = event->key() == Qt::Key_Escape ? QChar(27) : ui::typedCharacter(event);
    ui::guarded([&] { FormKeyPress(key); });
}

// The labels leave their clicks to the panel and the panel to the form, so a
// click anywhere on the display lands here.
void TPopChargeRlt_F::mousePressEvent(QMouseEvent*) {
    ui::guarded([this] { Shape1MouseDown(); });
}
