/*
 * Creates many new goods or service items of one small class in a string grid, filling in the
 * hooks of a shared batch-entry form. The hooks cover columns chosen from system switches, cell
 * pickers, enter-key steps, cell colours, row checks, code assignment and a per-row insert.
 * PrepareBatchGoodsEntry checks the class codes and puts them into read-only boxes, whose change
 * handlers look up the class names; it also sizes the window, and RunBatchGoodsEntry shows it
 * modally. The price buttons write one value into every named row, and RecalcPrices then derives
 * the discounted cost and the retail price. For saving, the form supplies CheckRow, CompleteCodes
 * (which numbers the rows and resolves unit, colour and dosage-form ids) and SaveRow (which
 * inserts one row).
 */
#include "goods/WareBat/WareBat.h"
#include "goods/Switches.h"

#include "codes/Pickers/Pickers.h"
#include "codes/QuickAdds/QuickAdds.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/grids/ExportFiles.h"
#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/text/KeyFilters.h"
#include "core/text/NumberText.h"
#include "goods/WareHouseIn/WareHouseInSql.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "shell/Caculator/Caculator.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <optional>

using namespace warebat;

namespace {

// The text of a batch value box when it holds a usable number; otherwise the
// user is told and the box takes the focus.
std::optional<QString> batchNumberOf(QLineEdit* box) {
    const QString value = box->text().trimmed();
    // An empty box returns nothing without any message, so the calling button simply does nothing.
    if (value.isEmpty())
        return std::nullopt;
    // CheckNumberLimit reports a bad number by throwing; any exception at all is treated as a
    // number format error.
    try {
        TMVars::CheckNumberLimit(value);
    } catch (...) {
        TMVars::ShowWarning("数字格式输入错误！");
        box->setFocus();
        return std::nullopt;
    }
    return value;
}

Switches currentSwitches() {
    // Takes a snapshot of the system parameters and the operator's P1 to P4, which Columns() uses
    // to decide which grid columns exist. PF7 being on hides the colour column.
    Switches s;
    // Each key pairs a name with a member pointer into TSysPara; the value is read through .* and
    // trimmed.
    for (const SysParaKey& key : SysParaKeys())
        s.para.insert(key.name, (TSysPara.*key.field).trimmed());
    s.productKind = TSysPara.ProductKind;
    s.hideColour = goods::SwitchOn(TSysPara.PF7);
    s.p1 = TsOperator.P1;
    s.p2 = TsOperator.P2;
    s.p3 = TsOperator.P3;
    s.p4 = TsOperator.P4;
    s.goodsWord = TSysPara.GoodsWord;
    s.originWord = TSysPara.OriginWord;
    return s;
}

QLabel* namePanel(QLabel* label) {
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

// The cells the checks read from the number columns, in the order they are checked.
const QList<batch::NumberCheck>& rowNumberChecks() {
    // A function-local static, built on the first call and then shared by every form for the rest
    // of the run.
    static const QList<batch::NumberCheck> checks = {
        {cCost_Price, "进货价录入错误！"},        {cRetail_Price, "零售价录入错误！"},
        {cJob_Price, "批发价录入错误！"},         {cLowest_Num, "库存报警下限录入错误！"},
        {cTop_Num, "库存报警上限录入错误！"},     {cM_Weight, "重量录入错误！"},
        {cmFix_Per, "提成%录入错误！"},           {cMate_PrizeFix, "固定提成录入错误！"},
        {cMate_ScoreRate, "积分比率录入错误！"},  {cMate_ScoreFix, "固定积分录入错误！"},
        {cSellerLow_Price, "提成底价录入错误！"}, {cFirst_Price, "首批进价录入错误！"},
        {cLowest_Amt, "最低售价录入错误！"},      {cValid_Year, "有效期(月)录入错误！"},
        {cMidPack_Num, "中包装数量录入错误！"},   {cPack_Num, "小包装数量录入错误！"},
        {cDef_Num, "默认出库数量录入错误！"},     {cSelfPay_Rate, "自付百分比录入错误！"},
    };
    return checks;
}

// The class's next code; empty once its four-digit counter is used up.
QString firstCode(const MaterialClasses& classes) {
    const QString code = MakeNewMaterialId(classes);
    // MakeNewMaterialId returns the class prefix followed by the counter. For example, with a
    // 6-character prefix a 10-character code is accepted, and a code of any other length gives
    // empty.
    return code.size() == MaterialCodePrefix(classes).size() + 4 ? code : QString();
}

// Unsigned numbers only in the discount and percentage edits.
void ePerRetailKeyPress(QLineEdit* edit, QChar& key) {
    // RejectNumberKey judges the key against the edit's current text. Setting the key to a null
    // QChar swallows the keystroke.
    if (TMVars::RejectNumberKey(key, edit->text()))
        key = QChar();
}

} // namespace

TWareBat_F::TWareBat_F(QWidget* parent) : TBatchEntry_F(parent) {
    setObjectName("WareBat_F");
    // The batch tools sit on Panel2 and the class boxes on pHintType, both at fixed pixel
    // positions. The small-class group placed at 332 may later be moved left by SetupGrid.
    ui::place(Panel2, {
                          {"btnCacu", ui::make<TSMBitBtn>(btnCacu), "计算器&V", {540, 8, 80, 25}},
                          {"lTotal_Agio", ui::make<QLabel>(lTotal_Agio), "总折扣", {630, 12, 40, 17}},
                          {"eTotal_Agio", ui::make<TSMEdit>(eTotal_Agio), {}, {672, 9, 50, 22}},
                          {"btnAgio", ui::make<TSMBitBtn>(btnAgio), "设置", {726, 8, 50, 25}},
                          {"lPerRetail", ui::make<QLabel>(lPerRetail), "零售百分比", {786, 12, 64, 17}},
                          {"ePerRetail", ui::make<TSMEdit>(ePerRetail), {}, {852, 9, 50, 22}},
                          {"btnPerRetail", ui::make<TSMBitBtn>(btnPerRetail), "设置", {906, 8, 50, 25}},
                          {"btnAutoCostPrice",
                           ui::make<TSMBitBtn>(btnAutoCostPrice),
                           "进货价=折后进货价",
                           {964, 8, 130, 25}},
                      });
    QLabel* lBig = nullptr;
    ui::place(pHintType,
              {
                  {"lBigType", ui::make<QLabel>(lBig), "大类", {0, 4, 28, 17}},
                  {"eMaterial_BigType", ui::make<QLineEdit>(eMaterial_BigType), {}, {28, 1, 30, 20}},
                  {"eMaterialBigType_Name", ui::make<QLabel>(eMaterialBigType_Name), {}, {60, 2, 100, 19}},
                  {"lMidType", ui::make<QLabel>(lMidType), "中类", {166, 4, 28, 17}},
                  {"eMidType_ID", ui::make<QLineEdit>(eMidType_ID), {}, {194, 1, 30, 20}},
                  {"eMidType_Name", ui::make<QLabel>(eMidType_Name), {}, {226, 2, 100, 19}},
                  {"lTinyType", ui::make<QLabel>(lTinyType_), "小类", {332, 4, 28, 17}},
                  {"eMaterial_TinyType", ui::make<QLineEdit>(eMaterial_TinyType), {}, {360, 1, 30, 20}},
                  {"eMaterialTinyType_Name", ui::make<QLabel>(eMaterialTinyType_Name), {}, {392, 2, 100, 19}},
                  {"lHint", ui::make<QLabel>(lHint), {}, {0, 23, 300, 17}},
                  {"btnAutoLowestAmt",
                   ui::make<TSMBitBtn>(btnAutoLowestAmt),
                   "最低售价=进货价",
                   {330, 21, 130, 20}},
              });
    // Class codes arrive only through SetClasses. The boxes are read-only, disabled and limited to
    // two characters.
    for (QLineEdit* edit : {eMaterial_BigType, eMidType_ID, eMaterial_TinyType}) {
        edit->setReadOnly(true);
        edit->setEnabled(false);
        edit->setMaxLength(2);
    }
    for (QLabel* label : {eMaterialBigType_Name, eMidType_Name, eMaterialTinyType_Name})
        namePanel(label);
    lHint->setStyleSheet("color: red");
    eTotal_Agio->setStyleSheet("color: red");
    eTotal_Agio->setMaxLength(6);
    ePerRetail->setMaxLength(6);
    btnAutoCostPrice->hide();

    // Each code change runs a new query for its name. The middle and small lookups also read the
    // boxes before them, so the order in which the codes are set matters.
    connect(eMaterial_BigType, &QLineEdit::textChanged, this, [this] {
        eMaterialBigType_Name->setText(
            TMVars::QueryScalarText(BuildBigClassNameSql(eMaterial_BigType->text())));
    });
    connect(eMidType_ID, &QLineEdit::textChanged, this, [this] {
        eMidType_Name->setText(
            TMVars::QueryScalarText(BuildMidClassNameSql(eMaterial_BigType->text(), eMidType_ID->text())));
    });
    connect(eMaterial_TinyType, &QLineEdit::textChanged, this, [this] {
        eMaterialTinyType_Name->setText(TMVars::QueryScalarText(BuildTinyClassNameSql(
            eMaterial_BigType->text(), eMidType_ID->text(), eMaterial_TinyType->text(), fourDir())));
    });
    // Connects a button to a member-function pointer, which is called on this form through
    // ui::guarded.
    const auto on = [this](QPushButton* button, void (TWareBat_F::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { ui::guarded([&] { (this->*handler)(); }); });
    };
    on(btnCacu, &TWareBat_F::btnCacuClick);
    on(btnAgio, &TWareBat_F::btnAgioClick);
    on(btnPerRetail, &TWareBat_F::btnPerRetailClick);
    on(btnAutoCostPrice, &TWareBat_F::btnAutoCostPriceClick);
    on(btnAutoLowestAmt, &TWareBat_F::btnAutoLowestAmtClick);
    // Both edits use the same key filter. Each lambda captures its own edit, so the check looks at
    // that edit's text.
    for (TSMEdit* edit : {static_cast<TSMEdit*>(eTotal_Agio), static_cast<TSMEdit*>(ePerRetail)})
        edit->OnKeyPress = [edit](QChar& key) { ePerRetailKeyPress(edit, key); };
    // Runs last, because SetupGrid shows, hides and moves widgets that must already exist.
    SetupGrid();
}

TWareBat_F::~TWareBat_F() = default;

bool TWareBat_F::fourDir() const {
    return goods::SwitchOn(TSysPara.FourDir);
}

void TWareBat_F::SetupGrid() {
    // The columns come from the switch snapshot. The discount tools show when either discount
    // switch is on, and the percentage tools when PerRetailPrice is on.
    SetupColumns(Columns(currentSwitches()));
    const bool agio = goods::SwitchOn(TSysPara.ViewInAgio) || goods::SwitchOn(TSysPara.InIsJobAgio);
    const bool perRetail = goods::SwitchOn(TSysPara.PerRetailPrice);
    for (QWidget* w : std::initializer_list<QWidget*>{lTotal_Agio, eTotal_Agio, btnAgio, btnAutoCostPrice})
        w->setVisible(agio);
    for (QWidget* w : std::initializer_list<QWidget*>{lPerRetail, ePerRetail, btnPerRetail})
        w->setVisible(perRetail);
    for (QWidget* w : std::initializer_list<QWidget*>{lMidType, eMidType_ID, eMidType_Name})
        w->setVisible(fourDir());
    // Without the middle class the small class takes its place.
    const int left = fourDir() ? 332 : 166;
    // Without four levels the small-class group takes the middle class's slots: label at 166, code
    // box at 194, name at 226, the same spots the constructor gave the middle-class boxes.
    lTinyType_->move(left, lTinyType_->y());
    eMaterial_TinyType->move(left + 28, eMaterial_TinyType->y());
    eMaterialTinyType_Name->move(left + 60, eMaterialTinyType_Name->y());
    btnAutoLowestAmt->setVisible(goods::SwitchOn(TSysPara.ViewLowestPrice));
    // Only one hint is shown: the percentage formula wins over both discount formulas, and the
    // retail-based discount wins over the wholesale-based one.
    if (perRetail)
        lHint->setText("零售价＝进货价×(1+百分比)");
    else if (goods::SwitchOn(TSysPara.ViewInAgio))
        lHint->setText("折后进货价＝零售价×折扣");
    else if (goods::SwitchOn(TSysPara.InIsJobAgio))
        lHint->setText("折后进货价＝批发价×折扣");
    else
        lHint->clear();
}

void TWareBat_F::SetClasses(const QString& big, const QString& middle, const QString& small) {
    // Codes are set in big, middle, small order because each name lookup reads the boxes set
    // before it. An empty middle code becomes "-".
    eMaterial_BigType->setText(big);
    eMidType_ID->setText(middle.isEmpty() ? QString("-") : middle);
    eMaterial_TinyType->setText(small);
}

Classes TWareBat_F::classes() const {
    // Carries the four-level switch along with the three codes, so the SQL builders know whether
    // the middle code counts.
    return {eMaterial_BigType->text(), eMidType_ID->text(), eMaterial_TinyType->text(), fourDir()};
}

void TWareBat_F::SetServiceFace() {
    // Row 0 holds the column titles, so setting cells in row 0 renames the name and retail headers
    // for service items. The name column width becomes 8*12=96.
    grid::StringGrid& g = *StringGrid1;
    btnAutoLowestAmt->hide();
    g.setCell(cMaterial_Name, 0, "服务项目名称");
    g.setColWidth(cMaterial_Name, 8 * 12);
    for (int col : {cMaterial_Pattern, cUnit_Name, cCreate_Addr, cColor_Name, cReg_Mark, cWare_No,
                    cFirst_Price, cCost_Price})
        g.setColWidth(col, -1);
    // Covers every column from cJob_Price to cRetailPrice_Per by index, which relies on those
    // columns being consecutive.
    for (int col = cJob_Price; col <= cRetailPrice_Per; ++col)
        g.setColWidth(col, -1);
    g.setCell(cRetail_Price, 0, "服务费");
}

// ---- texts

QString TWareBat_F::classText() const {
    return eMaterialBigType_Name->text() + "的 " + eMidType_Name->text() + " " +
           eMaterialTinyType_Name->text();
}

QString TWareBat_F::FirstRowWarning() const {
    return "第一行必须输入" + TSysPara.GoodsWord + "！";
}

QString TWareBat_F::SaveQuestion() const {
    return "当前所有信息都将保存在：" + classText() + "小类中，继续吗？";
}

QString TWareBat_F::ExportQuestion() const {
    const QString word = TSysPara.GoodsWord;
    return "确实要导出模板吗？\r\n如果您有Excel格式的" + word +
           "字典，\r\n可将其按小类复制到本系统导出的模板文件中，\r\n" + "然后再导入到本系统中，省去大量录入" +
           word + "！\r\n注：一次只能处理一个小类的" + word;
}

QString TWareBat_F::ExportFileName() const {
    // 'F' is the service-item kind that PrepareBatchGoodsEntry stores in BatKind.
    return BatKind == 'F' ? QString("服务项目字典Excel模板") : TSysPara.GoodsWord + "字典Excel模板";
}

QString TWareBat_F::ImportQuestion(const QString& titles) const {
    return "确实要导入吗？一次最多只能导入4000行，多出的记录请分配到别的大类或小类中\r\n"
           "注：一次只能导入一个小类的数据，当前要导入的是：" +
           classText() + "小类。\r\nExcel文件的格式必须为：第一行标题，第二行数据。\r\n标题的顺序为：" +
           titles;
}

QString TWareBat_F::HelpHead() const {
    const QString word = TSysPara.GoodsWord;
    return "两种录入方式：\r\n方式一：1.按行直接录入一个小类的" + word + "，2.保存。\r\n" +
           "方式二：1.导出Excel模板，2.在模板中录入一小类的" + word +
           "，3.从录入好的Excel文件中导入，4.保存。\r\n" + "注：一次只能处理一个小类的" + word + "\r\n";
}

QString TWareBat_F::HelpTail() const {
    QString help = "单位列可通过F2键进行代码选择\r\n";
    // The colour hint is left out when PF7 is on, matching currentSwitches, where PF7 hides the
    // colour column.
    if (!goods::SwitchOn(TSysPara.PF7))
        help += "颜色列可通过F2键进行代码选择\r\n";
    // Uses the discount box's visibility, so the text follows whatever SetupGrid last decided.
    if (!eTotal_Agio->isHidden())
        help += "折扣值必须>0！示例：0.88表示打八八折\r\n折后进货价＝零售价×进货折扣";
    if (goods::SwitchOn(TSysPara.PerRetailPrice))
        help += "零售价＝进货价×（1+零售百分比）";
    return help + "\r\n警告：录入的数据里不能包含引号，否则会报英文错误！";
}

// ---- keys, pickers, drawing

bool TWareBat_F::IsPickerColumn(int col) const {
    // Only unit and colour count as picker columns here. PickCellCode also serves the dosage-form
    // column, which EnterStep opens directly.
    return col == cUnit_Name || col == cColor_Name;
}

void TWareBat_F::PickCellCode() {
    const int col = StringGrid1->col(), row = StringGrid1->row();
    // Cleared first, so a picker that sets nothing leaves it empty and the cell stays unchanged. A
    // chosen name, taken from crFields[1], fills the cell and moves the cursor on.
    TCodeResult.crFields[0].clear();
    if (col == cUnit_Name)
        TDBVar::PickCodeByTableName(QString(), "cMaterialUnit");
    else if (col == cColor_Name)
        TDBVar::PickGoodsColor(QString());
    else if (col == cReagentType_Name)
        TDBVar::PickReagentType(QString(), QString());
    else
        return;
    if (TCodeResult.crFields[0].isEmpty())
        return;
    StringGrid1->setCell(col, row, TCodeResult.crFields[1]);
    GotoNextColumn();
}

bool TWareBat_F::EnterStep() {
    const int col = StringGrid1->col(), row = StringGrid1->row();
    // A named row gets its default first and lowest prices before the cursor moves. The discount
    // and percentage columns move down, not across, and stay put on the last row.
    if (rowNamed(row))
        FillDefaultPrices(row);
    if (col == cReagentType_Name) {
        PickCellCode();
        return true;
    }
    if (col == cIn_Agio || col == cRetailPrice_Per) {
        if (row < StringGrid1->rowCount() - 1)
            StringGrid1->moveCurrent(col, row + 1);
        return true;
    }
    return TBatchEntry_F::EnterStep();
}

void TWareBat_F::FillDefaultPrices(int row) {
    grid::StringGrid& g = *StringGrid1;
    // Copies the cost only into empty cells, so typed prices are kept. For example, with cost
    // 12.5, an empty first price and a lowest of 10, the first price becomes 12.5 and the lowest
    // stays 10.
    for (int col : {cFirst_Price, cLowest_Amt})
        if (g.cell(col, row).isEmpty())
            g.setCell(col, row, g.cell(cCost_Price, row));
}

int TWareBat_F::CellAlignment(int col) const {
    switch (col) {
    case cCost_Price:
    case cRetail_Price:
    case cJob_Price:
    case cFirst_Price:
    case cLowest_Amt:
        return 1;
    case 0:
    case cUnit_Name:
    case cColor_Name:
    case cRetailPrice_Per:
        return 2;
    default:
        return 0;
    }
}

// Navy marks the columns filled by pickers; green marks the lowest price, which FillDefaultPrices
// can fill from the cost.
QColor TWareBat_F::CellColour(int col) const {
    if (col == cUnit_Name || col == cColor_Name || col == cReagentType_Name)
        return QColor(0, 0, 0x80);
    if (col == cLowest_Amt)
        return QColor(0, 0x80, 0);
    return Qt::black;
}

// ---- prices

bool TWareBat_F::CheckRowNumbers(int row) {
    // Returns true when a number check failed. As with the other checks here, true means stop.
    return CheckNumbers(row, rowNumberChecks());
}

void TWareBat_F::RecalcPrices() {
    const PriceSwitches switches{goods::SwitchOn(TSysPara.ViewInAgio), goods::SwitchOn(TSysPara.InIsJobAgio),
                                 goods::SwitchOn(TSysPara.PerRetailPrice)};
    // With none of the three switches on there is nothing to derive, so the grid is left
    // untouched.
    if (!switches.viewInAgio && !switches.inIsJobAgio && !switches.perRetailPrice)
        return;
    grid::StringGrid& g = *StringGrid1;
    for (int row = 1; row < g.rowCount(); ++row) {
        if (!rowNamed(row))
            continue;
        // The first named row with a bad number ends the whole pass, leaving the rows after it
        // without new prices.
        if (CheckRowNumbers(row))
            return;
        const RowPrices prices = RecalcRowPrices(
            switches, g.cell(cCost_Price, row), g.cell(cRetail_Price, row), g.cell(cJob_Price, row),
            g.cell(cIn_Agio, row), g.cell(cRetailPrice_Per, row), g.cell(cWork_Price, row));
        // Cells are written only when the derived value differs from what the cell already holds.
        if (g.cell(cWork_Price, row) != prices.workPrice)
            g.setCell(cWork_Price, row, prices.workPrice);
        if (g.cell(cRetail_Price, row) != prices.retail)
            g.setCell(cRetail_Price, row, prices.retail);
    }
}

void TWareBat_F::btnCacuClick() {
    TDBVar::ShowCalculator();
}

void TWareBat_F::btnAgioClick() {
    // Empty input stops silently; a malformed number stops after batchNumberOf's warning. Negative
    // discounts are refused here, and any reply but 6, the yes answer, cancels.
    const std::optional<QString> number = batchNumberOf(eTotal_Agio);
    if (!number)
        return;
    const QString value = *number;
    if (TMVars::TextToFloat(value) < 0) {
        TMVars::ShowWarning("折扣值必须>=0！示例：0.88表示打八八折。");
        eTotal_Agio->setFocus();
        return;
    }
    if (TMVars::AskWarningYesNo("所有" + TSysPara.GoodsWord + "的折扣都将被设置为" + value + "，继续吗？") !=
        6)
        return;
    // Only named rows take the value; RecalcPrices then derives the discounted cost and retail
    // price from it.
    for (int row = 1; row < StringGrid1->rowCount(); ++row)
        if (rowNamed(row))
            StringGrid1->setCell(cIn_Agio, row, eTotal_Agio->text());
    RecalcPrices();
}

void TWareBat_F::btnPerRetailClick() {
    // Same flow as the discount button, but with no sign check on the percentage.
    const std::optional<QString> number = batchNumberOf(ePerRetail);
    if (!number)
        return;
    const QString value = *number;
    if (TMVars::AskWarningYesNo("所有" + TSysPara.GoodsWord + "的零售百分比都将被设置为" + value +
                                "，继续吗？") != 6)
        return;
    for (int row = 1; row < StringGrid1->rowCount(); ++row)
        if (rowNamed(row))
            StringGrid1->setCell(cRetailPrice_Per, row, ePerRetail->text());
    RecalcPrices();
}

void TWareBat_F::btnAutoCostPriceClick() {
    if (TMVars::AskWarningYesNo("确实要使所有的进货价 = 折后进货价吗？") != 6)
        return;
    // Unlike the discount and percentage tools, this copies on every grid row, named or not,
    // before the prices are recalculated.
    for (int row = 1; row < StringGrid1->rowCount(); ++row)
        StringGrid1->setCell(cCost_Price, row, StringGrid1->cell(cWork_Price, row));
    RecalcPrices();
}

void TWareBat_F::btnAutoLowestAmtClick() {
    if (TMVars::AskWarningYesNo("确实要使所有的最低售价=进货价吗？") != 6)
        return;
    // Copies the cost into the lowest price on every row, overwriting typed values, which the
    // Enter-key default never does.
    for (int row = 1; row < StringGrid1->rowCount(); ++row)
        StringGrid1->setCell(cLowest_Amt, row, StringGrid1->cell(cCost_Price, row));
    RecalcPrices();
}

// ---- checks, codes, save

// A barcode identifies one goods item at the till: one that another row of
// the grid or another goods item already holds is refused.
bool TWareBat_F::barcodeTaken(int row) {
    // The checks visit the named rows in order; a row at or above the last
    // one seen starts a new pass.
    if (row <= lastBarRow_)
        gridBars_.clear();
    lastBarRow_ = row;
    const QString bar = cellText(cBar_No, row).trimmed();
    if (bar.isEmpty())
        return false;
    // gridBars_ holds the barcodes of earlier rows in the same pass, and the count query covers
    // goods already stored. For example, if rows 3 and 5 both hold A1, row 3 passes and is
    // recorded, and row 5 is stopped.
    if (gridBars_.contains(bar) || TMVars::QueryScalarText(BuildBarNoCountSql(bar)) != "0")
        return StopOnCell(cBar_No, row, "此条码号已存在！");
    gridBars_.insert(bar);
    return false;
}

bool TWareBat_F::CheckRow(int row) {
    grid::StringGrid& g = *StringGrid1;
    // The order is: number checks, numeric normalization, per-column limits on the named text
    // columns, barcode uniqueness, then the price questions. Any true result stops the save on
    // that row.
    if (CheckRowNumbers(row))
        return true;
    // An empty wholesale price is none: it is not held against the cost.
    const bool jobGiven = !g.cell(cJob_Price, row).trimmed().isEmpty();
    // The colour id, the commission percent and every column from cFirst_Price to cRetailPrice_Per
    // are treated as numbers. jobGiven is read before this step, so it sees the cell as typed.
    QList<int> numbers{cColor_ID, cmFix_Per};
    for (int col = cFirst_Price; col <= cRetailPrice_Per; ++col)
        numbers << col;
    NormalizeNumbers(row, numbers);
    if (CheckLimits(row, {{cMaterial_Name, TSysPara.GoodsWord + "名称"},
                          {cUnit_Name, "单位"},
                          {cColor_Name, "颜色"},
                          {cReagentType_Name, "剂型"},
                          {cMaterial_Pattern, "规格型号"},
                          {cCreate_Addr, "产地"},
                          {cWare_No, "货位"},
                          {cBar_No, "条码号"},
                          {cGen_Name, "通用名称"},
                          {cAuthorize_No, "批准文号"},
                          {cReg_Mark, "注册商标"},
                          {cSelfDef_No, "自设编号"},
                          {cMediInsure_No, "医保药品编号"},
                          {cSelfPay_Type, "医保自付类别"},
                          {cmRemark, "备注"}}))
        return true;
    if (barcodeTaken(row))
        return true;
    const QString item = g.cell(cMaterial_Name, row) + " " + g.cell(cMaterial_Pattern, row);
    const double cost = TMVars::TextToFloat(g.cell(cCost_Price, row));
    // Each warning is a question, and answering no stops on that cell. A discount above 1, such as
    // 88 meant as 0.88, is asked about only while the discount column is shown.
    if (isShown(cIn_Agio) && TMVars::TextToFloat(g.cell(cIn_Agio, row)) > 1 &&
        !AskOnRow(0, cIn_Agio, row, item + " 折扣值越界，示例：0.88表示打八八折，保存吗？"))
        return true;
    if (TMVars::TextToFloat(g.cell(cRetail_Price, row)) < cost &&
        !AskOnRow(1, cRetail_Price, row, item + " 零售价小于进货价，保存吗？"))
        return true;
    if (jobGiven && TMVars::TextToFloat(g.cell(cJob_Price, row)) < cost &&
        !AskOnRow(2, cJob_Price, row, item + " 批发价小于进货价，保存吗？"))
        return true;
    // While the discounted-cost column is shown, a zero cost takes the discounted cost instead.
    if (isShown(cWork_Price) && cost == 0)
        g.setCell(cCost_Price, row, g.cell(cWork_Price, row));
    return false;
}

QString TWareBat_F::reagentId(const QString& name, QHash<QString, QString>& known) {
    // Names already resolved come from the cache, so each distinct dosage form is looked up once
    // per pass. A missing one is inserted under the next id, or under 1 when that query gives
    // nothing.
    if (known.contains(name))
        return known.value(name);
    QString id = TMVars::QueryScalarText(BuildReagentLookupSql(name));
    if (id.isEmpty()) {
        id = TMVars::QueryScalarText(BuildReagentNextIdSql());
        if (id.isEmpty())
            id = "1";
        if (!TMVars::ExecSQL(BuildReagentInsertSql(id, name)))
            return {};
    }
    known.insert(name, id);
    return id;
}

// Codes run on from the class's highest counter, one per named row; units,
// colours and dosage forms named in the grid are found or created, each
// distinct name once.
bool TWareBat_F::CompleteCodes() {
    grid::StringGrid& g = *StringGrid1;
    TMVars::BusyCursor busy;
    const Classes batch = classes();
    const MaterialClasses materialClasses{batch.big, batch.middle, batch.small, batch.fourDir};
    QHash<QString, QString> units, colours, reagents;
    QString last;
    const int rows = g.rowCount();
    // Every early exit goes through stop, so the progress display is hidden before the cell
    // warning appears.
    const auto stop = [this](int col, int row, const QString& warning) {
        HideProgress();
        return StopOnCell(col, row, warning);
    };
    for (int row = 1; row < rows; ++row) {
        // Shows the percentage of rows visited, rounded: row 50 of 200 shows 25.
        ShowProgress(int(row * 100.0 / rows + 0.5));
        if (!rowNamed(row))
            continue;
        // The first named row takes the class's next free code, and each later named row continues
        // from the previous code, so codes stay consecutive even when empty rows lie between them.
        const QString code = last.isEmpty() ? firstCode(materialClasses) : NextBatchCode(last);
        if (code.isEmpty())
            return stop(cMaterial_Name, row,
                        "本小类的" + TSysPara.GoodsWord + "编号已用完(最大9999)，请录入到别的小类中！");
        g.setCell(cMaterial_ID, row, code);
        last = code;

        const QString unit = g.cell(cUnit_Name, row).trimmed();
        // An empty unit is never looked up and leaves an empty unit id. Each new unit name is
        // ensured once and its id cached.
        if (!unit.isEmpty() && !units.contains(unit)) {
            QString id;
            TDBVar::EnsureGoodsUnitByName(unit, id);
            units.insert(unit, id);
        }
        g.setCell(cUnit_ID, row, units.value(unit));
        if (isShown(cColor_Name)) {
            const QString colour = g.cell(cColor_Name, row).trimmed();
            // Unlike units, an empty colour name is also passed once to EnsureColorByName, and its
            // id is cached like any other.
            if (!colours.contains(colour)) {
                QString id;
                TDBVar::EnsureColorByName(colour, id);
                colours.insert(colour, id);
            }
            g.setCell(cColor_ID, row, colours.value(colour));
        }
        if (isShown(cReagentType_Name)) {
            const QString reagent = g.cell(cReagentType_Name, row).trimmed();
            const QString id = reagent.isEmpty() ? QString() : reagentId(reagent, reagents);
            // A dosage form that could not be found or created stops on its cell with no message
            // of its own.
            if (!reagent.isEmpty() && id.isEmpty())
                return stop(cReagentType_Name, row, QString());
            g.setCell(cReagentType_ID, row, id);
        }
    }
    HideProgress();
    return false;
}

QStringList TWareBat_F::rowCells(int row) const {
    QStringList cells;
    for (int col = 0; col < StringGrid1->colCount(); ++col)
        cells << StringGrid1->cell(col, row);
    return cells;
}

bool TWareBat_F::SaveRow(int row) {
    const Classes batch = classes();
    const MaterialClasses materialClasses{batch.big, batch.middle, batch.small, batch.fourDir};
    // The code CompleteCodes gave is passed to ResolveCollision, along with the dialect, a scalar
    // query runner and firstCode as the source of a fresh code. An empty result is reported as the
    // class counter being used up.
    const QString code = ResolveCollision(
        cellText(cMaterial_ID, row).trimmed(), batch,
        IsFirebird() ? SqlDialect::Firebird : SqlDialect::SqlServer,
        [](const QString& sql) { return TMVars::QueryScalarText(sql); },
        [&] { return firstCode(materialClasses); });
    if (code.isEmpty()) {
        StopOnCell(cMaterial_Name, row,
                   "本小类的" + TSysPara.GoodsWord + "编号已用完(最大9999)，请录入到别的小类中！");
        return false;
    }
    // The resolved code is written back before the insert, so the grid shows the id that is
    // stored.
    StringGrid1->setCell(cMaterial_ID, row, code);
    // One statement alone needs no terminator: with one, Firebird would run
    // it wrapped in a block compiled anew for every row.
    return TMVars::ExecSQL(
        BuildBatchInsertSql(rowCells(row), batch, TMVars::state().LoginDateText, QString()));
}

void TWareBat_F::AfterSave() {
    TDBVar::state().SavedFlag = true;
}

void TWareBat_F::ImportedRow(int row) {
    // Only while the insurance-number column is shown, an imported row without an insurance number
    // becomes fully self-paid at a rate of 100.
    if (isShown(cMediInsure_No) && cellText(cMediInsure_No, row).trimmed().isEmpty()) {
        StringGrid1->setCell(cSelfPay_Type, row, "全自付");
        StringGrid1->setCell(cSelfPay_Rate, row, "100");
    }
}

// ---- opening

std::unique_ptr<TWareBat_F> PrepareBatchGoodsEntry(QChar kind, const QString& big, const QString& middle,
                                                   const QString& small) {
    const bool four = goods::SwitchOn(TSysPara.FourDir);
    // Each class level is required, the middle one only with four levels. A missing level brings a
    // warning and a null form, so the runner shows nothing.
    if (big.trimmed().isEmpty()) {
        TMVars::ShowWarning("请选择大类！");
        return nullptr;
    }
    if (four && middle.trimmed().isEmpty()) {
        TMVars::ShowWarning("请选择中类！");
        return nullptr;
    }
    if (small.trimmed().isEmpty()) {
        TMVars::ShowWarning("请选择小类！");
        return nullptr;
    }
    auto form = std::make_unique<TWareBat_F>();
    form->setWindowTitle("成批新建");
    // Without four levels the middle code passed in is ignored and "-" is used instead.
    form->SetClasses(big, four ? middle : QString("-"), small);
    form->BatKind = kind;
    if (kind == 'F')
        form->SetServiceFace();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The width follows the primary screen, or 1024 when there is none, and narrower screens get
    // the shorter height. For example, a 1366-wide screen gives 1365 by 678, and an 800-wide one
    // gives 799 by 538.
    const int width = screen ? screen->size().width() : 1024;
    form->resize(width - 1, width < 1024 ? 538 : 678);
    return form;
}

void RunBatchGoodsEntry(QChar kind, const QString& big, const QString& middle, const QString& small) {
    // The form lives only for the modal run; the unique_ptr destroys it when the if statement
    // ends.
    if (std::unique_ptr<TWareBat_F> form = PrepareBatchGoodsEntry(kind, big, middle, small))
        form->showModal();
}
