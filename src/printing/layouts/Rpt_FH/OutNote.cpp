// The outbound notice on wide strip paper (QuickRepOut) and on 241 mm paper
// (QuickRepOut_6), and the totals of every outbound style tag.

#include "printing/layouts/Rpt_FH/Rpt_FH.h"

#include "core/text/DisplayFormats.h"
#include "core/text/Money.h"
#include "platform/rpt/DataSource.h"
#include "printing/engine/PrintOptions.h"
#include "printing/layouts/FontRules.h"

#include <QDebug>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace outnote {

namespace fb = printing::layouts;

// The two notices carry the same items; QuickRepOut_6's names end in "_6"
// and it has no retail price column.
struct Notice {
    QString suffix;
    // Decides both whether fillRow writes lRefPrice6 and whether cells lists it for clearing.
    bool retailPrice = true;
    // The quality column prints QualityText, or each row's own when it is "-1".
    bool presetQuality = false;
    QString nameHead;      // goods word + "名称" or "通用名称"
    QString specHead;      // goods word + "规格"
    QString tradeNameHead; // "商品名" or "通用名"
    std::vector<fb::FontRuleRow> fonts;
    // The items handed to printNothing; only the wide notice names any.
    QStringList placeholders;

    // Example: item("lPack_Num6") is "lPack_Num6" on the wide notice and "lPack_Num6_6" on the
    // narrow one.
    QString item(const char* name) const { return QLatin1String(name) + suffix; }
};

// QuickRepOut keeps the retail price and always prints each row's own quality.
Notice wideNotice() {
    Notice notice;
    notice.nameHead = QStringLiteral("QRLabel37");
    notice.specHead = QStringLiteral("QRLabel38");
    notice.tradeNameHead = QStringLiteral("QRLabel5");
    notice.fonts = {{QStringLiteral("lMaterial_Name6"), fb::FontRule::elseBand({{22, 10}})},
                    {QStringLiteral("lGen_Name6"), fb::FontRule::elseBand({{10, 10}})},
                    {QStringLiteral("lMaterial_Pattern6"), fb::FontRule::elseBand({{15, 10}})},
                    {QStringLiteral("lCreate_Addr6"), fb::FontRule::elseSize({{16, 7}}, 9)}};
    // Names QRLabelNull1 through QRLabelNull11.
    for (int i = 1; i <= 11; ++i)
        notice.placeholders << QStringLiteral("QRLabelNull%1").arg(i);
    return notice;
}

// QuickRepOut_6 has no retail price column and takes its quality from the dialog's QualityText.
Notice narrowNotice() {
    Notice notice;
    notice.suffix = QStringLiteral("_6");
    notice.retailPrice = false;
    notice.presetQuality = true;
    notice.nameHead = QStringLiteral("QRLabel127");
    notice.specHead = QStringLiteral("QRLabel128");
    notice.tradeNameHead = QStringLiteral("QRLabel137");
    notice.fonts = {{QStringLiteral("lMaterial_Pattern6_6"), fb::FontRule::elseSize({{6, 7}}, 9)},
                    {QStringLiteral("lCreate_Addr6_6"), fb::FontRule::elseSize({{12, 7}}, 9)},
                    {QStringLiteral("lAuthorize_No6_6"), fb::FontRule::elseSize({{10, 7}}, 9)}};
    return notice;
}

// The detail cells, blank rows empty them all.
QStringList cells(const Notice& notice) {
    // Lists 16 cells, plus lRefPrice6 when the notice has a retail price. The list must match what
    // fillRow writes, or a blank row would keep stale text.
    QStringList names;
    for (const char* name :
         {"lMaterial_ID6", "lMaterial_Name6", "lGen_Name6", "lMaterial_Pattern6", "lMaterialUnit_Name6",
          "lPerOut_Num6", "lOut_UnitPrice6", "lCurOut_Amt6", "lPack_Num6", "lJian_Num6", "lOdd_Num6",
          "lCreate_Addr6", "lBatch_No6", "lValid_Date6", "lAuthorize_No6", "lFace_Quali6"})
        names << notice.item(name);
    if (notice.retailPrice)
        names << notice.item("lRefPrice6");
    return names;
}

// Turns a Money figure back into SQL text, so split pieces and summed pieces print through the
// same FormatQuantity as quantities read from a row.
QString quantityText(TMVars::Money quantity) {
    return TMVars::FormatQuantity(quantity.toSqlText());
}

QString amountText(const rpt::DataSource& row, const char* column) {
    return fb::priceText(TMVars::FormatAmount(row.value(QLatin1String(column))));
}

// Packing, pieces and loose; with the store in the packing column, the
// line's store alone.
void fillPacking(rpt::Report& report, const Notice& notice, const rpt::DataSource& row, bool storeInPack) {
    QString packing = TMVars::FormatQuantity(row.value(QStringLiteral("Pack_Num")));
    QString pieces;
    QString loose;
    // With the store shown in the packing column, the pieces and loose columns stay empty.
    if (storeInPack) {
        packing = row.text(QStringLiteral("StorePos_Name")).trimmed();
    } else if (const std::optional<fb::PackSplit> split = fb::splitPacks(row, QStringLiteral("PerOut_Num"))) {
        pieces = quantityText(split->pieces);
        loose = quantityText(split->loose);
    }
    fb::setItemText(report, notice.item("lPack_Num6"), packing);
    fb::setItemText(report, notice.item("lJian_Num6"), pieces);
    fb::setItemText(report, notice.item("lOdd_Num6"), loose);
}

