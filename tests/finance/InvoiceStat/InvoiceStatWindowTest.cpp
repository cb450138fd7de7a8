// The two statistics windows: a run through the panel gives the key-by-key
// rows for the condition and the range chosen, a changed date selects its
// range, the offered fields and the salesman's column follow the parameter,
// the purchase window's supplier condition, and the commands that would
// read the rows again on the shared connection are hidden.

#include "finance/InvoiceStat/InvoiceStatForm.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/records/CodeResult.h"
#include "core/records/SysPara.h"
#include "core/services/ConditionValues.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/Layout.h"
#include "support/SeededInvoices.h"
#include "support/ServicesFixture.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace invoice_stat_window_test {

class InvoiceStatWindowTest : public ServicesFixture {
  protected:
    InvoiceStatWindowTest() {
        EXPECT_EQ(SeedInvoices(database.copy.connection()), QString());
        TDBVar::state().CurComUnit_ID = "U1";
        TSysPara.GoodsWord = "商品";
        TSysPara.ViewSeller = "Y";
    }
    // A condition through the panel: the field by its caption, a text value.
    static void addTextCondition(finance::InvoiceStatForm& form, const QString& caption,
                                 const QString& value) {
        form.eField->setCurrentIndex(form.eField->findText(caption));
        form.eFieldClick();
        form.eString->setText(value);
        form.btnAddCondiClick();
    }
    static QStringList offered(const finance::InvoiceStatForm& form) {
        QStringList items;
        for (int i = 1; i < form.eField->count(); ++i)
            items << form.eField->itemText(i);
        return items;
    }
    // "key: sold invoiced to-invoice refunded" of the grid's rows.
    static QStringList shown(const finance::InvoiceStatForm& form) {
        QStringList rows;
        const db::Dataset& q = form.QSearch;
        for (int r = 0; r < q.recordCount(); ++r) {
            QStringList key;
            for (int f = 0; f < 7; ++f)
                key << q.textAt(r, f);
            QStringList figures;
            for (int f = 7; f < 11; ++f)
                figures << QString::number(q.valueAt(r, f).toDouble(), 'f', 6);
            rows << key.join('|') + ": " + figures.join(' ');
        }
        rows.sort();
        return rows;
    }
    QStringList byLoop(bool sales, const QString& conditions, bool byLineDate, const QDate& from,
                       const QDate& to) {
        QSqlDatabase connection = database.copy.connection();
        EXPECT_TRUE(connection.transaction());
        bool failed = false;
        const auto figures =
            InvoiceStatByLoop(connection, {sales, "U1", conditions, byLineDate, from, to}, failed);
        connection.rollback();
        EXPECT_FALSE(failed);
        QStringList rows;
        for (const auto& [key, f] : figures)
            rows << key + ": " + QString::number(f.sold, 'f', 6) + " " + QString::number(f.invoiced, 'f', 6) +
                        " " + QString::number(f.toInvoice, 'f', 6) + " " +
                        QString::number(f.refunded, 'f', 6);
        rows.sort();
        return rows;
    }
};

TEST_F(InvoiceStatWindowTest, ARunShowsTheKeyByKeyRowsOfTheConditionAndTheRangeChosen) {
    TSaleInvoiceStat_F form;
    EXPECT_TRUE(form.rbInvoiceDate->isChecked());
    EXPECT_EQ(form.bAppend->text(), "统计&Q");
    EXPECT_EQ(offered(form), QStringList({"业务员", "客户名称", "商品名称", "规格型号"}));
    for (const char* rereads : {"NSearchBySelected", "NNotSelSearch", "NHideAnRec", "NViewAllRec"})
        EXPECT_FALSE(form.pmdxGrid->findChild<QAction*>(rereads)->isVisible()) << rereads;
    QAction* excel = form.pmdxGrid->findChild<QAction*>("N_EXCEL");
    EXPECT_FALSE(excel->isEnabled());

    addTextCondition(form, "规格型号", "型号1");
    // Changing a date of the line range selects it.
    form.eBeginDate->setDate(QDate(2024, 2, 1));
    form.eEndDate->setDate(QDate(2024, 10, 31));
    EXPECT_TRUE(form.rbDate->isChecked());
    form.bAppendClick();
    const QString condition = form.WhereList.fragments().join(QString());
    EXPECT_TRUE(condition.contains("Material_Pattern")) << condition.toStdString();
    const QStringList byLine = byLoop(true, condition, true, {2024, 2, 1}, {2024, 10, 31});
    EXPECT_FALSE(byLine.isEmpty());
    EXPECT_EQ(shown(form), byLine);
    EXPECT_TRUE(excel->isEnabled());
    EXPECT_TRUE(form.bAppend->isEnabled());
    EXPECT_TRUE(form.lStating->isHidden());
    EXPECT_EQ(form.dxDBGrid1->column(form.dxDBGrid1->columnOfField("PerOut_Num")).caption, "出库数量");

    form.eInvoiceDate1->setDate(QDate(2024, 6, 1));
    form.eInvoiceDate2->setDate(QDate(2024, 12, 31));
    EXPECT_TRUE(form.rbInvoiceDate->isChecked());
    form.bAppendClick();
    EXPECT_EQ(shown(form), byLoop(true, condition, false, {2024, 6, 1}, {2024, 12, 31}));
    EXPECT_EQ(committedValue("select count(*) from rInvoiceNum").toInt(), 0);
}

