#pragma once

#include "platform/rpt/Style.h"

#include <vector>

// The shipping voucher prints one block of labels and rules per goods line,
// and after the last line the same labels and rules rearranged as the
// summary copy. Both arrangements are data: where each label and rule
// stands, in band pixels; the form places them and fills the texts.
namespace printing::layouts::shipvoucher {

constexpr int labelCount = 33;
constexpr int ruleCount = 53;
// The summary copy's grid takes the first rules of the block, in their
// order: four horizontal rules, then fifteen vertical ones.
constexpr int summaryRuleCount = 19;

// Label numbers, as the voucher's table counts them.
enum Label {
    Title = 1,
    Client = 2,
    ClientId = 3,
    DateAndNumber = 4,
    BillNo = 5,
    Code = 6,
    Name = 7,
    Pattern = 8,
    Batch = 9,
    Validity = 10,
    Producer = 11,
    JobPrice = 12,
    RetailPrice = 13,
    Approval = 14,
    Quantity = 15,
    Unit = 16,
    UnitPrice = 17,
    Amount = 18,
    DosageForm = 19,
    JobTotal = 20,
    RetailTotal = 21,
    Difference = 22,
    Capitals = 23,
    Discount = 24,
    PackNum = 25,
    Seller = 26,
    Sender = 27,
    Checker = 28,
    ReportMaker = 29,
    Receiver = 30,
    CompanyAddress = 31,
    CompanyTel = 32,
    FigureTitles = 33,
};

// In the summary copy the labels carry other texts.
enum SummaryLabel {
    SummaryTitle = Title,
    PurchaseDate = Client,
    SummaryHeads = ClientId,
    RemarkWord = DateAndNumber,
    LineCount = BillNo,
    SummaryClient = Code,
    SumAmount = Name,
    SumJob = Pattern,
    SumRetail = Batch,
};

// A label's box: from `left`, `width` wide, so that its alignment puts the
// text where the table says (from x, centred on x). A box ends before the
// next label of its row; a longer text is cut there.
struct LabelPlace {
    int index = 0;
    double left = 0;
    double top = 0;
    double width = 0;
    rpt::Alignment alignment = rpt::Alignment::Left;
};

enum class RuleKind { Horizontal, Vertical };

// A rule as the line itself: a horizontal rule runs `ruleLength` right from
// (x, y), a vertical one `ruleHeight` down from it.
struct RulePlace {
    RuleKind kind = RuleKind::Vertical;
    double x = 0;
    double y = 0;
};

constexpr double ruleLength = 700;
constexpr double ruleHeight = 30;
constexpr double labelHeight = 20;
constexpr double titleHeight = 26;

// Points of the labels: the title's, the validity's and a long batch
// text's are fixed; the others are the voucher's size.
constexpr double titlePoints = 15;
constexpr double smallPoints = 10;
constexpr double voucherPoints = 11;
constexpr double bigVoucherPoints = 12;
// A batch text longer than this many GBK bytes prints at smallPoints.
constexpr int batchBytesAbove = 10;

// Labels 1 to 33 in order.
const std::vector<LabelPlace>& blockLabels();
// The 53 rules in the order the form keeps them: the horizontal rules of
// the three goods rows (y 85 to 175), their vertical rules row by row, then
// the horizontal rules of the figures (y 205 to 265) and their vertical
// rules row by row.
const std::vector<RulePlace>& blockRules();

// Labels the summary copy moves (3 to 9); the others stay where the block
// has them.
const std::vector<LabelPlace>& summaryLabels();
// Where rules 1 to 19 go in the summary copy; the other rules leave the
// page.
const std::vector<RulePlace>& summaryRules();

// The summary copy's column heads (label 3) and remark word (label 4).
extern const char* const summaryHeads;
extern const char* const remarkWord;
// The figure titles over the line's numbers (label 33).
extern const char* const figureTitles;

} // namespace printing::layouts::shipvoucher
