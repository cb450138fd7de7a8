/*
 * Drives the clearing window TClearDB_F against a real test database. It covers which buttons each
 * product kind shows, the preset date ranges, the refusal on a client workstation, every visible
 * button run on each product's own database, and what the full clearing and both prunings do on
 * success and on failure. Message boxes go through a scripted port: each answer(...) supplies a
 * reply, the replies are used in the order the boxes appear, and shown records the box texts. So
 * the replies queued before a click must match, in number and order, the boxes that click raises.
 * The fixture poses as the server machine for a kind 7 shop logged in on 2006-01-20.
 */
#include "maint/ClearDB/ClearDB.h"
#include "core/services/LaterServices.h"

#include "core/ports/Bindings.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "platform/db/Dataset.h"
#include "support/ServicesFixture.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using maint::ClearGroup;

namespace {

// The company-unit form of a later subsystem: records how it was set up and
// closes as soon as it is shown.
class FakeUnitForm final : public ui::Form {
  public:
    // Creates the two buttons that the clearing code finds by object name; a click on Add is
    // recorded so the test can tell whether the form was set up for a new unit.
    FakeUnitForm() {
        btnAdd = new QPushButton(this);
        btnAdd->setObjectName("btnAdd");
        btnDel = new QPushButton(this);
        btnDel->setObjectName("btnDel");
        connect(btnAdd, &QPushButton::clicked, this, [this] { addClicked = true; });
    }
    // Static so the record outlives the form; the test reads it after the click returns.
    static inline QStringList seen;

  protected:
    // Takes the snapshot when the form is shown, after the caller has set its title and property
    // and possibly clicked Add or hidden the buttons.
    void showEvent(QShowEvent* event) override {
        ui::Form::showEvent(event);
        seen = {windowTitle(), property("UnitLevel").toString(), addClicked ? "new" : "",
                btnAdd->isHidden() && btnDel->isHidden() ? "hidden" : ""};
        // The close is put off to the event loop with a zero-delay timer, so it happens after the
        // show has finished.
        QTimer::singleShot(0, this, [this] { close(); });
    }

  private:
    QPushButton* btnAdd;
    QPushButton* btnDel;
    bool addClicked = false;
};

// The clearing on the database server of a general shop (kind 7) whose
// working year is 2006.
class ClearDBTest : public ServicesFixture {
  protected:
    // The local address makes the window count as running on the server; the refusal test
    // overrides it. The login date becomes the In_Date of the points rows that a pruning writes.
    ClearDBTest() {
        TrSetup.Server = "127.0.0.1";
        TSysPara.ProductKind = '7';
        TMVars::SetLoginDate(QDate(2006, 1, 20));
    }
    // Resets the global system parameters so that ProductKind and HideCharge set by a test do not
    // carry into the next one.
    ~ClearDBTest() override { TSysPara = TSysParaRecord{}; }

    // Reads the first value of the query's result as an int; it serves both for counts and for
    // single values such as Out_Num.
    int count(const QString& sql) { return TMVars::QueryScalarText(sql).toInt(); }

    // Inserts an outbound bill for unit "01", client C1 and card K9, with the points in both
    // Product_AddCent and Balance_Integral; quotes in the client name are doubled.
    void addOutBill(const QString& no, int order, const QString& date, int amtMode, const QString& client,
                    int points) {
        database.exec(
            "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,PerOut_Date,AmtMode_ID,ClientType_ID,"
            "Client_ID2,Leaguer_Card,Client_Name,Product_AddCent,Balance_Integral) values('01'," +
            QString::number(order) + ",'" + no + "','" + date + "'," + QString::number(amtMode) +
            ",'1','C1','K9','" + QString(client).replace("'", "''") + "'," + QString::number(points) + "," +
            QString::number(points) + ")");
    }
};

TEST_F(ClearDBTest, TheWindowShowsTheButtonsOfTheProductAndPresetsTheRanges) {
    struct Case {
        QChar kind;
        const char* hideCharge;
        QStringList hidden;
    };
    // Kind 7 hides the GSP, repair and car-pre buttons. Kind 1 with HideCharge "Y" also hides the
    // cash-flow button and its label. Kind 4 hides only GSP.
    for (const Case& c :
         {Case{'7', "", {"btnGSP", "btnFix", "btnCarPre"}},
          Case{'1', "Y", {"btnCashFlow", "btnFix", "btnCarPre", "lCashFlow"}}, Case{'4', "", {"btnGSP"}}}) {
        TSysPara.ProductKind = c.kind;
        TSysPara.HideCharge = c.hideCharge;
        TClearDB_F form;
        QStringList hidden;
        for (const char* name : {"Button2", "btnBiz", "btnSupplier", "btnClient", "btnGSP", "btnCashFlow",
                                 "btnFix", "btnCarPre", "btnComUnit", "lCashFlow"}) {
            // isVisibleTo is checked against the clearing page, so the answer does not depend on
            // whether the window or that page is showing.
            if (!form.findChild<QWidget*>(name)->isVisibleTo(form.tsClearDB))
                hidden << name;
        }
        EXPECT_EQ(hidden, c.hidden) << c.kind.toLatin1();
        // Every kind gets the same preset range, 2002-01-01 to 2004-12-31, and the stock-in
        // pruning's end date matches it.
        EXPECT_EQ(form.eStartDate->date(), QDate(2002, 1, 1));
        EXPECT_EQ(form.eEndDate->date(), QDate(2004, 12, 31));
        EXPECT_EQ(form.eEndDateIn->date(), QDate(2004, 12, 31));
        EXPECT_EQ(form.PageControl1->currentWidget(), form.tsCleanInfor);
    }
}

TEST_F(ClearDBTest, AClientWorkstationIsRefused) {
    // A remote server name makes this machine a client: the refusal is the only box shown, so
    // nothing runs.
    TrSetup.Server = "far-away";
    messages.port.answer(ui::AnswerOk);
    TDBVar::ShowClearDatabase("数据清理(清库)", 'M');
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text,
              "对不起，基于安全的考虑，客户端不能执行此操作，请在服务器上执行！");
}

