/*
 * Builds three quantity reports for the current company unit. PrintStockQuantityTable checks the
 * right, opens the stock rows into the TRptStat5_F layout, fills its captions, pages the rows,
 * runs the totals, prepares the report once to learn its page count, writes that count into a
 * caption and previews. The two TDBVar functions instead load the unit's clients or named stores,
 * build a request with title, subtitle, footer and column heads, and pass it to the window bound
 * in bindings(), calling reportNotInstalled when none is bound. The helpers in stocktables supply
 * the caption texts that these routines share.
 */
#include "printing/routines/StockTables/StockTables.h"

#include "core/ports/Bindings.h"
#include "core/ports/FormRequests.h"
#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/services/PrintServices.h"
#include "core/sql/SqlExec.h"
#include "core/workstation/Settings.h"
#include "core/workstation/TextFiles.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "platform/rpt/Report.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"
#include "printing/routines/StockTables/StockTablesSql.h"

#include <QSet>
#include <QStringList>

#include <memory>

namespace printing {

namespace stocktables {

namespace steps = FillerSteps;

// The form, layout and query names are used together; the layout name fetches the report and later
// opens its preview.
const QString stockForm = QStringLiteral("TRptStat5_F");
const QString stockLayout = QStringLiteral("QuickRepSaveMemoNum");
const QString stockQuery = QStringLiteral("QSaveMemoNum");
constexpr int rowsPerPage = 17;
// Compared against the result of AskYesNo; only this value counts as a yes.
constexpr int yes = 6;

// A blank or whitespace-only name gives "所有仓库"; any other name is prefixed untrimmed, so "A1"
// gives "仓库：A1".
QString storeText(const QString& storeName) {
    return storeName.trimmed().isEmpty() ? QStringLiteral("所有仓库") : QStringLiteral("仓库：") + storeName;
}

QString unitText() {
    return QStringLiteral("单位名称：") + TDBVar::state().CurComUnit_Name;
}

// The leading and inner spaces are part of the printed footer, which both grid windows share.
QString footerText(const QString& reportMan, const QString& reportDate) {
    return QStringLiteral("  制表人：") + reportMan + QStringLiteral("   制表日期：") + reportDate;
}

// Own numbers in the code column: asked for by the caller, or chosen by the
// operator when the unit keeps own numbers.
bool useOwnNumbers(bool forced) {
    // A forced call skips both the SelfDef parameter and the question to the operator.
    if (forced)
        return true;
    if (!isOn(TSysPara.SelfDef))
        return false;
    // The operator is asked only when SelfDef is on; any answer other than yes keeps the goods
    // ids.
    return TMVars::AskYesNo(TSysPara.GoodsWord + QStringLiteral("编号显示为自设编号吗？")) == yes;
}

// A [Prn] tick of the stock-out table, "N" unless set.
bool prnTick(const QString& key) {
    QString value;
    // When the key is absent, the default "N" is what isOn tests.
    TDBVar::ReadAParaValue(QStringLiteral("Prn"), key, QStringLiteral("N"), value);
    return isOn(value);
}

TDBVar::StoreNumRequest::Tick shownTick(const QString& key) {
    return {true, prnTick(key)};
}

// The clients ticked in the last run, one id a line of "ClientNumStat.emd";
// none when the file is missing.
QSet<QString> rememberedClients() {
    QString text;
    QSet<QString> ids;
    // If the file cannot be read, the set stays empty and no client starts ticked.
    if (!TMVars::ReadTextFile(TMVars::EmdPath(QStringLiteral("ClientNumStat")), text))
        return ids;
    // Trimming also drops a trailing '\r' from CRLF lines, blank lines are skipped, and repeated
    // ids collapse in the set.
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            ids.insert(line.trimmed());
    return ids;
}

// An index past the end of the row gives an empty string, so at(row, 1) on a one-column row yields
// "".
QString at(const QStringList& row, int index) {
    return index < row.size() ? row.at(index) : QString();
}

} // namespace stocktables

void PrintStockQuantityTable(const PrintCall& call) {
    namespace steps = FillerSteps;
    // The request travels in call.extra; the fields read below all come from it.
    const auto request = call.extra.value<TDBVar::StockRemainTableRequest>();
    // Every way out hides the progress bar.
    const TDBVar::ProgressRun progress;
    if (!steps::CheckRight(QStringLiteral("EC")))
        return;
    // The progress steps are 20 after the right check and 30 once the rows are open.
    TDBVar::StepProgress(20);
    std::unique_ptr<LayoutForm> form = steps::CreateForm(stocktables::stockForm);
    if (!form)
        return;
    rpt::Report& report = form->report(stocktables::stockLayout);
    steps::SetCaption(report, QStringLiteral("lComName2"), stocktables::unitText());
    steps::SetCaption(report, QStringLiteral("lRptMan2"), QStringLiteral("制表人：") + request.reportMan);
    steps::SetCaption(report, QStringLiteral("lRptDate2"), QStringLiteral("制表日期：") + request.reportDate);
    steps::SetCaption(report, QStringLiteral("lStorePos_Name"), stocktables::storeText(request.storeName));

    db::Dataset& rows = form->query(stocktables::stockQuery);
    // Need_InAudit decides whether StockRemainSql adds the audit condition that restricts the sum
    // to passed rows.
    if (!steps::OpenQuery(rows,
                          StockRemainSql(request.extraWhere, request.having, isOn(TSysPara.Need_InAudit))))
        return;
    TDBVar::StepProgress(30);
    const int lines = rows.recordCount();
    // With no rows, the bar is hidden before the optional message, and nothing is paged or
    // previewed.
    if (lines == 0) {
        TDBVar::HideProgress();
        if (request.noRowsMessage)
            TMVars::ShowInfo(QStringLiteral("没有满足条件的记录！"));
        return;
    }
    // Own numbers rename the code column and set UseSelfDefNo on the form before paging and totals
    // run.
    if (stocktables::useOwnNumbers(request.forceOwnNumbers)) {
        steps::SetCaption(report, QStringLiteral("lMaterial_ID"), QStringLiteral("编  号"));
        form->setField(QStringLiteral("UseSelfDefNo"), true);
    }
    // Paging takes the record count and 17 rows per page, and totals are computed after the pages
    // are split.
    steps::PageByRows(*form, lines, stocktables::rowsPerPage);
    form->runTotals(QStringLiteral("CacuSaveMemoNumTotals"));
    // The dataset is rewound so that the report is prepared from its first row.
    rows.first();

    // The page count is the one the pages come to once made; the preview
    // makes them again with the count in place.
    report.page.setCustom(report.page.width, report.page.length);
    const std::shared_ptr<const rpt::Document> pages = rpt::prepare(report);
    // If prepare yields no document, the form's PrnPageCount is used instead; 3 pages print as " /
    // 共 3 页".
    const int pageCount = pages ? pages->pageCount() : form->PrnPageCount;
    steps::SetCaption(report, QStringLiteral("lTolPage1"),
                      QStringLiteral(" / 共 ") + QString::number(pageCount) + QStringLiteral(" 页"));
    TDBVar::HideProgress();
    // The preview holds its own pages, so the form goes when this returns.
    form->preview(stocktables::stockLayout);
}

// This is the only routine that RegisterStockTables adds; the two TDBVar functions are called
// directly.
void RegisterStockTables() {
    routines().add(QStringLiteral("TDBVar.PrintStockRemainTable"), PrintStockQuantityTable);
}

} // namespace printing

