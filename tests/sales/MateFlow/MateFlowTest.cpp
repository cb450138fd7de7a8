// The goods flow sheet on a real database: a new sheet from a goods group,
// the month saved whole (refused when taken, replaced on modify, moved to
// an empty month, untouched by a failing row), the checks, the totals, the
// status update, the captions, browse and modify through the saved-sheet
// opener, the SQL Server texts and the screenshot.

#include "sales/MateFlow/MateFlow.h"

#include "../../codes/RecordingPopups.h"
#include "../../documents/DocumentsFixture.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/records/Operator.h"
#include "core/sql/SqlExec.h"
#include "documents/BillEntry/Openers.h"
#include "documents/BillSave.h"
#include "platform/db/Dataset.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/Layout.h"
#include "sales/MateFlow/MateFlowSql.h"
#include "sales/Register.h"
#include "support/AnsweringSaveRunner.h"
#include "support/EntryFormContract.h"
#include "support/GoldenFiles.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using F = TMateFlow_F;

// Unit U1; the group "东区" holds the Longjing (client C1, 城东, fee 12.5,
// 老王) and the Maofeng (no client, fee 2, 小李). February holds one row of
// the Longjing.
class FlowSheet : public testing::Test {
  public:
    // Sets the process-wide values the form reads, namely goods word, operator, server and login
    // date, and clears the saved flag. It then seeds unit, client, two goods, the two-row group
    // and one February row before building the form. Both dates fall in March 2008, and a fresh
    // form is expected to open on year 2008, month 3.
    FlowSheet() {
        TSysPara.GoodsWord = "商品";
        TsOperator.Operator_Name = "op";
        TMVars::state().ServerDateText = "2008-03-06";
        TMVars::SetLoginDate(QDate(2008, 3, 5));
        TDBVar::BillSaved = false;
        registerSales();
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U1', '总店')");
        database.exec("insert into aClient (ComUnit_ID, Client_ID, Client_Name, ClientType_ID) values ('U1', "
                      "'C1', '城东医院', '01')");
        // Both goods share big type '01' and pattern '250g'; the browsed sheet later shows just
        // '250g' for unit plus pattern.
        for (const auto& [id, name] : {std::pair{"01010001", "西湖龙井"}, std::pair{"01010002", "黄山毛峰"}})
            database.exec(
                QString("insert into aMaterial (Material_ID, Material_Name, Material_BigType, "
                        "MidType_ID, Material_TinyType, Color_ID, Material_Pattern, Use_Flag) values "
                        "('%1', '%2', '01', '-', '01', 0, '250g', 'Y')")
                    .arg(id, name));
        // List_No 1 and 2 fix the group's order: on a new sheet row 1 carries client C1 and fee
        // 12.5, and row 2 has no client and fee 2.
        database.exec(
            "insert into aMateGroup (List_No, MateGroup_Name, Material_ID, ComUnit_ID, Client_ID, "
            "Flow_Dest, Flow_Fee, Duty_Man) values (1, '东区', '01010001', 'U1', 'C1', '城东', 12.5, "
            "'老王')");
        database.exec(
            "insert into aMateGroup (List_No, MateGroup_Name, Material_ID, ComUnit_ID, Client_ID, "
            "Flow_Dest, Flow_Fee, Duty_Man) values (2, '东区', '01010002', 'U1', '', '', 2, '小李')");
        // This stored row makes 2008-02 a taken month, which the refusal cases and every opened
        // sheet depend on.
        stored("2008-02-01", "01010001", "3", "老王", "二月");
        form = std::make_unique<F>("MateFlow_F");
        // The unique_ptr owns the form, so closing it (Cancel, a finished save) must not also
        // delete it.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    // The form goes first, then the operator, saved flag and bindings are put back, since they are
    // process-wide and the next test expects them fresh.
    ~FlowSheet() override {
        form.reset();
        TsOperator = {};
        TDBVar::BillSaved = false;
        resetBindings();
    }

    // Writes one row through P_aMateFlow with action 'A', unit U1, client C1, destination 城东 and
    // fee 2.5. That fee is why stored rows render as 2.50 while a new sheet takes the group's
    // 12.5.
    void stored(const QString& date, const QString& goods, const QString& quantity, const QString& duty,
                const QString& remark) {
        database.exec(" EXECUTE PROCEDURE P_aMateFlow('A','U1',0,'" + date + "','C1','" + goods +
                      "','城东','','" + quantity + "','2.5','" + duty + "','N','op','2008-01-01','" + remark +
                      "')");
    }
    // The unit's rows of a month: goods, quantity, fee, destination, person
    // in charge and remark, in the order saved.
    QString month(const QString& date) {
        // Each row renders as goods:quantity:fee:destination:person:remark, quantity as an integer
        // and fee to two places, rows joined by a space; the fixture's row reads
        // "01010001:3:2.50:城东:老王:二月", and the cases expect an empty text for a month without rows.
        return database.scalar("select list(trim(Material_ID) || ':' || cast(Flow_Num as integer) || ':' || "
                               "cast(Flow_Fee as numeric(9,2)) || ':' || coalesce(Flow_Dest, '') || ':' || "
                               "coalesce(Duty_Man, '') || "
                               "':' || coalesce(Remark, ''), ' ') from (select * from aMateFlow where "
                               "ComUnit_ID='U1' and Flow_Date='" +
                               date + "' order by List_No)");
    }
    // The fixture's scripted port: answer() queues replies for coming boxes, shown records every
    // box raised.
    ScriptedMessages& messages() { return database.messages.port; }

    // The picker is asked during the New click, so the group row must be planned first; entering
    // the grid afterwards mirrors where New leaves the cursor.
    void newSheet(int year, int monthNo) {
        form->eYear->setValue(year);
        form->eMonth->setValue(monthNo);
        popups.planRow({"东区"});
        form->btnAdd->click();
        form->StringGrid1Enter(); // where New puts the cursor
    }
    // Firing the key-up after the cell change is what makes the form recompute amounts and totals,
    // as TheTotalsAddExactAmounts relies on.
    void type(int col, int row, const QString& text) {
        form->StringGrid1->setCell(col, row, text);
        form->StringGrid1KeyUp();
    }

    // Runs act on the opener's modal sheet of the month, then closes what is
    // still open; false when no sheet came up.
    static bool onOpenedSheet(const QString& year, const QString& monthNo, QChar mode,
                              const std::function<void(F&)>& act) {
        // If the month query cannot be opened the opener never runs and false is returned.
        db::Dataset query;
        if (!TMVars::OpenQuery(query,
                               "select distinct Flow_Year, Flow_Month from V_aMateFlow where Flow_Year='" +
                                   year + "' and Flow_Month='" + monthNo + "'"))
            return false;
        bool seen = false;
        // The opener shows the sheet modally and blocks, so the action is queued on a zero timer
        // and runs inside the modal loop; seen stays false when the active modal widget is not
        // this form type.
        QTimer::singleShot(0, [&] {
            auto* sheet = qobject_cast<F*>(QApplication::activeModalWidget());
            if (!sheet)
                return;
            seen = true;
            act(*sheet);
            // Closing ends the modal loop so the opener returns; a sheet that a save already
            // closed is skipped.
            if (sheet->isVisible())
                sheet->close();
        });
        TDBVar::OpenGoodsFlowBill(query, nullptr, mode);
        return seen;
    }

    DocumentsDatabase database;
    RecordingPopups popups;
    std::unique_ptr<F> form;
};

} // namespace

