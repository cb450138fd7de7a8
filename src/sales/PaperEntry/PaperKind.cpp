/*
 * Describes the three paper kinds (quotation, contract, hold) and their grid columns from one
 * table with a rule per role. A rule gives the role's column index in each kind, or -1 where the
 * kind lacks it, plus its key filter, Enter step, colour, alignment and ini key. faceOf adds the
 * caption and visibility from the switches. Look-ups by column go through ruleAt and look-ups by
 * role through ColumnOf, while Columns, ColumnNames and IniKeys walk columns 1 up to ColumnCount
 * in order.
 */
#include "sales/PaperEntry/PaperKind.h"

namespace salesdoc {

namespace {

const QColor blue(Qt::blue);
const QColor navy(0, 0, 128);
const QColor red(Qt::red);
const QColor black(Qt::black);

// quotationCol, contractCol and holdCol are grid column indexes, and -1 means the role is absent
// from that kind.
struct Rule {
    Role role;
    const char* name; // "%1" stands for the kind's quantity column
    int quotationCol;
    int contractCol;
    int holdCol;
    KeyFilter keys;
    EnterStep enter;
    QColor colour;
    int alignment;
    const char* iniKey;
};

using K = KeyFilter;
using E = EnterStep;

// Role by role: the column of each kind, keys, Enter, colour, alignment
// (0 left, 1 right, 2 centred) and "ACol.ini" key.
const QList<Rule>& rules() {
    // Each kind's indexes must cover 1 to ColumnCount-1 once each: quotation 1-16, contract 1-19,
    // hold 1-18. Columns, ColumnNames and IniKeys dereference ruleAt for every index, so a gap is
    // a null dereference, and a duplicate index hides the later rule.
    static const QList<Rule> table = {
        {Role::Bar_No, "colBar_No", 1, 1, 1, K::Any, E::Barcode, blue, 0, "iBar_No"},
        {Role::Material_ID, "colMaterial_ID", 2, 2, 2, K::Code, E::Pick, black, 0, "iID"},
        {Role::Material_Name, "colMaterial_Name", 3, 3, 3, K::Any, E::Name, navy, 0, "iName"},
        {Role::Material_Pattern, "colMaterial_Pattern", 4, 4, 4, K::Any, E::NextColumn, navy, 0, "iPattern"},
        {Role::MaterialUnit_Name, "colMaterialUnit_Name", 5, 5, 5, K::Any, E::Unit, navy, 2, "iUnit"},
        {Role::Color_Name, "colColor_Name", 6, 6, 6, K::Any, E::Colour, navy, 2, "iColor"},
        {Role::Stock_Num, "colStock_Num", 7, 7, 7, K::Any, E::NextColumn, red, 1, "iSaveNum"},
        {Role::Num, "%1", 8, 8, 8, K::UnsignedNumber, E::QuantityOrPrice, black, 1, "iNum"},
        {Role::Retail_Price, "colRetail_Price", 9, 9, 9, K::UnsignedNumber, E::QuantityOrPrice, black, 1,
         "iRetail_Price"},
        {Role::Out_Agio, "colOut_Agio", 10, 10, 10, K::UnsignedNumber, E::WhenFilled, black, 0, "iOut_Agio"},
        {Role::UnitPrice, "colUnitPrice", 11, 11, 11, K::UnsignedNumber, E::WhenFilled, navy, 1,
         "iUnitPrice"},
        {Role::Amt, "colAmt", 12, 12, 12, K::Any, E::NextColumn, navy, 1, "iAmt"},
        {Role::FitPrice, "colFitPrice", 13, 13, 13, K::Any, E::NextColumn, navy, 1, "iFitPrice"},
        {Role::Create_Addr, "colCreate_Addr", 14, 14, 14, K::Any, E::NextLine, navy, 0, "iCreate_Addr"},
        {Role::Deliver_Date, "colDeliver_Date", -1, 15, -1, K::Date, E::Date, black, 0, "iDeliver_Date"},
        {Role::Deliver_Num, "colDeliver_Num", -1, 16, -1, K::Any, E::NextColumn, black, 1, "iDeliver_Num"},
        {Role::OutH_Num, "colOutH_Num", -1, -1, 15, K::Any, E::NextColumn, red, 1, "iOutH_Num"},
        {Role::Odd_Num, "colOdd_Num", -1, 17, 16, K::Any, E::NextColumn, black, 1, "iOdd_Num"},
        {Role::Row_Remark, "colRow_Remark", 15, 18, 17, K::Any, E::NextLine, black, 0, "iRow_Remark"},
        {Role::List_No, "colList_No", 16, 19, 18, K::Any, E::NextColumn, black, 0, ""},
    };
    return table;
}

int indexOf(Kind kind, const Rule& rule) {
    switch (kind) {
    case Kind::Quotation:
        return rule.quotationCol;
    case Kind::Contract:
        return rule.contractCol;
    case Kind::Hold:
        return rule.holdCol;
    }
    // Only a Kind value outside the three cases reaches this, and -1 matches no column.
    return -1;
}

const Rule* ruleAt(Kind kind, int col) {
    // Column 0 is the row-number column and has no rule, and negative indexes have none either.
    if (col <= 0)
        return nullptr;
    // A linear scan over the twenty rules in which the first match wins.
    for (const Rule& rule : rules())
        if (indexOf(kind, rule) == col)
            return &rule;
    return nullptr;
}

QString columnName(Kind kind, const Rule& rule) {
    const QString name = QLatin1String(rule.name);
    // Only the quantity rule uses "%1", which becomes "col" plus the kind's quantityColumn, so its
    // name differs per kind.
    return name == QLatin1String("%1") ? "col" + KindOf(kind).quantityColumn : name;
}

struct Face {
    QString caption;
    bool shown;
};

// Captions and shown rules, role by role.
Face faceOf(Role role, const GridSwitches& s) {
    // Bar_No's caption follows SelfNoOnScan while its visibility follows ScanBar. The goods id is
    // hidden in the concise interface, where goods are typed by name.
    switch (role) {
    case Role::Bar_No:
        return {s.on("SelfNoOnScan") ? "自设编号" : "条码号", s.on("ScanBar")};
    case Role::Material_ID:
        return {s.goodsWord + "编号", !s.concise};
    case Role::Material_Name:
        return {s.goodsWord + "名称", true};
    case Role::Material_Pattern:
        return {"规格型号", true};
    case Role::MaterialUnit_Name:
        return {"单位", true};
    case Role::Color_Name:
        return {"颜色", !s.hideColour};
    case Role::Stock_Num:
        return {"总库存数", true};
    case Role::Num:
        return {"数量", true};
    case Role::Retail_Price:
        return {"零售单价", s.p2};
    case Role::Out_Agio:
        return {s.agioWord, s.p5};
    case Role::UnitPrice:
        return {"单价", s.p2};
    case Role::Amt:
        return {"金额", s.p2};
    case Role::FitPrice:
        return {"优惠额", s.on("CacuFitPrice")};
    case Role::Create_Addr:
        return {s.originWord, s.on("ViewCreate_Addr")};
    case Role::Deliver_Date:
        return {"交货时间", true};
    case Role::Deliver_Num:
        return {"交货数量", true};
    case Role::OutH_Num:
        return {"已出库数", true};
    case Role::Odd_Num:
        return {"剩余数量", true};
    case Role::Row_Remark:
        return {"备　注", s.on("ViewRow_Remark")};
    case Role::List_No:
        // List_No is always hidden.
        return {"序号", false};
    case Role::Count:
        break;
    }
    // Role::Count is no column and gets an empty, hidden face.
    return {QString(), false};
}

} // namespace

const PaperKind& KindOf(Kind kind) {
    static const PaperKind quotation{Kind::Quotation, "Price",    "aOutPrice",      "V_aOutPrice",
                                     "Price_Num",     "OutPrice", "OutPrice_F",     "报价日期",
                                     "报价单号",      "报价单",   "才能进行报价！", "ePrice_Name"};
    static const PaperKind contract{Kind::Contract, "Pact", "aPact",          "V_aPact",
                                    "Pact_Num",     "Pact", "aPact_F",        "签订日期",
                                    "合同编号",     "合同", "才能生成合同！", "eDuty_Name"};
    static const PaperKind hold{Kind::Hold, "Hold",   "aHold",          "V_aHold",
                                "Hold_Num", "Hold",   "aHold_F",        "预留日期",
                                "预留单号", "预留单", "才能进行预留！", "eDuty_Name"};
    // Quotation and any value outside the switch fall through to the quotation description.
    switch (kind) {
    case Kind::Contract:
        return contract;
    case Kind::Hold:
        return hold;
    case Kind::Quotation:
        break;
    }
    return quotation;
}

// Each count is one more than the kind's last rule index, since column 0 is the row number:
// quotation's last index is List_No at 16, giving 17.
int ColumnCount(Kind kind) {
    switch (kind) {
    case Kind::Contract:
        return 20;
    case Kind::Hold:
        return 19;
    case Kind::Quotation:
        break;
    }
    return 17;
}

// Returns -1 both for a role the kind lacks and for a role without a rule, such as Role::Count.
int ColumnOf(Kind kind, Role role) {
    for (const Rule& rule : rules())
        if (rule.role == role)
            return indexOf(kind, rule);
    return -1;
}

Role RoleOf(Kind kind, int col) {
    const Rule* rule = ruleAt(kind, col);
    return rule ? rule->role : Role::Count;
}

QList<Column> Columns(Kind kind, const GridSwitches& switches) {
    QList<Column> columns;
    for (int col = 1; col < ColumnCount(kind); ++col) {
        // Dereferenced without a check, relying on the table covering every index below
        // ColumnCount.
        const Rule& rule = *ruleAt(kind, col);
        const Face face = faceOf(rule.role, switches);
        Column column;
        column.role = rule.role;
        column.index = col;
        column.name = columnName(kind, rule);
        column.caption = face.caption;
        column.shown = face.shown;
        column.keys = rule.keys;
        column.enter = rule.enter;
        column.iniKey = QLatin1String(rule.iniKey);
        columns.append(column);
    }
    return columns;
}

QStringList ColumnNames(Kind kind) {
    // Column 0's name comes first, so that list positions equal grid column indexes.
    QStringList names{"colRowNo"};
    for (int col = 1; col < ColumnCount(kind); ++col)
        names << columnName(kind, *ruleAt(kind, col));
    return names;
}

QStringList IniKeys(Kind kind) {
    // An empty key for column 0 keeps the list aligned with the grid indexes, and List_No's key is
    // empty as well.
    QStringList keys{QString()};
    for (int col = 1; col < ColumnCount(kind); ++col)
        keys << QLatin1String(ruleAt(kind, col)->iniKey);
    return keys;
}

QColor CellColour(Kind kind, int col, bool cacuAgio) {
    const Rule* rule = ruleAt(kind, col);
    // Column 0 and unknown columns draw black.
    if (!rule)
        return black;
    // With cacuAgio the unit price is typed, so it is drawn black like other typed cells instead
    // of its navy.
    if (rule->role == Role::UnitPrice && cacuAgio)
        return black;
    return rule->colour;
}

int CellAlignment(Kind kind, int col, int row) {
    // The header row and the row-number column are always centred (2).
    if (row == 0 || col == 0)
        return 2;
    const Rule* rule = ruleAt(kind, col);
    return rule ? rule->alignment : 0;
}

QString BizTypePriceTitle(const QString& bizTypeId, const QString& bizTypeName) {
    // Id "1" takes the fixed title "批发价" whatever its name.
    if (bizTypeId.trimmed() == QLatin1String("1"))
        return QStringLiteral("批发价");
    if (bizTypeName.trimmed() == QStringLiteral("销售退货"))
        return QStringLiteral("零售价");
    // Other names become the title, with "价" appended only when the name does not already contain
    // it, so it is never doubled.
    return bizTypeName.contains(QStringLiteral("价")) ? bizTypeName : bizTypeName + QStringLiteral("价");
}

} // namespace salesdoc
