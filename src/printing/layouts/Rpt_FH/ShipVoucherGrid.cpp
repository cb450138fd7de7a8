// The shipping voucher (QuickRep_FHPZ): one voucher block per goods line,
// built at run time, then the summary copy.

#include "printing/layouts/Rpt_FH/Rpt_FH.h"

#include "core/records/DBVarState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/text/ChineseCapitals.h"
#include "core/text/DisplayFormats.h"
#include "platform/rpt/DataSource.h"
#include "platform/text/Gbk.h"
#include "printing/layouts/Rpt_FH/ShipVoucherBlock.h"
#include "printing/routines/OutPrints/OutPrintsSql.h"

#include <QDateTime>
#include <QDebug>

namespace shipvouchergrid {

namespace sv = printing::layouts::shipvoucher;
using TMVars::Money;

// BuildShipVoucherGrid looks up this report and then this band by name; if the band is missing,
// the voucher gets no block and a warning is logged.
const QString voucherName = QStringLiteral("QuickRep_FHPZ");
const QString detailBand = QStringLiteral("DetailBandFHPZ");
// Where a rule the summary copy does not use waits.
constexpr double outOfSight = -5000;

// Returns the first band whose name matches, as a pointer to the element inside report.bands, or
// nullptr when no band matches.
rpt::Band* bandNamed(rpt::Report& report, const QString& name) {
    for (rpt::Band& band : report.bands)
        if (band.name == name)
            return &band;
    return nullptr;
}

// Copies only the box and the alignment, so the height set in AddShipVoucherLabel (26 for the
// title, 20 for the others) and the font survive every re-placement.
void placeLabel(rpt::Label& label, const sv::LabelPlace& place) {
    label.left = place.left;
    label.top = place.top;
    label.width = place.width;
    label.alignment = place.alignment;
}

// The place gives the line itself, while the shape is a box 1 pixel thick, so the box is centred
// on the line: a vertical rule at x 100 gets left 99.5, and a horizontal one at y 85 gets top
// 84.5.
void placeRule(rpt::Shape& rule, const sv::RulePlace& place) {
    if (place.kind == sv::RuleKind::Vertical) {
        rule.left = place.x - rule.width / 2;
        rule.top = place.y;
    } else {
        rule.left = place.x;
        rule.top = place.y - rule.height / 2;
    }
}

double voucherPoints(bool bigFont) {
    return bigFont ? sv::bigVoucherPoints : sv::voucherPoints;
}

// `index` is the 1-based label number. The batch label gets the voucher size here and is resized
// line by line in fillVoucherLine.
double designPoints(int index, bool bigFont) {
    if (index == sv::Title)
        return sv::titlePoints;
    if (index == sv::Validity)
        return sv::smallPoints;
    return voucherPoints(bigFont);
}

// A date kept with a time of day of midnight prints as the date alone.
QString dateText(const rpt::DataSource& row, const QString& column) {
    // Only a QDateTime value whose time is exactly midnight is reformatted. Any other value,
    // including a date with a time of day, prints as the source's own text.
    const QVariant value = row.value(column);
    if (value.typeId() == QMetaType::QDateTime && value.toDateTime().time() == QTime(0, 0))
        return value.toDateTime().date().toString(QStringLiteral("yyyy-MM-dd"));
    return row.text(column).trimmed();
}

QString trimmed(const rpt::DataSource& row, const char* column) {
    return row.text(QLatin1String(column)).trimmed();
}

QString codeText(const rpt::DataSource& row) {
    // The self-defined number column replaces the goods word and Material_ID when PrnSelfDefNo is
    // on.
    if (isOn(TSysPara.PrnSelfDefNo))
        return "  编  号     " + trimmed(row, "SelfDef_No");
    return TSysPara.GoodsWord + "编号  " + trimmed(row, "Material_ID");
}

// The discount as a percentage: 0.9 prints "90%".
QString discountText(const rpt::DataSource& row) {
    const Money percent = Money::product(row.text(QStringLiteral("Out_Agio")), QStringLiteral("100"));
    return "扣率    " + TMVars::FormatQuantity(percent.toSqlText()) + "%";
}

} // namespace shipvouchergrid

