/*
 * Declares the bill queries, binds the price list, purchase order and supply note to their
 * queries, and gives the ruled note a line feed of its own rows instead. On first use each layout
 * is bound, then given its print events, then its font rules. Those events number the rows, format
 * quantities and money and spell sums in capitals. The two totals routines, registered by name,
 * walk the rows and write the ruled note's and supply note's grand totals into items. The supply
 * note's capitals label reads the total that cacuOut2Totals wrote, so that routine must run before
 * the label prints.
 */
#include "printing/layouts/QROut3/QROut3.h"

#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/text/ChineseCapitals.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/Items.h"
#include "printing/layouts/FontRules.h"

#include <map>
#include <vector>

namespace qrout3 {

namespace fb = printing::layouts;

// Layout names; they key boundQueries, fontRules, the dispatch in prepareLayout and the preview
// registrations.
const QString priceList = QStringLiteral("QuickRepOutPrice");
const QString lineNote = QStringLiteral("QuickRepOutLine");
const QString purchaseOrder = QStringLiteral("QuickRepaIndent");
const QString supplyNote = QStringLiteral("QuickRepOut2");

// The ruled note's query is declared but not in boundQueries, because that note feeds its own
// lines through lineRows_.
const QString lineQuery = QStringLiteral("ADOQOutLine");
const QString supplyQuery = QStringLiteral("ADOQOut2");

// The query each bound layout prints one line of per detail band.
const QHash<QString, QString>& boundQueries() {
    // Built once. A layout missing from the table gets an empty name from value(), which
    // prepareLayout treats as not bound.
    static const QHash<QString, QString> queries = {
        {priceList, QStringLiteral("ADOQOut1")},
        {purchaseOrder, QStringLiteral("QaIndent")},
        {supplyNote, supplyQuery},
    };
    return queries;
}

// Long codes, names, sizes and remarks print smaller so they keep
// to their column. The price list's and the ruled note's codes and the
// purchase order's store stay small for the lines after a long one.
const std::map<QString, std::vector<fb::FontRuleRow>>& fontRules() {
    // The shared rules are built once and reused across layouts; the ruled note's name and
    // pattern, and the purchase order's remaining columns, get bands of their own.
    static const std::map<QString, std::vector<fb::FontRuleRow>> rules = [] {
        using fb::FontRule;
        const FontRule longCode = FontRule::sticky({{8, 10}});
        const FontRule name = FontRule::elseBand({{26, 8}, {22, 9}, {16, 10}});
        const FontRule pattern = FontRule::elseBand({{22, 8}, {16, 9}, {11, 10}});
        const FontRule orderCode = FontRule::elseBand({{51, 8}, {37, 9}});
        std::map<QString, std::vector<fb::FontRuleRow>> byLayout;
        byLayout[priceList] = {{QStringLiteral("QRDBText1"), longCode},
                               {QStringLiteral("QRDBText2"), name},
                               {QStringLiteral("QRDBText3"), pattern},
                               {QStringLiteral("QRDBText8"), FontRule::elseBand({{20, 9}, {14, 10}})}};
        byLayout[lineNote] = {
            {QStringLiteral("lMaterial_ID"), longCode},
            {QStringLiteral("lMaterial_Name"), FontRule::elseBand({{32, 6}, {26, 7}, {20, 8}})},
            {QStringLiteral("lMaterial_Pattern"), FontRule::elseBand({{22, 8}, {16, 9}, {12, 10}})},
            {QStringLiteral("lCreate_Addr"), FontRule::elseBand({{17, 7}, {10, 8}})},
            {QStringLiteral("lRow_Remark"), FontRule::elseBand({{14, 9}, {9, 10}})}};
        byLayout[purchaseOrder] = {
            {QStringLiteral("QRDBText18"), orderCode},
            {QStringLiteral("QRDBText19"), orderCode},
            {QStringLiteral("QRDBText20"), FontRule::elseBand({{22, 7}, {16, 9}, {11, 10}})},
            {QStringLiteral("QRDBText22"), longCode},
            {QStringLiteral("QRDBText16"), FontRule::elseBand({{20, 9}, {15, 10}})}};
        // The supply note's code uses an elseBand rule, not the sticky longCode, so its small size
        // applies only to the line whose text calls for it.
        byLayout[supplyNote] = {{QStringLiteral("QRDBText3"), FontRule::elseBand({{8, 10}})},
                                {QStringLiteral("QRDBText27"), name},
                                {QStringLiteral("QRDBText28"), pattern},
                                {QStringLiteral("QRDBText34"), FontRule::elseBand({{10, 10}})}};
        return byLayout;
    }();
    return rules;
}

using printing::layouts::chainBeforePrint;

// Each item takes its size from the text it prints; every run of the report
// starts from the design sizes.
void printFontRules(rpt::Report& report) {
    // Each of the four layouts here has an entry; any other name finds none and is left with its
    // design sizes.
    const auto found = fontRules().find(report.name);
    if (found != fontRules().end())
        fb::printFontRules(report, found->second);
}

// The number of the line the bound rows stand on as the detail prints.
void printRowNumbers(rpt::Report& report, const QString& item) {
    // The data source is taken now, so prepareLayout must bind it first; without one, or past the
    // last row, the label prints blank. currentRow() counts from zero, so the first row prints 1.
    std::shared_ptr<rpt::DataSource> rows = report.dataSource;
    fb::chainOnPrint(report, item, [rows](const rpt::ItemBase&, int, int, QString& text) {
        const int number = rows && !rows->eof() ? rows->currentRow() + 1 : 0;
        text = number > 0 ? QString::number(number) : QString();
    });
}

// `head` and the amount in capitals, read from the sum item as the engine
// summed it; nothing under the no-price flag. The sum prints before the
// capitals label (its lower z-order), which keeps its text for it.
void printSumInCapitals(rpt::Report& report, const QString& sumItem, const QString& capitalsItem,
                        const QString& head) {
    // The two handlers share this string: the sum item's handler stores its text and the capitals
    // handler reads the last stored value.
    auto sum = std::make_shared<QString>();
    fb::chainOnPrint(report, sumItem, [sum](const rpt::ItemBase&, int, int, QString& text) { *sum = text; });
    fb::chainOnPrint(report, capitalsItem, [sum, head](const rpt::ItemBase&, int, int, QString& text) {
        // The no-price flag is read at print time, so a change after preparing still takes effect.
        text = TPrnInfor.NoPrice ? QString() : head + TMVars::AmountInChineseCapitals(*sum);
    });
}

// A summary column of the bill's last line: the summary is laid out after
// the lines, with the rows on the last of them.
void printFromLastLine(rpt::Report& report, const QString& item, const QString& column) {
    std::shared_ptr<rpt::DataSource> rows = report.dataSource;
    fb::chainOnPrint(report, item, [rows, column](const rpt::ItemBase&, int, int, QString& text) {
        // Only an empty text is replaced, so a value the engine already put in the item stays.
        if (text.isEmpty() && rows && !rows->eof())
            text = rows->text(column);
    });
}

// Prefixes the goods headings of the purchase order and the supply note.
QString goodsWord() {
    return TSysPara.GoodsWord;
}

} // namespace qrout3

