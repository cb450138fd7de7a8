/*
 * Builds and runs the stock-in entry form: a header of supplier, store, dates and payment, a grid
 * of goods lines, and a footer of totals and people. The constructor takes the bill kind from
 * TDBVar::openKinds ('N' by default; 'Y' sets bill type "2" and wants negative quantities; 'I' is
 * opening stock), lays out widgets, menus and handlers, then lets FormCreate apply the system
 * parameters. Entry runs through StartNewBill, the grid's Enter steps in GridEnter, and goods
 * lookups that fill a row, while CacuInSum keeps the totals in step. btnOKClick checks and saves
 * through the inmemo helpers, then either readies the next bill or closes. Pickers return their
 * choice in the shared TCodeResult.crFields, so each pick's result is read right after the call.
 */
#include "purchasing/InMemo/InMemo.h"
#include "platform/sys/Clock.h"

#include "codes/GoodsPickers/GoodsPickers.h"
#include "codes/Pickers/Pickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/DateCompletion.h"
#include "core/controls/EditHistory.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/grids/GridFit.h"
#include "core/grids/GridRows.h"
#include "core/ports/Bindings.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/ports/Rights.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/services/LaterServices.h"
#include "core/services/ValidDates.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/text/DateHelpers.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "documents/BillEntry/AuditFields.h"
#include "documents/Lookups.h"
#include "documents/Numbering.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/Abort.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Tag.h"
#include "platform/ui/WaitCursor.h"
#include "purchasing/InMemo/InMemoCheck.h"
#include "purchasing/InMemo/InMemoEntrySql.h"
#include "purchasing/InMemo/InMemoSave.h"
#include "shell/Menu/MainMenu.h"
#include "shell/Menu/Openers.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

using namespace inmemo;

namespace {

// Trims first, so a parameter padded with spaces still counts as on.
bool on(const QString& value) {
    return value.trimmed() == QLatin1String("Y");
}

// Snapshots every SysParaKeys parameter by name, together with the operator's price rights and the
// kind, so Columns() decides the layout from values; SetInGrid takes a fresh snapshot each time it
// runs.
GridSwitches currentSwitches(QChar inKind, bool iniFill) {
    GridSwitches s;
    for (const SysParaKey& key : SysParaKeys())
        s.para.insert(key.name, (TSysPara.*key.field).trimmed());
    // Same test as concise(): in this mode goods are entered by name, and the supplier is shown in
    // a single combined field.
    s.concise = TSysPara.SysModel == 1;
    s.p1 = TsOperator.P1;
    s.p2 = TsOperator.P2;
    s.p3 = TsOperator.P3;
    s.hideColour = on(TSysPara.PF7);
    s.inKind = inKind;
    s.iniFill = iniFill;
    s.goodsWord = TSysPara.GoodsWord;
    s.makerWord = TSysPara.OriginWord;
    return s;
}

QString money(const QString& text) {
    return TMVars::FormatAmount(text);
}

QString firstRows() {
    return TSQLLang.FirstRowsWord;
}

QString noServices() {
    // The filter is built over the first two characters of Material_ID and is given to the goods
    // pickers used by lookup and locate.
    return BuildNoServiceFilter(TDBVar::BuildSubstringArgs("Material_ID", 1, 2));
}

// The fields of the stock-lot picker's row.
enum BatchField {
    // Indices into TCodeResult.crFields as the stock-lot picker returns them; the gaps are fields
    // this form does not copy.
    bMaterial_ID = 0,
    bMaterial_Name = 1,
    bMaterialUnit_Name = 2,
    bMaterial_Pattern = 3,
    bStorePos_Name = 4,
    bBatch_No = 8,
    bCreate_Date = 9,
    bValid_Date = 10,
    bCreate_Addr = 11,
    bBar_No = 19,
    bColor_Name = 20,
    bStorePos_ID = 21
};

// The columns from which LookupGoods and PickStockBatchForRow open a picker; with the cursor
// elsewhere they do nothing.
const QList<int> goodsColumns = {colMaterial_ID, colMaterial_Name, colMaterialUnit_Name, colMaterial_Pattern,
                                 colColor_Name,  colCreate_Addr,   colAuthorize_No};

} // namespace

TInMemo_F::TInMemo_F(const QString& instanceName, QWidget* parent) : BillEntryForm(instanceName, parent) {
    // A null kind from the opener falls back to 'N'. The kind is read once here, and btnBill and
    // btnQry write it back before opening their queries.
    InKind = TDBVar::openKinds().InKind.isNull() ? QChar('N') : TDBVar::openKinds().InKind;
    // Bill type "2" makes a picked line default to quantity -1 and lets the quantity cell accept a
    // minus sign.
    InBillType = InKind == 'Y' ? "2" : "1";
    // The order matters: menus attach shortcuts to the grid and handlers connect to widgets, so
    // both need the components, and FormCreate reads all of them.
    buildComponents();
    buildMenus();
    bindHandlers();
    bindCommands();
    bindGridTools();
    FormCreate();
}

TInMemo_F::~TInMemo_F() = default;

// ---- components

