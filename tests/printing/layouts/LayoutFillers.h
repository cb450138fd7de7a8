#pragma once

// Small fillers that do what the print routines of the layout forms do
// (open the rows, page them, total them, set the signers), shared by the
// forms' tests and their golden proofs.

#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/QROut/QROut.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace layoutfillers {

// The first `lines` lines of a stocktaking sheet as the sheet's routine
// prints them: `rows` lines a page, the last page padded with blank rows, on
// a page `pageMillimetres` long (none: the layout's own length).
inline std::shared_ptr<const rpt::Document> stocktakingSheet(TQROut_F& form, const QString& sheetNo,
                                                             int lines, int rows,
                                                             std::optional<double> pageMillimetres) {
    db::Dataset& query = form.query("ADOQueryCheck");
    query.setSql("select * from V_aCheck where Chk_No = " + db::quote(sheetNo) +
                 " and Row_No <= " + QString::number(lines) + " order by Row_No");
    EXPECT_TRUE(query.open()) << query.lastError().toStdString();
    printing::FillerSteps::PageByRows(form, lines, rows);
    rpt::Report& layout = form.report("QuickRepCheck");
    EXPECT_EQ(form.unloadedLayouts(), QStringList());
    printing::layouts::setItemText(layout, "lInput_Man", "制单人：店长");
    printing::layouts::setItemText(layout, "QRLabel205", "制单人：店长");
    if (pageMillimetres)
        printing::FillerSteps::SetPageLength(layout, *pageMillimetres);
    return rpt::prepare(layout);
}

// A bill on one of the layouts with page subtotals (TRpt_FH2_F): its rows,
// `rowsPerPage` a page, totalled by `routine` and prepared. The outbound
// layout reads V_aOutMemo, the others V_aAuditor with the preset prices.
inline std::shared_ptr<const rpt::Document> pagedWithSubtotals(printing::LayoutForm& form,
                                                               const QString& layout, const QString& routine,
                                                               const QString& billNo, int rowsPerPage) {
    db::Dataset& rows = form.query("ADOQueryOut");
    rows.close();
    const bool inbound = layout != "QuickRep_ZhengHeOut";
    rows.setSql(inbound ? "select v.*, a.Pre_RetailPrice, a.Pre_JobPrice from V_aAuditor v join aAuditor a "
                          "on a.ComUnit_ID = v.ComUnit_ID and a.List_No = v.List_No where v.InWare_No = " +
                              db::quote(billNo) + " order by v.aOrder_ID"
                        : "select * from V_aOutMemo where OutBase_No = " + db::quote(billNo) +
                              " order by Order_ID");
    EXPECT_TRUE(rows.open()) << rows.lastError().toStdString();
    printing::FillerSteps::PageByRows(form, rows.recordCount(), rowsPerPage);
    form.runTotals(routine);
    return rpt::prepare(form.report(layout));
}

// The sales list (TRptStatRetire_F) over the rows `sql` selects, paged
// `rowsPerPage` lines a page and totalled, not yet prepared.
inline std::unique_ptr<printing::LayoutForm> pagedSaleList(const QString& sql, int rowsPerPage) {
    std::unique_ptr<printing::LayoutForm> form = printing::layoutForms().create("TRptStatRetire_F");
    EXPECT_NE(form, nullptr);
    if (!form)
        return form;
    db::Dataset& rows = form->query("QAuditorOut");
    rows.setSql(sql);
    EXPECT_TRUE(rows.open()) << rows.lastError().toStdString();
    printing::FillerSteps::PageByRows(*form, rows.recordCount(), rowsPerPage);
    form->runTotals("CacuSaleListTotals");
    return form;
}

// The stock quantity table (TRptStat5_F) over the rows `sql` selects, 17 a
// page, the last page padded with empty lines; the total is run, the pages
// not yet made.
inline std::unique_ptr<printing::LayoutForm> stockTable(const QString& sql, bool ownCode = false) {
    auto form = printing::layoutForms().create("TRptStat5_F");
    EXPECT_TRUE(form);
    if (!form)
        return form;
    db::Dataset& query = form->query("QSaveMemoNum");
    EXPECT_TRUE(printing::FillerSteps::OpenQuery(query, sql));
    const int rows = query.recordCount();
    rpt::Report& report = form->report("QuickRepSaveMemoNum");
    printing::layouts::setItemText(report, "lComName2", "单位名称：东方药店");
    printing::layouts::setItemText(report, "lStorePos_Name", "所有仓库");
    printing::layouts::setItemText(report, "lRptMan2", "制表人：张三");
    form->PrnPageRows = 17;
    form->PrnPageCount = std::max(1, (rows + 16) / 17);
    form->PrnBlankRows = rows % 17 == 0 ? 0 : 17 - rows % 17;
    form->setField("UseSelfDefNo", ownCode);
    form->runTotals("CacuSaveMemoNumTotals");
    printing::layouts::setItemText(report, "lTolPage1", QString(" / 共 %1 页").arg(form->PrnPageCount));
    return form;
}

} // namespace layoutfillers
