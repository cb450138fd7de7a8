#pragma once

// The receipt, payment and ledger lists on a real database: unit "01" with
// clients C1 (salesman 店长) and C2 (salesman 乙) and supplier S1, a ledger of
// every kind of money on both sides, and a row of each side in unit "02";
// the operator 店长, whose group holds the rights these windows ask for.

#include "../../documents/StandInForm.h"

#include "core/ports/Bindings.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "documents/BillEntry/BillEntryForm.h"
#include "documents/QueryWindow/QueryWindow.h"
#include "finance/Register.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/MessagePort.h"
#include "shell/rights/Rights.h"
#include "support/FakeMainWindow.h"
#include "support/ServicesFixture.h"

#include <QApplication>
#include <QTimer>

#include <memory>

class MoneyQueryFixture : public ServicesFixture {
  protected:
    MoneyQueryFixture() {
        // Defaults are restored here and again in the destructor, so a parameter changed by one
        // test does not reach the next.
        TSysPara = TSysParaRecord();
        TDBVar::BillSaved = false;
        // The operator's group holds the rights of these windows, as the
        // login binds them.
        bindings().rightCheck = shell::checkOperatorRight;
        TsOperator.Operator_ID = "OP";
        TsOperator.Group_ID = "G1";
        // These ten codes are the whole grant to G1; refuse deletes one of them again.
        for (const char* code : {"BE", "BF", "CG", "CH", "CI", "CJ", "BY", "BZ", "VR", "W3"})
            database.exec(
                QString("insert into sGroupPower (Group_ID, Function_ID) values ('G1', '%1')").arg(code));
        registerFinance();
        StandInForm::registerAll();
        StandInForm::created() = 0;
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('01', '总店')");
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('02', '分店')");
        for (const char* client : {"'C1', '西湖茶社', '店长'", "'C2', '龙井茶庄', '乙'"})
            database.exec(
                "insert into aClient (ComUnit_ID, Client_ID, Client_Name, C_Seller) values ('01', " +
                QString::fromUtf8(client) + ")");
        database.exec("insert into cSupplierCom (ComUnit_ID, SupplierCom_ID, SupplierCom_Name) values ('01', "
                      "'S1', '茶叶公司')");
        // Receipts: on a bill, a receivable with nothing received, an
        // advance taken with receipt 1, borrowed money, an opening balance,
        // two receipts of receipt 2 entered and sold by different people.
        receipt(1, "C1", 1, "0", "30", "0", "XS1", "1", "店长", "店长");
        // Receipt 2 has 100 due and nothing received, and passing "null" leaves its ComeNo empty
        // in the database.
        receipt(2, "C1", 1, "100", "0", "0", "XS1", "null", "店长", "店长");
        receipt(3, "C1", 4, "0", "50", "10", "-1", "1", "店长", "店长");
        receipt(4, "C2", 2, "0", "20", "0", "-1", "null", "乙", "乙");
        receipt(5, "C2", 0, "70", "0", "0", "-1", "null", "乙", "乙");
        receipt(6, "C2", 1, "0", "25", "0", "XS2", "2", "店长", "乙");
        receipt(8, "C1", 1, "0", "12", "0", "XS3", "2", "乙", "店长");
        receipt(9, "C1", 1, "0", "5", "0", "XS9", "1", "店长", "店长", "02");
        // Payments: a stock-in payment, a payable with nothing paid, an
        // advance, a daily expense, an opening payable; unit "02" a payable
        // saved without its set-off amount.
        payment(1, 1, "0", "40", "0", "RK1", "1", "店长");
        payment(2, 1, "200", "0", "0", "RK1", "null", "店长");
        payment(3, 5, "0", "60", "0", "-1", "1", "店长");
        payment(4, 3, "0", "15", "0", "-1", "null", "乙");
        payment(5, 0, "80", "0", "0", "-1", "null", "乙");
        // The offset "null" goes into the text unquoted, so Rid_Amt2 of this unit "02" row is
        // stored as SQL NULL rather than zero.
        payment(6, 1, "90", "10", "null", "RK9", "null", "店长", "02");
        // Heads: business receipts 1, 2 and 4, receipt 3 from an advance.
        head("aComeAmt", "Come", "Client_ID", 1, "C1", 'A', "80", "店长");
        head("aComeAmt", "Come", "Client_ID", 2, "C2", 'A', "37", "店长");
        head("aComeAmt", "Come", "Client_ID", 3, "C1", 'B', "40", "店长");
        head("aComeAmt", "Come", "Client_ID", 4, "C1", 'A', "9", "乙");
        // This head reuses number 1, and only ComUnit_ID tells it apart from unit "01"'s first
        // receipt head.
        head("aComeAmt", "Come", "Client_ID", 1, "C1", 'A', "5", "店长", "02");
        head("aGoAmt", "Go", "SupplierCom_ID", 1, "S1", 'A', "100", "店长");
        head("aGoAmt", "Go", "SupplierCom_ID", 2, "S1", 'B', "30", "乙");
        head("aGoAmt", "Go", "SupplierCom_ID", 3, "S1", 'A', "7", "乙");
    }
    ~MoneyQueryFixture() override {
        // Clearing the callback keeps a hook set by one test from running in a later one.
        StandInForm::whileShown() = nullptr;
        TSysPara = TSysParaRecord();
        TDBVar::BillSaved = false;
        // This undoes the rightCheck binding made in the constructor.
        resetBindings();
    }

