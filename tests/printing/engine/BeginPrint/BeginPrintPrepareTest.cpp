/*
 * Tests the print dialog as Setup prepares it for a bill kind over a test database, and the SQL
 * texts it sends. The BeginPrintPrepare fixture seeds one company unit and four bills, sets the
 * global TDBVar state, TSysPara and TsOperator records, and puts TSysPara back as it was when the
 * fixture is destroyed. Every test gets its dialogs from open(), which constructs the dialog and
 * calls Setup. Closing a dialog stores its options into the workstation folder, the unit's row and
 * sPara. Tests that loop over cases empty the folder with clearFolder() first, so nothing one case
 * stores is read by the next.
 */
#include "printing/engine/BeginPrint/BeginPrint.h"
#include "printing/engine/BeginPrint/BeginPrintSql.h"

#include "core/records/DBVarState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/workstation/Settings.h"
#include "support/ServicesFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTabWidget>

#include <memory>

#include <gtest/gtest.h>

namespace beginprintprepare {

// The builders' texts are compared as whole strings, so their stray spaces count too: with extra
// column pairs, BuildComUnitUpdateSql writes "Tel='' ," and then each pair as Column='value',
// joined by commas.
TEST(BeginPrintSql, TextsForQuoteFreeInput) {
    const struct {
        QString built;
        const char* expected;
    } cases[] = {
        {printing::BuildInBillTypeNameSql("RK0001"),
         "select iBillType_Name from V_aAuditor where InWare_No='RK0001'"},
        {printing::BuildOutBillTypeNameSql("XS0001"),
         "select oBillType_Name from V_aOutMemo where OutBase_No='XS0001'"},
        {printing::BuildComUnitSql("01"), " select * from cComUnit where ComUnit_ID='01' "},
        {printing::BuildComShortSql("01"), "select Com_Short from cComUnit where ComUnit_ID='01'"},
        {printing::BuildComUnitUpdateSql("01", "本店", "0571-1"),
         " update cComUnit set Report_Head='本店',Tel='0571-1'  where ComUnit_ID='01' "},
        {printing::BuildComUnitUpdateSql("01", "本店", "", {"Title_In", "入库清单", "RowCount_In", "17"}),
         " update cComUnit set Report_Head='本店',Tel='' ,Title_In='入库清单',RowCount_In='17'  where "
         "ComUnit_ID='01' "},
        {printing::BuildPaperLinkUpdateSql(true), " update sPara set PF4='Y' "},
        {printing::BuildPaperLinkUpdateSql(false), " update sPara set PF4='N' "},
    };
    // Each case compares the built text with the expected UTF-8 literal.
    for (const auto& c : cases)
        EXPECT_EQ(c.built, QString::fromUtf8(c.expected));
}

// A typed quote stays inside its literal; a row count that is no whole
// number cannot break the integer column's update.
TEST(BeginPrintSql, TypedValuesAreQuoted) {
    // A typed quote is doubled inside its literal, so "X'1" becomes 'X''1' and the literal still
    // ends where it should.
    EXPECT_EQ(printing::BuildOutBillTypeNameSql("X'1"),
              "select oBillType_Name from V_aOutMemo where OutBase_No='X''1'");
    // A lone quote as telephone becomes '''' and "O'Brien" becomes 'O''Brien'. The row count "1 7"
    // is no whole number, so it is written as null; the earlier case shows that "17" is kept as a
    // quoted '17'.
    EXPECT_EQ(
        printing::BuildComUnitUpdateSql("0'1", "O'Brien药房", "'",
                                        {"Title_Out", "a'b", "RowCount_Out", "1 7"}),
        " update cComUnit set Report_Head='O''Brien药房',Tel='''' ,Title_Out='a''b',RowCount_Out=null  where "
        "ComUnit_ID='0''1' ");
}

// A workstation of unit "01" ("本店", short name "本店简称") with an outbound
// title and rows per page but no stock-in ones, and four bills: outbound
// XS0001 ("出库单") and XS0002 ("销售退货单"), stock-in RK0001 ("入库单") and
// RK0002 ("采购退货单").
class BeginPrintPrepare : public ServicesFixture {
  protected:
    // Runs after the ServicesFixture base has set up the database. The unit's Report_Head is left
    // blank and its Tel is padded with spaces, so PreparesEachKind shows both where the dialog's
    // header and telephone come from.
    BeginPrintPrepare() {
        database.exec(
            "insert into cComUnit (ComUnit_ID, ComUnit_Name, Com_Short, Report_Head, Tel, Title_Out, "
            "RowCount_Out, Other_AccNo) values ('01', '本店', '本店简称', '', ' 0571-1 ', '本店出库单', "
            "14, '开户行：工行')");
        // Outbound bill XS0001, with oBillType_ID 1.
        database.exec(
            "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Material_ID, oBillType_ID) "
            "values ('01', 1, 'XS0001', 1, 'M1', 1)");
        // Outbound bill XS0002, with oBillType_ID 4; the tests treat it as the sales return.
        database.exec(
            "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Material_ID, oBillType_ID) "
            "values ('01', 2, 'XS0002', 1, 'M1', 4)");
        // Stock-in bill RK0001, with iBillType_ID 1.
        database.exec(
            "insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, iBillType_ID) "
            "values ('01', 1, 'RK0001', 1, 'M1', 1)");
        // Stock-in bill RK0002, with iBillType_ID 2; the tests treat it as the purchase return.
        database.exec(
            "insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, iBillType_ID) "
            "values ('01', 2, 'RK0002', 1, 'M1', 2)");
        TDBVar::state().CurComUnit_Name = "本店";
        TSysPara.OriginWord = "产 地";
        TSysPara.ProductKind = '2';
        // Both rights start on; PreparesEachKind sets them again for every case before opening.
        TsOperator.P1 = TsOperator.P2 = true;
    }
    // Puts back the TSysPara record that savedPara_ captured, so values the tests set, such as
    // PF4, RptManIsOpr, ViewTraffic or Settle_Vis, do not carry into later tests.
    ~BeginPrintPrepare() override { TSysPara = savedPara_; }

