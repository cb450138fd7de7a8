// The document openers on the stand-in forms made from the opener tables:
// the tables themselves, the shared frame, the guards, the captions and modes,
// and the line fills of stock-in and outbound bills on small fixtures.

#include "documents/BillEntry/Openers.h"

#include "core/ports/MainWindowPort.h"
#include "core/records/Operator.h"
#include "documents/BillEntry/OpenerFrame.h"
#include "documents/DocumentsFixture.h"
#include "documents/Register.h"
#include "documents/StandInForm.h"
#include "platform/db/Dataset.h"
#include "platform/grid/DataGrid.h"
#include "shell/rights/Rights.h"
#include "support/EntryFormContract.h"
#include "support/ScriptedMessages.h"
#include "support/TempWorkstation.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest-spi.h>

#include <functional>

namespace {

using Opener = void (*)(db::Dataset&, grid::DataGrid*, QChar);

// Each test gets a fresh documents database and a scripted message port. The constructor resets
// the global operator, the system parameters, BillSaved and the StandInForm counters, so the cases
// inside one test must reset whatever they change themselves.
struct OpenersFixture : testing::Test {
    // Built from the group passed to the constructor; RepairOpeners and DrugOpeners pass Repair
    // and Drug, and everything else uses General.
    DocumentsDatabase db;
    // Records every box shown (kind and text) and hands out the queued answers in turn, so a test
    // queues its answers before it calls an opener.
    ScriptedMessagesScope messages;

    explicit OpenersFixture(testdb::Group group = testdb::Group::General) : db(group) {
        // registerAll makes the form classes build as StandInForm. created is zeroed so a test can
        // tell whether a form was built at all, and whileShown is cleared so no hook from an
        // earlier test runs.
        StandInForm::registerAll();
        StandInForm::created() = 0;
        StandInForm::whileShown() = nullptr;
        // Rights are read through shell::checkOperatorRight, so an opener sees a right only after
        // grant has put a sGroupPower row in for group G1.
        bindings().rightCheck = shell::checkOperatorRight;
        // Operator OP in group G1. The fixture rows default Input_Man to 'OP', so own-data checks
        // pass unless a case enters a row as someone else.
        TsOperator = {};
        TsOperator.Operator_ID = "OP";
        TsOperator.Operator_Name = "OP";
        TsOperator.Group_ID = "G1";
        TSysPara = {};
        TDBVar::BillSaved = false;
        // The bill types 1, 3 and 4 are upserted with "matching", so a database that already holds
        // them gets no duplicate. Stock-in lines default to type 1, and the guard cases put 3 and
        // 4 on RK3 and RK4.
        const QString type = "update or insert into ciBillType (iBillType_ID, iBillType_Name) values ";
        db.exec(type + "(1, '入库单') matching (iBillType_ID)");
        db.exec(type + "(3, '调拨入库单') matching (iBillType_ID)");
        db.exec(type + "(4, '配货入库单') matching (iBillType_ID)");
    }
    // TsOperator, TSysPara and BillSaved are globals shared by every test in the binary, so they
    // are cleared here as well as in the constructor.
    ~OpenersFixture() override {
        StandInForm::whileShown() = nullptr;
        TsOperator = {};
        TSysPara = {};
        TDBVar::BillSaved = false;
    }

    // Adds one right for group G1, with the code quoted by db::quote. The tests that grant per
    // case delete sGroupPower between cases so rights do not pile up.
    void grant(const QString& code) {
        db.exec("insert into sGroupPower (Group_ID, Function_ID) values ('G1', " + db::quote(code) + ")");
    }

    // One stock-in line; the columns that vary go in as a column list and
    // values.
    // A row of a table from default columns and values, with the columns
    // given replacing or joining them.
    void insertRow(const QString& table, QStringList names, QStringList given, const QString& columns,
                   const QString& values) {
        // columns and values are split on exactly ", " and paired by index, so the two lists must
        // have the same length and no single value may contain ", ". Empty strings add nothing
        // because of SkipEmptyParts.
        const QStringList more = columns.split(", ", Qt::SkipEmptyParts);
        const QStringList moreValues = values.split(", ", Qt::SkipEmptyParts);
        for (int i = 0; i < more.size(); ++i) {
            // A name already among the defaults has its value replaced; any other name is
            // appended. For example, "Out_Num" / "2" replaces the default "0", while "Should_Amt,
            // Real_Amt" / "100, 87.5" adds two columns.
            const int at = names.indexOf(more[i]);
            if (at >= 0)
                given[at] = moreValues[i];
            else {
                names << more[i];
                given << moreValues[i];
            }
        }
        // Values go into the SQL as raw text, so string values carry their own quotes (as in
        // "'qch001'"), and numbers or expressions such as 0.1e0+0.2e0 go in bare.
        db.exec("insert into " + table + " (" + names.join(", ") + ") values (" + given.join(", ") + ")");
    }

    // One aAuditor line of bill no. Defaults: unit U1, material M1, store 1, dated 2008-03-01, 10
    // in at price 5, supplier S1, bill type 1, entered by OP, audit state 'I'.
    void stockInLine(const QString& no, int listNo, const QString& columns = {}, const QString& values = {}) {
        insertRow("aAuditor",
                  {"ComUnit_ID", "List_No", "InWare_No", "aOrder_ID", "Material_ID", "StorePos_ID", "In_Date",
                   "In_Num", "Out_Num", "Back_Num", "Unit_Price", "Supplier_Com", "iBillType_ID", "Input_Man",
                   "Audit_State"},
                  {"'U1'", QString::number(listNo), db::quote(no), "1", "'M1'", "1", "'2008-03-01'", "10",
                   "0", "0", "5", "'S1'", "1", "'OP'", "'I'"},
                  columns, values);
    }

    // One aOutMemo line of bill no, with order used as both Order_ID and RowNo. Defaults: one M1
    // out of store 1 at price 8 (retail 10), 50 owed and 20 paid, batch B1, client type '00', bill
    // type 1, entered by OP.
    void outLine(const QString& no, int order, const QString& columns = {}, const QString& values = {}) {
        insertRow("aOutMemo",
                  {"ComUnit_ID", "Order_ID", "OutBase_No", "RowNo", "Material_ID", "OStorePos_ID",
                   "PerOut_Num", "PerOut_Date", "oBillType_ID", "Input_Man", "OShould_Amt", "OReal_Amt",
                   "Batch_No", "Out_UnitPrice", "Retail_Price", "ClientType_ID"},
                  {"'U1'", QString::number(order), db::quote(no), QString::number(order), "'M1'", "1", "1",
                   "'2008-03-02'", "1", "'OP'", "50", "20", "'B1'", "8", "10", "'00'"},
                  columns, values);
    }

    // The caller's dataset over a view, on the first row of the number.
    db::Dataset caller(const QString& view, const QString& numberColumn, const QString& number,
                       const QString& order = {}) {
        // Opens every U1 row of the view, sorted by the number column unless an order is given. It
        // then walks forward to the first row whose number matches exactly and case-sensitively.
        // With no match the dataset is left at eof, which GuardsRefuseBeforeAnyFormExists asserts
        // against.
        db::Dataset query;
        EXPECT_TRUE(TMVars::OpenQuery(query, "select * from " + view + " where ComUnit_ID='U1' order by " +
                                                 (order.isEmpty() ? numberColumn : order)));
        while (!query.eof() && query.text(numberColumn) != number)
            query.next();
        return query;
    }

    // Runs the opener; what the form showed, or an empty text when it did not
    // open.
    QString open(
        Opener opener, db::Dataset& query, QChar mode,
        const std::function<QString(StandInForm&)>& look = [](StandInForm& f) {
            // The default look gives the caption, a bar, and the EditMode character the form ran
            // in.
            return f.windowTitle() + "|" + QString(f.EditMode);
        }) {
        // seen stays empty when the opener refuses or fails before it shows the form, because the
        // hook runs only while a form is shown. That empty text is what the guard tests check for.
        QString seen;
        StandInForm::whileShown() = [&](StandInForm& form) { seen = look(form); };
        // No grid is passed, so these runs have no grid to refocus after a save.
        opener(query, nullptr, mode);
        return seen;
    }