void TInMemo_F::buildComponents() {
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->setSpacing(0);
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFixedHeight(40);
    // ui::place puts each child at an absolute {x, y, width, height} rect inside the fixed-height
    // panel.
    ui::place(Panel1,
              {
                  {"btnAllIni", ui::make<TSMBitBtn>(btnAllIni), "全部&T", {4, 7, 70, 25}},
                  {"btnBigIni", ui::make<TSMBitBtn>(btnBigIni), "按类别&B", {76, 7, 70, 25}},
                  {"btnAdd", ui::make<TSMBitBtn>(btnAdd), "新建&A", {150, 7, 70, 25}},
                  {"btnOK", ui::make<TSMBitBtn>(btnOK), "保存&S", {222, 7, 70, 25}},
                  {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "取消&C", {294, 7, 70, 25}},
                  {"btnExit", ui::make<TSMBitBtn>(btnExit), "返回&X", {366, 7, 70, 25}},
                  {"btnBill", ui::make<TSMBitBtn>(btnBill), "查询/修改&F", {444, 7, 90, 25}},
                  {"btnQry", ui::make<TSMBitBtn>(btnQry), "明细查询&Q", {536, 7, 84, 25}},
                  {"btnPopMenu", ui::make<TSMBitBtn>(btnPopMenu), " 功能&L →", {622, 7, 76, 25}},
                  {"btnPrintIn", ui::make<TSMBitBtn>(btnPrintIn), "预览打印&P", {706, 7, 84, 25}},
                  {"btnQuickPrint", ui::make<TSMBitBtn>(btnQuickPrint), "直接打印&K", {792, 7, 84, 25}},
                  {"pOprHint", ui::make<QLabel>(pOprHint), "录入请点击新建", {884, 7, 150, 25}},
                  {"lRetireHint", ui::make<QLabel>(lRetireHint), "退货时数量请输入负数", {1040, 12, 140, 17}},
              });
    whole->addWidget(Panel1);

    pHead = new QFrame(this);
    pHead->setObjectName("pHead");
    pHead->setFixedHeight(84);
    // mSupplier_Com shares the rect of the supplier code and name, and SetInGrid shows it in their
    // place in concise mode.
    ui::place(pHead, {
                         {"lIn_Date", ui::make<QLabel>(lIn_Date), "入库日期", {6, 8, 56, 17}},
                         {"eIn_Date", ui::make<QDateEdit>(eIn_Date), {}, {64, 5, 100, 22}},
                         {"lStorePos_ID", ui::make<QLabel>(lStorePos_ID), "仓  库", {172, 8, 40, 17}},
                         {"eStorePos_ID", ui::make<TComboSMEdit>(eStorePos_ID), {}, {214, 5, 60, 22}},
                         {"eStorePos_Name", ui::make<TSMPanel>(eStorePos_Name), {}, {276, 5, 110, 22}},
                         {"lInWare_No", ui::make<QLabel>(lInWare_No), "入库单号", {394, 8, 56, 17}},
                         {"eInWare_No", ui::make<TSMEdit>(eInWare_No), {}, {452, 5, 140, 22}},
                         {"lSupplier_Com", ui::make<QLabel>(lSupplier_Com), "供应商", {6, 34, 56, 17}},
                         {"eSupplier_Com", ui::make<TComboSMEdit>(eSupplier_Com), {}, {64, 31, 100, 22}},
                         {"eSupplierCom_Name", ui::make<TSMPanel>(eSupplierCom_Name), {}, {166, 31, 220, 22}},
                         {"mSupplier_Com", ui::make<TComboSMEdit>(mSupplier_Com), {}, {64, 31, 322, 22}},
                         {"lInvoice_No", ui::make<QLabel>(lInvoice_No), "票据号", {394, 34, 56, 17}},
                         {"eInvoice_No", ui::make<TSMEdit>(eInvoice_No), {}, {452, 31, 140, 22}},
                         {"lAmtMode_ID", ui::make<QLabel>(lAmtMode_ID), "付款方式", {600, 34, 56, 17}},
                         {"eAmtMode_ID", ui::make<TComboSMEdit>(eAmtMode_ID), {}, {658, 31, 50, 22}},
                         {"eAmtMode_Name", ui::make<TSMPanel>(eAmtMode_Name), {}, {710, 31, 100, 22}},
                         {"lSelID", ui::make<QLabel>(lSelID), {}, {6, 62, 280, 17}},
                         {"lBigType", ui::make<QLabel>(lBigType), "大类名称：", {290, 62, 300, 17}},
                         {"btnInsert", ui::make<TSMBitBtn>(btnInsert), "插入一行&I", {600, 58, 80, 23}},
                         {"btnDelete", ui::make<TSMBitBtn>(btnDelete), "删除一行&R", {682, 58, 80, 23}},
                         {"btnLoc", ui::make<TSMBitBtn>(btnLoc), "定位行&G", {764, 58, 70, 23}},
                         {"btnHisPrice", ui::make<TSMBitBtn>(btnHisPrice), "历次进价&L", {836, 58, 80, 23}},
                         {"pPaperAudit", ui::make<QFrame>(pPaperAudit), {}, {820, 2, 420, 54}},
                     });
    ui::place(pPaperAudit, {
                               {"pPaper", ui::make<QFrame>(pPaper), {}, {0, 0, 420, 26}},
                               {"pAudit", ui::make<QFrame>(pAudit), {}, {0, 28, 420, 26}},
                           });
    ui::place(pPaper, {
                          {"lPaper_No", ui::make<QLabel>(lPaper_No), "采购订单", {0, 4, 80, 17}},
                          {"ePaper_No", ui::make<TComboSMEdit>(ePaper_No), {}, {84, 1, 140, 22}},
                      });
    ui::place(pAudit, {
                          {"lAudit_State", ui::make<QLabel>(lAudit_State), "审核状态", {0, 4, 56, 17}},
                          {"eAudit_State", ui::make<QComboBox>(eAudit_State), {}, {58, 1, 70, 22}},
                          {"lAudit_Man", ui::make<QLabel>(lAudit_Man), "审核人", {132, 4, 40, 17}},
                          {"eAudit_Man", ui::make<TComboSMEdit>(eAudit_Man), {}, {174, 1, 80, 22}},
                          {"lAudit_Date", ui::make<QLabel>(lAudit_Date), "审核日期", {258, 4, 56, 17}},
                          {"eAudit_Date", ui::make<TComboSMEdit>(eAudit_Date), {}, {316, 1, 100, 22}},
                      });
    whole->addWidget(pHead);

    StringGrid1 = new grid::StringGrid(this);
    StringGrid1->setObjectName("StringGrid1");
    whole->addWidget(StringGrid1, 1);

    pFoot = new QFrame(this);
    pFoot->setObjectName("pFoot");
    pFoot->setFixedHeight(100);
    ui::place(pFoot,
              {
                  {"lIn_Name", ui::make<QLabel>(lIn_Name), "经手人", {6, 8, 44, 17}},
                  {"eIn_Name", ui::make<TComboSMEdit>(eIn_Name), {}, {52, 5, 90, 22}},
                  {"lShould_Amt", ui::make<QLabel>(lShould_Amt), "应付金额", {150, 8, 56, 17}},
                  {"eShould_Amt", ui::make<TSMEdit>(eShould_Amt), {}, {208, 5, 90, 22}},
                  {"lReal_Amt", ui::make<QLabel>(lReal_Amt), "实付金额", {304, 8, 56, 17}},
                  {"eReal_Amt", ui::make<TSMEdit>(eReal_Amt), {}, {362, 5, 90, 22}},
                  {"lOwe_Amt", ui::make<QLabel>(lOwe_Amt), "欠款", {458, 8, 30, 17}},
                  {"eOwe_Amt", ui::make<TSMEdit>(eOwe_Amt), {}, {490, 5, 90, 22}},
                  {"lsPay_EndDays", ui::make<QLabel>(lsPay_EndDays), "付款期限", {588, 8, 56, 17}},
                  {"esPay_EndDays", ui::make<TSMEdit>(esPay_EndDays), {}, {646, 5, 40, 22}},
                  {"lShouldPay_Date", ui::make<QLabel>(lShouldPay_Date), "(天)应付款日期", {690, 8, 90, 17}},
                  {"eShouldPay_Date", ui::make<QDateEdit>(eShouldPay_Date), {}, {782, 5, 100, 22}},
                  {"lNumSum", ui::make<QLabel>(lNumSum), "数量合计", {890, 8, 56, 17}},
                  {"eNumSum", ui::make<TSMEdit>(eNumSum), {}, {948, 5, 80, 22}},
                  {"lTax_Rate", ui::make<QLabel>(lTax_Rate), "税率", {6, 36, 44, 17}},
                  {"eTax_Rate", ui::make<QComboBox>(eTax_Rate), {}, {52, 33, 70, 22}},
                  {"btnTax", ui::make<TSMBitBtn>(btnTax), "设置&3", {124, 32, 50, 24}},
                  {"lRemark", ui::make<QLabel>(lRemark), "说明", {180, 36, 56, 17}},
                  {"eInRemark", ui::make<TSMEdit>(eInRemark), {}, {238, 33, 444, 22}},
                  {"gbCharge", ui::make<QGroupBox>(gbCharge), {}, {690, 30, 340, 40}},
                  {"pLow", ui::make<QFrame>(pLow), {}, {0, 70, 1040, 28}},
              });
    ui::place(gbCharge, {
                            {"lAmt", ui::make<QLabel>(lAmt), "收款", {8, 17, 30, 17}},
                            {"eAmt", ui::make<TSMEdit>(eAmt), {}, {40, 14, 110, 22}},
                            {"lChange", ui::make<QLabel>(lChange), "找零", {160, 17, 30, 17}},
                            {"eChange", ui::make<TSMEdit>(eChange), {}, {192, 14, 130, 22}},
                        });
    ui::place(pLow, {
                        {"lChk_Man", ui::make<QLabel>(lChk_Man), "质检员", {6, 6, 44, 17}},
                        {"eChk_Man", ui::make<TComboSMEdit>(eChk_Man), {}, {52, 3, 90, 22}},
                        {"lKeep_Man", ui::make<QLabel>(lKeep_Man), "库管员", {150, 6, 44, 17}},
                        {"eKeep_Man", ui::make<TComboSMEdit>(eKeep_Man), {}, {196, 3, 90, 22}},
                        {"lAcc_Man", ui::make<QLabel>(lAcc_Man), "会计", {294, 6, 44, 17}},
                        {"eAcc_Man", ui::make<TComboSMEdit>(eAcc_Man), {}, {340, 3, 90, 22}},
                        {"lBuy_Man", ui::make<QLabel>(lBuy_Man), "采购员", {438, 6, 44, 17}},
                        {"eBuy_Man", ui::make<TComboSMEdit>(eBuy_Man), {}, {484, 3, 90, 22}},
                    });
    whole->addWidget(pFoot);

    eIn_Date->setDisplayFormat("yyyy-MM-dd");
    eShouldPay_Date->setDisplayFormat("yyyy-MM-dd");
    eShouldPay_Date->setReadOnly(true);
    eInWare_No->setReadOnly(true);
    QFont bold = eInWare_No->font();
    bold.setBold(true);
    eInWare_No->setFont(bold);
    eSupplier_Com->setReadOnly(true);
    // These are written only by CacuInSum, CacuOweAmt and CacuChange.
    for (TSMEdit* readOnly : {eShould_Amt, eOwe_Amt, eNumSum, eChange})
        readOnly->setReadOnly(true);
    mSupplier_Com->MaxLength = 60;
    eInvoice_No->MaxLength = 10;
    eAmtMode_ID->MaxLength = 5;
    eInRemark->MaxLength = 200;
    for (TComboSMEdit* person : {eIn_Name, eChk_Man, eKeep_Man, eAcc_Man, eBuy_Man})
        person->MaxLength = 20;
    TMVars::SetNumberKeys(eReal_Amt, true);
    TMVars::SetNumberKeys(eAmt);
    gbCharge->setTitle("找零计算");
    eTax_Rate->setEditable(true);
    // StartNewBill selects index 2, "0.13", as the default rate; the empty first item allows no
    // rate.
    eTax_Rate->addItems({"", "0.17", "0.13", "0.04", "0.06"});
    eAudit_State->addItems({"通过", "不通过", "未审核"});
    lRetireHint->setStyleSheet("color: red");
    pOprHint->setFrameShape(QFrame::Panel);
    pOprHint->setFrameShadow(QFrame::Sunken);
    pOprHint->setAlignment(Qt::AlignCenter);
    // The opening-stock buttons start hidden, and afterNewBillSaved checks whether btnAllIni is
    // hidden to decide if the next bill opens at once.
    btnAllIni->hide();
    btnBigIni->hide();
    lRetireHint->hide();
    lBigType->hide();
    pPaper->hide();
    // Controls that stay usable while no bill is in hand.
    for (QObject* kept : std::initializer_list<QObject*>{eInWare_No, eShould_Amt, eOwe_Amt, eNumSum, eChange})
        ui::setTag(kept, 1);
}

namespace {

QAction* item(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    // The object name is what findChild later looks up to bind, show or enable the item, so names
    // must stay unique across the three menus.
    action->setObjectName(QLatin1String(name));
    return action;
}

QMenu* submenu(QMenu* menu, const char* name, const QString& caption) {
    QMenu* sub = menu->addMenu(caption);
    sub->menuAction()->setObjectName(QLatin1String(name));
    return sub;
}

void separator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QLatin1String(name));
}

} // namespace

void TInMemo_F::buildMenus() {
    PopupMenu1 = new TSMPopupMenu(this);
    item(PopupMenu1, "NWork_Price", "折后进货价");
    item(PopupMenu1, "NCost_Price", "固定进货价");
    separator(PopupMenu1, "N3");
    item(PopupMenu1, "NSelByType", "按类别选择")->setShortcut(QKeySequence("Ctrl+T"));
    item(PopupMenu1, "NSplitNum", "拆零入库")->setShortcut(QKeySequence("Ctrl+W"));
    QMenu* history = submenu(PopupMenu1, "N2", "历史");
    item(history, "NInOutHis", "出/入库历史");
    item(history, "NInHis", "入库历史");
    item(history, "NOutHis", "出库历史");
    QAction* invoices = item(PopupMenu1, "NInvoiceNum", "浏览采购开票信息");
    invoices->setShortcut(QKeySequence("Ctrl+F12"));
    invoices->setVisible(false);
    item(PopupMenu1, "NExcelModel", "导出入库单 Excel 模板");
    item(PopupMenu1, "NExcelIn", "从 Excel 模板成批导入");
    separator(PopupMenu1, "N4");
    item(PopupMenu1, "NRemainNum", "库存数量")->setShortcut(QKeySequence("F3"));
    item(PopupMenu1, "NChangeStore", "修改仓库")->setVisible(false);
    separator(PopupMenu1, "N1");
    QMenu* position = submenu(PopupMenu1, "NPosition", "定位");
    item(position, "NLoc", "定位行&G");
    QAction* next = item(position, "NPosNext", "继续定位下一个");
    next->setShortcut(QKeySequence("Ctrl+D"));
    next->setEnabled(false);
    item(position, "NGoTo", "定位到固定行");
    QMenu* insert = submenu(PopupMenu1, "NInsert", "插入一行&I");
    item(insert, "NInsBefore", "前插一行");
    item(insert, "NInsAfter", "后插一行");
    item(PopupMenu1, "NDelete", "删除一行&R");
    item(PopupMenu1, "NZero", "单据清零/作废");
    item(PopupMenu1, "NCopyToBoard", "复制")->setShortcut(QKeySequence("Ctrl+C"));
    item(PopupMenu1, "NPaste", "粘贴");
    item(PopupMenu1, "NSetColWidth", "设置列宽");

    PopupMenu_Act = new TSMPopupMenu(this);
    item(PopupMenu_Act, "NIndent", "采购订单");
    item(PopupMenu_Act, "NReceipt", "供应商回执单");
    item(PopupMenu_Act, "NSupHis", "供货历史")->setVisible(false);
    item(PopupMenu_Act, "NPrnPriceLabel", "打印价签");
    item(PopupMenu_Act, "NCacu", "计算器");
    item(PopupMenu_Act, "NHelp", "帮助");

    SMPopupMenuBtn = new TSMPopupMenu(this);
    item(SMPopupMenuBtn, "NInsertBefore", "前插一行");
    item(SMPopupMenuBtn, "NInsertAfter", "后插一行");
    PopupMenu1->attachShortcutsTo(StringGrid1);

    // The main window shows this form's caption again whatever the load did.
    for (const auto& [name, load] : {std::pair{"NIndent", &TInMemo_F::LoadPurchaseOrder},
                                     std::pair{"NReceipt", &TInMemo_F::LoadSupplierReceipt}})
        connect(findChild<QAction*>(QLatin1String(name)), &QAction::triggered, this, [this, load] {
            // The caption is reset on the line after the guarded load.
            ui::guarded([this, load] { (this->*load)(); });
            TDBVar::SetFunctionCaption(windowTitle());
        });
    connect(findChild<QAction*>("NSplitNum"), &QAction::triggered, this,
            [this] { ui::guarded([this] { NSplitNumClick(); }); });
    connect(findChild<QAction*>("NLoc"), &QAction::triggered, this,
            [this] { ui::guarded([this] { btnLocClick(); }); });
    connect(findChild<QAction*>("NDelete"), &QAction::triggered, this,
            [this] { ui::guarded([this] { btnDeleteClick(); }); });
}

