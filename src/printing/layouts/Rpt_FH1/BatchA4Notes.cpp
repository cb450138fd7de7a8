// The outbound note with dosage form, batch and validity (QuickRep_BatNo) and
// the note with batch and retail price (QuickRep_A4): both fed line by line
// from ADOQueryOut, their page subtotals read from the form's shared page
// tables, the A4 note without blank rows under the less-paper flag.

#include "printing/layouts/Rpt_FH1/Rpt_FH1.h"

#include "core/records/SysPara.h"
#include "core/text/DisplayFormats.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/Items.h"
#include "printing/engine/PrintOptions.h"
#include "printing/layouts/FontRules.h"

#include <functional>
#include <memory>

namespace batcha4notes {

namespace fb = printing::layouts;

// CacuNoteTotals finds this note's report by this name for tag "9".
const QString batchNote = QStringLiteral("QuickRep_BatNo");
// For every tag other than "9", CacuNoteTotals writes the totals into this report.
const QString a4Note = QStringLiteral("QuickRep_A4");

// The value is formatted with grouped digits, then passed through priceText.
QString money(const rpt::DataSource& row, const QString& column) {
    return fb::priceText(TMVars::FormatAmountGrouped(row.value(column)));
}

QString quantity(const rpt::DataSource& row) {
    return TMVars::FormatQuantity(row.value(QStringLiteral("PerOut_Num")));
}

// The items clearRow blanks, the same ten that fillBatchRow fills.
const QStringList& batchCells() {
    static const QStringList names = {
        QStringLiteral("lMaterial_Name"),    QStringLiteral("lReagentType_ID"),
        QStringLiteral("lMaterial_Pattern"), QStringLiteral("lMaterialUnit_Name"),
        QStringLiteral("lPerOut_Num"),       QStringLiteral("lOut_UnitPrice"),
        QStringLiteral("lCurOut_Amt"),       QStringLiteral("lCreate_Addr"),
        QStringLiteral("lBatch_No"),         QStringLiteral("lValid_Date"),
    };
    return names;
}

// The first four columns are trimmed; the maker, validity and batch are set as stored.
void fillBatchRow(rpt::Report& note, const rpt::DataSource& row) {
    const auto trimmed = [&row](const char* column) { return row.text(QLatin1String(column)).trimmed(); };
    fb::setItemText(note, QStringLiteral("lMaterial_Name"), trimmed("Material_Name"));
    fb::setItemText(note, QStringLiteral("lReagentType_ID"), trimmed("ReagentType_Name"));
    fb::setItemText(note, QStringLiteral("lMaterial_Pattern"), trimmed("Material_Pattern"));
    fb::setItemText(note, QStringLiteral("lMaterialUnit_Name"), trimmed("MaterialUnit_Name"));
    fb::setItemText(note, QStringLiteral("lPerOut_Num"), quantity(row));
    fb::setItemText(note, QStringLiteral("lOut_UnitPrice"), money(row, QStringLiteral("Out_UnitPrice")));
    fb::setItemText(note, QStringLiteral("lCurOut_Amt"), money(row, QStringLiteral("CurOut_Amt")));
    fb::setItemText(note, QStringLiteral("lCreate_Addr"), row.text(QStringLiteral("Create_Addr")));
    fb::setItemText(note, QStringLiteral("lValid_Date"), row.text(QStringLiteral("Valid_Date")));
    fb::setItemText(note, QStringLiteral("lBatch_No"), row.text(QStringLiteral("Batch_No")));
}

// The items clearRow blanks, the same eleven that fillA4Row fills.
const QStringList& a4Cells() {
    static const QStringList names = {
        QStringLiteral("lMaterial_Name2"),    QStringLiteral("lReagentType_ID2"),
        QStringLiteral("lMaterial_Pattern2"), QStringLiteral("lCreate_Addr2"),
        QStringLiteral("lBatch_No2"),         QStringLiteral("lMaterialUnit_Name2"),
        QStringLiteral("lPerOut_Num2"),       QStringLiteral("lOut_UnitPrice2"),
        QStringLiteral("lCurOut_Amt2"),       QStringLiteral("lRetail_Price2"),
        QStringLiteral("lValid_Date2"),
    };
    return names;
}

// Sales at the wholesale price show the reference price as the retail price.
QString retailColumn() {
    // Read on every line, so the retail column follows JobPriceSale at the moment each row is
    // filled.
    return isOn(TSysPara.JobPriceSale) ? QStringLiteral("RefPrice") : QStringLiteral("Retail_Price");
}

void fillA4Row(rpt::Report& note, const rpt::DataSource& row) {
    const auto text = [&row](const char* column) { return row.text(QLatin1String(column)); };
    fb::setItemText(note, QStringLiteral("lMaterial_Name2"), text("Material_Name"));
    // With cbViewOutBar_No ticked, the bar number prints in the dosage-form column instead.
    fb::setItemText(note, QStringLiteral("lReagentType_ID2"),
                    fb::dialogTicked(QStringLiteral("cbViewOutBar_No")) ? text("Bar_No")
                                                                        : text("ReagentType_Name"));
    fb::setItemText(note, QStringLiteral("lMaterial_Pattern2"), text("Material_Pattern"));
    fb::setItemText(note, QStringLiteral("lCreate_Addr2"), text("Create_Addr"));
    fb::setItemText(note, QStringLiteral("lBatch_No2"), text("Batch_No"));
    // Of the A4 cells, only the unit is trimmed; the other text cells take the stored text.
    fb::setItemText(note, QStringLiteral("lMaterialUnit_Name2"), text("MaterialUnit_Name").trimmed());
    fb::setItemText(note, QStringLiteral("lValid_Date2"), text("Valid_Date"));
    fb::setItemText(note, QStringLiteral("lPerOut_Num2"), quantity(row));
    fb::setItemText(note, QStringLiteral("lOut_UnitPrice2"), money(row, QStringLiteral("Out_UnitPrice")));
    fb::setItemText(note, QStringLiteral("lCurOut_Amt2"), money(row, QStringLiteral("CurOut_Amt")));
    fb::setItemText(note, QStringLiteral("lRetail_Price2"), money(row, retailColumn()));
}

// Sets every named item to empty text, so a blank row prints nothing in those cells.
void clearItems(rpt::Report& report, const QStringList& itemNames) {
    for (const QString& name : itemNames)
        fb::setItemText(report, name, {});
}

// "shorter than n bytes: big, else small".
fb::FontRule under(int bytes, double small, double big) {
    // Lowers the byte count by one to make the threshold row; for example, under(13, 7, 9) builds
    // elseSize({{12, 7}}, 9).
    return fb::FontRule::elseSize({{bytes - 1, small}}, big);
}

// prepareBatchNote calls this twice, once for the rules and once for the list of items to hook.
std::vector<fb::FontRuleRow> batchFonts() {
    return {{QStringLiteral("lCreate_Addr"), under(13, 7, 9)},
            {QStringLiteral("lMaterial_Name"), under(23, 9, 10)},
            {QStringLiteral("lMaterial_Pattern"), under(16, 9, 10)}};
}

// The maker and batch columns are narrower on A4 paper (the dialog's
// cbPrnA4), so shorter texts already print small there.
std::vector<fb::FontRuleRow> a4Fonts(bool a4Paper) {
    // Both paper modes name the same items in the same order; only the maker and batch thresholds
    // differ.
    return {{QStringLiteral("lMaterial_Name2"), under(15, 7, 9)},
            {QStringLiteral("lMaterial_Pattern2"), under(11, 7, 9)},
            {QStringLiteral("lReagentType_ID2"), under(6, 7, 9)},
            {QStringLiteral("lCreate_Addr2"), a4Paper ? under(6, 7, 9) : under(11, 7, 9)},
            {QStringLiteral("lBatch_No2"), a4Paper ? under(9, 7, 9) : under(13, 7, 9)}};
}

// Each cell takes its size from the text it prints, by the rules `pick`
// chooses as it prints. Every rule sizes short texts too, so no size is left
// over from an earlier line or print.
void printFonts(rpt::Report& report, const std::vector<fb::FontRuleRow>& rows,
                std::function<std::shared_ptr<fb::FontRules>()> pick) {
    // The report is held by pointer in each hook, so it must outlive the hooks.
    rpt::Report* note = &report;
    for (const fb::FontRuleRow& row : rows) {
        const QString item = row.item;
        // The item name is copied into the hook because rows may be a temporary, such as the list
        // returned by batchFonts, which is gone by print time. pick is called on every print, so
        // the rule set is chosen as each cell prints.
        fb::chainOnPrint(report, item, [note, pick, item](const rpt::ItemBase&, int, int, QString& text) {
            pick()->apply(*note, item, text);
        });
    }
}

} // namespace batcha4notes

