#include "printing/engine/BeginPrint/BeginPrint.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/ports/ListWindows.h"
#include "core/records/CodeResult.h"
#include "core/records/SysPara.h"
#include "platform/ui/Layout.h"

#include "support/RecordingListWindows.h"
#include "support/RecordingShell.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessages.h"
#include "support/ServicesFixture.h"
#include "support/TempWorkstation.h"
#include "support/Waits.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace beginprintform {

QStringList tabCaptions(const QTabWidget* tabs) {
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->widget(i)->objectName() + '=' + tabs->tabText(i);
    return captions;
}

// Every option control a print routine may read, by the kind of control it
// is, with the caption it carries.
TEST(BeginPrintForm, EveryOptionControlExistsWithItsCaption) {
    TempWorkstation ws;
    TBeginPrint_F dialog;
    EXPECT_EQ(dialog.windowTitle(), "报表信息");
    EXPECT_EQ(dialog.size(), QSize(618, 499));
    EXPECT_EQ(tabCaptions(dialog.PageControl1),
              (QStringList{"tsPara= 参数 ", "tsTail= 尾注 ", "tsPageMargin=页边距", "tsOther_AccNo=银行账号",
                           "tsPrice=价签参数", "tsHigh= 高级 ", "tsInHigh=入库单高级", "tsSign= 签字人员 "}));

    const struct {
        const char* name;
        const char* caption;
    } ticks[] = {
        {"cbIsPaperLink", "打印时留页间距"},
        {"cbNotPrnMateMemo", "不打印药品明细"},
        {"cbNonePrice", "不打印价格"},
        {"cbNoneClientTel", "不打印客户电话"},
        {"cbPrnWorkFee", "打印维修费"},
        {"cbNoneRealAmt", "不打印实收"},
        {"cbPrn_AgioPrice", "打印折后价格"},
        {"cbNotPrnClientPrice", "不打印客户返利"},
        {"cbNotPrnTrafficFee", "不打印运费"},
        {"cbPrnFW", "打印服务项目"},
        {"cbNoneFlowCode", "不打印监管码"},
        {"cbSelfPageMargin", "自定义页边距"},
        {"cbNoneJobPrice", "不打印会员价"},
        {"cbNotPrnNo", "隐含商品编号"},
        {"cbNotPrnTel", "隐含联系电话"},
        {"cbNotPrnAddr", "隐含客户地址"},
        {"cbBigRptFont", "大字体"},
        {"cbViewWareNo", "显示货位"},
        {"cbViewStorePos", "显示仓库"},
        {"cbPrn279", "纸张大小:241*279.4mm"},
        {"cbHideRptSeller", "隐含业务员"},
        {"cbHandleManSign", "经办人留空用于签字"},
        {"cbViewClientAddrTel", "显示客户地址、电话"},
        {"cbHideRptAuthorizeNo", "隐含许可证号"},
        {"cbHideRptRemark", "隐含备注"},
        {"cbWareNoToAcc", "货位号显示为财务"},
        {"cbHideRptFaceQuali", "隐含质量状况"},
        {"cbInRptRealSaleAmt", "输入实际销售金额"},
        {"cbPrnA4", "纸张宽度:210mm(A4)"},
        {"cbSetQuality", "质量设置"},
        {"cbViewInvoice", "显示发票号、发票签收人"},
        {"cbHideAuditor", "隐含审核员"},
        {"cbViewReceiveMan", "提货人显示为收货人"},
        {"cbPrnComAddr", "显示本单位地址"},
        {"cbViewOutGenName", "显示为通用名称"},
        {"cbViewOutReagentType", "显示剂型"},
        {"cbViewAsShouHuo", "显示为收货"},
        {"cbViewOutBar_No", "显示条码号"},
        {"cbViewInStorePos", "显示仓库"},
        {"cbConcludeNull", "验收结论默认为空"},
        {"cbOpenAsArriveDate", "开单日期显示为到货日期"},
        {"cbViewVerifyDate", "显示验收日期"},
        {"cbViewGenName", "显示为通用名称"},
        {"cbViewComeNum", "显示为到货数量"},
        {"cbViewInCreateDate", "显示生产日期"},
        {"cbViewOKNum", "显示验收合格数量"},
        {"cbIsOutSignMan", "自定义签字人员"},
    };
    for (const auto& t : ticks) {
        const QCheckBox* box = dialog.tick(t.name);
        ASSERT_TRUE(box) << t.name;
        EXPECT_EQ(box->text(), QString::fromUtf8(t.caption)) << t.name;
    }
    const struct {
        const char* name;
        const char* caption;
    } radios[] = {
        {"rbPageHead", "页头"},
        {"rbPageFoot", "页尾"},
        {"cbMaxPrnRow", "每页最大行数"},
        {"cbLinkPage", "用连续纸打印"},
        {"cbLessPaper", "省纸模式"},
        {"rbDoorFeePrnPos1", "位置1"},
        {"rbDoorFeePrnPos2", "位置2"},
        {"rbPrice_Two", "每页两列（大）"},
        {"rbPrice_Three", "每页三列（小）"},
    };
    for (const auto& r : radios) {
        const auto* radio = qobject_cast<QRadioButton*>(dialog.control(r.name));
        ASSERT_TRUE(radio) << r.name;
        EXPECT_EQ(radio->text(), QString::fromUtf8(r.caption)) << r.name;
    }
    const struct {
        const char* name;
        const char* caption;
    } labels[] = {
        {"lStyle", "打印样式"},
        {"lTitlePrint", "标题"},
        {"lReport_Head", "制表单位"},
        {"lService_Tel", "服务电话"},
        {"lRptMan", "制表人"},
        {"lSubTitle", "副标题"},
        {"lDiagnosis", "诊断"},
        {"lImgLeftMargin", "左边距"},
        {"lImgTopMargin", "上边距"},
        {"lRptLogoPath", "图片路径"},
        {"lMediBarNo", "门诊收据条码号"},
        {"lTopMargin", "上边距"},
        {"lBottomMargin", "下边距"},
        {"lLeftMargin", "左边距"},
        {"lRightMargin", "右边距"},
        {"lMatePriceMan", "物价员"},
        {"lRptSaleTaxRate", "税率(%)"},
        {"lPriceNote", "注：打印价签必须使用彩色打印机！黑白打印机会打印不全。"},
    };
    for (const auto& l : labels) {
        const auto* label = qobject_cast<QLabel*>(dialog.control(l.name));
        ASSERT_TRUE(label) << l.name;
        EXPECT_EQ(label->text(), QString::fromUtf8(l.caption)) << l.name;
    }
    const struct {
        const char* name;
        const char* title;
    } groups[] = {{"gbLogo", "Logo图片"},
                  {"gbMediRecipt", "门诊收据"},
                  {"gbDoorFeePrnPos", "打印位置"},
                  {"gbPriceSize", "价签大小"}};
    for (const auto& g : groups) {
        const auto* group = qobject_cast<QGroupBox*>(dialog.control(g.name));
        ASSERT_TRUE(group) << g.name;
        EXPECT_EQ(group->title(), QString::fromUtf8(g.title)) << g.name;
    }
    for (const char* name :
         {"eReport_Head", "eService_Tel", "eImgLeftMargin", "eImgTopMargin", "eMediBarNo", "eTopMargin",
          "eBottomMargin", "eLeftMargin", "eRightMargin", "eRptSaleTaxRate", "eOutSignMan"})
        EXPECT_TRUE(qobject_cast<TSMEdit*>(dialog.control(name))) << name;
    // Every edit with a history keeps its button.
    for (const char* name :
         {"eTitleOut", "eTitleIn", "eTitleSettle", "eTitleCarFix", "eTitlePrice", "eTitleRecipe",
          "eTitleMediCare", "eRptMan", "eSubTitle", "eMatePriceMan", "eDiagnosis", "eRptLogoPath"}) {
        const auto* edit = qobject_cast<TComboSMEdit*>(dialog.control(name));
        ASSERT_TRUE(edit) << name;
        EXPECT_TRUE(edit->BtnVisible()) << name;
    }
    for (const char* name : {"eTail", "eOther_AccNo"})
        EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(dialog.control(name))) << name;
    for (const char* name : {"eStyleOut", "eStyleIn", "eStyleSettle", "eStyleCarFix", "eStylePrice",
                             "eStyleRecipe", "eStyleMediCare"}) {
        const auto* list = qobject_cast<QComboBox*>(dialog.control(name));
        ASSERT_TRUE(list) << name;
        EXPECT_FALSE(list->isEditable()) << name;
    }
    QStringList rows;
    for (int i = 0; i < dialog.eRowCount_Max->count(); ++i)
        rows << dialog.eRowCount_Max->itemText(i);
    EXPECT_EQ(rows, (QStringList{"2", "3", "4", "5", "6", "7", "8", "10", "14", "15", "16", "17"}));
    QStringList qualities;
    for (int i = 0; i < dialog.eFaceQuality->count(); ++i)
        qualities << dialog.eFaceQuality->itemText(i);
    EXPECT_EQ(qualities, (QStringList{"", "不合格", "合格"}));

    EXPECT_EQ(dialog.btnOK->text(), "预览/打印&P");
    EXPECT_EQ(dialog.btnPrint->text(), "直接打印 F4");
    EXPECT_EQ(dialog.btnExit->text(), "返回&X");
    EXPECT_EQ(dialog.btnPopMenu->text(), "功能&L →");
    EXPECT_EQ(dialog.btnPopMenu->toolTip(), "点击弹出功能菜单");
    EXPECT_EQ(dialog.NSelfRpt->text(), "设计自定义报表");
    EXPECT_EQ(dialog.NEditTitle->text(), "修改标题");
    EXPECT_EQ(dialog.NCtrPanel->text(), "控制面板");
}

