/*
 * Builds the outbound bill entry window: fixed-position panels for the toolbar, header, line grid
 * and footer, two popup menus, key shortcuts, and faces that rearrange controls for particular
 * bill types. The constructor sets FOutState first, because FormCreate's visibility rules read it.
 * Widgets and menus are created before handlers are bound, because handlers and later code reach
 * menu items by object name through findChild. FAction and the enabled state of btnOK carry the
 * entry state between save, cancel, close and the F5 key. OutBillType selects a face: "3" applies
 * SetMateBadFace, and "4" keeps the opener's default quantity in FormShow.
 */
#include "sales/OutMemo/OutMemo.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/grids/GridRows.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/services/DeviceServices.h"
#include "core/sql/SqlExec.h"
#include "documents/Numbering.h"
#include "platform/db/Dataset.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "purchasing/Shared/QueryGrids.h"
#include "sales/OutMemo/OutMemoFace.h"
#include "sales/OutMemo/OutMemoGrid.h"
#include "shell/Menu/MainMenu.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A submenu whose own item carries the name, as the openers reach it.
QMenu* namedSubMenu(QMenu* menu, const char* name, const QString& caption) {
    // Naming the submenu's own action lets findChild<QAction*> reach it the same way as an
    // ordinary item.
    QMenu* sub = menu->addMenu(caption);
    sub->menuAction()->setObjectName(QLatin1String(name));
    return sub;
}

// The items that take a quotation, a contract, a reservation or a
// registered recipe into the bill.
constexpr const char* paperMenus[] = {"NInforOutPrice", "NInforPact", "NInforHold", "NInforRecipe"};

} // namespace

TOutMemo_F::TOutMemo_F(const QString& instanceName, QWidget* parent) : BillEntryForm(instanceName, parent) {
    // A null OutKind from the open kinds falls back to 'N'.
    const QChar kind = TDBVar::openKinds().OutKind;
    FOutState = kind.isNull() ? QChar('N') : kind;
    buildComponents();
    buildMenus();
    bindHandlers();
    FormCreate();
    // As the openers do once the form is made: the grid's rights and
    // switches hide what the parameters showed.
    SetOutGrid();
}

TOutMemo_F::~TOutMemo_F() = default;

// ---- components

void TOutMemo_F::buildComponents() {
    // Zero margins and spacing let the four frames touch. Their fixed heights below (40, 138 and
    // 164) leave the rest to the grid.
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->setSpacing(0);
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFixedHeight(40);
    buildToolBar(Panel1);
    whole->addWidget(Panel1);

    pHead = new QFrame(this);
    pHead->setObjectName("pHead");
    pHead->setFixedHeight(138);
    buildHeader(pHead);
    whole->addWidget(pHead);

    StringGrid1 = new grid::StringGrid(this);
    StringGrid1->setObjectName("StringGrid1");
    // Stretch factor 1 gives the grid all the height the fixed frames do not take.
    whole->addWidget(StringGrid1, 1);

    pBottom = new QFrame(this);
    pBottom->setObjectName("pBottom");
    pBottom->setFixedHeight(164);
    buildFoot(pBottom);
    whole->addWidget(pBottom);
}

void TOutMemo_F::buildToolBar(QWidget* parent) {
    // Each entry gives an object name, the control created into its member, its caption and an x,
    // y, width, height rectangle. The members are used right after this call, so place has set
    // them by then.
    ui::place(parent,
              {
                  {"btnAdd", ui::make<TSMBitBtn>(btnAdd), "新建&A", {4, 7, 70, 25}},
                  {"btnOK", ui::make<TSMBitBtn>(btnOK), "保存&S", {76, 7, 70, 25}},
                  {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "取消&C", {148, 7, 70, 25}},
                  {"btnExit", ui::make<TSMBitBtn>(btnExit), "返回&X", {220, 7, 70, 25}},
                  {"btnBill", ui::make<TSMBitBtn>(btnBill), "查询/修改&F", {298, 7, 90, 25}},
                  {"btnQry", ui::make<TSMBitBtn>(btnQry), "明细查询&Q", {390, 7, 84, 25}},
                  {"btnPopMenu", ui::make<TSMBitBtn>(btnPopMenu), "功能&L →", {476, 7, 76, 25}},
                  {"btnPrintBan", ui::make<TSMBitBtn>(btnPrintBan), "打印结算单&B", {560, 7, 90, 25}},
                  {"btnPrintOut", ui::make<TSMBitBtn>(btnPrintOut), "预览打印&P", {652, 7, 84, 25}},
                  {"btnQuickPrint", ui::make<TSMBitBtn>(btnQuickPrint), "直接打印&K", {738, 7, 84, 25}},
                  {"btnLoadRecHis", ui::make<TSMBitBtn>(btnLoadRecHis), "导入处方&M", {824, 7, 84, 25}},
                  {"pOprHint", ui::make<QLabel>(pOprHint), "录入请点击新建", {916, 7, 150, 25}},
                  {"lRetireHint", ui::make<QLabel>(lRetireHint), "退货时数量为负数", {1072, 12, 130, 17}},
                  {"lPosSaleTitle", ui::make<QLabel>(lPosSaleTitle), "POS前台销售", {360, 13, 200, 17}},
              });
    btnPopMenu->setToolTip("点击弹出功能菜单");
    lRetireHint->setStyleSheet("color: red");
    pOprHint->setFrameShape(QFrame::Panel);
    pOprHint->setFrameShadow(QFrame::Sunken);
    pOprHint->setAlignment(Qt::AlignCenter);
    // Starts hidden. It sits over the area of the btnQry and btnPopMenu buttons.
    lPosSaleTitle->hide();
}

