// The steps every statistics table is filled by: the right before anything
// is made, the header and footer labels, the rows from a statement or from
// rows a report read itself, the page count, the preview, the message for no
// rows, and the form released once the preview holds its pages. The daily
// money sheet reaches its table through the program's binding.

#include "reports/StatLayouts/StatFiller.h"
#include "core/ports/Bindings.h"
#include "core/ports/FormRequests.h"
#include "core/ports/Messages.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "printing/layouts/Register.h"
#include "printing/routines/LayoutForms.h"
#include "reports/StatLayouts/RptStatMoney/RptStatMoney.h"
#include "reports/StatLayouts/StatLayoutItems.h"
#include "reports/support/PrintedCells.h"
#include "reports/support/StatFixture.h"

#include "printing/support/ShownPreviews.h"

#include "support/RecordingRights.h"

#include <gtest/gtest.h>

namespace statfillertest {

using shownpreviews::filledTexts;

const QStringList monthColumns = {"MoneyMonth", "Get_Amt", "Pay_Amt", "Remain_Amt"};
const QStringList dayColumns = {"EarnType_Name", "Client_Name", "sReal_Amt",
                                "pReal_Amt",     "HandleMan",   "GetRemark"};

// The money form, counted as it is made and as it is released.
class CountedMoneyForm : public TRptStatMoney_F {
  public:
    explicit CountedMoneyForm(int& alive)
        : TRptStatMoney_F([](const QString& name) {
              return printing::layouts::loadLayoutOrSay(QStringLiteral("TRptStatMoney_F"), name);
          }),
          alive_(alive) {
        ++alive_;
    }
    ~CountedMoneyForm() override { --alive_; }

  private:
    int& alive_;
};

class StatFiller : public statfixture::StatLayouts, protected RecordingRights {
  protected:
    StatFiller() {
        TDBVar::state().CurComUnit_Name = "仁心药房";
        printing::layoutForms().add("TRptStatMoney_F", [this] {
            ++made;
            return std::make_unique<CountedMoneyForm>(alive);
        });
    }
    ~StatFiller() override { shownpreviews::takePreviews(); }

    // The monthly table of the three fixture months, as its report fills it.
    static reports::StatReport monthReport() {
        reports::StatReport report;
        report.right = "DI";
        report.form = "TRptStatMoney_F";
        report.layout = "QuickRepMonth";
        report.reportMan = "王会计";
        report.reportDate = "2026-12-16";
        report.period = "2026 年";
        report.adjust = [](printing::LayoutForm&, rpt::Report& layout) {
            printing::layouts::setItemText(layout, "ltotalGet", "41,000.50");
        };
        return report;
    }

    int made = 0;
    int alive = 0;
};

TEST_F(StatFiller, WithoutTheRightNothingIsMadeAndTheBoxShowsOnce) {
    refused << "DI";
    messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(reports::FillStatLayout(monthReport(), statfixture::statRowsSql(monthColumns)));
    EXPECT_EQ(asked, QStringList{"DI"});
    EXPECT_EQ(made, 0);
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "权限不够，请与超级管理员联系！");
    EXPECT_TRUE(shownpreviews::takePreviews().empty());
}

// No rows, or a statement that fails and so leaves none: the report's
// message, no preview, and the form released.
TEST_F(StatFiller, NoRowsGiveTheMessageAndNoPreview) {
    const struct {
        const char* name;
        QString sql;
        QStringList boxes;
    } cases[] = {
        {"no rows",
         statfixture::statRowsSql(monthColumns).replace("rdb$database", "rdb$database where 1=0"),
         {"Info"}},
        {"a failing statement", "select Get_Amt from no_such_table", {"Error", "Info"}},
    };
    for (const auto& [name, sql, boxes] : cases) {
        SCOPED_TRACE(name);
        ScriptedMessagesScope scoped;
        for (int i = 0; i < boxes.size(); ++i)
            scoped.port.answer(ui::AnswerOk);
        EXPECT_FALSE(reports::FillStatLayout(monthReport(), sql));
        QStringList kinds;
        for (const auto& shown : scoped.port.shown)
            kinds << shown.kind;
        EXPECT_EQ(kinds, boxes);
        EXPECT_EQ(scoped.port.shown.last().text, "没有满足条件的记录！");
        EXPECT_TRUE(shownpreviews::takePreviews().empty());
        EXPECT_EQ(alive, 0);
    }
}

