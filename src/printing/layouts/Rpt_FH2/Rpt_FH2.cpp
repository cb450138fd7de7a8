/*
 * Feeds five layouts line by line from ADOQueryOut, all driven by one static table of Layout
 * entries. Each entry lists the layout's detail cells and how each cell takes its text from the
 * row, plus its footer band, page-sum and page-number labels and its font rules. prepareLayout
 * hands every layout to prepare, which finds the entry by report name. prepare then adds a
 * beforePrint hook for the goods-word heads, starts the line feed and chains print hooks for
 * number formatting, fonts, page sums and the page number. The constructor registers one
 * grand-totals routine per layout from totalsRoutines, and preview gives the supplier note its own
 * title.
 */
#include "printing/layouts/Rpt_FH2/Rpt_FH2.h"

#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/text/DisplayFormats.h"
#include "core/text/TextHelpers.h"
#include "platform/rpt/Band.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/Items.h"

#include <vector>

namespace rptfh2 {

namespace fb = printing::layouts;

// The constructor declares this query and takes rows_ from it, so every layout and totals routine
// walks the same rows.
const QString queryName = QStringLiteral("ADOQueryOut");

// How a detail label takes its text from the current row.
enum class Cell {
    Trimmed,  // the column's text, trimmed
    Stored,   // the column's text as stored
    Quantity, // through FormatQuantity
    Money,    // grouped money; nothing under the no-price flag
    Raw,      // the column's value as text, formatted again as it prints
    // cellText turns the row index into this text through IncrementNumberPadded with a width of 3.
    RowNumber,
    PresetPrice, // Pre_JobPrice, or Pre_RetailPrice when ViewPreRetailPrice is on
};

// column stays empty for RowNumber and PresetPrice cells, because cellText does not read it for
// those kinds.
struct DetailCell {
    QString item;
    QString column;
    Cell kind = Cell::Trimmed;
};

// One entry per layout. fillRow and clearRow keep a pointer to the entry and walk its cells on
// every line.
struct Layout {
    // Must equal the report's name, since layoutNamed matches on it and a mismatch leaves the
    // report unprepared.
    QString name;
    QString headerBand;
    QString footerBand;
    // Passed straight to the line feed, so only the entries that set it get the less-paper
    // handling.
    bool lessPaperVariant = false;
    QString nameHead; // carries the goods word + "名称"
    std::vector<DetailCell> cells;
    // Label names handed to printPageSum, which fills them from the PageSumNum and PageSumAmt page
    // tables.
    QString pageSumQuantity;
    QString pageSumAmount;
    QString pageNumber;
    bool pageNumberWithCount = true; // "第 n 页 / 共 m 页", else "第 n 页"
    // Items formatted again as they print (the raw cells).
    QStringList quantityPrints;
    QStringList moneyPrints;
    // Font rules passed unchanged to printFontRules, keyed by item name.
    std::vector<fb::FontRuleRow> fonts;
};

// A sticky rule at 9 points past the given byte count; for example, over(20) builds sticky({{20,
// 9}}).
fb::FontRule over(int bytes) {
    return fb::FontRule::sticky({{bytes, 9}});
}

const std::vector<Layout>& layouts() {
    // The table is built once, on first call, by the immediately invoked lambda; C++ initialises
    // the function-local static only once, even with concurrent callers. Pointers into it from
    // layoutNamed stay valid for the program's life, because nothing changes the vector
    // afterwards.
    static const std::vector<Layout> all = [] {
        std::vector<Layout> list;

        Layout out;
        out.name = QStringLiteral("QuickRep_ZhengHeOut");
        out.footerBand = QStringLiteral("QRBand_OutFoot");
        out.nameHead = QStringLiteral("QRLabel27");
        // These cells use Quantity and Money, which are formatted as the row is filled, so this
        // entry needs no quantityPrints or moneyPrints.
        out.cells = {{"lMaterial_Name", "Material_Name", Cell::Trimmed},
                     {"lMaterial_Pattern", "Material_Pattern", Cell::Trimmed},
                     {"lMaterialUnit_Name", "MaterialUnit_Name", Cell::Trimmed},
                     {"lPerOut_Num", "PerOut_Num", Cell::Quantity},
                     {"lOut_UnitPrice", "Out_UnitPrice", Cell::Money},
                     {"lCurOut_Amt", "CurOut_Amt", Cell::Money},
                     {"lCreate_Addr", "Create_Addr", Cell::Stored},
                     {"lBatch_No", "Batch_No", Cell::Stored},
                     {"lValid_Date", "Valid_Date", Cell::Stored},
                     {"lCreate_Date", "Create_Date", Cell::Stored}};
        out.pageSumQuantity = QStringLiteral("lSumNumOut3");
        out.pageSumAmount = QStringLiteral("lSumAmtOut3");
        out.pageNumber = QStringLiteral("QRSysData3");
        out.fonts = {
            {"lMaterial_Name", over(20)}, {"lMaterial_Pattern", over(10)}, {"lCreate_Addr", over(12)}};
        list.push_back(out);

        Layout in;
        in.name = QStringLiteral("QuickRep_ZhengHeIn");
        in.footerBand = QStringLiteral("QRBand_InFoot");
        in.nameHead = QStringLiteral("QRLabel39");
        in.cells = {{"lMaterial_Name1", "Material_Name", Cell::Trimmed},
                    {"lMaterial_Pattern1", "Material_Pattern", Cell::Trimmed},
                    {"lMaterialUnit_Name1", "MaterialUnit_Name", Cell::Trimmed},
                    {"lIn_Num", "In_Num", Cell::Quantity},
                    {"lUnit_Price", "Unit_Price", Cell::Money},
                    {"lIn_Amt", "In_Amt", Cell::Money},
                    {"lCreate_Addr1", "Create_Addr", Cell::Stored},
                    {"lBatch_No1", "Batch_No", Cell::Stored},
                    {"lValid_Date1", "Valid_Date", Cell::Stored}};
        in.pageSumQuantity = QStringLiteral("QRLabel17");
        in.pageSumAmount = QStringLiteral("QRLabel18");
        in.pageNumber = QStringLiteral("QRSysData1");
        in.fonts = {
            {"lMaterial_Name1", over(20)}, {"lMaterial_Pattern1", over(10)}, {"lCreate_Addr1", over(12)}};
        list.push_back(in);

        Layout a4;
        a4.name = QStringLiteral("QuickRep_A4");
        a4.footerBand = QStringLiteral("QRBand_A4");
        a4.lessPaperVariant = true;
        a4.nameHead = QStringLiteral("QRLabel81");
        // The four Raw cells are written as stored and formatted only when they print;
        // quantityPrints and moneyPrints below list exactly these four items.
        a4.cells = {{"lMaterial_Name2", "Material_Name", Cell::Trimmed},
                    {"lMaterial_Pattern2", "Material_Pattern", Cell::Trimmed},
                    {"lMaterialUnit_Name2", "MaterialUnit_Name", Cell::Trimmed},
                    {"lIn_Num2", "In_Num", Cell::Raw},
                    {"lUnit_Price2", "Unit_Price", Cell::Raw},
                    {"lRetail_Price2", "Retail_Price", Cell::Raw},
                    {"lIn_Amt2", "In_Amt", Cell::Raw},
                    {"lCreate_Addr2", "Create_Addr", Cell::Stored},
                    {"lBatch_No2", "Batch_No", Cell::Stored},
                    {"lValid_Date2", "Valid_Date", Cell::Stored},
                    {"lAuthorize_No2", "Authorize_No", Cell::Stored}};
        a4.pageSumQuantity = QStringLiteral("QRLabel24");
        a4.pageSumAmount = QStringLiteral("QRLabel26");
        a4.pageNumber = QStringLiteral("QRSysData2");
        a4.quantityPrints = {QStringLiteral("lIn_Num2")};
        a4.moneyPrints = {QStringLiteral("lUnit_Price2"), QStringLiteral("lRetail_Price2"),
                          QStringLiteral("lIn_Amt2")};
        // Unlike the sticky rules, these two set a size for short texts as well: 10 points for the
        // name and 9 for the maker.
        a4.fonts = {{"lMaterial_Name2", fb::FontRule::elseSize({{20, 9}}, 10)},
                    {"lMaterial_Pattern2", over(12)},
                    {"lBatch_No2", over(16)},
                    {"lAuthorize_No2", over(18)},
                    {"lCreate_Addr2", fb::FontRule::elseSize({{32, 7}}, 9)}};
        list.push_back(a4);

        Layout price;
        price.name = QStringLiteral("QuickRepPre_Price");
        price.footerBand = QStringLiteral("QRBand_Price");
        price.lessPaperVariant = true;
        price.nameHead = QStringLiteral("lMaterialNamep");
        // The row-number cell has no column, since cellText builds its text from the row position.
        price.cells = {{"lRecNop", {}, Cell::RowNumber},
                       {"lMaterial_Namep", "Material_Name", Cell::Trimmed},
                       {"lMaterial_Patternp", "Material_Pattern", Cell::Trimmed},
                       {"lMaterialUnit_Namep", "MaterialUnit_Name", Cell::Trimmed},
                       {"lIn_Nump", "In_Num", Cell::Raw},
                       {"lUnit_Pricep", "Unit_Price", Cell::Raw},
                       {"lIn_Amtp", "In_Amt", Cell::Raw},
                       {"lCreate_Addrp", "Create_Addr", Cell::Stored},
                       {"lBatch_Nop", "Batch_No", Cell::Stored},
                       {"lValid_Datep", "Valid_Date", Cell::Stored},
                       {"lPre_RetailPricep", {}, Cell::PresetPrice},
                       {"lRow_Remarkp", "Row_Remark", Cell::Stored}};
        price.pageSumQuantity = QStringLiteral("lSumNum1");
        price.pageSumAmount = QStringLiteral("lSumAmt1");
        price.pageNumber = QStringLiteral("QRSysData5");
        price.quantityPrints = {QStringLiteral("lIn_Nump")};
        // lPre_RetailPricep is a PresetPrice cell, not a Raw one, yet it is still reformatted as
        // money when it prints.
        price.moneyPrints = {QStringLiteral("lUnit_Pricep"), QStringLiteral("lIn_Amtp"),
                             QStringLiteral("lPre_RetailPricep")};
        price.fonts = {{"lMaterial_Namep", over(20)},
                       {"lMaterial_Patternp", over(12)},
                       {"lCreate_Addrp", over(20)},
                       {"lBatch_Nop", over(16)},
                       {"lRow_Remarkp", over(18)}};
        list.push_back(price);

        // No nameHead is set here, so the beforePrint hook in prepare sets no heads for this note.
        Layout supplier;
        supplier.name = QStringLiteral("QuickRepSupplierSale");
        supplier.footerBand = QStringLiteral("QRBand_SupplierSale");
        supplier.lessPaperVariant = true;
        supplier.cells = {{"lMaterial_Name2s", "Material_Name", Cell::Trimmed},
                          {"lCreate_Addr2s", "Create_Addr", Cell::Stored},
                          {"lMaterial_Pattern2s", "Material_Pattern", Cell::Trimmed},
                          {"lMaterialUnit_Name2s", "MaterialUnit_Name", Cell::Trimmed},
                          {"lIn_Num2s", "In_Num", Cell::Quantity},
                          {"lUnit_Price2s", "Unit_Price", Cell::Money},
                          {"lIn_Amt2s", "In_Amt", Cell::Money},
                          {"lBatch_No2s", "Batch_No", Cell::Stored},
                          {"lValid_Date2s", "Valid_Date", Cell::Stored},
                          {"lAuthorize_No2s", "Authorize_No", Cell::Stored}};
        supplier.pageSumQuantity = QStringLiteral("QRLabel61");
        supplier.pageSumAmount = QStringLiteral("QRLabel62");
        supplier.pageNumber = QStringLiteral("QRSysData4");
        // Uses the shared page-number printer instead of the hook that prints the page count.
        supplier.pageNumberWithCount = false;
        supplier.fonts = {{"lMaterial_Name2s", over(25)},
                          {"lMaterial_Pattern2s", over(12)},
                          {"lCreate_Addr2s", over(22)},
                          {"lAuthorize_No2s", over(20)}};
        list.push_back(supplier);
        return list;
    }();
    return all;
}

// Linear search of the static table. It returns nullptr for an unknown name, and prepare then
// leaves the report as loaded.
const Layout* layoutNamed(const QString& name) {
    for (const Layout& layout : layouts())
        if (layout.name == name)
            return &layout;
    return nullptr;
}

// Formats the value with grouped digits and then passes it through priceText; both the Money cells
// and the print-time money hooks use it.
QString moneyText(const QVariant& value) {
    return fb::priceText(TMVars::FormatAmountGrouped(value));
}

// The text a cell takes from the current row.
QString cellText(const DetailCell& cell, const rpt::DataSource& rows) {
    switch (cell.kind) {
    case Cell::Trimmed:
        return rows.text(cell.column).trimmed();
    case Cell::Stored:
    case Cell::Raw:
        // Raw cells take the same stored text as Stored ones; only printFormatted treats them
        // differently, when they print.
        return rows.text(cell.column);
    case Cell::Quantity:
        return TMVars::FormatQuantity(rows.value(cell.column));
    case Cell::Money:
        return moneyText(rows.value(cell.column));
    case Cell::RowNumber:
        // The row index from the data source goes through IncrementNumberPadded with a width of 3.
        return TMVars::IncrementNumberPadded(QString::number(rows.currentRow()), 3);
    case Cell::PresetPrice:
        // The flag is read on every line, so a change to ViewPreRetailPrice between prints takes
        // effect at the next print.
        return rows.text(isOn(TSysPara.ViewPreRetailPrice) ? QStringLiteral("Pre_RetailPrice")
                                                           : QStringLiteral("Pre_JobPrice"));
    }
    return {};
}

// The numbers put in as they are stored print formatted; a blank row stays
// blank.
void printFormatted(rpt::Report& report, const Layout& layout) {
    // Each hook rewrites the printed text in place, so a value stored raw by fillRow is formatted
    // once, at print time.
    for (const QString& name : layout.quantityPrints)
        fb::chainOnPrint(report, name, [](const rpt::ItemBase&, int, int, QString& text) {
            if (!text.isEmpty())
                text = TMVars::FormatQuantity(text);
        });
    for (const QString& name : layout.moneyPrints)
        fb::chainOnPrint(report, name, [](const rpt::ItemBase&, int, int, QString& text) {
            // An empty text stays empty here too, instead of being formatted as money.
            text = text.isEmpty() ? QString() : moneyText(text);
        });
}

void printPageNumber(rpt::Report& report, const Layout& layout, const fb::LayoutFormBase& form) {
    // Layouts without the page count use the shared printer for their page-number item.
    if (!layout.pageNumberWithCount) {
        fb::printPageNumber(report, layout.pageNumber);
        return;
    }
    // The page count is the filler's, as the page subtotals are.
    const fb::LayoutFormBase* owner = &form;
    // The page comes from the print event, and the total is read from PrnPageCount each time the
    // item prints; for example, page 2 with a count of 5 prints the second page out of five. The
    // form is held by pointer, so it must outlive the report's runs.
    fb::chainOnPrint(report, layout.pageNumber, [owner](const rpt::ItemBase&, int page, int, QString& text) {
        text = QStringLiteral("第 ") + QString::number(page) + QStringLiteral(" 页 / 共 ") +
               QString::number(owner->PrnPageCount) + QStringLiteral(" 页");
    });
}

// The grand totals of each routine: the columns it sums and where the totals
// go.
struct TotalsRoutine {
    // The name under which the constructor registers the routine with addTotals.
    QString routine;
    // The report that the routine's totals are written into, looked up by this name when the
    // routine runs.
    QString layout;
    fb::TotalsPlan plan;
};

std::vector<TotalsRoutine> totalsRoutines() {
    // Fills the five plan fields in order; an empty label name is passed through as given, as the
    // supplier entry does for its two totals.
    const auto plan = [](const QString& quantity, const QString& amount, const QString& totalQuantity,
                         const QString& totalAmount, const QString& capitals) {
        fb::TotalsPlan made;
        made.quantityColumn = quantity;
        made.amountColumn = amount;
        made.totalQuantityLabel = totalQuantity;
        made.totalAmountLabel = totalAmount;
        made.capitalsLabel = capitals;
        return made;
    };
    // The four input-note routines sum In_Num and In_Amt; only the outbound note sums PerOut_Num
    // and CurOut_Amt.
    const QString inNum = QStringLiteral("In_Num");
    const QString inAmt = QStringLiteral("In_Amt");
    return {
        {QStringLiteral("CacuZhengHeOutTotals"), QStringLiteral("QuickRep_ZhengHeOut"),
         plan(QStringLiteral("PerOut_Num"), QStringLiteral("CurOut_Amt"), QStringLiteral("lTotalSumNumOut"),
              QStringLiteral("lTotalSumAmtOut"), QStringLiteral("lOutBigAmt"))},
        {QStringLiteral("CacuZhengHeInTotals"), QStringLiteral("QuickRep_ZhengHeIn"),
         plan(inNum, inAmt, QStringLiteral("lTotalSumNumIn"), QStringLiteral("lTotalSumAmtIn"),
              QStringLiteral("lInBigAmt"))},
        {QStringLiteral("CacuA4InTotals"), QStringLiteral("QuickRep_A4"),
         plan(inNum, inAmt, QStringLiteral("lTotalSumNumIn1"), QStringLiteral("lTotalSumAmtIn1"),
              QStringLiteral("lInBigAmt1"))},
        {QStringLiteral("CacuPrePriceTotals"), QStringLiteral("QuickRepPre_Price"),
         plan(inNum, inAmt, QStringLiteral("lSumNum2"), QStringLiteral("lSumAmt2"),
              QStringLiteral("lBigAmtp"))},
        // The supplier's note shows its total only in capitals; its page
        // subtotals still need both page tables.
        {QStringLiteral("CacuSupplierSaleTotals"), QStringLiteral("QuickRepSupplierSale"),
         plan(inNum, inAmt, {}, {}, QStringLiteral("lInBigAmt1s"))},
    };
}

} // namespace rptfh2

