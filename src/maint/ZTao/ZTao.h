#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QPushButton;

// The account sets: several sets of books held as backup files in the set
// folder, the live database being the set in use.
class TZTao_F : public ui::Form {
    Q_OBJECT
  public:
    explicit TZTao_F(QWidget* parent = nullptr);

    void btnBakClick();
    void btnNewClick();
    void btnChangeClick();

    QPushButton* btnBak;
    QPushButton* btnNew;
    QPushButton* btnChange;
    QPushButton* btnExit;
    QLabel* lNewHint;
    QLabel* lNewStep;
    QLabel* lNewStep1;
    QLabel* lNewStep2;
    QLabel* lChangeHint;
    QLabel* lBakHint;
    QLabel* lBakStep1;
    QLabel* lBakStep1b;
    QLabel* lBakStep2;
    QLabel* lZTPath;
    QLabel* lNewZTPath;
};
