// The purchase-order query and the order line query on a real database: the
// commands each order state allows, the operator's own orders, the line
// query's service filter and its print, the delete refused while a stock-in
// uses the order (also when that stock-in comes in while the user answers),
// a new order and the query after it, the hand-back to a picking form, the
// direct stock-in, the menu's windows, and the SQL Server statements.

#include "PaperFormFixture.h"

#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/services/PrintServices.h"
#include "documents/DocumentsFixture.h"
#include "documents/QueryWindow/QueryPicker.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MessagePort.h"
#include "purchasing/InDentMemoQry/InDentMemoQry.h"
#include "purchasing/InDentMemoQry/InDentMemoQrySql.h"
#include "purchasing/InDentQry/InDentQry.h"
#include "purchasing/InDentQry/InDentQrySql.h"
#include "shell/Menu/Openers.h"
#include "support/ActingMessages.h"
#include "support/FakeMainWindow.h"
#include "support/GoldenFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <map>

namespace {

// Unit "01": orders DD1 … DD5 in each state word, dated 2006-01-20 and
// entered by the operator "店长", DD1 with a service line; DD6 entered by
// someone else; DD9 of another unit.
class InDentQry : public PaperFormFixture {
  protected:
    // Adds a service goods code FW001 and order lines covering every state letter, another
    // operator's order and another unit's order; each call to line takes the next List_No.
    InDentQry() {
        database.exec("insert into aMaterial(Material_ID, Material_Name, Material_BigType, MidType_ID, "
                      "Material_TinyType, Cost_Price, Color_ID, Material_Pattern, Use_Flag) values "
                      "('FW001', '安装费', '01', '-', '01', 0, 0, '', 'Y')");
        line("DD1", 1, "01010001", 'N');
        line("DD1", 2, "FW001", 'N');
        line("DD2", 1, "01010001", 'G');
        line("DD3", 1, "01010001", 'E');
        line("DD4", 1, "01010001", 'L');
        line("DD5", 1, "01010001", 'R');
        line("DD6", 1, "01010001", 'N', "别人");
        line("DD9", 1, "01010001", 'N', "店长", "02");
    }

    // Every line has quantity 5, nothing received, price 10, tax rate 0.13, amount 50 and supplier
    // S1, with the same delivery and order dates; only the number, row, goods, state, operator and
    // unit vary.
    void line(const QString& number, int rowNo, const QString& goods, char state,
              const QString& inputMan = "店长", const QString& unit = "01") {
        database.exec(
            QString("insert into aIndent (ComUnit_ID, List_No, InDent_No, RowNo, Material_ID, In_Num, "
                    "InI_Num, Unit_Price, Tax_Rate, Should_Amt, Input_Man, Indent_State, StorePos_ID, "
                    "SupplierCom_ID, Deliver_Date, InDent_Date) values ('%1', %2, '%3', %4, '%5', 5, "
                    "0, 10, 0.13, 50, '%6', '%7', 1, 'S1', '2006-01-25', '2006-01-20')")
                .arg(unit)
                .arg(++listNo)
                .arg(number)
                .arg(rowNo)
                .arg(goods, inputMan, QString(QLatin1Char(state))));
    }
    // A stock-in row of the unit received from the order.
    void stockInFrom(const QString& number) {
        // Every stock-in row uses List_No 900 and InWare_No RK1, so the tests delete aAuditor
        // before adding the next one.
        database.exec(
            "insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, StorePos_ID, "
            "In_Date, Input_Date, In_Num, Out_Num, Back_Num, Unit_Price, Supplier_Com, iBillType_ID, "
            "Input_Man, Indent_No) values ('01', 900, 'RK1', 1, '01010001', 1, '2006-01-20', "
            "'2006-01-20', 5, 0, 0, 10, 'S1', 1, '店长', '" +
            number + "')");
    }

