/*
 * Builds and drives the print-options dialog: a top panel with a style list and a title edit for
 * each document kind, and tab pages of switches, margins, logo, price-tag and signer settings. The
 * constructor builds every control, then indexes them by object name, then binds the handlers,
 * then applies the defaults. Defaults come last so that programmatic checks already run their
 * toggled handlers, and the lookups they use already find the controls. Most later access goes by
 * name through controls_ with setShown, shown, checked, text, setText and index. Tab pages are
 * shown or hidden as tabs rather than as widgets. The hidden eType label holds the document kind,
 * and kind, styleList and titleEdit derive the active pair from it.
 */
#include "printing/engine/BeginPrint/BeginPrint.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/EditHistory.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Messages.h"
#include "core/records/SysPara.h"
#include "platform/sys/Shell.h"
#include "platform/ui/FileDialogPort.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace beginprint {

// Runs a handler when a button loses the focus (the logo position's radio
// buttons keep their settings as the focus leaves them).
class FocusOutWatcher final : public QObject {
  public:
    // The filter is parented to the watched button, so it is deleted together with that button.
    FocusOutWatcher(QObject* parent, std::function<void()> handler)
        : QObject(parent), handler_(std::move(handler)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut)
            ui::guarded(handler_);
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> handler_;
};

// An open dialog's filter in Qt's syntax: "text(*.ext)" entries joined by ";;".
const QString logoFilter = QStringLiteral("bmp文件(*.bmp);;jpg文件(*.jpg);;png文件(*.png)");

QString fromUtf8(const char* text) {
    return QString::fromUtf8(text);
}

// A tick at a pixel place (or placed by a layout); its width follows its
// caption.
ui::Component tickAt(const char* name, const char* caption, int left = 0, int top = 0) {
    // The box is created parentless and then parented, so it lands on whichever page the placing
    // code passes in.
    const ui::Factory create = [](QWidget* parent) {
        auto* box = new QCheckBox;
        box->setParent(parent);
        return static_cast<QWidget*>(box);
    };
    return {name, create, fromUtf8(caption), {left, top}};
}

// Stacks a page's controls in columns of equal width, top to bottom; a
// hidden control takes no room. "a+b" puts b beside a on one line.
void stackInColumns(QWidget* page, std::initializer_list<std::initializer_list<const char*>> columns) {
    // Each entry of columns becomes one vertical layout, and the columns share the page width
    // equally through stretch 1.
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(8);
    for (const auto& names : columns) {
        auto* column = new QVBoxLayout;
        column->setSpacing(6);
        for (const char* name : names) {
            // For example, "lRptSaleTaxRate+eRptSaleTaxRate" splits into two names placed on one
            // line. A name without '+' is added to the column directly.
            const QStringList parts = QString::fromLatin1(name).split('+');
            if (parts.size() == 1) {
                column->addWidget(page->findChild<QWidget*>(parts[0]));
                continue;
            }
            auto* line = new QHBoxLayout;
            line->setSpacing(6);
            for (const QString& part : parts)
                line->addWidget(page->findChild<QWidget*>(part));
            // The trailing stretch keeps a pair at the left instead of spreading it over the
            // column.
            line->addStretch(1);
            column->addLayout(line);
        }
        // The bottom stretch keeps the controls at the top of the page however tall the page is.
        column->addStretch(1);
        row->addLayout(column, 1);
    }
}

