// The points query on a real database: opened for one client or empty, the
// column rules of the kind, the member switch and the discount right, the
// car-number condition, and clearing from the grid.

#include "partners/QryScore/QryScore.h"
#include "partners/ClientIn/ClientIn.h"
#include "partners/Register.h"

#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/services/LaterServices.h"
#include "core/sql/SqlLang.h"
#include "platform/grid/DataGrid.h"

#include "support/ChainDatabase.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Each test starts in unit 1 with the P5 right, a work date of 2026-12-25, and the same bills
// already inserted.
class QryScoreTest : public testing::Test {
  protected:
    QryScoreTest() {
        TDBVar::FillSqlLang();
        TMVars::SetLoginDate(QDate(2026, 12, 25));
        TDBVar::state().CurComUnit_ID = "1";
        TsOperator.P5 = true;
        TMVars::state().ServerDateText = "2026-12-25";
        registerPartners();
        // Bills: C1 two bills with points (the second of three lines), one
        // without; C2 one bill; another unit's bill of C1.
        bill("1", 1, 1, "C1", 10, "粤A1");
        bill("1", 2, 1, "C1", 0, "粤B2");
        bill("1", 3, 1, "C1", 5, "粤A1");
        bill("1", 4, 2, "C1", 0, "粤A1");
        bill("1", 5, 3, "C1", 0, "粤A1");
        bill("1", 6, 1, "C2", 7, "粤C3");
        bill("2", 7, 1, "C1", 9, "粤A1");
    }
    // The record form hook is put back to its modal show so that later tests are unaffected.
    ~QryScoreTest() override {
        TDBVar::resetState();
        TsOperator = TsOperatorRecord{};
        resetBindings();
        partners::RunRecordForm = [](ui::Form& form) { form.showModal(); };
    }
    // Points fill both Individual_Integral and Balance_Integral. Out_Agio is 0.8 for odd orders
    // and 1 for even ones, so orders 1 and 3 average 0.80.
    void bill(const QString& unit, int order, int row, const QString& client, double points,
              const QString& car) {
        database.exec("insert into aOutMemo (ComUnit_ID, Order_ID, RowNo, OutBase_No, Client_ID2, "
                      "Individual_Integral, Balance_Integral, Car_No, Out_Agio, Invoice_No) values ('" +
                      unit + "', " + QString::number(order) + ", " + QString::number(row) + ", 'B" +
                      QString::number(order) + "', '" + client + "', " + QString::number(points) + ", " +
                      QString::number(points) + ", '" + car + "', " + QString::number(order % 2 ? 0.8 : 1) +
                      ", '')");
    }
    // Order IDs are sorted so comparisons ignore row order.
    static QStringList orders(const TQryScore_F& form) {
        QStringList listed;
        for (int row = 0; row < form.QSearch.recordCount(); ++row)
            listed << form.QSearch.textAt(row, form.QSearch.fieldIndex("Order_ID"));
        listed.sort();
        return listed;
    }
    static QStringList offered(const TQryScore_F& form) {
        QStringList labels;
        for (int i = 0; i < form.eField->count(); ++i)
            labels << form.eField->itemText(i);
        return labels;
    }
    // A missing column counts as hidden, just like one that exists but is not visible.
    static bool columnShown(const TQryScore_F& form, const char* field) {
        const int at = form.dxDBGrid1->columnOfField(QLatin1String(field));
        return at >= 0 && form.dxDBGrid1->column(at).visible;
    }

    ChainDatabase database;
};

// The hook records the window instead of showing it. For C1 in unit 1 it lists orders 1 and 3, the
// bills with points. A plain query then lists orders 1, 2, 3 and 6: unit 2's order 7 is left out,
// and so are orders 4 and 5, whose RowNo is above 1.
TEST_F(QryScoreTest, OpenedForAClientListsItsBillsWithPointsAndTheQueryListsTheWholeUnit) {
    QStringList shown;
    partners::RunRecordForm = [&](ui::Form& form) {
        auto& points = static_cast<TQryScore_F&>(form);
        EXPECT_EQ(points.windowTitle(), QStringLiteral("客户积分查询"));
        shown << orders(points).join(',');
        shown << points.dxDBGrid1->footerText(points.dxDBGrid1->columnOfField("Out_Agio"));
        points.bAppendClick();
        shown << orders(points).join(',');
    };
    TDBVar::ShowClientPointsQuery("C1");
    EXPECT_EQ(shown, QStringList({"1,3", "均值 0.80", "1,2,3,6"})) << "the discount's mean in the footer";

    // Without a client the list is empty and the footer mean is 0.00.
    shown.clear();
    TDBVar::ShowClientPointsQuery(QString());
    EXPECT_EQ(shown.mid(0, 2), QStringList({"", "均值 0.00"})) << "from the menu the window opens empty";
}