    // Setup receives the kind, an empty second argument, the bill and the optional extra key. The
    // dialog is returned as an owning pointer, so it is destroyed when the caller's scope ends.
    static std::unique_ptr<TBeginPrint_F> open(const QString& kind, const QString& bill,
                                               const QString& extraKey = {}) {
        auto dialog = std::make_unique<TBeginPrint_F>();
        dialog->Setup(kind, {}, bill, extraKey);
        return dialog;
    }

    // Empties the workstation folder between cases (a fresh TempWorkstation
    // would also drop the connection).
    void clearFolder() {
        // Removes only the plain files in the folder; the folder itself and the database
        // connection stay.
        for (const QString& file : QDir(ws.folder()).entryList(QDir::Files))
            QFile::remove(ws.path(file));
        TDBVar::ForgetAParaFile();
    }

    // An APara.ini to remember into.
    void withAPara(const QByteArray& content = "[Prn]\n") { ws.write("APara.ini", content); }

  private:
    // Member initializers run before the constructor body, so this copy holds TSysPara as it was
    // before the body set OriginWord and ProductKind.
    const TSysParaRecord savedPara_ = TSysPara;
};

// Returns the object names of the tabs whose tab is visible, in tab order, so the result can be
// compared with an ordered expected list.
QStringList shownTabs(const TBeginPrint_F& dialog) {
    QStringList tabs;
    for (int i = 0; i < dialog.PageControl1->count(); ++i)
        if (dialog.PageControl1->isTabVisible(i))
            tabs << dialog.PageControl1->widget(i)->objectName();
    return tabs;
}

// Joins the names of the ticked print-mode radios with commas. The result is "" when no mode is
// chosen and, for example, "cbLinkPage" when only that one is.
QString printMode(const TBeginPrint_F& dialog) {
    QStringList chosen;
    for (const char* name : {"cbMaxPrnRow", "cbLinkPage", "cbLessPaper"})
        if (dialog.checked(name))
            chosen << name;
    return chosen.join(',');
}

// Each kind over a workstation folder without the dialog's files and with
// them: caption, tabs, title and rows per page, the price tick by the
// operator's right, the report maker, the print mode.
TEST_F(BeginPrintPrepare, PreparesEachKind) {
    // One row per kind and bill: the operator's two rights, the RptManIsOpr switch, and what the
    // prepared dialog is expected to show.
    const struct {
        const char* name;
        const char* kind;
        const char* bill;
        bool p1;
        bool p2;
        bool rptManIsOpr;
        const char* caption;
        QStringList tabs;
        // Titles that come from the chosen style are left unchecked.
        const char* title;          // nullptr: the style list's (not checked here)
        const char* titleWithFiles; // nullptr: the same
        const char* rows;
        // When true, cbNonePrice is expected ticked and disabled together; when false, unticked
        // and enabled.
        bool priceLocked;
    } cases[] = {
        {"outbound",
         "出库单",
         "XS0001",
         true,
         false,
         true,
         "打印出库单",
         {"tsPara", "tsTail", "tsPageMargin", "tsHigh"},
         "本店出库单",
         nullptr,
         "14",
         true},
        {"invoice list",
         "出库单",
         "'XS0001','XS0002'",
         false,
         true,
         false,
         "打印发票清单",
         {"tsPara", "tsTail", "tsPageMargin"},
         "本店出库单",
         nullptr,
         "14",
         false},
        {"sales return",
         "出库单",
         "XS0002",
         false,
         true,
         false,
         "打印销售退货单",
         {"tsPara", "tsTail", "tsPageMargin", "tsHigh"},
         "本店简称销售退货单",
         nullptr,
         "14",
         false},
        {"stock-in",
         "入库单",
         "RK0001",
         false,
         true,
         false,
         "打印入库单",
         {"tsPara", "tsPageMargin"},
         "进货清单",
         "入库历史标题",
         "17",
         true},
        {"purchase return",
         "入库单",
         "RK0002",
         true,
         false,
         false,
         "打印采购退货单",
         {"tsPara", "tsPageMargin"},
         "本店简称采购退货单",
         nullptr,
         "17",
         false},
        {"settlement",
         "结算单",
         "JS0001",
         false,
         false,
         true,
         "打印结算单",
         {"tsTail", "tsPageMargin", "tsHigh"},
         nullptr,
         nullptr,
         "17",
         false},
        {"repair order",
         "报修单",
         "BX0001",
         false,
         false,
         false,
         "打印报修单",
         {"tsTail", "tsPageMargin", "tsHigh"},
         nullptr,
         nullptr,
         "17",
         false},
        {"price tag",
         "价签",
         "M1",
         false,
         false,
         false,
         "打印价签",
         {"tsPageMargin", "tsPrice"},
         nullptr,
         nullptr,
         "17",
         false},
        {"prescription",
         "处方",
         "CF0001",
         false,
         false,
         false,
         "打印处方",
         {"tsPara", "tsPageMargin"},
         nullptr,
         nullptr,
         "17",
         false},
        {"drug care",
         "养护单",
         "YH0001",
         false,
         false,
         false,
         "打印养护单",
         {"tsPara", "tsPageMargin", "tsOther_AccNo", "tsHigh"},
         nullptr,
         nullptr,
         "17",
         false},
        {"unknown word",
         "盘点单",
         "PD0001",
         false,
         false,
         false,
         "打印盘点单",
         {"tsPara", "tsPageMargin", "tsOther_AccNo", "tsHigh"},
         nullptr,
         nullptr,
         "17",
         false},
    };
    // Each case runs twice. The second time, four remembered files exist: LinkPage.emd "Y" with
    // MaxPrnRow.emd "N" should choose the continuous-paper mode, RptMan.emd gives two makers, and
    // TitleIn.emd gives a stock-in title history.
    for (const bool files : {false, true}) {
        for (const auto& c : cases) {
            // Emptied before every case; without this, the files written for one case, or saved
            // when its dialog closed, would be read by the next case.
            clearFolder();
            if (files) {
                ws.write("LinkPage.emd", "Y\n");
                ws.write("MaxPrnRow.emd", "N\n");
                ws.write("RptMan.emd", "王五\n赵六\n");
                ws.write("TitleIn.emd", "入库历史标题\n");
            }
            // The rights and the maker switch are set before open() because Setup reads them.
            TsOperator.P1 = c.p1;
            TsOperator.P2 = c.p2;
            TSysPara.RptManIsOpr = c.rptManIsOpr ? "Y" : "N";
            const auto dialog = open(QString::fromUtf8(c.kind), QString::fromUtf8(c.bill));
            const std::string name = std::string(c.name) + (files ? " with files" : " without files");
            EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(c.caption)) << name;
            // The bill-type name is the caption without its first two characters: "打印出库单".mid(2)
            // gives "出库单".
            EXPECT_EQ(dialog->text("eBillType_Name"), QString::fromUtf8(c.caption).mid(2)) << name;
            EXPECT_EQ(shownTabs(*dialog), c.tabs) << name;
            if (c.title) {
                const char* title = files && c.titleWithFiles ? c.titleWithFiles : c.title;
                // Only the stock-in case has a title from its history: with files, "入库历史标题" from
                // TitleIn.emd replaces "进货清单". The outbound title "本店出库单" comes from the unit's
                // Title_Out whether the files are there or not.
                EXPECT_EQ(dialog->titleEdit()->text(), QString::fromUtf8(title)) << name;
            }
            // Outbound kinds take 14 from the unit's RowCount_Out; the stock-in kinds, which have
            // no RowCount_In, and every other kind show 17.
            EXPECT_EQ(dialog->text("eRowCount_Max"), c.rows) << name;
            // Only these kinds have templates of their own to design.
            EXPECT_EQ(dialog->NSelfRpt->isVisible(),
                      QStringList({"出库单", "入库单", "价签"}).contains(c.kind))
                << name;
            // An invoice list opens in its own style.
            if (QString(c.bill).contains(',')) {
                // A bill argument holding several quoted numbers, separated by commas, is an
                // invoice list.
                EXPECT_EQ(dialog->text("eStyleOut"), "发票清单") << name;
            }
            EXPECT_EQ(dialog->checked("cbNonePrice"), c.priceLocked) << name;
            EXPECT_EQ(dialog->tick("cbNonePrice")->isEnabled(), !c.priceLocked) << name;
            EXPECT_EQ(dialog->eRptMan->isEnabled(), !c.rptManIsOpr) << name;
            // When the maker is the operator, the expected maker is "店长". Otherwise it is the
            // first line of RptMan.emd ("王五" of the two) with files, and blank without them.
            EXPECT_EQ(dialog->text("eRptMan"), c.rptManIsOpr ? "店长" : files ? "王五" : "") << name;
            // Without files no mode is chosen, even though a dialog that has not been prepared
            // starts on cbMaxPrnRow; with files, LinkPage.emd's "Y" chooses cbLinkPage.
            EXPECT_EQ(printMode(*dialog), files ? "cbLinkPage" : "") << name;
            // Report_Head is blank in the seeded row, so the header "本店" comes from a name the
            // unit goes by.
            EXPECT_EQ(dialog->text("eReport_Head"), "本店") << name;
            // The telephone is stored as " 0571-1 " and shown without its surrounding spaces.
            EXPECT_EQ(dialog->text("eService_Tel"), "0571-1") << name;
        }
    }
}

