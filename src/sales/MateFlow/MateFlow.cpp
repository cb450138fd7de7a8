#include "sales/MateFlow/MateFlow.h"

#include "codes/GoodsPickers/GoodsPickers.h"
#include "codes/Pickers/Pickers.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/grids/EntryGridEvents.h"
#include "core/grids/GridFit.h"
#include "core/grids/GridRows.h"
#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/text/DisplayFormats.h"
#include "core/text/KeyFilters.h"
#include "core/text/Money.h"
#include "core/text/NumberText.h"
#include "documents/BillSave.h"
#include "platform/db/Dataset.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MessagePort.h"
#include "platform/ui/Tag.h"
#include "sales/MateFlow/MateFlowSql.h"
#include "shell/Menu/Openers.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

const QString idleHint = QStringLiteral("录入请点击新建按钮");
const QString quantityFault = QStringLiteral("数量录入错误！");
constexpr int datesLimit = 100;
constexpr int remarkLimit = 200;

QAction* addFlowItem(QMenu* menu, QAction*& member, const char* name, const QString& caption) {
    member = menu->addAction(caption);
    member->setObjectName(QLatin1String(name));
    return member;
}

QStringList flowColumnNames() {
    return {"colNo",
            "colClient_ID",
            "colClient_Name",
            "colMaterial_ID",
            "colMaterial_Name",
            "colMaterialUnit_Name",
            "colMaterial_Pattern",
            "colFlow_Dest",
            "colNumOfDate",
            "colFlow_Num",
            "colFlow_Fee",
            "colFlow_Amt",
            "colDuty_Man",
            "colFlow_Status",
            "colRemark"};
}

QStringList flowCaptions() {
    const QString goods = TSysPara.GoodsWord;
    const bool hospital = TSysPara.ProductKind == QLatin1Char('5');
    return {QString(),
            "客户编号",
            "客户名称",
            goods + "编号",
            "  " + goods + "名称  ",
            "单位",
            "  规格  ",
            hospital ? "  医 院  " : "  目的地  ",
            "         日期(数量)         ",
            "   数量   ",
            hospital ? " 临床费 " : "  费用  ",
            "  金额  ",
            "负责人",
            "状态",
            "备注"};
}

} // namespace

TMateFlow_F::TMateFlow_F(const QString& instanceName, QWidget* parent) : BillEntryForm(instanceName, parent) {
    buildFace();
    bindFace();
    TMVars::InitFormControls(this);
    StringGrid1->setToolTip("点击右键可弹出菜单");
    const QDate working = TMVars::state().LoginDate;
    if (working.isValid()) {
        eYear->setValue(working.year());
        eMonth->setValue(working.month());
    }
    SetFlowGrid();
    TMVars::DisableEditControls(this, false, 0);
    SetEntryButtons(true);
    pOprHint->setText(idleHint);
}

// ---- components