void TInMemo_F::bindHandlers() {
    const auto click = [this](QPushButton* button, void (TInMemo_F::*handler)()) {
        // The inner [&] captures the outer lambda's own copy of handler, which lives as long as
        // the connection.
        connect(button, &QPushButton::clicked, this,
                [this, handler] { ui::guarded([&] { (this->*handler)(); }); });
    };
    click(btnAdd, &TInMemo_F::btnAddClick);
    click(btnOK, &TInMemo_F::btnOKClick);
    click(btnCancel, &TInMemo_F::btnCancelClick);
    click(btnExit, &TInMemo_F::btnExitClick);
    click(btnDelete, &TInMemo_F::btnDeleteClick);
    click(btnLoc, &TInMemo_F::btnLocClick);
    click(btnAllIni, &TInMemo_F::btnAllIniClick);
    click(btnBigIni, &TInMemo_F::btnBigIniClick);
    connect(btnBill, &QPushButton::clicked, this, [this] {
        ui::guarded([this] {
            // The query windows read the bill kind from the shared openKinds, so this form's kind
            // is written back first.
            TDBVar::openKinds().InKind = InKind;
            TDBVar::OpenInboundBillQuery(this);
        });
    });
    connect(btnQry, &QPushButton::clicked, this, [this] {
        ui::guarded([this] {
            TDBVar::openKinds().InKind = InKind;
            TDBVar::OpenInboundDetailQuery(this);
        });
    });
    connect(btnPopMenu, &QPushButton::clicked, this,
            [this] { PopupMenu_Act->popup(btnPopMenu->mapToGlobal(QPoint(0, btnPopMenu->height()))); });
    connect(btnInsert, &QPushButton::clicked, this,
            [this] { SMPopupMenuBtn->popup(btnInsert->mapToGlobal(QPoint(0, btnInsert->height()))); });

    eSupplier_Com->OnBtnClick = [this] { eSupplier_ComBtnClick(); };
    mSupplier_Com->OnBtnClick = [this] { eSupplier_ComBtnClick(); };
    eStorePos_ID->OnBtnClick = [this] { eStorePos_IDBtnClick(); };
    eAmtMode_ID->OnBtnClick = [this] { eAmtMode_IDBtnClick(); };
    ePaper_No->OnBtnClick = [this] { ePaper_NoBtnClick(); };
    for (TComboSMEdit* person : {eIn_Name, eChk_Man, eKeep_Man, eAcc_Man, eBuy_Man})
        person->OnBtnClick = [person] {
            // The current text is saved to edit history first, so the picker's list includes what
            // is in the field now.
            TDBVar::SaveEditHistory(person);
            TDBVar::PickEditHistory(person);
        };
    // An empty field 0 means the pick was cancelled; field 1 holds the operator name written back.
    eAudit_Man->OnBtnClick = [this] {
        TDBVar::PickOperator(eAudit_Man->text());
        if (!TCodeResult.crFields[0].isEmpty())
            eAudit_Man->setText(TCodeResult.crFields[1]);
    };
    eAudit_Date->OnBtnClick = [this] {
        const QString date = TDBVar::PickDate(eAudit_Date->text());
        if (!date.isEmpty())
            eAudit_Date->setText(date);
    };
    connect(eAudit_State, &QComboBox::currentIndexChanged, this,
            [this] { ui::guarded([this] { eAudit_StateChange(); }); });

    // The name is looked up on every change; an empty code clears the name without a query, and
    // the supplier-history item shows only while there is a code.
    connect(eSupplier_Com, &QLineEdit::textChanged, this, [this](const QString& code) {
        ui::guarded([&] {
            eSupplierCom_Name->setText(
                code.isEmpty() ? QString() : TMVars::QueryScalarText(BuildSupplierNameSql(code, unitId())));
            findChild<QAction*>("NSupHis")->setVisible(!code.isEmpty());
        });
    });
    connect(eStorePos_ID, &QLineEdit::textChanged, this, [this](const QString& code) {
        ui::guarded(
            [&] { eStorePos_Name->setText(TMVars::QueryScalarText(BuildStoreNameSql(code, unitId()))); });
    });
    connect(eAmtMode_ID, &QLineEdit::textChanged, this, [this](const QString& code) {
        ui::guarded([&] { eAmtMode_Name->setText(TMVars::QueryScalarText(BuildAmtModeNameSql(code))); });
    });
    connect(esPay_EndDays, &QLineEdit::textChanged, this, [this](const QString& days) {
        // Example: "7" sets the due date seven days after the login date, not the bill date; an
        // empty field leaves the date alone.
        if (!days.isEmpty())
            eShouldPay_Date->setDate(TMVars::state().LoginDate.addDays(days.toInt()));
    });
    // The paid amount feeds both the change and the amount owed.
    connect(eReal_Amt, &QLineEdit::textChanged, this, [this] {
        ui::guarded([this] {
            CacuChange();
            CacuOweAmt();
        });
    });
    connect(eShould_Amt, &QLineEdit::textChanged, this, [this] { ui::guarded([this] { CacuOweAmt(); }); });
    connect(eAmt, &QLineEdit::textChanged, this, [this] { ui::guarded([this] { CacuChange(); }); });
    // Only a new bill's number depends on its date; an edited bill keeps its saved number.
    connect(eIn_Date, &QDateEdit::dateChanged, this, [this] {
        if (EditMode == 'A')
            ui::guarded([this] { ShowNextInWareNo(); });
    });

    // Enter moves through the header in the bill's order.
    const auto enterTo = [](TCustomSMEdit* edit, std::function<QWidget*()> next) {
        // A target of nullptr falls back to moving focus to the next control in order.
        TMVars::OnEnterKey(edit, [edit, next] {
            if (QWidget* target = next())
                target->setFocus();
            else
                TMVars::FocusNextControl(edit);
        });
    };
    enterTo(eStorePos_ID, [this] { return eInWare_No; });
    enterTo(eSupplier_Com, [this] { return eInvoice_No; });
    enterTo(mSupplier_Com, [this] { return eInvoice_No; });
    enterTo(eInvoice_No, [this] { return eAmtMode_ID; });
    // Enter on the payment mode leaves the header for the grid's first entry cell.
    TMVars::OnEnterKey(eAmtMode_ID, [this] {
        StringGrid1->setFocus();
        FocusFirstCell();
    });
    for (TCustomSMEdit* edit : std::initializer_list<TCustomSMEdit*>{
             eInWare_No, eIn_Name, eChk_Man, eKeep_Man, eAcc_Man, eBuy_Man, eReal_Amt, eOwe_Amt})
        enterTo(edit, [] { return nullptr; });
    enterTo(eChange, [this] { return btnOK; });
    // Enter (13) jumps to the remark and is swallowed; Backspace (8) and digits pass; every other
    // key is swallowed, so the field holds only a non-negative whole number of days.
    esPay_EndDays->OnKeyPress = [this](QChar& key) {
        if (key == QChar(13)) {
            eInRemark->setFocus();
            key = QChar();
        } else if (key != QChar(8) && !(key >= QLatin1Char('0') && key <= QLatin1Char('9'))) {
            key = QChar();
        }
    };
    // The date edits are QDateEdit, not SM edits, so their Enter handling goes through
    // eventFilter.
    eIn_Date->installEventFilter(this);
    eShouldPay_Date->installEventFilter(this);

    grid::StringGrid* g = StringGrid1;
    g->OnSelectCell = [this](int col, int row, bool& canSelect) {
        StringGrid1SelectCell(col, row, canSelect);
    };
    g->OnKeyPress = [this](QChar& key) { StringGrid1KeyPress(key); };
    g->OnKeyDown = [this](int& key, Qt::KeyboardModifiers modifiers) { StringGrid1KeyDown(key, modifiers); };
    g->OnKeyUp = [this](int& key, Qt::KeyboardModifiers) { StringGrid1KeyUp(key); };
    g->OnRowMoved = [this](int, int) { TMVars::NumberGridRows(StringGrid1); };
    // A cell is painted as current only while the grid has focus and the cell is not fixed; colour
    // and alignment come from the column.
    g->OnDrawCell = [this](QPainter& painter, int col, int row, const QRect& rect, grid::CellState state) {
        TMVars::DrawEntryGridCell(painter, StringGrid1, col, row, rect, state.fixed,
                                  state.current && state.focused && !state.fixed, CellColour(col),
                                  CellAlignment(col, row));
    };
    g->installEventFilter(this);
    g->viewport()->installEventFilter(this);
    // The viewport and the cell editor get their own filters because focus and mouse events land
    // on them rather than on the grid.
    g->editor()->installEventFilter(this);
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(g, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(StringGrid1->mapToGlobal(at)); });
}