TRpt_FH2_F::TRpt_FH2_F(printing::layouts::LayoutLoader loader) : LayoutFormBase(std::move(loader)) {
    declareQuery(rptfh2::queryName, QStringLiteral("select * from V_aOutMemo where 1=1"));
    rows_ = rowsOf(rptfh2::queryName);

    // totalsRoutines returns a temporary vector, so each lambda copies its routine; the style tag
    // argument is ignored.
    for (const rptfh2::TotalsRoutine& routine : rptfh2::totalsRoutines())
        addTotals(routine.routine, [this, routine](const QString&) {
            walkTotals(report(routine.layout), *rows_, routine.plan);
        });

    // Only four previews are registered here, because the supplier note is handed to preview by
    // the override below.
    addPreview(QStringLiteral("QuickRep_ZhengHeOut"),
               {QStringLiteral("lTitleOut"), {}, QStringLiteral("22×14cm")});
    addPreview(QStringLiteral("QuickRep_ZhengHeIn"), {QStringLiteral("lTitleIn"), {}, QStringLiteral("A4")});
    addPreview(QStringLiteral("QuickRep_A4"), {QStringLiteral("lTitle1"), {}, QStringLiteral("A4")});
    addPreview(QStringLiteral("QuickRepPre_Price"), {QStringLiteral("lTitlep"), {}, QStringLiteral("A4")});
}

