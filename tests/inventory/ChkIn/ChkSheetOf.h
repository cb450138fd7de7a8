#pragma once

#include "inventory/ChkIn/ChkInChecks.h"

#include <QList>
#include <QString>

// A stocktaking sheet of unit U1's store 1 (总库) as the window hands it to
// the checks and the saves: sheet 080305001 of 2008-03-05, checked by 老王,
// entered on 03-06, with the lines given.
inline inventory::ChkSheet ChkSheetOf(const QList<inventory::ChkLine>& lines, const QString& operatorName) {
    inventory::ChkSheet sheet;
    sheet.unitId = "U1";
    sheet.number = "080305001";
    sheet.checkDate = "2008-03-05";
    sheet.storeId = "1";
    sheet.storeName = "总库";
    sheet.checker = "老王";
    sheet.remark = "月末";
    sheet.operatorName = operatorName;
    sheet.inputDate = "2008-03-06";
    sheet.workDate = "2008-03-05";
    sheet.totalDifference = "0";
    sheet.goodsWord = "商品";
    sheet.lines = lines;
    return sheet;
}