// F4 prints directly wherever the focus is; a list would otherwise take it
// to open its drop-down.
class DirectPrintKey final : public QObject {
  public:
    DirectPrintKey(QObject* parent, std::function<void()> print)
        : QObject(parent), print_(std::move(print)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Only a bare F4 is caught; Shift+F4 and other combinations reach the list as usual.
            if (key->key() == Qt::Key_F4 && key->modifiers() == Qt::NoModifier) {
                ui::guarded(print_);
                // Returning true consumes the key, so the list never sees it and its drop-down
                // does not open.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> print_;
};

} // namespace beginprint

// The order below matters. indexControls needs every control built, and bindHandlers uses the name
// lookup. FormCreate must run after bindHandlers so that checking cbMaxPrnRow fires its toggled
// handler and enables the rows-per-page list.
TBeginPrint_F::TBeginPrint_F(QWidget* parent) : ui::Form(parent) {
    setObjectName("BeginPrint_F");
    setWindowFlags(Qt::Dialog);
    setWindowTitle(QStringLiteral("报表信息"));
    resize(618, 499);
    buildTopPanel();
    buildParaTab();
    buildOtherTabs();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(Panel1);
    // Only the page control takes extra height, through stretch 1; the top panel keeps its fixed
    // 70 pixels.
    column->addWidget(PageControl1, 1);
    // Keeps the top panel at the top while the page control is hidden.
    column->addStretch(0);
    indexControls();
    bindHandlers();
    FormCreate();
}

TBeginPrint_F::~TBeginPrint_F() = default;

void TBeginPrint_F::buildTopPanel() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFixedHeight(70);
    // The seven style lists share one rectangle, and so do the seven title edits, so only the
    // visible pair is seen.
    ui::place(Panel1, {
                          {"lStyle", ui::make<QLabel>(lStyle), "打印样式", {8, 12}},
                          {"eType", ui::make<QLabel>(eType), {}, {8, 50, 60, 16}},
                          {"eStyleOut", ui::make<QComboBox>(eStyleOut), {}, {70, 8, 214, 24}},
                          {"eStyleIn", ui::make<QComboBox>(eStyleIn), {}, {70, 8, 214, 24}},
                          {"eStyleSettle", ui::make<QComboBox>(eStyleSettle), {}, {70, 8, 214, 24}},
                          {"eStyleCarFix", ui::make<QComboBox>(eStyleCarFix), {}, {70, 8, 214, 24}},
                          {"eStylePrice", ui::make<QComboBox>(eStylePrice), {}, {70, 8, 214, 24}},
                          {"eStyleRecipe", ui::make<QComboBox>(eStyleRecipe), {}, {70, 8, 214, 24}},
                          {"eStyleMediCare", ui::make<QComboBox>(eStyleMediCare), {}, {70, 8, 214, 24}},
                          {"lTitlePrint", ui::make<QLabel>(lTitlePrint), "标题", {292, 12}},
                          {"eTitleOut", ui::make<TComboSMEdit>(eTitleOut), {}, {324, 8, 286, 24}},
                          {"eTitleIn", ui::make<TComboSMEdit>(eTitleIn), {}, {324, 8, 286, 24}},
                          {"eTitleSettle", ui::make<TComboSMEdit>(eTitleSettle), {}, {324, 8, 286, 24}},
                          {"eTitleCarFix", ui::make<TComboSMEdit>(eTitleCarFix), {}, {324, 8, 286, 24}},
                          {"eTitlePrice", ui::make<TComboSMEdit>(eTitlePrice), {}, {324, 8, 286, 24}},
                          {"eTitleRecipe", ui::make<TComboSMEdit>(eTitleRecipe), {}, {324, 8, 286, 24}},
                          {"eTitleMediCare", ui::make<TComboSMEdit>(eTitleMediCare), {}, {324, 8, 286, 24}},
                          {"eBillType_Name", ui::make<QLabel>(eBillType_Name), {}, {8, 40, 220, 24}},
                          {"btnOK", ui::make<TSMBitBtn>(btnOK), "预览/打印&P", {236, 38, 92, 26}},
                          {"btnPrint", ui::make<TSMBitBtn>(btnPrint), "直接打印 F4", {332, 38, 92, 26}},
                          {"btnExit", ui::make<TSMBitBtn>(btnExit), "返回&X", {428, 38, 84, 26}},
                          {"btnPopMenu", ui::make<TSMBitBtn>(btnPopMenu), "功能&L →", {516, 38, 94, 26}},
                      });
    // eType stays hidden. Its text is the document kind that kind() reads and that selects the
    // style list and title pair.
    eType->hide();
    lTitlePrint->hide();
    eBillType_Name->setFont(ui::pointFont("宋体", 10, true));
    btnPopMenu->setToolTip(QStringLiteral("点击弹出功能菜单"));
    // The dialog opens on the outbound pair; the kind's own pair takes its
    // place once the dialog is prepared.
    for (QWidget* other : std::initializer_list<QWidget*>{
             eStyleIn, eStyleSettle, eStyleCarFix, eStylePrice, eStyleRecipe, eStyleMediCare, eTitleIn,
             eTitleSettle, eTitleCarFix, eTitlePrice, eTitleRecipe, eTitleMediCare})
        other->hide();
    for (TComboSMEdit* title :
         {eTitleOut, eTitleIn, eTitleSettle, eTitleCarFix, eTitlePrice, eTitleRecipe, eTitleMediCare})
        title->setBtnVisible(true);

    // The menu is popped up by btnPopMenuClick below the button.
    PopupMenu_Act = new TSMPopupMenu(this);
    PopupMenu_Act->setObjectName("PopupMenu_Act");
    NSelfRpt = PopupMenu_Act->addAction(QStringLiteral("设计自定义报表"));
    NSelfRpt->setObjectName("NSelfRpt");
    NEditTitle = PopupMenu_Act->addAction(QStringLiteral("修改标题"));
    NEditTitle->setObjectName("NEditTitle");
    NCtrPanel = PopupMenu_Act->addAction(QStringLiteral("控制面板"));
    NCtrPanel->setObjectName("NCtrPanel");

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    // Each entry holds a reference to the member pointer, so the loop below fills tsPara, tsTail
    // and the others directly.
    const struct {
        QWidget*& page;
        const char* name;
        const char* caption;
    } tabs[] = {
        {tsPara, "tsPara", " 参数 "},
        {tsTail, "tsTail", " 尾注 "},
        {tsPageMargin, "tsPageMargin", "页边距"},
        {tsOther_AccNo, "tsOther_AccNo", "银行账号"},
        {tsPrice, "tsPrice", "价签参数"},
        {tsHigh, "tsHigh", " 高级 "},
        {tsInHigh, "tsInHigh", "入库单高级"},
        {tsSign, "tsSign", " 签字人员 "},
    };
    for (const auto& tab : tabs) {
        // Pages are made without a parent. addTab reparents them under the page control, so they
        // are still descendants of the form and indexControls finds them.
        tab.page = new QWidget;
        tab.page->setObjectName(tab.name);
        PageControl1->addTab(tab.page, QString::fromUtf8(tab.caption));
    }
}

