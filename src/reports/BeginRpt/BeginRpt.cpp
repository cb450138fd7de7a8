/*
 * Builds the report chooser form and wires it up. A fixed-width tree of reports sits on the left.
 * On the right are the chosen report's name, a tab of statistics conditions, a tab of date range,
 * a group of report information, and the print and exit buttons. The constructor's order is
 * needed: buildForm creates every control, bindHandlers connects their signals to guarded
 * handlers, and FormCreate runs last, so any text it sets in the code fields already reaches their
 * change handlers.
 */
#include "reports/BeginRpt/BeginRpt.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>

namespace reports::beginrpt {

// A new unparented date edit that shows yyyy-MM-dd and has a calendar popup; whoever takes it must
// give it a parent.
QDateEdit* dateEdit() {
    auto* edit = new QDateEdit;
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    edit->setCalendarPopup(true);
    return edit;
}

// A ui::Factory for ui::place that makes such an edit under the given parent and stores it in the
// member, so the field is set once the table is placed.
template <class Member> ui::Factory dateField(Member*& member) {
    // The member is captured by reference, so it must still exist when ui::place calls the
    // factory; a form field does.
    return [&member](QWidget* parent) {
        QDateEdit* edit = dateEdit();
        edit->setParent(parent);
        member = edit;
        return edit;
    };
}

} // namespace reports::beginrpt

namespace beginrpt = reports::beginrpt;

TBeginRpt_F::TBeginRpt_F(const QString& instanceName, QWidget* parent) : ChildForm(instanceName, parent) {
    buildForm();
    bindHandlers();
    FormCreate();
}

TBeginRpt_F::~TBeginRpt_F() = default;

// The tree on the left; on the right the chosen report, the condition tabs,
// the report information and the two buttons.
void TBeginRpt_F::buildForm() {
    // A row with no margins or spacing: the tree takes a fixed 236 pixels and the right panel
    // takes all the rest through its stretch of 1.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Created by hand rather than through ui::place, so it can sit in the layout beside pRight.
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    // No header is shown; the tree's single column holds only the report names.
    TreeView1->setHeaderHidden(true);
    TreeView1->setFixedWidth(236);
    // Report names cannot be edited in the tree.
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setIndentation(23);
    TreeView1->setIconSize(QSize(20, 20));
    // The longest names do not fit the narrow tree: it scrolls sideways
    // rather than cutting them short.
    TreeView1->header()->setStretchLastSection(false);
    TreeView1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Hot-track: the report under the mouse is marked as a link would be.
    TreeView1->setMouseTracking(true);
    TreeView1->setStyleSheet(
        QStringLiteral("QTreeView::item:hover { color: blue; text-decoration: underline; }"));
    // The design's colour; the statistics reports paint it their own.
    QPalette treeColours = TreeView1->palette();
    treeColours.setColor(QPalette::Base, QColor(220, 255, 185));
    TreeView1->setPalette(treeColours);
    // Holds the right-hand controls, which the table below places at fixed positions.
    pRight = new QWidget(this);
    pRight->setObjectName(QStringLiteral("pRight"));
    row->addWidget(TreeView1);
    row->addWidget(pRight, 1);

    // Sizes and positions are fixed pixels inside pRight; the report name uses a 16-pixel 黑体 font.
    ui::place(
        pRight,
        {
            {"cbRptName", ui::make<QComboBox>(cbRptName), {}, {10, 6, 400, 28}, ui::pixelFont("黑体", 16)},
            {"PageControl1", ui::make<QTabWidget>(PageControl1), {}, {10, 40, 570, 300}},
            {"gbRptInfo", ui::make<QGroupBox>(gbRptInfo), {}, {10, 344, 570, 76}},
            {"lAmtPower",
             ui::make<QLabel>(lAmtPower),
             "注：报表中金额列如显示为*号，则表示当前操作员无权查看金额信息。",
             {10, 424, 570, 18}},
            {"btnOK", ui::make<TSMBitBtn>(btnOK), "预览/打印&P", {330, 446, 120, 28}},
            {"btnExit", ui::make<TSMBitBtn>(btnExit), "返回&X", {460, 446, 100, 28}},
        });
    gbRptInfo->setTitle(QStringLiteral("报表信息"));
    // Only shows the chosen report: its one item is renamed to each report
    // chosen, and it is editable so that its text is always that name.
    cbRptName->setEditable(true);
    cbRptName->addItem(QStringLiteral("入库明细表"));
    cbRptName->setEnabled(false);
    // The disabled text colour is copied from the active one, so the disabled name reads as normal
    // text.
    QPalette nameColours = cbRptName->palette();
    nameColours.setColor(QPalette::Disabled, QPalette::Text,
                         nameColours.color(QPalette::Active, QPalette::Text));
    cbRptName->setPalette(nameColours);
    lAmtPower->setStyleSheet(QStringLiteral("color: red"));
    setCancelButton(btnExit);

    // The pages are made without a parent; addTab reparents them into PageControl1, which then
    // owns them.
    tsStat = new QWidget;
    tsStat->setObjectName(QStringLiteral("tsStat"));
    tsArrange = new QWidget;
    tsArrange->setObjectName(QStringLiteral("tsArrange"));
    PageControl1->addTab(tsStat, QStringLiteral("统计条件"));
    PageControl1->addTab(tsArrange, QStringLiteral("日期范围"));
    // Both run after the tabs and gbRptInfo exist, since they place their controls on them.
    buildConditions();
    buildReportInfo();
}

