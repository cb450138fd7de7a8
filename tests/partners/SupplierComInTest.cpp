// The supplier entry form on a real database: ids over level-03 suppliers
// only, own numbers by supply type and province, the pseudo-supplier's fixed
// own number, the name question, and modify.

#include "partners/SupplierComIn/SupplierComIn.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/ports/FormRequests.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlLang.h"
#include "core/text/DateHelpers.h"
#include "partners/ClientIn/ClientIn.h"
#include "partners/Register.h"

#include "support/ChainDatabase.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Runs the single-supplier entry form on a database seeded with two supply types and two
// provinces, through new entries opened with Add and edits opened through the bound supplier-form
// request. Ids count over unit 1's level-03 suppliers, and own numbers are type code, province
// code and a three-digit count. The checks stop a save at the first failing one with one box, and
// a name already used in another unit is questioned only on new. This name carries an apostrophe,
// a semicolon and Chinese text to test quoting in saved rows and in the SQL Server batch.
const QString oddName = QStringLiteral("O'Hara;张");

class SupplierComInTest : public testing::Test {
  protected:
    SupplierComInTest() {
        TDBVar::FillSqlLang();
        TMVars::SetLoginDate(QDate(2026, 3, 1));
        TsOperator.Operator_Name = "店长";
        TDBVar::state().CurComUnit_ID = "1";
        for (const char* table : {"cSupplyType", "cProvince", "cSupplierCom"})
            database.exec(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        database.exec("insert into cSupplyType (SupplyType_ID, SupplyType_Name) values ('1', '厂家')");
        database.exec("insert into cSupplyType (SupplyType_ID, SupplyType_Name) values ('2', '批发')");
        database.exec("insert into cProvince (Province_ID, Province_Name) values ('01', '北京')");
        database.exec("insert into cProvince (Province_ID, Province_Name) values ('02', '上海')");
    }
    ~SupplierComInTest() override {
        TDBVar::resetState();
        TsOperator = TsOperatorRecord{};
        TCodeResult = TCodeResultRecord{};
        partners::RunRecordForm = [](ui::Form& form) { form.showModal(); };
        resetBindings();
    }
    // Adds a supplier named 供 plus its id, of type 1. The province comes from the own number's
    // second and third characters, so 101001 gives 01; with no own number it is 01.
    void addSupplier(const QString& unit, const QString& id, const QString& level, const QString& self = {},
                     const QString& man = "店长") {
        database.exec(
            "insert into cSupplierCom (ComUnit_ID, SupplierCom_ID, Supplier_Level, SupplierCom_Name, "
            "SupplyType_ID, Province_ID, SupplySelf_ID, Input_Man) values ('" +
            unit + "', '" + id + "', '" + level + "', '供" + id + "', '1', '" +
            (self.isEmpty() ? QStringLiteral("01") : self.mid(1, 2)) + "', '" + self + "', '" + man + "')");
    }
    std::unique_ptr<TSupplierComIn_F> newEntry() {
        auto form = std::make_unique<TSupplierComIn_F>("SupplierComIn_F");
        form->btnAdd->click();
        return form;
    }
    QString scalar(const QString& sql) { return database.scalar(sql); }
    QStringList texts() const {
        QStringList shown;
        for (const auto& box : database.messages.port.shown)
            shown << box.text;
        return shown;
    }
    // Opens the modal form on one supplier and runs the step on it.
    void modify(const QString& id, const std::function<void(TSupplierComIn_F&)>& step) {
        // The step runs where the modal loop would, on the form that the request built.
        partners::RunRecordForm = [&](ui::Form& shown) { step(static_cast<TSupplierComIn_F&>(shown)); };
        registerPartners();
        TDBVar::PartnerFormRequest request;
        request.mode = 'E';
        request.partnerType = "03";
        request.caption = "供应商修改";
        request.recordSql =
            "select * from V_cSupplierCom where ComUnit_ID='1' and SupplierCom_ID='" + id + "'";
        bindings().supplierForm(request);
    }

    ChainDatabase database;
};

TEST_F(SupplierComInTest, IdsCountOverTheUnitsLevel03SuppliersOnly) {
    EXPECT_EQ(newEntry()->eSupplierCom_ID->text(), "0300001");
    // Only 0300007 counts: 0200099 is level 02 and 0300050 belongs to unit 2, so the next id is
    // 0300008.
    addSupplier("1", "0300007", "03");
    addSupplier("1", "0200099", "02");
    addSupplier("2", "0300050", "03");
    EXPECT_EQ(newEntry()->eSupplierCom_ID->text(), "0300008");
}

TEST_F(SupplierComInTest, ANewSupplierIsNumberedWithItsOwnNumberAndTheNextStartsAtOnce) {
    TSysPara.UseSupplyType = "Y";
    auto form = newEntry();
    EXPECT_TRUE(form->eSupplierCom_ID->isHidden());
    // Type 2 and province 02 give own number 202001 as soon as both are set.
    form->eSupplyType_ID->setText("2");
    form->eProvince_ID->setText("02");
    EXPECT_EQ(form->eSupplySelf_ID->text(), "202001");
    form->eSupplierCom_Name->setText(" " + oddName);
    form->btnOK->click();
    EXPECT_EQ(texts(), QStringList());
    // The leading space is trimmed; level 03, status 使用, 15 pay days and the login date as start
    // date are filled in by the form.
    EXPECT_EQ(
        scalar("select SupplierCom_ID||'|'||SupplierCom_Name||'|'||SupplySelf_ID||'|'||Supplier_Level||'|'||"
               "trim(Code_Status)||'|'||csPay_EndDays||'|'||cast(StartCo_Date as date) from cSupplierCom"),
        "0300001|" + oddName + "|202001|03|使用|15|2026-03-01");
    // After saving, the form stays in Add mode with the next id and the last type remembered, and
    // a new type/province pair starts its count again at 001.
    EXPECT_EQ(form->Mode, 'A');
    EXPECT_EQ(form->LastSupplyType, "2");
    EXPECT_EQ(form->eSupplierCom_ID->text(), "0300002");
    form->eSupplyType_ID->setText("2");
    form->eProvince_ID->setText("02");
    EXPECT_EQ(form->eSupplySelf_ID->text(), "202002");
    form->eProvince_ID->setText("01");
    EXPECT_EQ(form->eSupplySelf_ID->text(), "201001");
}

TEST_F(SupplierComInTest, ChecksStopTheSaveInTheirOrder) {
    TSysPara.UseSupplyType = "Y";
    const struct {
        const char* name;
        std::function<void(TSupplierComIn_F&)> set;
        QString message;
    } cases[] = {
        {"no own number", [](TSupplierComIn_F& f) { f.eSupplySelf_ID->clear(); }, "供应商编号不能为空！"},
        {"no name", [](TSupplierComIn_F& f) { f.eSupplierCom_Name->clear(); }, "供应商名称不能为空！"},
        {"post code", [](TSupplierComIn_F& f) { f.ePostNo->setText("1234567"); }, "邮编长度为6位！"},
        {"no type",
         [](TSupplierComIn_F& f) {
             // Own number is checked before type, so it gets a value here to let the type check be
             // the one reached.
             f.eSupplyType_ID->clear();
             f.eSupplySelf_ID->setText("x");
         },
         "供应商类别不能为空！"},
        {"unknown province", [](TSupplierComIn_F& f) { f.eProvince_ID->setText("77"); }, "省份输入错误！"},
        {"bad date", [](TSupplierComIn_F& f) { f.eStartCo_Date->setText("2026-13-01"); },
         TMVars::DateErrorText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = newEntry();
        form->eSupplyType_ID->setText("1");
        form->eProvince_ID->setText("01");
        form->eSupplierCom_Name->setText("供应商");
        c.set(*form);
        database.messages.port.shown.clear();
        // One answer for the single expected box; every case must show only its message and save
        // nothing.
        database.messages.port.answer(1);
        form->btnOK->click();
        EXPECT_EQ(texts(), QStringList{c.message});
        EXPECT_EQ(scalar("select count(*) from cSupplierCom"), "0");
    }
}

TEST_F(SupplierComInTest, AChangedProvinceRenumbersOnModifyButThePseudoSupplierKeepsItsOwn) {
    TSysPara.UseSupplyType = "Y";
    // Own numbers 101001 and 101002 sit in province 01, 102001 in province 02; 0300002's input man
    // 借入款项 marks the pseudo-supplier.
    addSupplier("1", "0300001", "03", "101001");
    addSupplier("1", "0300002", "03", "101002", "借入款项");
    addSupplier("1", "0300003", "03", "102001");
    for (const auto& [id, expected] :
         QList<QPair<QString, QString>>{{"0300001", "102002"}, {"0300002", "101002"}}) {
        SCOPED_TRACE(id.toStdString());
        modify(id, [](TSupplierComIn_F& form) {
            EXPECT_EQ(form.Mode, 'E');
            EXPECT_FALSE(form.eSupplierCom_ID->isEnabled());
            form.eProvince_ID->setText("02");
            form.btnOK->click();
        });
        EXPECT_EQ(texts(), QStringList());
        // The edit also leaves Audit_SState empty or null.
        EXPECT_EQ(
            scalar("select SupplySelf_ID||'|'||Province_ID||'|'||coalesce(Audit_SState,'') from cSupplierCom "
                   "where SupplierCom_ID='" +
                   id + "'"),
            expected + "|02|");
    }
}

TEST_F(SupplierComInTest, ANameOfAnotherUnitIsAskedAboutOnNewOnly) {
    addSupplier("2", "0300001", "03");
    auto form = newEntry();
    form->eSupplierCom_Name->setText("供0300001");
    // The queued answer declines the question, so no unit-1 row is written.
    database.messages.port.answer(7);
    form->btnOK->click();
    EXPECT_EQ(texts(), QStringList{"此供应商名称已存在，确实要保存吗？"});
    EXPECT_EQ(scalar("select count(*) from cSupplierCom where ComUnit_ID='1'"), "0");
    addSupplier("1", "0300005", "03");
    // Editing to the same name asks nothing, and the name is saved.
    modify("0300005", [](TSupplierComIn_F& shown) {
        shown.eSupplierCom_Name->setText("供0300001");
        shown.btnOK->click();
    });
    EXPECT_EQ(scalar("select SupplierCom_Name from cSupplierCom where ComUnit_ID='1'"), "供0300001");
}

TEST_F(SupplierComInTest, TheSqlServerBatchNumbersBothAndQuotesTheValues) {
    partners::SupplierValues values;
    values["SupplierCom_Name"] = oddName;
    const QString batch =
        partners::BuildSupplierInsertBatch("1", values, "<self>", "<id>", "2026-03-01", "店长");
    EXPECT_TRUE(
        batch.startsWith("<self><id> insert into cSupplierCom(ComUnit_ID,SupplierCom_ID,SupplierCom_Name,"));
    EXPECT_TRUE(batch.contains(" values('1',@NewNo,'O''Hara;张',"));
    EXPECT_TRUE(batch.contains(",'03',"));
    EXPECT_TRUE(batch.contains(",@SelfNo,"));
    EXPECT_TRUE(batch.endsWith("'使用','','')"));
}

} // namespace
