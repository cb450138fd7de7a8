// The prints onto pre-printed forms on their installed layouts: the VAT invoice list's
// cells, digit boxes and paging, the refusal of a total the boxes cannot hold;
// the clinic receipt's fee categories, totals, receipt number (also taken by
// two workstations at once), print position and item list; the right. The
// SQL Server texts as golden files.

#include "printing/routines/Preprinted/Preprinted.h"

#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/PrnInfor.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/Preprinted/PreprintedSql.h"

#include "TestLayoutForm.h"
#include "printing/support/RoutinePrints.h"
#include "support/GoldenFiles.h"
#include "support/ServicesFixture.h"
#include "support/TempWorkstation.h"
#include "support/Waits.h"

#include <QDeadlineTimer>
#include <QSqlQuery>
#include <QThread>

#include <gtest/gtest.h>

namespace preprintedtest {

// The names under which the two routines are registered and run through printing::routines().
const char* const vatList = "TDBVar.PrintVatInvoiceList";
const char* const receipt = "TDBVar.PrintClinicFeeReceipt";

// Unit 01 "东方诊所", working date 2024-06-01. Goods in classes whose names
// lead to fee categories: 中草药 (small class), 中西药 (middle class), 化验
// (top class), and one class that matches none. Bill XS1: two goods lines
// whose amount is 1234.56 × 1.17, a service line and a line of quantity 0.
// Bill MZ1: the clinic's lines, one in each of the four classes.
class PreprintedTest : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    // Runs before each test body. It sets the company name and the working date that the forms
    // print, then seeds classes, goods and two bills, and finally registers the recorded form
    // class and the routines.
    PreprintedTest() {
        TDBVar::state().CurComUnit_Name = "东方诊所";
        TMVars::SetLoginDate(QDate(2024, 6, 1));
        noteRights();
        // UPDATE OR INSERT, a Firebird statement, updates the row with the same key if one exists,
        // so the seeding does not fail on rows already present. 中草药 is a small class under 1/1,
        // 中西药 is a middle class under 1, 化验 is top class 2, and class 3 matches no fee category.
        const char* const rows[] = {
            "update or insert into cComUnit(ComUnit_ID,ComUnit_Name) values('01','东方诊所')",
            "update or insert into cMaterialBigType(MaterialBigType_ID,MaterialBigType_Name) "
            "values('1','药品')",
            "update or insert into cMaterialBigType(MaterialBigType_ID,MaterialBigType_Name) "
            "values('2','化验')",
            "update or insert into cMaterialBigType(MaterialBigType_ID,MaterialBigType_Name) "
            "values('3','保健')",
            "update or insert into cMidType(MaterialBigType_ID,MidType_ID,MidType_Name) "
            "values('1','1','中药')",
            "update or insert into cMidType(MaterialBigType_ID,MidType_ID,MidType_Name) "
            "values('1','2','中西药')",
            "update or insert into cMidType(MaterialBigType_ID,MidType_ID,MidType_Name) "
            "values('2','1','血液')",
            "update or insert into cMidType(MaterialBigType_ID,MidType_ID,MidType_Name) "
            "values('3','1','食品')",
            "update or insert into cMaterialTinyType(MaterialBigType_ID,MidType_ID,MaterialTinyType_ID,"
            "MaterialTinyType_Name) values('1','1','1','中草药')",
        };
        for (const char* row : rows)
            database.exec(QString::fromUtf8(row));
        // G1 falls in small class 中草药, G2 in middle class 中西药 and G3 in top class 化验. G4 and FW01
        // sit in class 3, which matches none.
        goods("G1", "当归", "1", "1", "1");
        goods("G2", "阿莫西林", "1", "2", "");
        goods("G3", "血常规", "2", "1", "");
        goods("G4", "蜂蜜", "3", "1", "");
        goods("FW01", "挂号", "3", "1", "");
        // 2×500 + 1×444.4352 = 1444.4352, which is 1234.56×1.17, so the VAT list's total comes out
        // at 1234.56 once the VAT is taken off.
        line("XS1", 1, "G1", 2, 500);
        line("XS1", 2, "G2", 1, 444.4352);
        line("XS1", 3, "FW01", 1, 100);
        line("XS1", 4, "G3", 0, 7);
        // MZ1 sums to 30 + 12.5 + 10 + 5 = 57.5, but only 52.50 falls into fee categories, because
        // G4's 5 matches none.
        line("MZ1", 1, "G1", 3, 10);
        line("MZ1", 2, "G2", 1, 12.5);
        line("MZ1", 3, "G3", 1, 10);
        line("MZ1", 4, "G4", 1, 5);
        // Creations of TRptPos_F are recorded into log, so a test can see which form a routine
        // left and what it filled in.
        testlayouts::registerRecordedForms({"TRptPos_F"}, log);
        printing::RegisterPreprinted();
    }
    // TPrnInfor is reset after each test, because tests change NoPrice on it.
    ~PreprintedTest() override { TPrnInfor = TPrnInforRecord{}; }

