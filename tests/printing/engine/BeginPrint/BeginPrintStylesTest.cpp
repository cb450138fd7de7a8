/*
 * Drives the print-entry dialog TBeginPrint_F through each document kind's style list and checks
 * what it offers and shows. This covers which style combo and title edit appear, which option
 * controls and tabs a chosen style reveals, how tail text and logo settings are read from and
 * saved to workstation files, and how the clinic receipt reads system parameters from a database.
 * Each case builds a Station first, which sets the global system parameters and a temporary
 * workstation folder, and only then constructs the dialog, so preparation reads that state.
 * prepare must come before choose, because choose looks up captions in the list that
 * PrepareStyleList fills.
 */
#include "printing/engine/BeginPrint/BeginPrint.h"
#include "printing/engine/BeginPrint/PrintStyles.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"

#include "support/ScriptedMessages.h"
#include "support/TempDatabase.h"
#include "support/TempWorkstation.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace beginprintstyles_test {

// Set as the current unit's name; the price-tag case expects it as the title, and the prescription
// title expected in the preparation test begins with it.
const QString unitName = QStringLiteral("康泰药房");

// A workstation of product kind 1 whose maker word is "产 地", with an
// APara.ini unless told otherwise.
struct Station {
    // Only these global TSysPara fields are assigned here, so a test that depends on another
    // field, such as ViewSeller or Settle_Vis, sets it after constructing the Station.
    explicit Station(bool withAPara = true, QChar productKind = '1') {
        TSysPara.OriginWord = "产 地";
        TSysPara.ProductKind = productKind;
        TSysPara.SellerTitle = "业务员";
        TDBVar::state().CurComUnit_Name = unitName;
        // Only the file's presence with a [Prn] section matters: without it the prescription title
        // stays empty, and logo settings are neither read nor written.
        if (withAPara)
            ws.write("APara.ini", "[Prn]\n");
    }
    // The folder the dialog reads its .emd and .ini files from; tests write inputs into it before
    // building the dialog and read results back after.
    TempWorkstation ws;
};

// The dialog prepared as the print entry does it up to the style list, which
// starts with the tail and price-tag tabs hidden.
void prepare(TBeginPrint_F& dialog, const QString& kind, const QString& extraKey = {}) {
    // The kind word selects which style combo and title edit preparation uses; an unrecognised
    // word, as in the unknown-word case, leaves every style list hidden.
    dialog.eType->setText(kind);
    dialog.ExtraKey = extraKey;
    // The tabs are hidden before the list is prepared, so a tab the tests see as shown was shown
    // again by the chosen style.
    dialog.setShown("tsTail", false);
    dialog.setShown("tsPrice", false);
    // Fills the kind's style list, picks the remembered or default style, and seeds titles and
    // their history files, which the tests then read back.
    dialog.PrepareStyleList();
}

// A user's choice of a style.
void choose(TBeginPrint_F& dialog, const QString& caption) {
    // Style lists are reached through styleList(), so the same helper serves every kind.
    QComboBox* list = dialog.styleList();
    const int at = list->findText(caption);
    // findText gives -1 for a caption the list does not offer; the assertion ends only this
    // helper, and the caption is printed to show which one was missing.
    ASSERT_GE(at, 0) << caption.toStdString();
    list->setCurrentIndex(at);
    // setCurrentIndex alone does not emit activated in Qt, so the signal is emitted by hand to run
    // the dialog's style-change handling as a user's pick would.
    emit list->activated(at);
}

// Returns the subset of the given names the dialog reports as shown; comparing sets makes order
// and repeats irrelevant.
QSet<QString> shownOf(const TBeginPrint_F& dialog, const QStringList& names) {
    QSet<QString> shown;
    for (const QString& name : names)
        if (dialog.shown(name))
            shown << name;
    return shown;
}

QSet<QString> words(const char* text) {
    // Empty parts are skipped, so doubled spaces from concatenating case strings add nothing; for
    // example, "a  b" gives {a, b}.
    const QStringList list = QString::fromUtf8(text).split(' ', Qt::SkipEmptyParts);
    return {list.begin(), list.end()};
}

// The tab pages whose visibility the preparation tests compare as a whole.
const QStringList allTabs{"tsPara",  "tsTail", "tsPageMargin", "tsOther_AccNo",
                          "tsPrice", "tsHigh", "tsInHigh",     "tsSign"};

