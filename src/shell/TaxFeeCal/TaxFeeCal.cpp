/*
 * Builds the calculator window from four group boxes, each pairing typed amount fields with
 * read-only result fields. A change to any input's text, or to the rate combo's text, reaches a
 * handler through ui::guarded. The handler parses the amount with typedAmount, calls the matching
 * formula in shell, and writes the results in grouped amount format. It clears them instead when
 * the input holds no number. The handlers share nothing but the widgets, so they can run in any
 * order.
 */
#include "shell/TaxFeeCal/TaxFeeCal.h"

#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/text/DisplayFormats.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "shell/TaxFeeCal/TaxFeeCalSql.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include <optional>

namespace {

// The typed amount; nothing when the field is empty or holds no number.
std::optional<double> typedAmount(const TSMEdit* edit) {
    bool isNumber = false;
    const double value = edit->text().trimmed().toDouble(&isNumber);
    return isNumber ? std::optional<double>(value) : std::nullopt;
}

// Every result field is filled through this one function, so all of them share the grouped amount
// format.
QString taxFeeText(double value) {
    return TMVars::FormatAmountGrouped(value);
}

} // namespace

TTaxFeeCal_F::TTaxFeeCal_F(QWidget* parent) : ChildForm(QStringLiteral("TaxFeeCal_F"), parent) {
    // The window stays above other windows. There is no maximize hint, and the size is fixed just
    // below.
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("税费计算器"));
    setFixedSize(330, 470);
    // A scratch slot for ui::make only. Each new caption label overwrites it, and it is never read
    // afterwards.
    QLabel* label = nullptr;
    ui::place(this, {
                        {"gbFix", ui::make<QGroupBox>(gbFix), {}, {8, 8, 314, 60}},
                        {"gbEarn", ui::make<QGroupBox>(gbEarn), {}, {8, 74, 314, 150}},
                        {"gbWage", ui::make<QGroupBox>(gbWage), {}, {8, 230, 314, 60}},
                        {"gbWeal", ui::make<QGroupBox>(gbWeal), {}, {8, 296, 314, 126}},
                        {"btnExit", ui::make<TSMBitBtn>(btnExit), "返回&X", {125, 432, 80, 27}},
                    });
    gbFix->setTitle(QStringLiteral("固定资产折旧"));
    gbEarn->setTitle(QStringLiteral("营业税"));
    gbWage->setTitle(QStringLiteral("个人所得税"));
    gbWeal->setTitle(QStringLiteral("福利费"));
    // Positions in this and the following ui::place calls are relative to the group box, not the
    // window.
    ui::place(gbFix, {
                         {"lFixAmt", ui::make<QLabel>(label), "固定资产", {8, 26, 60, 20}},
                         {"eFixAmt", ui::make<TSMEdit>(eFixAmt), {}, {68, 24, 90, 23}},
                         {"lDepreciaAmt", ui::make<QLabel>(label), "折旧", {166, 26, 50, 20}},
                         {"eDepreciaAmt", ui::make<QLineEdit>(eDepreciaAmt), {}, {216, 24, 90, 23}},
                     });
    ui::place(gbEarn, {
                          {"lEarnAmt", ui::make<QLabel>(label), "营业收入", {8, 26, 60, 20}},
                          {"eEarnAmt", ui::make<TSMEdit>(eEarnAmt), {}, {68, 24, 90, 23}},
                          {"lcess", ui::make<QLabel>(label), "适用税率", {166, 26, 50, 20}},
                          {"ecess", ui::make<QComboBox>(ecess), {}, {216, 24, 60, 23}},
                          {"lPercent", ui::make<QLabel>(label), "%", {282, 26, 20, 20}},
                          {"lSaleTax", ui::make<QLabel>(label), "营业税", {8, 58, 60, 20}},
                          {"eSaleTax", ui::make<QLineEdit>(eSaleTax), {}, {68, 56, 90, 23}},
                          {"lCityTax", ui::make<QLabel>(label), "城建税", {166, 58, 50, 20}},
                          {"eCityTax", ui::make<QLineEdit>(eCityTax), {}, {216, 56, 90, 23}},
                          {"lEduFee", ui::make<QLabel>(label), "教育费附加", {8, 90, 60, 20}},
                          {"eEduFee", ui::make<QLineEdit>(eEduFee), {}, {68, 88, 90, 23}},
                          {"lEarnTaxSun", ui::make<QLabel>(label), "税费合计", {166, 90, 50, 20}},
                          {"eEarnTaxSun", ui::make<QLineEdit>(eEarnTaxSun), {}, {216, 88, 90, 23}},
                      });
    ui::place(gbWage, {
                          {"lWageAmt", ui::make<QLabel>(label), "工资", {8, 26, 60, 20}},
                          {"eWageAmt", ui::make<TSMEdit>(eWageAmt), {}, {68, 24, 90, 23}},
                          {"lSingleTax", ui::make<QLabel>(label), "个税", {166, 26, 50, 20}},
                          {"eSingleTax", ui::make<QLineEdit>(eSingleTax), {}, {216, 24, 90, 23}},
                      });
    ui::place(gbWeal, {
                          {"lTotalWage", ui::make<QLabel>(label), "工资总额", {8, 26, 60, 20}},
                          {"eTotalWage", ui::make<TSMEdit>(eTotalWage), {}, {68, 24, 90, 23}},
                          {"lWealFee", ui::make<QLabel>(label), "应付福利费", {166, 26, 50, 20}},
                          {"eWealFee", ui::make<QLineEdit>(eWealFee), {}, {216, 24, 90, 23}},
                          {"lTeachFee", ui::make<QLabel>(label), "教育经费", {8, 58, 60, 20}},
                          {"eTeachFee", ui::make<QLineEdit>(eTeachFee), {}, {68, 56, 90, 23}},
                          {"lWageFeeSum", ui::make<QLabel>(label), "费用合计", {166, 58, 50, 20}},
                          {"eWageFeeSum", ui::make<QLineEdit>(eWageFeeSum), {}, {216, 56, 90, 23}},
                      });
    // The rate is read back as a number by eEarnAmtChange, so every item must parse. The default
    // is 5 percent.
    ecess->addItems({QStringLiteral("3"), QStringLiteral("5")});
    ecess->setCurrentText(QStringLiteral("5"));
    // The four typed inputs are limited to 15 characters and take number keys only.
    for (TSMEdit* input : {eFixAmt, eEarnAmt, eWageAmt, eTotalWage}) {
        input->MaxLength = 15;
        TMVars::SetNumberKeys(input);
    }
    // Results are read-only, so the handlers are their only writers.
    for (QLineEdit* result : {eDepreciaAmt, eSaleTax, eCityTax, eEduFee, eEarnTaxSun, eSingleTax, eWealFee,
                              eTeachFee, eWageFeeSum})
        result->setReadOnly(true);
    // Keeps the exit button from becoming an auto-default button, which in a dialog would let
    // Enter press it.
    btnExit->setAutoDefault(false);

    // Binds an edit's textChanged to a member handler through its pointer, and each call runs
    // inside ui::guarded.
    const auto onChange = [this](QLineEdit* edit, void (TTaxFeeCal_F::*handler)()) {
        connect(edit, &QLineEdit::textChanged, this,
                [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    onChange(eFixAmt, &TTaxFeeCal_F::eFixAmtChange);
    onChange(eEarnAmt, &TTaxFeeCal_F::eEarnAmtChange);
    onChange(eWageAmt, &TTaxFeeCal_F::eWageAmtChange);
    onChange(eTotalWage, &TTaxFeeCal_F::eTotalWageChange);
    // A rate change recomputes the business taxes with whatever revenue is currently typed.
    connect(ecess, &QComboBox::currentTextChanged, this,
            [this] { ui::guarded([this] { eEarnAmtChange(); }); });
    connect(btnExit, &QPushButton::clicked, this, &QWidget::close);
}

void TTaxFeeCal_F::eFixAmtChange() {
    const std::optional<double> amount = typedAmount(eFixAmt);
    // Example: 120000 gives 120000 × 0.95 / 60 = 1900.
    eDepreciaAmt->setText(amount ? taxFeeText(shell::MonthlyDepreciation(*amount)) : QString());
}

// The revenue and the rate both change the four results.
void TTaxFeeCal_F::eEarnAmtChange() {
    const std::optional<double> revenue = typedAmount(eEarnAmt);
    bool hasRate = false;
    // The same ok-flag check as typedAmount, applied to the combo text.
    const double rate = ecess->currentText().trimmed().toDouble(&hasRate);
    QLineEdit* const results[] = {eSaleTax, eCityTax, eEduFee, eEarnTaxSun};
    // Either an unusable revenue or an unusable rate clears all four results together, so no stale
    // tax is left beside a new input.
    if (!revenue || !hasRate) {
        for (QLineEdit* result : results)
            result->clear();
        return;
    }
    // Example: revenue 10000 at rate 5 gives business tax 500, city tax 25, education fee 15 and
    // total 540.
    const shell::BusinessTaxes taxes = shell::BusinessTax(*revenue, rate);
    const double values[] = {taxes.saleTax, taxes.cityTax, taxes.eduFee, taxes.total};
    // results and values are listed in the same order, so index i pairs each field with its
    // figure.
    for (int i = 0; i < 4; ++i)
        results[i]->setText(taxFeeText(values[i]));
}

void TTaxFeeCal_F::eWageAmtChange() {
    const std::optional<double> wage = typedAmount(eWageAmt);
    // No tax due also yields nothing, so the field is empty. For example, a wage of 2000 shows
    // empty, while 3000 shows 1000 × 0.10 − 25 = 75.
    const std::optional<double> tax = wage ? shell::PersonalIncomeTax(*wage) : std::nullopt;
    eSingleTax->setText(tax ? taxFeeText(*tax) : QString());
}

void TTaxFeeCal_F::eTotalWageChange() {
    const std::optional<double> wages = typedAmount(eTotalWage);
    QLineEdit* const results[] = {eWealFee, eTeachFee, eWageFeeSum};
    // A non-numeric total clears all three fee fields.
    if (!wages) {
        for (QLineEdit* result : results)
            result->clear();
        return;
    }
    // Example: wages of 10000 give a welfare fee of 1400, an education fund of 150 and a sum of
    // 1550.
    const shell::WelfareFees fees = shell::Welfare(*wages);
    const double values[] = {fees.wealFee, fees.teachFee, fees.sum};
    for (int i = 0; i < 3; ++i)
        results[i]->setText(taxFeeText(values[i]));
}