void TBeginRpt_F::buildConditions() {
    // Two columns: the date range and the code fields on the left, the
    // switches on the right; the fields of a single report share the last
    // left row, the switches of a single report the last right rows, and
    // the hint runs below both. Controls sharing a place are never shown
    // together. Captions given later (the goods and salesman words) have
    // their room fixed here.
    ui::place(
        tsStat,
        {
            {"lDate", ui::make<QLabel>(lDate), "统计日期", {10, 12}},
            {"eStartDate", beginrpt::dateField(eStartDate), {}, {70, 8, 110, 22}},
            {"lDateTo", ui::make<QLabel>(lDateTo), "至", {186, 12}},
            {"eEndDate", beginrpt::dateField(eEndDate), {}, {204, 8, 110, 22}},
            {"btnClear", ui::make<TSMBitBtn>(btnClear), "清空", {476, 6, 70, 26}},
            {"lBigType", ui::make<QLabel>(lBigType), "大类", {10, 40}},
            {"eMaterial_BigType", ui::make<TComboSMEdit>(eMaterial_BigType), {}, {70, 36, 80, 22}},
            {"pMaterialBigType_Name", ui::make<TSMPanel>(pMaterialBigType_Name), {}, {152, 36, 162, 22}},
            {"lMidType", ui::make<QLabel>(lMidType), "中类", {10, 66}},
            {"eMidType_ID", ui::make<TComboSMEdit>(eMidType_ID), {}, {70, 62, 80, 22}},
            {"pMidType_Name", ui::make<TSMPanel>(pMidType_Name), {}, {152, 62, 162, 22}},
            {"lTinyType", ui::make<QLabel>(lTinyType), "小类", {10, 92}},
            {"eMaterial_TinyType", ui::make<TComboSMEdit>(eMaterial_TinyType), {}, {70, 88, 80, 22}},
            {"pMaterialTinyType_Name", ui::make<TSMPanel>(pMaterialTinyType_Name), {}, {152, 88, 162, 22}},
            {"lMaterial", ui::make<QLabel>(lMaterial), {}, {10, 117, 58, 16}},
            {"eMaterial_ID", ui::make<TComboSMEdit>(eMaterial_ID), {}, {70, 114, 110, 22}},
            {"pMaterial_Name", ui::make<TSMPanel>(pMaterial_Name), {}, {182, 114, 132, 22}},
            {"lInWare_No", ui::make<QLabel>(lInWare_No), "入库单号", {10, 118}},
            {"eInWare_No", ui::make<TSMEdit>(eInWare_No), {}, {70, 114, 140, 22}},
            {"lStorePos", ui::make<QLabel>(lStorePos), "仓库", {10, 144}},
            {"eStorePos_ID", ui::make<TComboSMEdit>(eStorePos_ID), {}, {70, 140, 80, 22}},
            {"pStorePos_Name", ui::make<TSMPanel>(pStorePos_Name), {}, {152, 140, 162, 22}},
            {"lClient", ui::make<QLabel>(lClient), "客户", {10, 170}},
            {"eClient_ID", ui::make<TComboSMEdit>(eClient_ID), {}, {70, 166, 80, 22}},
            {"pClient_Name", ui::make<TSMPanel>(pClient_Name), {}, {152, 166, 162, 22}},
            {"lSeller", ui::make<QLabel>(lSeller), {}, {10, 195, 58, 16}},
            {"eCo_Seller", ui::make<TComboSMEdit>(eCo_Seller), {}, {70, 192, 110, 22}},
            {"GroupBox1", ui::make<QGroupBox>(GroupBox1), {}, {330, 32, 216, 44}},
            {"gbSortDate", ui::make<QGroupBox>(gbSortDate), {}, {330, 32, 216, 44}},
            {"cbNotFW", ui::make<QCheckBox>(cbNotFW), "不包含服务项目", {330, 84}},
            {"cbAgentSale", ui::make<QCheckBox>(cbAgentSale), {}, {330, 106, 216, 20}},
            {"cbPrintZero", ui::make<QCheckBox>(cbPrintZero), "数量=0的不打印", {330, 128}},
            {"cbKuNone", ui::make<QCheckBox>(cbKuNone), "不包含库间调拨", {330, 150}},
            {"cbWorkTime", ui::make<QCheckBox>(cbWorkTime), "班次", {330, 174}},
            {"eBeginHour", ui::make<QSpinBox>(eBeginHour), {}, {384, 172, 46, 22}},
            {"lHourTo", ui::make<QLabel>(lHourTo), "时 至", {434, 176}},
            {"eEndHour", ui::make<QSpinBox>(eEndHour), {}, {470, 172, 46, 22}},
            {"lHour", ui::make<QLabel>(lHour), "时", {520, 176}},
            {"lValidWarn", ui::make<QLabel>(lValidWarn), "有效期<=", {10, 222}},
            {"eValidWarnMonths", beginrpt::dateField(eValidWarnMonths), {}, {70, 218, 110, 22}},
            {"lInDateWarn", ui::make<QLabel>(lInDateWarn), "入库日期在", {10, 222}},
            {"eInDateWarnMonth", ui::make<QSpinBox>(eInDateWarnMonth), {}, {80, 218, 64, 22}},
            {"lInDateWarn2", ui::make<QLabel>(lInDateWarn2), "个月前", {150, 222}},
            {"lBeginDay", ui::make<QLabel>(lBeginDay), "开始于", {10, 222}},
            {"eBeginDay", ui::make<QSpinBox>(eBeginDay), {}, {56, 218, 50, 22}},
            {"lBeginDay2", ui::make<QLabel>(lBeginDay2), "日,显示", {110, 222}},
            {"eMonthNum", ui::make<QSpinBox>(eMonthNum), {}, {160, 218, 50, 22}},
            {"lMonthNum", ui::make<QLabel>(lMonthNum), "个月", {214, 222}},
            {"lPaperSize", ui::make<QLabel>(lPaperSize), "纸张大小", {10, 222}},
            {"ePaperSize", ui::make<QComboBox>(ePaperSize), {}, {70, 218, 80, 22}},
            {"cbViewCurKC", ui::make<QCheckBox>(cbViewCurKC), "显示最新库存", {330, 198}},
            {"cbCostPriceFrom", ui::make<QCheckBox>(cbCostPriceFrom), {}, {330, 198, 216, 20}},
            {"cbSelfDefNo", ui::make<QCheckBox>(cbSelfDefNo), "显示自设编号", {330, 198}},
            {"cbNotPrnLessZero", ui::make<QCheckBox>(cbNotPrnLessZero), "数量<0的不打印", {330, 220}},
            {"lStatHInt",
             ui::make<QLabel>(lStatHInt),
             "注：输入条件为空时表示相应项的统计条件为所有，如：所有大类、所有仓库等",
             {10, 246, 540, 20}},
        });
    // Radios are exclusive among siblings, so each group box holds its own choice: quantity or
    // amount in one, date or bill number in the other. The first of each is checked below.
    ui::place(GroupBox1, {
                             {"rbSortNum", ui::make<QRadioButton>(rbSortNum), "按数量", {12, 18}},
                             {"rbSortAmt", ui::make<QRadioButton>(rbSortAmt), "按金额", {110, 18}},
                         });
    ui::place(gbSortDate, {
                              {"rbSortDate", ui::make<QRadioButton>(rbSortDate), "按日期", {12, 18}},
                              {"rbSortBillNo", ui::make<QRadioButton>(rbSortBillNo), "按票据号", {110, 18}},
                          });
    // The date range tab has only the year and its own copies of the two switches, both ticked
    // below.
    ui::place(tsArrange, {
                             {"lYear", ui::make<QLabel>(lYear), "年度", {10, 14}},
                             {"eYear", ui::make<QSpinBox>(eYear), {}, {50, 10, 80, 22}},
                             {"cbNotFW2", ui::make<QCheckBox>(cbNotFW2), "不包含服务项目", {10, 44}},
                             {"cbKuNone2", ui::make<QCheckBox>(cbKuNone2), "不包含库间调拨", {10, 70}},
                         });
    GroupBox1->setTitle(QStringLiteral("排序"));
    // Same title as GroupBox1, since the two sort boxes share one place.
    gbSortDate->setTitle(QStringLiteral("排序"));
    rbSortNum->setChecked(true);
    rbSortDate->setChecked(true);
    // Word wrap lets the long hint break inside its fixed rectangle rather than run out of it.
    lStatHInt->setWordWrap(true);
    // By default, services are left out and zero and negative quantities are not printed.
    cbNotFW->setChecked(true);
    cbPrintZero->setChecked(true);
    cbNotPrnLessZero->setChecked(true);
    cbNotFW2->setChecked(true);
    cbKuNone2->setChecked(true);
    // Both hours run from 1 to 24; the defaults of 1 and 24 span the whole day.
    for (QSpinBox* hour : {eBeginHour, eEndHour})
        hour->setRange(1, 24);
    eBeginHour->setValue(1);
    eEndHour->setValue(24);
    // QSpinBox defaults to 0..99; this widens the month count to either sign.
    eInDateWarnMonth->setRange(-1000, 1000);
    // eBeginDay takes a day of the month, 1 to 31, and eMonthNum takes 1 to 12 months.
    eBeginDay->setRange(1, 31);
    eMonthNum->setRange(1, 12);
    eYear->setRange(1950, 2200);
    // Only A4 and A3 are offered; the first, A4, becomes current.
    ePaperSize->addItems({QStringLiteral("A4"), QStringLiteral("A3")});
}