namespace TDBVar {

// Only the upper-case letters A to F have captions; any other letter, lower case included, gives
// an empty caption.
QString StoreQuantityTableCaption(QChar kind) {
    switch (kind.unicode()) {
    case 'A':
        return QStringLiteral("仓库采购订单数量表");
    case 'B':
        return QStringLiteral("仓库供应商回执数量表");
    case 'C':
        return QStringLiteral("仓库入库数量表");
    case 'D':
        return QStringLiteral("仓库库存数量表");
    case 'E':
        return QStringLiteral("仓库出库数量表");
    case 'F':
        return QStringLiteral("仓库预留数量表");
    default:
        return {};
    }
}

void PrintClientPurchaseQuantityTable(const QString& storeName, const QString& reportMan,
                                      const QString& reportDate, const QString& extraWhere,
                                      const QString& periodText) {
    namespace tables = printing::stocktables;
    // A refused right hides the progress bar before returning.
    if (!CheckRight(QStringLiteral("VO"))) {
        HideProgress();
        return;
    }
    // Each row holds the client id in column 0 and the name in column 1, both taken from the
    // unit's outbound bills.
    const QList<QStringList> rows =
        TMVars::OpenQueryRows(printing::QuantityTableClientsSql(state().CurComUnit_ID));
    if (rows.isEmpty()) {
        TMVars::ShowInfo(QStringLiteral("没有满足条件的客户！"));
        return;
    }
    ClientNumStatRequest request;
    request.caption = QStringLiteral("客户购物数量表");
    request.title = QStringLiteral("   ") + periodText;
    request.subTitle = tables::unitText() + QStringLiteral("   ") + tables::storeText(storeName);
    request.footer = tables::footerText(reportMan, reportDate);
    request.storeName = storeName;
    request.reportMan = reportMan;
    request.reportDate = reportDate;
    request.periodText = periodText;
    request.extraWhere = extraWhere;
    // The remembered ids are read once; a client starts ticked when its id from column 0 matches
    // exactly.
    const QSet<QString> remembered = tables::rememberedClients();
    for (const QStringList& row : rows) {
        const QString id = tables::at(row, 0);
        request.clients.append({id, tables::at(row, 1), remembered.contains(id)});
    }
    // The request goes to the bound client window; if no window is bound, reportNotInstalled is
    // called instead.
    if (const auto& open = bindings().clientNumStatForm)
        open(request);
    else
        reportNotInstalled();
}

void ShowStoreQuantityTable(QChar kind, const QString& reportMan, const QString& reportDate,
                            const QString& extraWhere, const QString& periodText, bool printZero) {
    namespace tables = printing::stocktables;
    if (!CheckRight(QStringLiteral("D3"))) {
        HideProgress();
        return;
    }
    const QList<QStringList> rows =
        TMVars::OpenQueryRows(printing::QuantityTableStoresSql(state().CurComUnit_ID));
    if (rows.isEmpty()) {
        TMVars::ShowInfo(QStringLiteral("没有满足条件的仓库！"));
        return;
    }
    StoreNumRequest request;
    request.kind = kind;
    request.caption = StoreQuantityTableCaption(kind);
    // Only the stock-out kind 'E' gets the ticks: origin always, cost price only when
    // TsOperator.P1 is set, and batch only when ViewBatch_No is on.
    if (kind == QLatin1Char('E')) {
        request.originTick = tables::shownTick(QStringLiteral("OutNumCreateAddr"));
        if (TsOperator.P1)
            request.costPriceTick = tables::shownTick(QStringLiteral("OutNumCostPrice"));
        if (isOn(TSysPara.ViewBatch_No))
            request.batchTick = tables::shownTick(QStringLiteral("OutNumBatNo"));
    }
    request.title = QStringLiteral("   ") + periodText;
    // The subtitle always says "所有仓库" and carries the login date, not the period.
    request.subTitle = tables::unitText() + QStringLiteral("  日期：") + TMVars::state().LoginDateText +
                       QStringLiteral("   所有仓库");
    request.footer = tables::footerText(reportMan, reportDate);
    request.reportMan = reportMan;
    request.reportDate = reportDate;
    request.periodText = periodText;
    request.extraWhere = extraWhere;
    request.printZero = printZero;
    const QString goodsWord = TSysPara.GoodsWord;
    // Nine fixed heads, the first one empty, come first, then one head per store and finally the
    // remark; two stores give 12 heads.
    request.columnHeads = {QString(),
                           goodsWord + QStringLiteral("编号"),
                           goodsWord + QStringLiteral("名称"),
                           QStringLiteral("规格型号"),
                           QStringLiteral("单位"),
                           QStringLiteral("产地"),
                           QStringLiteral("合 计"),
                           QStringLiteral("成本价"),
                           QStringLiteral("批号")};
    // Stores and their column heads follow the query's order by StorePos_ID, so stores[i] matches
    // head 9 + i.
    for (const QStringList& row : rows) {
        request.stores.append({tables::at(row, 0), tables::at(row, 1)});
        request.columnHeads << tables::at(row, 1);
    }
    request.columnHeads << QStringLiteral("备 注");
    if (const auto& open = bindings().storeNumForm)
        open(request);
    else
        reportNotInstalled();
}

} // namespace TDBVar
