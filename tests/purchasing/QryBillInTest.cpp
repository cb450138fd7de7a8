// The stock-in bill query on a real database: the bills each kind letter
// lists, the modify and audit rules of transfer, distribution and passed
// bills, the columns parameters and rights hide, 隐含价格 for an operator
// without the cost right, the entries of later parts, and the SQL Server
// statements of every kind.

#include "purchasing/QryBillIn/QryBillIn.h"
#include "purchasing/QryAuditor/QryAuditorSql.h"
#include "purchasing/QryBillIn/QryBillInSql.h"
#include "purchasing/Register.h"

#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/ports/FormRegistry.h"
#include "core/ports/Rights.h"
#include "core/records/Operator.h"
#include "core/services/InvoiceServices.h"
#include "core/services/PrintServices.h"
#include "documents/BillEntry/BillEntryForm.h"
#include "documents/DocumentsFixture.h"
#include "documents/QueryWindow/QueryWindowSql.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/Layout.h"
#include "shell/Menu/MainMenu.h"

#include "platform/office/Sheet.h"
#include "shell/Menu/Openers.h"

#include "support/FakeMainWindow.h"
#include "support/GoldenFiles.h"
#include "support/ScriptedFileDialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// Unit "U1": a bill of each kind from supplier S1 (two lines in RK001), an
// opening-stock bill of qch001, the allocation's zero lots (one without a
// supplier, as the allocation writes them, one with), entered by "op" and
// "op2".
struct BillInDatabase : DocumentsDatabase {
    // All rows belong to unit U1, which also gets its name. Each supplier is named by prefixing
    // its id, and each goods record is named the same way.
    BillInDatabase() {
        exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U1', '总店')");
        for (const char* supplier : {"S1", "qch001"})
            exec(QString(
                     "insert into cSupplierCom (ComUnit_ID, SupplierCom_ID, SupplierCom_Name) values ('U1', "
                     "'%1', '供应商%1')")
                     .arg(supplier));
        for (const char* goods : {"G1", "G2"})
            exec(QString("insert into aMaterial (Material_ID, Material_Name, Material_Pattern) values ('%1', "
                         "'药%1', '10片')")
                     .arg(goods));
        // "update or insert ... matching" makes the bill-type rows an upsert on the id, so a type
        // that is already present is updated instead of failing on a duplicate key.
        const std::pair<int, const char*> kinds[] = {{1, "入库单"},     {2, "采购退货单"},
                                                     {3, "调拨入库单"}, {4, "配货入库单"},
                                                     {7, "零批次"},     {8, "盘点自动找平"}};
        for (const auto& [id, name] : kinds)
            exec(QString("update or insert into ciBillType (iBillType_ID, iBillType_Name) values (%1, '%2') "
                         "matching (iBillType_ID)")
                     .arg(id)
                     .arg(name));
        // The arguments are list number, bill, line order (aOrder_ID), goods, supplier, kind,
        // operator, audit state and quantity. The list query keeps only aOrder_ID 1, so RK001's
        // second line never adds a bill. ZL001 has an empty supplier and never lists. RK002 is the
        // only passed bill.
        addRow(1, "RK001", 1, "G1", "S1", 1, "op", "", 5);
        addRow(2, "RK001", 2, "G2", "S1", 1, "op", "", 3);
        addRow(3, "TH001", 1, "G1", "S1", 2, "op2", "", -1);
        addRow(4, "DB001", 1, "G1", "S1", 3, "op", "", 2);
        addRow(5, "PH001", 1, "G1", "S1", 4, "op", "", 2);
        addRow(6, "ZL001", 1, "G1", "", 7, "op", "", 0);
        addRow(7, "ZL002", 1, "G1", "S1", 7, "op", "", 0);
        addRow(8, "PD001", 1, "G1", "S1", 8, "op", "", 1);
        addRow(9, "QC001", 1, "G1", "qch001", 1, "op2", "", 4);
        addRow(10, "RK002", 1, "G2", "S1", 1, "op2", "V", 6);
    }