// Every button of each product's emptying page runs on that product's
// database; the stock reset and the supplier emptying touch only their rows.
TEST_F(ClearDBTest, EveryButtonRunsOnItsProductsDatabase) {
    struct Case {
        QChar kind;
        testdb::Group group;
    };
    for (const Case& c : {Case{'1', testdb::Group::Drug}, Case{'4', testdb::Group::Repair},
                          Case{'7', testdb::Group::General}}) {
        // Each kind clears its own fresh copy of the matching database, so one kind's clearings
        // cannot hide another's failures.
        TestDatabase copy(c.group);
        ASSERT_EQ(copy.error(), QString());
        // The window built next works through this shared connection.
        TMVars::state().Connection = copy.connection();
        TSysPara.ProductKind = c.kind;
        TClearDB_F form;
        for (ClearGroup group : {ClearGroup::StockReset, ClearGroup::Business, ClearGroup::Supplier,
                                 ClearGroup::Client, ClearGroup::Gsp, ClearGroup::CashFlow, ClearGroup::Fix,
                                 ClearGroup::CarPre, ClearGroup::AllInfo}) {
            auto* button = form.findChild<QPushButton*>(maint::ClearButtonName(group));
            // Buttons hidden for this kind are skipped, as a user could not click them.
            if (!button->isVisibleTo(form.tsClearDB))
                continue;
            // Yes answers the question and Ok the result box; the result text is therefore the
            // second box shown.
            messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
            // The full clearing then asks for a new unit, whose form is not
            // registered here.
            if (group == ClearGroup::AllInfo)
                messages.port.answer(ui::AnswerOk).answer(ui::AnswerOk);
            button->click();
            EXPECT_EQ(messages.port.shown.value(1).text,
                      group == ClearGroup::StockReset ? "清0成功" : "清除成功")
                << c.kind.toLatin1() << " " << button->objectName().toStdString();
            // Cleared for each button, so that shown[1] always holds this button's result.
            messages.port.shown.clear();
        }
    }
    // Switches back to the fixture's own database for the row-level checks that follow.
    TMVars::state().Connection = database.copy.connection();

    database.exec(
        "insert into aAuditor(ComUnit_ID,List_No,InWare_No,In_Num,Out_Num) values('01',1,'R1',5,1)");
    database.exec(
        "insert into cSupplierCom(ComUnit_ID,SupplierCom_ID,SupplierCom_Name) values('01','S1','甲')");
    database.exec("insert into aClient(ComUnit_ID,Client_ID,Client_Name) values('01','C1','乙')");
    TClearDB_F form;
    // Answering No to the question leaves aAuditor alone, so Out_Num stays 1.
    messages.port.answer(ui::AnswerNo);
    form.Button2->click();
    EXPECT_EQ(count("select Out_Num from aAuditor"), 1) << "No changes nothing";
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    form.Button2->click();
    // The stock reset copies In_Num into Out_Num, turning 1 into 5.
    EXPECT_EQ(count("select Out_Num from aAuditor"), 5);
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    form.btnSupplier->click();
    // The supplier clearing empties the business tables and cSupplierCom, but leaves aClient,
    // which the table cases show only the client and full clearings empty.
    EXPECT_EQ(count("select count(*) from aAuditor") + count("select count(*) from cSupplierCom"), 0);
    EXPECT_EQ(count("select count(*) from aClient"), 1);
}

