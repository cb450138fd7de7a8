/*
 * Drives the settlement table through the report engine's callbacks. prepareSettleList builds one
 * Table and hands it to the layout's before-print, need-data and page-header before-print. start
 * rewinds both row sources, zeroes the sums and looks up the cells. Each feed call then walks the
 * step list and prints one row by rewriting the same five labels' captions and moving the six
 * rules. Service and parts lines stay on their step until their rows run out, adding to the sums
 * that the subtotal and fee rows print. The remark is split into display lines once, on the first
 * remark step reached.
 */
#include "printing/layouts/QRCarFix2/SettleList.h"

#include "core/records/DBVarState.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/text/DisplayFormats.h"
#include "core/text/Money.h"
#include "core/text/NumberText.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/TextLayout.h"
#include "printing/layouts/QRCarFix2/SettleSteps.h"

#include <memory>

namespace printing::layouts {

QStringList settleListFields() {
    return {QStringLiteral("ShouldAmtTotal"), QStringLiteral("RealAmtTotal")};
}

namespace settlelist {

namespace ss = settlesteps;
using TMVars::Money;

// Millimetres to pixels at 96 per inch: 25.4 mm gives 96, and 10 mm gives about 37.8.
double px(double mm) {
    return mm * 96 / 25.4;
}

// A hidden rule stands this far left of the band; the page-header rule
// further still, as its before-print parks it.
constexpr double hiddenRule = -500;
constexpr double parkedHeaderRule = -5000;
// The remark breaks as a default-sized multi-line text box does: 185 pixels.
constexpr double remarkWidth = 185;
// Caps the display-line index a remark step may reach; lines past the cap never print.
constexpr int remarkLines = 4;
// A received amount no larger than this counts as nothing received.
constexpr double nothingReceived = 0.0000006;

QString grouped(Money amount) {
    return TMVars::FormatAmountGrouped(amount.toSqlText());
}

QString quantity(Money number) {
    return TMVars::FormatQuantity(number.toSqlText());
}

// Only the horizontal place and alignment change; the caption and vertical position are left as
// they are.
void put(rpt::Label& cell, const ss::Place& place) {
    cell.left = px(place.leftMm);
    cell.width = px(place.widthMm);
    cell.alignment = place.alignment;
}

// The rate of tax on this unit's bill: two units number their bills each on
// their own, so the number alone may find the other unit's bill.
double taxRate(const QString& billNo) {
    // The first-rows word limits the query to one row. The bill number and the current unit are
    // both quoted into the SQL text.
    const QString sql = QStringLiteral("select") + TSQLLang.FirstRowsWord +
                        QStringLiteral("1 Out_Tax from aOutMemo where OutBase_No=") + db::quote(billNo) +
                        QStringLiteral(" and ComUnit_ID=") + db::quote(TDBVar::state().CurComUnit_ID);
    return TMVars::TextToFloat(TMVars::QueryScalarText(sql));
}

// The remark as its display lines: broken at line ends and where a line is
// wider than the box, in the layout's font.
QStringList displayLines(const rpt::Font& font, const QString& remark) {
    rpt::PageFont measured;
    measured.family = font.family;
    // A font without a point size is measured at 9 points.
    measured.points = font.points > 0 ? font.points : 9;
    measured.bold = font.bold;
    measured.italic = font.italic;
    QStringList lines;
    // Lines wrap at remarkWidth pixels, and only each broken line's text is kept.
    for (const rpt::BrokenLine& line : rpt::breakLines(measured, remarkWidth, remark, true))
        lines << line.text;
    return lines;
}

// Holds one layout's state across the engine's callbacks: the step reached, the running sums, the
// remark and the count of page headers. Every row reuses the same five labels and six rules, whose
// pointers are set at start.
class Table {
  public:
    Table(LayoutFormBase& form, rpt::Report& report, SettleListKind kind)
        : form_(form), report_(report), layout_(ss::layoutOf(kind)), steps_(ss::stepsOf(kind)),
          services_(form.rowsOf(QStringLiteral("QSettle"))),
          parts_(form.rowsOf(QStringLiteral("QSettleMate"))) {
        // Remembers the header rule's designed left, so headerPrints can put it back after start
        // parks it.
        for (const rpt::Band& band : report.bands)
            for (const rpt::Item& item : band.items)
                if (rpt::common(item).name == layout_.headerRule)
                    headerRuleLeft_ = rpt::common(item).left;
    }

