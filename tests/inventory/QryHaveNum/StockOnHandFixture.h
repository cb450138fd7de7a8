/*
 * Sets up a fixed system setup and stock scene in the test database before each test, then offers
 * helpers that drive the stock-on-hand form. The constructor writes TSysPara, the login date and
 * operator rights, registers the inventory module, and inserts units, stores, suppliers, goods and
 * stock-in rows through lot(). The destructor puts TSysPara and the bindings back so the next test
 * starts from defaults. Tests open the form with openStock(), move between pages with toPage(),
 * enter a search with condition(), and read results with rows() and columnShown().
 */
#pragma once

// The stock window on a real database: unit "01" with two stores and unit
// "02" with one; goods G1 in lots with validity dates, one lot used up, one
// overdrawn, one not yet passed, from two suppliers; G2 elsewhere; a
// service item FW1; the same goods in the other unit. Every price right is
// granted, the work day is 2024-06-15.

#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/services/PrintServices.h"
#include "inventory/QryHaveNum/QryHaveNum.h"
#include "inventory/Register.h"
#include "platform/grid/DataGrid.h"
#include "support/FixedClock.h"
#include "support/ServicesFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include <memory>

class StockOnHandFixture : public ServicesFixture {
  protected:
    // The fixed clock and the login date set below name the same day, 2024-06-15, with the clock
    // at 09:00.
    StockOnHandFixture() : clock(QDateTime(QDate(2024, 6, 15), QTime(9, 0))) {
        // Starts from a default-constructed record so fields set by an earlier test do not carry
        // over; only the four fields below differ from the defaults.
        TSysPara = TSysParaRecord();
        TSysPara.GoodsWord = "商品";
        TSysPara.ViewBatch_No = "Y";
        TSysPara.ViewValid_Date = "Y";
        TSysPara.InWarnMonth = "3";
        TMVars::SetLoginDate(QDate(2024, 6, 15));
        for (bool* right : {&TsOperator.P1, &TsOperator.P2, &TsOperator.P3, &TsOperator.P6})
            *right = true;
        registerInventory();
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('01', '总店')");
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('02', '分店')");
        for (const char* store : {"'01', 1, '总库'", "'01', 2, '分库'", "'02', 1, '外库'"})
            database.exec("insert into aStorePos (ComUnit_ID, StorePos_ID, StorePos_Name) values (" +
                          QString::fromUtf8(store) + ")");
        for (const char* supplier : {"'01', 'S1', '甲公司'", "'01', 'S2', '乙公司'"})
            database.exec("insert into cSupplierCom (ComUnit_ID, SupplierCom_ID, SupplierCom_Name) values (" +
                          QString::fromUtf8(supplier) + ")");
        for (const char* goods :
             {"'G1', '感冒灵', '10g', 12, 10", "'G2', '板蓝根', '10g', 8, 6", "'FW1', '送货', '', 5, 5"})
            database.exec(
                "insert into aMaterial (Material_ID, Material_Name, Material_Pattern, Retail_Price, "
                "Job_Price, Use_Flag) values (" +
                QString::fromUtf8(goods) + ", 'Y')");
        // unit, row, bill, day, store, goods, batch, valid, in, out, price, state, supplier
        lot("01", 1, "RK1", "2023-01-10", 1, "G1", "B1", "20240701", 10, 4, 2, "'V'", "S1");
        lot("01", 2, "RK1", "2023-01-10", 1, "G1", "B2", "20250101", 5, 5, 2, "'V'", "S2");
        lot("01", 3, "RK2", "2024-03-01", 1, "G1", "B2", "20250101", 3, 0, 2, "null", "S1");
        // Row 4 has a batch but an empty validity date; the service row below has both batch and
        // date empty.
        lot("01", 4, "RK2", "2024-03-01", 2, "G1", "B3", "", 2, 4, 2, "'V'", "S1");
        lot("01", 5, "RK3", "2024-01-01", 1, "FW1", "", "", 1, 0, 5, "'V'", "S1");
        lot("01", 6, "RK4", "2024-05-01", 1, "G2", "B9", "20260101", 8, 1, 3, "'V'", "S2");
        lot("02", 1, "RK9", "2024-01-01", 1, "G1", "B1", "20240701", 7, 0, 2, "'V'", "S1");
    }
    ~StockOnHandFixture() override {
        TSysPara = TSysParaRecord();
        resetBindings();
    }