void TOutMemo_F::buildHeader(QWidget* parent) {
    // Several controls share space on purpose. mClient_Name covers eClient_ID2 and eClient_Name,
    // the destination store row lies on the client line, and pCar overlaps the client remark. The
    // alternates are hidden at the end of this method.
    ui::place(
        parent,
        {
            {"lOut_Date", ui::make<QLabel>(lOut_Date), "出库日期", {6, 8, 56, 17}},
            {"eOut_Date", ui::make<QDateEdit>(eOut_Date), {}, {64, 5, 100, 22}},
            {"lStorePos_ID", ui::make<QLabel>(lStorePos_ID), "仓库", {172, 8, 40, 17}},
            {"eStorePos_ID", ui::make<TComboSMEdit>(eStorePos_ID), {}, {214, 5, 60, 22}},
            {"eStorePos_Name", ui::make<TSMEdit>(eStorePos_Name), {}, {276, 5, 110, 22}},
            {"lOutBase_No", ui::make<QLabel>(lOutBase_No), "出库单号", {394, 8, 56, 17}},
            {"eOutBase_No", ui::make<TSMEdit>(eOutBase_No), {}, {452, 5, 140, 22}},
            {"lInvoice_No", ui::make<QLabel>(lInvoice_No), "票据号", {600, 8, 56, 17}},
            {"eInvoice_No", ui::make<TSMEdit>(eInvoice_No), {}, {658, 5, 120, 22}},
            {"lClientType_ID", ui::make<QLabel>(lClientType_ID), "客户类别", {6, 34, 56, 17}},
            {"eClientType_ID", ui::make<TComboSMEdit>(eClientType_ID), {}, {64, 31, 50, 22}},
            {"eClientType_Name", ui::make<TSMEdit>(eClientType_Name), {}, {116, 31, 70, 22}},
            {"lClient_ID2", ui::make<QLabel>(lClient_ID2), "客户", {194, 34, 30, 17}},
            {"eClient_ID2", ui::make<TComboSMEdit>(eClient_ID2), {}, {226, 31, 90, 22}},
            {"eClient_Name", ui::make<TSMEdit>(eClient_Name), {}, {318, 31, 150, 22}},
            {"mClient_Name", ui::make<TComboSMEdit>(mClient_Name), {}, {226, 31, 242, 22}},
            {"lStorePos_ID2", ui::make<QLabel>(lStorePos_ID2), "目的仓库", {166, 34, 56, 17}},
            {"eStorePos_ID2", ui::make<TComboSMEdit>(eStorePos_ID2), {}, {226, 31, 60, 22}},
            {"eStorePos_Name2", ui::make<TSMEdit>(eStorePos_Name2), {}, {288, 31, 110, 22}},
            {"lLeaguer_Card", ui::make<QLabel>(lLeaguer_Card), "会员卡号", {476, 34, 56, 17}},
            {"eLeaguer_Card", ui::make<TSMEdit>(eLeaguer_Card), {}, {534, 31, 110, 22}},
            {"lAmtMode_ID", ui::make<QLabel>(lAmtMode_ID), "付款方式", {652, 34, 56, 17}},
            {"eAmtMode_ID", ui::make<TComboSMEdit>(eAmtMode_ID), {}, {710, 31, 50, 22}},
            {"eAmtMode_Name", ui::make<TSMEdit>(eAmtMode_Name), {}, {762, 31, 80, 22}},
            {"cbOtherAmtMode", ui::make<QCheckBox>(cbOtherAmtMode), "其它", {846, 33, 50, 19}},
            {"loBizType_ID", ui::make<QLabel>(loBizType_ID), "业务类型", {6, 60, 56, 17}},
            {"eoBizType_ID", ui::make<TComboSMEdit>(eoBizType_ID), {}, {64, 57, 50, 22}},
            {"eoBizType_Name", ui::make<TSMEdit>(eoBizType_Name), {}, {116, 57, 70, 22}},
            {"lTrafficMode_ID", ui::make<QLabel>(lTrafficMode_ID), "运输方式", {194, 60, 56, 17}},
            {"eTrafficMode_ID", ui::make<TComboSMEdit>(eTrafficMode_ID), {}, {252, 57, 50, 22}},
            {"eTrafficMode_Name", ui::make<TSMEdit>(eTrafficMode_Name), {}, {304, 57, 80, 22}},
            {"lTraffic_Fee", ui::make<QLabel>(lTraffic_Fee), "运费", {392, 60, 30, 17}},
            {"eTraffic_Fee", ui::make<TSMEdit>(eTraffic_Fee), {}, {424, 57, 60, 22}},
            {"cbTraffic_ToAmt", ui::make<QCheckBox>(cbTraffic_ToAmt), "算应收", {488, 59, 64, 19}},
            {"lCo_Seller", ui::make<QLabel>(lCo_Seller), "业务员", {556, 60, 50, 17}},
            {"eCo_Seller", ui::make<TComboSMEdit>(eCo_Seller), {}, {608, 57, 90, 22}},
            {"lTotalOut_Agio", ui::make<QLabel>(lTotalOut_Agio), "总折扣", {706, 60, 44, 17}},
            {"eTotalOut_Agio", ui::make<TSMEdit>(eTotalOut_Agio), {}, {752, 57, 50, 22}},
            {"btnAgio", ui::make<TSMBitBtn>(btnAgio), "设置", {804, 56, 44, 24}},
            {"cbCacuAgio", ui::make<QCheckBox>(cbCacuAgio), "自动算折扣", {852, 59, 90, 19}},
            {"lMediFlow_Code", ui::make<QLabel>(lMediFlow_Code), "药品监管码", {6, 86, 70, 17}},
            {"eMediFlow_Code", ui::make<TSMEdit>(eMediFlow_Code), {}, {78, 83, 180, 22}},
            {"lReceive_Man", ui::make<QLabel>(lReceive_Man), "收货人", {266, 86, 44, 17}},
            {"eReceive_Man", ui::make<TComboSMEdit>(eReceive_Man), {}, {312, 83, 90, 22}},
            {"cbIS_Invoice", ui::make<QCheckBox>(cbIS_Invoice), "开票", {410, 85, 50, 19}},
            {"eInVoice_Type", ui::make<TComboSMEdit>(eInVoice_Type), {}, {462, 83, 90, 22}},
            {"lClientRemark", ui::make<QLabel>(lClientRemark), "客户备注", {560, 86, 56, 17}},
            {"eClientRemark", ui::make<TSMEdit>(eClientRemark), {}, {618, 83, 180, 22}},
            {"pCar", ui::make<QFrame>(pCar), {}, {560, 80, 640, 26}},
            {"btnInsert", ui::make<TSMBitBtn>(btnInsert), "插入一行&I", {6, 110, 80, 24}},
            {"btnDelete", ui::make<TSMBitBtn>(btnDelete), "删除一行&R", {88, 110, 80, 24}},
            {"btnLoc", ui::make<TSMBitBtn>(btnLoc), "定位行&G", {170, 110, 70, 24}},
            {"btnHisPrice", ui::make<TSMBitBtn>(btnHisPrice), "历次售价&L", {242, 110, 80, 24}},
            {"lSelID", ui::make<QLabel>(lSelID), {}, {330, 114, 420, 17}},
            {"pPactHold", ui::make<QFrame>(pPactHold), {}, {950, 2, 250, 26}},
            {"pPactAudit", ui::make<QFrame>(pPactAudit), {}, {780, 28, 420, 26}},
            {"StringGridAmtMode", ui::make<grid::StringGrid>(StringGridAmtMode), {}, {900, 56, 300, 78}},
        });
    ui::place(pPactHold, {
                             {"lPaper_No", ui::make<QLabel>(lPaper_No), "合同编号", {0, 4, 60, 17}},
                             {"ePaper_No", ui::make<TComboSMEdit>(ePaper_No), {}, {62, 1, 140, 22}},
                         });
    ui::place(pPactAudit, {
                              {"lAudit_State", ui::make<QLabel>(lAudit_State), "审核状态", {0, 4, 56, 17}},
                              {"eAudit_State", ui::make<QComboBox>(eAudit_State), {}, {58, 1, 70, 22}},
                              {"lAudit_Man", ui::make<QLabel>(lAudit_Man), "审核人", {132, 4, 40, 17}},
                              {"eAudit_Man", ui::make<TComboSMEdit>(eAudit_Man), {}, {174, 1, 80, 22}},
                              {"lAudit_Date", ui::make<QLabel>(lAudit_Date), "审核日期", {258, 4, 56, 17}},
                              {"eAudit_Date", ui::make<TComboSMEdit>(eAudit_Date), {}, {316, 1, 100, 22}},
                          });
    ui::place(pCar, {
                        {"lFix_No", ui::make<QLabel>(lFix_No), "报修单号", {0, 4, 56, 17}},
                        {"eFix_No", ui::make<TComboSMEdit>(eFix_No), {}, {58, 1, 100, 22}},
                        {"cbFix", ui::make<QComboBox>(cbFix), {}, {160, 1, 64, 22}},
                        {"btnCarFixQry", ui::make<TSMBitBtn>(btnCarFixQry), "...", {226, 1, 24, 22}},
                        {"lCar_No", ui::make<QLabel>(lCar_No), "车牌号", {254, 4, 40, 17}},
                        {"eCar_No", ui::make<TComboSMEdit>(eCar_No), {}, {296, 1, 80, 22}},
                        {"cbCarMemo", ui::make<QCheckBox>(cbCarMemo), "详细", {380, 3, 50, 19}},
                        {"lCar_Type", ui::make<QLabel>(lCar_Type), "车型", {0, 30, 30, 17}},
                        {"eCar_Type", ui::make<TSMEdit>(eCar_Type), {}, {32, 27, 100, 22}},
                        {"lCar_KM", ui::make<QLabel>(lCar_KM), "行驶里程", {140, 30, 56, 17}},
                        {"eCar_KM", ui::make<TSMEdit>(eCar_KM), {}, {198, 27, 70, 22}},
                        {"lDrawMate_Man", ui::make<QLabel>(lDrawMate_Man), "领料人", {276, 30, 44, 17}},
                        {"eDrawMate_Man", ui::make<TComboSMEdit>(eDrawMate_Man), {}, {322, 27, 90, 22}},
                    });
    eOut_Date->setDisplayFormat("yyyy-MM-dd");
    // The bill number is not typed. ShowNextOutBaseNo fills it.
    eOutBase_No->setReadOnly(true);
    QFont bold = eOutBase_No->font();
    bold.setBold(true);
    eOutBase_No->setFont(bold);
    // Each of these name boxes sits beside an ID box and is read-only.
    for (TSMEdit* name : {eStorePos_Name, eStorePos_Name2, eClientType_Name, eClient_Name, eAmtMode_Name,
                          eoBizType_Name, eTrafficMode_Name})
        name->setReadOnly(true);
    eStorePos_ID->MaxLength = 8;
    eStorePos_ID2->MaxLength = 8;
    eClientType_ID->MaxLength = 2;
    eClient_ID2->MaxLength = 12;
    mClient_Name->MaxLength = 80;
    eOutBase_No->MaxLength = 15;
    eInvoice_No->MaxLength = 30;
    eAmtMode_ID->MaxLength = 5;
    eoBizType_ID->MaxLength = 5;
    eTrafficMode_ID->MaxLength = 5;
    eTotalOut_Agio->MaxLength = 6;
    eCo_Seller->MaxLength = 10;
    eMediFlow_Code->MaxLength = 40;
    eReceive_Man->MaxLength = 20;
    eInVoice_Type->MaxLength = 20;
    eDrawMate_Man->MaxLength = 20;
    eAudit_State->addItems({"通过", "不通过", "未审核"});
    cbFix->addItems({"操作...", "浏览报修单", "修改报修单"});
    // These alternates start hidden; SetTransferFace and SetMateBadFace show them.
    mClient_Name->hide();
    lStorePos_ID2->hide();
    eStorePos_ID2->hide();
    eStorePos_Name2->hide();
    StringGridAmtMode->hide();
}