// The dialog as the program shows it: the program's font, on the screen and
// active, so keys and focus changes arrive as they do for a user.
class BeginPrintDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        savedFont_ = QApplication::font();
        ui::substituteDesignFonts();
        QApplication::setFont(ui::pixelFont(QStringLiteral("宋体"), 12));
        dialog = std::make_unique<TBeginPrint_F>();
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get(), patientWaitMs));
    }
    void TearDown() override {
        dialog.reset();
        QApplication::setFont(savedFont_);
    }

    // Brings the tab holding the control to the front, so it can take the focus.
    void showTabOf(QWidget* control) {
        for (QWidget* page = control; page; page = page->parentWidget()) {
            if (dialog->PageControl1->indexOf(page) >= 0) {
                dialog->setShown(page->objectName(), true);
                dialog->PageControl1->setCurrentWidget(page);
                return;
            }
        }
    }

    TempWorkstation ws;
    ScriptedMessagesScope messages;
    std::unique_ptr<TBeginPrint_F> dialog;

  private:
    QFont savedFont_;
};

// F4 prints directly wherever the focus is, also on a list that would
// otherwise open its drop-down; a dialog not prepared for a bill has no rows
// per page, so the print answers with that refusal.
TEST_F(BeginPrintDialog, F4PrintsDirectly) {
    for (QWidget* focus : std::initializer_list<QWidget*>{dialog->eReport_Head, dialog->eStyleOut,
                                                          dialog->eRowCount_Max, dialog->btnOK, dialog->eTail,
                                                          dialog->tick("cbNonePrice"), dialog->eTitleOut}) {
        showTabOf(focus);
        focus->setFocus();
        messages.port.answer(ui::AnswerOk);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        ASSERT_EQ(messages.port.shown.size(), 1) << focus->objectName().toStdString();
        EXPECT_EQ(messages.port.shown[0].text, "每页最大行数不能为空！");
        messages.port.shown.clear();
    }
    EXPECT_TRUE(dialog->isVisible());
}