void TInMemo_F::FormCreate() {
    TMVars::InitFormControls(this);
    StringGrid1->setToolTip("点击右键可弹出菜单");
    // Zero keeps the form open after saving a new bill; a nonzero value makes btnOKClick close it.
    OpenedByOpener = 0;
    eIn_Date->setDate(TMVars::state().LoginDate);
    findChild<QAction*>("NReceipt")->setVisible(on(TSysPara.ViewReceipt));
    gbCharge->setVisible(!on(TSysPara.HideChargeIn));
    findChild<QAction*>("NSplitNum")->setVisible(on(TSysPara.BreakToTiny));
    for (QWidget* w : std::initializer_list<QWidget*>{lStorePos_ID, eStorePos_ID, eStorePos_Name})
        w->setVisible(!on(TSysPara.MutiStoreIn));
    for (QWidget* w : std::initializer_list<QWidget*>{lTax_Rate, eTax_Rate, btnTax})
        w->setVisible(!on(TSysPara.HideInTax));
    for (QWidget* w : std::initializer_list<QWidget*>{lAmtMode_ID, eAmtMode_ID, eAmtMode_Name})
        w->setVisible(!on(TSysPara.HideAmtMode));
    // With AccDefAmt the paid amount is locked, and CacuInSum no longer copies the amount due into
    // it.
    if (on(TSysPara.AccDefAmt)) {
        eReal_Amt->setReadOnly(true);
        eReal_Amt->setColor(QColor(0xDB, 0xDB, 0xDB));
    }
    // The audit controls and their panes follow Need_InAudit; btnCancelClick and afterNewBillSaved
    // reapply it to pPaperAudit.
    const bool audit = on(TSysPara.Need_InAudit);
    for (QWidget* w : std::initializer_list<QWidget*>{lAudit_State, eAudit_State, pAudit, pPaperAudit})
        w->setVisible(audit);
    lInvoice_No->show();
    eInvoice_No->show();
    const std::pair<QLabel*, TComboSMEdit*> people[] = {
        {lChk_Man, eChk_Man}, {lKeep_Man, eKeep_Man}, {lAcc_Man, eAcc_Man}, {lBuy_Man, eBuy_Man}};
    const bool shown[] = {on(TSysPara.ViewChkMan), on(TSysPara.ViewKeepMan), on(TSysPara.ViewAccMan),
                          on(TSysPara.ViewBuyMan)};
    bool any = false;
    for (int i = 0; i < 4; ++i) {
        people[i].first->setVisible(shown[i]);
        people[i].second->setVisible(shown[i]);
        any = any || shown[i];
    }
    // The footer's people row hides when none of its four pairs is shown.
    pLow->setVisible(any);
    // An opener's modify edits the lines of a saved bill; rows move only in a
    // new one.
    setGridOptions(false);
    // The grid is laid out before DisableEditControls so the idle state covers the finished
    // layout.
    SetInGrid();
    TMVars::DisableEditControls(this, true, 0);
    SetIdleButtons(true);
    SetOprHint(QString());
}

// ---- the grid

QString TInMemo_F::cell(int col, int row) const {
    return StringGrid1->cell(col, row);
}

void TInMemo_F::setCell(int col, int row, const QString& text) {
    StringGrid1->setCell(col, row, text);
}

bool TInMemo_F::columnShown(int col) const {
    return StringGrid1->colWidth(col) > 0;
}

bool TInMemo_F::concise() const {
    return TSysPara.SysModel == 1;
}

QString TInMemo_F::unitId() const {
    return TDBVar::state().CurComUnit_ID;
}

void TInMemo_F::SetInGrid() {
    grid::StringGrid* g = StringGrid1;
    // The columns are rebuilt from the current parameters, kind and IniFill, so an opening-stock
    // fill gets its own layout.
    columns_ = Columns(currentSwitches(InKind, IniFill == 'Y'));
    g->setColCount(ColCount);
    // Sixteen rows: the caption row plus fifteen entry rows; MoveToNextRow adds more as needed.
    g->setRowCount(16);
    setGridColumnNames("StringGrid1", ColumnNames(), IniKeys());
    for (const Column& column : columns_) {
        g->setCell(column.index, 0, column.caption);
        // A width of -1 hides a column; columnShown treats any width of 0 or less as hidden.
        g->setColWidth(column.index, column.shown ? 64 : -1);
    }
    TMVars::NumberGridRows(g);
    if (concise()) {
        eSupplier_Com->hide();
        eSupplierCom_Name->hide();
        mSupplier_Com->move(eSupplier_Com->pos());
        mSupplier_Com->show();
    } else {
        mSupplier_Com->hide();
    }
    if (!TsOperator.P1) {
        for (QWidget* w : std::initializer_list<QWidget*>{eShould_Amt, eReal_Amt, lShould_Amt, lReal_Amt,
                                                          eOwe_Amt, lOwe_Amt, gbCharge})
            w->hide();
        findChild<QAction*>("NPrnPriceLabel")->setVisible(false);
    }
    // Fitting runs first, then fixed widths override it, and the stored widths from
    // loadColumnWidths are applied last so they win.
    TDBVar::FitStringGridColumns(g);
    for (const Column& column : columns_)
        if (column.fixedWidth > 0)
            g->setColWidth(column.index, column.fixedWidth);
    loadColumnWidths("In", "StringGrid1");
    FocusFirstCell();
}

void TInMemo_F::FocusFirstCell() {
    // Start column: the name in concise mode, else the barcode when shown, else the code.
    int col = colMaterial_ID;
    if (concise())
        col = colMaterial_Name;
    else if (columnShown(colBar_No))
        col = colBar_No;
    StringGrid1->moveCurrent(col, 1);
}

void TInMemo_F::setGridOptions(bool newBill) {
    StringGrid1->editing = true;
    StringGrid1->alwaysShowEditor = true;
    StringGrid1->tabs = true;
    StringGrid1->rowMoving = newBill;
}

void TInMemo_F::goToColumn(int col) {
    StringGrid1->setCol(col);
}

void TInMemo_F::MoveToNextRow() {
    grid::StringGrid* g = StringGrid1;
    // On the last row a row is added unless the X3 right is held; the min then keeps the cursor on
    // the last row. Example: 16 rows, cursor on row 15, X3 held: the cursor stays on row 15.
    if (g->row() == g->rowCount() - 1 && !TDBVar::CheckRight("X3"))
        g->setRowCount(g->rowCount() + 1);
    const int row = std::min(g->row() + 1, g->rowCount() - 1);
    TMVars::NumberGridRows(g);
    // Later tests win: the barcode column, when shown, beats the opening-stock quantity, which
    // beats the concise-mode name and the code.
    int col = colMaterial_ID;
    if (concise())
        col = colMaterial_Name;
    if (InKind == 'I' && IniFill == 'Y')
        col = colIn_Num;
    if (columnShown(colBar_No))
        col = colBar_No;
    g->moveCurrent(col, row);
    // A new row takes the header's store when the per-row store column is shown and the row has
    // none yet.
    if (columnShown(colStorePos_Name) && cell(colStorePos_ID, row).isEmpty()) {
        setCell(colStorePos_ID, row, eStorePos_ID->text());
        setCell(colStorePos_Name, row, eStorePos_Name->Text());
    }
}

void TInMemo_F::StringGrid1SelectCell(int col, int row, bool& canSelect) {
    LockState state;
    state.caption = windowTitle();
    state.concise = concise();
    state.editMode = EditMode;
    state.iniFill = IniFill == 'Y';
    state.outArithB = TSysPara.OutArith.trimmed() == QLatin1String("B");
    state.inKind = InKind;
    // A line counts as saved once it has a list number; CellLocked uses this with the edit mode to
    // refuse cells.
    state.lineSaved = !cell(colList_No, row).trimmed().isEmpty();
    // The X3 right only matters while an existing bill is edited.
    state.x3 = EditMode == 'E' && TDBVar::CheckRight("X3");
    state.billType = InBillType;
    state.negativeQuantity = TMVars::TextToFloat(cell(colIn_Num, row)) < 0;
    if (CellLocked(state, col))
        canSelect = false;
}

void TInMemo_F::StringGrid1KeyPress(QChar& key) {
    grid::StringGrid* g = StringGrid1;
    const int col = g->col();
    const int row = g->row();
    // Column 0 holds row numbers, and hidden columns take no typing.
    if (col == 0 || !columnShown(col)) {
        key = QChar();
        return;
    }
    const bool signedQuantity = InKind == 'Y' || InBillType == QLatin1String("2");
    // While the editor is open its text is checked, since the cell does not yet hold what is being
    // typed.
    const QString text = g->editorMode() ? g->editor()->text() : cell(col, row);
    if (RejectCellKey(col, key, text, !cell(colMaterial_Name, row).trimmed().isEmpty(), signedQuantity)) {
        key = QChar();
        return;
    }
    TMVars::HandleGridEnter(
        key, [this] { GridEnter(); }, [this] { MoveToNextRow(); });
}

void TInMemo_F::GridEnter() {
    grid::StringGrid* g = StringGrid1;
    const int col = g->col();
    const int row = g->row();
    const QString text = cell(col, row).trimmed();
    // Moves to the first shown column to the right that accepts the cursor (moveCurrent can
    // refuse, as SelectCell does for locked cells); if none does, it goes to the next row.
    const auto nextColumn = [&] {
        for (int next = col + 1; next < ColCount; ++next)
            if (columnShown(next) && g->moveCurrent(next, row))
                return;
        MoveToNextRow();
    };
    // Unlike nextColumn, this does not check whether the move was accepted.
    const auto firstShown = [&](std::initializer_list<int> candidates) {
        for (int candidate : candidates)
            if (columnShown(candidate)) {
                g->moveCurrent(candidate, row);
                return;
            }
        MoveToNextRow();
    };
    switch (EnterStepOf(col)) {
    case EnterStep::Barcode:
        // With SelfNoOnScan the barcode is looked up on key release instead, so Enter does nothing
        // more here.
        if (!on(TSysPara.SelfNoOnScan) && !text.isEmpty())
            LookupBarcode();
        return;
    case EnterStep::Code:
        LookupGoods();
        return;
    case EnterStep::Name:
        // An empty name opens the picker; typed text is searched by name, and the cursor moves on
        // whether or not a match was found.
        if (text.isEmpty()) {
            LookupGoods();
            return;
        }
        SearchGoodsByName();
        nextColumn();
        return;
    case EnterStep::Quantity:
        if (text.isEmpty())
            return;
        // With kind 'Y' the quantity must carry a minus sign, and the cursor stays until it does.
        if (InKind == 'Y' && !text.contains('-')) {
            TMVars::ShowInfo("若是退货，请输入负数！");
            return;
        }
        firstShown({colUnit_Price, colBatch_No});
        return;
    case EnterStep::UnitPrice:
        if (text.isEmpty())
            return;
        // After the price comes the batch column, unless it is hidden or OutArith is "B" with kind
        // 'Y', in which case the line ends.
        if (!columnShown(colBatch_No) || (TSysPara.OutArith.trimmed() == QLatin1String("B") && InKind == 'Y'))
            MoveToNextRow();
        else
            g->moveCurrent(colBatch_No, row);
        return;
    case EnterStep::Batch:
        if (text.isEmpty())
            return;
        // The creation date is prefilled from the batch number only when empty: a ten-character
        // batch gives its first eight characters, a seven-character one its first six.
        if (columnShown(colCreate_Date) && cell(colCreate_Date, row).isEmpty())
            setCell(colCreate_Date, row, text.size() < 8 ? text.left(6) : text.left(8));
        firstShown({colCreate_Date, colValid_Date});
        return;
    case EnterStep::CreateDate: {
        // On an empty cell the date picker opens, and the cell is read again because the picker
        // may have filled it.
        if (text.isEmpty())
            PickCreateDate();
        QString date = cell(colCreate_Date, row).trimmed();
        if (date.isEmpty())
            return;
        // CompleteDateText rewrites the typed date in place; if it fails, the cursor returns to
        // the date cell.
        if (!TMVars::CompleteDateText(date)) {
            TMVars::ShowError(TMVars::DateErrorText);
            g->moveCurrent(colCreate_Date, row);
            return;
        }
        setCell(colCreate_Date, row, date);
        if (!columnShown(colValid_Date)) {
            MoveToNextRow();
            return;
        }
        QString valid = cell(colValid_Date, row);
        // A validity date is computed from the creation date and the goods only when the cell is
        // empty; a typed one is kept.
        if (valid.trimmed().isEmpty())
            TDBVar::ComputeValidDate(date, cell(colMaterial_ID, row), valid);
        setCell(colValid_Date, row, valid);
        g->moveCurrent(colValid_Date, row);
        return;
    }
    case EnterStep::Validity:
        firstShown({colFace_Quali});
        return;
    case EnterStep::Unit:
        firstShown({colColor_Name, colIn_Num});
        return;
    case EnterStep::Colour:
        firstShown({colBar_No, colIn_Num});
        return;
    case EnterStep::StoreName:
        PickRowStore();
        MoveToNextRow();
        return;
    case EnterStep::NextLine:
        MoveToNextRow();
        return;
    case EnterStep::NextColumn:
        nextColumn();
        return;
    }
}

