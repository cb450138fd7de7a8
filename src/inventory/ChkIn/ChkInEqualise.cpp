/*
 * Drives the equalisation actions of the stocktaking window: the permission check, the
 * confirmation dialogs, the whole-sheet and single-row runs, and rereading books from stock. Both
 * runs copy the form into a ChkSheet and build a save request in the inventory layer. They share
 * an EqualiseOutcome with that request, and the request reports progress, refusals, inbound
 * numbers and any row whose book changed through it. On a refused save the changed row is marked
 * in the grid. On success the remarks and books are written back to the grid and the sums are
 * recalculated.
 */
#include "inventory/ChkIn/ChkIn.h"

#include "core/controls/SMEdit.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/SysPara.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "documents/BillSave.h"
#include "documents/Lookups.h"
#include "inventory/ChkIn/ChkInChecks.h"
#include "inventory/ChkIn/ChkInEqualiseSql.h"
#include "platform/grid/StringGrid.h"

#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <memory>

// What the window asks and checks around an equalisation, and the books it
// reads again once stock has moved. Equalising makes the stock equal to the
// count for good, so every question defaults to No.

namespace {

bool answeredYes(const QString& question) {
    return TMVars::AskWarningYesNo(question) == ui::AnswerYes;
}

// The tail of both first warnings: what equalising means.
QString equaliseMeaning() {
    return "提示：找平就是使软件里的最新库存数＝您录入的盘点数量，盘点数量就是" + TSysPara.GoodsWord +
           "的实盘数量，" + "\r\n" + "继续吗？";
}

} // namespace

// Returns false with no message when the button is hidden, and with a warning when the right is
// held.
bool TChkIn_F::MayEqualise() {
    if (btnAutoEqua->isHidden())
        return false;
    // WK forbids: the check answers true when the operator holds it.
    if (TDBVar::CheckRight(QStringLiteral("WK"))) {
        TMVars::ShowWarning(QStringLiteral("权限不够，请与超级管理员联系！"));
        return false;
    }
    return true;
}

bool TChkIn_F::ConfirmSheetEqualise() {
    // This is the total count as shown. A total at or near 0 brings in the extra questions about
    // clearing all stock.
    const double counted = TMVars::ShownAmountToFloat(eSChk_Num->text());
    if (!answeredYes(
            "严重警告！！！所有行的库存都将被找平，强烈建议逐行检查盘点数量输入是否准确？\r\n"
            "如果盘点数量没有输入或输入不准确，将会使本期库存数产生难以修复的错误，\r\n"
            "找平时请选择最新的盘点单进行找平，用旧的盘点单进行找平会使本期库存数产生严重错误，\r\n" +
            equaliseMeaning()))
        return false;
    if (std::fabs(counted) < 0.000001 &&
        !answeredYes(QStringLiteral("盘点总数为0，确实将当前所有行的库存都清0吗？")))
        return false;
    if (!answeredYes(QStringLiteral("您确定每一行的盘点数量都准确无误吗？\r\n"
                                    "本期库存数小于盘点数量时自动生成 [入库单]\r\n"
                                    "本期库存数大于盘点数量时自动生成 [采购退货单]")))
        return false;
    // A total within a millionth of 0 but not exactly 0 skips this last question. An exact 0 must
    // be confirmed a fourth time.
    return counted != 0 ||
           answeredYes(QStringLiteral("严重警告！！！盘点总数为0(可能是您忘了录入盘点数量)\r\n"
                                      "所有行的本期库存数都将被置为0，请仔细核对，继续吗？"));
}

