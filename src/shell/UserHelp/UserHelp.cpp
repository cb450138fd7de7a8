/*
 * Builds the manual viewer, a QTextBrowser above a row of back, forward and exit buttons. The back
 * and forward buttons are enabled and disabled by the browser's history signals.
 * shell::OpenUserHelp finds the product's manual file. It then either brings an already registered
 * viewer forward or makes a new one, shows it through the main window, loads the file into it and
 * registers it.
 */
#include "shell/UserHelp/UserHelp.h"

#include "core/controls/SMControls.h"
#include "core/ports/MainWindowPort.h"
#include "core/ports/Messages.h"
#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "platform/sys/Workstation.h"
#include "platform/ui/Application.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"

#include <QGridLayout>
#include <QMdiSubWindow>
#include <QTextBrowser>
#include <QUrl>

TUserHelp_F::TUserHelp_F(QWidget* parent) : ChildForm("UserHelp_F", parent) {
    resize(760, 520);
    ui::placeInGrid(this, {
                              {"WebBrowser1", ui::make<QTextBrowser>(WebBrowser1), {}, {0, 0}},
                          });
    auto* buttons = new QWidget(this);
    ui::placeInGrid(buttons, {
                                 {"btnBack", ui::make<TSMBitBtn>(btnBack), "后退&B", {0, 0, 80, 27}},
                                 {"btnForward", ui::make<TSMBitBtn>(btnForward), "前进&F", {0, 1, 80, 27}},
                                 {"btnExit", ui::make<TSMBitBtn>(btnExit), "返回&X", {0, 2, 80, 27}},
                             });
    // Stretching the empty fourth column keeps the three buttons packed at the left.
    ui::gridOf(buttons)->setColumnStretch(3, 1);
    ui::gridOf(this)->addWidget(buttons, 1, 0);
    WebBrowser1->setOpenLinks(true);
    // Both buttons start disabled and are enabled only when the browser reports history in that
    // direction.
    btnBack->setEnabled(false);
    btnForward->setEnabled(false);
    connect(WebBrowser1, &QTextBrowser::backwardAvailable, btnBack, &QPushButton::setEnabled);
    connect(WebBrowser1, &QTextBrowser::forwardAvailable, btnForward, &QPushButton::setEnabled);
    connect(btnBack, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnBackClick(); }); });
    connect(btnForward, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnForwardClick(); }); });
    connect(btnExit, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnExitClick(); }); });
}

void TUserHelp_F::Navigate(const QUrl& page) {
    WebBrowser1->setSource(page);
}

void TUserHelp_F::btnBackClick() {
    WebBrowser1->backward();
}

void TUserHelp_F::btnForwardClick() {
    WebBrowser1->forward();
}

void TUserHelp_F::btnExitClick() {
    close();
}

namespace shell {

void OpenUserHelp(const QString& itemCaption) {
    const QString name = TrSetup.ProductCode + "Help.htm";
    const QString file = sys::resourcePath(TrSetup.ProgramFolder, name);
    // An empty path from resourcePath counts as a missing manual. The message names the folder and
    // file name that were expected.
    if (file.isEmpty()) {
        TMVars::ShowInfo(TrSetup.ProgramFolder + name +
                         "文件不存在，请从安装盘中复制此文件到可执行程序的目录下！");
        return;
    }
    // An open viewer is reused as it is, so a different itemCaption does not change its caption.
    if (ChildForm* open = TMVars::FindChildForm("UserHelp_F")) {
        open->showNormal();
        open->setFocus();
        return;
    }
    TDBVar::MainWindowPort* main = TDBVar::mainWindow();
    // Without a main window, nothing is shown and no message is given.
    if (!main)
        return;
    // The caption is the application title followed by the item caption, and it is set before the
    // viewer is created.
    TMVars::state().PendingCaption = ui::applicationTitle() + itemCaption;
    auto* viewer = new TUserHelp_F;
    main->showChild(viewer);
    // The manual is loaded after the viewer has been handed to the main window, and the viewer is
    // registered last.
    viewer->Navigate(QUrl::fromLocalFile(file));
    TMVars::RegisterChildForm(viewer);
}

} // namespace shell