    void goods(const QString& id, const QString& name, const QString& big, const QString& mid,
               const QString& tiny) {
        database.exec("insert into aMaterial(Material_ID,Material_Name,Material_BigType,MidType_ID,"
                      "Material_TinyType,Material_Pattern,mtInput_Date,Use_Flag) values('" +
                      id + "','" + name + "','" + big + "','" + mid + "','" + tiny +
                      "','10g','2006-01-20','Y')");
    }
    // Order_ID equals the row number, so bills share Order_IDs.
    void line(const QString& bill, int row, const QString& goodsId, int quantity, double price) {
        database.exec(
            QString("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                    "Out_UnitPrice,PerOut_Date,Client_ID2,Client_Name,Invoice_No,Out_Name) "
                    "values('01',%1,'%2',%3,'%4',%5,%6,'2006-01-20','C1','王芳','FP01','李会计')")
                .arg(row)
                .arg(bill)
                .arg(row)
                .arg(goodsId)
                .arg(quantity)
                .arg(price, 0, 'f', 4));
    }

    // The form the routine left; none when it created none.
    const testlayouts::FormRecord* run(const char* routine, const QString& billNo) {
        // Counting the forms before the run separates a form made by this run from earlier ones. A
        // refused or failed print therefore returns nullptr rather than an older form.
        const std::size_t before = log.forms.size();
        // The call carries the fixture's dialog options and the bill number.
        printing::PrintCall call{options, {}, billNo, {}};
        EXPECT_TRUE(printing::routines().run(routine, call)) << routine;
        return log.forms.size() > before ? &log.last() : nullptr;
    }
    static rpt::Report& layout(const testlayouts::FormRecord& form, const QString& name) {
        const auto found = form.reports.find(name);
        EXPECT_NE(found, form.reports.end()) << name.toStdString();
        // The recorded report is returned as mutable through const_cast, because Label lookup
        // through find needs a non-const report.
        return const_cast<rpt::Report&>(found->second);
    }
    static QString text(rpt::Report& report, const QString& name) {
        return report.find<rpt::Label>(name).caption;
    }
    QString stored(const QString& key) {
        // Reads a stored parameter by its key. The tests compare it with "" where nothing was
        // stored.
        return committedText("select Para_Name from sPaEx where Para_ID='" + key + "'");
    }

    // The receipt as installed, before any routine moved its cells.
    static rpt::Report installedReceipt() {
        // The layout is read from the installed files, not from a recorded run, so the tests can
        // compare moved cells with their designed places.
        auto read = printing::layouts::loadLayout("TRptPos_F", "QuickRepMediFee");
        EXPECT_TRUE(std::holds_alternative<rpt::Report>(read));
        // When the load fails, the expectation fails and an empty report stands in, so the caller
        // goes on without a crash.
        return std::holds_alternative<rpt::Report>(read) ? std::get<rpt::Report>(read) : rpt::Report{};
    }

    // The forms recorded since the fixture was built, in order of creation.
    testlayouts::Log log;
};

