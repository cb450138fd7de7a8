/*
 * Sets the visibility, check marks and captions of the main menu's actions, and of a few controls
 * in the window that holds the menu bar, from the system parameters and the signed-in operator.
 * applyMenuVisibility works through a MenuItemsView, which finds each action by object name and
 * skips names it cannot find. Every step sets its item both ways, so running it again after a
 * parameter change undoes earlier hiding. Order matters: some steps read back visibility that an
 * earlier step set, and applyExchangeItems and applyClinicItems run late so they override earlier
 * settings for the same items.
 */
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "shell/Menu/MainMenu.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace {

// Every step sets both ways, so that a second run after a parameter change
// shows again what the first one hid.
class MenuItemsView {
  public:
    explicit MenuItemsView(QMenuBar* bar) : bar_(bar) {}

    // Looks among all descendants of the bar by object name and returns null when none matches.
    // Every helper below then does nothing for that name.
    QAction* item(const char* name) const { return bar_->findChild<QAction*>(QLatin1String(name)); }
    void show(const char* name, bool visible) const {
        if (QAction* action = item(name))
            action->setVisible(visible);
    }
    void show(std::initializer_list<const char*> names, bool visible) const {
        for (const char* name : names)
            show(name, visible);
    }
    // An action that cannot be found counts as hidden, so items that depend on it are hidden too.
    bool shown(const char* name) const {
        QAction* action = item(name);
        return action && action->isVisible();
    }
    void check(const char* name, bool checked) const {
        if (QAction* action = item(name)) {
            // The action is made checkable first, because setChecked has no effect on an action
            // that is not checkable.
            action->setCheckable(true);
            action->setChecked(checked);
        }
    }
    void caption(const char* name, const QString& text) const {
        if (QAction* action = item(name))
            action->setText(text);
    }
    QWidget* control(const char* name) const {
        // Searches the whole window that holds the bar, so it can reach panels and buttons outside
        // the menu.
        return bar_->window()->findChild<QWidget*>(QLatin1String(name));
    }
    void showControl(const char* name, bool visible) const {
        if (QWidget* widget = control(name))
            widget->setVisible(visible);
    }

  private:
    QMenuBar* bar_;
};

bool menuParaOn(const QString& value) {
    // Only an exact "Y" counts as on; "y", blank or any other text counts as off.
    return value == QLatin1String("Y");
}

void applyExchangeItems(const MenuItemsView& menu, bool admin) {
    const bool branch = TSysPara.InstallRole == QLatin1String("B");
    const bool severalBranches = TSysPara.ComDivMode == QLatin1String("M");
    // Example for a non-branch install: with ComDivMode "M" it shows NInSys, NEB and NEF, shows
    // NOutSYS only for ADMIN, and hides NX5, NX6 and NQryRemoteLog. With any other mode it does
    // the opposite.
    if (!branch) {
        menu.show({"NEA", "NEG", "NEH", "NX7", "NX8"}, false);
        menu.show("NBJ", true);
        menu.show("NOutSYS", severalBranches && admin);
        menu.show({"NInSys", "NEB", "NEF"}, severalBranches);
        menu.show({"NX5", "NX6"}, !severalBranches);
        menu.show("NQryRemoteLog", !severalBranches);
        return;
    }
    // On a branch install the head-office exchange items are hidden outright. Which of the two
    // branch pairs appears depends only on the several-branches mode.
    menu.show({"NEF", "NEB", "NBJ", "NInSys", "NOutSYS", "NX5", "NX6"}, false);
    menu.show({"NEA", "NEG", "NEH"}, severalBranches);
    menu.show({"NX7", "NX8"}, !severalBranches);
}

// The clinic menu: everything for the clinic product, only the appointment
// item for kind '3'.
void applyClinicItems(const MenuItemsView& menu, QChar kind) {
    // Example: kind '1' shows the clinic menu with every entry plus NRecRecipe. Kind '3' shows
    // only the first entry of the clinic menu and hides NRecRecipe. Any other kind hides both.
    menu.show("NDoorRec", kind == QLatin1Char('1') || kind == QLatin1Char('3'));
    if (QAction* clinic = menu.item("NDoorRec")) {
        const QList<QAction*> items = clinic->menu()->actions();
        // Each entry of the clinic submenu is set every time, so changing kind from '3' to '1'
        // brings the hidden entries back.
        for (qsizetype i = 0; i < items.size(); ++i)
            items[i]->setVisible(i == 0 || kind != QLatin1Char('3'));
    }
    menu.show("NRecRecipe", kind == QLatin1Char('1'));
}

} // namespace

