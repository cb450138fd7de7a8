#pragma once

#include "platform/ui/Form.h"

class QLabel;
class TSMEdit;
class QPushButton;

// The one-line input box.
class TmyInputQuery_F : public ui::Form {
    Q_OBJECT
  public:
    explicit TmyInputQuery_F(QWidget* parent = nullptr);

    // Prompt, starting value, byte limit (0 = none) and kind ('D' = decimal).
    void Prepare(const QString& prompt, const QString& value, int maxLength, QChar kind);

    QLabel* pCaption;
    TSMEdit* eInput;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    int BoxResult = 0;
    QChar InputKind;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void eInputKeyPress(QKeyEvent* event);
    void btnOKClick();
    void btnCancelClick();

    bool caretAtEndPending_ = false;
};
