/*
 * Describes the outbound line grid and its column rules, none of which keep any state. The column
 * names, the width keys in "ACol.ini", the captions and whether each column is shown all follow
 * the Col enum, with index 0 as the row-number column. The form reads these to build the grid. It
 * then asks the per-column rules which key to drop, what Enter does, which cell is locked, and
 * what colour and alignment a cell's text takes. The column a rule gets must be a Col value or 0.
 */
#include "sales/OutMemo/OutMemoGrid.h"

#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/text/KeyFilters.h"
#include "goods/Switches.h"

namespace outmemo {

namespace {

struct Named {
    // The column's object name; ColumnNames hands it out in Col order.
    const char* name;
    // The width's key in "ACol.ini"; null when the width is not kept.
    const char* iniKey;
};

// Index by index from iBar_No.
constexpr Named columns[] = {
    {"colBar_No", "iBar_No"},
    {"colMaterial_ID", "iID"},
    {"colMaterial_Name", "iName"},
    {"colMaterial_Pattern", "iPattern"},
    {"colMaterialUnit_Name", "iUnit"},
    {"colColor_Name", "iColor"},
    {"colStock_Num", "iSaveNum"},
    {"colPerOut_Num", "iNum"},
    {"colLowest_Amt", "iLowest_Price"},
    {"colRefPrice", "iRefPrice"},
    {"colRetail_Price", "iRetail_Price"},
    {"colOut_Agio", "iOut_Agio"},
    {"colOut_Tax", "iOut_Tax"},
    {"colOut_UnitPrice", "iOut_UnitPrice"},
    {"colOut_Amt", "iAmt"},
    {"colScore_Amt", "iScore_Amt"},
    {"colFitPrice", "iFitPrice"},
    {"colCreate_Addr", "iCreate_Addr"},
    {"colBatch_No", nullptr},
    {"colCreate_Date", nullptr},
    {"colHeld_Num", "iHold_Num"},
    {"colInVoice_Num", "iInVoice_Num"},
    {"colStorePos_Name", "iStorePos_Name"},
    {"colOBat_No", nullptr},
    {"colRow_Remark", "iRow_Remark"},
    {"colOStorePos_ID", nullptr},
    {"colLastPrice", "iPrior_SalePrice"},
    {"colCost_Price", "iCost_Price"},
    {"colProfit", "iSaleProfit"},
    {"colProtect_Month", "iProtect_Month"},
    {"colOutInWare_No", nullptr},
    {"colOldOut_UnitPrice", nullptr},
    {"colOutList_No", nullptr},
    {"colOldPerOut_Num", nullptr},
    {"colOrder_ID", nullptr},
};
// The table has no entry for index 0, which ColumnNames and IniKeys add in front. So 35 entries
// plus one must equal ColCount (36). A Col member added without a row here stops the build.
static_assert(std::size(columns) + 1 == ColCount, "one name per column");

} // namespace

// "colRowNo" goes first so that list index equals Col value, for example index 8 (iNum) is
// "colPerOut_Num".
QStringList ColumnNames() {
    QStringList names{"colRowNo"};
    for (const Named& column : columns)
        names << QLatin1String(column.name);
    return names;
}

// Keeps one entry per column, so a null key becomes an empty string rather than being skipped.
// Skipping it would shift every later key onto the wrong column.
QStringList IniKeys() {
    QStringList keys{QString()};
    for (const Named& column : columns)
        keys << (column.iniKey ? QLatin1String(column.iniKey) : QString());
    return keys;
}

// Five names in the payment-mode grid's column order. SetOutGrid hides index 2, the mode id.
QStringList AmtModeColumnNames() {
    return {"colRowNo", "colAmtMode_Name", "colAmtMode_ID", "colReal_Amt", "colRemark"};
}

namespace {

// A parameter word left empty falls back to the built-in caption.
QString orDefault(const QString& word, const char* fallback) {
    return word.isEmpty() ? QString::fromUtf8(fallback) : word;
}

} // namespace

// Builds one caption and shown flag per column, in Col order, from the parameters, the operator's
// rights P2 to P6 and outState. The wholesale switch changes the captions of columns 10 and 11.
// With it on, column 11 shows only when op.P2 and op.P3 both hold. With it off, P2 alone is
// enough. The caption list must keep exactly the enum's order, because SetOutGrid indexes it by
// Col.
QList<ColumnFace> ColumnFaces(const TSysParaRecord& p, const TsOperatorRecord& op, QChar outState) {
    const bool loss = outState == 'B';
    const bool wholesale = goods::SwitchOn(p.JobPriceSale);
    const QString goods = p.GoodsWord;
    const QString origin = orDefault(p.OriginWord, "产 地");
    // Batch columns (batch number and production date) depend on OutArith being "B" after trimming
    // spaces.
    const bool batches = p.OutArith.trimmed() == QLatin1String("B");
    return {
        {QString(), true},
        {goods::SwitchOn(p.SelfNoOnScan) ? "自设编号" : "条码号", true},
        {goods + "编号", p.SysModel != 1},
        {"  " + goods + "名称  ", true},
        {"规格型号", true},
        {"单位", true},
        {"颜色", !goods::SwitchOn(p.PF7)},
        {"总库存数", !goods::SwitchOn(p.HideRemainNum)},
        {" 数量 ", true},
        {"最低售价", op.P4 && goods::SwitchOn(p.ViewLowestPrice)},
        // The catalogue's retail price beside the wholesale price is a
        // distributor's (product kind 5) column.
        {" 零售价 ", wholesale && !goods::SwitchOn(p.JobHideRetail) && op.P2 && p.ProductKind == '5'},
        {wholesale ? " 批发价 " : " 零售价 ", op.P2 && (!wholesale || op.P3)},
        {orDefault(p.DiscountWord, "折扣"), op.P5},
        {"税率%", goods::SwitchOn(p.OutMemoTax)},
        {"折后单价", op.P2},
        {"  金 额  ", op.P2},
        {" 会员积分 ", !goods::SwitchOn(p.PF6) && !loss},
        {"优惠额", goods::SwitchOn(p.CacuFitPrice)},
        {loss ? "    " + origin + "    " : origin, goods::SwitchOn(p.ViewCreate_Addr)},
        {" 批号 ", batches},
        {"生产日期", batches && goods::SwitchOn(p.ViewCreate_Date)},
        {"预留数", goods::SwitchOn(p.ViewHold)},
        {"开票数量", goods::SwitchOn(p.OutViewInvoiceMemo)},
        {"仓 库", goods::SwitchOn(p.MutiStoreOut) && outState != 'K'},
        {"出库批号", goods::SwitchOn(p.OBatchNo)},
        {loss ? "    备 注    " : "备 注", goods::SwitchOn(p.ViewRow_Remark)},
        {"仓库编号", false},
        {"上次售价", goods::SwitchOn(p.PriorSalePrice) && op.P2},
        {"进货价", false},
        {"毛利润", goods::SwitchOn(p.ViewSaleProfit) && op.P6},
        {"保质期(月)", goods::SwitchOn(p.OutProtectMonth)},
        {"入库单号", false},
        {"修改前单价", false},
        {"入库索引号", false},
        {"修改前数量", false},
        {"出库序号", false},
    };
}

// Decides per column whether to drop a key. The quantity uses the signed number filter when
// negatives are allowed and the plain one otherwise. The other priced and counted columns always
// use the plain filter. The code column drops everything but Enter once the line has a name, while
// the store name drops every key but Enter. Any other column keeps every key.
bool RejectCellKey(int col, QChar key, const QString& cellText, bool lineNamed, bool signedQuantity) {
    // Enter arrives as a carriage return character.
    const QChar enter(13);
    switch (col) {
    case iNum:
        return signedQuantity ? TMVars::RejectSignedNumberKey(key, cellText)
                              : TMVars::RejectNumberKey(key, cellText);
    case iLowest_Price:
    case iRefPrice:
    case iRetail_Price:
    case iOut_Agio:
    case iOut_Tax:
    case iOut_UnitPrice:
    case iScore_Amt:
    case iInVoice_Num:
    case iProtect_Month:
        return TMVars::RejectNumberKey(key, cellText);
    case iID: // a goods code is picked, never typed over
        return lineNamed && key != enter;
    case iStorePos_Name:
        return key != enter;
    default:
        return false;
    }
}

// Maps each column to its Enter behaviour. Columns not listed, such as iPattern or iSaveNum, fall
// to NextColumn.
EnterStep EnterStepOf(int col) {
    switch (col) {
    case iBar_No:
        return EnterStep::Barcode;
    case iID:
        return EnterStep::Code;
    case iName:
        return EnterStep::Name;
    case iUnit:
        return EnterStep::Unit;
    case iColor:
        return EnterStep::Colour;
    case iNum:
        return EnterStep::Quantity;
    case iRetail_Price:
        return EnterStep::Price;
    case iOut_Agio:
    case iOut_Tax:
    case iOut_UnitPrice:
        return EnterStep::Discount;
    case iStorePos_Name:
        return EnterStep::StoreName;
    case iScore_Amt:
    case iCreate_Addr:
    case iBatch_No:
    case iCreate_Date:
    case iInVoice_Num:
    case iOBat_No:
    case iRow_Remark:
    case iProtect_Month:
        return EnterStep::NextLine;
    default:
        return EnterStep::NextColumn;
    }
}

// Checked in a fixed order, and the first match wins. A caption containing either of the first two
// words locks every cell. The third word leaves only the row remark and the shelf-life month open.
// A pseudo line locks every cell. Only after that is a locked-column list built.
bool CellLocked(const LockState& s, int col) {
    if (s.caption.contains(QStringLiteral("浏览")) || s.caption.contains(QStringLiteral("审核")))
        return true;
    if (s.caption.contains(QStringLiteral("特殊项")))
        return col != iRow_Remark && col != iProtect_Month;
    if (s.pseudoLine)
        return true;
    // The list may hold a column twice; only contains() matters.
    QList<int> locked;
    if (s.concise) {
        // In concise mode, editing ('E') also locks the description columns, and a saved line
        // locks the name too.
        locked << iID << iSaveNum << iOut_UnitPrice << iAmt << iFitPrice << iHold_Num;
        if (s.action == 'E') {
            locked << iPattern << iUnit << iColor << iCreate_Addr;
            if (s.lineSaved)
                locked << iName;
        }
    } else {
        locked << iName << iPattern << iUnit << iColor << iCreate_Addr << iSaveNum << iOut_UnitPrice << iAmt
               << iFitPrice << iHold_Num;
    }
    locked << iLowest_Price << iRefPrice << iBatch_No << iCreate_Date << iPrior_SalePrice << iCost_Price
           << iSaleProfit;
    // With the discount computed from it, the unit price is typed.
    if (s.cacuAgio)
        locked.removeAll(iOut_UnitPrice);
    if (s.action == 'E') {
        if (s.lineSaved)
            locked << iBar_No << iID << iStorePos_Name;
        if (s.x4)
            locked << iNum;
    }
    if (s.wo)
        locked << iRetail_Price << iOut_Agio << iOut_UnitPrice;
    // Store columns lock for outState 'K', the same kind for which ColumnFaces hides the store
    // name.
    if (s.outState == 'K')
        locked << iStorePos_Name << iStorePos_ID;
    return locked.contains(col);
}

// Picks the text colour by column. The discount column turns navy only when it is computed
// (cacuAgio); otherwise it is black like an input column.
QColor CellColour(int col, bool cacuAgio) {
    static const QColor navy(0, 0, 128);
    switch (col) {
    case iBar_No:
    case iHold_Num:
        return Qt::blue;
    case iName:
    case iPattern:
    case iUnit:
    case iColor:
    case iLowest_Price:
    case iRefPrice:
    case iOut_UnitPrice:
    case iAmt:
    case iFitPrice:
        return navy;
    case iSaveNum:
    case iScore_Amt:
    case iCreate_Date:
        return Qt::red;
    case iOut_Agio:
        return cacuAgio ? navy : QColor(Qt::black);
    case iCreate_Addr:
    case iBatch_No:
    case iRow_Remark:
    case iStorePos_ID:
        return Qt::darkGreen;
    default:
        return Qt::black;
    }
}

// Row 0, column 0, unit and colour are centred. The listed numeric columns are right-aligned and
// the rest left. For example, iNum gives 1 in row 3 but 2 in row 0.
int CellAlignment(int col, int row) {
    if (col == 0 || col == iUnit || col == iColor || row == 0)
        return 2;
    static const QList<int> right = {iSaveNum,         iNum,        iLowest_Price,  iRefPrice,
                                     iRetail_Price,    iOut_Tax,    iOut_UnitPrice, iAmt,
                                     iScore_Amt,       iFitPrice,   iHold_Num,      iInVoice_Num,
                                     iPrior_SalePrice, iCost_Price, iSaleProfit,    iProtect_Month};
    return right.contains(col) ? 1 : 0;
}

} // namespace outmemo