// The ruled note and the supply note run the same view through two query names, so each keeps its
// own rows.
TQROut3_F::TQROut3_F(printing::layouts::LayoutLoader loader) : LayoutFormBase(std::move(loader)) {
    const QString outMemoSql = QStringLiteral("select * from V_aOutMemo where 1=1");
    declareQuery(QStringLiteral("ADOQOut1"), QStringLiteral("select * from V_aOutPrice where 1=1"));
    declareQuery(qrout3::lineQuery, outMemoSql);
    declareQuery(qrout3::supplyQuery, outMemoSql);
    declareQuery(QStringLiteral("QaIndent"), QStringLiteral("select * from V_aIndent where 1=1"));
    // lineRows_ is shared by the ruled note's line feed and by cacuOutLineTotals, so it is fetched
    // here before either can run.
    lineRows_ = rowsOf(qrout3::lineQuery);

    // The name argument of the totals callback is ignored; each routine knows its own layout.
    addTotals(QStringLiteral("CacuOutLineTotals"), [this](const QString&) { cacuOutLineTotals(); });
    addTotals(QStringLiteral("CacuOut2Totals"), [this](const QString&) { cacuOut2Totals(); });

    // Only the ruled note and the supply note are registered for the preview here.
    addPreview(qrout3::lineNote, {QStringLiteral("lTitleOut3"), {}, QStringLiteral("C22")});
    addPreview(qrout3::supplyNote, {QStringLiteral("lTitleOut2"), {}, {}});
}

// Binding comes first because printRowNumbers and printFromLastLine capture report.dataSource when
// they are chained. Font rules are added last, after the layout's own events.
void TQROut3_F::prepareLayout(const QString& name, rpt::Report& layout) {
    const QString queryName = qrout3::boundQueries().value(name);
    if (!queryName.isEmpty())
        layout.dataSource = rowsOf(queryName);
    // A name outside these four gets only the query binding and the font rules.
    if (name == qrout3::priceList)
        preparePriceList(layout);
    else if (name == qrout3::lineNote)
        prepareLineNote(layout);
    else if (name == qrout3::purchaseOrder)
        preparePurchaseOrder(layout);
    else if (name == qrout3::supplyNote)
        prepareSupplyNote(layout);
    qrout3::printFontRules(layout);
}

