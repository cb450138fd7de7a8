/*
 * Sets the program's process-wide look and holds its start-up requests. setupApplication maps the
 * design fonts onto installed ones, sets the default font and a drawn icon, and installs a
 * translator for Qt's missing Chinese texts before Qt's own translation. It then makes Chinese
 * (China) without group separators the default locale. The title and the termination flag are
 * file-level variables that only their setters and getters touch. preferChineseDates only edits
 * the environment, so it has effect only before Qt reads the locale.
 */
#include "platform/ui/Application.h"

#include "platform/ui/Layout.h"

#include <QApplication>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QTranslator>

namespace ui {

namespace {

// requestTermination sets it, terminationRequested reads it, and only clearTerminationRequest
// resets it.
bool terminating = false;
QString title;

// The program's own mark: three rising bars on blue. Child windows and
// dialogs inherit it, so no frame falls back to the style's (Qt's) logo.
QIcon programIcon() {
    QIcon icon;
    for (const int size : {16, 32, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x1f, 0x5f, 0xbf));
        painter.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
        painter.setBrush(Qt::white);
        const qreal unit = size / 8.0;
        for (int bar = 0; bar < 3; ++bar) {
            // Each bar is two units taller than the last: at size 16 the unit is 2, so the heights
            // are 4, 8 and 12 pixels, and every bar ends one unit above the lower edge.
            const qreal height = unit * (2 + 2 * bar);
            painter.drawRect(QRectF(unit * (1 + 2.2 * bar), size - unit - height, unit * 1.6, height));
        }
        icon.addPixmap(pixmap);
    }
    return icon;
}

// Texts of Qt's dialogs that its Chinese translation lacks (the kinds of the
// file dialog's list). Installed before Qt's own, which wins where it has one.
class QtTranslationGaps final : public QTranslator {
  public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        static const QHash<QByteArray, QString> kinds = {
            {"Folder", QStringLiteral("文件夹")},
            {"File", QStringLiteral("文件")},
            {"%1 File", QStringLiteral("%1 文件")},
            {"Drive", QStringLiteral("驱动器")},
        };
        // Only the kind names of the file icon provider are answered; an empty result leaves the
        // text to another translator or to its source text.
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        return kinds.value(QByteArray(sourceText));
    }
};

} // namespace

bool installQtTranslations(const QLocale& desktop) {
    // The translator is made once, parented to the application object, and reused. A repeat call
    // removes it first so it is not installed twice.
    static QTranslator* translator = nullptr;
    if (translator)
        QCoreApplication::removeTranslator(translator);
    else
        translator = new QTranslator(QCoreApplication::instance());
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QLatin1String base("qtbase");
    // A Chinese desktop locale such as zh_TW is tried first. When the desktop is not Chinese or
    // that qtbase file is missing, zh_CN is loaded instead.
    const bool loaded =
        (desktop.language() == QLocale::Chinese &&
         translator->load(desktop, base, QStringLiteral("_"), folder)) ||
        translator->load(QLocale(QLocale::Chinese, QLocale::China), base, QStringLiteral("_"), folder);
    // Installation is attempted only when a file loaded, so false means either no file or a
    // refused install.
    return loaded && QCoreApplication::installTranslator(translator);
}

void preferChineseDates() {
    const auto named = [](const char* variable) {
        const QByteArray value = qgetenv(variable);
        // Empty, "C", "POSIX" and values like "C.UTF-8" name no locale.
        return !value.isEmpty() && value != "C" && value != "POSIX" && !value.startsWith("C.");
    };
    // LC_ALL, even "C", decides every category.
    if (qEnvironmentVariableIsEmpty("LC_ALL") && !named("LC_TIME") && !named("LANG"))
        qputenv("LC_TIME", "zh_CN.UTF-8");
}

void setupApplication() {
    substituteDesignFonts();
    QApplication::setFont(pixelFont(QStringLiteral("宋体"), 12));
    QApplication::setWindowIcon(programIcon());
    // The static pointer keeps repeat calls from adding a second gap translator. Installed before
    // installQtTranslations, it is searched after Qt's translator.
    static QtTranslationGaps* gaps = nullptr;
    if (!gaps) {
        gaps = new QtTranslationGaps(QCoreApplication::instance());
        QCoreApplication::installTranslator(gaps);
    }
    if (!installQtTranslations(QLocale::system()))
        qWarning("zuqsoft: Qt's Chinese translations are not installed (qt6-translations-l10n)");

    // Numbers print as 1234.5 rather than 1,234.5, whatever the desktop locale.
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
