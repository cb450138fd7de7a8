#pragma once

#include <QFrame>

// The grey value box beside a code field. Its text is shown after one blank,
// and the box sizes itself to the text unless its `Tag` is set.
class TSMPanel : public QFrame {
    Q_OBJECT
  public:
    explicit TSMPanel(QWidget* parent = nullptr);

    // The shown text without the leading blank.
    QString Text() const;
    void setText(const QString& value);
    // The caption as shown (" " + value).
    QString caption() const { return caption_; }
    // Sets the caption as it stands.
    void setCaption(const QString& caption);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString caption_;
};
