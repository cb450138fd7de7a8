/*
 * Builds the SQL text and the column rules behind the batch price editor, as free functions over a
 * row's cell texts. PriceLoadColumns supplies the select's field list, which BuildPriceLoadSql
 * joins with a class filter and the goods/service split. PriceColumnsShown and HoldsPriceRight
 * gate columns and formulas by system switches and operator rights P1 to P4. Edited rows go
 * through PriceNumberPasses, PriceRowTotals and RecalcPriceRow. Saving compares each row with its
 * loaded texts in PriceRowChanges and turns only the touched columns into one update per row with
 * BuildPriceUpdateSql.
 */
#include "goods/PriceSet/PriceSetSql.h"
#include "goods/Switches.h"

#include "core/sql/SqlLang.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "core/text/PinyinInitials.h"
#include "platform/db/SqlText.h"

#include <cmath>

namespace {

// Thousands separators are stripped first, so "1,200.5" reads as 1200.5.
double cellNumber(const QString& text) {
    return TMVars::TextToFloat(QString(text).remove(','));
}

} // namespace

// The order of this list is the order of fields in the load select, and each entry pairs a grid
// column with its view field and the format its value is loaded in.
const QList<PriceColumn>& PriceLoadColumns() {
    using F = PriceLoadFormat;
    static const QList<PriceColumn> columns = {
        {PriceCol::Id, "Material_ID", F::Stored},
        {PriceCol::Name, "Material_Name", F::Stored},
        {PriceCol::Unit, "MaterialUnit_Name", F::Stored},
        {PriceCol::Pattern, "Material_Pattern", F::Stored},
        {PriceCol::Colour, "Color_Name", F::Stored},
        {PriceCol::Origin, "Create_Addr", F::Stored},
        {PriceCol::Bar, "Bar_No", F::Stored},
        {PriceCol::Cost, "Cost_Price", F::Money},
        {PriceCol::Retail, "Retail_Price", F::Money},
        {PriceCol::Job, "Job_Price", F::Money},
        {PriceCol::LowestNum, "Lowest_Num", F::Quantity},
        {PriceCol::TopNum, "Top_Num", F::Quantity},
        {PriceCol::Weight, "M_Weight", F::Quantity},
        {PriceCol::FixPer, "mFix_Per", F::Quantity},
        {PriceCol::FirstPrice, "First_Price", F::Money},
        {PriceCol::LowestAmt, "Lowest_Amt", F::Money},
        {PriceCol::DefNum, "Def_Num", F::Quantity},
        {PriceCol::Valid, "Valid_Year", F::Stored},
        {PriceCol::MidPack, "MidPack_Num", F::Quantity},
        {PriceCol::Pack, "Pack_Num", F::Quantity},
        {PriceCol::Agio, "In_Agio", F::Quantity},
        {PriceCol::WorkPrice, "Work_Price", F::Quantity},
        {PriceCol::PerRetail, "RetailPrice_Per", F::Quantity},
        {PriceCol::SelfDef, "SelfDef_No", F::Stored},
        {PriceCol::ScoreRate, "Mate_ScoreRate", F::Quantity},
        {PriceCol::ScoreFix, "Mate_ScoreFix", F::Quantity},
        {PriceCol::PrizeFix, "Mate_PrizeFix", F::Quantity},
        {PriceCol::SellerLow, "SellerLow_Price", F::Quantity},
    };
    return columns;
}

// The first title is blank, and the goods and origin words are passed in so one list serves goods
// and service items.
QStringList PriceGridTitles(const QString& goodsWord, const QString& originWord) {
    return {QString(),
            goodsWord + "编号",
            goodsWord + "名称",
            "规格型号",
            "单位",
            originWord,
            "颜色",
            "条码号",
            "首批进价",
            "进货价",
            "零售价",
            "批发价",
            "最低售价",
            "库存报警下限",
            "库存报警上限",
            "重量(kg)",
            "小包装数",
            "中包装数",
            "有效期(月)",
            "默认出库数",
            "折扣",
            "折后进货价",
            "零售百分比",
            "自设编号",
            "提成%",
            "固定提成",
            "积分比率",
            "固定积分",
            "提成底价"};
}

