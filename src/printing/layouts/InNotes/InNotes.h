#pragma once

namespace printing {
struct PrintCall;
}

// The notes a stock-in bill prints as, each filling one inbound layout from
// the bill's rows and printing or previewing it.
namespace TZwVar {

// "样式三(入库通知单)" (style letter '3') and "样式八(验收)" ('8', with the
// acceptance column and the finance signer) on TRpt_FH_F.
void PrintInNotice(const printing::PrintCall& call);
// "样式九(存储)": the notice with the storage columns on TRpt_C_F.
void PrintInStorageNotice(const printing::PrintCall& call);
// "样式十一(零散数)".
void PrintInLooseNote(const printing::PrintCall& call);
// "入库调价单".
void PrintInPriceAdjust(const printing::PrintCall& call);
// "样式十(进货单)".
void PrintPurchaseNote(const printing::PrintCall& call);

} // namespace TZwVar

namespace printing::innotes {

// Adds the five under their dispatch names ("TZwVar.PrintInNotice" …).
void RegisterInNotes();

} // namespace printing::innotes