using StyleChange = void (TBeginPrint_F::*)();

// A control's state as the print routines read it.
QString stateOf(const TBeginPrint_F& dialog, const QString& name) {
    // Names starting with cb or rb are read as ticked or unticked; this covers the three
    // print-mode radios, whose names start with cb. Every other control is read as its text, so a
    // style list is read by its chosen entry.
    if (name.startsWith("cb") || name.startsWith("rb"))
        return dialog.checked(name) ? "ticked" : "unticked";
    return dialog.text(name);
}

// For each kind: a style chosen as a user would, every option it keeps
// changed, the dialog closed; opened again, each shows what was left.
TEST_F(BeginPrintPrepare, RemembersEveryStoredOptionPerKind) {
    // Every outbound tick that the style chosen below keeps. rbPageFoot is included, so the page
    // head/foot choice is flipped too.
    const QStringList outboundTicks{"cbNotPrnMateMemo",
                                    "cbNotPrnNo",
                                    "cbNotPrnTel",
                                    "cbNotPrnAddr",
                                    "cbPrnComAddr",
                                    "cbViewAsShouHuo",
                                    "cbBigRptFont",
                                    "cbViewWareNo",
                                    "cbViewClientAddrTel",
                                    "cbViewInvoice",
                                    "cbHideAuditor",
                                    "cbHideRptSeller",
                                    "cbHideRptAuthorizeNo",
                                    "cbHideRptRemark",
                                    "cbHandleManSign",
                                    "cbWareNoToAcc",
                                    "cbIsOutSignMan",
                                    "cbPrn279",
                                    "cbPrnA4",
                                    "cbViewOutBar_No",
                                    "cbViewStorePos",
                                    "cbHideRptFaceQuali",
                                    "cbInRptRealSaleAmt",
                                    "cbViewReceiveMan",
                                    "cbViewOutGenName",
                                    "cbViewOutReagentType",
                                    "rbPageFoot"};
    const struct {
        const char* kind;
        const char* bill;
        const char* style;
        StyleChange change;
        QStringList ticks;
        QList<QPair<QString, QString>> texts;
        bool margins;
        // Most cases choose continuous paper; the second outbound case chooses the paper-saving
        // mode instead.
        const char* mode = "cbLinkPage"; // the print mode chosen
    } cases[] = {
        {"出库单",
         "XS0001",
         "样式十五(销售单)",
         &TBeginPrint_F::eStyleOutChange,
         outboundTicks,
         {{"eTitleOut", "O'Brien出库单"},
          {"eRowCount_Max", "10"},
          {"eReport_Head", "O'Brien药房"},
          {"eService_Tel", "0571-'2'"},
          {"eRptSaleTaxRate", "13"},
          {"eOutSignMan", "经手：甲"},
          {"eTail", "尾注一\n尾注二"},
          {"eImgLeftMargin", "7"},
          {"eImgTopMargin", "-2"},
          {"eRptLogoPath", "/tmp/logo.png"}},
         true},
        // The style that saves paper and prints discounted prices, with the
        // freight and rebate switches on.
        {"出库单",
         "XS0001",
         "样式一",
         &TBeginPrint_F::eStyleOutChange,
         {"cbNonePrice", "cbPrn_AgioPrice", "cbNotPrnTrafficFee", "cbNotPrnClientPrice"},
         {},
         false,
         "cbLessPaper"},
        {"入库单",
         "RK0001",
         "样式十一(零散数)",
         &TBeginPrint_F::eStyleInChange,
         {"cbNonePrice", "cbIsOutSignMan", "cbViewInStorePos", "cbConcludeNull", "cbOpenAsArriveDate",
          "cbViewVerifyDate", "cbViewGenName", "cbViewComeNum", "cbViewInCreateDate", "cbViewOKNum"},
         {{"eTitleIn", "入库'标题"},
          {"eRowCount_Max", "8"},
          {"eReport_Head", "入库单位"},
          {"eService_Tel", "110"},
          {"eOutSignMan", "验收：乙"},
          {"eTail", "入库尾注\n第二行"}},
         true},
        {"结算单",
         "JS0001",
         "样式一",
         &TBeginPrint_F::eStyleSettleChange,
         {"cbNotPrnClientPrice"},
         {{"eTitleSettle", "结算'标题"}, {"eTail", "结算尾注\n第二行"}},
         true},
        {"报修单",
         "BX0001",
         "样式三(机动车维修委托书)",
         &TBeginPrint_F::eStyleCarFixChange,
         {"cbPrnWorkFee"},
         {{"eTitleCarFix", "报修'标题"}, {"eTail", "报修尾注"}},
         true},
        {"价签",
         "M1",
         "彩打(含通用名)",
         &TBeginPrint_F::eStylePriceChange,
         {},
         {{"eTitlePrice", "价签'标题"}, {"eMatePriceMan", "物价员甲"}},
         true},
        {"处方",
         "CF0001",
         "样式四(处方笺)",
         &TBeginPrint_F::eStyleRecipeChange,
         {},
         {{"eTitleRecipe", "处方'标题"}, {"eReport_Head", "诊所"}, {"eService_Tel", "120"}},
         true},
        {"养护单",
         "YH0001",
         "样式三(自动换行)",
         &TBeginPrint_F::eStyleMediCareChange,
         {},
         {{"eTitleMediCare", "养护'标题"}},
         false},
    };
    // Set once, before any dialog opens, because Setup reads TSysPara; the second outbound case
    // flips the freight and rebate ticks.
    TSysPara.ViewTraffic = "Y";
    TSysPara.RidClientPrize = "Y";
    for (const auto& c : cases) {
        clearFolder();
        // Each case starts from an empty folder holding only an APara.ini with an empty [Prn]
        // section; the last tests but one show that without this file nothing is written.
        withAPara();
        const QString kind = QString::fromUtf8(c.kind);
        QStringList names;
        QStringList expected;
        {
            // The inner scope destroys the first dialog after it closes, before the same kind is
            // opened again.
            const auto dialog = open(kind, c.bill);
            QComboBox* list = dialog->styleList();
            list->setCurrentIndex(list->findText(QString::fromUtf8(c.style)));
            ((*dialog).*c.change)();
            // Every kind also flips cbPrnFW and cbIsPaperLink.
            QStringList ticks = c.ticks + QStringList{"cbPrnFW", "cbIsPaperLink"};
            QList<QPair<QString, QString>> texts = c.texts;
            texts << qMakePair(QString("eRptMan"), QString("李四"));
            // Cases with margins also flip cbSelfPageMargin and type four margins, among them a
            // fraction (6.5) and a negative value (-2).
            if (c.margins) {
                ticks << "cbSelfPageMargin";
                texts << qMakePair(QString("eTopMargin"), QString("8"))
                      << qMakePair(QString("eBottomMargin"), QString("12"))
                      << qMakePair(QString("eLeftMargin"), QString("6.5"))
                      << qMakePair(QString("eRightMargin"), QString("-2"));
            }
            // Each tick is flipped from whatever Setup showed, so a remembered option is tested in
            // whichever direction it changes.
            for (const QString& tick : ticks)
                dialog->setChecked(tick, !dialog->checked(tick));
            // The mode is chosen after the flips, so flipping a tick cannot change the mode chosen
            // for the case.
            dialog->setChecked(c.mode, true);
            for (const auto& [name, text] : texts)
                dialog->setText(name, text);
            // All three mode radios and the style list are recorded as well, so the saved mode and
            // style are compared too.
            names << ticks << "cbLinkPage"
                  << "cbLessPaper"
                  << "cbMaxPrnRow" << list->objectName();
            for (const auto& text : texts)
                names << text.first;
            // The expected states are read from the dialog after editing, not taken from the
            // inputs, so a value a control changes on entry is compared as the control holds it.
            for (const QString& name : names)
                expected << name + "=" + stateOf(*dialog, name);
            // Closing stores the options.
            dialog->close();
        }
        // Reopened with the same kind and bill; the states are compared in the same order as the
        // names were recorded.
        const auto again = open(kind, c.bill);
        QStringList states;
        for (const QString& name : names)
            states << name + "=" + stateOf(*again, name);
        EXPECT_EQ(states, expected) << c.kind;
    }
}

