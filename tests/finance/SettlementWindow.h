/*
 * Test fixture for the receipt and payment windows. The constructor seeds one unit, two clients,
 * one supplier, four outbound bills, an advance for C2 and two stock-in bills. The destructor
 * clears the windows and the operator, parameters, saved flag and bindings it set. startReceipt
 * and startPayment build a window and drive it through Add, the partner picker and the amount
 * question. mark, column and listed read and click its list and grid. modifySaved reopens saved
 * number 1 through the opener as a modal window and runs a test's edits on it from a zero-delay
 * timer.
 */
#pragma once

// The receipt and payment windows on a real database, shared by their tests.

#include "../codes/RecordingPopups.h"
#include "../documents/DocumentsFixture.h"
#include "core/ports/Bindings.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "documents/BillEntry/BillEntryForm.h"
#include "documents/BillEntry/Openers.h"
#include "finance/GoAmt/GoAmt.h"
#include "finance/Register.h"
#include "finance/SupplyIn/SupplyIn.h"
#include "platform/db/Dataset.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/MessagePort.h"
#include "support/FixedClock.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>

// Unit U1, work date 2008-03-20, operator 店长. Client C1 张三 owes on the
// outbound bills XS1 (60), XS2 (60) and XS3 (100 due, 70 received: 30);
// client C2 李四 has an advance of 50 and owes on XS9 (80). Supplier S1 供方
// owes on the stock-in bills RK1 (500 due, 200 paid) and RK2 (40).
class SettlementWindow : public testing::Test {
  public:
    using F = finance::SettlementForm;

    SettlementWindow() {
        TsOperator.Operator_Name = "店长";
        TMVars::state().ServerDateText = "2008-03-20";
        TMVars::SetLoginDate(QDate(2008, 3, 20));
        TDBVar::BillSaved = false;
        registerFinance();
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U1', '总店')");
        database.exec("insert into aClient (ComUnit_ID, Client_ID, Client_Name) values ('U1', 'C1', '张三')");
        database.exec("insert into aClient (ComUnit_ID, Client_ID, Client_Name) values ('U1', 'C2', '李四')");
        database.exec("insert into cSupplierCom (ComUnit_ID, SupplierCom_ID, SupplierCom_Name) values "
                      "('U1', 'S1', '供方')");
        outBill("XS1", "C1", "2008-03-01", "60", "0");
        outBill("XS2", "C1", "2008-03-02", "60", "0");
        outBill("XS3", "C1", "2008-03-03", "100", "70");
        outBill("XS9", "C2", "2008-03-04", "80", "0");
        // C2's advance: a kind-4 row with 50 received and 0 used, on bill '-1' and receipt 0, so
        // its balance is 50 - 0 = 50.
        database.exec("insert into aShouldGet (ComUnit_ID, GetOrder_ID, Get_ComName, sGet_Date, sGet_Amt, "
                      "EarnType_ID, sReal_Amt, Rid_Amt, OutListNo, RidMark, ComeNo) values "
                      "('U1', 1, 'C2', '2008-03-05', 0, 4, 50, 0, '-1', 'N', 0)");
        inBill("RK1", "500", "200");
        inBill("RK2", "40", "0");
    }
    ~SettlementWindow() override {
        receipt.reset();
        payment.reset();
        TsOperator = {};
        TSysPara = TSysParaRecord{};
        TDBVar::BillSaved = false;
        resetBindings();
    }

    void outBill(const QString& bill, const QString& client, const QString& date, const QString& due,
                 const QString& received) {
        // The counter is static, so Order_ID keeps rising across every test in the run and never
        // repeats. The amounts are pasted unquoted and must be numeric text; every bill is row 1
        // with AmtMode_ID 0.
        static int order = 0;
        database.exec(
            "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Material_ID, Client_ID2, "
            "PerOut_Date, Input_Man, Co_Seller, OShould_Amt, OReal_Amt, AmtMode_ID) values ('U1', " +
            QString::number(++order) + ", '" + bill + "', 1, '01010001', '" + client + "', '" + date +
            "', '小李', '老王', " + due + ", " + received + ", 0)");
    }
    void inBill(const QString& bill, const QString& due, const QString& paid) {
        // Same scheme as outBill: List_No from a run-wide counter. Each bill is supplier S1's,
        // aOrder_ID 1, Audit_State 'V', dated 2008-03-02, with amounts pasted unquoted.
        static int list = 0;
        database.exec(
            "insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, "
            "Supplier_Com, In_Date, Input_Man, Should_Amt, Real_Amt, AmtMode_ID, Audit_State) values "
            "('U1', " +
            QString::number(++list) + ", '" + bill + "', 1, '01010001', 'S1', '2008-03-02', '小李', " + due +
            ", " + paid + ", 0, 'V')");
    }

