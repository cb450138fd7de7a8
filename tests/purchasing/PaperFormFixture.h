/*
 * Sets up the form tests of the order and receipt. The constructor resets the global parameters
 * and company data, routes every right check through the refused list and registers the purchasing
 * forms. It then seeds unit "01" with one store, supplier S1 and goods 01010001. savedPaper
 * inserts a saved paper of one line, and openModal runs an opener and hands its modal form to a
 * test callback before closing it. The destructor resets the same globals again.
 */
#pragma once

// The purchase order and the supplier receipt on a real database: unit "01"
// with one store, a supplier and two goods, the menu's rights granted but the
// refused ones, and a recording popup port.

#include "../codes/RecordingPopups.h"
#include "core/ports/Bindings.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "documents/BillEntry/BillEntryForm.h"
#include "documents/BillEntry/Openers.h"
#include "documents/State.h"
#include "platform/db/Dataset.h"
#include "purchasing/InDent/InDent.h"
#include "purchasing/Receipt/Receipt.h"
#include "purchasing/Register.h"
#include "support/ServicesFixture.h"

#include <QApplication>
#include <QTimer>

#include <functional>

class PaperFormFixture : public ServicesFixture {
  protected:
    PaperFormFixture() {
        TSysPara = TSysParaRecord();
        TSysPara.GoodsWord = "商品";
        TMVars::SetLoginDate(QDate(2006, 1, 20));
        TsOperator.P1 = true;
        TCompanyInfor = TCompanyInforRecord();
        TCompanyInfor.InDentPre = "CG";
        // BillSaved is global and cleared in both the constructor and the destructor, so one
        // test's save does not show in the next.
        TDBVar::BillSaved = false;
        // Every right is granted except the codes in refused. The list is read at each check, so a
        // test may change refused after construction.
        bindings().rightCheck = [this](const QString& code) { return !refused.contains(code); };
        registerPurchasing();
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('01', '总店')");
        database.exec(
            "insert into aStorePos (ComUnit_ID, StorePos_ID, StorePos_Name) values ('01', 1, '总库')");
        database.exec("insert into cSupplierCom (ComUnit_ID, SupplierCom_ID, SupplierCom_Name) values ('01', "
                      "'S1', '西湖茶行')");
        database.exec("insert into aMaterial(Material_ID, Material_Name, Material_BigType, MidType_ID, "
                      "Material_TinyType, Cost_Price, Color_ID, Bar_No, Material_Pattern, Use_Flag) values "
                      "('01010001', '绿茶', '01', '-', '01', 12.5, 0, '690001', '250g', 'Y')");
    }
    ~PaperFormFixture() override {
        TSysPara = TSysParaRecord();
        TCompanyInfor = TCompanyInforRecord();
        TDBVar::BillSaved = false;
    }

    // A saved paper of one line: prefix "InDent" or "Receipt", its number,
    // the line's List_No and its received quantity.
    void savedPaper(const QString& prefix, const QString& number, int listNo = 1,
                    const QString& received = "0") {
        const QString table = prefix == "InDent" ? "aIndent" : "aReceipt";
        const QString state = prefix == "InDent" ? "Indent_State" : "Receipt_State";
        // The line is RowNo 1 of goods 01010001: 5 at 10, total 50, state 'N', store 1, supplier
        // S1. received is spliced into the SQL as written.
        database.exec(
            "insert into " + table + " (ComUnit_ID, List_No, " + prefix +
            "_No, RowNo, Material_ID, In_Num, InI_Num, Unit_Price, Tax_Rate, Should_Amt, Input_Man, " +
            state + ", StorePos_ID, SupplierCom_ID, Deliver_Date, " + prefix + "_Date) values ('01', " +
            QString::number(listNo) + ", '" + number + "', 1, '01010001', 5, " + received +
            ", 10, 0.13, 50, '店长', 'N', 1, 'S1', '2006-01-25', '2006-01-20')");
    }

    // Runs the opener on the paper's row and hands its modal form to look.
    template <class Form>
    void openModal(void (*opener)(db::Dataset&, grid::DataGrid*, QChar), const QString& view,
                   const QString& numberColumn, const QString& number, QChar mode,
                   const std::function<void(Form&)>& look) {
        db::Dataset query;
        // ASSERT_TRUE returns from this void helper, so a failed query skips the opener.
        ASSERT_TRUE(TMVars::OpenQuery(query, "select * from " + view + " where " + numberColumn + "='" +
                                                 number + "'"));
        bool seen = false;
        // The zero-delay timer runs from the next event loop, which the test expects to be the
        // opener's modal form. If no modal widget of type Form is found, seen stays false.
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<Form*>(QApplication::activeModalWidget());
            if (!form)
                return;
            seen = true;
            look(*form);
            form->close();
            // A form still visible after close is reported, hidden and its closed signal emitted,
            // so whatever waits for it can finish.
            if (form->isVisible()) {
                ADD_FAILURE() << "the form did not close";
                form->hide();
                emit form->closed();
            }
        });
        opener(query, nullptr, mode);
        EXPECT_TRUE(seen) << "no modal form";
    }

    // Code "X3" is refused by default.
    QStringList refused = {"X3"};
    RecordingPopups popups;
};