// DiscountWord becomes the label of the discount condition. ProductKind '4' brings the car fields,
// PF6 "Y" hides the member fields, and without P5 the discount column is hidden.
TEST_F(QryScoreTest, KindMemberSwitchAndDiscountRightDecideFieldsAndColumns) {
    TSysPara.DiscountWord = QStringLiteral("折扣");
    const struct {
        const char* name;
        QChar kind;
        QString pf6;
        bool p5;
    } cases[] = {
        {"shop, members, discount right", '1', "", true},
        {"repair shop", '4', "", true},
        {"points hidden", '1', "Y", true},
        {"no discount right", '1', "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSysPara.ProductKind = c.kind;
        TSysPara.PF6 = c.pf6;
        TsOperator.P5 = c.p5;
        // The form is built directly, and FormShow applies the rules.
        TQryScore_F form;
        form.FormShow();
        const bool cars = c.kind == '4';
        const bool members = c.pf6 != "Y";
        EXPECT_EQ(offered(form).contains("车牌号"), cars);
        EXPECT_EQ(columnShown(form, "Car_KM"), cars);
        EXPECT_EQ(!form.eCar_No->isHidden(), cars);
        EXPECT_EQ(!form.lCar_No->isHidden(), cars);
        for (const char* label : {"会员卡号", "本次结余积分", "购物积分", "当次积分消费"})
            EXPECT_EQ(offered(form).contains(QString::fromUtf8(label)), members) << label;
        EXPECT_EQ(columnShown(form, "Leaguer_Card"), members);
        EXPECT_TRUE(offered(form).contains("折扣")) << "the discount stays a condition";
        EXPECT_EQ(columnShown(form, "Out_Agio"), c.p5);
        EXPECT_FALSE(columnShown(form, "Order_ID"));
        EXPECT_FALSE(offered(form).contains("序号"));
        // The rules change only what is shown; the same four bills are listed.
        form.bAppendClick();
        EXPECT_EQ(orders(form), QStringList({"1", "2", "3", "6"})) << "the bills are listed all the same";
    }
}

// Two appends with the same car number still give one condition and one saved query, and the back
// button is enabled. Orders 4 and 5 also carry 粤A1 but have RowNo above 1, so only 1 and 3 are
// listed.
TEST_F(QryScoreTest, ACarNumberJoinsTheConditionsOnce) {
    TSysPara.ProductKind = '4';
    TQryScore_F form;
    form.eCar_No->setText("粤A1");
    form.bAppendClick();
    form.bAppendClick();
    EXPECT_EQ(form.WhereList.fragments(), QStringList({" and (Car_No like '%粤A1%')"}));
    EXPECT_EQ(form.eSql->count(), 1);
    EXPECT_TRUE(form.bBack->isEnabled());
    EXPECT_EQ(orders(form), QStringList({"1", "3"}));

    // Under kind '1' the car box is hidden, so its text adds no condition.
    TSysPara.ProductKind = '1';
    TQryScore_F shop;
    shop.eCar_No->setText("粤A1");
    shop.bAppendClick();
    EXPECT_TRUE(shop.WhereList.fragments().isEmpty()) << "a hidden box adds nothing";
}

// Clearing needs listed rows. With C2 open, the answers confirm and acknowledge, C2's balance
// drops to 0, and C1's unit 1 balance stays 10+0+5+0+0=15.
TEST_F(QryScoreTest, ClearingActsOnTheClientOfTheFocusedRowAndNeedsRows) {
    TQryScore_F form;
    EXPECT_EQ(form.pmdxGrid->actions().first(), form.N1) << "the first item of the grid menu";
    form.N1Click();
    EXPECT_TRUE(database.messages.port.shown.isEmpty()) << "nothing to clear before a query";

    form.OpenForClient("C2");
    database.messages.port.answer(6).answer(ui::AnswerOk);
    form.N1Click();
    EXPECT_EQ(database.messages.port.shown.last().text, QStringLiteral(" 客户编号为C2的积分清零成功！"));
    EXPECT_EQ(database.scalar("select sum(Balance_Integral) from aOutMemo where Client_ID2 = 'C2'"), "0");
    EXPECT_EQ(database.scalar("select sum(Balance_Integral) from aOutMemo where Client_ID2 = 'C1' and "
                              "ComUnit_ID = '1'"),
              "15");
}

} // namespace