// The whole clearing is one transaction: a failure in its second list
// leaves the business tables too; the unit is dropped all the same and the
// unit form offered.
TEST_F(ClearDBTest, AFailedFullClearingLeavesEverythingAndStillOffersANewUnit) {
    database.exec(
        "insert into aAuditor(ComUnit_ID,List_No,InWare_No,In_Num,Out_Num) values('01',1,'R1',5,1)");
    database.exec("insert into cComUnit(ComUnit_ID,ComUnit_Name) values('01','总店')");
    // The exception raised by this before-delete trigger makes deleting cComUnit fail, so the
    // clearing's second list fails after the business tables have been emptied inside the same
    // transaction.
    database.exec("create exception E_KEEP_UNIT 'the unit stays'");
    database.exec(
        "create trigger T_KEEP_UNIT for cComUnit before delete as begin exception E_KEEP_UNIT; end");
    // Registers the fake under the form name that the clearing opens to make a new unit.
    bindings().forms.add({"TcComUnitIn_F"}, [] { return std::make_unique<FakeUnitForm>(); });
    TDBVar::state().CurComUnit_Name = "总店";
    TClearDB_F form;
    // One reply for each of the four boxes the failed full clearing shows.
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk).answer(ui::AnswerOk).answer(ui::AnswerOk);
    form.btnComUnit->click();
    ASSERT_EQ(messages.port.shown.size(), 4);
    EXPECT_EQ(messages.port.shown[0].text,
              "确实要清除 所有信息 吗？\r\n注：除代码表之外的所有数据都将被清除");
    EXPECT_EQ(messages.port.shown[2].text, "清除失败");
    EXPECT_EQ(messages.port.shown[3].text, "数据清除完毕，请先新建单位！");
    // The aAuditor row is still there, so the business deletes were rolled back with the failed
    // unit delete.
    EXPECT_EQ(count("select count(*) from aAuditor"), 1);
    EXPECT_EQ(count("select count(*) from cComUnit"), 1);
    // The current unit's ID and name are blanked even though its delete failed.
    EXPECT_EQ(TDBVar::state().CurComUnit_ID, "");
    EXPECT_EQ(TDBVar::state().CurComUnit_Name, "");
    // The unit form was opened titled for a new unit, with UnitLevel "00", Add already clicked,
    // and Add and Delete hidden.
    EXPECT_EQ(FakeUnitForm::seen, QStringList({"新建单位信息", "00", "new", "hidden"}));
}

TEST_F(ClearDBTest, AnEmptyRangeDeletesNothingAndStillMakesTheBillType) {
    // Removing bill type 7 first lets the test see the pruning make it again.
    database.exec("delete from coBillType where oBillType_ID=7");
    addOutBill("X1", 1, "2003-05-01", 1, "甲", 10);
    TClearDB_F form;
    // The start date lies after the end date, so the range is empty; the warning still quotes both
    // dates as they were entered.
    form.eStartDate->setDate(QDate(2004, 1, 1));
    form.eEndDate->setDate(QDate(2003, 1, 1));
    form.cbSaveScore->setChecked(true);
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    form.btnCleanOut->click();
    EXPECT_EQ(messages.port.shown.value(0).text, "严重警告！此操作将删除 2004-01-01 至 2003-01-01 "
                                                 "无欠款的出库单，\r\n请关闭客户端电脑中运行的Zuq软件，"
                                                 "然后再执行此操作！\r\n继续吗？");
    EXPECT_EQ(count("select count(*) from aOutMemo"), 1);
    // No bill was removed, so no LS-JF points row is written.
    EXPECT_EQ(count("select count(*) from aOutMemo where OutBase_No like 'LS-JF%'"), 0);
    EXPECT_EQ(TMVars::QueryScalarText("select oBillType_Name from coBillType where oBillType_ID=7"),
              "清库前历史积分");
}

// Settled bills in the range go; their points come back as one row per
// client under the next "LS-JF-" number; unpaid bills and other years stay.
TEST_F(ClearDBTest, PruningOutboundCarriesThePointsForward) {
    // This earlier points bill lies outside the range and stays; its number 7 is the highest, so
    // the next points row is numbered 8.
    addOutBill("LS-JF-0000007", 1, "2001-03-01", 1, "旧", 1);
    addOutBill("X1", 2, "2003-05-01", 1, "O'Neil", 10);
    addOutBill("X2", 3, "2004-02-01", 2, "O'Neil", 5);
    // AmtMode 5 is excluded by the pruning condition (AmtMode_ID<>0 and AmtMode_ID<>5), so this
    // bill stays although it falls in the range.
    addOutBill("X3", 4, "2003-06-01", 5, "O'Neil", 100); // unpaid
    TClearDB_F form;
    form.cbSaveScore->setChecked(true);
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    form.btnCleanOut->click();
    EXPECT_EQ(messages.port.shown.value(1).text, "出库表清理完毕");
    EXPECT_EQ(
        TMVars::QueryScalarText("select list(OutBase_No, ',') from (select OutBase_No from aOutMemo order by "
                                "OutBase_No)"),
        "LS-JF-0000007,LS-JF-0000008,X3");
    const QStringList row = TMVars::QueryRow(
        "select Order_ID,Client_Name,Client_ID2,Leaguer_Card,Product_AddCent,Balance_Integral,oBillType_ID,"
        "AmtMode_ID,Material_ID,In_Date,RowNo from aOutMemo where OutBase_No='LS-JF-0000008'");
    // O'Neil's X1 (10 points) and X2 (5 points) become one row of 15 points, with bill type 7,
    // AmtMode 1, Material_ID -1, the login date as In_Date, and RowNo 1.
    EXPECT_EQ(row, QStringList(
                       {"5", "O'Neil", "C1", "K9", "15", "15", "7", "1", "-1", "2006-01-20 00:00:00", "1"}));
}

