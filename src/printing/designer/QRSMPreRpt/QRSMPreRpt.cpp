/*
 * Builds the preview window for one template run on the shared preview base, and keeps a weak
 * pointer to the latest window so current() can find it. Show creates the window, registers it,
 * shows it and then gives it the pages. Because a QPointer turns null when its window is
 * destroyed, current() gives null once that window has closed and been deleted.
 */
#include "printing/designer/QRSMPreRpt/QRSMPreRpt.h"

#include "core/records/MVarsState.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>

namespace {

// The pointer is a function-local static, so one copy exists, created on first use. Each Show
// overwrites it, so an earlier window that is still open stops being current.
QPointer<TQRSMPreRpt_F>& lastRun() {
    static QPointer<TQRSMPreRpt_F> window;
    return window;
}

} // namespace

TQRSMPreRpt_F::TQRSMPreRpt_F(QWidget* parent)
    : PreviewWindow({QStringLiteral("关闭&X"), false, true,
                     QStringLiteral("打印数据输出完毕，请准备好纸张以进行打印！"), true},
                    parent) {
    setObjectName("QRSMPreRpt_F");
    setWindowTitle(QStringLiteral("报表预览"));
    // A template run has no paper choice to show.
    lPaper->hide();
    lPaperSize->hide();
    // The range end takes two typed digits here.
    if (auto* typed = eLastPage->findChild<QLineEdit*>())
        typed->setMaxLength(2);
}

TQRSMPreRpt_F* TQRSMPreRpt_F::Show(std::shared_ptr<const rpt::Document> document,
                                   const QString& templatePath) {
    auto* window = new TQRSMPreRpt_F;
    lastRun() = window;
    window->panels[0]->clear();
    window->panels[3]->setText(QStringLiteral("  ") + templatePath);
    window->show();
    window->setDocument(std::move(document));
    QApplication::restoreOverrideCursor();
    return window;
}

TQRSMPreRpt_F* TQRSMPreRpt_F::current() {
    return lastRun();
}

QString TQRSMPreRpt_F::saveFileName() const {
    return QStringLiteral("自定义报表(") + TMVars::state().LoginDateText + QStringLiteral(")");
}
