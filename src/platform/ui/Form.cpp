#include "platform/ui/Form.h"

#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessagePort.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QScreen>

namespace ui {

Form::Form(QWidget* parent) : QWidget(parent) {}

void centreOnScreen(QWidget* window) {
    if (const QScreen* screen = window->screen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

int Form::showModal() {
    assertNoLockHeld("modal form");
    modalResult_ = mrNone;
    if (!isWindow())
        setWindowFlags(Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    connect(this, &Form::closed, &loop, &QEventLoop::quit);
    modalRun_ = true;
    show();
    loop.exec();
    modalRun_ = false;
    return modalResult_;
}

void Form::setModalResult(int result) {
    modalResult_ = result;
    if (result != mrNone && modalRun_ && !close())
        modalResult_ = mrNone;
}

void Form::closeEvent(QCloseEvent* event) {
    bool canClose = true;
    guarded([&] { canClose = closeQuery(); });
    if (!canClose) {
        event->ignore();
        return;
    }
    event->accept();
    guarded([&] { formClose(); });
    emit closed();
}

void Form::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && cancelButton_ && cancelButton_->isEnabled()) {
        cancelButton_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace ui
