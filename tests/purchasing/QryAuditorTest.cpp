// The stock-in line query on a real database: the rows of each kind letter,
// the linked-rows window, the commands of the focused row, the columns of the
// parameters and rights, and the entries it hands rows to.

#include "purchasing/QryAuditor/QryAuditor.h"
#include "purchasing/QryAuditor/QryAuditorSql.h"
#include "purchasing/Register.h"

#include "core/grids/GridColumns.h"
#include "core/ports/Bindings.h"
#include "core/ports/FormRegistry.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/services/InvoiceServices.h"
#include "core/services/PrintServices.h"
#include "documents/BillEntry/BillEntryForm.h"
#include "documents/QueryWindow/QueryWindowSql.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/Layout.h"
#include "purchasing/InMemoFixture.h"
#include "shell/Menu/MainMenu.h"
#include "shell/Menu/Openers.h"

#include "support/GoldenFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One aAuditor row the fixture inserts. The defaults are goods G1, store 1, supplier S1, In_Num 5,
// no audit state and unit U1, so each entry in the table below spells out only the fields where it
// differs.
struct AuditorLot {
    int listNo;
    const char* billNo;
    int kind;
    const char* goods = "G1";
    int store = 1;
    const char* supplier = "S1";
    double in = 5;
    const char* audit = "NULL";
    const char* unit = "U1";
};

// Unit U1: an ordinary bill RK1 with a goods line and a service line, one
// in store 2 (RK2), a return, a transfer-in, a distribution-in, a zero lot,
// a stocktaking adjustment and opening stock; unit U2 one bill.
const AuditorLot auditorLots[] = {
    {1, "RK1", 1},
    {2, "TH1", 2, "G1", 1, "S1", -1},
    {3, "DR1", 3},
    {4, "PH1", 4},
    {5, "LZ1", 7, "G1", 1, ""},
    {6, "PD1", 8},
    {7, "QC1", 1, "G2", 1, "qch001"},
    {8, "RK1", 1, "FW01"},
    {9, "RK2", 1, "G1", 2},
    {10, "RK3", 1, "G1", 1, "S1", 5, "NULL", "U2"},
};

class QryAuditorTest : public testing::Test {
  protected:
    // Inserts the goods FW01 before any lot, so that lot 8, the service line, has a goods record
    // behind it.
    QryAuditorTest() {
        exec("insert into aMaterial (Material_ID, Material_Name) values ('FW01', '安装费')");
        // Each lot becomes one row with aOrder_ID 1, In_Date 2008-03-01, price 5, nothing out or
        // back, entered by "op". The in and audit values go into the SQL unquoted, so "NULL"
        // stores a real NULL and -1 stores a negative quantity. The two-argument arg fills both %3
        // and %4.
        for (const AuditorLot& lot : auditorLots)
            exec(QString("insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, "
                         "StorePos_ID, In_Date, In_Num, Out_Num, Back_Num, Audit_State, Unit_Price, "
                         "iBillType_ID, Supplier_Com, Input_Man) values ('%1', %2, '%3', 1, '%4', %5, "
                         "'2008-03-01', %6, 0, 0, %7, 5, %8, '%9', 'op')")
                     .arg(lot.unit)
                     .arg(lot.listNo)
                     .arg(lot.billNo, lot.goods)
                     .arg(lot.store)
                     .arg(lot.in)
                     .arg(lot.audit)
                     .arg(lot.kind)
                     .arg(lot.supplier));
        // Sets all three operator flags on every construction, so a test that clears one does not
        // affect the next test.
        TsOperator.P1 = TsOperator.P2 = TsOperator.P3 = true;
        // Every right a command asks for is recorded in asked, in order. Only the codes listed in
        // allowed are granted, so tests can check both which rights are requested and what a
        // refusal does.
        bindings().rightCheck = [this](const QString& code) {
            asked << code;
            return allowed.contains(code);
        };
        // Registers the purchasing forms that open() creates by name. It runs after the right
        // check is bound.
        registerPurchasing();
    }
    // The open kinds and the bindings are global, so both are cleared here to keep this test's
    // kind letter and stubs out of the next test.
    ~QryAuditorTest() override {
        TDBVar::openKinds() = {};
        resetBindings();
    }
    void exec(const QString& sql) { database.exec(sql); }

