#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

// Runs `act` on the modal window of class F once its modal run has started;
// a test that shows F modally queues this first.
template <class F> void whenModal(std::function<void(F*)> act) {
    QTimer::singleShot(0, [act] {
        auto* form = qobject_cast<F*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr) << "no modal " << F::staticMetaObject.className();
        act(form);
    });
}