// The footer holds totals and signers, the member score group and the cash panel. pBottom2, pLow
// and pCharge stack at y 58, 86 and 114 inside the 164-pixel frame.
void TOutMemo_F::buildFoot(QWidget* parent) {
    ui::place(parent,
              {
                  {"lOut_Name", ui::make<QLabel>(lOut_Name), "经手人", {6, 8, 44, 17}},
                  {"eOut_Name", ui::make<TComboSMEdit>(eOut_Name), {}, {52, 5, 90, 22}},
                  {"lOShould_Amt", ui::make<QLabel>(lOShould_Amt), "应收金额", {150, 8, 56, 17}},
                  {"eOShould_Amt", ui::make<TSMEdit>(eOShould_Amt), {}, {208, 5, 90, 22}},
                  {"lOReal_Amt", ui::make<QLabel>(lOReal_Amt), "实收金额", {304, 8, 56, 17}},
                  {"eOReal_Amt", ui::make<TSMEdit>(eOReal_Amt), {}, {362, 5, 90, 22}},
                  {"lOwe_Amt", ui::make<QLabel>(lOwe_Amt), "欠款", {458, 8, 30, 17}},
                  {"eOwe_Amt", ui::make<TSMEdit>(eOwe_Amt), {}, {490, 5, 90, 22}},
                  {"lGet_Days", ui::make<QLabel>(lGet_Days), "收款天数", {588, 8, 56, 17}},
                  {"eGet_Days", ui::make<TSMEdit>(eGet_Days), "90", {646, 5, 40, 22}},
                  {"lOut_Tax", ui::make<QLabel>(lOut_Tax), "税率(%)", {694, 8, 50, 17}},
                  {"eOut_Tax", ui::make<QComboBox>(eOut_Tax), {}, {746, 5, 60, 22}},
                  {"btnSetTax", ui::make<TSMBitBtn>(btnSetTax), "设置", {808, 4, 44, 24}},
                  {"lOPreShould_Amt", ui::make<QLabel>(lOPreShould_Amt), "返利前应收", {6, 36, 70, 17}},
                  {"eOPreShould_Amt", ui::make<TSMEdit>(eOPreShould_Amt), {}, {78, 33, 90, 22}},
                  {"lClient_Prize", ui::make<QLabel>(lClient_Prize), "客户返利", {176, 36, 56, 17}},
                  {"eClient_Prize", ui::make<TSMEdit>(eClient_Prize), {}, {234, 33, 90, 22}},
                  {"lRemark", ui::make<QLabel>(lRemark), "说明", {332, 36, 56, 17}},
                  {"eOutRemark", ui::make<TSMEdit>(eOutRemark), {}, {390, 33, 462, 22}},
                  {"gbScore", ui::make<QGroupBox>(gbScore), {}, {860, 0, 340, 136}},
                  {"lNumSum", ui::make<QLabel>(lNumSum), "数量合计", {6, 64, 56, 17}},
                  {"eNumSum", ui::make<TSMEdit>(eNumSum), {}, {64, 61, 90, 22}},
                  {"pBottom2", ui::make<QFrame>(pBottom2), {}, {160, 58, 696, 28}},
                  {"pLow", ui::make<QFrame>(pLow), {}, {0, 86, 856, 28}},
                  {"pCharge", ui::make<QFrame>(pCharge), {}, {0, 114, 856, 46}},
              });
    // Two columns of five rows; the closing balances end the rows, beside
    // the query and clearing buttons.
    ui::place(
        gbScore,
        {
            {"lBeginBalance", ui::make<QLabel>(lBeginBalance), "上期结余", {6, 19, 74, 17}},
            {"eBeginBalance", ui::make<TSMEdit>(eBeginBalance), {}, {82, 16, 82, 22}},
            {"lEndBalance", ui::make<QLabel>(lEndBalance), "累计结余分", {170, 19, 76, 17}},
            {"eEndBalance", ui::make<TSMEdit>(eEndBalance), {}, {248, 16, 86, 22}},
            {"lIndividual_Integral", ui::make<QLabel>(lIndividual_Integral), "购物积分", {6, 42, 74, 17}},
            {"eIndividual_Integral", ui::make<TSMEdit>(eIndividual_Integral), {}, {82, 39, 82, 22}},
            {"lProduct_AddCent", ui::make<QLabel>(lProduct_AddCent), "特别加分", {170, 42, 76, 17}},
            {"eProduct_AddCent", ui::make<TSMEdit>(eProduct_AddCent), {}, {248, 39, 86, 22}},
            {"lEnlist_AddCent", ui::make<QLabel>(lEnlist_AddCent), "积极参与分", {6, 65, 74, 17}},
            {"eEnlist_AddCent", ui::make<TSMEdit>(eEnlist_AddCent), {}, {82, 62, 82, 22}},
            {"lHalve_Enjoyment", ui::make<QLabel>(lHalve_Enjoyment), "分享快乐分", {170, 65, 76, 17}},
            {"eHalve_Enjoyment", ui::make<TSMEdit>(eHalve_Enjoyment), {}, {248, 62, 86, 22}},
            {"lOther_AddCent", ui::make<QLabel>(lOther_AddCent), "其 它", {6, 88, 74, 17}},
            {"eOther_AddCent", ui::make<TSMEdit>(eOther_AddCent), {}, {82, 85, 82, 22}},
            {"lIntegral_Consume", ui::make<QLabel>(lIntegral_Consume), "当次积分消费", {170, 88, 76, 17}},
            {"eIntegral_Consume", ui::make<TSMEdit>(eIntegral_Consume), {}, {248, 85, 86, 22}},
            {"lBalance_Integral", ui::make<QLabel>(lBalance_Integral), "本次结余分", {6, 111, 74, 17}},
            {"eBalance_Integral", ui::make<TSMEdit>(eBalance_Integral), {}, {82, 108, 82, 22}},
            {"btnScoreQry", ui::make<TSMBitBtn>(btnScoreQry), "积分查询", {170, 107, 80, 24}},
            {"btnScoreClear", ui::make<TSMBitBtn>(btnScoreClear), "积分清零", {254, 107, 80, 24}},
        });
    ui::place(pBottom2,
              {
                  {"lFitPrice", ui::make<QLabel>(lFitPrice), "优惠合计", {0, 6, 56, 17}},
                  {"eFitPrice", ui::make<TSMEdit>(eFitPrice), {}, {58, 3, 100, 22}},
                  {"lClientPriceSum", ui::make<QLabel>(lClientPriceSum), "历次返利总额", {166, 6, 80, 17}},
                  {"eClientPriceSum", ui::make<TSMEdit>(eClientPriceSum), {}, {248, 3, 100, 22}},
                  {"lBuyAmtSum", ui::make<QLabel>(lBuyAmtSum), "历次购物总额", {356, 6, 80, 17}},
                  {"eBuyAmtSum", ui::make<TSMEdit>(eBuyAmtSum), {}, {438, 3, 100, 22}},
                  {"lSaleProfit", ui::make<QLabel>(lSaleProfit), "毛利合计", {546, 6, 56, 17}},
                  {"eSaleProfit", ui::make<TSMEdit>(eSaleProfit), {}, {604, 3, 90, 22}},
              });
    ui::place(pLow, {
                        {"lChk_Man", ui::make<QLabel>(lChk_Man), "质检员", {6, 6, 44, 17}},
                        {"eChk_Man", ui::make<TComboSMEdit>(eChk_Man), {}, {52, 3, 90, 22}},
                        {"lKeep_Man", ui::make<QLabel>(lKeep_Man), "库管员", {150, 6, 44, 17}},
                        {"eKeep_Man", ui::make<TComboSMEdit>(eKeep_Man), {}, {196, 3, 90, 22}},
                        {"lAcc_Man", ui::make<QLabel>(lAcc_Man), "会计", {294, 6, 44, 17}},
                        {"eAcc_Man", ui::make<TComboSMEdit>(eAcc_Man), {}, {340, 3, 90, 22}},
                        {"lCheck_Man2", ui::make<QLabel>(lCheck_Man2), "复核员", {438, 6, 44, 17}},
                        {"eCheck_Man2", ui::make<TComboSMEdit>(eCheck_Man2), {}, {484, 3, 90, 22}},
                    });
    ui::place(pCharge, {
                           {"lAmtSum", ui::make<QLabel>(lAmtSum), "金额合计", {6, 24, 56, 17}},
                           {"eAmtSum", ui::make<TSMEdit>(eAmtSum), {}, {64, 18, 120, 28}},
                           {"lAmt", ui::make<QLabel>(lAmt), "收现", {192, 24, 30, 17}},
                           {"eAmt", ui::make<TSMEdit>(eAmt), {}, {224, 18, 120, 28}},
                           {"lChange", ui::make<QLabel>(lChange), "找零", {352, 24, 30, 17}},
                           {"eChange", ui::make<TSMEdit>(eChange), {}, {384, 18, 120, 28}},
                           {"btnPrnPos", ui::make<TSMBitBtn>(btnPrnPos), "打印小票&5", {512, 18, 90, 28}},
                           {"ePosPara", ui::make<QComboBox>(ePosPara), {}, {606, 21, 120, 22}},
                       });
    pCharge->setToolTip("F1=收现 F5=保存 F9=打印POS小票 ");
    // Shown only while a rebate is given.
    lOPreShould_Amt->hide();
    eOPreShould_Amt->hide();
    gbScore->setTitle("会员积分");
    ePosPara->addItems({"请选择...", "预览小票", "开钱箱 F7", "参数设置", "帮助"});
    eOut_Tax->setEditable(true);
    // Editable so other rates can be typed. The empty first entry means no rate is chosen at
    // start.
    eOut_Tax->addItems({"", "4", "5.5", "17"});
    // These boxes show computed totals and balances and cannot be edited.
    for (TSMEdit* readOnly :
         {eOShould_Amt, eOwe_Amt, eAmtSum, eChange, eNumSum, eFitPrice, eClientPriceSum, eBuyAmtSum,
          eSaleProfit, eClientRemark, eBeginBalance, eBalance_Integral, eEndBalance})
        readOnly->setReadOnly(true);
    eOutRemark->MaxLength = 200;
    for (TComboSMEdit* person : {eOut_Name, eChk_Man, eKeep_Man, eAcc_Man, eCheck_Man2})
        person->MaxLength = 20;
    // The F1, F7 and F9 shortcuts in keyPressEvent act only while this panel is visible.
    pCharge->hide();
}