void TBeginPrint_F::buildParaTab() {
    using beginprint::tickAt;
    // One pointer receives every label that needs no member of its own; after each placement it
    // holds only the last of them.
    QLabel* label = nullptr;
    // The controls stand in columns that close up over hidden ones, so each
    // kind and style shows its own options without gaps.
    ui::place(tsPara, {
                          {"lReport_Head", ui::make<QLabel>(lReport_Head), "制表单位", {}},
                          {"eReport_Head", ui::make<TSMEdit>(eReport_Head), {}, {}},
                          {"lService_Tel", ui::make<QLabel>(label), "服务电话", {}},
                          {"eService_Tel", ui::make<TSMEdit>(eService_Tel), {}, {}},
                          {"lRptMan", ui::make<QLabel>(label), "制表人", {}},
                          {"eRptMan", ui::make<TComboSMEdit>(eRptMan), {}, {}},
                          {"lSubTitle", ui::make<QLabel>(lSubTitle), "副标题", {}},
                          {"eSubTitle", ui::make<TComboSMEdit>(eSubTitle), {}, {}},
                          {"lDiagnosis", ui::make<QLabel>(lDiagnosis), "诊断", {}},
                          {"eDiagnosis", ui::make<TComboSMEdit>(eDiagnosis), {}, {}},
                          {"gbLogo", ui::make<QGroupBox>(gbLogo), {}, {}},
                          {"gbMediRecipt", ui::make<QGroupBox>(gbMediRecipt), {}, {}},
                          {"gbPrintMode", ui::make<QGroupBox>(gbPrintMode), {}, {}},
                          tickAt("cbIsPaperLink", "打印时留页间距"),
                          tickAt("cbNonePrice", "不打印价格"),
                          tickAt("cbPrnWorkFee", "打印维修费"),
                          tickAt("cbPrn_AgioPrice", "打印折后价格"),
                          tickAt("cbNoneClientTel", "不打印客户电话"),
                          tickAt("cbNoneRealAmt", "不打印实收"),
                          tickAt("cbNoneFlowCode", "不打印监管码"),
                          tickAt("cbNotPrnClientPrice", "不打印客户返利"),
                          tickAt("cbNotPrnTrafficFee", "不打印运费"),
                          tickAt("cbPrnFW", "打印服务项目"),
                      });
    auto* columns = new QHBoxLayout(tsPara);
    columns->setContentsMargins(8, 6, 8, 4);
    columns->setSpacing(12);
    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(6);
    fields->setVerticalSpacing(3);
    int line = 0;
    for (const char* name : {"Report_Head", "Service_Tel", "RptMan", "SubTitle", "Diagnosis"}) {
        fields->addWidget(tsPara->findChild<QWidget*>(QStringLiteral("l") + name), line, 0);
        fields->addWidget(tsPara->findChild<QWidget*>(QStringLiteral("e") + name), line, 1);
        ++line;
    }
    left->addLayout(fields);
    // Fixed heights keep the two groups the same size whichever of their inner controls are
    // hidden.
    gbLogo->setFixedHeight(106);
    left->addWidget(gbLogo);
    gbMediRecipt->setFixedHeight(122);
    left->addWidget(gbMediRecipt);
    left->addStretch(1);
    // Two columns of equal width; the groups fill theirs.
    columns->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    right->setSpacing(3);
    right->addWidget(gbPrintMode);
    for (const char* name :
         {"cbIsPaperLink", "cbNonePrice", "cbPrnWorkFee", "cbPrn_AgioPrice", "cbNoneClientTel",
          "cbNoneRealAmt", "cbNoneFlowCode", "cbNotPrnClientPrice", "cbNotPrnTrafficFee", "cbPrnFW"})
        right->addWidget(tsPara->findChild<QWidget*>(name));
    right->addStretch(1);
    columns->addLayout(right, 1);
    eReport_Head->MaxLength = 60;
    eService_Tel->MaxLength = 60;
    eDiagnosis->MaxLength = 20;
    gbLogo->setTitle(QStringLiteral("Logo图片"));
    gbMediRecipt->setTitle(QStringLiteral("门诊收据"));
    gbPrintMode->setTitle(QStringLiteral("打印方式"));

    ui::place(gbLogo, {
                          {"rbPageHead", ui::make<QRadioButton>(rbPageHead), "页头", {10, 22}},
                          {"rbPageFoot", ui::make<QRadioButton>(rbPageFoot), "页尾", {80, 22}},
                          {"lImgLeftMargin", ui::make<QLabel>(label), "左边距", {10, 52}},
                          {"eImgLeftMargin", ui::make<TSMEdit>(eImgLeftMargin), {}, {56, 48, 60, 24}},
                          {"lImgTopMargin", ui::make<QLabel>(label), "上边距", {130, 52}},
                          {"eImgTopMargin", ui::make<TSMEdit>(eImgTopMargin), {}, {176, 48, 60, 24}},
                          {"lRptLogoPath", ui::make<QLabel>(label), "图片路径", {10, 80}},
                          {"eRptLogoPath", ui::make<TComboSMEdit>(eRptLogoPath), {}, {66, 76, 212, 24}},
                      });
    ui::place(gbMediRecipt,
              {
                  {"lMediBarNo", ui::make<QLabel>(lMediBarNo), "门诊收据条码号", {10, 26}},
                  {"eMediBarNo", ui::make<TSMEdit>(eMediBarNo), {}, {112, 22, 166, 24}},
                  {"gbDoorFeePrnPos", ui::make<QGroupBox>(gbDoorFeePrnPos), {}, {10, 48, 268, 44}},
                  tickAt("cbNotPrnMateMemo", "不打印药品明细", 10, 100),
              });
    gbDoorFeePrnPos->setTitle(QStringLiteral("打印位置"));
    ui::place(gbDoorFeePrnPos,
              {
                  {"rbDoorFeePrnPos1", ui::make<QRadioButton>(rbDoorFeePrnPos1), "位置1", {10, 19}},
                  {"rbDoorFeePrnPos2", ui::make<QRadioButton>(rbDoorFeePrnPos2), "位置2", {100, 19}},
              });
    ui::place(gbPrintMode, {
                               {"cbMaxPrnRow", ui::make<QRadioButton>(cbMaxPrnRow), "每页最大行数", {}},
                               {"eRowCount_Max", ui::make<QComboBox>(eRowCount_Max), {}, {}},
                               {"cbLinkPage", ui::make<QRadioButton>(cbLinkPage), "用连续纸打印", {}},
                               {"cbLessPaper", ui::make<QRadioButton>(cbLessPaper), "省纸模式", {}},
                           });
    // The group closes up when paper saving is not offered.
    auto* modes = new QGridLayout(gbPrintMode);
    modes->setContentsMargins(10, 4, 10, 6);
    modes->setVerticalSpacing(4);
    modes->addWidget(cbMaxPrnRow, 0, 0);
    modes->addWidget(eRowCount_Max, 0, 1, Qt::AlignLeft);
    modes->addWidget(cbLinkPage, 1, 0);
    modes->addWidget(cbLessPaper, 2, 0);
    modes->setColumnStretch(1, 1);
    eRowCount_Max->setFixedWidth(60);
    eRowCount_Max->setEditable(true);
    // The twelve entries are the offered choices. NoInsert keeps anything typed from becoming a
    // new entry.
    eRowCount_Max->addItems({"2", "3", "4", "5", "6", "7", "8", "10", "14", "15", "16", "17"});
    eRowCount_Max->setInsertPolicy(QComboBox::NoInsert);
    // Index −1 leaves the list with no choice until a stored value or the user sets one.
    eRowCount_Max->setCurrentIndex(-1);
    for (TComboSMEdit* history : {eRptMan, eSubTitle, eDiagnosis, eRptLogoPath})
        history->setBtnVisible(true);
}