TEST_F(FlowSheet, IsAnEntryFormUnderBothNames) {
    ExpectEntryFormContract("TMateFlow_F");
    EXPECT_TRUE(bindings().forms.contains("MateFlow_F"));
}

// Before New the grid is disabled; New reads the group from aMateGroup and fills one row per
// member below header row 0, so two goods give rowCount 3 and "共计：2 行".
TEST_F(FlowSheet, ANewSheetStartsFromTheGoodsGroup) {
    EXPECT_EQ(form->pOprHint->text(), "录入请点击新建按钮");
    EXPECT_EQ(form->eYear->value(), 2008);
    EXPECT_EQ(form->eMonth->value(), 3);
    EXPECT_FALSE(form->StringGrid1->isEnabled());
    newSheet(2008, 3);
    EXPECT_TRUE(popups.last().request.sql.contains("aMateGroup"));
    EXPECT_EQ(form->EditMode, QChar('A'));
    EXPECT_EQ(form->pOprHint->text(), "新建");
    EXPECT_EQ(form->lSelID->text(), "共计：2 行");
    EXPECT_FALSE(form->btnAdd->isEnabled());
    const grid::StringGrid* g = form->StringGrid1;
    ASSERT_EQ(g->rowCount(), 3);
    QStringList rows;
    // Each row is joined across all ColumnCount columns, so an empty expected field pins a column
    // the group leaves blank.
    for (int row = 1; row < 3; ++row) {
        QStringList cells;
        for (int c = 0; c < F::ColumnCount; ++c)
            cells << g->cell(c, row);
        rows << cells.join('|');
    }
    EXPECT_EQ(rows, QStringList({"1|C1|城东医院|01010001|西湖龙井|||城东|||12.5||老王||",
                                 "2|||01010002|黄山毛峰||||||2||小李||"}));
}

