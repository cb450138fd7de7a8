/*
 * Maps a document kind and the chosen style to a print routine through a static table, then runs
 * the print button's steps around that routine. ChooseRoutine walks the rows in order and returns
 * the first match, and targetOf turns that row's Extra tag into the routine's argument. RunPrint
 * checks the input, settles the paper mode, fills TPrnInfor and saves the options. It then
 * remembers histories and either calls the custom-format hook or runs the named routine through
 * routines(). PrintRunEnd undoes the button and progress state on every exit. DirectPrintScope
 * sets the direct-print flag for the length of a scope.
 */
#include "printing/engine/Dispatch.h"

#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/records/DBVarState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/workstation/TextFiles.h"
#include "platform/text/Trim.h"
#include "printing/engine/Routines.h"

#include <QStringList>

namespace printing {

// The dispatch's own table and helpers, named apart from the neighbours they
// share a unity batch with.
namespace dispatchdata {

// The page length a continuous-paper print may grow to, in millimetres.
constexpr qint32 continuousPaperLimit = 2311;

// Tells targetOf how to read Row::value. Letter and Text take it as a character code and Number as
// an int. StyleCaption ignores it and passes the chosen caption, and the last two only set flags.
enum class Extra { None, Letter, Text, Number, StyleCaption, SupplyNoteTexts, TrafficList };

// One row of the dispatch: a style of a kind, by caption or by position.
struct Row {
    const char* kind;
    // The caption; "%1" stands for the maker word. Null: by position.
    const char* caption;
    // Compared with the list index only when caption is null. The -1 on caption rows is never
    // compared.
    int position;
    // The routine's name; null for the custom format.
    const char* routine;
    FirstText first;
    Extra extra = Extra::None;
    // Char literals in the table, such as 'X' or '2', are stored here by their code, and targetOf
    // turns them back into a character.
    int value = 0;
};

constexpr FirstText E = FirstText::Empty;
constexpr FirstText B = FirstText::Base;

const char* const out = "出库单";
const char* const in = "入库单";
const char* const settle = "结算单";
const char* const carFix = "报修单";
const char* const price = "价签";
const char* const recipe = "处方";
const char* const mediCare = "养护单";

// Searched top to bottom and the first match wins, which matters where a caption row and a
// position row could both match one choice. Captions are compared exactly. A style whose list text
// matches no caption here gets no routine, and RunPrint then stops without printing.
const Row rows[] = {
    {out, "样式一", -1, "TDBVar.PrintOutList", E},
    {out, "样式二(含%1)", -1, "TDBVar.PrintOutOriginList", E},
    {out, "样式二(含空白线)", -1, "TDBVar.PrintOutRuledList", E, Extra::Text, '2'},
    {out, "样式三(含大类)", -1, "TDBVar.PrintOutSupplyNote", E, Extra::SupplyNoteTexts},
    {out, "样式四(出库小票)", -1, "TDBVar.PrintOutReceipt", E},
    {out, "样式五(含欠款)", -1, "TDBVar.PrintOutDebtNote", E},
    {out, "样式六(销售出库单)", -1, "TZwVar.PrintSaleOutNote", E, Extra::Letter, 'X'},
    {out, "样式七(货运方式)", -1, "TZwVar.PrintOutTrafficList", E, Extra::TrafficList},
    {out, "样式八(含批号)", -1, "TZwVar.PrintOutBatchNote", E},
    {out, "样式九(含有效期)", -1, "TZwVar.PrintOutValidDateNote", E},
    {out, "样式十(含批号、零售价)", -1, "TZwVar.PrintOutBatchRetailNote", E},
    {out, "样式十一(OTC)", -1, "TZwVar.PrintOutOtcNote", E},
    {out, "样式十二(页小计)", -1, "TDBVar.PrintOutPageSubtotalNote", E},
    {out, "样式十三(销售送货单)", -1, "TZwVar.PrintSaleDeliveryNote", E},
    {out, "样式十四(价目表)", -1, "TDBVar.PrintOutPriceListNote", E},
    {out, "样式十五(销售单)", -1, "TDBVar.PrintOutSalesList", E},
    {out, "样式十六(财务)", -1, "TZwVar.PrintSaleOutNote", E, Extra::Letter, 'C'},
    {out, "样式十七(消费单)", -1, "TDBVar.PrintConsumptionReceipt", B},
    {out, "样式十八(同二)", -1, "TDBVar.PrintOutSubtotalList", B},
    {out, "样式十九(件数)", -1, "TDBVar.PrintOutPiecesList", B},
    {out, "样式二十(有效期)", -1, "TDBVar.PrintOutExpiryNote", E},
    {out, "样式二十一(提货人)", -1, "TZwVar.PrintOutPickupNote", E},
    {out, "样式二十二(审核人)", -1, "TZwVar.PrintOutAuditorNote", E},
    {out, "样式二十三(换行)", -1, "TZwVar.PrintOutWrapNote", E},
    {out, "样式二十四(合格)", -1, "TZwVar.PrintOutQualifiedNote", E},
    {out, "样式二十五(件数)", -1, "TZwVar.PrintOutPiecesNote", E},
    {out, "样式二十六(发货仓库)", -1, "TZwVar.PrintOutStoreNote", E},
    {out, "样式二十七(配送)", -1, "TZwVar.PrintOutDistributionNote", E},
    {out, "发货凭证", -1, "TZwVar.PrintShipVoucher", E},
    {out, "发货单(含税)", -1, "TZwVar.PrintTaxDeliveryNote", E},
    {out, "发票清单", -1, "TZwVar.PrintInvoiceList", E},
    {out, "销售汇总单", -1, "TDBVar.PrintSalesSummary", E},
    {out, "自定义格式", -1, nullptr, E},
    {out, "增值税发票清单(套打)", -1, "TDBVar.PrintVatInvoiceList", E},
    {out, "门诊收费专用收据(套打)", -1, "TDBVar.PrintClinicFeeReceipt", E},

    {in, "样式一", -1, "TDBVar.PrintInList", B},
    {in, "样式二(含%1)", -1, "TDBVar.PrintInOriginList", B},
    {in, "样式三(入库通知单)", -1, "TZwVar.PrintInNotice", B, Extra::Letter, '3'},
    {in, "样式四", -1, "TDBVar.PrintInSupplierList", B},
    {in, "样式五(页小计)", -1, "TDBVar.PrintInPageSubtotalNote", B},
    {in, "样式六(零售价)", -1, "TDBVar.PrintInRetailPriceNote", B},
    {in, "样式七(预定售价)", -1, "TDBVar.PrintInPresetPriceNote", B},
    {in, "样式八(验收)", -1, "TZwVar.PrintInNotice", B, Extra::Letter, '8'},
    {in, "样式九(存储)", -1, "TZwVar.PrintInStorageNotice", B},
    {in, "样式十(进货单)", -1, "TZwVar.PrintPurchaseNote", B},
    {in, "样式十一(零散数)", -1, "TZwVar.PrintInLooseNote", B},
    {in, "入库调价单", -1, "TZwVar.PrintInPriceAdjust", B},
    {in, "供应商销售单", -1, "TDBVar.PrintSupplierSalesNote", B},
    {in, "自定义格式", -1, nullptr, E},

    {settle, nullptr, 0, "TDBVar.PrintSettlementList", B},
    {settle, nullptr, 1, "TDBVar.PrintSettlementSheet", B},
    {settle, nullptr, 2, "TDBVar.PrintSettlementSheetTruck", B},
    {settle, nullptr, 3, "TDBVar.PrintSettlementSheetGov", B},

    {carFix, nullptr, 0, "TDBVar.PrintRepairOrder", B},
    {carFix, nullptr, 1, "TDBVar.PrintRepairCommission", B},
    {carFix, nullptr, 2, "TDBVar.PrintVehicleRepairCommission", B},
    {carFix, nullptr, 3, "TDBVar.PrintOutsideWorkOrder", B},

    // The custom format is found by its caption before the positions.
    {price, "自定义格式", -1, nullptr, E},
    {price, nullptr, 0, "TDBVar.PrintPriceLabels", E, Extra::StyleCaption},
    {price, nullptr, 1, "TDBVar.PrintPriceLabels", B, Extra::StyleCaption},
    {price, nullptr, 2, "TDBVar.PrintPriceLabels", B, Extra::StyleCaption},

    {recipe, "样式一", -1, "TZwVar.PrintRecipe", E, Extra::Number, 1},
    {recipe, "样式二(临床诊断)", -1, "TZwVar.PrintRecipe", E, Extra::Number, 2},
    {recipe, "样式三(门诊病历)", -1, "TZwVar.PrintOutpatientRecord", E},
    {recipe, "样式四(处方笺)", -1, "TZwVar.PrintRecipeSheet", E},
    {recipe, "样式五(注射单)", -1, "TZwVar.PrintInjectionSheet", E},
    {recipe, "样式六(调配者)", -1, "TZwVar.PrintRecipeWithDispenser", E},

    {mediCare, "样式一", -1, "TZwVar.PrintDrugCareRecord", B, Extra::Number, 1},
    {mediCare, "样式二(库存数量)", -1, "TZwVar.PrintDrugCareRecord", B, Extra::Number, 2},
    {mediCare, "样式三(自动换行)", -1, "TZwVar.PrintDrugCareRecord", B, Extra::Number, 3},
};

// Only the drug-care record skips the title and style check. For a kind with no entry here,
// RunPrint stops before any routine.
const KindControls kindControls[] = {
    {out, "eStyleOut", "eTitleOut", true},
    {in, "eStyleIn", "eTitleIn", true},
    {settle, "eStyleSettle", "eTitleSettle", true},
    {carFix, "eStyleCarFix", "eTitleCarFix", true},
    {price, "eStylePrice", "eTitlePrice", true},
    {recipe, "eStyleRecipe", "eTitleRecipe", true},
    {mediCare, "eStyleMediCare", "eTitleMediCare", false},
};

// Example: for maker word W, row 样式二(含%1) matches the caption 样式二(含W). Rows without %1 compare as
// written.
bool matches(const Row& row, const QString& kind, const QString& caption, int position,
             const QString& makerWord) {
    if (kind != QString::fromUtf8(row.kind))
        return false;
    if (!row.caption)
        return position == row.position;
    const QString text = QString::fromUtf8(row.caption);
    return caption == (text.contains("%1") ? text.arg(makerWord) : text);
}

DispatchTarget targetOf(const Row& row, const QString& caption) {
    DispatchTarget target;
    // A null routine marks the custom format, and routine then stays empty.
    target.customFormat = !row.routine;
    if (row.routine)
        target.routine = QString::fromUtf8(row.routine);
    target.first = row.first;
    switch (row.extra) {
    case Extra::None:
        break;
    case Extra::Letter:
        target.extra = QChar(row.value);
        break;
    case Extra::Text:
        // Text passes a one-character string and Letter passes a QChar, so the same code reaches
        // the routine as a different QVariant type.
        target.extra = QString(QChar(row.value));
        break;
    case Extra::Number:
        target.extra = row.value;
        break;
    case Extra::StyleCaption:
        // The price labels share one routine and learn the style from the chosen caption.
        target.extra = caption;
        break;
    case Extra::SupplyNoteTexts:
        target.supplyNoteTexts = true;
        break;
    case Extra::TrafficList:
        target.trafficList = true;
        break;
    }
    return target;
}

// Hides the progress bar and enables the print button again however the
// print ends.
class PrintRunEnd {
  public:
    // Holds a reference, so the PrintRun must outlive this guard. In RunPrint both live in the
    // same call.
    explicit PrintRunEnd(const PrintRun& run) : run_(run) {}
    ~PrintRunEnd() {
        TDBVar::HideProgress();
        if (run_.setOkEnabled)
            run_.setOkEnabled(true);
    }
    PrintRunEnd(const PrintRunEnd&) = delete;
    PrintRunEnd& operator=(const PrintRunEnd&) = delete;

