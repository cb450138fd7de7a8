#pragma once

#include "core/text/Money.h"
#include "printing/layouts/FontRules.h"
#include "printing/routines/LayoutForms.h"

#include "platform/db/Dataset.h"
#include "platform/rpt/Report.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace rpt {
class DataSource;
}

// What every layout form shares: its layouts loaded by name, its queries,
// the paging fields and page-sum tables, the totals walk, line feeding with
// blank rows, page subtotals and page numbers, the goods-word column heads,
// placeholders, blank zeros, the no-price rule and the hand-off to the
// preview window. A form derives from it, declares its queries, fields,
// totals routines and previews in its constructor, and installs the print
// events of its layouts with the helpers below.
namespace printing::layouts {

// Reads a layout by name; nothing when it cannot be read (the loader has
// said why).
using LayoutLoader = std::function<std::optional<rpt::Report>(const QString& layoutName)>;

// Sums of one column per page, exact to the ten-thousandth. A page past the
// end of the table sums to 0.
class PageSums {
  public:
    void reset(int pages);
    void add(int page, TMVars::Money value);
    TMVars::Money page(int page) const;
    TMVars::Money total() const;
    int pages() const { return int(sums_.size()); }

  private:
    std::vector<TMVars::Money> sums_;
};

// A column's value in money units: a floating value rounded in decimal to
// four places, any other value read from its text (0 when it is none).
TMVars::Money moneyOf(const QVariant& value);
// Rounded half away from zero to the money decimals (AmtDigitNum), as the
// amount prints, so that sums of printed amounts equal their printed total.
TMVars::Money toMoneyDecimals(TMVars::Money value);

// Whole packs and the units left over, of the quantity's size so that a
// return line splits as its delivery did, exact in ten-thousandths so that
// pieces × pack + loose is the quantity. None without a pack size above 0.
struct PackSplit {
    TMVars::Money pieces;
    TMVars::Money loose;
};
std::optional<PackSplit> splitPacks(const rpt::DataSource& row, const QString& quantityColumn);
// The pieces as they print; empty without a pack size.
QString piecesText(const rpt::DataSource& row, const QString& quantityColumn);

// The column of the page sums a totals walk fills, and how its values count.
struct SumColumn {
    QString column; // "PerOut_Num"
    QString table;  // "PageSumNum"
    bool money = false;
};

// The columns and target labels of a form's totals routine. Empty label
// names are skipped.
struct TotalsPlan {
    QString quantityColumn; // summed into PageSumNum
    QString amountColumn;   // summed into PageSumAmt as printed amounts
    QString totalQuantityLabel;
    QString totalAmountLabel;
    QString capitalsLabel;
    // Further columns with tables of their own ("PageSumPieces").
    std::vector<SumColumn> more;
};

// The totals of an outbound note: PerOut_Num and CurOut_Amt into these
// labels.
TotalsPlan outTotalsPlan(const QString& quantityLabel, const QString& amountLabel,
                         const QString& capitalsLabel);

struct Totals {
    TMVars::Money quantity;
    TMVars::Money amount;
};

// Where a layout's pages go for the preview: the title from a label's caption
// (or the fixed title when no label is named) and the paper ("A4", "A3", or
// any other text to keep the layout's paper), in a window of its own or, for
// the statistics tables, in a maximised child of the main window.
struct PreviewPlan {
    QString titleLabel;
    QString fixedTitle;
    QString paper;
    bool inChild = false;
};

// The column heads that carry the goods word. Empty names are skipped.
struct GoodsHeads {
    QString nameHead; // goods word + "名称"
    QString specHead; // goods word + "规格"
    QString codeHead; // goods word + codeWord
    QString codeWord = QStringLiteral("编号");
    QString tradeNameHead;        // "商品名", read "通用名" except for product kind 5
    bool genericNameTick = false; // the name head follows the dialog's cbViewOutGenName
};

// Line feeding of a layout that feeds itself: the filler writes the current
// row into the detail labels, the clearer empties them for a blank row.
struct LineFeed {
    std::shared_ptr<rpt::DataSource> rows;
    std::function<void()> fillRow;
    std::function<void()> clearRow;
    // The less-paper variant: with the print job's less-paper flag and blank
    // rows to print, none print and this page footer becomes a summary band.
    bool lessPaperVariant = false;
    QString footerBand;
};

class LayoutFormBase : public printing::LayoutForm {
  public:
    explicit LayoutFormBase(LayoutLoader loader);
    // The release: every query is closed.
    ~LayoutFormBase() override;

    // Loaded on first use; a layout that cannot be loaded is an empty report
    // of that name (noted in unloadedLayouts()), so the print goes on and
    // prints nothing.
    rpt::Report& report(const QString& name) override;
    // A declared query, on the program's connection with its placeholder
    // statement. An undeclared name is logged and gets a query of its own.
    db::Dataset& query(const QString& name) override;
    // The totals routine of that name; an unknown one is logged and does nothing.
    void runTotals(const QString& routine, const QString& tag = {}) override;
    QVariant field(const QString& name) const override;
    // A name the form did not declare is logged and ignored.
    void setField(const QString& name, const QVariant& value) override;
    // The layout's preview event (see PreviewPlan); a layout without one goes
    // to the preview under its own title on its own paper. A layout that
    // could not be loaded shows nothing (its loader has said why).
    void preview(const QString& reportName) override;