// Each case starts from a new sheet of the group for 2008-03, or from the
// February sheet opened to modify, changes it and saves.
TEST_F(FlowSheet, TheMonthIsSavedWhole) {
    // The fixture's February row as month() renders it; any case that leaves February alone
    // expects exactly this.
    const QString feb = "01010001:3:2.50:城东:老王:二月";
    // Each case names its edit, the one non-question box expected (empty means the save must
    // succeed) and both months afterwards. For "a new sheet" March gets 4 of the Longjing at 12.50
    // and the untouched Maofeng with quantity 0 at 2.00.
    const struct {
        const char* name;
        bool modify; // February opened to modify, else a new sheet of March
        std::function<void(FlowSheet&, F&)> edit;
        QString box;
        QString february;
        QString march;
    } cases[] = {
        {"a new sheet",
         false,
         [](FlowSheet& t, F&) { t.type(F::colFlow_Num, 1, "4"); },
         {},
         feb,
         "01010001:4:12.50:城东:老王: 01010002:0:2.00::小李:"},
        {"a new sheet of a month that exists",
         false,
         [](FlowSheet&, F& f) { f.eMonth->setValue(2); },
         "此年月已存在！",
         feb,
         {}},
        {"modified in its own month",
         true,
         [](FlowSheet&, F& f) {
             // Only the cells are set, without key-up; the save still writes quantity 5 and the
             // remark over the February row, keeping its fee 2.50.
             f.StringGrid1->setCell(F::colFlow_Num, 1, "5");
             f.StringGrid1->setCell(F::colRemark, 1, "改");
         },
         {},
         "01010001:5:2.50:城东:老王:改",
         {}},
        {"moved to an empty month",
         true,
         [](FlowSheet&, F& f) { f.eMonth->setValue(3); },
         {},
         feb,
         "01010001:3:2.50:城东:老王:二月"},
        {"moved onto a month that exists", true,
         [](FlowSheet& t, F& f) {
             // Storing a March row while the sheet is open makes March taken, so moving February
             // onto it is refused and March keeps only this row.
             t.stored("2008-03-01", "01010002", "1", "小李", "三月");
             f.eMonth->setValue(3);
         },
         "此年月已存在，不能覆盖此年月的数据！", feb, "01010002:1:2.50:城东:小李:三月"},
        {"101 characters of dates",
         false,
         [](FlowSheet&, F& f) { f.StringGrid1->setCell(F::colNumOfDate, 2, QString(101, QChar(u'日'))); },
         "日期(数量)超长，最长100位！",
         feb,
         {}},
        {"201 characters of remark",
         false,
         [](FlowSheet&, F& f) { f.StringGrid1->setCell(F::colRemark, 1, QString(201, QChar('r'))); },
         "备注超长，最长200位！",
         feb,
         {}},
    };
    // Every case starts from the same table: all rows deleted, February stored again, old boxes
    // cleared.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        database.exec("delete from aMateFlow");
        stored("2008-02-01", "01010001", "3", "老王", "二月");
        messages().shown.clear();
        bool saved = false;
        if (c.modify) {
            // Reset so the check after the opener reflects only this case's save.
            TDBVar::BillSaved = false;
            ASSERT_TRUE(onOpenedSheet("2008", "2", 'E', [&](F& f) {
                EXPECT_EQ(f.windowTitle(), "修改流向单");
                EXPECT_EQ(f.FlowPeriod, "2008-02");
                c.edit(*this, f);
                // The refusal box appears during the OK click, so its answer is queued beforehand.
                if (!c.box.isEmpty())
                    messages().answer(ui::AnswerOk);
                f.btnOK->click();
                // A good save closes the modal sheet; a refused one stays open, and closing it
                // then asks whether to save, answered No.
                saved = !f.isVisible();
                if (!saved)
                    messages().answer(ui::AnswerNo); // leave without saving
            }));
            EXPECT_EQ(TDBVar::BillSaved, saved);
        } else {
            newSheet(2008, 3);
            c.edit(*this, *form);
            if (!c.box.isEmpty())
                messages().answer(ui::AnswerOk);
            form->btnOK->click();
            // A new sheet that saves drops EditMode to '0'; a refused one keeps OK enabled, and
            // Cancel then asks to give up, answered Yes.
            saved = form->EditMode == QChar('0');
            if (!saved) {
                EXPECT_TRUE(form->btnOK->isEnabled());
                messages().answer(ui::AnswerYes); // give up the entry
                form->btnCancel->click();
            }
        }
        EXPECT_EQ(saved, c.box.isEmpty());
        QStringList boxes;
        // Yes/No questions come from leaving or cancelling; only the other boxes, the refusals,
        // are compared.
        for (const auto& box : messages().shown)
            if (box.kind != "YesNoCancel" && box.kind != "YesNo")
                boxes << box.text;
        EXPECT_EQ(boxes.join('|'), c.box);
        EXPECT_EQ(month("2008-02-01"), c.february);
        EXPECT_EQ(month("2008-03-01"), c.march);
    }
}

