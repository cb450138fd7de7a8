// The goods row: code proposals on a real database, the checks before a
// save, the price formulas, which fields show, and a save of every column
// that reads back as written.

#include "goods/WareHouseIn/WareHouseInSql.h"

#include "core/sql/SqlExec.h"
#include "support/ServicesFixture.h"

#include <QSqlRecord>

namespace {

// Fixture for the code-proposal cases, which write rows straight into aMaterial through the
// `database` member that ServicesFixture provides.
class GoodsCodes : public ServicesFixture {
  protected:
    // Each value is spliced into the statement as a quoted literal, so test ids and classes must
    // not contain a single quote. The middle class defaults to "-", the value the three-level
    // cases use.
    void addGoods(const QString& id, const QString& top, const QString& small, const QString& middle = "-") {
        database.exec(
            "insert into aMaterial(Material_ID, Material_BigType, MidType_ID, Material_TinyType) values('" +
            id + "','" + top + "','" + middle + "','" + small + "')");
    }
};

// A proposal is top + (middle when four levels) + small + a sequence one past the largest numeric
// suffix. That maximum is taken over rows of the same class and rows with the same code prefix.
// For example, 01030099 sits in class 02/07 but still pushes the next 0103 code to 01030100. The
// suffix widens past 9999 instead of wrapping.
TEST_F(GoodsCodes, ProposalsTakeTheNumericMaximumOfClassAndPrefix) {
    const struct {
        const char* name;
        QStringList existing; // id/top/small[/middle]
        // Braced as {top, middle, small, four-level flag}. "four levels" gives 01+02+03+0001.
        MaterialClasses classes;
        QString expected;
    } cases[] = {
        {"an empty class starts at 0001", {}, {"01", "", "03"}, "01030001"},
        {"four levels", {}, {"01", "02", "03", true}, "0102030001"},
        {"after 0009 and 0010", {"01030009/01/03", "01030010/01/03"}, {"01", "", "03"}, "01030011"},
        {"a row moved away keeps its sequence",
         {"01030099/02/07", "01030004/01/03"},
         {"01", "", "03"},
         "01030100"},
        {"a code of another prefix moved in",
         {"02050500/01/03", "01030004/01/03"},
         {"01", "", "03"},
         "01030501"},
        {"after 9999", {"01039999/01/03"}, {"01", "", "03"}, "010310000"},
        {"after 10000 beside 9999", {"01039999/01/03", "010310000/01/03"}, {"01", "", "03"}, "010310001"},
        {"a suffix that is no number is ignored",
         {"0103ABCD/01/03", "01030007/01/03"},
         {"01", "", "03"},
         "01030008"},
        {"only a suffix that is no number", {"0103ABCD/01/03"}, {"01", "", "03"}, "01030001"},
        {"no small class", {}, {"01", "", ""}, ""},
        {"four levels without the middle class", {}, {"01", "", "03", true}, ""},
    };
    // The table is emptied before every case, so rows from one case never raise the maximum of the
    // next.
    for (const auto& c : cases) {
        database.exec("delete from aMaterial");
        for (const QString& row : c.existing) {
            const QStringList parts = row.split('/');
            // Rows written as id/top/small take "-" as their middle class.
            addGoods(parts[0], parts[1], parts[2], parts.value(3, "-"));
        }
        EXPECT_EQ(MakeNewMaterialId(c.classes), c.expected) << c.name;
    }
}

// Both statements return two columns: the largest numeric suffix and the greatest suffix length.
// The suffix starts one past the prefix length; prefix "0103" gives SQL Server position 5. The
// third argument picks the filter: true compares the class columns, false matches the code prefix
// with like. The quote in the Firebird class comes out doubled inside the literal.
TEST(GoodsCodeSql, SqlServerTextAndQuotedClasses) {
    EXPECT_EQ(
        BuildSequenceMaxSql(SqlDialect::SqlServer, {"01", "", "03"}, true),
        " select max(cast(case when substring(Material_ID,5,9)<>'' and substring(Material_ID,5,9) not like "
        "'%[^0-9]%' then substring(Material_ID,5,9) end as bigint)), max(case when substring(Material_ID,5,9)"
        "<>'' and substring(Material_ID,5,9) not like '%[^0-9]%' then len(substring(Material_ID,5,9)) end) "
        "from aMaterial where Material_BigType = '01' and Material_TinyType = '03' ");
    EXPECT_EQ(BuildSequenceMaxSql(SqlDialect::Firebird, {"0'", "2", "%3", true}, false).toStdString(),
              " select max(cast(s as bigint)), max(char_length(s)) from (select substring(Material_ID from 6 "
              "for 9) "
              "as s from aMaterial where Material_ID like '0''23%') t where s similar to '[0-9]+' ");
}

// ---- Checks ----

struct CheckCase {
    // Printed with every failed expectation so the failing case can be found.
    const char* name;
    // Passed to the checks as the context mode; the case names treat 'A' as a new row and 'E' as a
    // modify.
    QChar mode;
    MaterialValues values;
    QList<QPair<QString, QString>> counts; // the first piece the statement holds gives its count
    // Check number to start from. A case that begins at 11 skips check 10, as after a Yes to check
    // 10's question.
    int from;
    int number; // 0: all pass
    QString message;
    // Expected box type. Yes/No checks use Question, hard stops use Info, Error or Warning.
    CheckBox box;
    // Name of the control given focus: the column name prefixed with "e".
    QString focus;
};

// An entry that passes every check once the unit lookup answers "1". Retail 10 and wholesale 9
// exceed the purchase price 8, the lowest price 8 equals it, and the discount 0.9 stays at or
// below 1.
MaterialValues goodEntry() {
    return {{"Material_ID", "01030001"}, {"Material_Name", "绿茶"},    {"Material_BigType", "01"},
            {"Material_TinyType", "03"}, {"MidType_ID", "-"},          {"Material_Unit", "001"},
            {"Cost_Price", "8"},         {"Retail_Price", "10"},       {"Job_Price", "9"},
            {"Lowest_Amt", "8"},         {"In_Agio", "0.9"},           {"Bar_No", "690"},
            {"SelfDef_No", "S1"},        {"Material_Pattern", "500g"}, {"Create_Addr", "杭州"}};
}

// Copies the good entry and overwrites only the named columns. Values are read as UTF-8 because
// many are Chinese text.
MaterialValues with(std::initializer_list<std::pair<const char*, const char*>> changes) {
    MaterialValues v = goodEntry();
    for (const auto& [column, value] : changes)
        v[column] = QString::fromUtf8(value);
    return v;
}

TEST(GoodsChecks, EachCheckStopsWithItsMessageBoxAndFocus) {
    using B = CheckBox;
    // Any statement mentioning cMaterialUnit counts 1, so the unit check (5) passes and later
    // checks are reached.
    const QList<QPair<QString, QString>> unitKnown{{"cMaterialUnit", "1"}};
    // Case "code" uses a single space, so a blank code fails like an empty one. Both class checks
    // report number 3 and run only in mode 'E'.
    const CheckCase cases[] = {
        {"all pass", 'A', goodEntry(), unitKnown, 1, 0, "", B::Info, ""},
        {"code", 'A', with({{"Material_ID", " "}}), {}, 1, 1, "编号不能为空！", B::Info, "eMaterial_ID"},
        {"name", 'A', with({{"Material_Name", ""}}), {}, 1, 2, "名称不能为空！", B::Info, "eMaterial_Name"},
        {"top class in modify",
         'E',
         with({{"Material_BigType", ""}}),
         {},
         1,
         3,
         "大类不能为空！",
         B::Info,
         "eMaterial_BigType"},
        {"small class in modify",
         'E',
         with({{"Material_TinyType", ""}}),
         {},
         1,
         3,
         "小类不能为空！",
         B::Info,
         "eMaterial_TinyType"},
        {"classes not tested in new", 'A', with({{"Material_BigType", ""}}), unitKnown, 1, 0, "", B::Info,
         ""},
        {"unknown unit",
         'A',
         goodEntry(),
         {{"cMaterialUnit", "0"}},
         1,
         5,
         "单位输入错误！",
         B::Error,
         "eMaterial_Unit"},
        {"unknown goods category",
         'A',
         with({{"MateKind_ID", "9"}}),
         {{"cMaterialUnit", "1"}, {"cMateKind", "0"}},
         1,
         7,
         "商品分类输入错误！",
         B::Error,
         "eMateKind_ID"},
        {"unknown own category",
         'A',
         with({{"SelfDefKind_ID", "9"}}),
         {{"cMaterialUnit", "1"}, {"cSelfDefKind", "0"}},
         1,
         8,
         "自设分类输入错误！",
         B::Error,
         "eSelfDefKind_ID"},
        {"unknown drug category",
         'A',
         with({{"MediKind_ID", "9"}}),
         {{"cMaterialUnit", "1"}, {"cMediKind", "0"}},
         1,
         9,
         "药品分类输入错误！",
         B::Error,
         "eMediKind_ID"},
        {"retail under purchase", 'A', with({{"Cost_Price", "12"}}), unitKnown, 1, 10,
         "零售价小于进货价，确实要保存吗？", B::Question, "eRetail_Price"},
        {"Yes goes on to the wholesale price", 'A', with({{"Cost_Price", "12"}}), unitKnown, 11, 11,
         "批发价小于进货价，确实要保存吗？", B::Question, "eJob_Price"},
        {"lowest under purchase", 'A', with({{"Lowest_Amt", "7"}}), unitKnown, 1, 12,
         "最低售价小于进货价，确实要保存吗？", B::Question, "eLowest_Amt"},
        {"discount over 1", 'A', with({{"In_Agio", "1.2"}}), unitKnown, 1, 13,
         "折扣值越界，示例：0.88表示打八八折，确实要保存吗？", B::Question, "eIn_Agio"},
        {"same name, model and origin",
         'A',
         goodEntry(),
         {{"cMaterialUnit", "1"}, {"Material_Name =", "1"}},
         1,
         14,
         "同规格、同产地的商品已存在，确实要保存吗？",
         B::Question,
         "eMaterial_Name"},
        {"another row's barcode",
         'E',
         goodEntry(),
         {{"cMaterialUnit", "1"}, {"Bar_No ='690' and Material_ID<>'01030001'", "1"}},
         1,
         15,
         "此条码号已存在！",
         B::Warning,
         "eBar_No"},
        {"the own barcode passes in modify",
         'E',
         goodEntry(),
         {{"cMaterialUnit", "1"}, {"Bar_No ='690' and Material_ID<>'01030001'", "0"}, {"Bar_No", "1"}},
         1,
         0,
         "",
         B::Info,
         ""},
        {"own number used",
         'A',
         goodEntry(),
         {{"cMaterialUnit", "1"}, {"SelfDef_No", "1"}},
         1,
         16,
         "此自设编号已存在！确实要保存吗？",
         B::Question,
         "eSelfDef_No"},
        {"middle unit equals the smallest", 'A', with({{"Mid_Unit", "盒"}, {"Tiny_Unit", "盒 "}}), unitKnown,
         1, 17, "小单位不能与中单位一样！", B::Warning, "eTiny_Unit"},
        {"middle unit is the unit of measure", 'A', with({{"Mid_Unit", "支"}, {"Pack_Num", "10"}}), unitKnown,
         1, 18, "请输入小单位！", B::Warning, "eTiny_Unit"},
        {"middle unit without pack quantity", 'A', with({{"Mid_Unit", "盒"}, {"Tiny_Unit", "片"}}), unitKnown,
         1, 19, "填写了中单位，必须填写小包装数，以便于进行拆零转换！", B::Warning, "ePack_Num"},
    };
    // Each case gets a fresh copy of its values, because the checks may rewrite them, as
    // MendedValues shows.
    for (const auto& c : cases) {
        MaterialValues values = c.values;
        MaterialCheckContext context;
        context.mode = c.mode;
        // Words and names the checks put into messages, such as the goods word in the
        // duplicate-name question.
        context.goodsWord = "商品";
        context.originWord = "产地";
        context.bigTypeName = "茶叶";
        context.tinyTypeName = "绿茶";
        context.unitName = "支";
        // Lists optional fields, among them those whose checks 12, 13, 15 and 16 are exercised
        // below.
        context.shown = {"Lowest_Amt", "In_Agio", "Bar_No", "SelfDef_No", "MediKind_Name"};
        // Stands in for the database. It answers with the count of the first listed piece the
        // statement contains, else "0", so list order matters. In "the own barcode passes in
        // modify", the modify statement contains both the narrow piece and "Bar_No", and the
        // narrow piece, listed first, yields 0.
        context.scalar = [&](const QString& sql) {
            for (const auto& [piece, count] : c.counts)
                if (sql.contains(piece))
                    return count;
            return QString("0");
        };
        // Returns no value when every check from `from` onward passes. Otherwise it returns the
        // first failing check.
        const auto found = CheckMaterialInput(values, context, c.from);
        if (c.number == 0) {
            EXPECT_FALSE(found.has_value()) << c.name << ": " << found->message.toStdString();
            continue;
        }
        ASSERT_TRUE(found.has_value()) << c.name;
        EXPECT_EQ(found->number, c.number) << c.name;
        EXPECT_EQ(found->message, c.message) << c.name;
        EXPECT_EQ(found->box, c.box) << c.name;
        EXPECT_EQ(found->focus, c.focus) << c.name;
    }
}

// Besides the verdict, the checks rewrite some values in place before a save.
TEST(GoodsChecks, MendedValues) {
    MaterialValues values = with({{"Mid_Unit", "盒"},
                                  {"Pack_Num", "10"},
                                  {"Top_Num", "1,000"},
                                  {"IsAgentSale", ""},
                                  {"Color_ID", ""},
                                  {"M_Weight", " "},
                                  {"MidType_ID", "07"}});
    // Mode 'E' with no four-level setting, so the middle class below is reset.
    MaterialCheckContext context;
    context.mode = 'E';
    context.bigTypeName = "茶叶";
    context.tinyTypeName = "绿茶";
    context.unitName = "支";
    // Only the unit lookup counts 1, so no duplicate question stops the run before all values are
    // mended.
    context.scalar = [](const QString& sql) { return QString(sql.contains("cMaterialUnit") ? "1" : "0"); };
    const auto found = CheckMaterialInput(values, context);
    EXPECT_FALSE(found.has_value()) << found->message.toStdString();
    // Mid_Unit and Pack_Num are given with no Tiny_Unit, so Tiny_Unit is filled from
    // context.unitName.
    EXPECT_EQ(values["Tiny_Unit"], "支") << "the smallest unit takes the unit of measure's name";
    EXPECT_EQ(values["IsAgentSale"], "否");
    // The thousands separator is dropped: "1,000" becomes "1000".
    EXPECT_EQ(values["Top_Num"], "1000");
    EXPECT_EQ(values["Color_ID"], "0");
    // A blank weight is treated as empty and becomes "0", like the empty Color_ID.
    EXPECT_EQ(values["M_Weight"], "0");
    EXPECT_EQ(values["MidType_ID"], "-") << "three levels";
}

// ---- Price formulas and the fields that show ----

TEST(GoodsPrices, Formulas) {
    // 8 × (1 + 25/100) = 10, written with two decimals.
    EXPECT_EQ(RetailFromPercentage("8", "25"), "10.00");
    // The flag picks the base price: true uses retail, 10 × 0.85 = 8.5. False uses wholesale, 9 ×
    // 0.5 = 4.5. Neither result is padded to two decimals.
    EXPECT_EQ(DiscountedPurchasePrice(true, "10", "9", "0.85"), "8.5");
    EXPECT_EQ(DiscountedPurchasePrice(false, "10", "9", "0.5"), "4.5") << "wholesale under InIsJobAgio";
    EXPECT_EQ(DiscountedPurchasePrice(true, "", "9", "0.5"), "0") << "an empty price counts as 0";
    // The percentage flag wins over the other two. Otherwise the discount flag picks the retail
    // formula and the wholesale flag the wholesale one. No flag gives no hint.
    const struct {
        bool per, agio, job;
        QString hint;
    } hints[] = {{true, true, true, "零售价＝进货价×(1+百分比)"},
                 {false, true, true, "折后进货价＝零售价×折扣"},
                 {false, false, true, "折后进货价＝批发价×折扣"},
                 {false, false, false, ""}};
    for (const auto& h : hints)
        EXPECT_EQ(PriceRuleHint(h.per, h.agio, h.job), h.hint) << h.per << h.agio << h.job;
}

// Only the controls listed in a case are asserted; every other control's visibility goes unchecked
// there.
TEST(GoodsVisibility, SwitchesRightsAndKinds) {
    const struct {
        const char* name;
        // Braced as {rights map, kind character, five flags}. The cases differ only in rights,
        // kind and those flags.
        MaterialVisibilityInput input;
        QStringList shown;
        QStringList hidden;
    } cases[] = {
        {"bare goods shop",
         {{}, '0', false, false, false, false, false},
         {"eDef_Num", "eM_Weight", "eColor_ID", "emFix_Per", "eMate_PrizeFix"},
         {"eBar_No", "eCost_Price", "eFirst_Price", "eRetail_Price", "eJob_Price", "eLowest_Amt", "eGen_Name",
          "eAuthorize_No", "eMidType_ID", "btnMidType", "eIn_Agio", "ePack_Num", "btnHelp", "cbIsODC"}},
        {"rights and switches",
         {{{"ScanBar", "Y"},
           {"ViewFirstPrice", "Y"},
           {"FourDir", "Y"},
           {"InIsJobAgio", "Y"},
           {"BreakToTiny", "Y"},
           {"HideWeight", "Y"},
           {"ViewAuthorNo", "Y"}},
          '0',
          true,
          true,
          true,
          true,
          false},
         {"eBar_No", "eCost_Price", "eFirst_Price", "eRetail_Price", "eJob_Price", "eMidType_ID", "eIn_Agio",
          "eWork_Price", "ePack_Num", "eMid_Unit", "btnHelp", "eAuthorize_No"},
         {"eLowest_Amt", "eM_Weight", "eColor_ID", "eGen_Name"}},
        {"first-batch price needs P1",
         {{{"ViewFirstPrice", "Y"}}, '0', false, false, false, false, false},
         {},
         {"eFirst_Price"}},
        {"drug product",
         {{}, '5', false, false, false, false, false},
         {"eGen_Name", "eGen_Abbr", "eReagentType_ID", "eAuthorize_No", "eMediInsure_No", "cbIsODC",
          "eMediKind_ID"},
         {}},
    };
    // HiddenMaterialControls returns the controls to hide, so "shown" means absent from that set.
    for (const auto& c : cases) {
        const QSet<QString> hidden = HiddenMaterialControls(c.input);
        for (const QString& control : c.shown)
            EXPECT_FALSE(hidden.contains(control)) << c.name << ": " << control.toStdString();
        for (const QString& control : c.hidden)
            EXPECT_TRUE(hidden.contains(control)) << c.name << ": " << control.toStdString();
    }
}

// ---- Saving ----

class GoodsSave : public ServicesFixture {};

// Each numeric column starts at 1.2345 and each text column starts empty. The texts below then
// overwrite chosen columns with quotes, SQL-like words and Chinese text that must survive intact.
TEST_F(GoodsSave, EveryColumnRoundTripsThroughInsertAndUpdate) {
    MaterialValues values;
    for (const MaterialColumn& c : MaterialColumns())
        values[c.column] = c.number ? "1.2345" : "";
    const QHash<QString, QString> texts{
        {"Material_ID", "01030001"}, {"Material_Name", "Tom's '; delete from sOperator; --"},
        {"Material_BigType", "01"},  {"Material_TinyType", "03"},
        {"Material_Unit", "001"},    {"Material_Pattern", "500g \"x\""},
        {"Use_Flag", "Y"},           {"mRemark", "select * from aMaterial"},
        {"M_Abbr", "TOMS"},          {"Bar_No", "6901234567892"},
        {"Create_Addr", "杭州"},     {"Ware_No", "A-1"},
        {"Gen_Name", "茶"},          {"Authorize_No", "国药准字"},
        {"MidType_ID", "-"},         {"IsAgentSale", "否"},
        {"Reg_Mark", "有"},          {"SelfDef_No", "S1"},
        {"Gen_Abbr", "C"},           {"IsODC", "Y"},
        {"Mid_Unit", "盒"},          {"Tiny_Unit", "支"},
        {"MateKind_Name", "饮品"},   {"SelfDefKind_Name", "自设"},
        {"MediKind_Name", "中药"},   {"mtInput_Date", "2006-01-20"},
        {"Factory_Code", "F-9"},     {"MediInsure_No", "Y01"},
        {"SelfPay_Type", "有自付"},  {"Pattern_Same", "A1,A2"},
        {"Color_ID", "3"},           {"ReagentType_ID", "2"},
    };
    for (auto it = texts.begin(); it != texts.end(); ++it)
        values[it.key()] = it.value();
    // Pads the name with 'x' to exactly 120 characters, so the longest name the test uses must
    // also round-trip.
    values["Material_Name"] += QString(120 - values["Material_Name"].size(), 'x');
    // Guards the column list: adding or removing a column fails here until the test is updated.
    ASSERT_EQ(MaterialColumns().size(), 55);

    // Rereads the row and compares every column: the date as yyyy-MM-dd, numbers as doubles, and
    // text with trailing blanks trimmed.
    const auto readBack = [&] {
        QSqlQuery query(database.copy.connection());
        EXPECT_TRUE(query.exec(BuildMaterialRecordSql("01030001")));
        EXPECT_TRUE(query.next());
        for (const MaterialColumn& c : MaterialColumns()) {
            const QVariant stored = query.record().value(c.column);
            if (c.column == "mtInput_Date")
                EXPECT_EQ(stored.toDate().toString("yyyy-MM-dd"), values[c.column]);
            else if (c.number)
                EXPECT_DOUBLE_EQ(stored.toDouble(), values[c.column].toDouble()) << c.column.toStdString();
            else
                EXPECT_EQ(stored.toString().trimmed(), values[c.column]) << c.column.toStdString();
        }
    };
    // The insert must succeed before the readback and the existence query, which counts one row
    // under the code.
    ASSERT_TRUE(TMVars::ExecSQL(BuildMaterialInsertSql(values)));
    readBack();
    EXPECT_EQ(TMVars::QueryScalarText(BuildMaterialExistsSql("01030001")), "1");

    // The values map still holds the inserted Use_Flag and mtInput_Date. The update leaves those
    // columns out, so the readback still matches them.
    values["Material_Name"] = "O'Neil";
    values["Cost_Price"] = "2.5";
    values["Material_TinyType"] = "04";
    ASSERT_TRUE(TMVars::ExecSQL(BuildMaterialUpdateSql(values, "01030001")));
    readBack();
    // The delete text inside the saved name must not have run: sOperator keeps the count given by
    // committedText for the same query.
    EXPECT_EQ(TMVars::QueryScalarText("select count(*) from sOperator"),
              committedText("select count(*) from sOperator"));
}

// Columns appear in a fixed order, and any column missing from the map is written as ''. The row
// is chosen by the code passed separately.
TEST(GoodsSaveSql, UpdateTextInTheFormsOrder) {
    const QString sql = BuildMaterialUpdateSql({{"Material_Name", "A"}}, "0103");
    EXPECT_TRUE(sql.startsWith(" update aMaterial set Material_Name='A',M_Abbr = '',Material_Unit = '' "
                               ",Material_Pattern = '' ,Material_BigType = '' ,MidType_ID = '' "));
    EXPECT_TRUE(sql.endsWith(",Mate_PrizeFix = '' ,Pattern_Same = ''  where Material_ID ='0103' "));
    // Use_Flag and mtInput_Date are set only on insert, so a modify cannot change them.
    EXPECT_FALSE(sql.contains("Use_Flag")) << "insert only";
    EXPECT_FALSE(sql.contains("mtInput_Date")) << "insert only";
}

} // namespace
