/*
 * Builds the main menu bar from the command table and runs any item by name through one checked
 * path. runMenuItem finds the item's row, then applies in order: the stock-in prefix check, the
 * right check, the item's prelude, the unit check or pending caption, the main window's own
 * commands, and finally the row's action. That action opens a child form with presets, a modal
 * form or a plain child, or runs an opener, a service or a special case. Shared state is the bar
 * last built, held in a QPointer that clears when the bar is destroyed, the window's command hook,
 * and the open kinds that forms read while they are built.
 */
#include "shell/Menu/MainMenu.h"

#include "core/controls/FormControls.h"
#include "core/dialogs/ChildForm.h"
#include "core/ports/Bindings.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/MainWindowPort.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/services/LaterServices.h"
#include "core/sql/SqlExec.h"
#include "core/startup/DataModule.h"
#include "platform/ui/Form.h"
#include "platform/ui/HandlerGuard.h"
#include "shell/Caculator/Caculator.h"
#include "shell/Menu/MenuDialogs.h"
#include "shell/Menu/MenuPlaceholder.h"
#include "shell/Menu/MenuSql.h"
#include "shell/Menu/MenuTable.h"
#include "shell/Menu/Openers.h"
#include "shell/sPara/sPara.h"

#include <QAbstractButton>
#include <QAction>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>

namespace {

// The bar the commands read their captions from; the visibility rule may
// have changed them (the goods word).
QPointer<QMenuBar> menuBarInUse;
// Empty until setMainWindowCommands binds it; runMenuItem tests it before calling, so without a
// hook every item falls through to its row's action.
std::function<bool(const QString& item)> mainWindowCommands;

// A status panel of the window that holds the menu bar; empty without one.
QString mainStatusText(int panel) {
    if (!menuBarInUse)
        return {};
    // Panels are found by object name anywhere in the bar's window; panel 1 looks for
    // "StatusPanel1".
    const auto* label =
        menuBarInUse->window()->findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(panel));
    return label ? label->text() : QString();
}

QString menuItemCaption(const QString& item) {
    // The live action's text wins over the table, so captions changed at run time are used; the
    // table caption applies only without a bar or matching action.
    if (menuBarInUse) {
        if (auto* action = menuBarInUse->findChild<QAction*>(item))
            return action->text();
    }
    const MenuCommand* row = findMenuCommand(item);
    return row ? QString::fromUtf8(row->caption) : QString();
}

// The unit guard: the unit-information item opens without a current unit,
// every other one needs it.
bool checkMenuUnit(const QString& item) {
    // Without a bar the edit is null, and CheckCurrentUnit receives null as the control to
    // activate.
    QWidget* unitEdit = menuBarInUse
                            ? menuBarInUse->window()->findChild<QWidget*>(QStringLiteral("eCurComUnit_ID"))
                            : nullptr;
    return CheckCurrentUnit(item, menuItemCaption(item), unitEdit);
}