    // InKind and PendingCaption are set before the form is created so the new form picks them up.
    // The static_cast relies on the registry building a TQryAuditor_F for this name. Ownership
    // passes out of the generic pointer through release().
    std::unique_ptr<TQryAuditor_F> open(QChar kind, const QString& caption = "入库明细查询") {
        TDBVar::openKinds().InKind = kind;
        TMVars::state().PendingCaption = caption;
        std::unique_ptr<ui::Form> made = bindings().forms.create("TQryAuditor_F");
        return std::unique_ptr<TQryAuditor_F>(static_cast<TQryAuditor_F*>(made.release()));
    }
    // Reads List_No from the dataset, not from the grid, and sorts the result so the query's row
    // order never matters.
    static QList<int> listed(const TQryAuditor_F& form) {
        QList<int> rows;
        for (int row = 0; row < form.QSearch.recordCount(); ++row)
            rows << form.QSearch.textAt(row, form.QSearch.fieldIndex("List_No")).toInt();
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // Grid rows can be in a different order from dataset records, so recordAt maps each row back
    // to its record before comparing. If no row matches, the ASSERT fails; it returns only from
    // this helper, not from the test.
    static void focus(TQryAuditor_F& form, int listNo) {
        for (int row = 0; row < form.dxDBGrid1->rowCount(); ++row) {
            if (form.QSearch.textAt(form.dxDBGrid1->recordAt(row), form.QSearch.fieldIndex("List_No"))
                    .toInt() == listNo)
                form.dxDBGrid1->setFocusedRow(row);
        }
        ASSERT_EQ(form.currentText("List_No"), QString::number(listNo));
    }
    // Texts of every message box shown so far through the database's message port, in the order
    // they appeared.
    QStringList boxes() const {
        QStringList texts;
        for (const auto& box : database.messages.port.shown)
            texts << box.text;
        return texts;
    }
    // The linked-rows window while it runs modally, handed to the check.
    void whileModal(const std::function<void(TQryAuditor_F&)>& check, const std::function<void()>& open) {
        bool seen = false;
        // The zero-delay timer runs only once the modal window's own event loop is spinning inside
        // open(). Closing the window lets open() return. The seen flag catches a window that never
        // ran modally. The ASSERT inside the lambda leaves only the lambda.
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<TQryAuditor_F*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            seen = true;
            check(*window);
            window->close();
        });
        open();
        EXPECT_TRUE(seen);
    }

    // Supplies the rows and the message port; scripted answers are queued on that port and the
    // boxes are read back from it.
    InMemoDatabase database;
    QStringList asked;
    // The opener and delete rights stay refused unless a test allows them.
    QStringList allowed = {"EC", "Y2"};
};

