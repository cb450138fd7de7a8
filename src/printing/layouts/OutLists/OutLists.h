#pragma once

namespace printing {
struct PrintCall;
}

// The outbound documents whose layouts stand apart from the column notes:
// the freight list and the sales delivery note with the client's contact
// block, the invoice list of several bills with its running print code, and
// the shipping voucher and the delivery note with tax, which print a block
// per goods line.
namespace TZwVar {

// "样式七(货运方式)" on TQRPact_F; the preview's A4 button prints it again
// on one A4 page.
void PrintOutTrafficList(const printing::PrintCall& call);
// "样式十三(销售送货单)" on TRpt_OutNew_F.
void PrintSaleDeliveryNote(const printing::PrintCall& call);
// "发票清单" of the bills in the call's bill list, on TRpt_C_F.
void PrintInvoiceList(const printing::PrintCall& call);
// "发货凭证" on TRpt_FH_F.
void PrintShipVoucher(const printing::PrintCall& call);
// "发货单(含税)" on TRpt_FH_F.
void PrintTaxDeliveryNote(const printing::PrintCall& call);

} // namespace TZwVar

namespace printing::outlists {

// Adds the five under their dispatch names ("TZwVar.PrintOutTrafficList" …).
void RegisterOutLists();

} // namespace printing::outlists
