// The outbound line query on a real database: the rows of each kind letter
// and of the linked-rows windows, the service and own-data filters, the
// commands of the focused row, the columns and items of the parameters and
// rights, and the entries it hands rows to.

#include "sales/QryOutMemo/QryOutMemo.h"
#include "sales/OutboundQuery/OutboundQuerySql.h"
#include "sales/OutboundQuery/OutboundRowActions.h"
#include "sales/QryOutMemo/QryOutMemoSql.h"
#include "sales/Register.h"

#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/services/InvoiceServices.h"
#include "core/services/PrintServices.h"
#include "documents/BillEntry/BillEntryForm.h"
#include "documents/DocumentsFixture.h"
#include "documents/QueryWindow/QueryWindowSql.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/Layout.h"
#include "shell/Menu/MainMenu.h"
#include "shell/Menu/Openers.h"

#include "support/GoldenFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

struct OutLine {
    // One aOutMemo row of the fixture. The defaults give a plain unaudited row of unit U1, store
    // 1, entered and sold by "op". audit and state are written into the statement unquoted, so
    // "NULL" stores a null and "'V'" the letter V.
    int order;
    const char* bill;
    int type;
    const char* goods = "G1";
    const char* audit = "NULL";
    const char* input = "op";
    const char* seller = "op";
    const char* unit = "U1";
    int store = 1;
    const char* state = "NULL";
    const char* fixNo = "";
};

// Unit U1: a sale XS1 with a goods line and a service line, a passed sale
// entered by someone else, a transfer, a loss report, a return, a
// distribution, a sale sold by someone else from store 2, and a settled
// repair line; unit U2 one sale.
const OutLine outLines[] = {
    {1, "XS1", 1},
    {2, "XS1", 1, "FW01"},
    {3, "XS2", 1, "G2", "'V'", "other"},
    {4, "DB1", 2},
    {5, "BS1", 3},
    {6, "TH1", 4},
    {7, "PH1", 5},
    {8, "XS3", 1, "G1", "'D'", "op", "other", "U1", 2},
    {9, "XS9", 1, "G1", "NULL", "op", "op", "U2"},
    {10, "WX1", 1, "G1", "NULL", "op", "op", "U1", 1, "'S'", "WX001"},
};

class QryOutMemoTest : public testing::Test {
  protected:
    QryOutMemoTest() {
        // G1 and G2 share the pattern "10片", while service goods FW01 gets none.
        for (const char* goods : {"G1", "G2"})
            exec(QString("insert into aMaterial (Material_ID, Material_Name, Material_Pattern) values ('%1', "
                         "'药%1', '10片')")
                     .arg(goods));
        exec("insert into aMaterial (Material_ID, Material_Name) values ('FW01', '安装费')");
        // Every row uses its order number as RowNo too. All rows share the date, quantity 2, price
        // 7.5, list 30 and inbound number RK30, which the linked-rows and delete tests build on.
        for (const OutLine& line : outLines)
            exec(QString(
                     "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Material_ID, "
                     "OStorePos_ID, PerOut_Date, PerOut_Num, Out_UnitPrice, oBillType_ID, Audit_State, "
                     "Input_Man, Co_Seller, CurState, Fix_No, OutList_No, OutInWare_No) values ('%1', %2, "
                     "'%3', %2, '%4', %5, '2008-03-05', 2, 7.5, %6, %7, '%8', '%9', %10, '%11', 30, 'RK30')")
                     .arg(line.unit)
                     .arg(line.order)
                     .arg(line.bill, line.goods)
                     .arg(line.store)
                     .arg(line.type)
                     .arg(line.audit, line.input, line.seller, line.state, line.fixNo));
        // The operator is "op", the rows' default Input_Man and Co_Seller. So only row 3 (entered
        // by "other") and row 8 (sold by "other") fall to the own-data limits.
        TsOperator.Operator_Name = "op";
        TsOperator.P1 = TsOperator.P2 = TsOperator.P5 = TsOperator.P6 = true;
        // Records every right code asked and passes only codes in allowed. allowed starts as "CJ"
        // and tests add more as they need.
        bindings().rightCheck = [this](const QString& code) {
            asked << code;
            return allowed.contains(code);
        };
        registerSales();
    }
    ~QryOutMemoTest() override {
        // Resets the kinds, operator, parameters and bindings this fixture changes, so no later
        // test inherits them.
        TDBVar::openKinds() = {};
        TsOperator = {};
        TSysPara = TSysParaRecord{};
        resetBindings();
    }
    void exec(const QString& sql) { database.exec(sql); }