// Each case prepares one kind from given files and checks the chosen style, list size, title,
// history file and tabs. The price-tag case expects a remembered 样式一 to give way to 成批彩打, and the
// outbound-remembered case expects the remembered title to be appended after the defaults in its
// history file rather than shown.
TEST(BeginPrintStyles, PreparingOffersTheKindsStylesAndTitle) {
    const struct {
        const char* name;
        const char* kind;
        QList<std::pair<QString, QByteArray>> files;
        bool withAPara;
        const char* chosen;
        int count;
        const char* title;
        const char* history; // file and contents, "" for none to check
        const char* tabs;    // the tabs shown
    } cases[] = {
        {"outbound without files",
         "出库单",
         {},
         true,
         "样式二(含产 地)",
         35,
         "出库清单",
         "TitleOut.emd=出库清单\n送货清单\n",
         "tsPara tsTail tsPageMargin tsHigh"},
        {"outbound remembered",
         "出库单",
         {{"StyleOut.emd", "发货凭证\n"}, {"TitleOut.emd", "我的清单\n"}},
         true,
         "发货凭证",
         35,
         "出库清单",
         "TitleOut.emd=出库清单\n送货清单\n我的清单\n",
         "tsPara tsPageMargin tsHigh"},
        {"inbound without files",
         "入库单",
         {},
         true,
         "样式一",
         14,
         "进货清单",
         "TitleIn.emd=进货清单\n入库清单\n",
         "tsPara tsPageMargin"},
        {"settlement",
         "结算单",
         {{"TitleSettle.emd", "结算清单\n"}},
         true,
         "样式二",
         4,
         "结算清单",
         "",
         "tsTail tsPageMargin tsHigh"},
        {"repair order",
         "报修单",
         {},
         true,
         "样式二(维修委托书)",
         4,
         "外出委托施工单",
         "TitleCarFix.emd=外出委托施工单\n(机动车维修委托书)\n维修委托书\n报修单\n",
         "tsTail tsPageMargin tsHigh"},
        {"price tag remembered as 样式一",
         "价签",
         {{"StylePrice.emd", "样式一\n"}},
         true,
         "成批彩打",
         4,
         "康泰药房",
         "",
         "tsPageMargin tsPrice"},
        {"prescription", "处方", {}, true, "样式一", 6, "康泰药房专用处方", "", "tsPara tsPageMargin"},
        {"prescription without APara.ini", "处方", {}, false, "样式一", 6, "", "", "tsPara tsPageMargin"},
        {"drug care",
         "养护单",
         {{"StyleMediCare.emd", "样式三(自动换行)\n"}},
         true,
         "样式三(自动换行)",
         3,
         "药品养护记录单",
         "",
         "tsPara tsPageMargin tsOther_AccNo tsHigh"},
    };
    // A fresh Station per case keeps one case's files and parameters from reaching the next.
    for (const auto& c : cases) {
        Station station(c.withAPara);
        for (const auto& [file, contents] : c.files)
            station.ws.write(file, contents);
        TBeginPrint_F dialog;
        prepare(dialog, QString::fromUtf8(c.kind));
        QComboBox* list = dialog.styleList();
        ASSERT_TRUE(list) << c.name;
        EXPECT_EQ(list->currentText(), QString::fromUtf8(c.chosen)) << c.name;
        // The list's item count must equal maxVisibleItems, so the whole list shows without
        // scrolling; outbound offers 35 entries and inbound 14.
        EXPECT_EQ(list->count(), c.count) << c.name;
        EXPECT_EQ(list->maxVisibleItems(), c.count) << c.name;
        EXPECT_EQ(dialog.titleEdit()->text(), QString::fromUtf8(c.title)) << c.name;
        // Only the kind's own pair is offered.
        for (QComboBox* other : dialog.findChildren<QComboBox*>(QRegularExpression("^eStyle")))
            EXPECT_EQ(other->isHidden(), other != list) << c.name << " " << other->objectName().toStdString();
        for (auto* other : dialog.findChildren<TComboSMEdit*>(QRegularExpression("^eTitle")))
            EXPECT_EQ(other->isHidden(), other != dialog.titleEdit())
                << c.name << " " << other->objectName().toStdString();
        // Tests the first character, so an empty history string skips the file check.
        if (*c.history) {
            // The history string is "file=contents"; for example, "TitleOut.emd=出库清单\n送货清单\n"
            // gives the file TitleOut.emd and two expected lines.
            const QStringList history = QString::fromUtf8(c.history).split('=');
            EXPECT_EQ(QString::fromUtf8(station.ws.read(history[0])), history[1]) << c.name;
        }
        EXPECT_EQ(shownOf(dialog, allTabs), words(c.tabs)) << c.name;
    }
}

