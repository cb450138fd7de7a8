/*
 * Declares the dialog that gives one goods row a new code, with edits for the old code and name,
 * the new top, middle and small classes with their names, the new sequence and the code built from
 * them, plus OK and Cancel. The click handlers and MakeNewNumber drive it, and Changed reports the
 * outcome to whoever ran the dialog. The free functions set up a form from a request or run one.
 */
#pragma once

#include "goods/ModiMateID/ModiMateIDSql.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Gives one goods row a new code from new classes and a new sequence.
class TModiMateID_F : public QDialog {
    Q_OBJECT
  public:
    explicit TModiMateID_F(QWidget* parent = nullptr);

    void MakeNewNumber();
    void btnOKClick();
    void btnBigTypeClick();
    void btnMidTypeClick();
    void btnTinyTypeClick();

    QLineEdit* eMaterial_ID;
    QLabel* lName;
    QLabel* eMaterial_Name;
    QLineEdit* eMaterial_BigType;
    QLabel* eMaterialBigType_Name;
    QLineEdit* eMidType_ID;
    QLabel* eMidType_Name;
    QLineEdit* eMaterial_TinyType;
    QLabel* eMaterialTinyType_Name;
    QLineEdit* eOrderID_N;
    QLineEdit* eMaterial_ID_N;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    // Set when the code changed.
    bool Changed = false;

  private:
    MaterialClasses classes() const;
    void showNames();
    void updateNewCode();
};

namespace TDBVar {
struct GoodsCodeChangeRequest;
}
void ApplyGoodsCodeChangeRequest(TModiMateID_F& form, const TDBVar::GoodsCodeChangeRequest& request);
bool RunGoodsCodeChangeRequest(const TDBVar::GoodsCodeChangeRequest& request);
