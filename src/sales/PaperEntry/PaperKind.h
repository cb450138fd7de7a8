#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// What the quotation, the sales contract and the reservation slip are to
// their shared entry form: one description of each kind (its table, number,
// labels, "ACol.ini" section) and the grid StringGrid1 as one role table.
// The three grids share every column rule; the contract and the slip put
// their delivered and remaining quantities after the origin, which moves
// the remark and the serial, so each role carries the three column numbers
// and the name the openers address the column by.
namespace salesdoc {

enum class Kind { Quotation, Contract, Hold };

struct PaperKind {
    Kind kind = Kind::Quotation;
    // "Price", "Pact", "Hold": the columns <prefix>_No and <prefix>_Date
    // and the controls e<prefix>_No and e<prefix>_Date.
    QString prefix;
    QString table;          // "aOutPrice"
    QString view;           // "V_aOutPrice"
    QString quantityColumn; // "Price_Num"
    QString iniSection;     // "OutPrice": the column widths in "ACol.ini"
    QString instanceName;   // "OutPrice_F": the menu's instance
    QString dateLabel;      // "报价日期"
    QString numberLabel;    // "报价单号"
    QString documentWord;   // "报价单": "修改报价单", "浏览报价单"
    QString stockHint;      // "才能进行报价！": the selection hint without negative stock
    QString dutyControl;    // "ePrice_Name", "eDuty_Name": the responsible person
};
const PaperKind& KindOf(Kind kind);

enum class Role {
    Bar_No,
    Material_ID,
    Material_Name,
    Material_Pattern,
    MaterialUnit_Name,
    Color_Name,
    Stock_Num,
    Num,
    Retail_Price,
    Out_Agio,
    UnitPrice,
    Amt,
    FitPrice,
    Create_Addr,
    Deliver_Date, // the contract only
    Deliver_Num,  // the contract only
    OutH_Num,     // the slip only
    Odd_Num,      // the contract and the slip
    Row_Remark,
    List_No,
    Count
};

// The keys a cell takes before Enter is handled (column 0 and hidden
// columns take none).
enum class KeyFilter {
    Any,
    UnsignedNumber, // quantity, prices and discount: digits, one '.', Backspace, Enter
    Code,           // nothing but Enter once the line has a name
    Date            // the date keys, and only Backspace and Enter once 10 characters stand
};

// What Enter does in a column.
enum class EnterStep {
    NextColumn,
    Barcode,         // the scanned code's look-up, unless own numbers are looked up at every key
    Pick,            // the goods picker
    Name,            // the picker when empty, else the name search; then one column right
    Unit,            // to the colour, or to the quantity when colour is hidden
    Colour,          // to the quantity
    QuantityOrPrice, // stays when empty; else by the reference price and the automatic discount
    WhenFilled,      // the next line when the cell is not empty
    NextLine,        // the next line
    Date             // a typed date is completed, then to the remark
};

// What decides the columns: the parameters ("Y" on), the interface, the
// price rights P2 and P5, the hide-colour switch and the words of the
// product kind.
struct GridSwitches {
    QHash<QString, QString> para;
    bool concise = false;    // SysModel 1
    bool p2 = false;         // retail-price right
    bool p5 = false;         // discount right
    bool hideColour = false; // sPara PF7
    QString goodsWord;
    QString agioWord;
    QString originWord;

    bool on(const char* key) const { return para.value(QLatin1String(key)) == QLatin1String("Y"); }
};

struct Column {
    Role role = Role::Bar_No;
    int index = -1; // the column number; -1 when the kind has no such column
    QString name;   // "colBar_No", "colPrice_Num": the name the openers address it by
    QString caption;
    bool shown = true;
    KeyFilter keys = KeyFilter::Any;
    EnterStep enter = EnterStep::NextColumn;
    QString iniKey; // empty: the width is not kept
};

// 17 columns for the quotation, 20 for the contract, 19 for the slip.
int ColumnCount(Kind kind);
// The column number of a role; -1 when the kind has none.
int ColumnOf(Kind kind, Role role);
// The role of a column number; Role::Count for column 0 and beyond the last.
Role RoleOf(Kind kind, int col);
// The kind's columns by index, column 0 (the line number) left out.
QList<Column> Columns(Kind kind, const GridSwitches& switches);
// Index by index, column 0 included: the grid column names and the
// "ACol.ini" keys BillEntryForm::setGridColumnNames takes.
QStringList ColumnNames(Kind kind);
QStringList IniKeys(Kind kind);

// Text colour of a data cell: the unit price is navy, or black while the
// discount is computed from it (CacuAgio "Y").
QColor CellColour(Kind kind, int col, bool cacuAgio);
// 0 left, 1 right, 2 centred: titles, the line number, unit and colour are
// centred; stock, quantities, prices and amounts are right-aligned.
int CellAlignment(Kind kind, int col, int row);

// The title of the reference price column for a business type: "批发价"
// for type "1", "零售价" for "销售退货", otherwise the type's name with "价"
// appended when it has none.
QString BizTypePriceTitle(const QString& bizTypeId, const QString& bizTypeName);

} // namespace salesdoc
