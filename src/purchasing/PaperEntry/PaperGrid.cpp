/*
 * Maps each grid role to its column on the order and on the receipt through one static rule table,
 * and answers every grid question from it: the count, the role of a column, captions and shown
 * flags, colours, alignment, cell locks, key filtering and the look-up SQL. ruleAt is the only way
 * from a column number to a rule. The table must therefore give every column from 1 to
 * ColumnCount-1 exactly one rule on each paper, because Columns, ColumnNames and IniKeys
 * dereference ruleAt's result unchecked. Captions and shown flags are not in the table; faceOf
 * works them out from the GridSwitches on each call.
 */
#include "purchasing/PaperEntry/PaperGrid.h"

#include "core/text/KeyFilters.h"
#include "platform/db/SqlText.h"
#include "platform/text/Gbk.h"

namespace paper {

namespace {

const QColor blue(Qt::blue);
const QColor green(Qt::darkGreen);
const QColor red(Qt::red);
// Black is also what CellColour returns for column 0 and for numbers no rule covers.
const QColor black(Qt::black);

// One role's fixed facts; a column of -1 means the paper lacks the role, and an empty iniKey means
// its width is not kept.
struct Rule {
    Role role;
    const char* name;
    int orderCol;
    int receiptCol;
    KeyFilter keys;
    EnterStep enter;
    QColor colour;
    int alignment;
    const char* iniKey;
};

using K = KeyFilter;
using E = EnterStep;

// Role by role: the order's and the receipt's column, keys, Enter, colour,
// alignment (0 left, 1 right, 2 centred) and "ACol.ini" key.
const QList<Rule>& rules() {
    // Built once. The receipt has no Stock_Num (-1) and moves LowestIn_Price from 16 to 21, so
    // Batch_No to This_Num sit one column lower (Batch_No 17 on the order, 16 on the receipt) and
    // Row_Remark ends at 22 instead of 23.
    static const QList<Rule> table = {
        {Role::Bar_No, "colBar_No", 1, 1, K::Any, E::Barcode, blue, 0, "iBar_No"},
        {Role::Material_ID, "colMaterial_ID", 2, 2, K::Code, E::Code, black, 0, "iID"},
        {Role::Material_Name, "colMaterial_Name", 3, 3, K::Any, E::Name, green, 0, "iName"},
        {Role::Material_Pattern, "colMaterial_Pattern", 4, 4, K::Any, E::NextColumn, green, 0, "iPattern"},
        {Role::MaterialUnit_Name, "colMaterialUnit_Name", 5, 5, K::Any, E::NextColumn, green, 2, "iUnit"},
        {Role::Color_Name, "colColor_Name", 6, 6, K::Any, E::Colour, green, 2, "iColor"},
        {Role::Create_Addr, "colCreate_Addr", 7, 7, K::Any, E::NextColumn, green, 0, "iCreate_Addr"},
        {Role::StorePos_Name, "colStorePos_Name", 8, 8, K::EnterOnly, E::StoreName, blue, 0,
         "iStorePos_Name"},
        {Role::In_Num, "colIn_Num", 9, 9, K::UnsignedNumber, E::Quantity, black, 1, "iNum"},
        {Role::Unit_Price, "colUnit_Price", 10, 10, K::UnsignedNumber, E::PriceOrTax, black, 1, "iUnitPrice"},
        {Role::In_Amt, "colIn_Amt", 11, 11, K::Any, E::NextColumn, green, 1, "iAmt"},
        {Role::Tax_Rate, "colTax_Rate", 12, 12, K::UnsignedNumber, E::PriceOrTax, black, 0, "iTax_Rate"},
        {Role::InI_Num, "colInI_Num", 13, 13, K::Any, E::NextColumn, red, 1, "iInI_Num"},
        {Role::Odd_Num, "colOdd_Num", 14, 14, K::Any, E::NextColumn, black, 1, "iOdd_Num"},
        {Role::StorePos_ID, "colStorePos_ID", 15, 15, K::Any, E::NextColumn, black, 0, ""},
        {Role::LowestIn_Price, "colLowestIn_Price", 16, 21, K::Any, E::NextColumn, black, 1,
         "iLowest_BuyPrice"},
        {Role::Batch_No, "colBatch_No", 17, 16, K::Any, E::Batch, blue, 0, "iBatch_No"},
        {Role::Create_Date, "colCreate_Date", 18, 17, K::CreateDate, E::CreateDate, green, 0, "iCreate_Date"},
        {Role::Valid_Date, "colValid_Date", 19, 18, K::Any, E::NextColumn, black, 0, "iValid_Date"},
        {Role::List_No, "colList_No", 20, 19, K::Any, E::NextColumn, black, 0, ""},
        {Role::This_Num, "colThis_Num", 21, 20, K::UnsignedNumber, E::ThisNum, black, 0, ""},
        {Role::Stock_Num, "colStock_Num", 22, -1, K::Any, E::NextColumn, red, 1, "iRemain_Num"},
        {Role::Row_Remark, "colRow_Remark", 23, 22, K::Any, E::NextLine, black, 0, "iRow_Remark"},
    };
    return table;
}

int indexOf(Kind kind, const Rule& rule) {
    return kind == Kind::Order ? rule.orderCol : rule.receiptCol;
}

const Rule* ruleAt(Kind kind, int col) {
    // The col > 0 guard keeps column 0 and the receipt's -1 from ever matching; the first match
    // wins.
    for (const Rule& rule : rules())
        if (indexOf(kind, rule) == col && col > 0)
            return &rule;
    return nullptr;
}

struct Face {
    QString caption;
    bool shown;
};

// Captions and shown rules, role by role.
Face faceOf(Kind kind, Role role, const GridSwitches& s) {
    // The paper only changes the padding of the name and amount captions and the quantity caption.
    const bool order = kind == Kind::Order;
    switch (role) {
    case Role::Bar_No:
        // The caption follows SelfNoOnScan; the column is shown only with ScanBar on.
        return {s.on("SelfNoOnScan") ? "自设编号" : "条码号", s.on("ScanBar")};
    case Role::Material_ID:
        // Hidden only in the concise interface without FourDir.
        return {s.goodsWord + "编号", !s.concise || s.on("FourDir")};
    case Role::Material_Name:
        return {order ? "   " + s.goodsWord + "名称   " : s.goodsWord + "名称", true};
    case Role::Material_Pattern:
        return {"规格型号", true};
    case Role::MaterialUnit_Name:
        return {"单位", true};
    case Role::Color_Name:
        return {"颜色", !s.hideColour};
    case Role::Create_Addr:
        return {" " + s.makerWord + " ", s.on("ViewCreate_Addr")};
    case Role::StorePos_Name:
        return {" 仓库 ", true};
    case Role::In_Num:
        return {order ? "采购数量" : "供货数量", true};
    case Role::Unit_Price:
        return {" 单价 ", s.p1};
    case Role::In_Amt:
        return {order ? " 金额 " : "  金额  ", s.p1};
    case Role::Tax_Rate:
        return {"税率", s.on("ViewTax")};
    case Role::InI_Num:
        return {"已入库数", true};
    case Role::Odd_Num:
        return {"剩余数量", true};
    case Role::StorePos_ID:
        return {"仓库编号", false};
    case Role::LowestIn_Price:
        // Needs both the parameter and the cost-price right p1.
        return {"历史最低进价", s.on("LowestBuyPrice") && s.p1};
    case Role::Batch_No:
        // The batch, both dates and This_Num are shown only in the stock-in face.
        return {" 批号 ", s.stockInFace};
    case Role::Create_Date:
        return {"生产日期", s.stockInFace};
    case Role::Valid_Date:
        return {"有效期至", s.stockInFace};
    case Role::List_No:
        return {"序号", false};
    case Role::This_Num:
        return {"本次入库", s.stockInFace};
    case Role::Stock_Num:
        return {"库存数", true};
    case Role::Row_Remark:
        return {" 备注 ", s.on("ViewRow_Remark")};
    case Role::Count:
        break;
    }
    // Role::Count: no caption, hidden.
    return {QString(), false};
}

} // namespace

int ColumnCount(Kind kind) {
    // The count includes column 0, so the order's last rule column is 23 and the receipt's 22.
    return kind == Kind::Order ? 24 : 23;
}

int ColumnOf(Kind kind, Role role) {
    for (const Rule& rule : rules())
        if (rule.role == role)
            return indexOf(kind, rule);
    // Only Role::Count ends here; the receipt's Stock_Num returns -1 from its rule.
    return -1;
}

Role RoleOf(Kind kind, int col) {
    const Rule* rule = ruleAt(kind, col);
    return rule ? rule->role : Role::Count;
}

QList<Column> Columns(Kind kind, const GridSwitches& switches) {
    QList<Column> columns;
    // Column 0, the line number, has no rule and is skipped.
    for (int col = 1; col < ColumnCount(kind); ++col) {
        const Rule& rule = *ruleAt(kind, col);
        const Face face = faceOf(kind, rule.role, switches);
        Column column;
        column.role = rule.role;
        column.index = col;
        column.name = QLatin1String(rule.name);
        column.caption = face.caption;
        column.shown = face.shown;
        column.keys = rule.keys;
        column.enter = rule.enter;
        column.colour = rule.colour;
        column.alignment = rule.alignment;
        column.iniKey = QLatin1String(rule.iniKey);
        // The barcode column is as wide as its title; the four-level
        // catalogue's codes are long.
        if (rule.role == Role::Bar_No)
            column.fixedWidth = 8 * text::gbkLength(face.caption);
        if (rule.role == Role::Material_ID && switches.on("FourDir"))
            column.fixedWidth = 75;
        columns.append(column);
    }
    return columns;
}

QStringList ColumnNames(Kind kind) {
    QStringList names{"colRowNo"};
    for (int col = 1; col < ColumnCount(kind); ++col)
        names << QLatin1String(ruleAt(kind, col)->name);
    return names;
}

QStringList IniKeys(Kind kind) {
    QStringList keys{QString()};
    for (int col = 1; col < ColumnCount(kind); ++col)
        keys << QLatin1String(ruleAt(kind, col)->iniKey);
    return keys;
}

QString IniSection(Kind kind) {
    return kind == Kind::Order ? QStringLiteral("InDent") : QStringLiteral("Receipt");
}

QString Table(Kind kind) {
    return kind == Kind::Order ? QStringLiteral("aIndent") : QStringLiteral("aReceipt");
}

QColor CellColour(Kind kind, int col) {
    const Rule* rule = ruleAt(kind, col);
    return rule ? rule->colour : black;
}

int CellAlignment(Kind kind, int col, int row) {
    // The title row and column 0 are centred before any rule is looked up.
    if (row == 0 || col == 0)
        return 2;
    const Rule* rule = ruleAt(kind, col);
    return rule ? rule->alignment : 0;
}

bool CellLocked(Kind kind, const LockState& s, int col) {
    // A caption containing either word locks every cell, column 0 included.
    if (s.caption.contains(QStringLiteral("浏览")) || s.caption.contains(QStringLiteral("审核")))
        return true;
    const Role role = RoleOf(kind, col);
    // The stock-in face leaves only the batch, dates and quantity received now open; everything
    // else, Role::Count too, is locked.
    if (s.stockInFace)
        return !QList<Role>{Role::Batch_No, Role::Create_Date, Role::Valid_Date, Role::This_Num}.contains(
            role);
    const QList<Role> goods = {Role::Material_Name, Role::Material_Pattern, Role::MaterialUnit_Name,
                               Role::Color_Name, Role::Create_Addr};
    // Derived or read-only columns are locked in every entry mode.
    QList<Role> locked = {Role::In_Amt, Role::InI_Num, Role::Odd_Num, Role::LowestIn_Price, Role::Stock_Num};
    // Concise: the code is locked at once and the goods text once received. Full: the goods text
    // is locked at once and the code once received.
    if (s.concise) {
        locked << Role::Material_ID;
        if (s.received)
            locked << goods;
    } else {
        locked << goods;
        if (s.received)
            locked << Role::Material_ID;
    }
    if (s.received)
        locked << Role::StorePos_Name;
    // Editing a line that already has a List_No also freezes its barcode, code and store.
    if (s.editMode == 'E' && s.lineSaved)
        locked << Role::Bar_No << Role::Material_ID << Role::StorePos_Name;
    // Outside the stock-in face column 0's Role::Count is in no list, so it stays open.
    return locked.contains(role);
}

bool RejectCellKey(Kind kind, int col, QChar key, const QString& cellText, bool lineNamed, bool shown,
                   bool stockInFace) {
    const QChar backspace(8);
    const QChar enter(13);
    const bool editKey = key == backspace || key == enter;
    const Rule* rule = ruleAt(kind, col);
    // A hidden or unmapped column drops every key, Backspace and Enter too.
    if (!rule || !shown)
        return true;
    switch (rule->keys) {
    case KeyFilter::Any:
        return false;
    case KeyFilter::UnsignedNumber:
        return TMVars::RejectNumberKey(key, cellText);
    case KeyFilter::CreateDate:
        if (!stockInFace)
            return false;
        // At 11 characters or more only Backspace and Enter pass; at 10 the date key check still
        // applies.
        return cellText.size() > 10 ? !editKey : TMVars::RejectDateKey(key);
    case KeyFilter::Code:
        // Once the line has a name the code cannot be retyped; only Enter passes to open the
        // look-up.
        return lineNamed && key != enter;
    case KeyFilter::EnterOnly:
        return key != enter;
    }
    return false;
}

QString BuildLowestPaperPriceSql(Kind kind, const QString& firstRows, const QString& goodsId,
                                 const QString& supplierId, const QString& unitId) {
    // With " top " this reads "select  top  1 Unit_Price ... order by Unit_Price": ascending, so
    // the one row kept is the lowest price. An empty supplier gives like '%%'.
    return "select " + firstRows + " 1 Unit_Price from " + Table(kind) +
           " where Material_ID=" + db::quote(goodsId) + " and SupplierCom_ID like " +
           db::quote("%" + supplierId + "%") + " and ComUnit_ID=" + db::quote(unitId) +
           " order by Unit_Price ";
}

QString BuildStoreCountSql(const QString& unitId) {
    // Counts the stores the unit has; BuildUnitStoresSql lists their codes and names.
    return "select count(*) from aStorePos where ComUnit_ID=" + db::quote(unitId) + " ";
}

QString BuildUnitStoresSql(const QString& unitId) {
    return "select StorePos_ID,StorePos_Name from aStorePos where ComUnit_ID=" + db::quote(unitId) + " ";
}

} // namespace paper