    // Every row goes into store 1 on 2008-03-05 at price 10, with Should_Amt 100 and Real_Amt 0.
    // The audit state is quoted, so an empty argument stores an empty string, not NULL.
    void addRow(int listNo, const QString& billNo, int order, const QString& goods, const QString& supplier,
                int kind, const QString& inputMan, const QString& auditState, double in) {
        exec(QString(
                 "insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, StorePos_ID, "
                 "In_Date, Input_Date, In_Num, Out_Num, Back_Num, Unit_Price, Supplier_Com, "
                 "iBillType_ID, Input_Man, Audit_State, Should_Amt, Real_Amt) values ('U1', %1, '%2', %3, "
                 "'%4', "
                 "1, '2008-03-05', '2008-03-05', %5, 0, 0, 10, '%6', %7, '%8', '%9', 100, 0)")
                 .arg(listNo)
                 .arg(billNo)
                 .arg(order)
                 .arg(goods)
                 .arg(in)
                 .arg(supplier)
                 .arg(kind)
                 .arg(inputMan, auditState));
    }
};

class QryBillInTest : public testing::Test {
  protected:
    QryBillInTest() {
        // Operator "op" is the name the own-bills limit compares Input_Man against.
        TsOperator.Operator_Name = "op";
        TMVars::state().ServerDateText = "2008-03-05";
        TsOperator.P1 = true;
        TsOperator.P2 = true;
        TsOperator.P3 = true;
        registerPurchasing();
    }
    // Resets the operator record, the kind letter and the bindings, which are all global, so the
    // next test starts clean.
    ~QryBillInTest() override {
        TsOperator = TsOperatorRecord{};
        TDBVar::openKinds().InKind = QChar();
        resetBindings();
    }

    // Sets the kind letter before creating the form, which keeps the kind it was opened with.
    std::unique_ptr<TQryBillIn_F> open(QChar kind) {
        TDBVar::openKinds().InKind = kind;
        std::unique_ptr<ui::Form> made = bindings().forms.create(QStringLiteral("TQryBillIn_F"));
        return std::unique_ptr<TQryBillIn_F>(static_cast<TQryBillIn_F*>(made.release()));
    }
    // Bill numbers are trimmed before comparison and sorted, so the query's row order never
    // matters.
    static QStringList listed(const TQryBillIn_F& form) {
        QStringList bills;
        const int at = form.QSearch.fieldIndex("InWare_No");
        for (int row = 0; row < form.QSearch.recordCount(); ++row)
            bills << form.QSearch.textAt(row, at).trimmed();
        bills.sort();
        return bills;
    }
    // The bill under the cursor, as a click would leave it.
    static void focusBill(TQryBillIn_F& form, const QString& billNo) {
        const int at = form.QSearch.fieldIndex("InWare_No");
        for (int row = 0; row < form.dxDBGrid1->rowCount(); ++row) {
            if (form.QSearch.textAt(form.dxDBGrid1->recordAt(row), at).trimmed() == billNo)
                form.dxDBGrid1->setFocusedRow(row);
        }
        ASSERT_EQ(form.billText("InWare_No"), billNo);
        // Loads the focused bill's lines into QV_aAuditorMemo, which the line-level commands and
        // checks read.
        form.ShowBillRows();
    }
    // A field missing from the grid, where columnOfField gives a negative index, counts as hidden.
    static bool columnShown(const grid::DataGrid& grid, const QString& field) {
        const int at = grid.columnOfField(field);
        return at >= 0 && grid.column(at).visible;
    }

    BillInDatabase database;
};

TEST_F(QryBillInTest, EachKindLetterListsItsBillsAndShowAllBillsListsEvery) {
    // Eight bills: ZL001 is missing because its supplier is empty, and RK001 appears once despite
    // having two lines.
    const QStringList every = {"DB001", "PD001", "PH001", "QC001", "RK001", "RK002", "TH001", "ZL002"};
    const struct {
        char kind;
        QStringList bills;
    } cases[] = {
        {'A', every},     {'N', {"PH001", "RK001", "RK002"}},
        {'I', {"QC001"}}, {'Y', {"TH001"}},
        {'T', {"PD001"}}, {'3', {"DB001"}},
    };
    for (const auto& c : cases) {
        // Checking show-all before the query makes the list ignore the kind letter entirely.
        for (const bool showAll : {false, true}) {
            SCOPED_TRACE(std::string(1, c.kind) + (showAll ? " 显示所有单据" : ""));
            auto form = open(QLatin1Char(c.kind));
            form->NViewAllBill->setChecked(showAll);
            form->RunQuery();
            EXPECT_EQ(listed(*form), showAll ? every : c.bills);
        }
    }
}

