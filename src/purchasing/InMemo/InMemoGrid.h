#pragma once

#include <QChar>
#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The stock-in grid StringGrid1 as one table: per column its field, caption
// and shown rule, its width rule, key filter and Enter step, its colour and
// alignment, and its "ACol.ini" key. The form's set-up, cell locks, key
// filter, Enter chain and cell drawing all read this table.
namespace inmemo {

enum Col {
    colBar_No = 1,
    colMaterial_ID,
    colMaterial_Name,
    colMaterial_Pattern,
    colMaterialUnit_Name,
    colColor_Name,
    colIn_Num,
    colFirst_Price,
    colUnit_Price,
    colIn_Amt,
    colBatch_No,
    colCreate_Date,
    colValid_Date,
    colCreate_Addr,
    colAuthorize_No,
    colStorePos_Name,
    colHave_Num,
    colPre_RetailPrice,
    colPre_JobPrice,
    colFace_Quali,
    colChk_Conclu,
    colTax_Rate,
    colRow_Remark,
    colStorePos_ID,
    colLowest_Price,
    colOldIn_Price,
    colOldIn_Num,
    colList_No,
    ColCount
};

// What decides the columns: the parameters ("Y" on), the interface, the
// operator's price rights, the stock-in kind and an opening-stock fill.
struct GridSwitches {
    QHash<QString, QString> para;
    bool concise = false; // SysModel 1
    bool p1 = false, p2 = false, p3 = false;
    bool hideColour = false; // sPara PF7
    QChar inKind = 'N';
    bool iniFill = false;
    QString goodsWord;
    QString makerWord;

    bool on(const char* key) const { return para.value(QLatin1String(key)) == QLatin1String("Y"); }
};

// The keys a cell takes before Enter is handled.
enum class KeyFilter {
    Any,
    Quantity,       // unsigned, or signed in a purchase return
    UnsignedNumber, // prices and the tax rate
    ValidDate,      // digits; past 8 characters only Backspace and Enter
    CreateDate,     // date keys; past 10 characters only Backspace and Enter
    Code,           // nothing but Enter once the line has a name
    EnterOnly       // the line's store: picked, never typed
};

// What Enter does in a column.
enum class EnterStep {
    NextColumn,
    NextLine,
    Barcode,    // the barcode (or own-number) look-up
    Code,       // the goods picker
    Name,       // the picker when empty, else the name search
    Quantity,   // on to the price
    UnitPrice,  // on to the batch
    Batch,      // on to the production date, prefilled from the batch
    CreateDate, // completed, then the validity computed
    Validity,   // on to the appearance
    Unit,       // on to the colour
    Colour,     // on to the barcode
    StoreName   // the store picker, then the next line
};

struct Column {
    int index = 0;
    QString name;  // "colBar_No"
    QString field; // "Bar_No"
    QString caption;
    bool shown = true;
    // The width once the shown columns are fitted; 0 keeps the fitted width.
    int fixedWidth = 0;
    KeyFilter keys = KeyFilter::Any;
    EnterStep enter = EnterStep::NextColumn;
    QColor colour;
    int alignment = 0; // 0 left, 1 right, 2 centred
    QString iniKey;    // empty: the width is not kept
};

// The 29 columns (column 0 the line number) for the switches.
QList<Column> Columns(const GridSwitches& switches);
QStringList ColumnNames();
QStringList IniKeys();
// Colour and alignment of a data cell; the title row is centred.
QColor CellColour(int col);
int CellAlignment(int col, int row);
KeyFilter KeyFilterOf(int col);
EnterStep EnterStepOf(int col);

// What the cell locks read.
struct LockState {
    QString caption;
    bool concise = false;
    QChar editMode = 'A';
    bool iniFill = false;
    bool outArithB = false; // OutArith "B"
    QChar inKind = 'N';
    bool lineSaved = false; // colList_No not empty
    bool x3 = false;        // the operator may not change quantities
    QString billType;
    bool negativeQuantity = false;
};

// True when the cell cannot be entered, decided in the form's order.
bool CellLocked(const LockState& state, int col);

// True when the key is dropped in the column, given the cell's text, whether
// the line has a name and whether quantities may be negative.
bool RejectCellKey(int col, QChar key, const QString& cellText, bool lineNamed, bool signedQuantity);

} // namespace inmemo
