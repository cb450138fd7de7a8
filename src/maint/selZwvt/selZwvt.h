#pragma once

#include "platform/ui/Form.h"

class QCheckBox;
class QLabel;
class QPushButton;

// The series-conversion export: the base file always, the purchasing, sales
// and finance files as ticked.
class TselZwvt_F : public ui::Form {
    Q_OBJECT
  public:
    explicit TselZwvt_F(QWidget* parent = nullptr);

    QLabel* lBase = nullptr;
    QLabel* lNote = nullptr;
    QCheckBox* cbIn = nullptr;
    QCheckBox* cbOut = nullptr;
    QCheckBox* cbAcc = nullptr;
    QPushButton* btnExportFile = nullptr;
    QPushButton* btnExit = nullptr;

  private:
    void btnExportFileClick();
};
