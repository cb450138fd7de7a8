// The delivery note with tax (QuickRep_FHD): a three-row block per goods line
// with wholesale, tax and retail figures, built at run time.

#include "printing/layouts/Rpt_FH/Rpt_FH.h"

#include "core/ports/Messages.h"
#include "core/records/DBVarState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/text/ChineseCapitals.h"
#include "core/text/DisplayFormats.h"
#include "platform/rpt/Band.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/Items.h"
#include "printing/engine/PrintOptions.h"
#include "printing/layouts/Rpt_FH/TaxDeliveryBlock.h"
#include "printing/layouts/RunTimeLine.h"
#include "printing/routines/OutPrints/OutPrintsSql.h"

#include <QDateTime>
#include <QDebug>

#include <variant>

namespace taxdeliverynote {

namespace fb = printing::layouts;
namespace td = printing::layouts::taxdelivery;

// The name under which BuildTaxDeliveryGrid looks the note up in the form's reports.
const QString noteName = QStringLiteral("QuickRep_FHD");
// The band that receives the run-time block. BuildTaxDeliveryGrid stops with a warning when the
// report has no band of this name.
const QString detailBand = QStringLiteral("DetailBandFHD");

// Returns the first band whose name matches, or nullptr; with duplicate names, later bands are
// never reached.
rpt::Band* bandNamed(rpt::Report& report, const QString& name) {
    for (rpt::Band& band : report.bands)
        if (band.name == name)
            return &band;
    return nullptr;
}

// With no current print dialog this returns an empty string, so the title and tail print blank.
QString dialogText(const QString& name) {
    const printing::PrintOptions* dialog = printing::currentDialog();
    return dialog ? dialog->text(name) : QString();
}

// Reads the three layout switches from the form's fields. signersUp is true only when both company
// lines are hidden; for example, HideComTel true with HideComAddr false gives false.
td::Geometry geometryOf(const printing::LayoutForm& form) {
    td::Geometry geometry;
    geometry.wide = form.field(QStringLiteral("BigFont")).toBool();
    geometry.hideGoodsCode = form.field(QStringLiteral("HideGoodsCode")).toBool();
    geometry.signersUp = form.field(QStringLiteral("HideComTel")).toBool() &&
                         form.field(QStringLiteral("HideComAddr")).toBool();
    return geometry;
}

// Turns the index into the run-time item name, the same name placeBlock gives the label of that
// index, so the text lands on the item built for it.
void setLabel(rpt::Report& note, int index, const QString& text) {
    fb::setItemText(note, td::taxDeliveryLabelName(index), text);
}

// Head text for the code column: a fixed word when PrnSelfDefNo is on, otherwise the configured
// goods word plus a fixed suffix. BuildTaxDeliveryBlock receives it when the block is built.
QString codeWord() {
    return isOn(TSysPara.PrnSelfDefNo) ? QStringLiteral("编  号")
                                       : TSysPara.GoodsWord + QStringLiteral("编号");
}

// What every block of a run prints alike: the title, the company lines, the
// signers and the tail.
void fillFixedTexts(rpt::Report& note, const printing::LayoutForm& form) {
    // Only the wide flag is used here, to choose the position label further down.
    const td::Geometry geometry = geometryOf(form);
    setLabel(note, td::Title, dialogText(QStringLiteral("eTitleOut")));

    // The company row is read once per run. The telephone comes from its first column and the
    // address from its second, and QStringList::value gives an empty string for a column the query
    // did not return.
    const QStringList company = TMVars::QueryRow(printing::OutComUnitSql(TDBVar::state().CurComUnit_ID));
    const QString tel = company.value(0);
    const QString address = company.value(1);
    // A hidden company line still sets its label, to empty text; the telephone below works the
    // same way.
    setLabel(note, td::CompanyAddress,
             form.field(QStringLiteral("HideComAddr")).toBool() ? QString() : "地址：" + address);
    setLabel(note, td::CompanyTel,
             form.field(QStringLiteral("HideComTel")).toBool() ? QString() : "联系电话：" + tel);

    // The accountant label replaces the position label only on the narrow layout with
    // cbWareNoToAcc ticked; the wide layout always keeps the position label.
    const bool accountant = !geometry.wide && fb::dialogTicked(QStringLiteral("cbWareNoToAcc"));
    setLabel(note, td::WarePosition, accountant ? QStringLiteral("财务：") : QStringLiteral("货位号："));
    setLabel(note, td::FieldMan, QStringLiteral("外勤："));
    // The bill maker's name comes from the form field VoucherRptMan, not from the row.
    setLabel(note, td::RptMan, "制单：" + form.field(QStringLiteral("VoucherRptMan")).toString());
    setLabel(note, td::Sender, QStringLiteral("发货："));
    setLabel(note, td::Checker, QStringLiteral("复核人："));
    setLabel(note, td::Tail, dialogText(QStringLiteral("eTail")));
}

// A column's text, trimmed; a date with no time of day as the date alone.
QString trimmed(const rpt::DataSource& row, const char* column) {
    const QVariant value = row.value(QLatin1String(column));
    // A date-time at exactly 00:00 prints as yyyy-MM-dd; one with a time of day falls through to
    // the row's own text.
    if (value.typeId() == QMetaType::QDateTime && value.toDateTime().time() == QTime(0, 0))
        return value.toDateTime().date().toString(QStringLiteral("yyyy-MM-dd"));
    // Every other value takes the data source's text form with the surrounding whitespace removed.
    return row.text(QLatin1String(column)).trimmed();
}

// The head labels are refilled from each line's row, so the head shows the row outRows_ currently
// stands on.
void fillHead(rpt::Report& note, const rpt::DataSource& row) {
    QString client = "购货单位：" + trimmed(row, "Client_Name");
    // The client address is appended unless the dialog's cbNotPrnAddr is ticked.
    if (!fb::dialogTicked(QStringLiteral("cbNotPrnAddr")))
        client += " 购货单位地址：" + trimmed(row, "Post_Addr");
    setLabel(note, td::Client, client);
    // The run of spaces before the date is part of the label text and places the date within the
    // label.
    setLabel(note, td::BillDate, "                               开单日期：" + trimmed(row, "PerOut_Date"));
    setLabel(note, td::ClientId, "购货单位编号：" + trimmed(row, "Client_ID2"));
    QString billNo = "单据号：" + trimmed(row, "OutBase_No");
    // The flow code is added only when the NoFlowCode print setting is off.
    if (!TPrnInfor.NoFlowCode)
        billNo += "    监管码：" + trimmed(row, "MediFlow_Code");
    setLabel(note, td::BillNo, billNo);
}

void fillFigures(rpt::Report& note, const td::LineTexts& texts, const td::LineFigures& figures) {
    // Every money figure goes through priceText; the quantity, discount and tax rate are set as
    // they come.
    const auto price = [&note](int index, const QString& text) {
        setLabel(note, index, fb::priceText(text));
    };
    setLabel(note, td::Quantity, texts.quantity);
    price(td::WholesalePrice, figures.wholesalePrice);
    setLabel(note, td::Discount, texts.discount);
    price(td::ActualPrice, texts.actualPrice);
    price(td::Amount, figures.amount);
    price(td::RetailPrice, texts.retailPrice);
    price(td::WholesaleAmount, figures.wholesaleAmount);
    setLabel(note, td::TaxRate, figures.taxRate);
    price(td::PriceWithoutTax, figures.priceWithoutTax);
    price(td::Tax, figures.tax);
    price(td::RetailAmount, figures.retailAmount);
    price(td::AmountWithoutTax, figures.amountWithoutTax);
    // RetailTotal shows the same figure as RetailAmount.
    price(td::RetailTotal, figures.retailAmount);
    // Under NoRealAmount the received amount is blank, and the capitals label then keeps only its
    // fixed heading, with no amount in capitals.
    const QString received = TPrnInfor.NoRealAmount ? QString() : fb::priceText(figures.amount);
    setLabel(note, td::AmountReceived, received);
    setLabel(note, td::Capitals,
             "  供应金额大写  " +
                 (received.isEmpty() ? QString() : TMVars::AmountInChineseCapitals(received)));
}

// The texts are formatted once and fillLine hands the same values to both FigureLine and
// fillFigures, so the printed prices match the ones that were priced.
td::LineTexts lineTexts(const rpt::DataSource& row) {
    td::LineTexts texts;
    texts.quantity = TMVars::FormatQuantity(row.value(QStringLiteral("PerOut_Num")));
    texts.actualPrice = TMVars::FormatAmount(row.value(QStringLiteral("Out_UnitPrice")));
    texts.discount = TMVars::FormatNumberBlankZero(row.value(QStringLiteral("Out_Agio")));
    texts.retailPrice = TMVars::FormatAmount(row.value(QStringLiteral("RefPrice")));
    return texts;
}

// The block of the current line; false, after saying why, for a line whose
// discount is not above 0: it cannot be priced, and the note ends before it.
bool fillLine(rpt::Report& note, const rpt::DataSource& row, const printing::LayoutForm& form) {
    const td::LineTexts texts = lineTexts(row);
    const std::optional<td::LineFigures> figures = td::FigureLine(texts);
    // Returns before any label is set, so a refused line writes no part of its block.
    if (!figures) {
        TMVars::ShowInfo(td::discountRefusal(texts.discount));
        return false;
    }
    fillHead(note, row);
    // Read straight from the form field rather than from geometryOf, but it is the same field.
    const bool hideCode = form.field(QStringLiteral("HideGoodsCode")).toBool();
    setLabel(note, td::Code, hideCode ? QString() : fb::goodsCode(row));
    setLabel(note, td::Name, trimmed(row, "Material_Name"));
    setLabel(note, td::Pattern, trimmed(row, "Material_Pattern"));
    setLabel(note, td::Unit, trimmed(row, "MaterialUnit_Name"));
    setLabel(note, td::Batch, trimmed(row, "Batch_No"));
    setLabel(note, td::Validity, trimmed(row, "Valid_Date"));
    setLabel(note, td::DosageForm, trimmed(row, "ReagentType_Name"));
    setLabel(note, td::MidPack, TMVars::BlankZeroText(trimmed(row, "MidPack_Num")));
    setLabel(note, td::Pack, TMVars::BlankZeroText(trimmed(row, "Pack_Num")));
    setLabel(note, td::Maker, trimmed(row, "Create_Addr"));
    setLabel(note, td::Approval, trimmed(row, "Authorize_No"));
    setLabel(note, td::Brand, trimmed(row, "Reg_Mark"));
    setLabel(note, td::Quality, trimmed(row, "Face_Quali"));
    setLabel(note, td::Remark, "备注  " + trimmed(row, "Row_Remark"));
    // One scalar query runs per printed line, keyed by bill number, goods id and the current
    // company unit.
    setLabel(note, td::InvoicedCount,
             TMVars::QueryScalarText(td::InvoicedCountSql(
                 trimmed(row, "OutBase_No"), trimmed(row, "Material_ID"), TDBVar::state().CurComUnit_ID)));
    // The figures are present here, since the empty case returned above.
    fillFigures(note, texts, *figures);
    return true;
}

// Adds the block's items to the detail band in three passes: rules, then labels by index, then
// title cells. BuildTaxDeliveryGrid clears the band first, so repeated builds do not stack items.
void placeBlock(rpt::Band& detail, const td::Block& block) {
    namespace rl = printing::layouts::runtimeline;
    for (const td::BlockRule& rule : block.rules) {
        // A vertical rule is 1 wide and its length tall, a horizontal one its length wide and 1
        // tall; for example, a vertical rule of length 40 gives {true, 1, 40}.
        const rl::RuleShape shape =
            rule.vertical ? rl::RuleShape{true, 1, rule.length} : rl::RuleShape{false, rule.length, 1};
        rl::addRule(detail, QStringLiteral("TaxDeliveryRule"), shape, rule.left, rule.top);
    }
    for (const td::BlockLabel& label : block.labels)
        rl::addLabel(detail, td::taxDeliveryLabelName(label.index),
                     {label.index, label.left, label.top, label.width, label.alignment}, label.height,
                     label.points);
    // Title cells are numbered from 1 in order, and the number names the item.
    int index = 0;
    for (const td::TitleCell& cell : block.titles) {
        ++index;
        rl::addLabel(detail, td::taxDeliveryTitleName(index),
                     {index, cell.left, cell.top, cell.width, rpt::Alignment::Center}, cell.height,
                     cell.points);
        // The caption is set on the item just added; std::get throws std::bad_variant_access if
        // the last item is not a Label.
        std::get<rpt::Label>(detail.items.back()).caption = cell.caption;
    }
}

// A long text of the label prints smaller, line by line.
void printFontRule(rpt::Report& note, int index, const fb::FontRule& rule, const rpt::Font& bandFont) {
    // The hook finds the item again by name each time it prints and sizes it against the band font
    // copied here. The report is held by pointer, so it must outlive the hook.
    const QString name = td::taxDeliveryLabelName(index);
    rpt::Report* printed = &note;
    fb::chainOnPrint(note, name,
                     [printed, name, rule, bandFont](const rpt::ItemBase&, int, int, QString& text) {
                         // If no item of that name is found at print time, the text passes through
                         // unchanged.
                         if (rpt::ItemBase* maker = fb::itemOf(*printed, name))
                             fb::applyFontRule(rule, *maker, bandFont, text);
                     });
}

} // namespace taxdeliverynote