// Box 1 holds the fen, box 2 the jiao and box 3 upward the yuan, up to seven yuan digits in nine
// boxes. Boxes are filled up to at least the yuan digit: 0.05 gives 5, 0, 0. 1234.666 rounds to
// 1234.67. 9999999.996 rounds to 10000000.00, whose eight yuan digits do not fit, so the result is
// nullopt.
TEST(PreprintedDigitBoxes, SpreadFromTheFenUpAndRefuseAnEighthYuanDigit) {
    const struct {
        double amount;
        std::optional<QStringList> boxes; // 1 to 9
    } cases[] = {
        {1234.56, QStringList{"6", "5", "4", "3", "2", "1", "", "", ""}},
        {0.05, QStringList{"5", "0", "0", "", "", "", "", "", ""}},
        {1234.666, QStringList{"7", "6", "4", "3", "2", "1", "", "", ""}},
        {9999999.99, QStringList{"9", "9", "9", "9", "9", "9", "9", "9", "9"}},
        {9999999.996, std::nullopt}, // rounds up to eight yuan digits
        {12345678.90, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printing::preprinted::DigitBoxes(c.amount), c.boxes) << c.amount;
}

// FeeCategoryOf tries its keywords in the receipt's order against all three class names, and the
// first keyword found in any name wins. This is why 西药 inside 中西药 is chosen over a later keyword.
// A name list that matches nothing gives 0.
TEST(PreprintedFeeCategories, FirstKeywordInTheReceiptsOrderOverAllThreeNames) {
    const struct {
        QStringList names; // top, middle, small class
        int category;
    } cases[] = {
        {{"药品", "中药", "中草药"}, 11},
        {{"", "草药", ""}, 11},
        // 中西药 holds 西药, which is tried before anything else.
        {{"药品", "中西药", ""}, 1},
        {{"中成药", "", "西药"}, 1},
        {{"中成药", "", ""}, 6},
        {{"CT检查费", "", ""}, 3},
        {{"", "ct", ""}, 12},
        {{"b超", "", ""}, 7},
        {{"", "", "其它"}, 10},
        {{"镶牙费", "", ""}, 18},
        {{"保健", "食品", ""}, 0},
        {{"", "", ""}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printing::preprinted::FeeCategoryOf(c.names), c.category)
            << c.names.join("/").toStdString();
}

// The same checks run with and without prices, and in both cases the unit price cell stays empty
// while the total boxes are still filled.
TEST_F(PreprintedTest, VatListFillsHeaderAndTotalBoxesWithOrWithoutPrices) {
    for (bool noPrice : {false, true}) {
        // NoPrice is set on the global print settings, which the destructor resets.
        TPrnInfor.NoPrice = noPrice;
        const testlayouts::FormRecord* form = run(vatList, "XS1");
        ASSERT_TRUE(form);
        EXPECT_EQ(form->className, "TRptPos_F");
        EXPECT_EQ(form->previews, QStringList{"QuickRepAddTax"});
        // The service line and the line of quantity 0 are left out.
        EXPECT_EQ(form->queryRows.at("ADOQuery1"), 2);
        rpt::Report& report = layout(*form, "QuickRepAddTax");
        const std::pair<QString, QString> cells[] = {
            {"lComUnit_Name", "东方诊所"},
            {"lClient_Name", "王芳"},
            {"lInvoice_No", "FP01"},
            {"lCheque_No", ""},
            {"lOut_Name", "李会计"},
            {"lYear", "2024"},
            {"lMonth", "06"},
            {"lDay", "01"},
            {"lOut_UnitPrice", ""},
        };
        for (const auto& [name, expected] : cells)
            EXPECT_EQ(text(report, name), expected) << name.toStdString();
        // The s boxes hold the total of 1234.56, fen first. The l boxes are expected blank in
        // every case.
        const QStringList totalBoxes{"6", "5", "4", "3", "2", "1", "", "", ""};
        for (int box = 1; box <= 9; ++box) {
            EXPECT_EQ(text(report, QString("s%1").arg(box)), totalBoxes.at(box - 1)) << box;
            EXPECT_EQ(text(report, QString("l%1").arg(box)), "") << box;
        }
        EXPECT_EQ(report.page.paper, QPageSize::Custom);
        // missingNames lists item names the routine looked for but the layout lacks. It must be
        // empty, so every cell the routine fills exists on the installed form.
        EXPECT_TRUE(report.missingNames().isEmpty()) << report.missingNames().join(",").toStdString();
    }
    // Each of the two runs asks for the right B2 once.
    EXPECT_EQ(asked, QStringList(2, "B2"));
}

// The list prints 15 lines a page and pads the last page with blank rows. For example, 16 lines
// give 2 pages with 15-1=14 blanks, and 0 lines still give one page of 15 blank rows.
TEST_F(PreprintedTest, VatListPagesFifteenLinesWithBlankRowsToTheEnd) {
    const struct {
        int lines;
        int pages;
        int blankRows;
    } cases[] = {{15, 1, 0}, {16, 2, 14}, {1, 1, 14}, {0, 1, 15}};
    // Sixteen goods in class 3. The fee class plays no part in the VAT list.
    for (int k = 1; k <= 16; ++k)
        goods(QString("P%1").arg(k), QString("茶%1").arg(k), "3", "1", "");
    for (const auto& c : cases) {
        // Each case gets its own bill, so lines from earlier cases do not add to it.
        const QString bill = QString("VP%1").arg(c.lines);
        for (int k = 1; k <= c.lines; ++k)
            line(bill, k, QString("P%1").arg(k), 1, 1.17);
        const testlayouts::FormRecord* form = run(vatList, bill);
        ASSERT_TRUE(form) << c.lines;
        EXPECT_EQ(form->queryRows.at("ADOQuery1"), c.lines);
        EXPECT_EQ(form->PrnPageRows, 15) << c.lines;
        EXPECT_EQ(form->PrnPageCount, c.pages) << c.lines;
        EXPECT_EQ(form->PrnBlankRows, c.blankRows) << c.lines;
    }
}

TEST_F(PreprintedTest, VatListRefusesATotalWithMoreYuanDigitsThanBoxes) {
    // 12,345,678.90 once the VAT is taken off.
    line("XS9", 1, "G1", 1, 12345678.90 * 1.17);
    // The answer to the warning is queued before the run, so the message box returns at once with
    // OK.
    messages.port.answer(ui::AnswerOk);
    // The total does not fit, so no form is created and exactly one warning is shown.
    EXPECT_EQ(run(vatList, "XS9"), nullptr);
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown.back().text, "金额超出发票清单的位数，无法套打");
    // A quote in the number finds no bill rather than breaking the statement.
    const testlayouts::FormRecord* form = run(vatList, "XS'1");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->queryRows.at("ADOQuery1"), 0);
    // With no lines the total is zero, and the fen box still prints "0".
    EXPECT_EQ(text(layout(*form, "QuickRepAddTax"), "s1"), "0");
}

