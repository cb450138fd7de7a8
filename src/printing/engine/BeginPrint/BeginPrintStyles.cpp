/*
 * Fills the print dialog's style list for the current kind and shows or hides the option controls
 * each chosen style uses. PrepareStyleList hides every other kind's list and title, fills the
 * kind's list, restores the remembered choice, seeds blank titles and runs the kind's Apply step;
 * each style change handler reruns that step. Captions, the shown and hidden controls of a style,
 * its tail file and its logo keys come from the printing style helpers. SaveTail and
 * SaveLogoSettings write back what loadTail and LoadLogoSettings read.
 */
#include "printing/engine/BeginPrint/BeginPrint.h"
#include "printing/engine/BeginPrint/DocumentKinds.h"
#include "printing/engine/BeginPrint/PrintStyles.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/EditHistory.h"
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/workstation/Settings.h"
#include "core/workstation/TextFiles.h"
#include "platform/text/Trim.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

namespace bpstyles {

using namespace printing::kinds;

// A [Prn] value of APara.ini; blank when the file is missing.
QString readPrn(const QString& key, const QString& defaultValue) {
    QString value;
    TDBVar::ReadAParaValue("Prn", key, defaultValue, value);
    return value;
}

void writePrn(const QString& key, const QString& value) {
    TDBVar::WriteAParaValue("Prn", key, value);
}

// A "Y"/"N" one-value file; a missing file reads as "N".
bool emdTicked(const QString& key) {
    return TMVars::ReadFirstLine(TMVars::EmdPath(key)) == "Y";
}

// The first line of a one-value file, used for remembered style captions and titles.
QString emdLine(const QString& key) {
    return TMVars::ReadFirstLine(TMVars::EmdPath(key));
}

// The three system switches, in the order OutStyleView takes them.
printing::StyleSwitches styleSwitches() {
    return {isOn(TSysPara.ViewSeller), isOn(TSysPara.ViewTraffic), isOn(TSysPara.RidClientPrize)};
}

// A blank title edit takes each default in turn, each added to its history,
// so the history holds them all and the edit shows the last.
void seedBlankEdit(TComboSMEdit* edit, const QStringList& seeds) {
    // An edit that already holds text is left alone, and its history is not touched.
    if (!text::trim(edit->text()).isEmpty())
        return;
    // With seeds {A, B}, A is set and saved, then B; the history gains both and the edit shows B.
    for (const QString& seed : seeds) {
        edit->setText(seed);
        TDBVar::SaveEditHistory(edit);
    }
}

std::optional<printing::StyleTail> tailOfChosenStyle(const TBeginPrint_F& dialog) {
    const QComboBox* list = dialog.styleList();
    // A kind with no style list has no tail.
    if (!list)
        return std::nullopt;
    return printing::TailOfStyle(dialog.kind(), list->currentText(), TSysPara.OriginWord,
                                 TSysPara.SellerTitle);
}

// The tail tab is offered only for a style that keeps a tail.
void loadTail(TBeginPrint_F& dialog) {
    // The tab is hidden first, so a style without a tail leaves it hidden.
    dialog.setShown("tsTail", false);
    const auto tail = tailOfChosenStyle(dialog);
    if (!tail)
        return;
    dialog.setShown("tsTail", true);
    QString fileText;
    TMVars::ReadTextFile(TMVars::EmdPath(tail->fileKey), fileText);
    dialog.eTail->setPlainText(printing::TailToShow(*tail, fileText));
}

void setAllShown(TBeginPrint_F& dialog, const QStringList& names, bool on) {
    for (const QString& name : names)
        dialog.setShown(name, on);
}

// Shows what the style adds, hides what it takes away, and fills a blank
// signer line with the style's own.
void applyStyleView(TBeginPrint_F& dialog, const printing::StyleView& view) {
    setAllShown(dialog, view.shown, true);
    setAllShown(dialog, view.hidden, false);
    // The signer is filled only when the style names one and the line is blank, so a typed signer
    // survives a style change.
    if (!view.signerDefault.isEmpty() && text::trim(dialog.eOutSignMan->text()).isEmpty())
        dialog.eOutSignMan->setText(view.signerDefault);
}

// Settlement and repair styles with a tail: the tail tab alone, on a
// shorter form.
void showTailOnly(TBeginPrint_F& dialog) {
    dialog.setShown("tsTail", true);
    dialog.setShown("tsPara", false);
    dialog.setShown("tsOther_AccNo", false);
    dialog.PageControl1->setHidden(false);
    // Keeps the width and sets the height to 418 pixels.
    dialog.resize(dialog.width(), 418);
    loadTail(dialog);
}

} // namespace bpstyles

