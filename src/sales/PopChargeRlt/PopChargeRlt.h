#pragma once

#include "platform/ui/Form.h"

class QFrame;
class QLabel;

// The change display after a confirmed payment: mode, total, cash and change
// in large type for the customer to read, gone at the next key or click.
class TPopChargeRlt_F : public ui::Form {
    Q_OBJECT
  public:
    explicit TPopChargeRlt_F(QWidget* parent = nullptr);

    // A character key, Enter and Esc included, closes the display.
    void FormKeyPress(QChar key);
    void Shape1MouseDown();

    QFrame* Panel1;
    QFrame* Shape1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* lAmtMode_Name;
    QLabel* lAmtSum;
    QLabel* lAmt;
    QLabel* lChange;
    QLabel* lHint;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