TEST_F(PreprintedTest, ReceiptSumsLinesIntoCategoriesUnderTheNextNumber) {
    // The dialog's receipt number is the one the receipt counts on from: 20080354659351 becomes
    // 20080354659352.
    options.setText("eMediBarNo", "20080354659351");
    const testlayouts::FormRecord* form = run(receipt, "MZ1");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->previews, QStringList{"QuickRepMediFee"});
    // MZ1's four lines are all queried, even the G4 line that matches no category.
    EXPECT_EQ(form->queryRows.at("ADOQuery1"), 4);
    rpt::Report& report = layout(*form, "QuickRepMediFee");
    // 中草药 30, 中西药 12.50 as 西药, 化验 10; 蜂蜜 counts nowhere.
    const std::map<QString, QString> filled = {
        {"lCnGrass", "30.00"}, {"lMediWest", "12.50"},       {"lTest", "10.00"},
        {"lAmt", "52.50"},     {"lCnAmt", "伍拾贰元伍角整"}, {"lClient_Name2", "王芳"},
        {"lFeeMan", "店长"},   {"lMediDate", "2024-06-01"},  {"lBarID", "20080354659352"}};
    // Each filled cell is compared by name. lCnAmt holds 52.50 in capitals, and the date comes
    // from the working date.
    for (const auto& [name, expected] : filled)
        EXPECT_EQ(text(report, name), expected) << name.toStdString();
    // Categories with no lines leave their cells empty rather than showing 0.00.
    for (const char* empty : {"lRadiate", "lCheck", "lOxygen", "lJudge", "lCnMedi", "lBUtra", "lCure",
                              "lBlood", "lOther", "lCT", "lMate", "lJust", "lMRI", "lOPS", "lTooth"})
        EXPECT_EQ(text(report, empty), "") << empty;
    EXPECT_TRUE(report.missingNames().isEmpty()) << report.missingNames().join(",").toStdString();
    // The number taken is both stored and written back into the dialog. The print position, first
    // by default, is stored as "1".
    EXPECT_EQ(stored("MaxMediFeeBarNo"), "20080354659352");
    EXPECT_EQ(options.text("eMediBarNo"), "20080354659352");
    EXPECT_EQ(stored("DoorFeePrnPos"), "1");

    // The next receipt counts on from the stored number even when the
    // dialog still shows the one it read when it opened.
    options.setText("eMediBarNo", "20080354659351");
    // The stored 20080354659352 is larger than the dialog's 351, so the next receipt takes 353.
    EXPECT_EQ(text(layout(*run(receipt, "MZ1"), "QuickRepMediFee"), "lBarID"), "20080354659353");
    EXPECT_EQ(stored("MaxMediFeeBarNo"), "20080354659353");

    // Lines that match no category leave every amount empty.
    line("MZ2", 1, "G4", 2, 5);
    // MZ2 holds only G4, which matches no category, so every amount cell stays empty.
    rpt::Report& unmatched = layout(*run(receipt, "MZ2"), "QuickRepMediFee");
    EXPECT_EQ(text(unmatched, "lAmt"), "");
    EXPECT_EQ(text(unmatched, "lMediWest"), "");
    EXPECT_EQ(text(unmatched, "lCnAmt"), ""); // the capitals of zero
    // One right check per run, and this test ran the receipt three times.
    EXPECT_EQ(asked, QStringList(3, "B2"));
}