    // The caller must name an instance whose form really is a Form; static_cast does not check
    // this.
    template <class Form> std::unique_ptr<Form> open(const char* name) {
        std::unique_ptr<ui::Form> made = bindings().forms.create(QLatin1String(name));
        return std::unique_ptr<Form>(static_cast<Form*>(made.release()));
    }
    // The values are trimmed and sorted, so the comparisons do not depend on the query's row order
    // or on padding.
    static QStringList listed(const QueryWindow& form, const char* field = "InDent_No") {
        QStringList values;
        const int at = form.QSearch.fieldIndex(QLatin1String(field));
        for (int row = 0; row < form.QSearch.recordCount(); ++row)
            values << form.QSearch.textAt(row, at).trimmed();
        values.sort();
        return values;
    }
    // The row under the cursor, as a click would leave it.
    static void focus(QueryWindow& form, const QString& field, const QString& value) {
        // Grid rows whose recordAt is negative are skipped; when several rows match, focus stays
        // on the last one.
        const int at = form.QSearch.fieldIndex(field);
        for (int row = 0; row < form.dxDBGrid1->rowCount(); ++row) {
            const int record = form.dxDBGrid1->recordAt(row);
            if (record >= 0 && form.QSearch.textAt(record, at).trimmed() == value)
                form.dxDBGrid1->setFocusedRow(row);
        }
    }
    // The assertion ends only this helper on failure; ShowBillRows then loads the focused order's
    // lines as a click would.
    static void focusOrder(TInDentQry_F& form, const QString& number) {
        focus(form, "InDent_No", number);
        ASSERT_EQ(form.billText("InDent_No"), number);
        form.ShowBillRows();
    }
    bool exists(const QString& number) {
        // Counts DD1's rows across every unit, because the query does not filter on ComUnit_ID.
        return TMVars::QueryScalarText("select count(*) from aIndent where InDent_No='" + number + "'") !=
               "0";
    }

    int listNo = 0;
};

} // namespace

// Which commands each state word leaves enabled, in the order query and, for
// modify, in the line query; an empty list disables them all but the print.
TEST_F(InDentQry, EachStateWordAllowsItsCommands) {
    // The state letters N, G, E, L and R of DD1 to DD5 are expected to show as these words; only
    // DD1 (未入库) can be deleted or handed back, and DD5 (已回执) allows none of the commands.
    const struct {
        const char* order;
        const char* state;
        bool modify;
        bool stockIn;
        bool remove;
        bool handBack;
    } cases[] = {
        {"DD1", "未入库", true, true, true, true},      {"DD2", "部分入库", true, true, false, false},
        {"DD3", "全部入库", true, false, false, false}, {"DD4", "超额入库", true, false, false, false},
        {"DD5", "已回执", false, false, false, false},
    };
    auto orders = open<TInDentQry_F>("InDentQry_F");
    orders->RunQuery();
    auto lines = open<TInDentMemoQry_F>("InDentMemoQry_F");
    lines->RunQuery();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        focusOrder(*orders, c.order);
        EXPECT_EQ(orders->billText("Indent_State"), c.state);
        EXPECT_EQ(orders->BtnInmemo->isEnabled(), c.modify);
        EXPECT_EQ(orders->NModify->isEnabled(), c.modify);
        EXPECT_EQ(orders->btnAutoIn->isEnabled(), c.stockIn);
        EXPECT_EQ(orders->btnDel->isEnabled(), c.remove);
        EXPECT_EQ(orders->btnGetInfor->isEnabled(), c.handBack);
        EXPECT_TRUE(orders->NBrowse->isEnabled());
        EXPECT_TRUE(orders->NOrderHis->isEnabled());

        focus(*lines, "InDent_No", c.order);
        // The line query's modify commands follow the focused line only after UpdateModifyCommand.
        lines->UpdateModifyCommand();
        EXPECT_EQ(lines->BtnInmemo->isEnabled(), c.modify);
        EXPECT_EQ(lines->NModify->isEnabled(), c.modify);
    }

    // A search for an order number that does not exist empties both lists; print keeps its earlier
    // state, while modify and browse go off.
    for (QueryWindow* form :
         {static_cast<QueryWindow*>(orders.get()), static_cast<QueryWindow*>(lines.get())}) {
        form->eField->setCurrentIndex(form->eField->findText("订单号"));
        form->eFieldClick();
        form->eString->setText("XX");
        form->bAppendClick();
        EXPECT_EQ(form->QSearch.recordCount(), 0);
        EXPECT_TRUE(form->findChild<QPushButton*>("btnPrintIn")->isEnabled()) << "left as it was";
        EXPECT_FALSE(form->findChild<QPushButton*>("BtnInmemo")->isEnabled());
        EXPECT_FALSE(form->findChild<QAction*>("NBrowse")->isEnabled());
    }
    // With nothing listed, the order query's order-only commands are off and the stock-in lines
    // query is not open.
    EXPECT_FALSE(orders->btnDel->isEnabled());
    EXPECT_FALSE(orders->btnAutoIn->isEnabled());
    EXPECT_FALSE(orders->btnGetInfor->isEnabled());
    EXPECT_FALSE(orders->QV_aAuditorMemo.isOpen());
}