TEST_F(QryBillInTest, TheWindowKeepsTheKindItWasOpenedFor) {
    auto returns = open('Y');
    // Changing the global letter after opening has no effect; the query still lists only the
    // return, because the kind was taken when the form opened.
    TDBVar::openKinds().InKind = QLatin1Char('A');
    returns->RunQuery();
    EXPECT_EQ(listed(*returns), QStringList{"TH001"});
    EXPECT_EQ(returns->cbDate->text(), "退货日期 从");
    returns->NViewAllBill->trigger();
    EXPECT_EQ(returns->cbDate->text(), "入库日期 从");
    // Show-all lists all eight bills under the general date caption.
    EXPECT_EQ(returns->QSearch.recordCount(), 8);
}

TEST_F(QryBillInTest, EveryOpeningMakesANewWindowCaptionedByTheKind) {
    // Supplies the MDI area that the opener adds sub-windows to.
    FakeMainWindow main;
    TDBVar::openKinds().InKind = QLatin1Char('Y');
    TDBVar::OpenInboundBillQuery(nullptr);
    TDBVar::OpenInboundBillQuery(nullptr);
    const QList<QMdiSubWindow*> windows = main.childArea.subWindowList();
    ASSERT_EQ(windows.size(), 2);
    for (QMdiSubWindow* window : windows) {
        auto* form = qobject_cast<TQryBillIn_F*>(window->widget());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->windowTitle(), "采购退货单查询");
        EXPECT_EQ(form->cbDate->text(), "退货日期 从");
        const grid::DataGrid& bills = *form->dxDBGrid1;
        EXPECT_EQ(bills.column(bills.columnOfField("InWare_No")).caption, "退货单号");
        EXPECT_EQ(bills.column(bills.columnOfField("In_Date")).caption, "退货日期");
    }
    // Two openings yield two distinct forms instead of bringing the first one back.
    EXPECT_NE(windows[0]->widget(), windows[1]->widget());
}

TEST_F(QryBillInTest, OpeningDatesBillsSavedWithThePlaceholderDate) {
    // 1900-01-01 stands in for a bill with no In_Date. Opening the form alone rewrites such a date
    // from Input_Date; the date is read back through left(10), which keeps only its first ten
    // characters.
    database.exec(
        "update aAuditor set In_Date='1900-01-01', Input_Date='2008-03-07' where InWare_No='RK002'");
    auto form = open('A');
    EXPECT_EQ(database.scalar("select In_Date from aAuditor where InWare_No='RK002'").left(10), "2008-03-07");
}

TEST_F(QryBillInTest, AnOrOpeningAnEmptyListReadsWithoutTheBlankBeforeTheBracket) {
    auto form = open('A');
    // The condition is built through the same steps a user takes: choose the field, click it, type
    // the value, pick relation index 1, then add.
    form->eField->setCurrentIndex(form->eField->findText("票据号"));
    form->eFieldClick();
    form->eString->setText("FP1");
    form->eRelation->setCurrentIndex(1);
    form->AddCondition();
    ASSERT_EQ(form->eSql->count(), 1);
    // With the condition list empty, the first entry starts with two blanks and the relation word,
    // and the bracket follows with no blank before it.
    EXPECT_TRUE(form->eSql->item(0)->text().startsWith("  并且(票据号"))
        << form->eSql->item(0)->text().toStdString();
}