// The number counts on from the larger of the stored and the dialog's numbers, when both read as
// whole numbers. A stored text that is no number is passed over: "abc" with dialog 100 gives 101.
// The dialog text is trimmed, so " 500 " counts as 500. A dialog text the tests expect uncounted
// is taken as typed, and counted is false.
TEST_F(PreprintedTest, ReceiptNumberCountsOnFromTheLargerNumber) {
    const struct {
        const char* stored; // nullptr: no row
        const char* dialog;
        const char* number;
        bool counted;
    } cases[] = {
        {nullptr, "20080354659351", "20080354659352", true},
        {"500", "100", "501", true},
        {"100", " 500 ", "501", true},
        {"abc", "100", "101", true},
        // A text that is no whole number is the number as typed.
        {"500", "MZ-7", "MZ-7", false},
        {"500", "", "", false},
        {"500", "1234567890123456789", "1234567890123456789", false},
    };
    for (const auto& c : cases) {
        // Each case starts from the stored row it names, or from no row when stored is nullptr.
        database.exec("delete from sPaEx where Para_ID='MaxMediFeeBarNo'");
        if (c.stored)
            database.exec(
                QString("insert into sPaEx(Para_ID,Para_Name) values('MaxMediFeeBarNo','%1')").arg(c.stored));
        // The number is taken straight on the fixture's connection, not through the receipt
        // routine.
        const printing::preprinted::ReceiptNumber taken =
            printing::preprinted::TakeReceiptNumber(database.copy.connection(), c.dialog);
        EXPECT_TRUE(taken.taken) << c.dialog << " " << taken.error.toStdString();
        EXPECT_EQ(taken.number, c.number) << c.dialog;
        EXPECT_EQ(taken.counted, c.counted) << c.dialog;
        // The stored value is checked only for counted cases.
        if (c.counted) {
            EXPECT_EQ(stored("MaxMediFeeBarNo"), c.number) << c.dialog;
        }
    }
    // The receipt stores a typed text as it is, a quote included.
    options.setText("eMediBarNo", "MZ'7");
    // The quote does not break the store: the text appears on the receipt and is stored exactly as
    // typed.
    EXPECT_EQ(text(layout(*run(receipt, "MZ1"), "QuickRepMediFee"), "lBarID"), "MZ'7");
    EXPECT_EQ(stored("MaxMediFeeBarNo"), "MZ'7");
}

