// The outbound note with dosage form, batch and validity (QuickRep_BatNo) and
// the note with batch and retail price (QuickRep_A4).

#include "printing/layouts/Rpt_FH1/Rpt_FH1.h"

void TRpt_FH1_F::prepareBatchNote(rpt::Report&) {}

void TRpt_FH1_F::prepareA4Note(rpt::Report&) {}

void TRpt_FH1_F::CacuNoteTotals(const QString&) {}