void TRpt_FH_F::prepareShipVoucher(rpt::Report& report) {
    // The summary copy rearranges the block's labels and rules for the last
    // band; every earlier band prints its block as it stood.
    report.itemsStayAsPlaced = true;
    // QuickRep_FHPZNeedData sets `more` to true once for each goods line and once more for the
    // summary copy. On later calls it leaves `more` as it found it.
    printing::layouts::chainBeforePrint(report, [this] { QuickRep_FHPZBeforePrint(); });
    report.needData = [this](bool& more) { QuickRep_FHPZNeedData(more); };
}

void TRpt_FH_F::BuildShipVoucherGrid() {
    namespace sv = printing::layouts::shipvoucher;
    // The counter has to be 1 before any rule is added, because each rule takes its name and its
    // place from it. The counter and the row cursor are reset on every call, but the items are
    // built only once.
    GridRuleCount = 1;
    outRows_->first();
    if (!GridLabels.empty())
        return;
    rpt::Report& voucher = report(shipvouchergrid::voucherName);
    rpt::Band* detail = shipvouchergrid::bandNamed(voucher, shipvouchergrid::detailBand);
    if (!detail) {
        qWarning().noquote() << "QuickRep_FHPZ: no detail band" << shipvouchergrid::detailBand;
        return;
    }
    // The block's items are kept by address: the band must not move them
    // while they are added.
    detail->items.reserve(detail->items.size() + sv::labelCount + sv::ruleCount);
    // Because blockLabels lists labels 1 to 33 in order, GridLabels[i] is label i + 1. Every
    // `index - 1` lookup below depends on this.
    for (const sv::LabelPlace& label : sv::blockLabels())
        AddShipVoucherLabel(*detail, label.index);
    for (const sv::RulePlace& rule : sv::blockRules())
        AddShipVoucherRule(*detail, rule.kind == sv::RuleKind::Vertical);
}

void TRpt_FH_F::AddShipVoucherLabel(rpt::Band& detail, int index) {
    namespace sv = printing::layouts::shipvoucher;
    rpt::Label label;
    label.name = QStringLiteral("VoucherLabel") + QString::number(index);
    label.height = index == sv::Title ? sv::titleHeight : sv::labelHeight;
    label.transparent = true;
    // Each label gets its own copy of the band's font, so the point changes in
    // QuickRep_FHPZBeforePrint and fillVoucherLine touch only that label.
    label.parentFont = false;
    label.font = detail.font;
    shipvouchergrid::placeLabel(label, sv::blockLabels()[std::size_t(index - 1)]);
    // The stored address stays valid only because BuildShipVoucherGrid reserved room for all 86
    // items before the first one was added.
    GridLabels.push_back(&std::get<rpt::Label>(detail.items.emplace_back(std::move(label))));
}

void TRpt_FH_F::AddShipVoucherRule(rpt::Band& detail, bool vertical) {
    namespace sv = printing::layouts::shipvoucher;
    rpt::Shape rule;
    rule.name = QStringLiteral("VoucherRule") + QString::number(GridRuleCount);
    rule.kind = vertical ? rpt::ShapeKind::VerticalLine : rpt::ShapeKind::HorizontalLine;
    // A vertical rule is a 1 × 30 box, and a horizontal one is 700 × 1.
    rule.width = vertical ? 1 : sv::ruleLength;
    rule.height = vertical ? sv::ruleHeight : 1;
    rule.pen.width = 1;
    shipvouchergrid::placeRule(rule, sv::blockRules()[std::size_t(GridRuleCount - 1)]);
    GridRules.push_back(&std::get<rpt::Shape>(detail.items.emplace_back(std::move(rule))));
    // After the 53 rules the counter stands at 54, one past the last rule.
    ++GridRuleCount;
}

void TRpt_FH_F::QuickRep_FHPZBeforePrint() {
    namespace sv = printing::layouts::shipvoucher;
    // A second layout pass must print the same pages: the sums start again
    // and the summary copy's moves are undone.
    VoucherCallCount = 0;
    VoucherSumAmt = {};
    VoucherSumJob = {};
    VoucherSumRetail = {};
    outRows_->first();
    const bool bigFont = field(QStringLiteral("BigFont")).toBool();
    // Labels and rules go back to their block places and design sizes, because the previous pass's
    // summary copy may have moved them or changed their points.
    for (std::size_t i = 0; i < GridLabels.size(); ++i) {
        shipvouchergrid::placeLabel(*GridLabels[i], sv::blockLabels()[i]);
        GridLabels[i]->font.points = shipvouchergrid::designPoints(int(i) + 1, bigFont);
    }
    for (std::size_t i = 0; i < GridRules.size(); ++i)
        shipvouchergrid::placeRule(*GridRules[i], sv::blockRules()[i]);
    // The counter is left one past the last rule, as it stands after building; fillSummaryCopy
    // counts from 1 again.
    GridRuleCount = int(GridRules.size()) + 1;
    // The company row (column 0 the telephone, column 1 the address) is queried only when the
    // block exists. QStringList::value gives an empty text for a missing column.
    voucherCompany_ = GridLabels.empty()
                          ? QStringList()
                          : TMVars::QueryRow(printing::OutComUnitSql(TDBVar::state().CurComUnit_ID));
}

