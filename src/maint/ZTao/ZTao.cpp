/*
 * A dialog for account sets, where each set is a backup file in the set folder and the live
 * database is the set in use. Each of its three actions first requires the program to run on the
 * local server. New and switch also require the other users to be closed and the current set to be
 * saved into its file. Backup writes the live database to a file the user picks. New renames the
 * current unit, backs the database up under the new name and selects the unit again. Switch
 * restores a chosen set file and chooses the unit again.
 */
#include "maint/ZTao/ZTao.h"

#include "core/controls/SMControls.h"
#include "core/ports/Messages.h"
#include "core/ports/StatusBar.h"
#include "core/records/DBVarState.h"
#include "core/records/PrnInfor.h"
#include "core/records/TrSetup.h"
#include "core/sql/DatabaseConnect.h"
#include "core/sql/SqlExec.h"
#include "maint/Backup/Backup.h"
#include "maint/UnitReset.h"
#include "maint/ZTao/ZTaoSql.h"
#include "platform/ui/FileDialogPort.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "shell/Main/MainSql.h"
#include "shell/login/CurrentUnit.h"

#include <QDir>
#include <QLabel>

#include <algorithm>

namespace {

// Returns true on the local server; anywhere else it shows the given refusal and returns false,
// and every action stops on false.
bool onAccountSetServer(const QString& refusal) {
    if (TMVars::IsLocalServer())
        return true;
    TMVars::ShowWarning(refusal);
    return false;
}

// The current set is saved into its file before another one takes its place;
// without that copy the switch would lose it.
bool saveCurrentAccountSet() {
    // The file is named after the current unit's name, the same name btnNewClick renames the unit
    // to, so each set's file follows its unit's name.
    if (TDBVar::BackupDatabase(
            maint::AccountSetFile(TDBVar::state().CurComUnit_Name, TPrnInfor.AccountSetExt), false))
        return true;
    TMVars::ShowWarning(QStringLiteral("备份失败！"));
    return false;
}

} // namespace

TZTao_F::TZTao_F(QWidget* parent) : ui::Form(parent) {
    setWindowFlags(Qt::Dialog);
    setFixedSize(560, 330);
    ui::centreOnScreen(this);
    ui::place(
        this,
        {
            {"btnNew", ui::make<TSMBitBtn>(btnNew), "新建帐套...", {24, 20, 130, 27}},
            {"lNewHint", ui::make<QLabel>(lNewHint), "以当前数据为模板新建一个帐套", {170, 20, 370, 20}},
            {"lNewStep", ui::make<QLabel>(lNewStep), "步骤：", {170, 42, 370, 20}},
            {"lNewStep1", ui::make<QLabel>(lNewStep1), "1、新建一个帐套，如帐套2", {170, 62, 370, 20}},
            {"lNewStep2",
             ui::make<QLabel>(lNewStep2),
             "2、点击[切换帐套]按钮可在原帐套和帐套2之间进行切换",
             {170, 82, 370, 20}},
            {"lNewZTPath", ui::make<QLabel>(lNewZTPath), {}, {170, 102, 370, 20}},
            {"btnChange", ui::make<TSMBitBtn>(btnChange), "切换帐套...", {24, 135, 130, 27}},
            {"lChangeHint", ui::make<QLabel>(lChangeHint), "在不同帐套之间进行切换", {170, 140, 370, 20}},
            {"btnBak", ui::make<TSMBitBtn>(btnBak), "备份当前帐套", {24, 180, 130, 27}},
            {"lBakHint", ui::make<QLabel>(lBakHint), "备份当前正在使用的帐套", {170, 180, 370, 20}},
            {"lBakStep1",
             ui::make<QLabel>(lBakStep1),
             "1、要经常对各帐套进行备份，建议将帐套备份到",
             {170, 202, 370, 20}},
            {"lBakStep1b",
             ui::make<QLabel>(lBakStep1b),
             "另一块磁盘或移动硬盘、U盘等可移动存储上",
             {184, 222, 356, 20}},
            {"lBakStep2",
             ui::make<QLabel>(lBakStep2),
             "2、如帐套数据损坏，只需将备份的帐套文件复制到",
             {170, 242, 370, 20}},
            {"lZTPath", ui::make<QLabel>(lZTPath), {}, {184, 262, 356, 20}},
            {"btnExit", ui::make<TSMBitBtn>(btnExit), "返回&X", {440, 292, 100, 27}},
        });
    lZTPath->setText(TrSetup.ProgramFolder + "ZT目录下，再切换到该帐套即可");
    lNewZTPath->setText("帐套路径：" + TrSetup.ProgramFolder + "ZT");
    // The paths are as long as the workstation folder's: the window widens to
    // show them whole, its texts and its return button with it.
    const int wide = std::max(width(), std::max(lNewZTPath->x() + lNewZTPath->sizeHint().width(),
                                                lZTPath->x() + lZTPath->sizeHint().width()) +
                                           20);
    // Example: the window is 560 wide and the longer path label ends at 670, so wide is 690. Every
    // label is then stretched to end 20 short of 690, and the return button moves 130 to the
    // right.
    if (wide > width()) {
        for (QLabel* text : findChildren<QLabel*>())
            text->resize(wide - 20 - text->x(), text->height());
        btnExit->move(btnExit->x() + wide - width(), btnExit->y());
        setFixedSize(wide, height());
        ui::centreOnScreen(this);
    }
    // The set folder is made here so that a new set's backup and the switch's open dialog find it;
    // mkpath also succeeds when the folder already exists.
    QDir().mkpath(maint::AccountSetFolder());
    setCancelButton(btnExit);
    connect(btnBak, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnBakClick(); }); });
    connect(btnNew, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnNewClick(); }); });
    connect(btnChange, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnChangeClick(); }); });
    connect(btnExit, &QPushButton::clicked, this, [this] { close(); });
}

