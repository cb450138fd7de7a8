#pragma once

namespace printing {
struct PrintCall;
}

// The outbound styles 21 to 27 of the print dialog, each filling its layout
// of the outbound note form (QuickRepOut_21 .. QuickRepOut_27) from a
// stock-out bill and printing or previewing it.
namespace TZwVar {

// "样式二十一(提货人)".
void PrintOutPickupNote(const printing::PrintCall& call);
// "样式二十二(审核人)".
void PrintOutAuditorNote(const printing::PrintCall& call);
// "样式二十三(换行)".
void PrintOutWrapNote(const printing::PrintCall& call);
// "样式二十四(合格)".
void PrintOutQualifiedNote(const printing::PrintCall& call);
// "样式二十五(件数)".
void PrintOutPiecesNote(const printing::PrintCall& call);
// "样式二十六(发货仓库)".
void PrintOutStoreNote(const printing::PrintCall& call);
// "样式二十七(配送)".
void PrintOutDistributionNote(const printing::PrintCall& call);

} // namespace TZwVar

namespace printing::outstyles {

// Adds the seven under their dispatch names ("TZwVar.PrintOutPickupNote" …).
void RegisterOutStyles();

} // namespace printing::outstyles
