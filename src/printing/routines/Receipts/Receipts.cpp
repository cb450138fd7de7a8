/*
 * Prints three bill documents, each registered as a named routine: the outbound receipt, the
 * consumption receipt and the sales summary. Each routine checks right B2, then openLines creates
 * its layout form and opens the bill's query at the first row. It then fills captions from the
 * options and the rows, and finishes by preview, immediate print or the plain closing. The
 * consumption receipt is the only one laid out in code: PlaceConsumptionReceipt stacks labels down
 * one band from anchor labels copied out of the design. ConsumptionReceiptLength then sizes the
 * page so the whole bill fits on it.
 */
#include "printing/routines/Receipts/Receipts.h"

#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "core/text/Money.h"
#include "core/text/NumberText.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "platform/rpt/Report.h"
#include "platform/sys/Clock.h"
#include "printing/engine/BeginPrint/PageMargins.h"
#include "printing/engine/Preview/Preview.h"
#include "printing/engine/PrintOptions.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"
#include "printing/routines/OutPrints/OutPrintSteps.h"
#include "printing/routines/Receipts/ReceiptsSql.h"

#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace printing {

namespace receipts {

namespace steps = FillerSteps;

const QString receiptRight = QStringLiteral("B2");
const QString stat6 = QStringLiteral("TRptStat6_F");
const QString memoQuery = QStringLiteral("QOutMemo");
const QString serviceMark = QStringLiteral("FW");

// Vertical steps in pixels: 13 per item line, 14 per closing line, and 56 reserved for the tail
// text.
constexpr double lineStep = 13;
constexpr double closingStep = 14;
constexpr double tailHeight = 56;

// A new label in the font of the layout's label `like`.
rpt::Label labelLike(const rpt::Label& like, const QString& caption, double left, double top, double width,
                     double height) {
    // Only the font and the parent-font flag are taken from `like`; position, size and caption
    // come from the arguments.
    rpt::Label label;
    label.caption = caption;
    label.left = left;
    label.top = top;
    label.width = width;
    label.height = height;
    label.font = like.font;
    label.parentFont = like.parentFont;
    return label;
}

// The placed line's name runs up to the price column; the two figures sit
// right-aligned in boxes of their column head's width, the quantity 6 pixels
// inside the head's right edge and the price 5 pixels past it.
void placeLine(const ReceiptAnchors& a, const ReceiptLine& line, double top, std::vector<rpt::Item>& items) {
    const rpt::Label& font = a.doctor;
    // Example: doctor label at left 10 and price head at left 120 give a 110-pixel name box. The
    // floor of 1 keeps the width positive if the price head sits left of the doctor label.
    const double nameWidth = std::max(a.priceHead.left - font.left, 1.0);
    items.push_back(labelLike(font, line.name, font.left, top, nameWidth, lineStep));
    rpt::Label quantity = labelLike(font, TMVars::FormatQuantity(line.quantity), a.quantityHead.left - 6, top,
                                    a.quantityHead.width, lineStep);
    quantity.alignment = rpt::Alignment::Right;
    items.push_back(quantity);
    rpt::Label price = labelLike(font, TMVars::FormatAmount(line.unitPrice), a.priceHead.left + 5, top,
                                 a.priceHead.width, lineStep);
    price.alignment = rpt::Alignment::Right;
    items.push_back(price);
}

bool isService(const ReceiptLine& line) {
    // A line counts as a service when its goods id contains FW anywhere, not only at the start.
    return line.goodsId.contains(serviceMark);
}

} // namespace receipts

