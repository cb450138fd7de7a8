/*
 * Holds the SQL and the rules behind the goods form's material record. The column table pairs each
 * aMaterial column with its form control, length limit, kind and a number flag, and it drives the
 * insert statement and the final normalising of numbers. New codes are a class prefix plus the
 * next numeric suffix, read from one max query whose text depends on whether the database is
 * Firebird. CheckMaterialInput runs numbered checks 1 to 20 in order, may rewrite some values as
 * it goes, and returns the first stop, so a caller can start again from a later number. Price
 * formulas, the fields hidden by parameters and product kind, and the field captions follow.
 */
#include "goods/WareHouseIn/WareHouseInSql.h"

#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "platform/db/SqlText.h"

#include <QStringList>

namespace {

using K = MaterialFieldKind;

// A plain text column: Text kind, number flag clear and the sixth flag clear.
MaterialColumn textColumn(const char* column, const char* control, int limit) {
    return {column, control, limit, K::Text, false, false};
}
// A numeric column: the number flag is set, so check 20 normalises its text before saving. The
// limit defaults to 15.
MaterialColumn number(const char* column, const char* control, K kind, int limit = 15) {
    return {column, control, limit, kind, true, false};
}
// A column filled from a picker, with the number flag clear.
MaterialColumn picked(const char* column, const char* control, int limit) {
    return {column, control, limit, K::Picked, false, false};
}

} // namespace

// Built once on first call and never changed. Its order is the order of the insert's column and
// value lists. Use_Flag and mtInput_Date have no control, and Color_ID and ReagentType_ID are
// picked but still flagged as numbers, so check 20 normalises them as well.
const QList<MaterialColumn>& MaterialColumns() {
    static const QList<MaterialColumn> columns = {
        {"Material_ID", "eMaterial_ID", 15, K::Digits, false, true},
        textColumn("Material_Name", "eMaterial_Name", 120),
        picked("Material_BigType", "eMaterial_BigType", 2),
        picked("Material_TinyType", "eMaterial_TinyType", 2),
        picked("Material_Unit", "eMaterial_Unit", 3),
        textColumn("Material_Pattern", "eMaterial_Pattern", 60),
        {"Use_Flag", "", 0, K::None, false, true},
        textColumn("mRemark", "emRemark", 100),
        number("Cost_Price", "eCost_Price", K::Money),
        number("Retail_Price", "eRetail_Price", K::Money),
        number("Job_Price", "eJob_Price", K::Money),
        number("Lowest_Amt", "eLowest_Amt", K::Money),
        textColumn("M_Abbr", "eM_Abbr", 30),
        number("Lowest_Num", "eLowest_Num", K::Quantity),
        number("Top_Num", "eTop_Num", K::Quantity),
        {"Color_ID", "eColor_ID", 3, K::Picked, true, false},
        textColumn("Bar_No", "eBar_No", 30),
        textColumn("Create_Addr", "eCreate_Addr", 60),
        textColumn("Ware_No", "eWare_No", 30),
        textColumn("Gen_Name", "eGen_Name", 60),
        textColumn("Authorize_No", "eAuthorize_No", 300),
        {"ReagentType_ID", "eReagentType_ID", 3, K::Picked, true, false},
        number("M_Weight", "eM_Weight", K::Quantity),
        picked("MidType_ID", "eMidType_ID", 2),
        number("Def_Num", "eDef_Num", K::Quantity),
        {"IsAgentSale", "eIsAgentSale", 0, K::Choice, false, false},
        number("Valid_Year", "eValid_Year", K::Digits),
        textColumn("Reg_Mark", "eReg_Mark", 50),
        number("Pack_Num", "ePack_Num", K::Quantity, 30),
        number("MidPack_Num", "eMidPack_Num", K::Count, 30),
        number("First_Price", "eFirst_Price", K::Money),
        textColumn("SelfDef_No", "eSelfDef_No", 15),
        textColumn("Gen_Abbr", "eGen_Abbr", 10),
        number("In_Agio", "eIn_Agio", K::Quantity),
        number("Work_Price", "eWork_Price", K::Quantity),
        number("RetailPrice_Per", "eRetailPrice_Per", K::Quantity),
        {"IsODC", "cbIsODC", 0, K::Choice, false, false},
        number("mFix_Per", "emFix_Per", K::Quantity),
        picked("Mid_Unit", "eMid_Unit", 6),
        picked("Tiny_Unit", "eTiny_Unit", 6),
        picked("MateKind_Name", "eMateKind_Name", 0),
        picked("SelfDefKind_Name", "eSelfDefKind_Name", 0),
        picked("MediKind_Name", "eMediKind_Name", 0),
        {"mtInput_Date", "", 0, K::None, false, true},
        textColumn("Factory_Code", "eFactory_Code", 50),
        textColumn("MediInsure_No", "eMediInsure_No", 50),
        {"SelfPay_Type", "eSelfPay_Type", 0, K::Choice, false, false},
        number("SelfPay_Rate", "eSelfPay_Rate", K::Money),
        number("Mid_RetailPrice", "eMid_RetailPrice", K::Money),
        number("Tiny_RetailPrice", "eTiny_RetailPrice", K::Money),
        number("Mate_ScoreRate", "eMate_ScoreRate", K::Money),
        textColumn("Pattern_Same", "ePattern_Same", 60),
        number("Mate_ScoreFix", "eMate_ScoreFix", K::Money),
        number("Mate_PrizeFix", "eMate_PrizeFix", K::Money),
        number("SellerLow_Price", "eSellerLow_Price", K::Money),
    };
    return columns;
}