    std::unique_ptr<TQryOutMemo_F> open(QChar kind, const QString& caption = "销货明细查询") {
        // Sets the kind and the caption the next form takes, then builds it through the registered
        // factory and hands ownership to the caller.
        TDBVar::openKinds().OutKind = kind;
        TMVars::state().PendingCaption = caption;
        std::unique_ptr<ui::Form> made = bindings().forms.create("TQryOutMemo_F");
        return std::unique_ptr<TQryOutMemo_F>(static_cast<TQryOutMemo_F*>(made.release()));
    }
    static QList<int> listed(const TQryOutMemo_F& form) {
        // Sorted Order_IDs of QSearch, so the comparisons do not depend on the query's row order.
        QList<int> rows;
        for (int row = 0; row < form.QSearch.recordCount(); ++row)
            rows << form.QSearch.textAt(row, form.QSearch.fieldIndex("Order_ID")).toInt();
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    static void focus(TQryOutMemo_F& form, int order) {
        // Focuses the grid row whose record has this Order_ID. The ASSERT ends only this helper on
        // failure, not the calling test.
        for (int row = 0; row < form.dxDBGrid1->rowCount(); ++row) {
            if (form.QSearch.textAt(form.dxDBGrid1->recordAt(row), form.QSearch.fieldIndex("Order_ID"))
                    .toInt() == order)
                form.dxDBGrid1->setFocusedRow(row);
        }
        ASSERT_EQ(form.currentText("Order_ID"), QString::number(order));
    }
    QStringList boxes() const {
        // Texts of every message box shown so far; tests that expect none compare with an empty
        // list.
        QStringList texts;
        for (const auto& box : database.messages.port.shown)
            texts << box.text;
        return texts;
    }

    DocumentsDatabase database;
    QStringList asked;
    QStringList allowed = {"CJ"};
};

TEST_F(QryOutMemoTest, EachKindLetterListsItsBillTypeAndShowAllBillsListsEveryRow) {
    // Row 9 belongs to unit U2 and never appears. NAllPaper toggles from the kind's rows to every
    // row and back. Only kind 'Y' relabels the date box and the bill number column while filtered.
    const struct {
        char kind;
        QList<int> rows;
    } cases[] = {
        {'A', {1, 2, 3, 4, 5, 6, 7, 8, 10}},
        {'N', {1, 2, 3, 8, 10}},
        {'K', {4}},
        {'B', {5}},
        {'Y', {6}},
        {'D', {7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        auto form = open(QLatin1Char(c.kind));
        form->RunQuery();
        EXPECT_EQ(listed(*form), c.rows);
        form->NAllPaper->trigger();
        EXPECT_EQ(listed(*form), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 10}));
        EXPECT_EQ(form->cbDate->text(), "出库日期 从");
        form->NAllPaper->trigger();
        EXPECT_EQ(listed(*form), c.rows);
        EXPECT_EQ(form->cbDate->text(), c.kind == 'Y' ? "退货日期 从" : "出库日期 从");
        const int number = form->dxDBGrid1->columnOfField("OutBase_No");
        EXPECT_EQ(form->dxDBGrid1->column(number).caption, c.kind == 'Y' ? "退货单号" : "出库单号");
    }
    EXPECT_EQ(boxes(), QStringList());
}

TEST_F(QryOutMemoTest, ServiceLinesLeaveWithTheTickWhateverTheConditions) {
    auto form = open('N');
    EXPECT_TRUE(form->NFW->isChecked());
    // FixedWhere narrows the list to bill XS1, rows 1 and 2. Each NFW trigger reruns the query:
    // first without the service row 2, then with it again.
    form->FixedWhere = " and OutBase_No='XS1' ";
    form->NFW->trigger();
    EXPECT_EQ(listed(*form), QList<int>({1}));
    form->NFW->trigger();
    EXPECT_EQ(listed(*form), QList<int>({1, 2}));

    // With HideFWItem the tick is hidden and the service row 2 stays in the list.
    TSysPara.HideFWItem = "Y";
    auto hidden = open('N');
    EXPECT_FALSE(hidden->NFW->isVisible());
    hidden->RunQuery();
    EXPECT_EQ(listed(*hidden), QList<int>({1, 2, 3, 8, 10}));
}

TEST_F(QryOutMemoTest, OwnDataLimitsHoldAloneAndTogether) {
    const struct {
        bool vt;
        bool xf;
        QList<int> rows;
    } cases[] = {
        {false, false, {1, 2, 3, 8, 10}},
        {true, false, {1, 2, 8, 10}},
        {false, true, {1, 2, 3, 10}},
        {true, true, {1, 2, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vt << c.xf);
        TsOperator.VT = c.vt;
        TsOperator.XF = c.xf;
        auto form = open('N');
        form->RunQuery();
        EXPECT_EQ(listed(*form), c.rows);
        // 显示所有记录 keeps the limits.
        form->pmdxGrid->findChild<QAction*>("NViewAllRec")->trigger();
        // After NViewAllRec, row 3 (entered by "other") appears only without VT, and row 8 (sold
        // by "other") only without XF.
        EXPECT_EQ(listed(*form).contains(3), !c.vt);
        EXPECT_EQ(listed(*form).contains(8), !c.xf);
    }
}

TEST_F(QryOutMemoTest, TheCarNumberJoinsTheConditionsOnceWithoutAField) {
    // Kind '4' shows the car edit. btnAddCondi puts one condition into WhereList with no field
    // chosen, and bAppend reruns the query with the quote doubled in the LIKE pattern. No row has
    // that car number, so the list is empty.
    TSysPara.ProductKind = '4';
    auto form = open('A');
    ASSERT_FALSE(form->eCar_No->isHidden());
    EXPECT_FALSE(form->lCar_No->isHidden());
    form->cbDate->setChecked(false);
    form->eCar_No->setText("京A'1");
    form->btnAddCondi->click();
    form->bAppend->click();
    EXPECT_EQ(form->WhereList.texts(), QStringList({"并且 (车牌号 包含 京A'1)"}));
    EXPECT_TRUE(form->QSearch.sql().contains(" and (Car_No like '%京A''1%')"));
    EXPECT_EQ(listed(*form), QList<int>());

    // Kind '1' hides the car edit again.
    TSysPara.ProductKind = '1';
    auto other = open('A');
    EXPECT_TRUE(other->eCar_No->isHidden());
}

TEST_F(QryOutMemoTest, LinkedRowsWindowsListTheirRowsWhateverKindWasLeft) {
    // Rows 6 and 7, a return and a distribution, move to list 31. The linked window, opened while
    // the kind is 'N', must still list both by list and inbound number.
    exec("update aOutMemo set OutList_No=31 where Order_ID in (6, 7)");
    TDBVar::openKinds().OutKind = 'N';
    bool seen = false;
    // The window is modal, so the checks are queued into its event loop and close it at the end;
    // seen proves they ran.
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<TQryOutMemo_F*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        seen = true;
        EXPECT_EQ(window->windowTitle(), "药G1 关联出库信息");
        EXPECT_EQ(listed(*window), QList<int>({6, 7}));
        EXPECT_TRUE(window->btnLinkIn->isHidden());
        EXPECT_FALSE(window->NLinkIn->isVisible());
        EXPECT_FALSE(window->BtnOutmemo->isHidden());
        window->pmdxGrid->findChild<QAction*>("NViewAllRec")->trigger();
        EXPECT_EQ(listed(*window), QList<int>({6, 7}));
        window->close();
    });
    TDBVar::ShowLinkedOutboundRows("药G1", "31", "RK30");
    EXPECT_TRUE(seen);