// The header, telephone and title go into the unit's row as typed, quotes
// and all; the paper-link switch follows its tick into sPara and the
// parameters.
TEST_F(BeginPrintPrepare, WritesTheUnitRowAndThePaperLinkSwitch) {
    // One APara.ini serves both rounds, so the second round also checks that values already stored
    // are overwritten.
    withAPara();
    for (const bool link : {true, false}) {
        const auto dialog = open("出库单", "XS0001");
        dialog->setText("eReport_Head", "O'Brien药房");
        dialog->setText("eService_Tel", "0571-'8'");
        dialog->setText("eTitleOut", "O'Brien's 出库单");
        dialog->setText("eRowCount_Max", "16");
        dialog->setChecked("cbIsPaperLink", link);
        dialog->close();
        // The values are read back as committed, with their quotes as typed.
        EXPECT_EQ(committedText("select Report_Head from cComUnit where ComUnit_ID='01'"), "O'Brien药房");
        EXPECT_EQ(committedText("select Tel from cComUnit where ComUnit_ID='01'"), "0571-'8'");
        EXPECT_EQ(committedText("select Title_Out from cComUnit where ComUnit_ID='01'"), "O'Brien's 出库单");
        // The typed "16" lands in the unit's RowCount_Out.
        EXPECT_EQ(committedText("select RowCount_Out from cComUnit where ComUnit_ID='01'"), "16");
        // The switch is checked both in the sPara row and in the TSysPara record in memory.
        EXPECT_EQ(committedText("select PF4 from sPara"), link ? "Y" : "N");
        EXPECT_EQ(TSysPara.PF4, link ? "Y" : "N");
    }
}

