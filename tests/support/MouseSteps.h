#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

// Mouse presses, moves and releases sent straight to a widget: the offscreen
// platform carries no held buttons in QTest's moves, so drags are built here.
namespace mousesteps {

inline void send(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held, modifiers);
    QCoreApplication::sendEvent(target, &event);
}

inline void click(QWidget* target, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    send(target, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, modifiers);
    send(target, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, modifiers);
}

// Presses at `from`, moves in two steps to from + by, releases there.
inline void dragBy(QWidget* target, QPoint from, QPoint by) {
    send(target, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(target, QEvent::MouseMove, from + by / 2, Qt::NoButton, Qt::LeftButton);
    send(target, QEvent::MouseMove, from + by, Qt::NoButton, Qt::LeftButton);
    send(target, QEvent::MouseButtonRelease, from + by, Qt::LeftButton, Qt::NoButton);
}

} // namespace mousesteps