// The dialog proposes the current unit's name with the set extension, in the user folder. A cancel
// gives an empty name, and then nothing is backed up. The backup here passes true, while the
// set-folder backups pass false.
void TZTao_F::btnBakClick() {
    if (!onAccountSetServer(QStringLiteral("对不起，客户端不能执行此操作，请在服务器上进行备份！")))
        return;
    const QString ext = TPrnInfor.AccountSetExt;
    ui::SaveFileRequest request;
    request.folder = TrSetup.UserFolder;
    request.fileName = TDBVar::state().CurComUnit_Name + "." + ext;
    request.filter = shell::BackupFileFilter(ext);
    request.defaultSuffix = ext;
    const QString file = ui::fileDialogs().saveFileName(request);
    if (!file.isEmpty())
        TDBVar::BackupDatabase(file, true);
}

// The checks run in order and stop at the first that fails, so the current set is saved only on
// the server and only with the others closed.
void TZTao_F::btnNewClick() {
    if (!onAccountSetServer(QStringLiteral("对不起，客户端不能执行此操作，请在服务器上进行新建！")) ||
        !TMVars::ConfirmOthersClosed() || !saveCurrentAccountSet())
        return;
    const QString ext = TPrnInfor.AccountSetExt;
    QString name = TDBVar::state().CurComUnit_Name;
    // The loop asks until a name is accepted or the input ends with any result but 1. It starts
    // from the current unit's name, whose file was just saved, so AccountSetNameRefusal refuses
    // that name and the user must change it.
    for (;;) {
        if (TMVars::InputValue(QStringLiteral("帐套名"), name, 0, 'S') != 1)
            return;
        const QString refusal = maint::AccountSetNameRefusal(name, ext);
        if (refusal.isEmpty())
            break;
        TMVars::ShowWarning(refusal);
    }
    // The unit is renamed in the database first. If that fails, nothing has changed yet except the
    // saved copy of the current set.
    if (!TMVars::ExecSQL(maint::BuildRenameUnitSql(TDBVar::state().CurComUnit_ID, name))) {
        TMVars::ShowError(QStringLiteral("新建失败，请重试"));
        return;
    }
    // The name kept in memory follows, so the backup below writes the live database, which is now
    // the new set, under the new name.
    TDBVar::state().CurComUnit_Name = name;
    if (!TDBVar::BackupDatabase(maint::AccountSetFile(name, ext), false))
        return;
    // The unit is cleared and chosen again so the navigator shows the renamed unit. Unlike
    // ChooseUnitAgain, this does not refresh the status bar or the menu visibility.
    maint::ClearCurrentUnit();
    TDBVar::SelectDefaultCurrentUnit();
    TDBVar::ShowCompanyNameOnNavigator();
    TMVars::ShowInfo("新建成功！为了区分各帐套，单位信息中的单位名已改为：" + name);
}

void TZTao_F::btnChangeClick() {
    if (!onAccountSetServer(QStringLiteral("对不起，客户端不能执行此操作，请在服务器上进行切换！")) ||
        !TMVars::ConfirmOthersClosed() || !saveCurrentAccountSet())
        return;
    // The open dialog starts in the set folder with the set filter. A cancel or a failed restore
    // ends the switch, with the current set already saved.
    const QString file = ui::fileDialogs().openFileName(
        {maint::AccountSetFolder(), shell::BackupFileFilter(TPrnInfor.AccountSetExt)});
    if (file.isEmpty() || !TDBVar::RestoreDatabase(file, false))
        return;
    // The restore changed the database under the program, so the current unit is dropped and
    // chosen again.
    maint::ChooseUnitAgain();
    TMVars::ShowInfo(QStringLiteral("帐套切换成功！"));
}