    // Finds the column of StringGrid1 by name, then reads the given row. The tests read the lines
    // from row 1 up.
    static QString cell(StandInForm& form, const QString& column, int row) {
        return form.grid("StringGrid1")->cell(form.gridColumn("StringGrid1", column), row);
    }
    // A column the opener hides reads as -1 here, as in the expectations without P1, P2 or P5. A
    // column left shown reads 64 or whatever width the opener set.
    static int width(StandInForm& form, const QString& column) {
        return form.grid("StringGrid1")->colWidth(form.gridColumn("StringGrid1", column));
    }
    // The named control must be a QWidget, and text below needs a QLineEdit; otherwise the
    // qobject_cast yields null.
    static bool enabled(StandInForm& form, const QString& name) {
        return qobject_cast<QWidget*>(form.control(name))->isEnabled();
    }
    static QString text(StandInForm& form, const QString& name) {
        return qobject_cast<QLineEdit*>(form.control(name))->text();
    }
};

// Collects the distinct form classes named by opener::contracts() and checks each against
// ExpectEntryFormContract. It then rebuilds TInMemo_F without one control and without one grid
// column, and expects the contract check to report each of them.
TEST_F(OpenersFixture, TheStandInsKeepTheContractAndOneMissingNameBreaksIt) {
    QStringList formClasses;
    // Several contracts share a form class, so each class is checked once.
    for (const opener::Contract& contract : opener::contracts())
        if (!formClasses.contains(contract.formClass))
            formClasses << contract.formClass;
    EXPECT_EQ(formClasses.size(), 15);
    for (const QString& formClass : formClasses) {
        // SCOPED_TRACE names the class in any failure raised inside ExpectEntryFormContract.
        SCOPED_TRACE(formClass.toStdString());
        ExpectEntryFormContract(formClass);
    }
    // Re-adding TInMemo_F replaces its factory for the rest of this test. The next fixture's
    // registerAll call registers the forms again.
    bindings().forms.add({"TInMemo_F"},
                         [] { return std::make_unique<StandInForm>("TInMemo_F", "eInRemark"); });
    // From gtest-spi: passes only when the statement raises exactly one nonfatal failure whose
    // message contains the given text.
    EXPECT_NONFATAL_FAILURE(ExpectEntryFormContract("TInMemo_F"), "eInRemark is missing");
    bindings().forms.add({"TInMemo_F"},
                         [] { return std::make_unique<StandInForm>("TInMemo_F", "colOldIn_Price"); });
    EXPECT_NONFATAL_FAILURE(ExpectEntryFormContract("TInMemo_F"), "column colOldIn_Price");
}

// A dataset that was never opened (mode '0') and an open dataset with no rows (mode 'E') both
// return without building a form or showing a box.
TEST_F(OpenersFixture, AClosedOrEmptyDatasetOpensNothing) {
    db::Dataset closed;
    TDBVar::OpenStockInBill(closed, nullptr, '0');
    db::Dataset empty;
    ASSERT_TRUE(TMVars::OpenQuery(empty, "select * from V_aAuditor where ComUnit_ID='U1'"));
    TDBVar::OpenStockInBill(empty, nullptr, 'E');
    EXPECT_EQ(StandInForm::created(), 0);
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

// The opener's instance is a child window under the class name that the
// frame owns: closing it frees nothing behind the frame's back and takes no
// open window's name off the list.
TEST_F(OpenersFixture, TheModalInstanceCarriesTheClassNameAndStaysOwnedByTheFrame) {
    stockInLine("RK1", 1);
    // A ChildForm registered under another name checks that the modal run leaves the register's
    // entries alone.
    ChildForm listed("InMemoNew_F");
    TMVars::RegisterChildForm(&listed);
    db::Dataset query = caller("V_aAuditor", "InWare_No", "RK1");
    EXPECT_EQ(open(TDBVar::OpenStockInBill, query, '0',
                   [](StandInForm& form) {
                       return form.instanceName() + "|" +
                              QString::number(form.testAttribute(Qt::WA_DeleteOnClose));
                   }),
              "TInMemo_F|0");
    // After the run the registered window is still found under its name.
    EXPECT_EQ(TMVars::FindChildForm("InMemoNew_F"), &listed);
    // Removes the name registered here so it does not outlast the test.
    TMVars::RemoveOpenFormName("InMemoNew_F");
}

// resetBindings drops the registered forms, so TInMemo_F cannot be built. The opener shows one
// Info box, answered by the queued Ok, and nothing else.
TEST_F(OpenersFixture, AFormNotYetBuiltGivesOneBoxAndNothingElse) {
    resetBindings();
    stockInLine("RK1", 1);
    db::Dataset query = caller("V_aAuditor", "InWare_No", "RK1");
    messages.port.answer(ui::AnswerOk);
    TDBVar::OpenStockInBill(query, nullptr, '0');
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind, "Info");
}

TEST_F(OpenersFixture, LinesThatFailToOpenShowNoWindowAndLeaveNoForm) {
    stockInLine("RK1", 1);
    db::Dataset query;
    // The caller's row is read straight from aAuditor, with a literal iBillType_Name, so the row
    // exists even once the view is gone.
    ASSERT_TRUE(TMVars::OpenQuery(query, "select a.*, 'x' as iBillType_Name from aAuditor a"));
    // With V_aAuditor dropped, the opener's own reading of the bill's lines fails after the form
    // has been built.
    db.exec("drop view V_aAuditor");
    messages.port.answer(ui::AnswerOk);
    EXPECT_EQ(open(TDBVar::OpenStockInBill, query, '0'), "");
    // A created count of 1 with an empty seen means the form was made but never shown. The loop
    // below checks that no BillEntryForm is left as a top-level widget.
    EXPECT_EQ(StandInForm::created(), 1);
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind, "Error");
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<BillEntryForm*>(widget));
}

// After the modal run a bill "AA0" is added in front; the caller's list is
// re-opened only after a save, and then sits on the number it opened.
struct RelocationCase {
    // Shown by SCOPED_TRACE when a case fails.
    const char* name;
    // The bill number the caller's dataset sits on before the opener runs.
    QString openOn;
    // The value the whileShown hook gives BillSaved, standing for a save or a cancel during the
    // run.
    bool saved;
    QString renameTo; // the number changed during the run
    // Row count after the run: 4 means the caller's dataset was not reopened, and 5 means it was
    // reopened and includes AA0.
    int rowsAfter;
    QString numberAfter;
};

// The bills sort as AA0, AB1, RK1, RK2, ab1. When RK2 is renamed RK9, re-opening cannot find RK2
// and the dataset stays on its first row, AA0. In the last case ab1 is found as it is and not
// taken for AB1.
const RelocationCase relocationCases[] = {
    {"Cancel does not refresh", "RK2", false, {}, 4, "RK2"},
    {"a save relocates", "RK2", true, {}, 5, "RK2"},
    {"a changed number stays where re-opening put it", "RK2", true, "RK9", 5, "AA0"},
    {"letter case counts", "ab1", true, {}, 5, "ab1"},
};

TEST_F(OpenersFixture, AfterTheRunTheCallersListFollowsTheSave) {
    for (const RelocationCase& c : relocationCases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same four bills.
        db.exec("delete from aAuditor");
        int listNo = 1;
        for (const QString no : {"AB1", "RK1", "RK2", "ab1"})
            stockInLine(no, listNo++);
        db::Dataset query = caller("V_aAuditor", "InWare_No", c.openOn);
        // The grid is bound to the caller's dataset so the opener can move its focus. After a save
        // the focused record must match the dataset's record.
        grid::DataGrid grid;
        grid.setDataset(&query);
        // Runs while the form is shown modally: it adds bill AA0 (list 9), optionally renames RK2,
        // and sets BillSaved as a save or a cancel would.
        StandInForm::whileShown() = [&](StandInForm&) {
            stockInLine("AA0", 9);
            if (!c.renameTo.isEmpty())
                db.exec("update aAuditor set InWare_No=" + db::quote(c.renameTo) + " where InWare_No='RK2'");
            TDBVar::BillSaved = c.saved;
        };
        TDBVar::OpenStockInBill(query, &grid, '0');
        EXPECT_EQ(query.recordCount(), c.rowsAfter);
        EXPECT_EQ(query.text("InWare_No"), c.numberAfter);
        if (c.saved) {
            EXPECT_EQ(grid.focusedRecord(), query.recNo());
        }
    }
}

// The documents of the guard and caption tables.
void fillDocuments(OpenersFixture& f) {
    f.stockInLine("RK1", 1, "Should_Amt, Real_Amt", "100, 87.5");
    f.stockInLine("RK2", 2, "Supplier_Com", "'qch001'");
    f.stockInLine("RK3", 3, "iBillType_ID", "3");
    f.stockInLine("RK4", 4, "iBillType_ID", "4");
    f.stockInLine("RK5", 5, "Should_Amt, Real_Amt", "100, 100");
    // 0.1 + 0.2 - 0.3 leaves 5.5e-17 in floating arithmetic.
    f.stockInLine("RK6", 6, "Should_Amt, Real_Amt", "0.1e0+0.2e0, 0.3e0");
    f.stockInLine("RK7", 7, "Should_Amt, Real_Amt", "100, 10");
    f.stockInLine("RK8", 8, "Input_Man, Should_Amt", "'OTHER', 100");
    f.db.exec(
        "insert into aSupplierPay (ComUnit_ID, ListNo, InListNo, pReal_Amt) values ('U1', 1, 'RK7', 10)");
    // Receipt HZ1 and order DD1 are both entered by OTHER in state 'N', for the own-data cases.
    f.db.exec("insert into aReceipt (ComUnit_ID, List_No, Receipt_No, Material_ID, In_Num, Input_Man, "
              "Receipt_State, StorePos_ID) values ('U1', 1, 'HZ1', 'M1', 5, 'OTHER', 'N', 1)");
    f.db.exec("insert into aIndent (ComUnit_ID, List_No, InDent_No, Material_ID, In_Num, Input_Man, "
              "Indent_State, StorePos_ID) values ('U1', 1, 'DD1', 'M1', 5, 'OTHER', 'N', 1)");
    const QString out =
        "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Material_ID, OStorePos_ID, "
        "PerOut_Num, PerOut_Date, oBillType_ID, Input_Man, OShould_Amt, OReal_Amt, CurState) values ";
    // XS1 is a bill still owed (50 due, 0 paid), TH1 is a type 4 bill with a negative quantity and
    // amount, and WX1 has CurState 'S' for the repair settlement cases.
    f.db.exec(out + "('U1', 1, 'XS1', 1, 'M1', 1, 1, '2008-03-02', 1, 'OP', 50, 0, 'L')");
    f.db.exec(out + "('U1', 2, 'TH1', 1, 'M1', 1, -1, '2008-03-02', 4, 'OP', -5, 0, 'L')");
    f.db.exec(out + "('U1', 3, 'WX1', 1, 'M1', 1, 1, '2008-03-02', 1, 'OP', 50, 0, 'S')");
}