namespace receipts {

void AddConsumptionReceiptLine(const ReceiptAnchors& anchors, const ReceiptLine& line, double top,
                               std::vector<rpt::Item>& items) {
    placeLine(anchors, line, top, items);
}

// Lays out the band top-down with one running offset t, starting one line below the item head.
// Example with item head top 100 and two service lines: they go at 113 and 126, the "药物费用" heading
// at 141, and the column heads at 156. The other lines then start at 169. The total sums every
// line's amount, service or not.
ReceiptPlacement PlaceConsumptionReceipt(const ReceiptAnchors& a, const ReceiptContent& content) {
    ReceiptPlacement placed;
    std::vector<rpt::Item>& items = placed.items;
    double t = a.itemHead.top + lineStep;
    TMVars::Money total;

    for (const ReceiptLine& line : content.lines) {
        // Amounts go through number text into Money, so the sum is built without floating-point
        // addition.
        total += TMVars::Money::fromText(TMVars::VariantToNumberText(line.amount));
        if (isService(line)) {
            AddConsumptionReceiptLine(a, line, t, items);
            t += lineStep;
        }
    }

    const double fullWidth = std::max(a.reportWidth - a.servicesHead.left, 1.0);
    items.push_back(labelLike(a.servicesHead, QStringLiteral("药物费用"), a.servicesHead.left, t + 2,
                              fullWidth, a.servicesHead.height));
    // 17 clears the heading, which is placed 2 pixels below t.
    t += 17;
    items.push_back(
        labelLike(a.itemHead, QStringLiteral("项目"), a.itemHead.left, t, a.itemHead.width, lineStep));
    rpt::Label priceHead =
        labelLike(a.priceHead, QStringLiteral("单价"), a.priceHead.left, t, a.priceHead.width, lineStep);
    priceHead.alignment = a.priceHead.alignment;
    items.push_back(priceHead);
    rpt::Label quantityHead = labelLike(a.quantityHead, QStringLiteral("数量"), a.quantityHead.left, t,
                                        a.quantityHead.width, lineStep);
    quantityHead.alignment = a.quantityHead.alignment;
    items.push_back(quantityHead);
    t += lineStep;

    for (const ReceiptLine& line : content.lines)
        if (!isService(line)) {
            AddConsumptionReceiptLine(a, line, t, items);
            t += lineStep;
        }

    const rpt::Label& closing = a.doctor;
    const double closingWidth = std::max(a.reportWidth - closing.left, 1.0);
    auto closingLine = [&](const QString& caption, double top) {
        items.push_back(labelLike(closing, caption, closing.left, top, closingWidth, closingStep));
    };
    // The payment line sits 1 pixel below the last item; each of the four following lines first
    // moves t down by 14.
    closingLine(QStringLiteral("付款方式:") + content.paymentMode, t + 1);
    // Without a paid amount (a reprint from a query window) the receipt
    // cannot know what the customer handed over.
    const bool paidKnown = !content.paid.trimmed().isEmpty();
    const TMVars::Money paid = TMVars::Money::fromText(content.paid);
    const QString paidText = paidKnown ? paid.shown() : QString();
    // Change is paid minus the total of all lines. Example: paid 100, total 87.5 gives change
    // 12.5, or a negative figure if paid is short.
    const QString changeText = paidKnown ? (paid - total).shown() : QString();
    const QString lines[] = {
        QStringLiteral("总金额:") + total.shown(),
        QStringLiteral("实收:") + paidText,
        QStringLiteral("找零:") + changeText,
        QStringLiteral("日期:") + content.printedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
    };
    for (const QString& caption : lines) {
        t += closingStep;
        closingLine(caption, t);
    }
    t += closingStep;

    // 20 pixels left of the balance, but never off the band's left edge.
    const double signLeft = std::max(a.balance.left - 20, 0.0);
    items.push_back(labelLike(closing, QStringLiteral("客户签字:"), signLeft, t + 5,
                              std::max(a.reportWidth - signLeft, 1.0), closingStep));
    t += closingStep;

    // The tail is rich text spanning the full report width, starting 5 pixels below the signature
    // line.
    rpt::RichText tail;
    tail.name = QStringLiteral("reTail");
    tail.left = closing.left;
    tail.top = t + 5;
    tail.width = a.reportWidth;
    tail.height = tailHeight;
    tail.font = closing.font;
    tail.parentFont = closing.parentFont;
    tail.addLine(content.tail);
    items.push_back(std::move(tail));
    t += tailHeight;

    // The band height is the final offset, so the caller can size the band and the page from it.
    placed.bandHeight = t;
    return placed;
}

double ConsumptionReceiptLength(double bandHeight, double topMarginTenths, double bottomMarginTenths) {
    // Margins arrive in tenths and are turned into pixels and rounded. The band and a further 30
    // pixels are added, and the sum is converted back to tenths and rounded up. Example: zero
    // margins and a 300-pixel band give the length of 330 pixels in tenths.
    const double pixels = std::round(rpt::tenthsToPixels(topMarginTenths)) + bandHeight +
                          std::round(rpt::tenthsToPixels(bottomMarginTenths)) + 30;
    return std::ceil(rpt::pixelsToTenths(pixels));
}

} // namespace receipts