// AddMenuItem returns the item's action, which is why some calls chain setVisible or setEnabled.
// The object names given here are the ones findChild and onCommand look up elsewhere.
void TOutMemo_F::buildMenus() {
    using purchasing::AddMenuItem;
    PopupMenu1 = new TSMPopupMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    AddMenuItem(PopupMenu1, "NSelByType", "按类别选择", QKeySequence("Ctrl+T"));
    AddMenuItem(PopupMenu1, "NSelFW", "选择服务项目", QKeySequence("Ctrl+B"));
    AddMenuItem(PopupMenu1, "NDoseNum", "数量×剂量(副数)", QKeySequence("F12"));
    AddMenuItem(PopupMenu1, "NSplitNum", "拆零数量转换", QKeySequence("Ctrl+W"));
    AddMenuItem(PopupMenu1, "NSplitPrice", "拆零售价...", QKeySequence("Ctrl+P"));
    AddMenuItem(PopupMenu1, "NScoreMul", "积分×系数", QKeySequence("Ctrl+E"));
    AddMenuItem(PopupMenu1, "N4", "供货价...");
    AddMenuItem(PopupMenu1, "NRemainNum", "库存数量", QKeySequence("F3"));
    QMenu* history = namedSubMenu(PopupMenu1, "NHistory", "历史");
    AddMenuItem(history, "NInOutHis", "出/入库历史");
    AddMenuItem(history, "NInHis", "入库历史");
    AddMenuItem(history, "NOutHis", "出库历史");
    AddMenuItem(PopupMenu1, "NInvoiceNum", "浏览销售开票信息", QKeySequence("Ctrl+F12"))->setVisible(false);
    AddMenuItem(PopupMenu1, "NHoldNum", "预留数量");
    PopupMenu1->addSeparator();
    QMenu* position = namedSubMenu(PopupMenu1, "NPosition", "定位");
    AddMenuItem(position, "NLoc", "定位行&G");
    // Find next stays disabled until a first search is made from NLoc.
    AddMenuItem(position, "NPosNext", "继续定位下一个", QKeySequence("Ctrl+D"))->setEnabled(false);
    AddMenuItem(position, "NGoTo", "定位到固定行");
    QMenu* insert = namedSubMenu(PopupMenu1, "NInsert", "插入一行&I");
    AddMenuItem(insert, "NInsBefore", "前插一行");
    AddMenuItem(insert, "NInsAfter", "后插一行");
    // Row insert and delete start disabled, matching the idle form.
    insert->menuAction()->setEnabled(false);
    AddMenuItem(PopupMenu1, "NDelete", "删除一行&R")->setEnabled(false);
    AddMenuItem(PopupMenu1, "NZero", "单据清零/作废");
    AddMenuItem(PopupMenu1, "NHideRemainNum", "隐含库存", QKeySequence("Ctrl+F"));
    AddMenuItem(PopupMenu1, "NCopyToBoard", "复制", QKeySequence("Ctrl+C"));
    AddMenuItem(PopupMenu1, "NPaste", "粘贴");
    AddMenuItem(PopupMenu1, "NSetColWidth", "设置列宽");

    PopupMenu_Act = new TSMPopupMenu(this);
    PopupMenu_Act->setObjectName("PopupMenu_Act");
    AddMenuItem(PopupMenu_Act, "NLoadFromIn", "从入库单导入");
    AddMenuItem(PopupMenu_Act, "NInforOutPrice", "报价单");
    AddMenuItem(PopupMenu_Act, "NInforPact", "合同信息");
    AddMenuItem(PopupMenu_Act, "NInforHold", "预留单");
    AddMenuItem(PopupMenu_Act, "NInforRecipe", "登记验方");
    AddMenuItem(PopupMenu_Act, "NBuyHis", "客户历史", QKeySequence("Ctrl+F1"));
    AddMenuItem(PopupMenu_Act, "NSaleMemo", "业务员销售明细");
    // These two items start hidden and are shown only if other code turns them on.
    AddMenuItem(PopupMenu_Act, "NQryToStore", "调拨入库单查询")->setVisible(false);
    AddMenuItem(PopupMenu_Act, "NCacu", "计算器");
    AddMenuItem(PopupMenu_Act, "NPosFaceSet", "界面设置")->setVisible(false);
    AddMenuItem(PopupMenu_Act, "NHelp", "帮助");
}