    // By a caller's filter: no modify either, not even by a double click.
    seen = false;
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<TQryOutMemo_F*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        seen = true;
        EXPECT_EQ(listed(*window), QList<int>({1, 2}));
        EXPECT_TRUE(window->BtnOutmemo->isHidden());
        EXPECT_FALSE(window->NOutModify->isVisible());
        asked.clear();
        // The double click asks for no right at all in this window.
        window->dxDBGrid1->OnDblClick();
        EXPECT_EQ(asked, QStringList());
        window->close();
    });
    TDBVar::ShowOutboundRowsByFilter("药G1", " and OutBase_No='XS1' ");
    EXPECT_TRUE(seen);
    EXPECT_EQ(boxes(), QStringList());
}

TEST_F(QryOutMemoTest, ModifyAndAuditFollowTheFocusedRowsAuditState) {
    // Row 1 has no audit state, row 3 is 'V' and row 8 is 'D'. With auditing off even row 3 stays
    // modifiable.
    const struct {
        const char* name;
        bool auditing;
        int order;
        bool modify;
    } cases[] = {
        {"no auditing", false, 3, true},
        {"not audited", true, 1, true},
        {"passed", true, 3, false},
        {"needs none", true, 8, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSysPara.NeedAudit = c.auditing ? "Y" : "";
        auto form = open('A');
        EXPECT_EQ(form->btnAudit->isHidden(), !c.auditing);
        EXPECT_EQ(form->NAudit->isVisible(), c.auditing);
        form->RunQuery();
        focus(*form, c.order);
        EXPECT_EQ(form->BtnOutmemo->isEnabled(), c.modify);
        EXPECT_EQ(form->NOutModify->isEnabled(), c.modify);
        EXPECT_EQ(form->btnAudit->isEnabled(), c.auditing && c.modify);
        EXPECT_EQ(form->NAudit->isEnabled(), c.auditing && c.modify);
        // Browsing and printing stay open.
        EXPECT_TRUE(form->NOutView->isEnabled());
        EXPECT_TRUE(form->btnPrintOut->isEnabled());
        EXPECT_TRUE(form->NLinkIn->isEnabled());
        // On an open row the double click asks for "BY", and the audit button asks for "V8" when
        // auditing is on. On a locked row neither asks anything. Neither code is in allowed, so
        // both checks fail here.
        asked.clear();
        form->dxDBGrid1->OnDblClick();
        form->btnAudit->click();
        EXPECT_EQ(asked, c.modify ? QStringList(c.auditing ? QStringList{"BY", "V8"} : QStringList{"BY"})
                                  : QStringList());
    }

    auto empty = open('A');
    // FixedWhere " and 1=0 " guarantees an empty result, which must disable every row command.
    empty->FixedWhere = " and 1=0 ";
    empty->RunQuery();
    for (QAction* command : {empty->NOutView, empty->NOutModify, empty->NLinkIn, empty->NRemainNum})
        EXPECT_FALSE(command->isEnabled()) << command->objectName().toStdString();
    EXPECT_FALSE(empty->BtnOutmemo->isEnabled());
    EXPECT_FALSE(empty->btnPrintOut->isEnabled());
}

TEST_F(QryOutMemoTest, RepairLinksFollowTheRowsStateAndOrder) {
    // Only row 10 carries a Fix_No and CurState 'S'. On row 1 both items are disabled and their
    // triggers reach neither binding, so each list holds row 10's value once.
    TSysPara.ProductKind = '4';
    QStringList orders;
    QStringList settlements;
    bindings().linkedRepairOrder = [&orders](const QString& fixNo) { orders << fixNo; };
    bindings().linkedSettlement = [&settlements](const QString& billNo) { settlements << billNo; };
    allowed << "CX";
    auto form = open('A');
    form->RunQuery();
    focus(*form, 1);
    EXPECT_FALSE(form->NCarFix->isEnabled());
    EXPECT_FALSE(form->NSettle->isEnabled());
    form->NCarFix->trigger();
    form->NSettle->trigger();
    focus(*form, 10);
    EXPECT_TRUE(form->NCarFix->isEnabled());
    EXPECT_TRUE(form->NSettle->isEnabled());
    form->NCarFix->trigger();
    form->NSettle->trigger();
    EXPECT_EQ(orders, QStringList({"WX001"}));
    EXPECT_EQ(settlements, QStringList({"WX1"}));
}

TEST_F(QryOutMemoTest, EntriesGetTheFocusedRow) {
    QList<TDBVar::PrintRequest> prints;
    QList<TDBVar::SalesInvoiceEntryRequest> invoices;
    QStringList stores;
    QStringList pickerFilters;
    bindings().printDocument = [&prints](const TDBVar::PrintRequest& request) { prints << request; };
    bindings().salesInvoiceEntry = [this, &invoices](const TDBVar::SalesInvoiceEntryRequest& request) {
        invoices << request;
        exec("update aOutMemo set Invoice_No='FP8' where Order_ID=8");
        TDBVar::BillSaved = true;
    };
    bindings().itemInOutHistory = [&stores](const QString&, const QString&, const QString& store) {
        stores << store;
    };
    // Set before opening. Row 8 is bill XS3, from store 2 and sold by "other".
    TSysPara.SaleInvoiceNum = "Y";
    allowed << "WQ";
    auto form = open('N');
    form->RunQuery();
    focus(*form, 8);

    // The outbound slip goes out with no statement and mode 'V'; the settlement print carries the
    // current query's statement. Both name bill XS3.
    form->btnPrintOut->click();
    form->btnPrintBan->click();
    ASSERT_EQ(prints.size(), 2);
    EXPECT_EQ(prints[0].kind, "出库单");
    EXPECT_EQ(prints[0].baseSql, "");
    EXPECT_EQ(prints[0].billNo, "XS3");
    EXPECT_EQ(prints[0].mode, 'V');
    EXPECT_EQ(prints[1].kind, "结算单");
    EXPECT_EQ(prints[1].baseSql, form->QSearch.sql());
    EXPECT_EQ(prints[1].billNo, "XS3");

    // In/out history passes the focused row's store: 2 for row 8, then 1 for row 1.
    form->NInOutHis->trigger();
    focus(*form, 1);
    form->NInOutHis->trigger();
    EXPECT_EQ(stores, QStringList({"2", "1"}));

    focus(*form, 8);
    // The binding writes invoice FP8 to row 8 and sets BillSaved. The form then reads the list
    // again and keeps row 8 focused, so the new invoice number shows.
    TDBVar::BillSaved = true;
    form->NInvoiceNum->trigger();
    ASSERT_EQ(invoices.size(), 1);
    EXPECT_EQ(invoices[0].caption, "销售开票");
    EXPECT_EQ(invoices[0].goodsId, "G1");
    EXPECT_EQ(invoices[0].lineNo, "8");
    EXPECT_EQ(invoices[0].billNo, "XS3");
    EXPECT_EQ(invoices[0].unitPrice, "7.5");
    EXPECT_TRUE(invoices[0].entryAllowed);
    // Saved: the list is read again and stands on the same line.
    EXPECT_EQ(form->currentText("Order_ID"), "8");
    EXPECT_EQ(form->currentText("Invoice_No"), "FP8");
    EXPECT_EQ(boxes(), QStringList());
}

TEST_F(QryOutMemoTest, TheRowDeleteTakesTheFocusedLineOrSaysWhyNot) {
    exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U1', '总店')");
    // Stock record for list 30 / RK30 with 18 of 20 out. Deleting row 8 (quantity 2) takes its 2
    // back, leaving 16.
    exec("insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, StorePos_ID, In_Num, "
         "Out_Num, Back_Num) values ('U1', 30, 'RK30', 1, 'G1', 1, 20, 18, 0)");
    // The log row is dated by the server's day.
    TMVars::state().ServerDateText = "2008-03-05";
    allowed << "W1";
    auto form = open('A');
    form->RunQuery();
    // Row 4 is a transfer (type 2). The delete refuses it with a message that starts with the
    // bill-kind text, and the row stays listed.
    focus(*form, 4);
    database.messages.port.answer(ui::AnswerOk);
    form->NDelRow->trigger();
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_TRUE(boxes()[0].startsWith("单据种类为[")) << boxes()[0].toStdString();
    EXPECT_TRUE(listed(*form).contains(4));

    // The only line of its bill: the bill leaves the list, its stock goes back.
    focus(*form, 8);
    database.messages.port.answer(ui::AnswerYes);
    form->NDelRow->trigger();
    EXPECT_EQ(listed(*form), QList<int>({1, 2, 3, 4, 5, 6, 7, 10}));
    EXPECT_EQ(database.scalar("select count(*) from aOutMemo where OutBase_No='XS3'"), "0");
    EXPECT_EQ(database.scalar("select cast(Out_Num as integer) from aAuditor where List_No=30"), "16");
}

TEST(OutboundRowActions, TheSamePatternFilterAndTheBillListQuoteTheirValues) {
    // Each builder doubles a single quote inside a value, so 1'2 becomes '1''2'. The bill list
    // keeps a trailing comma after its last entry.
    EXPECT_EQ(sales::BuildSamePatternFilter("10片", "G1"),
              " and Material_Pattern = '10片' and Material_ID<>'G1' ");
    EXPECT_EQ(sales::BuildSamePatternFilter("1'2", "G'1"),
              " and Material_Pattern = '1''2' and Material_ID<>'G''1' ");
    EXPECT_EQ(sales::BuildBillNumberList({"XS1", "XS2"}), "'XS1','XS2',");
    EXPECT_EQ(sales::BuildBillNumberList({"X'S"}), "'X''S',");
    EXPECT_EQ(
        sales::BuildOutboundRowStoreSql("8", "XS3", "U1"),
        "select OStorePos_ID from aOutMemo where Order_ID='8' and OutBase_No='XS3' and ComUnit_ID='U1' ");
}

// The baseline shows everything a rule can show: repair shop with its own
// store, every switch on, every price right.
void showEverything() {
    // Starts from a default record, then sets kind '4' and every listed switch, with all four
    // rights held. OutMemoTax stays off, so clearing ViewOutTax alone hides the tax here.
    TSysPara = TSysParaRecord{};
    TSysPara.ProductKind = '4';
    TSysPara.DiscountWord = "折扣";
    for (QString* flag : {&TSysPara.SaleInvoiceNum,   &TSysPara.OutProtectMonth, &TSysPara.ScanBar,
                          &TSysPara.ViewPact,         &TSysPara.ViewHold,        &TSysPara.OBatchNo,
                          &TSysPara.Store_Fix,        &TSysPara.NeedAudit,       &TSysPara.ViewSeller,
                          &TSysPara.AgentSale,        &TSysPara.ViewChkMan,      &TSysPara.ViewKeepMan,
                          &TSysPara.ViewAccMan,       &TSysPara.OutReCheckMan,   &TSysPara.ViewTraffic,
                          &TSysPara.ViewReceiveMan,   &TSysPara.FourDir,         &TSysPara.ViewBatch_No,
                          &TSysPara.ViewValid_Date,   &TSysPara.ViewCreate_Date, &TSysPara.ViewBizType,
                          &TSysPara.ViewRow_Remark,   &TSysPara.CacuFitPrice,    &TSysPara.ProfitRidCard,
                          &TSysPara.ProfitRidInvoice, &TSysPara.ViewOutTax})
        *flag = "Y";
    TsOperator.P1 = TsOperator.P2 = TsOperator.P5 = TsOperator.P6 = true;
}

TEST_F(QryOutMemoTest, EachParameterAndRightHidesExactlyItsColumnsFieldsAndItems) {
    using Names = std::set<QString>;
    // What a form hides, by upper-cased field name or control name, compared against the
    // baseline's own sets.
    struct Shown {
        Names columns;  // hidden for good in the grid
        Names offered;  // hidden from the condition list
        Names controls; // hidden buttons, edits and items
    };
    const QStringList controls = {"NInvoiceNum", "NHoldNum",    "eCar_No",  "lCar_No", "NCarFix",
                                  "NSettle",     "btnPrintBan", "btnAudit", "NAudit",  "NFW"};
    // Opens a kind 'A' form, applies the column rules, and collects three sets: columns the system
    // hides, fields whose display label the condition list does not offer, and named controls that
    // are hidden.
    const auto hidden = [this, &controls] {
        auto form = open('A');
        form->SetColumnVisibility();
        Shown out;
        grid::DataGrid& grid = *form->dxDBGrid1;
        for (int at = 0; at < grid.columnCount(); ++at) {
            const grid::DataGridColumn& column = grid.column(at);
            // The database names its fields in capitals.
            const QString field = column.fieldName.toUpper();
            if (!column.visible && column.systemHidden())
                out.columns.insert(field);
            const QString label =
                form->QSearch.field(form->QSearch.fieldIndex(column.fieldName)).displayLabel;
            if (form->eField->findText(label) < 0)
                out.offered.insert(field);
        }
        for (const QString& name : controls) {
            auto* widget = form->findChild<QWidget*>(name);
            auto* action = form->findChild<QAction*>(name);
            // Each name is either a widget, checked with isHidden, or an action, checked with
            // isVisible.
            if (widget ? widget->isHidden() : !action->isVisible())
                out.controls.insert(name);
        }
        return out;
    };
    showEverything();
    const Shown base = hidden();
    // In the baseline only btnPrintBan is hidden among the controls. ReagentType_Name is hidden as
    // a column, while PRICE_NO is not.
    EXPECT_EQ(base.controls, Names({"btnPrintBan"}));
    EXPECT_TRUE(base.columns.count("REAGENTTYPE_NAME"));
    EXPECT_FALSE(base.columns.count("PRICE_NO"));

    const struct {
        const char* name;
        std::function<void()> change;
        Names fields;
        Names controls = {};
        // When set, the change hides only the column and keeps the field among the conditions, as
        // HideHandleMan does.
        bool columnOnly = false;
        // Controls the change brings back; Store_Fix cleared shows btnPrintBan.
        Names controlsShown = {};
    } cases[] = {
        {"PF6", [] { TSysPara.PF6 = "Y"; }, {"Score_Amt", "Leaguer_Card"}},
        {"SaleInvoiceNum", [] { TSysPara.SaleInvoiceNum = ""; }, {"InvoiceState"}, {"NInvoiceNum"}},
        {"OutProtectMonth", [] { TSysPara.OutProtectMonth = ""; }, {"Protect_Month"}},
        {"PF7", [] { TSysPara.PF7 = "Y"; }, {"Color_Name"}},
        {"ScanBar", [] { TSysPara.ScanBar = ""; }, {"Bar_No"}},
        {"ViewPact", [] { TSysPara.ViewPact = ""; }, {"Pact_No"}},
        {"ViewHold", [] { TSysPara.ViewHold = ""; }, {"Hold_No"}, {"NHoldNum"}},
        {"HideHandleMan", [] { TSysPara.HideHandleMan = "Y"; }, {"Out_Name"}, {}, true},
        {"OBatchNo", [] { TSysPara.OBatchNo = ""; }, {"OBat_No"}},
        {"HideAmtMode", [] { TSysPara.HideAmtMode = "Y"; }, {"AmtMode_Name"}},
        {"Store_Fix",
         [] { TSysPara.Store_Fix = ""; },
         {"Work_Man", "Settle_Date"},
         {},
         false,
         {"btnPrintBan"}},
        {"NeedAudit",
         [] { TSysPara.NeedAudit = ""; },
         {"Audit_Man", "Audit_Date", "Audit_State"},
         {"btnAudit", "NAudit"}},
        {"ViewSeller", [] { TSysPara.ViewSeller = ""; }, {"Co_Seller"}},
        {"AgentSale", [] { TSysPara.AgentSale = ""; }, {"IsAgentSale"}},
        {"ViewChkMan", [] { TSysPara.ViewChkMan = ""; }, {"Chk_Man"}},
        {"ViewKeepMan", [] { TSysPara.ViewKeepMan = ""; }, {"Keep_Man"}},
        {"ViewAccMan", [] { TSysPara.ViewAccMan = ""; }, {"Acc_Man"}},
        {"OutReCheckMan", [] { TSysPara.OutReCheckMan = ""; }, {"Check_Man"}},
        {"ViewTraffic", [] { TSysPara.ViewTraffic = ""; }, {"TrafficMode_Name", "Traffic_ToAmt"}},
        {"ViewReceiveMan", [] { TSysPara.ViewReceiveMan = ""; }, {"Receive_Man"}},
        {"FourDir", [] { TSysPara.FourDir = ""; }, {"MidType_Name"}},
        {"ViewBatch_No", [] { TSysPara.ViewBatch_No = ""; }, {"Batch_No"}},
        {"ViewValid_Date", [] { TSysPara.ViewValid_Date = ""; }, {"Valid_Date"}},
        {"ViewCreate_Date", [] { TSysPara.ViewCreate_Date = ""; }, {"Create_Date"}},
        {"ViewBizType", [] { TSysPara.ViewBizType = ""; }, {"oBizType_Name"}},
        {"ViewRow_Remark", [] { TSysPara.ViewRow_Remark = ""; }, {"Row_Remark"}},
        {"CacuFitPrice", [] { TSysPara.CacuFitPrice = ""; }, {"FitPrice"}},
        {"ProfitRidCard", [] { TSysPara.ProfitRidCard = ""; }, {"CardFee"}},
        {"ProfitRidInvoice", [] { TSysPara.ProfitRidInvoice = ""; }, {"InvoiceFee"}},
        {"ViewOutTax without OutMemoTax", [] { TSysPara.ViewOutTax = ""; }, {"Out_Tax"}},
        {"P2",
         [] { TsOperator.P2 = false; },
         {"Retail_Price", "Sell_Amt", "CurOut_Amt", "Out_UnitPrice", "CardFee", "InvoiceFee"}},
        {"P5", [] { TsOperator.P5 = false; }, {"Out_Agio"}},
        {"P6", [] { TsOperator.P6 = false; }, {"Profit_Amt"}},
        {"P1", [] { TsOperator.P1 = false; }, {"In_Amt", "Unit_Price"}},
        {"HideFWItem", [] { TSysPara.HideFWItem = "Y"; }, {}, {"NFW"}},
    };
    const auto upper = [](const Names& names) {
        Names out;
        for (const QString& name : names)
            out.insert(name.toUpper());
        return out;
    };
    const auto minus = [](const Names& a, const Names& b) {
        Names out;
        // std::set keeps its names sorted, as set_difference requires.
        std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(out, out.end()));
        return out;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        showEverything();
        c.change();
        const Shown now = hidden();
        // The newly hidden columns must equal the case's fields exactly. The last two checks make
        // sure nothing hidden in the baseline reappears, except controlsShown.
        EXPECT_EQ(minus(now.columns, base.columns), upper(c.fields));
        EXPECT_EQ(minus(now.offered, base.offered), c.columnOnly ? Names() : upper(c.fields));
        EXPECT_EQ(minus(now.controls, base.controls), c.controls);
        EXPECT_EQ(minus(base.columns, now.columns), Names());
        EXPECT_EQ(minus(base.controls, now.controls), c.controlsShown);
    }
    {
        SCOPED_TRACE("OutMemoTax alone keeps the tax");
        showEverything();
        // With OutMemoTax on, clearing ViewOutTax leaves every column as in the baseline.
        TSysPara.ViewOutTax = "";
        TSysPara.OutMemoTax = "Y";
        EXPECT_EQ(hidden().columns, base.columns);
    }
    {
        SCOPED_TRACE("a pharmacy: the repair parts go, the drug parts come");
        showEverything();
        TSysPara.ProductKind = '1';
        const Shown now = hidden();
        // Kind '1' hides the eight repair columns and the car controls, and shows ReagentType_Name
        // and MediFlow_Code, which kind '4' hides.
        EXPECT_EQ(minus(now.columns, base.columns),
                  upper({"CurState", "Car_Type", "Car_No", "Car_KM", "Fix_No", "DrawMate_Man", "Work_Man",
                         "Settle_Date"}));
        EXPECT_EQ(minus(base.columns, now.columns), upper({"ReagentType_Name", "MediFlow_Code"}));
        EXPECT_EQ(now.controls, Names({"eCar_No", "lCar_No", "NCarFix", "NSettle", "btnPrintBan"}));
    }
}