// A return or transfer prints under a title made for it: neither that title
// nor the rows per page, header, telephone or no-price tick are kept.
TEST_F(BeginPrintPrepare, ReturnBillsWriteBackNoneOfTheBillsOptions) {
    const struct {
        const char* kind;
        const char* bill;
        const char* title;
        // The remembered files for the title and the no-price tick, which must not be created for
        // these bills.
        const char* files[2];
    } cases[] = {
        {"出库单", "XS0002", "eTitleOut", {"TitleOut.emd", "NonePriceOut.emd"}},
        {"入库单", "RK0002", "eTitleIn", {"TitleIn.emd", "NonePriceIn.emd"}},
    };
    for (const auto& c : cases) {
        clearFolder();
        withAPara();
        {
            const auto dialog = open(QString::fromUtf8(c.kind), c.bill);
            dialog->setText(c.title, "退货标题");
            dialog->setText("eRowCount_Max", "5");
            dialog->setText("eReport_Head", "另一单位");
            dialog->setText("eService_Tel", "999");
            dialog->setChecked("cbNonePrice", true);
            dialog->close();
        }
        // The row must still hold exactly what the fixture seeded: a blank header, the padded
        // telephone, the outbound title and 14 rows, and null stock-in values, read as "". The
        // dialog showed "本店" and the trimmed telephone, but closing writes neither back.
        EXPECT_EQ(
            committedText("select coalesce(Report_Head, '') || '|' || Tel || '|' || Title_Out || '|' || "
                          "RowCount_Out || '|' || coalesce(Title_In, '') || '|' || coalesce(RowCount_In, "
                          "'') from cComUnit where ComUnit_ID='01'"),
            "| 0571-1 |本店出库单|14||")
            << c.kind;
        // Neither remembered file may be created.
        for (const char* file : c.files)
            EXPECT_FALSE(QFile::exists(ws.path(file))) << c.kind << " " << file;
    }
}

