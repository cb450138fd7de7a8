// The exchange commands reach the maintenance services through their hooks:
// the imports with the item, the remote-warehouse import with its service-row
// update first, the series import after its right check.

#include "core/records/TrSetup.h"
#include "platform/ui/Form.h"
#include "shell/Menu/MenuSql.h"
#include "shell/menu/MenuFixture.h"

#include <QTimer>

namespace {

// The export window as the menu sees it: once shown it notes its pages, kind
// and caption, and closes.
class RecordingExport final : public ui::Form {
  public:
    explicit RecordingExport(QStringList& seen) : seen_(seen) {}

  protected:
    void showEvent(QShowEvent* event) override {
        ui::Form::showEvent(event);
        seen_ << property("Pages").toString() + "|" + property("ExportKind").toString() + "|" + windowTitle();
        QTimer::singleShot(0, this, [this] { close(); });
    }

  private:
    QStringList& seen_;
};

TEST_F(MenuFixture, TheExportCommandsOpenTheExportWindowOfTheirKind) {
    TSysPara.GoodsWord = "药品";
    QStringList seen;
    bindings().forms.add({"TExportData_F"}, [&seen] { return std::make_unique<RecordingExport>(seen); });
    for (const char* item : {"NEA", "NEF", "NX5", "NX7", "NOutSYS"})
        EXPECT_TRUE(runMenuItem(item)) << item;
    EXPECT_EQ(seen, QStringList({"D|C|", "D|F|", "|K|采购订单、供应商、报价单、客户 -> 远端仓库",
                                 "|O|药品字典、入库、出库、日志 -> 总部财务", "S||系统表导出"}));
}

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