TEST_F(InDentQry, AnOperatorBarredFromOthersDataSeesHisOwnOrders) {
    // With VT set, the other operator's DD6 must be dropped; DD9 is another unit's order and is
    // never listed.
    for (const bool own : {false, true}) {
        SCOPED_TRACE(own ? "VT" : "all");
        TsOperator.VT = own;
        auto orders = open<TInDentQry_F>("InDentQry_F");
        orders->cbDate->setChecked(true);
        orders->eBeginDate->setDate(QDate(2006, 1, 1));
        orders->eEndDate->setDate(QDate(2006, 1, 31));
        orders->bAppendClick();
        QStringList expected = {"DD1", "DD2", "DD3", "DD4", "DD5"};
        if (!own)
            expected << "DD6";
        EXPECT_EQ(listed(*orders), expected);
        // The SQL of the search must equal what the builder produces for unit 01, January 2006 and
        // operator 店长.
        EXPECT_EQ(orders->QSearch.sql(), purchasing::BuildInDentQryRangeSql("01", QDate(2006, 1, 1),
                                                                            QDate(2006, 1, 31), own, "店长"));

        auto lines = open<TInDentMemoQry_F>("InDentMemoQry_F");
        lines->cbDate->setChecked(true);
        lines->eBeginDate->setDate(QDate(2006, 1, 1));
        lines->eEndDate->setDate(QDate(2006, 1, 31));
        lines->bAppendClick();
        EXPECT_EQ(listed(*lines), expected);
        EXPECT_EQ(lines->QSearch.sql(), purchasing::BuildInDentMemoQryRangeSql(
                                            "01", QDate(2006, 1, 1), QDate(2006, 1, 31), own, "店长"));
    }
}

// A search leaves the service lines out; 显示所有记录 shows them, and modify
// does nothing on one.
TEST_F(InDentQry, TheLineQueryLeavesServicesOutAndNeverModifiesOne) {
    QStringList asked;
    // Records every right code asked for and grants it, so the test sees which check modify made.
    bindings().rightCheck = [&](const QString& code) {
        asked << code;
        return true;
    };
    auto lines = open<TInDentMemoQry_F>("InDentMemoQry_F");
    lines->RunQuery();
    EXPECT_FALSE(listed(*lines, "Material_ID").contains("FW001"));
    // 显示所有记录 must bring back the service line FW001 that the search left out.
    lines->findChild<QAction*>("NViewAllRec")->trigger();
    ASSERT_TRUE(listed(*lines, "Material_ID").contains("FW001"));
    focus(*lines, "Material_ID", "FW001");
    ASSERT_EQ(lines->lineText("Material_ID"), "FW001");
    lines->UpdateModifyCommand();
    ASSERT_TRUE(lines->NModify->isEnabled());
    bool opened = false;
    // Any modal form that appears is hidden and its closed signal emitted, so the wait cannot
    // hang; modify on a service line must open none and ask only for BR.
    QTimer::singleShot(0, [&] {
        if (QWidget* form = QApplication::activeModalWidget()) {
            opened = true;
            form->hide();
            if (auto* modal = qobject_cast<ui::Form*>(form))
                emit modal->closed();
        }
    });
    lines->BtnInmemoClick();
    QCoreApplication::processEvents();
    EXPECT_FALSE(opened);
    EXPECT_EQ(asked, QStringList{"BR"});
}

