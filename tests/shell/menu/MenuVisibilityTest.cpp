/*
 * Checks applyMenuVisibility, which shows or hides menu actions and named main-window controls. It
 * decides from the operator, the product kind, the install role, the division mode and the Y
 * parameters in the shared TsOperator and TSysPara records. For each case a VisibilityHost builds
 * a real menu on a bare window, together with the widgets the rule looks up by name. The records
 * are reset from the case, the rule is applied, and the shown and hidden lists and Panel3's width
 * are checked. A second test reuses one host to show that a later run undoes what an earlier run
 * hid.
 */
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "shell/Menu/MainMenu.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The main window as the visibility rule sees it: the menu bar and the
// controls it finds by name.
struct VisibilityHost {
    VisibilityHost() {
        bar = new QMenuBar(&window);
        buildMainMenu(bar);
        (new QLabel(&window))->setObjectName("lCurComUnit_ID");
        (new QLineEdit(&window))->setObjectName("eCurComUnit_ID");
        (new QPushButton(&window))->setObjectName("btnChangeCasher");
        (new QWidget(&window))->setObjectName("Panel3");
        (new QWidget(&window))->setObjectName("Navi_F");
    }
    // Actions on the bar are looked up first. Any other name must be one of the widgets made in
    // the constructor, or findChild returns null. Widgets are checked with isHidden because the
    // window is never shown, so isVisible would be false for every widget.
    bool shown(const QString& name) const {
        if (auto* action = bar->findChild<QAction*>(name))
            return action->isVisible();
        return !window.findChild<QWidget*>(name)->isHidden();
    }
    int panelWidth() const { return window.findChild<QWidget*>("Panel3")->width(); }

    QWidget window;
    QMenuBar* bar;
};

// The defaults describe the ADMIN operator on product kind 1 at a head office (no role) with
// branches (mode M), with nothing switched on and Panel3 186 wide.
struct VisibilityCase {
    const char* name;
    const char* op = "ADMIN";
    char kind = '1';
    const char* role = "";
    const char* divMode = "M";
    // Parameters switched to "Y".
    QStringList on = {};
    QStringList shown = {};
    QStringList hidden = {};
    int panel = 186;
};

// Both records are rebuilt first so that nothing carries over from a previous case. SysParaField
// returns the address of the named parameter field, which is then set to Y.
void setMenuParameters(const VisibilityCase& c) {
    TSysPara = TSysParaRecord();
    TsOperator = TsOperatorRecord();
    TsOperator.Operator_ID = c.op;
    TSysPara.ProductKind = QLatin1Char(c.kind);
    TSysPara.InstallRole = c.role;
    TSysPara.ComDivMode = c.divMode;
    for (const QString& key : c.on)
        *SysParaField(key) = "Y";
}

} // namespace