void TBeginPrint_F::PrepareStyleList() {
    const QString k = kind();
    QComboBox* list = styleList();
    TComboSMEdit* title = titleEdit();
    // Only the kind's pair is offered; they all stand in one place.
    const std::pair<QComboBox*, TComboSMEdit*> pairs[] = {
        {eStyleOut, eTitleOut},          {eStyleIn, eTitleIn},       {eStyleSettle, eTitleSettle},
        {eStyleCarFix, eTitleCarFix},    {eStylePrice, eTitlePrice}, {eStyleRecipe, eTitleRecipe},
        {eStyleMediCare, eTitleMediCare}};
    for (const auto& [otherList, otherTitle] : pairs) {
        // Each list and title is shown only if it is the kind's own. When the kind has none, all
        // are hidden and the function returns below.
        otherList->setHidden(otherList != list);
        otherTitle->setHidden(otherTitle != title);
    }
    if (!list)
        return;

    const QStringList captions = printing::StyleCaptions(k, TSysPara.OriginWord, TSysPara.ProductKind);
    list->clear();
    list->addItems(captions);
    // indexOf gives -1 when the remembered caption is missing or no longer offered;
    // PreselectedStyle receives that -1 and picks the index.
    const int restored = captions.indexOf(bpstyles::emdLine(printing::StyleFileKey(k)));
    list->setCurrentIndex(printing::PreselectedStyle(k, restored, isOn(TSysPara.Settle_Vis), ExtraKey));
    // Lets the whole list drop down without scrolling.
    list->setMaxVisibleItems(list->count());

    if (k == bpstyles::outKind) {
        setShown("cbNonePrice", true);
        setShown("cbIsPaperLink", true);
        // ProductKind '1' also brings in the clinic receipt options.
        if (TSysPara.ProductKind == '1')
            ApplyClinicReceiptOptions();
        bpstyles::seedBlankEdit(eTitleOut, printing::TitleSeeds(k));
        bpstyles::seedBlankEdit(eSubTitle, printing::SubTitleSeeds());
        LoadOutStyleTail();
        ApplyOutStyleOptions();
        LoadLogoSettings();
    } else if (k == bpstyles::inKind) {
        setShown("cbNonePrice", true);
        setShown("cbIsPaperLink", true);
        bpstyles::seedBlankEdit(eTitleIn, printing::TitleSeeds(k));
        setShown("tsOther_AccNo", false);
        LoadInStyleTail();
        ApplyInStyleOptions();
    } else if (k == bpstyles::settleKind) {
        // The remembered title is read first, so the seeds apply only when that file is blank.
        eTitleSettle->setText(bpstyles::emdLine("TitleSettle"));
        bpstyles::seedBlankEdit(eTitleSettle, printing::TitleSeeds(k));
        setShown("cbNoneClientTel", true);
        ApplySettleStyle();
        setShown("cbNotPrnClientPrice", true);
        setChecked("cbNotPrnClientPrice", bpstyles::emdTicked("NotPrnClientPrice"));
    } else if (k == bpstyles::carFixKind) {
        eTitleCarFix->setText(bpstyles::emdLine("TitleCarFix"));
        // Offered by the remembered style only: without a file the tick
        // stays hidden though the fallback is a style that prints the fee.
        setShown("cbPrnWorkFee", printing::StylePrintsWorkFee(restored));
        setChecked("cbPrnWorkFee", bpstyles::emdTicked("PrnWorkFee"));
        bpstyles::seedBlankEdit(eTitleCarFix, printing::TitleSeeds(k));
        setShown("tsPara", false);
        setShown("tsOther_AccNo", false);
        ApplyCarFixStyle();
    } else if (k == bpstyles::priceKind) {
        setShown("lTitlePrint", true);
        eMatePriceMan->setText(bpstyles::emdLine("MatePriceMan"));
        const QString priceTitle = bpstyles::emdLine("TitlePrice");
        // An empty remembered price title falls back to the unit's name.
        eTitlePrice->setText(priceTitle.isEmpty() ? TDBVar::state().CurComUnit_Name : priceTitle);
        NEditTitle->setVisible(false);
        setShown("tsPrice", true);
        PageControl1->setCurrentWidget(tsPrice);
        setShown("tsPara", false);
        setShown("tsOther_AccNo", false);
        ApplyPriceStyle();
    } else if (k == bpstyles::recipeKind) {
        // The default, the unit's name followed by a fixed suffix, is used only when the key is
        // missing.
        eTitleRecipe->setText(bpstyles::readPrn("TitleRecipe", TDBVar::state().CurComUnit_Name + "专用处方"));
        ApplyRecipeStyle();
    } else if (k == bpstyles::mediCareKind) {
        eTitleMediCare->setText(bpstyles::readPrn("TitleMediCare", "药品养护记录单"));
        ApplyMediCareStyle();
    }
}