// A linear search of the static table, so the pointer it returns stays valid for the life of the
// program. It returns null when no column has that control. An empty name matches Use_Flag, the
// first column with no control.
const MaterialColumn* MaterialColumnOfControl(const QString& control) {
    for (const MaterialColumn& c : MaterialColumns())
        if (c.control == control)
            return &c;
    return nullptr;
}

// Writes every column of the table, including those with no control. A column missing from values
// is written as its quoted empty value. Each value goes through db::quote, so no text is placed in
// the statement unquoted.
QString BuildMaterialInsertSql(const MaterialValues& values) {
    QStringList columns, literals;
    for (const MaterialColumn& c : MaterialColumns()) {
        columns << c.column;
        literals << db::quote(values.value(c.column));
    }
    return " insert into aMaterial(" + columns.join(",") + ")  values(" + literals.join(",") + ")";
}

// Sets the name, abbreviation and unit first, then every column in further. Material_ID, Use_Flag
// and mtInput_Date are in neither list, so an update leaves them as they are stored.
QString BuildMaterialUpdateSql(const MaterialValues& values, const QString& materialId) {
    static const char* const further[] = {
        "Material_Pattern", "Material_BigType", "MidType_ID",      "Material_TinyType", "mRemark",
        "Cost_Price",       "Retail_Price",     "Job_Price",       "Lowest_Num",        "Lowest_Amt",
        "Top_Num",          "M_Weight",         "mFix_Per",        "Def_Num",           "Color_ID",
        "Bar_No",           "Create_Addr",      "Ware_No",         "Gen_Name",          "Gen_Abbr",
        "Authorize_No",     "ReagentType_ID",   "IsAgentSale",     "SelfDef_No",        "Valid_Year",
        "Reg_Mark",         "Pack_Num",         "MidPack_Num",     "First_Price",       "In_Agio",
        "Work_Price",       "RetailPrice_Per",  "IsODC",           "Mid_Unit",          "Tiny_Unit",
        "MateKind_Name",    "SelfDefKind_Name", "MediKind_Name",   "Factory_Code",      "MediInsure_No",
        "SelfPay_Type",     "SelfPay_Rate",     "Mid_RetailPrice", "Tiny_RetailPrice",  "Mate_ScoreRate",
        "Mate_ScoreFix",    "SellerLow_Price",  "Mate_PrizeFix",   "Pattern_Same"};
    QString sql = " update aMaterial set Material_Name=" + db::quote(values.value("Material_Name")) +
                  ",M_Abbr = " + db::quote(values.value("M_Abbr")) +
                  ",Material_Unit = " + db::quote(values.value("Material_Unit")) + " ";
    for (const char* column : further)
        sql += QString(",") + column + " = " + db::quote(values.value(column)) + " ";
    return sql + " where Material_ID =" + db::quote(materialId) + " ";
}

