#pragma once

// The two stocktaking queries on a real database: unit "01" with a store and
// three goods, two sheets of it and one of unit "02"; the rights granted but
// the refused ones, the login date 2006-01-20; a stand-in sheet form that
// records how it was opened.

#include "../documents/StandInForm.h"
#include "core/ports/Bindings.h"
#include "core/records/SysPara.h"
#include "documents/BillEntry/BillEntryForm.h"
#include "documents/QueryWindow/QueryWindow.h"
#include "inventory/Register.h"
#include "platform/grid/DataGrid.h"
#include "support/ServicesFixture.h"

#include <QComboBox>
#include <QSet>

#include <functional>
#include <memory>

class StocktakingQueryFixture : public ServicesFixture {
  protected:
    explicit StocktakingQueryFixture(testdb::Group group = testdb::Group::General) : ServicesFixture(group) {
        TSysPara = TSysParaRecord();
        TSysPara.GoodsWord = "商品";
        TMVars::SetLoginDate(QDate(2006, 1, 20));
        TDBVar::BillSaved = false;
        bindings().rightCheck = [this](const QString& code) {
            asked << code;
            return !refused.contains(code);
        };
        bindings().printStockCheckList = [this](const QString& checkNo) { printed << checkNo; };
        StandInForm::whileShown() = [this](StandInForm& form) {
            shown << form.windowTitle() + " " + form.findChild<QLineEdit*>("eChk_No")->text() + " " +
                         form.calls.join(",");
            if (whileSheetShown)
                whileSheetShown(form);
        };
        registerInventory();
        bindings().forms.add({"TChkIn_F"}, [] { return std::make_unique<StandInForm>("TChkIn_F"); });
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('01', '总店')");
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('02', '分店')");
        database.exec(
            "insert into aStorePos (ComUnit_ID, StorePos_ID, StorePos_Name) values ('01', 1, '总库')");
        for (const char* goods : {"'G1', '龙井', 10", "'G2', '碧螺春', 20", "'G3', '毛峰', 5"})
            database.exec(
                "insert into aMaterial(Material_ID, Material_Name, Cost_Price, MidType_ID, Use_Flag) "
                "values (" +
                QString::fromUtf8(goods) + ", '-', 'Y')");
        addSheets();
    }
    ~StocktakingQueryFixture() override {
        StandInForm::whileShown() = nullptr;
        TSysPara = TSysParaRecord();
        TDBVar::BillSaved = false;
        resetBindings();
    }

    // PD001: three lines counted 2, 6 and 9, the second entered by another
    // operator; PD002: two lines sharing a line number, as a modify on SQL
    // Server leaves them; PD009 of the other unit.
    void addSheets() {
        line("01", 1, "PD001", "2006-01-10", 1, "G1", 1, 2, "店长");
        line("01", 2, "PD001", "2006-01-10", 2, "G2", 5, 6, "别人");
        line("01", 3, "PD001", "2006-01-10", 3, "G3", 9, 9, "店长");
        line("01", 4, "PD002", "2006-01-15", 1, "G1", 3, 3, "别人");
        line("01", 5, "PD002", "2006-01-15", 1, "G2", 4, 1, "别人");
        line("02", 1, "PD009", "2006-01-12", 1, "G1", 7, 7, "店长");
    }

    void line(const char* unit, int listNo, const char* chkNo, const char* date, int rowNo, const char* goods,
              double remain, double counted, const char* inputMan) {
        database.exec(
            QString("insert into aCheck (ComUnit_ID, List_No, Chk_No, Chk_Date, StorePos_ID, Chk_Man, "
                    "Input_Man, Input_Date, Remark, Row_No, Material_ID, Remain_Num, Chk_Num) values "
                    "('%1', %2, '%3', '%4', 1, '老王', '%5', '%4', '月末', %6, '%7', %8, %9)")
                .arg(unit)
                .arg(listNo)
                .arg(chkNo, date, inputMan)
                .arg(rowNo)
                .arg(goods)
                .arg(remain)
                .arg(counted));
    }

    template <class Form> std::unique_ptr<Form> open(const QString& name) {
        std::unique_ptr<ui::Form> made = bindings().forms.create(name);
        return std::unique_ptr<Form>(qobject_cast<Form*>(made.release()));
    }

    // The values of a column of the dataset, in its order.
    static QStringList column(const db::Dataset& rows, const QString& field) {
        QStringList values;
        const int at = rows.fieldIndex(field);
        for (int row = 0; row < rows.recordCount(); ++row)
            values << rows.textAt(row, at).trimmed();
        return values;
    }
    // "first<joiner>second" of each row, sorted.
    static QStringList pairs(const db::Dataset& rows, const QString& first, const QString& joiner,
                             const QString& second) {
        const QStringList firsts = column(rows, first);
        const QStringList seconds = column(rows, second);
        QStringList joined;
        for (int i = 0; i < firsts.size(); ++i)
            joined << firsts[i] + joiner + seconds[i];
        return sorted(joined);
    }
    static QStringList sorted(QStringList values) {
        values.sort();
        return values;
    }
    // The grid's cursor on the first record whose field holds the value.
    static void focus(grid::DataGrid& grid, const db::Dataset& rows, const QString& field,
                      const QString& value) {
        const int at = rows.fieldIndex(field);
        for (int row = 0; row < grid.rowCount(); ++row) {
            if (rows.textAt(grid.recordAt(row), at).trimmed() == value) {
                grid.setFocusedRow(row);
                return;
            }
        }
        ADD_FAILURE() << "no " << value.toStdString();
    }
    static bool columnShown(const grid::DataGrid& grid, const QString& field) {
        const int at = grid.columnOfField(field);
        return at >= 0 && grid.column(at).visible;
    }
    // A comparison of the field under the caption, as the panel builds it.
    static void condition(QueryWindow& form, const QString& caption, const QString& relation,
                          const QString& value) {
        form.eField->setCurrentIndex(form.eField->findText(caption));
        form.eFieldClick();
        form.eCondition->setCurrentText(relation);
        for (QLineEdit* editor : {static_cast<QLineEdit*>(form.eInt), static_cast<QLineEdit*>(form.eFloat),
                                  static_cast<QLineEdit*>(form.eString)}) {
            if (!editor->isHidden())
                editor->setText(value);
        }
    }
    QString lines(const QString& where = "1=1") {
        return committedText(
            "select list(trim(Chk_No) || ':' || List_No, ' ') from (select Chk_No, List_No from "
            "aCheck where " +
            where + " order by ComUnit_ID, List_No)");
    }

    QSet<QString> refused;
    QStringList asked;
    QStringList printed;
    // "caption number calls" of each sheet shown.
    QStringList shown;
    std::function<void(StandInForm&)> whileSheetShown;
};
