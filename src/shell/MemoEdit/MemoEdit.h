#pragma once

#include "platform/ui/Form.h"

class QPlainTextEdit;
class QPushButton;

// A plain-text editor over one small file (an input history).
class TMemoEdit_F : public ui::Form {
    Q_OBJECT
  public:
    // Shows the file's text when the file exists.
    explicit TMemoEdit_F(const QString& fileName, QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    // True once "保存&O" wrote the file.
    bool Saved = false;

    void btnOKClick();
    void btnCancelClick();

  private:
    QString fileName_;
};
