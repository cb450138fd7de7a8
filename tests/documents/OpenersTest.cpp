// The document openers on the stand-in forms made from the opener tables:
// the tables themselves, the shared frame, the guards, the captions and modes,
// and the line fills of stock-in and outbound bills on small fixtures.

#include "documents/BillEntry/Openers.h"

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

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest-spi.h>

#include <functional>

namespace {

using Opener = void (*)(db::Dataset&, grid::DataGrid*, QChar);

struct OpenersFixture : testing::Test {
    DocumentsDatabase db;
    ScriptedMessagesScope messages;

    OpenersFixture() {
        StandInForm::registerAll();
        StandInForm::created() = 0;
        StandInForm::whileShown() = nullptr;
        bindings().rightCheck = shell::checkOperatorRight;
        TsOperator = {};
        TsOperator.Operator_ID = "OP";
        TsOperator.Operator_Name = "OP";
        TsOperator.Group_ID = "G1";
        TSysPara = {};
        TDBVar::BillSaved = false;
        const QString type = "update or insert into ciBillType (iBillType_ID, iBillType_Name) values ";
        db.exec(type + "(1, '入库单') matching (iBillType_ID)");
        db.exec(type + "(3, '调拨入库单') matching (iBillType_ID)");
        db.exec(type + "(4, '配货入库单') matching (iBillType_ID)");
    }
    ~OpenersFixture() override {
        StandInForm::whileShown() = nullptr;
        TsOperator = {};
        TSysPara = {};
        TDBVar::BillSaved = false;
    }

    void grant(const QString& code) {
        db.exec("insert into sGroupPower (Group_ID, Function_ID) values ('G1', " + db::quote(code) + ")");
    }

    // One stock-in line; the columns that vary go in as a column list and
    // values.
    void stockInLine(const QString& no, int listNo, const QString& columns = {}, const QString& values = {}) {
        db.exec("insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, StorePos_ID, "
                "In_Date, In_Num, Out_Num, Back_Num, Unit_Price, Supplier_Com, iBillType_ID, Input_Man, "
                "Audit_State" +
                (columns.isEmpty() ? "" : ", " + columns) + ") values ('U1', " + QString::number(listNo) +
                ", " + db::quote(no) + ", 1, 'M1', 1, '2008-03-01', 10, 0, 0, 5, 'S1', 1, 'OP', 'I'" +
                (values.isEmpty() ? "" : ", " + values) + ")");
    }

    // The caller's dataset over a view, on the first row of the number.
    db::Dataset caller(const QString& view, const QString& numberColumn, const QString& number,
                       const QString& order = {}) {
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
            return f.windowTitle() + "|" + QString(f.EditMode);
        }) {
        QString seen;
        StandInForm::whileShown() = [&](StandInForm& form) { seen = look(form); };
        opener(query, nullptr, mode);
        return seen;
    }

    static QString cell(StandInForm& form, const QString& column, int row) {
        return form.grid("StringGrid1")->cell(form.gridColumn("StringGrid1", column), row);
    }
    static int width(StandInForm& form, const QString& column) {
        return form.grid("StringGrid1")->colWidth(form.gridColumn("StringGrid1", column));
    }
    static bool enabled(StandInForm& form, const QString& name) {
        return qobject_cast<QWidget*>(form.control(name))->isEnabled();
    }
    static QString text(StandInForm& form, const QString& name) {
        return qobject_cast<QLineEdit*>(form.control(name))->text();
    }
};

TEST_F(OpenersFixture, TheStandInsKeepTheContractAndOneMissingNameBreaksIt) {
    for (const QString formClass : {"TInMemo_F", "TReceipt_F", "TInDent_F", "TOutMemo_F"}) {
        SCOPED_TRACE(formClass.toStdString());
        ExpectEntryFormContract(formClass);
    }
    bindings().forms.add({"TInMemo_F"},
                         [] { return std::make_unique<StandInForm>("TInMemo_F", "eInRemark"); });
    EXPECT_NONFATAL_FAILURE(ExpectEntryFormContract("TInMemo_F"), "eInRemark is missing");
    bindings().forms.add({"TInMemo_F"},
                         [] { return std::make_unique<StandInForm>("TInMemo_F", "colOldIn_Price"); });
    EXPECT_NONFATAL_FAILURE(ExpectEntryFormContract("TInMemo_F"), "column colOldIn_Price");
}

TEST_F(OpenersFixture, AClosedOrEmptyDatasetOpensNothing) {
    db::Dataset closed;
    TDBVar::OpenStockInBill(closed, nullptr, '0');
    db::Dataset empty;
    ASSERT_TRUE(TMVars::OpenQuery(empty, "select * from V_aAuditor where ComUnit_ID='U1'"));
    TDBVar::OpenStockInBill(empty, nullptr, 'E');
    EXPECT_EQ(StandInForm::created(), 0);
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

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
    ASSERT_TRUE(TMVars::OpenQuery(query, "select a.*, 'x' as iBillType_Name from aAuditor a"));
    db.exec("drop view V_aAuditor");
    messages.port.answer(ui::AnswerOk);
    EXPECT_EQ(open(TDBVar::OpenStockInBill, query, '0'), "");
    EXPECT_EQ(StandInForm::created(), 1);
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind, "Error");
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<BillEntryForm*>(widget));
}

// After the modal run a bill "AA0" is added in front; the caller's list is
// re-opened only after a save, and then sits on the number it opened.
struct RelocationCase {
    const char* name;
    QString openOn;
    bool saved;
    QString renameTo; // the number changed during the run
    int rowsAfter;
    QString numberAfter;
};

const RelocationCase relocationCases[] = {
    {"Cancel does not refresh", "RK2", false, {}, 4, "RK2"},
    {"a save relocates", "RK2", true, {}, 5, "RK2"},
    {"a changed number stays where re-opening put it", "RK2", true, "RK9", 5, "AA0"},
    {"letter case counts", "ab1", true, {}, 5, "ab1"},
};

TEST_F(OpenersFixture, AfterTheRunTheCallersListFollowsTheSave) {
    for (const RelocationCase& c : relocationCases) {
        SCOPED_TRACE(c.name);
        db.exec("delete from aAuditor");
        int listNo = 1;
        for (const QString no : {"AB1", "RK1", "RK2", "ab1"})
            stockInLine(no, listNo++);
        db::Dataset query = caller("V_aAuditor", "InWare_No", c.openOn);
        grid::DataGrid grid;
        grid.setDataset(&query);
        StandInForm::whileShown() = [&](StandInForm&) {
            stockInLine("AA0", 9);
            if (!c.renameTo.isEmpty())
                db.exec("update aAuditor set InWare_No=" + db::quote(c.renameTo) + " where InWare_No='RK2'");
            TDBVar::BillSaved = c.saved;
        };
        TDBVar::OpenStockInBill(query, &grid, '0');
        EXPECT_EQ(query.recordCount(), c.rowsAfter);
        EXPECT_EQ(query.text("InWare_No"), c.numberAfter);
        if (c.saved)
            EXPECT_EQ(grid.focusedRecord(), query.recNo());
    }
}

TEST(Openers, NothingOwedAllowsForFloatingRemains) {
    EXPECT_TRUE(TDBVar::NothingOwed(0.3 - (0.1 + 0.2)));
    EXPECT_TRUE(TDBVar::NothingOwed(0));
    EXPECT_FALSE(TDBVar::NothingOwed(12.5));
    EXPECT_FALSE(TDBVar::NothingOwed(-0.01));
}

} // namespace