    void receipt(int id, const char* client, int kind, const char* due, const char* received,
                 const char* offset, const char* bill, const char* comeNo, const char* inputMan,
                 const char* seller, const char* unit = "01") {
        // Numbers, the bill's amounts and ComeNo are put in unquoted, so "null" becomes SQL NULL.
        // The seven strings of the last arg call fill %5 to %11 in order. For example, receipt(6,
        // "C2", 1, "0", "25", …, "XS2", "2", "店长", "乙") stores ComeNo 2, Input_Man 店长 and
        // Cs_Seller 乙.
        database.exec(
            QString("insert into aShouldGet (ComUnit_ID, GetOrder_ID, Get_ComName, EarnType_ID, "
                    "sGet_Amt, sReal_Amt, Rid_Amt, RidMark, OutListNo, ComeNo, Input_Man, Cs_Seller, "
                    "sGet_Date) values ('%1', %2, '%3', %4, %5, %6, %7, 'N', '%8', %9, '%10', '%11', "
                    "'2006-01-18')")
                .arg(unit)
                .arg(id)
                .arg(client)
                .arg(kind)
                .arg(due, received, offset, bill, comeNo, QString::fromUtf8(inputMan),
                     QString::fromUtf8(seller)));
    }
    void payment(int id, int kind, const char* due, const char* paid, const char* offset, const char* bill,
                 const char* goNo, const char* inputMan, const char* unit = "01") {
        // The supplier is always S1. bill fills InListNo and goNo fills GoNo, unquoted like the
        // receipt's ComeNo.
        database.exec(
            QString("insert into aSupplierPay (ComUnit_ID, ListNo, Supplier_Com, PayType_ID, sPay_Amt, "
                    "pReal_Amt, Rid_Amt2, InListNo, GoNo, Input_Man, sPay_Date) values ('%1', %2, "
                    "'S1', %3, %4, %5, %6, '%7', %8, '%9', '2006-01-18')")
                .arg(unit)
                .arg(id)
                .arg(kind)
                .arg(due, paid, offset, bill, goNo, QString::fromUtf8(inputMan)));
    }
    void head(const char* table, const char* side, const char* partnerColumn, int number, const char* partner,
              char type, const char* amount, const char* inputMan, const char* unit = "01") {
        // The side name fills every %2, so "Come" gives the columns ComeNo, Come_Date, Come_Amt
        // and Come_Type. The one-letter type becomes %9 through QLatin1Char.
        database.exec(
            QString("insert into %1 (ComUnit_ID, %2No, %3, %2_Date, %2_Amt, Input_Man, %2_Type) values "
                    "('%4', %5, '%6', '2006-01-18', %7, '%8', '%9')")
                .arg(table, side, partnerColumn, unit)
                .arg(number)
                .arg(partner, amount, QString::fromUtf8(inputMan))
                .arg(QLatin1Char(type)));
    }

    template <class Form> static std::unique_ptr<Form> made(const QString& name) {
        // The form is created by its registered name, released from the generic pointer and cast
        // to the asked type.
        std::unique_ptr<ui::Form> form = bindings().forms.create(name);
        return std::unique_ptr<Form>(qobject_cast<Form*>(form.release()));
    }

    // The values of a list column, sorted.
    static QStringList listed(const QueryWindow& form, const QString& field) {
        QStringList values;
        // Values are trimmed, so tests compare them without surrounding spaces.
        const int at = form.QSearch.fieldIndex(field);
        for (int row = 0; row < form.QSearch.recordCount(); ++row)
            values << form.QSearch.textAt(row, at).trimmed();
        values.sort();
        return values;
    }
    // Puts the grid's cursor on the row whose field holds the value.
    static void focus(QueryWindow& form, const QString& field, const QString& value) {
        const int at = form.QSearch.fieldIndex(field);
        // Grid rows are mapped to dataset records through recordAt, since the grid's order can
        // differ from the dataset's. A negative record is skipped.
        for (int row = 0; row < form.dxDBGrid1->rowCount(); ++row) {
            const int record = form.dxDBGrid1->recordAt(row);
            if (record >= 0 && form.QSearch.textAt(record, at).trimmed() == value) {
                form.dxDBGrid1->setFocusedRow(row);
                return;
            }
        }
        // When no row matches, the test is marked failed but goes on with the cursor unchanged.
        ADD_FAILURE() << "no row " << value.toStdString();
    }
    static QString focused(const QueryWindow& form, const QString& field) {
        // With no focused record this gives an empty string.
        const int record = form.dxDBGrid1->focusedRecord();
        return record < 0 ? QString() : form.QSearch.textAt(record, form.QSearch.fieldIndex(field)).trimmed();
    }
    static bool columnShown(const grid::DataGrid& grid, const QString& field) {
        const int at = grid.columnOfField(field);
        // A field with no grid column counts as not shown.
        return at >= 0 && grid.column(at).visible;
    }
    QStringList boxes() const {
        // These are the texts of message boxes raised through the port, in the order shown.
        QStringList texts;
        for (const auto& box : messages.port.shown)
            texts << box.text;
        return texts;
    }

    void refuse(const char* code) {
        // This deletes the code for every group, not only G1.
        database.exec(QString("delete from sGroupPower where Function_ID='%1'").arg(code));
    }
};
