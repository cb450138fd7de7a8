// The supplier list on a real database: its uses, the reminders, the delete
// of the borrowed-money pseudo-supplier, the status toggle and the columns by
// own numbers.

#include "partners/QrycSupplierCom/QrycSupplierCom.h"
#include "partners/QrycSupplierCom/QrycSupplierComSql.h"
#include "partners/Register.h"

#include "core/ports/Bindings.h"
#include "core/ports/FormRegistry.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlLang.h"
#include "platform/grid/DataGrid.h"

#include "support/ChainDatabase.h"

#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test starts at unit 1 with the work date 2026-12-25 and an empty cSupplierCom.
class QrycSupplierComTest : public testing::Test {
  protected:
    QrycSupplierComTest() {
        TDBVar::FillSqlLang();
        TMVars::SetLoginDate(QDate(2026, 12, 25));
        TDBVar::state().CurComUnit_ID = "1";
        database.exec("delete from cSupplierCom");
        registerPartners();
    }
    ~QrycSupplierComTest() override {
        TDBVar::resetState();
        resetBindings();
    }
    // extraColumns and extraValues each begin with a comma, so they append to the fixed column and
    // value lists.
    void addSupplier(const QString& id, const QString& unit, const QString& extraColumns = {},
                     const QString& extraValues = {}) {
        database.exec(
            "insert into cSupplierCom (ComUnit_ID, SupplierCom_ID, Supplier_Level, SupplierCom_Name" +
            extraColumns + ") values ('" + unit + "', '" + id + "', '03', '供" + id + "'" + extraValues +
            ")");
    }
    // The caption is set before creation, and the cast relies on every supplier list use creating
    // a TQrycSupplierCom_F.
    std::unique_ptr<TQrycSupplierCom_F> open(const QString& caption) {
        TMVars::state().PendingCaption = caption;
        std::unique_ptr<ui::Form> made =
            bindings().forms.create(partners::SupplierListUseOf(caption).instance);
        return std::unique_ptr<TQrycSupplierCom_F>(static_cast<TQrycSupplierCom_F*>(made.release()));
    }
    QStringList listed(TQrycSupplierCom_F& form) {
        QStringList ids;
        for (int row = 0; row < form.QSearch.recordCount(); ++row)
            ids << form.QSearch.textAt(row, form.QSearch.fieldIndex("SupplierCom_ID")).trimmed();
        ids.sort();
        return ids;
    }
    QStringList texts() const {
        QStringList shown;
        for (const auto& box : database.messages.port.shown)
            shown << box.text;
        return shown;
    }

    ChainDatabase database;
};

// With the default days, "soon" (2027-01-05) is due and "late" (2027-03-01) is not. The three
// licence reminders also list "past", but the authorisation reminder lists only "soon". Uses
// without a dueColumn are only checked for their widgets, and after a reminder query delete is
// enabled.
TEST_F(QrycSupplierComTest, EachUseOpensUnderItsInstanceNameAndRemindsOfWhatFallsDue) {
    const QString dates = ", LicenseEnd_Date, PermitEnd_Date, GSPEnd_Date, ImPower_Date";
    addSupplier("past", "1", dates, ", '2026-01-01', '2026-01-01', '2026-01-01', '2026-01-01'");
    addSupplier("soon", "1", dates, ", '2027-01-05', '2027-01-05', '2027-01-05', '2027-01-05'");
    addSupplier("late", "1", dates, ", '2027-03-01', '2027-03-01', '2027-03-01', '2027-03-01'");
    addSupplier("other", "2", dates, ", '2027-01-05', '2027-01-05', '2027-01-05', '2027-01-05'");
    const QMap<QString, QStringList> expected = {
        {"供应商营业执照到期预警", {"past", "soon"}},
        {"供应商经营许可证到期预警", {"past", "soon"}},
        {"供应商GSP/GMP证到期预警", {"past", "soon"}},
        {"供应商授权委托书到期预警", {"soon"}},
    };
    for (const partners::SupplierListUse& use : partners::SupplierListUses()) {
        SCOPED_TRACE(use.instance.toStdString());
        auto form = open(use.caption);
        EXPECT_EQ(form->instanceName(), use.instance);
        for (const char* name : {"Panel1", "pWarn", "eMaxDays", "btnOK", "dxDBGrid1"})
            EXPECT_NE(form->findChild<QObject*>(QLatin1String(name)), nullptr) << name;
        if (use.dueColumn.isEmpty())
            continue;
        form->btnOKClick();
        EXPECT_EQ(listed(*form), expected.value(use.caption));
        EXPECT_TRUE(form->btnDel->isEnabled());
    }
}