void TBeginPrint_F::eStyleOutChange() {
    // The custom format hides the whole page control, and ApplyOutStyleOptions then returns at
    // once.
    PageControl1->setHidden(eStyleOut->currentText() == "自定义格式");
    LoadOutStyleTail();
    ApplyOutStyleOptions();
    LoadLogoSettings();
}

void TBeginPrint_F::eStyleInChange() {
    LoadInStyleTail();
    ApplyInStyleOptions();
}

void TBeginPrint_F::eStyleSettleChange() {
    ApplySettleStyle();
}

void TBeginPrint_F::eStyleCarFixChange() {
    // Uses the current index, not the remembered one, so choosing a fee style shows the tick.
    setShown("cbPrnWorkFee", printing::StylePrintsWorkFee(eStyleCarFix->currentIndex()));
    ApplyCarFixStyle();
}

void TBeginPrint_F::eStylePriceChange() {
    ApplyPriceStyle();
}

void TBeginPrint_F::eStyleRecipeChange() {
    ApplyRecipeStyle();
}

void TBeginPrint_F::eStyleMediCareChange() {
    ApplyMediCareStyle();
}

void TBeginPrint_F::ApplyOutStyleOptions() {
    // The custom format has no options to offer.
    if (PageControl1->isHidden())
        return;
    const QString style = eStyleOut->currentText();
    setShown("cbLessPaper", printing::OutStyleSavesPaper(style, TSysPara.OriginWord));
    // Everything is reset before the style view applies, so controls shown for the previous style
    // do not stay shown.
    bpstyles::setAllShown(*this, {"cbIsPaperLink", "eReport_Head", "lReport_Head", "gbLogo"}, true);
    bpstyles::setAllShown(*this, printing::HighTabControls(), false);
    bpstyles::setAllShown(*this,
                          {"tsHigh", "tsSign", "cbNoneRealAmt", "cbNoneFlowCode", "cbNotPrnTrafficFee",
                           "cbNotPrnClientPrice", "cbNonePrice"},
                          false);
    const bool grouped = style == "样式三(含大类)";
    bpstyles::setAllShown(*this, {"tsOther_AccNo", "eSubTitle", "lSubTitle"}, grouped);

    bpstyles::applyStyleView(*this,
                             printing::OutStyleView(style, TSysPara.OriginWord, bpstyles::styleSwitches()));
    // tsHigh is shown only when applyStyleView left at least one of its controls shown, which is
    // why this step follows it.
    const QStringList& high = printing::HighTabControls();
    setShown("tsHigh",
             std::any_of(high.begin(), high.end(), [&](const QString& name) { return shown(name); }));

    ApplyClinicReceiptOptions();
    setShown("cbPrn_AgioPrice", style == "样式一");
    // The file key is the name without its "cb": cbPrn_AgioPrice reads Prn_AgioPrice.emd, the same
    // key as its option row.
    for (const QString& name : QStringList{"cbNotPrnClientPrice", "cbNotPrnTrafficFee", "cbPrn_AgioPrice"})
        if (shown(name))
            setChecked(name, bpstyles::emdTicked(name.mid(2)));
}

void TBeginPrint_F::ApplyInStyleOptions() {
    const QString style = eStyleIn->currentText();
    setShown("gbLogo", false);
    setShown("cbNonePrice", true);
    setShown("cbIsPaperLink", true);
    setShown("cbLessPaper", printing::InStyleSavesPaper(style));
    bpstyles::setAllShown(*this, {"tsHigh", "tsInHigh", "tsSign"}, false);
    bpstyles::setAllShown(*this, printing::InHighTabControls(), false);
    bpstyles::applyStyleView(*this, printing::InStyleView(style));
}

void TBeginPrint_F::ApplySettleStyle() {
    setShown("gbLogo", false);
    if (eStyleSettle->currentIndex() >= 0)
        bpstyles::showTailOnly(*this);
}

void TBeginPrint_F::ApplyCarFixStyle() {
    setShown("gbLogo", false);
    const int index = eStyleCarFix->currentIndex();
    // Indexes 0 to 2 show the tail tab alone, and index 3 hides all three tabs. Any other index,
    // -1 included, leaves the tabs as they are.
    if (index >= 0 && index <= 2)
        bpstyles::showTailOnly(*this);
    else if (index == 3)
        bpstyles::setAllShown(*this, {"tsTail", "tsPara", "tsOther_AccNo"}, false);
}