// Every column starts shown, so any column not set below stays visible. Cost, retail, job and
// lowest-amount columns follow rights P1 to P4, the same rights HoldsPriceRight checks for the
// formulas.
QList<bool> PriceColumnsShown(const TSysParaRecord& p, const TsOperatorRecord& op) {
    QList<bool> shown(PriceCol::Count, true);
    const bool agio = goods::SwitchOn(p.ViewInAgio) || goods::SwitchOn(p.InIsJobAgio);
    shown[PriceCol::Origin] = goods::SwitchOn(p.ViewCreate_Addr);
    shown[PriceCol::Colour] = !goods::SwitchOn(p.PF7);
    shown[PriceCol::Bar] = goods::SwitchOn(p.ScanBar);
    shown[PriceCol::FirstPrice] = goods::SwitchOn(p.ViewFirstPrice) && op.P1;
    shown[PriceCol::Cost] = op.P1;
    shown[PriceCol::Retail] = op.P2;
    shown[PriceCol::Job] = op.P3;
    shown[PriceCol::LowestAmt] = goods::SwitchOn(p.ViewLowestPrice) && op.P4;
    shown[PriceCol::Weight] = !goods::SwitchOn(p.HideWeight);
    shown[PriceCol::Pack] = goods::SwitchOn(p.BreakToTiny);
    shown[PriceCol::MidPack] = goods::SwitchOn(p.ViewPack);
    shown[PriceCol::Valid] = goods::SwitchOn(p.ViewValid_Date);
    shown[PriceCol::DefNum] = !goods::SwitchOn(p.HideDefOutNum);
    shown[PriceCol::Agio] = agio;
    shown[PriceCol::WorkPrice] = agio;
    shown[PriceCol::PerRetail] = goods::SwitchOn(p.PerRetailPrice);
    shown[PriceCol::SelfDef] = goods::SwitchOn(p.SelfDef);
    shown[PriceCol::FixPer] = !goods::SwitchOn(p.HideSellorRate);
    shown[PriceCol::PrizeFix] = !goods::SwitchOn(p.HideSellorFix);
    shown[PriceCol::ScoreRate] = goods::SwitchOn(p.EverySRate);
    shown[PriceCol::ScoreFix] = goods::SwitchOn(p.EverySRate);
    shown[PriceCol::SellerLow] = goods::SwitchOn(p.SellerLowPrice);
    return shown;
}

// Numeric columns are two ranges of PriceCol values, so moving or adding an enumerator inside a
// range changes which columns are checked, normalised and zero-compared.
bool IsPriceNumberColumn(int col) {
    return (col >= PriceCol::FirstPrice && col <= PriceCol::PerRetail) ||
           (col >= PriceCol::FixPer && col <= PriceCol::SellerLow);
}

// Service items are the rows whose big type is 'FW'; every other big type counts as goods.
QString PriceModeFilter(bool serviceMode) {
    return serviceMode ? " and Material_BigType='FW' " : " and Material_BigType<>'FW' ";
}

// The "where 1=1" lets every filter start with " and". The filter text is pasted in verbatim, so
// it must be built with the quoting helpers below. Rows are kept only when Use_Flag is 'Y' or
// '使用', and are ordered by code.
QString BuildPriceLoadSql(const QString& filter, bool serviceMode) {
    QStringList fields;
    for (const PriceColumn& column : PriceLoadColumns())
        fields << column.field;
    return " select " + fields.join(',') + " from V_aMaterial where 1=1 " + filter +
           "  and ( (Use_Flag = 'Y') or (Use_Flag = '使用') ) " + PriceModeFilter(serviceMode) +
           " order by Material_ID ";
}

QString PriceBigClassFilter(const QString& big) {
    return " and Material_BigType=" + db::quote(big) + " ";
}

QString PriceMidClassFilter(const QString& big, const QString& middle) {
    return " and Material_BigType=" + db::quote(big) + " and MidType_ID=" + db::quote(middle) + " ";
}