// Closing saves the options, some into the company unit's row, so this
// dialog runs on a database.
class BeginPrintDialogOnDatabase : public ServicesFixture {};

TEST_F(BeginPrintDialogOnDatabase, EscapeClosesAndSaves) {
    TBeginPrint_F dialog;
    dialog.eType->setText("出库单");
    dialog.eTopMargin->setText("7");
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, patientWaitMs));
    bool closed = false;
    QObject::connect(&dialog, &ui::Form::closed, [&closed] { closed = true; });
    dialog.eReport_Head->setFocus();
    QTest::keyClick(dialog.eReport_Head, Qt::Key_Escape);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(ws.read("PageMaginOut.emd"), "N\n7\n10\n5\n5\n");
}

// The text typed last joins the history before the list is offered, so it
// can be chosen back after picking another one.
TEST_F(BeginPrintDialog, HistoryButtonSavesTheTextBeforeOfferingTheList) {
    const struct {
        TComboSMEdit* edit;
        const char* file;
    } cases[] = {
        {dialog->eTitleOut, "TitleOut.emd"},
        {dialog->eRptMan, "RptMan.emd"},
        {dialog->eDiagnosis, "Diagnosis.emd"},
    };
    dialog->setShown("eDiagnosis", true); // as the prescription styles that print it do
    for (const auto& c : cases) {
        ws.write(c.file, "旧的\n");
        c.edit->setText("新的");
        RecordingListWindows windows;
        windows.choice = "旧的";
        c.edit->button()->click();
        EXPECT_EQ(windows.items, (QStringList{"新的", "旧的"})) << c.file;
        EXPECT_EQ(QFileInfo(windows.fileName).fileName(), c.file);
        EXPECT_EQ(c.edit->text(), "旧的") << c.file;
        EXPECT_EQ(ws.read(c.file), "新的\n旧的\n") << c.file;
    }
}