// The ruled note's grand totals under its lines: the quantity, the amount and
// the amount in capitals, the last two empty under the no-price flag.
void TQROut3_F::cacuOutLineTotals() {
    // walkTotals goes over the same rows the line feed prints, summing into the quantity and
    // amount items the plan names.
    rpt::Report& note = report(qrout3::lineNote);
    const printing::layouts::Totals totals =
        walkTotals(note, *lineRows_,
                   printing::layouts::outTotalsPlan(QStringLiteral("lSumPerOut_Num"),
                                                    QStringLiteral("lSumCurOut_Amt"), {}));
    // The capitals are set directly from the computed amount rather than through a print event on
    // the sum item.
    printing::layouts::setItemText(note, QStringLiteral("QRLabel39"),
                                   TPrnInfor.NoPrice
                                       ? QString()
                                       : QStringLiteral("大写合计：") +
                                             TMVars::AmountInChineseCapitals(totals.amount.toDouble()));
}

// The supply note's preferential amount and what the client pays: the sales
// of the lines plus the freight less the preferential amount. Every figure
// is taken as it prints (to the cent), so the total agrees with the figures
// above it and with its capitals.
void TQROut3_F::cacuOut2Totals() {
    rpt::Report& note = report(qrout3::supplyNote);
    // The cursor is moved to the first row to read the freight; with no rows, freightText stays
    // empty.
    std::shared_ptr<rpt::DataSource> rows = rowsOf(qrout3::supplyQuery);
    // Every line of a bill carries the bill's freight.
    rows->first();
    const QString freightText = rows->eof() ? QString() : rows->text(QStringLiteral("Traffic_Fee"));
    printing::layouts::TotalsPlan plan;
    plan.amountColumn = QStringLiteral("Sell_Amt");
    // The preferential amount is read back from totals.quantity after the walk.
    plan.more = {{QStringLiteral("FitPrice"), QStringLiteral("PageSumNum"), true}};
    const printing::layouts::Totals totals = walkTotals(note, *rows, plan);
    // Under the no-price flag both items are blanked and nothing is computed from the freight.
    if (TPrnInfor.NoPrice) {
        printing::layouts::setItemText(note, QStringLiteral("lFitPrice"), QString());
        printing::layouts::setItemText(note, QStringLiteral("lSum"), QString());
        return;
    }
    const TMVars::Money freight =
        printing::layouts::toMoneyDecimals(TMVars::Money::fromDouble(TMVars::TextToFloat(freightText)));
    const TMVars::Money preferential = totals.quantity;
    printing::layouts::setItemText(note, QStringLiteral("lFitPrice"),
                                   TMVars::FormatAmountGrouped(preferential.toSqlText()));
    printing::layouts::setItemText(
        note, QStringLiteral("lSum"),
        TMVars::FormatAmountGrouped((totals.amount + freight - preferential).toSqlText()));
}

void TQROut3_F::preparePriceList(rpt::Report& report) {
    // The capture on QRExpr2 for the capitals is chained before printAsMoney adds its handler to
    // the same item.
    qrout3::printRowNumbers(report, QStringLiteral("QRLabel29"));
    printing::layouts::printAsQuantity(report, {QStringLiteral("QRDBText5"), QStringLiteral("QRExpr1")});
    qrout3::printSumInCapitals(report, QStringLiteral("QRExpr2"), QStringLiteral("QRLabel30"),
                               QStringLiteral("大写合计："));
    printing::layouts::printAsMoney(
        report, {QStringLiteral("QRDBText6"), QStringLiteral("QRDBText7"), QStringLiteral("QRExpr2")});
}