bool applyOneMenuPreset(QWidget* form, const MenuPreset& preset) {
    const QString target = QString::fromUtf8(preset.target);
    // "{goods}" in a preset value becomes the goods word, so one table entry serves any wording.
    const QString value =
        QString::fromUtf8(preset.value).replace(QLatin1String("{goods}"), TSysPara.GoodsWord);
    // An empty target skips the lookup; kinds that need a child then fail and are reported as
    // unresolved.
    QObject* child = target.isEmpty() ? nullptr : form->findChild<QObject*>(target);
    switch (preset.kind) {
    case MenuPreset::Property:
        // Only a property declared in the form's meta-object counts; the index check keeps
        // setProperty from adding an undeclared name as a dynamic property.
        return form->metaObject()->indexOfProperty(preset.target) >= 0 &&
               form->setProperty(preset.target, value);
    case MenuPreset::Hide:
    case MenuPreset::Show:
        // Hide and Show share a branch: visible becomes true only for Show.
        return child && child->setProperty("visible", preset.kind == MenuPreset::Show);
    case MenuPreset::Text:
        return child && child->setProperty("text", value);
    case MenuPreset::Hint:
        return child && child->setProperty("toolTip", value);
    case MenuPreset::ReadOnly:
        return child && child->setProperty("readOnly", true);
    case MenuPreset::Focus:
        // Focus and Click need the child to be a widget or a button respectively; anything else is
        // unresolved.
        if (auto* control = qobject_cast<QWidget*>(child)) {
            control->setFocus();
            return true;
        }
        return false;
    case MenuPreset::Click:
        if (auto* button = qobject_cast<QAbstractButton*>(child)) {
            button->click();
            return true;
        }
        return false;
    case MenuPreset::Call:
        // Call invokes the named method with no arguments, CallFalse with a single bool false;
        // both report false when the form has no such invokable method.
        return QMetaObject::invokeMethod(form, preset.target);
    case MenuPreset::CallFalse:
        return QMetaObject::invokeMethod(form, preset.target, Q_ARG(bool, false));
    case MenuPreset::LoadGrids:
        if (auto* childForm = qobject_cast<ChildForm*>(form)) {
            QList<int> numbers;
            // For example, the value "1,3" loads layouts 1 and 3; a non-numeric piece becomes 0
            // through toInt.
            for (const QString& number : value.split(QLatin1Char(',')))
                numbers << number.toInt();
            childForm->LoadGridLayouts(numbers);
            return true;
        }
        return false;
    case MenuPreset::InitControls:
        // Ignores the target and always succeeds.
        TMVars::InitFormControls(form);
        return true;
    }
    return false;
}

// Painting stays suspended while the window is built and resumes however the
// building ends.
struct MenuRedrawLock {
    // Because unlocking is in the destructor, every return path, including an early failure while
    // building, lets painting resume.
    MenuRedrawLock() { TDBVar::LockMainFormRedraw(); }
    ~MenuRedrawLock() { TDBVar::UnlockMainFormRedraw(); }
    MenuRedrawLock(const MenuRedrawLock&) = delete;
    MenuRedrawLock& operator=(const MenuRedrawLock&) = delete;
};

void showMenuWindowMaximized(QWidget* window) {
    // A child shown in an MDI area has a QMdiSubWindow parent; maximising that frame maximises
    // within the area.
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    (frame ? static_cast<QWidget*>(frame) : window)->showMaximized();
}

// The unit-information window edits the current unit: it modifies the first
// one entered and starts the first one otherwise; without a current unit
// there is nothing to modify.
QList<MenuPreset> unitInformationPresets() {
    // With no current unit, only Modify is hidden and nothing is clicked, so the user starts from
    // Add.
    if (TDBVar::state().CurComUnit_ID.isEmpty())
        return {{MenuPreset::Hide, "btnModify"}};
    // Any count other than "0" means at least one unit exists, so Modify is clicked; otherwise the
    // hidden Add is clicked, which click() still performs.
    const bool anyUnit = TMVars::QueryScalarText(BuildUnitCountSql()) != QLatin1String("0");
    return {{MenuPreset::Hide, "btnAdd"}, {MenuPreset::Click, anyUnit ? "btnModify" : "btnAdd"}};
}

