// The till receipt's lines against golden files (see PosGolden.h).
#include "sales/Devices/PosReceipt.h"

#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "platform/text/Gbk.h"
#include "sales/Devices/PosReceiptSql.h"

#include "PosGolden.h"
#include "support/GoldenFiles.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

using namespace sales;

namespace {

// Compares against the golden file named after the case, so a failure shows which file differs.
void expectGolden(const QString& name, const QByteArray& bytes) {
    EXPECT_EQ(bytes, posGolden(name, bytes)) << name.toStdString();
}

// The drug fills every item field. The tool leaves the batch and approval fields empty, so each
// layout shows both a full and a sparse line.
const ReceiptItem drug{"01010001", "感冒清热颗粒", "感冒清热颗粒", "12g*10袋",
                       "盒",       "北京制药",     "060608",       "Z11020001",
                       "2",        "12.50",        "25.00"};
const ReceiptItem tool{"02030007", "活动扳手", "活动扳手", "250mm", "把",   "杭州",
                       "",         "",         "1",        "36.00", "36.00"};
// 14 bytes: wider than the name column of style 1 at 55 mm.
const ReceiptItem longName{
    "01010002", "复方甘草口服溶", "复方甘草口服溶", "100ml", "瓶", "广州", "B1", "", "1", "3.20", "3.20"};

// Fills every head field; cases clear fields or set the no* flags to drop lines.
ReceiptHead fullHead() {
    ReceiptHead head;
    head.title1 = "欢迎光临";
    head.title2 = "康宁大药房";
    head.unitName = "总店";
    head.cashier = "张三";
    head.billNo = "XS0803050001";
    head.dateText = "2008-03-05";
    head.timeText = "10:11:12";
    head.clientName = "李四";
    head.points = "120.50";
    return head;
}

ReceiptFoot plainFoot() {
    ReceiptFoot foot;
    foot.quantityTotal = "3";
    foot.received = "61";
    foot.cash = "100";
    foot.change = "39";
    foot.preferential = "";
    foot.payModeName = "现金";
    foot.tail1 = "谢谢惠顾";
    foot.tail4 = "请保留小票";
    foot.blankLines = 2;
    return foot;
}

// Items default to the drug and the tool; only the long-name case supplies its own list.
struct ReceiptCase {
    const char* name;
    const char* style;
    const char* width;
    std::function<void(ReceiptHead&, ReceiptFoot&)> change;
    QList<ReceiptItem> items{drug, tool};
};

class ReceiptLines : public testing::TestWithParam<ReceiptCase> {
  protected:
    // Some cases set ZeroAmtToNull on the global TSysPara, so it is reset after each test.
    ~ReceiptLines() override { TSysPara = TSysParaRecord{}; }
};

TEST_P(ReceiptLines, MatchGoldenFile) {
    const ReceiptCase& row = GetParam();
    ReceiptHead head = fullHead();
    ReceiptFoot foot = plainFoot();
    if (row.change)
        row.change(head, foot);
    // The paper is built from the style and width text, as the settings hold them.
    const QStringList lines = receiptCopyLines(receiptPaper(row.style, row.width), head, row.items, foot);
    expectGolden(QString(row.name) + ".prn", deviceBytes(lines));
}

// Turns on the payment-mode block with a preferential amount; two zero-change cases reuse it.
const auto payModes = [](ReceiptHead&, ReceiptFoot& foot) {
    foot.payModeBlock = true;
    foot.preferential = "7";
};

INSTANTIATE_TEST_SUITE_P(
    Layouts, ReceiptLines,
    testing::Values(ReceiptCase{"style1_55", "1", "55mm", {}}, ReceiptCase{"style5_55", "5", "55mm", {}},
                    ReceiptCase{"style14_55", "14", "55mm", {}}, ReceiptCase{"style1_75", "1", "75mm", {}},
                    ReceiptCase{"style13_75", "13", "75mm", {}},
                    ReceiptCase{"style15_55_head_and_foot_only", "15", "55mm", {}},
                    ReceiptCase{"style15_75_as_style14", "15", "75mm", {}},
                    ReceiptCase{"paymodes_style1_55", "1", "55mm", payModes},
                    ReceiptCase{"paymodes_style1_75", "1", "75mm", payModes},
                    ReceiptCase{"paymodes_style12_75", "12", "75mm", payModes},
                    ReceiptCase{"zero_change_left_out_under_zero_as_blank", "1", "55mm",
                                [](ReceiptHead&, ReceiptFoot& foot) {
                                    TSysPara.ZeroAmtToNull = "Y";
                                    foot.change = "0";
                                    foot.cash = "";
                                }},
                    ReceiptCase{"zero_change_paymodes_under_zero_as_blank", "1", "55mm",
                                [](ReceiptHead& head, ReceiptFoot& foot) {
                                    payModes(head, foot);
                                    TSysPara.ZeroAmtToNull = "Y";
                                    foot.change = "0.00";
                                }},
                    ReceiptCase{"no_cashier_no_points_with_phone", "1", "55mm",
                                [](ReceiptHead& head, ReceiptFoot&) {
                                    head.noCashier = true;
                                    head.noPoints = true;
                                    head.phone = "13912345678";
                                }},
                    ReceiptCase{"no_bill_no_no_client", "1", "75mm",
                                [](ReceiptHead& head, ReceiptFoot&) {
                                    head.noBillNo = true;
                                    head.noClient = true;
                                }},
                    ReceiptCase{"none_of_the_head_fields", "1", "55mm",
                                [](ReceiptHead& head, ReceiptFoot&) {
                                    head = {};
                                    head.noCashier = head.noBillNo = head.noClient = head.noPoints = true;
                                    head.unitName = "总店";
                                }},
                    ReceiptCase{"long_name_style1_55", "1", "55mm", {}, {longName}}),
    [](const testing::TestParamInfo<ReceiptCase>& info) { return std::string(info.param.name); });

// Writes column heads plus the drug and tool lines for styles 1 to 14 into one golden file per
// width. true stands for the 55 mm paper.
TEST(ReceiptLayouts, EveryStyleAtBothWidthsMatchesItsGoldenFile) {
    for (const bool narrow : {true, false}) {
        QByteArray all;
        for (int style = 1; style <= 14; ++style) {
            const ReceiptPaper paper{style, narrow};
            all += deviceBytes(receiptColumnHeadLines(paper) + receiptItemLines(paper, drug) +
                               receiptItemLines(paper, tool));
        }
        expectGolden(narrow ? "all_styles_55.prn" : "all_styles_75.prn", all);
    }
}

// The name takes 14 GBK bytes, and the rest is pushed right instead of cut: 14 + "    1" (5) + "
// 3.20" (7) + "    3.20" (8) = 34 bytes.
TEST(ReceiptLayouts, AFieldWiderThanItsColumnIsWrittenWholeAndPushesTheRest) {
    const QStringList lines = receiptItemLines({1, true}, longName);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0], "复方甘草口服溶    1   3.20    3.20");
    EXPECT_EQ(text::gbkLength(lines[0]), 34);
}

