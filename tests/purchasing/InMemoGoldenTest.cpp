// The SQL Server batches of the stock-in save, each as SaveBill sends it,
// equal their committed golden files. With ZQ_UPDATE_GOLDEN set the test
// rewrites them instead; reviewers read the diff.

#include "purchasing/InMemo/InMemoSave.h"
#include "purchasing/InMemo/OpeningStockSupplier.h"

#include "core/records/SysPara.h"
#include "purchasing/InMemoFixture.h"

#include "support/FixedClock.h"
#include "support/GoldenFiles.h"
#include "support/QtPrinters.h"

#include <map>

namespace {

QString sent(const InMemoBill& bill, QChar letter = 'I', const QString& auditMan = {},
             const QString& auditDate = {}) {
    // Builds the save request from the bill, the action letter and the audit name and date,
    // renders it as one batch with the second argument false, and ends it with a newline so each
    // text matches a golden file that ends in a line break.
    return TDBVar::BillSaveBatchSql(purchasing::BuildInMemoSaveRequest(bill, letter, auditMan, auditDate),
                                    false) +
           "\n";
}

InMemoBill twoLines() {
    InMemoLine first = inLine(1, "G1", "2", "10");
    first.Batch_No = "B1";
    first.Valid_Date = "20091231";
    first.Create_Date = "2008-01-01";
    InMemoBill bill = newBill({first, inLine(2, "G2", "3", "5.5")}, "36.5", "30");
    bill.InRemark = "Tom's";
    bill.Invoice_No = "FP1";
    bill.PaperKind = InMemoPaper::Order;
    bill.Paper_No = "DD1";
    return bill;
}

// A saved bill: line 1 saved (List_No 7), line 2 added.
InMemoBill modified(InMemoBill bill) {
    bill.EditMode = 'E';
    bill.InWare_No = "RK080305001";
    bill.lines[0].List_No = "7";
    bill.lines[0].OldIn_Num = "1";
    bill.lines[0].OldIn_Price = "9";
    return bill;
}

// Each key names one golden file under "purchasing". Order matters here because the TSysPara
// switches are global. Entries before Need_InAudit is set see it off. The three audit entries see
// it on. Only the last entry is built after AccDefAmt is set.
std::map<QString, QString> goldenTexts() {
    std::map<QString, QString> texts;
    texts["stock-in-new"] = sent(twoLines());
    InMemoBill opening = twoLines();
    opening.Supplier_Com = "qch001";
    opening.PaperKind = InMemoPaper::None;
    texts["stock-in-new-opening-stock"] = sent(opening);
    InMemoBill back = twoLines();
    back.InBillType = "2";
    back.PaperKind = InMemoPaper::None;
    // A return bill (InBillType "2") carries negative quantities on both lines.
    back.lines[0].In_Num = "-2";
    back.lines[1].In_Num = "-3";
    texts["stock-in-new-return"] = sent(back);
    texts["stock-in-modify"] = sent(modified(twoLines()));
    InMemoBill reprice = modified(twoLines());
    reprice.Caption = "入库调价";
    reprice.shown.oldInPrice = true;
    // Dropping the unsaved second line leaves only the saved line, with its old price shown.
    reprice.lines.removeLast();
    texts["stock-in-price-adjustment"] = sent(reprice);
    // Built from the return bill, so the saved line has In_Num -2; its old quantity -5 replaces
    // the 1 that modified() set.
    InMemoBill returned = modified(back);
    returned.lines[0].OldIn_Num = "-5";
    texts["stock-in-modify-return"] = sent(returned);
    // The supplier statement is wrapped by hand in the same transaction frame the other batches
    // end with. The supplier code holds a quote.
    texts["opening-stock-supplier"] = " SET XACT_ABORT ON begin tran " +
                                      TDBVar::BuildOpeningStockSupplierSql("U'1") +
                                      " commit tran select 0 \n";

    TSysPara.Need_InAudit = "Y";
    texts["stock-in-new-auditing"] = sent(twoLines());
    InMemoBill audit = modified(twoLines());
    audit.EditMode = 'V';
    // The same audited bill is rendered with letter 'V' and then 'U', with the same auditor and
    // date, so the two files differ only by what that letter changes.
    texts["stock-in-audit-passed"] = sent(audit, 'V', "审核员", "2008-03-06");
    texts["stock-in-audit-not-passed"] = sent(audit, 'U', "审核员", "2008-03-06");
    TSysPara.Need_InAudit.clear();
    TSysPara.AccDefAmt = "Y";
    texts["stock-in-modify-paid-by-finance"] = sent(modified(twoLines()));
    return texts;
}

TEST(InMemoGoldenText, EverySaveBatchEqualsItsGoldenFile) {
    // Kept in scope while the texts are built, alongside the server date, operator and fixed clock
    // set below.
    SqlServerTexts sqlServer;
    TMVars::state().ServerDateText = "2008-03-06";
    TsOperator.Operator_Name = "店员";
    FixedClock clock(QDateTime(QDate(2008, 3, 5), QTime(9, 30)));
    const std::map<QString, QString> texts = goldenTexts();
    // The operator and server date are reset once the texts exist, before the comparison, so a
    // failing expectation cannot leave them set for later tests.
    TsOperator = TsOperatorRecord{};
    TMVars::state().ServerDateText.clear();

    // Compares each text with its committed file, or rewrites the files when ZQ_UPDATE_GOLDEN is
    // set.
    ExpectGoldenFiles("purchasing", texts);
}

} // namespace
