#pragma once

#include "printing/layouts/LayoutFormBase.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace rpt {
class DataSource;
}
namespace outnote {
struct Notice;
}

// The layout form of the outbound notes and the inbound notice: the outbound
// notice on wide strip paper (QuickRepOut) and on 241 mm paper
// (QuickRepOut_6), the note with the OTC column (QuickRep_ODC), the note with
// batch and permit columns (QuickRep_BatNo) and the outbound styles 21 to 27
// (QuickRepOut_21 .. QuickRepOut_27), all fed line by line from ADOQueryOut, and the inbound notice
// (QuickRep_RKD), whose detail line is built under its header's column rules and fed from ADOQueryIn,
// and two documents that print a block of labels and rules per goods line, built at run time: the
// shipping voucher with its summary copy (QuickRep_FHPZ) and the delivery note with tax (QuickRep_FHD).
// The print routines fill the heads and the paging, then run the totals routine of the layout's style tag.
class TRpt_FH_F : public printing::layouts::LayoutFormBase {
  public:
    explicit TRpt_FH_F(printing::layouts::LayoutLoader loader);

  protected:
    // The layout, on first use given its line feeding and print events.
    void prepareLayout(const QString& name, rpt::Report& layout) override;

  private:
    void prepareOutNote(rpt::Report& report);  // QuickRepOut
    void prepareOutNote6(rpt::Report& report); // QuickRepOut_6
    // What the two outbound notices share, each under its own item names.
    void prepareNotice(rpt::Report& report, const outnote::Notice& notice);
    void prepareOtcNote(rpt::Report& report);   // QuickRep_ODC
    void prepareBatchNote(rpt::Report& report); // QuickRep_BatNo
    void prepareInNotice(rpt::Report& report);  // QuickRep_RKD
    // The inbound notice's detail line stands in its band once built: a
    // second BuildInNoticeLine only totals and rewinds.
    bool inNoticeLineBuilt_ = false;
    // QuickRepOut_21 .. QuickRepOut_27
    void prepareOutStyleNote(rpt::Report& report);

    void prepareShipVoucher(rpt::Report& report); // QuickRep_FHPZ
    void prepareTaxDelivery(rpt::Report& report); // QuickRep_FHD

    // The voucher's block of 33 labels and 53 rules in its detail band; the
    // lines are left at their first row.
    void BuildShipVoucherGrid();
    // The delivery note's block of 46 labels and its rules in the geometry
    // the BigFont field picks; the lines are left at their first row.
    void BuildTaxDeliveryGrid();

    // State of the shipping voucher's run.
    // The block's labels 1..33 and rules 1..53 in the detail band (empty
    // until the block is built); the summary copy moves them.
    std::vector<rpt::Label*> GridLabels;
    std::vector<rpt::Shape*> GridRules;
    int GridRuleCount = 1;
    int VoucherCallCount = 0;
    // Of the printed sales amounts, wholesale totals and retail totals.
    TMVars::Money VoucherSumAmt;
    TMVars::Money VoucherSumJob;
    TMVars::Money VoucherSumRetail;
    // The company unit's phone and address, read once a run.
    QStringList voucherCompany_;
    void AddShipVoucherLabel(rpt::Band& detail, int index);
    void AddShipVoucherRule(rpt::Band& detail, bool vertical);
    // Every label and rule back to its place in the block, in the voucher's
    // font size; the sums and the call count from 0.
    void QuickRep_FHPZBeforePrint();
    void QuickRep_FHPZNeedData(bool& more);
    void fillVoucherLine();
    void fillSummaryCopy();

    // State of the delivery note with tax.
    // Before the note is prepared: the first line whose discount is not
    // above 0 is named to the operator and TaxDeliveryAgioRefused set, so
    // that the filler prints nothing rather than a note that stops halfway.
    void CheckTaxDeliveryAgio();

    // Totals of the outbound layout of the style tag over ADOQueryOut; the
    // rows are left at their end.
    void CacuOutTotals(const QString& tag);
    // Whole packs of each page into PageSumPieces (styles 25 and 27); their
    // total. The rows are left at their end.
    TMVars::Money sumPieces();
    // Totals of the inbound notice over ADOQueryIn.
    void CacuInTotals();
    // Totals, then the inbound notice's detail line under the header's
    // column rules; the rows are left at their first row.
    void BuildInNoticeLine();

    std::shared_ptr<rpt::DataSource> outRows_; // ADOQueryOut
    std::shared_ptr<rpt::DataSource> inRows_;  // ADOQueryIn
};
