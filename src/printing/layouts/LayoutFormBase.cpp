/*
 * Base for forms that fill report layouts. It loads each named layout on first request through its
 * loader, and it keeps the queries, fields, totals routines and preview plans a derived form
 * declares. walkTotals sums quantity and amount columns into per-page PageSums tables, PrnPageRows
 * rows to a page. feedLines then drives rows and blank rows through the report's beforePrint and
 * needData. The item handlers chained by the free helpers read those page sums and rewrite each
 * item's text as it prints. settleFooter switches a less-paper footer between page footer and
 * summary every time the layout is handed out.
 */
#include "printing/layouts/LayoutFormBase.h"

#include "core/records/MVarsState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/text/ChineseCapitals.h"
#include "core/text/DisplayFormats.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/Prepare.h"
#include "printing/engine/Preview/Preview.h"
#include "printing/engine/PrintOptions.h"

#include <QDebug>

#include <algorithm>

namespace printing::layouts {

// A negative page count gives an empty table, and every page starts at zero.
void PageSums::reset(int pages) {
    sums_.assign(std::size_t(std::max(pages, 0)), TMVars::Money());
}

// Pages count from 1, and page 0 or below is ignored. A page past the end grows the table: adding
// to page 4 of a 2-page table creates pages 3 and 4 at zero.
void PageSums::add(int page, TMVars::Money value) {
    if (page < 1)
        return;
    if (std::size_t(page) > sums_.size())
        sums_.resize(std::size_t(page));
    sums_[std::size_t(page - 1)] += value;
}

// A page outside the table reads as zero rather than failing.
TMVars::Money PageSums::page(int page) const {
    if (page < 1 || std::size_t(page) > sums_.size())
        return {};
    return sums_[std::size_t(page - 1)];
}

TMVars::Money PageSums::total() const {
    TMVars::Money sum;
    for (TMVars::Money page : sums_)
        sum += page;
    return sum;
}

// Double and float values go through fromDouble. Anything else, integers and text included, is
// parsed from its trimmed text.
TMVars::Money moneyOf(const QVariant& value) {
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return TMVars::Money::fromDouble(value.toDouble());
    return TMVars::Money::fromText(value.toString().trimmed());
}

// Rounds ten-thousandths to the money decimals, half away from zero. With 2 decimals the step is
// 100, so 12345 units (1.2345) become 12300 and -12350 become -12400. With 4 or more decimals the
// step is 1 and nothing changes.
TMVars::Money toMoneyDecimals(TMVars::Money value) {
    qint64 step = 1;
    for (int d = TMVars::Money::decimals(); d < 4; ++d)
        step *= 10;
    const qint64 units = value.units();
    const qint64 magnitude = (std::abs(units) + step / 2) / step * step;
    return TMVars::Money::fromUnits(units < 0 ? -magnitude : magnitude);
}

std::optional<PackSplit> splitPacks(const rpt::DataSource& row, const QString& quantityColumn) {
    // The pack size and the quantity are both read as Money units, so dividing one by the other
    // gives whole packs directly. A missing, zero or negative pack size gives no split.
    const qint64 pack = moneyOf(row.value(QStringLiteral("Pack_Num"))).units();
    if (pack <= 0)
        return std::nullopt;
    const qint64 quantity = std::abs(moneyOf(row.value(quantityColumn)).units());
    // The sign of the quantity is dropped. Example: pack 12 (120000 units) and quantity 30
    // (300000) give 2 whole packs, stored as 20000 units, and 300000 - 240000 = 60000 units, that
    // is 6 loose pieces.
    const qint64 whole = quantity / pack;
    // Money counts ten-thousandths.
    return PackSplit{TMVars::Money::fromUnits(whole * 10000),
                     TMVars::Money::fromUnits(quantity - whole * pack)};
}

QString piecesText(const rpt::DataSource& row, const QString& quantityColumn) {
    const std::optional<PackSplit> split = splitPacks(row, quantityColumn);
    // Gives an empty text when there is no pack size to split by.
    return split ? TMVars::FormatQuantity(split->pieces.toSqlText()) : QString();
}

// Fixes the outbound columns PerOut_Num and CurOut_Amt and takes the label names from the caller.
// The extra columns of the plan are left empty.
TotalsPlan outTotalsPlan(const QString& quantityLabel, const QString& amountLabel,
                         const QString& capitalsLabel) {
    TotalsPlan plan;
    plan.quantityColumn = QStringLiteral("PerOut_Num");
    plan.amountColumn = QStringLiteral("CurOut_Amt");
    plan.totalQuantityLabel = quantityLabel;
    plan.totalAmountLabel = amountLabel;
    plan.capitalsLabel = capitalsLabel;
    return plan;
}

namespace layoutformbase {

QString quantityText(TMVars::Money value) {
    return TMVars::FormatQuantity(value.toSqlText());
}

QString amountText(TMVars::Money value) {
    return TMVars::FormatAmountGrouped(value.toSqlText());
}

} // namespace layoutformbase

LayoutFormBase::LayoutFormBase(LayoutLoader loader) : loader_(std::move(loader)) {}

// Each declared query is closed when the form goes.
LayoutFormBase::~LayoutFormBase() {
    for (auto& [name, rows] : queries_)
        rows->close();
}

// A layout is loaded on first request, and later calls return the same stored report, so a
// filler's changes last as long as the form. A failing or absent loader stores an empty report of
// that name that does not print when empty. Its name is recorded in unloaded_, which preview
// checks. prepareLayout runs only on a layout that was actually read, and only once.
rpt::Report& LayoutFormBase::report(const QString& name) {
    auto found = reports_.find(name);
    if (found == reports_.end()) {
        std::optional<rpt::Report> loaded = loader_ ? loader_(name) : std::nullopt;
        const bool read = loaded.has_value();
        if (!read) {
            unloaded_ << name;
            loaded.emplace();
            loaded->name = name;
            // Nothing to print: an empty layout must not print a blank page.
            loaded->printIfEmpty = false;
        }
        found = reports_.emplace(name, std::move(*loaded)).first;
        if (read)
            prepareLayout(name, found->second);
    }
    // The engine reads the band kinds when it starts preparing, so the
    // less-paper footer is settled whenever the layout is handed out, from
    // the flag and the blank rows as they stand.
    settleFooter(found->second);
    return found->second;
}

// Does nothing here; it is called once for each layout that was read, right after the layout is
// stored.
void LayoutFormBase::prepareLayout(const QString&, rpt::Report&) {}

// An undeclared name is warned about and gets an empty dataset on the shared connection, so the
// caller always receives a dataset. Later calls for that name return the same dataset.
db::Dataset& LayoutFormBase::query(const QString& name) {
    auto& rows = queries_[name];
    if (!rows) {
        qWarning().noquote() << "layout form: no query" << name;
        rows = std::make_unique<db::Dataset>(TMVars::state().Connection);
    }
    return *rows;
}

// An unknown routine is warned about and skipped; a known one receives the tag unchanged.
void LayoutFormBase::runTotals(const QString& routine, const QString& tag) {
    const auto found = totals_.constFind(routine);
    if (found == totals_.constEnd()) {
        qWarning().noquote() << "layout form: no totals routine" << routine;
        return;
    }
    (*found)(tag);
}

// An undeclared name gives an invalid QVariant.
QVariant LayoutFormBase::field(const QString& name) const {
    return fields_.value(name);
}

// Only fields added by declareField can be set. Any other name is warned about and ignored, so a
// misspelt name never creates a field.
void LayoutFormBase::setField(const QString& name, const QVariant& value) {
    const auto found = fields_.find(name);
    if (found == fields_.end()) {
        qWarning().noquote() << "layout form: no field" << name;
        return;
    }
    *found = value;
}

// report() runs first so that the name is loaded, or marked as unloaded, before the check. A
// layout that could not be loaded is never previewed. A report without a plan of its own gets a
// default plan.
void LayoutFormBase::preview(const QString& reportName) {
    rpt::Report& layout = report(reportName);
    if (unloaded_.contains(reportName))
        return;
    handToPreview(layout, reportName, previews_.value(reportName));
}

// The writable form creates an empty table for an unknown name.
PageSums& LayoutFormBase::pageSums(const QString& table) {
    return pageSums_[table];
}

// The read-only form never creates a table; an unknown name gets one shared empty table, which
// reads zero everywhere.
const PageSums& LayoutFormBase::pageSums(const QString& table) const {
    static const PageSums none;
    const auto found = pageSums_.find(table);
    return found == pageSums_.end() ? none : found->second;
}

std::shared_ptr<rpt::DataSource> LayoutFormBase::rowsOf(const QString& queryName) {
    return std::make_shared<rpt::DatasetSource>(query(queryName));
}

// A second declaration of the same name replaces the earlier dataset.
void LayoutFormBase::declareQuery(const QString& name, const QString& placeholderSql) {
    auto rows = std::make_unique<db::Dataset>(TMVars::state().Connection);
    rows->setSql(placeholderSql);
    queries_[name] = std::move(rows);
}

void LayoutFormBase::declareField(const QString& name, const QVariant& initial) {
    fields_.insert(name, initial);
}

void LayoutFormBase::addTotals(const QString& routine, std::function<void(const QString& tag)> run) {
    totals_.insert(routine, std::move(run));
}

void LayoutFormBase::addPreview(const QString& reportName, PreviewPlan plan) {
    previews_.insert(reportName, std::move(plan));
}

// The quantity column sums into PageSumNum, and the amount column sums into PageSumAmt after each
// value is rounded to the money decimals. These tables and the plan's extra ones are reset to
// PrnPageCount pages, at least one, before the sums start. Example: 12 rows at PrnPageRows 5 fill
// pages 1, 2 and 3 with 5, 5 and 2 rows. The rows are left at their end afterwards.
Totals LayoutFormBase::walkTotals(rpt::Report& report, rpt::DataSource& rows, const TotalsPlan& plan) {
    std::vector<SumColumn> columns;
    if (!plan.quantityColumn.isEmpty())
        columns.push_back({plan.quantityColumn, QStringLiteral("PageSumNum"), false});
    if (!plan.amountColumn.isEmpty())
        columns.push_back({plan.amountColumn, QStringLiteral("PageSumAmt"), true});
    columns.insert(columns.end(), plan.more.begin(), plan.more.end());
    for (const SumColumn& column : columns)
        pageSums(column.table).reset(std::max(PrnPageCount, 1));

    // Every row is counted: the tables grow past PrnPageCount when the rows
    // fill more pages than the filler reckoned.
    rows.first();
    // When PrnPageRows is 0 or below, no row is summed and every page stays at zero.
    for (int page = 1; PrnPageRows > 0 && !rows.eof(); ++page)
        for (int row = 0; row < PrnPageRows && !rows.eof(); ++row, rows.next())
            for (const SumColumn& column : columns) {
                const TMVars::Money value = moneyOf(rows.value(column.column));
                pageSums(column.table).add(page, column.money ? toMoneyDecimals(value) : value);
            }

    Totals totals;
    totals.quantity = pageSums(QStringLiteral("PageSumNum")).total();
    totals.amount = pageSums(QStringLiteral("PageSumAmt")).total();
    if (!plan.totalQuantityLabel.isEmpty())
        setItemText(report, plan.totalQuantityLabel, layoutformbase::quantityText(totals.quantity));
    // Under NoPrice the amount and capitals labels are blanked, while the quantity label still
    // prints.
    const bool noPrice = TPrnInfor.NoPrice;
    if (!plan.totalAmountLabel.isEmpty())
        setItemText(report, plan.totalAmountLabel,
                    noPrice ? QString() : layoutformbase::amountText(totals.amount));
    if (!plan.capitalsLabel.isEmpty())
        setItemText(report, plan.capitalsLabel,
                    noPrice ? QString() : TMVars::AmountInChineseCapitals(totals.amount.toDouble()));
    return totals;
}

// Records whether the named footer is a less-paper variant and settles that footer at once. The
// two handlers share one Feeding through a shared_ptr, so each print run restarts its blank-row
// count in beforePrint.
void LayoutFormBase::feedLines(rpt::Report& report, LineFeed feed) {
    if (feed.lessPaperVariant)
        lessPaperFooters_.insert(report.name, feed.footerBand);
    else
        lessPaperFooters_.remove(report.name);
    settleFooter(report);

    struct Feeding {
        LineFeed feed;
        int blankRows = 0;
    };
    auto feeding = std::make_shared<Feeding>();
    feeding->feed = std::move(feed);
    const bool variant = feeding->feed.lessPaperVariant;
    // Any earlier beforePrint runs first, so handlers chained before this call are kept. The
    // report is captured by address, so it must stay where it is while it prints.
    std::function<void()> earlier = report.beforePrint;
    rpt::Report* fed = &report;
    report.beforePrint = [this, feeding, earlier, variant, fed] {
        if (earlier)
            earlier();
        // A page holds the rows the filler counted for it, however much room
        // its paper leaves, so that its page sums are its own lines.
        fed->rowsPerPage = std::max(PrnPageRows, 0);
        // Blank rows pad the end unless the less-paper summary applies. Example: PrnBlankRows 3
        // gives three cleared rows after the data, or none when LessPaper is on and this report is
        // a variant.
        const bool lessPaper = variant && TPrnInfor.LessPaper && PrnBlankRows > 0;
        feeding->blankRows = lessPaper ? 0 : PrnBlankRows;
        if (feeding->feed.rows)
            feeding->feed.rows->first();
    };
    // Each call yields one line: a data row that is filled and then advanced, or otherwise a
    // cleared blank row while any remain. Once nothing is left, the rows are rewound for the next
    // run.
    report.needData = [feeding](bool& more) {
        rpt::DataSource* rows = feeding->feed.rows.get();
        more = false;
        if (rows && !rows->eof()) {
            if (feeding->feed.fillRow)
                feeding->feed.fillRow();
            more = true;
            rows->next();
        } else if (feeding->blankRows > 0) {
            if (feeding->feed.clearRow)
                feeding->feed.clearRow();
            more = true;
            --feeding->blankRows;
        }
        if (!more && rows)
            rows->first();
    };
}

void LayoutFormBase::settleFooter(rpt::Report& report) {
    const auto found = lessPaperFooters_.constFind(report.name);
    // Reports that feedLines did not mark as a less-paper variant are left untouched.
    if (found == lessPaperFooters_.constEnd())
        return;
    const bool summary = TPrnInfor.LessPaper && PrnBlankRows > 0;
    // While the footer prints as a summary, an empty page footer of its
    // height keeps its room on every page: the pages then hold the rows the
    // page subtotals were summed by (PrnPageRows), and the summary follows
    // the last row with the subtotal of that page's rows.
    const QString roomName = *found + QStringLiteral("Room");
    // The room band from an earlier call is removed first, so repeated settling never stacks
    // rooms.
    std::erase_if(report.bands, [&](const rpt::Band& band) { return band.name == roomName; });
    for (rpt::Band& band : report.bands)
        if (band.name == *found) {
            band.kind = summary ? rpt::BandKind::Summary : rpt::BandKind::PageFooter;
            if (summary) {
                rpt::Band room;
                room.name = roomName;
                room.kind = rpt::BandKind::PageFooter;
                room.height = band.height;
                room.font = band.font;
                report.bands.push_back(room);
            }
            return;
        }
}

// At print time the item shows the sum of its own page from the table. A page past the table shows
// zero, and a money sum is blanked under NoPrice.
void LayoutFormBase::printPageSum(rpt::Report& report, const QString& itemName, const QString& table,
                                  bool money) {
    chainOnPrint(report, itemName, [this, table, money](const rpt::ItemBase&, int page, int, QString& text) {
        const TMVars::Money sum = pageSums(table).page(page);
        if (money)
            text = TPrnInfor.NoPrice ? QString() : layoutformbase::amountText(sum);
        else
            text = layoutformbase::quantityText(sum);
    });
}

namespace layoutformbase {

// Bands and items are searched in order, and the first item with that name wins; null when there
// is none.
rpt::Item* itemNamed(rpt::Report& report, const QString& itemName) {
    for (rpt::Band& band : report.bands)
        for (rpt::Item& item : band.items)
            if (rpt::common(item).name == itemName)
                return &item;
    return nullptr;
}

} // namespace layoutformbase

// The earlier handler runs before the new one.
void chainBeforePrint(rpt::Report& report, std::function<void()> handler) {
    std::function<void()> earlier = report.beforePrint;
    report.beforePrint = [earlier, handler] {
        if (earlier)
            earlier();
        handler();
    };
}

rpt::ItemBase* itemOf(rpt::Report& report, const QString& itemName) {
    rpt::Item* item = layoutformbase::itemNamed(report, itemName);
    return item ? &rpt::common(*item) : nullptr;
}

// Each rule's design left position is remembered, and names that are not found are skipped. Every
// time the deciding item prints, the rules move far off the page if its text is empty and come
// back otherwise, so blank rows print without rules. The text tested is what earlier handlers on
// that item have left.
void unruleBlankRows(rpt::Report& report, const QString& decidingItem, const QStringList& ruleNames) {
    constexpr double offPage = -10000;
    struct Rule {
        rpt::ItemBase* item;
        double left;
    };
    auto rules = std::make_shared<std::vector<Rule>>();
    for (const QString& name : ruleNames)
        if (rpt::ItemBase* rule = itemOf(report, name))
            rules->push_back({rule, rule->left});
    chainOnPrint(report, decidingItem, [rules](const rpt::ItemBase&, int, int, QString& text) {
        const bool blank = text.isEmpty();
        for (const Rule& rule : *rules)
            rule.item->left = blank ? offPage : rule.left;
    });
}

// Sets a label's caption or a rich text's text. Any other item kind, or an unknown name, falls to
// report.find<rpt::Label>.
void setItemText(rpt::Report& report, const QString& itemName, const QString& text) {
    rpt::Item* item = layoutformbase::itemNamed(report, itemName);
    if (auto* label = item ? std::get_if<rpt::Label>(item) : nullptr)
        label->caption = text;
    else if (auto* rich = item ? std::get_if<rpt::RichText>(item) : nullptr)
        rich->text = text;
    else
        report.find<rpt::Label>(itemName).caption = text;
}

// Rich text is checked before labels; anything else goes to report.find<rpt::Label> as in
// setItemText.
QString itemCaption(rpt::Report& report, const QString& itemName) {
    rpt::Item* item = layoutformbase::itemNamed(report, itemName);
    if (auto* rich = item ? std::get_if<rpt::RichText>(item) : nullptr)
        return rich->text;
    if (auto* label = item ? std::get_if<rpt::Label>(item) : nullptr)
        return label->caption;
    return report.find<rpt::Label>(itemName).caption;
}

// Handlers run in the order they were chained, each one seeing the text the earlier one left. The
// first handler is stored as it is.
void chainOnPrint(rpt::Report& report, const QString& itemName, rpt::ItemPrint handler) {
    rpt::Item* item = layoutformbase::itemNamed(report, itemName);
    rpt::ItemBase& base = item ? rpt::common(*item) : report.find<rpt::Label>(itemName);
    rpt::ItemPrint earlier = base.onPrint;
    if (!earlier) {
        base.onPrint = std::move(handler);
        return;
    }
    base.onPrint = [earlier, handler](const rpt::ItemBase& printed, int page, int pageCount, QString& text) {
        earlier(printed, page, pageCount, text);
        handler(printed, page, pageCount, text);
    };
}

// On page 3 the item prints "第 3 页".
void printPageNumber(rpt::Report& report, const QString& itemName) {
    chainOnPrint(report, itemName, [](const rpt::ItemBase&, int page, int, QString& text) {
        text = QStringLiteral("第 ") + QString::number(page) + QStringLiteral(" 页");
    });
}

// With 4 pages the item prints "/ 共 4 页".
void printPageCount(rpt::Report& report, const QString& itemName) {
    chainOnPrint(report, itemName, [](const rpt::ItemBase&, int, int pageCount, QString& text) {
        text = QStringLiteral("/ 共 ") + QString::number(pageCount) + QStringLiteral(" 页");
    });
}

// The text is cleared on every print, though handlers chained later can still set it.
void printNothing(rpt::Report& report, const QStringList& itemNames) {
    for (const QString& name : itemNames)
        chainOnPrint(report, name, [](const rpt::ItemBase&, int, int, QString& text) { text.clear(); });
}

// An empty text stays empty, so blank rows print nothing rather than a formatted zero.
void printAsQuantity(rpt::Report& report, const QStringList& itemNames) {
    for (const QString& name : itemNames)
        chainOnPrint(report, name, [](const rpt::ItemBase&, int, int, QString& text) {
            if (!text.isEmpty())
                text = TMVars::FormatQuantity(text);
        });
}

// The value is grouped as an amount and then blanked under NoPrice by priceText.
void printAsMoney(rpt::Report& report, const QStringList& itemNames) {
    for (const QString& name : itemNames)
        chainOnPrint(report, name, [](const rpt::ItemBase&, int, int, QString& text) {
            if (!text.isEmpty())
                text = priceText(TMVars::FormatAmountGrouped(text));
        });
}

void printBlankZeros(rpt::Report& report, const QStringList& itemNames) {
    for (const QString& name : itemNames)
        chainOnPrint(report, name, [](const rpt::ItemBase&, int, int, QString& text) {
            text = TMVars::BlankZeroText(text);
        });
}

// NoPrice is read at print time, so a change made after this call still applies.
void printNoPrice(rpt::Report& report, const QStringList& itemNames) {
    for (const QString& name : itemNames)
        chainOnPrint(report, name, [](const rpt::ItemBase&, int, int, QString& text) {
            if (TPrnInfor.NoPrice)
                text.clear();
        });
}

QString priceText(const QString& text) {
    return TPrnInfor.NoPrice ? QString() : text;
}

// With no rows, nothing is chained. Otherwise the rules restart before each print and are applied
// as each named item prints. With withLineEnd, "\r\n" is appended to the copy handed to the rules,
// while the printed text itself is left as it was.
void printFontRules(rpt::Report& report, std::vector<FontRuleRow> rows, bool withLineEnd) {
    if (rows.empty())
        return;
    auto rules = std::make_shared<FontRules>(rows);
    // The form keeps its reports at a fixed place for its lifetime.
    rpt::Report* printed = &report;
    chainBeforePrint(report, [rules, printed] { rules->restart(*printed); });
    for (const FontRuleRow& row : rows) {
        const QString name = row.item;
        chainOnPrint(report, name,
                     [rules, printed, name, withLineEnd](const rpt::ItemBase&, int, int, QString& text) {
                         rules->apply(*printed, name, withLineEnd ? text + QStringLiteral("\r\n") : text);
                     });
    }
}

// Gives false when no dialog is current.
bool dialogTicked(const QString& name) {
    const PrintOptions* dialog = currentDialog();
    return dialog && dialog->checked(name);
}

// A head whose item name is empty is skipped, and the heads start with the goods word. The name
// head says generic name only when the caller asks for it and the dialog option is ticked.
// ProductKind '5' heads the trade-name column 商品名; any other kind heads it 通用名.
void setGoodsHeads(rpt::Report& report, const GoodsHeads& heads) {
    const QString word = TSysPara.GoodsWord;
    if (!heads.nameHead.isEmpty()) {
        const bool generic = heads.genericNameTick && dialogTicked(QStringLiteral("cbViewOutGenName"));
        setItemText(report, heads.nameHead,
                    word + (generic ? QStringLiteral("通用名称") : QStringLiteral("名称")));
    }
    if (!heads.specHead.isEmpty())
        setItemText(report, heads.specHead, word + QStringLiteral("规格"));
    if (!heads.codeHead.isEmpty())
        setItemText(report, heads.codeHead, word + heads.codeWord);
    if (!heads.tradeNameHead.isEmpty())
        setItemText(report, heads.tradeNameHead,
                    TSysPara.ProductKind == QChar('5') ? QStringLiteral("商品名") : QStringLiteral("通用名"));
}

// PrnSelfDefNo switches the code from Material_ID to SelfDef_No; either value is trimmed.
QString goodsCode(const rpt::DataSource& row) {
    const QString column =
        isOn(TSysPara.PrnSelfDefNo) ? QStringLiteral("SelfDef_No") : QStringLiteral("Material_ID");
    return row.text(column).trimmed();
}

// A title label's caption takes precedence over the fixed title, and with neither set the report
// keeps its own title. The report is prepared and then shown in a child preview or in the main
// preview.
void handToPreview(rpt::Report& report, const QString& reportName, const PreviewPlan& plan) {
    if (!plan.titleLabel.isEmpty())
        report.title = itemCaption(report, plan.titleLabel);
    else if (!plan.fixedTitle.isEmpty())
        report.title = plan.fixedTitle;
    if (plan.inChild)
        TMVars::PreviewReportInChild(rpt::prepare(report), plan.paper, reportName);
    else
        TMVars::PreviewReport(rpt::prepare(report), plan.paper, reportName);
}

} // namespace printing::layouts