// Without four-level classes the middle class is ignored and the tiny class is matched under the
// big class alone.
QString PriceTinyClassFilter(const QString& big, const QString& middle, const QString& small,
                             bool fourLevel) {
    if (fourLevel)
        return " and Material_BigType=" + db::quote(big) + " and MidType_ID=" + db::quote(middle) +
               " and Material_TinyType=" + db::quote(small) + " ";
    return " and Material_BigType=" + db::quote(big) + " and Material_TinyType=" + db::quote(small) + "  ";
}

QString PriceBigPickWhere(bool serviceMode) {
    return serviceMode ? " and MaterialBigType_ID='FW' " : " and MaterialBigType_ID<>'FW' ";
}

QString PriceMidPickWhere(const QString& big) {
    return " and MaterialBigType_ID=" + db::quote(big) + " ";
}

// With three levels the middle class plays no part, and the where clause is the same as the one
// for the middle-class picker.
QString PriceTinyPickWhere(const QString& big, const QString& middle, bool fourLevel) {
    if (fourLevel)
        return " and MaterialBigType_ID=" + db::quote(big) + " and MidType_ID=" + db::quote(middle) + " ";
    return PriceMidPickWhere(big);
}

// Splits goods from service items by the code itself, comparing the substring of Material_ID from
// position 1 with length 2 against 'FW', not by the big-type field.
QString PriceLocateWhere(bool serviceMode) {
    return " and substring(" + TDBVar::BuildSubstringArgs("Material_ID", 1, 2) +
           (serviceMode ? ")='FW' " : ")<>'FW' ");
}

// Each entry gives the combo text, the target column, the source column, whether a typed factor
// multiplies the source, and the right needed. A right of 0 always passes HoldsPriceRight. Entries
// whose target and source match, such as cost equals cost times factor, rescale a column in place.
const QList<PriceFormula>& PriceFormulas() {
    using namespace PriceCol;
    static const QList<PriceFormula> formulas = {
        {"进货价=零售价*折扣", Cost, Retail, true, '1'},
        {"进货价=批发价*折扣", Cost, Job, true, '1'},
        {"零售价=进货价*系数", Retail, Cost, true, '2'},
        {"零售价=批发价*系数", Retail, Job, true, '2'},
        {"批发价=进货价*系数", Job, Cost, true, '3'},
        {"批发价=零售价*折扣", Job, Retail, true, '3'},
        {"最低售价=进货价", LowestAmt, Cost, false, '4'},
        {"最低售价=批发价", LowestAmt, Job, false, '4'},
        {"最低售价=零售价", LowestAmt, Retail, false, '4'},
        {"首批进价=进货价", FirstPrice, Cost, false, '1'},
        {"进货价=进货价*系数", Cost, Cost, true, '1'},
        {"零售价=零售价*系数", Retail, Retail, true, '2'},
        {"批发价=批发价*系数", Job, Job, true, '3'},
        {"提成底价=最低售价", SellerLow, LowestAmt, false, 0},
    };
    return formulas;
}

// Any right other than '1' to '4', including 0, is treated as held.
bool HoldsPriceRight(char right, const TsOperatorRecord& op) {
    switch (right) {
    case '1':
        return op.P1;
    case '2':
        return op.P2;
    case '3':
        return op.P3;
    case '4':
        return op.P4;
    default:
        return true;
    }
}

// Without a factor the source text is copied unchanged, commas included. With one, the number is
// multiplied and written in quantity format: source "1,200.5" with factor 0.9 gives 1080.45.
QString ApplyPriceFormula(const PriceFormula& formula, const QString& sourceText, double factor) {
    if (!formula.factor)
        return sourceText;
    return TMVars::FormatQuantity(cellNumber(sourceText) * factor);
}

// The list order decides which message a row with several bad cells reports first.
// FirstFailingPriceNumber returns an index into this list, not a column.
const QList<PriceNumberCheck>& PriceNumberChecks() {
    using namespace PriceCol;
    static const QList<PriceNumberCheck> checks = {
        {Cost, "进货价录入错误！"},         {Retail, "零售价录入错误！"},
        {Job, "批发价录入错误！"},          {LowestNum, "库存报警下限录入错误！"},
        {TopNum, "库存报警上限录入错误！"}, {Weight, "重量录入错误！"},
        {FixPer, "提成%录入错误！"},        {PrizeFix, "固定提成录入错误！"},
        {ScoreRate, "积分比率录入错误！"},  {ScoreFix, "固定积分录入错误！"},
        {SellerLow, "提成底价录入错误！"},  {FirstPrice, "首批进价录入错误！"},
        {LowestAmt, "最低售价录入错误！"},  {Valid, "有效期(月)录入错误！"},
        {MidPack, "中包装数录入错误！"},    {Pack, "小包装数录入错误！"},
        {DefNum, "默认出库数量录入错误！"},
    };
    return checks;
}

