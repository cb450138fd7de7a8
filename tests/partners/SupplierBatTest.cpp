// The batch entry of suppliers as a window on a real database: its opening,
// its columns, the keys and pickers, and the save through the template.

#include "partners/SupplierBat/SupplierBat.h"

#include "../codes/RecordingPopups.h"
#include "core/ports/Bindings.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlLang.h"
#include "core/text/DateHelpers.h"
#include "partners/ClientIn/ClientIn.h"
#include "partners/Register.h"
#include "partners/SupplierComIn/SupplierComIn.h"
#include "platform/grid/StringGrid.h"
#include "support/ChainDatabase.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace supplier_bat_test {

using namespace partners::SupplierCol;

// Drives the batch supplier window on a seeded database: opening it from the single-supplier form,
// its column layout, key filtering and pickers in the grid, and saving all rows. RunRecordForm is
// replaced where the window is needed without its modal run. RecordingPopups answers the pickers
// with planned rows, and database.messages queues the answers to message boxes. The destructor
// restores the global hooks and records the tests change.
class SupplierBatTest : public testing::Test {
  protected:
    SupplierBatTest() {
        TDBVar::FillSqlLang();
        TMVars::SetLoginDate(QDate(2026, 3, 1));
        TsOperator.Operator_Name = "店长";
        TDBVar::state().CurComUnit_ID = "1";
        for (const char* table : {"cSupplierCom", "cSupplyType", "cProvince"})
            database.exec(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        registerPartners();
    }
    ~SupplierBatTest() override {
        // Puts back the modal run, since the first test replaces it with a capture.
        partners::RunRecordForm = [](ui::Form& form) { form.showModal(); };
        TDBVar::resetState();
        TsOperator = TsOperatorRecord{};
        TCodeResult = TCodeResultRecord{};
        resetBindings();
    }
    // Moves to the cell and sends the key by reference; a refused key comes back null, which the
    // key table below checks.
    static void press(TSupplierBat_F& form, int col, int row, QChar& key) {
        form.StringGrid1->moveCurrent(col, row);
        form.StringGrid1KeyPress(key);
    }
    QString scalar(const QString& sql) { return database.scalar(sql); }

    ChainDatabase database;
};

TEST_F(SupplierBatTest, OpensFromTheSupplierForm) {
    QString caption;
    QSize size;
    // Captures caption and size instead of running the window modally.
    partners::RunRecordForm = [&](ui::Form& form) {
        caption = dynamic_cast<TSupplierBat_F&>(form).windowTitle();
        size = form.size();
    };
    TSupplierComIn_F entry("SupplierComIn_F");
    entry.btnBatAddClick();
    EXPECT_EQ(caption, "成批新建供应商");
    EXPECT_EQ(size, QSize(799, 538));
}

TEST_F(SupplierBatTest, ColumnsFollowSupplyTypesAndDrugKinds) {
    // Type and province columns show only with UseSupplyType Y; GSP columns show for product kinds
    // 1 and 5, not 0 or 4.
    const struct {
        const char* useSupplyType;
        QChar kind;
        bool typeShown;
        bool gspShown;
    } cases[] = {{"N", '0', false, false},
                 {"Y", '0', true, false},
                 {"N", '1', false, true},
                 {"N", '5', false, true},
                 {"N", '4', false, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(test.useSupplyType).arg(test.kind).toStdString());
        TSysPara.UseSupplyType = test.useSupplyType;
        TSysPara.ProductKind = test.kind;
        TSupplierBat_F form("SupplierBat_F");
        const grid::StringGrid& g = *form.StringGrid1;
        // All 34 columns exist in every case; hidden ones have width -1.
        EXPECT_EQ(g.colCount(), 34);
        for (int col : {SupplyType, Province})
            EXPECT_EQ(g.colWidth(col) != -1, test.typeShown);
        for (int col : {GspNo, GspEnd})
            EXPECT_EQ(g.colWidth(col) != -1, test.gspShown);
        for (int col : {Id, SupplyTypeId, ProvinceId, SelfId})
            EXPECT_EQ(g.colWidth(col), -1);
        EXPECT_EQ(g.cell(PayEndDays, 0), "付款期限(天)");
    }
}

TEST_F(SupplierBatTest, KeysAndPickers) {
    TSysPara.UseSupplyType = "Y";
    RecordingPopups popups;
    TSupplierBat_F form("SupplierBat_F");
    grid::StringGrid& g = *form.StringGrid1;
    g.setCell(Name, 1, "甲");

    // planRow queues the row the next picker returns, code 01 and name 厂家; Enter in the cell opens
    // that picker, writes the name and moves to the next column.
    popups.planRow({"01", "厂家"});
    QChar enter(13);
    press(form, SupplyType, 1, enter);
    EXPECT_EQ(g.cell(SupplyType, 1), "厂家");
    EXPECT_EQ(g.col(), Province);
    EXPECT_TRUE(popups.last().request.sql.contains("cSupplyType", Qt::CaseInsensitive));
    popups.planRow({"11", "北京"});
    enter = QChar(13);
    press(form, Province, 1, enter);
    EXPECT_EQ(g.cell(Province, 1), "北京");
    EXPECT_EQ(g.col(), PayEndDays);
    EXPECT_TRUE(popups.last().request.sql.contains("cProvince", Qt::CaseInsensitive));

    // Keys at row 2: pay days takes digits but no point, and registered capital takes a point. The
    // StartCo date refuses letters, while the other two date columns let them through.
    const struct {
        int col;
        QChar key;
        bool passes;
    } keys[] = {{PayEndDays, '.', false}, {PayEndDays, '7', true}, {RegAmt, '.', true},
                {StartCo, 'a', false},    {PermitEnd, 'a', true},  {ImPowerDate, 'x', true}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.col);
        QChar key = k.key;
        press(form, k.col, 2, key);
        EXPECT_EQ(!key.isNull(), k.passes);
    }
    // A second point is refused once the cell already holds one.
    g.setCell(RegAmt, 3, "1.");
    QChar point('.');
    press(form, RegAmt, 3, point);
    EXPECT_TRUE(point.isNull()) << "one decimal point only";