bool TChkIn_F::ConfirmRowEqualise(double difference) {
    // A zero difference needs no question. A negative difference means the book is below the
    // count, so a stock-in is offered; a positive one offers a purchase return.
    if (difference == 0)
        return true;
    if (!answeredYes("严重警告！！！当前行的库存将被找平，强烈建议检查当前行的盘点数量输入是否准确？\r\n"
                     "如果盘点数量没有输入或输入不准确，将会使本期库存数产生难以修复的错误，\r\n" +
                     equaliseMeaning()))
        return false;
    return answeredYes(
        difference < 0
            ? QStringLiteral("当前行的本期库存数小于盘点数量，要自动生成 [入库单] 找平库存吗？")
            : QStringLiteral("当前行的本期库存数大于盘点数量，要自动生成 [采购退货单] 找平库存吗？"));
}

QString TChkIn_F::currentBook(int row) const {
    const QString goods = StringGrid1->cell(colMaterial_ID, row).trimmed();
    // With the batch column shown, the book is that batch's stock in the store. Otherwise it is
    // the goods' whole stock there.
    if (columnShown(colBatch_No))
        return TDBVar::GetBatchStockNum(goods, storeId(), StringGrid1->cell(colBatch_No, row).trimmed());
    return TDBVar::GetStockNum(goods, storeId());
}

bool TChkIn_F::CheckBookChanged(int row) {
    // Only sheets opened for modify are compared. Formatting both sides keeps "5" and "5.00"
    // equal. On a mismatch it shows the new stock, marks the row and returns true so the caller
    // stops.
    if (EditMode != QLatin1Char('E'))
        return false;
    const QString stock = currentBook(row);
    if (TMVars::FormatQuantity(stock) == TMVars::FormatQuantity(StringGrid1->cell(colRemain_Num, row)))
        return false;
    inventory::ChkLine line;
    line.code = StringGrid1->cell(colMaterial_ID, row);
    line.name = StringGrid1->cell(colMaterial_Name, row);
    TMVars::ShowWarning(inventory::BookChangedWarning(line, TMVars::NormalizeNumberText(stock)));
    MarkChangedBook(row, stock);
    return true;
}

void TChkIn_F::MarkChangedBook(int row, const QString& stock) {
    grid::StringGrid* g = StringGrid1;
    g->setCell(colRemain_Num, row, stock);
    // The dot appended to the row-number cell flags the row whose book was replaced.
    g->setCell(colNo, row, g->cell(colNo, row) + "●");
    if (isVisible())
        g->setFocus();
    g->moveCurrent(colChk_Num, row);
}

void TChkIn_F::RereadBooks(bool withProgress) {
    grid::StringGrid* g = StringGrid1;
    // Row 0 is not read, and only rows holding both a code and a name get the current book. With 4
    // rows, row 2 sets the bar to 10 + 2*90/4 = 55.
    const int rows = g->rowCount() - 1;
    if (withProgress) {
        ProgressBar1->show();
        ProgressBar1->setValue(10);
    }
    for (int row = 1; row <= rows; ++row) {
        if (!g->cell(colMaterial_ID, row).trimmed().isEmpty() &&
            !g->cell(colMaterial_Name, row).trimmed().isEmpty())
            g->setCell(colRemain_Num, row, currentBook(row));
        if (withProgress)
            ProgressBar1->setValue(10 + row * 90 / rows);
    }
    if (withProgress)
        ProgressBar1->hide();
}

void TChkIn_F::btnAutoEquaClick() {
    // Equalising also requires the OK button to be enabled, and the four dialogs come only after
    // the rights check.
    if (!MayEqualise() || !btnOK->isEnabled() || !ConfirmSheetEqualise())
        return;
    // The checks run on the remarks as they will be stored, before anything
    // is written: a sheet they refuse has moved no stock.
    inventory::ChkSheet sheet = sheetOfForm();
    inventory::ApplyWholeSheetRemarks(sheet);
    if (!checkSheetOfForm(sheet, inventory::DifferenceQuestion::Skip))
        return;
    auto outcome = std::make_shared<inventory::EqualiseOutcome>();
    outcome->progress = [this](int done, int rows) {
        ProgressBar1->show();
        // std::max keeps a sheet with no counted lines from dividing by zero.
        ProgressBar1->setValue(10 + done * 90 / std::max(rows, 1));
    };
    ProgressBar1->show();
    ProgressBar1->setValue(10);
    // The outcome is shared with the request's callbacks, which fill it while the save runs them.
    const bool saved = saveSheet(inventory::BuildSheetEqualiseRequest(sheet, outcome));
    ProgressBar1->hide();
    if (!saved) {
        // changedRow is above 0 only when a book comparison refused, so the grid shows the stock
        // that stopped the save.
        if (outcome->changedRow > 0)
            MarkChangedBook(outcome->changedRow, outcome->changedBook);
        return;
    }
    showEqualised(sheet, *outcome);
    endSavedSheet(sheet);
}