void TBeginPrint_F::buildOtherTabs() {
    using beginprint::tickAt;
    QLabel* label = nullptr;
    ui::place(tsTail, {{"eTail", ui::make<QPlainTextEdit>(eTail), {}, {}}});
    ui::place(tsOther_AccNo, {{"eOther_AccNo", ui::make<QPlainTextEdit>(eOther_AccNo), {}, {}}});
    // Both memo pages fill their page with the memo, with a 4-pixel margin.
    for (auto [page, memo] : {std::pair<QWidget*, QWidget*>{tsTail, eTail}, {tsOther_AccNo, eOther_AccNo}}) {
        auto* fill = new QVBoxLayout(page);
        fill->setContentsMargins(4, 4, 4, 4);
        fill->addWidget(memo);
    }

    ui::place(tsPageMargin, {
                                tickAt("cbSelfPageMargin", "自定义页边距", 8, 10),
                                {"lTopMargin", ui::make<QLabel>(label), "上边距", {8, 44}},
                                {"eTopMargin", ui::make<TSMEdit>(eTopMargin), {}, {56, 40, 64, 24}},
                                {"lTopMarginMm", ui::make<QLabel>(label), "mm", {124, 44}},
                                {"lBottomMargin", ui::make<QLabel>(label), "下边距", {170, 44}},
                                {"eBottomMargin", ui::make<TSMEdit>(eBottomMargin), {}, {218, 40, 64, 24}},
                                {"lBottomMarginMm", ui::make<QLabel>(label), "mm", {286, 44}},
                                {"lLeftMargin", ui::make<QLabel>(label), "左边距", {8, 76}},
                                {"eLeftMargin", ui::make<TSMEdit>(eLeftMargin), {}, {56, 72, 64, 24}},
                                {"lLeftMarginMm", ui::make<QLabel>(label), "mm", {124, 76}},
                                {"lRightMargin", ui::make<QLabel>(label), "右边距", {170, 76}},
                                {"eRightMargin", ui::make<TSMEdit>(eRightMargin), {}, {218, 72, 64, 24}},
                                {"lRightMarginMm", ui::make<QLabel>(label), "mm", {286, 76}},
                            });

    ui::place(tsPrice, {
                           {"lMatePriceMan", ui::make<QLabel>(label), "物价员", {8, 12}},
                           {"eMatePriceMan", ui::make<TComboSMEdit>(eMatePriceMan), {}, {56, 8, 200, 24}},
                           {"gbPriceSize", ui::make<QGroupBox>(gbPriceSize), {}, {8, 40, 290, 50}},
                           tickAt("cbNoneJobPrice", "不打印会员价", 8, 98),
                           {"lPriceNote",
                            ui::make<QLabel>(label),
                            "注：打印价签必须使用彩色打印机！黑白打印机会打印不全。",
                            {8, 128}},
                       });
    // This colours the label the shared pointer received last, which is the price note, the last
    // label of the list above.
    label->setStyleSheet("color: red");
    gbPriceSize->setTitle(QStringLiteral("价签大小"));
    ui::place(gbPriceSize,
              {
                  {"rbPrice_Two", ui::make<QRadioButton>(rbPrice_Two), "每页两列（大）", {10, 22}},
                  {"rbPrice_Three", ui::make<QRadioButton>(rbPrice_Three), "每页三列（小）", {146, 22}},
              });
    eMatePriceMan->setBtnVisible(true);

    ui::place(tsHigh, {
                          tickAt("cbNotPrnNo", "隐含商品编号"),
                          tickAt("cbNotPrnTel", "隐含联系电话"),
                          tickAt("cbNotPrnAddr", "隐含客户地址"),
                          tickAt("cbBigRptFont", "大字体"),
                          tickAt("cbViewWareNo", "显示货位"),
                          tickAt("cbViewStorePos", "显示仓库"),
                          tickAt("cbHideRptSeller", "隐含业务员"),
                          tickAt("cbHandleManSign", "经办人留空用于签字"),
                          tickAt("cbPrn279", "纸张大小:241*279.4mm"),
                          tickAt("cbViewClientAddrTel", "显示客户地址、电话"),
                          tickAt("cbHideRptAuthorizeNo", "隐含许可证号"),
                          tickAt("cbHideRptRemark", "隐含备注"),
                          tickAt("cbWareNoToAcc", "货位号显示为财务"),
                          tickAt("cbHideRptFaceQuali", "隐含质量状况"),
                          tickAt("cbInRptRealSaleAmt", "输入实际销售金额"),
                          {"lRptSaleTaxRate", ui::make<QLabel>(lRptSaleTaxRate), "税率(%)", {}},
                          {"eRptSaleTaxRate", ui::make<TSMEdit>(eRptSaleTaxRate), {}, {}},
                          tickAt("cbSetQuality", "质量设置"),
                          {"eFaceQuality", ui::make<QComboBox>(eFaceQuality), {}, {}},
                          tickAt("cbPrnA4", "纸张宽度:210mm(A4)"),
                          tickAt("cbViewInvoice", "显示发票号、发票签收人"),
                          tickAt("cbHideAuditor", "隐含审核员"),
                          tickAt("cbViewReceiveMan", "提货人显示为收货人"),
                          tickAt("cbPrnComAddr", "显示本单位地址"),
                          tickAt("cbViewOutGenName", "显示为通用名称"),
                          tickAt("cbViewOutReagentType", "显示剂型"),
                          tickAt("cbViewAsShouHuo", "显示为收货"),
                          tickAt("cbViewOutBar_No", "显示条码号"),
                      });
    eRptSaleTaxRate->setFixedWidth(60);
    eFaceQuality->setFixedWidth(96);
    // The tall page is laid out in three equal columns; the tax-rate and quality rows each hold a
    // label or tick beside its field.
    beginprint::stackInColumns(
        tsHigh, {{"cbNotPrnNo", "cbNotPrnTel", "cbNotPrnAddr", "cbBigRptFont", "cbViewWareNo",
                  "cbViewStorePos", "cbHideRptSeller", "cbHandleManSign", "cbPrn279"},
                 {"cbViewClientAddrTel", "cbHideRptAuthorizeNo", "cbHideRptRemark", "cbWareNoToAcc",
                  "cbHideRptFaceQuali", "cbInRptRealSaleAmt", "lRptSaleTaxRate+eRptSaleTaxRate",
                  "cbSetQuality+eFaceQuality", "cbPrnA4"},
                 {"cbViewInvoice", "cbHideAuditor", "cbViewReceiveMan", "cbPrnComAddr", "cbViewOutGenName",
                  "cbViewOutReagentType", "cbViewAsShouHuo", "cbViewOutBar_No"}});
    eFaceQuality->setEditable(true);
    // The first entry is empty, so "no quality" is one of the choices.
    eFaceQuality->addItems({QString(), QStringLiteral("不合格"), QStringLiteral("合格")});
    eFaceQuality->setInsertPolicy(QComboBox::NoInsert);
    eFaceQuality->setCurrentIndex(-1);

    ui::place(tsInHigh, {
                            tickAt("cbViewInStorePos", "显示仓库"),
                            tickAt("cbConcludeNull", "验收结论默认为空"),
                            tickAt("cbOpenAsArriveDate", "开单日期显示为到货日期"),
                            tickAt("cbViewVerifyDate", "显示验收日期"),
                            tickAt("cbViewGenName", "显示为通用名称"),
                            tickAt("cbViewComeNum", "显示为到货数量"),
                            tickAt("cbViewInCreateDate", "显示生产日期"),
                            tickAt("cbViewOKNum", "显示验收合格数量"),
                        });
    beginprint::stackInColumns(
        tsInHigh, {{"cbViewInStorePos", "cbConcludeNull", "cbOpenAsArriveDate", "cbViewVerifyDate"},
                   {"cbViewGenName", "cbViewComeNum", "cbViewInCreateDate", "cbViewOKNum"}});

    ui::place(tsSign, {
                          tickAt("cbIsOutSignMan", "自定义签字人员", 8, 10),
                          {"eOutSignMan", ui::make<TSMEdit>(eOutSignMan), {}, {8, 40, 590, 24}},
                      });
}

