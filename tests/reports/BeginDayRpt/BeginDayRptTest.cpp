// The cashier's daily sales report: which lines the hours and days take in,
// the zero, audit and service filters, the dialog's date check, the hours it
// remembers, and the dispatch's maker, date and zero switch reaching the
// printed table.

#include "reports/BeginDayRpt/BeginDayRpt.h"
#include "reports/BeginDayRpt/BeginDayRptSql.h"

#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "core/workstation/TextFiles.h"
#include "platform/db/SqlText.h"
#include "printing/engine/PrintEntries.h"
#include "printing/support/ShownPreviews.h"
#include "reports/support/StatFixture.h"
#include "support/FixedClock.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTimer>

#include <gtest/gtest.h>

namespace begindayrpttest {

using shownpreviews::filledTexts;

// Fixture: a unit name, two decimal digits for numbers, and a right check that grants every code
// while recording it in asked. Catalogue: one big type and three goods, FW9001 being a service.
// Ten audited lines of one 维C片 each at hours around the shift, and five lines at 2026-12-20 3 h
// for the filter tests.
class DailyReport : public statfixture::StatLayouts {
  protected:
    DailyReport() {
        TDBVar::state().CurComUnit_Name = "仁心药房";
        TSysPara.DigitNumOfNum = "2";
        // Records every right code asked so the tests can check which rights a run requested, or
        // that none were.
        bindings().rightCheck = [this](const QString& code) {
            asked << code;
            return true;
        };
        database.exec(
            "insert into cMaterialBigType(MaterialBigType_ID,MaterialBigType_Name) values('T9','测试类')");
        // Each literal supplies the ID and name, pasted ahead of the shared big type, mid type and
        // use flag.
        for (const char* goods : {"'S01','维C片'", "'S02','感冒灵'", "'FW9001','煎药费'"})
            database.exec(
                "insert into aMaterial(Material_ID,Material_Name,Material_BigType,MidType_ID,Use_Flag) "
                "values(" +
                QString::fromUtf8(goods) + ",'T9','-','Y')");
        // The times around a shift from 2026-12-10 12 h to 2026-12-12 9 h.
        const struct {
            const char* day;
            int hour;
        } times[] = {{"2026-12-09", 23}, {"2026-12-10", 11}, {"2026-12-10", 12}, {"2026-12-10", 20},
                     {"2026-12-11", 0},  {"2026-12-11", 23}, {"2026-12-12", 8},  {"2026-12-12", 9},
                     {"2026-12-12", 10}, {"2026-12-13", 1}};
        // Each time gets one audited line for unit 01 of S01 with a quantity of 1, the row shape
        // OneTableOfTimes filters on.
        for (const auto& [day, hour] : times)
            line("01", "S01", day, hour, 1, true);
        // 2026-12-20 3 h: a service, a sale and its return, an unaudited
        // line, and another unit's line.
        line("01", "FW9001", "2026-12-20", 3, 1, true);
        // This sale and the return on the next line sum to 0 in their group, which is the row the
        // zero switch drops.
        line("01", "S02", "2026-12-20", 3, 2, true);
        line("01", "S02", "2026-12-20", 3, -2, true);
        // Unaudited: Audit_State stays null, so the audited filter drops it.
        line("01", "S01", "2026-12-20", 3, 4, false);
        line("02", "S01", "2026-12-20", 3, 0.5, true);
    }
    ~DailyReport() override {
        shownpreviews::takePreviews();
        bindings().rightCheck = {};
    }

    // Each call takes the next Order_ID from 9001 up, so every line is a separate record. The
    // entry clerk, the prices 6.5 and 9.9 and the bill number are fixed, and Audit_State is 'V'
    // only when audited.
    void line(const char* unit, const char* goods, const char* day, int hour, double quantity, bool audited) {
        ++order;
        database.exec("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,Material_ID,Input_Man,Input_Date,"
                      "Input_Time,PerOut_Num,Unit_Price,Out_UnitPrice,Audit_State) values(" +
                      db::quote(unit) + "," + QString::number(order) + ",'XS9'," + db::quote(goods) +
                      ",'张敏'," + db::quote(day) + "," + QString::number(hour) + "," +
                      QString::number(quantity) + ",6.5,9.9," + (audited ? "'V'" : "null") + ")");
    }