// Each scope has its own Station and dialog, so files and widgets are discarded between sections.
TEST(BeginPrintStyles, PreparingByKind) {
    {
        SCOPED_TRACE("an unknown word offers no style list");
        Station station;
        TBeginPrint_F dialog;
        prepare(dialog, "盘点单");
        for (QComboBox* list : dialog.findChildren<QComboBox*>(QRegularExpression("^eStyle")))
            EXPECT_TRUE(list->isHidden()) << list->objectName().toStdString();
    }
    {
        SCOPED_TRACE("outbound subtitle seeded");
        Station station;
        TBeginPrint_F dialog;
        prepare(dialog, "出库单");
        // Outbound seeds the subtitle with the first default and writes both defaults, one per
        // line, into SubTitle.emd.
        EXPECT_EQ(dialog.eSubTitle->text(), "零（部）件供应单");
        EXPECT_EQ(station.ws.read("SubTitle.emd"), "零（部）件供应单\n主轴部件供应单\n");
    }
    {
        SCOPED_TRACE("price tag");
        Station station;
        // The price tag fills its title and mate edits from the first line of these files.
        station.ws.write("MatePriceMan.emd", "王五\n");
        station.ws.write("TitlePrice.emd", "价签标题\n");
        TBeginPrint_F dialog;
        prepare(dialog, "价签");
        EXPECT_EQ(dialog.eTitlePrice->text(), "价签标题");
        EXPECT_EQ(dialog.eMatePriceMan->text(), "王五");
        EXPECT_TRUE(dialog.shown("lTitlePrint"));
        EXPECT_FALSE(dialog.NEditTitle->isVisible());
        // The price tag opens on its own tab, and its size group shows until a style such as 样式一
        // is chosen.
        EXPECT_EQ(dialog.PageControl1->currentWidget(), dialog.tsPrice);
        EXPECT_TRUE(dialog.shown("gbPriceSize"));
        EXPECT_FALSE(dialog.shown("gbLogo"));
        choose(dialog, "样式一");
        EXPECT_FALSE(dialog.shown("gbPriceSize"));
    }
    {
        SCOPED_TRACE("repair order: the labour fee by the remembered style");
        // The labour-fee tick is offered only when the remembered style is 样式三(机动车维修委托书). In all
        // three cases it is ticked from PrnWorkFee.emd and the dialog height is 418.
        const struct {
            const char* remembered; // nullptr: no file
            bool offered;
        } cases[] = {{nullptr, false}, {"样式三(机动车维修委托书)", true}, {"样式一(报修单)", false}};
        for (const auto& c : cases) {
            Station station;
            station.ws.write("PrnWorkFee.emd", "Y\n");
            if (c.remembered)
                station.ws.write("StyleCarFix.emd", QByteArray(c.remembered) + '\n');
            TBeginPrint_F dialog;
            prepare(dialog, "报修单");
            EXPECT_EQ(dialog.shown("cbPrnWorkFee"), c.offered) << (c.remembered ? c.remembered : "no file");
            EXPECT_TRUE(dialog.checked("cbPrnWorkFee"));
            EXPECT_EQ(dialog.height(), 418);
        }
        // Without a remembered style, picking the labour-fee style shows the tick, and picking
        // 外出委托施工单 hides it again, leaving only the margin and high tabs.
        Station station;
        TBeginPrint_F dialog;
        prepare(dialog, "报修单");
        choose(dialog, "样式三(机动车维修委托书)");
        EXPECT_TRUE(dialog.shown("cbPrnWorkFee"));
        choose(dialog, "外出委托施工单");
        EXPECT_FALSE(dialog.shown("cbPrnWorkFee"));
        EXPECT_EQ(shownOf(dialog, allTabs), words("tsPageMargin tsHigh"));
    }
    {
        SCOPED_TRACE("settlement: client type and the rebate tick");
        Station station;
        // With Settle_Vis "Y" and the extra key 政府, preparation picks 样式(政府) over the remembered
        // 样式一 and shows the client-type ticks.
        TSysPara.Settle_Vis = "Y";
        station.ws.write("StyleSettle.emd", "样式一\n");
        station.ws.write("NotPrnClientPrice.emd", "Y\n");
        TBeginPrint_F dialog;
        prepare(dialog, "结算单", "政府");
        EXPECT_EQ(dialog.eStyleSettle->currentText(), "样式(政府)");
        EXPECT_TRUE(dialog.shown("cbNoneClientTel"));
        EXPECT_TRUE(dialog.shown("cbNotPrnClientPrice"));
        EXPECT_TRUE(dialog.checked("cbNotPrnClientPrice"));
        // The tail starts as the default text TailOfStyle gives for this kind and style.
        EXPECT_EQ(dialog.eTail->toPlainText(),
                  printing::TailOfStyle("结算单", "样式(政府)", "", "")->defaultText);
    }
    {
        // The diagnosis edit and its label show only once 样式四(处方笺) is chosen.
        SCOPED_TRACE("prescription: the diagnosis by style");
        Station station;
        TBeginPrint_F dialog;
        prepare(dialog, "处方");
        EXPECT_FALSE(dialog.shown("eDiagnosis"));
        EXPECT_TRUE(dialog.shown("gbLogo"));
        EXPECT_TRUE(dialog.shown("cbNonePrice"));
        EXPECT_FALSE(dialog.shown("cbIsPaperLink"));
        choose(dialog, "样式四(处方笺)");
        EXPECT_TRUE(dialog.shown("eDiagnosis"));
        EXPECT_TRUE(dialog.shown("lDiagnosis"));
    }
    {
        // Drug care hides the whole page control and the price tick.
        SCOPED_TRACE("drug care prints from style and title alone");
        Station station;
        TBeginPrint_F dialog;
        prepare(dialog, "养护单");
        EXPECT_TRUE(dialog.PageControl1->isHidden());
        EXPECT_FALSE(dialog.NSelfRpt->isVisible());
        EXPECT_FALSE(dialog.shown("cbNonePrice"));
    }
}