// The unit is centred with 14 spaces on narrow paper and 19 on wide. On wide paper the cashier
// part (12 GBK bytes) gets 9 spaces of padding, while on narrow paper the bill number follows it
// directly.
TEST(ReceiptLayouts, TheHeadCentresTheUnitAndPadsTheCashierToTheWidthOfThePaper) {
    ReceiptHead head = fullHead();
    head.title1.clear();
    head.title2.clear();
    const QStringList narrow = receiptHeadLines(head, true);
    EXPECT_EQ(narrow.value(0), QString(14, ' ') + "总店");
    EXPECT_EQ(narrow.value(1), "收银员：张三单号：XS0803050001");
    const QStringList wide = receiptHeadLines(head, false);
    EXPECT_EQ(wide.value(0), QString(19, ' ') + "总店");
    EXPECT_EQ(wide.value(1), "收银员：张三         单号：XS0803050001");
}

} // namespace

namespace {

// Switches to the MS dialect and rebuilds the statements, so the goldens show SQL Server text with
// quoted ids. Restoring both afterwards keeps later tests on the original dialect; EXPECT failures
// do not stop the restore.
TEST(ReceiptStatements, SqlServerTextMatchesGoldenFiles) {
    const QString savedKind = TrSetup.DBKind;
    TrSetup.DBKind = "MS";
    TDBVar::FillSqlLang();
    ExpectGoldenFiles("sales/pos", {{"receipt_lines", receiptLinesSql("XS'1", "U1")},
                                    {"client_points", clientPointsSql("C'1", "U1")},
                                    {"client_phone", clientPhoneSql("C'1", "U1")}});
    TrSetup.DBKind = savedKind;
    TDBVar::FillSqlLang();
}

} // namespace