// Each command asks its right first and opens nothing without it; a command
// its guard stops asks nothing.
TEST_F(QryBillInTest, CommandsAskTheirRightsAfterTheirGuards) {
    QStringList asked;
    // Only restriction codes are granted, so every command right is refused and nothing opens.
    // Each right asked is recorded.
    bindings().rightCheck = [&](const QString& code) {
        asked << code;
        return TDBVar::IsRestrictionCode(code);
    };
    TSysPara.Need_InAudit = "Y";
    auto form = open('A');
    form->RunQuery();
    const struct {
        const char* bill;
        void (TQryBillIn_F::*command)();
        QStringList rights;
    } cases[] = {
        {"RK001", &TQryBillIn_F::BtnInmemoClick, {"BZ"}}, {"RK001", &TQryBillIn_F::btnAuditClick, {"V7"}},
        {"RK001", &TQryBillIn_F::NSpecialClick, {"WE"}},  {"RK001", &TQryBillIn_F::NChangePriceClick, {"BZ"}},
        {"RK001", &TQryBillIn_F::NSupplierClick, {"BB"}}, {"DB001", &TQryBillIn_F::BtnInmemoClick, {}},
        {"RK002", &TQryBillIn_F::BtnInmemoClick, {}},     {"RK002", &TQryBillIn_F::btnAuditClick, {}},
    };
    // Each command is called through its member pointer on the focused bill. The transfer DB001
    // and the passed RK002 stop at their guards and ask nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bill);
        focusBill(*form, c.bill);
        asked.clear();
        (form.get()->*c.command)();
        EXPECT_EQ(asked, c.rights);
    }
}

TEST_F(QryBillInTest, TheLinesAreExportedUnderTheCaptionWithDetail) {
    QTemporaryDir folder;
    ScriptedFileDialogsScope dialogs;
    const QString file = folder.filePath("lines.xlsx");
    // The scripted dialog returns this path, so the export writes the file without user input.
    dialogs.port.choose(file);
    TMVars::state().CurrentFunctionCaption = "进货单据查询";
    auto form = open('A');
    form->RunQuery();
    focusBill(*form, "RK001");
    // Answers a box raised during the export.
    database.messages.port.answer(ui::AnswerOk);
    form->N_EXCEL2->trigger();
    ASSERT_EQ(dialogs.port.asked.size(), 1);
    // The suggested file name is the current function caption followed by the detail suffix, and
    // the default extension is xlsx.
    EXPECT_EQ(dialogs.port.asked[0].fileName, "进货单据查询(明细)");
    EXPECT_EQ(dialogs.port.asked[0].defaultSuffix, "xlsx");
    const std::optional<office::Sheet> sheet = office::readFirstSheet(file);
    ASSERT_TRUE(sheet.has_value());
    QStringList top;
    // Looks for the caption anywhere in the first three rows of the sheet, whatever its column.
    for (int row = 1; row <= 3; ++row)
        for (int col = 1; col <= sheet->colCount(); ++col)
            top << sheet->text(row, col);
    EXPECT_TRUE(top.contains("进货单据查询(明细)")) << top.join('|').toStdString();
}

// After a delete the lines are read again; without lines the bill leaves the
// list.
TEST_F(QryBillInTest, DeletingLinesReopensTheLinesThenTheList) {
    auto form = open('A');
    form->RunQuery();
    focusBill(*form, "RK001");
    // Focuses RK001's second line. After the first Yes one line remains and the bill is still
    // listed. Deleting that last line removes the bill, leaving seven.
    form->dxDBGrid2->setFocusedRow(1);
    database.messages.port.answer(ui::AnswerYes);
    form->NDelRow->trigger();
    EXPECT_EQ(form->QV_aAuditorMemo.recordCount(), 1);
    EXPECT_TRUE(listed(*form).contains("RK001"));
    database.messages.port.answer(ui::AnswerYes);
    form->NDelRow->trigger();
    EXPECT_FALSE(listed(*form).contains("RK001"));
    EXPECT_EQ(form->QSearch.recordCount(), 7);

    focusBill(*form, "RK002");
    // A No to the bill delete leaves the count at seven; only the Yes removes RK002.
    database.messages.port.answer(ui::AnswerNo);
    form->NDelBill->trigger();
    EXPECT_EQ(form->QSearch.recordCount(), 7);
    database.messages.port.answer(ui::AnswerYes);
    form->NDelBill->trigger();
    EXPECT_FALSE(listed(*form).contains("RK002"));
}

TEST_F(QryBillInTest, AnOperatorBarredFromOthersDataSeesHisOwnBills) {
    // With VT set, TH001, QC001 and RK002, all entered by op2, drop out. The statement equals the
    // base statement with the own-rows limit for op and no kind filter.
    TsOperator.VT = true;
    auto form = open('A');
    form->RunQuery();
    EXPECT_EQ(listed(*form), QStringList({"DB001", "PD001", "PH001", "RK001", "ZL002"}));
    EXPECT_EQ(form->QSearch.sql(),
              BuildQueryWindowSql(purchasing::BillInBaseSql(), "U1", {}, " and Input_Man='op' ", QString()));
}