    // "unit day hour goods quantity", sorted.
    QStringList rowsOf(const reports::SellerDayRange& range) {
        // Runs the report's SQL on the fixture's database connection and renders each grouped row
        // as text. Rows are sorted so the comparison does not depend on the database's row order.
        QSqlQuery query(database.copy.connection());
        const QString sql = reports::BuildSellerDayReportSql(range);
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
        QStringList rows;
        while (query.next())
            rows << query.value("ComUnit_ID").toString() + " " +
                        query.value("Input_Date").toDate().toString("yyyy-MM-dd") + " " +
                        query.value("Input_Time").toString() + " " + query.value("Material_Name").toString() +
                        " " + QString::number(query.value("PerOut_Num").toDouble());
        rows.sort();
        return rows;
    }

    // The dialog with the shift's range entered.
    std::unique_ptr<TBeginDayRpt_F> dialogOver(QDate start, int hour1, QDate end, int hour2) {
        // The dialog is built but not shown; only its date and hour editors are set.
        auto dialog = std::make_unique<TBeginDayRpt_F>();
        dialog->eStartTime->setDate(start);
        dialog->eHour1->setValue(hour1);
        dialog->eEndTime->setDate(end);
        dialog->eHour2->setValue(hour2);
        return dialog;
    }

    // Starting number for Order_ID; line() increments it before each insert.
    int order = 9000;
    // Right codes asked through the right check, in order.
    QStringList asked;
};

// Lines between the two days count at any hour, the start day from hour 1 on, and the end day only
// before hour 2. With d10 12 h to d12 9 h: 12-10 11 h and 12-12 9 h are out, while 12-10 12 h and
// 12-12 8 h are in. On a single day the two conditions combine with "or", so hour 1 after hour 2
// keeps only the hours at either end.
TEST_F(DailyReport, OneTableOfTimes) {
    const QDate d10(2026, 12, 10), d11(2026, 12, 11), d12(2026, 12, 12);
    const struct {
        const char* name;
        QDate start;
        int hour1;
        QDate end;
        int hour2;
        QStringList times;
    } cases[] = {
        {"a day between at any hour; the start day from hour 1; the end day before hour 2",
         d10,
         12,
         d12,
         9,
         {"2026-12-10 12", "2026-12-10 20", "2026-12-11 0", "2026-12-11 23", "2026-12-12 8"}},
        {"hours compare as numbers: 9 comes before 10", d11, 24, d12, 10, {"2026-12-12 8", "2026-12-12 9"}},
        {"one day: from hour 1 on or before hour 2", d10, 20, d10, 12, {"2026-12-10 11", "2026-12-10 20"}},
        {"one day, hour 2 after hour 1: the whole day",
         d10,
         11,
         d10,
         21,
         {"2026-12-10 11", "2026-12-10 12", "2026-12-10 20"}},
    };
    for (const auto& [name, start, hour1, end, hour2, times] : cases) {
        SCOPED_TRACE(name);
        reports::SellerDayRange range;
        range.start = start;
        range.startHour = hour1;
        range.end = end;
        range.endHour = hour2;
        QStringList seen;
        // Keeps only unit 01's one-piece 维C片 rows and strips the unit and goods, so "01 2026-12-10
        // 12 维C片 1" becomes "2026-12-10 12".
        for (const QString& row : rowsOf(range))
            if (row.startsWith("01 ") && row.endsWith(" 维C片 1"))
                seen << row.mid(3, row.size() - 3 - QString(" 维C片 1").size());
        seen.sort();
        QStringList expected = times;
        expected.sort();
        EXPECT_EQ(seen, expected);
    }
}

// The range is one day with both hours at 3, which by the one-day rule takes the whole of 12-20.
// The rows are grouped by unit, day, hour and goods, so the sale and its return show as one 感冒灵
// row of 0.
TEST_F(DailyReport, ZeroAuditAndServiceFilters) {
    const struct {
        const char* name;
        bool omitZero;
        bool audited;
        bool withoutServices;
        QStringList rows;
    } cases[] = {
        {"none: every unit's lines",
         false,
         false,
         false,
         {"01 2026-12-20 3 感冒灵 0", "01 2026-12-20 3 煎药费 1", "01 2026-12-20 3 维C片 4",
          "02 2026-12-20 3 维C片 0.5"}},
        {"the zero switch",
         true,
         false,
         false,
         {"01 2026-12-20 3 煎药费 1", "01 2026-12-20 3 维C片 4", "02 2026-12-20 3 维C片 0.5"}},
        {"audited lines only",
         false,
         true,
         false,
         {"01 2026-12-20 3 感冒灵 0", "01 2026-12-20 3 煎药费 1", "02 2026-12-20 3 维C片 0.5"}},
        {"without services",
         false,
         false,
         true,
         {"01 2026-12-20 3 感冒灵 0", "01 2026-12-20 3 维C片 4", "02 2026-12-20 3 维C片 0.5"}},
    };
    for (const auto& [name, omitZero, audited, withoutServices, rows] : cases) {
        SCOPED_TRACE(name);
        reports::SellerDayRange range;
        range.start = QDate(2026, 12, 20);
        range.startHour = 3;
        range.end = QDate(2026, 12, 20);
        range.endHour = 3;
        range.omitZeroQuantity = omitZero;
        range.auditedOnly = audited;
        range.withoutServices = withoutServices;
        QStringList expected = rows;
        expected.sort();
        EXPECT_EQ(rowsOf(range), expected);
    }
}

// FillSqlLang switches the generated text to the SQL Server dialect. It is switched back before
// the comparison so later tests keep the default dialect whatever this test finds. All three
// switches are on, giving the audit, FW and having clauses.
TEST_F(DailyReport, SqlServerText) {
    TrSetup.DBKind = "SQL";
    TDBVar::FillSqlLang();
    reports::SellerDayRange range{QDate(2026, 12, 10), 8, QDate(2026, 12, 12), 20, true, true, true};
    const QString sql = reports::BuildSellerDayReportSql(range);
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    EXPECT_EQ(
        sql.toStdString(),
        "select a.ComUnit_ID,c.MaterialBigType_Name,b.Material_Name,a.Input_Man,a.Input_Time,a.Input_Date,"
        "sum(a.PerOut_Num) as PerOut_Num,"
        "sum(cast(a.PerOut_Num as numeric(18,4))*cast(a.Unit_Price as numeric(18,4))) as CurIn_Amt,"
        "sum(cast(a.PerOut_Num as numeric(18,4))*cast(a.Out_UnitPrice as numeric(18,4))) as CurOut_Amt "
        "from aOutMemo a left join aMaterial b on a.Material_ID=b.Material_ID left join cMaterialBigType c "
        "on b.Material_BigType=c.MaterialBigType_ID where (a.Input_Date>'2026-12-10' and "
        "a.Input_Date<'2026-12-12' or (a.Input_Date='2026-12-10' and a.Input_Time>=8) or "
        "(a.Input_Date='2026-12-12' and a.Input_Time<20)) and a.Audit_State='V' and "
        "substring(a.Material_ID,1,2)<>'FW' group by a.ComUnit_ID,a.Input_Man,a.Input_Date,a.Input_Time,"
        "c.MaterialBigType_Name,b.Material_Name having cast(sum(a.PerOut_Num) as numeric(18,2))<>0");
}

// The start day is after the end day: one message, focus moved to the end date, and neither a
// right check nor a preview.
TEST_F(DailyReport, AStartAfterTheEndIsRefusedWithTheFocusOnTheEnd) {
    const auto dialog = dialogOver(QDate(2026, 12, 12), 12, QDate(2026, 12, 11), 12);
    messages.port.answer(ui::AnswerOk);
    dialog->btnOKClick();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "起始日期不能大于截至日期！");
    EXPECT_EQ(dialog->focusWidget(), dialog->eEndTime);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(shownpreviews::takePreviews().empty());
}