// The opening steps: a window already open comes back maximised and starts
// nothing new; otherwise the form is built with the row's kind already set,
// preset, shown as a child window and listed under its instance name.
bool openMenuForm(const MenuCommand& row) {
    const QString instance = QString::fromUtf8(row.instance);
    QWidget* window = TMVars::FindChildForm(instance);
    TDBVar::MainWindowPort* main = TDBVar::mainWindow();
    // A main window is needed only to open something new; a window that is already open is shown
    // again without one.
    if (!window && !main) {
        qWarning("zuqsoft: no main window to open %s in", row.instance);
        return false;
    }
    MenuRedrawLock lock;
    if (!window) {
        // The kinds are set before create because the form reads them while it is built; a null
        // kind leaves the previous value in place.
        if (!row.outKind.isNull())
            TDBVar::openKinds().OutKind = row.outKind;
        if (!row.inKind.isNull())
            TDBVar::openKinds().InKind = row.inKind;
        std::unique_ptr<ui::Form> form = bindings().forms.create(instance);
        if (form) {
            QList<MenuPreset> steps;
            // SetOutGrid goes first, ahead of the row's own presets, whenever an out kind is
            // given.
            if (!row.outKind.isNull())
                steps << MenuPreset{MenuPreset::Call, "SetOutGrid"};
            steps += row.presets;
            if (row.instance == QLatin1String("cComUnitInB_F"))
                steps += unitInformationPresets();
            applyMenuPresets(form.get(), steps);
        } else if (bindings().placeholderForm) {
            form = bindings().placeholderForm(instance);
        }
        if (!form) {
            reportNotInstalled();
            return false;
        }
        // The pointer is kept before release because ownership passes to showChild.
        window = form.get();
        main->showChild(form.release());
        auto* child = qobject_cast<ChildForm*>(window);
        // Registration is skipped when the form already registered itself, as the placeholder does
        // in its factory, so no duplicate entry is made.
        if (child && !TMVars::FindChildForm(instance))
            TMVars::RegisterChildForm(child);
    }
    showMenuWindowMaximized(window);
    return true;
}

// Selling needs stock unless negative stock is allowed; service rows ("FW")
// are no stock.
bool checkMenuStock() {
    // "Y" skips the stock query entirely.
    if (TSysPara.PermitOut == QLatin1String("Y"))
        return true;
    if (TMVars::QueryScalarText(BuildStockCountSql()) != QLatin1String("0"))
        return true;
    QString text = QStringLiteral("对不起，没有库存，不能出库！\r\n建议：先设置期初库存或者先入库");
    // The hint about the negative-stock setting is left out when OutArith is "B".
    if (TSysPara.OutArith != QLatin1String("B"))
        text += QStringLiteral("或者在参数设置里将\"允许负库存\"设为√状态");
    TMVars::ShowInfo(text);
    return false;
}

// Opening stock is explained until the unit has its first opening-stock row.
void explainOpeningStock() {
    // Any non-"0" count returns silently, so the text shows on each opening until the first row
    // exists.
    if (TMVars::QueryScalarText(BuildOpeningStockCountSql(TDBVar::state().CurComUnit_ID)) !=
        QLatin1String("0"))
        return;
    const QString& goods = TSysPara.GoodsWord;
    TMVars::ShowInfo(QStringLiteral("期初库存：指使用本软件前所有") + goods +
                     QStringLiteral("的原始库存！\r\n提示：所有") + goods +
                     QStringLiteral("的期初库存只需设置一次，以后的库存通过入库来增加！"));
}

// Stock-in numbers received from the head office must not collide with the
// branch's own: without a number prefix of its own the unit form is offered
// instead of the import.
bool checkStockInPrefix() {
    const QString format = TMVars::QueryScalarText(BuildStockInFormatSql(TDBVar::state().CurComUnit_ID));
    // A prefix counts only when ';' sits at index 1 or later: "RK;..." gives 2 and passes, while a
    // leading ';' (0) or no ';' (-1) counts as none.
    const qsizetype end = format.indexOf(QLatin1Char(';'));
    if (end > 0)
        return true;
    // Only a result of 6 opens the unit item, through runMenuItem with its own checks; the command
    // itself is refused either way.
    if (TMVars::AskYesNo(
            QStringLiteral("为了避免与总部的入库单号重复，请您先设置入库单号前缀\r\n提示：在单位信息中"
                           "设置，不能与总部的入库单号前缀重复，设置吗？")) == 6)
        runMenuItem(QStringLiteral("NAA"));
    return false;
}