TEST_F(QryBillInTest, TheNewestBillAndItsLinesComeUpAfterAQuery) {
    auto form = open('N');
    form->RunQuery();
    // After the query, focus lands on RK002 together with its single line.
    EXPECT_EQ(form->billText("InWare_No"), "RK002");
    EXPECT_EQ(form->QV_aAuditorMemo.recordCount(), 1);
    // The lines follow a move by key.
    QTest::keyClick(form->dxDBGrid1, Qt::Key_Up);
    EXPECT_EQ(form->billText("InWare_No"), "RK001");
    EXPECT_EQ(form->QV_aAuditorMemo.recordCount(), 2);
    EXPECT_TRUE(form->NLinkOut->isEnabled());
    // The footer sums the In_Num of RK001's two lines, 5 and 3, giving 8.
    EXPECT_EQ(form->dxDBGrid2->footerText(form->dxDBGrid2->columnOfField("In_Num")), "8");
}

TEST_F(QryBillInTest, ModifyAndAuditFollowTheBillKindAndItsAuditState) {
    const struct {
        const char* bill;
        bool auditing;
        bool modify;
        bool audit;
    } cases[] = {
        {"RK001", false, true, true},  {"DB001", false, false, false}, {"PH001", false, false, false},
        {"RK001", true, true, true},   {"DB001", true, false, true},   {"PH001", true, false, true},
        {"RK002", true, false, false},
    };
    // Without auditing the audit button is hidden; RK001 is still marked auditable, while DB001
    // and PH001 can be neither modified nor audited. With auditing, DB001 and PH001 can be audited
    // but not modified, and the passed RK002 allows neither.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bill) + (c.auditing ? " auditing" : ""));
        TSysPara.Need_InAudit = c.auditing ? "Y" : "";
        auto form = open('A');
        form->RunQuery();
        focusBill(*form, c.bill);
        EXPECT_EQ(form->BtnInmemo->isEnabled(), c.modify);
        EXPECT_EQ(form->NModify->isEnabled(), c.modify);
        EXPECT_EQ(form->btnAudit->isEnabled(), c.audit);
        EXPECT_EQ(form->btnAudit->isHidden(), !c.auditing);
        EXPECT_EQ(form->NAudit->isVisible(), c.auditing);
        // The menu audit entry is checked for enabled only when auditing makes it visible.
        if (c.auditing) {
            EXPECT_EQ(form->NAudit->isEnabled(), c.audit);
        }
    }
}

