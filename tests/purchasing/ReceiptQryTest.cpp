// The supplier receipt query on a real database: its commands by the
// receipt's state word, the own-data restriction, the delete refused while a
// stock-in uses the receipt (also when the stock-in came after the question)
// and the order it frees, a new receipt and the search after it, the
// hand-back, and the SQL Server texts of the search and the delete.

#include "PaperFormFixture.h"

#include "core/records/CodeResult.h"
#include "documents/QueryWindow/QueryPicker.h"
#include "purchasing/ReceiptQry/ReceiptQry.h"
#include "purchasing/ReceiptQry/ReceiptQrySql.h"
#include "shell/Menu/Openers.h"

#include "documents/DocumentsFixture.h"
#include "support/FakeMainWindow.h"
#include "support/GoldenFiles.h"

#include <QComboBox>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>

#include <memory>

namespace {

// Tests the supplier receipt query window against a real database. They cover the commands enabled
// by the receipt's state letter, the menu opener, the own-data restriction, the rights checked by
// modify and stock-in, the delete guard against stock-ins, and the order a delete frees. They also
// cover a new receipt followed by a rerun search, the hand-back to a picking caller, and the SQL
// Server text of the search and delete. The fixture writes receipts, answered orders and stock-in
// rows straight into the tables. open() builds the window through the form registry and runs its
// query. listed, focus and value then read the results back.
class ReceiptQryTest : public PaperFormFixture {
  protected:
    // Adds unit '02' and a second store of unit '01', so receipts can be placed in another unit or
    // spread over two stores.
    ReceiptQryTest() {
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('02', '分店')");
        database.exec(
            "insert into aStorePos (ComUnit_ID, StorePos_ID, StorePos_Name) values ('01', 2, '分库')");
        // The code result and the Picked flag are global state, so they are reset on entry and
        // Picked again on exit, and no test sees another's pick.
        TCodeResult.crFields[0].clear();
        TDBVar::state().Picked = false;
    }
    ~ReceiptQryTest() override { TDBVar::state().Picked = false; }

    // One row of a receipt: its number, List_No, RowNo, state letter, store,
    // the order it answers, who entered it and its unit.
    void receiptRow(const QString& number, int listNo, int rowNo, const QString& state, int store = 1,
                    const QString& order = {}, const QString& inputMan = "店长", const QString& unit = "01") {
        // Each row has In_Num 5, Unit_Price 10 and Should_Amt 50 for supplier 'S1'. The arguments
        // are pasted into the SQL text as they are.
        database.exec(QString("insert into aReceipt (ComUnit_ID, List_No, Receipt_No, RowNo, Material_ID, "
                              "In_Num, InI_Num, Unit_Price, Tax_Rate, Should_Amt, Input_Man, Receipt_State, "
                              "StorePos_ID, SupplierCom_ID, InDent_No, Deliver_Date, Receipt_Date) values "
                              "('%1', %2, '%3', %4, '01010001', 5, 0, 10, 0.13, 50, '%5', '%6', %7, 'S1', "
                              "'%8', '2006-01-25', '2006-01-20')")
                          .arg(unit)
                          .arg(listNo)
                          .arg(number)
                          .arg(rowNo)
                          .arg(inputMan, state)
                          .arg(store)
                          .arg(order));
    }
    // An order of the unit as a receipt that answers it leaves it: "已回执".
    void answeredOrder(const QString& number, const QString& received = "0") {
        savedPaper("InDent", number, 1, received);
        // After the save, the order's state is forced to 'R'. The delete test compares against
        // this state to see whether the order was freed.
        database.exec("update aIndent set Indent_State='R' where InDent_No='" + number + "'");
    }
    void stockInRow(const QString& receiptNo, const QString& orderNo = {}) {
        // The stock-in row belongs to unit '01'. An empty receipt number ties it only to the
        // order, which is how the partly-received case is built.
        database.exec("insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, "
                      "StorePos_ID, In_Num, Receipt_No, Indent_No) values ('01', 1, 'RK1', 1, '01010001', 1, "
                      "5, '" +
                      receiptNo + "', '" + orderNo + "')");
    }