void TBeginPrint_F::indexControls() {
    // Every named descendant is indexed, tab pages included. Menu actions are not widgets, so they
    // are not indexed.
    for (QWidget* widget : findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        // When two widgets share a name, the first one found keeps it.
        if (!name.isEmpty() && !controls_.contains(name))
            controls_.insert(name, widget);
    }
}

// The form defaults: every control the table gives a start value, so a
// dialog made without preparation (the goods master's single label) prints
// as the form was designed.
void TBeginPrint_F::FormCreate() {
    // The margins are set as texts in millimetres; the labels beside the fields say mm.
    TMVars::InitFormControls(this);
    eRptLogoPath->button()->setText(QStringLiteral("…"));
    eRptLogoPath->button()->setToolTip(QStringLiteral("选择图片文件"));
    PageControl1->setCurrentWidget(tsPara);
    // The toggled connection is already in place, so this also runs cbMaxPrnRowClick and enables
    // eRowCount_Max.
    cbMaxPrnRow->setChecked(true);
    // The tick is checked here but hidden by the loop below. Its checked state therefore only
    // counts once a kind shows it.
    tick("cbPrn_AgioPrice")->setChecked(true);
    eTopMargin->setText("5");
    eBottomMargin->setText("10");
    eLeftMargin->setText("5");
    eRightMargin->setText("5");
    rbPrice_Two->setChecked(true);
    rbPageHead->setChecked(true);
    rbDoorFeePrnPos1->setChecked(true);
    // The page-gap switch starts from the system parameter PF4.
    tick("cbIsPaperLink")->setChecked(isOn(TSysPara.PF4));
    setShown("cbPrnFW", !isOn(TSysPara.HideFWItem));
    // These tab pages stay out of the tab bar until a kind shows them.
    setShown("tsInHigh", false);
    setShown("tsSign", false);
    // The options only some kinds or styles offer start hidden and their
    // kind's preparation shows them. A hidden switch is not written back, so
    // a print of one kind never overwrites the switches stored for another.
    for (const char* name :
         {"cbNoneClientTel", "cbPrnWorkFee", "cbNotPrnClientPrice", "cbNotPrnTrafficFee", "cbPrn_AgioPrice",
          "cbNoneRealAmt", "cbNoneFlowCode", "cbLessPaper", "lDiagnosis", "eDiagnosis", "gbMediRecipt",
          "lMediBarNo", "eMediBarNo", "gbDoorFeePrnPos", "cbNotPrnMateMemo"})
        setShown(name, false);
    // The list has 12 entries, so all of them appear in the drop-down without scrolling.
    eRowCount_Max->setMaxVisibleItems(eRowCount_Max->count());
    // cbSetQuality starts unchecked and no toggle has fired for it, so the quality list is
    // disabled directly to match.
    eFaceQuality->setEnabled(false);
}