TEST_F(QryOutMemoTest, ShowingAllColumnsOrUntickingHiddenPricesKeepsRightsHiddenColumnsHidden) {
    const auto shown = [](TQryOutMemo_F& form, const char* field) {
        const int at = form.dxDBGrid1->columnOfField(field);
        return at >= 0 && form.dxDBGrid1->column(at).visible;
    };
    // With P2 cleared, NViewAllField and two NIsPrice toggles must leave Retail_Price, Sell_Amt,
    // Out_UnitPrice and CurOut_Amt hidden. In_Amt, FitPrice and Out_Agio follow the tick.
    TsOperator.P2 = false;
    TSysPara.CacuFitPrice = "Y";
    auto form = open('A');
    form->SetColumnVisibility();
    EXPECT_FALSE(shown(*form, "Retail_Price"));
    form->pmdxGrid->findChild<QAction*>("NViewAllField")->trigger();
    EXPECT_FALSE(shown(*form, "Retail_Price"));
    EXPECT_FALSE(shown(*form, "Out_UnitPrice"));
    EXPECT_TRUE(shown(*form, "In_Amt"));
    // Ticking hides every price column, including those P2 leaves alone; unticking brings back
    // only those.
    form->NIsPrice->trigger();
    for (const char* price : {"In_Amt", "FitPrice", "Out_Agio", "Retail_Price"})
        EXPECT_FALSE(shown(*form, price)) << price;
    form->NIsPrice->trigger();
    for (const char* price : {"In_Amt", "FitPrice", "Out_Agio"})
        EXPECT_TRUE(shown(*form, price)) << price;
    for (const char* price : {"Retail_Price", "Sell_Amt", "Out_UnitPrice", "CurOut_Amt"})
        EXPECT_FALSE(shown(*form, price)) << price;
}