    // Before-print: the first step, nothing summed, the header rule hidden.
    void start() {
        SettleLinePhase = 0;
        WorkAmtSum = WorkTimeSum = PartsNumSum = PartsAmtSum = Money();
        remark_.clear();
        remarkSplit_ = false;
        headersPrinted_ = 0;
        // Rewinding both sources lets a later run of the same report start again from the first
        // line.
        services_->first();
        parts_->first();
        // The cell pointers are set here, before any feed call dereferences them.
        findCells();
        report_.find<rpt::Shape>(layout_.headerRule).left = parkedHeaderRule;
    }

    // Need-data: one row a call; a step whose data has run out passes to the
    // next within the same call.
    void feed(bool& more) {
        more = false;
        // The loop ends after one printed row, or once every step has passed or ended; in that
        // case more stays false and the table is done. For example, with no parts rows, PartsLine
        // passes and PartsSubtotal prints in the same call.
        while (std::size_t(SettleLinePhase) < steps_.size()) {
            const ss::Step& step = steps_[std::size_t(SettleLinePhase)];
            clear(step);
            switch (print(step)) {
            case Fed::Printed:
                more = true;
                // Line steps repeat while rows remain. A line step advances only when it returns
                // Passed at the source's end.
                if (step.row != ss::Row::ServiceLine && step.row != ss::Row::PartsLine)
                    ++SettleLinePhase;
                return;
            case Fed::Passed:
                ++SettleLinePhase;
                break;
            case Fed::Ended:
                // Ended skips every remaining step. With an empty remark, RemarkFirst ends the
                // table without printing a row.
                SettleLinePhase = int(steps_.size());
                break;
            }
        }
        // Only the service source is rewound here; the parts source stays at its end until the
        // next start.
        services_->first();
    }

    // The page header's rule closes the table at the top of a continuation
    // page; the first page's header prints above the title.
    void headerPrints(rpt::Band& band) {
        // Counts the page headers placed since start. Page 1 gives 1, and its rule is parked at
        // -5000; page 2 gives 2, and the rule returns to its designed left.
        ++headersPrinted_;
        for (rpt::Item& item : band.items)
            if (rpt::common(item).name == layout_.headerRule)
                rpt::common(item).left = headersPrinted_ > 1 ? headerRuleLeft_ : parkedHeaderRule;
    }

  private:
    // Printed: the step set a row. Passed: the step has nothing, so the next step is tried. Ended:
    // no rows remain at all.
    enum class Fed { Printed, Passed, Ended };

    void findCells() {
        number_ = &report_.find<rpt::Label>(layout_.number);
        name_ = &report_.find<rpt::Label>(layout_.name);
        quantity_ = &report_.find<rpt::Label>(layout_.quantity);
        price_ = &report_.find<rpt::Label>(layout_.price);
        amount_ = &report_.find<rpt::Label>(layout_.amount);
        for (int i = 0; i < ss::ruleCount; ++i)
            rules_[i] = &report_.find<rpt::Shape>(layout_.rules[i]);
    }

    // Every cell empty, the number and name cells where the step has them,
    // the step's rules shown and the others moved off.
    void clear(const ss::Step& step) {
        // Only the number and name cells are moved per step; the quantity, price and amount cells
        // keep their designed places.
        for (rpt::Label* cell : {number_, name_, quantity_, price_, amount_})
            cell->caption.clear();
        put(*number_, step.number);
        put(*name_, step.name);
        for (int i = 0; i < ss::ruleCount; ++i)
            rules_[i]->left = (step.rules & (1u << i)) ? px(layout_.rulesMm[std::size_t(i)]) : hiddenRule;
    }

