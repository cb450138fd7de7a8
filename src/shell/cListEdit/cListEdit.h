#pragma once

#include "platform/ui/Form.h"

#include <QStringList>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace ui {
class Panel;
}

// The searchable input-history list: the chosen line goes to crFields[0],
// empty when cancelled or when nothing is selected. The user may edit the
// history file behind it.
class TcListEdit_F : public ui::Form {
    Q_OBJECT
  public:
    explicit TcListEdit_F(QWidget* parent = nullptr);

    QLineEdit* eSearch;
    QListWidget* ListBox1;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnEdit;
    ui::Panel* Panel2;

    // The history file "编辑&E" opens.
    QString FileName;

    // The lines, each in the colour and weight its words call for.
    void setLines(const QStringList& lines);
    void selectLine(int index);

    void btnOKClick();
    void btnCancelClick();
    void btnEditClick();
    void eSearchChange(const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool eSearchKeyDown(int key);
    bool ListBox1KeyPress(const QString& text);
};