void TInMemo_F::StringGrid1KeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    const bool ctrlOrAlt = modifiers & (Qt::ControlModifier | Qt::AltModifier);
    // Escape leaves the grid for the header's date.
    if (key == Qt::Key_Escape) {
        key = 0;
        eIn_Date->setFocus();
        return;
    }
    // Ctrl or Alt with Delete deletes the row; with Insert it opens the insert menu under
    // btnInsert.
    if (ctrlOrAlt && key == Qt::Key_Delete) {
        key = 0;
        btnDeleteClick();
        return;
    }
    if (ctrlOrAlt && key == Qt::Key_Insert) {
        key = 0;
        btnInsert->click();
        return;
    }
    // F2 opens the goods picker in the code or name column; elsewhere it calls PickCreateDate,
    // which does nothing outside the creation-date column.
    if (key == Qt::Key_F2) {
        key = 0;
        const int col = StringGrid1->col();
        if (col == colMaterial_ID || col == colMaterial_Name)
            LookupGoods();
        else
            PickCreateDate();
    }
}

void TInMemo_F::StringGrid1KeyUp(int key) {
    grid::StringGrid* g = StringGrid1;
    // ClearRowWithoutCode keys on the name in concise mode, on the barcode after Backspace or a
    // period there, and on the code otherwise.
    if (concise())
        TMVars::ClearRowWithoutCode(g, colMaterial_Name, 'A');
    else if (g->col() == colBar_No && (key == Qt::Key_Backspace || key == Qt::Key_Period))
        TMVars::ClearRowWithoutCode(g, colBar_No, 'A');
    else
        TMVars::ClearRowWithoutCode(g, colMaterial_ID, 'M');
    // With SelfNoOnScan the barcode is looked up on every key release in its column.
    if (g->col() == colBar_No && on(TSysPara.SelfNoOnScan) && !cell(colBar_No, g->row()).trimmed().isEmpty())
        LookupBarcode();
    // Every key release recomputes the totals and, under payment mode 5, clears the paid amount
    // again.
    CacuInSum();
    ClearPaidOnPayMode5();
}

void TInMemo_F::StringGrid1DblClick() {
    // A double-click picks the row's store, its creation date, or its goods; in an opening-stock
    // fill the goods can't be changed this way.
    const int col = StringGrid1->col();
    if (col == colStorePos_Name)
        PickRowStore();
    else if (col == colCreate_Date)
        PickCreateDate();
    else if (IniFill != 'Y')
        LookupGoods();
}

void TInMemo_F::StringGrid1Enter() {
    for (QWidget* w : std::initializer_list<QWidget*>{btnOK, btnInsert, btnDelete, btnTax})
        w->setEnabled(true);
    // btnOK was just enabled, so these two are enabled too.
    btnLoc->setEnabled(btnOK->isEnabled());
    btnHisPrice->setEnabled(btnOK->isEnabled());
}

void TInMemo_F::StringGrid1MouseUp() {
    // The barcode column closes again after any mouse release unless ScanBar is on, undoing a
    // manual widen.
    if (!on(TSysPara.ScanBar))
        StringGrid1->setColWidth(colBar_No, -1);
}

bool TInMemo_F::eventFilter(QObject* watched, QEvent* event) {
    const bool inGrid =
        watched == StringGrid1 || watched == StringGrid1->viewport() || watched == StringGrid1->editor();
    if (inGrid && event->type() == QEvent::FocusIn && StringGrid1->isEnabled()) {
        auto* focus = static_cast<QFocusEvent*>(event);
        // Popup and window-activation focus are ignored, so closing a menu or switching windows
        // does not re-run StringGrid1Enter.
        if (focus->reason() != Qt::PopupFocusReason && focus->reason() != Qt::ActiveWindowFocusReason)
            ui::guarded([this] { StringGrid1Enter(); });
    }
    if (inGrid && event->type() == QEvent::MouseButtonRelease)
        ui::guarded([this] { StringGrid1MouseUp(); });
    if (inGrid && event->type() == QEvent::MouseButtonDblClick)
        ui::guarded([this] { StringGrid1DblClick(); });
    if ((watched == eIn_Date || watched == eShouldPay_Date) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter on the entry date goes to the store when it can take focus, else to the
            // invoice number; on the due date it goes to the tax rate; returning true consumes the
            // key.
            if (watched == eIn_Date)
                (eStorePos_ID->isVisible() && eStorePos_ID->isEnabled() ? static_cast<QWidget*>(eStorePos_ID)
                                                                        : eInvoice_No)
                    ->setFocus();
            else
                eTax_Rate->setFocus();
            return true;
        }
    }
    return BillEntryForm::eventFilter(watched, event);
}

void TInMemo_F::keyPressEvent(QKeyEvent* event) {
    // F5 saves only when saving is enabled, and is swallowed either way; F1 jumps to the amount
    // received.
    if (event->key() == Qt::Key_F5) {
        if (btnOK->isEnabled())
            btnOK->click();
        return;
    }
    if (event->key() == Qt::Key_F1) {
        eAmt->setFocus();
        return;
    }
    BillEntryForm::keyPressEvent(event);
}

// ---- entry

void TInMemo_F::SetOprHint(const QString& text) {
    // Passing an empty hint also returns EditMode to '0', the idle state, which is how cancel and
    // save end editing.
    if (text.isEmpty()) {
        EditMode = '0';
        pOprHint->setText("录入请点击新建");
        return;
    }
    pOprHint->setText(text);
}

void TInMemo_F::SetIdleButtons(bool idle) {
    for (QWidget* w : std::initializer_list<QWidget*>{btnAllIni, btnBigIni, btnAdd})
        w->setEnabled(idle);
    // The label's text is set even when idle, and then cleared.
    lSelID->setText("双击光标所在行选择" + TSysPara.GoodsWord);
    if (idle) {
        for (QWidget* w : std::initializer_list<QWidget*>{btnOK, btnInsert, btnDelete})
            w->setEnabled(false);
        lSelID->clear();
    }
    // These three always end in the same state as btnOK.
    for (QWidget* w : std::initializer_list<QWidget*>{btnLoc, btnTax, btnHisPrice})
        w->setEnabled(btnOK->isEnabled());
}

void TInMemo_F::ShowNextInWareNo() {
    // The number shown is the next one for the unit and the chosen date.
    eInWare_No->setText(TMVars::QueryScalarText(TDBVar::NextInWareNoSql(unitId(), true, eIn_Date->date())));
}

void TInMemo_F::StartNewBill() {
    EditMode = 'A';
    TMVars::EnableEditControls(this, false, 0);
    // A new bill starts from the last saved bill's supplier, store and date; the store defaults to
    // "1" and is left empty when StoreNull is on.
    eSupplier_Com->setText(LastSupplier_Com);
    if (!on(TSysPara.StoreNull))
        eStorePos_ID->setText(LastStorePos_ID.isEmpty() ? QString("1") : LastStorePos_ID);
    eAmtMode_ID->setText("1");
    eIn_Date->setDate(LastIn_Date.isValid() ? LastIn_Date : TMVars::state().LoginDate);
    ShowNextInWareNo();
    const QList<TComboSMEdit*> people = {eIn_Name, eChk_Man, eKeep_Man, eAcc_Man, eBuy_Man};
    // The latest people are queried only if a person field is shown; column i of the row goes to
    // field i, and a missing column gives empty text.
    if (std::any_of(people.begin(), people.end(), [](TComboSMEdit* e) { return !e->isHidden(); })) {
        const QStringList latest = TMVars::QueryRow(BuildLatestPeopleSql(firstRows(), unitId()));
        for (int i = 0; i < people.size(); ++i)
            if (!people[i]->isHidden())
                people[i]->setText(latest.value(i));
    }
    // HandleManIsOpr fixes the handler to the current operator and locks the field.
    if (on(TSysPara.HandleManIsOpr)) {
        eIn_Name->setText(TsOperator.Operator_Name);
        eIn_Name->setEnabled(false);
    }
    // Defaults: index 2 is the 0.13 rate, and "7" days sets the due date through its change
    // handler.
    eTax_Rate->setCurrentIndex(2);
    esPay_EndDays->setText("7");
    if (isVisible() && eStorePos_ID->isVisible())
        eStorePos_ID->setFocus();
    SetIdleButtons(false);
    findChild<QAction*>("NReceipt")->setEnabled(true);
    findChild<QAction*>("NIndent")->setEnabled(true);
    StringGrid1->setEnabled(true);
    // Opening stock calls the bound opening-stock supplier hook for the unit, or reports it is not
    // installed, then fixes and locks the supplier.
    if (InKind == 'I') {
        if (const auto& supplier = bindings().openingStockSupplier)
            supplier(unitId());
        else
            reportNotInstalled();
        eSupplier_Com->setText("qch001");
        eSupplier_Com->setEnabled(false);
        if (concise()) {
            mSupplier_Com->setText("期初库存");
            mSupplier_Com->setEnabled(false);
        }
    }
    setGridOptions(true);
    if (on(TSysPara.Need_InAudit)) {
        eAudit_State->setCurrentText("未审核");
        eAudit_State->setEnabled(false);
    }
    if (on(TSysPara.AutoRemarkIn))
        eInRemark->setText(TMVars::QueryScalarText(BuildLatestRemarkSql(firstRows(), unitId())));
    // An operator other than ADMIN holding the WA right gets today's date, locked.
    if (TsOperator.Operator_ID.compare("ADMIN", Qt::CaseInsensitive) != 0 && TDBVar::CheckRight("WA")) {
        eIn_Date->setDate(sys::clock().today());
        eIn_Date->setEnabled(false);
    }
}