namespace receipts {

// The form with the bill's lines opened on its query, at the first line;
// null when the form is missing or the query fails.
std::unique_ptr<LayoutForm> openLines(const QString& formClass, const QString& queryName,
                                      const QString& sql) {
    // Returns null when CreateForm yields no form or the query does not open, so callers just
    // return.
    std::unique_ptr<LayoutForm> form = steps::CreateForm(formClass);
    if (!form)
        return nullptr;
    db::Dataset& lines = form->query(queryName);
    if (!steps::OpenQuery(lines, sql))
        return nullptr;
    lines.first();
    return form;
}

// Prepared by the stored continuous-paper tick: with "PF4" on, the pages
// titled by the title label are printed at once or previewed on their own
// paper; otherwise the plain closing.
void closeReceipt(LayoutForm& form, const QString& reportName, const QString& titleLabel,
                  const PrintOptions& options) {
    if (!isOn(TSysPara.PF4)) {
        steps::ClosePlain(form, reportName, options);
        return;
    }
    rpt::Report& report = form.report(reportName);
    TDBVar::ApplyCustomPageMargins(options, report);
    // The title label's caption becomes the report title before the pages are prepared.
    report.title = report.find<rpt::Label>(titleLabel).caption;
    std::shared_ptr<const rpt::Document> pages = rpt::prepare(report);
    if (TDBVar::state().DirectPrint)
        steps::PrintAtOnce(std::move(pages));
    else
        TMVars::PreviewReport(std::move(pages), QString(), reportName);
}

// The consumption receipt's logo: on its only band whenever the file can be
// read.
void placeBandLogo(const PrintOptions& options, rpt::Report& report, const QString& bandName) {
    const QString path = options.text(QStringLiteral("eRptLogoPath")).trimmed();
    // An empty path or a path that is not a file leaves the report unchanged. So does an
    // unreadable image or a missing band.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    const QImage picture = QImageReader(path).read();
    rpt::Band* band = steps::BandNamed(report, bandName);
    if (picture.isNull() || !band)
        return;
    rpt::Image logo;
    logo.name = QStringLiteral("ImgLogo");
    logo.setPicture(picture);
    logo.autoSize = true;
    // Position comes from the dialog's margin texts as whole numbers, and size from the picture
    // itself.
    logo.left = steps::WholeNumber(options.text(QStringLiteral("eImgLeftMargin")));
    logo.top = steps::WholeNumber(options.text(QStringLiteral("eImgTopMargin")));
    logo.width = picture.width();
    logo.height = picture.height();
    band->items.push_back(std::move(logo));
}

// Layout item names that cbBigRptFont sets to 11 points; clearing parentFont makes each item keep
// its own font instead of its parent's.
const QStringList bigFontItems = {
    QStringLiteral("lNameOut1"),  QStringLiteral("QRLabel24"),    QStringLiteral("QRLabel14"),
    QStringLiteral("QRLabel21"),  QStringLiteral("QRLabel43"),    QStringLiteral("QRDBText9"),
    QStringLiteral("QRDBText11"), QStringLiteral("QRDBText12"),   QStringLiteral("QRDBText16"),
    QStringLiteral("lTotle"),     QStringLiteral("QRExpr6"),      QStringLiteral("QRExpr7"),
    QStringLiteral("lRptManOut"), QStringLiteral("lPerOut_Date"), QStringLiteral("lService_Tel"),
};

} // namespace receipts

