/*
 * Registers four TRptStatSeller_F layouts with the layout lint, all A4 at length 2970 and width
 * 2100 with 10 mm margins. Each row gives the report path, page size, flag, page values, four band
 * heights and item names. Headers are 80 high except QuickRepSell's 100, and QuickRepSellerDay's
 * summary band is 48 where the others use 24.
 */
#include "printing/support/LayoutLint.h"

namespace rptstatsellerlintrows {

// QuickRepsellSum, spelt with its lower-case s, keeps the most names here, 27. Among them are
// lTrafficHeadCell, lSellHeadCell, lTrafficCell and lSellCell and the shapes QRShape43, QRShape81
// and QRShape108.
const bool added = layoutlint::addRows({
    {"TRptStatSeller_F/QuickRepSeller",
     QPageSize::A4,
     false,
     {100, 2970, 100, 2100, 100, 100, 0},
     {{"PageHeaderBand1", 80}, {"DetailBand1", 22}, {"SummaryBand1", 24}, {"PageFooterBand1", 26}},
     {"lTitle1", "lComName1", "lDate1", "lNo1", "QRDBText1", "QRDBText2", "QRDBText3", "QRDBText4",
      "QRDBText5", "QRDBText6", "lSumCaption", "QRExpr1", "QRExpr2", "QRExpr3", "lRptMan1", "lRptDate1",
      "QRSysData1", "lTolPage1"}},
    {"TRptStatSeller_F/QuickRepSellerDay",
     QPageSize::A4,
     false,
     {100, 2970, 100, 2100, 100, 100, 0},
     {{"PageHeaderBand1", 80}, {"DetailBand1", 22}, {"SummaryBand1", 48}, {"PageFooterBand1", 26}},
     {"lTitle2",   "lComName2",  "lDate",      "QRLabel11",  "lNo2",       "QRDBText7",    "QRDBText8",
      "QRDBText9", "QRDBText10", "QRDBText11", "QRDBText12", "QRDBText13", "lSumCaption2", "QRExpr4",
      "QRExpr5",   "QRExpr6",    "lProfit",    "lRptMan2",   "lRptDate2",  "QRSysData1",   "lTolPage2"}},
    {"TRptStatSeller_F/QuickRepSell",
     QPageSize::A4,
     false,
     {100, 2970, 100, 2100, 100, 100, 0},
     {{"PageHeaderBand1", 100}, {"DetailBand1", 22}, {"SummaryBand1", 24}, {"PageFooterBand1", 26}},
     {"lTitle3",    "lComName3",  "lC_Seller",   "lDate3",     "QRLabel19",  "lNo3",
      "QRDBText14", "QRDBText15", "QRDBText16",  "QRDBText17", "QRDBText18", "QRDBText19",
      "QRDBText20", "QRDBText22", "lSumCaption", "QRExpr7",    "QRExpr8",    "QRExpr9",
      "lRptMan3",   "lRptDate3",  "QRSysData1",  "lTolPage3"}},
    {"TRptStatSeller_F/QuickRepsellSum",
     QPageSize::A4,
     false,
     {100, 2970, 100, 2100, 100, 100, 0},
     {{"PageHeaderBand1", 80}, {"DetailBand1", 22}, {"SummaryBand1", 24}, {"PageFooterBand1", 26}},
     {"lTitle4",       "lComName4",  "lDate2",     "lTrafficHeadCell", "QRLabel44",  "QRShape81",
      "lSellHeadCell", "QRLabel45",  "lNo4",       "QRDBText24",       "QRDBText25", "QRDBText26",
      "lTrafficCell",  "QRDBText21", "QRShape108", "lSellCell",        "QRDBText27", "lSumCaption",
      "QRExpr16",      "QRExpr18",   "QRExpr17",   "QRShape43",        "QRExpr15",   "lRptMan4",
      "lRptDate4",     "QRSysData1", "lTolPage4"}},
});

} // namespace rptstatsellerlintrows
