/*
 * Previews one salesman's sales detail. The request fills a StatReport for the TRptStatSeller_F
 * form and the QuickRepSell layout, and FillStatLayout then runs the statement built by
 * BuildSellerSalesDetailSql.
 */
#include "reports/SellerDetail/SellerDetail.h"

#include "core/records/SysPara.h"
#include "printing/layouts/LayoutFormBase.h"
#include "reports/SellerDetail/SellerDetailSql.h"
#include "reports/StatLayouts/StatFiller.h"

namespace reports {

void PrintSellerSalesDetail(const TZwVar::SellerSalesDetailRequest& request) {
    const QString title = TSysPara.SellerTitle.isEmpty() ? QStringLiteral("业务员") : TSysPara.SellerTitle;
    StatReport report;
    report.right = QStringLiteral("DS");
    report.form = QStringLiteral("TRptStatSeller_F");
    report.layout = QStringLiteral("QuickRepSell");
    report.reportMan = request.reportMan;
    report.reportDate = request.reportDate;
    report.period = request.dateRangeText;
    report.rowsProgress = 30;
    // The label text is worked out once, when adjust is created, from the title, a full-width
    // colon and the salesman. adjust only writes that text into the item lC_Seller.
    report.adjust = [seller = title + QStringLiteral("：") + request.salesman](printing::LayoutForm&,
                                                                               rpt::Report& layout) {
        printing::layouts::setItemText(layout, QStringLiteral("lC_Seller"), seller);
    };
    // The braces fill SellerDetailFilter in its declared field order, so these four values must
    // stay in that order; auditedOnly follows the NeedAudit parameter.
    FillStatLayout(report, BuildSellerSalesDetailSql({request.extraWhere, request.salesman,
                                                      request.nonZeroOnly, isOn(TSysPara.NeedAudit)}));
}

} // namespace reports