// What a case opens: the opener, plus the view and number column that caller uses to place the
// dataset.
struct Target {
    Opener opener;
    const char* view;
    const char* numberColumn;
};

// receipt and receiptToStock share a view, as do order and orderToStock; only the opener differs.
const Target stockIn{TDBVar::OpenStockInBill, "V_aAuditor", "InWare_No"};
const Target receipt{TDBVar::OpenSupplierReceipt, "V_aReceipt", "Receipt_No"};
const Target receiptToStock{TDBVar::OpenSupplierReceiptForStockIn, "V_aReceipt", "Receipt_No"};
const Target order{TDBVar::OpenPurchaseOrder, "V_aInDent", "InDent_No"};
const Target orderToStock{TDBVar::OpenPurchaseOrderForStockIn, "V_aInDent", "InDent_No"};
const Target outBill{TDBVar::OpenStockOutBill, "V_aOutMemo", "OutBase_No"};

struct GuardCase {
    const char* name;
    Target target;
    QString number;
    QChar mode;
    // Runs after the per-case reset, to add rights or set system parameters.
    std::function<void(OpenersFixture&)> setUp;
    // Box answers queued in order. A case that asks a question first queues its reply before the
    // Ok for the box that follows.
    QList<int> answers;
    QString box; // "Kind:text", or "opens"
};

// Expected last boxes shared by several cases, each written as kind, colon, text.
const QString ownData = "Warning:对不起，权限不够，您只能操作以您身份录入的数据！";
const QString noRight = "Info:权限不够，请与超级管理员联系！";
const QString settled = "Warning:帐已结清，不能修改！";
const QString accounted = "Info:此单据已被财务结算，不能修改！";
const auto none = [](OpenersFixture&) {};
// With AccDefAmt "Y", a bill that already has payments or receipts applied is refused in modify
// and special-items modes.
const auto accDefAmt = [](OpenersFixture&) { TSysPara.AccDefAmt = "Y"; };
// The own-data cases run with VI granted; with it, a row entered by someone else is refused in the
// modes listed below.
const auto ownDataRule = [](OpenersFixture& f) { f.grant("VI"); };

// Worked cases for Y0: RK1 owes 12.5 and opens. RK5 owes 0 and is refused as settled. RK6 owes
// about 5.5e-17 and is refused too, since NothingOwed allows for that remainder. ADMIN opens RK5
// despite Y0.
const GuardCase guardCases[] = {
    {"opening stock without VK, browse", stockIn, "RK2", '0', none, {ui::AnswerOk}, noRight},
    {"opening stock with VK", stockIn, "RK2", '0', [](OpenersFixture& f) { f.grant("VK"); }, {}, "opens"},
    {"transfer, modify",
     stockIn,
     "RK3",
     'E',
     none,
     {ui::AnswerOk},
     "Info:此单据是库间调拨时自动生成的，不能修改，只能浏览，如需修改请修改出库的库间调拨单"},
    {"transfer, special items", stockIn, "RK3", 'F', none, {}, "opens"},
    {"distribution, modify",
     stockIn,
     "RK4",
     'E',
     none,
     {ui::AnswerOk},
     "Info:此单据是分店配货时自动生成的，不能修改，只能浏览，如需修改请修改出库的分店配货单"},
    {"distribution, price adjustment", stockIn, "RK4", 'C', none, {}, "opens"},
    {"payments applied, modify", stockIn, "RK7", 'E', accDefAmt, {ui::AnswerOk}, accounted},
    {"payments applied, special items", stockIn, "RK7", 'F', accDefAmt, {ui::AnswerOk}, accounted},
    {"payments applied, browse", stockIn, "RK7", '0', accDefAmt, {}, "opens"},
    {"Y0, owing 12.5", stockIn, "RK1", 'E', [](OpenersFixture& f) { f.grant("Y0"); }, {}, "opens"},
    {"Y0, owing 0", stockIn, "RK5", 'E', [](OpenersFixture& f) { f.grant("Y0"); }, {ui::AnswerOk}, settled},
    {"Y0, 0.1 + 0.2 owed and 0.3 paid",
     stockIn,
     "RK6",
     'F',
     [](OpenersFixture& f) { f.grant("Y0"); },
     {ui::AnswerOk},
     settled},
    {"Y0 held by ADMIN",
     stockIn,
     "RK5",
     'E',
     [](OpenersFixture& f) {
         f.grant("Y0");
         // Only the operator ID changes, so the ADMIN exception is decided on Operator_ID.
         TsOperator.Operator_ID = "ADMIN";
     },
     {},
     "opens"},
    {"own data, stock-in browse", stockIn, "RK8", '0', ownDataRule, {ui::AnswerOk}, ownData},
    {"own data, stock-in audit", stockIn, "RK8", 'V', ownDataRule, {ui::AnswerOk}, ownData},
    {"own data, receipt browse", receipt, "HZ1", '0', ownDataRule, {}, "opens"},
    {"own data, receipt modify", receipt, "HZ1", 'E', ownDataRule, {ui::AnswerOk}, ownData},
    {"own data, receipt to stock-in", receiptToStock, "HZ1", '1', ownDataRule, {}, "opens"},
    {"own data, order browse", order, "DD1", '0', ownDataRule, {}, "opens"},
    {"own data, order to stock-in", orderToStock, "DD1", '1', ownDataRule, {ui::AnswerOk}, ownData},
    {"own data, outbound browse",
     outBill,
     "XS1",
     '0',
     [](OpenersFixture& f) {
         f.grant("VI");
         // Operator_ID stays OP, which matches XS1's Input_Man, yet the bill is refused. So the
         // outbound own-data check goes by Operator_Name.
         TsOperator.Operator_Name = "SOMEONE";
     },
     {ui::AnswerOk},
     ownData},
    {"XZ on a return",
     outBill,
     "TH1",
     'E',
     [](OpenersFixture& f) { f.grant("XZ"); },
     {ui::AnswerOk},
     settled},
    {"XZ on a bill still owed", outBill, "XS1", 'F', [](OpenersFixture& f) { f.grant("XZ"); }, {}, "opens"},
    {"receipts applied to an outbound bill",
     outBill,
     "XS1",
     'E',
     [](OpenersFixture& f) {
         TSysPara.AccDefAmt = "Y";
         // A receipt of 3 applied to XS1 makes it an accounted bill under AccDefAmt.
         f.db.exec("insert into aShouldGet (ComUnit_ID, OutListNo, sReal_Amt) values ('U1', 'XS1', 3)");
     },
     {ui::AnswerOk},
     accounted},
    {"settled repair bill, No",
     outBill,
     "WX1",
     'E',
     [](OpenersFixture&) { TSysPara.ProductKind = '4'; },
     {ui::AnswerNo},
     "WarningYesNo:警告！此单据已结算，确实要修改吗？"},
    {"settled repair bill, Yes without W2",
     outBill,
     "WX1",
     'E',
     [](OpenersFixture&) { TSysPara.ProductKind = '4'; },
     {ui::AnswerYes, ui::AnswerOk},
     noRight},
    {"settled repair bill, Yes with W2",
     outBill,
     "WX1",
     'E',
     [](OpenersFixture& f) {
         TSysPara.ProductKind = '4';
         // W2 is what lets a Yes at the settled-repair question go on to open the form.
         f.grant("W2");
     },
     {ui::AnswerYes},
     "opens"},
    {"settled repair bill, browse does not ask",
     outBill,
     "WX1",
     '0',
     [](OpenersFixture&) { TSysPara.ProductKind = '4'; },
     {},
     "opens"},
};

// Every guard case runs on the same documents; rights, operator and parameters are reset before
// each setUp.
TEST_F(OpenersFixture, GuardsRefuseBeforeAnyFormExists) {
    fillDocuments(*this);
    for (const GuardCase& c : guardCases) {
        SCOPED_TRACE(c.name);
        db.exec("delete from sGroupPower");
        TsOperator.Operator_ID = "OP";
        TsOperator.Operator_Name = "OP";
        TSysPara = {};
        c.setUp(*this);
        messages.port.shown.clear();
        // Zeroed per case so the check below sees only forms built by this case.
        StandInForm::created() = 0;
        for (int answer : c.answers)
            messages.port.answer(answer);
        db::Dataset query = caller(c.target.view, c.target.numberColumn, c.number);
        // Stops the test if a case names a document missing from the fixture, since the opener
        // would then run on eof.
        ASSERT_FALSE(query.eof());
        const QString seen = open(c.target.opener, query, c.mode);
        // For the cases that open, only a shown form is checked; boxes are not counted.
        if (c.box == "opens") {
            EXPECT_NE(seen, "");
            continue;
        }
        EXPECT_EQ(seen, "");
        // A refusal must come before any form is built, not from a form that was made and then
        // closed.
        EXPECT_EQ(StandInForm::created(), 0);
        ASSERT_FALSE(messages.port.shown.isEmpty());
        // The last box is compared because the settled repair case shows its Yes/No question
        // before the refusal.
        EXPECT_EQ(messages.port.shown.last().kind + ":" + messages.port.shown.last().text, c.box);
    }
}