// The line query prints the order's lines that meet its conditions; the order
// query the whole order.
TEST_F(InDentQry, ThePrintsNarrowToTheConditionsOfTheLineQueryOnly) {
    QList<std::pair<QString, QString>> printed;
    bindings().printPurchaseOrder = [&](const QString& baseSql, const QString& orderNo) {
        printed << std::pair{baseSql, orderNo};
    };
    database.exec("insert into aMaterial(Material_ID, Material_Name, Material_BigType, MidType_ID, "
                  "Material_TinyType, Cost_Price, Color_ID, Material_Pattern, Use_Flag) values "
                  "('01010002', '红茶', '01', '-', '01', 0, 0, '', 'Y')");
    line("DD1", 3, "01010002", 'N');
    auto lines = open<TInDentMemoQry_F>("InDentMemoQry_F");
    lines->eField->setCurrentIndex(lines->eField->findText("商品号"));
    lines->eFieldClick();
    lines->eString->setText("01010001");
    lines->bAppendClick();
    focus(*lines, "InDent_No", "DD1");
    lines->btnPrintIn->click();

    auto orders = open<TInDentQry_F>("InDentQry_F");
    orders->RunQuery();
    focusOrder(*orders, "DD1");
    orders->btnPrintIn->click();

    ASSERT_EQ(printed.size(), 2);
    EXPECT_EQ(printed[0].first, lines->QSearch.sql());
    // The order query passes its fixed base SQL and leaves the order number to the print; the line
    // query passes its own search SQL.
    EXPECT_EQ(printed[1].first, " select * from V_aInDent where 1=1 ");
    const QStringList counts = {"1", "3"};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(printed[i].second, "DD1");
        // Wrapping each base SQL with the order number counts the lines that print would cover.
        EXPECT_EQ(
            TMVars::QueryScalarText("select count(*) from (" + printed[i].first + " and InDent_No='DD1') p"),
            counts[i]);
    }
}

TEST_F(InDentQry, ADeleteIsRefusedWhileAStockInUsesTheOrder) {
    auto orders = open<TInDentQry_F>("InDentQry_F");
    orders->RunQuery();

    // A stock-in row for DD1 must make the delete refuse with a box before any question is asked.
    stockInFrom("DD1");
    focusOrder(*orders, "DD1");
    messages.port.answer(ui::AnswerOk);
    orders->btnDel->click();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "此采购订单已被入库表使用，不能删除！");
    EXPECT_TRUE(exists("DD1"));
    database.exec("delete from aAuditor");

    // Another workstation receives the order while the user answers.
    {
        // ActingMessages adds the stock-in row when the delete question is shown, so the check
        // made after the Yes must still refuse.
        ActingMessages acting(messages.port, "确实要删除这条记录吗？", [&] { stockInFrom("DD1"); });
        messages.port.shown.clear();
        messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
        orders->btnDel->click();
    }
    ASSERT_EQ(messages.port.shown.size(), 2);
    EXPECT_EQ(messages.port.shown[1].text, "此采购订单已被入库表使用，不能删除！");
    EXPECT_TRUE(exists("DD1"));
    database.exec("delete from aAuditor");

    messages.port.shown.clear();
    // No keeps the order; Yes deletes it and removes it from the list, but the delete must not
    // reach DD9 of unit 02.
    messages.port.answer(ui::AnswerNo);
    orders->btnDel->click();
    EXPECT_TRUE(exists("DD1"));
    messages.port.answer(ui::AnswerYes);
    orders->btnDel->click();
    EXPECT_FALSE(exists("DD1"));
    EXPECT_FALSE(listed(*orders).contains("DD1"));
    EXPECT_TRUE(exists("DD9")) << "another unit's order of its own";
}

// After the new order's form closes, 查询 runs with the condition the user
// left pending.
TEST_F(InDentQry, ANewOrderIsFollowedByTheQueryWithThePendingCondition) {
    auto orders = open<TInDentQry_F>("InDentQry_F");
    // The pending condition for DD7 is left unapplied; it must be added and run after the new
    // order's form closes.
    orders->eField->setCurrentIndex(orders->eField->findText("订单号"));
    orders->eFieldClick();
    orders->eString->setText("DD7");
    bool seen = false;
    // The callback runs while the modal form is open: it checks the new-order face, stores DD7 as
    // if saved, and closes the form.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TInDent_F*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_EQ(form->windowTitle(), "新建订货单");
        EXPECT_EQ(form->EditMode, QChar('A'));
        EXPECT_TRUE(form->btnBill->isHidden());
        EXPECT_TRUE(form->btnQry->isHidden());
        // The new order's form is expected to be 10 pixels narrower than the opener's screen.
        EXPECT_EQ(form->width(), BillEntryForm::openerScreen()->geometry().width() - 10);
        line("DD7", 1, "01010001", 'N');
        form->close();
    });
    orders->btnNewInDent->click();
    EXPECT_TRUE(seen);
    // The pending condition becomes the only entry in eSql, and the query lists DD7 alone.
    ASSERT_EQ(orders->eSql->count(), 1);
    EXPECT_EQ(listed(*orders), QStringList{"DD7"});

    // With the BT right refused, no form opens and no condition is added.
    refused << "BT";
    orders->btnNewInDent->click();
    EXPECT_EQ(orders->eSql->count(), 1);
}

