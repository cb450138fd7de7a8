/*
 * Registers QuickRepDay and QuickRepMonth of TRptStatMoney_F with the layout lint. Both give A4 at
 * length 2970 and width 2100 with 10 mm margins, and bands of 80, 22, 48 and 26. The month row's
 * totals ltotalGet, ltotalPay and ltotalRemain are spelt with a lower-case t.
 */
#include "printing/support/LayoutLint.h"

namespace rptstatmoneylintrows {

const bool added = layoutlint::addRows({
    {"TRptStatMoney_F/QuickRepDay",
     QPageSize::A4,
     false,
     {100, 2970, 100, 2100, 100, 100, 0},
     {{"PageHeaderBand1", 80}, {"DetailBand1", 22}, {"SummaryBand1", 48}, {"PageFooterBand1", 26}},
     {"lTitle", "lComName", "lStatDate", "lNo", "QRDBText1", "QRDBText2", "QRDBText3", "QRDBText4",
      "QRDBText5", "QRDBText6", "QRExpr1", "QRExpr2", "lNetAmt", "lRptMan", "lRptDate", "QRSysData1",
      "lTolPage"}},
    {"TRptStatMoney_F/QuickRepMonth",
     QPageSize::A4,
     false,
     {100, 2970, 100, 2100, 100, 100, 0},
     {{"PageHeaderBand1", 80}, {"DetailBand1", 22}, {"SummaryBand1", 48}, {"PageFooterBand1", 26}},
     {"lTitle2", "lComName2", "lStatDate2", "lNo2", "QRDBText12", "QRDBText13", "QRDBText14", "QRExpr11",
      "QRExpr12", "QRExpr13", "ltotalGet", "ltotalPay", "ltotalRemain", "lRptMan2", "lRptDate2", "QRSysData2",
      "lTolPage2"}},
});

} // namespace rptstatmoneylintrows