    const QStringList& unloadedLayouts() const { return unloaded_; }
    // The page-sum table of that name, made empty on first use.
    PageSums& pageSums(const QString& table);
    const PageSums& pageSums(const QString& table) const;
    // The rows of a query, for the totals walk and line feeding; moving
    // through them moves the query.
    std::shared_ptr<rpt::DataSource> rowsOf(const QString& queryName);

  protected:
    // Binds a layout to its query and gives it its print events: called once,
    // when the layout is first loaded (not for a layout that could not be).
    virtual void prepareLayout(const QString& name, rpt::Report& layout);

    void declareQuery(const QString& name, const QString& placeholderSql);
    void declareField(const QString& name, const QVariant& initial);
    void addTotals(const QString& routine, std::function<void(const QString& tag)> run);
    void addPreview(const QString& reportName, PreviewPlan plan);

    // The totals walk: from the first row, PrnPageRows rows per page into the
    // page tables (no rows when PrnPageRows is 0 or less), for as many pages
    // as the rows fill and at least PrnPageCount; then the grand totals into
    // the labels: the quantity through FormatQuantity, the amount grouped and
    // in capitals, both empty under the no-price flag. The rows are left at
    // their end.
    Totals walkTotals(rpt::Report& report, rpt::DataSource& rows, const TotalsPlan& plan);

    // Installs need-data and before-print on the layout. Before-print takes a
    // fresh copy of PrnBlankRows and rewinds the rows, so a layout prepared
    // again feeds the same pages; a before-print the layout had runs first.
    void feedLines(rpt::Report& report, LineFeed feed);

    // The page subtotal of a page-footer item: the table's sum of the page the
    // engine prints; an amount is empty under the no-price flag.
    void printPageSum(rpt::Report& report, const QString& itemName, const QString& table, bool money);

  private:
    void settleFooter(rpt::Report& report);

    LayoutLoader loader_;
    std::map<QString, rpt::Report> reports_;
    QStringList unloaded_;
    std::map<QString, std::unique_ptr<db::Dataset>> queries_;
    QHash<QString, QVariant> fields_;
    QHash<QString, std::function<void(const QString&)>> totals_;
    QHash<QString, PreviewPlan> previews_;
    std::map<QString, PageSums> pageSums_;
    // Layouts with the less-paper variant: their footer band's name.
    QHash<QString, QString> lessPaperFooters_;
};

// The text of an item as it prints: a label's caption, a rich text's text;
// a name the layout lacks is logged and set on a detached label.
void setItemText(rpt::Report& report, const QString& itemName, const QString& text);
QString itemCaption(rpt::Report& report, const QString& itemName);

// Adds a print handler after the item's present one.
void chainOnPrint(rpt::Report& report, const QString& itemName, rpt::ItemPrint handler);
// Runs `handler` after the report's own before-print.
void chainBeforePrint(rpt::Report& report, std::function<void()> handler);

// The item of that name in any band; null when the layout lacks it.
rpt::ItemBase* itemOf(rpt::Report& report, const QString& itemName);

// Long texts print smaller by the layout's rules: every print of the report
// starts from the design sizes, then each item takes its size from the text
// it is about to print. Where a rule counts a rich text's line with its line
// break, `withLineEnd` measures the text followed by "\r\n".
void printFontRules(rpt::Report& report, std::vector<FontRuleRow> rows, bool withLineEnd = false);

// Blank rows print without the rules named: the deciding item, which prints
// a text on every row with data, moves its row's rules off the page when it
// prints empty and puts them back otherwise. The engine lays a row's items
// out in z-order once every row is placed, so the deciding item must lie
// under the rules.
void unruleBlankRows(rpt::Report& report, const QString& decidingItem, const QStringList& ruleNames);

// "第 n 页" on the page-number item; "/ 共 count 页" on the page-count label.
void printPageNumber(rpt::Report& report, const QString& itemName);
void printPageCount(rpt::Report& report, const QString& itemName);
// Placeholders print nothing.
void printNothing(rpt::Report& report, const QStringList& itemNames);
// Cells that receive a column's raw text and print it formatted: a quantity
// through FormatQuantity, money grouped and empty under the no-price flag.
// An empty cell (a blank row) stays empty; any other text that is no number
// prints as 0.
void printAsQuantity(rpt::Report& report, const QStringList& itemNames);
void printAsMoney(rpt::Report& report, const QStringList& itemNames);
// "0", "0.00" and "0.000" print blank.
void printBlankZeros(rpt::Report& report, const QStringList& itemNames);
// Prices, amounts, amount subtotals, totals and capitals print empty under
// the print job's no-price flag.
void printNoPrice(rpt::Report& report, const QStringList& itemNames);
// A price or amount text, empty under the no-price flag.
QString priceText(const QString& text);
// Whether the open print dialog's check box is ticked; a print without the
// dialog has none ticked.
bool dialogTicked(const QString& name);

void setGoodsHeads(rpt::Report& report, const GoodsHeads& heads);

// The goods code of the current row: SelfDef_No when PrnSelfDefNo is "Y",
// else Material_ID; trimmed.
QString goodsCode(const rpt::DataSource& row);

// The preview hand-off: title and paper as the plan says, the pages prepared
// and handed to TMVars::PreviewReport.
void handToPreview(rpt::Report& report, const QString& reportName, const PreviewPlan& plan);

} // namespace printing::layouts