// The dialog opens on the day before yesterday and yesterday with the
// hours it was closed with, 12 for an hour never kept or kept blank.
TEST_F(DailyReport, HoursAreRememberedAcrossOpenings) {
    // With the clock at 2026-12-16, the dates open on 12-14 and 12-15.
    const FixedClock clock(QDateTime(QDate(2026, 12, 16), QTime(8, 30)));
    {
        TBeginDayRpt_F first;
        EXPECT_EQ(first.eStartTime->date(), QDate(2026, 12, 14));
        EXPECT_EQ(first.eEndTime->date(), QDate(2026, 12, 15));
        EXPECT_EQ(first.eHour1->value(), 12);
        EXPECT_EQ(first.eHour2->value(), 12);
        // The services switch starts checked.
        EXPECT_TRUE(first.cbNotFW->isChecked());
        first.eHour1->setValue(7);
        first.eHour2->setValue(22);
        // Closing stores the hours the next opening reads back.
        first.close();
    }
    TBeginDayRpt_F second;
    EXPECT_EQ(second.eHour1->value(), 7);
    EXPECT_EQ(second.eHour2->value(), 22);

    // Writing a blank hour 2 into the stored file makes the next opening fall back to 12 for that
    // hour, while hour 1 keeps 7.
    ASSERT_TRUE(TMVars::WriteLineToFile("  ", TMVars::EmdPath("DayRptHour2")));
    TBeginDayRpt_F third;
    EXPECT_EQ(third.eHour1->value(), 7);
    EXPECT_EQ(third.eHour2->value(), 12);
}