// Printing a stock-in bill, whatever is ticked, leaves every outbound key of
// section "Prn" exactly as it was.
TEST_F(BeginPrintPrepare, StockInPrintLeavesOutboundKeysAlone) {
    // Every outbound key of [Prn] is stored as "Y"; key names are used as they stand,
    // ViewReceiveMan20 included.
    QStringList outbound;
    for (const char* key : {"NotPrnMateMemo",
                            "NotPrnNo",
                            "NotPrnTel",
                            "NotPrnAddr",
                            "PrnComAddr",
                            "ViewAsShouHuo",
                            "BigRptFont",
                            "ViewWareNo",
                            "ViewClientAddrTel",
                            "ViewInvoice",
                            "HideAuditor",
                            "ViewOutGenName",
                            "ViewOutReagentType",
                            "ViewStorePos",
                            "HideRptSeller",
                            "HideRptFaceQuali",
                            "InRptRealSaleAmt",
                            "ViewReceiveMan20",
                            "HideRptAuthorizeNo",
                            "IsOutSignMan",
                            "HideRptRemark",
                            "HandleManSign",
                            "WareNoToAcc",
                            "Prn279",
                            "PrnA4",
                            "ViewOutBar_No"})
        outbound << QString(key) + "=Y";
    // Text keys are added as well, among them the logo keys that end in 1.
    outbound << "RptSaleTaxRate=7"
             << "OutSignMan=出库签字"
             << "RptLogoPath1=/a.png"
             << "ImgLogoParent1=1"
             << "ImgLeftMargin1=3"
             << "ImgTopMargin1=4";
    // All of these keys are written under [Prn] before the stock-in dialog opens.
    withAPara(("[Prn]\n" + outbound.join('\n') + "\n").toUtf8());
    {
        const auto dialog = open("入库单", "RK0001");
        // The style is chosen and then its change handler is called, as the other tests do.
        dialog->eStyleIn->setCurrentIndex(dialog->eStyleIn->findText("样式十一(零散数)"));
        dialog->eStyleInChange();
        // Flips every checkbox in the dialog, the outbound ticks among them.
        for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
            box->setChecked(!box->isChecked());
        // The shared signer edit is stored under InSignMan11 for this stock-in style, while
        // OutSignMan must keep "出库签字".
        dialog->setText("eOutSignMan", "入库签字");
        dialog->setText("eRptSaleTaxRate", "9");
        dialog->setText("eRptLogoPath", "/b.png");
        dialog->close();
    }
    // The file is split into lines, and each original line must still be found exactly.
    const QStringList after = QString::fromUtf8(ws.read("APara.ini")).split('\n');
    for (const QString& line : outbound)
        EXPECT_TRUE(after.contains(line)) << line.toStdString();
    EXPECT_TRUE(after.contains("InSignMan11=入库签字"));
}

