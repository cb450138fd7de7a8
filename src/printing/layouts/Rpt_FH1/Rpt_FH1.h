#pragma once

#include "printing/layouts/LayoutFormBase.h"

#include <QString>

#include <memory>

namespace rpt {
class DataSource;
}

// The layout form of two further outbound notes and of the drug care record:
// the note with dosage form, batch and validity (QuickRep_BatNo), the note
// with batch and retail price (QuickRep_A4), both fed line by line from
// ADOQueryOut; the care record bound to ADOQueryOut, one detail band per row
// (QuickRepCare), and the care record with wrapped lines, 20 rows a page
// (QuickRepCareC3).
class TRpt_FH1_F : public printing::layouts::LayoutFormBase {
  public:
    explicit TRpt_FH1_F(printing::layouts::LayoutLoader loader);

  protected:
    // The layout, on first use given its line feeding and print events.
    void prepareLayout(const QString& name, rpt::Report& layout) override;

  private:
    void prepareBatchNote(rpt::Report& report); // QuickRep_BatNo
    void prepareA4Note(rpt::Report& report);    // QuickRep_A4
    // The page subtotals, from the shared page tables, and the page number of
    // both outbound notes.
    void printNoteFooter(rpt::Report& report, const QString& quantityLabel, const QString& amountLabel);
    void prepareCare(rpt::Report& report);        // QuickRepCare
    void prepareCareWrapped(rpt::Report& report); // QuickRepCareC3

    // Totals of the style tag over ADOQueryOut: "9" and "10" the outbound
    // notes, "C3" the wrapped care record.
    void CacuOutTotals(const QString& tag);
    void CacuNoteTotals(const QString& tag);
    void CacuCareTotals();

    std::shared_ptr<rpt::DataSource> rows_; // ADOQueryOut
};