// ---- life cycle

void TOutMemo_F::FormCreate() {
    // Shared control setup runs before any control here is adjusted.
    TMVars::InitFormControls(this);
    StringGridAmtMode->setFixedHeight(72);
    StringGrid1->setToolTip("点击右键可弹出菜单");
    // Each Shown entry from CreateVisibility, built from the parameters and FOutState, sets
    // "visible" on the controls it names. A name that control() does not resolve is skipped.
    for (const outmemo::Shown& shown : outmemo::CreateVisibility(TSysPara, FOutState))
        for (const QString& name : shown.names)
            if (QObject* target = control(name))
                target->setProperty("visible", shown.shown);
    // Only an exact "Y" checks the box.
    cbCacuAgio->setChecked(TSysPara.CacuAgio == QLatin1String("Y"));
    // With the receiver hidden, the supervision code box grows to 236 pixels into the space it
    // frees.
    if (eReceive_Man->isHidden())
        eMediFlow_Code->resize(236, eMediFlow_Code->height());
    const QChar kind = TSysPara.ProductKind;
    // For product kinds '2' and '4' the cash panel loses its shortcut tooltip.
    if (kind == '2' || kind == '4')
        pCharge->setToolTip({});
    const QString seller = TSysPara.SellerTitle.isEmpty() ? QStringLiteral("业务员") : TSysPara.SellerTitle;
    lCo_Seller->setText(seller);
    // findChild's result is used directly, so the item names here must match those in buildMenus.
    findChild<QAction*>("NSaleMemo")->setText(seller + "销售明细");
    findChild<QAction*>("NSelByType")->setText("按类别选择" + TSysPara.GoodsWord);
    lTotalOut_Agio->setText(
        "总" + (TSysPara.DiscountWord.isEmpty() ? QStringLiteral("折扣") : TSysPara.DiscountWord));
    eFix_No->setToolTip("点击选择报修单单号");
    if (TSysPara.AccDefAmt == QLatin1String("Y")) {
        // The amount received is entered later by finance.
        eOReal_Amt->setReadOnly(true);
        eOReal_Amt->setStyleSheet("background-color: #DBDBDB");
    }
    // The bill date starts at the login date, not the clock's date.
    eOut_Date->setDate(TMVars::state().LoginDate);
    // The window opens idle: nothing to save until a bill is entered.
    SetEntryButtons(true);
}