QString BuildMaterialRecordSql(const QString& materialId) {
    return " select * from aMaterial where Material_ID = " + db::quote(materialId) + " ";
}

// Gives one count for the code, which shows whether the code is already used.
QString BuildMaterialExistsSql(const QString& materialId) {
    return " select count(*) from aMaterial where Material_ID =" + db::quote(materialId) + " ";
}

// Every part is trimmed first. For example, top "01", middle "3" and small "05" give "01305" with
// four levels and "0105" with three. A missing top or small class, or a missing middle class with
// four levels, gives an empty prefix, which means no code can be made.
QString MaterialCodePrefix(const MaterialClasses& classes) {
    const QString top = classes.top.trimmed(), middle = classes.middle.trimmed(),
                  small = classes.small.trimmed();
    if (top.isEmpty() || small.isEmpty() || (classes.fourLevel && middle.isEmpty()))
        return {};
    return classes.fourLevel ? top + middle + small : top + small;
}

namespace {

// Matches the rows filed under the chosen classes. The middle class is part of the match only with
// four levels.
QString classCondition(const MaterialClasses& classes) {
    QString where = "Material_BigType = " + db::quote(classes.top.trimmed());
    if (classes.fourLevel)
        where += " and MidType_ID=" + db::quote(classes.middle.trimmed());
    return where + " and Material_TinyType = " + db::quote(classes.small.trimmed());
}

// Removes % and _ from the prefix so the only wildcard left is the trailing one. For example,
// prefix "0105" gives Material_ID like '0105%'.
QString prefixCondition(const MaterialClasses& classes) {
    QString pattern = MaterialCodePrefix(classes);
    pattern.replace("%", "").replace("_", "");
    return "Material_ID like " + db::quote(pattern + "%");
}

// start is the 1-based position just after the prefix: a prefix of "0105" gives 5. Up to 9
// characters are read from there. Both queries return the largest suffix as a number and the
// longest suffix length, counting only suffixes made wholly of digits.
QString sequenceMaxSql(SqlDialect dialect, const MaterialClasses& classes, const QString& where) {
    const int start = MaterialCodePrefix(classes).size() + 1;
    if (dialect == SqlDialect::Firebird) {
        // Firebird filters the derived rows before it casts them, so each
        // suffix is tested once.
        return QString(
                   " select max(cast(s as bigint)), max(char_length(s)) from (select substring(Material_ID "
                   "from %1 for 9) as s from aMaterial where %2) t where s similar to '[0-9]+' ")
            .arg(start)
            .arg(where);
    }
    // SQL Server has no similar to. The case expression yields null for an empty suffix or one
    // containing a non-digit, max skips nulls, and only digit strings reach the cast.
    const QString suffix = QString("substring(Material_ID,%1,9)").arg(start);
    const QString allDigits = suffix + "<>'' and " + suffix + " not like '%[^0-9]%'";
    return " select max(cast(case when " + allDigits + " then " + suffix +
           " end as bigint)), max(case when " + allDigits + " then len(" + suffix +
           ") end) from aMaterial where " + where + " ";
}

} // namespace

// byClass chooses between rows filed under the classes and rows whose code starts with the prefix.
QString BuildSequenceMaxSql(SqlDialect dialect, const MaterialClasses& classes, bool byClass) {
    return sequenceMaxSql(dialect, classes, byClass ? classCondition(classes) : prefixCondition(classes));
}

