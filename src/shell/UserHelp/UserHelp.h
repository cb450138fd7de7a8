#pragma once

#include "core/dialogs/ChildForm.h"

class QPushButton;
class QTextBrowser;
class QUrl;

// The manual viewer: the installed HTML manual with back and forward.
class TUserHelp_F : public ChildForm {
    Q_OBJECT
  public:
    explicit TUserHelp_F(QWidget* parent = nullptr);

    void Navigate(const QUrl& page);
    void btnBackClick();
    void btnForwardClick();
    void btnExitClick();

    QTextBrowser* WebBrowser1;
    QPushButton* btnBack;
    QPushButton* btnForward;
    QPushButton* btnExit;
};

namespace shell {

// Opens the product's manual in the viewer (once; an open viewer comes to the
// front). A missing manual is reported and opens nothing.
void OpenUserHelp(const QString& itemCaption);

} // namespace shell