void TBeginPrint_F::bindHandlers() {
    // Each button's clicked signal calls the member handler given, wrapped in ui::guarded like
    // every other handler here.
    const auto onClick = [this](QAbstractButton* button, void (TBeginPrint_F::*handler)()) {
        connect(button, &QAbstractButton::clicked, this,
                [this, handler] { ui::guarded([&] { (this->*handler)(); }); });
    };
    onClick(btnOK, &TBeginPrint_F::btnOKClick);
    onClick(btnPrint, &TBeginPrint_F::btnPrintClick);
    onClick(btnExit, &TBeginPrint_F::btnExitClick);
    onClick(btnPopMenu, &TBeginPrint_F::btnPopMenuClick);
    setCancelButton(btnExit);

    const auto onAction = [this](QAction* action, void (TBeginPrint_F::*handler)()) {
        connect(action, &QAction::triggered, this,
                [this, handler] { ui::guarded([&] { (this->*handler)(); }); });
    };
    onAction(NSelfRpt, &TBeginPrint_F::NSelfRptClick);
    onAction(NEditTitle, &TBeginPrint_F::NEditTitleClick);
    onAction(NCtrPanel, &TBeginPrint_F::NCtrPanelClick);

    const struct {
        QComboBox* list;
        void (TBeginPrint_F::*handler)();
    } styles[] = {
        {eStyleOut, &TBeginPrint_F::eStyleOutChange},
        {eStyleIn, &TBeginPrint_F::eStyleInChange},
        {eStyleSettle, &TBeginPrint_F::eStyleSettleChange},
        {eStyleCarFix, &TBeginPrint_F::eStyleCarFixChange},
        {eStylePrice, &TBeginPrint_F::eStylePriceChange},
        {eStyleRecipe, &TBeginPrint_F::eStyleRecipeChange},
        {eStyleMediCare, &TBeginPrint_F::eStyleMediCareChange},
    };
    for (const auto& style : styles) {
        // activated is emitted only on a user's choice. A style list changed by setText therefore
        // does not run its change handler.
        connect(style.list, &QComboBox::activated, this,
                [this, handler = style.handler] { ui::guarded([&] { (this->*handler)(); }); });
    }

    for (TComboSMEdit* edit : {eTitleOut, eTitleIn, eTitleSettle, eTitleCarFix, eTitlePrice, eTitleRecipe,
                               eTitleMediCare, eRptMan, eSubTitle, eMatePriceMan})
        edit->OnBtnClick = [this, edit] { eRptManBtnClick(edit); };
    eDiagnosis->OnBtnClick = [this] { eDiagnosisBtnClick(); };
    eRptLogoPath->OnBtnClick = [this] { eRptLogoPathBtnClick(); };

    auto* printKey = new beginprint::DirectPrintKey(this, [this] { btnPrintClick(); });
    // Only the lists that exist at this point get the F4 filter; lists made later would not.
    for (QComboBox* list : findChildren<QComboBox*>())
        list->installEventFilter(printKey);
    // The rows per page and the quality are chosen, never typed or pasted;
    // their edit only shows a stored value that is none of the choices.
    for (QComboBox* list : {eRowCount_Max, eFaceQuality}) {
        // lineEdit() exists only because both lists were made editable while the tabs were built,
        // before this runs.
        list->lineEdit()->setReadOnly(true);
        list->lineEdit()->setAcceptDrops(false);
    }

    const auto moveOn = [](TCustomSMEdit* edit) {
        TMVars::OnEnterKey(edit, [edit] { TMVars::FocusNextControl(edit); });
    };
    // These fields accept number keys, and Enter moves to the next control.
    for (TSMEdit* edit : {eTopMargin, eBottomMargin, eLeftMargin, eRightMargin, eRptSaleTaxRate}) {
        TMVars::SetNumberKeys(edit, true);
        moveOn(edit);
    }
    for (TSMEdit* edit : {eImgLeftMargin, eImgTopMargin}) {
        // A character is rejected unless it is a minus sign or a digit. "-5" can be typed, while
        // "5.5" cannot because of the dot.
        edit->RejectChar = [](QChar c, const QString&) { return !(c == '-' || (c >= '0' && c <= '9')); };
        moveOn(edit);
        // Leaving either logo margin saves the logo settings, the same as leaving a position
        // radio.
        edit->OnExit = [this] { rbPageHeadExit(); };
    }
    for (QRadioButton* position : {rbPageHead, rbPageFoot})
        position->installEventFilter(new beginprint::FocusOutWatcher(position, [this] { rbPageHeadExit(); }));
    eRptSaleTaxRate->OnExit = [this] { eRptSaleTaxRateExit(); };

    // Check boxes and radio buttons answer through toggled, so a change made
    // by the program has the same effect as a click.
    for (QRadioButton* mode : {cbMaxPrnRow, cbLinkPage, cbLessPaper})
        connect(mode, &QAbstractButton::toggled, this,
                [this] { ui::guarded([this] { cbMaxPrnRowClick(); }); });
    connect(tick("cbSetQuality"), &QAbstractButton::toggled, this,
            [this] { ui::guarded([this] { cbSetQualityClick(); }); });
}