    std::unique_ptr<TReceiptQry_F> open() {
        std::unique_ptr<ui::Form> made = bindings().forms.create(QStringLiteral("TReceiptQry_F"));
        // The cast holds only because the registry maps "TReceiptQry_F" to that class; release
        // hands ownership to the returned pointer.
        auto window = std::unique_ptr<TReceiptQry_F>(static_cast<TReceiptQry_F*>(made.release()));
        window->SetGridColumns();
        window->RunQuery();
        return window;
    }
    // Numbers are trimmed and sorted, so comparisons ignore query order. A receipt appears once
    // for each of its records in the result.
    static QStringList listed(const TReceiptQry_F& window) {
        QStringList numbers;
        const int at = window.QSearch.fieldIndex("Receipt_No");
        for (int row = 0; row < window.QSearch.recordCount(); ++row)
            numbers << window.QSearch.textAt(row, at).trimmed();
        numbers.sort();
        return numbers;
    }
    static void focus(TReceiptQry_F& window, const QString& number) {
        const int at = window.QSearch.fieldIndex("Receipt_No");
        // Grid rows are mapped to records through recordAt, because the grid's row order need not
        // match the query's record order.
        for (int row = 0; row < window.dxDBGrid1->rowCount(); ++row) {
            if (window.QSearch.textAt(window.dxDBGrid1->recordAt(row), at).trimmed() == number)
                window.dxDBGrid1->setFocusedRow(row);
        }
        // A failed assertion here returns only from the helper. ShowBillRows then loads the
        // focused receipt's detail rows.
        ASSERT_EQ(window.receiptText("Receipt_No"), number);
        window.ShowBillRows();
    }
    QString value(const QString& sql) {
        // Reads through the database copy's connection and returns the first column of the first
        // row, trimmed. A query that fails or returns no row is reported with its SQL.
        QSqlQuery query(database.copy.connection());
        EXPECT_TRUE(query.exec(sql) && query.next()) << sql.toStdString();
        return query.value(0).toString().trimmed();
    }
    QString orderState(const QString& number) {
        // list(distinct ...) folds the states of all the order's rows into one value, so a one-row
        // order yields just its letter.
        return value("select list(distinct Indent_State) from aIndent where InDent_No='" + number + "'");
    }
    int receiptRows(const QString& number) {
        return value("select count(*) from aReceipt where Receipt_No='" + number + "'").toInt();
    }
};

TEST_F(ReceiptQryTest, TheCommandsFollowTheStateWordOfTheFocusedReceipt) {
    const struct {
        const char* number;
        const char* state;
        bool stockIn, handBack, remove;
    } cases[] = {
        {"HZ1", "N", true, true, true},    // 未入库
        {"HZ2", "G", true, true, false},   // 部分入库
        {"HZ3", "E", false, false, false}, // 全部入库
        {"HZ4", "L", false, false, false}, // 超额入库
    };
    int listNo = 0;
    for (const auto& c : cases)
        receiptRow(c.number, ++listNo, 1, c.state);
    auto window = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        focus(*window, c.number);
        EXPECT_TRUE(window->BtnInmemo->isEnabled());
        EXPECT_TRUE(window->NInModify->isEnabled());
        EXPECT_EQ(window->btnAutoIn->isEnabled(), c.stockIn);
        EXPECT_EQ(window->btnGetInfor->isEnabled(), c.handBack);
        EXPECT_EQ(window->btnDel->isEnabled(), c.remove);
        EXPECT_EQ(window->QV_aAuditorMemo.recordCount(), 1);
    }
}

TEST_F(ReceiptQryTest, TheMenuOpensOneWindowWithoutNewAndAnOwnDataOperatorSeesHisReceiptsOnly) {
    receiptRow("HZ1", 1, 1, "N", 1, {}, "店长");
    receiptRow("HZ2", 2, 1, "N", 1, {}, "别人");
    // HZ3 has the same enterer but belongs to unit '02', so the search leaves it out even without
    // the own-data restriction.
    receiptRow("HZ3", 3, 1, "N", 1, {}, "店长", "02");
    {
        FakeMainWindow main;
        TDBVar::OpenSupplierReceiptQuery(nullptr);
        // The second call must bring back the existing window rather than add another.
        TDBVar::OpenSupplierReceiptQuery(nullptr);
        ASSERT_EQ(main.childArea.subWindowList().size(), 1);
        auto* window = qobject_cast<TReceiptQry_F*>(main.childArea.subWindowList().first()->widget());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), "供应商回执单查询");
        EXPECT_TRUE(window->btnNewInDent->isHidden());
        EXPECT_TRUE(window->btnGetInfor->isHidden());
        window->RunQuery();
        EXPECT_EQ(listed(*window), (QStringList{"HZ1", "HZ2"}));
    }
    // With VT set, HZ2 drops out because its Input_Man differs, leaving only HZ1.
    TsOperator.VT = true;
    EXPECT_EQ(listed(*open()), QStringList{"HZ1"});
}