using namespace receipts;

// Outbound receipt on form TRptStat6_F, query QOutMemo and report QRaOutMemo. Captions come from
// the dialog; the date line joins the login date with the clock's current time.
void PrintOutReceipt(const PrintCall& call) {
    PrintOptions& options = call.options;
    if (!steps::CheckRight(receiptRight))
        return;
    std::unique_ptr<LayoutForm> form =
        openLines(stat6, memoQuery, OutReceiptSql(outprints::BillOf(options, call.billNo)));
    if (!form)
        return;
    const QString reportName = QStringLiteral("QRaOutMemo");
    rpt::Report& report = form->report(reportName);
    db::Dataset& lines = form->query(memoQuery);

    steps::SetCaption(report, QStringLiteral("lPerOut_Date"),
                      QStringLiteral("日期：") + TMVars::state().LoginDateText + QStringLiteral("  时间：") +
                          sys::clock().now().time().toString(QStringLiteral("HH:mm:ss")));
    steps::SetReportMark(report, QStringLiteral("lWWW1"));
    steps::PlaceLogo(options, report, QStringLiteral("PageHeaderBand1"), QStringLiteral("PageFooterBand1"));
    steps::SetCaption(report, QStringLiteral("lTitle"), options.text(QStringLiteral("eTitleOut")));
    steps::SetCaption(report, QStringLiteral("lRptManOut"),
                      QStringLiteral("制单人：") + options.text(QStringLiteral("eRptMan")));
    steps::SetCaption(report, QStringLiteral("lService_Tel"),
                      QStringLiteral("服务专线：") + options.text(QStringLiteral("eService_Tel")));

    // On cut paper the receipt keeps its design page: it is one short list.
    if (options.checked(QStringLiteral("cbLinkPage")))
        steps::SetContinuousLength(report, lines.recordCount(), QStringLiteral("DetailBand1"),
                                   {QStringLiteral("PageHeaderBand1"), QStringLiteral("SummaryBand1"),
                                    QStringLiteral("PageFooterBand1")},
                                   8);
    if (options.checked(QStringLiteral("cbBigRptFont"))) {
        // Sets the page to a custom width of 1200 while keeping its length, and narrows both side
        // margins to 10.
        report.page.setCustom(1200, report.page.length);
        report.page.leftMargin = 10;
        report.page.rightMargin = 10;
        for (const QString& name : bigFontItems) {
            rpt::ItemBase& item = steps::ItemNamed(report, name);
            item.font.points = 11;
            item.parentFont = false;
        }
    }
    // Rewinds the lines before closing, so the report starts from the first record.
    lines.first();
    closeReceipt(*form, reportName, QStringLiteral("lTitle"), options);
}