struct CaptionCase {
    Target target;
    QString number;
    QChar mode;
    // Like "浏览入库单|0": the caption, a bar, and the EditMode character.
    QString seen; // caption "|" mode the form ran in
};

// Modes 'F', 'C' and 'Q' change the caption but run the form in 'E'; 'X' is passed through
// unchanged.
const CaptionCase captionCases[] = {
    {stockIn, "RK1", '0', "浏览入库单|0"},
    {stockIn, "RK1", 'X', "浏览入库单|X"},
    {stockIn, "RK1", 'E', "修改入库单|E"},
    {stockIn, "RK1", 'V', "审核入库单|V"},
    {stockIn, "RK1", 'F', "修改入库单 特殊项(付款方式、入库日期...)|E"},
    {stockIn, "RK1", 'C', "入库调价|E"},
    {receipt, "HZ1", '0', "浏览回执单|0"},
    {receipt, "HZ1", 'E', "修改回执单|E"},
    {receiptToStock, "HZ1", '1', "回执单直接入库|1"},
    {order, "DD1", '0', "浏览订单|0"},
    {order, "DD1", 'E', "修改订单|E"},
    {orderToStock, "DD1", '1', "订单直接入库|1"},
    {outBill, "XS1", '0', "浏览出库单|0"},
    {outBill, "XS1", 'E', "修改出库单|E"},
    {outBill, "XS1", 'V', "审核出库单|V"},
    {outBill, "XS1", 'F', "修改出库单 特殊项(付款方式、出库日期...)|E"},
    {outBill, "XS1", 'Q', "收欠款...|E"},
};

TEST_F(OpenersFixture, CaptionsAndTheModeTheFormRunsIn) {
    fillDocuments(*this);
    for (const CaptionCase& c : captionCases) {
        // The trace shows the bill number and the requested mode.
        SCOPED_TRACE((c.number + " " + c.mode).toStdString());
        db::Dataset query = caller(c.target.view, c.target.numberColumn, c.number);
        EXPECT_EQ(open(c.target.opener, query, c.mode), c.seen);
    }
}

struct FillCase {
    const char* name;
    std::function<void(OpenersFixture&)> setUp;
    QString number;
    QChar mode;
    std::function<QString(StandInForm&)> look;
    // The text look should build, compared whole.
    QString expected;
};

// Rows 1 to rows joined by "/"; an empty cell leaves nothing between the slashes, as in "//15".
QString cells(StandInForm& form, const QString& column, int rows) {
    QStringList texts;
    for (int r = 1; r <= rows; ++r)
        texts << OpenersFixture::cell(form, column, r);
    return texts.join("/");
}

const FillCase stockInFills[] = {
    {"the price before a price adjustment, and the lines' quantities kept",
     [](OpenersFixture& f) {
         f.stockInLine("RK1", 1, "Head_No, OldIn_Price, Unit_Price", "'TJ1', 3, 5");
         f.stockInLine("RK1", 2, "Head_No, Unit_Price, In_Num", "'RK0', 4, 7");
     },
     "RK1", 'C',
     [](StandInForm& form) {
         return cells(form, "colOldIn_Price", 2) + " " + cells(form, "colOldIn_Num", 2) + " " +
                QString::number(OpenersFixture::width(form, "colOldIn_Price"));
     },
     "3.00/4.00 10/7 90"},
    {"a line with stock issued locks the store in modify",
     [](OpenersFixture& f) {
         f.stockInLine("RK1", 1);
         // The second line has 2 issued, and that alone disables the store box in modify.
         f.stockInLine("RK1", 2, "Out_Num", "2");
     },
     "RK1", 'E',
     [](StandInForm& form) { return QString::number(OpenersFixture::enabled(form, "eStorePos_ID")); }, "0"},
    {"no stock issued: the store and supplier stay free in modify",
     [](OpenersFixture& f) { f.stockInLine("RK1", 1); }, "RK1", 'E',
     [](StandInForm& form) {
         return QString::number(OpenersFixture::enabled(form, "eStorePos_ID")) +
                QString::number(OpenersFixture::enabled(form, "eSupplier_Com"));
     },
     "11"},
    {"special items keep the supplier fixed", [](OpenersFixture& f) { f.stockInLine("RK1", 1); }, "RK1", 'F',
     [](StandInForm& form) { return QString::number(OpenersFixture::enabled(form, "eSupplier_Com")); }, "0"},
    {"without P1 price and amount are hidden", [](OpenersFixture& f) { f.stockInLine("RK1", 1); }, "RK1", '0',
     [](StandInForm& form) {
         // Without P1 both the price and amount columns come out with width -1.
         return QString::number(OpenersFixture::width(form, "colUnit_Price")) + " " +
                QString::number(OpenersFixture::width(form, "colIn_Amt"));
     },
     "-1 -1"},
    {"with P1 they stay",
     [](OpenersFixture& f) {
         f.stockInLine("RK1", 1);
         // With P1 the price shows as 5.00 and its column keeps width 64.
         TsOperator.P1 = true;
     },
     "RK1", '0',
     [](StandInForm& form) {
         return OpenersFixture::cell(form, "colUnit_Price", 1) + " " +
                QString::number(OpenersFixture::width(form, "colUnit_Price"));
     },
     "5.00 64"},
    {"the receipt wins over the order",
     [](OpenersFixture& f) { f.stockInLine("RK1", 1, "Indent_No, Receipt_No", "'DD1', 'HZ1'"); }, "RK1", '0',
     [](StandInForm& form) {
         // With both an order number and a receipt number on the line, the label and the paper
         // number come from the receipt.
         return qobject_cast<QLabel*>(form.control("lPaper_No"))->text() + " " +
                OpenersFixture::text(form, "ePaper_No");
     },
     "供应商回执单 HZ1"},
    {"opening stock hides printing and fixes the supplier",
     [](OpenersFixture& f) {
         f.stockInLine("RK1", 1, "Supplier_Com", "'qch001'");
         f.grant("VK");
     },
     "RK1", 'E',
     [](StandInForm& form) {
         // Reads the button's visible property rather than isVisible, so the result does not
         // depend on whether the form itself is on screen.
         return QString::number(form.control("btnPrintIn")->property("visible").toBool()) +
                QString::number(OpenersFixture::enabled(form, "eSupplier_Com"));
     },
     "00"},
    {"the paid amount and the bill kind are read back",
     [](OpenersFixture& f) {
         // The lines carry 12.5 and 0, and the paid box shows 12.50. The bill kind and date come
         // from the line defaults, and CacuInSum is the one call recorded.
         f.stockInLine("RK1", 1, "Real_Amt", "12.5");
         f.stockInLine("RK1", 2, "Real_Amt", "0");
     },
     "RK1", '0',
     [](StandInForm& form) {
         return OpenersFixture::text(form, "eReal_Amt") + " " + form.InBillType + " " + form.OldIn_Date +
                " " + form.calls.join(",");
     },
     "12.50 1 2008-03-01 CacuInSum"},
    {"a bill of the supplier's stock-out notes it in the caption",
     [](OpenersFixture& f) { f.stockInLine("RK1", 1, "HeadOutBase_No", "'GY7'"); }, "RK1", 'E',
     [](StandInForm& form) { return form.windowTitle(); },
     "修改入库单       注：此单据是供应商出库时自动生成的，供应商出库单号为：GY7"},
};

// Each case starts with no lines, no rights and no P1. The lines are ordered by list number so the
// grid rows follow List_No.
TEST_F(OpenersFixture, StockInBillLines) {
    for (const FillCase& c : stockInFills) {
        SCOPED_TRACE(c.name);
        db.exec("delete from aAuditor");
        db.exec("delete from sGroupPower");
        TsOperator.P1 = false;
        c.setUp(*this);
        db::Dataset query = caller("V_aAuditor", "InWare_No", c.number, "InWare_No, List_No");
        EXPECT_EQ(open(TDBVar::OpenStockInBill, query, c.mode, c.look), c.expected);
    }
}

// Stock of M1 in store 1: 10 of batch B1 and 5 of batch B2.
void fillOutFixture(OpenersFixture& f) {
    // RK1 puts the default 10 into batch B1 and RK2 puts 5 into batch B2, all of M1 in store 1, so
    // 15 in all.
    f.stockInLine("RK1", 1, "Batch_No", "'B1'");
    f.stockInLine("RK2", 2, "Batch_No, In_Num", "'B2', 5");
    // FW9 is the material that the rebate case puts on a line with a negative price.
    f.db.exec("update or insert into aMaterial (Material_ID, Material_Name) values ('FW9', '客户返利') "
              "matching (Material_ID)");
}

// XS1 gets three lines of M1 from store 1: rows 1 and 2 in batch B1 and row 3 in batch B2.
void threeLines(OpenersFixture& f) {
    f.outLine("XS1", 1);
    f.outLine("XS1", 2);
    f.outLine("XS1", 3, "Batch_No", "'B2'");
}

// "1" unless the control has been hidden explicitly; Qt's isHidden ignores whether its parents are
// shown.
QString shownText(StandInForm& form, const QString& name) {
    return QString::number(!qobject_cast<QWidget*>(form.control(name))->isHidden());
}