void TMateFlow_F::buildFace() {
    resize(800, 540);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->setSpacing(0);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFixedHeight(40);
    ui::place(Panel1, {
                          {"btnAdd", ui::make<TSMBitBtn>(btnAdd), "新建&A", {4, 7, 70, 25}},
                          {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "取消&C", {76, 7, 70, 25}},
                          {"btnExit", ui::make<TSMBitBtn>(btnExit), "返回&X", {148, 7, 70, 25}},
                          {"btnOK", ui::make<TSMBitBtn>(btnOK), "保存&S", {220, 7, 70, 25}},
                          {"pOprHint", ui::make<QLabel>(pOprHint), idleHint, {294, 7, 150, 25}},
                          {"btnQry", ui::make<TSMBitBtn>(btnQry), "查询/修改&F", {448, 7, 90, 25}},
                          {"btnStatus", ui::make<TSMBitBtn>(btnStatus), "更新状态&U", {540, 7, 90, 25}},
                      });
    pOprHint->setFrameShape(QFrame::Panel);
    pOprHint->setFrameShadow(QFrame::Sunken);
    pOprHint->setAlignment(Qt::AlignCenter);
    whole->addWidget(Panel1);

    pHead = new QFrame(this);
    pHead->setObjectName("pHead");
    pHead->setFixedHeight(34);
    ui::place(pHead, {
                         {"lYear", ui::make<QLabel>(lYear), "年度", {6, 9, 30, 17}},
                         {"eYear", ui::make<QSpinBox>(eYear), {}, {38, 5, 64, 22}},
                         {"lMonth", ui::make<QLabel>(lMonth), "月份", {110, 9, 30, 17}},
                         {"eMonth", ui::make<QSpinBox>(eMonth), {}, {142, 5, 48, 22}},
                         {"btnLoc", ui::make<TSMBitBtn>(btnLoc), "定位行&G", {200, 4, 70, 24}},
                         {"btnHelp", ui::make<TSMBitBtn>(btnHelp), "帮助&H", {272, 4, 60, 24}},
                         {"btnInsert", ui::make<TSMBitBtn>(btnInsert), "插入一行&I", {334, 4, 80, 24}},
                         {"btnDelete", ui::make<TSMBitBtn>(btnDelete), "删除一行&R", {416, 4, 80, 24}},
                         {"lSelID", ui::make<QLabel>(lSelID), {}, {500, 9, 290, 17}},
                     });
    eYear->setRange(1990, 2200);
    eMonth->setRange(1, 12);
    btnLoc->setToolTip("通过输入简码，可快速定位到某一明细行");
    btnInsert->hide();
    btnDelete->hide();
    whole->addWidget(pHead);

    StringGrid1 = new grid::StringGrid(this);
    StringGrid1->setObjectName("StringGrid1");
    whole->addWidget(StringGrid1, 1);

    pFoot = new QFrame(this);
    pFoot->setObjectName("pFoot");
    pFoot->setFixedHeight(34);
    ui::place(pFoot, {
                         {"lNumSum", ui::make<QLabel>(lNumSum), "总数量", {6, 9, 44, 17}},
                         {"eNumSum", ui::make<TSMEdit>(eNumSum), {}, {52, 5, 100, 22}},
                         {"lSum_Amt", ui::make<QLabel>(lSum_Amt), "金额合计", {164, 9, 56, 17}},
                         {"eSum_Amt", ui::make<TSMEdit>(eSum_Amt), {}, {222, 5, 120, 22}},
                     });
    for (TSMEdit* total : {eNumSum, eSum_Amt}) {
        total->setReadOnly(true);
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    whole->addWidget(pFoot);

    PopupMenu1 = new TSMPopupMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    addFlowItem(PopupMenu1, NLoc, "NLoc", "定位行&G");
    NInsert = PopupMenu1->addMenu("插入一行&I");
    NInsert->setObjectName("NInsert");
    addFlowItem(NInsert, NInsertBefore, "NInsertBefore", "前插一行");
    addFlowItem(NInsert, NInsertAfter, "NInsertAfter", "后插一行");
    addFlowItem(PopupMenu1, NDelete, "NDelete", "删除一行&R");

    // The tool bar and the totals are no entry fields.
    for (QObject* kept : std::initializer_list<QObject*>{btnAdd, btnCancel, btnExit, btnOK, pOprHint, btnQry,
                                                         btnStatus, btnLoc, btnHelp, btnInsert, btnDelete})
        ui::setTag(kept, 1);
}

void TMateFlow_F::bindFace() {
    const auto click = [this](QPushButton* button, void (TMateFlow_F::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    const auto command = [this](QAction* action, void (TMateFlow_F::*handler)()) {
        connect(action, &QAction::triggered, this,
                [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    click(btnAdd, &TMateFlow_F::btnAddClick);
    click(btnOK, &TMateFlow_F::btnOKClick);
    click(btnCancel, &TMateFlow_F::btnCancelClick);
    click(btnStatus, &TMateFlow_F::btnStatusClick);
    click(btnHelp, &TMateFlow_F::btnHelpClick);
    click(btnLoc, &TMateFlow_F::btnLocClick);
    click(btnDelete, &TMateFlow_F::btnDeleteClick);
    connect(btnInsert, &QPushButton::clicked, this,
            [this] { NInsert->popup(btnInsert->mapToGlobal(QPoint(0, btnInsert->height()))); });
    connect(btnExit, &QPushButton::clicked, this, [this] { close(); });
    connect(btnQry, &QPushButton::clicked, this,
            [this] { ui::guarded([this] { TDBVar::OpenGoodsFlowQuery(this); }); });
    command(NLoc, &TMateFlow_F::btnLocClick);
    command(NInsertBefore, &TMateFlow_F::NInsertBeforeClick);
    command(NInsertAfter, &TMateFlow_F::NInsertAfterClick);
    command(NDelete, &TMateFlow_F::btnDeleteClick);
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { ui::guarded([this] { PopupMenu1Popup(); }); });

    TMVars::OnEnterKey(eYear, [this] { eMonth->setFocus(); });
    TMVars::OnEnterKey(eMonth, [this] {
        StringGrid1->setFocus();
        StringGrid1->moveCurrent(1, 1);
    });

    grid::StringGrid* g = StringGrid1;
    g->OnSelectCell = [this](int c, int row, bool& canSelect) { StringGrid1SelectCell(c, row, canSelect); };
    g->OnKeyPress = [this](QChar& key) { StringGrid1KeyPress(key); };
    g->OnKeyDown = [this](int& key, Qt::KeyboardModifiers modifiers) { StringGrid1KeyDown(key, modifiers); };
    g->OnKeyUp = [this](int&, Qt::KeyboardModifiers) { StringGrid1KeyUp(); };
    g->OnRowMoved = [this](int, int) { TMVars::NumberGridRows(StringGrid1); };
    g->OnDrawCell = [this](QPainter& painter, int c, int row, const QRect& rect, grid::CellState state) {
        StringGrid1DrawCell(painter, c, row, rect, state.fixed, state.current && state.focused);
    };
    TMVars::WatchEntryGrid(g, this, {[this] { StringGrid1Enter(); }, {}, {}});
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(g, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(StringGrid1->mapToGlobal(at)); });
}

void TMateFlow_F::SetFlowGrid() {
    grid::StringGrid* g = StringGrid1;
    g->setColCount(ColumnCount);
    g->setRowCount(16);
    g->setFixedCols(1);
    g->setFixedRows(1);
    g->editing = true;
    g->rowMoving = true;
    g->setDefaultRowHeight(21);
    setGridColumnNames("StringGrid1", flowColumnNames(), QStringList(ColumnCount, QString()));
    const QStringList captions = flowCaptions();
    for (int c = 0; c < ColumnCount; ++c)
        g->setCell(c, 0, captions[c]);
    g->setColWidth(colClient_ID, -1);
    g->setColWidth(colMaterial_ID, -1);
    TDBVar::FitStringGridColumns(g);
    TMVars::NumberGridRows(g);
}

// ---- the window

bool TMateFlow_F::browsing() const {
    return windowTitle().contains(QStringLiteral("浏览"));
}

void TMateFlow_F::keyPressEvent(QKeyEvent* event) {
    if (TMVars::PressSaveOnF5(event, btnOK))
        return;
    BillEntryForm::keyPressEvent(event);
}

bool TMateFlow_F::closeQuery() {
    if (!btnOK->isEnabled() || btnOK->isHidden())
        return true;
    switch (TMVars::AskYesNoCancel(QStringLiteral("数据尚未保存，要保存吗？"))) {
    case ui::AnswerYes:
        btnOK->click();
        return false;
    case ui::AnswerNo:
        if (!FStatusChanged)
            cancelPressed();
        return true;
    default:
        return false;
    }
}

void TMateFlow_F::SetOprHint(const QString& text) {
    if (text.isEmpty())
        EditMode = QLatin1Char('0');
    pOprHint->setText(text);
}

void TMateFlow_F::SetEntryButtons(bool idle) {
    btnAdd->setEnabled(idle);
    lSelID->show();
    lSelID->setText("双击光标所在行选择" + TSysPara.GoodsWord);
    if (idle) {
        for (QPushButton* off : {btnOK, btnInsert, btnDelete})
            off->setEnabled(false);
        pOprHint->clear();
    }
    btnLoc->setEnabled(btnOK->isEnabled());
}

void TMateFlow_F::StartEntry() {
    EditMode = QLatin1Char('A');
    TMVars::EnableEditControls(this, false, 0);
    if (isVisible()) {
        StringGrid1->setFocus();
        StringGrid1->moveCurrent(colNumOfDate, 1);
    }
    SetEntryButtons(false);
}

void TMateFlow_F::backToIdle() {
    TMVars::DisableEditControls(this, true, 0);
    TMVars::ResetStringGrid(StringGrid1);
    TMVars::NumberGridRows(StringGrid1);
    SetEntryButtons(true);
    SetOprHint(QString());
}

// ---- a new sheet

void TMateFlow_F::btnAddClick() {
    TCodeResult.crFields[0].clear();
    TDBVar::PickGoodsGroupName(QString(), QString());
    const QString group = TCodeResult.crFields[0].trimmed();
    if (group.isEmpty())
        return;
    SetOprHint("新建");
    StartEntry();
    FillFromGoodsGroup(group);
}

void TMateFlow_F::FillFromGoodsGroup(const QString& groupName) {
    db::Dataset query;
    if (!TMVars::OpenQuery(query, mateflow::BuildGoodsGroupSql(groupName)) || query.recordCount() == 0)
        return;
    grid::StringGrid* g = StringGrid1;
    TMVars::ResetStringGridRows(g, query.recordCount() + 1);
    const std::pair<int, const char*> fields[] = {
        {colMaterial_ID, "Material_ID"}, {colMaterial_Name, "Material_Name"}, {colClient_ID, "Client_ID"},
        {colClient_Name, "Client_Name"}, {colFlow_Dest, "Flow_Dest"},         {colFlow_Fee, "Flow_Fee"},
        {colDuty_Man, "Duty_Man"},
    };
    int row = 1;
    for (query.first(); !query.eof(); query.next(), ++row)
        for (const auto& [c, field] : fields)
            g->setCell(c, row, query.text(QLatin1String(field)));
    TMVars::NumberGridRows(g);
    lSelID->setText("共计：" + QString::number(query.recordCount()) + " 行");
}

// ---- a saved month

void TMateFlow_F::LoadFlowRows(QChar mode) {
    db::Dataset query;
    if (!TMVars::OpenQuery(query, mateflow::BuildFlowRowsSql(TDBVar::state().CurComUnit_ID,
                                                             QString::number(eYear->value()),
                                                             QString::number(eMonth->value()))) ||
        query.recordCount() == 0)
        return;
    grid::StringGrid* g = StringGrid1;
    if (mode == QLatin1Char('A'))
        TMVars::ResetStringGridRows(g, query.recordCount() + 1);
    else
        g->setRowCount(query.recordCount() + 1);
    g->setColWidth(colClient_ID, -1);
    TMVars::NumberGridRows(g);
    const std::pair<int, const char*> texts[] = {
        {colMaterial_ID, "Material_ID"},
        {colMaterial_Name, "Material_Name"},
        {colMaterialUnit_Name, "MaterialUnit_Name"},
        {colMaterial_Pattern, "Material_Pattern"},
        {colClient_ID, "Client_ID"},
        {colClient_Name, "Client_Name"},
        {colFlow_Dest, "Flow_Dest"},
        {colNumOfDate, "NumOfDate"},
        {colFlow_Fee, "Flow_Fee"},
        {colDuty_Man, "Duty_Man"},
        {colRemark, "Remark"},
    };
    int row = 1;
    for (query.first(); !query.eof(); query.next(), ++row) {
        if (mode == QLatin1Char('A')) {
            for (const auto& [c, field] : texts)
                g->setCell(c, row, query.text(QLatin1String(field)));
            g->setCell(colFlow_Num, row, TMVars::FormatQuantity(query.value("Flow_Num")));
            g->setCell(colFlow_Amt, row, TMVars::FormatAmount(query.value("Flow_Amt")));
        }
        g->setCell(colFlow_Status, row, query.text("Flow_Status"));
    }
}

// ---- totals and checks

void TMateFlow_F::CacuFlowSum() {
    using TMVars::Money;
    btnLoc->setEnabled(true);
    grid::StringGrid* g = StringGrid1;
    Money quantities;
    Money amounts;
    for (int row = 1; row < g->rowCount(); ++row) {
        if (g->cell(colMaterial_Name, row).trimmed().isEmpty())
            continue;
        const QString quantity = g->cell(colFlow_Num, row);
        if (!TMVars::NumberWithinLimit(quantity)) {
            TMVars::ShowWarning(quantityFault);
            return;
        }
        const Money amount = mateflow::FlowAmount(quantity, g->cell(colFlow_Fee, row));
        g->setCell(colFlow_Amt, row, amount.shown());
        quantities += Money::fromText(quantity);
        amounts += amount;
    }
    eSum_Amt->setText(amounts.shownGrouped());
    eNumSum->setText(TMVars::FormatQuantity(quantities.toSqlText()));
}

bool TMateFlow_F::CheckFlowRows() {
    grid::StringGrid* g = StringGrid1;
    const auto refuse = [this, g](int c, int row, const QString& text) {
        if (isVisible())
            g->setFocus();
        g->moveCurrent(c, row);
        TMVars::ShowWarning(text);
        return false;
    };
    for (int row = 1; row < g->rowCount(); ++row) {
        if (!g->cell(colFlow_Num, row).trimmed().isEmpty()) {
            if (!TMVars::NumberWithinLimit(g->cell(colFlow_Num, row)))
                return refuse(colFlow_Num, row, quantityFault);
            for (int c : {colFlow_Num, colFlow_Fee, colFlow_Amt})
                g->setCell(c, row, TMVars::NormalizeNumberText(g->cell(c, row)));
        }
        if (g->cell(colNumOfDate, row).size() > datesLimit)
            return refuse(colNumOfDate, row, g->cell(colNumOfDate, 0).trimmed() + "超长，最长100位！");
        if (g->cell(colRemark, row).size() > remarkLimit)
            return refuse(colRemark, row, g->cell(colRemark, 0).trimmed() + "超长，最长200位！");
    }
    return true;
}

// ---- save

mateflow::FlowSheet TMateFlow_F::sheetOfGrid() const {
    mateflow::FlowSheet sheet;
    sheet.unitId = TDBVar::state().CurComUnit_ID;
    sheet.date = mateflow::FlowDateText(eYear->value(), eMonth->value());
    sheet.isNew = EditMode == QLatin1Char('A');
    sheet.openedMonth = FlowPeriod;
    sheet.operatorName = TsOperator.Operator_Name;
    sheet.inputDate = TMVars::state().ServerDateText;
    const grid::StringGrid* g = StringGrid1;
    for (int row = 1; row < g->rowCount(); ++row) {
        if (g->cell(colMaterial_ID, row).trimmed().isEmpty() ||
            g->cell(colMaterial_Name, row).trimmed().isEmpty())
            continue;
        sheet.rows.append({g->cell(colClient_ID, row), g->cell(colMaterial_ID, row),
                           g->cell(colFlow_Dest, row), g->cell(colNumOfDate, row),
                           TMVars::NormalizeNumberText(g->cell(colFlow_Num, row)),
                           TMVars::NormalizeNumberText(g->cell(colFlow_Fee, row)), g->cell(colDuty_Man, row),
                           g->cell(colFlow_Status, row), g->cell(colRemark, row)});
    }
    return sheet;
}

void TMateFlow_F::btnOKClick() {
    btnOK->setEnabled(false);
    if (!CheckFlowRows()) {
        btnOK->setEnabled(true);
        return;
    }
    const mateflow::FlowSheet sheet = sheetOfGrid();
    TDBVar::BillSaveRefusal refusal;
    bool saved = false;
    {
        const TDBVar::ProgressRun progress;
        TDBVar::SetProgressPosition(10);
        saved = TDBVar::SaveBill(mateflow::BuildFlowSaveRequest(sheet), &refusal);
    }
    if (!saved) {
        // A month that is taken may be chosen again; a failed run waits
        // until the grid is entered again.
        if (!refusal.empty()) {
            btnOK->setEnabled(true);
            focusRefusal(refusal);
        }
        btnLoc->setEnabled(btnOK->isEnabled());
        return;
    }
    if (sheet.isNew) {
        backToIdle();
        if (isVisible())
            btnAdd->setFocus();
        return;
    }
    saveSucceeded();
    close();
}

// ---- status update

void TMateFlow_F::btnStatusClick() {
    if (TMVars::AskYesNo("确实要更新状态吗？\r\n注：该商品对应负责人下个月有业务的设置为Y ") != ui::AnswerYes)
        return;
    const QString unit = TDBVar::state().CurComUnit_ID;
    const QString date = mateflow::FlowDateText(eYear->value(), eMonth->value());
    const grid::StringGrid* g = StringGrid1;
    for (int row = 1; row < g->rowCount(); ++row) {
        const QString goods = g->cell(colMaterial_ID, row).trimmed();
        const QString duty = g->cell(colDuty_Man, row).trimmed();
        if (goods.isEmpty() || g->cell(colMaterial_Name, row).trimmed().isEmpty() || duty.isEmpty())
            continue;
        const QString later =
            TMVars::QueryScalarText(mateflow::BuildLaterBusinessCountSql(unit, date, goods, duty));
        const QString status = TMVars::TextToInt(later) > 0 ? QStringLiteral("Y") : QStringLiteral("N");
        // Each row on its own: a failing row is told and the next still run.
        TMVars::ExecSQL(mateflow::BuildStatusUpdateSql(unit, date, goods, duty, status));
    }
    LoadFlowRows(QLatin1Char('S'));
    TDBVar::BillSaved = true;
    FStatusChanged = true;
}

// ---- cancel, help and rows

void TMateFlow_F::btnCancelClick() {
    if (btnOK->isEnabled() && TMVars::AskKeepEditing(EditMode))
        return;
    backToIdle();
    cancelPressed();
}

void TMateFlow_F::btnHelpClick() {
    QString text = "录入新数据时，请先点击 新建 按钮！\r\nF5：              保存\r\n";
    if (!btnInsert->isHidden())
        text += "Alt + Insert：插入一行\r\nAlt + Delete：删除一行\r\n";
    TMVars::ShowHelpText(text + "\r\n");
}

void TMateFlow_F::btnLocClick() {
    TCodeResult.crFields[0].clear();
    TDBVar::PickGoods(QString(),
                      " and substring(" + TDBVar::BuildSubstringArgs("Material_ID", 1, 2) + ")<>'FW' ", 'M');
    const QString code = TCodeResult.crFields[0];
    if (!code.isEmpty())
        TMVars::LocateGridRow(code, StringGrid1, colMaterial_ID);
}

void TMateFlow_F::btnDeleteClick() {
    if (btnDelete->isHidden())
        return;
    TMVars::ConfirmDeleteGridRow(StringGrid1);
    CacuFlowSum();
}

void TMateFlow_F::NInsertBeforeClick() {
    if (!btnInsert->isHidden())
        TMVars::InsertGridRowBefore(StringGrid1);
}

void TMateFlow_F::NInsertAfterClick() {
    if (!btnInsert->isHidden())
        TMVars::InsertGridRowAfter(StringGrid1);
}

void TMateFlow_F::PopupMenu1Popup() {
    const std::pair<QAction*, QPushButton*> mirrored[] = {
        {NLoc, btnLoc}, {NInsert->menuAction(), btnInsert}, {NDelete, btnDelete}};
    for (const auto& [action, button] : mirrored)
        action->setVisible(!button->isHidden() && button->isEnabled());
}

// ---- grid events

void TMateFlow_F::StringGrid1SelectCell(int c, int, bool& canSelect) {
    if (browsing() || (c >= colClient_ID && c <= colMaterial_Pattern) || c == colFlow_Fee ||
        c == colFlow_Amt || c == colFlow_Status)
        canSelect = false;
}

void TMateFlow_F::StringGrid1KeyPress(QChar& key) {
    grid::StringGrid* g = StringGrid1;
    const int c = g->col();
    const int row = g->row();
    const bool enter = key == QChar(13);
    if (c == colNo || g->colWidth(c) < 0 ||
        (c == colMaterial_ID && !(enter && !g->cell(colMaterial_Name, row).trimmed().isEmpty())) ||
        ((c == colClient_ID || c == colClient_Name) && !enter)) {
        key = QChar();
        return;
    }
    if (c == colFlow_Num || c == colFlow_Fee) {
        const QString text = g->editorMode() ? g->editor()->text() : g->cell(c, row);
        if (TMVars::RejectNumberKey(key, text)) {
            key = QChar();
            return;
        }
    }
    if (!enter)
        return;
    key = QChar();
    if (c == colNumOfDate)
        g->moveCurrent(colFlow_Num, row);
    else if (row + 1 < g->rowCount())
        g->moveCurrent(colNumOfDate, row + 1);
}

void TMateFlow_F::StringGrid1KeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    if (!(modifiers & Qt::AltModifier))
        return;
    if (key == Qt::Key_Delete) {
        key = 0;
        btnDeleteClick();
    } else if (key == Qt::Key_Insert) {
        key = 0;
        if (!btnInsert->isHidden())
            btnInsert->click();
    }
}

void TMateFlow_F::StringGrid1KeyUp() {
    TMVars::ClearRowWithoutCode(StringGrid1, colMaterial_ID, QLatin1Char('M'));
    CacuFlowSum();
}

void TMateFlow_F::StringGrid1Enter() {
    // A browsed sheet offers no save, not even to F5.
    if (EditMode != QLatin1Char('A') && EditMode != QLatin1Char('E'))
        return;
    for (QPushButton* on : {btnOK, btnInsert, btnDelete})
        on->setEnabled(true);
    btnLoc->setEnabled(btnOK->isEnabled());
}

void TMateFlow_F::StringGrid1DrawCell(QPainter& painter, int c, int row, const QRect& rect, bool fixed,
                                      bool current) {
    const QPalette& colours = StringGrid1->palette();
    const bool data = !fixed && c > 0 && row > 0;
    QColor pen(0, 0, 128);
    if (c == colNumOfDate || c == colFlow_Num || c == colRemark)
        pen = Qt::black;
    else if (c == colFlow_Status)
        pen = Qt::red;
    if (current && data) {
        painter.setBrush(colours.highlight());
        painter.setPen(colours.highlightedText().color());
    } else {
        painter.setBrush(data ? QBrush(TMVars::state().GreyCellColor) : colours.button());
        painter.setPen(pen);
    }
    int alignment = 0;
    if (row == 0 || c == 0)
        alignment = 2;
    else if (c == colFlow_Num || c == colFlow_Fee || c == colFlow_Amt)
        alignment = 1;
    TMVars::DrawGridCellAligned(painter, StringGrid1, c, row, rect, alignment);
}