void PrintConsumptionReceipt(const PrintCall& call) {
    PrintOptions& options = call.options;
    if (!steps::CheckRight(receiptRight))
        return;
    // An empty paid text stays empty, so the receipt leaves paid and change blank. Any other text
    // is normalised before Money reads it.
    const QString paid =
        call.firstText.trimmed().isEmpty() ? QString() : TMVars::NormalizeNumberText(call.firstText);
    // Service lines are what this receipt is for, whatever the dialog said.
    options.setChecked(QStringLiteral("cbPrnFW"), true);
    std::unique_ptr<LayoutForm> form =
        openLines(stat6, memoQuery, ConsumptionReceiptSql(outprints::BillOf(options, call.billNo)));
    if (!form)
        return;
    const QString reportName = QStringLiteral("QuickRepXFD");
    rpt::Report& report = form->report(reportName);
    db::Dataset& lines = form->query(memoQuery);

    const QString card = steps::HeaderText(lines, QStringLiteral("Leaguer_Card"));
    // No card, no balance: an empty number would match any client without one.
    const QString balance =
        card.isEmpty() ? QString()
                       : TMVars::QueryScalarText(CardBalanceSql(TDBVar::state().CurComUnit_ID, card));
    steps::SetCaption(report, QStringLiteral("QRLabel49"), QStringLiteral("流水号:") + call.billNo);
    steps::SetCaption(report, QStringLiteral("QRLabel50"),
                      QStringLiteral("客户:") + steps::HeaderText(lines, QStringLiteral("Client_Name")));
    steps::SetCaption(report, QStringLiteral("QRLabel45"), QStringLiteral("卡号:") + card);
    steps::SetCaption(report, QStringLiteral("QRLabel47"), QStringLiteral("余额:") + balance);
    steps::SetCaption(report, QStringLiteral("QRLabel46"),
                      QStringLiteral("医生:") + steps::HeaderText(lines, QStringLiteral("Co_Seller")));

    const double reportWidth =
        rpt::tenthsToPixels(report.page.width - report.page.leftMargin - report.page.rightMargin);
    // The header labels are only as wide as their design prefixes; the values
    // after them need the rest of the line.
    for (const QString& name :
         {QStringLiteral("QRLabel49"), QStringLiteral("QRLabel50"), QStringLiteral("QRLabel45"),
          QStringLiteral("QRLabel47"), QStringLiteral("QRLabel46")}) {
        rpt::ItemBase& label = steps::ItemNamed(report, name);
        label.width = std::max(label.width, reportWidth - label.left);
    }

    ReceiptAnchors anchors;
    anchors.servicesHead = report.find<rpt::Label>(QStringLiteral("QRLabel48"));
    anchors.itemHead = report.find<rpt::Label>(QStringLiteral("QRLabel51"));
    anchors.quantityHead = report.find<rpt::Label>(QStringLiteral("QRLabel52"));
    anchors.priceHead = report.find<rpt::Label>(QStringLiteral("QRLabel53"));
    anchors.doctor = report.find<rpt::Label>(QStringLiteral("QRLabel46"));
    anchors.balance = report.find<rpt::Label>(QStringLiteral("QRLabel47"));
    anchors.reportWidth = reportWidth;

    // Field positions are looked up once; each row then becomes a line with trimmed id and name
    // and the raw quantity, price and amount values.
    ReceiptContent content;
    const int columns[] = {
        lines.fieldIndex(QStringLiteral("Material_ID")), lines.fieldIndex(QStringLiteral("Material_Name")),
        lines.fieldIndex(QStringLiteral("PerOut_Num")), lines.fieldIndex(QStringLiteral("Out_UnitPrice")),
        lines.fieldIndex(QStringLiteral("CurOut_Amt"))};
    for (int row = 0; row < lines.recordCount(); ++row)
        content.lines.push_back({lines.textAt(row, columns[0]).trimmed(),
                                 lines.textAt(row, columns[1]).trimmed(), lines.valueAt(row, columns[2]),
                                 lines.valueAt(row, columns[3]), lines.valueAt(row, columns[4])});
    if (lines.recordCount() > 0)
        content.paymentMode =
            lines.textAt(lines.recordCount() - 1, lines.fieldIndex(QStringLiteral("AmtMode_Name"))).trimmed();
    content.paid = paid;
    content.printedAt = sys::clock().now();
    content.tail = options.text(QStringLiteral("eTail"));

    ReceiptPlacement placed = PlaceConsumptionReceipt(anchors, content);
    // Placed items are moved into QRBand8, and the band takes the computed height.
    if (rpt::Band* band = steps::BandNamed(report, QStringLiteral("QRBand8"))) {
        for (rpt::Item& item : placed.items)
            band->items.push_back(std::move(item));
        band->height = placed.bandHeight;
    }
    steps::SetCaption(report, QStringLiteral("lTitleOut_17"), options.text(QStringLiteral("eTitleOut")));
    placeBandLogo(options, report, QStringLiteral("QRBand8"));

    TDBVar::ApplyCustomPageMargins(options, report);
    const bool direct = TDBVar::state().DirectPrint;
    if (direct) {
        // With direct printing, the left and top margins come from the dialog's texts, multiplied
        // by 10 into tenths. They replace what ApplyCustomPageMargins set.
        report.page.leftMargin = TMVars::TextToFloat(options.text(QStringLiteral("eLeftMargin"))) * 10;
        report.page.topMargin = TMVars::TextToFloat(options.text(QStringLiteral("eTopMargin"))) * 10;
    }
    // A till receipt is never cut mid-bill: one page as long as its lines,
    // measured with the margins it prints with.
    steps::SetPageLength(
        report,
        ConsumptionReceiptLength(placed.bandHeight, report.page.topMargin, report.page.bottomMargin) / 10);
    if (direct)
        steps::PrintAtOnce(rpt::prepare(report));
    else
        form->preview(reportName);
}