// The pseudo-supplier is marked by its Input_Man. Answer 1 acknowledges the refusal box, then
// answer 6 confirms deleting "plain", which removes only unit 1's row and refreshes the list.
TEST_F(QrycSupplierComTest, ThePseudoSupplierIsNeverDeletedAndOthersOnlyInTheirUnit) {
    addSupplier("loan", "1", ", Input_Man", ", '借入款项'");
    addSupplier("plain", "1");
    addSupplier("plain", "2");
    auto form = open("供应商查询");
    form->RunQuery();
    form->locateSupplier("loan");
    database.messages.port.answer(1);
    form->btnDelClick();
    EXPECT_EQ(texts(), QStringList{"此供应商由收入为借入款项时自动生成，不能删除！"});
    form->locateSupplier("plain");
    database.messages.port.answer(6);
    form->btnDelClick();
    EXPECT_EQ(
        database.scalar("select list(ComUnit_ID||SupplierCom_ID) from (select * from cSupplierCom order by "
                        "ComUnit_ID, SupplierCom_ID)"),
        "1loan,2plain");
    EXPECT_EQ(listed(*form), QStringList{"loan"});
}

// No row is located, so the toggle acts on the first listed row. It moves unit 1's s1 from 暂停 to
// 使用 and leaves unit 2's s1 as it was.
TEST_F(QrycSupplierComTest, TheStatusToggleChangesOneSupplierOfOneUnit) {
    addSupplier("s1", "1", ", Code_Status", ", '暂停'");
    addSupplier("s1", "2", ", Code_Status", ", '暂停'");
    auto form = open("供应商查询");
    form->RunQuery();
    database.messages.port.answer(6);
    form->NSetCodeStatusClick();
    EXPECT_EQ(texts(), QStringList{"确实要将s1( 供s1 )设置为使用状态吗？"});
    EXPECT_EQ(database.scalar(
                  "select list(ComUnit_ID||trim(Code_Status)) from (select * from cSupplierCom order by "
                  "ComUnit_ID)"),
              "1使用,2暂停");
}

// With UseSupplyType "Y", the own-number and supply-type columns replace SupplierCom_ID and
// ClientType_Name. ComUnit_ID stays hidden either way.
TEST_F(QrycSupplierComTest, OwnNumbersDecideWhichNumberColumnsShow) {
    for (const bool own : {false, true}) {
        SCOPED_TRACE(own);
        TSysPara.UseSupplyType = own ? "Y" : "N";
        auto form = open("供应商查询");
        form->SetGridColumns();
        const auto shown = [&form](const char* column) {
            const int at = form->dxDBGrid1->columnOfField(QLatin1String(column));
            return at >= 0 && form->dxDBGrid1->column(at).visible;
        };
        EXPECT_EQ(shown("SupplySelf_ID"), own);
        EXPECT_EQ(shown("SupplyType_Name"), own);
        EXPECT_EQ(shown("SupplierCom_ID"), !own);
        EXPECT_EQ(shown("ClientType_Name"), !own);
        EXPECT_FALSE(shown("ComUnit_ID"));
    }
}

} // namespace