void TRpt_FH_F::prepareTaxDelivery(rpt::Report& report) {
    rpt::Report* note = &report;
    // Both hooks hold the form and the report by pointer, so both must outlive the report's runs.
    report.beforePrint = [this, note] {
        // The cursor is rewound before each run, since needData reads whatever row the cursor
        // stands on.
        outRows_->first();
        taxdeliverynote::fillFixedTexts(*note, *this);
    };
    report.needData = [this, note](bool& more) {
        // At eof the && stops fillLine from being called. For example, with three good rows the
        // first three calls return true and advance; the fourth call finds eof, returns false and
        // rewinds for the next run. A refused line also ends the run, and also rewinds.
        more = !outRows_->eof() && taxdeliverynote::fillLine(*note, *outRows_, *this);
        if (more)
            outRows_->next();
        else
            outRows_->first();
    };
}

void TRpt_FH_F::BuildTaxDeliveryGrid() {
    namespace td = printing::layouts::taxdelivery;
    // The cursor is rewound before the block is built, so the data starts from the first row.
    outRows_->first();
    rpt::Report& note = report(taxdeliverynote::noteName);
    rpt::Band* detail = taxdeliverynote::bandNamed(note, taxdeliverynote::detailBand);
    // Without the detail band nothing is built and the note's old items stay as they were.
    if (!detail) {
        qWarning().noquote() << "QuickRep_FHD: no detail band" << taxdeliverynote::detailBand;
        return;
    }
    // Built afresh on every print: the geometry follows the options of this
    // print, which may differ from the last.
    detail->items.clear();
    const td::Geometry geometry = taxdeliverynote::geometryOf(*this);
    taxdeliverynote::placeBlock(*detail, td::BuildTaxDeliveryBlock(geometry, taxdeliverynote::codeWord()));
    // Only the maker and the price without tax get font rules, each chosen by the wide flag.
    taxdeliverynote::printFontRule(note, td::Maker, td::makerFontRule(geometry.wide), detail->font);
    taxdeliverynote::printFontRule(note, td::PriceWithoutTax, td::priceWithoutTaxFontRule(geometry.wide),
                                   detail->font);
}

// Checks every row before printing and stops at the first line whose discount is not above zero,
// showing the same refusal fillLine would. For example, with discounts 1, 0, 1 the message shows
// once, for the second row.
void TRpt_FH_F::CheckTaxDeliveryAgio() {
    namespace td = printing::layouts::taxdelivery;
    bool refused = false;
    for (outRows_->first(); !outRows_->eof() && !refused; outRows_->next()) {
        const QString discount = TMVars::FormatNumberBlankZero(outRows_->value(QStringLiteral("Out_Agio")));
        refused = !td::discountAboveZero(discount);
        if (refused)
            TMVars::ShowInfo(td::discountRefusal(discount));
    }
    // The cursor is rewound after the scan, so printing starts from the first row.
    outRows_->first();
    // The result is kept in the form field TaxDeliveryAgioRefused.
    setField(QStringLiteral("TaxDeliveryAgioRefused"), refused);
}