void TRpt_FH_F::QuickRep_FHPZNeedData(bool& more) {
    // Call n prints row n, because each line advances the cursor afterwards. With 3 rows, calls 1
    // to 3 print lines, call 4 prints the summary copy, and call 5 leaves `more` untouched. The
    // count also serves as the voucher number.
    ++VoucherCallCount;
    if (GridLabels.empty())
        return;
    const int lines = outRows_->rowCount();
    if (VoucherCallCount <= lines) {
        fillVoucherLine();
        outRows_->next();
        more = true;
    } else if (VoucherCallCount == lines + 1) {
        fillSummaryCopy();
        more = true;
    }
}

void TRpt_FH_F::fillVoucherLine() {
    namespace sv = printing::layouts::shipvoucher;
    using shipvouchergrid::trimmed;
    const rpt::DataSource& row = *outRows_;
    // `index` is the label number, 1 to 33.
    const auto set = [this](int index, const QString& text) {
        GridLabels[std::size_t(index - 1)]->caption = text;
    };

    set(sv::Title, TDBVar::state().CurComUnit_Name + "发货凭证");
    set(sv::Client, "购货单位：" + trimmed(row, "Client_Name"));
    set(sv::ClientId, "购货单位编号：" + trimmed(row, "Client_ID2"));
    set(sv::DateAndNumber, "开单日期：" + shipvouchergrid::dateText(row, QStringLiteral("PerOut_Date")) +
                               "     凭证号：" + QString::number(VoucherCallCount));
    set(sv::BillNo, "出库单号：" + trimmed(row, "OutBase_No"));
    set(sv::Code, shipvouchergrid::codeText(row));
    set(sv::Name, "品   名    " + trimmed(row, "Material_Name"));
    set(sv::Pattern, "规格    " + trimmed(row, "Material_Pattern"));
    const QString batch = "生产批号  " + trimmed(row, "Batch_No");
    set(sv::Batch, batch);
    // The length is measured on the caption as set, prefix included. At most 10 GBK bytes keeps
    // the voucher size for the current BigFont setting.
    GridLabels[sv::Batch - 1]->font.points =
        text::gbkLength(batch) > sv::batchBytesAbove
            ? sv::smallPoints
            : shipvouchergrid::voucherPoints(field(QStringLiteral("BigFont")).toBool());
    set(sv::Validity, "有效期  " + shipvouchergrid::dateText(row, QStringLiteral("Valid_Date")));
    set(sv::Producer, "生产厂家    " + trimmed(row, "Create_Addr"));
    set(sv::Approval, "批准文号    " + trimmed(row, "Authorize_No"));
    set(sv::Quantity, TMVars::FormatQuantity(row.value(QStringLiteral("PerOut_Num"))));
    set(sv::Unit, trimmed(row, "MaterialUnit_Name"));
    set(sv::DosageForm, trimmed(row, "ReagentType_Name"));
    set(sv::Discount, shipvouchergrid::discountText(row));
    set(sv::PackNum, "包装数量    " + trimmed(row, "Pack_Num"));
    set(sv::Seller, TSysPara.SellerTitle + "：" + trimmed(row, "Co_Seller"));
    set(sv::Sender, QStringLiteral("发货："));
    set(sv::Checker, QStringLiteral("复核人："));
    set(sv::ReportMaker, "制单：" + field(QStringLiteral("VoucherRptMan")).toString());
    set(sv::Receiver, QStringLiteral("收货人："));
    set(sv::CompanyAddress, "地址：" + voucherCompany_.value(1));
    set(sv::CompanyTel, "联系电话：" + voucherCompany_.value(0));
    set(sv::FigureTitles, QString::fromUtf8(sv::figureTitles));

    // The labels are reused from band to band, so the price labels are blanked first. Otherwise a
    // NoPrice line would show the previous line's figures.
    for (int index : {sv::JobPrice, sv::RetailPrice, sv::UnitPrice, sv::Amount, sv::JobTotal, sv::RetailTotal,
                      sv::Difference, sv::Capitals})
        set(index, QString());
    // With NoPrice the return also skips the sums, so the summary copy's totals stay at zero.
    if (TPrnInfor.NoPrice)
        return;
    const QString quantity = row.text(QStringLiteral("PerOut_Num"));
    // For example, quantity 10 at RefPrice 2.50 gives a retail total of 25.00; with CurOut_Amt
    // 20.00, the difference prints 5.00.
    const TMVars::Money retailTotal = TMVars::Money::product(quantity, row.text(QStringLiteral("RefPrice")));
    const TMVars::Money amount = printing::layouts::moneyOf(row.value(QStringLiteral("CurOut_Amt")));
    set(sv::JobPrice, "批 发 价    " + TMVars::FormatAmountGrouped(row.value(QStringLiteral("Job_Price"))));
    set(sv::RetailPrice, "零售价  " + TMVars::FormatAmountGrouped(row.value(QStringLiteral("RefPrice"))));
    set(sv::UnitPrice, TMVars::FormatAmount(row.value(QStringLiteral("Out_UnitPrice"))));
    set(sv::Amount, TMVars::FormatAmount(row.value(QStringLiteral("CurOut_Amt"))));
    set(sv::JobTotal, TMVars::Money::product(quantity, row.text(QStringLiteral("Job_Price"))).shown());
    set(sv::RetailTotal, retailTotal.shown());
    set(sv::Difference, (retailTotal - amount).shown());
    set(sv::Capitals,
        "  大写（金额）  " + TMVars::AmountInChineseCapitals(row.value(QStringLiteral("CurOut_Amt"))));
    // The sums are of the figures as printed.
    const auto printed = [this](int index) {
        // Reads back the caption just set, so a sum adds the figures after their display rounding.
        return TMVars::Money::fromText(GridLabels[std::size_t(index - 1)]->caption);
    };
    VoucherSumAmt += printed(sv::Amount);
    VoucherSumJob += printed(sv::JobTotal);
    VoucherSumRetail += printed(sv::RetailTotal);
}