void TBeginRpt_F::buildReportInfo() {
    // These two labels are kept only as locals because nothing later reaches them; the other
    // captions stay fields.
    QLabel *lRptDate, *lRptMan;
    ui::place(gbRptInfo, {
                             {"lRptDate", ui::make<QLabel>(lRptDate), "制表日期", {10, 24}},
                             {"eRptDate", beginrpt::dateField(eRptDate), {}, {70, 20, 110, 22}},
                             {"lRptMan", ui::make<QLabel>(lRptMan), "制表人", {196, 24}},
                             {"eRptMan", ui::make<TComboSMEdit>(eRptMan), {}, {244, 20, 110, 22}},
                             {"lAcceptMan", ui::make<QLabel>(lAcceptMan), "验收员", {370, 24}},
                             {"eAcceptMan", ui::make<TComboSMEdit>(eAcceptMan), {}, {418, 20, 110, 22}},
                             {"lRptTitle", ui::make<QLabel>(lRptTitle), "标题", {10, 52}},
                             {"eRptTitle", ui::make<TSMEdit>(eRptTitle), {}, {70, 48, 220, 22}},
                             {"lFitCert", ui::make<QLabel>(lFitCert), "合格证", {300, 52}},
                             {"eFitCert", ui::make<TSMEdit>(eFitCert), {}, {348, 48, 180, 22}},
                         });
}