// Without APara.ini the keys read blank instead of their defaults, and
// nothing creates the file.
TEST_F(BeginPrintPrepare, WithoutAParaIniKeysReadBlankAndNothingIsWritten) {
    // The second round also checks that the first round's close created no file.
    for (int round = 0; round < 2; ++round) {
        const auto dialog = open("出库单", "XS0001");
        EXPECT_FALSE(dialog->checked("cbPrnFW"));
        EXPECT_EQ(dialog->text("eOutSignMan"), "");
        // With the keys blank, the page position reads as the foot.
        EXPECT_TRUE(dialog->checked("rbPageFoot"));
        // A blank tax rate is "3" in any case.
        EXPECT_EQ(dialog->text("eRptSaleTaxRate"), "3");
        dialog->setChecked("cbPrnFW", true);
        dialog->setText("eOutSignMan", "签字");
        dialog->close();
        EXPECT_FALSE(QFile::exists(ws.path("APara.ini")));
    }
    // The prescription title also reads blank; this temporary dialog is destroyed at the end of
    // the statement.
    EXPECT_EQ(open("处方", "CF0001")->text("eTitleRecipe"), "");
}

// One picture per kind as the dialog opens for it, to be looked at.
TEST_F(BeginPrintPrepare, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    // The pictures are made only when ZQ_SHOT_DIR names a folder.
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    withAPara();
    TSysPara.Settle_Vis = "Y";
    const struct {
        const char* file;
        const char* kind;
        const char* bill;
        // Passed as Setup's fourth argument; only the settlement entry gives one.
        const char* extraKey;
    } kinds[] = {
        {"out", "出库单", "XS0001", ""},
        {"invoice-list", "出库单", "'XS0001','XS0002'", ""},
        {"in", "入库单", "RK0001", ""},
        {"in-return", "入库单", "RK0002", ""},
        {"settle", "结算单", "JS0001", "政府"},
        {"carfix", "报修单", "BX0001", ""},
        {"price", "价签", "", ""},
        {"recipe", "处方", "CF0001", ""},
        {"medicare", "养护单", "YH0001", ""},
    };
    // Each dialog is declared inside the loop, so it is destroyed before the next kind opens.
    for (const auto& k : kinds) {
        auto dialog =
            open(QString::fromUtf8(k.kind), QString::fromUtf8(k.bill), QString::fromUtf8(k.extraKey));
        dialog->show();
        QApplication::processEvents();
        EXPECT_TRUE(dialog->grab().save(folder + "/print-dialog-" + k.file + ".png")) << k.file;
    }
}

} // namespace beginprintprepare
