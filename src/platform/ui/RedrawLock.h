#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {

// Suspends painting of a window while it is rebuilt, and resumes it when the
// guard ends, also when the building fails.
class RedrawLock {
  public:
    explicit RedrawLock(QWidget* window);
    ~RedrawLock();
    RedrawLock(const RedrawLock&) = delete;
    RedrawLock& operator=(const RedrawLock&) = delete;

  private:
    QPointer<QWidget> window_;
    bool wasEnabled_ = false;
};

} // namespace ui