    // Builds one aAuditor insert with QString::arg. Every text value is wrapped in quotes here
    // except state, which is spliced in raw, so callers pass either "'V'" or null. Placeholder %11
    // appears twice, so Unit_Price and UnitPrice_Tax always get the same price. Doubles use arg's
    // default format, so 10 is written as 10.
    void lot(const char* unit, int row, const char* bill, const char* day, int store, const char* goods,
             const char* batch, const char* valid, double in, double out, double price, const char* state,
             const char* supplier) {
        database.exec(
            QString("insert into aAuditor (ComUnit_ID, List_No, InWare_No, In_Date, StorePos_ID, "
                    "Material_ID, Batch_No, Valid_Date, In_Num, Out_Num, Unit_Price, UnitPrice_Tax, "
                    "Audit_State, Supplier_Com) values ('%1', %2, '%3', '%4', %5, '%6', '%7', '%8', "
                    "%9, %10, %11, %11, %12, '%13')")
                .arg(unit)
                .arg(row)
                .arg(bill, day)
                .arg(store)
                .arg(goods, batch, valid)
                .arg(in)
                .arg(out)
                .arg(price)
                .arg(state, supplier));
    }

    // Creates the form by its registered name through bindings().forms, takes it out of the
    // generic owner and casts it; the result is empty if the created form is not a TQryHaveNum_F.
    std::unique_ptr<TQryHaveNum_F> openStock() {
        std::unique_ptr<ui::Form> made = bindings().forms.create("QryHaveNum_F");
        return std::unique_ptr<TQryHaveNum_F>(qobject_cast<TQryHaveNum_F*>(made.release()));
    }

    static void toPage(TQryHaveNum_F& form, QWidget* page) { form.PageControl1->setCurrentWidget(page); }

    // A comparison of the field under the caption, as the panel builds it.
    static void condition(TQryHaveNum_F& form, const QString& caption, const QString& relation,
                          const QString& value) {
        // findText gives −1 when the caption is not in the field list; ASSERT_GE then ends the
        // helper early, leaving the form untouched.
        const int item = form.eField->findText(caption);
        ASSERT_GE(item, 0) << caption.toStdString();
        form.eField->setCurrentIndex(item);
        // The click handler is called by hand after the index is set, as a user pick would trigger
        // it; the value then goes only to the editors left visible after it runs.
        form.eFieldClick();
        form.eCondition->setCurrentText(relation);
        for (QLineEdit* editor : {static_cast<QLineEdit*>(form.eInt), static_cast<QLineEdit*>(form.eFloat),
                                  static_cast<QLineEdit*>(form.eString)}) {
            if (!editor->isHidden())
                editor->setText(value);
        }
    }

    // "field|field|..." of each row of the query, sorted.
    static QStringList rows(const db::Dataset& query, const QStringList& fields) {
        // Each value is trimmed so padded text compares equal, and the list is sorted so the
        // query's row order does not matter; for example, fields Material_ID and Batch_No give
        // "G1|B1".
        QStringList listed;
        for (int row = 0; row < query.recordCount(); ++row) {
            QStringList values;
            for (const QString& field : fields)
                values << query.textAt(row, query.fieldIndex(field)).trimmed();
            listed << values.join('|');
        }
        listed.sort();
        return listed;
    }

    static bool columnShown(const grid::DataGrid& grid, const QString& field) {
        // columnOfField gives a negative index for a field with no column, and that counts as not
        // shown.
        const int at = grid.columnOfField(field);
        return at >= 0 && grid.column(at).visible;
    }

    FixedClock clock;
};