void TOutMemo_F::bindHandlers() {
    // Every click handler except Exit runs through ui::guarded. Exit calls close directly.
    connect(btnCancel, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnCancelClick(); }); });
    connect(btnOK, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnOKClick(); }); });
    connect(btnExit, &QPushButton::clicked, this, &QWidget::close);
    connect(btnAdd, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnAddClick(); }); });
    onCommand("NHelp", &TOutMemo_F::NHelpClick);
    onCommand("NPosFaceSet", &TOutMemo_F::NPosFaceSetClick);
    // PopupMenu1Popup runs each time just before the row menu opens.
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { ui::guarded([this] { PopupMenu1Popup(); }); });
    bindHeaderHandlers();
    bindTotalsHandlers();
    bindClientHandlers();
    bindPickerHandlers();
    bindAuditHandlers();
    bindSlipsAndRecipes();
    bindPaperHandlers();
    bindRepairHandlers();
}

// Finds the action by its object name and passes it with the handler to purchasing::OnCommand.
void TOutMemo_F::onCommand(const char* item, void (TOutMemo_F::*handler)()) {
    purchasing::OnCommand(this, findChild<QAction*>(QLatin1String(item)), handler);
}

// Closing is decided by confirmCloseUnsaved with the save button passed in.
bool TOutMemo_F::closeQuery() {
    return confirmCloseUnsaved(btnOK);
}

