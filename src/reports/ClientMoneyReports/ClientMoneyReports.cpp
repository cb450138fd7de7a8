/*
 * Defines the mode 'A' branches for the client, money and store-table reports and registers each
 * under its exact report name. A branch reads the form's controls and the run's shared texts, then
 * builds its statement with the clientmoney builders. It either fills a statistics layout through
 * ShowStatLayout or hands the request to a window or printing routine. The monthly money branch
 * alone fills its layout itself: totals first, then the monthly rows, then a prepare pass that
 * counts the pages before preview. The cash, monthly and store branches check their right codes
 * before doing anything else.
 */
#include "reports/ClientMoneyReports/ClientMoneyReports.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "platform/rpt/Report.h"
#include "printing/layouts/LayoutFormBase.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/StockTables/StockTables.h"
#include "reports/BeginRpt/BeginRpt.h"
#include "reports/BeginRpt/BeginRptParams.h"
#include "reports/BeginRpt/BeginRptShow.h"
#include "reports/BeginRpt/ReportBranches.h"
#include "reports/ClientMoneyReports/ClientMoneyReportsSql.h"
#include "shell/Menu/Openers.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <memory>

namespace reports {

namespace {

namespace steps = printing::FillerSteps;
using printing::layouts::setItemText;

QString dateText(const QDate& date) {
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString makingDate(const TBeginRpt_F& form) {
    return dateText(form.eRptDate->date());
}

// "数量=0的不打印" as the operator sees it: a hidden box does not act.
bool nonZero(const TBeginRpt_F& form) {
    return form.Shown.printZero && form.cbPrintZero->isChecked();
}

void clientRanking(TBeginRpt_F& form, const RunTexts& texts) {
    clientmoney::ClientRankingOptions options;
    QString period = texts.PeriodText;
    const BeginRptParams params = CurrentBeginRptParams();
    // The seller filter, and its note in the period line, exist only when the shop shows sellers.
    // With the field blank, the period line reads "所有" plus the seller word and no seller is
    // filtered.
    if (params.viewSeller) {
        options.seller = form.eCo_Seller->text().trimmed();
        period += options.seller.isEmpty() ? QStringLiteral("           所有") + params.sellerWord
                                           : QStringLiteral("           ") + params.sellerWord +
                                                 QStringLiteral("：") + options.seller;
    }
    // Leaving out service goods needs the box to be both shown and checked, the same rule as
    // nonZero.
    options.noService = form.Shown.notFW && form.cbNotFW->isChecked();
    options.nonZero = nonZero(form);
    // Any choice other than the quantity sort ranks by amount, and the title follows the same
    // choice.
    options.byAmount = !form.rbSortNum->isChecked();
    const QString title =
        options.byAmount ? QStringLiteral("客户购物金额排行榜") : QStringLiteral("客户购物数量排行榜");

    StatReport report;
    report.right = QStringLiteral("D5");
    report.form = QStringLiteral("TRptStat2_F");
    report.layout = QStringLiteral("QuickRepClientPlace");
    report.period = period;
    report.portrait = true;
    // The title is captured by value into the adjust step, which edits the layout before it is
    // shown.
    report.adjust = [title](printing::LayoutForm&, rpt::Report& layout) {
        setItemText(layout, QStringLiteral("lTitle3"), title);
        if (isOn(TSysPara.ViewTraffic))
            return;
        // Without freight the cost column takes the freight column's place,
        // so the table ends after it.
        for (const char* item :
             {"QRLabel28", "QRDBText23", "QRExpr14", "QRShape119", "QRShape121", "QRShape116"})
            steps::MoveOffPage(layout, QLatin1String(item));
        // Once the freight items are off the page, these three items get fixed left positions in
        // the layout's units.
        steps::ItemNamed(layout, QStringLiteral("QRLabel23")).left = 858;
        steps::ItemNamed(layout, QStringLiteral("QRDBText19")).left = 903;
        steps::ItemNamed(layout, QStringLiteral("QRExpr13")).left = 868;
    };
    ShowStatLayout(form, report, clientmoney::ClientRankingSql(texts, options));
}

void clientSummary(TBeginRpt_F& form, const RunTexts& texts) {
    StatReport report;
    report.right = QStringLiteral("D7");
    report.form = QStringLiteral("TRptStat1_F");
    report.layout = QStringLiteral("QuickRepClientSell");
    ShowStatLayout(form, report, clientmoney::ClientSummarySql(texts));
}

void clientDetail(TBeginRpt_F& form, const RunTexts& texts) {
    // A detail needs exactly one client. With the field blank, the progress is hidden before the
    // warning, focus goes back to the field and no report runs.
    if (form.eClient_ID->text().trimmed().isEmpty()) {
        TDBVar::HideProgress();
        TMVars::ShowWarning(QStringLiteral("请选择客户！"));
        form.eClient_ID->setFocus();
        return;
    }
    StatReport report;
    report.right = QStringLiteral("D4");
    report.form = QStringLiteral("TRptStat3_F");
    report.layout = QStringLiteral("QuickRepSellMemoRemark");
    report.portrait = true;
    // The caption takes the client's name from the name panel, not the ID field. The store label
    // is blanked because each row carries its own store.
    const QString client = QStringLiteral("客户名称：") + form.pClient_Name->Text();
    report.adjust = [client](printing::LayoutForm&, rpt::Report& layout) {
        setItemText(layout, QStringLiteral("lClient_Name"), client);
        setItemText(layout, QStringLiteral("lStorePos_Name1"), QString());
    };
    // Zero-quantity rows are left out only when the box acts. The invoice-number radio orders the
    // rows by invoice, otherwise they are ordered by date.
    ShowStatLayout(form, report,
                   clientmoney::ClientDetailSql(texts, nonZero(form), form.rbSortBillNo->isChecked()));
}

void clientQuantityTable(TBeginRpt_F& form, const RunTexts& texts) {
    // This report is printed by its own routine. It is given the store panel's name, the maker,
    // the making date, a where text built from the shared texts, and the period.
    TDBVar::PrintClientPurchaseQuantityTable(form.pStorePos_Name->Text(), form.eRptMan->text(),
                                             makingDate(form), clientmoney::ClientQuantityWhere(texts),
                                             texts.PeriodText);
}

// The daily money window reads the unit's ledgers for the period itself.
void cashDaily(TBeginRpt_F& form, const RunTexts&) {
    // The run's shared texts go unused here. The window gets its period from the two date edits.
    if (!steps::CheckRight(QStringLiteral("DH")))
        return;
    TDBVar::HideProgress();
    TDBVar::OpenCashDailyReport(TDBVar::CashDailyReportRequest{form.ReportName(), form.eStartDate->date(),
                                                               form.eEndDate->date(), form.eRptMan->text(),
                                                               makingDate(form)});
}

// The monthly table shows its layout for a year without entries when there
// was money before it: the totals line then carries the figures. A statement
// that fails has said why and shows no report.
void monthlyMoney(TBeginRpt_F& form, const RunTexts&) {
    // The progress object lives until the function returns, whichever of its returns is taken.
    const TDBVar::ProgressRun progress;
    if (!steps::CheckRight(QStringLiteral("DI")))
        return;
    const QString unit = TDBVar::state().CurComUnit_ID;
    const int year = form.eYear->value();
    // The totals are fetched first. A missing row, or fewer than three columns, ends the run
    // without a message.
    const QList<QStringList> totals = TMVars::OpenQueryRows(clientmoney::MoneyTotalsSql(unit, year));
    if (totals.isEmpty() || totals[0].size() < 3)
        return;
    TDBVar::StepProgress(5);
    const std::unique_ptr<printing::LayoutForm> layoutForm =
        steps::CreateForm(QStringLiteral("TRptStatMoney_F"));
    // If the layout form cannot be created, the run ends.
    if (!layoutForm)
        return;
    const QString name = QStringLiteral("QuickRepMonth");
    rpt::Report& layout = layoutForm->report(name);
    setItemText(layout, QStringLiteral("lTitle2"), form.ReportName());
    setItemText(layout, QStringLiteral("lComName2"),
                QStringLiteral("单位名称：") + TDBVar::state().CurComUnit_Name);
    setItemText(layout, QStringLiteral("lRptMan2"), QStringLiteral("制表人：") + form.eRptMan->text());
    setItemText(layout, QStringLiteral("lRptDate2"), QStringLiteral("制表日期：") + makingDate(form));
    TDBVar::StepProgress(20);
    db::Dataset& rows = layoutForm->query(QStringLiteral("QMonth"));
    if (!steps::OpenQuery(rows, clientmoney::MonthlyMoneySql(unit, year)))
        return;
    TDBVar::StepProgress(50);
    // Example: a year with no entries but 1200 received in earlier years gives 0 rows and a first
    // total of 1200, so the layout is still shown. Only zero rows together with both totals at 0
    // brings up the no-records box.
    if (rows.recordCount() == 0 && TMVars::TextToFloat(totals[0][0]) == 0 &&
        TMVars::TextToFloat(totals[0][1]) == 0) {
        TDBVar::HideProgress();
        TMVars::ShowInfo(QStringLiteral("没有满足条件的记录！"));
        return;
    }
    // The totals cover every year up to the chosen one, so the totals line shows running figures,
    // not that year's own sums.
    setItemText(layout, QStringLiteral("ltotalGet"), TMVars::FormatAmountGrouped(totals[0][0]));
    setItemText(layout, QStringLiteral("ltotalPay"), TMVars::FormatAmountGrouped(totals[0][1]));
    setItemText(layout, QStringLiteral("ltotalRemain"), TMVars::FormatAmountGrouped(totals[0][2]));
    setItemText(layout, QStringLiteral("lStatDate2"), QString::number(year) + QStringLiteral(" 年"));
    layout.page.setCustom(layout.page.width, layout.page.length);
    // The layout is prepared once to learn the page count for the page label. A null result makes
    // the count read 1.
    const std::shared_ptr<const rpt::Document> pages = rpt::prepare(layout);
    setItemText(layout, QStringLiteral("lTolPage2"),
                QStringLiteral(" / 共 ") + QString::number(pages ? pages->pageCount() : 1) +
                    QStringLiteral(" 页"));
    TDBVar::HideProgress();
    layoutForm->preview(name);
}

// The report's own right first, then the table's.
ReportBranch storeTable(const char* right, QChar kind) {
    // The right code becomes a QString once and is captured with the kind, so each registered
    // branch carries its own pair.
    return [right = QString::fromLatin1(right), kind](TBeginRpt_F& form, const RunTexts& texts) {
        if (!steps::CheckRight(right))
            return;
        // The window keeps the goods whose quantities are all 0 unless the
        // operator left them out.
        TDBVar::ShowStoreQuantityTable(kind, form.eRptMan->text(), makingDate(form),
                                       clientmoney::StoreTableWhere(kind, texts),
                                       clientmoney::StoreTablePeriod(kind, texts), !nonZero(form));
    };
}

} // namespace

void registerClientMoneyReports() {
    // The names are exact, with no word marks, so each lookup is found by the first exact probe. A
    // repeated call re-inserts the same keys.
    const QChar a = QLatin1Char('A');
    addReportBranch(a, QStringLiteral("客户购物排行榜"), clientRanking);
    addReportBranch(a, QStringLiteral("客户购物汇总表"), clientSummary);
    addReportBranch(a, QStringLiteral("客户购物明细表"), clientDetail);
    addReportBranch(a, QStringLiteral("客户购物数量表"), clientQuantityTable);
    addReportBranch(a, QStringLiteral("现金收支日报"), cashDaily);
    addReportBranch(a, QStringLiteral("月份收支汇总表"), monthlyMoney);
    // Each store table pairs its right code with a kind letter, A to F. The kind picks the date
    // filter and the period in StoreTableWhere and StoreTablePeriod.
    addReportBranch(a, QStringLiteral("仓库采购订单数量表"), storeTable("CM", QLatin1Char('A')));
    addReportBranch(a, QStringLiteral("仓库供应商回执数量表"), storeTable("VM", QLatin1Char('B')));
    addReportBranch(a, QStringLiteral("仓库入库数量表"), storeTable("D2", QLatin1Char('C')));
    addReportBranch(a, QStringLiteral("仓库库存数量表"), storeTable("D3", QLatin1Char('D')));
    addReportBranch(a, QStringLiteral("仓库出库数量表"), storeTable("D4", QLatin1Char('E')));
    addReportBranch(a, QStringLiteral("仓库预留数量表"), storeTable("VB", QLatin1Char('F')));
}

} // namespace reports