void TBeginPrint_F::btnExitClick() {
    // Closing goes through the form's normal close path rather than saving anything here.
    close();
}

void TBeginPrint_F::eRptManBtnClick(TComboSMEdit* edit) {
    // The text typed now joins the list first, so it can be chosen again.
    TDBVar::SaveEditHistory(edit);
    TDBVar::PickEditHistory(edit);
}

void TBeginPrint_F::eDiagnosisBtnClick() {
    eRptManBtnClick(eDiagnosis);
}

void TBeginPrint_F::eRptLogoPathBtnClick() {
    ui::OpenFileRequest request;
    const QString current = eRptLogoPath->text().trimmed();
    // The file dialog starts in the folder of the current path. With an empty path, no folder is
    // set.
    if (!current.isEmpty())
        request.folder = QFileInfo(current).absolutePath();
    request.filter = beginprint::logoFilter;
    const QString file = ui::fileDialogs().openFileName(request);
    // A cancelled dialog returns an empty name, and the path and settings stay as they were.
    if (file.isEmpty())
        return;
    eRptLogoPath->setText(file);
    // A chosen image is saved at once rather than waiting for the dialog to close.
    SaveLogoSettings();
}

void TBeginPrint_F::rbPageHeadExit() {
    SaveLogoSettings();
}

void TBeginPrint_F::eRptSaleTaxRateExit() {
    bool number = false;
    // The C locale reads a dot as the decimal mark: "13.5" passes, while "13,5" and an empty field
    // do not.
    QLocale::c().toDouble(eRptSaleTaxRate->text().trimmed(), &number);
    if (!number)
        TMVars::ShowWarning(QStringLiteral("税率(%)不正确"));
}

void TBeginPrint_F::cbMaxPrnRowClick() {
    // The rows-per-page list is usable only while the max-rows mode is chosen.
    eRowCount_Max->setEnabled(cbMaxPrnRow->isChecked());
}

void TBeginPrint_F::cbSetQualityClick() {
    eFaceQuality->setEnabled(tick("cbSetQuality")->isChecked());
}