// Blank text, a lone "-" or a lone "." pass, so a cell part-way through being typed isn't refused.
// Anything else must parse fully, be finite and stay within 13 nines in magnitude: "1,234.5"
// passes, while "1e20" and "12a" fail.
bool PriceNumberPasses(const QString& text) {
    const QString plain = text.trimmed().remove(',');
    if (plain.isEmpty() || plain == "-" || plain == ".")
        return true;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok && std::isfinite(value) && std::abs(value) <= 9999999999999.0;
}

// A column missing from a short row reads as empty and so passes.
int FirstFailingPriceNumber(const QStringList& cells) {
    const QList<PriceNumberCheck>& checks = PriceNumberChecks();
    for (int i = 0; i < checks.size(); ++i)
        if (!PriceNumberPasses(cells.value(checks[i].col)))
            return i;
    return -1;
}

// Calling this with sign -1 removes a row's earlier contribution, so the totals can be corrected
// one row at a time instead of re-summed.
void PriceTotals::add(const PriceTotals& o, double sign) {
    cost += sign * o.cost;
    retail += sign * o.retail;
    job += sign * o.job;
    first += sign * o.first;
    lowestAmt += sign * o.lowestAmt;
    lowestNum += sign * o.lowestNum;
    topNum += sign * o.topNum;
    weight += sign * o.weight;
    midPack += sign * o.midPack;
    pack += sign * o.pack;
}

PriceTotals PriceRowTotals(const QStringList& c) {
    using namespace PriceCol;
    PriceTotals t;
    t.cost = cellNumber(c.value(Cost));
    t.retail = cellNumber(c.value(Retail));
    t.job = cellNumber(c.value(Job));
    t.first = cellNumber(c.value(FirstPrice));
    t.lowestAmt = cellNumber(c.value(LowestAmt));
    t.lowestNum = cellNumber(c.value(LowestNum));
    t.topNum = cellNumber(c.value(TopNum));
    t.weight = cellNumber(c.value(Weight));
    t.midPack = cellNumber(c.value(MidPack));
    t.pack = cellNumber(c.value(Pack));
    return t;
}

// The row is padded to Count cells first, so short rows can be written by index. viewInAgio takes
// precedence over inIsJobAgio: retail 200 with agio 0.88 gives a work price of 176. The work price
// is taken from the retail text before the percentage step rewrites it: cost 100 with 25 per cent
// gives a retail of 125.
void RecalcPriceRow(QStringList& c, const PriceCalcSwitches& s) {
    using namespace PriceCol;
    while (c.size() < Count)
        c.append(QString());
    if (s.viewInAgio)
        c[WorkPrice] = TMVars::FormatAmount(cellNumber(c[Retail]) * cellNumber(c[Agio]));
    else if (s.inIsJobAgio)
        c[WorkPrice] = TMVars::FormatAmount(cellNumber(c[Job]) * cellNumber(c[Agio]));
    if (s.perRetail)
        c[Retail] = TMVars::FormatAmount(cellNumber(c[Cost]) * (1 + cellNumber(c[PerRetail]) / 100));
}

// A number column that was loaded blank and now reads "0" isn't a change, so zero-filled blanks
// don't produce updates.
bool PriceCellTouched(int col, const QString& now, const QString& loaded) {
    if (now == loaded)
        return false;
    return !(IsPriceNumberColumn(col) && loaded.trimmed().isEmpty() && now == QLatin1String("0"));
}

