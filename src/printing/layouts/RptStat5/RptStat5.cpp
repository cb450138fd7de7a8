/*
 * Builds and previews the stock quantity table. The constructor declares the stock query, the
 * UseSelfDefNo field and a totals hook. On the table's first use, prepareLayout installs three
 * things: a beforePrint handler for the code head, on-print handlers that resize long texts, and a
 * LineFeed. The feed's fillRow copies the current row of QSaveMemoNum into the unbound detail
 * cells, and its clearRow blanks them. The totals hook walks the rows and then rewinds the query,
 * so the pages read from the first row again, and preview sets the title and shows the pages on A4
 * itself.
 */
#include "printing/layouts/RptStat5/RptStat5.h"

#include "core/records/SysPara.h"
#include "core/text/DisplayFormats.h"
#include "platform/rpt/Band.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/Items.h"
#include "platform/rpt/Prepare.h"
#include "printing/engine/Preview/Preview.h"

#include <memory>

namespace rptstat5 {

const QString stockTable = QStringLiteral("QuickRepSaveMemoNum");
const QString stockQuery = QStringLiteral("QSaveMemoNum");
const QString title = QStringLiteral("库存数量表");

// The detail cells, each with the column it prints.
struct Cell {
    const char* item;
    const char* column;
};
// fillRow and clearRow both walk this table, so a cell added here is filled from its column and
// blanked on padding lines with no other change.
const Cell cells[] = {
    {"lStorePos_NameM", "StorePos_Name"},      {"lMaterialBigType_Name", "MaterialBigType_Name"},
    {"lMaterial_NameM", "Material_Name"},      {"lMaterialUnit_Name", "MaterialUnit_Name"},
    {"lMaterial_Pattern", "Material_Pattern"}, {"lCreate_Addr", "Create_Addr"},
};

// Every item of that name in every band gets its own font at the given size; parentFont is cleared
// so the band's font no longer overrides it.
void setPoints(rpt::Report& report, const QString& itemName, double points) {
    for (rpt::Band& band : report.bands)
        for (rpt::Item& entry : band.items)
            if (rpt::ItemBase& item = rpt::common(entry); item.name == itemName) {
                item.parentFont = false;
                item.font.points = points;
            }
}

} // namespace rptstat5

namespace printing::layouts {

// The length is QString::size(), counted in UTF-16 units, not bytes: a 21-character goods name
// gives 8, a 20-character one 9. Each of the four named cells gets a size on every row, so a short
// text after a long one goes back to 9 pt.
std::optional<double> stockTablePoints(const QString& cell, const QString& text) {
    const qsizetype length = text.size();
    if (cell == QLatin1String("lStorePos_NameM"))
        return length < 9 ? 9 : 8;
    if (cell == QLatin1String("lMaterial_NameM"))
        return length <= 20 ? 9 : 8;
    if (cell == QLatin1String("lMaterial_Pattern") || cell == QLatin1String("lCreate_Addr"))
        return length < 19 ? 9 : 7;
    return std::nullopt;
}

} // namespace printing::layouts

TRptStat5_F::TRptStat5_F(printing::layouts::LayoutLoader loader) : LayoutFormBase(std::move(loader)) {
    declareQuery(rptstat5::stockQuery, QStringLiteral("select * from aSaveMemo where 1=0"));
    declareField(QStringLiteral("UseSelfDefNo"), false);
    // The name argument is ignored; the plan takes Remain_Num as its quantity column and
    // lSumRemainNum as its total label, and after the walk the cursor is moved back to the first
    // row for the pages that follow.
    addTotals(QStringLiteral("CacuSaveMemoNumTotals"), [this](const QString&) {
        printing::layouts::TotalsPlan plan;
        plan.quantityColumn = QStringLiteral("Remain_Num");
        plan.totalQuantityLabel = QStringLiteral("lSumRemainNum");
        walkTotals(report(rptstat5::stockTable), *rowsOf(rptstat5::stockQuery), plan);
        rowsOf(rptstat5::stockQuery)->first();
    });
}