// The steps some commands take after the right check and before the unit
// check; false ends the command.
bool runMenuPrelude(const QString& item) {
    // NBD and NPosOut stop here without stock, and NZTao stops while other child forms are open;
    // NED and NIA only inform and continue.
    if (item == QLatin1String("NBD") || item == QLatin1String("NPosOut"))
        return checkMenuStock();
    if (item == QLatin1String("NED"))
        explainOpeningStock();
    if (item == QLatin1String("NZTao"))
        return !TDBVar::WarnOtherChildFormsOpen();
    if (item == QLatin1String("NIA"))
        TMVars::ShowInfo(
            QStringLiteral("期初建帐：指使用本软件前所有的应收款和应付款！\r\n提示：期初建帐只需设"
                           "置一次，以后的账款通过收入模块和支出模块来管理！"));
    return true;
}

// The member, log and remote-log queries: an open one is left as it is;
// a new one gets its designed width, the child area's less two pixels, or the
// whole area on an 800-pixel screen.
bool openMenuChildWithoutSteps(const MenuCommand& row) {
    const QString instance = QString::fromUtf8(row.instance);
    // A window that is already open counts as success and is neither raised nor resized.
    if (TMVars::FindChildForm(instance))
        return true;
    TDBVar::MainWindowPort* main = TDBVar::mainWindow();
    if (!main) {
        qWarning("zuqsoft: no main window to open %s in", row.instance);
        return false;
    }
    MenuRedrawLock lock;
    std::unique_ptr<ui::Form> form = bindings().forms.create(instance);
    if (!form && bindings().placeholderForm)
        form = bindings().placeholderForm(instance);
    if (!form) {
        reportNotInstalled();
        return false;
    }
    QWidget* window = form.get();
    main->showChild(form.release());
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    QWidget* outer = frame ? static_cast<QWidget*>(frame) : window;
    // Only an exactly 800-wide screen maximises; a 1024-wide screen instead resizes the frame to
    // its parent's width less 2, keeping its height.
    if (QGuiApplication::primaryScreen()->size().width() == 800)
        outer->showMaximized();
    else if (outer->parentWidget())
        outer->resize(outer->parentWidget()->width() - 2, outer->height());
    auto* child = qobject_cast<ChildForm*>(window);
    if (child) {
        // Grid layout 1 is loaded and the controls are initialised after the window is shown.
        child->LoadGridLayouts({1});
        TMVars::InitFormControls(child);
        if (!TMVars::FindChildForm(instance))
            TMVars::RegisterChildForm(child);
    }
    return true;
}

// A modal form of another subsystem, registered under its class name.
bool showMenuModal(const MenuCommand& row) {
    std::unique_ptr<ui::Form> form = bindings().forms.create(QString::fromUtf8(row.formClass));
    if (!form) {
        reportNotInstalled();
        return false;
    }
    // pendingCaption is a C string; a non-empty one becomes the title.
    if (*row.pendingCaption)
        form->setWindowTitle(QString::fromUtf8(row.pendingCaption));
    form->showModal();
    return true;
}

// The printer set-up of the platform; without a printer there is nothing to
// set up.
bool showMenuPrinterSetup() {
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        TMVars::ShowInfo(QStringLiteral("请先安装好打印机的驱动程序"));
        return false;
    }
    QPrinter printer;
    QPrintDialog dialog(&printer, menuBarInUse ? menuBarInUse->window() : nullptr);
    // The dialog's result is not examined; the command counts as run either way.
    dialog.exec();
    return true;
}

// The warning reports on request: every warning of the current unit,
// whatever the login's switches say.
bool runMenuWarningReport(const QString& item) {
    const Bindings& hooks = bindings();
    const QString unitFilter = BuildWarningUnitFilter(TDBVar::state().CurComUnit_ID);
    const QString& dateText = TMVars::state().LoginDateText;
    // When the hook for the requested report is unbound, the command ends in reportNotInstalled.
    if (item == QLatin1String("NWarn") && hooks.stockWarningReport) {
        hooks.stockWarningReport(QString(), TsOperator.Operator_Name, dateText, unitFilter, QLatin1Char('Y'));
        return true;
    }
    if (item == QLatin1String("NValidDateWarn") && hooks.validDateWarningReport) {
        hooks.validDateWarningReport(unitFilter, QString(), TsOperator.Operator_Name, dateText, QString(),
                                     ValidWarningLimit(TMVars::state().LoginDate, TSysPara.InWarnMonth),
                                     QLatin1Char('Y'));
        return true;
    }
    reportNotInstalled();
    return false;
}