void TQROut3_F::prepareLineNote(rpt::Report& report) {
    using printing::layouts::setItemText;
    rpt::Report* note = &report;
    std::shared_ptr<rpt::DataSource> rows = lineRows_;
    // Every item fillRow sets is listed here, so clearRow blanks the whole line for the padding
    // rows on the last page.
    static const char* const cells[] = {"lMaterial_ID",       "lMaterial_Name", "lMaterial_Pattern",
                                        "lMaterialUnit_Name", "lCreate_Addr",   "lPerOut_Num",
                                        "lOut_UnitPrice",     "lCurOut_Amt",    "lRow_Remark"};
    printing::layouts::LineFeed feed;
    feed.rows = rows;
    // The cells print the columns as stored; quantities and money are
    // formatted as they print.
    feed.fillRow = [note, rows] {
        const rpt::DataSource& row = *rows;
        const auto text = [&row](const char* column) { return row.text(QLatin1String(column)); };
        // The PrnSelfDefNo setting decides whether the code cell shows the self-defined number or
        // the material id.
        setItemText(*note, QStringLiteral("lMaterial_ID"),
                    text(isOn(TSysPara.PrnSelfDefNo) ? "SelfDef_No" : "Material_ID"));
        setItemText(*note, QStringLiteral("lMaterial_Name"), text("Material_Name"));
        setItemText(*note, QStringLiteral("lMaterial_Pattern"), text("Material_Pattern"));
        setItemText(*note, QStringLiteral("lMaterialUnit_Name"), text("MaterialUnit_Name"));
        setItemText(*note, QStringLiteral("lCreate_Addr"), text("Create_Addr"));
        setItemText(*note, QStringLiteral("lRow_Remark"), text("Row_Remark"));
        setItemText(*note, QStringLiteral("lPerOut_Num"), text("PerOut_Num"));
        setItemText(*note, QStringLiteral("lOut_UnitPrice"),
                    printing::layouts::priceText(text("Out_UnitPrice")));
        setItemText(*note, QStringLiteral("lCurOut_Amt"), printing::layouts::priceText(text("CurOut_Amt")));
    };
    // Used for the blank rows that fill out the last page.
    feed.clearRow = [note] {
        for (const char* name : cells)
            setItemText(*note, QLatin1String(name), QString());
    };
    feedLines(report, std::move(feed));

    printing::layouts::printPageNumber(report, QStringLiteral("QRSysData1"));
    // These items print empty.
    printing::layouts::printNothing(report, {QStringLiteral("QRLabel66"), QStringLiteral("QRLabelNullSpace"),
                                             QStringLiteral("QRLabel64")});
    // Formatting is chained at print time, so it applies to the text the feed and
    // cacuOutLineTotals set.
    printing::layouts::printAsQuantity(report,
                                       {QStringLiteral("lPerOut_Num"), QStringLiteral("lSumPerOut_Num")});
    printing::layouts::printAsMoney(report, {QStringLiteral("lOut_UnitPrice"), QStringLiteral("lCurOut_Amt"),
                                             QStringLiteral("lSumCurOut_Amt")});
}

void TQROut3_F::preparePurchaseOrder(rpt::Report& report) {
    // Heading text is set once when the layout is prepared, from the goods word.
    printing::layouts::setItemText(report, QStringLiteral("QRLabel42"),
                                   qrout3::goodsWord() + QStringLiteral("名称"));
    qrout3::printRowNumbers(report, QStringLiteral("QRLabel50"));
    printing::layouts::printAsQuantity(report, {QStringLiteral("QRDBText13"), QStringLiteral("QRExpr9")});
    printing::layouts::printAsMoney(
        report, {QStringLiteral("QRDBText14"), QStringLiteral("QRDBText15"), QStringLiteral("QRExpr10")});
    // Who entered and who handled the bill come from the row the data source stands on when the
    // summary prints.
    qrout3::printFromLastLine(report, QStringLiteral("QRDBText23"), QStringLiteral("Input_Man"));
    qrout3::printFromLastLine(report, QStringLiteral("QRDBText24"), QStringLiteral("Handle_Man"));
}

void TQROut3_F::prepareSupplyNote(rpt::Report& report) {
    using printing::layouts::setItemText;
    setItemText(report, QStringLiteral("lNameOut2"), qrout3::goodsWord() + QStringLiteral("名称"));
    setItemText(report, QStringLiteral("QRLabel1"), qrout3::goodsWord() + QStringLiteral("号"));
    qrout3::printRowNumbers(report, QStringLiteral("QRLabel2"));
    printing::layouts::printAsQuantity(report, {QStringLiteral("QRDBText30"), QStringLiteral("QRExpr5")});
    printing::layouts::printAsMoney(
        report, {QStringLiteral("QRDBText31"), QStringLiteral("QRDBText32"), QStringLiteral("QRExpr6")});
    // The capitals spell the total as it prints beside them.
    rpt::Report* note = &report;
    // The caption of lSum is read when QRLabel10 prints and converted to number text before
    // parsing, so the capitals follow whatever cacuOut2Totals wrote, grouping included.
    printing::layouts::chainOnPrint(
        report, QStringLiteral("QRLabel10"), [note](const rpt::ItemBase&, int, int, QString& text) {
            if (TPrnInfor.NoPrice) {
                text.clear();
                return;
            }
            const QString total = printing::layouts::itemCaption(*note, QStringLiteral("lSum"));
            text = QStringLiteral("大写总计：") +
                   TMVars::AmountInChineseCapitals(TMVars::TextToFloat(TMVars::VariantToNumberText(total)));
        });
}