void TBeginPrint_F::ApplyPriceStyle() {
    setShown("gbLogo", false);
    setShown("tsHigh", false);
    const QString style = eStylePrice->currentText();
    // The size group is offered only for the two colour-print styles.
    setShown("gbPriceSize", style == "成批彩打" || style == "彩打(含通用名)");
}

void TBeginPrint_F::ApplyRecipeStyle() {
    const QString style = eStyleRecipe->currentText();
    // These three recipe styles take a diagnosis; the others hide its edit and label.
    const bool diagnosed =
        style == "样式三(门诊病历)" || style == "样式四(处方笺)" || style == "样式五(注射单)";
    bpstyles::setAllShown(*this, {"eDiagnosis", "lDiagnosis"}, diagnosed);
    bpstyles::setAllShown(*this, {"cbNonePrice", "gbLogo"}, true);
    bpstyles::setAllShown(*this,
                          {"cbIsPaperLink", "cbLessPaper", "tsTail", "tsPrice", "tsOther_AccNo", "tsHigh",
                           "tsInHigh", "cbConcludeNull", "cbOpenAsArriveDate", "cbViewVerifyDate",
                           "cbViewInStorePos"},
                          false);
}

void TBeginPrint_F::ApplyMediCareStyle() {
    // The drug-care record prints from its style and title alone.
    PageControl1->setHidden(true);
    NSelfRpt->setVisible(false);
    setShown("cbNonePrice", false);
}

void TBeginPrint_F::ApplyClinicReceiptOptions() {
    // lMediBarNo serves as the flag: it is hidden first and shown only for the clinic receipt
    // style, and the receipt controls below follow it.
    setShown("lMediBarNo", false);
    if (eStyleOut->currentText() == "门诊收费专用收据(套打)") {
        setShown("lMediBarNo", true);
        const QString barNo =
            TMVars::QueryScalarText("select Para_Name from sPaEx where Para_ID='MaxMediFeeBarNo' ");
        // A blank query result falls back to the fixed number.
        eMediBarNo->setText(barNo.isEmpty() ? QStringLiteral("20080354659351") : barNo);
        // Only the value "2" selects the second position; anything else, blank included, selects
        // the first.
        const bool second =
            TMVars::QueryScalarText("select Para_Name from sPaEx where Para_ID='DoorFeePrnPos' ") == "2";
        (second ? rbDoorFeePrnPos2 : rbDoorFeePrnPos1)->setChecked(true);
    }
    bpstyles::setAllShown(*this, {"eMediBarNo", "gbDoorFeePrnPos", "cbNotPrnMateMemo", "gbMediRecipt"},
                          shown("lMediBarNo"));
}

void TBeginPrint_F::LoadOutStyleTail() {
    bpstyles::loadTail(*this);
}

void TBeginPrint_F::LoadInStyleTail() {
    bpstyles::loadTail(*this);
}

void TBeginPrint_F::SaveTail() {
    const auto tail = bpstyles::tailOfChosenStyle(*this);
    if (!tail)
        return;
    // The file ends with a line break, which loading takes off again.
    TMVars::WriteLineToFile(eTail->toPlainText(), TMVars::EmdPath(tail->fileKey));
}

void TBeginPrint_F::LoadLogoSettings() {
    const int index = eStyleOut->currentIndex();
    // Logo settings exist only for outbound styles, and only when one is chosen.
    if (kind() != bpstyles::outKind || index < 0)
        return;
    // Keys follow the style index, so each outbound style keeps its own logo.
    const printing::LogoKeys keys = printing::LogoKeysOf(index);
    eRptLogoPath->setText(bpstyles::readPrn(keys.path, ""));
    // A missing parent key reads as "0", which means the page header.
    const bool header = bpstyles::readPrn(keys.parent, "0") == "0";
    (header ? rbPageHead : rbPageFoot)->setChecked(true);
    eImgLeftMargin->setText(bpstyles::readPrn(keys.left, "0"));
    eImgTopMargin->setText(bpstyles::readPrn(keys.top, "0"));
}

void TBeginPrint_F::SaveLogoSettings() {
    // The settings belong to the outbound styles: other kinds keep none, even
    // where they show the logo group.
    const int index = eStyleOut->currentIndex();
    if (kind() != bpstyles::outKind || index < 0)
        return;
    const printing::LogoKeys keys = printing::LogoKeysOf(index);
    bpstyles::writePrn(keys.path, eRptLogoPath->text());
    // The header is written as "0" and the footer as "1", the values LoadLogoSettings reads back.
    bpstyles::writePrn(keys.parent, rbPageHead->isChecked() ? "0" : "1");
    bpstyles::writePrn(keys.left, eImgLeftMargin->text());
    bpstyles::writePrn(keys.top, eImgTopMargin->text());
}
