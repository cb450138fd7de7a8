#include "printing/Register.h"

#include "core/ports/Bindings.h"
#include "printing/designer/QRSMEditor/QRSMEditor.h"
#include "printing/designer/QRSMSave/QRSMSave.h"
#include "printing/engine/PrintEntries.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/CareRecord/CareRecord.h"
#include "printing/layouts/Contract/Contract.h"
#include "printing/layouts/InNotes/InNotes.h"
#include "printing/layouts/OutLists/OutLists.h"
#include "printing/layouts/OutNotes/OutNotes.h"
#include "printing/layouts/OutStyles/OutStyles.h"
#include "printing/layouts/Recipes/Recipes.h"
#include "printing/layouts/Register.h"
#include "printing/routines/DirectPrints/DirectPrints.h"
#include "printing/routines/InPrints/InPrints.h"
#include "printing/routines/LayoutForms.h"
#include "printing/routines/OutPrints/OutListPrints.h"
#include "printing/routines/OutPrints/OutNotePrints.h"
#include "printing/routines/Preprinted/Preprinted.h"
#include "printing/routines/PriceLabels/PriceLabels.h"
#include "printing/routines/PrintLblSel/PrintLblSel.h"
#include "printing/routines/Receipts/Receipts.h"
#include "printing/routines/RepairPrints/RepairPrints.h"
#include "printing/routines/SettlePrints/SettlePrints.h"
#include "printing/routines/StockTables/StockTables.h"
#include "printing/routines/StylePrints/StylePrints.h"

void registerPrinting() {
    // The print routines and the layout forms join their registries here and
    // in the registrations of the later libraries that build them. The preview windows need no
    // binding: callers reach them through TMVars::PreviewReport,
    // TMVars::PreviewReportInChild and TQRSMPreRpt_F::Show, declared in this
    // library, and the exports and file rules are plain functions.
    printing::routines().clear();
    printing::layoutForms().clear();
    printing::RegisterOutListPrints();
    printing::RegisterOutNotePrints();
    printing::RegisterInPrints();
    printing::RegisterReceipts();
    printing::RegisterStylePrints();
    printing::RegisterRepairPrints();
    printing::RegisterSettlePrints();
    printing::directprints::RegisterDirectPrints();
    printing::RegisterPreprinted();
    printing::RegisterStockTables();
    printing::RegisterPriceLabels();
    printing::outnotes::RegisterOutNotes();
    printing::outstyles::RegisterOutStyles();
    printing::RegisterCareRecord();
    printing::innotes::RegisterInNotes();
    printing::recipes::RegisterRecipes();
    printing::outlists::RegisterOutLists();
    printing::layouts::registerPrintLayouts();

    Bindings& b = bindings();
    b.printDocument = printing::PrintDocument;
    b.printPriceLabels = printing::PrintPriceLabels;
    b.printSinglePriceLabel = printing::PrintSinglePriceLabel;
    b.priceLabelChoice = printing::ShowPriceLabelChoice;
    b.printStockRemainTable = printing::PrintStockRemainTable;
    b.printPurchaseOrder = printing::PrintPurchaseOrder;
    b.printCarPreOrder = printing::PrintCarPreOrder;
    b.printQuotationPriceList = printing::PrintQuotationPriceList;
    b.printStockCheckList = printing::PrintStockCheckList;
    b.salesDailyReportDialog = printing::ShowSalesDailyReportDialog;
    b.printSalesContract = printing::PrintSalesContract;

    // The template component asks for a template's save information and for
    // its designer window by name.
    b.forms.add({"TQRSMSave_F"}, [] { return std::make_unique<TQRSMSave_F>(); });
    b.forms.add({"TQRSMEditor_F"}, [] { return std::make_unique<TQRSMEditor_F>(); });
}