// The routines of other parts that the menu calls as they are.
bool runMenuService(const QString& item) {
    if (item == QLatin1String("NClientScoreQry")) {
        TDBVar::ShowClientPointsQuery(QString());
        return true;
    }
    if (item == QLatin1String("NDBStruct")) {
        TDM_F().UpgradeDatabaseStructure();
        return true;
    }
    if (item == QLatin1String("NCacu")) {
        TDBVar::ShowCalculator();
        return true;
    }
    if (item == QLatin1String("NTaxCacu")) {
        TDBVar::ShowTaxFeeCalculator();
        return true;
    }
    if (item == QLatin1String("NClearDB")) {
        TDBVar::ShowClearDatabase(menuItemCaption(item), QLatin1Char('M'));
        return true;
    }
    if (item == QLatin1String("NWarn") || item == QLatin1String("NValidDateWarn"))
        return runMenuWarningReport(item);
    if (item == QLatin1String("NOutSYS"))
        return runMenuExchange(item);
    // Only when the hook is bound; otherwise the item falls to reportNotInstalled below.
    if (item == QLatin1String("NRecModal") && bindings().medicalRecordTemplates) {
        bindings().medicalRecordTemplates();
        return true;
    }
    reportNotInstalled();
    return false;
}

} // namespace

namespace TDBVar {

OpenKinds& openKinds() {
    // A single instance for the whole program, so kinds persist from one opening to the next until
    // overwritten.
    static OpenKinds kinds;
    return kinds;
}

} // namespace TDBVar

QStringList applyMenuPresets(QWidget* form, const QList<MenuPreset>& presets) {
    QStringList unresolved;
    // Every preset is attempted in order, even after an earlier one fails.
    for (const MenuPreset& preset : presets) {
        if (applyOneMenuPreset(form, preset))
            continue;
        const QString target = QString::fromUtf8(preset.target);
        unresolved << target;
        qWarning("zuqsoft: preset %s not resolved on %s", qUtf8Printable(target),
                 qUtf8Printable(form->objectName()));
    }
    return unresolved;
}

bool CheckCurrentUnit(const QString& item, const QString& caption, QWidget* unitEdit) {
    // "NAA0" passes without a current unit; the trimmed caption is stored as PendingCaption for
    // the next child window.
    if (!TDBVar::state().CurComUnit_ID.isEmpty() || item == QLatin1String("NAA0")) {
        TMVars::state().PendingCaption = caption.trimmed();
        return true;
    }
    TMVars::ShowInfo(QStringLiteral("请先选择单位信息！"));
    TMVars::ActivateControl(unitEdit, true, false);
    return false;
}

QMenuBar* mainMenuBar() {
    return menuBarInUse;
}

void setMainWindowCommands(std::function<bool(const QString& item)> run) {
    mainWindowCommands = std::move(run);
}