TEST_F(QryBillInTest, ParametersAndRightsHideTheirColumns) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        QStringList shown;
        QStringList hidden;
    };
    const Case cases[] = {
        {"nothing switched on",
         [] {},
         {"Tax_Rate", "UnitPrice_Tax", "InTax_Amt", "Color_Name", "AmtMode_Name", "Unit_Price",
          "Retail_Price", "Should_Amt", "Invoice_No", "Indent_No"},
         {"Authorize_No", "Gen_Name", "ReagentType_Name", "StorePos_Name", "Pre_RetailPrice", "Pre_JobPrice",
          "Audit_State", "IsAgentSale", "Chk_Man", "MidType_Name", "Batch_No", "Create_Addr", "Receipt_No",
          "Bar_No", "StorePos_ID"}},
        {"medicine kind",
         [] { TSysPara.ProductKind = '5'; },
         {"Authorize_No", "Gen_Name", "ReagentType_Name"},
         {}},
        {"approval numbers only",
         [] { TSysPara.ViewAuthorNo = "Y"; },
         {"Authorize_No"},
         {"Gen_Name", "ReagentType_Name"}},
        {"tax hidden",
         [] { TSysPara.HideInTax = "Y"; },
         {"Unit_Price"},
         {"Tax_Rate", "UnitPrice_Tax", "InTax_Amt"}},
        {"no cost right",
         [] { TsOperator.P1 = false; },
         {"Tax_Rate", "Retail_Price"},
         {"UnitPrice_Tax", "InTax_Amt", "Unit_Price", "In_Amt", "Remain_Amt", "Should_Amt", "Real_Amt",
          "Owe_Amt"}},
        {"preset prices without their rights",
         [] {
             TSysPara.ViewPreRetailPrice = "Y";
             TSysPara.ViewPreJobPrice = "Y";
             TsOperator.P2 = false;
             TsOperator.P3 = false;
         },
         {},
         {"Pre_RetailPrice", "Pre_JobPrice", "Retail_Price"}},
        {"preset prices with their rights",
         [] {
             TSysPara.ViewPreRetailPrice = "Y";
             TSysPara.ViewPreJobPrice = "Y";
         },
         {"Pre_RetailPrice", "Pre_JobPrice"},
         {}},
        {"every switch",
         [] {
             // Turns on every listed switch through its pointer. With all of them on,
             // AmtMode_Name, Color_Name and StorePos_ID are hidden.
             for (QString* on :
                  {&TSysPara.MutiStoreIn, &TSysPara.Need_InAudit, &TSysPara.AgentSale, &TSysPara.ViewChkMan,
                   &TSysPara.ViewKeepMan, &TSysPara.ViewAccMan, &TSysPara.ViewBuyMan, &TSysPara.FourDir,
                   &TSysPara.ViewBatch_No, &TSysPara.ViewValid_Date, &TSysPara.ViewRow_Remark,
                   &TSysPara.ViewCreate_Addr, &TSysPara.ViewCreate_Date, &TSysPara.ViewFace_Quali,
                   &TSysPara.ViewChk_Conclu, &TSysPara.ViewReceipt, &TSysPara.ScanBar, &TSysPara.HideAmtMode,
                   &TSysPara.PF7})
                 *on = "Y";
         },
         {"StorePos_Name", "Audit_Man", "Audit_Date", "Audit_State", "IsAgentSale", "Chk_Man", "Keep_Man",
          "Acc_Man", "Buy_Man", "MidType_Name", "Batch_No", "Valid_Date", "Row_Remark", "Create_Addr",
          "Create_Date", "Face_Quali", "Chk_Conclu", "Receipt_No", "Bar_No"},
         {"AmtMode_Name", "Color_Name", "StorePos_ID"}},
    };
    // Fields of the bill grid, dxDBGrid1; every other field is looked up in the lines grid,
    // dxDBGrid2.
    const QStringList upper = {"AmtMode_Name", "Audit_Man",  "Audit_Date", "Audit_State", "Chk_Man",
                               "Keep_Man",     "Acc_Man",    "Buy_Man",    "Should_Amt",  "Real_Amt",
                               "Owe_Amt",      "Receipt_No", "Invoice_No", "Indent_No"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Parameters and operator flags are reset before each case, so only that case's setUp
        // decides which columns show.
        TSysPara = TSysParaRecord{};
        TsOperator.P1 = TsOperator.P2 = TsOperator.P3 = true;
        c.setUp();
        auto form = open('A');
        form->SetGridColumns();
        const auto gridOf = [&](const QString& field) -> const grid::DataGrid& {
            return upper.contains(field) ? *form->dxDBGrid1 : *form->dxDBGrid2;
        };
        for (const QString& field : c.shown)
            EXPECT_TRUE(columnShown(gridOf(field), field)) << field.toStdString();
        for (const QString& field : c.hidden)
            EXPECT_FALSE(columnShown(gridOf(field), field)) << field.toStdString();
    }
}