    ScriptedMessages& messages() { return database.messages.port; }

    // The window in entry, the partner picked and the amount answered (an
    // empty amount: the advance question is answered Yes).
    TSupplyIn_F& startReceipt(const QString& client, const QString& name, const QString& amount) {
        // With delete-on-close off, closing the window only hides it, and the unique_ptr alone
        // deletes it.
        receipt = std::make_unique<TSupplyIn_F>("SupplyIn_F");
        receipt->setAttribute(Qt::WA_DeleteOnClose, false);
        start(*receipt, client, name, amount);
        return *receipt;
    }
    TGoAmt_F& startPayment(const QString& supplier, const QString& name, const QString& amount) {
        payment = std::make_unique<TGoAmt_F>("GoAmt_F");
        payment->setAttribute(Qt::WA_DeleteOnClose, false);
        start(*payment, supplier, name, amount);
        return *payment;
    }
    void start(F& form, const QString& partner, const QString& name, const QString& amount) {
        // Add comes first. The picker row and the amount answer are queued before the partner
        // click that consumes them. An empty amount queues Yes for the advance question instead of
        // a typed figure.
        form.btnAdd->click();
        popups.planRow({partner, name});
        if (amount.isEmpty())
            messages().answer(ui::AnswerYes);
        else
            messages().answer(1, amount);
        form.ePartnerBtnClick();
    }

    // A click on the mark of list row n.
    static void mark(F& form, int row, bool on = true) {
        QTreeWidgetItem* node = form.dxTreeList1->topLevelItem(row);
        ASSERT_NE(node, nullptr);
        // Sets the Mark column's check state as a click on it would.
        node->setCheckState(form.listColumn("Mark"), on ? Qt::Checked : Qt::Unchecked);
    }
    // Column col of grid rows 1..n, joined by "/".
    static QString column(F& form, int col) {
        QStringList cells;
        // Starts at grid row 1, skipping row 0; cells are trimmed before joining.
        for (int row = 1; row < form.StringGrid1->rowCount(); ++row)
            cells << form.StringGrid1->cell(col, row).trimmed();
        return cells.join('/');
    }
    static QString listed(F& form, const QString& name) {
        QStringList texts;
        for (int r = 0; r < form.dxTreeList1->topLevelItemCount(); ++r)
            texts << form.dxTreeList1->topLevelItem(r)->text(form.listColumn(name));
        return texts.join('/');
    }
    QString scalar(const QString& sql) { return TMVars::QueryScalarText(sql); }

    // Receipt (payment) 1 reopened through its opener, modal; `edit` works
    // on the window while it is shown and may press Save. True when the
    // window closed by itself (a save); otherwise it is closed unsaved.
    template <class W> bool modifySaved(const std::function<void(W&)>& edit) {
        // The window type alone picks the client (aComeAmt) or supplier (aGoAmt) view and opener.
        const bool client = std::is_same_v<W, TSupplyIn_F>;
        db::Dataset query;
        EXPECT_TRUE(
            TMVars::OpenQuery(query, client ? "select * from V_aComeAmt where ComUnit_ID='U1' and ComeNo=1"
                                            : "select * from V_aGoAmt where ComUnit_ID='U1' and GoNo=1"));
        bool closed = false;
        bool shown = false;
        // The opener blocks in the modal window until it closes, so the edits run from a
        // zero-delay timer inside that modal loop. If the active modal widget is not a W, nothing
        // runs and shown stays false, which fails the EXPECT below.
        QTimer::singleShot(0, [&] {
            auto* edited = qobject_cast<W*>(QApplication::activeModalWidget());
            if (!edited)
                return;
            shown = true;
            edit(*edited);
            // A save is detected by the window having hidden itself. Otherwise Save is disabled
            // and the window closed, so the opener returns with nothing saved.
            closed = !edited->isVisible();
            if (!closed) {
                edited->btnOK->setEnabled(false);
                edited->close();
            }
        });
        (client ? TDBVar::OpenClientPaymentEntry : TDBVar::OpenSupplierPaymentEntry)(query, nullptr,
                                                                                     QChar('E'));
        EXPECT_TRUE(shown);
        return closed;
    }
    bool modifyReceipt(const std::function<void(TSupplyIn_F&)>& edit) { return modifySaved(edit); }

    // Fixed at 10:00 on the same 2008-03-20 used as the server and login date.
    FixedClock clock{QDateTime(QDate(2008, 3, 20), QTime(10, 0))};
    DocumentsDatabase database;
    RecordingPopups popups;
    std::unique_ptr<TSupplyIn_F> receipt;
    std::unique_ptr<TGoAmt_F> payment;
};
