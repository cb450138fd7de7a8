// The receivables and payables lists on a real database: one row per bill
// with what is still owed, the business money of the bill under the cursor,
// the own-data limits, the bill opened to browse or modify with the list back
// on the same bill, and the copy the manager's overview embeds.

#include "../MoneyQuery/MoneyQueryFixture.h"

#include "core/records/Operator.h"
#include "finance/QryNeedPay/QryNeedPay.h"
#include "finance/QryShouldGet/QryShouldGet.h"
#include "platform/ui/Layout.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>

using finance::DueQueryWindow;

namespace {

class DueQuery : public MoneyQueryFixture {
  protected:
    DueQuery() {
        database.exec("insert into aMaterial (Material_ID, Material_Name, MidType_ID, Use_Flag) values "
                      "('G1', '龙井', '-', 'Y')");
        // XS1 has two lines and XS3 is paid off; XS4 has no client and XS9
        // belongs to another unit.
        outBill("01", "XS1", 1, "C1", "西湖茶社", "2006-01-18", "100", "30", "店长", "店长");
        outBill("01", "XS1", 2, "C1", "西湖茶社", "2006-01-18", "0", "0", "店长", "店长");
        outBill("01", "XS2", 1, "C2", "龙井茶庄", "2006-01-10", "50", "25", "店长", "乙");
        outBill("01", "XS3", 1, "C1", "西湖茶社", "2006-01-18", "12", "12", "乙", "店长");
        outBill("01", "XS4", 1, "", "", "2006-01-18", "9", "0", "店长", "店长");
        outBill("02", "XS9", 1, "C1", "西湖茶社", "2006-01-18", "5", "0", "店长", "店长");
        inBill("01", "RK1", 1, "S1", "2006-01-18", "200", "40", "店长");
        inBill("01", "RK1", 2, "S1", "2006-01-18", "0", "0", "店长");
        inBill("01", "RK2", 1, "S1", "2006-01-12", "30", "0", "乙");
        inBill("01", "RK3", 1, "", "2006-01-12", "8", "0", "店长");
        inBill("02", "RK9", 1, "S1", "2006-01-18", "90", "10", "店长");
        // Other kinds of money booked on the same bill numbers.
        receipt(10, "C1", 2, "0", "7", "0", "XS1", "null", "店长", "店长");
        payment(7, 3, "0", "9", "0", "RK1", "null", "店长");
    }

    void outBill(const char* unit, const char* number, int rowNo, const char* client, const char* name,
                 const char* date, const char* due, const char* received, const char* inputMan,
                 const char* seller) {
        database.exec(QString("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Material_ID, "
                              "PerOut_Num, Client_ID2, Client_Name, PerOut_Date, oBillType_ID, OShould_Amt, "
                              "OReal_Amt, Input_Man, Co_Seller) values ('%1', %2, '%3', %4, 'G1', 1, '%5', "
                              "'%6', '%7', 1, %8, %9, '%10', '%11')")
                          .arg(unit)
                          .arg(++orderId_)
                          .arg(number)
                          .arg(rowNo)
                          .arg(client, QString::fromUtf8(name), date, due, received,
                               QString::fromUtf8(inputMan), QString::fromUtf8(seller)));
    }
    void inBill(const char* unit, const char* number, int line, const char* supplier, const char* date,
                const char* due, const char* paid, const char* inputMan) {
        database.exec(QString("insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, "
                              "In_Num, Supplier_Com, In_Date, Should_Amt, Real_Amt, Input_Man) values ('%1', "
                              "%2, '%3', %4, 'G1', 1, '%5', '%6', %7, %8, '%9')")
                          .arg(unit)
                          .arg(++orderId_)
                          .arg(number)
                          .arg(line)
                          .arg(supplier, date, due, paid, QString::fromUtf8(inputMan)));
    }

    // The rows of a query in the order the grid shows them.
    static QStringList shown(const db::Dataset& rows, const grid::DataGrid& grid, const QString& field) {
        QStringList values;
        if (!rows.isOpen())
            return values;
        const int at = rows.fieldIndex(field);
        for (int row = 0; row < grid.rowCount(); ++row) {
            const int record = grid.recordAt(row);
            if (record >= 0)
                values << rows.textAt(record, at).trimmed();
        }
        return values;
    }
    static void releaseKey(DueQueryWindow& form) {
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(form.dxDBGrid1, &release);
    }

    // The two windows side by side: instance, bill field, ledger key.
    struct Side {
        const char* instance;
        const char* bill;
        const char* ledgerKey;
    };
    static constexpr Side receivables{"QryShouldGet_F", "OutBase_No", "GetOrder_ID"};
    static constexpr Side payables{"QryNeedPay_F", "InWare_No", "ListNo"};

