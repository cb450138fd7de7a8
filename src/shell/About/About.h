#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QPushButton;

// The About box: the maker's data, its web pages and mail, and the update page.
class TAbout_F : public ui::Form {
    Q_OBJECT
  public:
    explicit TAbout_F(QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* lProduct;
    QLabel* lMaker;
    QLabel* lWebSite;
    QLabel* lMail;
    QLabel* lPhone;
    QLabel* lUpdate;
    QPushButton* btnOK;

  protected:
    void showEvent(QShowEvent* event) override;
};

namespace shell {

// Shows the About box modally.
void ShowAbout(QWidget* parent);

} // namespace shell
