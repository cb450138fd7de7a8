#pragma once

#include "platform/ui/Form.h"

#include <QDate>

#include <optional>

class QDateEdit;
class QLabel;
class QPushButton;

// The date chooser.
class TPopDate_F : public ui::Form {
    Q_OBJECT
  public:
    explicit TPopDate_F(QWidget* parent = nullptr);

    QLabel* Label1;
    QDateEdit* eSelect_Date;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    // True once the date was confirmed.
    bool Confirmed = false;

    void btnOKClick();
    void btnCancelClick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

namespace shell {

// Shows the chooser modally at the start date; the confirmed date, or
// nothing when cancelled.
std::optional<QDate> ChooseDate(const QDate& start);

} // namespace shell