// Joins both conditions with or, so one statement covers rows of either kind.
QString BuildClassOrPrefixSequenceMaxSql(SqlDialect dialect, const MaterialClasses& classes) {
    return sequenceMaxSql(dialect, classes,
                          "(" + classCondition(classes) + ") or (" + prefixCondition(classes) + ")");
}

// The number grows by one and is padded with zeros to the widest suffix seen, at least 4 digits. A
// value of 12 with width 5 gives "00013". The number is not cut down: 9999 gives "10000". A
// highest value below zero gives "0001".
QString NextMaterialSequence(const SequenceMax& byClass, const SequenceMax& byPrefix) {
    const qint64 highest = qMax(byClass.value, byPrefix.value);
    if (highest < 0)
        return "0001";
    const int width = qMax(4, qMax(byClass.width, byPrefix.width));
    return QString::number(highest + 1).rightJustified(width, '0');
}

namespace {

// Column 0 is the largest suffix and column 1 the longest length. When no row matched, the max is
// null and does not convert, so found keeps its defaults.
SequenceMax readSequenceMax(const QString& sql) {
    const QStringList row = TMVars::QueryRow(sql);
    SequenceMax found;
    bool ok = false;
    const qint64 value = row.value(0).toLongLong(&ok);
    if (ok) {
        found.value = value;
        found.width = row.value(1).toInt();
    }
    return found;
}

} // namespace

// With an empty prefix it returns an empty code without querying. For example, prefix "0105" with
// a largest suffix of 12 at width 4 gives "01050013".
QString MakeNewMaterialId(const MaterialClasses& classes) {
    const QString prefix = MaterialCodePrefix(classes);
    if (prefix.isEmpty())
        return {};
    const SqlDialect dialect = IsFirebird() ? SqlDialect::Firebird : SqlDialect::SqlServer;
    // One statement over the rows of either kind: its maxima are the greater
    // of the two kinds' maxima.
    return prefix +
           NextMaterialSequence(readSequenceMax(BuildClassOrPrefixSequenceMaxSql(dialect, classes)), {});
}

// ---- Checks ----

namespace {

// t reads a value trimmed. none holds only for a count of exactly "0" and some only for a
// non-empty count other than "0", so an empty query result passes both existence tests.
struct Checker {
    MaterialValues& v;
    const MaterialCheckContext& c;

    QString t(const char* column) const { return v.value(column).trimmed(); }
    bool shown(const char* column) const { return c.shown.contains(column); }
    bool none(const QString& sql) const { return c.scalar(sql).trimmed() == "0"; }
    bool some(const QString& sql) const {
        const QString n = c.scalar(sql).trimmed();
        return !n.isEmpty() && n != "0";
    }
};

// The check number goes with the stop, so after a Question the caller can run the checks again
// from the next number.
MaterialCheckStop stop(int number, const QString& message, CheckBox box, const char* focus) {
    return {number, message, box, focus};
}

} // namespace

