// The query windows' condition list: fragments and readable lines as the
// user builds them, every value quoted.

#include "maint/Conditions/QueryConditions.h"

#include <gtest/gtest.h>

namespace {

// One field of each type that the tests below compare; all the anonymous namespaces in this file
// are one, so the later tests use these as well.
const ConditionField number{"LogID", "序号", ConditionType::Number};
const ConditionField code{"Operator_Name", "操作员名称", ConditionType::Code};
const ConditionField text{"Opr_Text", "内容", ConditionType::Text};

TEST(QueryConditions, AComparisonBecomesAQuotedFragmentAndAReadableLine) {
    struct Case {
        const char* name;
        ConditionField field;
        const char* relation;
        const char* value;
        const char* fragment;
        const char* line;
    };
    // An empty number becomes '0'. Numbers are quoted in the fragment but bare in the readable
    // line. A quote is doubled in the fragment but stays single in the line.
    const Case cases[] = {
        {"an empty number is 0", number, " >=", "", " and (LogID >= '0')", "并且 (序号  >= 0)"},
        {"a code compares the picked name", code, " =", "张三", " and (Operator_Name = '张三')",
         "并且 (操作员名称  = '张三')"},
        {"contains", text, "包含", "删除", " and (Opr_Text like '%删除%')", "并且 (内容 包含 '删除')"},
        {"starts with", text, "左包含", "删除", " and (Opr_Text like '删除%')", "并且 (内容 左包含 '删除')"},
        {"ends with", text, "右包含", "删除", " and (Opr_Text like '%删除')", "并且 (内容 右包含 '删除')"},
        {"not equal", text, "不等于", "x", " and (Opr_Text <> 'x')", "并且 (内容 不等于 'x')"},
        {"a quote stays inside its value", text, " =", "Tom's", " and (Opr_Text = 'Tom''s')",
         "并且 (内容  = 'Tom's')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh list for each case, so fragments() and texts() hold exactly one entry.
        QueryConditions conditions;
        ASSERT_TRUE(conditions.addComparison(c.field, c.relation, c.value, "并且"));
        EXPECT_EQ(conditions.fragments(), QStringList{c.fragment});
        EXPECT_EQ(conditions.texts(), QStringList{c.line});
    }
}

TEST(QueryConditions, AnOrGoesIntoTheBracketOfTheLastCondition) {
    QueryConditions conditions;
    // The first " 或 " has nothing to join to, so it is written as an and, and its bracket is
    // opened.
    ASSERT_TRUE(conditions.addComparison(text, "包含", "a", " 或 "));
    EXPECT_EQ(conditions.fragments(), QStringList{" and (Opr_Text like '%a%')"}) << "a first or is an and";
    // A second or does not add an entry: it nests inside the last condition's bracket, as the
    // statement below shows.
    ASSERT_TRUE(conditions.addComparison(text, "包含", "b", " 或 "));
    // Repeating the condition just added returns false and changes nothing.
    EXPECT_FALSE(conditions.addComparison(text, "包含", "b", " 或 ")) << "already inside";

    EXPECT_EQ(conditions.statement("select * from sLog where 1=1"),
              "select * from sLog where 1=1 and (Opr_Text like '%a%' or (Opr_Text like '%b%'))");
    EXPECT_EQ(conditions.texts(), QStringList{" 并且 (内容 包含 'a' 或  (内容 包含 'b'))"});
}

TEST(QueryConditions, TheSameConditionIsListedOnce) {
    QueryConditions conditions;
    const QDate may1(2024, 5, 1), may31(2024, 5, 31);
    // With true the fragment's end runs one day past the given end (2024-05-31 becomes
    // 2024-06-01), while the line shows the dates as given. An end of 05-30 therefore gives a
    // different fragment and is accepted.
    EXPECT_TRUE(conditions.addDateRange("Opr_Date", "操作日期 从", may1, may31, true));
    EXPECT_FALSE(conditions.addDateRange("Opr_Date", "操作日期 从", may1, may31, true));
    EXPECT_TRUE(conditions.addDateRange("Opr_Date", "操作日期 从", may1, QDate(2024, 5, 30), true));
    EXPECT_TRUE(conditions.addComparison(number, " >=", "5", ""));
    EXPECT_FALSE(conditions.addComparison(number, " >=", "5", ""));
    // The function name wraps the field in the empty test; true tests for empty and false for not
    // empty, and the two are separate entries.
    EXPECT_TRUE(conditions.addEmptyTest(text, true, "trim"));
    EXPECT_FALSE(conditions.addEmptyTest(text, true, "trim"));
    EXPECT_TRUE(conditions.addEmptyTest(text, false, "trim"));

    EXPECT_EQ(conditions.fragments(),
              (QStringList{" and (Opr_Date between '2024-05-01' and '2024-06-01')",
                           " and (Opr_Date between '2024-05-01' and '2024-05-31')", " and (LogID >= '5')",
                           " and (trim(Opr_Text)='' or Opr_Text is NULL )",
                           " and (trim(Opr_Text)<>'' and Opr_Text is not NULL )"}));
    EXPECT_EQ(conditions.texts()[0], "并且 (操作日期 从2024-05-01到2024-05-31)");
    EXPECT_EQ(conditions.texts()[2], "     (序号  >= 5)") << "no joiner reads as four blanks";
    EXPECT_EQ(conditions.texts()[3], "并且 (内容等于空)");
}

TEST(QueryConditions, LinesGoLastFirstOrByTheirPlace) {
    QueryConditions conditions;
    for (const char* value : {"a", "b", "c"})
        conditions.addComparison(text, " =", value, "并且");
    // remove(1) drops 'b'; remove(7) is past the end and changes nothing. statement("") gives only
    // the joined fragments.
    conditions.remove(1);
    conditions.remove(7);
    EXPECT_EQ(conditions.statement(""), " and (Opr_Text = 'a') and (Opr_Text = 'c')");
    // undo drops the last entry, 'c'. After clear, undo on the empty list leaves it empty.
    conditions.undo();
    EXPECT_EQ(conditions.texts(), QStringList{"并且 (内容  = 'a')"});
    conditions.clear();
    conditions.undo();
    EXPECT_TRUE(conditions.isEmpty());
}

TEST(QueryConditions, FieldsTakeTheirTypeAndFirstRelation) {
    // Tag 0 with true gives Number; tags 1, 2 and 4 give Code, Date and Real, and tag 9 falls to
    // Text.
    EXPECT_EQ(conditionTypeOfTag(0, true), ConditionType::Number);
    EXPECT_EQ(conditionTypeOfTag(1, false), ConditionType::Code);
    EXPECT_EQ(conditionTypeOfTag(2, false), ConditionType::Date);
    EXPECT_EQ(conditionTypeOfTag(4, false), ConditionType::Real);
    EXPECT_EQ(conditionTypeOfTag(9, false), ConditionType::Text);
    EXPECT_EQ(defaultRelationOf(ConditionType::Number), " >=");
    EXPECT_EQ(defaultRelationOf(ConditionType::Real), " >");
    EXPECT_EQ(defaultRelationOf(ConditionType::Text), "包含");
    EXPECT_EQ(defaultRelationOf(ConditionType::Code), " =");
}

} // namespace

namespace {

TEST(QueryConditions, TheCopiesDifferencesAreOptions) {
    QueryConditions repair;
    // With unquoted numbers, a contains test on a number becomes a bare "like 5" without % or
    // quotes, while text fields keep '%5%'.
    repair.setUnquotedNumbers(true);
    repair.addComparison(number, "包含", "5", "并且");
    repair.addComparison(text, "包含", "5", "并且");
    EXPECT_EQ(repair.statement(""), " and (LogID like 5) and (Opr_Text like '%5%')")
        << "numbers bare, texts as ever";

    QueryConditions billIn;
    // Replaces the lead that the first or is written with: the line starts with "  并且(" and has no
    // space before the field name.
    billIn.setFirstOrLead("  并且(");
    billIn.addComparison(text, " =", "a", " 或 ");
    EXPECT_EQ(billIn.texts(), QStringList{"  并且(内容  = 'a')"});

    QueryConditions cars;
    // A car number is refused the second time. Its fragment doubles the quote and wraps the value
    // in %, while the line shows it unquoted.
    EXPECT_TRUE(cars.addCarNumber("京A'1"));
    EXPECT_FALSE(cars.addCarNumber("京A'1"));
    EXPECT_EQ(cars.fragments(), QStringList{" and (Car_No like '%京A''1%')"});
    EXPECT_EQ(cars.texts(), QStringList{"并且 (车牌号 包含 京A'1)"});

    QueryConditions days;
    // With false the end date goes into the fragment unchanged.
    days.addDateRange("In_Date", "入库日期 从", QDate(2024, 3, 1), QDate(2024, 3, 31), false);
    EXPECT_EQ(days.fragments(), QStringList{" and (In_Date between '2024-03-01' and '2024-03-31')"});
    EXPECT_EQ(days.texts(), QStringList{"并且 (入库日期 从2024-03-01到2024-03-31)"});
}

} // namespace

namespace {

TEST(QueryConditions, FieldLabelsTakeTheirColours) {
    const QColor blue(0, 0, 255), green(0, 128, 0), purple(128, 0, 128);
    // Matching is on the whole label: "供应商" is green but "供应商名" gets the invalid QColor, so a
    // coloured label at the start of a longer one does not count.
    const std::pair<const char*, QColor> cases[] = {
        {"操作员名称", blue}, {"付款方式", blue},   {"操作日期", green}, {"供应商", green},
        {"批号", green},      {"拼音简码", purple}, {"内容", QColor()},  {"供应商名", QColor()},
    };
    for (const auto& [label, colour] : cases)
        EXPECT_EQ(conditionFieldColour(label), colour) << label;
}

} // namespace