    Fed print(const ss::Step& step) {
        switch (step.row) {
        case ss::Row::ServiceLine:
            return serviceLine();
        case ss::Row::ServiceSubtotal:
            name_->caption = QStringLiteral("小    计：");
            amount_->caption = grouped(WorkAmtSum);
            // In the hours layout, the price column carries the summed work hours.
            if (!layout_.workTime.isEmpty())
                price_->caption = quantity(WorkTimeSum);
            return Fed::Printed;
        case ss::Row::PartsHeading:
            name_->caption = QStringLiteral("配  件  明  细");
            return Fed::Printed;
        case ss::Row::PartsHeads:
            number_->caption = QStringLiteral("序号");
            name_->caption = QStringLiteral("配  件  名  称");
            quantity_->caption = QStringLiteral("数量  ");
            price_->caption = QStringLiteral("单 价      ");
            amount_->caption = QStringLiteral("金 额       ");
            return Fed::Printed;
        case ss::Row::PartsLine:
            return partsLine();
        case ss::Row::PartsSubtotal:
            name_->caption = QStringLiteral("小    计：");
            quantity_->caption = quantity(PartsNumSum);
            amount_->caption = grouped(PartsAmtSum);
            return Fed::Printed;
        case ss::Row::SettleHeading:
            name_->caption = settleHeading();
            return Fed::Printed;
        case ss::Row::WorkFees:
            fees(QStringLiteral("应收工费： "), QStringLiteral("实收工费： "), WorkAmtSum);
            return Fed::Printed;
        case ss::Row::PartsFees:
            fees(QStringLiteral("应收材料： "), QStringLiteral("实收材料： "), PartsAmtSum);
            return Fed::Printed;
        case ss::Row::BillTotals:
            // The totals come from the form's fields, not from the sums of the lines printed.
            number_->caption = QStringLiteral("应收合计： ") + grouped(amountField("ShouldAmtTotal"));
            name_->caption = QStringLiteral("实收合计： ") + grouped(amountField("RealAmtTotal"));
            return Fed::Printed;
        case ss::Row::RemarkFirst:
        case ss::Row::RemarkMore:
            return remarkLine(step);
        }
        return Fed::Passed;
    }

    Fed serviceLine() {
        if (services_->eof())
            return Fed::Passed;
        const rpt::DataSource& row = *services_;
        // Numbering follows each source's own row, so the first parts line is 1 again.
        number_->caption = QString::number(row.currentRow() + 1);
        name_->caption = row.text(QStringLiteral("Material_Name")).trimmed();
        amount_->caption = TMVars::FormatAmountGrouped(row.value(layout_.serviceFee));
        // The sum adds the same column value that the amount cell shows.
        WorkAmtSum += moneyOf(row.value(layout_.serviceFee));
        if (!layout_.workTime.isEmpty()) {
            price_->caption = row.text(layout_.workTime);
            WorkTimeSum += moneyOf(row.value(layout_.workTime));
        }
        // The remark is the settlement's, on every service line alike: the
        // last one read is the one printed.
        remark_ = row.text(QStringLiteral("Settle_Remark")).trimmed();
        services_->next();
        return Fed::Printed;
    }

    Fed partsLine() {
        if (parts_->eof())
            return Fed::Passed;
        const rpt::DataSource& row = *parts_;
        number_->caption = QString::number(row.currentRow() + 1);
        name_->caption = row.text(QStringLiteral("Material_Name")).trimmed();
        const QVariant number = row.value(layout_.partsQuantity);
        // Only the Small layout formats the quantity; the others print the column text as stored.
        quantity_->caption = layout_.quantityShown == ss::Shown::Quantity ? TMVars::FormatQuantity(number)
                                                                          : row.text(layout_.partsQuantity);
        const QVariant price = row.value(layout_.partsPrice);
        // The Small layout uses the plain amount format; the others group the price.
        price_->caption = layout_.priceShown == ss::Shown::Amount ? TMVars::FormatAmount(price)
                                                                  : TMVars::FormatAmountGrouped(price);
        amount_->caption = TMVars::FormatAmountGrouped(row.value(layout_.partsAmount));
        PartsNumSum += moneyOf(number);
        PartsAmtSum += moneyOf(row.value(layout_.partsAmount));
        parts_->next();
        return Fed::Printed;
    }