// The wide notice always prints the row's Face_Quali. On the narrow notice a QualityText of "合格"
// prints on every row, while "-1" falls back to the row's value.
QString qualityText(const Notice& notice, const rpt::DataSource& row, const QString& quality) {
    if (!notice.presetQuality || quality == QLatin1String("-1"))
        return row.text(QStringLiteral("Face_Quali"));
    return quality;
}

struct RowOptions {
    bool storeInPack = false;
    QString quality;
};

void fillRow(rpt::Report& report, const Notice& notice, const rpt::DataSource& row,
             const RowOptions& options) {
    // Unlike the other notices, this text is not trimmed; only the name, generic name, pattern and
    // unit columns trim it below.
    const auto text = [&row](const char* column) { return row.text(QLatin1String(column)); };
    fb::setItemText(report, notice.item("lMaterial_ID6"), fb::goodsCode(row));
    fb::setItemText(report, notice.item("lMaterial_Name6"), text("Material_Name").trimmed());
    fb::setItemText(report, notice.item("lGen_Name6"), text("Gen_Name").trimmed());
    fb::setItemText(report, notice.item("lMaterial_Pattern6"), text("Material_Pattern").trimmed());
    fb::setItemText(report, notice.item("lMaterialUnit_Name6"), text("MaterialUnit_Name").trimmed());
    fb::setItemText(report, notice.item("lPerOut_Num6"),
                    TMVars::FormatQuantity(row.value(QStringLiteral("PerOut_Num"))));
    fb::setItemText(report, notice.item("lOut_UnitPrice6"), amountText(row, "Out_UnitPrice"));
    if (notice.retailPrice)
        fb::setItemText(report, notice.item("lRefPrice6"), amountText(row, "RefPrice"));
    fb::setItemText(report, notice.item("lCurOut_Amt6"), amountText(row, "CurOut_Amt"));
    fillPacking(report, notice, row, options.storeInPack);
    fb::setItemText(report, notice.item("lCreate_Addr6"), text("Create_Addr"));
    fb::setItemText(report, notice.item("lBatch_No6"), text("Batch_No"));
    fb::setItemText(report, notice.item("lValid_Date6"), text("Valid_Date"));
    // The dialog's cbViewOutReagentType box switches the approval column to the reagent type of
    // the row.
    fb::setItemText(
        report, notice.item("lAuthorize_No6"),
        text(fb::dialogTicked(QStringLiteral("cbViewOutReagentType")) ? "ReagentType_Name" : "Authorize_No"));
    fb::setItemText(report, notice.item("lFace_Quali6"), qualityText(notice, row, options.quality));
}

// The heads carry the goods word as it is at print time; every print starts
// from the design font sizes.
void headsBeforePrint(rpt::Report& report, const Notice& notice) {
    rpt::Report* layout = &report;
    fb::GoodsHeads heads;
    heads.nameHead = notice.nameHead;
    heads.specHead = notice.specHead;
    heads.tradeNameHead = notice.tradeNameHead;
    // Only the outbound notice's heads set genericNameTick.
    heads.genericNameTick = true;
    fb::chainBeforePrint(report, [layout, heads] { fb::setGoodsHeads(*layout, heads); });
    fb::printFontRules(report, notice.fonts);
}

// What each outbound style tag totals into.
struct TagLabels {
    QString layout;
    QString totalQuantity;
    QString totalAmount;
    QString capitals;
    QString totalPieces; // styles 25 and 27
};

// Maps a style tag to the layout and labels its totals go to. Example: "6-0" gives QuickRepOut_6
// with the "_6" labels, and "23" gives QuickRepOut_23, lTotalSumNumOut_23, lTotalSumAmtOut_23 and
// lOutBigAmt_23. An unknown tag gives no value.
std::optional<TagLabels> tagLabels(const QString& tag) {
    if (tag == QLatin1String("6-0"))
        return TagLabels{"QuickRepOut_6", "lTotalSumNumOut_6", "lTotalSumAmtOut_6", "lOutBigAmt_6", {}};
    if (tag == QLatin1String("6-1"))
        return TagLabels{"QuickRepOut", "lTotalSumNumOut", "lTotalSumAmtOut", "lOutBigAmt", {}};
    if (tag == QLatin1String("8"))
        return TagLabels{"QuickRep_BatNo", "lTotalSumNumOut3", "lTotalSumAmtOut3", "lOutBigAmt3", {}};
    if (tag == QLatin1String("11"))
        return TagLabels{"QuickRep_ODC", "lTotalSumNumODC", "lTotalSumAmtODC", "lOutBigAmtODC", {}};
    // Style 26 prints only its own amount text (CacuOutTotals).
    if (tag == QLatin1String("26"))
        return TagLabels{"QuickRepOut_26", {}, {}, {}, {}};
    // Style 26 was handled above, so the pattern below covers 21 to 25 and 27.
    const QStringList styles = {"21", "22", "23", "24", "25", "27"};
    if (!styles.contains(tag))
        return std::nullopt;
    TagLabels labels{
        "QuickRepOut_" + tag, "lTotalSumNumOut_" + tag, "lTotalSumAmtOut_" + tag, "lOutBigAmt_" + tag, {}};
    // Only styles 25 and 27 have a total pieces label.
    if (tag == QLatin1String("25") || tag == QLatin1String("27"))
        labels.totalPieces = "lTotalSumJianNum_" + tag;
    return labels;
}

} // namespace outnote