void TBeginPrint_F::NEditTitleClick() {
    // Maintenance sheets and kinds that have no title edit get no title editing.
    if (kind() == QStringLiteral("养护单") || !titleEdit())
        return;
    TMVars::ActivateControl(titleEdit(), true, true);
}

void TBeginPrint_F::NCtrPanelClick() {
    // The desktop printer tool is used when it is on the PATH. Otherwise the CUPS web page on the
    // local machine is opened.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("system-config-printer"));
    if (!tool.isEmpty())
        sys::shell().startDetached(tool, {});
    else
        sys::shell().openUrl(QStringLiteral("http://localhost:631/printers"));
}

void TBeginPrint_F::btnPopMenuClick() {
    // The menu opens at the button's bottom-left corner.
    PopupMenu_Act->popup(btnPopMenu->mapToGlobal(QPoint(0, btnPopMenu->height())));
}

QString TBeginPrint_F::kind() const {
    return eType->text();
}

// An unknown or empty kind gives no list, and titleEdit and NEditTitleClick then do nothing.
QComboBox* TBeginPrint_F::styleList() const {
    const QString word = kind();
    if (word == QStringLiteral("出库单"))
        return eStyleOut;
    if (word == QStringLiteral("入库单"))
        return eStyleIn;
    if (word == QStringLiteral("结算单"))
        return eStyleSettle;
    if (word == QStringLiteral("报修单"))
        return eStyleCarFix;
    if (word == QStringLiteral("价签"))
        return eStylePrice;
    if (word == QStringLiteral("处方"))
        return eStyleRecipe;
    if (word == QStringLiteral("养护单"))
        return eStyleMediCare;
    return nullptr;
}

TComboSMEdit* TBeginPrint_F::titleEdit() const {
    const QComboBox* list = styleList();
    if (!list)
        return nullptr;
    // Each list and its title share the name after "eStyle" / "eTitle".
    return qobject_cast<TComboSMEdit*>(control("eTitle" + list->objectName().mid(6)));
}

QWidget* TBeginPrint_F::control(const QString& name) const {
    // An unknown name gives null, so every by-name helper below must cope with a missing control.
    return controls_.value(name);
}

QCheckBox* TBeginPrint_F::tick(const QString& name) const {
    return qobject_cast<QCheckBox*>(control(name));
}

void TBeginPrint_F::setShown(const QString& name, bool on) {
    QWidget* widget = control(name);
    if (!widget)
        return;
    // A tab page is hidden by hiding its tab. Any other control is hidden as a widget, and an
    // unknown name is ignored.
    const int tab = PageControl1->indexOf(widget);
    if (tab >= 0)
        PageControl1->setTabVisible(tab, on);
    else
        widget->setHidden(!on);
}

bool TBeginPrint_F::checked(const QString& name) const {
    const auto* button = qobject_cast<const QAbstractButton*>(control(name));
    // A missing control or one that is not a button reads as unchecked.
    return button && button->isChecked();
}

bool TBeginPrint_F::shown(const QString& name) const {
    const QWidget* widget = control(name);
    if (!widget)
        return false;
    const int tab = PageControl1->indexOf(const_cast<QWidget*>(widget));
    // isHidden reports only an explicit hide. A control on a page whose tab is hidden still counts
    // as shown.
    return tab >= 0 ? PageControl1->isTabVisible(tab) : !widget->isHidden();
}

QString TBeginPrint_F::text(const QString& name) const {
    QWidget* widget = control(name);
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (const auto* list = qobject_cast<const QComboBox*>(widget))
        return list->currentText();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget))
        return memo->toPlainText();
    // A control of another type, or a missing one, gives an empty text.
    return {};
}

int TBeginPrint_F::index(const QString& name) const {
    const auto* list = qobject_cast<const QComboBox*>(control(name));
    // −1 for a missing control or a control that is not a list, the same value as a list with no
    // choice.
    return list ? list->currentIndex() : -1;
}

void TBeginPrint_F::setChecked(const QString& name, bool on) {
    auto* button = qobject_cast<QAbstractButton*>(control(name));
    if (!button)
        return;
    // A radio button of a group can only be unchecked with the group's
    // exclusiveness off, so that "none chosen" stays possible.
    const bool exclusive = button->autoExclusive();
    if (!on && exclusive)
        button->setAutoExclusive(false);
    button->setChecked(on);
    if (!on && exclusive)
        button->setAutoExclusive(true);
}

void TBeginPrint_F::setText(const QString& name, const QString& text) {
    QWidget* widget = control(name);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(text);
    } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
        // A list keeps a text that is none of its entries only where it may
        // show one (the rows per page as stored); a style list then has no
        // choice.
        const int at = list->findText(text);
        // For example, a stored "12" rows per page is not an entry, so the index becomes −1 and
        // the editable list shows "12".
        list->setCurrentIndex(at);
        if (at < 0 && list->isEditable())
            list->setEditText(text);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        memo->setPlainText(text);
    }
}

void TBeginPrint_F::formClose() {
    // Closing the dialog stores the options.
    SaveOptions();
}

void TBeginPrint_F::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier) {
        // A bare F4 prints wherever the focus is, including controls that have no F4 filter; any
        // other key goes on to the form.
        ui::guarded([this] { btnPrintClick(); });
        return;
    }
    ui::Form::keyPressEvent(event);
}