// The form sees these keys before its controls.
void TOutMemo_F::keyPressEvent(QKeyEvent* event) {
    // The cash keys work only while the cash panel is visible.
    const bool cash = !pCharge->isHidden();
    const auto trigger = [this](const char* name) { findChild<QAction*>(QLatin1String(name))->trigger(); };
    const int key = event->key();
    // Dropping the keypad flag makes the modifier checks below ignore whether the key came from
    // the numeric keypad.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    // F5 saves only while btnOK is enabled. Otherwise it matches no branch and goes to the base
    // class.
    if (key == Qt::Key_F5 && mods == Qt::NoModifier && btnOK->isEnabled())
        btnOK->click();
    else if (key == Qt::Key_F && mods == Qt::ControlModifier)
        trigger("NHideRemainNum");
    else if (key == Qt::Key_F1 && mods == Qt::ControlModifier)
        trigger("NBuyHis");
    else if (key == Qt::Key_F1 && mods == Qt::NoModifier && cash)
        eAmt->setFocus();
    else if (key == Qt::Key_F9 && mods == Qt::NoModifier && cash)
        btnPrnPos->click();
    else if (key == Qt::Key_F7 && mods == Qt::NoModifier && cash)
        OpenCashBoxWithRight();
    else if (key == Qt::Key_R && mods == Qt::AltModifier)
        ui::guarded([this] { RegisterRecipe(); });
    else
        BillEntryForm::keyPressEvent(event);
}