void TInMemo_F::btnAddClick() {
    SetOprHint(InKind == 'I' ? "单个录入期初库存" : "新建");
    StartNewBill();
    // IniFill is set after StartNewBill; for opening stock the grid is rebuilt so the layout
    // matches IniFill 'N'.
    IniFill = 'N';
    NoRowWarn = false;
    if (InKind == 'I')
        SetInGrid();
}

void TInMemo_F::btnCancelClick() {
    // When saving is possible and the operator chooses to keep editing, nothing changes.
    if (btnOK->isEnabled() && TMVars::AskKeepEditing(EditMode))
        return;
    for (TComboSMEdit* person : {eIn_Name, eChk_Man, eKeep_Man, eAcc_Man, eBuy_Man})
        TDBVar::SaveEditHistory(person);
    TMVars::ResetStringGrid(StringGrid1);
    TMVars::NumberGridRows(StringGrid1);
    TMVars::DisableEditControls(this, true, 0);
    SetIdleButtons(true);
    SetOprHint(QString());
    lBigType->hide();
    pPaper->hide();
    // The audit pane shows again only if pAudit is not hidden within it and auditing is on.
    pPaperAudit->setVisible(pAudit->isVisibleTo(pPaperAudit) && on(TSysPara.Need_InAudit));
    cancelPressed();
    btnPrintIn->setEnabled(false);
    btnQuickPrint->setEnabled(false);
    findChild<QAction*>("NReceipt")->setEnabled(false);
    findChild<QAction*>("NIndent")->setEnabled(false);
}

void TInMemo_F::btnExitClick() {
    close();
}

bool TInMemo_F::closeQuery() {
    return confirmCloseUnsaved(btnOK);
}

void TInMemo_F::btnOKClick() {
    // The cursor is restored on every way out, including exceptions.
    struct Hourglass {
        Hourglass() { ui::showWaitCursor(); }
        ~Hourglass() { ui::restoreCursor(); }
    } hourglass;
    // Saving keeps CacuInSum from overwriting the paid amount while the save runs.
    Saving = true;
    btnOK->setEnabled(false);
    // However the save ends short, the bill stays in hand to be mended.
    const auto keepBill = [this](const TDBVar::BillSaveRefusal& refusal) {
        btnOK->setEnabled(true);
        Saving = false;
        focusRefusal(refusal);
    };
    InMemoBill bill = ReadBill();
    TDBVar::BillSaveRefusal refusal;
    bool refused = true;
    // CheckBill may change line values in the bill; WriteBackLines copies them to the grid on both
    // paths, even before rethrowing an exception.
    try {
        refused = purchasing::CheckBill(bill, &refusal);
    } catch (...) {
        WriteBackLines(bill);
        keepBill({});
        throw;
    }
    WriteBackLines(bill);
    if (refused) {
        keepBill(refusal);
        return;
    }
    // A new bill remembers its header for the next one and recomputes the amount due from the grid
    // into the bill before saving.
    if (EditMode == 'A') {
        LastIn_Date = eIn_Date->date();
        LastStorePos_ID = eStorePos_ID->text();
        LastSupplier_Com = eSupplier_Com->text();
        CacuShouldAmt();
        bill.Should_Amt = eShould_Amt->text();
    }
    bool closeForm = false;
    // SaveInMemo can ask for the form to close whatever the save's result, and that request is
    // honoured first.
    const bool saved = SaveInMemo(bill, &refusal, &closeForm);
    if (closeForm) {
        Saving = false;
        close();
        return;
    }
    if (!saved) {
        keepBill(refusal);
        return;
    }
    saveSucceeded();
    // Edits and bills from an opener close after saving; only a new bill typed here keeps the form
    // open.
    if (EditMode != 'A' || OpenedByOpener) {
        Saving = false;
        close();
        return;
    }
    // crNewNo holds the saved bill's number, which also enables printing.
    SavedInWare_No = TCodeResult.crNewNo;
    afterNewBillSaved();
}

// The stock-in and return windows start the next bill from the last one's
// supplier, store and date; opening stock waits for one of its buttons.
void TInMemo_F::afterNewBillSaved() {
    // Printing needs a saved number, so an empty one leaves both print buttons disabled.
    btnPrintIn->setEnabled(!SavedInWare_No.isEmpty());
    btnQuickPrint->setEnabled(btnPrintIn->isEnabled());
    for (TComboSMEdit* person : {eIn_Name, eChk_Man, eKeep_Man, eAcc_Man, eBuy_Man})
        TDBVar::SaveEditHistory(person);
    TMVars::ResetStringGrid(StringGrid1);
    TMVars::NumberGridRows(StringGrid1);
    TMVars::DisableEditControls(this, true, 0);
    SetIdleButtons(true);
    btnAdd->setFocus();
    SetOprHint(QString());
    lBigType->hide();
    pPaper->hide();
    pPaperAudit->setVisible(on(TSysPara.Need_InAudit));
    // btnAdd's click runs btnAddClick at once, so the next bill opens straight after the save.
    if (btnAllIni->isHidden())
        btnAdd->click();
    Saving = false;
}

void TInMemo_F::btnDeleteClick() {
    // With the X3 right, rows can't be deleted at all.
    if (TDBVar::CheckRight("X3")) {
        TMVars::ShowInfo("禁止修改出库数量时不能删除行");
        return;
    }
    if (!btnDelete->isVisible() || !btnDelete->isEnabled())
        return;
    // In edit mode, a line that has a list number has been saved and is kept.
    if (EditMode == 'E' && !cell(colList_No, StringGrid1->row()).trimmed().isEmpty()) {
        TMVars::ShowWarning("已保存过，不能删除！（如需删除，可将其数量改为0）");
        return;
    }
    TMVars::ConfirmDeleteGridRow(StringGrid1);
    CacuInSum();
}

void TInMemo_F::btnLocClick() {
    // The picker opens with no search text; a chosen code also enables NPosNext and is kept in
    // LocateCode.
    TDBVar::PickGoods(QString(), noServices(), 'M');
    const QString code = TCodeResult.crFields[0];
    if (code.isEmpty())
        return;
    findChild<QAction*>("NPosNext")->setEnabled(true);
    LocateCode = code;
    TMVars::LocateGridRow(code, StringGrid1, colMaterial_ID);
}

// ---- goods of a line

void TInMemo_F::LookupGoods() {
    grid::StringGrid* g = StringGrid1;
    // A new bill over 100 rows warns before each lookup until the operator silences it; NoRowWarn
    // is cleared again by btnAddClick.
    if (EditMode == 'A' && IniFill != 'Y' && !NoRowWarn && g->rowCount() > 100) {
        const int answer = TMVars::ShowThreeButtonBox(
            "警告！",
            "当前入库单的行数已超过100行，\r\n注：行数太多时，保存速度慢，且容易丢失数据。\r\n"
            "建议您将剩余的行录入到一个新的入库单中，\r\n或者保存当前单据，然后修改此单据，修改时再补录上剩余"
            "的行。",
            "不再提醒&I", "停止录入&S", "继续录入&C");
        // Answer 2 abandons the lookup; answer 1 sets NoRowWarn and carries on.
        if (answer == 2)
            return;
        if (answer == 1)
            NoRowWarn = true;
    }
    // With ViewBatch_No and kind 'Y', lines are picked from existing stock lots limited to the
    // bill's supplier, not from the catalogue.
    if (on(TSysPara.ViewBatch_No) && InKind == 'Y') {
        PickStockBatchForRow(BuildReturnSupplierLimit(concise(), mSupplier_Com->text(), eSupplier_Com->text(),
                                                      eSupplierCom_Name->Text()),
                             -1);
        return;
    }
    if (!goodsColumns.contains(g->col()))
        return;
    const int row = g->row();
    TDBVar::PickGoods(cell(concise() ? colMaterial_Name : colMaterial_ID, row), noServices(), 'M');
    // Fills the row from the pick, if one was made, and moves to the quantity.
    FillRowFromPick(colIn_Num);
    if (columnShown(colStorePos_Name) && cell(colStorePos_ID, row).isEmpty()) {
        setCell(colStorePos_ID, row, eStorePos_ID->text());
        setCell(colStorePos_Name, row, eStorePos_Name->Text());
    }
    if (!cell(colMaterial_ID, row).isEmpty())
        CacuInSum();
    ClearPaidOnPayMode5();
}

void TInMemo_F::FillRowFromPick(int nextCol) {
    const QString* cr = TCodeResult.crFields;
    // An empty code means the pick was cancelled and the row is left as it was.
    if (cr[0].isEmpty())
        return;
    const int row = StringGrid1->row();
    setCell(colBar_No, row, cr[9]);
    setCell(colMaterial_ID, row, cr[0]);
    setCell(colMaterial_Name, row, cr[1]);
    setCell(colMaterialUnit_Name, row, cr[2]);
    setCell(colMaterial_Pattern, row, cr[4]);
    setCell(colColor_Name, row, cr[5]);
    setCell(colCreate_Addr, row, cr[6]);
    setCell(colTax_Rate, row, eTax_Rate->currentText());
    // The price row holds the first price, the cost price, the fallback price and the authorize
    // number, in that order.
    const QStringList prices = TMVars::QueryRow(BuildPickedGoodsPricesSql(cr[0]));
    setCell(colFirst_Price, row, money(prices.value(0)));
    QString price = prices.value(1).isEmpty() ? QString() : money(prices.value(1));
    // Example: a row ("5", "", "4.5", …) gives unit price 4.5 only when ViewInAgio or InIsJobAgio
    // is on; otherwise the price stays empty.
    if (price.isEmpty() && (on(TSysPara.ViewInAgio) || on(TSysPara.InIsJobAgio)))
        price = money(prices.value(2));
    setCell(colUnit_Price, row, price);
    setCell(colAuthorize_No, row, prices.value(3));
    fillPickedGoodsTail(row);
    goToColumn(nextCol);
}

// The price defaults, the return's quantity, the receiving record and the
// stock on hand of a line just given its goods.
void TInMemo_F::fillPickedGoodsTail(int row) {
    const QString code = cell(colMaterial_ID, row);
    // The last unit price may replace the unit price before the preset prices, so a unit price
    // times factor rule sees the final value.
    FillLastUnitPrice(row);
    if (columnShown(colLowest_Price))
        setCell(colLowest_Price, row, GetLowestBuyPrice(code));
    FillPresetPrices(row);
    // Bill type "2" defaults an empty quantity to -1.
    if (InBillType == QLatin1String("2") && cell(colIn_Num, row).trimmed().isEmpty())
        setCell(colIn_Num, row, "-1");
    for (int col : {colFace_Quali, colChk_Conclu})
        if (columnShown(col))
            setCell(col, row, "合格");
    // The header store is passed only when the row has no store of its own; otherwise an empty
    // store goes to GetStockNum.
    if (columnShown(colHave_Num))
        setCell(colHave_Num, row,
                TDBVar::GetStockNum(code,
                                    cell(colStorePos_ID, row).isEmpty() ? eStorePos_ID->text() : QString()));
}