// The option controls an outbound style may show or hide.
const QStringList outWatched =
    printing::HighTabControls() +
    QStringList{
        "cbNonePrice",   "cbNoneRealAmt", "cbNoneFlowCode", "cbNotPrnTrafficFee", "cbNotPrnClientPrice",
        "cbIsPaperLink", "eReport_Head",  "lReport_Head",   "cbLessPaper",        "cbPrn_AgioPrice",
        "gbLogo",        "eSubTitle",     "lSubTitle",      "gbMediRecipt",       "tsHigh",
        "tsSign",        "tsTail",        "tsOther_AccNo"};

TEST(BeginPrintStyles, OutboundStyleShowsItsOptions) {
    // The trailing space lets the common names be joined with each style's own names.
    const char* const common = "cbIsPaperLink eReport_Head lReport_Head gbLogo ";
    const char* const signer = "保管：             复核员：              提货人：";
    const struct {
        const char* style;
        // The off cases show which controls the switches govern: 样式七 and 样式二十 lose the traffic and
        // client-price ticks, and 样式二十一 loses cbHideRptSeller.
        bool switchesOn; // ViewSeller, ViewTraffic, RidClientPrize
        std::string shown;
        const char* signerLine; // from a blank one; "" leaves it blank
    } cases[] = {
        {"样式一", true,
         common +
             std::string("cbLessPaper cbPrn_AgioPrice cbNotPrnTrafficFee cbNotPrnClientPrice cbNonePrice"),
         ""},
        {"样式二(含产 地)", true, common + std::string("cbLessPaper cbNotPrnTel tsHigh tsTail"), ""},
        {"样式二(含空白线)", true, common + std::string("cbLessPaper cbNotPrnTel tsHigh tsTail"), ""},
        {"样式十八(同二)", true, common + std::string("cbLessPaper cbNotPrnTel tsHigh tsTail"), ""},
        {"样式三(含大类)", true, common + std::string("tsOther_AccNo eSubTitle lSubTitle"), ""},
        {"样式四(出库小票)", true, common + std::string("cbBigRptFont tsHigh"), ""},
        {"样式五(含欠款)", true,
         common + std::string("cbLessPaper cbViewWareNo cbViewClientAddrTel tsHigh tsTail"), ""},
        {"样式六(销售出库单)", true,
         common + std::string("cbViewAsShouHuo cbPrn279 cbViewStorePos cbHideRptSeller tsSign cbSetQuality "
                              "eFaceQuality cbViewOutGenName cbViewOutReagentType tsHigh tsTail"),
         signer},
        {"样式十六(财务)", false,
         common + std::string("cbViewAsShouHuo cbPrn279 cbViewStorePos tsSign cbSetQuality eFaceQuality "
                              "cbViewOutGenName cbViewOutReagentType tsHigh tsTail"),
         signer},
        {"样式八(含批号)", true, common + std::string("cbHideRptAuthorizeNo cbHideRptRemark tsHigh"), ""},
        {"样式九(含有效期)", true, common + std::string("cbHideAuditor cbViewInvoice tsHigh"), ""},
        {"样式十(含批号、零售价)", true,
         common +
             std::string(
                 "cbNotPrnNo cbHideRptFaceQuali cbInRptRealSaleAmt lRptSaleTaxRate eRptSaleTaxRate tsHigh"),
         ""},
        {"样式十五(销售单)", true,
         common +
             std::string("cbInRptRealSaleAmt cbViewReceiveMan lRptSaleTaxRate eRptSaleTaxRate cbNotPrnTel "
                         "cbNotPrnAddr tsHigh tsTail"),
         ""},
        {"样式二十(有效期)", true,
         "gbLogo cbNotPrnTrafficFee cbNotPrnClientPrice cbNonePrice cbNotPrnTel cbViewWareNo tsHigh tsTail",
         ""},
        {"样式二十(有效期)", false, "gbLogo cbNonePrice cbNotPrnTel cbViewWareNo tsHigh tsTail", ""},
        {"样式二十一(提货人)", true,
         common + std::string("cbHandleManSign cbViewOutBar_No cbPrnA4 cbHideRptSeller tsHigh tsTail"), ""},
        {"样式二十一(提货人)", false,
         common + std::string("cbHandleManSign cbViewOutBar_No cbPrnA4 tsHigh tsTail"), ""},
        {"发货凭证", true, common + std::string("cbNonePrice cbPrn279 cbBigRptFont tsHigh"), ""},
        {"发货单(含税)", true,
         common + std::string("cbNoneRealAmt cbNoneFlowCode cbNotPrnNo cbNotPrnTel cbNotPrnAddr cbPrnComAddr "
                              "cbBigRptFont cbWareNoToAcc tsHigh tsTail"),
         ""},
        {"样式七(货运方式)", true, common + std::string("cbNotPrnTrafficFee cbNotPrnClientPrice cbNonePrice"),
         ""},
        {"样式七(货运方式)", false, common + std::string("cbNonePrice"), ""},
        {"门诊收费专用收据(套打)", false, common + std::string("cbNonePrice gbMediRecipt"), ""},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(c.style) + (c.switchesOn ? " switches on" : " switches off");
        Station station;
        // All three switches share one value per case, so each style is checked with all of them
        // on or all off.
        const QString on = c.switchesOn ? "Y" : "N";
        TSysPara.ViewSeller = on;
        TSysPara.ViewTraffic = on;
        TSysPara.RidClientPrize = on;
        // A style that shows the agio tick takes it from its file, which
        // ticks neither of the others.
        station.ws.write("NotPrnTrafficFee.emd", "Y\n");
        TBeginPrint_F dialog;
        prepare(dialog, "出库单");
        // Each style starts from the one the dialog opened with, whose view
        // it replaces.
        choose(dialog, "样式六(销售出库单)");
        // Cleared so that only a style that fills a signer line, 样式六 or 样式十六 here, leaves text;
        // the others expect it to stay blank.
        dialog.eOutSignMan->clear();
        choose(dialog, QString::fromUtf8(c.style));
        EXPECT_EQ(shownOf(dialog, outWatched), words(c.shown.c_str())) << name;
        EXPECT_EQ(dialog.eOutSignMan->text(), QString::fromUtf8(c.signerLine)) << name;
        // A shown tick reads its file: the agio tick's is missing, so the
        // form's default tick goes.
        if (dialog.shown("cbNotPrnTrafficFee")) {
            EXPECT_TRUE(dialog.checked("cbNotPrnTrafficFee")) << name;
        }
        if (dialog.shown("cbPrn_AgioPrice")) {
            EXPECT_FALSE(dialog.checked("cbPrn_AgioPrice")) << name;
        }
    }
}