// With unsaved input, the user is asked first; AskKeepEditing returning true keeps the bill as it
// is. Otherwise the form returns to idle: bill fields and grid reset, edit controls disabled, only
// New enabled, FAction '0', paper items disabled, and pact and car fields hidden.
void TOutMemo_F::btnCancelClick() {
    if (btnOK->isEnabled() && TMVars::AskKeepEditing(FAction))
        return;
    eClient_Prize->clear();
    eTraffic_Fee->clear();
    pClientOwe->hide();
    cancelPressed();
    TMVars::ResetStringGrid(StringGrid1);
    TMVars::DisableEditControls(this, true, 0);
    btnAdd->setEnabled(true);
    for (QPushButton* button :
         {btnOK, btnInsert, btnDelete, btnPrintOut, btnQuickPrint, btnPrintBan, btnPrnPos})
        button->setEnabled(false);
    pOprHint->setText("录入请点击新建");
    FAction = '0';
    pPactHold->hide();
    EnablePaperMenus(false);
    ShowCarFields(false);
}

void TOutMemo_F::FormShow() {
    // A return keeps the opener's "-1".
    if (OutBillType == QLatin1String("4"))
        return;
    // When HideDefOutNum is "Y" the default quantity is empty; otherwise it is "1".
    FDefOutNum = TSysPara.HideDefOutNum == QLatin1String("Y") ? QString() : QStringLiteral("1");
}

void TOutMemo_F::showEvent(QShowEvent* event) {
    BillEntryForm::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimized window. Only a
    // show made by the program reruns FormShow.
    if (!event->spontaneous())
        FormShow();
}

// ---- the port

void TOutMemo_F::ShowPaperMenus(bool visible) {
    // A name with no matching action is skipped.
    for (const char* name : paperMenus)
        if (auto* item = findChild<QAction*>(QLatin1String(name)))
            item->setVisible(visible);
}

void TOutMemo_F::ShowNextOutBaseNo() {
    // The next number depends on the date in eOut_Date, so it is read again for that date.
    eOutBase_No->setText(TMVars::QueryScalarText(TDBVar::NextOutBaseNoSql(eOut_Date->date())));
}

void TOutMemo_F::EnablePaperMenus(bool enabled) {
    for (const char* name : paperMenus)
        if (auto* item = findChild<QAction*>(QLatin1String(name)))
            item->setEnabled(enabled);
}

// The transfer face relabels the first store as the source and moves the destination store row
// onto the client line. The client, client type and seller controls are hidden, and so is the
// seller sales menu item.
void TOutMemo_F::SetTransferFace() {
    lStorePos_ID->setText("源仓库");
    // The destination store takes the client's line.
    lStorePos_ID2->move(lStorePos_ID2->x(), lClient_ID2->y());
    eStorePos_ID2->move(eStorePos_ID2->x(), eClient_ID2->y());
    eStorePos_Name2->move(eStorePos_Name2->x(), eClient_ID2->y());
    for (QWidget* shown : std::initializer_list<QWidget*>{lStorePos_ID2, eStorePos_ID2, eStorePos_Name2})
        shown->show();
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{eClient_ID2, lClient_ID2, mClient_Name, eClient_Name, eClientType_ID,
                                         lClientType_ID, eClientType_Name, eCo_Seller, lCo_Seller})
        hidden->hide();
    findChild<QAction*>("NSaleMemo")->setVisible(false);
}

void TOutMemo_F::SetMateBadFace() {
    // Only OutBillType "3" takes this face; any other type leaves the form unchanged.
    if (OutBillType != QLatin1String("3"))
        return;
    // Hides every price, payment, member, traffic and client control this bill type does not use.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             lLeaguer_Card,     eLeaguer_Card,  cbCacuAgio,     lTrafficMode_ID, eTrafficMode_ID,
             eTrafficMode_Name, lTraffic_Fee,   eTraffic_Fee,   cbTraffic_ToAmt, lCo_Seller,
             eCo_Seller,        pCar,           pCharge,        gbScore,         pBottom2,
             lClient_Prize,     eClient_Prize,  lOwe_Amt,       eOwe_Amt,        lOPreShould_Amt,
             eOPreShould_Amt,   lOShould_Amt,   eOShould_Amt,   lOReal_Amt,      eOReal_Amt,
             lTotalOut_Agio,    eTotalOut_Agio, btnAgio,        cbIS_Invoice,    lAmtMode_ID,
             eAmtMode_ID,       eAmtMode_Name,  lClientType_ID, eClientType_ID,  eClientType_Name,
             eClient_ID2,       eClient_Name,   lSelID})
        hidden->hide();
    findChild<QAction*>("NSaleMemo")->setVisible(false);
    // The fixed caption box moves to the client ID's x. It is shown read-only, disabled and
    // without its button, so it cannot be changed.
    mClient_Name->move(eClient_ID2->x(), mClient_Name->y());
    mClient_Name->setText(TSysPara.GoodsWord + "报损");
    mClient_Name->setReadOnly(true);
    mClient_Name->button()->hide();
    mClient_Name->setEnabled(false);
    mClient_Name->show();
    // The hidden client ID box is given this fixed value.
    eClient_ID2->setText(QStringLiteral("matebad001"));
    // Sets each price, discount, tax, amount and profit column to width -1.
    for (const outmemo::Col col :
         {outmemo::iRefPrice, outmemo::iOut_Agio, outmemo::iOut_Tax, outmemo::iOut_UnitPrice, outmemo::iAmt,
          outmemo::iFitPrice, outmemo::iLowest_Price, outmemo::iRetail_Price, outmemo::iPrior_SalePrice,
          outmemo::iCost_Price, outmemo::iSaleProfit})
        StringGrid1->setColWidth(col, -1);
}