  private:
    int orderId_ = 0;
};

} // namespace

// One row per bill of the unit that names a partner, paid-off bills
// included, in partner order; the lower grid holds the business money of the
// bill under the cursor and follows the cursor; without rows it is closed and
// the bill items do nothing.
TEST_F(DueQuery, OneRowPerBillAndTheBusinessMoneyOfTheBillUnderTheCursor) {
    const struct {
        Side side;
        QStringList bills;
        QStringList owed;
        const char* other;
        QStringList ledger;
    } cases[] = {
        {receivables, {"XS1", "XS3", "XS2"}, {"70.00", "0.00", "25.00"}, "XS1", {"1", "2"}},
        {payables, {"RK1", "RK2"}, {"160.00", "30.00"}, "RK1", {"1", "2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side.instance);
        auto form = made<DueQueryWindow>(c.side.instance);
        EXPECT_FALSE(form->NViewBill->isEnabled());
        form->cbDate->setChecked(false);
        form->bAppendClick();
        EXPECT_EQ(shown(form->QSearch, *form->dxDBGrid1, c.side.bill), c.bills);
        QStringList owed;
        for (const QString& bill : c.bills) {
            focus(*form, c.side.bill, bill);
            owed << form->dxDBGrid1->cellText(form->dxDBGrid1->focusedRecord(),
                                              form->dxDBGrid1->columnOfField("Owe_Amt"));
        }
        EXPECT_EQ(owed, c.owed);
        EXPECT_TRUE(form->NViewBill->isEnabled());

        focus(*form, c.side.bill, c.bills.last());
        releaseKey(*form);
        const QStringList lastLedger = shown(form->QV_aSupplierPay_M, *form->dxDBGrid2, c.side.ledgerKey);
        focus(*form, c.side.bill, c.other);
        releaseKey(*form);
        EXPECT_EQ(shown(form->QV_aSupplierPay_M, *form->dxDBGrid2, c.side.ledgerKey), c.ledger);
        EXPECT_NE(lastLedger, c.ledger);

        form->FixedWhere = " and Owe_Amt<0 ";
        form->RunQuery();
        EXPECT_FALSE(form->QV_aSupplierPay_M.isOpen());
        EXPECT_FALSE(form->NViewBill->isEnabled());
        form->NViewBill->setEnabled(true);
        form->NViewBill->trigger();
        EXPECT_EQ(StandInForm::created(), 0);
    }
}

// VT keeps the bills the operator entered, XF those he sold; purchases know
// no salesman.
TEST_F(DueQuery, OwnDataLimitsOfTheBills) {
    const struct {
        bool vt;
        bool xf;
        QStringList sales;
        QStringList purchases;
    } cases[] = {
        {false, false, {"XS1", "XS2", "XS3"}, {"RK1", "RK2"}},
        {true, false, {"XS1", "XS2"}, {"RK1"}},
        {false, true, {"XS1", "XS3"}, {"RK1", "RK2"}},
        {true, true, {"XS1"}, {"RK1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "VT " << c.vt << " XF " << c.xf);
        TsOperator.VT = c.vt;
        TsOperator.XF = c.xf;
        auto sales = made<DueQueryWindow>(receivables.instance);
        sales->cbDate->setChecked(false);
        sales->bAppendClick();
        EXPECT_EQ(listed(*sales, receivables.bill), c.sales);
        auto purchases = made<DueQueryWindow>(payables.instance);
        purchases->cbDate->setChecked(false);
        purchases->bAppendClick();
        EXPECT_EQ(listed(*purchases, payables.bill), c.purchases);
    }
}

// Every value reaches the statements quoted: a name or a bill number with a
// quote in it is looked for, not run.
TEST_F(DueQuery, ValuesReachTheStatementsQuoted) {
    TsOperator.VT = true;
    TsOperator.XF = true;
    TsOperator.Operator_Name = "O'Neil";
    database.exec("update aOutMemo set Input_Man='O''Neil', Co_Seller='O''Neil', OutBase_No='X''1' "
                  "where OutBase_No='XS2'");
    database.exec("update aShouldGet set OutListNo='X''1' where OutListNo='XS2'");
    auto form = made<DueQueryWindow>(receivables.instance);
    form->cbDate->setChecked(false);
    form->bAppendClick();
    EXPECT_EQ(form->QSearch.sql(),
              " select distinct ClientType_Name,Client_Property,Client_ID2,Client_Name,Co_Seller,OutBase_No,"
              "OShould_Amt,OReal_Amt,Owe_Amt,PerOut_Date from V_aOutMemo where RowNo=1 and Client_Name<>'' "
              "and ComUnit_ID='01'  and Input_Man='O''Neil'  and Co_Seller='O''Neil' ");
    EXPECT_EQ(listed(*form, receivables.bill), QStringList{"X'1"});
    EXPECT_EQ(form->QV_aSupplierPay_M.sql(),
              "select GetOrder_ID,GetCheQue_No,sGet_Date,GetRemark,sReal_Amt,HandleMan,Input_Man,Input_Date,"
              "RidMark from aShouldGet where 1=1  and OutListNo='X''1' and ComUnit_ID = '01' and "
              "EarnType_ID=1 ");
    EXPECT_EQ(listed(*form, receivables.bill), QStringList{"X'1"});
    EXPECT_EQ(shown(form->QV_aSupplierPay_M, *form->dxDBGrid2, "GetOrder_ID"), QStringList{"6"});
}

// 浏览 shows the bill read-only; 修改 opens it to change, and after a save
// the list is read again and stands on the same bill with its new amounts.
TEST_F(DueQuery, TheBillOpensAndAfterASaveTheListComesBackToIt) {
    const struct {
        Side side;
        const char* entryClass;
        const char* bill;
        const char* change;
    } cases[] = {
        {receivables, "TOutMemo_F", "XS2", "update aOutMemo set OReal_Amt=50 where OutBase_No='XS2'"},
        {payables, "TInMemo_F", "RK2", "update aAuditor set Real_Amt=30 where InWare_No='RK2'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side.instance);
        auto form = made<DueQueryWindow>(c.side.instance);
        form->cbDate->setChecked(false);
        form->bAppendClick();
        QStringList seen;
        StandInForm::whileShown() = [&](StandInForm& entry) {
            seen << entry.formClass + " " + QString(entry.EditMode);
            if (entry.EditMode == 'E') {
                database.exec(c.change);
                TDBVar::BillSaved = true;
            }
        };
        focus(*form, c.side.bill, c.bill);
        form->NViewBill->trigger();
        form->NModifyBill->trigger();
        EXPECT_EQ(seen, (QStringList{QString(c.entryClass) + " 0", QString(c.entryClass) + " E"}));
        EXPECT_EQ(focused(*form, c.side.bill), c.bill);
        EXPECT_EQ(focused(*form, "Owe_Amt").toDouble(), 0.0) << "the list was read again";
    }
}

// Without its right neither item opens the bill, and each says why.
TEST_F(DueQuery, WithoutTheRightTheBillStaysShut) {
    for (const char* right : {"CJ", "BY", "CI", "BZ"})
        refuse(right);
    for (const Side& side : {receivables, payables}) {
        SCOPED_TRACE(side.instance);
        auto form = made<DueQueryWindow>(side.instance);
        form->cbDate->setChecked(false);
        form->bAppendClick();
        for (QAction* item : {form->NViewBill, form->NModifyBill}) {
            messages.port.answer(ui::AnswerOk);
            item->trigger();
        }
    }
    EXPECT_EQ(StandInForm::created(), 0);
    EXPECT_EQ(boxes(), QStringList(4, "权限不够，请与超级管理员联系！"));
}

// The overview's copy: unlisted, its panel and lower grid hidden, narrowed
// to one day by FixedWhere; the salesman column follows the parameter under
// the salesman word.
TEST_F(DueQuery, TheOverviewsCopyAndTheSalesmanColumn) {
    TSysPara.SellerTitle = "销售代表";
    for (const char* seller : {"Y", "N"}) {
        SCOPED_TRACE(seller);
        TSysPara.ViewSeller = seller;
        auto form = made<TQryShouldGet_F>("TQryShouldGet_F");
        form->Panel1->hide();
        form->dxDBGrid2->hide();
        form->FixedWhere += " and PerOut_Date='2006-01-18' ";
        form->RunQuery();
        form->SetColumnVisibility();
        EXPECT_EQ(listed(*form, "OutBase_No"), (QStringList{"XS1", "XS3"}));
        EXPECT_FALSE(TMVars::FindChildForm("QryShouldGet_F"));
        const bool on = QString(seller) == "Y";
        EXPECT_EQ(columnShown(*form->dxDBGrid1, "Co_Seller"), on);
        EXPECT_EQ(form->eField->findText("销售代表") >= 0, on);
    }
}

// With ZQ_SHOT_DIR set, writes there "receivables.png" and "payables.png":
// all bills, the first one's money below.
TEST_F(DueQuery, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    for (const Side& side : {receivables, payables}) {
        auto form = made<DueQueryWindow>(side.instance);
        form->cbDate->setChecked(false);
        form->resize(1100, 560);
        form->show();
        form->bAppendClick();
        EXPECT_TRUE(form->grab().save(folder + "/" + side.instance + ".png"));
    }
}
