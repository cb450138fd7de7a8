#pragma once

#include "reports/BeginRpt/BeginRptParams.h"

#include <QString>

// Which condition fields a report reads, and the presets choosing it sets:
// one plain function of the mode, the report's name and the parameters, which
// the form's ShowReportConditions only applies.
namespace reports {

struct ConditionView {
    bool arrangeTab = false; // the tab "日期范围" replaces "统计条件"
    bool dates = false;
    bool bigClass = false, midClass = false,
         tinyClass = false; // the mid class only with the mid class in use
    bool goods = false, store = false, client = false, seller = false;
    bool notFW = false, agentSale = false, printZero = false, kuNone = false;
    bool sortQuantity = false; // "按数量" / "按金额"
    bool sortDate = false;     // "按日期" / "按票据号"
    bool shift = false;        // "班次" and its hours
    bool hint = false;         // lStatHInt
    bool validWarn = false, inDateWarn = false, costPriceFrom = false, monthCut = false;
    bool viewCurKC = false, selfDefNo = false, notPrnLessZero = false;
    bool year = true;                     // "年度", on the tab "日期范围"
    bool notFW2 = false, kuNone2 = false; // on the tab "日期范围"
    bool clearButton = true;              // "清空"
    // Mode 'B'.
    bool acceptor = false, inWareNo = false, paperSize = false, titleAndCertificate = false;
    // Presets.
    QString presetBigClass;        // "01" for the three goods-history reports
    bool presetFirstGoods = false; // an empty goods field gets the first goods id
};

ConditionView ReportConditions(QChar mode, const QString& reportName, const BeginRptParams& params);

// The statement reading the first goods id: "select " + the dialect's
// first-rows word + " 1 Material_ID from aMaterial ".
QString FirstGoodsSql(bool sqlServer);

} // namespace reports