  private:
    const PrintRun& run_;
};

// What a kind does before its routine: the price checker and the style of
// price labels, the diagnosis of prescriptions, are remembered.
void rememberBeforePrint(const PrintRun& run, const KindControls* controls) {
    if (run.kind == QString::fromUtf8(price)) {
        if (run.saveHistory)
            run.saveHistory("eMatePriceMan");
        // controls is not null here, because RunPrint returns earlier for a kind without an entry.
        // The style is written to the StylePrice file only when one is chosen (index not
        // negative).
        if (run.options.index(controls->styleList) >= 0)
            TMVars::WriteLineToFile(run.options.text(controls->styleList), TMVars::EmdPath("StylePrice"));
    } else if (run.kind == QString::fromUtf8(recipe)) {
        if (run.saveHistory)
            run.saveHistory("eDiagnosis");
    }
}

} // namespace dispatchdata

std::optional<DispatchTarget> ChooseRoutine(const QString& kind, const QString& caption, int position,
                                            const QString& makerWord) {
    // Returns the first matching row, so table order decides between rows that both match.
    for (const dispatchdata::Row& row : dispatchdata::rows)
        if (dispatchdata::matches(row, kind, caption, position, makerWord))
            return dispatchdata::targetOf(row, caption);
    return std::nullopt;
}

const KindControls* ControlsOfKind(const QString& kind) {
    for (const KindControls& controls : dispatchdata::kindControls)
        if (kind == QString::fromUtf8(controls.kind))
            return &controls;
    return nullptr;
}

std::optional<MissingInput> FindMissingInput(const PrintOptions& options, const QString& kind) {
    const KindControls* controls = ControlsOfKind(kind);
    // Checks the title before the style, then the rows per page, so the user hears of one gap at a
    // time. The row count is required for every kind, including kinds without an entry.
    if (controls && controls->titleRequired) {
        if (text::trim(options.text(controls->titleEdit)).isEmpty())
            return MissingInput{QStringLiteral("标题"), controls->titleEdit};
        if (options.index(controls->styleList) < 0)
            return MissingInput{QStringLiteral("样式"), controls->styleList};
    }
    if (text::trim(options.text("eRowCount_Max")).isEmpty())
        return MissingInput{QStringLiteral("每页最大行数"), QStringLiteral("eRowCount_Max")};
    return std::nullopt;
}

bool RefuseMissingInput(const PrintOptions& options, const QString& kind,
                        const std::function<void(const QString& control)>& focus) {
    const std::optional<MissingInput> missing = FindMissingInput(options, kind);
    if (!missing)
        return false;
    // Example: an empty title on an outbound bill shows 标题不能为空！ and hands eTitleOut to focus.
    TMVars::ShowInfo(missing->word + QStringLiteral("不能为空！"));
    if (focus)
        focus(missing->control);
    return true;
}

void SettlePrintMode(PrintOptions& options) {
    const bool rows = options.checked("cbMaxPrnRow");
    const bool less = options.checked("cbLessPaper");
    // Cases: rows checked on a visible box keeps the choice. Neither checked gives continuous
    // paper. Rows checked on a hidden box also gives continuous paper and clears both choices,
    // even a visible, checked less-paper box.
    const bool hiddenChoice =
        (rows && !options.shown("cbMaxPrnRow")) || (less && !options.shown("cbLessPaper"));
    if (!hiddenChoice && (rows || less))
        return;
    options.setChecked("cbMaxPrnRow", false);
    options.setChecked("cbLessPaper", false);
    options.setChecked("cbLinkPage", true);
}

void RunPrint(const PrintRun& run) {
    // Disabled before the guard is built, so the guard re-enables the button on every return
    // below.
    if (run.setOkEnabled)
        run.setOkEnabled(false);
    const dispatchdata::PrintRunEnd end(run);
    // On a refusal the guard still hides the progress and re-enables the button.
    if (run.checkInput && run.checkInput())
        return;
    PrintOptions& options = run.options;
    // Settled before saveOptions, so the saved options hold the corrected mode.
    SettlePrintMode(options);
    TPrnInfor.DocumentKind = run.kind;
    if (run.saveOptions)
        run.saveOptions();
    // Only sets the limit. Otherwise MaxPageLength keeps whatever value it held before.
    if (options.checked("cbLinkPage"))
        TPrnInfor.MaxPageLength = dispatchdata::continuousPaperLimit;
    // Reset on every run and set again below only for the freight list.
    TPrnInfor.OfferA4Reprint = false;
    TPrnInfor.NoPrice = options.checked("cbNonePrice");
    TPrnInfor.NoRealAmount = options.checked("cbNoneRealAmt");
    TPrnInfor.NoFlowCode = options.checked("cbNoneFlowCode");
    TPrnInfor.LessPaper = options.checked("cbLessPaper");
    TDBVar::StepProgress(10);

    const KindControls* controls = ControlsOfKind(run.kind);
    if (!controls)
        return;
    // Runs before the routine is chosen, so the style and histories are saved even when no row
    // matches.
    dispatchdata::rememberBeforePrint(run, controls);
    const std::optional<DispatchTarget> target = ChooseRoutine(
        run.kind, options.text(controls->styleList), options.index(controls->styleList), TSysPara.OriginWord);
    if (!target)
        return;
    // The custom format bypasses routines() and the extra argument. Without a customFormat hook
    // the press prints nothing.
    if (target->customFormat) {
        if (run.customFormat)
            run.customFormat();
        return;
    }
    QVariant extra = target->extra;
    if (target->supplyNoteTexts)
        extra = QStringList{options.text("eSubTitle"), options.text("eOther_AccNo")};
    if (target->trafficList)
        TPrnInfor.OfferA4Reprint = true;
    routines().run(
        target->routine,
        PrintCall{options, target->first == FirstText::Base ? run.baseSql : QString(), run.billNo, extra});
}

DirectPrintScope::DirectPrintScope() {
    // Scopes do not count: ending an inner scope also clears the flag for an outer one.
    TDBVar::state().DirectPrint = true;
}

DirectPrintScope::~DirectPrintScope() {
    TDBVar::state().DirectPrint = false;
}

} // namespace printing