// The remarks as stored, the rows refused, the books as the writes left
// them, and whether every row came out equal.
void TChkIn_F::showEqualised(const inventory::ChkSheet& sheet, const inventory::EqualiseOutcome& outcome) {
    eRemark->setText(sheet.remark);
    for (const inventory::ChkLine& line : sheet.lines)
        StringGrid1->setCell(colRow_Remark, line.row, line.rowRemark);
    for (const QString& refusal : outcome.refusals)
        TMVars::ShowError(refusal);
    RereadBooks(false);
    CacuCheckSum();
    // The sum is recalculated from the reread books, so a row still short of stock keeps the total
    // difference away from 0.
    if (std::fabs(TMVars::ShownAmountToFloat(eSOdd_Num->text())) <= 0.000001)
        TMVars::ShowInfo(QStringLiteral("找平成功！"));
    else
        TMVars::ShowError("有些" + TSysPara.GoodsWord + "未找平,库存不够不能退货，否则会有负库存！");
}

void TChkIn_F::NAutoEqualClick() {
    const int row = StringGrid1->row();
    // The book and count cells are compared as raw text. The book check runs last, so stock is
    // read only for a row that could be equalised.
    if (!MayEqualise() || row < 1 || StringGrid1->cell(colMaterial_ID, row).trimmed().isEmpty() ||
        StringGrid1->cell(colRemain_Num, row) == StringGrid1->cell(colChk_Num, row) || CheckBookChanged(row))
        return;
    inventory::ChkSheet sheet = sheetOfForm();
    // Lines are listed from grid row 1, so grid row r is lines[r-1].
    inventory::ChkLine& line = sheet.lines[row - 1];
    const double difference = inventory::EqualiseDifference(line);
    if (!ConfirmRowEqualise(difference))
        return;
    // A difference the grid shows as 0 writes nothing; a stored line still
    // takes its book when it comes out equal.
    if (difference != 0 || sheet.mode == QLatin1Char('E')) {
        if (difference != 0)
            inventory::ApplyRowRemark(line);
        auto outcome = std::make_shared<inventory::EqualiseOutcome>();
        TDBVar::BillSaveRefusal refusal;
        if (!TDBVar::SaveBill(inventory::BuildRowEqualiseRequest(sheet, row, outcome), &refusal)) {
            if (outcome->changedRow > 0)
                MarkChangedBook(outcome->changedRow, outcome->changedBook);
            return;
        }
        StringGrid1->setCell(colRow_Remark, row, line.rowRemark);
        // Inbound numbers from each successful row run accumulate in the window.
        FEqualisedInbound += outcome->inboundNumbers;
        for (const QString& text : outcome->refusals)
            TMVars::ShowError(text);
        if (difference != 0)
            FRowEqualised = true;
    }
    StringGrid1->setCell(colRemain_Num, row, currentBook(row));
    // A stored sheet whose reread book now equals the formatted count is flagged as saved.
    if (sheet.mode == QLatin1Char('E') &&
        StringGrid1->cell(colRemain_Num, row) == TMVars::FormatQuantity(StringGrid1->cell(colChk_Num, row)))
        TDBVar::BillSaved = true;
    CacuCheckSum();
    TMVars::ShowInfo(QStringLiteral("找平完成！"));
}