// A row that fails deep in the save leaves the month as it was: the delete
// and the 119 rows before it, written in several blocks, are undone with it.
TEST_F(FlowSheet, AFailingRowLeavesTheMonthsOldRows) {
    // The trigger fails the insert of any row whose remark is 'bad', so the failure happens inside
    // the database part-way through the save.
    database.exec("create exception E_PLANTED 'planted failure'");
    database.exec("create trigger T_PLANTED for aMateFlow before insert as begin if (new.Remark = 'bad') "
                  "then exception E_PLANTED; end");
    ASSERT_TRUE(onOpenedSheet("2008", "2", 'E', [&](F& f) {
        // 121 rows are the header, the February row and 119 added Maofeng rows; row 120 carries
        // 'bad', so 119 rows go out in blocks before the failing one.
        f.StringGrid1->setRowCount(121);
        for (int row = 2; row <= 120; ++row) {
            f.StringGrid1->setCell(F::colMaterial_ID, row, "01010002");
            f.StringGrid1->setCell(F::colMaterial_Name, row, "黄山毛峰");
        }
        f.StringGrid1->setCell(F::colRemark, 120, "bad");
        // Ok answers the error box that reports the failure.
        messages().answer(ui::AnswerOk);
        f.btnOK->click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_FALSE(f.btnOK->isEnabled()) << "a failed run waits for the grid";
        // Entering the grid again is what re-enables OK after a failed run.
        f.StringGrid1Enter();
        EXPECT_TRUE(f.btnOK->isEnabled());
        // No answers the save question raised when the opener closes the still-open sheet.
        messages().answer(ui::AnswerNo);
    }));
    ASSERT_FALSE(messages().shown.isEmpty());
    EXPECT_TRUE(messages().shown.first().text.contains("planted failure"));
    // Both the delete and the written rows were undone: February holds only its original row.
    EXPECT_EQ(month("2008-02-01"), "01010001:3:2.50:城东:老王:二月");
}

