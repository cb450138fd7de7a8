// The exchange commands reach the maintenance services through their hooks:
// the imports with the item, the remote-warehouse import with its service-row
// update first, the series import after its right check.

#include "core/records/TrSetup.h"
#include "shell/Menu/MenuSql.h"
#include "shell/menu/MenuFixture.h"

namespace {

TEST_F(MenuFixture, TheImportCommandsReachTheImportService) {
    QStringList calls;
    bindings().dataImport = [&calls](const QString& item, const std::function<void()>& before) {
        calls << item + (before ? " with update" : "");
        return true;
    };
    bindings().seriesImport = [&calls] {
        calls << "series";
        return true;
    };
    for (const char* item : {"NEB", "NInSys", "NX6", "NX8", "NInFromOther"})
        EXPECT_TRUE(runMenuItem(item)) << item;
    // Branch data and system tables are one path: the same service, the same
    // right.
    EXPECT_EQ(calls, QStringList({"NEB", "NInSys", "NX6 with update", "NX8", "series"}));
    EXPECT_EQ(rightsAsked, QStringList({"EB", "EB", "X6", "X8"}));
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

TEST(MenuSql, TheServiceRowUpdateOfARemoteWarehouseImport) {
    TrSetup.DBKind = "MS";
    EXPECT_EQ(BuildServiceRowUpdateSql(),
              "update aOutMemo set PerOut_Num=1 where substring(Material_ID,1,2)='FW' and PerOut_Num<>1");
    TrSetup.DBKind = "FB";
    EXPECT_EQ(
        BuildServiceRowUpdateSql(),
        "update aOutMemo set PerOut_Num=1 where substring(Material_ID from 1 for 2)='FW' and PerOut_Num<>1");
    TrSetup.DBKind.clear();
}

} // namespace
