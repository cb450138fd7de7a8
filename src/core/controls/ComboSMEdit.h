#pragma once

#include "core/controls/SMEdit.h"

class QToolButton;

// A code field with a lookup button inside its right edge. The lookup opens on
// a button click, F2, Up, Down, and Enter on an empty code; a hidden button
// switches all of them off.
class TComboSMEdit : public TCustomSMEdit {
    Q_OBJECT
  public:
    explicit TComboSMEdit(QWidget* parent = nullptr);

    bool BtnVisible() const;
    void setBtnVisible(bool visible);
    QToolButton* button() const { return button_; }

    // -1 switches off the lookup by Enter on an empty code.
    int EnterMode = 0;
    // The form's lookup routine.
    std::function<void()> OnBtnClick;

    // Runs the lookup as the button does: the field takes the focus, and
    // `Modified` is set only when the lookup changed the text.
    void BtnClick();

  protected:
    bool showsFocusColour() const override;
    void afterKeyDown(int key) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void placeButton();

    QToolButton* button_;
};