void TRpt_FH1_F::prepareBatchNote(rpt::Report& report) {
    namespace fb = printing::layouts;
    rpt::Report* note = &report;
    fb::LineFeed feed;
    feed.rows = rows_;
    // fillRow reads whatever row rows_ stands on when the feed calls it.
    feed.fillRow = [this, note] { batcha4notes::fillBatchRow(*note, *rows_); };
    feed.clearRow = [note] { batcha4notes::clearItems(*note, batcha4notes::batchCells()); };
    feedLines(report, std::move(feed));

    // The rules are built once and shared; every print gets this same set.
    auto fonts = std::make_shared<fb::FontRules>(batcha4notes::batchFonts());
    batcha4notes::printFonts(report, batcha4notes::batchFonts(), [fonts] { return fonts; });
    printNoteFooter(report, QStringLiteral("lSumNumOut3"), QStringLiteral("lSumAmtOut3"));
}

void TRpt_FH1_F::prepareA4Note(rpt::Report& report) {
    namespace fb = printing::layouts;
    rpt::Report* note = &report;
    fb::LineFeed feed;
    feed.rows = rows_;
    feed.fillRow = [this, note] { batcha4notes::fillA4Row(*note, *rows_); };
    feed.clearRow = [note] { batcha4notes::clearItems(*note, batcha4notes::a4Cells()); };
    feed.lessPaperVariant = true;
    feed.footerBand = QStringLiteral("QRBand_A4");
    feedLines(report, std::move(feed));

    // Both rule sets are built up front, so the dialog check at print time only picks one of them.
    auto onA4 = std::make_shared<fb::FontRules>(batcha4notes::a4Fonts(true));
    auto wider = std::make_shared<fb::FontRules>(batcha4notes::a4Fonts(false));
    // The item list comes from the A4 set, which names the same items as the other set.
    batcha4notes::printFonts(report, batcha4notes::a4Fonts(true), [onA4, wider] {
        return printing::layouts::dialogTicked(QStringLiteral("cbPrnA4")) ? onA4 : wider;
    });
    printNoteFooter(report, QStringLiteral("QRLabel24"), QStringLiteral("QRLabel26"));
}

