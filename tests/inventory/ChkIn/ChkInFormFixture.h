/*
 * Builds one stocktaking window over a seeded database for each test. The constructor sets the
 * global words, operator and login date, registers the inventory module, and inserts the unit, the
 * store, two goods, their three lots and one issue. Only after all of that does it construct the
 * form. The helpers drive the form the way the window would: idle() checks the resting state,
 * startSingle() starts a single-goods sheet, enter() presses Enter in the grid, and loadRows()
 * writes rows directly, as a store load leaves them. The destructor deletes the form before it
 * clears the operator, the saved flag and the bindings.
 */
#pragma once

// The stocktaking sheet on a real database, shared by the window's tests.

#include "../../codes/RecordingPopups.h"
#include "../../documents/DocumentsFixture.h"
#include "core/grids/GridRows.h"
#include "core/ports/Bindings.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "documents/BillEntry/BillEntryForm.h"
#include "inventory/ChkIn/ChkIn.h"
#include "inventory/Register.h"
#include "platform/grid/StringGrid.h"
#include "support/FixedClock.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

// Unit U1, today 2008-03-20. Store 1 holds 01010001 龙井 (cost 10; lot B1:
// 10 in on 03-01, 4 issued on 03-02; lot B2: 5 in on 03-10) and 01010002
// 碧螺春 (cost 20; 8 in on 03-01). 龙井's barcode is 6901, its own code ZD1.
class ChkInForm : public testing::Test {
  public:
    using F = TChkIn_F;

    // All of the setup below runs before the form is made at the end of the constructor, so the
    // date, words, operator and rows are already in place when the form is built.
    ChkInForm() {
        TSysPara.GoodsWord = "商品";
        TSysPara.OriginWord = "产地";
        TsOperator.Operator_Name = "店长";
        TMVars::state().ServerDateText = "2008-03-20";
        TMVars::SetLoginDate(QDate(2008, 3, 20));
        TDBVar::BillSaved = false;
        registerInventory();
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U1', '总店')");
        database.exec(
            "insert into aStorePos (ComUnit_ID, StorePos_ID, StorePos_Name) values ('U1', 1, '总库')");
        database.exec("insert into aMaterial (Material_ID, Material_Name, Material_Pattern, Cost_Price, "
                      "Retail_Price, Bar_No, SelfDef_No, MidType_ID, Use_Flag) values "
                      "('01010001', '龙井', '250g', 10, 15, '6901', 'ZD1', '-', 'Y')");
        database.exec("insert into aMaterial (Material_ID, Material_Name, Material_Pattern, Cost_Price, "
                      "Retail_Price, Bar_No, SelfDef_No, MidType_ID, Use_Flag) values "
                      "('01010002', '碧螺春', '100g', 20, 30, '6902', 'ZD2', '-', 'Y')");
        const QString lot = "insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, "
                            "StorePos_ID, In_Date, In_Num, Out_Num, Back_Num, Batch_No, Audit_State, "
                            "Unit_Price) values ";
        // Lot B1's book is In_Num 10 minus Out_Num 4 = 6, and lot B2 adds 5. That makes 龙井's book
        // today 11 and 碧螺春's 8, the figures the tests expect.
        database.exec(lot + "('U1', 1, 'RK1', 1, '01010001', 1, '2008-03-01', 10, 4, 0, 'B1', 'V', 9)");
        database.exec(lot + "('U1', 2, 'RK2', 1, '01010001', 1, '2008-03-10', 5, 0, 0, 'B2', 'V', 11)");
        database.exec(lot + "('U1', 3, 'RK3', 1, '01010002', 1, '2008-03-01', 8, 0, 0, '', 'V', 20)");
        // This records the 4 issued from B1 on 03-02. A check dated 03-05 therefore sees 10 − 4 =
        // 6 for 龙井, because B2 only comes in on 03-10.
        database.exec("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, Material_ID, OStorePos_ID, "
                      "OutList_No, OutInWare_No, PerOut_Num, PerOut_Date, Unit_Price, Batch_No, Audit_State, "
                      "oBillType_ID, Client_ID2, Out_UnitPrice) values "
                      "('U1', 1, 'XS1', '01010001', 1, 1, 'RK1', 4, '2008-03-02', 9, 'B1', 'V', 1, 'C1', 0)");
        form = std::make_unique<F>("ChkIn_F");
        // The unique_ptr owns the form, so closing the window must not delete it a second time.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    ~ChkInForm() override {
        // The form is released first, while the database, popups and globals are still as the test
        // left them.
        form.reset();
        TsOperator = {};
        TDBVar::BillSaved = false;
        // Hooks a test placed in the bindings, such as the print or rights checks, are cleared so
        // the next test starts without them.
        resetBindings();
    }

    ScriptedMessages& messages() { return database.messages.port; }
    // Cells are trimmed, so expectations compare plain text.
    QString cell(int col, int row = 1) const { return form->StringGrid1->cell(col, row).trimmed(); }
    // This is the resting state after construction, a cancel or a save: mode '0', both start
    // buttons enabled, Save disabled and no operation hint.
    bool idle() const {
        return form->EditMode == QChar('0') && form->btnAdd->isEnabled() && form->btnAddBat->isEnabled() &&
               !form->btnOK->isEnabled() && form->pOprHint->text().isEmpty();
    }
    // A sheet of single goods in store 1, the cursor on row 1's code.
    void startSingle() {
        // The planned row answers the store picker that Add opens with store 1.
        popups.planRow({"1", "总库"});
        form->btnAdd->click();
        form->StringGrid1Enter();
        form->StringGrid1->moveCurrent(F::colMaterial_ID, 1);
    }
    // Enter on the current cell, as the grid hands it over.
    void enter() {
        // Character 13 is carriage return. The key passes through a local because the handler
        // takes it by reference and may clear it to swallow the key.
        QChar key(13);
        form->StringGrid1KeyPress(key);
    }
    // A loaded sheet: the rows as a store load leaves them (book, no count).
    void loadRows(const QList<QStringList>& rows) {
        // With fixed lines, Enter in the last count stops there instead of adding a row.
        form->FFixedLines = true;
        form->SetGridColumns();
        // Row 0 is the header, so n rows need n + 1.
        form->StringGrid1->setRowCount(int(rows.size()) + 1);
        for (int row = 1; row <= rows.size(); ++row) {
            const QStringList& cells = rows[row - 1];
            // Each row's cells fill these columns in order, and a shorter row leaves the rest
            // untouched. For example, five cells stop at the book and leave the count empty.
            const int columns[] = {F::colMaterial_ID,       F::colMaterial_Name, F::colMaterial_Pattern,
                                   F::colMaterialUnit_Name, F::colRemain_Num,    F::colChk_Num,
                                   F::colCost_Price};
            for (int i = 0; i < cells.size(); ++i)
                form->StringGrid1->setCell(columns[i], row, cells[i]);
        }
        // This numbers column 0, then recomputes each row's difference and the totals from the
        // cells just written.
        TMVars::NumberGridRows(form->StringGrid1);
        form->CacuCheckSum();
    }

    // The clock is fixed at 10:00 on the fixture's day. Like the database and popups, it is a
    // member built before the constructor body runs and destroyed after the form.
    FixedClock clock{QDateTime(QDate(2008, 3, 20), QTime(10, 0))};
    DocumentsDatabase database;
    RecordingPopups popups;
    std::unique_ptr<F> form;
};