void applyMenuVisibility(QMenuBar* bar) {
    const MenuItemsView menu(bar);
    const TSysParaRecord& para = TSysPara;
    // The admin test is an exact, case-sensitive match on the operator ID.
    const bool admin = TsOperator.Operator_ID == QLatin1String("ADMIN");
    const QChar kind = para.ProductKind;
    const bool gspKind = kind == QLatin1Char('1') || kind == QLatin1Char('3') || kind == QLatin1Char('5');

    // ComDivMode "K" hides the current-unit label and edit and swaps NAA0 for NAA.
    const bool remoteWarehouse = para.ComDivMode == QLatin1String("K");
    menu.showControl("lCurComUnit_ID", !remoteWarehouse);
    menu.showControl("eCurComUnit_ID", !remoteWarehouse);
    menu.show("NAA", remoteWarehouse);
    menu.show("NAA0", !remoteWarehouse);

    menu.show("NWarnClientEnd", !menuParaOn(para.PF6));
    menu.check("NXPStyle", para.SoftSkinStyle == QLatin1String("0"));
    menu.check("NWindowsStyle", para.SoftSkinStyle != QLatin1String("0"));
    // This is only a first setting: applyExchangeItems below sets NOutSYS and NInSys again from
    // the install role and division mode.
    menu.show({"NOutSYS", "NInSys"}, admin);
    menu.show({"NCarCareWarn", "NVY", "NVU"}, kind == QLatin1Char('4'));

    menu.caption("NCF", para.GoodsWord + QStringLiteral("查询"));
    menu.caption("NUnSalableWarn", QStringLiteral("滞销") + para.GoodsWord + QStringLiteral("预警"));
    menu.caption("NMateBad", para.GoodsWord + QStringLiteral("报损"));

    menu.show("NOperator", admin);
    // These chains work only in this order: NPower and its group follow NOperator as set just
    // above, and NRestore and its group then follow NClearDB.
    menu.show({"NPower", "NClearDB", "NOprDiv", "NGroup"}, menu.shown("NOperator"));
    menu.show({"NRestore", "NDBStruct", "N3"}, menu.shown("NClearDB"));

    menu.show("NChangeCasher", !menuParaOn(para.HideCharge));
    menu.show("NPosOut", menu.shown("NChangeCasher"));
    menu.show("NSaleInvoice", menuParaOn(para.SaleInvoiceNum));

    menu.show("NValidDateWarn", menuParaOn(para.ViewValid_Date));
    menu.show("NVD", menuParaOn(para.ViewHold));
    menu.show("NP", menuParaOn(para.ViewPact));
    menu.show("NVL", menuParaOn(para.ViewReceipt));
    menu.show("NVM", menu.shown("NVL"));
    menu.show("NVP", menuParaOn(para.ViewSeller));
    menu.show("N25", menu.shown("NVP"));

    menu.show("NEE", !menuParaOn(para.PF9));
    menu.show({"N6", "NCK"}, menu.shown("NEE"));
    menu.show("NClient", !menuParaOn(para.PF8));
    menu.show("NClientScoreQry", !menuParaOn(para.PF6));
    menu.show("NMateFlow", menuParaOn(para.ViewMateFlow));
    // NBA is not set anywhere in this function, so these two items follow whatever visibility NBA
    // already had when this runs.
    menu.show({"N17", "NCC"}, menu.shown("NBA"));

    // Reset before the exchange step because a branch install never sets this item. Without the
    // reset, a value left by an earlier run could remain.
    menu.show("NQryRemoteLog", false);
    applyExchangeItems(menu, admin);

    menu.show("NGSP", gspKind);
    applyClinicItems(menu, kind);
    menu.show({"NSGspWarn", "NCGspWarn"}, gspKind);

    const bool cashierButton = menu.shown("NChangeCasher");
    menu.showControl("btnChangeCasher", cashierButton);
    // The panel is 30 pixels wider while the cashier button is shown, so hiding the button does
    // not leave an empty gap.
    if (QWidget* panel = menu.control("Panel3"))
        panel->setFixedWidth(cashierButton ? 186 : 156);

    // The navigation page is shown and hidden with its child-window frame.
    if (QWidget* navigation = menu.control("Navi_F")) {
        // When the navigation page sits inside a child-window frame, the frame is hidden as well,
        // so no empty frame is left behind.
        auto* frame = qobject_cast<QMdiSubWindow*>(navigation->parentWidget());
        (frame ? static_cast<QWidget*>(frame) : navigation)->setVisible(!menuParaOn(para.HideNavi));
    }
}
