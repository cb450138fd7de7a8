// The outbound styles 21 to 27 over the first six lines of the seeded
// outbound bill, as many rows a page as each design page holds, their heads filled from the bill as the
// styles' print routines will fill them, proven by their band texts and page
// images against the reviewed files.

#include "Rpt_FHOutStylesFiller.h"

#include "printing/layouts/LayoutFormBase.h"
#include "printing/routines/LayoutForms.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/SeededLayouts.h"

#include <gtest/gtest.h>

namespace rpt_fhoutstylesgolden {

using Rpt_FHOutStylesGolden = printgolden::SeededLayouts;

TEST_F(Rpt_FHOutStylesGolden, SevenStylesOfSixLinesAtTheirDesignLengths) {
    namespace fb = printing::layouts;
    const struct {
        QString style;
        int rowsPerPage;
        int pages;
    } cases[] = {{"21", 5, 2}, {"22", 4, 2}, {"23", 8, 1}, {"24", 8, 1},
                 {"25", 9, 1}, {"26", 5, 2}, {"27", 3, 2}};
    for (const auto& c : cases) {
        const QString& style = c.style;
        SCOPED_TRACE(style.toStdString());
        std::unique_ptr<printing::LayoutForm> form = printing::layoutForms().create("TRpt_FH_F");
        ASSERT_TRUE(form);
        rpt::Report& note = form->report("QuickRepOut_" + style);
        const QString s = "_" + style;
        fb::setItemText(note, "lClient_NameOut" + s, "购货单位：" + printseed::clientName);
        fb::setItemText(note, "lPerOut_DateOut" + s, "开票日期：" + printseed::billDate);
        fb::setItemText(note, "lOutBase_NoOut" + s, "单据编号：" + printseed::outBill);
        if (style != "26") // its footer counts the pages itself
            fb::setItemText(note, "lOutPageCount" + s, QString("共 %1 页").arg(c.pages));
        fb::setItemText(note, "lTailSHD" + s, "货物当面点清，过后概不负责");
        const auto pages = outstylesfiller::outStyleNote(*form, style, printseed::outBill, c.rowsPerPage, 6);
        ASSERT_TRUE(pages);
        EXPECT_EQ(pages->pageCount(), c.pages);
        const QString name = "TRpt_FH_F/QuickRepOut" + s + "-6lines";
        printgolden::expectBandText(*pages, name);
        printgolden::expectPageImages(*pages, name);
    }
}

} // namespace rpt_fhoutstylesgolden
