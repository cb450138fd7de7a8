#pragma once

#include <QFrame>
#include <QString>

namespace ui {

// A plain raised panel with its caption centred: the design's captions and
// shown values (totals). The caption is its "text", so a component table can
// give it one.
class Panel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString text READ caption WRITE setCaption)
  public:
    explicit Panel(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString caption_;
};

} // namespace ui
