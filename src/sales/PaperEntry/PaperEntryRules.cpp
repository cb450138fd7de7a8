/*
 * Holds the line grid's rules as functions over cell texts: prices, quantities, Enter moves, which
 * keys and cells are accepted, and the line recomputation. Money arithmetic goes through
 * TMVars::Money, where 1.0 is 10000 units, as CheckTotalDiscount's bound and hundredthsText's
 * scaling show, so sums are exact decimals. The form reads cells into PaperLine values and calls
 * CacuLines or a single-cell helper. It then writes the returned texts back, and nothing here
 * keeps state between calls.
 */
#include "sales/PaperEntry/PaperEntryRules.h"

#include "core/text/DisplayFormats.h"
#include "core/text/KeyFilters.h"
#include "core/text/Money.h"
#include "core/text/NumberText.h"

#include <Qt>

namespace salesdoc {

namespace {

using TMVars::Money;

// Only the name decides whether a line counts, so a line of blanks or spaces is skipped by both
// the recomputation and the re-pricing check.
bool isNamed(const PaperLine& line) {
    return !line.name.trimmed().isEmpty();
}

// numerator ÷ denominator to the nearest integer, a half going to the even
// neighbour.
qint64 roundHalfEven(__int128 numerator, __int128 denominator) {
    // The sign is moved to the numerator so that the remainder arithmetic below divides by a
    // positive number. Callers pass a non-zero denominator, and DiscountFromUnitPrice tests the
    // reference for zero first.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const bool negative = numerator < 0;
    // Rounding works on the magnitude and restores the sign at the end, so 2.5 and -2.5 both round
    // to a magnitude of 2.
    const __int128 magnitude = negative ? -numerator : numerator;
    __int128 quotient = magnitude / denominator;
    // Doubling the remainder compares it with half the divisor without a fraction. For 1250000 ÷
    // 20000 the quotient is 62 and twice the rest is 20000, equal to the divisor; 62 is even, so
    // it stays 62.
    const __int128 twiceRest = 2 * (magnitude % denominator);
    if (twiceRest > denominator || (twiceRest == denominator && quotient % 2 == 1))
        ++quotient;
    return static_cast<qint64>(negative ? -quotient : quotient);
}

// Hundredths as the quantity format writes them ("0.62", "1").
QString hundredthsText(qint64 hundredths) {
    // Hundredths become Money units by ×100 (62 hundredths is 6200 units, 0.62) before the
    // quantity format trims them.
    return TMVars::FormatQuantity(Money::fromUnits(hundredths * 100).toSqlText());
}

bool nonZero(const QString& text) {
    // A blank is tested first so that it never reaches the parse, and a blank and a zero both
    // count as no price.
    return !text.trimmed().isEmpty() && !Money::fromText(text).isZero();
}

} // namespace

bool WholesalePriced(const QString& bizTypeId, const QString& bizTypeName) {
    // The id is compared trimmed and the name as it stands. Either condition alone chooses
    // wholesale.
    return bizTypeId.trimmed() == QLatin1String("1") || bizTypeName.contains(QStringLiteral("优惠"));
}

QString PriceColumn(bool wholesale) {
    return wholesale ? QStringLiteral("Job_Price") : QStringLiteral("Retail_Price");
}

QString ReferencePrice(bool wholesale, const QString& retailPrice, const QString& jobPrice) {
    return TMVars::FormatAmount(wholesale ? jobPrice : retailPrice);
}

QString LineQuantity(const QString& current, const QString& defNum, bool hideDefOutNum, bool zeroToOne) {
    QString quantity = current.trimmed();
    // The default fills only an empty cell, so a typed quantity, even "0", is not replaced at this
    // step.
    if (quantity.isEmpty() && !hideDefOutNum && !defNum.trimmed().isEmpty())
        quantity = TMVars::FormatQuantityKeepZero(defNum.trimmed());
    if (quantity.isEmpty())
        return QStringLiteral("1");
    // A quantity that cannot be parsed falls back to one unit, which is not zero. It is therefore
    // returned as typed rather than turned into "1".
    if (zeroToOne && Money::parse(quantity).value_or(Money::fromUnits(1)).isZero())
        return QStringLiteral("1");
    return quantity;
}

bool IsServiceItem(const QString& goodsId) {
    // Only the first two characters after trimming are compared, so " fw12" is a service item and
    // "F" is not.
    return goodsId.trimmed().left(2).compare(QLatin1String("FW"), Qt::CaseInsensitive) == 0;
}

Role ColumnAfterPick(const QString& goodsId) {
    return IsServiceItem(goodsId) ? Role::Retail_Price : Role::Num;
}

EnterMove EnterMoveFor(const EnterInput& in) {
    const bool empty = in.text.trimmed().isEmpty();
    switch (in.step) {
    case EnterStep::Barcode:
        // With SelfNoOnScan the look-up already runs at each key, so Enter stays; an empty barcode
        // cell also stays.
        return {!in.selfNoOnScan && !empty ? EnterMove::Scan : EnterMove::Stay};
    case EnterStep::Pick:
        return {EnterMove::Pick};
    case EnterStep::Name:
        // An empty name cell opens the picker instead of searching for every goods.
        return {empty ? EnterMove::Pick : EnterMove::NameSearch};
    case EnterStep::Unit:
        // The unit column skips a hidden colour column and goes straight to the quantity.
        return {EnterMove::Column, in.colourShown ? Role::Color_Name : Role::Num};
    case EnterStep::Colour:
        return {EnterMove::Column, Role::Num};
    case EnterStep::QuantityOrPrice:
        if (empty)
            return {EnterMove::Stay};
        // A priced line is done, unless the discount follows a unit price
        // still to be typed.
        if (nonZero(in.referencePrice))
            return in.cacuAgio ? EnterMove{EnterMove::Column, Role::UnitPrice}
                               : EnterMove{EnterMove::NextLine};
        // Without a reference price the cursor moves on so that one gets typed: from the quantity
        // to the reference price, and from the reference price to the discount.
        return {EnterMove::Column, in.role == Role::Num ? Role::Retail_Price : Role::Out_Agio};
    case EnterStep::WhenFilled:
        return {empty ? EnterMove::Stay : EnterMove::NextLine};
    case EnterStep::NextLine:
        return {EnterMove::NextLine};
    case EnterStep::Date:
        return {EnterMove::Column, Role::Row_Remark};
    case EnterStep::NextColumn:
        break;
    }
    return {EnterMove::NextColumn};
}

bool RejectGridKey(KeyFilter keys, bool enterable, QChar key, const QString& cellText, bool lineNamed) {
    // Column 0 and hidden columns refuse every key before any filter is consulted.
    if (!enterable)
        return true;
    switch (keys) {
    case KeyFilter::UnsignedNumber:
        return TMVars::RejectNumberKey(key, cellText);
    case KeyFilter::Code:
        // 13 is Enter. On an unnamed line every key is accepted, so that a code can be typed.
        return lineNamed && key != QChar(13);
    case KeyFilter::Date:
        // 8 is Backspace and 13 is Enter. Ten characters make a full date text, after which only
        // those two keys pass.
        return TMVars::RejectDateKey(key) || (cellText.size() >= 10 && key != QChar(8) && key != QChar(13));
    case KeyFilter::Any:
        break;
    }
    return false;
}

bool CellAcceptsCursor(Role role, const CursorState& s) {
    // A caption naming browsing or auditing shuts every cell, ahead of all the other rules.
    if (s.caption.contains(QStringLiteral("浏览")) || s.caption.contains(QStringLiteral("审核")))
        return false;
    const bool modify = s.editMode == QLatin1Char('E');
    // This runs before the switch, which would otherwise refuse the unit price. With cacuAgio the
    // unit price is the typed value and the discount is derived from it.
    if (role == Role::UnitPrice && s.cacuAgio)
        return true;
    switch (role) {
    case Role::Stock_Num:
    case Role::UnitPrice:
    case Role::Amt:
    case Role::FitPrice:
    case Role::Deliver_Num:
    case Role::Odd_Num:
        return false;
    case Role::Material_Name:
        // Names are typed only in the concise interface, and a saved line's goods stay fixed while
        // a document is modified.
        return s.concise && !(modify && s.lineSaved);
    case Role::Material_Pattern:
    case Role::MaterialUnit_Name:
    case Role::Color_Name:
    case Role::Create_Addr:
        // These descriptive cells are typed only in the concise interface, and only while the
        // document is not being modified.
        return s.concise && !modify;
    case Role::Material_ID:
        // Outside the concise interface the id column is the typed key, with the same lock on
        // saved lines.
        return !s.concise && !(modify && s.lineSaved);
    case Role::Bar_No:
        return !(modify && s.lineSaved);
    default:
        break;
    }
    return true;
}

LineClearing LineClearingFor(bool concise, bool codeColumnCurrent, int key) {
    // The concise interface checks the name whatever the key.
    if (concise)
        return {Role::Material_Name, QLatin1Char('A')};
    if (codeColumnCurrent && (key == Qt::Key_Backspace || key == Qt::Key_Delete))
        return {Role::Bar_No, QLatin1Char('A')};
    return {Role::Material_ID, QLatin1Char('M')};
}

QString DiscountFromUnitPrice(const QString& unitPrice, const QString& referencePrice,
                              const QString& discount) {
    const Money reference = Money::fromText(referencePrice);
    // A zero reference gives no ratio, so the existing discount is only rounded to hundredths. For
    // example, 0.625 is 6250 units: 62 hundredths with exactly half left over, kept at 62 because
    // 62 is even.
    if (reference.isZero())
        return hundredthsText(roundHalfEven(Money::fromText(discount).units(), 100));
    return hundredthsText(
        roundHalfEven(static_cast<__int128>(Money::fromText(unitPrice).units()) * 100, reference.units()));
}

QString UnitPriceFromDiscount(const QString& referencePrice, const QString& discount) {
    return Money::product(referencePrice, discount).shown();
}

// The lines are taken by value and the rewritten copy is returned, so the caller's list is
// unchanged.
CacuResult CacuLines(QList<PaperLine> lines, bool cacuAgio, bool cacuFitPrice) {
    CacuResult result;
    Money amounts;
    Money quantities;
    Money fitPrices;
    int named = 0;
    for (int i = 0; i < lines.size(); ++i) {
        PaperLine& line = lines[i];
        if (!isNamed(line))
            continue;
        // The first failing named line stops the pass. Lines before it are already rewritten and
        // returned, later ones are not, and the totals stay unset.
        if (!TMVars::NumberWithinLimit(line.quantity)) {
            result.badQuantityRow = i;
            result.lines = lines;
            return result;
        }
        // Exactly one of the discount and the unit price is derived from the other on each line.
        if (cacuAgio)
            line.discount = DiscountFromUnitPrice(line.unitPrice, line.referencePrice, line.discount);
        else
            line.unitPrice = UnitPriceFromDiscount(line.referencePrice, line.discount);
        if (cacuFitPrice) {
            // The preferential amount is the reference price minus the unit price, and it is
            // negative when the unit price exceeds the reference.
            const Money fit = Money::fromText(line.referencePrice) - Money::fromText(line.unitPrice);
            line.fitPrice = fit.shown();
            fitPrices += fit;
        }
        const Money amount = Money::product(line.quantity, line.unitPrice);
        line.amount = TMVars::FormatQuantity(amount.toSqlText());
        amounts += amount;
        // Unnamed lines add nothing to any total and are left out of totals.lines.
        quantities += Money::fromText(line.quantity);
        ++named;
    }
    PaperTotals totals;
    totals.numSum = TMVars::FormatQuantity(quantities.toSqlText());
    totals.sumAmt = amounts.shownGrouped();
    if (cacuFitPrice)
        totals.fitPrice = fitPrices.shownGrouped();
    totals.lines = named;
    result.totals = totals;
    result.lines = lines;
    return result;
}

std::optional<QString> DefaultDiscount(const QString& name, const QString& discount,
                                       const QString& totalDiscount) {
    // A discount already entered is kept, and unnamed lines are never filled.
    if (name.trimmed().isEmpty() || !discount.trimmed().isEmpty())
        return std::nullopt;
    const QString total = totalDiscount.trimmed();
    return total.isEmpty() ? QStringLiteral("1.0") : total;
}

TotalDiscountVerdict CheckTotalDiscount(const QString& typed, const QString& agioWord) {
    const QString value = typed.trimmed();
    if (value.isEmpty())
        return {};
    const std::optional<Money> number = Money::parse(value);
    // The text must pass both the limit check and the parse, and either failure gives the same
    // refusal.
    if (!TMVars::NumberWithinLimit(value) || !number)
        return {TotalDiscountVerdict::Refused, QStringLiteral("数字格式输入错误！"), {}};
    // 10000 units is 1.0, so 1.0 itself passes and 1.0001 is refused.
    if (*number > Money::fromUnits(10000))
        return {
            TotalDiscountVerdict::Refused, agioWord + "最大值为1.0，表示不打折！示例：0.8表示打八折。", {}};
    if (*number <= Money())
        return {TotalDiscountVerdict::Refused, agioWord + "值必须>0！示例：0.88表示打八八折。", {}};
    return {TotalDiscountVerdict::Ask, "当前单据的所有" + agioWord + "都将被设置为" + value + "，继续吗？",
            value};
}

bool BizTypeChangeReprices(const QString& fromId, const QString& toId) {
    // The two tests differ only when the change crosses type "1": "1"→"2" re-prices, while "2"→"3"
    // does not, since both sides sell at retail here.
    return (fromId.trimmed() == QLatin1String("1")) != (toId.trimmed() == QLatin1String("1"));
}

bool NeedsRepricing(const QList<PaperLine>& lines) {
    Money sum;
    for (const PaperLine& line : lines)
        if (isNamed(line))
            sum += Money::fromText(line.referencePrice);
    return !sum.isZero();
}

QString RepriceQuestion(const QString& priceTitle, bool wholesale) {
    return priceTitle + (wholesale ? QStringLiteral("将被自动更新为批发价，继续吗？")
                                   : QStringLiteral("将被自动更新为零售价，继续吗？"));
}

} // namespace salesdoc
