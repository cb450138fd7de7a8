/*
 * A dialog that exports this database into series conversion files: the base information always,
 * and purchase, sales and finance each when ticked, all three ticked at the start. The export asks
 * for a file and writes the files from its stem while the progress shows. It then reports either
 * the names written or the error.
 */
#include "maint/selZwvt/selZwvt.h"

#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "maint/Exchange/SeriesConversion.h"
#include "platform/ui/FileDialogPort.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

TselZwvt_F::TselZwvt_F(QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("selZwvt_F"));
    setWindowFlags(Qt::Dialog);
    setFixedSize(360, 200);
    ui::place(this, {
                        {"lBase", ui::make<QLabel>(lBase), "基础信息", {40, 20, 120, 20}},
                        {"cbIn", ui::make<QCheckBox>(cbIn), "采购信息", {40, 48, 120, 20}},
                        {"cbOut", ui::make<QCheckBox>(cbOut), "销售信息", {40, 72, 120, 20}},
                        {"cbAcc", ui::make<QCheckBox>(cbAcc), "财务信息", {40, 96, 120, 20}},
                        {"lNote",
                         ui::make<QLabel>(lNote),
                         "注：向目标机器导入时，必须先导入基础信息！",
                         {20, 124, 330, 20}},
                        {"btnExportFile", ui::make<QPushButton>(btnExportFile), "导出&E", {60, 156, 90, 27}},
                        {"btnExit", ui::make<QPushButton>(btnExit), "返回&X", {200, 156, 90, 27}},
                    });
    for (QCheckBox* box : {cbIn, cbOut, cbAcc})
        box->setChecked(true);
    ui::centreOnScreen(this);
    setCancelButton(btnExit);
    connect(btnExportFile, &QPushButton::clicked, this,
            [this] { ui::guarded([this] { btnExportFileClick(); }); });
    connect(btnExit, &QPushButton::clicked, this, &QWidget::close);
}

void TselZwvt_F::btnExportFileClick() {
    ui::SaveFileRequest request;
    request.folder = TrSetup.UserFolder;
    // The proposed name is the current unit's name, then the login date in brackets, then the zwvt
    // suffix, in the user folder.
    request.fileName = TDBVar::state().CurComUnit_Name + "(" + TMVars::state().LoginDateText + ")." + "zwvt";
    request.filter = QStringLiteral("软件系列转换文件(*.zwvt)");
    request.defaultSuffix = QStringLiteral("zwvt");
    const QString chosen = ui::fileDialogs().saveFileName(request);
    if (chosen.isEmpty())
        return;
    QString error;
    TDBVar::ProgressRun progress;
    // The ticked boxes choose which parts go out, and the stem of the chosen file names the files.
    // An empty returned list stands for failure, with the reason in error.
    const QStringList names =
        exchange::WriteSeriesFiles(exchange::seriesStem(chosen), cbIn->isChecked(), cbOut->isChecked(),
                                   cbAcc->isChecked(), TSysPara.ProductKind, error);
    // The progress is taken down before either result message appears.
    TDBVar::HideProgress();
    if (names.isEmpty()) {
        TMVars::ShowError("文件写入失败：" + error);
        return;
    }
    // Each name written is shown on its own line.
    TMVars::ShowInfo("转换文件已保存到" + names.join(QStringLiteral("\r\n")));
}
