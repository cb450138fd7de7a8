#pragma once

#include "sales/PaperEntry/PaperKind.h"

#include <QChar>
#include <QList>
#include <QString>

#include <optional>

// The rules of the sales papers' line grid as plain functions over the texts
// the grid holds: which catalogue price a line takes, its default quantity,
// where Enter goes, which keys and cells a line takes, the recomputation of
// the lines and totals, the discounts and the business type's re-pricing.
// The form moves texts between its cells and these functions.
namespace salesdoc {

// ---- prices and quantities

// A business type "1", or one whose name speaks of a discount ("优惠"), sells
// at the wholesale price; every other type at the retail price.
bool WholesalePriced(const QString& bizTypeId, const QString& bizTypeName);
// The catalogue column of that price: "Job_Price" or "Retail_Price".
QString PriceColumn(bool wholesale);
// The reference price a line takes from a goods record's two prices, in the
// plain money format.
QString ReferencePrice(bool wholesale, const QString& retailPrice, const QString& jobPrice);

// The quantity of a line that receives goods: a typed quantity stays, an
// empty one takes the goods' default unless HideDefOutNum hides it. What is
// still empty becomes "1"; with zeroToOne (the picker, the name search and
// the scan, not the category pick) a zero becomes "1" as well.
QString LineQuantity(const QString& current, const QString& defNum, bool hideDefOutNum, bool zeroToOne);

// Service items (ids beginning "FW", any case) have no stock to count.
bool IsServiceItem(const QString& goodsId);
// Where the cursor goes once a picked goods filled its line: the quantity,
// or the reference price for a service item, whose quantity is always one.
Role ColumnAfterPick(const QString& goodsId);

// ---- keys and the cursor

// What Enter does in a cell.
struct EnterInput {
    Role role = Role::Count;
    EnterStep step = EnterStep::NextColumn;
    QString text;           // the cell, trimmed
    QString referencePrice; // the line's reference price
    bool cacuAgio = false;  // the discount follows a typed unit price
    bool colourShown = true;
    bool selfNoOnScan = false; // own numbers are looked up at every key instead
};

struct EnterMove {
    enum Action {
        Stay,
        NextColumn, // the next shown column to the right
        Column,     // the column of `to` (or the next shown after it)
        NextLine,   // GoToNextRow
        Scan,       // LookupScannedCode
        Pick,       // PickGoodsForRow
        NameSearch  // the name search, then the next column
    };
    Action action = Stay;
    Role to = Role::Count;

    friend bool operator==(const EnterMove&, const EnterMove&) = default;
};
EnterMove EnterMoveFor(const EnterInput& input);

// True when a key typed into a cell is dropped: every key in column 0 and in
// hidden columns (enterable false); number columns take digits, one '.',
// Backspace and Enter; the id column only Enter once the line has a name, so
// a line's goods change by picking, never by typing over the id; a date
// column takes the date keys, and once it holds ten characters only
// Backspace and Enter.
bool RejectGridKey(KeyFilter keys, bool enterable, QChar key, const QString& cellText, bool lineNamed);

struct CursorState {
    QString caption;        // the form's: browsing and auditing enter nothing
    bool concise = false;   // SysModel 1: goods are typed by name
    QChar editMode = 'A';   // 'E' while a saved document is modified
    bool lineSaved = false; // the line has a serial
    bool cacuAgio = false;
};
// True when the cell of the role may take the cursor.
bool CellAcceptsCursor(Role role, const CursorState& state);

// Which key column the key release checks for a removed key, and how
// (TMVars::ClearRowWithoutCode's mode): the name in the concise interface;
// the code column when it is current and the key erased; else the goods id.
struct LineClearing {
    Role role = Role::Material_ID;
    QChar mode = 'M';
};
LineClearing LineClearingFor(bool concise, bool codeColumnCurrent, int key);

// ---- the recomputation

// The cells of one line the recomputation reads or writes.
struct PaperLine {
    QString name; // a line without one is ignored
    QString quantity;
    QString referencePrice;
    QString discount;
    QString unitPrice;
    QString amount;
    QString fitPrice;
};

struct PaperTotals {
    QString numSum;   // the quantity format
    QString sumAmt;   // the grouped money format
    QString fitPrice; // the grouped money format; empty without CacuFitPrice
    int lines = 0;    // lines with a name
};

struct CacuResult {
    QList<PaperLine> lines; // the lines as rewritten
    // Set (the index into lines) when a quantity fails the number check: the
    // lines before it are rewritten, the totals stand as they were.
    std::optional<int> badQuantityRow;
    std::optional<PaperTotals> totals;
};

// Every named line's unit price (or, with cacuAgio, its discount),
// preferential amount (cacuFitPrice) and amount, and the totals. Amounts
// and totals are exact decimals: lines of 0.1, 0.2 and 0.3 total 0.60.
CacuResult CacuLines(QList<PaperLine> lines, bool cacuAgio, bool cacuFitPrice);

// The discount that follows a typed unit price: unit ÷ reference to two
// decimals, a half going to the even neighbour (1.25 against 2 gives 0.62);
// against a zero reference price the discount is only rounded. The quantity
// format.
QString DiscountFromUnitPrice(const QString& unitPrice, const QString& referencePrice,
                              const QString& discount);
// The unit price from the discount: reference × discount in the plain money
// format.
QString UnitPriceFromDiscount(const QString& referencePrice, const QString& discount);

// ---- discounts

// The discount an empty discount cell of a named line takes: the total
// discount trimmed, or "1.0" when that is blank; nothing for a line without
// a name or with a discount.
std::optional<QString> DefaultDiscount(const QString& name, const QString& discount,
                                       const QString& totalDiscount);

// The total discount as typed, checked in order: a blank does nothing, a
// failure of the number check, above 1 and 0 or less are refused with their
// message; a valid value asks the question.
struct TotalDiscountVerdict {
    enum Kind { Blank, Refused, Ask };
    Kind kind = Blank;
    QString message; // the refusal, or the question
    QString value;   // the discount every named line takes on Yes
};
TotalDiscountVerdict CheckTotalDiscount(const QString& typed, const QString& agioWord);

// ---- the business type

// Only a change into or out of type "1" changes the reference price.
bool BizTypeChangeReprices(const QString& fromId, const QString& toId);
// No question and no change while every named line's reference price is 0.
bool NeedsRepricing(const QList<PaperLine>& lines);
// The question before re-pricing at the target price: column 9's title
// followed by "将被自动更新为零售价，继续吗？" or "…批发价，继续吗？".
QString RepriceQuestion(const QString& priceTitle, bool wholesale);

} // namespace salesdoc
