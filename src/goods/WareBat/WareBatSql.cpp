/*
 * Builds the SQL text, grid column layout, follow-on codes and row prices used by batch entry of
 * new goods, as free functions that only read their arguments. Columns lays out the grid from the
 * option switches, and the class name lookups read the class names. NextBatchCode and
 * ResolveCollision pick a free goods code. ResolveCollision runs its count and max queries only
 * through the scalar callback it is given, so it holds no database state of its own.
 * BuildBatchInsertSql turns one row's cells into an insert, and RecalcRowPrices derives the
 * computed prices the grid shows.
 */
#include "goods/WareBat/WareBatSql.h"

#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "core/text/PinyinInitials.h"
#include "platform/db/SqlText.h"

namespace warebat {

// Product kinds '1', '3' and '5' switch on the drug columns: generic name, approval number, dosage
// form and the medical-insurance fields.
bool Switches::drug() const {
    return productKind == '1' || productKind == '3' || productKind == '5';
}

// Each entry gives the column id, title, kind and, where present, a width and a visibility flag.
// The order here is the grid's column order. The goods word from the switches prefixes the code
// and name titles.
QList<batch::Column> Columns(const Switches& s) {
    using K = batch::ColumnKind;
    const bool drug = s.drug();
    // Discount and after-discount price show under either switch, matching the two cases in which
    // RecalcRowPrices fills the work price.
    const bool agio = s.on("ViewInAgio") || s.on("InIsJobAgio");
    return {
        {cMaterial_ID, s.goodsWord + "编号", K::Key},
        {cMaterial_Name, s.goodsWord + "名称", K::Text, 120},
        {cMaterial_Pattern, "规格型号", K::Text, 60},
        {cUnit_ID, "单位编号", K::Code},
        {cUnit_Name, "单位", K::Name, 12},
        {cCreate_Addr, s.originWord, K::Text, 60, s.on("ViewCreate_Addr")},
        {cColor_ID, "颜色编号", K::Code},
        {cColor_Name, "颜色", K::Name, 10, !s.hideColour},
        {cBar_No, "条码号", K::Text, 30, s.on("ScanBar")},
        {cGen_Name, "通用名称", K::Text, 60, drug},
        {cAuthorize_No, "批准文号", K::Text, 300, drug || s.on("ViewAuthorNo")},
        {cReagentType_ID, "剂型编号", K::Code},
        {cReagentType_Name, "剂型", K::Name, 20, drug},
        {cReg_Mark, "注册商标", K::Text, 50},
        {cWare_No, "柜组/货位", K::Text, 20},
        {cFirst_Price, "首批进价", K::Number, 0, s.on("ViewFirstPrice") && s.p1},
        {cCost_Price, "进货价", K::Number, 0, s.p1},
        {cRetail_Price, "零售价", K::Number, 0, s.p2},
        {cJob_Price, "批发价", K::Number, 0, s.p3},
        {cLowest_Amt, "最低售价", K::Number, 0, s.on("ViewLowestPrice") && s.p4},
        {cLowest_Num, "库存报警下限", K::Number},
        {cTop_Num, "库存报警上限", K::Number},
        {cM_Weight, "重量(kg)", K::Number, 0, !s.on("HideWeight")},
        {cPack_Num, "小包装数", K::Number, 0, s.on("BreakToTiny")},
        {cMidPack_Num, "中包装数", K::Number, 0, s.on("ViewPack")},
        {cValid_Year, "有效期(月)", K::WholeNumber, 0, s.on("ViewValid_Date")},
        {cDef_Num, "默认出库数", K::Number, 0, !s.on("HideDefOutNum")},
        {cIn_Agio, "折扣", K::Number, 0, agio},
        {cWork_Price, "折后进货价", K::Computed, 0, agio},
        {cRetailPrice_Per, "零售百分比", K::Number, 0, s.on("PerRetailPrice")},
        {cSelfDef_No, "自设编号", K::Text, 15, s.on("SelfDef")},
        {cMediInsure_No, "医保药品编号", K::Text, 40, drug},
        {cSelfPay_Type, "医保自付类别", K::Text, 6, drug},
        {cSelfPay_Rate, "自付百分比", K::Number, 0, drug},
        {cmFix_Per, "提成%", K::Number, 0, !s.on("HideSellorRate")},
        {cMate_PrizeFix, "固定提成", K::Number, 0, !s.on("HideSellorFix")},
        {cMate_ScoreRate, "积分比率", K::Number, 0, s.on("EverySRate")},
        {cMate_ScoreFix, "固定积分", K::Number, 0, s.on("EverySRate")},
        {cSellerLow_Price, "提成底价", K::Number, 0, s.on("SellerLowPrice")},
        {cmRemark, " 备注 ", K::Text, 100},
    };
}

QString BuildBigClassNameSql(const QString& big) {
    return "select MaterialBigType_Name from cMaterialBigType where MaterialBigType_ID=" + db::quote(big);
}

QString BuildMidClassNameSql(const QString& big, const QString& middle) {
    return "select MidType_Name from cMidType where MaterialBigType_ID=" + db::quote(big) +
           " and MidType_ID=" + db::quote(middle);
}

// Without the four-level layout, a small class is looked up by big and small class only. With it,
// the middle class must match too.
QString BuildTinyClassNameSql(const QString& big, const QString& middle, const QString& small, bool fourDir) {
    if (!fourDir)
        return "select MaterialTinyType_Name from cMaterialTinyType  where MaterialBigType_ID=" +
               db::quote(big) + " and MaterialTinyType_ID=" + db::quote(small);
    return "select MaterialTinyType_Name from cMaterialTinyType where MaterialBigType_ID=" + db::quote(big) +
           " and MidType_ID=" + db::quote(middle) + " and MaterialTinyType_ID=" + db::quote(small);
}

// Increments the last four characters as a zero-padded counter and keeps the prefix. For example,
// "01020007" gives "01020008". A code whose last four characters are not all digits, a code
// shorter than four, or one ending "9999" gives an empty string rather than wrapping round.
QString NextBatchCode(const QString& code) {
    const QString tail = code.right(4);
    bool ok = tail.size() == 4;
    for (QChar c : tail)
        ok = ok && c.isDigit();
    if (!ok || tail == "9999")
        return {};
    return code.left(code.size() - 4) + QString::number(tail.toInt() + 1).rightJustified(4, '0');
}

QString BuildCodeCountSql(const QString& code) {
    return " select count(*) from aMaterial where Material_ID =" + db::quote(code) + " ";
}

// Asks for the largest all-digit goods code plus one, skipping class FW. Firebird tests the digits
// with SIMILAR TO, and other dialects use a NOT LIKE character-class pattern. An empty big class
// searches across every class.
QString BuildCollisionMaxSql(SqlDialect dialect, const QString& big) {
    const QString digits = dialect == SqlDialect::Firebird
                               ? QString("Material_ID similar to '[0-9]+'")
                               : QString("Material_ID<>'' and Material_ID not like '%[^0-9]%'");
    const QString where =
        big.isEmpty() ? QString(" where Material_BigType<>'FW' ")
                      : " where Material_BigType = " + db::quote(big) + " and Material_BigType<>'FW' ";
    return " select max(case when " + digits + " then cast(Material_ID as bigint) end)+1 from aMaterial" +
           where;
}

// Restores a leading zero lost in the numeric cast. A 7-character code becomes 8 characters, so
// "1234567" gives "01234567". Under the four-level layout a 9-character code becomes 10. A
// 7-character code gets only one zero either way.
QString PadCollisionCode(const QString& code, bool fourDir) {
    QString padded = code;
    if (padded.size() == 7)
        padded.prepend('0');
    if (fourDir && padded.size() == 9)
        padded.prepend('0');
    return padded;
}

// Keeps the code if it is free. Otherwise, outside class FW (compared case-insensitively), it
// tries max+1 within the class, then across all classes. A candidate must be non-empty, at most 15
// characters and unused. Last it tries the caller's own next code. An empty result means no free
// code was found.
QString ResolveCollision(const QString& code, const Classes& classes, SqlDialect dialect,
                         const std::function<QString(const QString&)>& scalar,
                         const std::function<QString()>& nextOwn) {
    // Any answer other than the text "0" counts as taken, so an empty or failed query makes a code
    // look used.
    const auto taken = [&](const QString& candidate) { return scalar(BuildCodeCountSql(candidate)) != "0"; };
    if (!taken(code))
        return code;
    if (classes.big.toUpper() != "FW") {
        for (const QString& big : {classes.big, QString()}) {
            const QString candidate =
                PadCollisionCode(scalar(BuildCollisionMaxSql(dialect, big)), classes.fourDir);
            if (!candidate.isEmpty() && candidate.size() <= 15 && !taken(candidate))
                return candidate;
        }
    }
    const QString own = nextOwn();
    return own.isEmpty() || taken(own) ? QString() : own;
}

QString BuildBarNoCountSql(const QString& barNo) {
    return " select count(*) from aMaterial where Bar_No =" + db::quote(barNo) + " ";
}

QString BuildReagentLookupSql(const QString& name) {
    return "select ReagentType_ID from cReagentType where ReagentType_Name = " + db::quote(name) + " ";
}

QString BuildReagentNextIdSql() {
    return "select max(ReagentType_ID)+1 from cReagentType ";
}

QString BuildReagentInsertSql(const QString& id, const QString& name) {
    return "insert into cReagentType(ReagentType_ID,ReagentType_Name) values(" + db::quote(id) + "," +
           db::quote(name) + ")";
}

// Cells are indexed by column id, and a missing cell gives an empty value. Number columns go
// through NormalizeNumberText, and the rest go in as typed. The stored name is trimmed, but the
// abbreviation is made from the untrimmed cell. The terminator is appended so that the caller can
// chain statements.
QString BuildBatchInsertSql(const QStringList& cells, const Classes& classes, const QString& inputDate,
                            const QString& terminator) {
    const auto cell = [&](int col) { return cells.value(col); };
    const auto number = [&](int col) { return TMVars::NormalizeNumberText(cells.value(col)); };
    const QString name = cell(cMaterial_Name).trimmed();
    const QList<std::pair<const char*, QString>> values = {
        {"Material_ID", cell(cMaterial_ID)},
        {"Material_Name", name},
        {"Material_BigType", classes.big},
        {"Material_TinyType", classes.small},
        {"Material_Unit", cell(cUnit_ID)},
        {"Material_Pattern", cell(cMaterial_Pattern)},
        {"Use_Flag", "Y"},
        {"Cost_Price", cell(cCost_Price)},
        {"Retail_Price", cell(cRetail_Price)},
        {"Job_Price", cell(cJob_Price)},
        {"Lowest_Amt", cell(cLowest_Amt)},
        {"M_Abbr", TMVars::MakeAbbreviationOfLength(cell(cMaterial_Name), 30)},
        {"Lowest_Num", cell(cLowest_Num)},
        {"Top_Num", cell(cTop_Num)},
        {"Color_ID", number(cColor_ID)},
        {"Bar_No", cell(cBar_No)},
        {"Create_Addr", cell(cCreate_Addr)},
        {"Ware_No", cell(cWare_No)},
        {"Gen_Name", cell(cGen_Name)},
        {"Authorize_No", cell(cAuthorize_No)},
        {"ReagentType_ID", number(cReagentType_ID)},
        {"M_Weight", number(cM_Weight)},
        {"MidType_ID", classes.fourDir ? classes.middle : QString("-")},
        {"Def_Num", cell(cDef_Num)},
        {"IsAgentSale", ""},
        {"Valid_Year", cell(cValid_Year)},
        {"Reg_Mark", cell(cReg_Mark)},
        {"Pack_Num", number(cPack_Num)},
        {"MidPack_Num", number(cMidPack_Num)},
        {"First_Price", cell(cFirst_Price)},
        {"SelfDef_No", cell(cSelfDef_No)},
        {"Gen_Abbr", TMVars::MakeAbbreviation(cell(cGen_Name))},
        {"In_Agio", cell(cIn_Agio)},
        {"Work_Price", cell(cWork_Price)},
        {"RetailPrice_Per", cell(cRetailPrice_Per)},
        {"IsODC", ""},
        {"mFix_Per", cell(cmFix_Per)},
        {"Mid_Unit", ""},
        {"Tiny_Unit", ""},
        {"mtInput_Date", inputDate},
        {"MediInsure_No", cell(cMediInsure_No)},
        {"SelfPay_Type", cell(cSelfPay_Type)},
        {"SelfPay_Rate", number(cSelfPay_Rate)},
        {"Mate_ScoreRate", number(cMate_ScoreRate)},
        {"Mate_ScoreFix", number(cMate_ScoreFix)},
        {"Mate_PrizeFix", number(cMate_PrizeFix)},
        {"SellerLow_Price", number(cSellerLow_Price)},
        {"mRemark", cell(cmRemark)},
    };
    // Column names and quoted values come from the same pairs, so the two lists stay aligned
    // position for position.
    QStringList columns, quoted;
    for (const auto& [column, value] : values) {
        columns << column;
        quoted << db::quote(value);
    }
    return " insert into aMaterial(" + columns.join(',') + ")  values(" + quoted.join(',') + ")" + terminator;
}

// The view-in-discount switch wins over the wholesale-discount one. For example, retail "20" with
// discount "0.8" gives a work price of 16 via FormatAmount. The work price uses the retail price
// passed in, not the one recomputed below. With cost 10 and percentage 25, retail becomes 12.5.
// With no switch on, the inputs come back unchanged.
RowPrices RecalcRowPrices(const PriceSwitches& switches, const QString& cost, const QString& retail,
                          const QString& wholesale, const QString& discount, const QString& percentage,
                          const QString& workPrice) {
    using TMVars::TextToFloat;
    RowPrices prices{retail, workPrice};
    if (switches.viewInAgio)
        prices.workPrice = TMVars::FormatAmount(TextToFloat(retail) * TextToFloat(discount));
    else if (switches.inIsJobAgio)
        prices.workPrice = TMVars::FormatAmount(TextToFloat(wholesale) * TextToFloat(discount));
    if (switches.perRetailPrice)
        prices.retail = TMVars::FormatAmount(TextToFloat(cost) * (1 + TextToFloat(percentage) / 100));
    return prices;
}

} // namespace warebat
