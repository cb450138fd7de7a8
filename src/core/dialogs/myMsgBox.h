#pragma once

#include "platform/ui/Form.h"

class QPlainTextEdit;
class QPushButton;

// The question box with three buttons of the caller's choice.
class TmyMsgBox_F : public ui::Form {
    Q_OBJECT
  public:
    explicit TmyMsgBox_F(QWidget* parent = nullptr);

    // Fills caption, message and button captions and grows the box for long messages.
    void Prepare(const QString& caption, const QString& message, const QString& caption1,
                 const QString& caption2, const QString& caption3);

    QPlainTextEdit* eTitle;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    int BoxResult = 3;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    int shownLineCount() const;
};