TEST_F(StatFiller, RowsGoToThePreviewWithTheirLabelsAndTheFormIsReleased) {
    EXPECT_TRUE(reports::FillStatLayout(monthReport(), statfixture::statRowsSql(monthColumns)));
    EXPECT_EQ(asked, QStringList{"DI"});
    EXPECT_EQ(made, 1);
    EXPECT_EQ(alive, 0) << "released once the preview holds the pages";
    const std::vector<shownpreviews::Shown> shown = shownpreviews::takePreviews();
    ASSERT_EQ(shown.size(), 1u);
    const rpt::Document& pages = *shown[0].pages;
    EXPECT_EQ(pages.title(), "月份收支汇总表");
    ASSERT_EQ(pages.pageCount(), 1);
    EXPECT_EQ(filledTexts(pages, 1, "lComName2"), "单位名称：仁心药房");
    EXPECT_EQ(filledTexts(pages, 1, "lStatDate2"), "2026 年");
    EXPECT_EQ(filledTexts(pages, 1, "lRptMan2"), "制表人：王会计");
    EXPECT_EQ(filledTexts(pages, 1, "lRptDate2"), "制表日期：2026-12-16");
    EXPECT_EQ(filledTexts(pages, 1, "lTolPage2"), " / 共 1 页");
    EXPECT_EQ(filledTexts(pages, 1, "ltotalGet"), "41,000.50") << "the report's own change";
    EXPECT_EQ(filledTexts(pages, 1, "QRDBText11"), "2026-10|2026-11|2026-12");
    EXPECT_EQ(pages.page(1).format.paperWidth, 2100);
}

// A report computed in a scratch table hands over the rows it read; the
// form's own query is never opened.
TEST_F(StatFiller, RowsReadElsewherePrintAsTheyWereRead) {
    db::Dataset read(TMVars::state().Connection);
    read.setSql(
        statfixture::statRowsSql(monthColumns, {{"MoneyMonth", {"'2025-01'", "'2025-02'", "'2025-03'"}}}));
    ASSERT_TRUE(read.open());
    reports::StatReport report = monthReport();
    bool queryOpened = true;
    report.adjust = [&queryOpened](printing::LayoutForm& form, rpt::Report&) {
        queryOpened = form.query("QMonth").isOpen();
    };
    EXPECT_TRUE(reports::FillStatLayout(report, read));
    EXPECT_FALSE(queryOpened);
    EXPECT_EQ(alive, 0);
    const auto shown = shownpreviews::takePreviews();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(filledTexts(*shown[0].pages, 1, "QRDBText11"), "2025-01|2025-02|2025-03");
    EXPECT_EQ(filledTexts(*shown[0].pages, 1, "lTolPage2"), " / 共 1 页");
    EXPECT_TRUE(read.isOpen()) << "the rows stay the report's";
}