TEST_F(InvoiceStatWindowTest, TheSalesmanIsOfferedAndShownOnlyWhereTheParameterShowsSalesmen) {
    for (const char* seller : {"Y", "N"}) {
        SCOPED_TRACE(seller);
        TSysPara.ViewSeller = seller;
        TSaleInvoiceStat_F form;
        form.SetColumnVisibility();
        const bool shown = QString(seller) == "Y";
        EXPECT_EQ(form.dxDBGrid1->column(form.dxDBGrid1->columnOfField("Co_Seller")).visible, shown);
        EXPECT_EQ(offered(form).contains("业务员"), shown);
    }
}

// The supplier's name is a column of the scratch table, not of the purchase
// entries: its condition chooses the keys and filters the rows alike.
TEST_F(InvoiceStatWindowTest, ThePurchaseWindowFiltersBySupplierName) {
    TBuyInvoiceStat_F form;
    EXPECT_EQ(offered(form), QStringList({"供应商名称", "商品名称", "规格型号"}));
    for (const char* hidden : {"Co_Seller", "Client_Property"})
        EXPECT_FALSE(form.dxDBGrid1->column(form.dxDBGrid1->columnOfField(hidden)).visible) << hidden;
    form.eBeginDate->setDate(QDate(2024, 1, 1));
    form.eEndDate->setDate(QDate(2024, 12, 31));
    form.bAppendClick();
    const QStringList all = shown(form);
    const QStringList ofOne = all.filter("|P0001|供应商1|");
    ASSERT_FALSE(ofOne.isEmpty());
    ASSERT_LT(ofOne.size(), all.size());
    // The name is picked from the unit's suppliers, not its clients.
    QStringList asked;
    TDBVar::RegisterPicker("PickCodeByTableName", [&](const QStringList& arguments) {
        asked = arguments;
        TCodeResult.crFields[0] = "P0001";
        TCodeResult.crFields[1] = "供应商1";
    });
    form.eField->setCurrentIndex(form.eField->findText("供应商名称"));
    form.eFieldClick();
    form.eCode->OnBtnClick();
    TDBVar::ClearPickers();
    EXPECT_EQ(asked.value(1), "cSupplierCom");
    EXPECT_EQ(form.pCode_Name->Text(), "供应商1");
    form.bAppendClick();
    EXPECT_EQ(shown(form), ofOne);
}

// With ZQ_SHOT_DIR set, writes there "invoice-stat-sales.png" and
// "invoice-stat-purchase.png" after a run of the year by line date.
TEST_F(InvoiceStatWindowTest, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    TSaleInvoiceStat_F sales;
    TBuyInvoiceStat_F purchase;
    const struct {
        finance::InvoiceStatForm* form;
        const char* file;
    } shots[] = {{&sales, "invoice-stat-sales.png"}, {&purchase, "invoice-stat-purchase.png"}};
    for (const auto& shot : shots) {
        shot.form->SetColumnVisibility();
        shot.form->eBeginDate->setDate(QDate(2024, 1, 1));
        shot.form->eEndDate->setDate(QDate(2024, 12, 31));
        shot.form->resize(1100, 560);
        shot.form->show();
        shot.form->bAppendClick();
        EXPECT_TRUE(shot.form->grab().save(folder + "/" + shot.file));
    }
}

} // namespace invoice_stat_window_test