// Another workstation asks for a number while this one holds the stored
// number locked: it waits, and once this one has committed it counts on from
// the number this one stored.
TEST_F(PreprintedTest, TwoWorkstationsTakingNumbersAtOnceGetTwoNumbers) {
    // Before the first receipt there is no stored number: the other
    // workstation then waits for this one's row instead of its lock.
    for (bool storedBefore : {true, false}) {
        // The case without a stored row has the other workstation waiting for this one's new row
        // rather than for a lock on an existing one.
        database.exec("delete from sPaEx where Para_ID='MaxMediFeeBarNo'");
        if (storedBefore)
            database.exec("insert into sPaEx(Para_ID,Para_Name) values('MaxMediFeeBarNo','100')");
        // The clone is a separate connection with its own transaction, standing in for this
        // workstation.
        QSqlDatabase holder = QSqlDatabase::cloneDatabase(database.copy.connection(), "receipt-holder");
        ASSERT_TRUE(holder.open());
        ASSERT_TRUE(holder.transaction());
        QString first;
        {
            QSqlQuery query(holder);
            // Inside the still-open transaction the statement returns the next number and holds
            // the stored row until the commit. Stored 100 and dialog 100 both lead to 101.
            ASSERT_TRUE(query.exec(printing::NextReceiptNumberSql(100)));
            ASSERT_TRUE(query.next());
            first = query.value(0).toString().trimmed();
        }
        EXPECT_EQ(first, "101");

        // The thread clones the connection by name rather than sharing it, because a Qt database
        // connection is to be used only from the thread that created it.
        const QString source = database.copy.connection().connectionName();
        printing::preprinted::ReceiptNumber second;
        // The inner scope destroys the connection object before removeDatabase, so the name is no
        // longer in use when it is removed.
        QThread* other = QThread::create([&second, source] {
            {
                QSqlDatabase connection = QSqlDatabase::cloneDatabase(source, "receipt-other");
                if (connection.open())
                    second = printing::preprinted::TakeReceiptNumber(connection, "100");
                connection.close();
            }
            QSqlDatabase::removeDatabase("receipt-other");
        });
        other->start();
        // Commit only once the other is seen waiting for the lock.
        QDeadlineTimer deadline(patientWaitMs);
        while (!other->isFinished() && !deadline.hasExpired()) {
            bool seen = false;
            {
                // A query of its own each time: a fresh view of the monitoring tables.
                QSqlQuery waiting(database.copy.connection());
                // MON$STATEMENTS is Firebird's monitoring table. The filter looks for an active
                // statement (MON$STATE = 1) from another attachment whose text contains 'with
                // lock', which is the other workstation's number query.
                waiting.exec(
                    "select count(*) from MON$STATEMENTS where MON$STATE = 1 and MON$ATTACHMENT_ID <> "
                    "CURRENT_CONNECTION and MON$SQL_TEXT containing 'with lock'");
                seen = waiting.next() && waiting.value(0).toInt() > 0;
            }
            if (seen)
                break;
            QThread::yieldCurrentThread();
        }
        // The commit releases the lock, and the waiting workstation then tries again and sees 101.
        ASSERT_TRUE(holder.commit());
        // The thread is joined before it is deleted, so second is fully written before it is read.
        other->wait();
        delete other;
        holder.close();
        // Dropping the last handle before removeDatabase leaves no open use of "receipt-holder".
        holder = QSqlDatabase();
        QSqlDatabase::removeDatabase("receipt-holder");

        EXPECT_TRUE(second.taken) << storedBefore << " " << second.error.toStdString();
        // Counting on from the committed 101 gives 102. The attempts count records that the first
        // try met the commit and the second succeeded.
        EXPECT_EQ(second.number, "102") << storedBefore;
        // It met this one's commit once and counted on at the second try.
        EXPECT_EQ(second.attempts, 2) << storedBefore;
        EXPECT_EQ(stored("MaxMediFeeBarNo"), "102");
    }
}

// The second print position shortens the page to 162 mm, makes the title band 40 taller and shifts
// each listed cell by its own offset from the installed design.
TEST_F(PreprintedTest, SecondPositionMovesTheCellsOnAShorterPage) {
    const struct {
        const char* item;
        double left;
        double down;
    } moves[] = {
        {"lClient_Name2", -25, 5}, {"lMediWest", -25, 10}, {"lFeeMan", -25, 40},       {"lCnAmt", -25, 35},
        {"lCnMedi", -35, 10},      {"lOther", -35, 30},    {"lCnGrass", -35, 10},      {"lJust", -35, 25},
        {"lTooth", -35, 25},       {"lBarID", -55, 45},    {"lMediDate", -55, 45},     {"lAmt", -50, 40},
        {"QRLabel3", -15, 40},     {"QRShape17", -15, 0},  {"lSelfPay_Type2", -15, 0},
    };
    const rpt::Report design = installedReceipt();
    // The second position is run first and then the first. The later run must put the cells back
    // at their designed places and store "1" again.
    for (bool second : {true, false}) {
        options.setChecked("rbDoorFeePrnPos2", second);
        rpt::Report& report = layout(*run(receipt, "MZ1"), "QuickRepMediFee");
        // A tolerance of 0.05 allows for the page length being converted to millimetres.
        EXPECT_NEAR(report.page.lengthMm(), second ? 162 : design.page.lengthMm(), 0.05);
        EXPECT_EQ(printing::FillerSteps::BandNamed(report, "TitleBand1")->height,
                  design.bands.front().height + (second ? 40 : 0));
        for (const auto& m : moves) {
            const rpt::ItemBase& item = printing::FillerSteps::ItemNamed(report, m.item);
            const rpt::ItemBase& at =
                printing::FillerSteps::ItemNamed(const_cast<rpt::Report&>(design), m.item);
            EXPECT_EQ(item.left, at.left + (second ? m.left : 0)) << m.item;
            EXPECT_EQ(item.top, at.top + (second ? m.down : 0)) << m.item;
        }
        EXPECT_EQ(stored("DoorFeePrnPos"), second ? "2" : "1");
    }
}

