#pragma once

// A small filler for the OTC note (QuickRep_ODC) and the batch note
// (QuickRep_BatNo) that does what their print routines will: open the bill
// on ADOQueryOut, set the header labels from its first line, page it, run
// the totals of the layout's style tag, rewind and prepare.

#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/LayoutFormBase.h"
#include "printing/layouts/Rpt_FH/Rpt_FH.h"

#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "printing/routines/FillerSteps.h"

#include <gtest/gtest.h>

#include <QDate>

#include <memory>

namespace otcbatchfiller {

namespace fb = printing::layouts;

// The labels one note's filler sets, and its totals (tag "11" or "8").
struct NoteLabels {
    QString layout;
    QString client, clientId, address, tel, date, billNo, remark, handler, maker, pageCount, mark;
    fb::TotalsPlan totals;
};

inline NoteLabels labelsOf(const QString& layout) {
    NoteLabels otc{"QuickRep_ODC",
                   "lClient_NameODC",
                   "lClient_ID2ODC",
                   "lPost_AddrODC",
                   "lTelODC",
                   "lPerOut_DateODC",
                   "lOutBase_NoODC",
                   "lOutRemarkODC",
                   "lHandleManODC",
                   "lRptManODC",
                   "lOutPageCountODC",
                   "lWWWODC",
                   {}};
    otc.totals = {"PerOut_Num", "CurOut_Amt", "lTotalSumNumODC", "lTotalSumAmtODC", "lOutBigAmtODC", {}};
    NoteLabels batch{"QuickRep_BatNo",
                     "lClient_NameOut3",
                     "lClient_ID3",
                     "lPost_Addr_C3",
                     "lTel_C3",
                     "lPerOut_DateOut3",
                     "lOutBase_NoOut3",
                     "lOutRemark3",
                     "lHandleMan3",
                     "lRptManOut3",
                     "lOutPageCount3",
                     "lWWWBat",
                     {}};
    batch.totals = {"PerOut_Num", "CurOut_Amt", "lTotalSumNumOut3", "lTotalSumAmtOut3", "lOutBigAmt3", {}};
    return layout == otc.layout ? otc : batch;
}

// The form with the outbound totals of these two tags walked as the form's
// own totals routine walks them.
class NoteForm : public TRpt_FH_F {
  public:
    NoteForm()
        : TRpt_FH_F(
              [](const QString& name) { return fb::loadLayoutOrSay(QStringLiteral("TRpt_FH_F"), name); }) {}

    void totalsOf(const NoteLabels& labels) {
        walkTotals(report(labels.layout), *rowsOf(QStringLiteral("ADOQueryOut")), labels.totals);
    }
};

// The bill's lines in line order, `rowsPerPage` a page, headed and totalled.
inline std::shared_ptr<const rpt::Document> printNote(NoteForm& form, const QString& layout,
                                                      const QString& bill, int rowsPerPage) {
    db::Dataset& rows = form.query("ADOQueryOut");
    rows.close();
    rows.setSql("select * from V_aOutMemo where OutBase_No = " + db::quote(bill) + " order by RowNo");
    EXPECT_TRUE(rows.open()) << rows.lastError().toStdString();
    const NoteLabels labels = labelsOf(layout);
    rpt::Report& note = form.report(layout);
    EXPECT_EQ(form.unloadedLayouts(), QStringList());
    const auto head = [&](const QString& item, const QString& prefix, const char* column) {
        fb::setItemText(note, item, prefix + rows.text(QLatin1String(column)).trimmed());
    };
    head(labels.client, "购货单位：", "Client_Name");
    head(labels.clientId, "购货单位编号：", "Client_ID2");
    head(labels.address, "地址：", "Post_Addr");
    head(labels.tel, "电话：", "Tel");
    fb::setItemText(note, labels.date,
                    "开单日期：" + rows.value(QStringLiteral("PerOut_Date")).toDate().toString("yyyy-MM-dd"));
    head(labels.billNo, "单据编号：", "OutBase_No");
    head(labels.remark, "备注：", "OutRemark");
    head(labels.handler, "经办人：", "Out_Name");
    fb::setItemText(note, labels.maker, "开票员：张三");
    fb::setItemText(note, labels.mark, "zuqsoft.com");
    printing::FillerSteps::PageByRows(form, rows.recordCount(), rowsPerPage);
    form.totalsOf(labels);
    rows.first();
    fb::setItemText(note, labels.pageCount, QString("/ 共 %1 页").arg(form.PrnPageCount));
    return rpt::prepare(note);
}

} // namespace otcbatchfiller
