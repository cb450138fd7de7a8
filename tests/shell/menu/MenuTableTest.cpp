/*
 * Checks the static menu table. Every item that other code reaches by name must be found by
 * findMenuCommand. The rows from mainMenuCommands must form one tree, with each submenu listed
 * before its children, twelve top-level submenus and sixteen nested ones. Open rows must name a
 * form class and an instance, and unit references must point at existing items.
 */
#include "shell/Menu/MenuTable.h"
#include "core/ports/Rights.h"

#include <QSet>

#include <gtest/gtest.h>

// The items that the navigation page, the visibility rule, the main window and
// the commands that run other commands reach by name.
TEST(MenuTable, HoldsEveryItemReachedByName) {
    const char* named[] = {
        // navigation page and initialisation guide
        "N20",
        "N22",
        "NAA",
        "NAB",
        "NAC",
        "NAbout",
        "NBA",
        "NBB",
        "NBC",
        "NBD",
        "NBE",
        "NBF",
        "NBJ",
        "NBK",
        "NBX",
        "NBak",
        "NCC",
        "NClearDB",
        "NDA",
        "NDB",
        "NEC",
        "NED",
        "NFix",
        "NOperator",
        "NPosOut",
        "NPrize",
        "NRecRecipe",
        "NV0",
        "NV2",
        "NVW",
        // visibility
        "N17",
        "N25",
        "N3",
        "N6",
        "NAA0",
        "NCF",
        "NCGspWarn",
        "NCK",
        "NCacu",
        "NCarCareWarn",
        "NChangeCasher",
        "NClientScoreQry",
        "NClient",
        "NDBStruct",
        "NDoorRec",
        "NEA",
        "NEB",
        "NEE",
        "NEF",
        "NEG",
        "NEH",
        "NGSP",
        "NGroup",
        "NInSys",
        "NMateBad",
        "NMateFlow",
        "NOprDiv",
        "NOutSYS",
        "NP",
        "NPower",
        "NQryRemoteLog",
        "NRestore",
        "NSGspWarn",
        "NSaleInvoice",
        "NTaxCacu",
        "NUnSalableWarn",
        "NVD",
        "NVL",
        "NVM",
        "NVP",
        "NVU",
        "NVY",
        "NValidDateWarn",
        "NWarnClientEnd",
        "NWindowsStyle",
        "NX5",
        "NX6",
        "NX7",
        "NX8",
        "NXPStyle",
        "NPreBook",
        // main window and its button bar
        "N21",
        "NCA",
        "NCB",
        "NCancelBack",
        "NCascade",
        "NLinkHome",
        "NLockScreen",
        "NQryAnalyZer",
        "NReLog",
        "NSelBack",
        "NSetHomePage",
        "NShortHelp",
        "NExit",
        "NHelp",
    };
    // When the lookup returns null, the failure message names the missing item.
    for (const char* item : named)
        EXPECT_NE(findMenuCommand(item), nullptr) << item;
}

TEST(MenuTable, IsOneTreeOfTwelveMenusWithWellFormedRows) {
    QSet<QString> seen;
    QSet<QString> submenus;
    int topMenus = 0;
    for (const MenuCommand& row : mainMenuCommands()) {
        SCOPED_TRACE(row.item);
        EXPECT_FALSE(seen.contains(row.item)) << "named twice";
        seen << row.item;
        // Checking only against submenus already seen enforces order as well as existence, so a
        // child listed above its menu fails.
        if (*row.parent) {
            EXPECT_TRUE(submenus.contains(row.parent)) << "its menu comes first";
        }
        if (row.action == MenuAction::Submenu) {
            submenus << row.item;
            topMenus += *row.parent ? 0 : 1;
        }
        if (row.action == MenuAction::Open) {
            EXPECT_TRUE(*row.formClass && *row.instance);
        }
        // A unit field is either the word self or the name of another item, and that item's row
        // must exist.
        const QString unit = row.unit;
        if (!unit.isEmpty() && unit != "self") {
            EXPECT_NE(findMenuCommand(unit), nullptr);
        }
        // The menu asks positive codes only; a restriction code answers the
        // other way round.
        if (*row.right && !row.rightInRoutine) {
            EXPECT_FALSE(TDBVar::IsRestrictionCode(row.right));
        }
    }
    // A parentless Submenu row counts as top-level. The difference in the next check gives the
    // nested menus: 28 submenus in all less 12 top-level ones.
    EXPECT_EQ(topMenus, 12);
    EXPECT_EQ(submenus.size() - topMenus, 16);
}
