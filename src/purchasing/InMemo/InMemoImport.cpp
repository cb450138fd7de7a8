/*
 * Handles the stock-in form's spreadsheet template and import, and wires the grid's menu actions
 * to their handlers. bindGridTools connects each named action to a member handler run inside
 * ui::guarded. The import resets the grid, reads the first worksheet and fills one grid row per
 * sheet row through importSheetRow, which looks goods up with BuildOwnNumberGoodsSql. It then
 * recomputes the sums. A local guard restores the form on each way out of importSheet.
 */
#include "purchasing/InMemo/InMemoImport.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/grids/GridRows.h"
#include "core/grids/TemplateExport.h"
#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "core/text/TextHelpers.h"
#include "platform/db/SqlText.h"
#include "platform/grid/StringGrid.h"
#include "platform/office/Sheet.h"
#include "platform/ui/FileDialogPort.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessagePort.h"
#include "platform/ui/WaitCursor.h"
#include "purchasing/InMemo/InMemo.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

#include <cmath>
#include <optional>

using namespace inmemo;

namespace inmemo {

// The select's column order is fixed: importSheetRow reads the result by position, 0 the first
// price through 7 the approval number.
QString BuildOwnNumberGoodsSql(const QString& ownNumber) {
    return " select First_Price,MaterialUnit_Name,Material_Pattern,Color_Name,Create_Addr,Material_Name,"
           "Material_ID,Authorize_No from  V_aMaterial where SelfDef_No=" +
           db::quote(ownNumber) + " ";
}

} // namespace inmemo

void TInMemo_F::bindGridTools() {
    // Looks each action up by object name and runs its handler inside ui::guarded.
    const auto bind = [this](const char* name, void (TInMemo_F::*handler)()) {
        connect(findChild<QAction*>(QLatin1String(name)), &QAction::triggered, this,
                [this, handler] { ui::guarded([&] { (this->*handler)(); }); });
    };
    bind("NExcelModel", &TInMemo_F::NExcelModelClick);
    bind("NExcelIn", &TInMemo_F::NExcelInClick);
    bind("NChangeStore", &TInMemo_F::NChangeStoreClick);
    bind("NPosNext", &TInMemo_F::NPosNextClick);
    bind("NGoTo", &TInMemo_F::NGoToClick);
    // The popup's insert items and the insert button's menu do the same.
    bind("NInsBefore", &TInMemo_F::NInsertBeforeClick);
    bind("NInsertBefore", &TInMemo_F::NInsertBeforeClick);
    bind("NInsAfter", &TInMemo_F::NInsertAfterClick);
    bind("NInsertAfter", &TInMemo_F::NInsertAfterClick);
    bind("NCopyToBoard", &TInMemo_F::NCopyToBoardClick);
    bind("NPaste", &TInMemo_F::NPasteClick);
    bind("NSetColWidth", &TInMemo_F::NSetColWidthClick);
    connect(btnTax, &QPushButton::clicked, this, [this] { ui::guarded([this] { ApplyTaxRateToRows(); }); });
}

// The template and the import look goods up by their own number, so both
// switch own numbers on for the rest of the session (the stored parameter
// stays as it is).
void TInMemo_F::NExcelModelClick() {
    const QString goods = TSysPara.GoodsWord;
    if (TMVars::AskYesNo(
            "确实要导出入库单的Excel模板吗？\r\n如果您有Excel格式的入库单数据，\r\n"
            "可将其按单据复制到本系统导出的模板文件中，\r\n然后再导入到本系统中，省去大量录入\r\n"
            "注：一次只能处理一张入库单，多张入库单请分多次导入\r\n" +
            goods + "编码必须是在字典库中已存在的，否则无法导入！") == ui::AnswerNo)
        return;
    TSysPara.SelfDef = "Y";
    TMVars::ExportStockInTemplate("入库单模板");
}

void TInMemo_F::NExcelInClick() {
    const QString fileName =
        ui::fileDialogs().openFileName({TrSetup.UserFolder, QStringLiteral("Excel文件(*.xlsx *.xls)")});
    if (fileName.isEmpty())
        return;
    const QString g = TSysPara.GoodsWord;
    if (TMVars::AskYesNo("确实要导入吗？一次最多只能导入3000行\r\n注：一次只能导入一张单据，且" + g +
                         "编码必须是在" + g + "字典库中已存在的" + g + "\r\n" + "标题的顺序为：" + g +
                         "编码、数量、单价") == ui::AnswerNo)
        return;
    TSysPara.SelfDef = "Y";
    // The barcode column gets the own-number caption and a wider width, so the imported own
    // numbers show in it.
    StringGrid1->setCell(colBar_No, 0, "自设编号");
    StringGrid1->setColWidth(colBar_No, 80);
    importSheet(fileName);
}