// A tax rate that is no number warns as the focus leaves, and stays as typed.
TEST_F(BeginPrintDialog, TaxRateThatIsNoNumberWarnsAndStays) {
    const struct {
        const char* typed;
        bool warns;
    } cases[] = {{"3", false}, {"6.5", false}, {"", true}, {"-", true}, {"1.2.3", true}};
    showTabOf(dialog->eRptSaleTaxRate);
    for (const auto& c : cases) {
        dialog->eRptSaleTaxRate->setFocus();
        ASSERT_TRUE(dialog->eRptSaleTaxRate->hasFocus());
        dialog->eRptSaleTaxRate->setText(c.typed);
        if (c.warns)
            messages.port.answer(ui::AnswerOk);
        dialog->eStyleOut->setFocus();
        ASSERT_EQ(messages.port.shown.size(), c.warns ? 1 : 0) << c.typed;
        if (c.warns) {
            EXPECT_EQ(messages.port.shown[0].kind, "Warning");
            EXPECT_EQ(messages.port.shown[0].text, "税率(%)不正确");
        }
        EXPECT_EQ(dialog->eRptSaleTaxRate->text(), c.typed);
        messages.port.shown.clear();
    }
}

// What typing leaves in each edit with a key filter, and that Enter moves on.
TEST_F(BeginPrintDialog, KeyFiltersOfNumberEditsAndLists) {
    const struct {
        QWidget* control;
        const char* start;
        const char* typed;
        const char* kept;
    } cases[] = {
        {dialog->eTopMargin, "", "-1a2.5.x-", "-12.5"},
        {dialog->eBottomMargin, "", "12", "12"},
        {dialog->eLeftMargin, "", "7.5", "7.5"},
        {dialog->eRightMargin, "", "b-3", "-3"},
        {dialog->eRptSaleTaxRate, "", "1a7.5%", "17.5"},
        // The logo offsets take whole numbers, negative too.
        {dialog->eImgLeftMargin, "", "-12.5a", "-125"},
        {dialog->eImgTopMargin, "", "3x0", "30"},
        // The lists are chosen, never typed.
        {dialog->eRowCount_Max, "17", "99", "17"},
        {dialog->eRowCount_Max, "17", "2", "17"}, // a key that starts a choice chooses nothing
        {dialog->eFaceQuality, "合格", "xy", "合格"},
    };
    dialog->tick("cbSetQuality")->setChecked(true);
    for (const auto& c : cases) {
        showTabOf(c.control);
        dialog->setText(c.control->objectName(), QString::fromUtf8(c.start));
        c.control->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(c.typed));
        EXPECT_EQ(dialog->text(c.control->objectName()), QString::fromUtf8(c.kept)) << c.typed;
        if (qobject_cast<QLineEdit*>(c.control)) {
            QTest::keyClick(c.control, Qt::Key_Return);
            EXPECT_FALSE(c.control->hasFocus()) << "Enter moves on from " << c.typed;
        }
    }
}