// A picker hands the order back only through 到回执单; a plain close hands
// nothing back.
TEST_F(InDentQry, TheHandBackSetsThePickedFlagAndAPlainCloseReturnsNothing) {
    for (const bool handBack : {true, false}) {
        SCOPED_TRACE(handBack ? "hand-back" : "plain close");
        // The TInDentQry_F instance is the picking form, whose hand-back button is hidden until an
        // order is focused.
        auto orders = open<TInDentQry_F>("TInDentQry_F");
        EXPECT_TRUE(orders->btnGetInfor->isHidden()) << "hidden as designed";
        // Runs once PickFromQueryWindow is waiting: hand-back answers Yes to the question,
        // otherwise Exit is clicked; the form is closed if it is still visible.
        QTimer::singleShot(0, [&] {
            orders->RunQuery();
            focusOrder(*orders, "DD1");
            EXPECT_FALSE(orders->btnGetInfor->isHidden());
            if (handBack) {
                messages.port.answer(ui::AnswerYes);
                orders->btnGetInfor->click();
            } else {
                orders->btnExit->click();
            }
            if (orders->isVisible())
                orders->close();
        });
        // The order number comes back, and Picked is set, only when hand-back was used.
        EXPECT_EQ(TDBVar::PickFromQueryWindow(*orders, "btnGetInfor"), handBack ? "DD1" : "");
        EXPECT_EQ(TDBVar::state().Picked, handBack);
        if (handBack) {
            EXPECT_EQ(messages.port.shown.last().text, "DD1 将被回带到回执单中，继续吗？");
        }
    }
}

// After a direct stock-in the list is read again and stays on the order,
// whose new state decides its commands.
TEST_F(InDentQry, ADirectStockInReopensTheListOnTheOrder) {
    auto orders = open<TInDentQry_F>("InDentQry_F");
    orders->RunQuery();
    focusOrder(*orders, "DD2");
    bool seen = false;
    // Simulates the stock-in form: DD2 is marked fully received, BillSaved is set and the form is
    // closed.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TInDent_F*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_EQ(form->EditMode, QChar('1'));
        database.exec("update aIndent set Indent_State='E', InI_Num=In_Num where InDent_No='DD2'");
        TDBVar::BillSaved = true;
        form->hide();
        emit form->closed();
    });
    orders->btnAutoIn->click();
    ASSERT_TRUE(seen);
    // The reread list must stay on DD2 with its new state and 5 received, which switches direct
    // stock-in off.
    EXPECT_EQ(orders->billText("InDent_No"), "DD2");
    EXPECT_EQ(orders->billText("Indent_State"), "全部入库");
    EXPECT_EQ(orders->lineText("InI_Num"), "5");
    EXPECT_FALSE(orders->btnAutoIn->isEnabled());

    // With BC refused the stock-in form does not open and DD1 stays in state N.
    refused << "BC";
    focusOrder(*orders, "DD1");
    orders->btnAutoIn->click();
    EXPECT_EQ(TMVars::QueryScalarText("select Indent_State from aIndent where InDent_No='DD1'"), "N");
}

