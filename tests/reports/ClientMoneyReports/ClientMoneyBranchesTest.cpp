// The client and money branches of the report centre's run: the printed
// tables with their titles, period lines and moved freight column, the
// detail refused without a client, the monthly table with its totals line,
// and the windows the run hands its conditions to.

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/dialogs/ChildForm.h"
#include "core/ports/Bindings.h"
#include "core/ports/FormRequests.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "platform/rpt/Document.h"
#include "printing/engine/Preview/Preview.h"
#include "printing/support/ShownPreviews.h"

#include "ClientMoneyFixture.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <variant>

namespace clientmoneybranchestest {

using shownpreviews::detailRows;
using shownpreviews::filledTexts;

class ClientMoneyBranches : public ClientMoneyFixture {
  protected:
    // The one preview the run showed in the main window, under its title;
    // the previews are released.
    std::shared_ptr<const rpt::Document> onePreview(const QString& title) {
        // Checks the title of each preview and deletes each preview frame. A count other than one
        // is recorded as a failure and yields null, so callers must ASSERT_TRUE the result before
        // using it.
        std::vector<std::shared_ptr<const rpt::Document>> shown;
        for (QMdiSubWindow* frame : main.childArea.subWindowList()) {
            if (auto* preview = qobject_cast<TPreview_F*>(frame->widget())) {
                EXPECT_EQ(preview->windowTitle(), title);
                shown.push_back(preview->document());
                delete frame;
            }
        }
        EXPECT_EQ(shown.size(), 1u);
        return shown.size() == 1 ? shown[0] : nullptr;
    }
};

TEST_F(ClientMoneyBranches, TheRankingIsTitledByItsOrderAndNamesTheSalesman) {
    // The title follows the order button, amount or quantity. The period line ends with the named
    // salesman, or with 所有业务员 when none is entered, and with one salesman the table has a single
    // row.
    const struct {
        const char* seller;
        bool byAmount;
        const char* title;
        const char* period;
        int rows;
    } cases[] = {
        {"", false, "客户购物数量排行榜", "统计日期：2026-12-01 至 2026-12-31           所有业务员", 3},
        {"刘洋", true, "客户购物金额排行榜", "统计日期：2026-12-01 至 2026-12-31           业务员：刘洋", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        choose("客户购物排行榜");
        form->eCo_Seller->setText(c.seller);
        (c.byAmount ? form->rbSortAmt : form->rbSortNum)->setChecked(true);
        // Cleared each pass, so the right D5 has to be asked by this run and not remembered from
        // the last one.
        asked.clear();
        run();
        EXPECT_TRUE(asked.contains("D5"));
        const auto pages = onePreview(c.title);
        ASSERT_TRUE(pages);
        EXPECT_EQ(filledTexts(*pages, 1, "lTitle3"), c.title);
        EXPECT_EQ(filledTexts(*pages, 1, "lIn_Date1"), c.period);
        EXPECT_EQ(detailRows(*pages, 1), c.rows);
    }
}

// Where the item's text printed on the first page; -1 when it is not there.
qreal leftOf(const rpt::Document& pages, const char* item) {
    // Scans the first page's text runs and returns the left edge of the first run tagged with the
    // item's name. The -1 for absence is told apart by its sign, as the test compares it with
    // zero.
    for (const rpt::Entry& entry : pages.page(1).entries)
        if (const auto* run = std::get_if<rpt::TextRun>(&entry);
            run && run->tag.itemName == QLatin1String(item))
            return run->rect.left();
    return -1;
}

// Without freight shown the cost column takes the freight column's place.
TEST_F(ClientMoneyBranches, TheFreightColumnLeavesThePageUnlessFreightIsShown) {
    // Indexed by the bool, so [0] holds the run without freight and [1] the run with it.
    qreal costLeft[2] = {};
    qreal freightLeft[2] = {};
    for (const bool freight : {false, true}) {
        SCOPED_TRACE(freight);
        // ViewTraffic is the global setting that decides whether the freight column is printed.
        TSysPara.ViewTraffic = freight ? "Y" : "N";
        choose("客户购物排行榜");
        run();
        const auto pages = onePreview("客户购物数量排行榜");
        ASSERT_TRUE(pages);
        freightLeft[freight] = leftOf(*pages, "QRLabel28");
        costLeft[freight] = leftOf(*pages, "QRLabel23");
    }
    EXPECT_LT(freightLeft[false], 0);
    EXPECT_GT(freightLeft[true], 0);
    // Without freight, QRLabel28 is not printed at all, and QRLabel23 takes exactly the left edge
    // QRLabel28 has when freight is shown.
    EXPECT_EQ(costLeft[false], freightLeft[true]);
}

TEST_F(ClientMoneyBranches, TheDetailWantsAClient) {
    choose("客户购物明细表");
    // With no client the run stops at the message before asking the right D4, and it opens no
    // window.
    form->eClient_ID->setText("");
    messages.port.answer(ui::AnswerOk);
    run();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "请选择客户！");
    EXPECT_FALSE(asked.contains("D4"));
    EXPECT_TRUE(main.childArea.subWindowList().isEmpty());

    form->eClient_ID->setText("C1");
    form->pClient_Name->setText("城东诊所");
    // A store is entered here, yet the detail prints an empty store label.
    form->pStorePos_Name->setText("一号库");
    run();
    const auto pages = onePreview("客户购物明细表");
    ASSERT_TRUE(pages);
    EXPECT_EQ(filledTexts(*pages, 1, "lClient_Name"), "客户名称：城东诊所");
    EXPECT_EQ(filledTexts(*pages, 1, "lStorePos_Name1"), "");
    EXPECT_EQ(filledTexts(*pages, 1, "lPerOut_Date1"), "统计日期：2026-12-01 至 2026-12-31");
}

TEST_F(ClientMoneyBranches, TheMonthlyTableCarriesTheTotalsUpToTheYearsEnd) {
    // Totals run from the first entry up to the year's end. For 2026 the unit 01 receipts not
    // marked Y, 100 + 200.1 + 300.25 + 120.5 + 99.99, give 820.84, and the payments 40 + 60.4 +
    // 70.1 + 30 give 200.50. 2028 adds 2027's 500 and 11 and prints with thousands separators.
    // 2023 has nothing up to its end and gets the message.
    const struct {
        int year;
        int rows; // -1: no table but the message
        const char* get;
        const char* pay;
        const char* remain;
    } cases[] = {
        {2026, 5, "820.84", "200.50", "620.34"},
        // No entry in the year, but money before it.
        {2028, 0, "1,320.84", "211.50", "1,109.34"},
        {2023, -1, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        choose("月份收支汇总表");
        form->eYear->setValue(c.year);
        // Cleared each pass so the message count checks this year only; the OK answer is queued
        // only for the year expected to show the message.
        messages.port.shown.clear();
        if (c.rows < 0)
            messages.port.answer(ui::AnswerOk);
        run();
        if (c.rows < 0) {
            ASSERT_EQ(messages.port.shown.size(), 1);
            EXPECT_EQ(messages.port.shown[0].text, "没有满足条件的记录！");
            EXPECT_TRUE(main.childArea.subWindowList().isEmpty());
            continue;
        }
        const auto pages = onePreview("月份收支汇总表");
        ASSERT_TRUE(pages);
        EXPECT_EQ(detailRows(*pages, 1), c.rows);
        EXPECT_EQ(filledTexts(*pages, 1, "lStatDate2"), QString::number(c.year) + " 年");
        EXPECT_EQ(filledTexts(*pages, 1, "ltotalGet"), c.get);
        EXPECT_EQ(filledTexts(*pages, 1, "ltotalPay"), c.pay);
        EXPECT_EQ(filledTexts(*pages, 1, "ltotalRemain"), c.remain);
        EXPECT_EQ(filledTexts(*pages, 1, "lTitle2"), "月份收支汇总表");
        EXPECT_FALSE(main.progressShown);
    }
}

// The daily money window as the run opens it: its caption and the range it
// reads the ledgers for.
class RecordingDailyWindow : public ChildForm {
  public:
    // Has no members of its own: the caption and the DateFrom, DateTo, Preparer and ReportDate
    // properties the test reads are set on it by the run.
    RecordingDailyWindow() : ChildForm(QStringLiteral("TQryMoneyDay_F")) {}
};

TEST_F(ClientMoneyBranches, TheDailyReportOpensTheRangedWindowAndWritesNoScratchRows) {
    bindings().forms.add({"TQryMoneyDay_F"}, [] { return std::make_unique<RecordingDailyWindow>(); });
    // r_ShouldGet is emptied and given one known row. Finding only that row after the run shows
    // the daily report neither writes to nor clears the scratch table.
    database.exec("delete from r_ShouldGet");
    database.exec("insert into r_ShouldGet(Get_ComName,sShouldGet_Amt) values('2026-12-02',7)");
    choose("现金收支日报");
    // The start date moves to the 3rd; the window's DateFrom follows it while DateTo keeps the
    // month's end.
    form->eStartDate->setDate(QDate(2026, 12, 3));
    run();
    EXPECT_TRUE(asked.contains("DH"));
    const QList<QMdiSubWindow*> windows = main.childArea.subWindowList();
    ASSERT_EQ(windows.size(), 1);
    QWidget* window = windows[0]->widget();
    EXPECT_EQ(window->windowTitle(), "现金收支日报");
    EXPECT_EQ(window->property("DateFrom").toDate(), QDate(2026, 12, 3));
    EXPECT_EQ(window->property("DateTo").toDate(), QDate(2026, 12, 31));
    EXPECT_EQ(window->property("Preparer").toString(), "王制表");
    EXPECT_EQ(window->property("ReportDate").toString(), "2026-12-16");
    EXPECT_EQ(rowsOf("select Get_ComName, sShouldGet_Amt from r_ShouldGet"), QStringList{"2026-12-02 7"});
}

TEST_F(ClientMoneyBranches, TheStoreTablesGetTheirKindConditionAndPeriod) {
    QList<TDBVar::StoreNumRequest> opened;
    // Records each request instead of opening the store window.
    bindings().storeNumForm = [&opened](const TDBVar::StoreNumRequest& request) { opened << request; };
    const QString unit = " and a.ComUnit_ID = '01' ";
    const QString period = "统计日期：2026-12-01 至 2026-12-31";
    // Every where text starts with the unit condition. The date column differs by kind:
    // Deliver_Date for orders and supplier receipts, In_Date for stock in, PerOut_Date for stock
    // out. The stock and reserved kinds add no date and carry no period text.
    const struct {
        const char* report;
        const char* right;
        char kind;
        QString where;
        QString period;
    } cases[] = {
        {"仓库采购订单数量表", "CM", 'A', unit + " and Deliver_Date between '2026-12-01' and '2026-12-31' ",
         period},
        {"仓库供应商回执数量表", "VM", 'B', unit + " and Deliver_Date between '2026-12-01' and '2026-12-31' ",
         period},
        {"仓库入库数量表", "D2", 'C', unit + " and In_Date between '2026-12-01' and '2026-12-31' ", period},
        {"仓库库存数量表", "D3", 'D', unit, ""},
        {"仓库出库数量表", "D4", 'E', unit + " and PerOut_Date between '2026-12-01' and '2026-12-31' ",
         period},
        {"仓库预留数量表", "VB", 'F', unit, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        for (const bool leaveOutZero : {true, false}) {
            opened.clear();
            choose(c.report);
            // The box is read as leaving out zero lines, so the request's printZero is its
            // opposite.
            form->cbPrintZero->setChecked(leaveOutZero);
            asked.clear();
            run();
            // For every report the report's own right is asked first and D3 second.
            EXPECT_EQ(asked.mid(0, 2), (QStringList{c.right, "D3"}));
            ASSERT_EQ(opened.size(), 1);
            EXPECT_EQ(opened[0].kind, QLatin1Char(c.kind));
            EXPECT_EQ(opened[0].extraWhere, c.where);
            EXPECT_EQ(opened[0].periodText, c.period);
            EXPECT_EQ(opened[0].printZero, !leaveOutZero);
            EXPECT_EQ(opened[0].reportMan, "王制表");
            EXPECT_EQ(opened[0].reportDate, "2026-12-16");
        }
    }
    // Both stores named 一号库 are listed, the unnamed one is not.
    ASSERT_FALSE(opened.isEmpty());
    EXPECT_EQ(opened[0].stores.size(), 4);

    // With the reserved report's right refused the run opens no store window; the OK answer is
    // queued for any message it shows.
    refused << "VB";
    opened.clear();
    messages.port.answer(ui::AnswerOk);
    choose("仓库预留数量表");
    run();
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ClientMoneyBranches, TheClientTableLeavesOutTransfersWhenAsked) {
    QList<TDBVar::ClientNumStatRequest> opened;
    bindings().clientNumStatForm = [&opened](const TDBVar::ClientNumStatRequest& request) {
        opened << request;
    };
    // The store condition sits between the unit and the period, and leaving out transfers appends
    // the bill type condition at the very end.
    const QString where = " and a.ComUnit_ID = '01'  and a.OStorePos_ID = '2'  and PerOut_Date between "
                          "'2026-12-01' and '2026-12-31' ";
    for (const bool noTransfer : {false, true}) {
        SCOPED_TRACE(noTransfer);
        opened.clear();
        choose("客户购物数量表");
        form->eStorePos_ID->setText("2");
        form->pStorePos_Name->setText("二号库");
        form->cbKuNone->setChecked(noTransfer);
        run();
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened[0].extraWhere, noTransfer ? where + " and a.oBillType_ID<>2 " : where);
        EXPECT_EQ(opened[0].storeName, "二号库");
        EXPECT_EQ(opened[0].periodText, "统计日期：2026-12-01 至 2026-12-31");
        EXPECT_EQ(opened[0].reportMan, "王制表");
        EXPECT_EQ(opened[0].reportDate, "2026-12-16");
    }
}

} // namespace clientmoneybranchestest
