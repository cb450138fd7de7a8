#pragma once

// The quotation, contract and reservation queries on a real database: unit
// "01" with a store, a client and two goods, the rights granted but the
// refused ones, the retail-price and discount rights held, the login date
// 2006-01-20; helpers to read the list, move its cursor and see a modal form.

#include "core/ports/Bindings.h"
#include "core/records/CodeResult.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "documents/BillEntry/BillEntryForm.h"
#include "documents/QueryWindow/QueryWindow.h"
#include "documents/State.h"
#include "platform/grid/DataGrid.h"
#include "sales/PaperQuery/PaperQuery.h"
#include "sales/Register.h"
#include "support/ActingMessages.h"
#include "support/ServicesFixture.h"

#include <QApplication>
#include <QTimer>

#include <functional>
#include <memory>

class PaperQueryFixture : public ServicesFixture {
  protected:
    PaperQueryFixture() {
        TSysPara = TSysParaRecord();
        TSysPara.GoodsWord = "商品";
        TMVars::SetLoginDate(QDate(2006, 1, 20));
        TsOperator.P2 = TsOperator.P5 = true;
        TDBVar::BillSaved = false;
        TDBVar::state().Picked = false;
        bindings().rightCheck = [this](const QString& code) { return !refused.contains(code); };
        registerSales();
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name, Price_Fmt) values ('01', '总店', "
                      "'BJ;YYMMDD001')");
        database.exec(
            "insert into aStorePos (ComUnit_ID, StorePos_ID, StorePos_Name) values ('01', 1, '总库')");
        database.exec("update or insert into cClientType(ClientType_ID,ClientType_Name) values('01','零售')");
        database.exec("insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID,Agio_Rate) "
                      "values('01','C1','西湖茶社','01',1)");
        for (const char* goods : {"'01010001', '西湖龙井', '250g', 12.5", "'01010002', '碧螺春', '100g', 30"})
            database.exec("insert into aMaterial(Material_ID, Material_Name, Material_Pattern, Retail_Price, "
                          "Material_BigType, MidType_ID, Material_TinyType, Color_ID, Use_Flag) values (" +
                          QString::fromUtf8(goods) + ", '01', '-', '01', 0, 'Y')");
    }
    ~PaperQueryFixture() override {
        TSysPara = TSysParaRecord();
        TDBVar::BillSaved = false;
        TDBVar::state().Picked = false;
        TCodeResult.crFields[0].clear();
        resetBindings();
    }

    template <class Form> std::unique_ptr<Form> open(const QString& name) {
        std::unique_ptr<ui::Form> made = bindings().forms.create(name);
        return std::unique_ptr<Form>(qobject_cast<Form*>(made.release()));
    }

    // The values of a list column, sorted.
    static QStringList listed(const QueryWindow& form, const QString& field) {
        QStringList values;
        const int at = form.QSearch.fieldIndex(field);
        for (int row = 0; row < form.QSearch.recordCount(); ++row)
            values << form.QSearch.textAt(row, at).trimmed();
        values.sort();
        return values;
    }
    // The paper under the cursor, as a click leaves it, with its lines.
    static void focusPaper(salesdoc::PaperQueryWindow& form, const QString& number) {
        const QString field = form.queryKind().statements.numberField;
        const int at = form.QSearch.fieldIndex(field);
        for (int row = 0; row < form.dxDBGrid1->rowCount(); ++row) {
            const int record = form.dxDBGrid1->recordAt(row);
            if (record >= 0 && form.QSearch.textAt(record, at).trimmed() == number)
                form.dxDBGrid1->setFocusedRow(row);
        }
        ASSERT_EQ(form.paperNo(), number);
        form.ShowBillRows();
    }
    static bool columnShown(const grid::DataGrid& grid, const QString& field) {
        const int at = grid.columnOfField(field);
        return at >= 0 && grid.column(at).visible;
    }

    // Runs the command and hands the modal window it opens to look, which
    // closes it; false when none came up.
    static bool withModal(const std::function<void()>& command, const std::function<void(QWidget&)>& look) {
        bool seen = false;
        // Gone with the call: a command that opened nothing leaves no
        // pending look for a later modal window.
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget* form = QApplication::activeModalWidget();
            if (!form)
                return;
            seen = true;
            look(*form);
            if (form->isVisible()) {
                form->hide();
                if (auto* modal = qobject_cast<ui::Form*>(form))
                    emit modal->closed();
            }
        });
        timer.start(0);
        command();
        return seen;
    }

    QStringList refused;
};