// Quantity first, then amount, each from its page table; the page number comes last.
void TRpt_FH1_F::printNoteFooter(rpt::Report& report, const QString& quantityLabel,
                                 const QString& amountLabel) {
    printPageSum(report, quantityLabel, QStringLiteral("PageSumNum"), false);
    printPageSum(report, amountLabel, QStringLiteral("PageSumAmt"), true);
    printing::layouts::printPageNumber(report, QStringLiteral("QRSysData1"));
}

void TRpt_FH1_F::CacuNoteTotals(const QString& tag) {
    // Tag "9" fills the batch note's total labels; any other tag fills the A4 note's.
    // CacuOutTotals passes only "9" or "10" here.
    if (tag == QLatin1String("9"))
        walkTotals(report(batcha4notes::batchNote), *rows_,
                   printing::layouts::outTotalsPlan(QStringLiteral("lTotalSumNumOut3"),
                                                    QStringLiteral("lTotalSumAmtOut3"),
                                                    QStringLiteral("lOutBigAmt3")));
    else
        walkTotals(report(batcha4notes::a4Note), *rows_,
                   printing::layouts::outTotalsPlan(QStringLiteral("lTotalSumNumOut4"),
                                                    QStringLiteral("lTotalSumAmtOut4"),
                                                    QStringLiteral("lOutBigAmt4")));
}