// Through the print dispatch, as the login and the report centre open it:
// the maker, the date and the zero switch reach the table; the preview
// closes the dialog. A range without lines leaves it open.
TEST_F(DailyReport, TheDispatchsPropertiesReachTheTable) {
    TSysPara.GoodsWord = "药品";
    int closedRuns = 0;
    QStringList failures;
    // Schedules filling and confirming the dialog once the dispatch's modal loop runs. It counts
    // closings through the closed signal and, when OK leaves the dialog open, records "still open"
    // and closes it so the dispatch can return. The dates and hours are captured by value because
    // the call returns before the timer fires.
    const auto enter = [&](QDate start, int hour1, QDate end, int hour2) {
        QTimer::singleShot(0, [&, start, hour1, end, hour2] {
            auto* dialog = qobject_cast<TBeginDayRpt_F*>(QApplication::activeModalWidget());
            if (!dialog) {
                failures << "no dialog";
                return;
            }
            QObject::connect(dialog, &ui::Form::closed, [&closedRuns] { ++closedRuns; });
            dialog->eStartTime->setDate(start);
            dialog->eHour1->setValue(hour1);
            dialog->eEndTime->setDate(end);
            dialog->eHour2->setValue(hour2);
            dialog->btnOKClick();
            if (closedRuns == 0) {
                failures << "still open";
                dialog->close();
            }
        });
    };
    enter(QDate(2026, 12, 20), 3, QDate(2026, 12, 20), 3);
    // The maker and the date go to the printed labels, and 1 turns the zero switch on.
    printing::ShowSalesDailyReportDialog("李收银", "2026-12-16", 1);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(", ").toStdString();
    EXPECT_EQ(asked, QStringList{"DP"});
    const auto shown = shownpreviews::takePreviews();
    ASSERT_EQ(shown.size(), 1u);
    const rpt::Document& pages = *shown[0].pages;
    // On 12-20 3 h the default services switch drops 煎药费 and the zero switch drops 感冒灵, leaving
    // unit 01's 维C片 4 and unit 02's 维C片 0.5.
    EXPECT_EQ(shownpreviews::detailRows(pages, 1), 2) << "services and the zero group left out";
    const struct {
        const char* label;
        QString text;
    } printed[] = {
        {"lComName2", "单位名称：仁心药房"},   {"lRptMan2", "制表人：李收银"},
        {"lRptDate2", "制表日期：2026-12-16"}, {"lDate", "时间：2026-12-20  3 时 至 2026-12-20  3 时"},
        {"lTolPage2", " / 共 1 页"},           {"QRLabel11", "药品名称"},
    };
    for (const auto& [label, text] : printed)
        EXPECT_EQ(filledTexts(pages, 1, label), text) << label;

    // A range in 2030 has no lines: one Ok-answered message, no preview, and the dialog left open
    // for the callback to close.
    closedRuns = 0;
    failures.clear();
    messages.port.answer(ui::AnswerOk);
    enter(QDate(2030, 1, 1), 0, QDate(2030, 1, 2), 24);
    printing::ShowSalesDailyReportDialog("李收银", "2026-12-16", 1);
    EXPECT_EQ(failures, QStringList{"still open"});
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "没有满足条件的记录！");
    EXPECT_TRUE(shownpreviews::takePreviews().empty());
}

} // namespace begindayrpttest
