#pragma once

#include <QChar>
#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The grid StringGrid1 of the purchase order and of the supplier receipt as
// one role table. The two papers share every column rule; only the numbers
// of the later columns differ (the order has the stock column and puts the
// lowest price before the batch, the receipt puts it after the quantity
// received now), so each role carries both numbers and the grid column name
// the openers address it by.
namespace paper {

enum class Kind { Order, Receipt };

enum class Role {
    Bar_No,
    Material_ID,
    Material_Name,
    Material_Pattern,
    MaterialUnit_Name,
    Color_Name,
    Create_Addr,
    StorePos_Name,
    In_Num,
    Unit_Price,
    In_Amt,
    Tax_Rate,
    InI_Num,
    Odd_Num,
    StorePos_ID,
    LowestIn_Price,
    Batch_No,
    Create_Date,
    Valid_Date,
    List_No,
    This_Num,
    Stock_Num, // the order only
    Row_Remark,
    Count
};

// The keys a cell takes before Enter is handled.
enum class KeyFilter {
    Any,
    UnsignedNumber, // quantities, price and tax rate
    CreateDate,     // date keys in the stock-in face; past 10 characters only Backspace and Enter
    Code,           // nothing but Enter once the line has a name
    EnterOnly       // the line's store: picked, never typed
};

// What Enter does in a column.
enum class EnterStep {
    NextColumn,
    NextLine,   // MoveToNextRow
    Barcode,    // the barcode look-up, unless own numbers are looked up at every key
    Code,       // order: on to the store, or the picker when empty; receipt: the picker
    Name,       // the picker when empty, else the name search; then one column right
    Quantity,   // on to the price when not blank
    PriceOrTax, // on to the remark (the next line when it is hidden) when not blank
    Colour,     // on to the store
    StoreName,  // the store picker
    Batch,      // stock-in face: on to the production date, prefilled from the batch
    CreateDate, // stock-in face: the chooser when blank, else completed; then the validity
    ThisNum     // stock-in face: the next line's batch
};

// What decides the columns: the parameters ("Y" on), the interface, the
// cost-price right, the hide-colour switch and the stock-in face (the save
// button reads "入库&S").
struct GridSwitches {
    QHash<QString, QString> para;
    bool concise = false; // SysModel 1
    bool p1 = false;
    bool hideColour = false; // sPara PF7
    bool stockInFace = false;
    QString goodsWord;
    QString makerWord;

    bool on(const char* key) const { return para.value(QLatin1String(key)) == QLatin1String("Y"); }
};

struct Column {
    Role role = Role::Bar_No;
    int index = -1; // the column number; -1 when the paper has no such column
    QString name;   // "colBar_No": the name the openers address the column by
    QString caption;
    bool shown = true;
    int fixedWidth = 0; // the width once the shown columns are fitted; 0 keeps it
    KeyFilter keys = KeyFilter::Any;
    EnterStep enter = EnterStep::NextColumn;
    QColor colour;
    int alignment = 0; // 0 left, 1 right, 2 centred
    QString iniKey;    // empty: the width is not kept
};

// The paper's column count (24 for the order, 23 for the receipt).
int ColumnCount(Kind kind);
// The column number of a role; -1 when the paper has none.
int ColumnOf(Kind kind, Role role);
// The role of a column number; Role::Count for column 0 and beyond the last.
Role RoleOf(Kind kind, int col);
// The paper's columns by index (column 0, the line number, left out).
QList<Column> Columns(Kind kind, const GridSwitches& switches);
// Index by index, column 0 included: the grid column names and the
// "ACol.ini" keys BillEntryForm::setGridColumnNames takes.
QStringList ColumnNames(Kind kind);
QStringList IniKeys(Kind kind);
// The "ACol.ini" section: "InDent" or "Receipt".
QString IniSection(Kind kind);
// The paper's table: "aIndent" or "aReceipt".
QString Table(Kind kind);

QColor CellColour(Kind kind, int col);
// 0 left, 1 right, 2 centred; the title row and column 0 are centred.
int CellAlignment(Kind kind, int col, int row);

// What the cell locks read.
struct LockState {
    QString caption;
    bool stockInFace = false;
    bool concise = false;
    QChar editMode = 'A';
    bool received = false;  // the line's received quantity is not 0
    bool lineSaved = false; // the line has a List_No
};

// True when the cell cannot be entered, decided in the paper's order.
bool CellLocked(Kind kind, const LockState& state, int col);

// True when the key is dropped in the column: cellText is the cell's text,
// lineNamed whether the line has a name, shown whether the column is shown.
bool RejectCellKey(Kind kind, int col, QChar key, const QString& cellText, bool lineNamed, bool shown,
                   bool stockInFace);

// The look-ups of the grid entry; every value enters through the quoting
// helper. firstRows is the dialect's first-rows word (" top " or " FIRST ").
// The lowest earlier price of the goods on the paper's table, from the
// suppliers whose code contains the supplier's (every supplier for an empty
// one).
QString BuildLowestPaperPriceSql(Kind kind, const QString& firstRows, const QString& goodsId,
                                 const QString& supplierId, const QString& unitId);
QString BuildStoreCountSql(const QString& unitId);
QString BuildUnitStoresSql(const QString& unitId);

} // namespace paper