TEST_F(ReceiptQryTest, ModifyBrowseAndStockInOpenTheReceiptInTheirFacesWithTheirRights) {
    receiptRow("HZ1", 1, 1, "N");
    const struct {
        const char* command;
        const char* right; // refused in the second run
        const char* caption;
    } cases[] = {
        {"BtnInmemo", "VM", "修改回执单"},
        {"NinView", nullptr, "浏览回执单"},
        {"btnAutoIn", "BC", "回执单直接入库"},
    };
    for (const auto& c : cases) {
        for (const bool allowed : {true, false}) {
            // Browsing needs no right, so it runs only once, with the right granted.
            if (!c.right && !allowed)
                continue;
            SCOPED_TRACE(std::string(c.command) + (allowed ? "" : " without the right"));
            // refused lists the rights denied to the operator; it is empty in the allowed run.
            refused = allowed || !c.right ? QStringList{} : QStringList{c.right};
            auto window = open();
            QString shown;
            // The command blocks in the receipt's modal loop. This timer reads the title there,
            // then hides the form and emits closed so the loop ends.
            QTimer::singleShot(0, [&] {
                if (auto* form = qobject_cast<TReceipt_F*>(QApplication::activeModalWidget())) {
                    shown = form->windowTitle();
                    EXPECT_EQ(form->eReceipt_No->text().trimmed(), "HZ1");
                    form->hide();
                    emit form->closed();
                }
            });
            if (auto* button = window->findChild<QPushButton*>(c.command))
                button->click();
            else
                window->findChild<QAction*>(c.command)->trigger();
            // When the right is refused no modal opens, so the pending timer runs here, finds no
            // form and leaves shown empty.
            if (!allowed)
                QApplication::processEvents();
            EXPECT_EQ(shown, allowed ? c.caption : "");
        }
    }
}

TEST_F(ReceiptQryTest, AReceiptAStockInUsesIsNotDeletedEvenWhenTheStockInCameAfterTheQuestion) {
    receiptRow("HZ1", 1, 1, "N");
    receiptRow("HZ2", 2, 1, "N");
    stockInRow("HZ1");
    auto window = open();
    focus(*window, "HZ1");
    messages.port.answer(ui::AnswerOk);
    window->btnDel->click();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "此回执单已被入库表使用，不能删除！");
    EXPECT_EQ(receiptRows("HZ1"), 1);

    // HZ2 passed the guard; another workstation stocks it in before the
    // delete holds the unit's lock.
    database.exec("update aAuditor set Receipt_No='HZ2'");
    messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(TDBVar::SaveBill(purchasing::BuildReceiptDeleteRequest("HZ2", {}, "01")));
    EXPECT_EQ(messages.port.shown.last().text, "此回执单已被入库表使用，不能删除！");
    EXPECT_EQ(receiptRows("HZ2"), 1);
}

// Without the freeing the order stayed "已回执": neither modified, deleted,
// received nor handed back any more.
TEST_F(ReceiptQryTest, DeletingAReceiptFreesItsOrderUnlessAnotherReceiptOfTheUnitAnswersIt) {
    const struct {
        const char* name;
        bool otherReceiptHere;
        bool otherReceiptElsewhere;
        const char* received;
        bool stockedIn;
        const char* state;
    } cases[] = {
        {"alone", false, false, "0", false, "N"},
        {"another receipt answers it", true, false, "0", false, "R"},
        {"another unit's receipt of that number", false, true, "0", false, "N"},
        {"partly received from a stock-in", false, false, "2", true, "G"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Tables are emptied for each case so rows from one case cannot answer the next case's
        // order.
        database.exec("delete from aReceipt");
        database.exec("delete from aIndent");
        database.exec("delete from aAuditor");
        answeredOrder("DD1", c.received);
        receiptRow("HZ1", 1, 1, "N", 1, "DD1");
        if (c.otherReceiptHere)
            receiptRow("HZ2", 2, 1, "N", 1, "DD1");
        // The same number HZ2 in unit '02' answers DD1 only there. After the delete, DD1 of unit
        // '01' returns to 'N', as in the alone case.
        if (c.otherReceiptElsewhere)
            receiptRow("HZ2", 3, 1, "N", 1, "DD1", "店长", "02");
        // A stock-in of the order with 2 received turns the freed order to 'G' instead of 'N'.
        if (c.stockedIn)
            stockInRow({}, "DD1");
        auto window = open();
        focus(*window, "HZ1");
        messages.port.answer(ui::AnswerYes);
        window->btnDel->click();
        EXPECT_EQ(messages.port.shown.last().text, "确实要删除这条记录吗？");
        EXPECT_EQ(receiptRows("HZ1"), 0);
        EXPECT_EQ(orderState("DD1"), c.state);
        // The order's total stays as its save wrote it.
        EXPECT_EQ(value("select Should_Amt from aIndent where InDent_No='DD1' and RowNo=1"), "50");
        // The search is refreshed after the delete, so HZ1 can no longer be located.
        EXPECT_FALSE(window->QSearch.locate("Receipt_No", "HZ1"));
    }
}

TEST_F(ReceiptQryTest, ANewReceiptIsEnteredInItsOwnFaceAndTheSearchRunsAgainWithThePendingCondition) {
    receiptRow("HZ1", 1, 1, "N");
    receiptRow("HZ2", 2, 1, "N");
    auto window = open();
    ASSERT_EQ(listed(*window), (QStringList{"HZ1", "HZ2"}));
    // Sets up a condition for receipt number HZ2 without running it. After the new receipt closes,
    // the search must run with that condition.
    window->eField->setCurrentText("回执单号");
    window->eFieldClick();
    window->eString->setText("HZ2");
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TReceipt_F*>(QApplication::activeModalWidget());
        if (!form)
            return;
        seen = true;
        EXPECT_EQ(form->windowTitle(), "新建回执单");
        EXPECT_EQ(form->EditMode, QLatin1Char('A'));
        // In the new face the bill, add and order-pick buttons are hidden.
        for (QPushButton* hidden : {form->btnBill, form->btnAdd, form->btnGetInDent})
            EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
        form->hide();
        emit form->closed();
    });
    window->btnNewInDent->click();
    EXPECT_TRUE(seen);
    // Exactly one condition is stored, the pending one, and the rerun lists HZ2 alone.
    EXPECT_EQ(window->eSql->count(), 1);
    EXPECT_EQ(listed(*window), QStringList{"HZ2"});
}