// The options read by name answer from the controls: a radio button can be
// unchosen so that no print mode is chosen, and "shown" is a control's own
// setting while its tab is not the current one.
TEST_F(BeginPrintDialog, OptionsReadAndSetByNameOverTheControls) {
    EXPECT_TRUE(dialog->checked("cbMaxPrnRow"));
    EXPECT_TRUE(dialog->eRowCount_Max->isEnabled());
    dialog->setChecked("cbMaxPrnRow", false);
    for (const char* mode : {"cbMaxPrnRow", "cbLinkPage", "cbLessPaper"})
        EXPECT_FALSE(dialog->checked(mode)) << mode;
    EXPECT_FALSE(dialog->eRowCount_Max->isEnabled());
    dialog->setChecked("cbLinkPage", true);
    // The three stay one choice.
    dialog->cbMaxPrnRow->click();
    EXPECT_FALSE(dialog->checked("cbLinkPage"));
    EXPECT_TRUE(dialog->eRowCount_Max->isEnabled());

    EXPECT_FALSE(dialog->eFaceQuality->isEnabled());
    dialog->setChecked("cbSetQuality", true);
    EXPECT_TRUE(dialog->eFaceQuality->isEnabled());

    // cbNotPrnNo lies on the tab 高级, which is not the current one.
    dialog->setShown("tsHigh", true);
    EXPECT_TRUE(dialog->shown("tsHigh"));
    ASSERT_EQ(dialog->PageControl1->currentWidget(), dialog->tsPara);
    EXPECT_FALSE(dialog->tick("cbNotPrnNo")->isVisible());
    EXPECT_TRUE(dialog->shown("cbNotPrnNo"));
    dialog->setShown("cbNotPrnNo", false);
    EXPECT_FALSE(dialog->shown("cbNotPrnNo"));
    // A tab page is shown as its tab; its controls keep their own setting.
    dialog->setShown("cbNotPrnTel", true);
    dialog->setShown("tsHigh", false);
    EXPECT_FALSE(dialog->shown("tsHigh"));
    EXPECT_FALSE(dialog->PageControl1->isTabVisible(dialog->PageControl1->indexOf(dialog->tsHigh)));
    EXPECT_TRUE(dialog->shown("cbNotPrnTel"));
    EXPECT_FALSE(dialog->shown("tsSign")); // hidden as the form starts
    EXPECT_TRUE(dialog->shown("tsPara"));

    dialog->setText("eType", "出库单");
    EXPECT_EQ(dialog->kind(), "出库单");
    EXPECT_EQ(dialog->text("eType"), "出库单");
    dialog->eStyleOut->addItems({"样式一", "发票清单"});
    dialog->setText("eStyleOut", "发票清单");
    EXPECT_EQ(dialog->index("eStyleOut"), 1);
    // A style the list does not hold leaves no style chosen.
    dialog->setText("eStyleOut", "样式九十九");
    EXPECT_EQ(dialog->index("eStyleOut"), -1);
    EXPECT_EQ(dialog->text("eStyleOut"), "");
    // A stored row count outside the choices is kept as it was stored.
    dialog->setText("eRowCount_Max", "20");
    EXPECT_EQ(dialog->text("eRowCount_Max"), "20");
    dialog->setText("eRowCount_Max", "14");
    EXPECT_EQ(dialog->index("eRowCount_Max"), 8);
    dialog->setText("eTail", "第一行\n第二行");
    EXPECT_EQ(dialog->text("eTail"), "第一行\n第二行");
    dialog->setText("eTitleOut", "送货清单");
    EXPECT_EQ(dialog->text("eTitleOut"), "送货清单");

    EXPECT_FALSE(dialog->checked("cbNoSuchTick"));
    EXPECT_FALSE(dialog->shown("cbNoSuchTick"));
    EXPECT_EQ(dialog->text("eNoSuchEdit"), "");
    EXPECT_EQ(dialog->index("eNoSuchList"), -1);
    EXPECT_EQ(dialog->control("eNoSuchEdit"), nullptr);
    EXPECT_EQ(dialog->tick("eReport_Head"), nullptr);
}

