// The batch note and the note with retail prices of TRpt_FH1_F over the
// seeded outbound bill of twenty lines, proven by their band texts and page
// images against the reviewed files.

#include "printing/layouts/Rpt_FH1/Rpt_FH1.h"

#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "printing/layouts/LayoutFormBase.h"
#include "printing/routines/LayoutForms.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/SeededLayouts.h"

#include "printing/layouts/Rpt_FH1NotesFiller.h"

#include <gtest/gtest.h>

namespace rptfh1notesgolden {

// The seeded goods get dosage forms and the bill's first lines validity
// dates, so that the columns these notes add print something.
class Rpt_FH1NotesGolden : public printgolden::SeededLayouts {
  protected:
    Rpt_FH1NotesGolden() {
        database.exec("insert into cReagentType(ReagentType_ID,ReagentType_Name) values(1,'袋泡茶')");
        database.exec("insert into cReagentType(ReagentType_ID,ReagentType_Name) values(2,'散茶')");
        database.exec("update aMaterial set ReagentType_ID = 1 where Material_ID in ('G001','G006','G007')");
        database.exec("update aMaterial set ReagentType_ID = 2 where Material_ID in ('G002','G003','G012')");
        database.exec("update aOutMemo set Valid_Date = '2026-04-30' where OutBase_No = " +
                      db::quote(printseed::outBill) + " and RowNo <= 5");
    }
};

TEST_F(Rpt_FH1NotesGolden, BothNotesOverTheSeededBillOfTwentyLines) {
    struct Case {
        rptfh1notes::Note note;
        int rows; // the lines the layout's own page holds
        int pages;
    };
    for (const Case& c : {Case{rptfh1notes::batchNote, 11, 2}, Case{rptfh1notes::a4Note, 19, 2}}) {
        SCOPED_TRACE(c.note.layout.toStdString());
        std::unique_ptr<printing::LayoutForm> form = printing::layoutForms().create("TRpt_FH1_F");
        ASSERT_TRUE(form);
        rpt::Report& layout = form->report(c.note.layout);
        namespace fb = printing::layouts;
        fb::setItemText(layout, "lPost_Addr" + c.note.suffix, "地址：" + printseed::unitAddress);
        fb::setItemText(layout, "lTel" + c.note.suffix, "电话：0571-87654321");
        const auto pages = rptfh1notes::printNote(*form, c.note,
                                                  "select * from V_aOutMemo where OutBase_No = " +
                                                      db::quote(printseed::outBill) + " order by RowNo",
                                                  c.rows);
        ASSERT_TRUE(pages);
        EXPECT_EQ(pages->pageCount(), c.pages);
        const QString name = QStringLiteral("TRpt_FH1_F/%1-20lines").arg(c.note.layout);
        printgolden::expectBandText(*pages, name);
        printgolden::expectPageImages(*pages, name);
    }
}

} // namespace rptfh1notesgolden