void TRpt_FH_F::prepareOutNote(rpt::Report& report) {
    prepareNotice(report, outnote::wideNotice());
}

void TRpt_FH_F::prepareOutNote6(rpt::Report& report) {
    prepareNotice(report, outnote::narrowNotice());
}

// The notice is captured by value in fillRow, because wideNotice() and narrowNotice() return
// temporaries that die before any row prints. The cell names are worked out once and captured by
// value as well.
void TRpt_FH_F::prepareNotice(rpt::Report& report, const outnote::Notice& notice) {
    namespace fb = printing::layouts;
    rpt::Report* layout = &report;
    outnote::headsBeforePrint(report, notice);

    fb::LineFeed feed;
    feed.rows = outRows_;
    feed.fillRow = [this, layout, notice] {
        // The store and quality options are read from the fields on each row, so a change made
        // before a print takes effect without preparing again.
        const outnote::RowOptions options{field(QStringLiteral("StoreInPackColumn")).toBool(),
                                          field(QStringLiteral("QualityText")).toString()};
        outnote::fillRow(*layout, notice, *outRows_, options);
    };
    const QStringList cells = outnote::cells(notice);
    feed.clearRow = [layout, cells] {
        for (const QString& name : cells)
            fb::setItemText(*layout, name, {});
    };
    feedLines(report, std::move(feed));

    // The page-sum and page-number items take the notice suffix, such as lSumNumOut_6 on the
    // narrow notice.
    printPageSum(report, notice.item("lSumNumOut"), QStringLiteral("PageSumNum"), false);
    printPageSum(report, notice.item("lSumAmtOut"), QStringLiteral("PageSumAmt"), true);
    fb::printPageNumber(report, notice.item("QRSysData2"));
    fb::printNothing(report, notice.placeholders);
}

// Writes the totals of the layout tied to the tag. An unknown tag only logs a warning.
void TRpt_FH_F::CacuOutTotals(const QString& tag) {
    namespace fb = printing::layouts;
    const std::optional<outnote::TagLabels> labels = outnote::tagLabels(tag);
    if (!labels) {
        qWarning().noquote() << "TRpt_FH_F: no outbound style tag" << tag;
        return;
    }
    rpt::Report& layout = report(labels->layout);
    // The same walk also returns the amount that style 26 prints in its own sentence below.
    const fb::Totals totals = walkTotals(
        layout, *outRows_, fb::outTotalsPlan(labels->totalQuantity, labels->totalAmount, labels->capitals));
    // Style 26 has no total labels of its own; its amount is written into lTotalSumAmtOut_26 as
    // text framed by "总计金额：" and "元".
    if (tag == QLatin1String("26"))
        fb::setItemText(layout, QStringLiteral("lTotalSumAmtOut_26"),
                        fb::priceText(QStringLiteral("总计金额：") +
                                      TMVars::FormatAmountGrouped(totals.amount.toSqlText()) +
                                      QStringLiteral("元")));
    if (!labels->totalPieces.isEmpty())
        fb::setItemText(layout, labels->totalPieces, outnote::quantityText(sumPieces()));
}

// Sums the pieces split out of PerOut_Num over every row, page by page. Example: with PrnPageRows
// 10 and 23 rows, pages 1 to 3 take 10, 10 and 3 rows. A row with no pack split adds nothing.
TMVars::Money TRpt_FH_F::sumPieces() {
    // The pages as the totals walk counts them, every row included.
    printing::layouts::PageSums& sums = pageSums(QStringLiteral("PageSumPieces"));
    // At least one page is kept, even when PrnPageCount is zero.
    sums.reset(std::max(PrnPageCount, 1));
    outRows_->first();
    // The PrnPageRows > 0 test matters: with zero rows per page the inner loop never advances the
    // cursor, and the outer loop would never reach eof.
    for (int page = 1; PrnPageRows > 0 && !outRows_->eof(); ++page)
        for (int row = 0; row < PrnPageRows && !outRows_->eof(); ++row, outRows_->next())
            if (const std::optional<printing::layouts::PackSplit> split =
                    printing::layouts::splitPacks(*outRows_, QStringLiteral("PerOut_Num")))
                sums.add(page, split->pieces);
    return sums.total();
}