// Stock traces for the first three cases: under F, 10 + 5 = 15 shows once, on the last row of the
// item and store. Under B, row 2 shows B1's 10 and row 3 shows B2's 5. Under A, each row shows its
// own batch stock.
const FillCase outFills[] = {
    {"stock once per item and store under F",
     [](OpenersFixture& f) {
         TSysPara.OutArith = "F";
         threeLines(f);
     },
     "XS1", '0', [](StandInForm& form) { return cells(form, "colStock_Num", 3); }, "//15"},
    {"stock once per item, batch and store under B",
     [](OpenersFixture& f) {
         TSysPara.OutArith = "B";
         threeLines(f);
     },
     "XS1", '0', [](StandInForm& form) { return cells(form, "colStock_Num", 3); }, "/10/5"},
    {"every row keeps its stock under another rule",
     [](OpenersFixture& f) {
         TSysPara.OutArith = "A";
         threeLines(f);
     },
     "XS1", '0', [](StandInForm& form) { return cells(form, "colStock_Num", 3); }, "10/10/5"},
    {"the held quantity leaves out the bill's own reservation",
     [](OpenersFixture& f) {
         TSysPara.ViewHold = "Y";
         f.outLine("XS1", 1, "Hold_No", "'H1'");
         // A hold of 5 of M1 under H1. The line's own Hold_No H1 takes it out of the held column,
         // giving 0; the next case puts H1 in Pact_No and the 5 stays.
         f.db.exec(
             "insert into aHold (ComUnit_ID, List_No, Hold_No, Material_ID, StorePos_ID, Hold_Num, OutH_Num, "
             "Hold_State) values ('U1', 1, 'H1', 'M1', 1, 5, 0, 'N')");
     },
     "XS1", '0', [](StandInForm& form) { return cells(form, "colHeld_Num", 1); }, "0"},
    {"a contract does not leave out a reservation of the same number",
     [](OpenersFixture& f) {
         TSysPara.ViewHold = "Y";
         f.outLine("XS1", 1, "Pact_No", "'H1'");
         f.db.exec(
             "insert into aHold (ComUnit_ID, List_No, Hold_No, Material_ID, StorePos_ID, Hold_Num, OutH_Num, "
             "Hold_State) values ('U1', 1, 'H1', 'M1', 1, 5, 0, 'N')");
     },
     "XS1", '0', [](StandInForm& form) { return cells(form, "colHeld_Num", 1); }, "5"},
    {"the client rebate line",
     [](OpenersFixture& f) {
         f.outLine("XS1", 1);
         // The FW9 line at price -20 appears as a rebate of 20.00 in eClient_Prize.
         f.outLine("XS1", 2, "Material_ID, Out_UnitPrice", "'FW9', -20");
     },
     "XS1", '0', [](StandInForm& form) { return OpenersFixture::text(form, "eClient_Prize"); }, "20.00"},
    {"a transfer shows its destination store",
     [](OpenersFixture& f) {
         // Type 2 with Client_ID2 '2' fills the second store from the client columns. The face is
         // switched with SetTransferFace, and both store boxes are disabled in modify.
         f.outLine("XS1", 1, "oBillType_ID, Client_ID2, Client_Name", "2, '2', '二号库'");
     },
     "XS1", 'E',
     [](StandInForm& form) {
         return OpenersFixture::text(form, "eStorePos_ID2") + OpenersFixture::text(form, "eStorePos_Name2") +
                " " + form.OutBillType + " " + QString::number(form.calls.contains("SetTransferFace")) +
                QString::number(OpenersFixture::enabled(form, "eStorePos_ID")) +
                QString::number(OpenersFixture::enabled(form, "eStorePos_ID2"));
     },
     "2二号库 2 100"},
    {"a loss report", [](OpenersFixture& f) { f.outLine("XS1", 1, "oBillType_ID", "3"); }, "XS1", '0',
     [](StandInForm& form) {
         return form.OutBillType + QString::number(form.calls.contains("SetMateBadFace"));
     },
     "31"},
    {"a bill paid by card keeps its client",
     [](OpenersFixture& f) { f.outLine("XS1", 1, "AmtMode_ID, Client_ID2", "-1, 'C1'"); }, "XS1", 'E',
     [](StandInForm& form) {
         return form.OldAmtMode_ID + " " + QString::number(OpenersFixture::enabled(form, "eClient_ID2")) +
                QString::number(qobject_cast<QLineEdit*>(form.control("eLeaguer_Card"))->isReadOnly());
     },
     "-1 01"},
    {"points of client type 00 stay as designed", [](OpenersFixture& f) { f.outLine("XS1", 1); }, "XS1", '0',
     [](StandInForm& form) {
         // Type '00' leaves the score group and the opening balance shown and reads no points,
         // hence the empty text after the space.
         return shownText(form, "gbScore") + shownText(form, "eBeginBalance") + " " +
                OpenersFixture::text(form, "eIndividual_Integral");
     },
     "11 "},
    {"points hidden for client type 02",
     [](OpenersFixture& f) { f.outLine("XS1", 1, "ClientType_ID", "'02'"); }, "XS1", '0',
     [](StandInForm& form) { return shownText(form, "gbScore") + shownText(form, "eLeaguer_Card"); }, "00"},
    {"points hidden for client type 04",
     [](OpenersFixture& f) { f.outLine("XS1", 1, "ClientType_ID", "'04'"); }, "XS1", '0',
     [](StandInForm& form) { return shownText(form, "gbScore") + shownText(form, "eLeaguer_Card"); }, "00"},
    {"points of another client type are read",
     [](OpenersFixture& f) {
         // Type '01' hides the opening balance and reads both point figures with two decimals.
         f.outLine("XS1", 1, "ClientType_ID, Individual_Integral, Balance_Integral", "'01', 7, 3.5");
     },
     "XS1", '0',
     [](StandInForm& form) {
         return shownText(form, "gbScore") + shownText(form, "eBeginBalance") + " " +
                OpenersFixture::text(form, "eIndividual_Integral") + " " +
                OpenersFixture::text(form, "eBalance_Integral");
     },
     "10 7.00 3.50"},
    {"PF6 keeps the points block as designed",
     [](OpenersFixture& f) {
         // With PF6 "Y" the opening balance stays shown and the 7 points are not read, as with
         // type '00'.
         TSysPara.PF6 = "Y";
         f.outLine("XS1", 1, "ClientType_ID, Individual_Integral", "'01', 7");
     },
     "XS1", '0',
     [](StandInForm& form) {
         return shownText(form, "eBeginBalance") + " " + OpenersFixture::text(form, "eIndividual_Integral");
     },
     "1 "},
    {"further payment modes",
     [](OpenersFixture& f) {
         f.outLine("XS1", 1);
         // The rows go in with RowNo 2 first, yet the grid shows row 1's 10.00 and 'a' on top. The
         // box is ticked, and the mode ID column has width -1.
         f.db.exec("insert into aOtherAmtMode (ComUnit_ID, OutBase_No, RowNo, AmtMode_ID, Real_Amt, Remark) "
                   "values ('U1', 'XS1', 2, 2, 5, 'b')");
         f.db.exec("insert into aOtherAmtMode (ComUnit_ID, OutBase_No, RowNo, AmtMode_ID, Real_Amt, Remark) "
                   "values ('U1', 'XS1', 1, 1, 10, 'a')");
     },
     "XS1", '0',
     [](StandInForm& form) {
         grid::StringGrid* modes = form.grid("StringGridAmtMode");
         const int amount = form.gridColumn("StringGridAmtMode", "colReal_Amt");
         const int remark = form.gridColumn("StringGridAmtMode", "colRemark");
         return QString::number(qobject_cast<QCheckBox*>(form.control("cbOtherAmtMode"))->isChecked()) + " " +
                modes->cell(amount, 1) + modes->cell(remark, 1) + "/" + modes->cell(amount, 2) +
                modes->cell(remark, 2) + " " +
                QString::number(modes->colWidth(form.gridColumn("StringGridAmtMode", "colAmtMode_ID")));
     },
     "1 10.00a/5.00b -1"},
    {"without P2 and P5 prices, amounts and discount are hidden",
     [](OpenersFixture& f) { f.outLine("XS1", 1); }, "XS1", '0',
     [](StandInForm& form) {
         // Without P2 and P5 all four columns have width -1, but the price cell still holds 8.00.
         QStringList widths;
         for (const char* column : {"colRetail_Price", "colOut_UnitPrice", "colOut_Amt", "colOut_Agio"})
             widths << QString::number(OpenersFixture::width(form, column));
         return widths.join(" ") + " " + OpenersFixture::cell(form, "colOut_UnitPrice", 1);
     },
     "-1 -1 -1 -1 8.00"},
    {"with P2 and P5 they stay",
     [](OpenersFixture& f) {
         TsOperator.P2 = true;
         TsOperator.P5 = true;
         f.outLine("XS1", 1);
     },
     "XS1", '0',
     [](StandInForm& form) {
         QStringList widths;
         for (const char* column : {"colRetail_Price", "colOut_UnitPrice", "colOut_Amt", "colOut_Agio"})
             widths << QString::number(OpenersFixture::width(form, column));
         return widths.join(" ");
     },
     "64 64 64 64"},
    {"the paid amount and the values kept for the save", [](OpenersFixture& f) { f.outLine("XS1", 1); },
     "XS1", 'E',
     [](StandInForm& form) {
         // Values kept for the save: the paid 20.00, the date, the bill type, and each line's
         // quantity and price as they were.
         return form.OldOReal_Amt + " " + form.OldOut_Date + " " + form.OutBillType + " " +
                OpenersFixture::cell(form, "colOldPerOut_Num", 1) + " " +
                OpenersFixture::cell(form, "colOldOut_UnitPrice", 1);
     },
     "20.00 2008-03-02 1 1 8.00"},
    {"collect debt locks the client and date", [](OpenersFixture& f) { f.outLine("XS1", 1); }, "XS1", 'Q',
     [](StandInForm& form) {
         // Collecting debt disables the client and date boxes but leaves OK enabled.
         return QString::number(OpenersFixture::enabled(form, "eClient_ID2")) +
                QString::number(OpenersFixture::enabled(form, "eOut_Date")) +
                QString::number(OpenersFixture::enabled(form, "btnOK"));
     },
     "001"},
};

