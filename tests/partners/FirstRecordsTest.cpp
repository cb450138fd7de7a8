// A new database of each product group takes its first client, supplier,
// goods item and employee typed with only a name (and what the form
// requires), every other field as the form proposes it, with no box shown.

#include "codes/Stuff/Stuff.h"
#include "goods/WareHouseIn/WareHouseIn.h"
#include "partners/ClientIn/ClientIn.h"
#include "partners/SupplierComIn/SupplierComIn.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/sql/SqlLang.h"
#include "core/startup/SystemParameters.h"

#include "support/ChainDatabase.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Each instance runs on a new database of one product group, taken from the test parameter.
class FirstRecords : public testing::TestWithParam<testdb::Group> {
  protected:
    // The database is built in the initializer list from GetParam, so it exists before the body
    // loads system parameters.
    FirstRecords() : database(GetParam()) {
        TDBVar::FillSqlLang();
        TMVars::SetLoginDate(QDate(2026, 3, 1));
        TsOperator.Operator_Name = "店长";
        TDBVar::state().CurComUnit_ID = "01";
        TDBVar::state().LeaguerCard_Pre = "88";
        TDBVar::LoadSystemParameters();
        TMVars::state().ServerDateText = "2026-03-01";
    }
    ~FirstRecords() override {
        TDBVar::resetState();
        TsOperator = TsOperatorRecord{};
        resetBindings();
    }
    // Takes a table name or a table with a where clause, as the goods case passes one.
    QString count(const QString& table) { return database.scalar("select count(*) from " + table); }
    // Collects the text of every message box shown; a correct save shows none.
    QStringList boxes() const {
        QStringList shown;
        for (const auto& box : database.messages.port.shown)
            shown << box.text;
        return shown;
    }

    ChainDatabase database;
};

TEST_P(FirstRecords, SaveWithEveryDefaultAsProposed) {
    const struct {
        const char* form;
        std::function<void()> enterAndSave;
        const char* table;
    } cases[] = {
        {"client",
         [] {
             TClientIn_F form("ClientIn_F");
             form.btnAdd->click();
             form.eClient_Name->setText("张三");
             // Every code proposed has its row, named.
             for (const char* column : {"ClientType_ID", "CardType_ID", "Province_ID", "City_ID",
                                        "Enrollment_ID", "EduDegree_ID", "Metier_ID", "FamilyStructrue_ID",
                                        "FamilyMInclude_ID", "BalanceMode_ID", "CertifiType_ID"}) {
                 // Only codes the form filled in are checked. Each must have a non-empty name
                 // beside it.
                 if (!form.text(column).isEmpty()) {
                     EXPECT_NE(form.namePanel(column)->text(), "")
                         << column << " " << form.text(column).toStdString();
                 }
             }
             form.btnOK->click();
         },
         "aClient"},
        {"supplier",
         [] {
             TSupplierComIn_F form("SupplierComIn_F");
             form.btnAddClick();
             form.eSupplierCom_Name->setText("华东医药");
             form.btnOKClick();
         },
         "cSupplierCom"},
        {"goods item",
         [this] {
             // The dictionary opens a new item in a class the user made first.
             database.exec("insert into cMaterialBigType(MaterialBigType_ID, MaterialBigType_Name) "
                           "values('01','茶叶')");
             database.exec(
                 "insert into cMaterialTinyType(MaterialBigType_ID, MidType_ID, MaterialTinyType_ID, "
                 "MaterialTinyType_Name) values('01','-','01','绿茶')");
             // The class fields are set before BeginNewRecord so the new item opens in class
             // 01/-/01.
             TWareHouseIn_F form;
             form.field("Material_BigType")->setText("01");
             form.field("MidType_ID")->setText("-");
             form.field("Material_TinyType")->setText("01");
             form.BeginNewRecord();
             form.field("Material_Name")->setText("龙井");
             form.btnOKClick();
         },
         "aMaterial where Material_Name='龙井'"},
        {"employee",
         [] {
             TStuff_F form;
             form.btnAddClick();
             form.eStuff_Name->setText("李四");
             form.btnOKClick();
         },
         "aStuff"},
    };
    // Each case counts rows before and after, so rows already in the group's database do not
    // matter; exactly one more row is expected.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        const int before = count(c.table).toInt();
        c.enterAndSave();
        EXPECT_EQ(boxes(), QStringList());
        EXPECT_EQ(count(c.table).toInt(), before + 1);
        // Clearing the shown boxes starts each case with an empty box list.
        database.messages.port.shown.clear();
    }
}

// The suite runs once for each of the three groups, and each instance is named from its product.
INSTANTIATE_TEST_SUITE_P(EachProductGroup, FirstRecords,
                         testing::Values(testdb::Group::General, testdb::Group::Drug, testdb::Group::Repair),
                         [](const auto& info) { return testdb::productOf(info.param).toStdString(); });

} // namespace