// Nothing of a failed import stays in the grid, and the form is usable again
// however the import ended.
void TInMemo_F::importSheet(const QString& fileName) {
    QAction* importItem = findChild<QAction*>("NExcelIn");
    // Its destructor runs on every return from importSheet (read failure, success or missing
    // goods). It renumbers the rows, re-enables OK and the import item, and hides the progress.
    struct Closing {
        TInMemo_F* form;
        QAction* importItem;
        ~Closing() {
            TMVars::NumberGridRows(form->StringGrid1);
            form->btnOK->setEnabled(true);
            importItem->setEnabled(true);
            TDBVar::HideProgress(); // with the cursor
        }
    } closing{this, importItem};
    // The grid is emptied before the file is read, so earlier lines are gone even when reading
    // fails.
    TMVars::ResetStringGrid(StringGrid1);
    ui::showWaitCursor();
    btnOK->setEnabled(false);
    importItem->setEnabled(false);
    QString error;
    const std::optional<office::Sheet> sheet = office::readFirstSheet(fileName, &error);
    if (!sheet) {
        TMVars::ShowError("Excel文件读取失败，原因：" + error);
        return;
    }
    QString missing;
    // Grid row r reads sheet row r + 1, and the grid grows one row at a time. Progress is row ×
    // 100 / 3000, e.g. row 150 gives 5.
    for (int row = 1; row <= ImportRowLimit; ++row) {
        StringGrid1->setRowCount(row + 1);
        setCell(0, row, QString::number(row));
        TDBVar::SetProgressPosition(int(std::lround(row * 100.0 / ImportRowLimit)));
        bool ends = true;
        // The import ends only when the next five sheet rows all have an empty first column.
        // Shorter gaps become lines without an own number.
        for (int sheetRow = row + 1; sheetRow <= row + 5 && ends; ++sheetRow)
            ends = sheet->text(sheetRow, 1).isEmpty();
        if (ends)
            break;
        // Each own number that is not found is collected and followed by ';'.
        if (!importSheetRow(*sheet, row))
            missing += cell(colBar_No, row) + ';';
    }
    // Sums are computed only when the first line found its goods.
    if (!cell(colMaterial_ID, 1).trimmed().isEmpty())
        CacuInSum();
    ClearPaidOnPayMode5();
    if (missing.isEmpty())
        return;
    // The progress is hidden before the error is shown; the guard hides it again on return.
    TDBVar::HideProgress();
    const QString g = TSysPara.GoodsWord;
    TMVars::ShowError("导入失败！因为如下自设编号：\r\n" + missing + "，在" + g +
                      "字典中不存在，请先在字典中建立这些自设编号的" + g + "，然后重新导入！");
    TMVars::ResetStringGrid(StringGrid1);
}

// Grid row r takes sheet row r + 1. The own number is looked up as written
// (it is quoted where it enters SQL); quantity and price lose the quotes,
// brackets and thousands commas spreadsheets add. A row without an own
// number is a gap between rows, not a missing goods. False when no goods has
// the own number.
bool TInMemo_F::importSheetRow(const office::Sheet& sheet, int row) {
    // Sheet columns 1 to 3 hold the own number, the quantity and the unit price.
    const QString ownNumber = sheet.text(row + 1, 1).trimmed();
    setCell(colBar_No, row, ownNumber);
    setCell(colIn_Num, row, TMVars::RemoveQuotesAndCommas(sheet.text(row + 1, 2)));
    setCell(colUnit_Price, row, TMVars::RemoveQuotesAndCommas(sheet.text(row + 1, 3)));
    if (ownNumber.isEmpty())
        return true;
    // With no matching goods, every value(i) is empty, so the code stays blank and the row reports
    // false below.
    const QStringList goods = TMVars::QueryRow(BuildOwnNumberGoodsSql(ownNumber));
    // A blank catalogue first price is shown as 0.
    setCell(colFirst_Price, row, TMVars::FormatAmount(goods.value(0).isEmpty() ? "0" : goods.value(0)));
    const int targets[] = {colMaterialUnit_Name, colMaterial_Pattern, colMaterial_Name, colColor_Name,
                           colCreate_Addr};
    // The select position for each target above: unit 1, pattern 2, name 5, colour 3, maker 4.
    const int fields[] = {1, 2, 5, 3, 4};
    for (int i = 0; i < 5; ++i)
        setCell(targets[i], row, goods.value(fields[i]));
    setCell(colMaterial_ID, row, goods.value(6));
    setCell(colAuthorize_No, row, goods.value(7));
    const QString code = cell(colMaterial_ID, row).trimmed();
    // A row without a code or a name keeps only its own number, quantity and price.
    if (code.isEmpty() || cell(colMaterial_Name, row).trimmed().isEmpty())
        return false;
    if (columnShown(colLowest_Price))
        setCell(colLowest_Price, row, GetLowestBuyPrice(code));
    FillPresetPrices(row);
    setCell(colTax_Rate, row, eTax_Rate->currentText());
    // A blank quantity becomes -1 in bill type "2" and 1 otherwise.
    if (InBillType == QLatin1String("2") && cell(colIn_Num, row).isEmpty())
        setCell(colIn_Num, row, "-1");
    if (cell(colIn_Num, row).trimmed().isEmpty())
        setCell(colIn_Num, row, "1");
    // The quality columns are filled only when they are shown.
    for (int col : {colFace_Quali, colChk_Conclu})
        if (columnShown(col))
            setCell(col, row, "合格");
    // A shown per-line store defaults to the header's store when the line has none.
    if (columnShown(colStorePos_Name) && cell(colStorePos_ID, row).isEmpty()) {
        setCell(colStorePos_ID, row, eStorePos_ID->text());
        setCell(colStorePos_Name, row, eStorePos_Name->Text());
    }
    return true;
}