// One dialog is carried through several choices, so each check depends on the choices before it.
TEST(BeginPrintStyles, OutboundSignerLineAndCustomFormat) {
    Station station;
    TBeginPrint_F dialog;
    prepare(dialog, "出库单");
    // A signer line of blanks counts as blank; a typed one stays.
    dialog.eOutSignMan->setText("   ");
    // Three blanks count as blank, so 样式十六 fills its default signer line.
    choose(dialog, "样式十六(财务)");
    EXPECT_EQ(dialog.eOutSignMan->text(), "保管：             复核员：              提货人：");
    // A typed line is kept when another signer style is chosen.
    dialog.eOutSignMan->setText("张三");
    choose(dialog, "样式六(销售出库单)");
    EXPECT_EQ(dialog.eOutSignMan->text(), "张三");

    // The custom format hides the page control and sits at index 34, the last of the 35 outbound
    // entries.
    choose(dialog, "自定义格式");
    EXPECT_TRUE(dialog.PageControl1->isHidden());
    EXPECT_EQ(dialog.eStyleOut->currentIndex(), 34);
    // Going back to 样式一 shows the page control again with its agio tick, but not the high tab.
    choose(dialog, "样式一");
    EXPECT_FALSE(dialog.PageControl1->isHidden());
    EXPECT_TRUE(dialog.shown("cbPrn_AgioPrice"));
    EXPECT_FALSE(dialog.shown("tsHigh"));
}