// Asked for portrait, a landscape design prints on a 297 × 210 mm page
// turned upright; a report that does not ask keeps the design's turn.
TEST_F(StatFiller, PortraitTurnsALandscapeDesignUpright) {
    for (const bool portrait : {true, false}) {
        SCOPED_TRACE(portrait);
        reports::StatReport report = monthReport();
        report.portrait = portrait;
        report.adjust = [](printing::LayoutForm&, rpt::Report& layout) {
            layout.page.setPaper(QPageSize::A4, rpt::Orientation::Landscape);
        };
        EXPECT_TRUE(reports::FillStatLayout(report, statfixture::statRowsSql(monthColumns)));
        const auto shown = shownpreviews::takePreviews();
        ASSERT_EQ(shown.size(), 1u);
        // The paper as it stands upright, and how it is turned.
        const rpt::PageFormat& format = shown[0].pages->page(1).format;
        EXPECT_EQ(format.paperWidth, portrait ? 2970 : 2100);
        EXPECT_EQ(format.paperLength, portrait ? 2100 : 2970);
        EXPECT_EQ(format.orientation, portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
    }
}

// Every statistics table as its fillers fill it: the unit, period, store
// ("所有仓库" with no store chosen), maker, date and page count printed.
TEST_F(StatFiller, EveryTablePrintsTheLabelsItsFillerSets) {
    for (const reports::StatLayoutItems& items : reports::statLayoutItems()) {
        SCOPED_TRACE((items.form + "." + items.layout).toStdString());
        QStringList columns;
        {
            auto form = printing::layoutForms().create(items.form);
            ASSERT_TRUE(form);
            columns = statfixture::boundColumns(form->report(items.layout));
        }
        reports::StatReport report;
        report.form = items.form;
        report.layout = items.layout;
        report.reportMan = "王会计";
        report.reportDate = "2026-12-16";
        report.period = "2026-12-01 至 2026-12-31";
        report.storeName = QString();
        EXPECT_TRUE(reports::FillStatLayout(report, statfixture::statRowsSql(columns)));
        const auto shown = shownpreviews::takePreviews();
        ASSERT_EQ(shown.size(), 1u);
        const rpt::Document& pages = *shown[0].pages;
        const struct {
            QString label;
            QString text;
        } printed[] = {
            {items.unit, "单位名称：仁心药房"},
            {items.period, "2026-12-01 至 2026-12-31"},
            {items.store, "所有仓库"},
            {items.maker, "制表人：王会计"},
            {items.date, "制表日期：2026-12-16"},
            {items.pageCount, " / 共 1 页"},
        };
        for (const auto& [label, text] : printed) {
            if (label.isEmpty())
                continue;
            EXPECT_EQ(filledTexts(pages, 1, label), text) << label.toStdString();
        }
    }
    EXPECT_TRUE(asked.isEmpty()) << "no right named, none asked";
}

// The daily money window's sheet: the day's statement on QuickRepDay under
// the window's caption, preparer and date, with the day as its period.
TEST_F(StatFiller, TheDailyMoneySheetPrintsThroughTheBinding) {
    EXPECT_TRUE(hookStates().value("moneyDayReport"));
    ASSERT_TRUE(bindings().moneyDayReport);
    bindings().moneyDayReport(TDBVar::MoneyDayReportRequest{"现金收支日报（门店）", "李出纳", "2026-12-02",
                                                            QDate(2026, 12, 1),
                                                            statfixture::statRowsSql(dayColumns)});
    EXPECT_TRUE(asked.isEmpty()) << "the window checked its own right";
    EXPECT_EQ(alive, 0);
    const auto shown = shownpreviews::takePreviews();
    ASSERT_EQ(shown.size(), 1u);
    const rpt::Document& pages = *shown[0].pages;
    EXPECT_EQ(pages.title(), "现金收支日报");
    EXPECT_EQ(filledTexts(pages, 1, "lTitle"), "现金收支日报（门店）");
    EXPECT_EQ(filledTexts(pages, 1, "lStatDate"), "2026-12-01");
    EXPECT_EQ(filledTexts(pages, 1, "lRptMan"), "制表人：李出纳");
    EXPECT_EQ(filledTexts(pages, 1, "lRptDate"), "制表日期：2026-12-02");
    EXPECT_EQ(filledTexts(pages, 1, "lComName"), "单位名称：仁心药房");
    EXPECT_EQ(filledTexts(pages, 1, "lTolPage"), " / 共 1 页");
    EXPECT_EQ(filledTexts(pages, 1, "QRDBText1"), "销售收款|退货付款|房租");
}

} // namespace statfillertest
