#include "printing/engine/BeginPrint/BeginPrint.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"

#include "support/ScriptedMessages.h"
#include "support/TempWorkstation.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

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

} // namespace beginprintform