void TRpt_FH_F::fillSummaryCopy() {
    namespace sv = printing::layouts::shipvoucher;
    const int lines = outRows_->rowCount();
    // Every caption is cleared so that a label the summary copy does not set prints blank.
    for (rpt::Label* label : GridLabels)
        label->caption.clear();
    for (rpt::Shape* rule : GridRules)
        rule->left = shipvouchergrid::outOfSight;
    GridRuleCount = 1;
    for (const sv::RulePlace& place : sv::summaryRules())
        shipvouchergrid::placeRule(*GridRules[std::size_t(GridRuleCount++ - 1)], place);
    for (const sv::LabelPlace& place : sv::summaryLabels())
        shipvouchergrid::placeLabel(*GridLabels[std::size_t(place.index - 1)], place);
    // Label 9 may still carry the last line's small batch size, so it takes label 8's points and
    // the three sums print alike.
    GridLabels[sv::SumRetail - 1]->font.points = GridLabels[sv::SumJob - 1]->font.points;

    const auto set = [this](int index, const QString& text) {
        GridLabels[std::size_t(index - 1)]->caption = text;
    };
    // The bill's date and client are the same on every line.
    outRows_->first();
    set(sv::SummaryTitle, TDBVar::state().CurComUnit_Name + "汇总联");
    set(sv::PurchaseDate,
        "   购货日期：" + shipvouchergrid::dateText(*outRows_, QStringLiteral("PerOut_Date")));
    set(sv::SummaryHeads, QString::fromUtf8(sv::summaryHeads));
    set(sv::RemarkWord, QString::fromUtf8(sv::remarkWord));
    set(sv::SummaryClient, shipvouchergrid::trimmed(*outRows_, "Client_Name"));
    set(sv::SumAmount, VoucherSumAmt.shown());
    set(sv::SumJob, VoucherSumJob.shown());
    set(sv::SumRetail, VoucherSumRetail.shown());
    set(sv::LineCount, QString::number(lines));
}
