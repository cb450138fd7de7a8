// The rules of the sales papers' line grid as tables of cases: prices,
// quantities, Enter, keys, the cells that take the cursor, the
// recomputation with exact money, the discounts and the business type.

#include "sales/PaperEntry/PaperEntryRules.h"
#include "core/records/SysPara.h"
#include "platform/ui/MessagePort.h"
#include "support/QtPrinters.h"
#include "support/ScriptedMessages.h"

#include <QList>
#include <QString>

#include <gtest/gtest.h>

namespace salesdoc {
namespace {

// Only the destructor is needed, because each test here sets just the TSysPara fields it uses.
class PaperEntryRules : public testing::Test {
  protected:
    ~PaperEntryRules() override { TSysPara = TSysParaRecord{}; }
};

TEST_F(PaperEntryRules, TheBusinessTypeChoosesTheWholesaleOrTheRetailPrice) {
    const struct {
        QString id;
        QString name;
        bool wholesale;
    } cases[] = {{"1", "批发", true},  {" 1", "", true},         {"3", "优惠客户", true},
                 {"2", "零售", false}, {"5", "销售退货", false}, {"11", "批发价", false},
                 {"", "", false}};
    for (const auto& c : cases)
        EXPECT_EQ(WholesalePriced(c.id, c.name), c.wholesale) << c.id.toStdString() << c.name.toStdString();
    EXPECT_EQ(PriceColumn(true), "Job_Price");
    EXPECT_EQ(PriceColumn(false), "Retail_Price");
    // Picks wholesale "11" or retail "12.5" and formats it with two decimals.
    EXPECT_EQ(ReferencePrice(true, "12.5", "11"), "11.00");
    EXPECT_EQ(ReferencePrice(false, "12.5", "11"), "12.50");
}

TEST_F(PaperEntryRules, AFilledLineTakesItsDefaultQuantityOrOne) {
    const struct {
        const char* what;
        QString current;
        QString defNum;
        bool hide;
        bool zeroToOne;
        QString quantity;
    } cases[] = {
        {"the goods' default", "", "2", false, true, "2"},
        {"the default as a quantity", "", "2.0000", false, false, "2"},
        {"the default hidden", "", "2", true, true, "1"},
        {"no default", "", "", false, true, "1"},
        {"a zero default from the picker", "", "0", false, true, "1"},
        {"a zero default from the category pick", "", "0", false, false, "0"},
        {"a typed quantity stays", "3", "2", false, true, "3"},
        {"a typed zero from the picker", "0", "2", false, true, "1"},
        {"a typed zero in the category pick", "0", "2", false, false, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineQuantity(c.current, c.defNum, c.hide, c.zeroToOne), c.quantity) << c.what;
}

TEST_F(PaperEntryRules, AServiceItemSkipsItsQuantityToThePrice) {
    const struct {
        QString id;
        bool service;
    } cases[] = {{"FW0001", true}, {"fw0001", true},  {"Fw01", true}, {" FW01", true},
                 {"F0001", false}, {"AFW001", false}, {"", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(IsServiceItem(c.id), c.service) << c.id.toStdString();
        EXPECT_EQ(ColumnAfterPick(c.id), c.service ? Role::Retail_Price : Role::Num) << c.id.toStdString();
    }
}

TEST_F(PaperEntryRules, EnterMovesAsTheColumnSays) {
    using M = EnterMove;
    // Builds an input for one column; the price and cacuAgio default to none and off.
    const auto in = [](Role role, EnterStep step, const QString& text, const QString& price = {},
                       bool cacuAgio = false) {
        EnterInput input;
        input.role = role;
        input.step = step;
        input.text = text;
        input.referencePrice = price;
        input.cacuAgio = cacuAgio;
        return input;
    };
    EnterInput ownNumbers = in(Role::Bar_No, EnterStep::Barcode, "A1");
    // With own numbers looked up at every key, Enter in the barcode column has nothing left to do
    // and stays.
    ownNumbers.selfNoOnScan = true;
    EnterInput noColour = in(Role::MaterialUnit_Name, EnterStep::Unit, "盒");
    // With colour hidden, the unit column skips straight to the quantity.
    noColour.colourShown = false;
    const struct {
        const char* what;
        EnterInput input;
        EnterMove move;
    } cases[] = {
        {"a scanned code", in(Role::Bar_No, EnterStep::Barcode, "690"), {M::Scan}},
        {"an empty code", in(Role::Bar_No, EnterStep::Barcode, ""), {M::Stay}},
        {"own numbers are looked up at every key", ownNumbers, {M::Stay}},
        {"the id", in(Role::Material_ID, EnterStep::Pick, "01"), {M::Pick}},
        {"an empty name", in(Role::Material_Name, EnterStep::Name, " "), {M::Pick}},
        {"a typed name", in(Role::Material_Name, EnterStep::Name, "阿莫"), {M::NameSearch}},
        {"the unit", in(Role::MaterialUnit_Name, EnterStep::Unit, "盒"), {M::Column, Role::Color_Name}},
        {"the unit, colour hidden", noColour, {M::Column, Role::Num}},
        {"the colour", in(Role::Color_Name, EnterStep::Colour, ""), {M::Column, Role::Num}},
        {"an empty quantity", in(Role::Num, EnterStep::QuantityOrPrice, "", "12.50"), {M::Stay}},
        {"a priced quantity", in(Role::Num, EnterStep::QuantityOrPrice, "2", "12.50"), {M::NextLine}},
        {"an unpriced quantity",
         in(Role::Num, EnterStep::QuantityOrPrice, "2", ""),
         {M::Column, Role::Retail_Price}},
        {"a zero price is no price",
         in(Role::Num, EnterStep::QuantityOrPrice, "2", "0.00"),
         {M::Column, Role::Retail_Price}},
        {"a zero reference price",
         in(Role::Retail_Price, EnterStep::QuantityOrPrice, "0", "0"),
         {M::Column, Role::Out_Agio}},
        {"a typed reference price",
         in(Role::Retail_Price, EnterStep::QuantityOrPrice, "9", "9"),
         {M::NextLine}},
        {"a priced quantity, discount from the unit price",
         in(Role::Num, EnterStep::QuantityOrPrice, "2", "12.50", true),
         {M::Column, Role::UnitPrice}},
        {"an unpriced quantity, discount from the unit price",
         in(Role::Num, EnterStep::QuantityOrPrice, "2", "", true),
         {M::Column, Role::Retail_Price}},
        {"a discount", in(Role::Out_Agio, EnterStep::WhenFilled, "0.9"), {M::NextLine}},
        {"an empty discount", in(Role::Out_Agio, EnterStep::WhenFilled, ""), {M::Stay}},
        {"a unit price", in(Role::UnitPrice, EnterStep::WhenFilled, "8"), {M::NextLine}},
        {"the origin", in(Role::Create_Addr, EnterStep::NextLine, ""), {M::NextLine}},
        {"the remark", in(Role::Row_Remark, EnterStep::NextLine, "x"), {M::NextLine}},
        {"the model", in(Role::Material_Pattern, EnterStep::NextColumn, ""), {M::NextColumn}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EnterMoveFor(c.input), c.move) << c.what;
}

// The Enter steps the role table gives the quotation's columns.
TEST_F(PaperEntryRules, TheQuotationsColumnsCarryTheirEnterStepsAndKeys) {
    const struct {
        Role role;
        EnterStep step;
        KeyFilter keys;
    } cases[] = {{Role::Bar_No, EnterStep::Barcode, KeyFilter::Any},
                 {Role::Material_ID, EnterStep::Pick, KeyFilter::Code},
                 {Role::Material_Name, EnterStep::Name, KeyFilter::Any},
                 {Role::MaterialUnit_Name, EnterStep::Unit, KeyFilter::Any},
                 {Role::Color_Name, EnterStep::Colour, KeyFilter::Any},
                 {Role::Num, EnterStep::QuantityOrPrice, KeyFilter::UnsignedNumber},
                 {Role::Retail_Price, EnterStep::QuantityOrPrice, KeyFilter::UnsignedNumber},
                 {Role::Out_Agio, EnterStep::WhenFilled, KeyFilter::UnsignedNumber},
                 {Role::UnitPrice, EnterStep::WhenFilled, KeyFilter::UnsignedNumber},
                 {Role::Create_Addr, EnterStep::NextLine, KeyFilter::Any},
                 {Role::Row_Remark, EnterStep::NextLine, KeyFilter::Any},
                 {Role::Stock_Num, EnterStep::NextColumn, KeyFilter::Any}};
    // ColumnOf numbers columns from 1 (column 0 is the row number), so index - 1 finds the entry
    // in Columns. ASSERT_GT stops at a role the table lacks.
    const QList<Column> columns = Columns(Kind::Quotation, {});
    for (const auto& c : cases) {
        const int index = ColumnOf(Kind::Quotation, c.role);
        ASSERT_GT(index, 0);
        const Column& column = columns.at(index - 1);
        EXPECT_EQ(column.role, c.role);
        EXPECT_EQ(column.enter, c.step) << index;
        EXPECT_EQ(column.keys, c.keys) << index;
    }
}

TEST_F(PaperEntryRules, KeysAreFilteredByColumn) {
    // Enter and Backspace arrive as the characters 13 and 8, as typed keys do.
    const QChar enter(13), backspace(8);
    const struct {
        const char* what;
        KeyFilter keys;
        bool enterable;
        QChar key;
        QString text;
        bool named;
        bool rejected;
    } cases[] = {
        {"column 0 or a hidden column", KeyFilter::Any, false, 'a', "", false, true},
        {"Enter in a hidden column", KeyFilter::Any, false, enter, "", false, true},
        {"any key in a text column", KeyFilter::Any, true, 'a', "", true, false},
        {"a digit in a number", KeyFilter::UnsignedNumber, true, '5', "1", false, false},
        {"a letter in a number", KeyFilter::UnsignedNumber, true, 'a', "1", false, true},
        {"a sign in a number", KeyFilter::UnsignedNumber, true, '-', "", false, true},
        {"a second point", KeyFilter::UnsignedNumber, true, '.', "1.5", false, true},
        {"Backspace in a number", KeyFilter::UnsignedNumber, true, backspace, "1", false, false},
        {"typing an id", KeyFilter::Code, true, '0', "01", false, false},
        {"typing over a named line's id", KeyFilter::Code, true, '0', "01", true, true},
        {"erasing a named line's id", KeyFilter::Code, true, backspace, "01", true, true},
        {"Enter on a named line's id", KeyFilter::Code, true, enter, "01", true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RejectGridKey(c.keys, c.enterable, c.key, c.text, c.named), c.rejected) << c.what;
}

TEST_F(PaperEntryRules, TheCellsThatTakeTheCursorFollowInterfaceAndMode) {
    // Columns in the order of the table's strings: 1 takes the cursor.
    const QList<Role> roles = {Role::Bar_No,
                               Role::Material_ID,
                               Role::Material_Name,
                               Role::Material_Pattern,
                               Role::MaterialUnit_Name,
                               Role::Color_Name,
                               Role::Stock_Num,
                               Role::Num,
                               Role::Retail_Price,
                               Role::Out_Agio,
                               Role::UnitPrice,
                               Role::Amt,
                               Role::FitPrice,
                               Role::Create_Addr,
                               Role::Row_Remark};
    const struct {
        const char* what;
        CursorState state;
        const char* accepts;
    } cases[] = {
        {"standard, new", {"报价单", false, 'A', false, false}, "110000011100001"},
        {"standard, automatic discount", {"报价单", false, 'A', false, true}, "110000011110001"},
        {"standard, modify, new line", {"修改报价单", false, 'E', false, false}, "110000011100001"},
        {"standard, modify, saved line", {"修改报价单", false, 'E', true, false}, "000000011100001"},
        {"concise, new", {"报价单", true, 'A', false, false}, "101111011100011"},
        {"concise, modify, new line", {"修改报价单", true, 'E', false, false}, "101000011100001"},
        {"concise, modify, saved line", {"修改报价单", true, 'E', true, false}, "000000011100001"},
        {"browse", {"浏览报价单", false, '0', false, true}, "000000000000000"},
        {"audit", {"审核报价单", true, 'E', false, false}, "000000000000000"},
    };
    for (const auto& c : cases) {
        QString got;
        for (Role role : roles)
            got += CellAcceptsCursor(role, c.state) ? '1' : '0';
        EXPECT_EQ(got, QString(c.accepts)) << c.what;
    }
}

TEST_F(PaperEntryRules, TheKeyReleaseChecksTheRightKeyColumn) {
    const struct {
        bool concise;
        bool codeCurrent;
        int key;
        Role role;
        QChar mode;
    } cases[] = {{true, true, Qt::Key_Backspace, Role::Material_Name, 'A'},
                 {false, true, Qt::Key_Backspace, Role::Bar_No, 'A'},
                 {false, true, Qt::Key_Delete, Role::Bar_No, 'A'},
                 {false, true, Qt::Key_A, Role::Material_ID, 'M'},
                 {false, false, Qt::Key_Backspace, Role::Material_ID, 'M'}};
    for (const auto& c : cases) {
        const LineClearing clearing = LineClearingFor(c.concise, c.codeCurrent, c.key);
        EXPECT_EQ(clearing.role, c.role) << c.concise << c.codeCurrent << c.key;
        EXPECT_EQ(clearing.mode, c.mode);
    }
}

TEST_F(PaperEntryRules, TheAutomaticDiscountRoundsHalvesToEven) {
    const struct {
        QString unit;
        QString reference;
        QString discount;
        QString expected;
    } cases[] = {
        {"1.25", "2", "", "0.62"}, // 62.5 goes down to the even 62
        {"1.35", "2", "", "0.68"}, // 67.5 goes up to the even 68
        {"1.3", "2", "", "0.65"},   {"2", "3", "", "0.67"},
        {"3", "3", "0.5", "1"},     {"8", "0", "0.625", "0.62"}, // no reference: the discount is only rounded
        {"8", "", "0.635", "0.64"}, {"8", "0.00", "0.8", "0.8"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DiscountFromUnitPrice(c.unit, c.reference, c.discount), c.expected)
            << c.unit.toStdString() << "/" << c.reference.toStdString();
    EXPECT_EQ(UnitPriceFromDiscount("12.5", "0.8"), "10.00");
    // 3.335 is rounded as a half, to the even 3.34.
    EXPECT_EQ(UnitPriceFromDiscount("3.335", "1"), "3.34");
}

// Builds one line; the unit price is left empty unless a case needs it.
PaperLine line(const QString& name, const QString& quantity, const QString& reference,
               const QString& discount, const QString& unit = {}) {
    PaperLine l;
    l.name = name;
    l.quantity = quantity;
    l.referencePrice = reference;
    l.discount = discount;
    l.unitPrice = unit;
    return l;
}

TEST_F(PaperEntryRules, TotalsAreExactSumsOfTheLines) {
    const struct {
        const char* what;
        bool cacuAgio;
        bool cacuFitPrice;
        QList<PaperLine> lines;
        // Line amounts keep the quantity format ("0.1", "20", "12.5"), while the total is money
        // with two decimals and a thousands separator, as in "1,254.50".
        QStringList amounts; // of the named lines
        QString sumAmt;
        QString numSum;
        QString fitPrice;
        int count;
    } cases[] = {
        {"three small prices",
         false,
         false,
         {line("甲", "1", "0.1", "1"), line("乙", "1", "0.2", "1"), line("丙", "1", "0.3", "1")},
         {"0.1", "0.2", "0.3"},
         "0.60",
         "3",
         "",
         3},
        {"a typed unit price of three decimals",
         true,
         false,
         {line("甲", "3", "3.335", "", "3.335")},
         {"10.01"},
         "10.01",
         "3",
         "",
         1},
        {"a line amount in the quantity format, the total as money",
         false,
         false,
         {line("甲", "2.5", "5", "1.0")},
         {"12.5"},
         "12.50",
         "2.5",
         "",
         1},
        {"a blank name is no line, whatever it holds",
         false,
         false,
         {line("甲", "2", "10", "1"), line(" ", "abc", "99", "1", "99"), line("乙", "1", "1234.5", "1")},
         {"20", "1234.5"},
         "1,254.50",
         "3",
         "",
         2},
        {"the preferential amount per line",
         false,
         true,
         {line("甲", "2", "10", "0.8"), line("乙", "1", "5", "0.9")},
         {"16", "4.5"},
         "20.50",
         "3",
         "2.50",
         2},
    };
    for (const auto& c : cases) {
        const CacuResult result = CacuLines(c.lines, c.cacuAgio, c.cacuFitPrice);
        ASSERT_TRUE(result.totals) << c.what;
        QStringList amounts;
        for (const PaperLine& l : result.lines)
            if (!l.name.trimmed().isEmpty())
                amounts << l.amount;
        EXPECT_EQ(amounts, c.amounts) << c.what;
        EXPECT_EQ(result.totals->sumAmt, c.sumAmt) << c.what;
        EXPECT_EQ(result.totals->numSum, c.numSum) << c.what;
        EXPECT_EQ(result.totals->fitPrice, c.fitPrice) << c.what;
        EXPECT_EQ(result.totals->lines, c.count) << c.what;
    }
}

TEST_F(PaperEntryRules, TheDiscountOrTheUnitPriceIsRewrittenByTheSwitch) {
    // Without CacuAgio the unit price is rewritten from the discount, 10 × 0.85 = 8.50, and the
    // typed 1 is dropped.
    const CacuResult byDiscount = CacuLines({line("甲", "2", "10", "0.85", "1")}, false, false);
    EXPECT_EQ(byDiscount.lines[0].unitPrice, "8.50");
    EXPECT_EQ(byDiscount.lines[0].discount, "0.85");
    // With CacuAgio the unit price 1.25 is kept and the discount is rewritten to 1.25/2 = 0.625,
    // rounded to the even 0.62. The amount is 2 × 1.25 = 2.5.
    const CacuResult byUnitPrice = CacuLines({line("甲", "2", "2", "0.9", "1.25")}, true, false);
    EXPECT_EQ(byUnitPrice.lines[0].unitPrice, "1.25");
    EXPECT_EQ(byUnitPrice.lines[0].discount, "0.62");
    EXPECT_EQ(byUnitPrice.lines[0].amount, "2.5");
}

// A bad quantity stops the run: the lines before it are rewritten, the ones
// after it are not, and no totals come back.
TEST_F(PaperEntryRules, ABadQuantityStopsTheRecomputation) {
    ScriptedMessagesScope messages;
    // Only the oversized value shows a box of its own, so one OK serves both runs, and one box is
    // shown in all.
    messages.port.answer(ui::AnswerOk); // the number check's own error beyond the limit
    for (const QString& bad : {QString("1x"), QString("99999999999999")}) {
        const CacuResult result =
            CacuLines({line("甲", "2", "10", "1"), line("乙", bad, "10", "1"), line("丙", "1", "10", "1")},
                      false, false);
        // The index is zero-based: the second line is the bad one. The first line gets its amount
        // (20), and the third is left untouched.
        ASSERT_EQ(result.badQuantityRow, 1) << bad.toStdString();
        EXPECT_FALSE(result.totals);
        EXPECT_EQ(result.lines[0].amount, "20");
        EXPECT_EQ(result.lines[2].amount, "");
    }
    EXPECT_EQ(messages.port.shown.size(), 1);
}

TEST_F(PaperEntryRules, AnEmptyDiscountOfANamedLineTakesTheTotalDiscount) {
    const struct {
        QString name;
        QString discount;
        QString total;
        std::optional<QString> expected;
    } cases[] = {{"甲", "", " 0.9 ", QString("0.9")},
                 {"甲", "", "  ", QString("1.0")},
                 {"甲", "0.8", "0.9", std::nullopt},
                 {" ", "", "0.9", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(DefaultDiscount(c.name, c.discount, c.total), c.expected) << c.total.toStdString();
}

TEST_F(PaperEntryRules, TheTotalDiscountIsCheckedInOrder) {
    using V = TotalDiscountVerdict;
    const struct {
        QString typed;
        V::Kind kind;
        QString message;
        int errors; // the number check's own box beyond the limit
    } cases[] = {
        {"", V::Blank, "", 0},
        {"  ", V::Blank, "", 0},
        {"0.8.1", V::Refused, "数字格式输入错误！", 0},
        {"99999999999999", V::Refused, "数字格式输入错误！", 1},
        {"1.01", V::Refused, "扣率最大值为1.0，表示不打折！示例：0.8表示打八折。", 0},
        {"0", V::Refused, "扣率值必须>0！示例：0.88表示打八八折。", 0},
        {"-0.5", V::Refused, "扣率值必须>0！示例：0.88表示打八八折。", 0},
        {" 0.85 ", V::Ask, "当前单据的所有扣率都将被设置为0.85，继续吗？", 0},
        {"1.0", V::Ask, "当前单据的所有扣率都将被设置为1.0，继续吗？", 0},
    };
    for (const auto& c : cases) {
        ScriptedMessagesScope messages;
        for (int i = 0; i < c.errors; ++i)
            messages.port.answer(ui::AnswerOk);
        const TotalDiscountVerdict verdict = CheckTotalDiscount(c.typed, "扣率");
        EXPECT_EQ(verdict.kind, c.kind) << c.typed.toStdString();
        EXPECT_EQ(verdict.message, c.message) << c.typed.toStdString();
        if (c.kind == V::Ask) {
            // The value asked about is the trimmed text.
            EXPECT_EQ(verdict.value, c.typed.trimmed());
        }
    }
}

TEST_F(PaperEntryRules, OnlyAChangeIntoOrOutOfTypeOneReprices) {
    const struct {
        QString from;
        QString to;
        bool reprices;
    } cases[] = {{"2", "1", true},  {"1", "2", true},  {"1", "3", true}, {"", "1", true},
                 {"2", "3", false}, {"1", "1", false}, {"2", "2", false}};
    for (const auto& c : cases)
        EXPECT_EQ(BizTypeChangeReprices(c.from, c.to), c.reprices)
            << c.from.toStdString() << c.to.toStdString();
    // The header passed in opens the question; the flag picks wholesale or retail as the new
    // price.
    EXPECT_EQ(RepriceQuestion("批发价", false), "批发价将被自动更新为零售价，继续吗？");
    EXPECT_EQ(RepriceQuestion("零售单价", true), "零售单价将被自动更新为批发价，继续吗？");
}

TEST_F(PaperEntryRules, RepricingNeedsANamedLineWithAPrice) {
    EXPECT_FALSE(NeedsRepricing({}));
    // A zero price "0.00" does not count, and neither does a priced line with no name; one named
    // line at 0.01 does.
    EXPECT_FALSE(NeedsRepricing({line("甲", "1", "0.00", "1"), line("", "1", "12", "1")}));
    EXPECT_TRUE(NeedsRepricing({line("甲", "1", "0.00", "1"), line("乙", "1", "0.01", "1")}));
}

} // namespace
} // namespace salesdoc
