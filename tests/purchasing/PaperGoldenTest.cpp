// The SQL Server batches of the order and receipt saves, of the row delete
// and of the direct stock-in into two stores, each as SaveBill sends it, equal their committed golden files.
// With ZQ_UPDATE_GOLDEN set the test rewrites them instead; reviewers read
// the diff.

#include "purchasing/PaperEntry/PaperBill.h"
#include "purchasing/PaperEntry/PaperToStockIn.h"

#include "purchasing/PaperFixture.h"

#include "support/GoldenFiles.h"
#include "support/QtPrinters.h"

#include <map>

namespace {

using purchasing::PaperBill;
using purchasing::PaperKind;

QString sentBatch(const TDBVar::BillSaveRequest& request) {
    return TDBVar::BillSaveBatchSql(request, !request.check) + "\n";
}

// Grid rows 1 and 3 with a blank row 2 between them.
PaperBill gappedPaper(PaperKind kind) {
    PaperBill bill = newPaper(kind, {paperLine(1, "G1", "2"), {}, paperLine(3, "G2", "3", "5.5")}, "36.5");
    bill.lines[1].row = 2;
    if (kind == PaperKind::Receipt)
        bill.InDent_No = "DD080305001";
    return bill;
}

// Saved as DD080305001 (rows List_No 7 and 8), renumbered DD080305009,
// with row 3 added.
PaperBill modifiedPaper(PaperKind kind) {
    PaperBill bill = gappedPaper(kind);
    bill.EditMode = 'E';
    bill.OldPaper_No = "DD080305001";
    bill.Paper_No = "DD080305009";
    bill.lines[0].List_No = "7";
    bill.lines[1] = paperLine(2, "G3", "1", "4");
    bill.lines[1].List_No = "8";
    bill.lines[1].InI_Num = "1";
    return bill;
}

// The '1' face of DD080305001 of March 1st: G1 into store 1 and G2 into
// store 2 (rows List_No 7 and 8), both received in part now.
PaperBill facedPaper(PaperKind kind) {
    PaperBill bill = newPaper(kind, {paperLine(1, "G1", "2"), paperLine(2, "G2", "3", "5.5")}, "36.5");
    bill.EditMode = '1';
    bill.Paper_Date = QDate(2008, 3, 1);
    bill.lines[0].List_No = "7";
    bill.lines[0].This_Num = "1";
    bill.lines[0].Batch_No = "B1";
    bill.lines[0].Valid_Date = "20100101";
    bill.lines[1].List_No = "8";
    bill.lines[1].This_Num = "2";
    bill.lines[1].StorePos_ID = "2";
    return bill;
}

std::map<QString, QString> paperGoldenTexts() {
    std::map<QString, QString> texts;
    for (const PaperKind kind : {PaperKind::Order, PaperKind::Receipt}) {
        const QString name = kind == PaperKind::Order ? "order" : "receipt";
        texts[name + "-new"] = sentBatch(purchasing::BuildPaperSaveRequest(gappedPaper(kind)));
        texts[name + "-modify"] = sentBatch(purchasing::BuildPaperSaveRequest(modifiedPaper(kind)));
        PaperBill deleting = modifiedPaper(kind);
        deleting.lines[1].InI_Num = "0";
        texts[name + "-row-delete"] = sentBatch(purchasing::BuildPaperRowDeleteRequest(deleting, 2));
        const purchasing::PaperStockInStamp stamp{QDate(2008, 3, 5), {"店员", "2008-03-06", "10"}};
        texts[name + "-stock-in"] =
            sentBatch(purchasing::BuildPaperStockInRequest(facedPaper(kind), {"1", "2"}, stamp));
    }
    return texts;
}

TEST(PaperGoldenText, EverySaveBatchEqualsItsGoldenFile) {
    SqlServerTexts sqlServer;
    TMVars::state().ServerDateText = "2008-03-06";
    TsOperator.Operator_Name = "店员";
    const std::map<QString, QString> texts = paperGoldenTexts();
    TsOperator = TsOperatorRecord{};
    TMVars::state().ServerDateText.clear();

    ExpectGoldenFiles("purchasing/paper", texts);
}

} // namespace