// The points rows and the delete commit together: a refused points row
// leaves every bill and no points row, and the run after it carries each
// client's points once.
TEST_F(ClearDBTest, AFailedPruningChangesNothingAndItsRetryCarriesThePointsOnce) {
    database.exec("delete from coBillType where oBillType_ID=7");
    addOutBill("X1", 1, "2003-05-01", 1, "Ann", 10);
    addOutBill("X2", 2, "2003-06-01", 1, "Bob", 20);
    addOutBill("X3", 3, "2004-02-01", 2, "Ann", 5);
    database.exec("create exception E_NO_POINTS 'no points for Bob'");
    // Refuses any insert for Bob, so the second client's points row fails after the rows before
    // it.
    database.exec("create trigger T_NO_POINTS for aOutMemo before insert as begin "
                  "if (new.Client_Name = 'Bob') then exception E_NO_POINTS; end");
    const auto rows = [] {
        db::Dataset table;
        TMVars::OpenQuery(table,
                          "select OutBase_No,Client_Name,Product_AddCent from aOutMemo order by OutBase_No");
        QStringList lines;
        for (int row = 0; row < table.recordCount(); ++row)
            lines << table.textAt(row, 0) + ":" + table.textAt(row, 1) + ":" + table.textAt(row, 2);
        return lines.join(",");
    };
    TClearDB_F form;
    form.cbSaveScore->setChecked(true);
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    form.btnCleanOut->click();
    // Only two boxes appear: the question and the error, whose text carries the exception message.
    ASSERT_EQ(messages.port.shown.size(), 2);
    EXPECT_TRUE(messages.port.shown[1].text.contains("no points for Bob"))
        << messages.port.shown[1].text.toStdString();
    EXPECT_EQ(rows(), "X1:Ann:10,X2:Bob:20,X3:Ann:5");
    EXPECT_EQ(count("select count(*) from coBillType where oBillType_ID=7"), 0);

    database.exec("drop trigger T_NO_POINTS");
    messages.port.shown.clear();
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    form.btnCleanOut->click();
    EXPECT_EQ(messages.port.shown.value(1).text, "出库表清理完毕");
    // On the retry, Ann's 10 and 5 become 15 and Bob keeps 20. Numbering starts at 0000001 because
    // no LS-JF bill existed, and each client appears once, not twice after the failed run.
    EXPECT_EQ(rows(), "LS-JF-0000001:Ann:15,LS-JF-0000002:Bob:20");
    EXPECT_EQ(count("select count(*) from coBillType where oBillType_ID=7"), 1);
}

TEST_F(ClearDBTest, PruningStockInKeepsABillWithALotInStock) {
    // Inserts one lot of the given bill, dated inside the preset range, with the given in and out
    // quantities.
    const auto lot = [&](int list, const char* bill, int in, int out) {
        database.exec("insert into aAuditor(ComUnit_ID,List_No,InWare_No,In_Date,AmtMode_ID,In_Num,Out_Num) "
                      "values('01'," +
                      QString::number(list) + ",'" + bill + "','2003-05-01',1," + QString::number(in) + "," +
                      QString::number(out) + ")");
    };
    lot(1, "R1", 5, 5);
    lot(2, "R1", 5, 4);
    // R1's lot 2 still holds one unit in stock (5 in, 4 out), so both R1 lots stay; R2 is fully
    // issued and goes, which leaves lists 1 and 2.
    lot(3, "R2", 5, 5);
    TClearDB_F form;
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    form.btnCleanIn->click();
    EXPECT_EQ(messages.port.shown.value(1).text, "入库表清理完毕");
    EXPECT_EQ(TMVars::QueryScalarText("select list(List_No, ',') from (select List_No from aAuditor order by "
                                      "List_No)"),
              "1,2");
}

} // namespace