TEST(QryOutMemoGoldenText, TheLineStatementWithItsConditionsEqualsItsGoldenFile) {
    SqlServerTexts sqlServer;
    std::map<QString, QString> texts;
    const QStringList conditions = {" and (PerOut_Date between '2008-03-01' and '2008-03-31')",
                                    " and (Car_No like '%京A''1%')"};
    // Three kind filters, each with a date range and a quoted car condition. Every text ends in a
    // newline to match its file.
    for (char kind : {'A', 'N', 'Y'}) {
        sales::OutMemoLineFilters filters;
        filters.outKind = QLatin1Char(kind);
        texts[QString("outmemo-lines-kind-") + kind] =
            BuildQueryWindowSql(sales::OutMemoLineBaseSql(), "U1", conditions, QString(),
                                sales::BuildOutMemoLineFilters(filters)) +
            "\n";
    }
    // The linked variant turns off the kind filter and the service rows. It adds a fixed where
    // with an already doubled quote and own-data limits for a name containing a quote.
    sales::OutMemoLineFilters linked;
    linked.outKind = 'N';
    linked.kindFiltered = false;
    linked.showServices = false;
    linked.fixedWhere = " and ComUnit_ID='U1' and outList_No='3' and OutInWare_No='RK''1' ";
    texts["outmemo-lines-linked-services-hidden-own-data"] =
        BuildQueryWindowSql(sales::OutMemoLineBaseSql(), "U1", {},
                            sales::BuildOutboundOwnDataLimits(true, true, "O'Neil"),
                            sales::BuildOutMemoLineFilters(linked)) +
        "\n";
    ExpectGoldenFiles("sales/qryoutmemo", texts);
}

} // namespace

// With ZQ_SHOT_DIR set, writes "outbound-line-query.png" there: every
// outbound line of the unit (run under a real display).
TEST_F(QryOutMemoTest, Shots) {
    // Skips without a folder; the shot needs a real display.
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    TSysPara.GoodsWord = "商品";
    TSysPara.OriginWord = "产地";
    TSysPara.DiscountWord = "折扣";
    std::unique_ptr<TQryOutMemo_F> form = open(QLatin1Char('A'));
    form->SetColumnVisibility();
    form->resize(1280, 720);
    form->show();
    // The query runs after show so the grab captures the filled grid.
    form->RunQuery();
    EXPECT_TRUE(form->grab().save(folder + "/outbound-line-query.png"));
}