// Runs checks from `from` through 20, and checks before `from` are skipped. Checks 3, 4, 18 and 20
// change v in place, so the values the caller saves are the checked ones.
std::optional<MaterialCheckStop> CheckMaterialInput(MaterialValues& v, const MaterialCheckContext& c,
                                                    int from) {
    const Checker k{v, c};
    const QString empty = "不能为空！", wrong = "输入错误！";
    const bool edit = c.mode == 'E';
    const QString code = k.t("Material_ID");
    const auto purchase = [&] { return TMVars::TextToFloat(v.value("Cost_Price")); };
    const auto blank = [&](const char* column) { return k.t(column).isEmpty(); };

    for (int n = from; n <= 20; ++n) {
        switch (n) {
        case 1:
            if (code.isEmpty())
                return stop(1, "编号" + empty, CheckBox::Info, "eMaterial_ID");
            break;
        case 2:
            if (k.t("Material_Name").isEmpty())
                return stop(2, "名称" + empty, CheckBox::Info, "eMaterial_Name");
            break;
        case 3:
            // The class checks run only when modifying ('E').
            if (!edit)
                break;
            if (blank("Material_BigType"))
                return stop(3, "大类" + empty, CheckBox::Info, "eMaterial_BigType");
            if (c.fourLevel && blank("MidType_ID"))
                return stop(3, "中类" + empty, CheckBox::Info, "eMidType_ID");
            if (blank("Material_TinyType"))
                return stop(3, "小类" + empty, CheckBox::Info, "eMaterial_TinyType");
            // A three-level setup stores "-" as the middle class.
            if (!c.fourLevel)
                v["MidType_ID"] = "-";
            // An empty class name means the code entered names no class, which is an error rather
            // than a missing value.
            if (c.bigTypeName.trimmed().isEmpty())
                return stop(3, "大类" + wrong, CheckBox::Error, "eMaterial_BigType");
            if (c.tinyTypeName.trimmed().isEmpty())
                return stop(3, "小类" + wrong, CheckBox::Error, "eMaterial_TinyType");
            break;
        case 4:
            // Any value other than exactly "是", blank included, is stored as "否".
            if (k.t("IsAgentSale") != "是")
                v["IsAgentSale"] = "否";
            break;
        case 5:
            // An entered unit must exist in cMaterialUnit. A blank unit passes this check.
            if (!blank("Material_Unit") &&
                k.none("select count(*) from cMaterialUnit where MaterialUnit_ID=" +
                       db::quote(k.t("Material_Unit")) + " "))
                return stop(5, "单位" + wrong, CheckBox::Error, "eMaterial_Unit");
            break;
        case 6:
            if (k.shown("ReagentType_ID") && !blank("ReagentType_ID") && c.reagentName.trimmed().isEmpty())
                return stop(6, "剂型" + wrong, CheckBox::Error, "eReagentType_ID");
            break;
        case 7:
        case 8:
        case 9: {
            // Indexed by n - 7: 7 is goods class, 8 is self-defined class, 9 is drug class. Check
            // 9 runs only while the drug class name field is shown.
            static const struct {
                const char* column;
                const char* table;
                const char* key;
                const char* word;
                const char* control;
                bool whenShown;
            } kinds[] = {
                {"MateKind_ID", "cMateKind", "MateKind_ID", "商品分类", "eMateKind_ID", false},
                {"SelfDefKind_ID", "cSelfDefKind", "SelfDefKind_ID", "自设分类", "eSelfDefKind_ID", false},
                {"MediKind_ID", "cMediKind", "MediKind_ID", "药品分类", "eMediKind_ID", true},
            };
            const auto& kind = kinds[n - 7];
            if (kind.whenShown && !k.shown("MediKind_Name"))
                break;
            if (!blank(kind.column) && k.none(QString("select count(*) from ") + kind.table + " where " +
                                              kind.key + "=" + db::quote(k.t(kind.column)) + " "))
                return stop(n, QString(kind.word) + wrong, CheckBox::Error, kind.control);
            break;
        }
        case 10:
            // Checks 10 to 14 and 16 are Questions, so the user may confirm them and go on saving.
            if (!blank("Cost_Price") && !blank("Retail_Price") &&
                TMVars::TextToFloat(v.value("Retail_Price")) < purchase())
                return stop(10, "零售价小于进货价，确实要保存吗？", CheckBox::Question, "eRetail_Price");
            break;
        case 11:
            if (!blank("Cost_Price") && !blank("Job_Price") &&
                TMVars::TextToFloat(v.value("Job_Price")) < purchase())
                return stop(11, "批发价小于进货价，确实要保存吗？", CheckBox::Question, "eJob_Price");
            break;
        case 12:
            if (k.shown("Lowest_Amt") && !blank("Cost_Price") && !blank("Lowest_Amt") &&
                TMVars::TextToFloat(v.value("Lowest_Amt")) < purchase())
                return stop(12, "最低售价小于进货价，确实要保存吗？", CheckBox::Question, "eLowest_Amt");
            break;
        case 13:
            // The discount is a fraction, for example 0.88. Anything above 1 asks for
            // confirmation.
            if (k.shown("In_Agio") && TMVars::TextToFloat(v.value("In_Agio")) > 1)
                return stop(13, "折扣值越界，示例：0.88表示打八八折，确实要保存吗？", CheckBox::Question,
                            "eIn_Agio");
            break;
        case 14:
            // Runs only for a new record. The name is trimmed, but the model and origin are
            // compared as entered.
            if (c.mode == 'A' && k.some(" select count(*) from aMaterial where Material_Name =" +
                                        db::quote(k.t("Material_Name")) +
                                        " and Material_Pattern=" + db::quote(v.value("Material_Pattern")) +
                                        " and Create_Addr=" + db::quote(v.value("Create_Addr")) + " "))
                return stop(14, "同规格、同" + c.originWord + "的" + c.goodsWord + "已存在，确实要保存吗？",
                            CheckBox::Question, "eMaterial_Name");
            break;
        case 15:
        case 16: {
            // A duplicate barcode (15) is a Warning the user cannot pass. A duplicate self-defined
            // number (16) is only a Question. When modifying, the record's own row is left out of
            // the count.
            const bool bar = n == 15;
            const char* column = bar ? "Bar_No" : "SelfDef_No";
            if (!k.shown(column) || blank(column))
                break;
            QString sql =
                QString(" select count(*) from aMaterial where ") + column + " =" + db::quote(k.t(column));
            if (edit)
                sql += " and Material_ID<>" + db::quote(code);
            if (k.some(sql + " "))
                return bar ? stop(15, "此条码号已存在！", CheckBox::Warning, "eBar_No")
                           : stop(16, "此自设编号已存在！确实要保存吗？", CheckBox::Question, "eSelfDef_No");
            break;
        }
        case 17:
            // Compares trimmed units, so a blank small unit passes this check. Check 18 handles
            // that case.
            if (!blank("Mid_Unit") && k.t("Mid_Unit") == k.t("Tiny_Unit"))
                return stop(17, "小单位不能与中单位一样！", CheckBox::Warning, "eTiny_Unit");
            break;
        case 18:
            // A blank small unit under a middle unit takes the base unit. For example, base 支 with
            // middle 盒 fills in 支. If the middle unit is 盒 and the base is also 盒, the check stops
            // and asks for a small unit.
            if (blank("Tiny_Unit") && !blank("Mid_Unit")) {
                if (k.t("Mid_Unit") == c.unitName.trimmed())
                    return stop(18, "请输入小单位！", CheckBox::Warning, "eTiny_Unit");
                v["Tiny_Unit"] = c.unitName.trimmed();
            }
            break;
        case 19:
            // A Pack_Num that reads as zero blocks splitting a middle unit into small ones.
            if (!blank("Mid_Unit") && TMVars::TextToFloat(v.value("Pack_Num")) == 0)
                return stop(19, "填写了中单位，必须填写小包装数，以便于进行拆零转换！", CheckBox::Warning,
                            "ePack_Num");
            break;
        case 20:
            // Runs last, so numbers are normalised only after every earlier check has passed.
            for (const MaterialColumn& column : MaterialColumns())
                if (column.number)
                    v[column.column] = TMVars::NormalizeNumberText(v.value(column.column));
            break;
        }
    }
    return std::nullopt;
}

