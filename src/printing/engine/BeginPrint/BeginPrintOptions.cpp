/*
 * Builds the print dialog's option table once and answers questions about it: which rows a load or
 * save step covers for a document kind, the bit of a kind word, and the two bill-type tests for
 * returns and transfers. makeRows joins literal rows with rows made from small name tables through
 * prnTick, in the order SaveOptions writes them. OptionRows keeps the table in a function-local
 * static, so it is built on first use. RowsSavedAt and RowsLoadedAt share that table and copy out
 * the matching rows in table order.
 */
#include "printing/engine/BeginPrint/BeginPrintOptions.h"

namespace printing {

namespace {

// The kinds that keep page margins. Bits 1+2+4+8+16+32 give 63, so KindMediCare (64) and KindOther
// (128) get no margin rows; RowsLoadedAt(Load::Margins, KindMediCare) returns an empty list.
constexpr unsigned withMargins = KindOut | KindIn | KindSettle | KindCarFix | KindPrice | KindRecipe;

// A [Prn] switch: "N" when the key is missing.
OptionRow prnTick(const char* component, const char* tab, const char* key, unsigned kinds, Load load,
                  Save save) {
    // whileShown keeps its default of false, so a tick made here is written back whether or not
    // its control is shown.
    return {component, tab, Store::Prn, key, "N", kinds, load, save};
}

// RowsSavedAt keeps table order, so the order of the blocks appended here is the write order
// within each save step. Moving a row changes when it is written relative to the other rows of its
// step.
QList<OptionRow> makeRows() {
    // A trailing true marks a row that is written back only while its control is shown.
    QList<OptionRow> rows = {
        // Ticks that several styles show; each style's handler loads them.
        {"cbNotPrnClientPrice", "tsPara", Store::EmdFlag, "NotPrnClientPrice", "", AnyKind, Load::ByStyle,
         Save::Ticks, true},
        {"cbNotPrnTrafficFee", "tsPara", Store::EmdFlag, "NotPrnTrafficFee", "", AnyKind, Load::ByStyle,
         Save::Ticks, true},
        {"cbPrn_AgioPrice", "tsPara", Store::EmdFlag, "Prn_AgioPrice", "", AnyKind, Load::ByStyle,
         Save::Ticks, true},
        {"cbPrnWorkFee", "tsPara", Store::EmdFlag, "PrnWorkFee", "", AnyKind, Load::ByStyle, Save::Ticks,
         true},

        // The print mode. A missing file reads as not chosen.
        {"cbLinkPage", "tsPara", Store::EmdFlag, "LinkPage", "", AnyKind, Load::PrintMode, Save::PrintMode},
        {"cbMaxPrnRow", "tsPara", Store::EmdFlag, "MaxPrnRow", "", AnyKind, Load::PrintMode, Save::PrintMode},
        {"cbLessPaper", "tsPara", Store::EmdFlag, "LessPaper", "", AnyKind, Load::IfShown, Save::PrintMode,
         true},

        prnTick("cbPrnFW", "tsPara", "PrnFW", AnyKind, Load::Common, Save::Common),
    };

    // The outbound switches every outbound print writes back.
    const struct {
        const char* component;
        const char* tab;
        const char* key;
    } outbound[] = {
        {"cbNotPrnMateMemo", "tsPara", "NotPrnMateMemo"},
        {"cbNotPrnNo", "tsHigh", "NotPrnNo"},
        {"cbNotPrnTel", "tsHigh", "NotPrnTel"},
        {"cbNotPrnAddr", "tsHigh", "NotPrnAddr"},
        {"cbPrnComAddr", "tsHigh", "PrnComAddr"},
        {"cbViewAsShouHuo", "tsHigh", "ViewAsShouHuo"},
        {"cbBigRptFont", "tsHigh", "BigRptFont"},
        {"cbViewWareNo", "tsHigh", "ViewWareNo"},
        {"cbViewClientAddrTel", "tsHigh", "ViewClientAddrTel"},
        {"cbViewInvoice", "tsHigh", "ViewInvoice"},
        {"cbHideAuditor", "tsHigh", "HideAuditor"},
        {"cbHideRptSeller", "tsHigh", "HideRptSeller"},
        {"cbHideRptAuthorizeNo", "tsHigh", "HideRptAuthorizeNo"},
        {"cbHideRptRemark", "tsHigh", "HideRptRemark"},
        {"cbHandleManSign", "tsHigh", "HandleManSign"},
        {"cbWareNoToAcc", "tsHigh", "WareNoToAcc"},
    };
    // Each name becomes a [Prn] tick that defaults to "N". It is loaded only in the outbound
    // kind's own step and written in the Outbound save step.
    for (const auto& row : outbound)
        rows << prnTick(row.component, row.tab, row.key, KindOut, Load::Kind, Save::Outbound);

    // Some controls have one row per kind. A kind bit keeps only the matching row, so cbNonePrice
    // reads NonePriceIn for KindIn and NonePriceOut for KindOut. eTitleIn and eTitleOut each have
    // a unit column row (Load::Kind) and a history row (Load::IfBlank): the column loads first,
    // and the history fills the edit only if the column left it blank.
    rows << QList<OptionRow>{
        // The bill's own values, kept unless the bill is a return or a
        // transfer; the unit's columns go into one update of its row.
        {"cbNonePrice", "tsPara", Store::EmdFlag, "NonePriceIn", "", KindIn, Load::Kind, Save::OwnBill, true},
        {"eTitleIn", "", Store::ComUnit, "Title_In", "", KindIn, Load::Kind, Save::OwnBill},
        {"eRowCount_Max", "tsPara", Store::ComUnit, "RowCount_In", "", KindIn, Load::Kind, Save::OwnBill},
        {"eTitleIn", "", Store::History, "TitleIn", "", KindIn, Load::IfBlank, Save::OwnBill},
        {"cbNonePrice", "tsPara", Store::EmdFlag, "NonePriceOut", "", KindOut, Load::Kind, Save::OwnBill,
         true},
        {"eTitleOut", "", Store::ComUnit, "Title_Out", "", KindOut, Load::Kind, Save::OwnBill},
        {"eRowCount_Max", "tsPara", Store::ComUnit, "RowCount_Out", "", KindOut, Load::Kind, Save::OwnBill},
        {"eTitleOut", "", Store::History, "TitleOut", "", KindOut, Load::IfBlank, Save::OwnBill},
        {"eReport_Head", "tsPara", Store::ComUnit, "Report_Head", "", AnyKind, Load::Unit, Save::OwnBill},
        {"eService_Tel", "tsPara", Store::ComUnit, "Tel", "", AnyKind, Load::Unit, Save::OwnBill},
        {"eOther_AccNo", "tsOther_AccNo", Store::ComUnit, "Other_AccNo", "", KindOut, Load::Kind, Save::None},

        {"eSubTitle", "tsPara", Store::History, "SubTitle", "", AnyKind, Load::Dialog, Save::Dialog},
        {"eRptMan", "tsPara", Store::History, "RptMan", "", AnyKind, Load::Dialog, Save::Dialog},
        {"eMatePriceMan", "tsPrice", Store::History, "MatePriceMan", "", AnyKind, Load::ByStyle,
         Save::Dialog},

        // By the style list shown.
        {"eTitlePrice", "", Store::History, "TitlePrice", "", KindPrice, Load::ByStyle, Save::Style},
        {"eStylePrice", "", Store::StyleFile, "StylePrice", "", KindPrice, Load::ByStyle, Save::Style},
        {"eTitleCarFix", "", Store::History, "TitleCarFix", "", KindCarFix, Load::ByStyle, Save::Style},
        {"eStyleCarFix", "", Store::StyleFile, "StyleCarFix", "", KindCarFix, Load::ByStyle, Save::Style},
        {"eTail", "tsTail", Store::TailFile, "", "", KindCarFix, Load::ByStyle, Save::Style},
        {"eTitleSettle", "", Store::History, "TitleSettle", "", KindSettle, Load::ByStyle, Save::Style},
        {"eStyleSettle", "", Store::StyleFile, "StyleSettle", "", KindSettle, Load::ByStyle, Save::Style},
        {"eTail", "tsTail", Store::TailFile, "", "", KindSettle, Load::ByStyle, Save::Style},
        // The logo keys carry the outbound style's index; "0" chooses the page
        // header (rbPageHead), any other value the footer (rbPageFoot).
        {"rbPageHead", "tsPara", Store::LogoKey, "ImgLogoParent", "0", KindOut, Load::ByStyle, Save::Style},
        {"eImgLeftMargin", "tsPara", Store::LogoKey, "ImgLeftMargin", "0", KindOut, Load::ByStyle,
         Save::Style},
        {"eImgTopMargin", "tsPara", Store::LogoKey, "ImgTopMargin", "0", KindOut, Load::ByStyle, Save::Style},
        {"eRptLogoPath", "tsPara", Store::LogoKey, "RptLogoPath", "", KindOut, Load::ByStyle, Save::Style},
    };

    // These outbound ticks use the Style save step, not the Outbound step, so they are kept only
    // while the outbound style list is shown.
    const struct {
        const char* component;
        const char* tab;
        const char* key;
    } outboundByStyle[] = {
        {"cbIsOutSignMan", "tsSign", "IsOutSignMan"},
        {"cbPrn279", "tsHigh", "Prn279"},
        {"cbPrnA4", "tsHigh", "PrnA4"},
        {"cbViewOutBar_No", "tsHigh", "ViewOutBar_No"},
        {"cbViewStorePos", "tsHigh", "ViewStorePos"},
        {"cbHideRptFaceQuali", "tsHigh", "HideRptFaceQuali"},
        {"cbInRptRealSaleAmt", "tsHigh", "InRptRealSaleAmt"},
        {"cbViewReceiveMan", "tsHigh", "ViewReceiveMan20"},
        {"cbViewOutGenName", "tsHigh", "ViewOutGenName"},
        {"cbViewOutReagentType", "tsHigh", "ViewOutReagentType"},
    };
    for (const auto& row : outboundByStyle)
        rows << prnTick(row.component, row.tab, row.key, KindOut, Load::Kind, Save::Style);
    // Each kind with a tail has its own eTail row carrying a single kind bit, so
    // RowsSavedAt(Save::Style, k) gives at most one TailFile row for any kind.
    rows << QList<OptionRow>{
        // "3" also when the key holds a blank: PrepareForKind sees to that.
        {"eRptSaleTaxRate", "tsHigh", Store::Prn, "RptSaleTaxRate", "3", KindOut, Load::Kind, Save::Style},
        {"eOutSignMan", "tsSign", Store::Prn, "OutSignMan", "", KindOut, Load::Kind, Save::Style},
        {"eStyleOut", "", Store::StyleFile, "StyleOut", "", KindOut, Load::ByStyle, Save::Style},
        {"eTail", "tsTail", Store::TailFile, "", "", KindOut, Load::ByStyle, Save::Style},
    };

    // The inbound signer reuses the controls eOutSignMan and cbIsOutSignMan but reads and writes
    // the keys ending in 11. These rows carry KindIn only, so the inbound and outbound keys never
    // appear in the same kind's list.
    rows << OptionRow{"eOutSignMan", "tsSign", Store::Prn, "InSignMan11", "", KindIn, Load::Kind, Save::Style}
         << prnTick("cbIsOutSignMan", "tsSign", "IsInSignMan11", KindIn, Load::Kind, Save::Style);
    // Every inbound high tick sits on tab tsInHigh, so this table holds only the component and the
    // key.
    const struct {
        const char* component;
        const char* key;
    } inboundHigh[] = {
        {"cbViewInStorePos", "ViewInStorePos"},     {"cbConcludeNull", "ConcludeNull"},
        {"cbOpenAsArriveDate", "OpenAsArriveDate"}, {"cbViewVerifyDate", "ViewVerifyDate"},
        {"cbViewGenName", "ViewGenName"},           {"cbViewComeNum", "ViewComeNum"},
        {"cbViewInCreateDate", "ViewInCreateDate"}, {"cbViewOKNum", "ViewOKNum"},
    };
    for (const auto& row : inboundHigh)
        rows << prnTick(row.component, "tsInHigh", row.key, KindIn, Load::Kind, Save::Style);

    // SaveOptions writes cbIsPaperLink by explicit code, not through RowsSavedAt. The margin rows
    // are loaded and saved as a group by LoadPageMargins and SavePageMargins.
    rows << QList<OptionRow>{
        {"eStyleIn", "", Store::StyleFile, "StyleIn", "", KindIn, Load::ByStyle, Save::Style},
        {"eTail", "tsTail", Store::TailFile, "", "", KindIn, Load::ByStyle, Save::Style},
        // The style list loads these titles with their defaults (the
        // prescription's is made from the unit's name).
        {"eStyleRecipe", "", Store::StyleFile, "StyleRecipe", "", KindRecipe, Load::ByStyle, Save::Style},
        {"eTitleRecipe", "", Store::Prn, "TitleRecipe", "", KindRecipe, Load::ByStyle, Save::Style},
        {"eStyleMediCare", "", Store::StyleFile, "StyleMediCare", "", KindMediCare, Load::ByStyle,
         Save::Style},
        {"eTitleMediCare", "", Store::Prn, "TitleMediCare", "药品养护记录单", KindMediCare, Load::ByStyle,
         Save::Style},

        {"cbIsPaperLink", "tsPara", Store::PaperLink, "PF4", "", AnyKind, Load::Create, Save::PaperLink},

        {"cbSelfPageMargin", "tsPageMargin", Store::MarginFile, "", "", withMargins, Load::Margins,
         Save::Margins},
        {"eTopMargin", "tsPageMargin", Store::MarginFile, "", "", withMargins, Load::Margins, Save::Margins},
        {"eBottomMargin", "tsPageMargin", Store::MarginFile, "", "", withMargins, Load::Margins,
         Save::Margins},
        {"eLeftMargin", "tsPageMargin", Store::MarginFile, "", "", withMargins, Load::Margins, Save::Margins},
        {"eRightMargin", "tsPageMargin", Store::MarginFile, "", "", withMargins, Load::Margins,
         Save::Margins},

        // The clinic receipt's parameters, which the dialog only reads.
        {"eMediBarNo", "tsPara", Store::SystemPara, "MaxMediFeeBarNo", "20080354659351", KindOut,
         Load::ByStyle, Save::None},
        {"rbDoorFeePrnPos1", "tsPara", Store::SystemPara, "DoorFeePrnPos", "", KindOut, Load::ByStyle,
         Save::None},
        {"rbDoorFeePrnPos2", "tsPara", Store::SystemPara, "DoorFeePrnPos", "", KindOut, Load::ByStyle,
         Save::None},

        // Kept only by the edit's own history button.
        {"eDiagnosis", "tsPara", Store::History, "Diagnosis", "", AnyKind, Load::None, Save::None},

        // Not kept: the form's defaults at every opening.
        {"cbNoneClientTel", "tsPara", Store::None, "", "", AnyKind, Load::None, Save::None},
        {"cbNoneRealAmt", "tsPara", Store::None, "", "", AnyKind, Load::None, Save::None},
        {"cbNoneFlowCode", "tsPara", Store::None, "", "", AnyKind, Load::None, Save::None},
        {"rbPrice_Two", "tsPrice", Store::None, "", "", AnyKind, Load::None, Save::None},
        {"rbPrice_Three", "tsPrice", Store::None, "", "", AnyKind, Load::None, Save::None},
        {"cbNoneJobPrice", "tsPrice", Store::None, "", "", AnyKind, Load::None, Save::None},
        {"cbSetQuality", "tsHigh", Store::None, "", "", AnyKind, Load::None, Save::None},
        {"eFaceQuality", "tsHigh", Store::None, "", "", AnyKind, Load::None, Save::None},
    };
    // OptionRows keeps this one result for the program's life.
    return rows;
}

} // namespace

// Maps a kind word to its bit by exact match on the UTF-8 literal. An unmatched or blank word
// gives KindOther, which only the AnyKind rows (255) include, so such a dialog loads and saves
// just the shared rows.
unsigned KindOfWord(const QString& kind) {
    static const struct {
        const char* word;
        Kind kind;
    } words[] = {
        {"出库单", KindOut}, {"入库单", KindIn},   {"结算单", KindSettle},   {"报修单", KindCarFix},
        {"价签", KindPrice}, {"处方", KindRecipe}, {"养护单", KindMediCare},
    };
    for (const auto& entry : words)
        if (kind == QString::fromUtf8(entry.word))
            return entry.kind;
    return KindOther;
}

// Built on the first call and reused afterwards; the returned reference stays valid for the
// program's life.
const QList<OptionRow>& OptionRows() {
    static const QList<OptionRow> rows = makeRows();
    return rows;
}

// Keeps a row when its save step matches and it shares a bit with kind. For example, a KindIn bill
// (2) matches the margin rows (63 & 2 = 2) but not the outbound rows (1 & 2 = 0). Passing AnyKind
// matches every row of the step.
QList<OptionRow> RowsSavedAt(Save step, unsigned kind) {
    QList<OptionRow> found;
    for (const OptionRow& row : OptionRows())
        if (row.save == step && (row.kinds & kind))
            found << row;
    return found;
}

// Uses the same filter on the load step. LoadPrintMode passes AnyKind here to get every print-mode
// row, whatever the kind.
QList<OptionRow> RowsLoadedAt(Load step, unsigned kind) {
    QList<OptionRow> found;
    for (const OptionRow& row : OptionRows())
        if (row.load == step && (row.kinds & kind))
            found << row;
    return found;
}

// Only KindIn with a purchase return, or KindOut with a sales return or a transfer, gives true.
// Every other kind, KindOther included, gives false.
bool TitleFromShortName(unsigned kind, const QString& billTypeName) {
    if (kind == KindIn)
        return billTypeName == QStringLiteral("采购退货单");
    if (kind == KindOut)
        return billTypeName == QStringLiteral("销售退货单") || billTypeName == QStringLiteral("库间调拨单");
    return false;
}

// Tests the same three return and transfer names as TitleFromShortName, but without regard to
// kind. A blank name gives true.
bool SavesOwnBillOptions(const QString& billTypeName) {
    return billTypeName != QStringLiteral("采购退货单") && billTypeName != QStringLiteral("销售退货单") &&
           billTypeName != QStringLiteral("库间调拨单");
}

} // namespace printing