TEST(BeginPrintForm, FormDefaults) {
    TempWorkstation ws;
    const struct {
        const char* pf4;
        const char* hideFW;
    } cases[] = {{"Y", "N"}, {"N", "Y"}};
    for (const auto& c : cases) {
        TSysPara.PF4 = c.pf4;
        TSysPara.HideFWItem = c.hideFW;
        TBeginPrint_F dialog;
        EXPECT_EQ(dialog.checked("cbIsPaperLink"), isOn(TSysPara.PF4));
        EXPECT_EQ(dialog.shown("cbPrnFW"), !isOn(TSysPara.HideFWItem));
        EXPECT_EQ(dialog.PageControl1->currentWidget(), dialog.tsPara);
        EXPECT_TRUE(dialog.checked("cbMaxPrnRow"));
        EXPECT_TRUE(dialog.checked("cbPrn_AgioPrice"));
        EXPECT_TRUE(dialog.checked("rbPrice_Two"));
        EXPECT_TRUE(dialog.checked("rbPageHead"));
        EXPECT_EQ((QStringList{dialog.text("eTopMargin"), dialog.text("eBottomMargin"),
                               dialog.text("eLeftMargin"), dialog.text("eRightMargin")}),
                  (QStringList{"5", "10", "5", "5"}));
        // The options only some kinds or styles offer start hidden.
        for (const char* name :
             {"tsInHigh", "tsSign", "lTitlePrint", "cbNoneClientTel", "cbPrnWorkFee", "cbNotPrnClientPrice",
              "cbNotPrnTrafficFee", "cbPrn_AgioPrice", "cbNoneRealAmt", "cbNoneFlowCode", "cbLessPaper",
              "lDiagnosis", "eDiagnosis", "gbMediRecipt", "lMediBarNo", "eMediBarNo", "gbDoorFeePrnPos",
              "cbNotPrnMateMemo"})
            EXPECT_FALSE(dialog.shown(name)) << name;
        // The subtitle is shown, so a blank one can be seeded into its history.
        for (const char* name :
             {"tsPara", "tsPageMargin", "tsHigh", "cbIsPaperLink", "cbNonePrice", "eReport_Head", "eRptMan",
              "eSubTitle", "gbLogo", "gbPrintMode", "cbMaxPrnRow", "cbLinkPage", "cbNotPrnNo"})
            EXPECT_TRUE(dialog.shown(name)) << name;
        // Only the outbound pair is shown until the dialog is prepared.
        for (const char* name :
             {"eStyleIn", "eStyleSettle", "eStyleCarFix", "eStylePrice", "eStyleRecipe", "eStyleMediCare",
              "eTitleIn", "eTitleSettle", "eTitleCarFix", "eTitlePrice", "eTitleRecipe", "eTitleMediCare"})
            EXPECT_FALSE(dialog.shown(name)) << name;
        EXPECT_TRUE(dialog.shown("eStyleOut"));
        EXPECT_TRUE(dialog.shown("eTitleOut"));
    }
    TSysPara = {};
}

