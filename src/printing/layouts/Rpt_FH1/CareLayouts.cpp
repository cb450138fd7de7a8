// The drug care record: bound to its rows (QuickRepCare) and with wrapped
// lines, 20 rows a page (QuickRepCareC3).

#include "printing/layouts/Rpt_FH1/Rpt_FH1.h"

#include "platform/rpt/DataSource.h"
#include "platform/rpt/Report.h"
#include "printing/layouts/FontRules.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace carelayouts {

namespace fb = printing::layouts;

// How a detail label of the wrapped record takes its text from the row.
enum class Cell { RowNumber, Trimmed, Stored };

struct DetailCell {
    const char* item;
    const char* column;
    Cell kind = Cell::Trimmed;
};

const DetailCell wrappedCells[] = {
    {"lxhCheckC3", nullptr, Cell::RowNumber},
    {"lGen_NameC3", "Gen_Name"},
    {"lMaterial_NameC3", "Material_Name"},
    {"lMaterialUnit_NameC3", "MaterialUnit_Name"},
    {"lMaterial_PatternC3", "Material_Pattern"},
    {"lCreate_AddrC3", "Create_Addr"},
    {"lCare_NumC3", "Care_Num", Cell::Stored},
    {"lBatch_NoC3", "Batch_No"},
    {"lValid_DateC3", "Valid_Date"},
    {"lFace_QualiC3", "Face_Quali"},
    {"lOther_QualiC3", "Other_Quali"},
    {"lDo_DescC3", "Do_Desc"},
    {"lCare_ManC3", "Care_Man"},
    {"lCheck_ManC3", "Check_Man"},
    {"lRow_RemarkC3", "Row_Remark"},
};

// The wrapped texts print at 9 points while short and at 7 once they would
// crowd their cell; a long care man or checker at 7.
std::vector<fb::FontRuleRow> wrappedFonts() {
    return {{"lMaterial_PatternC3", fb::FontRule::elseSize({{6, 7}}, 9)},
            {"lCreate_AddrC3", fb::FontRule::elseSize({{7, 7}}, 9)},
            {"lMaterial_NameC3", fb::FontRule::elseSize({{9, 7}}, 9)},
            {"lCare_ManC3", fb::FontRule::elseBand({{8, 7}})},
            {"lCheck_ManC3", fb::FontRule::elseBand({{8, 7}})}};
}

// The 1-based number of the row the query stands on.
int rowNumber(const rpt::DataSource& rows) {
    return rows.currentRow() + 1;
}

QString cellText(const DetailCell& cell, const rpt::DataSource& rows) {
    switch (cell.kind) {
    case Cell::RowNumber:
        return QString::number(rowNumber(rows));
    case Cell::Trimmed:
        return rows.text(QLatin1String(cell.column)).trimmed();
    case Cell::Stored:
        return rows.text(QLatin1String(cell.column));
    }
    return {};
}

} // namespace carelayouts

void TRpt_FH1_F::prepareCare(rpt::Report& report) {
    namespace fb = printing::layouts;
    report.dataSource = rows_;
    std::shared_ptr<rpt::DataSource> rows = rows_;
    fb::chainOnPrint(report, QStringLiteral("lxhCheck"),
                     [rows](const rpt::ItemBase&, int, int, QString& text) {
                         const int number = rows->eof() ? 0 : carelayouts::rowNumber(*rows);
                         text = number > 0 ? QString::number(number) : QString();
                     });
    // Style 1 prints the record without its stock quantities.
    const auto stockShown = [this](const rpt::ItemBase&, int, int, QString& text) {
        if (!field(QStringLiteral("ShowCareNum")).toBool())
            text.clear();
    };
    fb::chainOnPrint(report, QStringLiteral("QRDBText16"), stockShown);
    fb::chainOnPrint(report, QStringLiteral("QRExpr5"), stockShown);
}

void TRpt_FH1_F::prepareCareWrapped(rpt::Report& report) {
    namespace fb = printing::layouts;
    rpt::Report* layout = &report;
    fb::LineFeed feed;
    feed.rows = rows_;
    feed.fillRow = [this, layout] {
        for (const carelayouts::DetailCell& cell : carelayouts::wrappedCells)
            fb::setItemText(*layout, QLatin1String(cell.item), carelayouts::cellText(cell, *rows_));
    };
    feed.clearRow = [layout] {
        for (const carelayouts::DetailCell& cell : carelayouts::wrappedCells)
            fb::setItemText(*layout, QLatin1String(cell.item), {});
    };
    feedLines(report, std::move(feed));

    fb::printFontRules(report, carelayouts::wrappedFonts());
}

void TRpt_FH1_F::CacuCareTotals() {
    printing::layouts::TotalsPlan plan;
    plan.quantityColumn = QStringLiteral("Care_Num");
    plan.totalQuantityLabel = QStringLiteral("lSumRemainNumC3");
    walkTotals(report(QStringLiteral("QuickRepCareC3")), *rows_, plan);
}