void TRpt_FH2_F::prepareLayout(const QString&, rpt::Report& layout) {
    // The name argument is not needed, since prepare finds its table entry from the report's own
    // name.
    prepare(layout);
}

void TRpt_FH2_F::preview(const QString& reportName) {
    // The supplier's note is titled by the company name followed by what it is.
    if (reportName == QLatin1String("QuickRepSupplierSale")) {
        rpt::Report& layout = report(reportName);
        // The title joins the captions of two items already on the layout, read each time the note
        // is previewed.
        const QString title = printing::layouts::itemCaption(layout, QStringLiteral("lTitle1s")) +
                              printing::layouts::itemCaption(layout, QStringLiteral("QRLabel132"));
        // The title goes into the second field of the preview data, which the constructor's
        // previews leave empty, with C22 as the paper.
        printing::layouts::handToPreview(layout, reportName, {{}, title, QStringLiteral("C22")});
        return;
    }
    LayoutFormBase::preview(reportName);
}

void TRpt_FH2_F::prepare(rpt::Report& report) {
    namespace fb = printing::layouts;
    const rptfh2::Layout* plan = rptfh2::layoutNamed(report.name);
    // A report missing from the table keeps its loaded state: no feed, hooks or heads are added.
    if (!plan)
        return;
    rpt::Report* layout = &report;

    // The heads take the goods word, as the word may have changed since the
    // layout was loaded.
    const QString nameHead = plan->nameHead;
    // Any beforePrint already set on the report is kept and run first, so this hook adds to it
    // instead of replacing it.
    std::function<void()> earlier = report.beforePrint;
    report.beforePrint = [layout, nameHead, earlier] {
        if (earlier)
            earlier();
        if (!nameHead.isEmpty()) {
            fb::GoodsHeads heads;
            heads.nameHead = nameHead;
            // The heads are set at every print, so they follow the current goods word.
            fb::setGoodsHeads(*layout, heads);
        }
    };

    fb::LineFeed feed;
    feed.rows = rows_;
    // plan points into the static table and rows_ is a member, so both are valid whenever the feed
    // calls fillRow.
    feed.fillRow = [this, layout, plan] {
        for (const rptfh2::DetailCell& cell : plan->cells)
            fb::setItemText(*layout, cell.item, rptfh2::cellText(cell, *rows_));
    };
    // Blank rows set every cell of the entry to empty text, the same item list that fillRow fills.
    feed.clearRow = [layout, plan] {
        for (const rptfh2::DetailCell& cell : plan->cells)
            fb::setItemText(*layout, cell.item, {});
    };
    feed.lessPaperVariant = plan->lessPaperVariant;
    feed.footerBand = plan->footerBand;
    feedLines(report, std::move(feed));

    // Formatting hooks come before the font rules, so the font rules see text already formatted.
    rptfh2::printFormatted(report, *plan);
    fb::printFontRules(report, plan->fonts);
    // Quantity subtotals are printed with false and amount subtotals with true, each from its own
    // page table.
    printPageSum(report, plan->pageSumQuantity, QStringLiteral("PageSumNum"), false);
    printPageSum(report, plan->pageSumAmount, QStringLiteral("PageSumAmt"), true);
    rptfh2::printPageNumber(report, *plan, *this);
}