// A goods row found by barcode, own number or name (the columns of
// BuildGoodsByCodeSql): the catalogue values and the first price.
void TInMemo_F::fillFoundGoods(int row, const QStringList& goods) {
    const int targets[] = {colMaterial_ID, colMaterial_Name, colMaterialUnit_Name, colMaterial_Pattern,
                           colColor_Name,  colCreate_Addr,   colAuthorize_No};
    // Fields 0 to 6 of the found row go to the goods columns; field 7 is a unit price that callers
    // apply in their own way, and field 8 is the first price.
    for (int i = 0; i < 7; ++i)
        setCell(targets[i], row, goods.value(i));
    setCell(colTax_Rate, row, eTax_Rate->currentText());
    setCell(colFirst_Price, row, money(goods.value(8)));
}

bool TInMemo_F::LookupBarcode() {
    const int row = StringGrid1->row();
    const QString barcode = cell(colBar_No, row).trimmed();
    // Returns false when the barcode column is hidden or empty, or when no goods match.
    if (!columnShown(colBar_No) || barcode.isEmpty())
        return false;
    const QStringList goods = TMVars::QueryRow(BuildGoodsByCodeSql(barcode, on(TSysPara.SelfNoOnScan)));
    if (goods.value(0).isEmpty())
        return false;
    fillFoundGoods(row, goods);
    // A barcode hit always overwrites the unit price, while a name search only fills an empty one.
    setCell(colUnit_Price, row, money(goods.value(7)));
    fillPickedGoodsTail(row);
    goToColumn(colIn_Num);
    return true;
}

void TInMemo_F::SearchGoodsByName() {
    const int row = StringGrid1->row();
    const QStringList goods = TMVars::QueryRow(BuildGoodsByNameSql(cell(colMaterial_Name, row).trimmed()));
    // A name match is judged by field 1, the name, not by the code.
    if (goods.value(1).isEmpty())
        return;
    fillFoundGoods(row, goods);
    if (cell(colUnit_Price, row).trimmed().isEmpty())
        setCell(colUnit_Price, row, money(goods.value(7)));
    fillPickedGoodsTail(row);
}

void TInMemo_F::CacuInSum() {
    btnLoc->setEnabled(true);
    double quantitySum = 0;
    double amountSum = 0;
    int lines = 0;
    QList<std::pair<int, QString>> amounts;
    // Row 0 holds captions; rows without a name are skipped and count toward nothing.
    for (int row = 1; row < StringGrid1->rowCount(); ++row) {
        if (cell(colMaterial_Name, row).trimmed().isEmpty())
            continue;
        const QString quantity = cell(colIn_Num, row);
        // Example: "1,200" is checked as "1200"; a lone "-" or "." is checked as "0", so a
        // half-typed number passes the limit check.
        QString typed = quantity.trimmed().remove(QLatin1Char(','));
        if (typed.isEmpty() || typed == QLatin1String("-") || typed == QLatin1String("."))
            typed = QStringLiteral("0");
        try {
            TMVars::CheckNumberLimit(typed);
        } catch (...) {
            // The totals stand as they were until the quantity is mended.
            TMVars::ShowWarning("数量录入错误！");
            return;
        }
        // The amount uses the cell text as typed, parsed by TextToFloat, not the cleaned copy.
        const double number = TMVars::TextToFloat(quantity);
        const double amount = number * TMVars::TextToFloat(cell(colUnit_Price, row));
        amounts.append({row, TMVars::FormatQuantity(amount)});
        quantitySum += number;
        amountSum += amount;
        ++lines;
    }
    // Line amounts are written only after the whole loop, so a bad quantity leaves every line as
    // it was.
    for (const auto& [row, amount] : amounts)
        setCell(colIn_Amt, row, amount);
    eShould_Amt->setText(money(QString::number(amountSum, 'f', 6)));
    eNumSum->setText(TMVars::FormatQuantity(quantitySum));
    // The paid amount follows the amount due only for a bill not being edited or saved, and only
    // when neither AccDefAmt nor InRealAmtNULL is on.
    if (!on(TSysPara.AccDefAmt) && EditMode != 'E' && !Saving && !on(TSysPara.InRealAmtNULL))
        eReal_Amt->setText(eShould_Amt->text());
    lSelID->setText("共计：" + QString::number(lines) + " 行");
    lSelID->show();
}

void TInMemo_F::CacuChange() {
    if (eAmt->text().trimmed().isEmpty()) {
        eChange->clear();
        return;
    }
    const double received = TMVars::TextToFloat(QString(eAmt->text()).remove(','));
    const double paid = TMVars::TextToFloat(QString(eReal_Amt->text()).remove(','));
    // Example: received "100", paid "87.5", change 12.5, formatted with grouping.
    eChange->setText(TMVars::FormatAmountGrouped(received - paid));
}

// ---- opening stock

void TInMemo_F::btnAllIniClick() {
    // If opening stock already exists for the unit, the operator must confirm; any answer but 6
    // stops.
    if (InKind == 'I' && TMVars::QueryScalarText(BuildOpeningStockCountSql(unitId())) != QLatin1String("0")) {
        const QString goods = TSysPara.GoodsWord;
        if (TMVars::AskWarningYesNo("已经设置过期初库存，继续吗？\r\n提示：所有" + goods +
                                    "的期初库存只需设置一次，以后的库存通过入库来增加！" + "\r\n" +
                                    "注：已有的期初库存可通过点击[查询/修改]按钮来查看和修改！" + "\r\n" +
                                    "期初库存：指使用本软件前所有" + goods + "的原始库存！") != 6)
            return;
    }
    SetOprHint("录入全部期初库存");
    StartNewBill();
    IniFill = 'Y';
    SetInGrid();
    // An empty filter loads all goods.
    FillOpeningStock(QString());
}

void TInMemo_F::btnBigIniClick() {
    TDBVar::PickGoodsBigType(QString(), " and MaterialBigType_ID<>'FW' ");
    const QString big = TCodeResult.crFields[0];
    if (big.isEmpty())
        return;
    QString path = TCodeResult.crFields[1];
    QString lastName = path;
    SetOprHint("按类别录入期初库存");
    StartNewBill();
    IniFill = 'Y';
    SetInGrid();
    // The filter grows from the big class, then an optional middle class (only with FourDir), then
    // an optional tiny class, and path records the chain shown in lBigType.
    QString filter = " and Material_BigType=" + db::quote(big) + " ";
    const bool fourDir = on(TSysPara.FourDir);
    QString middle;
    if (fourDir && TMVars::AskYesNo("选择 中类 吗？") == 6) {
        TDBVar::PickGoodsMidType(QString(), " and MaterialBigType_ID=" + db::quote(big) + " ");
        if (!TCodeResult.crFields[0].isEmpty()) {
            middle = TCodeResult.crFields[0];
            filter += " and MidType_ID=" + db::quote(middle) + " ";
            lastName = TCodeResult.crFields[1];
            path += "->" + lastName;
        }
    }
    // The tiny class is offered only after a middle class was chosen, or when FourDir is off.
    if ((!middle.isEmpty() || !fourDir) && TMVars::AskYesNo("选择 小类 吗？") == 6) {
        QString where = " and MaterialBigType_ID=" + db::quote(big) + " ";
        if (fourDir)
            where += " and MidType_ID=" + db::quote(middle) + " ";
        TDBVar::PickGoodsTinyType(QString(), where);
        if (!TCodeResult.crFields[0].isEmpty()) {
            filter += " and Material_TinyType=" + db::quote(TCodeResult.crFields[0]) + " ";
            lastName = TCodeResult.crFields[1];
            path += "->" + lastName;
        }
    }
    lBigType->setText("大类名称：" + path);
    lBigType->show();
    FillOpeningStock(filter);
    // lSelID now holds the row count from FillOpeningStock, prefixed with the last class name
    // chosen.
    lSelID->setText(lastName + "  " + lSelID->text());
}

void TInMemo_F::FillOpeningStock(const QString& filter) {
    TDBVar::ProgressRun progress;
    TDBVar::StepProgress(10);
    db::Dataset goods;
    const bool opened =
        TMVars::OpenQuery(goods, BuildOpeningStockGoodsSql(filter, TDBVar::state().InUseFilter));
    TMVars::ResetStringGrid(StringGrid1);
    if (!opened || !goods.isOpen())
        return;
    const int count = goods.recordCount();
    // At least two rows remain, the caption row and one entry row, even when no goods match.
    StringGrid1->setRowCount(std::max(count + 1, 2));
    const QString tax = eTax_Rate->currentText();
    int row = 0;
    for (goods.first(); !goods.eof(); goods.next()) {
        ++row;
        setCell(0, row, QString::number(row));
        setCell(colMaterial_ID, row, goods.text("Material_ID").trimmed());
        setCell(colMaterial_Name, row, goods.text("Material_Name").trimmed());
        setCell(colMaterialUnit_Name, row, goods.text("MaterialUnit_Name").trimmed());
        setCell(colMaterial_Pattern, row, goods.text("Material_Pattern").trimmed());
        setCell(colColor_Name, row, goods.text("Color_Name").trimmed());
        setCell(colCreate_Addr, row, goods.text("Create_Addr").trimmed());
        setCell(colAuthorize_No, row, goods.text("Authorize_No").trimmed());
        setCell(colTax_Rate, row, tax);
        setCell(colFirst_Price, row, TMVars::FormatAmount(goods.value("First_Price")));
        setCell(colUnit_Price, row, TMVars::FormatAmount(goods.value("Cost_Price")));
        for (int col : {colFace_Quali, colChk_Conclu})
            if (columnShown(col))
                setCell(col, row, "合格");
        if (InBillType == QLatin1String("2") && cell(colIn_Num, row).isEmpty())
            setCell(colIn_Num, row, "-1");
        // Example: 200 goods at row 50 gives 10 + 50 * 90 / 200 = 32.
        TDBVar::SetProgressPosition(10 + row * 90 / std::max(count, 1));
    }
    lSelID->setText("共计：" + QString::number(row) + " 行");
    lSelID->show();
    btnOK->setEnabled(true);
    btnLoc->setEnabled(true);
    btnHisPrice->setEnabled(true);
    StringGrid1->moveCurrent(colIn_Num, 1);
}

// ---- line rules