TEST_F(OpenersFixture, OutboundBillLines) {
    // The stock rows are filled once and kept; each case clears only the outbound tables it
    // writes.
    fillOutFixture(*this);
    for (const FillCase& c : outFills) {
        SCOPED_TRACE(c.name);
        db.exec("delete from aOutMemo");
        db.exec("delete from aHold");
        db.exec("delete from aOtherAmtMode");
        // Cleared here because the setUps set OutArith, ViewHold and PF6.
        TSysPara = {};
        TsOperator.P2 = false;
        TsOperator.P5 = false;
        c.setUp(*this);
        db::Dataset query = caller("V_aOutMemo", "OutBase_No", c.number, "OutBase_No, RowNo");
        EXPECT_EQ(open(TDBVar::OpenStockOutBill, query, c.mode, c.look), c.expected);
    }
}

// A caller's dataset of one row made of the literal columns given.
db::Dataset literalRow(const QList<std::pair<QString, QString>>& columns) {
    QStringList parts;
    for (const auto& [name, value] : columns)
        parts << "cast(" + db::quote(value) + " as varchar(40)) as " + name;
    db::Dataset query;
    EXPECT_TRUE(TMVars::OpenQuery(query, "select " + parts.join(", ") + " from rdb$database"));
    return query;
}

struct OtherCaptionCase {
    Opener opener;
    QList<std::pair<QString, QString>> row;
    // Two caption|mode texts, the one for 'E' then the one for '0', joined by a space.
    QString seen; // caption "|" mode for 'E' then for '0'
};

const QList<std::pair<QString, QString>> noRow = {{"Input_Man", "OP"}};

const OtherCaptionCase otherCaptionCases[] = {
    {TDBVar::OpenStockCheckBill, {{"Chk_No", "K1"}}, "修改盘点数据|E 浏览盘点数据|0"},
    {TDBVar::OpenGoodsFlowBill, {{"Flow_Year", "2008"}, {"Flow_Month", "3"}}, "修改流向单|E 浏览流向单|0"},
    {TDBVar::OpenClientPaymentEntry,
     {{"ComeNo", "7"}, {"Input_Man", "OP"}},
     "修改来款录入明细|E 浏览来款录入明细|0"},
    {TDBVar::OpenSupplierPaymentEntry,
     {{"GoNo", "7"}, {"Input_Man", "OP"}},
     "修改付款录入明细|E 浏览付款录入明细|0"},
    {TDBVar::OpenRepairSettlement, {{"OutBase_No", "XS1"}}, "修改结算单|E 浏览结算单|0"},
    {TDBVar::OpenQuotation, {{"Price_No", "BJ1"}, {"Input_Man", "OP"}}, "修改报价单|E 浏览报价单|0"},
    {TDBVar::OpenHoldSlip, {{"Hold_No", "YL1"}, {"Input_Man", "OP"}}, "修改预留单|E 浏览预留单|0"},
    {TDBVar::OpenSalesContract, {{"Pact_No", "HT1"}, {"Input_Man", "OP"}}, "修改合同|E 浏览合同|0"},
};

// Each caption case opens the same one-row dataset in 'E', then in '0'.
TEST_F(OpenersFixture, CaptionsOfTheOtherDocuments) {
    for (const OtherCaptionCase& c : otherCaptionCases) {
        SCOPED_TRACE(c.seen.toStdString());
        db::Dataset query = literalRow(c.row);
        // The modify run is stored first because C++ does not fix the order in which the two
        // operands of + are evaluated.
        const QString modify = open(c.opener, query, 'E');
        EXPECT_EQ(modify + " " + open(c.opener, query, '0'), c.seen);
    }
    db::Dataset settlement = literalRow({{"OutBase_No", "XS1"}});
    // In 'Q' the settlement gets the collect-debt caption, runs in 'E', and records the single
    // call "LoadCarFixToSettle E".
    EXPECT_EQ(open(TDBVar::OpenRepairSettlement, settlement, 'Q',
                   [](StandInForm& form) {
                       return form.windowTitle() + "|" + QString(form.EditMode) + " " + form.calls.join(",");
                   }),
              "收欠款...|E LoadCarFixToSettle E");
}

// The texts of the top-level items of dxTreeList1 in the named column, joined by "/".
QString treeTexts(StandInForm& form, const QString& column) {
    auto* tree = qobject_cast<QTreeWidget*>(form.control("dxTreeList1"));
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts << tree->topLevelItem(i)->text(form.gridColumn("dxTreeList1", column));
    return texts.join("/");
}

TEST_F(OpenersFixture, ClientReceiptsTakeBackWhatTheyApplied) {
    const QString row =
        "insert into aShouldGet (ComUnit_ID, ComeNo, GetOrder_ID, OutListNo, sReal_Amt, EarnType_ID, "
        "sGet_Date, HandleMan) values ('U1', ";
    // Receipt 7 applies four amounts: 10, 20.5 and 30 to XS1 through XS3, and 5 of earn type 4
    // against '-1'. Receipt 8 applies one amount and receipt 9 applies none.
    db.exec(row + "7, 1, 'XS1', 10, 1, '2008-03-05', 'H')");
    db.exec(row + "7, 2, 'XS2', 20.5, 1, '2008-03-05', 'H')");
    db.exec(row + "7, 3, 'XS3', 30, 1, '2008-03-05', 'H')");
    db.exec(row + "7, 4, '-1', 5, 4, '2008-03-06', 'H')");
    db.exec(row + "8, 1, 'XS1', 10, 1, '2008-03-05', 'H')");
    // Only XS1 has an outbound line, entered by K, so the tree's Input_Man column reads "K///".
    outLine("XS1", 1, "Input_Man", "'K'");
    // Reads the pOut height, whether eHaveSum is read-only, the tree's numbers and enterers, and
    // grid row 4's bill number, then, after a newline, the ReverseSql built for the save.
    const auto look = [](StandInForm& form) {
        return QString::number(form.findChild<QWidget*>("pOut")->height()) + " " +
               QString::number(qobject_cast<QLineEdit*>(form.control("eHaveSum"))->isReadOnly()) + " " +
               treeTexts(form, "OutBase_No") + " " + treeTexts(form, "Input_Man") + " " +
               OpenersFixture::cell(form, "colOutListNo", 4) + "\n" +
               static_cast<SupplyInPort&>(form).ReverseSql;
    };
    db::Dataset four = literalRow({{"ComeNo", "7"}, {"Input_Man", "OP"}});
    // One statement per applied amount, taking it back off OReal_Amt. arg fills %1 with the amount
    // and %2 with the bill number.
    const QString take = " update aOutMemo set OReal_Amt=OReal_Amt-(%1) where OutBase_No ='%2' and "
                         "ComUnit_ID='U1' and RowNo=1 ;";
    // Four applications give pOut a height of 276, a read-only eHaveSum, and four reversal
    // statements in the order shown. The '-1' row shows the label in the expectation instead of a
    // number.
    EXPECT_EQ(open(TDBVar::OpenClientPaymentEntry, four, 'E', look),
              "276 1 XS1/XS2/XS3/预收款 K///H 预收款\n" + take.arg("10", "XS1") + take.arg("20.5", "XS2") +
                  take.arg("30", "XS3") + take.arg("5", "-1"));
    db::Dataset one = literalRow({{"ComeNo", "8"}});
    // section keeps the first two space-separated fields: the height and the read-only flag. One
    // application gives 188 and 1; none gives 188 and 0.
    EXPECT_EQ(open(TDBVar::OpenClientPaymentEntry, one, '0', look).section(' ', 0, 1), "188 1");
    db::Dataset none = literalRow({{"ComeNo", "9"}});
    EXPECT_EQ(open(TDBVar::OpenClientPaymentEntry, none, '0', look).section(' ', 0, 1), "188 0");
}