    database.messages.port.answer(ui::AnswerOk);
    // An invalid date on Enter shows the date error and keeps the cursor in the column; an
    // eight-digit date is reformatted and moves on.
    g.setCell(PermitEnd, 1, "2026-02-30");
    enter = QChar(13);
    press(form, PermitEnd, 1, enter);
    EXPECT_EQ(database.messages.port.shown.last().text, TMVars::DateErrorText);
    EXPECT_EQ(g.col(), PermitEnd);
    g.setCell(PermitEnd, 1, "20270101");
    enter = QChar(13);
    press(form, PermitEnd, 1, enter);
    EXPECT_EQ(g.cell(PermitEnd, 1), "2027-01-01");
    EXPECT_EQ(g.col(), LicenseEnd);
}

TEST_F(SupplierBatTest, SaveNumbersEveryRowAndAFailingRowLeavesOnlyTheUnsavedRows) {
    TSysPara.UseSupplyType = "Y";
    // The trigger makes the insert of the row named 坏 fail, to show what a failing row leaves
    // behind.
    database.exec("create exception E_BATCH_SUPPLIER 'refused'");
    database.exec("create trigger T_BATCH_SUPPLIER for cSupplierCom before insert as begin "
                  "if (new.SupplierCom_Name = '坏') then exception E_BATCH_SUPPLIER; end");
    TSupplierBat_F form("SupplierBat_F");
    grid::StringGrid& g = *form.StringGrid1;
    const QStringList names = {"甲", "坏", "丙"};
    for (int row = 1; row <= names.size(); ++row) {
        g.setCell(Name, row, names[row - 1]);
        g.setCell(SupplyType, row, "厂家");
        g.setCell(Province, row, "北京");
    }
    form.StringGrid1Enter();
    // Yes to the confirmation, then OK for the next box.
    database.messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    form.btnOKClick();
    EXPECT_EQ(database.messages.port.shown[0].text, "当前所有信息都将保存在供应商表中，继续吗？");
    // 甲 was saved and removed, so the failing row moved up to row 1 with 丙 still after it.
    EXPECT_EQ(g.cell(Name, 1), "坏");

    g.setCell(Name, 1, "乙");
    form.StringGrid1Enter();
    database.messages.port.answer(ui::AnswerYes);
    form.btnOKClick();
    // After 坏 is renamed, the second save continues the ids at 0300002 and the own numbers at
    // 0101002; 厂家 and 北京 were made as type 01 and province 01.
    EXPECT_EQ(scalar("select list(SupplierCom_Name || SupplierCom_ID || '/' || SupplySelf_ID, ',') from "
                     "(select * from cSupplierCom order by SupplierCom_ID)"),
              "甲0300001/0101001,乙0300002/0101002,丙0300003/0101003");
    EXPECT_FALSE(TDBVar::state().SavedFlag);
    // With every row saved, OK is disabled.
    EXPECT_FALSE(form.btnOK->isEnabled());
}

} // namespace supplier_bat_test