// Only touched columns yield pairs, so an unedited row gives an empty list. A name change also
// rewrites the 30-character abbreviation from the trimmed name. Unit and colour texts are turned
// into ids through the lookups, and a colour with no id is stored as "0". Number texts are
// normalised, and the other texts go in as typed.
QList<std::pair<QString, QString>> PriceRowChanges(const QStringList& cells, const QStringList& loaded,
                                                   const PriceIdLookup& unitId,
                                                   const PriceIdLookup& colourId) {
    using namespace PriceCol;
    QList<std::pair<QString, QString>> changes;
    const auto touched = [&](int col) { return PriceCellTouched(col, cells.value(col), loaded.value(col)); };
    if (touched(Name)) {
        const QString name = cells.value(Name).trimmed();
        changes.append({"Material_Name", name});
        changes.append({"M_Abbr", TMVars::MakeAbbreviationOfLength(name, 30)});
    }
    if (touched(Unit))
        changes.append({"Material_Unit", unitId(cells.value(Unit))});
    static const QList<std::pair<const char*, int>> pairs = {
        {"Material_Pattern", Pattern},
        {"Cost_Price", Cost},
        {"Retail_Price", Retail},
        {"Job_Price", Job},
        {"Lowest_Num", LowestNum},
        {"Lowest_Amt", LowestAmt},
        {"Top_Num", TopNum},
        {"M_Weight", Weight},
        {"mFix_Per", FixPer},
        {"Mate_ScoreRate", ScoreRate},
        {"Mate_ScoreFix", ScoreFix},
        {"Mate_PrizeFix", PrizeFix},
        {"SellerLow_Price", SellerLow},
        {"Color_ID", Colour},
        {"Create_Addr", Origin},
        {"Bar_No", Bar},
        {"First_Price", FirstPrice},
        {"SelfDef_No", SelfDef},
        {"Def_Num", DefNum},
        {"Valid_Year", Valid},
        {"MidPack_Num", MidPack},
        {"Pack_Num", Pack},
        {"In_Agio", Agio},
        {"Work_Price", WorkPrice},
        {"RetailPrice_Per", PerRetail},
    };
    for (const auto& [column, col] : pairs) {
        if (!touched(col))
            continue;
        QString value = cells.value(col);
        if (col == Pattern)
            value = value.trimmed();
        else if (col == Colour) {
            value = colourId(value);
            if (value.isEmpty())
                value = "0";
        } else if (IsPriceNumberColumn(col))
            value = TMVars::NormalizeNumberText(value);
        changes.append({column, value});
    }
    return changes;
}

// Every value, numbers included, and the code go through db::quote, and the caller's terminator
// closes the statement.
QString BuildPriceUpdateSql(const QString& id, const QList<std::pair<QString, QString>>& changes,
                            const QString& terminator) {
    QStringList sets;
    // The spacing of the statement every release of the program has written.
    for (const auto& [column, value] : changes) {
        if (column == QLatin1String("Material_Name"))
            sets << column + "=" + db::quote(value);
        else if (column == QLatin1String("M_Abbr"))
            sets << column + " = " + db::quote(value);
        else
            sets << column + " = " + db::quote(value) + " ";
    }
    return " update aMaterial set " + sets.join(',') + " where Material_ID =" + db::quote(id) + " " +
           terminator;
}

// The hint follows the same precedence as the row recalculation: the retail percentage first, then
// retail-based agio, then job-based agio, and empty when none is on.
QString PriceHintText(const TSysParaRecord& p) {
    if (goods::SwitchOn(p.PerRetailPrice))
        return "零售价＝进货价×(1+百分比)";
    if (goods::SwitchOn(p.ViewInAgio))
        return "折后进货价＝零售价×折扣";
    if (goods::SwitchOn(p.InIsJobAgio))
        return "折后进货价＝批发价×折扣";
    return {};
}

// The colour line is left out when the colour column is hidden, and the agio and percentage
// formulas are added only when those columns are shown.
QString PriceHelpText(bool hideColour, bool agioShown, bool perRetail) {
    QString text = "F2：              弹出代码选择框\n单位列可通过F2键进行代码选择\n";
    if (!hideColour)
        text += "颜色列可通过F2键进行代码选择\n";
    if (agioShown)
        text += "折扣值必须>0！示例：0.88表示打八八折\n折后进货价＝零售价×进货折扣";
    if (perRetail)
        text += "零售价＝进货价×（1+零售百分比）";
    return text;
}