// Hiding the prices and showing them again gives an operator only the
// prices he may see, and never a column a switch hides.
TEST_F(QryBillInTest, HidePricesTwiceShowsOnlyThePricesTheOperatorMaySee) {
    // The cost fields of the lines grid. The next list holds those of the bill grid.
    const QStringList lowerCost = {"Unit_Price", "In_Amt", "Remain_Amt", "UnitPrice_Tax", "InTax_Amt"};
    const QStringList upperCost = {"Should_Amt", "Real_Amt", "Owe_Amt"};
    for (const bool costRight : {false, true}) {
        SCOPED_TRACE(costRight ? "cost right" : "no cost right");
        TsOperator.P1 = costRight;
        TSysPara.HideInTax = "";
        auto form = open('A');
        form->SetGridColumns();
        // Hiding clears every lower cost column. Showing brings them, and the upper ones, back
        // only when P1 is set, while Retail_Price returns in both passes.
        form->NHidePrice->trigger();
        for (const QString& field : lowerCost)
            EXPECT_FALSE(columnShown(*form->dxDBGrid2, field)) << field.toStdString();
        form->NHidePrice->trigger();
        for (const QString& field : lowerCost)
            EXPECT_EQ(columnShown(*form->dxDBGrid2, field), costRight) << field.toStdString();
        for (const QString& field : upperCost)
            EXPECT_EQ(columnShown(*form->dxDBGrid1, field), costRight) << field.toStdString();
        EXPECT_TRUE(columnShown(*form->dxDBGrid2, "Retail_Price"));
    }
    TsOperator.P1 = true;
    // With tax hidden, the double toggle brings In_Amt back but not InTax_Amt.
    TSysPara.HideInTax = "Y";
    auto taxHidden = open('A');
    taxHidden->SetGridColumns();
    taxHidden->NHidePrice->trigger();
    taxHidden->NHidePrice->trigger();
    EXPECT_TRUE(columnShown(*taxHidden->dxDBGrid2, "In_Amt"));
    EXPECT_FALSE(columnShown(*taxHidden->dxDBGrid2, "InTax_Amt"));
}

TEST_F(QryBillInTest, CtrlDHidesThePricesFromAnywhereInTheWindow) {
    auto form = open('A');
    form->show();
    form->activateWindow();
    // The shortcut fires only in an active window, so the test waits for activation, allowing up
    // to 120 seconds.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get(), 120000));
    // The search box is shown and focused, so the key comes from a child control rather than from
    // the grid.
    form->eString->show();
    form->eString->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(form->NHidePrice->isChecked());
    EXPECT_FALSE(columnShown(*form->dxDBGrid2, "In_Amt"));
}

TEST_F(QryBillInTest, PrintAndInvoiceEntriesGetTheBillAndTheLine) {
    QList<TDBVar::PrintRequest> printed;
    bindings().printDocument = [&](const TDBVar::PrintRequest& request) { printed << request; };
    QList<TDBVar::PurchaseInvoiceEntryRequest> invoiced;
    bindings().purchaseInvoiceEntry = [&](const TDBVar::PurchaseInvoiceEntryRequest& request) {
        invoiced << request;
        TDBVar::BillSaved = true;
    };
    TSysPara.SaleInvoiceNum = "Y";
    auto form = open('A');
    form->RunQuery();
    focusBill(*form, "RK001");
    // Focuses RK001's second line, goods G2 with list number 2, which the single label print and
    // the invoice entry follow.
    form->dxDBGrid2->setFocusedRow(1);
    form->btnPrintIn->click();
    form->NPrintLabels->trigger();
    form->NPrintOneLabel->trigger();
    ASSERT_EQ(printed.size(), 3);
    EXPECT_EQ(printed[0].kind, "入库单");
    // The bill print receives the bare line statement and the bill number. The label print instead
    // receives the bill's whole statement, ordered by goods, and no bill number.
    EXPECT_EQ(printed[0].baseSql, " select * from V_aAuditor where 1=1 ");
    EXPECT_EQ(printed[0].billNo, "RK001");
    EXPECT_EQ(printed[0].mode, 'V');
    EXPECT_EQ(printed[1].kind, "价签");
    EXPECT_EQ(printed[1].baseSql,
              "select * from V_aAuditor where InWare_No='RK001' and ComUnit_ID='U1' order by Material_ID ");
    EXPECT_EQ(printed[1].billNo, QString());
    EXPECT_EQ(printed[2].baseSql, "select * from V_aMaterial where Material_ID='G2' ");

    form->NInvoiceNum->trigger();
    ASSERT_EQ(invoiced.size(), 1);
    EXPECT_EQ(invoiced[0].caption, "按行采购开票");
    EXPECT_EQ(invoiced[0].goodsId, "G2");
    EXPECT_EQ(invoiced[0].listNo, "2");
    EXPECT_EQ(invoiced[0].billNo, "RK001");
    EXPECT_EQ(invoiced[0].unitPrice, "10");
    EXPECT_TRUE(invoiced[0].lookUpSupplier);
    // Reopened on the same line.
    EXPECT_EQ(form->lineText("List_No"), "2");
}