TEST_F(OpenersFixture, AnAdvancePaymentShowsAsSuch) {
    // A payment of 5 against InListNo '-1' with PayType_ID 5 on payment 7.
    db.exec("insert into aSupplierPay (ComUnit_ID, ListNo, GoNo, InListNo, pReal_Amt, PayType_ID, sPay_Date, "
            "HandleMan) values ('U1', 1, 7, '-1', 5, 5, '2008-03-06', 'H')");
    db::Dataset query = literalRow({{"GoNo", "7"}});
    // The grid, the tree's number and owed amount, OldGoNo 7, and a ReverseSql that takes 5 back
    // off aAuditor's Real_Amt for '-1'.
    EXPECT_EQ(open(TDBVar::OpenSupplierPaymentEntry, query, '0',
                   [](StandInForm& form) {
                       return OpenersFixture::cell(form, "colInListNo", 1) + " " +
                              treeTexts(form, "OutBase_No") + " " + treeTexts(form, "Owe_Amt") + " " +
                              static_cast<GoAmtPort&>(form).OldGoNo + "\n" +
                              static_cast<GoAmtPort&>(form).ReverseSql;
                   }),
              "预付款 预付款 5 7\n update aAuditor set Real_Amt=Real_Amt-(5) where InWare_No ='-1' and "
              "ComUnit_ID='U1' and aOrder_ID=1 ;");
}

TEST_F(OpenersFixture, AFlowSheetKeepsItsPeriodAndIsFoundByTheUnpaddedMonth) {
    db::Dataset query;
    // Two rows of the same period, month '03' then month '3'; next() puts the caller on the
    // second.
    ASSERT_TRUE(TMVars::OpenQuery(query,
                                  "select cast('2008' as varchar(4)) as Flow_Year, cast('03' as varchar(2)) "
                                  "as Flow_Month from rdb$database union all select '2008', '3' from "
                                  "rdb$database"));
    query.next();
    // Set beforehand to show that the opener clears it. The hook sees 0 and then sets it again,
    // standing for a save, so the caller's list is reopened.
    TDBVar::BillSaved = true;
    // The form gets the period as "2008-03", loads its rows with "LoadFlowRows A", then runs
    // CacuFlowSum.
    EXPECT_EQ(open(TDBVar::OpenGoodsFlowBill, query, 'E',
                   [](StandInForm& form) {
                       const QString seen = form.FlowPeriod + " " + form.calls.join(",") + " " +
                                            QString::number(TDBVar::BillSaved);
                       TDBVar::BillSaved = true;
                       return seen;
                   }),
              "2008-03 LoadFlowRows A,CacuFlowSum 0");
    // After reopening, the dataset sits on the row with month "3", record 1.
    EXPECT_EQ(query.recNo(), 1);
    EXPECT_EQ(query.text("Flow_Month"), "3");
}

TEST_F(OpenersFixture, AContractNumberedPerClientKeepsItsClientExceptForAdmin) {
    // With PactFmtClient "Y", in modify the client and client-type boxes are disabled unless the
    // operator is ADMIN; the client C1 shows either way.
    TSysPara.PactFmtClient = "Y";
    db::Dataset query = literalRow({{"Pact_No", "HT1"}, {"Input_Man", "OP"}, {"Client_ID2", "C1"}});
    const auto look = [](StandInForm& form) {
        return QString::number(OpenersFixture::enabled(form, "eClient_ID2")) +
               QString::number(OpenersFixture::enabled(form, "eClientType_ID")) + " " +
               OpenersFixture::text(form, "eClient_ID2");
    };
    EXPECT_EQ(open(TDBVar::OpenSalesContract, query, 'E', look), "00 C1");
    TsOperator.Operator_ID = "ADMIN";
    EXPECT_EQ(open(TDBVar::OpenSalesContract, query, 'E', look), "11 C1");
}

struct OtherGuardCase {
    const char* name;
    Opener opener;
    QList<std::pair<QString, QString>> row;
    QChar mode;
    QString box; // "Kind:text", or "opens"
};

// Refused: the settlement of XS1 in modify (it has a receipt applied), and another's quotation,
// reservation or receipt in modify. Opened: that settlement in collect-debt or browse, a quotation
// in browse, and another's stocktaking sheet.
const OtherGuardCase otherGuardCases[] = {
    {"settlement with receipts, modify",
     TDBVar::OpenRepairSettlement,
     {{"OutBase_No", "XS1"}},
     'E',
     accounted},
    {"settlement with receipts, collect debt",
     TDBVar::OpenRepairSettlement,
     {{"OutBase_No", "XS1"}},
     'Q',
     "opens"},
    {"settlement with receipts, browse", TDBVar::OpenRepairSettlement, {{"OutBase_No", "XS1"}}, '0', "opens"},
    {"another's quotation, modify",
     TDBVar::OpenQuotation,
     {{"Price_No", "BJ1"}, {"Input_Man", "OTHER"}},
     'E',
     ownData},
    {"another's quotation, browse",
     TDBVar::OpenQuotation,
     {{"Price_No", "BJ1"}, {"Input_Man", "OTHER"}},
     '0',
     "opens"},
    {"another's reservation, modify",
     TDBVar::OpenHoldSlip,
     {{"Hold_No", "YL1"}, {"Input_Man", "OTHER"}},
     'E',
     ownData},
    {"another's receipt, modify",
     TDBVar::OpenClientPaymentEntry,
     {{"ComeNo", "7"}, {"Input_Man", "OTHER"}},
     'E',
     ownData},
    {"another's stocktaking sheet, modify",
     TDBVar::OpenStockCheckBill,
     {{"Chk_No", "K1"}, {"Input_Man", "OTHER"}},
     'E',
     "opens"},
};

TEST_F(OpenersFixture, GuardsOfTheOtherDocuments) {
    // VI, AccDefAmt and XS1's applied receipt are set once and hold for all the cases below.
    grant("VI");
    TSysPara.AccDefAmt = "Y";
    db.exec("insert into aShouldGet (ComUnit_ID, OutListNo, sReal_Amt) values ('U1', 'XS1', 3)");
    for (const OtherGuardCase& c : otherGuardCases) {
        SCOPED_TRACE(c.name);
        messages.port.shown.clear();
        // Ok is queued only for refusals, and each refusal must show exactly one box.
        if (c.box != "opens")
            messages.port.answer(ui::AnswerOk);
        db::Dataset query = literalRow(c.row);
        const QString seen = open(c.opener, query, c.mode);
        if (c.box == "opens") {
            EXPECT_NE(seen, "");
            continue;
        }
        EXPECT_EQ(seen, "");
        ASSERT_EQ(messages.port.shown.size(), 1);
        EXPECT_EQ(messages.port.shown[0].kind + ":" + messages.port.shown[0].text, c.box);
    }
}

TEST_F(OpenersFixture, ANewRepairOrderNeedsBX) {
    messages.port.answer(ui::AnswerOk);
    // Fails the test if a form is shown without the BX right.
    StandInForm::whileShown() = [](StandInForm&) { ADD_FAILURE() << "opened without BX"; };
    TDBVar::NewRepairOrder();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind + ":" + messages.port.shown[0].text, noRight);
    grant("BX");
    QString seen;
    StandInForm::whileShown() = [&](StandInForm& form) {
        // With BX: the caption, the recorded "btnAdd" call, btnQry hidden, and a width equal to
        // the opener screen's available width minus 10.
        seen =
            form.windowTitle() + " " + form.calls.join(",") + " " +
            QString::number(form.control("btnQry")->property("visible").toBool()) + " " +
            QString::number(form.width() == BillEntryForm::openerScreen()->availableGeometry().width() - 10);
    };
    TDBVar::NewRepairOrder();
    EXPECT_EQ(seen, "新建报修单 btnAdd 0 1");
}

struct RepairOpeners : OpenersFixture {
    // Runs on the Repair database group.
    RepairOpeners() : OpenersFixture(testdb::Group::Repair) {}
};

TEST_F(RepairOpeners, ALeasingClientTypeHidesTheClientTypeLookup) {
    // Fix_ID and SendCar_Man carry surrounding spaces, and the kept values come back trimmed to
    // "12" and "王".
    db::Dataset query = literalRow(
        {{"Fix_ID", " 12 "}, {"SendCar_Man", " 王 "}, {"ClientType_Name", "租赁公司"}, {"CurState", "领料"}});
    // BillSaved is cleared by the opener before the form is shown, as the 0 at the end of the
    // expectation shows.
    TDBVar::BillSaved = true;
    EXPECT_EQ(open(TDBVar::OpenRepairOrder, query, 'E',
                   [](StandInForm& form) {
                       auto* type = qobject_cast<TComboSMEdit*>(form.control("eClientType_ID"));
                       // With this client type name the lookup button is hidden, and CacuWorkFee
                       // is the one call recorded.
                       return QString::number(type->button()->isHidden()) + " " + form.OldFix_ID + "|" +
                              form.OldSendCar_Man + " " + form.calls.join(",") + " " +
                              QString::number(TDBVar::BillSaved);
                   }),
              "1 12|王 CacuWorkFee 0");
    EXPECT_EQ(open(TDBVar::OpenRepairOrder, query, 'E'), "修改报修单|E");
    // With the client type name 个人 the button stays shown in browse.
    db::Dataset plain = literalRow({{"Fix_ID", "12"}, {"ClientType_Name", "个人"}});
    EXPECT_EQ(open(TDBVar::OpenRepairOrder, plain, '0',
                   [](StandInForm& form) {
                       auto* type = qobject_cast<TComboSMEdit*>(form.control("eClientType_ID"));
                       return QString::number(type->button()->isHidden()) + " " + form.windowTitle() + "|" +
                              QString(form.EditMode);
                   }),
              "0 浏览报修单|0");
}