// ---- Price formulas ----

QString RetailFromPercentage(const QString& purchase, const QString& percentage) {
    // Purchase price raised by the percentage. For example, purchase 10 and percentage 25 give 10
    // × 1.25 = 12.5, formatted as an amount.
    return TMVars::FormatAmount(TMVars::TextToFloat(purchase) * (1 + TMVars::TextToFloat(percentage) / 100));
}

QString DiscountedPurchasePrice(bool viewInAgio, const QString& retail, const QString& wholesale,
                                const QString& discount) {
    // Retail price is the base when ViewInAgio is on, wholesale otherwise. For example, retail 20
    // with discount 0.88 gives 17.6, formatted as a quantity.
    const double base = TMVars::TextToFloat(viewInAgio ? retail : wholesale);
    return TMVars::FormatQuantity(base * TMVars::TextToFloat(discount));
}

// The percentage rule comes first, then the retail discount, then the wholesale discount. With
// none of them there is no hint.
QString PriceRuleHint(bool perRetailPrice, bool viewInAgio, bool inIsJobAgio) {
    if (perRetailPrice)
        return "零售价＝进货价×(1+百分比)";
    if (viewInAgio)
        return "折后进货价＝零售价×折扣";
    if (inIsJobAgio)
        return "折后进货价＝批发价×折扣";
    return {};
}