// Row 10 belongs to unit U2 and appears in no case, so every list stays within unit U1. 'N' takes
// kinds 1 and 4 but drops row 7, whose supplier is qch001, and 'I' lists that row alone.
TEST_F(QryAuditorTest, EachKindLetterListsItsRowsAndShowAllBillsListsEveryRow) {
    const struct {
        char kind;
        QList<int> rows;
    } cases[] = {
        {'A', {1, 2, 3, 4, 5, 6, 7, 8, 9}}, // zero lots too: no kind filter at all
        {'N', {1, 4, 8, 9}},
        {'I', {7}},
        {'Y', {2}},
        {'T', {6}},
        {'3', {3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        auto form = open(QLatin1Char(c.kind));
        form->RunQuery();
        EXPECT_EQ(listed(*form), c.rows);
        const db::Dataset& rows = form->QSearch;
        // The amount field takes the shared amount format for every kind letter.
        EXPECT_EQ(rows.field(rows.fieldIndex("In_Amt")).displayFormat, TMVars::state().AmountFormat);
        // Show-all reruns the query itself and lists all nine U1 rows under the general date
        // caption. Triggering it again brings back the kind's own rows; only 'Y' has its own date
        // caption.
        form->NViewAllBill->trigger();
        EXPECT_EQ(listed(*form), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(form->cbDate->text(), "入库日期 从");
        form->NViewAllBill->trigger();
        EXPECT_EQ(listed(*form), c.rows);
        EXPECT_EQ(form->cbDate->text(), c.kind == 'Y' ? "退货日期 从" : "入库日期 从");
    }
    // None of the queries or toggles may raise a box.
    EXPECT_EQ(boxes(), QStringList());
}

TEST_F(QryAuditorTest, ServiceRowsLeaveWithTheTickUnlessTheSwitchHidesIt) {
    // The service tick starts checked. Triggering it reruns the query without row 8 (goods FW01),
    // and triggering it again brings that row back.
    auto form = open('N');
    EXPECT_TRUE(form->NFW->isChecked());
    form->NFW->trigger();
    EXPECT_EQ(listed(*form), QList<int>({1, 4, 9}));
    form->NFW->trigger();
    EXPECT_EQ(listed(*form), QList<int>({1, 4, 8, 9}));

    // With the hiding parameter on, the tick is not visible, yet row 8 still lists after a plain
    // query.
    TSysPara.HideFWItem = "Y";
    auto hidden = open('N');
    EXPECT_FALSE(hidden->NFW->isVisible());
    hidden->RunQuery();
    EXPECT_EQ(listed(*hidden), QList<int>({1, 4, 8, 9}));
}

TEST_F(QryAuditorTest, LinkedRowsWindowsShowTheirRowsWhateverKindWasLeftAndKeepThemOnShowAll) {
    // Kind 'Y' is left set on purpose; the linked window must ignore it and still list row 1,
    // which is of kind 1.
    TDBVar::openKinds().InKind = 'Y';
    whileModal(
        [](TQryAuditor_F& window) {
            EXPECT_EQ(window.windowTitle(), "药G1 关联入库信息");
            // Only list 1 is shown, not list 8 of the same bill RK1, so the row number given to
            // the window selects a single row.
            EXPECT_EQ(listed(window), QList<int>({1}));
            EXPECT_TRUE(window.btnLinkOut->isHidden());
            EXPECT_TRUE(window.btnRemainNum->isHidden());
            EXPECT_FALSE(window.NLinkOut->isVisible());
            EXPECT_FALSE(window.BtnInmemo->isHidden());
            // Both show-all commands keep the window on its own rows instead of widening it to the
            // whole unit.
            window.pmdxGrid->findChild<QAction*>("NViewAllRec")->trigger();
            EXPECT_EQ(listed(window), QList<int>({1}));
            window.NViewAllBill->trigger();
            EXPECT_EQ(listed(window), QList<int>({1}));
        },
        [] { TDBVar::ShowLinkedInboundRows("药G1", "1", "RK1"); });

    whileModal(
        [](TQryAuditor_F& window) {
            // The filter text is appended as given and selects rows of several kinds. The modify
            // entries are off here, unlike in the window opened by row.
            EXPECT_EQ(listed(window), QList<int>({2, 3, 4, 5, 6}));
            EXPECT_TRUE(window.BtnInmemo->isHidden());
            EXPECT_FALSE(window.NInModify->isVisible());
            window.pmdxGrid->findChild<QAction*>("NViewAllRec")->trigger();
            EXPECT_EQ(listed(window), QList<int>({2, 3, 4, 5, 6}));
        },
        [] { TDBVar::ShowInboundRowsByFilter("药G1", " and List_No between 2 and 6 "); });
    EXPECT_EQ(boxes(), QStringList());
}

TEST_F(QryAuditorTest, ModifyAndAuditFollowTheFocusedRow) {
    // Marks row 9 as passed, so the audit cases have one passed row to focus.
    exec("update aAuditor set Audit_State='V' where List_No=9");
    const struct {
        const char* name;
        bool auditing;
        int listNo;
        bool modify;
        bool audit;
    } cases[] = {
        {"a bill, no auditing", false, 1, true, false},
        {"a transfer-in, no auditing", false, 3, false, false},
        {"a distribution-in, no auditing", false, 4, false, false},
        {"not passed", true, 1, true, true},
        {"passed", true, 9, false, false},
        {"a transfer-in not passed", true, 3, false, true},
    };
    // Without auditing the audit button is hidden. Only the ordinary bill row can be modified.
    // With auditing, a row that has not passed can be audited, a transfer-in included, while a
    // passed row allows neither command. Print and browse stay on for any focused row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSysPara.Need_InAudit = c.auditing ? "Y" : "";
        auto form = open('A');
        EXPECT_EQ(form->btnAudit->isHidden(), !c.auditing);
        form->RunQuery();
        focus(*form, c.listNo);
        EXPECT_EQ(form->BtnInmemo->isEnabled(), c.modify);
        EXPECT_EQ(form->NInModify->isEnabled(), c.modify);
        EXPECT_EQ(form->btnAudit->isEnabled(), c.audit);
        EXPECT_EQ(form->NAudit->isEnabled(), c.audit);
        EXPECT_TRUE(form->btnPrintIn->isEnabled());
        EXPECT_TRUE(form->NInBrowse->isEnabled());
    }

    // No rows: every row command off.
    auto empty = open('A');
    // The fixed condition is appended to the statement and matches nothing, so no row is focused
    // and every row command goes off.
    empty->FixedWhere = " and 1=0 ";
    empty->RunQuery();
    EXPECT_FALSE(empty->BtnInmemo->isEnabled());
    EXPECT_FALSE(empty->btnLinkOut->isEnabled());
    EXPECT_FALSE(empty->NInBrowse->isEnabled());
    EXPECT_FALSE(empty->btnPrintIn->isEnabled());
}

TEST_F(QryAuditorTest, ServiceRowsAreIgnoredByModifyAndAudit) {
    TSysPara.Need_InAudit = "Y";
    auto form = open('A');
    form->RunQuery();
    // Row 8 is the service line and row 1 an ordinary line. For row 8 none of the four commands
    // asks for a right. For row 1 the button and the double click each ask "BZ", and the button
    // and the menu each ask "V7". These codes are not in allowed, so each command is refused and,
    // as the final check shows, no box appears.
    for (int listNo : {8, 1}) {
        focus(*form, listNo);
        asked.clear();
        form->BtnInmemo->click();
        form->dxDBGrid1->OnDblClick();
        form->btnAudit->click();
        form->NAudit->trigger();
        EXPECT_EQ(asked, listNo == 8 ? QStringList() : QStringList({"BZ", "BZ", "V7", "V7"})) << listNo;
    }
    EXPECT_EQ(boxes(), QStringList());
}

TEST_F(QryAuditorTest, HistoriesKeepToTheRowsStore) {
    QStringList stores;
    // Records only the store argument; row 9 is in store 2 and row 1 in store 1, giving "2" then
    // "1".
    bindings().itemInOutHistory = [&stores](const QString&, const QString&, const QString& store) {
        stores << store;
    };
    auto form = open('A');
    form->RunQuery();
    for (int listNo : {9, 1}) {
        focus(*form, listNo);
        form->NInOutHis->trigger();
    }
    EXPECT_EQ(stores, QStringList({"2", "1"}));
}

TEST_F(QryAuditorTest, ColumnsAndFieldsFollowTheParametersAndRights) {
    // A field missing from the grid, where columnOfField gives a negative index, counts as hidden.
    const auto shown = [](TQryAuditor_F& form, const char* field) {
        const int at = form.dxDBGrid1->columnOfField(field);
        return at >= 0 && form.dxDBGrid1->column(at).visible;
    };
    // Checks whether the label is offered in the condition field list. That list is separate from
    // the grid columns.
    const auto offered = [](TQryAuditor_F& form, const QString& label) {
        return form.eField->findText(label) >= 0;
    };
    {
        SCOPED_TRACE("everything allowed, parameters off");
        auto form = open('A');
        form->SetGridColumns();
        for (const char* field : {"Unit_Price", "In_Amt", "Remain_Amt", "Retail_Price", "Tax_Rate",
                                  "UnitPrice_Tax", "Invoice_No", "Out_Date", "Color_Name"})
            EXPECT_TRUE(shown(*form, field)) << field;
        for (const char* field : {"Batch_No", "Audit_State", "Bar_No", "StorePos_ID", "Supplier_Com",
                                  "HeadOutBase_No", "Gen_Name", "Pre_RetailPrice"})
            EXPECT_FALSE(shown(*form, field)) << field;
    }
    {
        SCOPED_TRACE("no cost right: the tax fields stay conditions, their columns go");
        // With P1 cleared, the cost columns go while batch, goods name and retail price show. The
        // first two labels stay offered as conditions and the third is no longer offered.
        TsOperator.P1 = false;
        TSysPara.ViewBatch_No = "Y";
        TSysPara.ProductKind = '5';
        auto form = open('A');
        form->SetGridColumns();
        for (const char* field : {"Unit_Price", "In_Amt", "Remain_Amt", "UnitPrice_Tax", "InTax_Amt"})
            EXPECT_FALSE(shown(*form, field)) << field;
        for (const char* field : {"Batch_No", "Gen_Name", "Retail_Price"})
            EXPECT_TRUE(shown(*form, field)) << field;
        EXPECT_TRUE(offered(*form, "含税单价"));
        EXPECT_TRUE(offered(*form, "单价"));
        EXPECT_FALSE(offered(*form, "入库金额"));
        EXPECT_TRUE(offered(*form, "商品名"));
        // Ticking the price switch twice brings back only what the rights allow.
        form->NHidePrice->trigger();
        EXPECT_FALSE(shown(*form, "Retail_Price"));
        form->NHidePrice->trigger();
        EXPECT_TRUE(shown(*form, "Retail_Price"));
        EXPECT_FALSE(shown(*form, "Unit_Price"));
        EXPECT_FALSE(shown(*form, "InTax_Amt"));
    }
}

TEST_F(QryAuditorTest, EntriesGetTheFocusedRowAndTheListsStatement) {
    QList<TDBVar::PrintRequest> prints;
    QList<TDBVar::StockRemainTableRequest> tables;
    QList<TDBVar::PurchaseInvoiceEntryRequest> invoices;
    // Each stub only records its request, so the test can check what the form passes to the entry.
    bindings().printDocument = [&prints](const TDBVar::PrintRequest& request) { prints << request; };
    bindings().printStockRemainTable = [&tables](const TDBVar::StockRemainTableRequest& request) {
        tables << request;
    };
    // The entry saves an invoice number on the row.
    bindings().purchaseInvoiceEntry = [this, &invoices](const TDBVar::PurchaseInvoiceEntryRequest& request) {
        invoices << request;
        exec("update aAuditor set Invoice_No='FP9' where List_No=9");
        TDBVar::BillSaved = true;
    };
    // The invoice parameter and the login date are set before the form opens; the login date comes
    // back as the stock table's report date.
    TSysPara.SaleInvoiceNum = "Y";
    TMVars::state().LoginDateText = "2008-03-05";
    auto form = open('N');
    // Limits the list to RK1 and RK2. Under 'N' that leaves rows 1, 8 and 9; row 9 is RK2 in store
    // 2.
    form->FixedWhere = " and InWare_No in ('RK1', 'RK2') ";
    form->RunQuery();
    ASSERT_EQ(listed(*form), QList<int>({1, 8, 9}));
    focus(*form, 9);

    form->btnPrintIn->click();
    form->NPrintOneLabel->trigger();
    ASSERT_EQ(prints.size(), 2);
    EXPECT_EQ(prints[0].kind, "入库单");
    // The bill print receives the list's exact current statement, fixed condition included,
    // together with the focused row's bill number.
    EXPECT_EQ(prints[0].baseSql, form->QSearch.sql());
    EXPECT_TRUE(prints[0].baseSql.contains(" and InWare_No in ('RK1', 'RK2') "));
    EXPECT_EQ(prints[0].billNo, "RK2");
    EXPECT_EQ(prints[0].mode, 'V');
    EXPECT_EQ(prints[1].kind, "价签");
    // The single label is printed from the goods view, keyed by the focused row's goods.
    EXPECT_EQ(prints[1].baseSql, "select * from V_aMaterial where Material_ID='G1' ");
    EXPECT_EQ(prints[1].mode, 'V');

    form->btnRemainNum->click();
    ASSERT_EQ(tables.size(), 1);
    EXPECT_EQ(tables[0].storeName, "");
    EXPECT_EQ(tables[0].reportMan, "");
    EXPECT_EQ(tables[0].reportDate, "2008-03-05");
    // The stock table is limited to the form's unit, and rows whose in and out quantities net to
    // zero are left out.
    EXPECT_EQ(tables[0].extraWhere, " and a.ComUnit_ID = 'U1' ");
    EXPECT_EQ(tables[0].having, " having sum(a.In_Num-a.Out_Num)<>0 ");
    EXPECT_TRUE(tables[0].noRowsMessage);
    EXPECT_FALSE(tables[0].forceOwnNumbers);

    TDBVar::BillSaved = true;
    form->NInvoice->trigger();
    ASSERT_EQ(invoices.size(), 1);
    EXPECT_EQ(invoices[0].caption, "采购开票");
    EXPECT_EQ(invoices[0].goodsId, "G1");
    EXPECT_EQ(invoices[0].listNo, "9");
    EXPECT_EQ(invoices[0].billNo, "RK2");
    // The price is passed as the row's stored text, 5, not reformatted.
    EXPECT_EQ(invoices[0].unitPrice, "5");
    EXPECT_TRUE(invoices[0].lookUpSupplier);
    // Saved: the list is read again and stands on the same row.
    EXPECT_EQ(form->currentText("List_No"), "9");
    EXPECT_EQ(form->currentText("Invoice_No"), "FP9");
    EXPECT_EQ(boxes(), QStringList());

    // With the stubs dropped and every right granted, each of the four entries shows one
    // not-installed box. Each box is answered by one of the four queued Ok's.
    resetBindings();
    registerPurchasing();
    bindings().rightCheck = [](const QString&) { return true; };
    for (int i = 0; i < 4; ++i)
        database.messages.port.answer(ui::AnswerOk);
    form->btnPrintIn->click();
    form->NPrintOneLabel->trigger();
    form->btnRemainNum->click();
    form->NInvoice->trigger();
    EXPECT_EQ(boxes(), QStringList(4, "此功能尚未安装"));
}

TEST_F(QryAuditorTest, TheRowDeleteRemovesTheFocusedLineOrSaysWhyNot) {
    // Adds the delete right to the granted codes for this test only.
    allowed << "W0";
    auto form = open('A');
    form->RunQuery();
    focus(*form, 3);
    database.messages.port.answer(ui::AnswerOk);
    // Row 3 is a transfer-in. Its delete is refused with a single box naming the bill kind, and
    // the row stays listed.
    form->NDelRow->trigger();
    EXPECT_EQ(boxes(), QStringList({"单据种类为[调拨入库单]的不能删除"}));
    EXPECT_TRUE(listed(*form).contains(3));

    focus(*form, 9);
    database.messages.port.answer(ui::AnswerYes);
    // After a Yes, row 9 is gone both from the table and from the list, which is read again.
    form->NDelRow->trigger();
    EXPECT_EQ(listed(*form), QList<int>({1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(database.scalar("select count(*) from aAuditor where List_No=9"), "0");
}

// With ZQ_SHOT_DIR set, writes "line-query.png" there (run under a real
// display).
TEST_F(QryAuditorTest, Shots) {
    // Without the folder the test is skipped rather than failing.
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    // Store names are inserted so the store columns have names to show.
    exec("insert into aStorePos (ComUnit_ID, StorePos_ID, StorePos_Name) values ('U1', '1', '总库')");
    exec("insert into aStorePos (ComUnit_ID, StorePos_ID, StorePos_Name) values ('U1', '2', '门店库')");
    TSysPara.GoodsWord = "商品";
    TSysPara.OriginWord = "产地";
    auto form = open('A', "进货明细查询");
    form->SetGridColumns();
    form->resize(1280, 600);
    form->show();
    form->RunQuery();
    focus(*form, 1);
    // Lets pending layout and paint events run before the grab.
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->grab().save(folder + "/line-query.png"));
}

TEST(QryAuditorGoldenText, EverySearchEqualsItsGoldenFile) {
    // Kept alive for the whole test so that every statement is built in its SQL Server form.
    SqlServerTexts sqlServer;
    std::map<QString, QString> texts;
    // The doubled quote inside the like condition checks that the condition text passes into the
    // statement unchanged.
    const QStringList conditions = {" and (In_Date between '2008-03-01' and '2008-03-31')",
                                    " and Material_Name like '%阿''司%'"};
    for (char kind : {'A', 'N', 'I', 'Y', 'T', '3'}) {
        purchasing::AuditorFilters filters;
        filters.inKind = QLatin1Char(kind);
        texts[QString("auditor-kind-") + kind] =
            BuildQueryWindowSql(purchasing::AuditorBaseSql(), "U1", conditions, QString(),
                                purchasing::BuildAuditorFormFilters(filters)) +
            "\n";
    }
    purchasing::AuditorFilters linked;
    linked.inKind = 'Y';
    linked.kindFiltered = false;
    linked.showServices = false;
    // This goes into the fixed condition with its bill number's quote already doubled. Kind
    // filtering and service rows are switched off here, and the own-rows limit is built for a name
    // containing a quote.
    linked.fixedWhere = " and ComUnit_ID='U1' and List_No='3' and InWare_No='RK''1' ";
    texts["auditor-linked-services-hidden-own-rows"] =
        BuildQueryWindowSql(purchasing::AuditorBaseSql(), "U1", {},
                            purchasing::BuildOwnRowsLimit(true, "O'Neil"),
                            purchasing::BuildAuditorFormFilters(linked)) +
        "\n";
    // Each text above is compared with its golden file under purchasing/auditor, keyed by the map
    // name.
    ExpectGoldenFiles("purchasing/auditor", texts);
}

} // namespace