struct DrugOpeners : OpenersFixture {
    // Runs on the Drug database group.
    DrugOpeners() : OpenersFixture(testdb::Group::Drug) {}
};

TEST_F(DrugOpeners, CaptionsOfTheClinicDocuments) {
    db::Dataset recipe = literalRow({{"RecMedi_No", "BL1"}, {"Input_Man", "OP"}});
    EXPECT_EQ(open(TDBVar::OpenMedicalRecipe, recipe, 'E') + " " +
                  open(TDBVar::OpenMedicalRecipe, recipe, '0'),
              "修改病历处方|E 浏览病历处方|0");
    db::Dataset care = literalRow({{"Care_No", "YH1"}});
    EXPECT_EQ(open(TDBVar::OpenDrugCareRecord, care, 'E') + " " + open(TDBVar::OpenDrugCareRecord, care, '0'),
              "修改养护记录|E 浏览养护记录|0");
}

TEST_F(DrugOpeners, AFailingWesternPrescriptionShowsNothing) {
    // With all views present, the browse run records the western sum call, then the Chinese one.
    db::Dataset query =
        literalRow({{"RecMedi_No", "BL1"}, {"Recipe_No", "CF1"}, {"wRecipe_No", "XY1"}, {"Fee_No", "FY1"}});
    EXPECT_EQ(
        open(TDBVar::OpenMedicalRecipe, query, '0', [](StandInForm& form) { return form.calls.join(","); }),
        "CacuWestRecipeSum,CacuCnRecipeSum");
    // Dropping V_gReciWest makes the western prescription read fail: no form is shown and one
    // Error box appears.
    db.exec("drop view V_gReciWest");
    messages.port.answer(ui::AnswerOk);
    EXPECT_EQ(open(TDBVar::OpenMedicalRecipe, query, '0'), "");
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind, "Error");
}

// A main window the size rule can find its screen by.
class ScreenMainWindow final : public QWidget, public TDBVar::MainWindowPort {
  public:
    ScreenMainWindow() { bindings().mainWindow = this; }
    // Unbinds itself so later tests see no main window.
    ~ScreenMainWindow() override { bindings().mainWindow = nullptr; }
    QString functionText() const override { return {}; }
    void setFunctionText(const QString&) override {}
    int progressPosition() const override { return 0; }
    void setProgressPosition(int) override {}
    void setProgressVisible(bool) override {}
    void setPercentText(const QString&) override {}
    void setStatusPanel(int, const QString&) override {}
    void setNavigatorCompanyName(const QString&) override {}
    void repaintNow() override {}
    void setRedrawLocked(bool) override {}
    void showChild(QWidget*) override {}
};

TEST(OpenerSizes, TheHeightFollowsTheWidthOfTheMainWindowsScreen) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    // Skipped unless Qt reports at least two screens and the first is 1024 wide, as the two-screen
    // setup gives.
    if (screens.size() < 2 || screens[0]->geometry().width() != 1024)
        GTEST_SKIP() << "needs the two screens of two-screens.json";
    ScreenMainWindow main;
    for (const auto& [screen, expected] :
         {std::pair{screens[0], QSize(1023, 604)}, {screens[1], QSize(1365, 490)}}) {
        // The main window moves to each screen before a form is built, and the form's size follows
        // that screen.
        main.setScreen(screen);
        BillEntryForm form("TInMemo_F");
        form.sizeForOpener(1);
        EXPECT_EQ(form.size(), expected);
    }
}

// With ZQ_SHOT_DIR set, writes "stockin-browse.png" there: a fixture bill
// opened for browsing on the stand-in form (run under a real display).
TEST_F(OpenersFixture, ShotOfABrowsedStockInBill) {
    // Skipped unless ZQ_SHOT_DIR names a folder for the picture.
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    // P1 keeps the price columns shown and Need_InAudit is "Y"; the two lines carry receipt,
    // batch, tax and remark values so more columns have something to show.
    TsOperator.P1 = true;
    TSysPara.Need_InAudit = "Y";
    db.exec("update or insert into aMaterial (Material_ID, Material_Name) values ('M1', '复印纸A4') "
            "matching (Material_ID)");
    stockInLine("RK20080301", 1, "Receipt_No, Batch_No, Tax_Rate, In_Name, InRemark",
                "'HZ1', '20080301', 17, '张三', '月初补货'");
    stockInLine("RK20080301", 2, "Receipt_No, Batch_No, In_Num, Unit_Price, Head_No, OldIn_Price",
                "'HZ1', '20080302', 4, 12.5, 'TJ8', 11");
    db::Dataset query = caller("V_aAuditor", "InWare_No", "RK20080301", "InWare_No, List_No");
    EXPECT_NE(open(TDBVar::OpenStockInBill, query, '0',
                   [&](StandInForm& form) {
                       // Lays out, resizes and processes events before grab(), so the picture is
                       // taken after layout and paint.
                       form.layOut();
                       form.resize(1100, 700);
                       QApplication::processEvents();
                       EXPECT_TRUE(form.grab().save(folder + "/stockin-browse.png"));
                       return form.windowTitle();
                   }),
              "");
}

TEST_F(OpenersFixture, TheHistoryListsOpenABillForBrowsing) {
    // registerDocuments binds the history-list callbacks used below.
    registerDocuments();
    stockInLine("RK1", 1);
    outLine("XS1", 1);
    QStringList seen;
    StandInForm::whileShown() = [&](StandInForm& form) {
        seen << form.windowTitle() + "|" + QString(form.EditMode);
    };
    bindings().openStockInBill("RK1");
    bindings().openStockOutBill("XS1");
    // RK404 has no rows, so it opens nothing and adds no caption to seen.
    bindings().openStockInBill("RK404");
    EXPECT_EQ(seen, QStringList({"浏览入库单|0", "浏览出库单|0"}));
}

// The save rules of every entry form: a save sets BillSaved, Cancel and No at
// the close prompt clear it, Yes saves and keeps the form open.
TEST(BillEntryForm, SaveRulesAndTheClosePrompt) {
    ScriptedMessagesScope messages;
    BillEntryForm form("TInMemo_F");
    // The button is a child of the form, which deletes it.
    auto* save = new QPushButton(&form);
    int saves = 0;
    // Stands for a save that works: it counts the click and reports the success to the form.
    QObject::connect(save, &QPushButton::clicked, [&] {
        ++saves;
        form.saveSucceeded();
    });
    form.show();
    TDBVar::BillSaved = false;
    messages.port.answer(ui::AnswerYes);
    EXPECT_FALSE(form.confirmCloseUnsaved(save));
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(TDBVar::BillSaved);
    messages.port.answer(ui::AnswerNo);
    EXPECT_TRUE(form.confirmCloseUnsaved(save));
    EXPECT_FALSE(TDBVar::BillSaved);
    TDBVar::BillSaved = true;
    messages.port.answer(ui::AnswerCancel);
    EXPECT_FALSE(form.confirmCloseUnsaved(save));
    EXPECT_TRUE(TDBVar::BillSaved);
    form.cancelPressed();
    EXPECT_FALSE(TDBVar::BillSaved);
    save->setEnabled(false);
    EXPECT_TRUE(form.confirmCloseUnsaved(save));
    // Three boxes: Yes, No and Cancel; the disabled-save close asked nothing.
    EXPECT_EQ(messages.port.shown.size(), 3);
}

// Widths go to "ACol.ini" by column name and come back to shown columns only.
TEST(BillEntryForm, ColumnWidthsByName) {
    // Gives the test a scratch workstation to write the widths to, and removes it afterwards.
    TempWorkstation ws;
    ScriptedMessagesScope messages;
    // Both forms get a three-column StringGrid1 with the same column names, so widths can be
    // matched by name.
    const auto makeForm = [](BillEntryForm& form) {
        auto* entry = new grid::StringGrid(&form);
        entry->setObjectName("StringGrid1");
        entry->setColCount(3);
        form.setGridColumnNames("StringGrid1", {"colList_No", "colIn_Num", "colUnit_Price"});
        return entry;
    };
    BillEntryForm saving("TInMemo_F");
    grid::StringGrid* saved = makeForm(saving);
    saved->setColWidth(1, 77);
    saved->setColWidth(2, 88);
    // answer returns the port, so the replies for the two boxes the save shows are queued in one
    // line.
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    EXPECT_TRUE(saving.saveColumnWidths("In", "StringGrid1"));
    BillEntryForm loading("TInMemo_F");
    grid::StringGrid* loaded = makeForm(loading);
    // A hidden column (width -1) keeps -1 after loading even though 88 was saved for it, while
    // column 1 gets its 77 back.
    loaded->setColWidth(2, -1);
    loading.loadColumnWidths("In", "StringGrid1");
    EXPECT_EQ(loaded->colWidth(1), 77);
    EXPECT_EQ(loaded->colWidth(2), -1);
}

TEST(Openers, NothingOwedAllowsForFloatingRemains) {
    // 0.3 - (0.1 + 0.2) is about -5.6e-17, not zero, yet counts as nothing owed; 12.5 and -0.01 do
    // not.
    EXPECT_TRUE(TDBVar::NothingOwed(0.3 - (0.1 + 0.2)));
    EXPECT_TRUE(TDBVar::NothingOwed(0));
    EXPECT_FALSE(TDBVar::NothingOwed(12.5));
    EXPECT_FALSE(TDBVar::NothingOwed(-0.01));
}

} // namespace