// Same pattern as the outbound test: start on 样式十一, which shows the sign tab and fills the inbound
// signer line, then clear the line and switch, so only 样式十一 expects a signer line.
TEST(BeginPrintStyles, InboundStyleShowsItsOptions) {
    const char* const inSigner =
        "验收员：               保管员：               业务员：               财务：";
    // Inbound high-tab controls plus the shared tabs and ticks a style may show or hide.
    const QStringList watched =
        printing::InHighTabControls() + QStringList{"tsInHigh",    "tsSign",      "tsHigh", "cbIsPaperLink",
                                                    "cbLessPaper", "cbNonePrice", "gbLogo", "tsTail"};
    const struct {
        const char* style;
        const char* shown;
        const char* signerLine;
    } cases[] = {
        {"样式一", "cbIsPaperLink cbNonePrice", ""},
        {"样式三(入库通知单)", "tsInHigh cbViewInStorePos cbConcludeNull cbNonePrice", ""},
        {"入库调价单", "tsInHigh cbViewInStorePos cbConcludeNull cbNonePrice tsTail", ""},
        {"样式十一(零散数)",
         "tsInHigh tsSign cbViewInStorePos cbConcludeNull cbOpenAsArriveDate cbViewVerifyDate cbViewGenName "
         "cbViewComeNum cbViewInCreateDate cbViewOKNum cbNonePrice tsTail",
         inSigner},
        {"样式六(零售价)", "cbIsPaperLink cbLessPaper cbNonePrice", ""},
        {"样式五(页小计)", "cbIsPaperLink cbNonePrice tsTail", ""},
    };
    for (const auto& c : cases) {
        Station station;
        TBeginPrint_F dialog;
        prepare(dialog, "入库单");
        choose(dialog, "样式十一(零散数)");
        dialog.eOutSignMan->clear();
        choose(dialog, QString::fromUtf8(c.style));
        EXPECT_EQ(shownOf(dialog, watched), words(c.shown)) << c.style;
        EXPECT_EQ(dialog.eOutSignMan->text(), QString::fromUtf8(c.signerLine)) << c.style;
    }
}

