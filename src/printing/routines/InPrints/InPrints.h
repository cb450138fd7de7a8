#pragma once

namespace printing {

struct PrintCall;

// A stock-in bill in "样式一": a plain list on TQROut_F.
void PrintInList(const PrintCall& call);
// "样式二(含产 地)": the list with the maker column on TQROut_F.
void PrintInOriginList(const PrintCall& call);
// "样式四": the list with the supplier's and the own unit's address and bank
// lines, six ruled rows a page, on the statistics form TRptStat7_F.
void PrintInSupplierList(const PrintCall& call);

// Adds the three under their routine names ("TDBVar.PrintInList" …).
void RegisterInPrints();

} // namespace printing