// ---- Visibility ----

bool IsDrugProduct(QChar productKind) {
    // Product kinds '1', '3' and '5' count as drug products.
    return productKind == '1' || productKind == '3' || productKind == '5';
}

// A parameter counts as on only when its trimmed value is "Y". The Hide… parameters work the other
// way round: "Y" hides the field.
QSet<QString> HiddenMaterialControls(const MaterialVisibilityInput& in) {
    const auto on = [&](const char* key) { return in.para.value(key).trimmed() == "Y"; };
    const bool drug = IsDrugProduct(in.productKind);
    QSet<QString> hidden;
    // Rules only ever add to the set. A control named by several rules stays hidden if any one of
    // them says so: eFirst_Price needs both in.p1 and ViewFirstPrice, and eLowest_Amt needs both
    // in.p4 and ViewLowestPrice.
    const auto hideUnless = [&](bool show, std::initializer_list<const char*> controls) {
        if (!show)
            for (const char* control : controls)
                hidden.insert(control);
    };
    hideUnless(on("ViewPatternSame"), {"ePattern_Same", "btnSameModel", "lPatternSame"});
    hideUnless(on("ViewFactory_Code"), {"eFactory_Code"});
    hideUnless(on("PerRetailPrice"), {"eRetailPrice_Per"});
    hideUnless(on("ViewInAgio") || on("InIsJobAgio"), {"eIn_Agio", "eWork_Price"});
    hideUnless(!on("HideDefOutNum"), {"eDef_Num"});
    hideUnless(on("ViewPack"), {"eMidPack_Num"});
    hideUnless(on("BreakToTiny"),
               {"ePack_Num", "eMid_Unit", "eTiny_Unit", "eMid_RetailPrice", "eTiny_RetailPrice", "btnHelp"});
    hideUnless(on("SellerLowPrice"), {"eSellerLow_Price"});
    hideUnless(on("EverySRate"), {"eMate_ScoreRate", "eMate_ScoreFix"});
    hideUnless(!on("HideSellorFix"), {"eMate_PrizeFix"});
    hideUnless(!on("HideSellorRate"), {"emFix_Per"});
    hideUnless(on("ViewValid_Date"), {"eValid_Year"});
    hideUnless(on("SelfDef"), {"eSelfDef_No"});
    hideUnless(on("AgentSale"), {"eIsAgentSale"});
    hideUnless(drug, {"eReagentType_ID", "eGen_Name", "eGen_Abbr"});
    // The approval number also shows for goods other than drugs when ViewAuthorNo is on.
    hideUnless(drug || on("ViewAuthorNo"), {"eAuthorize_No"});
    hideUnless(drug, {"eMediInsure_No", "eSelfPay_Type", "eSelfPay_Rate", "cbIsODC", "eMediKind_ID",
                      "eMediKind_Name"});
    hideUnless(!in.hideColour, {"eColor_ID"});
    hideUnless(!on("HideWeight"), {"eM_Weight"});
    hideUnless(on("ScanBar"), {"eBar_No"});
    hideUnless(in.p1, {"eCost_Price", "eFirst_Price"});
    hideUnless(in.p2, {"eRetail_Price"});
    hideUnless(in.p3, {"eJob_Price"});
    hideUnless(in.p4, {"eLowest_Amt"});
    hideUnless(on("ViewFirstPrice"), {"eFirst_Price"});
    hideUnless(on("ViewLowestPrice"), {"eLowest_Amt"});
    hideUnless(on("FourDir"), {"eMidType_ID", "btnMidType"});
    return hidden;
}

