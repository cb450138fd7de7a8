// A report branch that fills rStatTmp does it inside the scratch runner: two
// report centres whose run buttons start it at once each show only their own
// rows (a goods code holding a quote among them), neither the program's
// connection nor any other sees those rows even while a run is held open, the
// table is empty afterwards (also of a row an older version left behind), and
// a fill or read that fails shows no report.

#include "core/controls/ComboSMEdit.h"
#include "core/sql/SqlExec.h"
#include "finance/Scratch/ScratchRun.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "reports/BeginRpt/ReportBranches.h"
#include "reports/support/BeginRptFixture.h"

#include <QComboBox>
#include <QHash>

#include <functional>
#include <utility>

namespace scratch_isolation_test {

const QString reportName = QStringLiteral("临时表隔离测试表");

// The test's report as a family writes one: emptying and filling the scratch
// table by set-based statements, the rows read back inside the same run, and
// the report shown from those rows only when the whole run succeeded.
// "%goods" in a statement stands for the goods code typed in the window,
// quoted.
struct ScratchTestReport {
    QStringList fill{
        " delete from rStatTmp ",
        "insert into rStatTmp (ComUnit_ID, List_No, Item_ID, Amt_1) values ('01', 1, %goods, 10)",
        "insert into rStatTmp (ComUnit_ID, List_No, Item_ID, Amt_1) values ('01', 2, %goods, 20)",
    };
    QString read = "select List_No, Item_ID, cast(Amt_1 as integer) from rStatTmp order by List_No";
    // Runs once, in the first run that reaches it, between its fill and its
    // read.
    std::function<void()> afterFill;
    // What each window showed: "list goods amount" per row.
    QHash<const TBeginRpt_F*, QStringList> shown;

    void run(TBeginRpt_F& form) {
        const QString code = db::quote(form.Values().goods);
        db::Dataset rows;
        const bool ran = TDBVar::RunScratchReport([&](TDBVar::ScratchRun& scratch) {
            for (const QString& sql : fill)
                if (!scratch.exec(QString(sql).replace("%goods", code)))
                    return false;
            if (afterFill)
                std::exchange(afterFill, {})();
            return scratch.read(read, rows);
        });
        if (!ran)
            return;
        // A family hands these rows to FillStatLayout or its grid window.
        QStringList lines;
        for (rows.first(); !rows.eof(); rows.next())
            lines << rows.text(0) + " " + rows.text(1).trimmed() + " " + rows.text(2);
        shown.insert(&form, lines);
    }
};

class ScratchIsolationTest : public BeginRptFixture {
  protected:
    ScratchIsolationTest() {
        reports::addReportBranch(QLatin1Char('A'), reportName,
                                 [this](TBeginRpt_F& form, const reports::RunTexts&) { report.run(form); });
    }
    ~ScratchIsolationTest() override { reports::clearReportBranches(); }

    // A report centre with the test's report chosen and the goods typed.
    std::unique_ptr<TBeginRpt_F> openOn(const QString& goods) {
        auto form = openReportCentre();
        form->cbRptName->setItemText(0, reportName);
        form->eMaterial_ID->setText(goods);
        return form;
    }
    int committedRows() { return committedValue("select count(*) from rStatTmp").toInt(); }

    ScratchTestReport report;
};

TEST_F(ScratchIsolationTest, TwoWorkstationsAtOnceEachShowOnlyTheirOwnRows) {
    // A row an older version left committed in the table: no run shows it
    // and none waits on it.
    database.exec("insert into rStatTmp (ComUnit_ID, List_No, Item_ID, Amt_1) values ('01', 9, 'OLD', 99)");
    auto first = openOn("A01");
    auto second = openOn("B'02");
    int seenMeanwhile = -1, committedMeanwhile = -1;
    // The second workstation runs the same report from start to end while
    // the first one's run holds its filled rows.
    report.afterFill = [&] {
        second->btnOKClick();
        seenMeanwhile = TMVars::QueryScalarText("select count(*) from rStatTmp").toInt();
        committedMeanwhile = committedRows();
    };
    first->btnOKClick();

    EXPECT_EQ(report.shown.value(first.get()), QStringList({"1 A01 10", "2 A01 20"}));
    EXPECT_EQ(report.shown.value(second.get()), QStringList({"1 B'02 10", "2 B'02 20"}));
    // Another window's statement on the program's connection, and another
    // workstation's connection, see none of a run's rows while it is open:
    // a window closed or a program stopped mid-run leaves nothing behind.
    EXPECT_EQ(seenMeanwhile, 0);
    EXPECT_EQ(committedMeanwhile, 0);
    EXPECT_EQ(committedRows(), 0);
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

TEST_F(ScratchIsolationTest, AFailedFillOrReadShowsNoReportAndLeavesNothing) {
    const struct {
        const char* what;
        int statement; // replaced, -1 for the read
        QString sql;
        const char* error;
    } cases[] = {
        {"the second insert", 2, "insert into rStatTmp (ComUnit_ID, NoSuchColumn) values ('01', 1)",
         "NOSUCHCOLUMN"},
        {"the read", -1, "select NoSuchTotal from rStatTmp", "NOSUCHTOTAL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        report = ScratchTestReport{};
        if (c.statement < 0)
            report.read = c.sql;
        else
            report.fill[c.statement] = c.sql;
        auto form = openOn("A01");
        messages.port.shown.clear();
        messages.port.answer(ui::AnswerOk);
        form->btnOKClick();

        EXPECT_TRUE(report.shown.isEmpty());
        // The database's message, once.
        ASSERT_EQ(messages.port.shown.size(), 1);
        EXPECT_TRUE(messages.port.shown[0].text.contains(c.error, Qt::CaseInsensitive))
            << messages.port.shown[0].text.toStdString();
        // The first statement's rows are gone with the rest.
        EXPECT_EQ(committedRows(), 0);
    }
}

} // namespace scratch_isolation_test
