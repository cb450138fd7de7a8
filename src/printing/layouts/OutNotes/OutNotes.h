#pragma once

namespace printing {
struct PrintCall;
}

// The outbound notes a wholesaler hands over with the goods, each filling one
// layout of the outbound note forms from a stock-out bill and printing or
// previewing it.
namespace TZwVar {

// "样式六(销售出库单)" (style letter 'X') and "样式十六(财务)" ('C'), on
// 241 mm paper with the dialog's paper tick.
void PrintSaleOutNote(const printing::PrintCall& call);
// "样式八(含批号)".
void PrintOutBatchNote(const printing::PrintCall& call);
// "样式九(含有效期)".
void PrintOutValidDateNote(const printing::PrintCall& call);
// "样式十(含批号、零售价)".
void PrintOutBatchRetailNote(const printing::PrintCall& call);
// "样式十一(OTC)".
void PrintOutOtcNote(const printing::PrintCall& call);

} // namespace TZwVar

namespace printing::outnotes {

// Adds the five under their dispatch names ("TZwVar.PrintSaleOutNote" …).
void RegisterOutNotes();

} // namespace printing::outnotes
