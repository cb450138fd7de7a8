#pragma once

#include "platform/ui/Form.h"

#include <QStringList>

class QListWidget;
class QPushButton;

// The single-list choice: the chosen line goes to crFields[0], empty when
// cancelled or when nothing is selected.
class TcListBox_F : public ui::Form {
    Q_OBJECT
  public:
    explicit TcListBox_F(QWidget* parent = nullptr);

    QListWidget* ListBox1;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    // The lines, each in the colour and weight its words call for.
    void setLines(const QStringList& lines);

    void btnOKClick();
    void btnCancelClick();

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
