// The paid-commission query on a real database: only paid rows of the unit,
// the payment-date range, and the goods record by dictionary kind.

#include "partners/SalePrizeQry/SalePrizeQry.h"
#include "partners/Register.h"
#include "partners/SalePrizeQry/SalePrizeQrySql.h"

#include "core/ports/Bindings.h"
#include "core/ports/FormRegistry.h"
#include "core/ports/FormRequests.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlLang.h"
#include "platform/grid/DataGrid.h"

#include "support/ChainDatabase.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

// Opens the paid-commission query form through the form registry on a seeded database and drives
// it like a user. The fixture sets the unit, login date and goods word, then inserts five
// commission rows, of which only ListNo 1 and 2 are paid rows of unit 1. The first test sets the
// date box and range, clicks 查询 and compares the listed ListNo values. The second focuses each
// result row and records the goods-form requests that the goods menu item sends through the bound
// callback.
class SalePrizeQryTest : public testing::Test {
  protected:
    SalePrizeQryTest() {
        TDBVar::FillSqlLang();
        TMVars::SetLoginDate(QDate(2026, 12, 25));
        TDBVar::state().CurComUnit_ID = "1";
        // The goods word feeds the captions expected below: with 商品 the field list holds 商品名称 and
        // the menu item reads 商品字典.
        TSysPara.GoodsWord = QStringLiteral("商品");
        registerPartners();
        // Paid on two dates, unpaid (empty date and null), another unit's.
        commission("1", 1, "M1", "'2026-12-02'");
        commission("1", 2, "FW01", "'2026-12-20'");
        // 1900-01-01 is the empty date, so this row and the null one below count as unpaid; row 5
        // is paid but belongs to unit 2.
        commission("1", 3, "M1", "'1900-01-01'");
        commission("1", 4, "M1", "null");
        commission("2", 5, "M1", "'2026-12-02'");
    }
    ~SalePrizeQryTest() override {
        TDBVar::resetState();
        resetBindings();
    }
    void commission(const QString& unit, int no, const QString& goods, const QString& paid) {
        database.exec("insert into rSalePrize (ComUnit_ID, ListNo, Material_ID, PerOut_Num, Out_UnitPrice, "
                      "Give_Date) values ('" +
                      unit + "', " + QString::number(no) + ", '" + goods + "', 2, 5, " + paid + ")");
    }
    // The registry hands back a plain ui::Form registered under this class name, so the downcast
    // holds, and release passes ownership to the typed pointer.
    std::unique_ptr<TSalePrizeQry_F> open() {
        std::unique_ptr<ui::Form> made = bindings().forms.create("TSalePrizeQry_F");
        return std::unique_ptr<TSalePrizeQry_F>(static_cast<TSalePrizeQry_F*>(made.release()));
    }
    // Reads the ListNo column of every result row and sorts it, so the comparison does not depend
    // on the order the query returns.
    static QStringList listed(const TSalePrizeQry_F& form) {
        QStringList numbers;
        for (int row = 0; row < form.QSearch.recordCount(); ++row)
            numbers << form.QSearch.textAt(row, form.QSearch.fieldIndex("ListNo"));
        numbers.sort();
        return numbers;
    }

    ChainDatabase database;
};

TEST_F(SalePrizeQryTest, OnlyPaidCommissionsOfTheUnitAreListedWithinTheRange) {
    auto form = open();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->instanceName(), "SalePrizeQry_F");
    EXPECT_NE(form->eField->findText(QStringLiteral("商品名称")), -1);
    EXPECT_EQ(form->QSearch.recordCount(), 0) << "nothing before 查询";
    const struct {
        const char* name;
        bool ranged;
        QDate from, to;
        QStringList listed;
    } cases[] = {
        {"no range: every paid one", false, {}, {}, {"1", "2"}},
        {"range around the second payment", true, {2026, 12, 10}, {2026, 12, 25}, {"2"}},
        {"range without payments", true, {2026, 12, 3}, {2026, 12, 19}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form->WhereList.clear();
        // Unranged cases still set both dates to 2026-12-01, a day no paid row falls on; listing 1
        // and 2 then shows that the unchecked box drops the range.
        form->eBeginDate->setDate(c.ranged ? c.from : QDate(2026, 12, 1));
        form->eEndDate->setDate(c.ranged ? c.to : QDate(2026, 12, 1));
        form->cbDate->setChecked(c.ranged);
        form->bAppendClick();
        EXPECT_EQ(listed(*form), c.listed);
    }
    // On SQL Server the paid check is only a non-empty Give_Date.
    EXPECT_EQ(partners::PaidCommissionFilter(SqlLangOf(SqlDialect::SqlServer)), " and Give_Date<>'' ");
}

TEST_F(SalePrizeQryTest, TheGoodsItemOpensTheRecordOfItsDictionary) {
    QList<TDBVar::GoodsFormRequest> opened;
    bindings().goodsForm = [&](const TDBVar::GoodsFormRequest& request) { opened << request; };
    auto form = open();
    EXPECT_EQ(form->NMaterial->text(), QStringLiteral("商品字典"));
    EXPECT_EQ(form->pmdxGrid->actions().first(), form->NMaterial);
    form->NMaterialClick();
    EXPECT_TRUE(opened.isEmpty()) << "nothing without rows";
    // With the box unchecked the query lists the two paid rows, holding goods M1 and FW01, and
    // each focused row's click sends one request; their kinds come back as F and M.
    form->bAppendClick();
    for (int row = 0; row < form->dxDBGrid1->rowCount(); ++row) {
        form->dxDBGrid1->setFocusedRow(row);
        form->NMaterialClick();
    }
    ASSERT_EQ(opened.size(), 2);
    QStringList kinds;
    for (const auto& request : opened) {
        kinds << QString(request.kind);
        EXPECT_EQ(request.mode, 'E');
    }
    kinds.sort();
    EXPECT_EQ(kinds, QStringList({"F", "M"}));
    EXPECT_TRUE(opened.first().recordSql.contains("Material_ID='")) << opened.first().recordSql.toStdString();
}

} // namespace