TEST(MenuVisibility, FitsTheMenuToOperatorInstallationProductAndParameters) {
    const QStringList administration = {"NOperator", "NPower",   "NClearDB",  "NOprDiv",
                                        "NGroup",    "NRestore", "NDBStruct", "N3"};
    // Role B marks a branch and mode K a remote warehouse. Only ADMIN sees the administration
    // items. HideCharge narrows Panel3 from 186 to 156.
    const VisibilityCase cases[] = {
        {.name = "administrator at the head office with branches",
         .shown =
             administration + QStringList{"NOutSYS", "NInSys", "NEB", "NEF", "NBJ", "NAA0", "lCurComUnit_ID",
                                          "eCurComUnit_ID", "btnChangeCasher", "NChangeCasher", "NPosOut",
                                          "Navi_F", "NEE", "NCK", "NClient", "NWarnClientEnd"},
         .hidden = {"NEA", "NEG", "NEH", "NX7", "NX8", "NX5", "NX6", "NQryRemoteLog", "NAA", "NVD", "NP",
                    "NVL", "NVM", "NVP", "N25", "NValidDateWarn", "NSaleInvoice", "NMateFlow"}},
        {.name = "another operator at the head office with branches",
         .op = "0001",
         .shown = {"NInSys", "NEB", "NEF"},
         .hidden = administration + QStringList{"NOutSYS"}},
        {.name = "head office with a remote warehouse",
         .divMode = "K",
         .shown = {"NX5", "NX6", "NQryRemoteLog", "NAA"},
         .hidden = {"NOutSYS", "NInSys", "NEB", "NEF", "NAA0", "lCurComUnit_ID", "eCurComUnit_ID"}},
        {.name = "branch",
         .role = "B",
         .shown = {"NEA", "NEG", "NEH"},
         .hidden = {"NEF", "NEB", "NBJ", "NInSys", "NOutSYS", "NX5", "NX6", "NX7", "NX8", "NQryRemoteLog"}},
        {.name = "remote warehouse",
         .role = "B",
         .divMode = "K",
         .shown = {"NX7", "NX8"},
         .hidden = {"NEA", "NEG", "NEH", "NX5", "NX6", "NQryRemoteLog"}},
        {.name = "clinic",
         .kind = '1',
         .shown = {"NGSP", "NDoorRec", "NPreBook", "NRecRecipe", "N45", "NRecipe", "NSGspWarn", "NCGspWarn"},
         .hidden = {"NCarCareWarn", "NVY", "NVU"}},
        {.name = "kind 3: only the appointment item",
         .kind = '3',
         .shown = {"NGSP", "NDoorRec", "NPreBook", "NSGspWarn"},
         .hidden = {"NRecRecipe", "N45", "NRecModal", "NRecipe"}},
        {.name = "car repair",
         .kind = '4',
         .shown = {"NCarCareWarn", "NVY", "NVU"},
         .hidden = {"NGSP", "NDoorRec", "NSGspWarn", "NCGspWarn"}},
        {.name = "kind 5", .kind = '5', .shown = {"NGSP", "NCGspWarn"}, .hidden = {"NDoorRec"}},
        {.name = "kind 8",
         .kind = '8',
         .hidden = {"NGSP", "NDoorRec", "NSGspWarn", "NCGspWarn", "NCarCareWarn"}},
        {.name = "no member points", .on = {"PF6"}, .hidden = {"NWarnClientEnd", "NClientScoreQry"}},
        {.name = "no client management",
         .on = {"PF8"},
         .shown = {"NBA", "NCC", "N17"},
         .hidden = {"NClient"}},
        {.name = "no employee management", .on = {"PF9"}, .hidden = {"NEE", "N6", "NCK"}},
        {.name = "no cashier shift",
         .on = {"HideCharge"},
         .hidden = {"NChangeCasher", "NPosOut", "btnChangeCasher"},
         .panel = 156},
        {.name = "no navigation page", .on = {"HideNavi"}, .hidden = {"Navi_F"}},
        {.name = "optional functions on",
         .on = {"ViewHold", "ViewPact", "ViewReceipt", "ViewSeller", "ViewValid_Date", "SaleInvoiceNum",
                "ViewMateFlow"},
         .shown = {"NVD", "NP", "NVL", "NVM", "NVP", "N25", "NValidDateWarn", "NSaleInvoice", "NMateFlow"}},
    };
    for (const VisibilityCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a newly built menu, so none of them depends on an earlier case's hiding.
        VisibilityHost host;
        setMenuParameters(c);
        applyMenuVisibility(host.bar);
        for (const QString& item : c.shown)
            EXPECT_TRUE(host.shown(item)) << qPrintable(item);
        for (const QString& item : c.hidden)
            EXPECT_FALSE(host.shown(item)) << qPrintable(item);
        EXPECT_EQ(host.panelWidth(), c.panel);
    }
}

// The first pass hides a great deal for a non-admin kind-3 branch with client, employee and
// cashier features off, and it checks NWindowsStyle. The second pass uses the defaults with skin 0
// and must bring those items back. It must also restore the 186 width, move the check to NXPStyle
// and put the goods word into three captions.
TEST(MenuVisibility, ASecondRunAfterAParameterChangeShowsItemsAgain) {
    VisibilityHost host;
    setMenuParameters(
        {.name = "", .op = "0001", .kind = '3', .role = "B", .on = {"PF8", "PF9", "HideCharge"}});
    TSysPara.SoftSkinStyle = "1";
    applyMenuVisibility(host.bar);
    EXPECT_TRUE(host.bar->findChild<QAction*>("NWindowsStyle")->isChecked());

    setMenuParameters({.name = ""});
    TSysPara.SoftSkinStyle = "0";
    TSysPara.GoodsWord = "药品";
    applyMenuVisibility(host.bar);

    for (const char* item : {"NOperator", "NRestore", "NRecRecipe", "N45", "NClient", "NEE", "NCK",
                             "NChangeCasher", "btnChangeCasher", "NBJ", "NEB", "NEF"})
        EXPECT_TRUE(host.shown(item)) << item;
    EXPECT_EQ(host.panelWidth(), 186);
    EXPECT_TRUE(host.bar->findChild<QAction*>("NXPStyle")->isChecked());
    EXPECT_FALSE(host.bar->findChild<QAction*>("NWindowsStyle")->isChecked());
    EXPECT_EQ(host.bar->findChild<QAction*>("NCF")->text(), "药品查询");
    EXPECT_EQ(host.bar->findChild<QAction*>("NMateBad")->text(), "药品报损");
    EXPECT_EQ(host.bar->findChild<QAction*>("NUnSalableWarn")->text(), "滞销药品预警");
}
