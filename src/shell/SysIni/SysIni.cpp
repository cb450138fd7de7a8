/*
 * Builds the set-up guide window: five note labels, seven numbered step links and an exit button.
 * Each link runs either a menu command by item name through run or a local handler for the
 * clear-database and parameters steps. run uses the RunCommand hook when one is set and falls back
 * to runMenuItem otherwise. Steps five and six are placed without text; ApplyGoodsWordCaptions
 * fills them from TSysPara.GoodsWord in the constructor and again after the parameters step.
 */
#include "shell/SysIni/SysIni.h"

#include "core/records/SysPara.h"
#include "core/services/LaterServices.h"
#include "platform/ui/Layout.h"
#include "shell/Menu/MainMenu.h"
#include "shell/Menu/MenuTable.h"
#include "shell/Navi/NaviLink.h"

#include <QAction>
#include <QMenuBar>
#include <QPushButton>

namespace {

// The item's caption as the menu shows it.
QString sysIniMenuCaption(const char* item) {
    // The live menu bar's action text comes first, so the caption matches what the menu shows. The
    // command table's caption is the fallback when there is no bar or no action of that object
    // name.
    if (QMenuBar* bar = mainMenuBar()) {
        if (const auto* action = bar->findChild<QAction*>(QLatin1String(item)))
            return action->text();
    }
    const MenuCommand* row = findMenuCommand(QLatin1String(item));
    // An item found in neither place yields an empty caption.
    return row ? QString::fromUtf8(row->caption) : QString();
}

} // namespace

TSysIni_F::TSysIni_F(QWidget* parent) : ChildForm(QStringLiteral("SysIni_F"), parent) {
    setWindowTitle(QStringLiteral("系统初始化"));
    resize(520, 400);
    using ui::make;
    using L = TNaviLinkLabel;
    ui::place(
        this,
        {
            {"Label1",
             make<QLabel>(Label1),
             "注：系统初始化只是在系统正式使用之初进行设置，",
             {20, 16, 480, 20}},
            {"Label2", make<QLabel>(Label2), "一旦设置好后，就无需再进行初始化设置，", {20, 38, 480, 20}},
            {"Label3", make<QLabel>(Label3), "否则会清除数据库中有用的数据。", {20, 60, 480, 20}},
            {"Label4",
             make<QLabel>(Label4),
             "进行系统初始化共有以下 7 步，可按顺序进行设置，",
             {20, 90, 480, 20}},
            {"Label5",
             make<QLabel>(Label5),
             "其中：①③④⑤⑥步是可选步骤，视实际情况可以跳过。",
             {20, 112, 480, 20}},
            {"lClearDB",
             make<L>(lClearDB),
             "①.清库(可选：一般用于初次使用时清除示例数据)",
             {40, 144, 460, 20}},
            {"lComInfor", make<L>(lComInfor), "②.登记单位信息", {40, 170, 460, 20}},
            {"lPara", make<L>(lPara), "③.设置系统参数（可选）", {40, 196, 460, 20}},
            {"lPower", make<L>(lPower), "④.设置操作员权限（可选）", {40, 222, 460, 20}},
            {"lMateInfor", make<L>(lMateInfor), {}, {40, 248, 460, 20}},
            {"lQiChu", make<L>(lQiChu), {}, {40, 274, 460, 20}},
            {"lBakDB", make<L>(lBakDB), "⑦.备份数据库（必选：备份初始化好的数据）", {40, 300, 460, 20}},
            {"btnExit", make<QPushButton>(btnExit), "返回&X", {220, 344, 80, 27}},
        });
    // Each link's handler is set only once ui::place above has created the link labels.
    lClearDB->setLink(Qt::blue, [this] { lClearDBClick(); });
    lComInfor->setLink(Qt::blue, [this] { run("NAA"); });
    lPara->setLink(Qt::blue, [this] { lParaClick(); });
    lPower->setLink(Qt::blue, [this] { run("NOperator"); });
    lMateInfor->setLink(Qt::blue, [this] { run("NAC"); });
    lQiChu->setLink(Qt::blue, [this] { run("NED"); });
    lBakDB->setLink(Qt::blue, [this] { run("NBak"); });
    connect(btnExit, &QPushButton::clicked, this, [this] { btnExitClick(); });
    // Must follow ui::place, because lMateInfor and lQiChu were placed with no text and get their
    // captions only here.
    ApplyGoodsWordCaptions();
}

bool TSysIni_F::run(const char* item) {
    const QString command = QString::fromUtf8(item);
    // With RunCommand empty, runMenuItem decides. The link lambdas ignore the returned bool.
    return RunCommand ? RunCommand(command) : runMenuItem(command);
}

void TSysIni_F::ApplyGoodsWordCaptions() {
    const QString& goods = TSysPara.GoodsWord;
    // For a goods word G the captions read "⑤.初始化G字典（可选）" and "⑥.设置期初库存（可选：设置现有G的原始库存）".
    lMateInfor->setText(QStringLiteral("⑤.初始化") + goods + QStringLiteral("字典（可选）"));
    lQiChu->setText(QStringLiteral("⑥.设置期初库存（可选：设置现有") + goods +
                    QStringLiteral("的原始库存）"));
}

void TSysIni_F::btnExitClick() {
    close();
}

void TSysIni_F::lClearDBClick() {
    // The dialog is titled with the NClearDB menu item's caption as sysIniMenuCaption finds it,
    // and the letter is passed on as given.
    TDBVar::ShowClearDatabase(sysIniMenuCaption("NClearDB"), QLatin1Char('I'));
}

// Afterwards the goods word may be another.
void TSysIni_F::lParaClick() {
    // When other child windows are reported open, the parameters step is not run and the captions
    // stay as they were.
    if (TDBVar::WarnOtherChildFormsOpen())
        return;
    run("NAB");
    // Runs as soon as run returns and reads whatever goods word TSysPara holds at that moment.
    ApplyGoodsWordCaptions();
}
