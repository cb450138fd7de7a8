#include "printing/layouts/Rpt_FH/ShipVoucherBlock.h"

namespace printing::layouts::shipvoucher {

namespace {

using rpt::Alignment;

// A text in a ruled row stands this far below the row's top line, so that
// it sits in the middle of the 30 pixel row.
constexpr double rowInset = 7;
// A caption and its value share one label across the rules between them,
// so a box reaches to just before the next label of its row (or the right
// border): a long text is cut there instead of printing over its neighbour.
constexpr double labelGap = 2;

LabelPlace from(int index, double x, double top, double right) {
    return {index, x, top, right - labelGap - x, Alignment::Left};
}

LabelPlace inRow(int index, double x, double rowTop, double right) {
    return from(index, x, rowTop + rowInset, right);
}

LabelPlace centredOn(int index, double x, double top, double width) {
    return {index, x - width / 2, top, width, Alignment::Center};
}

// A sum, right-aligned in its cell of the summary grid: from x 300, 410 or
// 531 to the cell's end there is no room for a sum of thousands, so the box
// takes the whole cell inside its rules.
LabelPlace sumInCell(int index, double leftRule, double rightRule, double top) {
    constexpr double inset = 4;
    return {index, leftRule + inset, top, rightRule - leftRule - 2 * inset, Alignment::Right};
}

void addVerticals(std::vector<RulePlace>& rules, double rowTop, std::initializer_list<double> xs) {
    for (double x : xs)
        rules.push_back({RuleKind::Vertical, x, rowTop});
}

void addHorizontals(std::vector<RulePlace>& rules, double x, std::initializer_list<double> ys) {
    for (double y : ys)
        rules.push_back({RuleKind::Horizontal, x, y});
}

// The figures' row: where each of labels 15 to 22 starts.
constexpr double figureColumns[] = {15, 85, 125, 190, 290, 360, 480, 610};

constexpr double rightBorder = 710;

} // namespace

const char* const summaryHeads =
    "                       购货单位                           销售合计            "
    "批发合计            零售合计             合计笔数  ";
const char* const remarkWord = "   备注";
const char* const figureTitles =
    "   数量      单位     单价            金额            剂  型         批发总金额  "
    "          零售总金额          进零差额    ";

const std::vector<LabelPlace>& blockLabels() {
    static const std::vector<LabelPlace> labels = [] {
        std::vector<LabelPlace> made = {
            centredOn(Title, 360, 8, ruleLength),
            from(Client, 10, 48, 400),
            from(ClientId, 10, 63, 400),
            from(DateAndNumber, 400, 48, rightBorder),
            from(BillNo, 400, 63, rightBorder),
            inRow(Code, 15, 85, 180),
            inRow(Name, 180, 85, 520),
            inRow(Pattern, 520, 85, rightBorder),
            inRow(Batch, 15, 115, 180),
            inRow(Validity, 180, 115, 300),
            inRow(Producer, 300, 115, rightBorder),
            inRow(JobPrice, 15, 145, 170),
            inRow(RetailPrice, 170, 145, 300),
            inRow(Approval, 300, 145, rightBorder),
        };
        for (int column = 0; column < 8; ++column)
            made.push_back(inRow(Quantity + column, figureColumns[column], 205,
                                 column < 7 ? figureColumns[column + 1] : rightBorder));
        made.push_back(inRow(Capitals, 15, 235, 450));
        made.push_back(inRow(Discount, 450, 235, 560));
        made.push_back(inRow(PackNum, 560, 235, rightBorder));
        made.push_back(from(Seller, 15, 288, 200));
        made.push_back(from(Sender, 200, 288, 350));
        made.push_back(from(Checker, 350, 288, 480));
        made.push_back(from(ReportMaker, 480, 288, 600));
        made.push_back(from(Receiver, 600, 288, rightBorder));
        made.push_back(from(CompanyAddress, 15, 273, 450));
        made.push_back(from(CompanyTel, 450, 273, rightBorder));
        made.push_back(inRow(FigureTitles, 15, 175, rightBorder));
        return made;
    }();
    return labels;
}

const std::vector<RulePlace>& blockRules() {
    static const std::vector<RulePlace> rules = [] {
        std::vector<RulePlace> made;
        addHorizontals(made, 10, {85, 115, 145, 175});
        addVerticals(made, 85, {10, 80, 177, 232, 512, 552, 710});
        addVerticals(made, 115, {10, 80, 177, 232, 292, 372, 710});
        addVerticals(made, 145, {10, 80, 162, 222, 292, 372, 710});
        addHorizontals(made, 10, {205, 235, 265});
        addVerticals(made, 175, {10, 80, 117, 182, 282, 352, 472, 602, 710});
        addVerticals(made, 205, {10, 80, 117, 182, 282, 352, 472, 602, 710});
        addVerticals(made, 235, {10, 112, 442, 492, 552, 632, 710});
        return made;
    }();
    return rules;
}

const std::vector<LabelPlace>& summaryLabels() {
    static const std::vector<LabelPlace> labels = [] {
        constexpr double headsTop = 48 + 41;
        constexpr double figuresTop = 120;
        return std::vector<LabelPlace>{
            from(SummaryHeads, 10, headsTop, 714),
            // The remark word opens the remark row, under the heads.
            from(RemarkWord, 10, headsTop + 61, 60),
            // Centred in the count's cell (582 to 714).
            centredOn(LineCount, 650, figuresTop, 120),
            from(SummaryClient, 20, figuresTop, 252),
            sumInCell(SumAmount, 252, 362, figuresTop),
            sumInCell(SumJob, 362, 472, figuresTop),
            sumInCell(SumRetail, 472, 582, figuresTop),
        };
    }();
    return labels;
}

const std::vector<RulePlace>& summaryRules() {
    static const std::vector<RulePlace> rules = [] {
        std::vector<RulePlace> made;
        addHorizontals(made, 15, {82, 112, 142, 172});
        addVerticals(made, 83, {14, 252, 362, 472, 582, 714});
        addVerticals(made, 112, {14, 252, 362, 472, 582, 714});
        addVerticals(made, 142, {14, 60, 714});
        return made;
    }();
    return rules;
}

} // namespace printing::layouts::shipvoucher
