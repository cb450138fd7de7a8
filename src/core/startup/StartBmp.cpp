/*
 * Builds the start-up splash and routes phase and step text to it. The constructor lays out a
 * fixed 379×221 panel and registers itself as the current splash. FormCreate picks a start picture
 * or a drawn caption for the product. The free functions paint the step line through the
 * registered splash, throttled by a timer, and do nothing while no splash exists.
 */
#include "core/startup/StartBmp.h"

#include "core/records/Products.h"
#include "core/records/TrSetup.h"
#include "core/startup/StartupProgress.h"
#include "core/startup/StartupQueries.h"
#include "core/workstation/Settings.h"
#include "platform/sys/IniFile.h"
#include "platform/sys/Workstation.h"
#include "platform/text/Gbk.h"
#include "platform/ui/Application.h"
#include "platform/ui/Layout.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include <cmath>

namespace {

void setPanelColor(QFrame* panel, const QColor& color) {
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, color);
    panel->setPalette(palette);
}

// The splash start-up shows (the program's StartBmp_F); null before and after.
TStartBmp_F* currentSplash = nullptr;
// The phase text that each step line begins with.
QString startupPhase;

// Painting the splash takes a few milliseconds and a new database is made in
// thousands of steps: the line takes every step, the splash is painted with
// the latest at most this often, and at once for a new phase and its first
// step.
constexpr qint64 paintIntervalMs = 100;
// When it is invalid, the next step line paints at once.
QElapsedTimer sincePaint;

void showStepLine(const QString& text) {
    if (!currentSplash)
        return;
    currentSplash->lStep->setText(text);
    // A step within 100 ms of the last paint only changes the label text and shows at the next
    // paint.
    if (sincePaint.isValid() && !sincePaint.hasExpired(paintIntervalMs))
        return;
    // User input is excluded, so it stays queued while start-up runs.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    sincePaint.start();
}

} // namespace

void ShowStartupPhase(const QString& phase) {
    startupPhase = phase;
    // Invalidating before makes the phase line paint at once; invalidating after does the same for
    // the phase's first step.
    sincePaint.invalidate();
    showStepLine(phase + QStringLiteral("……"));
    sincePaint.invalidate();
}

void ShowStartupStep(const QString& object) {
    showStepLine(startupPhase + QStringLiteral("：") + object);
}

int SplashCaptionLeft(int formWidth, int labelWidth, int captionBytes, int designLeft) {
    if (captionBytes == 18)
        return designLeft;
    // Halves go to the even neighbour (the default rounding mode).
    const int centred = int(std::nearbyint((formWidth - labelWidth) / 2.0));
    return captionBytes < 18 ? centred - 6 : centred - 5;
}

QColor TStartBmp_F::designColor() {
    return QColor(103, 78, 207);
}

TStartBmp_F::TStartBmp_F(QWidget* parent) : ui::Form(parent) {
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setObjectName("StartBmp_F");
    setFixedSize(379, 221);
    // Disabled, the splash takes no input.
    setEnabled(false);

    ui::place(this, {{"pBack", ui::make<QFrame>(pBack), {}, {0, 0, 379, 221}}});
    const QFont nameFont = ui::pixelFont(QStringLiteral("楷体_GB2312"), 32);
    const QFont lineFont = ui::pixelFont(QStringLiteral("楷体_GB2312"), 12);
    ui::place(pBack, {
                         {"Image1", ui::make<QLabel>(Image1), {}, {0, 0, 379, 221}},
                         {"Image2", ui::make<QLabel>(Image2), {}, {327, 6, 46, 46}},
                         {"lSysName", ui::make<QLabel>(lSysName), {}, {designNameLeft, 84}, nameFont},
                         {"lWebSite", ui::make<QLabel>(lWebSite), "www.zuqsoft.example", {10, 176}, lineFont},
                         {"lCompany", ui::make<QLabel>(lCompany), "ZuqSoft 软件工作室", {10, 196}, lineFont},
                         {"lStep", ui::make<QLabel>(lStep), {}, {10, 146, 359, 18}, lineFont},
                     });
    pBack->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pBack->setAutoFillBackground(true);
    setPanelColor(pBack, designColor());
    Image1->setScaledContents(true);
    for (QLabel* label : {lSysName, lWebSite, lCompany, lStep}) {
        label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        label->hide();
    }
    // lStep alone starts visible; FormCreate shows the caption labels only when there is no start
    // picture.
    lStep->show();
    // Registered here, the splash can be reached by ShowStartupPhase from anywhere; the destructor
    // clears it only while it is still this splash.
    currentSplash = this;

    if (const QScreen* screen = this->screen())
        move(screen->geometry().center() - rect().center());
}

TStartBmp_F::~TStartBmp_F() {
    if (currentSplash == this)
        currentSplash = nullptr;
}

void TStartBmp_F::FormCreate(const QString& programFolder, const QString& productCode) {
    const QString code = productCode.toLower();
    // The brand word under Hold/Hd5 in APara.ini is put before the application title, which the
    // caption later shows.
    if (const sys::IniFile* apara = TDBVar::AParaFile(programFolder))
        ui::setApplicationTitle(Products::BrandWord(apara->value("Hold", "Hd5", "")) +
                                ui::applicationTitle());

    const QString startPicture = sys::resourcePath(programFolder, "start.jpg");
    const QList<QLabel*> labels = {lSysName, lWebSite, lCompany};
    if (!startPicture.isEmpty()) {
        for (QLabel* label : labels)
            label->hide();
        Image1->setPixmap(QPixmap(startPicture));
    } else {
        for (QLabel* label : labels)
            label->show();
        lSysName->setText(ui::applicationTitle());
        lSysName->adjustSize();
        const QString logo = sys::resourcePath(programFolder, "ZuqLogo.bmp");
        if (!logo.isEmpty())
            Image2->setPixmap(QPixmap(logo).scaled(Image2->size(), Qt::KeepAspectRatio));
        // A product without its own colour keeps the design colour.
        setPanelColor(pBack, Products::SplashColor(code).value_or(designColor()));
        lSysName->move(
            SplashCaptionLeft(width(), lSysName->width(), text::gbkLength(lSysName->text()), designNameLeft),
            lSysName->y());
    }
    TrSetup.ComputerName = GetComputerNameText();
}
