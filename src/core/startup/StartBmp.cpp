#include "core/startup/StartBmp.h"

#include "core/records/Products.h"
#include "core/startup/StartupQueries.h"
#include "core/workstation/Settings.h"
#include "core/records/TrSetup.h"
#include "platform/sys/IniFile.h"
#include "platform/sys/Workstation.h"
#include "platform/text/Gbk.h"
#include "platform/ui/Application.h"
#include "platform/ui/Fonts.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include <cmath>

namespace {

QLabel* whiteLabel(QWidget* parent, const QString& text, int pixels) {
    auto* label = new QLabel(text, parent);
    label->setFont(ui::pixelFont(QStringLiteral("楷体_GB2312"), pixels));
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return label;
}

void setPanelColor(QFrame* panel, const QColor& color) {
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, color);
    panel->setPalette(palette);
}

} // namespace

int SplashCaptionLeft(int formWidth, int labelWidth, int captionBytes, int designLeft) {
    if (captionBytes == 18)
        return designLeft;
    // Halves go to the even neighbour (the default rounding mode).
    const int centred = int(std::nearbyint((formWidth - labelWidth) / 2.0));
    return captionBytes < 18 ? centred - 6 : centred - 5;
}

QColor TStartBmp_F::designColor() { return QColor(103, 78, 207); }

TStartBmp_F::TStartBmp_F(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("StartBmp_F");
    setFixedSize(379, 221);
    setEnabled(false);

    pBack = new QFrame(this);
    pBack->setObjectName("pBack");
    pBack->setGeometry(rect());
    pBack->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pBack->setAutoFillBackground(true);
    setPanelColor(pBack, designColor());

    Image1 = new QLabel(pBack);
    Image1->setObjectName("Image1");
    Image1->setGeometry(pBack->rect());
    Image1->setScaledContents(true);

    Image2 = new QLabel(pBack);
    Image2->setObjectName("Image2");
    Image2->setGeometry(379 - 46 - 6, 6, 46, 46);

    lSysName = whiteLabel(pBack, QString(), 32);
    lSysName->setObjectName("lSysName");
    lSysName->move(designNameLeft, 84);
    lSysName->hide();
    lWebSite = whiteLabel(pBack, QStringLiteral("www.zuqsoft.example"), 12);
    lWebSite->setObjectName("lWebSite");
    lWebSite->move(10, 176);
    lWebSite->hide();
    lCompany = whiteLabel(pBack, QStringLiteral("ZuqSoft 软件工作室"), 12);
    lCompany->setObjectName("lCompany");
    lCompany->move(10, 196);
    lCompany->hide();

    if (const QScreen* screen = this->screen())
        move(screen->geometry().center() - rect().center());
}

void TStartBmp_F::FormCreate(const QString& programFolder, const QString& productCode) {
    const QString code = productCode.toLower();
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
        setPanelColor(pBack, Products::SplashColor(code).value_or(designColor()));
        lSysName->move(SplashCaptionLeft(width(), lSysName->width(), text::gbkLength(lSysName->text()),
                                         designNameLeft),
                       lSysName->y());
    }
    TrSetup.ComputerName = GetComputerNameText();
}