// A missing or empty tail file gives the style's default text. A blank-only file is kept for
// outbound but replaced by the default for inbound 页小计, settlements and repairs. A final line
// ending is dropped, while inner spaces stay. The older file's bytes, ending in \r\n, are expected
// to decode to the case's text without the line ending.
TEST(BeginPrintStyles, TailsLoadWithTheirDefaultAndSaveWhole) {
    const struct {
        const char* name;
        const char* kind;
        const char* style;
        const char* file;
        const char* contents; // nullptr: no file
        const char* shown;
    } cases[] = {
        {"missing", "出库单", "样式十七(消费单)", "StyleOutTailXFD.emd", nullptr, "地址:\n预约电话:"},
        {"empty", "出库单", "样式二(含产 地)", "StyleOut2Tail.emd", "",
         "注：白联为存根联，红联为客户联，黄联为提货联，蓝联为记账联"},
        {"blanks kept outbound", "出库单", "样式二(含产 地)", "StyleOut2Tail.emd", "  \n", "  "},
        {"blanks empty for inbound 页小计", "入库单", "样式五(页小计)", "StyleInZHHETail.emd", " \n\n",
         "单据说明（白色联：财务  红色联：业务员  黄色联：供应商留存  蓝色联：仓库）"},
        {"blanks empty for settlements", "结算单", "样式一", "Style1Tail.emd", "   \n",
         "纯正配件、专业维修、上门服务、免费救援。              ***欢迎您再次光临***"},
        {"blanks empty for repairs", "报修单", "样式一(报修单)", "StyleFix1.emd", " \n",
         "郑重提示：车中贵重物品请在交车前拿走，如有遗失，概不负责！"},
        {"as read", "出库单", "样式十三(销售送货单)", "StyleOutTailXSSHD.emd", "第一行\n  第二行\n",
         "第一行\n  第二行"},
        {"older files in GBK", "出库单", "样式五(含欠款)", "StyleOutTailOwnAmt.emd", "\xc7\xb7\xbf\xee\r\n",
         "欠款"},
    };
    for (const auto& c : cases) {
        Station station;
        if (c.contents)
            station.ws.write(c.file, c.contents);
        TBeginPrint_F dialog;
        prepare(dialog, QString::fromUtf8(c.kind));
        choose(dialog, QString::fromUtf8(c.style));
        EXPECT_TRUE(dialog.shown("tsTail")) << c.name;
        EXPECT_EQ(dialog.eTail->toPlainText(), QString::fromUtf8(c.shown)) << c.name;
    }

    Station station;
    TBeginPrint_F dialog;
    prepare(dialog, "出库单");
    // The text ends in a newline and has an empty line and padded spaces, to show that saving
    // keeps it whole.
    const QString edited = "第一行\n\n  第三行  \n";
    // The tail goes to the file of the style chosen when saving.
    choose(dialog, "样式十五(销售单)");
    dialog.eTail->setPlainText(edited);
    dialog.SaveTail();
    // The file holds the text plus one more newline, and loading drops one, so the round trip
    // below gives back the edited text exactly.
    EXPECT_EQ(QString::fromUtf8(station.ws.read("StyleOutTailSaleList.emd")), edited + "\n");
    // The style the dialog opened with gets no tail file, because only the style chosen at save
    // time is written.
    EXPECT_FALSE(QFile::exists(station.ws.path("StyleOut2Tail.emd")));
    // A style without a tail writes nothing.
    const QStringList before = QDir(station.ws.folder()).entryList(QDir::Files);
    choose(dialog, "样式一");
    EXPECT_FALSE(dialog.shown("tsTail"));
    dialog.SaveTail();
    EXPECT_EQ(QDir(station.ws.folder()).entryList(QDir::Files), before);

    // A second dialog reads the saved file back into the tail.
    TBeginPrint_F again;
    prepare(again, "出库单");
    choose(again, "样式十五(销售单)");
    EXPECT_EQ(again.eTail->toPlainText(), edited);
}

// Logo keys carry a style-index suffix. The opening style reads suffix 1, so it shows maker.png,
// and ImgLogoParent 0 gives page head. After the custom format, product kind 1 reads suffix 34,
// where parent 1 gives footer, left is 7 and the missing top reads as 0. Kind 2 reads suffix 33,
// where the missing parent reads as head, left is 0 and top is -2.
TEST(BeginPrintStyles, LogoSettingsFollowTheStyleIndex) {
    const struct {
        QChar productKind;
        const char* path;
        bool footer;
    } cases[] = {{'1', "custom34.png", true}, {'2', "custom33.png", false}};
    for (const auto& c : cases) {
        Station station(true, c.productKind);
        station.ws.write("APara.ini",
                         "[Prn]\nRptLogoPath34=custom34.png\nImgLogoParent34=1\nImgLeftMargin34=7\n"
                         "RptLogoPath33=custom33.png\nImgTopMargin33=-2\n"
                         "RptLogoPath1=maker.png\nImgLogoParent1=0\n");
        TBeginPrint_F dialog;
        prepare(dialog, "出库单");
        EXPECT_EQ(dialog.eRptLogoPath->text(), "maker.png");
        EXPECT_TRUE(dialog.rbPageHead->isChecked());
        choose(dialog, "自定义格式");
        const QString kind = QString("product kind ") + c.productKind;
        EXPECT_EQ(dialog.eRptLogoPath->text(), c.path) << kind.toStdString();
        EXPECT_EQ(dialog.rbPageFoot->isChecked(), c.footer) << kind.toStdString();
        EXPECT_EQ(dialog.eImgLeftMargin->text(), c.productKind == '1' ? "7" : "0") << kind.toStdString();
        EXPECT_EQ(dialog.eImgTopMargin->text(), c.productKind == '1' ? "0" : "-2") << kind.toStdString();

        // Saving writes the edited margin and the chosen position as ImgLogoParent 0 under the
        // same suffix, with the path unchanged.
        dialog.eImgLeftMargin->setText("12");
        dialog.rbPageHead->setChecked(true);
        dialog.SaveLogoSettings();
        const QString ini = QString::fromUtf8(station.ws.read("APara.ini"));
        const QString i = c.productKind == '1' ? "34" : "33";
        EXPECT_TRUE(ini.contains("ImgLeftMargin" + i + "=12")) << ini.toStdString();
        EXPECT_TRUE(ini.contains("ImgLogoParent" + i + "=0")) << ini.toStdString();
        EXPECT_TRUE(ini.contains("RptLogoPath" + i + "=" + c.path)) << ini.toStdString();
    }
    {
        // Without APara.ini, the footer is checked and the margin is empty, and saving does not
        // create the file.
        SCOPED_TRACE("without APara.ini the position reads as footer and nothing is written");
        Station station(false);
        TBeginPrint_F dialog;
        prepare(dialog, "出库单");
        EXPECT_TRUE(dialog.rbPageFoot->isChecked());
        EXPECT_EQ(dialog.eImgLeftMargin->text(), "");
        dialog.SaveLogoSettings();
        EXPECT_FALSE(QFile::exists(station.ws.path("APara.ini")));
    }
    {
        // For a prescription, saving leaves APara.ini as the Station wrote it, even after the path
        // edit is changed.
        SCOPED_TRACE("other kinds keep no logo settings");
        Station station;
        TBeginPrint_F dialog;
        prepare(dialog, "处方");
        dialog.eRptLogoPath->setText("recipe.png");
        dialog.SaveLogoSettings();
        EXPECT_EQ(station.ws.read("APara.ini"), "[Prn]\n");
    }
}

