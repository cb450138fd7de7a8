#include "platform/ui/Application.h"

#include "platform/ui/Layout.h"

#include <QApplication>
#include <QFont>
#include <QLocale>

namespace ui {

namespace {

bool terminating = false;
QString title;

} // namespace

void setupApplication() {
    substituteDesignFonts();
    QApplication::setFont(pixelFont(QStringLiteral("宋体"), 12));

    QLocale locale(QLocale::Chinese, QLocale::China);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(locale);
}

QString applicationTitle() {
    return title;
}

void setApplicationTitle(const QString& newTitle) {
    title = newTitle;
}

void requestTermination() {
    terminating = true;
}

bool terminationRequested() {
    return terminating;
}

void clearTerminationRequest() {
    terminating = false;
}

} // namespace ui
