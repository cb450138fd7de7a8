#include "inventory/ChkIn/ChkIn.h"

#include "core/controls/SMEdit.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/SysPara.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "documents/Lookups.h"
#include "platform/grid/StringGrid.h"

#include <QProgressBar>
#include <QPushButton>

#include <cmath>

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
    return counted != 0 ||
           answeredYes(QStringLiteral("严重警告！！！盘点总数为0(可能是您忘了录入盘点数量)\r\n"
                                      "所有行的本期库存数都将被置为0，请仔细核对，继续吗？"));
}

bool TChkIn_F::ConfirmRowEqualise(double difference) {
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
    if (columnShown(colBatch_No))
        return TDBVar::GetBatchStockNum(goods, storeId(), StringGrid1->cell(colBatch_No, row).trimmed());
    return TDBVar::GetStockNum(goods, storeId());
}

bool TChkIn_F::CheckBookChanged(int row) {
    if (EditMode != QLatin1Char('E'))
        return false;
    const QString stock = currentBook(row);
    if (TMVars::FormatQuantity(stock) == TMVars::FormatQuantity(StringGrid1->cell(colRemain_Num, row)))
        return false;
    TMVars::ShowWarning(StringGrid1->cell(colMaterial_ID, row).trimmed() + " " +
                        StringGrid1->cell(colMaterial_Name, row).trimmed() + " 最新库存为" +
                        TMVars::NormalizeNumberText(stock) + "，请审核无误后再重新找平");
    MarkChangedBook(row, stock);
    return true;
}

void TChkIn_F::MarkChangedBook(int row, const QString& stock) {
    grid::StringGrid* g = StringGrid1;
    g->setCell(colRemain_Num, row, stock);
    g->setCell(colNo, row, g->cell(colNo, row) + "●");
    if (isVisible())
        g->setFocus();
    g->moveCurrent(colChk_Num, row);
}

void TChkIn_F::RereadBooks(bool withProgress) {
    grid::StringGrid* g = StringGrid1;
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
