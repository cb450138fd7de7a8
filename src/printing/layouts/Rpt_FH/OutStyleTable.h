#pragma once

// What the outbound styles 21 to 27 (QuickRepOut_21 .. QuickRepOut_27) print
// differently, as data: each style's detail cells and where their texts come
// from, its font rules, its column heads and its footer items. One routine
// (TRpt_FH_F::prepareOutStyleNote) installs any of them.

#include "printing/layouts/FontRules.h"

#include <QString>

#include <vector>

namespace outstyles {

// How a detail cell takes its text from the current row.
enum class Cell {
    Stored,        // the column's text as stored
    Trimmed,       // the column's text, trimmed
    Quantity,      // through FormatQuantity
    Money,         // through FormatAmount; nothing under the no-price flag
    Pieces,        // whole packs of the quantity's size; nothing without a pack size
    RowNumber,     // the line's number in the document: 1, 2, 3 … across pages
    GoodsCode,     // SelfDef_No when PrnSelfDefNo is "Y", else Material_ID; trimmed
    NameAndDosage, // Material_Name + " " + ReagentType_Name
    Qualified,     // the fixed "合格"
};

struct DetailCell {
    QString item;
    QString column;
    Cell kind = Cell::Stored;
};

struct OutStyle {
    QString layout; // "QuickRepOut_25"
    std::vector<DetailCell> cells;
    std::vector<printing::layouts::FontRuleRow> fonts;
    // Heads that carry the goods word; empty names are skipped.
    QString nameHead; // goods word + "名称"
    QString specHead; // goods word + "规格"
    QString codeHead; // goods word + codeWord
    QString codeWord;
    QString goodsTitle; // the title: goods word + "配送出库单"
    // Page footer: the page subtotals (an empty name: none), the page number.
    QString pageQuantity;
    QString pageAmount;
    QString pagePieces;
    QString pageNumber;
    // Style 26: the page amount as "￥：" + amount with its capitals on
    // pageCapitals, and the page number as "第n/count页".
    bool pageAmountInCapitals = false;
    QString pageCapitals;
};

// The style of that layout; null for a layout that is none of them.
const OutStyle* outStyleOf(const QString& layout);

} // namespace outstyles
