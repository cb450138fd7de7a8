/*
 * Describes each outbound style 21 to 27 as a StyleFiller value and hands them out by style
 * number. Each builder function returns one filled struct. styleFiller builds all seven once, in a
 * function-local static map on its first call, and returns references into that map. Styles 22 and
 * 23 come from the same builder and differ only in the suffix on their label names. The print
 * routine reads a filler's heads, seller, code head, title rule, subtotals and page-count flag to
 * decide which steps it runs.
 */
#include "printing/layouts/OutStyles/OutStyleFillers.h"

#include <map>
#include <stdexcept>

namespace printing::outstyles {

namespace {

using enum HeadSource;

// Style 21 is the only style with a code column head, and it has a seller label shown by the
// system's choice. Its heads come from five bill columns and use no computed source.
StyleFiller pickupNote() {
    return {.style = 21,
            .tag = "21",
            .columns = OutStyleColumns::A,
            .heads = {{"lClient_NameOut_21", "购货单位：", Column, "Client_Name"},
                      {"lPerOut_DateOut_21", "开单日期：", Column, "PerOut_Date"},
                      {"lOutBase_NoOut_21", "单据编号：", Column, "OutBase_No"},
                      {"lInvoice_No_21", "票据号：", Column, "Invoice_No"},
                      {"lHandleMan_21", "经办人：", Column, "Out_Name"}},
            .seller = "lCo_Seller_21",
            .codeHead = "QRLabel36_21",
            .title = TitleRule::UnitInFront,
            .pageSubtotals = {"lSumNumOut_21", "lSumAmtOut_21"},
            .pageCount = true};
}

// Style 23 prints the labels of 22 under its own suffix.
StyleFiller auditorNote(int style) {
    // This is built the same way as StyleFiller::suffix, so for style 23 every label reads like
    // "lTel_23" and matches the layout QuickRepOut_23 that filler.layout() names.
    const QString s = "_" + QString::number(style);
    return {.style = style,
            .tag = QString::number(style),
            .columns = OutStyleColumns::B,
            .heads = {{"lClient_NameOut" + s, "购货单位：", Column, "Client_Name"},
                      {"lPost_Addr" + s, "地址：", Column, "Post_Addr"},
                      {"llinkMan_Name" + s, "联系人：", Column, "linkMan_Name"},
                      {"lOutRemark" + s, "备注：", Column, "OutRemark"},
                      {"lTel" + s, "电话：", Column, "Tel"},
                      {"lTrafficMode_Name" + s, "发货方式：", Column, "TrafficMode_Name"},
                      {"lPerOut_DateOut" + s, "开单日期：", Column, "PerOut_Date"},
                      {"lOutBase_NoOut" + s, "单据编号：", Column, "OutBase_No"},
                      {"loBizType_Name" + s, "销售类型：", Column, "oBizType_Name"},
                      {"lHandleMan" + s, "制单人：", Column, "Out_Name"},
                      {"lCheck_Man" + s, "审核人：", Column, "Check_Man"},
                      {"lKeep_Man" + s, "库管：", Column, "Keep_Man"},
                      {"lComTel" + s, "公司电话：", UnitTel}},
            .seller = "lCo_Seller" + s,
            .title = TitleRule::UnitInFront,
            .pageSubtotals = {"lSumNumOut" + s, "lSumAmtOut" + s},
            .pageCount = true};
}

// Style 24 has no seller label and no code head, so the print routine skips both of those steps.
StyleFiller qualifiedNote() {
    return {.style = 24,
            .tag = "24",
            .columns = OutStyleColumns::B,
            .heads = {{"lClient_NameOut_24", "购货单位：", Column, "Client_Name"},
                      {"lTel_24", "电话：", Column, "Tel"},
                      {"lPerOut_DateOut_24", "开票日期：", Column, "PerOut_Date"},
                      {"lOutBase_NoOut_24", "单据编号：", Column, "OutBase_No"},
                      {"lHandleMan_24", "经办人：", Column, "Out_Name"},
                      {"lCheck_Man_24", "复核员：", Column, "Check_Man"}},
            .title = TitleRule::UnitInFront,
            .pageSubtotals = {"lSumNumOut_24", "lSumAmtOut_24"},
            .pageCount = true};
}

// The pieces subtotal is a page subtotal too: a cut continuous page ends
// among the lines as the others do.
StyleFiller piecesNote() {
    // Its heads take the payment mode from AmtMode_Name, a column that only set C selects.
    return {.style = 25,
            .tag = "25",
            .columns = OutStyleColumns::C,
            .heads = {{"lClient_NameOut_25", "购货单位：", Column, "Client_Name"},
                      {"lPayMode_25", "回款方式：", Column, "AmtMode_Name"},
                      {"lPerOut_DateOut_25", "开票日期：", Column, "PerOut_Date"},
                      {"lOutBase_NoOut_25", "单据编号：", Column, "OutBase_No"},
                      {"lHandleMan_25", "开票员：", Column, "Out_Name"},
                      {"lCheck_Man_25", "复核员：", Column, "Check_Man"},
                      {"lSeller_25", "业务员：", Column, "Co_Seller"}},
            .title = TitleRule::UnitInFront,
            .pageSubtotals = {"lSumNumOut_25", "lSumAmtOut_25", "lSumJianNum_25"},
            .pageCount = true};
}

// Style 26 is the only style that prints no page count and titles as typed. Its date head has an
// empty prefix and uses ChineseDate, so it prints only the year-month-day text, and the maker
// comes from the dialog's report maker.
StyleFiller storeNote() {
    return {.style = 26,
            .tag = "26",
            .columns = OutStyleColumns::C,
            .heads = {{"lClient_NameOut_26", "购货单位：", Column, "Client_Name"},
                      {"lStoreName_26", "发货仓库：", Column, "StorePos_Name"},
                      {"lPerOut_DateOut_26", "", ChineseDate},
                      {"lOutBase_NoOut_26", "No. ", Column, "OutBase_No"},
                      {"lCheck_Man_26", "复核人：", Column, "Check_Man"},
                      {"lSeller_26", "业务员：", Column, "Co_Seller"},
                      {"lRptManOut_26", "制单：", ReportMaker}},
            .title = TitleRule::AsTyped,
            .pageSubtotals = {"lSumAmtOut_26"},
            .pageCount = false};
}

// PerOut_Date feeds two labels here, the distribution date and the sales date. The title is left
// at the layout's design caption.
StyleFiller distributionNote() {
    return {.style = 27,
            .tag = "27",
            .columns = OutStyleColumns::C,
            .heads = {{"lPrintDate_27", "打印日期：", WorkingDate},
                      {"lComName_27", "发货单位：", UnitName},
                      {"lTiaoPei_Date_27", "调配日期：", Column, "PerOut_Date"},
                      {"lClient_NameOut_27", "购货单位：", Column, "Client_Name"},
                      {"lPerOut_DateOut_27", "销售日期：", Column, "PerOut_Date"},
                      {"lOutBase_NoOut_27", "调配单号：", Column, "OutBase_No"},
                      {"lPayMode_27", "付款方式：", Column, "AmtMode_Name"},
                      {"lHandleMan_27", "开票人：", Column, "Out_Name"},
                      {"lCheck_Man_27", "复核人：", Column, "Check_Man"},
                      {"lPrintMan_27", "打印人：", Operator}},
            .title = TitleRule::Design,
            .pageSubtotals = {"lSumNumOut_27", "lSumAmtOut_27", "lSumJianNum_27"},
            .pageCount = true};
}

} // namespace

// Styles outside 21 to 27 throw std::out_of_range, so 28 gives "no outbound style 28". Callers
// receive a reference, not a copy.
const StyleFiller& styleFiller(int style) {
    // The map is built once on the first call and never changed afterwards, so each builder runs a
    // single time.
    static const std::map<int, StyleFiller> fillers = {
        {21, pickupNote()}, {22, auditorNote(22)}, {23, auditorNote(23)},    {24, qualifiedNote()},
        {25, piecesNote()}, {26, storeNote()},     {27, distributionNote()},
    };
    const auto found = fillers.find(style);
    if (found == fillers.end())
        throw std::out_of_range("no outbound style " + std::to_string(style));
    return found->second;
}

} // namespace printing::outstyles