TEST_F(PreprintedTest, ReceiptWithoutItemListMovesItOffThePage) {
    // The item list's labels, shapes and cells, which are moved off the page together when the
    // list is not printed.
    const QStringList list{"QRLabel2",       "QRLabel3",      "QRShape15",      "QRShape17",
                           "lName_Pattern1", "lNum_Price1",   "lSelfPay_Type1", "lName_Pattern2",
                           "lNum_Price2",    "lSelfPay_Type2"};
    const rpt::Report design = installedReceipt();
    for (bool without : {true, false}) {
        options.setChecked("cbNotPrnMateMemo", without);
        rpt::Report& report = layout(*run(receipt, "MZ1"), "QuickRepMediFee");
        // Without the list each item's left is offPage. With it, each stays at its designed left,
        // the second run showing that the first run's move did not carry over.
        for (const QString& name : list)
            EXPECT_EQ(printing::FillerSteps::ItemNamed(report, name).left,
                      without ? printing::FillerSteps::offPage
                              : printing::FillerSteps::ItemNamed(const_cast<rpt::Report&>(design), name).left)
                << name.toStdString();
        // The fee cells stay.
        EXPECT_EQ(printing::FillerSteps::ItemNamed(report, "lAmt").left,
                  printing::FillerSteps::ItemNamed(const_cast<rpt::Report&>(design), "lAmt").left);
    }
}

TEST_F(PreprintedTest, RefusedRightCreatesAndStoresNothing) {
    // Refusing B2 makes both routines stop before creating any form.
    refused << "B2";
    options.setText("eMediBarNo", "100");
    for (const char* routine : {vatList, receipt}) {
        // The answer is queued before each run, so a message shown on refusal returns at once.
        messages.port.answer(ui::AnswerOk);
        EXPECT_EQ(run(routine, routine == vatList ? "XS1" : "MZ1"), nullptr) << routine;
    }
    EXPECT_EQ(asked, QStringList(2, "B2"));
    EXPECT_TRUE(log.forms.empty());
    // No receipt number is stored or taken, and the dialog keeps the 100 it was given.
    EXPECT_EQ(stored("MaxMediFeeBarNo"), "");
    EXPECT_EQ(options.text("eMediBarNo"), "100");
}

// The texts are built in the SQL Server dialect. The quotes in the bill, unit and client values
// must appear in the golden files as the builders write them.
TEST(PreprintedSqlText, SqlServerText) {
    TempWorkstation ws; // puts the parameters back afterwards
    TrSetup.DBKind = "SQL";
    TDBVar::FillSqlLang();
    std::map<QString, QString> texts;
    texts["vat-lines"] = printing::VatInvoiceLinesSql("XS'1", "0'1");
    texts["vat-total"] = printing::VatInvoiceTotalSql("XS'1", "0'1");
    texts["receipt-lines"] = printing::ClinicReceiptLinesSql("MZ'1", "0'1");
    // The number passed in is the one the statement counts on from.
    texts["next-receipt-number"] = printing::NextReceiptNumberSql(20080354659351);
    // The dialect table is refilled for FB after DBKind is switched back, so whatever follows sees
    // the FB forms again.
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    ExpectGoldenFiles("printing/preprinted", texts);
}

} // namespace preprintedtest