// Every handler in one place; each is written in the file of its kind. No
// exception may leave a handler into Qt.
void TBeginRpt_F::bindHandlers() {
    // Turns a handler method into a callable that runs it through ui::guarded; the callable serves
    // both connect and the edits' OnBtnClick.
    const auto handler = [this](void (TBeginRpt_F::*method)()) {
        return [this, method] { ui::guarded([this, method] { (this->*method)(); }); };
    };
    connect(TreeView1, &QTreeWidget::itemClicked, this, handler(&TBeginRpt_F::TreeView1Click));
    // itemExpanded and itemCollapsed also fire when code expands or collapses an item, not only on
    // the user's click.
    connect(TreeView1, &QTreeWidget::itemExpanded, this, handler(&TBeginRpt_F::TreeView1Expanding));
    connect(TreeView1, &QTreeWidget::itemCollapsed, this, handler(&TBeginRpt_F::TreeView1Collapsing));
    // A click on a group's expand box sends no click, so its toggle flag
    // would swallow the next real click: a press on a node starts a new
    // click and forgets the toggle before it.
    connect(TreeView1, &QTreeWidget::itemPressed, this, [this] { TreeToggleFlag = false; });
    connect(btnOK, &QPushButton::clicked, this, handler(&TBeginRpt_F::btnOKClick));
    connect(btnExit, &QPushButton::clicked, this, handler(&TBeginRpt_F::btnExitClick));
    connect(btnClear, &QPushButton::clicked, this, handler(&TBeginRpt_F::btnClearClick));
    // clicked fires only on user clicks, not on setChecked from code, so setting cbWorkTime in
    // code runs no handler.
    connect(cbWorkTime, &QCheckBox::clicked, this, handler(&TBeginRpt_F::cbWorkTimeClick));
    // eRptMan and eAcceptMan share one handler that takes the edit, so each is wired with its own
    // lambda rather than through handler.
    eRptMan->OnBtnClick = [this] { ui::guarded([this] { eRptManBtnClick(eRptMan); }); };
    eAcceptMan->OnBtnClick = [this] { ui::guarded([this] { eRptManBtnClick(eAcceptMan); }); };
    // Each code field's button runs its own handler; eCo_Seller gets only this button handler,
    // with no text handler in the table below.
    eMaterial_BigType->OnBtnClick = handler(&TBeginRpt_F::eMaterial_BigTypeBtnClick);
    eMidType_ID->OnBtnClick = handler(&TBeginRpt_F::eMidType_IDBtnClick);
    eMaterial_TinyType->OnBtnClick = handler(&TBeginRpt_F::eMaterial_TinyTypeBtnClick);
    eMaterial_ID->OnBtnClick = handler(&TBeginRpt_F::eMaterial_IDBtnClick);
    eStorePos_ID->OnBtnClick = handler(&TBeginRpt_F::eStorePos_IDBtnClick);
    eClient_ID->OnBtnClick = handler(&TBeginRpt_F::eClient_IDBtnClick);
    eCo_Seller->OnBtnClick = handler(&TBeginRpt_F::eCo_SellerBtnClick);
    // Pairs each code field with the handler that runs on any change of its text.
    const struct {
        TComboSMEdit* edit;
        void (TBeginRpt_F::*change)();
    } lookups[] = {{eMaterial_BigType, &TBeginRpt_F::eMaterial_BigTypeChange},
                   {eMidType_ID, &TBeginRpt_F::eMidType_IDChange},
                   {eMaterial_TinyType, &TBeginRpt_F::eMaterial_TinyTypeChange},
                   {eMaterial_ID, &TBeginRpt_F::eMaterial_IDChange},
                   {eStorePos_ID, &TBeginRpt_F::eStorePos_IDChange},
                   {eClient_ID, &TBeginRpt_F::eClient_IDChange}};
    // textChanged fires for typed text and for text set by code alike, so a handler that writes
    // another of these fields runs that field's handler in turn.
    for (const auto& [edit, change] : lookups)
        connect(edit, &QLineEdit::textChanged, this, handler(change));
}
