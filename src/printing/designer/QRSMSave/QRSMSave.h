#pragma once

#include "platform/ui/Form.h"

#include <QString>

class QButtonGroup;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QShowEvent;

// "保存信息": what a template's header records besides its creator and name —
// a description, the creation date, public or private, read-only or
// modifiable. The caller puts the creator into LAuthor, runs the dialog
// modally and, on 保存, reads the entries.
class TQRSMSave_F : public ui::Form {
    Q_OBJECT
  public:
    explicit TQRSMSave_F(QWidget* parent = nullptr);

    QLabel* LAuthor = nullptr;
    QPlainTextEdit* QRMemo = nullptr;
    QLabel* LDate = nullptr;
    QRadioButton *RBPublic = nullptr, *RBPrivate = nullptr, *RBRead = nullptr, *RBWrite = nullptr;
    QPushButton *btnSave = nullptr, *btnCancel = nullptr;

    QString Description() const;
    QString DateText() const;
    bool IsPublic() const;
    // Only a public template can be read-only: a private one is its
    // creator's, who may always change it.
    bool IsReadOnly() const;

    void RBPublicClick();
    void RBPrivateClick();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void showToday();

    QButtonGroup* rights_ = nullptr;
};