// The clinic receipt reads its bar number and print position from the
// system parameters.
TEST(BeginPrintStyles, ClinicReceiptReadsTheSystemParameters) {
    // A stored bar number and position 2 select the second radio. With no rows, or with an empty
    // bar number and position 1, the dialog shows the default bar number and selects the first
    // radio.
    const struct {
        const char* name;
        const char* barNo; // nullptr: no row
        const char* position;
        const char* shownBarNo;
        bool second;
    } cases[] = {
        {"stored", "12345678901234", "2", "12345678901234", true},
        {"none stored", nullptr, nullptr, "20080354659351", false},
        {"other position", "", "1", "20080354659351", false},
    };
    for (const auto& c : cases) {
        Station station;
        TempDatabase database;
        // The database kind is set before FillSqlLang builds the SQL dialect the dialog's queries
        // use.
        TrSetup.DBKind = "FB";
        TDBVar::FillSqlLang();
        // The connection is global, so resetState at the end of each iteration clears it before
        // this iteration's database goes out of scope.
        TMVars::state().Connection = database.connection();
        // Para_ID is the primary key, so each parameter has at most one row.
        database.exec(
            "create table sPaEx (Para_ID varchar(40) not null primary key, Para_Name varchar(100))");
        if (c.barNo)
            database.exec(QString("insert into sPaEx values ('MaxMediFeeBarNo', '%1')").arg(c.barNo));
        if (c.position)
            database.exec(QString("insert into sPaEx values ('DoorFeePrnPos', '%1')").arg(c.position));
        TBeginPrint_F dialog;
        prepare(dialog, "出库单");
        // The receipt group stays hidden under the opening style and shows, with its bar number,
        // position and memo controls, once the receipt style is chosen.
        EXPECT_FALSE(dialog.shown("gbMediRecipt")) << c.name;
        choose(dialog, "门诊收费专用收据(套打)");
        for (const char* name :
             {"gbMediRecipt", "lMediBarNo", "eMediBarNo", "gbDoorFeePrnPos", "cbNotPrnMateMemo"})
            EXPECT_TRUE(dialog.shown(name)) << c.name << " " << name;
        EXPECT_EQ(dialog.eMediBarNo->text(), c.shownBarNo) << c.name;
        EXPECT_EQ(dialog.rbDoorFeePrnPos2->isChecked(), c.second) << c.name;
        EXPECT_EQ(dialog.rbDoorFeePrnPos1->isChecked(), !c.second) << c.name;
        choose(dialog, "样式一");
        EXPECT_FALSE(dialog.shown("gbMediRecipt")) << c.name;
        TMVars::resetState();
    }
}

} // namespace beginprintstyles_test
