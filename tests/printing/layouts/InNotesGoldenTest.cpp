// The inbound notes as their routines print them at once over the seeded
// 20-line stock-in bill, with the dialog values a real print has: the notice
// in its plain and its acceptance style, the loose-quantity note with its
// options ticked and the price-adjustment note; proven by their band texts
// and page images against the reviewed files.

#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "printing/engine/Dispatch.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/InNotes/InNotes.h"
#include "printing/layouts/Register.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/RoutinePrints.h"
#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

namespace innotesgolden {

class InNotesGolden : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    // What the seeded bill lacks for these notes: its people, store, remark,
    // validity, production date, the adjustment's number and old prices,
    // pack sizes and units.
    InNotesGolden() {
        EXPECT_EQ(printseed::seedPrintBills(database.copy.connection()), QString());
        const QString bill = db::quote(printseed::inBill);
        const char* const updates[] = {
            "insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('1','盒')",
            "insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01',1,'总仓')",
            "update aMaterial set Material_Unit = '1', Pack_Num = 12",
            "update cSupplierCom set S_Seller = '周业务'",
        };
        for (const char* sql : updates)
            database.exec(QString::fromUtf8(sql));
        database.exec("update aAuditor set OldIn_Price = Unit_Price + 0.5, Head_No = 'TJ' || InWare_No, "
                      "Create_Date = '2024-03-01', StorePos_ID = 1, InRemark = '到货验收', Buy_Man = "
                      "'王采购', In_Name = '李四', "
                      "Valid_Date = '2026-04-30' where InWare_No = " +
                      bill);
        TMVars::state().ServerDateText = printseed::billDate;
        TSysPara.GoodsWord = "药品";
        TSysPara.ProductKind = '1';
        TSysPara.ViewBuyMan = "Y";
        TSysPara.SellerTitle = "业务员";
        TDBVar::state().CurComUnit_ID = printseed::unit;
        TDBVar::state().CurComUnit_Name = printseed::unitName;
        bindings().rightCheck = [](const QString&) { return true; };
        printing::layouts::registerPrintLayouts();
        printing::innotes::RegisterInNotes();
    }

    // The dialog as the clerk leaves it for every note.
    void setDialog() {
        options = printing::MemoryOptions();
        options.setText("eTitleIn", "入库单");
        options.setText("eRptMan", "张三");
        options.setText("eTail", "货已验收入库");
        options.setChecked("cbViewInStorePos", true);
        options.setText("eRowCount_Max", "10");
    }
};

TEST_F(InNotesGolden, EachNoteOverTheSeededBill) {
    const struct {
        const char* routine;
        QChar style;
        bool ticked; // the loose note's options
        const char* golden;
        int pages;
    } cases[] = {
        {"TZwVar.PrintInNotice", QChar('3'), false, "InNotes/style3-notice", 4},
        {"TZwVar.PrintInNotice", QChar('8'), false, "InNotes/style8-acceptance", 4},
        {"TZwVar.PrintInLooseNote", QChar(), true, "InNotes/style11-loose", 2},
        {"TZwVar.PrintInPriceAdjust", QChar(), false, "InNotes/adjustment", 2},
        {"TZwVar.PrintInStorageNotice", QChar(), false, "InNotes/style9-storage", 2},
        {"TZwVar.PrintPurchaseNote", QChar(), false, "InNotes/style10-purchase", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        setDialog();
        for (const char* tick : {"cbViewInCreateDate", "cbViewOKNum", "cbViewVerifyDate"})
            options.setChecked(tick, c.ticked);
        printed.clear();
        const printing::DirectPrintScope direct;
        ASSERT_TRUE(printing::routines().run(c.routine, {options, {}, printseed::inBill, c.style}));
        ASSERT_EQ(printed.size(), 1u);
        const rpt::Document& pages = *printed.front();
        EXPECT_EQ(pages.pageCount(), c.pages);
        printgolden::expectBandText(pages, c.golden);
        printgolden::expectPageImages(pages, c.golden);
    }
}

} // namespace innotesgolden