TEST(BeginPrintForm, KindNamesItsStyleListAndTitle) {
    TempWorkstation ws;
    TBeginPrint_F dialog;
    const struct {
        const char* kind;
        QComboBox* list;
        TComboSMEdit* title;
    } cases[] = {
        {"出库单", dialog.eStyleOut, dialog.eTitleOut},
        {"入库单", dialog.eStyleIn, dialog.eTitleIn},
        {"结算单", dialog.eStyleSettle, dialog.eTitleSettle},
        {"报修单", dialog.eStyleCarFix, dialog.eTitleCarFix},
        {"价签", dialog.eStylePrice, dialog.eTitlePrice},
        {"处方", dialog.eStyleRecipe, dialog.eTitleRecipe},
        {"养护单", dialog.eStyleMediCare, dialog.eTitleMediCare},
        {"盘点单", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        dialog.eType->setText(QString::fromUtf8(c.kind));
        EXPECT_EQ(dialog.styleList(), c.list) << c.kind;
        EXPECT_EQ(dialog.titleEdit(), c.title) << c.kind;
    }
}

// "修改标题" makes the kind's title edit usable again; the drug-care record
// keeps its title as it is.
TEST_F(BeginPrintDialog, EditTitleActivatesTheKindsTitle) {
    const struct {
        const char* kind;
        TComboSMEdit* title;
        bool activated;
    } cases[] = {
        {"入库单", dialog->eTitleIn, true},
        {"价签", dialog->eTitlePrice, true},
        {"养护单", dialog->eTitleMediCare, false},
    };
    for (const auto& c : cases) {
        dialog->eType->setText(QString::fromUtf8(c.kind));
        c.title->setText("标题");
        c.title->hide();
        c.title->setEnabled(false);
        dialog->eReport_Head->setFocus();
        dialog->NEditTitle->trigger();
        EXPECT_EQ(!c.title->isHidden(), c.activated) << c.kind;
        EXPECT_EQ(c.title->isEnabled(), c.activated) << c.kind;
        EXPECT_EQ(c.title->hasFocus(), c.activated) << c.kind;
        EXPECT_EQ(c.title->selectedText() == "标题", c.activated) << c.kind;
    }
    dialog->eType->setText("盘点单");
    dialog->NEditTitle->trigger(); // no title: nothing happens
}

// The printer settings open in the desktop's tool when it is installed,
// else in the print server's web page.
TEST(BeginPrintForm, PrinterSettingsOpenTheToolOrThePrintServersPage) {
    TempWorkstation ws;
    QTemporaryDir bin;
    const QString tool = bin.path() + "/system-config-printer";
    const QByteArray savedPath = qgetenv("PATH");
    for (bool installed : {true, false}) {
        if (installed) {
            QFile file(tool);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("#!/bin/sh\n");
            file.close();
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        } else {
            QFile::remove(tool);
        }
        qputenv("PATH", bin.path().toLocal8Bit());
        RecordingShell shell;
        TBeginPrint_F dialog;
        dialog.NCtrPanel->trigger();
        qputenv("PATH", savedPath);
        ASSERT_EQ(shell.requests.size(), 1);
        EXPECT_EQ(shell.requests[0], installed ? "start " + tool : "open http://localhost:631/printers");
    }
}

// The picture button offers the picture files and puts the chosen one into
// the path; cancelling keeps the path.
TEST(BeginPrintForm, LogoPictureChosenWithTheOpenDialog) {
    TempWorkstation ws;
    ScriptedFileDialogsScope files;
    TBeginPrint_F dialog;
    dialog.eRptLogoPath->setText("/srv/logo/old.bmp");
    files.port.choose("/srv/logo/new.png").choose("");
    dialog.eRptLogoPath->BtnClick();
    EXPECT_EQ(dialog.eRptLogoPath->text(), "/srv/logo/new.png");
    dialog.eRptLogoPath->BtnClick();
    EXPECT_EQ(dialog.eRptLogoPath->text(), "/srv/logo/new.png");
    ASSERT_EQ(files.port.openAsked.size(), 2);
    EXPECT_EQ(files.port.openAsked[0].filter, "bmp文件(*.bmp);;jpg文件(*.jpg);;png文件(*.png)");
    EXPECT_EQ(files.port.openAsked[0].folder, "/srv/logo");
}

// The controls one container places side by side: its own named children
// that are shown, without the kinds' alternative style lists and titles,
// which all stand at the outbound pair's place.
QList<QWidget*> placedChildren(QWidget* container) {
    static const QStringList alternatives = {
        "eType",        "eStyleIn",       "eStyleSettle",   "eStyleCarFix", "eStylePrice",
        "eStyleRecipe", "eStyleMediCare", "eTitleIn",       "eTitleSettle", "eTitleCarFix",
        "eTitlePrice",  "eTitleRecipe",   "eTitleMediCare",
    };
    QList<QWidget*> placed;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString name = child->objectName();
        if (!name.isEmpty() && !name.startsWith("qt_") && !child->isHidden() && !alternatives.contains(name))
            placed << child;
    }
    return placed;
}