TEST_F(QryBillInTest, EachUnboundEntryAnswersWithOneNotInstalledBox) {
    TSysPara.SaleInvoiceNum = "Y";
    auto form = open('A');
    form->RunQuery();
    focusBill(*form, "RK001");
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"打印入库单", [&] { form->btnPrintIn->click(); }},
        {"打印价签", [&] { form->NPrintLabels->trigger(); }},
        {"打印单个价签", [&] { form->NPrintOneLabel->trigger(); }},
        {"按行采购开票", [&] { form->NInvoiceNum->trigger(); }},
        {"出库信息", [&] { form->NLinkOut->trigger(); }},
    };
    // Before each command the shown boxes are cleared and one Ok is queued. Each command must then
    // raise exactly one not-installed box.
    for (const auto& [name, run] : commands) {
        SCOPED_TRACE(name);
        database.messages.port.shown.clear();
        database.messages.port.answer(ui::AnswerOk);
        run();
        ASSERT_EQ(database.messages.port.shown.size(), 1);
        EXPECT_EQ(database.messages.port.shown[0].text, "此功能尚未安装");
    }
}

// With ZQ_SHOT_DIR set, writes "bill-query.png" there: the bill list with
// the lines of RK001 (run under a real display).
TEST_F(QryBillInTest, Shots) {
    // Without the folder the test is skipped rather than failing.
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    TSysPara.GoodsWord = "商品";
    TSysPara.OriginWord = "产地";
    // Turns on the store and batch switches so that those columns appear in the shot.
    TSysPara.MutiStoreIn = "Y";
    TSysPara.ViewBatch_No = "Y";
    TMVars::state().PendingCaption = "进货单据查询";
    auto form = open('A');
    form->SetGridColumns();
    form->resize(1280, 720);
    form->show();
    form->RunQuery();
    focusBill(*form, "RK001");
    EXPECT_TRUE(form->grab().save(folder + "/bill-query.png"));
}

TEST(QryBillInSqlTest, TheDesignedStatementsKeepTheirLines) {
    const QStringList bill = purchasing::BillInBaseSql().split('\n');
    ASSERT_EQ(bill.size(), 8);
    EXPECT_EQ(bill.last(), QString());
    EXPECT_EQ(bill[6], " from v_aAuditor where aOrder_ID=1 and Supplier_Com<>''");
    const QStringList lines = purchasing::BillInLineBaseSql().split('\n');
    ASSERT_EQ(lines.size(), 7);
    // The select line ends with MidType_Name followed by a tab.
    EXPECT_TRUE(lines[3].endsWith("MidType_Name\t"));
    EXPECT_EQ(lines[5], " from V_aAuditor where 1=1 ");
}

TEST(QryBillInGolden, EveryKindsQueryEqualsItsGoldenFile) {
    // Kept alive for the whole test so that every statement is built in its SQL Server form.
    SqlServerTexts texts;
    std::map<QString, QString> golden;
    for (const char kind : {'A', 'N', 'I', 'Y', 'T', '3'})
        golden[QString("bill-query-%1").arg(QLatin1Char(kind))] =
            BuildQueryWindowSql(purchasing::BillInBaseSql(), "U1", {}, QString(),
                                purchasing::BuildBillInKindFilter(QLatin1Char(kind))) +
            "\n";
    // Combines a condition, the own-bills limit for a name containing a quote, and the 'N' kind
    // filter.
    golden["bill-query-own-bills-with-a-condition"] =
        BuildQueryWindowSql(purchasing::BillInBaseSql(), "U1", {" and (InWare_No like '%RK%')"},
                            purchasing::BuildOwnRowsLimit(true, "O'Neil"),
                            purchasing::BuildBillInKindFilter(QLatin1Char('N'))) +
        "\n";
    // The bill number contains a quote, to show how it is quoted in the lines statement.
    golden["bill-lines"] =
        purchasing::BuildBillInLinesSql(purchasing::BillInLineBaseSql(), "RK'1", "U1") + "\n";
    // Each text above is compared with its golden file under purchasing/qrybill, keyed by the map
    // name.
    ExpectGoldenFiles("purchasing/qrybill", golden);
}

} // namespace
