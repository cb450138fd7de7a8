#pragma once

#include <QColor>
#include <QLabel>

#include <functional>

// A text that acts as a link of the navigation page or the set-up guide: a
// hand cursor, red under the mouse, its own colour otherwise; a left click
// runs its action.
class TNaviLinkLabel : public QLabel {
  public:
    TNaviLinkLabel();

    void setLink(const QColor& colour, std::function<void()> action);

  protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void paintText(const QColor& colour);

    QColor colour_ = Qt::blue;
    std::function<void()> action_;
};