TEST_F(ReceiptQryTest, TheHandBackGivesTheNumberOfAOneStoreReceiptOfTheUnitOnly) {
    receiptRow("HZ1", 1, 1, "N", 1);
    // Another unit's receipt of the same number in another store does not
    // make it a receipt of two stores.
    receiptRow("HZ1", 2, 1, "N", 2, {}, "店长", "02");
    // HZ2 has rows in stores 1 and 2 of the same unit, which makes it a two-store receipt.
    receiptRow("HZ2", 3, 1, "N", 1);
    receiptRow("HZ2", 4, 2, "N", 2);
    const struct {
        const char* number;
        bool handBack; // else the plain close
        const char* picked;
        const char* box;
    } cases[] = {
        {"HZ1", true, "HZ1", "确实要将 HZ1 回带吗？"},
        {"HZ1", false, "", nullptr},
        {"HZ2", true, "", "此供应商回执单包含多个仓库的信息，不能回带！\r\n提示：可使用直接入库功能"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.number) + (c.handBack ? " 信息回带" : " 返回"));
        auto window = open();
        messages.port.shown.clear();
        // PickFromQueryWindow blocks until the window closes, so focusing and clicking happen in
        // this timer inside its loop. Exit is clicked only if the window is still open after the
        // hand-back.
        QTimer::singleShot(0, [&] {
            focus(*window, c.number);
            if (c.handBack) {
                // A case that expects a number answers Yes to the confirmation; the refused case
                // answers Ok to the refusal box.
                messages.port.answer(*c.picked ? ui::AnswerYes : ui::AnswerOk);
                window->btnGetInfor->click();
            }
            if (window->isVisible())
                window->btnExit->click();
        });
        EXPECT_EQ(TDBVar::PickFromQueryWindow(*window, "btnGetInfor"), c.picked);
        // The hand-back button is visible while picking, although the menu opener hides it.
        EXPECT_FALSE(window->btnGetInfor->isHidden());
        if (c.box) {
            ASSERT_EQ(messages.port.shown.size(), 1);
            EXPECT_EQ(messages.port.shown[0].text, c.box);
        } else {
            EXPECT_TRUE(messages.port.shown.isEmpty());
        }
    }
}

TEST(ReceiptQryGoldenText, TheSearchAndTheDeleteEqualTheirGoldenFiles) {
    SqlServerTexts sqlServer;
    std::map<QString, QString> golden;
    // Inputs such as "O'Neil" and "HZ'1" contain single quotes, so the golden files record how the
    // generated text quotes them. The delete is recorded both with an order and with none.
    golden["receipt-month-own"] =
        purchasing::BuildReceiptRangeSql("U1", QDate(2008, 3, 1), QDate(2008, 3, 31), true, "O'Neil") + "\n";
    golden["receipt-lines"] =
        purchasing::BuildReceiptLinesSql(purchasing::ReceiptLineBaseSql(), "HZ'1", "U1") + "\n";
    golden["receipt-delete"] =
        TDBVar::BillSaveBatchSql(purchasing::BuildReceiptDeleteRequest("HZ'1", "DD1", "U1"), false) + "\n";
    golden["receipt-delete-no-order"] =
        TDBVar::BillSaveBatchSql(purchasing::BuildReceiptDeleteRequest("HZ1", "", "U1"), false) + "\n";
    ExpectGoldenFiles("purchasing/receiptqry", golden);
}

} // namespace