TEST_F(FlowSheet, TheTotalsAddExactAmounts) {
    // Row 1's fee is 12.5 and row 2's is 2: "0.1" and "0.15" give 1.25 and 0.30, totals 1.55 and
    // 0.25; "1,000" and "3" give 12500.00 and 6.00, totals 12,506.00 and 1003.
    const struct {
        QStringList quantities; // of the two rows
        QString amounts;
        QString amountTotal;
        QString quantityTotal;
        QString box;
    } cases[] = {
        {{"4", ""}, "50.00|0.00", "50.00", "4", {}},
        {{"0.1", "0.15"}, "1.25|0.30", "1.55", "0.25", {}},
        {{"1,000", "3"}, "12500.00|6.00", "12,506.00", "1003", {}},
        {{"12345678901234", "1"}, "", "", "", "数量录入错误！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quantities.join(' ').toStdString());
        newSheet(2008, 3);
        // Totals are cleared so what they show afterwards comes only from the recompute that
        // typing triggers.
        form->eSum_Amt->clear();
        form->eNumSum->clear();
        // Row 1 is set without key-up; typing row 2 triggers one recompute that covers both rows.
        form->StringGrid1->setCell(F::colFlow_Num, 1, c.quantities[0]);
        messages().shown.clear();
        // A rejected quantity raises boxes during the typing, so two Ok answers are queued first;
        // the last box shown must be the error and the totals stay empty.
        if (!c.box.isEmpty())
            messages().answer(ui::AnswerOk).answer(ui::AnswerOk);
        type(F::colFlow_Num, 2, c.quantities[1]);
        EXPECT_EQ(messages().shown.isEmpty() ? QString() : messages().shown.last().text, c.box);
        if (c.box.isEmpty()) {
            EXPECT_EQ(form->StringGrid1->cell(F::colFlow_Amt, 1) + "|" +
                          form->StringGrid1->cell(F::colFlow_Amt, 2),
                      c.amounts);
        }
        EXPECT_EQ(form->eSum_Amt->text(), c.amountTotal);
        EXPECT_EQ(form->eNumSum->text(), c.quantityTotal);
        // Cancel asks to give up the entry; Yes discards it so the next case's New starts on a
        // clean form.
        messages().answer(ui::AnswerYes);
        form->btnCancel->click();
    }
}

TEST_F(FlowSheet, TheStatusTellsWhetherTheGoodsAndPersonHaveALaterMonth) {
    // February gets a Maofeng row by 小李; April holds the Longjing by 老王 but the Maofeng under
    // another person. Only row 1 has a later month for its goods and person, so the status reads
    // "YN".
    stored("2008-02-01", "01010002", "1", "小李", "");
    stored("2008-04-01", "01010001", "2", "老王", "");
    stored("2008-04-01", "01010002", "2", "别人", "");
    ASSERT_TRUE(onOpenedSheet("2008", "2", '0', [&](F& f) {
        // The first click's question answered No leaves row 1 at the stored 'N'.
        messages().answer(ui::AnswerNo);
        f.btnStatus->click();
        EXPECT_EQ(f.StringGrid1->cell(F::colFlow_Status, 1), "N");
        messages().answer(ui::AnswerYes);
        f.btnStatus->click();
        EXPECT_EQ(f.StringGrid1->cell(F::colFlow_Status, 1) + f.StringGrid1->cell(F::colFlow_Status, 2),
                  "YN");
        EXPECT_TRUE(f.FStatusChanged);
    }));
    EXPECT_EQ(database.scalar("select list(Flow_Status, '') from (select Flow_Status from aMateFlow where "
                              "Flow_Date='2008-02-01' order by List_No)"),
              "YN");
    // A changed status sets BillSaved so the opener's caller reopens its query.
    EXPECT_TRUE(TDBVar::BillSaved) << "the query is opened again";
}

TEST_F(FlowSheet, ABrowsedSheetTakesNoCursorAndOffersNoSave) {
    ASSERT_TRUE(onOpenedSheet("2008", "2", '0', [&](F& f) {
        EXPECT_EQ(f.windowTitle(), "浏览流向单");
        EXPECT_TRUE(f.btnOK->isHidden());
        EXPECT_TRUE(f.btnAdd->isHidden());
        EXPECT_TRUE(f.StringGrid1->isEnabled());
        EXPECT_EQ(f.StringGrid1->cell(F::colMaterial_Name, 1), "西湖龙井");
        // The unit name column is empty for these goods, so only the pattern shows.
        EXPECT_EQ(f.StringGrid1->cell(F::colMaterialUnit_Name, 1) +
                      f.StringGrid1->cell(F::colMaterial_Pattern, 1),
                  "250g");
        // The stored row's 3 at fee 2.50 gives 7.50.
        EXPECT_EQ(f.eSum_Amt->text(), "7.50");
        f.StringGrid1Enter();
        EXPECT_FALSE(f.btnOK->isEnabled());
        // In a browsed sheet the select handler clears can for each editable column, so none takes
        // a cursor.
        for (int c : {int(F::colFlow_Dest), int(F::colFlow_Num), int(F::colRemark)}) {
            bool can = true;
            f.StringGrid1SelectCell(c, 1, can);
            EXPECT_FALSE(can) << c;
        }
    }));
}

// On a fresh form only columns 7, 8, 9, 12 and 14 accept selection; captions carry padding spaces,
// and the client and goods id columns have negative widths.
TEST_F(FlowSheet, TheCellsAndCaptionsOfEachProductKind) {
    bool can = true;
    QString typed;
    for (int c = 1; c < F::ColumnCount; ++c) {
        can = true;
        form->StringGrid1SelectCell(c, 1, can);
        if (can)
            typed += QString::number(c) + " ";
    }
    EXPECT_EQ(typed, "7 8 9 12 14 ");
    EXPECT_EQ(form->StringGrid1->cell(F::colFlow_Dest, 0), "  目的地  ");
    EXPECT_EQ(form->StringGrid1->cell(F::colMaterial_Name, 0), "  商品名称  ");
    EXPECT_LT(form->StringGrid1->colWidth(F::colClient_ID), 0);
    EXPECT_LT(form->StringGrid1->colWidth(F::colMaterial_ID), 0);
    // These captions are set when a form is built, so a second form is built after the parameters
    // change.
    TSysPara.ProductKind = '5';
    TSysPara.GoodsWord = "药品";
    F hospital("TMateFlow_F");
    EXPECT_EQ(hospital.StringGrid1->cell(F::colFlow_Dest, 0), "  医 院  ");
    EXPECT_EQ(hospital.StringGrid1->cell(F::colFlow_Fee, 0), " 临床费 ");
    EXPECT_EQ(hospital.StringGrid1->cell(F::colMaterial_ID, 0), "药品编号");
}

TEST_F(FlowSheet, SqlServerTexts) {
    SqlServerTexts texts;
    mateflow::FlowSheet sheet;
    sheet.unitId = "U1";
    sheet.date = "2008-03-01";
    sheet.operatorName = "操作员甲乙丙丁戊己庚辛";
    sheet.inputDate = "2008-03-06";
    // The remark holds a single quote, so the golden texts fix how it is written into the batch.
    sheet.rows = {{"C1", "01010001", "城东", "3日(2),5日(2)", "4", "12.5", "老王", "N", "O'Brien"}};
    const QString newSheet = TDBVar::BillSaveBatchSql(mateflow::BuildFlowSaveRequest(sheet), false);
    // The second text is the same sheet saved as a modification of its own month, 2008-03.
    sheet.isNew = false;
    sheet.openedMonth = "2008-03";
    const QString ownMonth = TDBVar::BillSaveBatchSql(mateflow::BuildFlowSaveRequest(sheet), true);
    ExpectGoldenFiles(
        "sales/mateflow",
        {{"save-new-sheet", newSheet},
         {"save-own-month", ownMonth},
         {"status-count", mateflow::BuildLaterBusinessCountSql("U1", "2008-03-01", "01010001", "老王")},
         {"status-update", mateflow::BuildStatusUpdateSql("U1", "2008-03-01", "01010001", "老王", "Y")},
         {"month-rows", mateflow::BuildFlowRowsSql("U1", "2008", "3")}});
}

// A SQL Server connection: the batch runs, and the check's look for what
// the batch's head found answers as told.
AnsweringSaveRunner SqlServerConnection(const QString& found) {
    // Only a select that looks at #MateFlowFound gets the given answer; every other statement, the
    // batch included, answers "0".
    return AnsweringSaveRunner([found](const QString& sql) {
        return sql.contains("#MateFlowFound") && sql.startsWith("select") ? found : QString("0");
    });
}

// The batch's head wrote nothing when it found the month taken; the check
// looks for its mark on the batch's transaction and rolls it back.
TEST_F(FlowSheet, OnSqlServerAMonthFoundTakenIsRefusedAfterTheBatch) {
    SqlServerTexts texts;
    mateflow::FlowSheet sheet;
    sheet.unitId = "U1";
    sheet.date = "2008-03-01";
    sheet.rows = {{"C1", "01010001", "", "", "4", "12.5", "老王", "N", ""}};
    const struct {
        bool isNew;
        QString found;
        QString refusal;
        QString last;
    } cases[] = {
        {true, "0", {}, " commit tran "},
        {true, "1", "此年月已存在！", " if (@@trancount>0) rollback tran "},
        {false, "1", "此年月已存在，不能覆盖此年月的数据！", " if (@@trancount>0) rollback tran "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal.toStdString());
        sheet.isNew = c.isNew;
        // The opened month 2008-02 differs from the sheet's 2008-03, so the modify case is a move
        // onto a month the head finds taken.
        sheet.openedMonth = "2008-02";
        AnsweringSaveRunner connection = SqlServerConnection(c.found);
        const TDBVar::BillSaveResult result =
            TDBVar::RunBillSave(mateflow::BuildFlowSaveRequest(sheet, &connection), connection);
        EXPECT_EQ(result.saved, c.refusal.isEmpty());
        EXPECT_EQ(result.refusal.text, c.refusal);
        // Three statements go out: the batch, whose head marks #MateFlowFound when the month is
        // taken, the check, and the closing commit or rollback.
        ASSERT_EQ(connection.sent.size(), 3);
        EXPECT_TRUE(
            connection.sent[0].contains("if (@FlowFound>0) select 1 as Found into #MateFlowFound else"));
        EXPECT_EQ(connection.sent[2], c.last);
    }
}

// With ZQ_SHOT_DIR set, writes "goods-flow.png" there.
TEST_F(FlowSheet, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    // The shot is as wide as the screen and 520 pixels high.
    form->resize(form->screen()->geometry().width(), 520);
    form->show();
    newSheet(2008, 3);
    form->StringGrid1->setCell(F::colNumOfDate, 1, "3日(2),15日(2)");
    type(F::colFlow_Num, 1, "4");
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->grab().save(folder + "/goods-flow.png"));
    form->btnOK->setEnabled(false);
}