void TRptStat5_F::prepareLayout(const QString& name, rpt::Report& layout) {
    if (name == rptstat5::stockTable)
        prepareStockTable(layout);
}

void TRptStat5_F::preview(const QString& reportName) {
    // Any other name, and the stock table while it is listed in unloadedLayouts(), goes to the
    // base preview; only a prepared stock table gets the title and A4 here.
    if (reportName != rptstat5::stockTable || unloadedLayouts().contains(reportName)) {
        LayoutFormBase::preview(reportName);
        return;
    }
    rpt::Report& layout = report(reportName);
    layout.title = rptstat5::title;
    TMVars::PreviewReportInChild(rpt::prepare(layout), QStringLiteral("A4"), reportName);
}

void TRptStat5_F::prepareStockTable(rpt::Report& report) {
    namespace layouts = printing::layouts;
    layouts::GoodsHeads heads;
    heads.nameHead = QStringLiteral("lMaterial_Name");
    heads.codeHead = QStringLiteral("lMaterial_ID");
    heads.codeWord = QStringLiteral("号");
    layouts::setGoodsHeads(report, heads);
    layouts::printPageNumber(report, QStringLiteral("QRSysData1"));

    // The code head follows the own-code choice the filler makes after the
    // form is created.
    rpt::Report* layout = &report;
    // Any handler already on beforePrint is kept and run first, so this one adds to it instead of
    // replacing it.
    std::function<void()> earlier = report.beforePrint;
    report.beforePrint = [this, layout, earlier] {
        if (earlier)
            earlier();
        if (field(QStringLiteral("UseSelfDefNo")).toBool())
            layouts::setItemText(*layout, QStringLiteral("lMaterial_ID"), QStringLiteral("编  号"));
    };

    for (const QString& cell : {QStringLiteral("lStorePos_NameM"), QStringLiteral("lMaterial_NameM"),
                                QStringLiteral("lMaterial_Pattern"), QStringLiteral("lCreate_Addr")})
        layouts::chainOnPrint(report, cell, [layout, cell](const rpt::ItemBase&, int, int, QString& text) {
            // The text itself is left unchanged; only the font size of the item's name is set
            // before it prints.
            if (const auto points = layouts::stockTablePoints(cell, text))
                rptstat5::setPoints(*layout, cell, *points);
        });

    std::shared_ptr<rpt::DataSource> rows = rowsOf(rptstat5::stockQuery);
    layouts::LineFeed feed;
    feed.rows = rows;
    feed.fillRow = [this, layout, rows] {
        // currentRow() counts from zero, so the first row prints "1".
        layouts::setItemText(*layout, QStringLiteral("lNo"), QString::number(rows->currentRow() + 1));
        // With UseSelfDefNo on, the code column shows SelfDef_No, matching the "编  号" head set in
        // beforePrint; otherwise it shows Material_ID.
        const QString code = field(QStringLiteral("UseSelfDefNo")).toBool()
                                 ? rows->text(QStringLiteral("SelfDef_No"))
                                 : rows->text(QStringLiteral("Material_ID"));
        layouts::setItemText(*layout, QStringLiteral("lMaterial_IDM"), code.trimmed());
        for (const rptstat5::Cell& cell : rptstat5::cells)
            layouts::setItemText(*layout, QString::fromLatin1(cell.item),
                                 rows->text(QString::fromLatin1(cell.column)).trimmed());
        // The quantity is not trimmed but passed through FormatQuantity.
        layouts::setItemText(*layout, QStringLiteral("lRemain_Num"),
                             TMVars::FormatQuantity(rows->text(QStringLiteral("Remain_Num"))));
    };
    // Padding lines after the last row use this, so every cell that fillRow writes is blanked here
    // and a blank line shows none of the last row's text.
    feed.clearRow = [layout] {
        for (const QString& name :
             {QStringLiteral("lNo"), QStringLiteral("lMaterial_IDM"), QStringLiteral("lRemain_Num")})
            layouts::setItemText(*layout, name, {});
        for (const rptstat5::Cell& cell : rptstat5::cells)
            layouts::setItemText(*layout, QString::fromLatin1(cell.item), {});
    };
    feedLines(report, std::move(feed));
}
