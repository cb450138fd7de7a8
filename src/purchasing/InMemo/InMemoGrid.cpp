/*
 * Builds the stock-in grid's column table from one static rule list and answers per-column
 * questions from it. rules() holds one Rule per data column in Col order, and faces() gives the
 * captions and shown flags for the switches in the same order. Columns joins the two lists by
 * position. The single-cell look-ups (colour, alignment, key filter, Enter step) go through
 * ruleOf, which gives column 0 and out-of-range columns fixed defaults. CellLocked and
 * RejectCellKey use the same column numbers to decide whether a cell can be entered and which keys
 * it takes.
 */
#include "purchasing/InMemo/InMemoGrid.h"

#include "core/text/KeyFilters.h"

namespace inmemo {

namespace {

// Shared by the rule table; black is also CellColour's fallback for cells outside the table.
const QColor blue(Qt::blue);
const QColor green(Qt::darkGreen);
const QColor navy(0, 0, 128);
const QColor red(Qt::red);
const QColor black(Qt::black);

// One column's fixed behaviour; index must equal the entry's position plus one, because ruleOf and
// Columns look entries up by position.
struct Rule {
    int index;
    const char* name;
    KeyFilter keys;
    EnterStep enter;
    QColor colour;
    int alignment;
    const char* iniKey;
};

using K = KeyFilter;
using E = EnterStep;

// Column by column: keys, Enter, colour, alignment (0 left, 1 right, 2
// centred) and "ACol.ini" key.
const QList<Rule>& rules() {
    // Built once on first use and then shared; the 28 entries must stay in Col order, e.g.
    // colUnit_Price (9) is read from entry 8.
    static const QList<Rule> table = {
        {colBar_No, "colBar_No", K::Any, E::Barcode, blue, 0, "iBar_No"},
        {colMaterial_ID, "colMaterial_ID", K::Code, E::Code, black, 0, "iID"},
        {colMaterial_Name, "colMaterial_Name", K::Any, E::Name, green, 0, "iName"},
        {colMaterial_Pattern, "colMaterial_Pattern", K::Any, E::NextColumn, green, 0, "iPattern"},
        {colMaterialUnit_Name, "colMaterialUnit_Name", K::Any, E::Unit, green, 2, "iUnit"},
        {colColor_Name, "colColor_Name", K::Any, E::Colour, green, 2, "iColor"},
        {colIn_Num, "colIn_Num", K::Quantity, E::Quantity, black, 1, "iNum"},
        {colFirst_Price, "colFirst_Price", K::UnsignedNumber, E::NextColumn, navy, 1, "iFirst_Price"},
        {colUnit_Price, "colUnit_Price", K::UnsignedNumber, E::UnitPrice, black, 1, "iUnitPrice"},
        {colIn_Amt, "colIn_Amt", K::Any, E::NextColumn, navy, 1, "iAmt"},
        {colBatch_No, "colBatch_No", K::Any, E::Batch, black, 0, "iBatch_No"},
        {colCreate_Date, "colCreate_Date", K::CreateDate, E::CreateDate, black, 0, "iCreate_Date"},
        {colValid_Date, "colValid_Date", K::ValidDate, E::Validity, black, 0, "iValid_Date"},
        {colCreate_Addr, "colCreate_Addr", K::Any, E::NextLine, green, 0, "iCreate_Addr"},
        {colAuthorize_No, "colAuthorize_No", K::Any, E::NextLine, blue, 0, "iAuthorize_No"},
        {colStorePos_Name, "colStorePos_Name", K::EnterOnly, E::StoreName, black, 0, "iStorePos_Name"},
        {colHave_Num, "colHave_Num", K::Any, E::NextColumn, red, 1, "iHaveNum"},
        {colPre_RetailPrice, "colPre_RetailPrice", K::UnsignedNumber, E::NextLine, black, 1,
         "iPre_RetailPrice"},
        {colPre_JobPrice, "colPre_JobPrice", K::UnsignedNumber, E::NextLine, black, 1, "iPre_JobPrice"},
        {colFace_Quali, "colFace_Quali", K::Any, E::NextColumn, black, 0, "iFace_Quali"},
        {colChk_Conclu, "colChk_Conclu", K::Any, E::NextLine, black, 0, "iChk_Conclu"},
        {colTax_Rate, "colTax_Rate", K::UnsignedNumber, E::NextLine, black, 0, "iTax_Rate"},
        {colRow_Remark, "colRow_Remark", K::Any, E::NextLine, black, 0, "iRow_Remark"},
        {colStorePos_ID, "colStorePos_ID", K::Any, E::NextColumn, green, 0, ""},
        {colLowest_Price, "colLowest_Price", K::Any, E::NextColumn, black, 1, "iLowest_BuyPrice"},
        {colOldIn_Price, "colOldIn_Price", K::Any, E::NextColumn, black, 0, ""},
        {colOldIn_Num, "colOldIn_Num", K::Any, E::NextColumn, black, 0, ""},
        {colList_No, "colList_No", K::Any, E::NextColumn, black, 0, ""},
    };
    return table;
}

// Column 0 (the line number) and anything from ColCount up give nullptr, so callers fall back to
// defaults; colList_No (28) maps to entry 27, the last.
const Rule* ruleOf(int col) {
    return col >= colBar_No && col < ColCount ? &rules()[col - 1] : nullptr;
}

// Captions and shown rules, column by column.
struct Face {
    QString caption;
    bool shown;
};

// Returns 28 faces in Col order, read by Columns at rule.index - 1, so an entry added here must be
// added to rules() at the same place.
QList<Face> faces(const GridSwitches& s) {
    // The barcode column shows only with ScanBar on, outside an opening-stock fill, and not when
    // batches are shown for in-kind 'Y'; e.g. ScanBar and ViewBatch_No on with inKind 'N' still
    // shows it.
    const bool barcode = s.on("ScanBar") && !s.iniFill && !(s.on("ViewBatch_No") && s.inKind == 'Y');
    // Every price column needs p1, and the retail and job price columns also need p2 and p3; the
    // code column is hidden in the concise interface unless FourDir is on.
    return {
        {s.on("SelfNoOnScan") ? "自设编号" : "条码号", barcode},
        {s.goodsWord + "编号", !s.concise || s.on("FourDir")},
        {"  " + s.goodsWord + "名称  ", true},
        {"规格型号", true},
        {"单位", true},
        {"颜色", !s.hideColour},
        {" 数量 ", true},
        {"首批进价", s.p1 && s.on("ViewFirstPrice")},
        {" 单价 ", s.p1},
        {"  金额  ", s.p1},
        {"   批号   ", s.on("ViewBatch_No")},
        {" 生产日期 ", s.on("ViewCreate_Date")},
        {"有效期至", s.on("ViewValid_Date")},
        {s.makerWord, s.on("ViewCreate_Addr")},
        {"批准文号", s.on("AuthorNoOfIn")},
        {"仓 库", s.on("MutiStoreIn")},
        {"已有库存", s.on("ViewHaveNum")},
        {"预定零售价", s.on("ViewPreRetailPrice") && s.p2},
        {"预定批发价", s.on("ViewPreJobPrice") && s.p3},
        {"外观质量", s.on("ViewFace_Quali")},
        {"验收结论", s.on("ViewChk_Conclu")},
        {"税率", s.on("ViewTax")},
        {"备 注", s.on("ViewRow_Remark")},
        {"仓库编号", false},
        {"历史最低进价", s.on("LowestBuyPrice") && s.p1},
        {"修改前单价", false},
        {"修改前数量", false},
        {"入库序号", false},
    };
}

} // namespace

// Each rule becomes a Column with the caption and shown flag for its index; the list holds the
// same 28 columns in the same order, so columns[c - 1] is column c.
QList<Column> Columns(const GridSwitches& switches) {
    const QList<Face> shown = faces(switches);
    QList<Column> columns;
    for (const Rule& rule : rules()) {
        Column column;
        column.index = rule.index;
        column.name = QLatin1String(rule.name);
        // The field is the name without its three-character prefix: "colBar_No" gives "Bar_No".
        column.field = column.name.mid(3);
        column.caption = shown[rule.index - 1].caption;
        column.shown = shown[rule.index - 1].shown;
        column.keys = rule.keys;
        column.enter = rule.enter;
        column.colour = rule.colour;
        column.alignment = rule.alignment;
        column.iniKey = QLatin1String(rule.iniKey);
        columns.append(column);
    }
    // The four-level catalogue's codes are long: the code column keeps room
    // for them, in the concise interface too.
    if (switches.on("FourDir"))
        columns[colMaterial_ID - 1].fixedWidth = 75;
    return columns;
}

// The leading "colRowNo" makes list positions equal grid column numbers: names[1] is "colBar_No".
QStringList ColumnNames() {
    QStringList names{"colRowNo"};
    for (const Rule& rule : rules())
        names << QLatin1String(rule.name);
    return names;
}

// The leading empty entry stands for column 0, so keys[col] is column col's key; an empty key
// means the width is not kept.
QStringList IniKeys() {
    QStringList keys{QString()};
    for (const Rule& rule : rules())
        keys << QLatin1String(rule.iniKey);
    return keys;
}

QColor CellColour(int col) {
    const Rule* rule = ruleOf(col);
    return rule ? rule->colour : black;
}

// The title row and the line-number column are always centred, whatever the rule; other columns
// outside the table align left.
int CellAlignment(int col, int row) {
    if (row == 0 || col == 0)
        return 2;
    const Rule* rule = ruleOf(col);
    return rule ? rule->alignment : 0;
}

// Column 0 and unknown columns take every key.
KeyFilter KeyFilterOf(int col) {
    const Rule* rule = ruleOf(col);
    return rule ? rule->keys : KeyFilter::Any;
}

// Column 0 and unknown columns simply move on to the next column.
EnterStep EnterStepOf(int col) {
    const Rule* rule = ruleOf(col);
    return rule ? rule->enter : EnterStep::NextColumn;
}

// Caption checks come first and override every flag. Otherwise the function collects locked
// columns from the interface, the opening-stock fill, OutArith and the edit state, and reports
// whether col is among them.
bool CellLocked(const LockState& s, int col) {
    // Substring matches, so these markers lock every cell wherever they appear in the caption.
    if (s.caption.contains(QStringLiteral("浏览")) || s.caption.contains(QStringLiteral("审核")))
        return true;
    if (s.caption.contains(QStringLiteral("特殊项")))
        return !QList<int>{colValid_Date, colCreate_Date, colFace_Quali, colChk_Conclu, colRow_Remark}
                    .contains(col);
    // An exact match, unlike the substring checks above: only the unit price stays open.
    if (s.caption == QStringLiteral("入库调价"))
        return col != colUnit_Price;
    // A column may be added more than once; only membership is tested.
    QList<int> locked;
    // In the concise interface, the descriptive columns stay open only while adding (editMode
    // 'A'). E.g. editMode 'E' with a saved line also locks the name, on top of unit, pattern,
    // colour and maker.
    if (s.concise) {
        locked << colMaterial_ID << colFirst_Price << colIn_Amt << colHave_Num << colLowest_Price
               << colAuthorize_No << colOldIn_Price;
        if (s.editMode == 'E' && s.lineSaved)
            locked << colMaterial_Name;
        if (s.editMode != 'A')
            locked << colMaterialUnit_Name << colMaterial_Pattern << colColor_Name << colCreate_Addr;
    } else {
        // The full interface always locks the columns the catalogue fills.
        locked << colMaterial_Name << colMaterialUnit_Name << colMaterial_Pattern << colColor_Name
               << colCreate_Addr << colAuthorize_No << colHave_Num << colFirst_Price << colIn_Amt
               << colLowest_Price << colOldIn_Price;
    }
    if (s.iniFill)
        locked << colMaterial_ID << colMaterial_Name;
    if (s.outArithB && s.inKind == 'Y')
        locked << colBatch_No << colCreate_Date << colValid_Date;
    // When editing, a saved line keeps its goods, barcode and store. A line of bill type "8" with
    // a negative quantity also keeps its batch and dates.
    if (s.editMode == 'E') {
        if (s.lineSaved)
            locked << colMaterial_ID << colBar_No << colStorePos_Name;
        if (s.x3)
            locked << colIn_Num;
        if (s.billType == QLatin1String("8") && s.negativeQuantity)
            locked << colBatch_No << colValid_Date << colCreate_Date;
    }
    return locked.contains(col);
}

// Backspace (8) and Enter (13) count as edit keys. Date columns take digits, or date keys, until
// the text passes the limit; after that they take only edit keys. E.g. a validity cell holding 8
// characters still accepts a digit, and at 9 it accepts only Backspace or Enter.
bool RejectCellKey(int col, QChar key, const QString& cellText, bool lineNamed, bool signedQuantity) {
    const QChar backspace(8);
    const QChar enter(13);
    const bool editKey = key == backspace || key == enter;
    switch (KeyFilterOf(col)) {
    case KeyFilter::Any:
        return false;
    case KeyFilter::Quantity:
        // Purchase returns allow a sign; other bills use the unsigned number check.
        return signedQuantity ? TMVars::RejectSignedNumberKey(key, cellText)
                              : TMVars::RejectNumberKey(key, cellText);
    case KeyFilter::UnsignedNumber:
        return TMVars::RejectNumberKey(key, cellText);
    case KeyFilter::ValidDate:
        return cellText.size() > 8 ? !editKey
                                   : !(editKey || (key >= QLatin1Char('0') && key <= QLatin1Char('9')));
    case KeyFilter::CreateDate:
        return cellText.size() > 10 ? !editKey : TMVars::RejectDateKey(key);
    case KeyFilter::Code:
        // The code can be typed until the line has a name; after that only Enter reaches the Enter
        // step.
        return lineNamed && key != enter;
    case KeyFilter::EnterOnly:
        return key != enter;
    }
    // Reached only for a KeyFilter value not handled above.
    return false;
}

} // namespace inmemo