void TInMemo_F::FillLastUnitPrice(int row) {
    // Applies only when InUnitPriceType names the last stock-in unit price.
    if (TSysPara.InUnitPriceType.trimmed() != QStringLiteral("上次的入库单价"))
        return;
    setCell(colUnit_Price, row,
            money(TMVars::QueryScalarText(
                BuildLastInValueSql(firstRows(), "Unit_Price", cell(colMaterial_ID, row), unitId()))));
}

namespace {
// The text of a product, or nothing when either side is no number.
std::optional<QString> product(const QString& a, const QString& b) {
    // Example: "1,200" and "1.5" give 1800 formatted as an amount; "abc" gives nothing, and the
    // caller leaves the cell alone.
    bool okA = false;
    bool okB = false;
    const double x = QString(a).remove(',').trimmed().toDouble(&okA);
    const double y = QString(b).remove(',').trimmed().toDouble(&okB);
    if (!okA || !okB)
        return std::nullopt;
    return TMVars::FormatAmount(QString::number(x * y, 'f', 6));
}
} // namespace

void TInMemo_F::FillPresetPrices(int row) {
    const QString code = cell(colMaterial_ID, row);
    // The retail price is done first, because one wholesale rule multiplies the retail cell just
    // written.
    if (columnShown(colPre_RetailPrice)) {
        const QString type = TSysPara.PreRetailType.trimmed();
        std::optional<QString> value;
        if (type == QStringLiteral("上次的预定零售价"))
            value = money(
                TMVars::QueryScalarText(BuildLastInValueSql(firstRows(), "Pre_RetailPrice", code, unitId())));
        else if (type == QStringLiteral("入库单价*系数"))
            value = product(cell(colUnit_Price, row), TSysPara.PreRetailPara);
        else if (type == QStringLiteral("字典的零售价"))
            value = money(TMVars::QueryScalarText(BuildCatalogueValueSql("Retail_Price", code)));
        // An unknown type leaves the cell untouched.
        if (value)
            setCell(colPre_RetailPrice, row, *value);
    }
    if (columnShown(colPre_JobPrice)) {
        const QString type = TSysPara.PreJobType.trimmed();
        std::optional<QString> value;
        if (type == QStringLiteral("上次的预定批发价"))
            value = money(
                TMVars::QueryScalarText(BuildLastInValueSql(firstRows(), "Pre_JobPrice", code, unitId())));
        else if (type == QStringLiteral("预定零售价*系数"))
            value = product(cell(colPre_RetailPrice, row), TSysPara.PreJobPara);
        else if (type == QStringLiteral("入库单价*系数"))
            value = product(cell(colUnit_Price, row), TSysPara.PreJobPara);
        else if (type == QStringLiteral("字典的批发价"))
            value = money(TMVars::QueryScalarText(BuildCatalogueValueSql("Job_Price", code)));
        if (value)
            setCell(colPre_JobPrice, row, *value);
    }
}

QString TInMemo_F::GetLowestBuyPrice(const QString& goodsId) const {
    // The lowest price depends on the header supplier, which is why a new supplier triggers
    // RefreshLowestPrices.
    return money(TMVars::QueryScalarText(
        BuildLowestBuyPriceSql(firstRows(), goodsId, eSupplier_Com->text(), unitId())));
}

void TInMemo_F::RefreshLowestPrices() {
    if (!columnShown(colLowest_Price))
        return;
    for (int row = 1; row < StringGrid1->rowCount(); ++row)
        if (!cell(colMaterial_Name, row).trimmed().isEmpty())
            setCell(colLowest_Price, row, GetLowestBuyPrice(cell(colMaterial_ID, row)));
}

void TInMemo_F::PickStockBatchForRow(const QString& supplierFilter, int rowSearch) {
    StockBatchFilter filter;
    filter.unitId = unitId();
    // In single-store mode a visible store field must be filled; a null store becomes an empty
    // string for the filter.
    if (!on(TSysPara.MutiStoreIn)) {
        if (eStorePos_ID->isVisible() && eStorePos_ID->text().trimmed().isEmpty()) {
            TMVars::ShowInfo("请先选择仓库");
            eStorePos_ID->setFocus();
            return;
        }
        filter.storeId = eStorePos_ID->text();
        if (filter.storeId.isNull())
            filter.storeId = QLatin1String("");
    }
    filter.substringArgs = TDBVar::BuildSubstringArgs("Material_ID", 1, 2);
    filter.audited = on(TSysPara.Need_InAudit);
    filter.supplier = supplierFilter;
    const int row = StringGrid1->row();
    QString search;
    // Without a supplier limit the cursor must be in a goods column, and the search text comes
    // from the row only when rowSearch is -1; with a limit the search starts empty.
    if (supplierFilter.isEmpty()) {
        if (!goodsColumns.contains(StringGrid1->col()))
            return;
        if (rowSearch == -1)
            search = cell(concise() ? colMaterial_Name : colMaterial_ID, row);
    }
    TDBVar::PickGoodsStockBatch(search, BuildStockBatchWhere(filter));
    FillRowFromStockBatch(colIn_Num);
    // Totals and saving are updated only if a lot actually filled the row.
    if (!cell(colMaterial_ID, row).isEmpty()) {
        CacuInSum();
        btnOK->setEnabled(true);
    }
}

void TInMemo_F::FillRowFromStockBatch(int nextCol) {
    const QString* cr = TCodeResult.crFields;
    if (cr[0].isEmpty())
        return;
    const int row = StringGrid1->row();
    const std::pair<int, int> cells[] = {{colBatch_No, bBatch_No},
                                         {colCreate_Date, bCreate_Date},
                                         {colValid_Date, bValid_Date},
                                         {colStorePos_Name, bStorePos_Name},
                                         {colStorePos_ID, bStorePos_ID},
                                         {colMaterial_ID, bMaterial_ID},
                                         {colMaterial_Name, bMaterial_Name},
                                         {colMaterialUnit_Name, bMaterialUnit_Name},
                                         {colMaterial_Pattern, bMaterial_Pattern},
                                         {colCreate_Addr, bCreate_Addr},
                                         {colBar_No, bBar_No},
                                         {colColor_Name, bColor_Name}};
    for (const auto& [col, field] : cells)
        setCell(col, row, cr[field]);
    setCell(colTax_Rate, row, eTax_Rate->currentText());
    // The first price and the cost price come from the catalogue, and the cost price becomes the
    // unit price.
    const QStringList prices =
        TMVars::QueryRow(" select First_Price,Cost_Price,Authorize_No from aMaterial where Material_ID=" +
                         db::quote(cr[bMaterial_ID]) + " ");
    setCell(colFirst_Price, row, money(prices.value(0)));
    setCell(colUnit_Price, row, money(prices.value(1)));
    setCell(colAuthorize_No, row, prices.value(2));
    fillPickedGoodsTail(row);
    goToColumn(nextCol);
}

void TInMemo_F::PickRowStore() {
    const int row = StringGrid1->row();
    TDBVar::PickStore(cell(colStorePos_ID, row), BuildUnitFilter(unitId()));
    if (TCodeResult.crFields[0].isEmpty())
        return;
    setCell(colStorePos_ID, row, TCodeResult.crFields[0]);
    // Picking a row's store also changes the header store, so later rows default to it.
    eStorePos_ID->setText(TCodeResult.crFields[0]);
    setCell(colStorePos_Name, row, TCodeResult.crFields[1]);
}

void TInMemo_F::PickCreateDate() {
    grid::StringGrid* g = StringGrid1;
    if (g->col() != colCreate_Date)
        return;
    const int row = g->row();
    const QString date = TDBVar::PickDate(cell(colCreate_Date, row));
    if (!date.isEmpty())
        setCell(colCreate_Date, row, date);
    // The cursor moves to the validity date even if the pick was cancelled.
    g->moveCurrent(colValid_Date, row);
}

void TInMemo_F::CacuShouldAmt() {
    double sum = 0;
    for (int row = 1; row < StringGrid1->rowCount(); ++row)
        if (!cell(colMaterial_Name, row).trimmed().isEmpty())
            sum += TMVars::TextToFloat(cell(colIn_Num, row)) * TMVars::TextToFloat(cell(colUnit_Price, row));
    // Unlike CacuInSum, this writes no line amounts and runs no quantity check.
    eShould_Amt->setText(TMVars::NormalizeNumberText(money(QString::number(sum, 'f', 6))));
}

void TInMemo_F::CacuOweAmt() {
    const double owed = TMVars::TextToFloat(TMVars::VariantToNumberText(eShould_Amt->text())) -
                        TMVars::TextToFloat(TMVars::VariantToNumberText(eReal_Amt->text()));
    // Example: due "1,000.00" and paid "800" give 200 owed.
    eOwe_Amt->setText(money(QString::number(owed, 'f', 6)));
}

void TInMemo_F::ClearPaidOnPayMode5() {
    // Payment mode "5" clears the paid amount; it is applied again after each key, lookup and mode
    // pick.
    if (eAmtMode_ID->text() == QLatin1String("5"))
        eReal_Amt->clear();
}

// ---- header

void TInMemo_F::eSupplier_ComBtnClick() {
    TDBVar::PickSupplier(QString(), BuildSupplierPickFilter(unitId()));
    if (TCodeResult.crFields[0].isEmpty())
        return;
    const QString code = TCodeResult.crFields[0];
    const QString name = TCodeResult.crFields[1];
    const QString days = TCodeResult.crFields[2];
    eSupplier_Com->setText(code);
    if (concise())
        mSupplier_Com->setText(name);
    else
        eSupplierCom_Name->setText(name);
    // Setting the payment days moves the due date through esPay_EndDays' change handler.
    esPay_EndDays->setText(days);
    RefreshLowestPrices();
    eInvoice_No->setFocus();
    TDBVar::SetFunctionCaption(windowTitle());
}

void TInMemo_F::eStorePos_IDBtnClick() {
    TDBVar::PickStore(eStorePos_ID->text(), BuildUnitFilter(unitId()));
    if (TCodeResult.crFields[0].isEmpty())
        return;
    eStorePos_ID->setText(TCodeResult.crFields[0]);
    eStorePos_Name->setText(TCodeResult.crFields[1]);
    eInWare_No->setFocus();
}

void TInMemo_F::eAmtMode_IDBtnClick() {
    TDBVar::PickPaymentMode(eAmtMode_ID->text(), QString());
    if (TCodeResult.crFields[0].isEmpty())
        return;
    eAmtMode_ID->setText(TCodeResult.crFields[0]);
    eAmtMode_Name->setText(TCodeResult.crFields[1]);
    ClearPaidOnPayMode5();
    StringGrid1->setFocus();
    FocusFirstCell();
}

void TInMemo_F::eAudit_StateChange() {
    // Only a window whose title contains 审核 lets the audit state drive the auditor and date
    // fields.
    if (windowTitle().contains("审核"))
        TDBVar::FollowAuditState(eAudit_State->currentIndex(), eAudit_Man, eAudit_Date);
}