// Sales summary for one bill and the current company unit, on form TRpt_C_F and query ADOQuery1.
void PrintSalesSummary(const PrintCall& call) {
    PrintOptions& options = call.options;
    if (!steps::CheckRight(receiptRight))
        return;
    const QString query = QStringLiteral("ADOQuery1");
    std::unique_ptr<LayoutForm> form = openLines(QStringLiteral("TRpt_C_F"), query,
                                                 SalesSummarySql(call.billNo, TDBVar::state().CurComUnit_ID));
    if (!form)
        return;
    const QString reportName = QStringLiteral("QuickRepOut_SaleSum");
    rpt::Report& report = form->report(reportName);
    db::Dataset& rows = form->query(query);
    const bool any = rows.recordCount() > 0;
    // Reads a column of the first row; when there are no rows it gives an empty QVariant, and the
    // amount and quantity captions stay blank.
    const auto first = [&](const QString& column) {
        return any ? rows.valueAt(0, rows.fieldIndex(column)) : QVariant();
    };

    steps::SetCaption(report, QStringLiteral("lTitle_SaleSum"),
                      TDBVar::state().CurComUnit_Name + QStringLiteral("销售汇总单"));
    steps::SetCaption(report, QStringLiteral("lClient_Name"),
                      QStringLiteral("客户名称：") + steps::HeaderText(rows, QStringLiteral("Client_Name")));
    steps::SetCaption(report, QStringLiteral("lPerout_Date"),
                      QStringLiteral("销售日期：") + steps::HeaderText(rows, QStringLiteral("PerOut_Date")));
    steps::SetCaption(
        report, QStringLiteral("lOutSumAmt"),
        QStringLiteral("销售金额：") +
            (any ? TMVars::FormatAmountGrouped(first(QStringLiteral("CurOut_Amt"))) : QString()));
    steps::SetCaption(report, QStringLiteral("lOutSumNum"),
                      QStringLiteral("数量总计：") +
                          (any ? TMVars::FormatQuantity(first(QStringLiteral("PerOut_Num"))) : QString()));
    // The sheet has one band: the logo goes on it whatever the dialog's
    // header or footer choice.
    placeBandLogo(options, report, QStringLiteral("QRBand_SaleSum"));
    steps::SetReportMark(report, QStringLiteral("lWWWSaleSum"));
    rows.first();
    steps::ClosePlain(*form, reportName, options);
}

// Registers the three routines under the names that callers use to look them up.
void RegisterReceipts() {
    routines().add(QStringLiteral("TDBVar.PrintOutReceipt"), PrintOutReceipt);
    routines().add(QStringLiteral("TDBVar.PrintConsumptionReceipt"), PrintConsumptionReceipt);
    routines().add(QStringLiteral("TDBVar.PrintSalesSummary"), PrintSalesSummary);
}

} // namespace printing