// With every control shown at once (more than any kind shows), no control
// overlaps another or sticks out of its group or page, and no caption is cut.
TEST_F(BeginPrintDialog, NoControlOverlapsAnotherOrIsCut) {
    dialog->lTitlePrint->show();
    for (QWidget* widget : dialog->findChildren<QWidget*>()) {
        if (!widget->objectName().isEmpty() && widget->objectName() != "lookupButton")
            dialog->setShown(widget->objectName(), true);
    }
    QApplication::processEvents();
    EXPECT_EQ(dialog->size(), QSize(618, 499));
    QList<QWidget*> containers = {dialog->Panel1};
    for (int i = 0; i < dialog->PageControl1->count(); ++i)
        containers << dialog->PageControl1->widget(i);
    for (const char* group : {"gbLogo", "gbMediRecipt", "gbDoorFeePrnPos", "gbPrintMode", "gbPriceSize"})
        containers << dialog->control(group);
    for (QWidget* container : containers) {
        for (int i = 0; i < dialog->PageControl1->count(); ++i) {
            if (dialog->PageControl1->widget(i)->isAncestorOf(container) ||
                dialog->PageControl1->widget(i) == container)
                dialog->PageControl1->setCurrentIndex(i);
        }
        QApplication::processEvents();
        const QList<QWidget*> placed = placedChildren(container);
        EXPECT_FALSE(placed.isEmpty()) << container->objectName().toStdString();
        for (QWidget* a : placed) {
            const std::string name =
                container->objectName().toStdString() + "/" + a->objectName().toStdString();
            EXPECT_TRUE(container->rect().contains(a->geometry())) << name << " sticks out";
            if (qobject_cast<QAbstractButton*>(a) || qobject_cast<QLabel*>(a)) {
                EXPECT_GE(a->width(), a->sizeHint().width()) << name << " is cut";
            }
            for (QWidget* b : placed) {
                if (a < b) {
                    EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                        << name << " overlaps " << b->objectName().toStdString();
                }
            }
        }
    }
}

// With ZQ_SHOT_DIR set, writes there "print-dialog-<kind>.png" for each kind
// with its own style list and title in front and the tab it opens on, and
// "print-dialog-tab-<tab>.png" for every tab with all its controls shown.
TEST_F(BeginPrintDialog, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    // The kinds as they open are pictured by the preparing tests; here every
    // control is shown at once, one tab at a time.
    dialog->PageControl1->show();
    dialog->resize(618, 499);
    for (QWidget* widget : dialog->findChildren<QWidget*>()) {
        if (!widget->objectName().isEmpty() && widget->objectName() != "lookupButton" &&
            !placedChildren(dialog->Panel1).contains(widget) && widget->parentWidget() != dialog->Panel1)
            dialog->setShown(widget->objectName(), true);
    }
    dialog->eTail->setPlainText("注：白联为存根联，红联为客户联，黄联为提货联，蓝联为记账联");
    // Each tab alone: no kind shows all eight.
    for (int i = 0; i < dialog->PageControl1->count(); ++i) {
        for (int other = 0; other < dialog->PageControl1->count(); ++other)
            dialog->PageControl1->setTabVisible(other, other == i);
        dialog->PageControl1->setCurrentIndex(i);
        QApplication::processEvents();
        EXPECT_TRUE(dialog->grab().save(folder + "/print-dialog-tab-" +
                                        dialog->PageControl1->widget(i)->objectName() + ".png"));
    }
}

} // namespace beginprintform
