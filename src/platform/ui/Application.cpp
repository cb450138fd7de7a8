#include "platform/ui/Application.h"

#include <QApplication>
#include <QFont>
#include <QLocale>

namespace ui {

namespace {

bool terminating = false;
QString title;

const QStringList serif = {"AR PL UMing CN", "WenQuanYi Zen Hei", "DejaVu Serif"};
const QStringList kai = {"AR PL UKai CN", "AR PL UMing CN", "WenQuanYi Zen Hei"};
const QStringList sans = {"WenQuanYi Zen Hei", "AR PL UMing CN", "DejaVu Sans"};
const QStringList latin = {"DejaVu Sans", "Liberation Sans", "WenQuanYi Zen Hei"};

} // namespace

void setupApplication() {
    for (const char* name : {"宋体", "新宋体", "SimSun", "NSimSun"})
        QFont::insertSubstitutions(QString::fromUtf8(name), serif);
    for (const char* name : {"楷体_GB2312", "楷体", "KaiTi", "KaiTi_GB2312"})
        QFont::insertSubstitutions(QString::fromUtf8(name), kai);
    for (const char* name : {"黑体", "SimHei", "微软雅黑", "Microsoft YaHei"})
        QFont::insertSubstitutions(QString::fromUtf8(name), sans);
    for (const char* name : {"Tahoma", "Arial", "MS Sans Serif", "Verdana"})
        QFont::insertSubstitutions(QString::fromUtf8(name), latin);

    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(12);
    QApplication::setFont(font);

    QLocale locale(QLocale::Chinese, QLocale::China);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(locale);
}

QString applicationTitle() { return title; }

void setApplicationTitle(const QString& newTitle) { title = newTitle; }

void requestTermination() { terminating = true; }

bool terminationRequested() { return terminating; }

void clearTerminationRequest() { terminating = false; }

} // namespace ui