void buildMainMenu(QMenuBar* bar) {
    // Parents are looked up only among rows already built, so each submenu row must precede its
    // children in table order; an unknown or empty parent places a submenu on the bar itself.
    menuBarInUse = bar;
    QHash<QString, QMenu*> menus;
    for (const MenuCommand& row : mainMenuCommands()) {
        const QString item = QString::fromUtf8(row.item);
        const QString caption = QString::fromUtf8(row.caption);
        QMenu* parent = menus.value(QString::fromUtf8(row.parent));
        if (row.action == MenuAction::Submenu) {
            QMenu* menu = parent ? parent->addMenu(caption) : bar->addMenu(caption);
            menu->setObjectName(item);
            // The submenu's action carries the item name too, so findChild<QAction*> finds
            // submenus as well as commands, as the hiding loop below relies on for "NAA0".
            menu->menuAction()->setObjectName(item);
            menus.insert(item, menu);
        } else if (row.action == MenuAction::Separator) {
            parent->addSeparator()->setObjectName(item);
        } else {
            QAction* action = parent->addAction(caption);
            action->setObjectName(item);
            // The action is the connection context, so the slot goes away with it; item is
            // captured by value so each action keeps its own name.
            QObject::connect(action, &QAction::triggered, action,
                             [item] { ui::guarded([&item] { runMenuItem(item); }); });
        }
    }
    // The unit submenu waits for the visibility rule; the console appears on
    // request and minimising all does nothing.
    for (const char* hidden : {"NAA0", "NQryAnalyZer", "N32"})
        bar->findChild<QAction*>(QLatin1String(hidden))->setVisible(false);
}

bool runMenuItem(const QString& item) {
    const MenuCommand* row = findMenuCommand(item);
    if (!row) {
        qWarning("zuqsoft: no menu item %s", qUtf8Printable(item));
        return false;
    }
    // Submenus and separators return false before any check runs.
    if (row->action == MenuAction::Submenu || row->action == MenuAction::Separator)
        return false;
    // The stock-in prefix check comes even before the right check.
    if (item == QLatin1String("NEG") && !checkStockInPrefix())
        return false;
    // An empty right means no check; rightInRoutine leaves the check to the routine itself.
    if (*row->right && !row->rightInRoutine && !TDBVar::CheckRight(QString::fromUtf8(row->right)))
        return false;
    if (!runMenuPrelude(item))
        return false;
    const QString unit = QString::fromUtf8(row->unit);
    if (!unit.isEmpty()) {
        // "self" checks under the item's own name, any other value under the named item; for
        // example, a row whose unit is "NAA0" passes without a current unit.
        if (!checkMenuUnit(unit == QLatin1String("self") ? item : unit))
            return false;
    } else if (*row->pendingCaption) {
        TMVars::state().PendingCaption = QString::fromUtf8(row->pendingCaption);
    }
    // The window's own commands run only after all checks; when one handles the item, the row's
    // action is not run.
    if (mainWindowCommands && mainWindowCommands(item))
        return true;
    switch (row->action) {
    case MenuAction::Open:
        return openMenuForm(*row);
    case MenuAction::Modal:
        return showMenuModal(*row);
    case MenuAction::Plain:
        return openMenuChildWithoutSteps(*row);
    case MenuAction::Opener:
        return runMenuOpener(item);
    case MenuAction::Service:
        return runMenuService(item);
    case MenuAction::Special:
        if (item == QLatin1String("NAB")) {
            // System parameters are refused while other child forms are open.
            if (TDBVar::WarnOtherChildFormsOpen())
                return false;
            TDBVar::OpenSystemParameters();
            return true;
        }
        if (item == QLatin1String("NPrinterSetup"))
            return showMenuPrinterSetup();
        if (item == QLatin1String("NChangeCasher"))
            return runCashierShiftChange(menuItemCaption(item), mainStatusText(1));
        if (item == QLatin1String("NQryAnalyZer"))
            return runSqlConsole();
        if (item == QLatin1String("NPosOut"))
            return runCashierDesk();
        if (isMenuExchangeItem(item))
            return runMenuExchange(item);
        reportNotInstalled();
        return false;
    // Submenus and separators were returned earlier, so this catches only any other action value.
    default:
        reportNotInstalled();
        return false;
    }
}

void registerMenu() {
    // The placeholder registers itself at creation, which is why the openers check FindChildForm
    // before registering again.
    bindings().placeholderForm = [](const QString& name) -> std::unique_ptr<ui::Form> {
        auto form = std::make_unique<MenuPlaceholder_F>(name);
        TMVars::RegisterChildForm(form.get());
        return form;
    };
}