TEST_F(InDentQry, TheMenusWindowsOpenWithoutNewAndWithTheirColumnsHidden) {
    // Hiding tax, together with P1 cleared, is expected to hide the tax, price and amount columns
    // in both windows.
    TSysPara.HideInTax = "Y";
    TsOperator.P1 = false;
    FakeMainWindow main;
    TDBVar::OpenPurchaseOrderQuery(nullptr);
    TDBVar::OpenPurchaseOrderDetailQuery(nullptr);
    auto* orders = qobject_cast<TInDentQry_F*>(TMVars::FindChildForm("InDentQry_F"));
    auto* lines = qobject_cast<TInDentMemoQry_F*>(TMVars::FindChildForm("InDentMemoQry_F"));
    ASSERT_TRUE(orders);
    ASSERT_TRUE(lines);
    EXPECT_EQ(orders->windowTitle(), "采购订单查询");
    EXPECT_EQ(lines->windowTitle(), "采购订单明细查询");
    EXPECT_TRUE(orders->btnNewInDent->isHidden());
    EXPECT_TRUE(orders->btnGetInfor->isHidden());
    EXPECT_FALSE(orders->QSearch.isOpen() && orders->QSearch.recordCount() > 0) << "nothing until 查询";
    // A column counts as shown only when the grid has the field and the column is visible.
    const auto shown = [](const grid::DataGrid& grid, const char* field) {
        const int at = grid.columnOfField(QLatin1String(field));
        return at >= 0 && grid.column(at).visible;
    };
    for (const char* hidden : {"Tax_Rate", "UnitPrice_Tax", "InTax_Amt", "Unit_Price", "In_Amt", "Bar_No"}) {
        EXPECT_FALSE(shown(*orders->dxDBGrid2, hidden)) << hidden;
        EXPECT_FALSE(shown(*lines->dxDBGrid1, hidden)) << hidden;
    }
    EXPECT_FALSE(shown(*orders->dxDBGrid1, "Should_Amt"));
    EXPECT_FALSE(shown(*orders->dxDBGrid1, "SupplierCom_ID"));
    EXPECT_TRUE(shown(*orders->dxDBGrid2, "In_Num"));
    EXPECT_TRUE(shown(*lines->dxDBGrid1, "Odd_Num"));
    // A hidden column is not offered as a search field.
    EXPECT_EQ(lines->eField->findText("税率"), -1) << "a hidden field is no condition";
    // Closing the subwindows and flushing deferred deletes destroys both windows before the
    // fixture tears down.
    main.childArea.closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// With ZQ_SHOT_DIR set, writes "order-query.png" there: the order list with
// the lines of DD1 (run under a real display).
TEST_F(InDentQry, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    TSysPara.OriginWord = "产地";
    line("DD1", 3, "01010001", 'N');
    // The caption is left pending for the query window that opens next to take as its title.
    TMVars::state().PendingCaption = "采购订单查询";
    auto orders = open<TInDentQry_F>("InDentQry_F");
    // Columns are laid out before the resize and show so the shot captures them.
    orders->SetGridColumns();
    orders->resize(1280, 720);
    orders->show();
    orders->RunQuery();
    focusOrder(*orders, "DD1");
    EXPECT_TRUE(orders->grab().save(folder + "/order-query.png"));
}

TEST(InDentQrySqlTest, TheDesignedStatementsKeepTheirLines) {
    // The base statements are checked line by line: six lines each, with the select list and the
    // from clause on fixed lines.
    const QStringList orders = purchasing::InDentQryBaseSql().split('\n');
    ASSERT_EQ(orders.size(), 6);
    EXPECT_EQ(orders[0], " select distinct Indent_State,InDent_No,Self_No,Indent_Date,");
    EXPECT_EQ(orders[4], " from V_aInDent where RowNo=1");
    const QStringList lines = purchasing::InDentQryLineBaseSql().split('\n');
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[3], " Bar_No,Row_Remark,MidType_Name,IsAgentSale,InI_Num,Odd_Num");
    EXPECT_EQ(lines[4], " from V_aInDent where 1=1");
}

TEST(InDentQryGolden, TheStatementsEqualTheirGoldenFiles) {
    SqlServerTexts texts;
    const QDate begin(2006, 1, 1);
    const QDate end(2006, 1, 31);
    // The names and values include quote characters ("O'Neil", "DD'1") so the golden files show
    // how they are written into the SQL.
    std::map<QString, QString> golden = {
        {"orders-for-a-month", purchasing::BuildInDentQryRangeSql("U1", begin, end, false, "店长")},
        {"own-orders-for-a-month", purchasing::BuildInDentQryRangeSql("U1", begin, end, true, "O'Neil")},
        {"order-lines", purchasing::BuildInDentLinesSql(purchasing::InDentQryLineBaseSql(), "DD'1", "U1")},
        {"order-line-query-for-a-month",
         purchasing::BuildInDentMemoQryRangeSql("U1", begin, end, false, "店长")},
        {"order-use-count", purchasing::BuildInDentUseCountSql("DD'1", "U1")},
        {"order-delete", purchasing::BuildInDentDeleteSql("DD'1", "U1")},
    };
    // A newline is appended to each text before ExpectGoldenFiles compares it with its file under
    // purchasing/indentqry.
    for (auto& [name, text] : golden)
        text += "\n";
    ExpectGoldenFiles("purchasing/indentqry", golden);
}