// The table covers the fixed captions. The code, name and origin captions are built from the words
// passed in.
QString MaterialCaption(const QString& column, const QString& goodsWord, const QString& originWord,
                        QChar productKind) {
    static const QHash<QString, QString> captions = {{"Material_BigType", "大类"},
                                                     {"Material_TinyType", "小类"},
                                                     {"Material_Unit", "计量单位"},
                                                     {"Material_Pattern", "规格型号"},
                                                     {"mRemark", "备注"},
                                                     {"Cost_Price", "进货价"},
                                                     {"Retail_Price", "零售价"},
                                                     {"Job_Price", "批发价/会员价"},
                                                     {"Lowest_Amt", "最低售价"},
                                                     {"M_Abbr", "简码"},
                                                     {"Lowest_Num", "库存报警下限"},
                                                     {"Top_Num", "库存报警上限"},
                                                     {"Color_ID", "颜色"},
                                                     {"Bar_No", "条码号"},
                                                     {"Ware_No", "柜组/货位"},
                                                     {"Gen_Name", "通用名"},
                                                     {"Authorize_No", "批准文号"},
                                                     {"ReagentType_ID", "剂型"},
                                                     {"M_Weight", "重量(kg)"},
                                                     {"MidType_ID", "中类"},
                                                     {"Def_Num", "默认出库数"},
                                                     {"IsAgentSale", "是否代销"},
                                                     {"Valid_Year", "有效期(月)"},
                                                     {"Reg_Mark", "注册商标"},
                                                     {"Pack_Num", "小包装数量"},
                                                     {"MidPack_Num", "中包装数量"},
                                                     {"First_Price", "首批进价"},
                                                     {"SelfDef_No", "自设编号"},
                                                     {"Gen_Abbr", "通用名简码"},
                                                     {"In_Agio", "折扣(0-1)"},
                                                     {"Work_Price", "折后进货价"},
                                                     {"RetailPrice_Per", "百分比(%)"},
                                                     {"IsODC", "是OTC"},
                                                     {"mFix_Per", "提成%"},
                                                     {"Mid_Unit", "中单位"},
                                                     {"Tiny_Unit", "小单位"},
                                                     {"MateKind_Name", "商品分类"},
                                                     {"SelfDefKind_Name", "自设分类"},
                                                     {"MediKind_Name", "药品分类"},
                                                     {"Factory_Code", "原厂编号"},
                                                     {"MediInsure_No", "医保药品编号"},
                                                     {"SelfPay_Type", "医保自付类别"},
                                                     {"SelfPay_Rate", "自付百分比"},
                                                     {"Mid_RetailPrice", "中单位售价"},
                                                     {"Tiny_RetailPrice", "小单位售价"},
                                                     {"Mate_ScoreRate", "积分比率"},
                                                     {"Pattern_Same", "可替代型号"},
                                                     {"Mate_ScoreFix", "固定积分"},
                                                     {"Mate_PrizeFix", "固定提成(元)"},
                                                     {"SellerLow_Price", "提成底价"}};
    // For example, goodsWord 商品 gives 商品号.
    if (column == "Material_ID")
        return goodsWord + "号";
    if (column == "Material_Name")
        return goodsWord + "名称";
    if (column == "Create_Addr")
        return originWord;
    // Product kind '5' renames the common-name fields to goods-name captions.
    if (productKind == '5' && column == "Gen_Name")
        return "商品名";
    if (productKind == '5' && column == "Gen_Abbr")
        return "商品简码";
    // A column not in the table gets an empty caption.
    return captions.value(column);
}
