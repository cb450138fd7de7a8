#pragma once

#include "platform/ui/Form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The cashier desk's layout choices of this workstation: what the desk hides
// and where its cursor waits. OK keeps them in the workstation file and
// closes with the modal result OK; Cancel changes nothing.
class TPosFaceSet_F : public ui::Form {
    Q_OBJECT
  public:
    explicit TPosFaceSet_F(QWidget* parent = nullptr);

    void FormCreate();
    void btnOKClick();
    void btnCancelClick();
    // A hidden client has neither a card nor a client field to wait in: the
    // cursor then waits in the goods code.
    void cbHidePosClientClick();
    void cbHidePosBarNoClick();
    void SaveSettings();

    QCheckBox* cbPopCashPos;
    QCheckBox* cbPopAmtPos;
    QCheckBox* cbHidePosSeller;
    QCheckBox* cbHidePosClient;
    QCheckBox* cbHidePosAmtMode;
    QCheckBox* cbHidePosBarNo;
    QGroupBox* gbPosCursorIndex;
    QRadioButton* rbCardNo;
    QRadioButton* rbClient;
    QRadioButton* rbBarNo;
    QRadioButton* rbMateNo;
    QLabel* lNote;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};
