#pragma once

#include <QString>
#include <QtGlobal>

#include <compare>
#include <optional>

namespace TMVars {

// An amount of money held exactly, as a count of ten-thousandths, so that
// sums and differences of amounts never drift: three lines of 0.1, 0.2 and
// 0.3 total 0.60, and a total stored as text reads back as it was shown.
class Money {
  public:
    Money() = default;

    static Money fromUnits(qint64 tenThousandths);
    // Typed text under NormalizeNumberText's rules: thousands separators
    // dropped; blank, "-" and "." are 0; empty when the text is no number.
    // Digits past the fourth decimal are rounded half away from zero.
    static std::optional<Money> parse(const QString& text);
    // As parse, with unreadable text read as 0 (the lenient reading of a
    // grid cell).
    static Money fromText(const QString& text);
    // A database value: the double rounded to four decimals in decimal
    // (formatFloat's rounding); 0 for a value that is not finite.
    static Money fromDouble(double value);
    // The exact product of two decimal texts (each read as fromText reads
    // it), rounded half away from zero to the money decimals: quantity ×
    // price, or a price × discount. 3 × 3.335 gives 10.01.
    static Money product(const QString& factor, const QString& otherFactor);

    // The money decimals of AmtDigitNum: 2 by default, 3 or 4 when set.
    static int decimals();

    qint64 units() const { return units_; }
    double toDouble() const;
    bool isZero() const { return units_ == 0; }
    // The exact decimal without trailing zeros: "12.5", "-0.07", "0".
    QString toSqlText() const;
    // Through the money formats of TMVars: "#####0.00" and "###,##0.00"
    // (with AmtDigitNum's decimals; blank for 0 when ZeroAmtToNull is "Y").
    QString shown() const;
    QString shownGrouped() const;

    Money operator-() const { return fromUnits(-units_); }
    Money& operator+=(Money other);
    Money& operator-=(Money other);
    friend Money operator+(Money a, Money b) { return a += b; }
    friend Money operator-(Money a, Money b) { return a -= b; }
    friend bool operator==(Money a, Money b) = default;
    friend std::strong_ordering operator<=>(Money a, Money b) = default;

  private:
    qint64 units_ = 0;
};

} // namespace TMVars
