#pragma once

#include "printing/layouts/LayoutFormBase.h"
#include "printing/layouts/Rpt_C/InvoicePageSums.h"

#include <QString>

#include <memory>

namespace rpt {
class DataSource;
}

// The layout form of the inbound notes printed from stock-in rows (the
// stock-in notice with storage columns QuickRep_RKD, the purchase note
// QuickRepIn_10, the note with loose quantities QuickRepIn_11 and the
// price-adjustment note QuickRepIn_TJ), the invoice list of outbound bills
// with its tax columns (QuickRepOut_6), the outbound note with a line list
// (QuickRepOutLine), the one-page sales summary (QuickRepOut_SaleSum) and the
// clinic's prescriptions (QuickRepReci_1, _3, _4, _5, _6). Every layout reads
// the one query ADOQuery1; the print routines fill the heads and the paging,
// then run the layout's totals routine.
class TRpt_C_F : public printing::layouts::LayoutFormBase {
  public:
    explicit TRpt_C_F(printing::layouts::LayoutLoader loader);

  protected:
    // The layout, on first use given its line feeding and print events.
    void prepareLayout(const QString& name, rpt::Report& layout) override;

  private:
    void prepareStorageNotice(rpt::Report& report);       // QuickRep_RKD
    void preparePurchaseNote(rpt::Report& report);        // QuickRepIn_10
    void prepareLooseNote(rpt::Report& report);           // QuickRepIn_11
    void prepareAdjustNote(rpt::Report& report);          // QuickRepIn_TJ
    void prepareInvoiceList(rpt::Report& report);         // QuickRepOut_6
    void prepareOutLine(rpt::Report& report);             // QuickRepOutLine
    void prepareSalesSummary(rpt::Report& report);        // QuickRepOut_SaleSum
    void prepareRecipeWithFees(rpt::Report& report);      // QuickRepReci_1
    void prepareOutpatientRecord(rpt::Report& report);    // QuickRepReci_3
    void prepareRecipeSheet(rpt::Report& report);         // QuickRepReci_4
    void prepareInjectionSheet(rpt::Report& report);      // QuickRepReci_5
    void prepareRecipeWithDispenser(rpt::Report& report); // QuickRepReci_6

    // Totals of the inbound note of the style tag ("9", "10", "11", "TJ");
    // another tag fills the page tables only. The rows are left at their end.
    void CacuInTotals(const QString& tag);
    // The invoice list's four page tables and totals.
    void CacuInvoiceListTotals();
    // The line-list note's totals and its "总   计：" caption.
    void CacuOutLineTotals();
    // The prescription's medicine fee, amount receivable and amount received.
    void CacuRecipeFeeTotals();

    std::shared_ptr<rpt::DataSource> rows_; // ADOQuery1
    // The invoice list's page sums of amounts and taxes, unrounded.
    invoiceline::PageSums invoiceSums_;
};