    QString settleHeading() const {
        const QString heading = QStringLiteral("    结  算");
        // The bill number is read from the caption of the layout's bill label. A rate of 0 or less
        // prints the bare heading; a rate of 13 prints after it as a quantity followed by "%".
        const double rate = taxRate(itemCaption(report_, layout_.billNo));
        if (rate <= 0)
            return heading;
        return heading + QStringLiteral("                   税率：") +
               TMVars::FormatQuantity(Money::fromDouble(rate).toSqlText()) + QStringLiteral("%");
    }

    // Receivable, then received: nothing received leaves the sum at 0 from
    // this row on.
    void fees(const QString& receivable, const QString& receivedWord, Money& sum) {
        // The receivable cell is written before the sum may be zeroed. With RealAmtTotal at
        // 0.0000006 or less, it still shows the summed fee while the received cell shows 0.
        number_->caption = receivable + grouped(sum);
        if (form_.field(QStringLiteral("RealAmtTotal")).toDouble() <= nothingReceived)
            sum = Money();
        name_->caption = receivedWord + grouped(sum);
    }

    Money amountField(const char* field) const {
        return Money::fromDouble(form_.field(QLatin1String(field)).toDouble());
    }

    Fed remarkLine(const ss::Step& step) {
        if (!remarkSplit_) {
            remarkSplit_ = true;
            // Split once per run; start clears the flag. An empty remark gives no lines, so
            // RemarkFirst ends the table.
            remarkLines_ = remark_.isEmpty() ? QStringList() : displayLines(report_.font, remark_);
        }
        if (step.row == ss::Row::RemarkFirst) {
            if (remarkLines_.isEmpty())
                return Fed::Ended;
            number_->caption = QStringLiteral("说明(提醒):") + remarkLines_.first();
            return Fed::Printed;
        }
        // A RemarkMore step ends the table at an index past the lines or at the cap, or at an
        // empty display line. For example, with 2 lines, index 1 prints and index 2 ends.
        if (step.remarkLine >= std::min(int(remarkLines_.size()), remarkLines) ||
            remarkLines_.at(step.remarkLine).isEmpty())
            return Fed::Ended;
        number_->caption = remarkLines_.at(step.remarkLine);
        return Fed::Printed;
    }

    LayoutFormBase& form_;
    rpt::Report& report_;
    // References to function-static data from layoutOf and stepsOf, so they outlive the table.
    const ss::Layout& layout_;
    const std::vector<ss::Step>& steps_;
    std::shared_ptr<rpt::DataSource> services_;
    std::shared_ptr<rpt::DataSource> parts_;
    double headerRuleLeft_ = 0;

    // The table's fields: the step, and the sums of the lines printed.
    int SettleLinePhase = 0;
    Money WorkAmtSum;
    Money WorkTimeSum;
    Money PartsNumSum;
    Money PartsAmtSum;
    QString remark_;
    QStringList remarkLines_;
    // Reset by start, so each run splits the remark it read.
    bool remarkSplit_ = false;
    int headersPrinted_ = 0;

    // Null until start's findCells runs.
    rpt::Label* number_ = nullptr;
    rpt::Label* name_ = nullptr;
    rpt::Label* quantity_ = nullptr;
    rpt::Label* price_ = nullptr;
    rpt::Label* amount_ = nullptr;
    // Indexed by a Rule's bit position, in the same order as layout_.rules and rulesMm.
    rpt::Shape* rules_[ss::ruleCount] = {};
};

} // namespace settlelist

void prepareSettleList(LayoutFormBase& form, rpt::Report& report, SettleListKind kind) {
    // Each of the three callbacks holds a shared owner, so the table lives as long as any of them.
    auto table = std::make_shared<settlelist::Table>(form, report, kind);
    // The steps move the cells and rules from row to row.
    report.itemsStayAsPlaced = true;
    report.beforePrint = [table] { table->start(); };
    report.needData = [table](bool& more) { table->feed(more); };
    // Without a page header band, headerPrints never runs and the rule stays where start parked
    // it.
    if (rpt::Band* header = report.band(rpt::BandKind::PageHeader))
        header->beforePrint = [table](rpt::Band& band, bool&) { table->headerPrints(band); };
}

} // namespace printing::layouts
