/*
 * Builds the fixed-size About dialog and shows it modally. The constructor places its labels at
 * fixed positions through ui::place and turns three of them into AboutLinkLabel links, each bound
 * to a handler that opens a support page, mail or the update page. It loads a logo scaled to the
 * image label when its resource path is found. InitFormControls runs at each show, after the base
 * showEvent.
 */
#include "shell/About/About.h"

#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/records/TrSetup.h"
#include "core/workstation/Folders.h"
#include "platform/sys/Workstation.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"

#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

namespace {

// A text that acts as a link: red under the mouse, its own colour otherwise.
class AboutLinkLabel : public QLabel {
  public:
    AboutLinkLabel() { setCursor(Qt::PointingHandCursor); }

    // The colour is stored so that leaveEvent can restore it after the red hover, and it is
    // painted at once.
    void setLink(const QColor& colour, std::function<void()> open) {
        colour_ = colour;
        open_ = std::move(open);
        paint(colour_);
    }

  protected:
    void enterEvent(QEnterEvent*) override { paint(Qt::red); }
    void leaveEvent(QEvent*) override { paint(colour_); }
    // Only a left-button release opens the link. Before setLink, open_ is empty, so clicks do
    // nothing.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && open_)
            ui::guarded(open_);
    }

  private:
    // The label's palette is copied and only WindowText is changed, so every other role is kept.
    void paint(const QColor& colour) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, colour);
        setPalette(palette);
    }

    // Blue is the colour a link shows before setLink gives it its own.
    QColor colour_ = Qt::blue;
    std::function<void()> open_;
};

} // namespace

TAbout_F::TAbout_F(QWidget* parent) : ui::Form(parent) {
    setWindowFlags(Qt::Dialog);
    setWindowTitle(TrSetup.MainCaption);
    setFixedSize(400, 250);
    ui::centreOnScreen(this);
    // ui::make fills these locals as AboutLinkLabel so setLink can be called; they are then stored
    // in the QLabel members.
    AboutLinkLabel* webSite;
    AboutLinkLabel* mail;
    AboutLinkLabel* update;
    ui::place(this,
              {
                  {"Image1", ui::make<QLabel>(Image1), {}, {16, 16, 100, 100}},
                  {"lProduct", ui::make<QLabel>(lProduct), {}, {130, 20, 260, 20}},
                  {"lMaker", ui::make<QLabel>(lMaker), "祖曲软件工作室", {130, 50, 260, 20}},
                  {"lWebSite", ui::make<AboutLinkLabel>(webSite), "www.zuqsoft.example", {130, 80, 260, 20}},
                  {"lMail", ui::make<AboutLinkLabel>(mail), "support@zuqsoft.example", {130, 110, 260, 20}},
                  {"lPhone", ui::make<QLabel>(lPhone), "电话：000-00000000", {130, 140, 260, 20}},
                  {"lUpdate", ui::make<AboutLinkLabel>(update), "下载升级补丁...", {130, 170, 260, 20}},
                  {"btnOK", ui::make<TSMBitBtn>(btnOK), "确定&S", {160, 208, 80, 27}},
              });
    lWebSite = webSite;
    lMail = mail;
    lUpdate = update;
    lProduct->setText(TrSetup.MainCaption);
    // The site and mail links keep blue, while the update link is dark green; all three turn red
    // under the mouse.
    webSite->setLink(Qt::blue, [] { TMVars::OpenSupportWebSite(); });
    mail->setLink(Qt::blue, [] { TMVars::OpenSupportMail(); });
    update->setLink(Qt::darkGreen, [] { TMVars::OpenUpdatePage(); });
    // An empty path leaves Image1 without a pixmap. Otherwise the bitmap is scaled into the
    // label's 100 by 100 box, keeping its proportions.
    const QString logo = sys::resourcePath(TrSetup.ProgramFolder, "ZuqLogo.bmp");
    if (!logo.isEmpty())
        Image1->setPixmap(QPixmap(logo).scaled(Image1->size(), Qt::KeepAspectRatio));
    setCancelButton(btnOK);
    // OK ends the dialog with ui::mrOk.
    connect(btnOK, &QPushButton::clicked, this, [this] { setModalResult(ui::mrOk); });
}

void TAbout_F::showEvent(QShowEvent* event) {
    ui::Form::showEvent(event);
    TMVars::InitFormControls(this);
}

namespace shell {

// The dialog lives on the stack for the whole modal run and is destroyed when the function
// returns.
void ShowAbout(QWidget* parent) {
    TAbout_F about(parent);
    about.showModal();
}

} // namespace shell
