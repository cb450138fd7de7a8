#pragma once

// A small filler for the two outbound notes of TRpt_FH1_F that does what
// their print routines will: open the bill's lines on ADOQueryOut, set the
// header labels from the bill's first line, page the lines, run the totals
// routine of the note's style tag and prepare the note.

#include "core/text/DisplayFormats.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "printing/layouts/LayoutFormBase.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace rptfh1notes {

struct Note {
    QString layout;
    QString tag;    // of CacuOutTotals
    QString suffix; // of the header and footer labels
};

inline const Note batchNote{QStringLiteral("QuickRep_BatNo"), QStringLiteral("9"), QStringLiteral("3")};
inline const Note a4Note{QStringLiteral("QuickRep_A4"), QStringLiteral("10"), QStringLiteral("4")};

// `sql` selects the bill's lines; `rows` lines a page, on a page
// `pageMillimetres` long (none: the layout's own length).
inline std::shared_ptr<const rpt::Document> printNote(printing::LayoutForm& form, const Note& note,
                                                      const QString& sql, int rows,
                                                      std::optional<double> pageMillimetres = {}) {
    namespace fb = printing::layouts;
    db::Dataset& lines = form.query(QStringLiteral("ADOQueryOut"));
    lines.close();
    lines.setSql(sql);
    EXPECT_TRUE(lines.open()) << lines.lastError().toStdString();
    rpt::Report& layout = form.report(note.layout);
    const auto label = [&](const QString& name, const QString& text) {
        fb::setItemText(layout, name + note.suffix, text);
    };
    const auto column = [&lines](const char* name) { return lines.value(QLatin1String(name)).toString(); };
    lines.first();
    label(QStringLiteral("lClient_NameOut"), QStringLiteral("购货单位：") + column("Client_Name"));
    label(QStringLiteral("lClient_ID"), QStringLiteral("购货单位编号：") + column("Client_ID2"));
    label(QStringLiteral("lPerOut_DateOut"),
          QStringLiteral("开单日期：") +
              lines.value(QStringLiteral("PerOut_Date")).toDate().toString(Qt::ISODate));
    label(QStringLiteral("lOutBase_NoOut"), QStringLiteral("单据编号：") + column("OutBase_No"));
    label(QStringLiteral("lRptManOut"), QStringLiteral("开票员：张三"));
    printing::FillerSteps::PageByRows(form, lines.recordCount(), rows);
    if (pageMillimetres)
        printing::FillerSteps::SetPageLength(layout, *pageMillimetres);
    form.runTotals(QStringLiteral("CacuOutTotals"), note.tag);
    lines.first();
    label(QStringLiteral("lOutPageCount"), QStringLiteral("/ 共 %1 页").arg(form.PrnPageCount));
    return rpt::prepare(layout);
}

} // namespace rptfh1notes
