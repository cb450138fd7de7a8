/*
 * Edits one named goods group: a name field above a grid of rows, each with an item and quantity,
 * plus a client, destination, fee and person in charge when goods flow is on (flow_).
 * RunGoodsGroupRequest builds the form, applies the opener's request (mode 'E' loads rows, any
 * other mode starts a new group), then runs it through the replaceable RunGoodsGroupForm hook.
 * Grid keys, Enter and double clicks lead to the pickers, which leave their choice in the shared
 * TCodeResult.crFields for the form to copy into the row. Saving checks the rows, refuses a new
 * name already in use, then deletes the group's old rows and inserts the grid's rows. Whether
 * btnOK is enabled doubles as the "unsaved changes" state that closeQuery and btnCancelClick read.
 */
#include "goods/MateGroup/MateGroup.h"
#include "goods/Switches.h"

#include "codes/GoodsPickers/GoodsPickers.h"
#include "codes/Pickers/Pickers.h"
#include "core/controls/FormControls.h"
#include "core/grids/GridRows.h"
#include "core/ports/FormRequests.h"
#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/sql/SqlTransaction.h"
#include "core/sql/SqlWrap.h"
#include "core/text/KeyFilters.h"
#include "core/text/NumberText.h"
#include "goods/MateGroup/MateGroupSql.h"
#include "platform/db/Dataset.h"
#include "platform/grid/StringGrid.h"
#include "platform/text/Gbk.h"
#include "platform/text/Trim.h"
#include "platform/ui/HandlerGuard.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSqlError>
#include <QVBoxLayout>

#include <cmath>

namespace goods {

// By default the form runs modally; a test can assign its own function here and work the form
// without showing it.
std::function<void(TMateGroup_F& form)> RunGoodsGroupForm = [](TMateGroup_F& form) { form.showModal(); };

// The request is applied before the run, so the mode, caption and loaded rows are all in place by
// the time the form appears.
void RunGoodsGroupRequest(const TDBVar::GoodsGroupFormRequest& request) {
    TMateGroup_F form;
    form.ApplyRequest(request);
    RunGoodsGroupForm(form);
}

} // namespace goods

namespace {

// Makes a button parented to the form and appends it to the given row layout; the caption is
// UTF-8, and its & marks the mnemonic letter.
QPushButton* groupButton(QWidget* parent, QLayout* row, const char* name, const char* caption) {
    auto* made = new QPushButton(QString::fromUtf8(caption), parent);
    made->setObjectName(QLatin1String(name));
    row->addWidget(made);
    return made;
}

} // namespace

TMateGroup_F::TMateGroup_F() {
    setObjectName(QStringLiteral("MateGroup_F"));
    // Read before the grid is built, because InitGroupGrid uses flow_ to decide which columns get
    // a width.
    flow_ = goods::SwitchOn(TSysPara.ViewMateFlow);
    buildControls();
    InitGroupGrid();
    TMVars::InitFormControls(this);
    // Idle until New or the opener's mode.
    TMVars::DisableEditControls(this, true, 0);
    // With the grid, Save and the row commands disabled, closeQuery sees nothing unsaved, and the
    // idle form can close without asking.
    StringGrid1->setEnabled(false);
    btnOK->setEnabled(false);
    setRowCommands(false);
}

void TMateGroup_F::buildControls() {
    resize(760, 460);
    auto* column = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* nameLabel = new QLabel(QStringLiteral("组名称"), this);
    eMateGroup_Name = new QLineEdit(this);
    eMateGroup_Name->setObjectName(QStringLiteral("eMateGroup_Name"));
    // The limit counts characters, while the save checks on the other text columns count GBK
    // bytes.
    eMateGroup_Name->setMaxLength(20);
    nameLabel->setBuddy(eMateGroup_Name);
    pOprHint = new QLabel(this);
    pOprHint->setObjectName(QStringLiteral("pOprHint"));
    lSelID = new QLabel(this);
    lSelID->setObjectName(QStringLiteral("lSelID"));
    top->addWidget(nameLabel);
    top->addWidget(eMateGroup_Name);
    top->addSpacing(12);
    top->addWidget(lSelID, 1);
    top->addWidget(pOprHint);
    column->addLayout(top);

    StringGrid1 = new grid::StringGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setToolTip(QStringLiteral("点击右键可弹出菜单"));
    column->addWidget(StringGrid1, 1);

    auto* bar = new QHBoxLayout;
    btnAdd = groupButton(this, bar, "btnAdd", "新建&A");
    btnOK = groupButton(this, bar, "btnOK", "保存&S");
    btnCancel = groupButton(this, bar, "btnCancel", "取消&C");
    btnLoc = groupButton(this, bar, "btnLoc", "定位行&G");
    btnLoc->setToolTip(QStringLiteral("通过输入简码，可快速定位到某一明细行"));
    btnInsert = groupButton(this, bar, "btnInsert", "插入一行&I");
    btnDelete = groupButton(this, bar, "btnDelete", "删除一行&R");
    btnHelp = groupButton(this, bar, "btnHelp", "帮助&H");
    btnExit = groupButton(this, bar, "btnExit", "返回&X");
    bar->addStretch();
    column->addLayout(bar);

    pmInsert = new QMenu(this);
    pmInsert->setObjectName(QStringLiteral("pmInsert"));
    QAction* before = pmInsert->addAction(QStringLiteral("前插一行"));
    QAction* after = pmInsert->addAction(QStringLiteral("后插一行"));

    // Each item is also added to the form itself, so its window-wide shortcut works even while the
    // popup is closed.
    pmGrid = new QMenu(StringGrid1);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    const auto item = [this](const char* name, const char* caption, const QKeySequence& keys) {
        QAction* action = pmGrid->addAction(QString::fromUtf8(caption));
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        return action;
    };
    NLoc = item("NLoc", "定位行&G", {});
    NInsert = item("NInsert", "插入一行&I", QKeySequence(Qt::ALT | Qt::Key_Insert));
    NDelete = item("NDelete", "删除一行&R", QKeySequence(Qt::ALT | Qt::Key_Delete));
    pmGrid->addSeparator();
    NSelFW = item("NSelFW", "选择服务项目", QKeySequence(Qt::CTRL | Qt::Key_B));
    // The requested position is mapped through the viewport to global coordinates so the popup
    // opens where the click happened.
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmGrid->popup(StringGrid1->viewport()->mapToGlobal(at)); });
    // The popup follows the buttons.
    connect(pmGrid, &QMenu::aboutToShow, this, [this] {
        // Mirrors each button's hidden and enabled state onto its menu item every time the menu is
        // about to open.
        const QList<QPair<QAction*, QPushButton*>> pairs = {
            {NLoc, btnLoc}, {NInsert, btnInsert}, {NDelete, btnDelete}};
        for (const auto& [action, pressed] : pairs) {
            action->setVisible(!pressed->isHidden());
            action->setEnabled(pressed->isEnabled());
        }
    });

    // Every button and menu handler runs through ui::guarded instead of being connected directly.
    const auto click = [this](QPushButton* pressed, std::function<void()> handler) {
        connect(pressed, &QPushButton::clicked, this, [handler] { ui::guarded(handler); });
    };
    click(btnAdd, [this] { btnAddClick(); });
    click(btnOK, [this] { btnOKClick(); });
    click(btnCancel, [this] { btnCancelClick(); });
    click(btnLoc, [this] { btnLocClick(); });
    // The point (0, height) is the button's bottom-left corner, so the before/after menu drops
    // down just below Insert.
    click(btnInsert, [this] { pmInsert->popup(btnInsert->mapToGlobal(QPoint(0, btnInsert->height()))); });
    click(btnDelete, [this] { btnDeleteClick(); });
    click(btnHelp, [this] { btnHelpClick(); });
    click(btnExit, [this] { close(); });
    const auto act = [this](QAction* action, std::function<void()> handler) {
        connect(action, &QAction::triggered, this, [handler] { ui::guarded(handler); });
    };
    act(before, [this] { InsertBefore(); });
    act(after, [this] { InsertAfter(); });
    // The items act only while their buttons are offered.
    act(NLoc, [this] {
        // The shortcut can fire while the menu is closed, so the button state is checked again
        // here.
        if (!btnLoc->isHidden() && btnLoc->isEnabled())
            btnLocClick();
    });
    act(NInsert, [this] {
        if (!btnInsert->isHidden() && btnInsert->isEnabled())
            pmInsert->popup(btnInsert->mapToGlobal(QPoint(0, btnInsert->height())));
    });
    act(NDelete, [this] {
        if (!btnDelete->isHidden() && btnDelete->isEnabled())
            btnDeleteClick();
    });
    act(NSelFW, [this] { NSelFWClick(); });
    // Lets eventFilter turn Enter in the name field into a move to the grid's first row.
    eMateGroup_Name->installEventFilter(this);
}

// Column headers are padded with spaces, and InitGroupGrid derives each visible column's width
// from the padded text. When ProductKind is '5', the destination and fee headers use other
// wording; the goods word from TSysPara starts the item headers.
QString TMateGroup_F::title(int col) const {
    const QString goods = TSysPara.GoodsWord;
    const bool kind5 = TSysPara.ProductKind == QLatin1Char('5');
    switch (col) {
    case ColId:
        return " " + goods + "编号 ";
    case ColName:
        return "   " + goods + "名称   ";
    case ColClientId:
        return QStringLiteral("客户编号");
    case ColClientName:
        return QStringLiteral("     客户名称     ");
    case ColDest:
        return kind5 ? QStringLiteral("          医 院          ")
                     : QStringLiteral("          目的地          ");
    case ColFee:
        return kind5 ? QStringLiteral(" 临床费 ") : QStringLiteral("  费用  ");
    case ColPerson:
        return QStringLiteral("   负责人  ");
    case ColNum:
        return QStringLiteral(" 数量 ");
    default:
        return {};
    }
}

void TMateGroup_F::InitGroupGrid() {
    grid::StringGrid* g = StringGrid1;
    g->setColCount(ColCount);
    g->editing = true;
    g->rowMoving = true;
    g->defaultDrawing = false;
    TMVars::ResetStringGrid(g);
    for (int col = ColId; col < ColCount; ++col) {
        g->setCell(col, 0, title(col));
        // The client code column is always hidden, and a width of -1 hides a column. With flow on,
        // every other column is shown; without it, only the item code, item name and quantity are.
        // Width is 8 per GBK byte: for " 数量 " that is 1+2+2+1 = 6 bytes, so 48.
        const bool shown = col != ColClientId && (flow_ || col < ColClientName || col == ColNum);
        g->setColWidth(col, shown ? 8 * text::gbkLength(title(col)) : -1);
    }
    g->setColWidth(ColNo, 32);
    // With FourDir on, the item code column gets a fixed 75 in place of its header-based width.
    if (goods::SwitchOn(TSysPara.FourDir))
        g->setColWidth(ColId, 75);
    TMVars::NumberGridRows(g);
    // Item name cells cannot be selected by the user; the name is only filled by the pickers.
    g->OnSelectCell = [](int col, int, bool& canSelect) {
        if (col == ColName)
            canSelect = false;
    };
    g->OnKeyPress = [this](QChar& key) { gridKeyPress(key); };
    g->OnKeyDown = [this](int& key, Qt::KeyboardModifiers modifiers) { gridKeyDown(key, modifiers); };
    g->OnKeyUp = [this](int&, Qt::KeyboardModifiers) {
        if (StringGrid1->col() == ColId)
            TMVars::ClearRowWithoutCode(StringGrid1, ColId, QLatin1Char('M'));
    };
    // Row numbers in the first column are rewritten after each drag, so they stay in order.
    g->OnRowMoved = [this](int, int) { TMVars::NumberGridRows(StringGrid1); };
    g->OnDrawCell = [this](QPainter& painter, int col, int row, const QRect& rect, grid::CellState state) {
        drawCell(painter, col, row, rect, state.fixed);
    };
    // The grid is filtered for FocusIn and the viewport for double clicks. The editor is filtered
    // only if it already exists at this point.
    g->installEventFilter(this);
    g->viewport()->installEventFilter(this);
    if (g->editor())
        g->editor()->installEventFilter(this);
}

// In body cells the item name is drawn in blue. The alignment code is 2 for the header row and the
// number column, 1 for fee and quantity, and 0 for all other cells.
void TMateGroup_F::drawCell(QPainter& painter, int col, int row, const QRect& rect, bool fixed) {
    painter.setBrush(fixed ? palette().button() : palette().base());
    painter.setPen(col == ColName && !fixed ? QColor(Qt::blue) : palette().text().color());
    int alignment = 0;
    if (row == 0 || col == ColNo)
        alignment = 2;
    else if (col == ColFee || col == ColNum)
        alignment = 1;
    TMVars::DrawGridCellAligned(painter, StringGrid1, col, row, rect, alignment);
}

void TMateGroup_F::SetOprHint(const QString& hint) {
    pOprHint->setText(hint);
}

void TMateGroup_F::setRowCommands(bool enabled) {
    for (QPushButton* command : {btnLoc, btnInsert, btnDelete})
        command->setEnabled(enabled);
}

// The opener always hides New. Mode 'E' opens recordSql, loads its rows, locks the name, and
// enables the grid, Save and row commands at once. Any other mode goes through btnAddClick as a
// new group. Either way the cursor ends in the item code column.
void TMateGroup_F::ApplyRequest(const TDBVar::GoodsGroupFormRequest& request) {
    setWindowTitle(request.caption);
    btnAdd->hide();
    EditMode = request.mode;
    if (request.mode == QLatin1Char('E')) {
        db::Dataset rows(TMVars::state().Connection);
        TMVars::OpenQuery(rows, request.recordSql);
        LoadGroupRows(rows);
        TMVars::EnableEditControls(this, false, 0);
        eMateGroup_Name->setEnabled(false);
        StringGrid1->setEnabled(true);
        SetOprHint(QStringLiteral("修改"));
        btnOK->setEnabled(true);
        setRowCommands(true);
    } else {
        btnAddClick();
    }
    StringGrid1->setCol(ColId);
}

// A closed query leaves the form as it is, and a field missing from the result gives empty text.
// The group name comes from the first record only. The grid keeps a header row and at least one
// body row: 3 records give 4 rows, and 0 records give 2.
void TMateGroup_F::LoadGroupRows(db::Dataset& query) {
    if (!query.isOpen())
        return;
    const auto text = [&query](int row, const char* field) {
        const int at = query.fieldIndex(QLatin1String(field));
        return at >= 0 ? query.textAt(row, at) : QString();
    };
    const int count = query.recordCount();
    if (count > 0)
        eMateGroup_Name->setText(text::trim(text(0, "MateGroup_Name")));
    StringGrid1->setRowCount(std::max(count + 1, 2));
    for (int row = 0; row < count; ++row) {
        const int at = row + 1;
        StringGrid1->setCell(ColNo, at, QString::number(at));
        StringGrid1->setCell(ColId, at, text(row, "Material_ID"));
        StringGrid1->setCell(ColName, at, text(row, "Material_Name"));
        StringGrid1->setCell(ColClientId, at, text(row, "Client_ID"));
        StringGrid1->setCell(ColClientName, at, text(row, "Client_Name"));
        StringGrid1->setCell(ColDest, at, text(row, "Flow_Dest"));
        StringGrid1->setCell(ColFee, at, text(row, "Flow_Fee"));
        StringGrid1->setCell(ColNum, at, text(row, "Mate_Num"));
        StringGrid1->setCell(ColPerson, at, text(row, "Duty_Man"));
    }
    lSelID->setText("共计：" + QString::number(count) + " 行");
}

// Save and the row commands stay off here; enterGrid turns them on when the grid first gets focus.
void TMateGroup_F::btnAddClick() {
    SetOprHint(QStringLiteral("新建"));
    EditMode = QLatin1Char('A');
    TMVars::EnableEditControls(this, false, 0);
    eMateGroup_Name->setEnabled(true);
    eMateGroup_Name->setFocus();
    btnAdd->setEnabled(false);
    lSelID->setText("双击光标所在行选择" + TSysPara.GoodsWord);
    StringGrid1->setEnabled(true);
}

// Reached from the grid's FocusIn, so a new group can only be saved once the user has been in the
// grid.
void TMateGroup_F::enterGrid() {
    btnOK->setEnabled(true);
    setRowCommands(true);
}

// The picker leaves out items whose Material_ID starts with 'FW'. A chosen code moves the cursor
// to the row that holds it.
void TMateGroup_F::btnLocClick() {
    TDBVar::PickGoods(QString(),
                      " and substring(" + TDBVar::BuildSubstringArgs(QStringLiteral("Material_ID"), 1, 2) +
                          ")<>'FW' ",
                      QLatin1Char('M'));
    if (!TCodeResult.crFields[0].isEmpty())
        TMVars::LocateGridRow(TCodeResult.crFields[0], StringGrid1, ColId);
}

void TMateGroup_F::InsertBefore() {
    TMVars::InsertGridRowBefore(StringGrid1);
}

void TMateGroup_F::InsertAfter() {
    TMVars::InsertGridRowAfter(StringGrid1);
}

void TMateGroup_F::btnDeleteClick() {
    TMVars::ConfirmDeleteGridRow(StringGrid1);
}

void TMateGroup_F::btnHelpClick() {
    TMVars::ShowHelpText(QStringList{"录入新数据时，请先点击 新建 按钮！", "F2：              弹出代码选择框",
                                     "F5：              保存", "Alt + Insert：插入一行",
                                     "Alt + Delete：删除一行"}
                             .join(QLatin1Char('\n')));
}

// To the next row in the column, one added at the end when needed.
void TMateGroup_F::nextRow(int col) {
    grid::StringGrid* g = StringGrid1;
    // On the last row, a row is appended and numbering redone before the move, so Enter never runs
    // off the end.
    if (g->row() >= g->rowCount() - 1) {
        g->setRowCount(g->rowCount() + 1);
        TMVars::NumberGridRows(g);
    }
    g->moveCurrent(col, g->row() + 1);
}

// crFields[0] is cleared first, so an empty result afterwards means the picker was cancelled. The
// cell's current code is passed to the picker as its start. After a pick, flow mode goes on to the
// client name, otherwise to the item column of the next row.
void TMateGroup_F::PickRowGoods() {
    grid::StringGrid* g = StringGrid1;
    TCodeResult.crFields[0].clear();
    TDBVar::PickGoods(g->cell(ColId, g->row()), QString(), QLatin1Char('M'));
    if (TCodeResult.crFields[0].isEmpty())
        return;
    g->setCell(ColId, g->row(), TCodeResult.crFields[0]);
    g->setCell(ColName, g->row(), TCodeResult.crFields[1]);
    if (flow_)
        g->setCol(ColClientName);
    else
        nextRow(ColId);
}

// After a client is chosen, the cursor moves to the destination column, the next step of the Enter
// walk.
void TMateGroup_F::PickRowClient() {
    grid::StringGrid* g = StringGrid1;
    TCodeResult.crFields[0].clear();
    TDBVar::PickClient(QString(), QString());
    if (TCodeResult.crFields[0].isEmpty())
        return;
    g->setCell(ColClientId, g->row(), TCodeResult.crFields[0]);
    g->setCell(ColClientName, g->row(), TCodeResult.crFields[1]);
    g->setCol(ColDest);
}

// Works only in the item columns and picks with kind 'F' instead of 'M'. Save is enabled once the
// row has a code, even before the grid has had focus.
void TMateGroup_F::NSelFWClick() {
    grid::StringGrid* g = StringGrid1;
    if (g->col() != ColId && g->col() != ColName)
        return;
    TCodeResult.crFields[0].clear();
    TDBVar::PickGoods(QString(), QString(), QLatin1Char('F'));
    if (TCodeResult.crFields[0].isEmpty())
        return;
    g->setCell(ColId, g->row(), TCodeResult.crFields[0]);
    g->setCell(ColName, g->row(), TCodeResult.crFields[1]);
    if (!text::trim(g->cell(ColId, g->row())).isEmpty())
        btnOK->setEnabled(true);
}

// Without flow, Enter opens the picker only in an empty item cell, moves down from the quantity
// column, and does nothing elsewhere. With flow, Enter walks a row: item picker → client (picker
// only while the client code is empty) → destination → fee → person → next row's item column.
void TMateGroup_F::GridEnter() {
    grid::StringGrid* g = StringGrid1;
    const int col = g->col();
    if (!flow_) {
        if (col == ColId && text::trim(g->cell(ColId, g->row())).isEmpty())
            PickRowGoods();
        else if (col == ColNum)
            nextRow(ColNum);
        return;
    }
    switch (col) {
    case ColId:
        PickRowGoods();
        break;
    case ColName:
        g->setCol(ColClientName);
        break;
    case ColClientId:
    case ColClientName:
        if (text::trim(g->cell(ColClientId, g->row())).isEmpty())
            PickRowClient();
        break;
    case ColDest:
        g->setCol(ColFee);
        break;
    case ColFee:
        g->setCol(ColPerson);
        break;
    case ColPerson:
    case ColNum:
        nextRow(ColId);
        break;
    default:
        break;
    }
}

// A key is dropped by setting it to the null character. Hidden columns and the number column take
// nothing. The item code is frozen once a name is filled. Client columns accept only Enter, so
// they change only through the picker. In fee and quantity, Enter and backspace (8) pass, and
// every other key goes to RejectNumberKey with the cell's current text.
void TMateGroup_F::gridKeyPress(QChar& key) {
    grid::StringGrid* g = StringGrid1;
    const int col = g->col();
    const bool enter = key == QLatin1Char('\r');
    if (col == ColNo || g->colWidth(col) < 0) {
        key = QChar();
    } else if (col == ColId) {
        if (!text::trim(g->cell(ColName, g->row())).isEmpty() && !enter)
            key = QChar();
    } else if (col == ColClientId || col == ColClientName) {
        if (!enter)
            key = QChar();
    } else if (col == ColFee || col == ColNum) {
        if (!enter && key != QChar(8) && TMVars::RejectNumberKey(key, g->cell(col, g->row())))
            key = QChar();
    }
}

// Enter and F2 are handled here and the key is set to 0; F2 opens the picker only in the item
// columns.
void TMateGroup_F::gridKeyDown(int& key, Qt::KeyboardModifiers) {
    const int col = StringGrid1->col();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        key = 0;
        GridEnter();
    } else if (key == Qt::Key_F2 && (col == ColId || col == ColName)) {
        key = 0;
        PickRowGoods();
    }
}

void TMateGroup_F::gridDoubleClick() {
    const int col = StringGrid1->col();
    if (col == ColId || col == ColName)
        PickRowGoods();
    else if (col == ColClientId || col == ColClientName)
        PickRowClient();
}

// Enter in the name field is consumed and moves to row 1's item cell. Grid FocusIn runs enterGrid
// but is still passed on. Double clicks on the viewport or the editor are consumed after picking.
bool TMateGroup_F::eventFilter(QObject* watched, QEvent* event) {
    if (watched == eMateGroup_Name && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            StringGrid1->setFocus();
            StringGrid1->moveCurrent(ColId, 1);
            return true;
        }
    }
    if (watched == StringGrid1 && event->type() == QEvent::FocusIn)
        ui::guarded([this] { enterGrid(); });
    if ((watched == StringGrid1->viewport() || watched == StringGrid1->editor()) &&
        event->type() == QEvent::MouseButtonDblClick) {
        ui::guarded([this] { gridDoubleClick(); });
        return true;
    }
    return ui::Form::eventFilter(watched, event);
}

void TMateGroup_F::keyPressEvent(QKeyEvent* event) {
    if (TMVars::PressSaveOnF5(event, btnOK))
        return;
    ui::Form::keyPressEvent(event);
}

// Stops at the first failure, shows a message and puts the cursor on the bad cell. The name must
// be set, row 1 must have an item, and only rows with both code and name are checked. Duplicate
// codes are looked for only without flow. With flow, a row needs a person, a client that exists in
// the current unit, a valid fee, and text within the GBK byte limits.
bool TMateGroup_F::CheckRowsBeforeSave() {
    grid::StringGrid* g = StringGrid1;
    const QString goods = TSysPara.GoodsWord;
    if (text::trim(eMateGroup_Name->text()).isEmpty()) {
        TMVars::ShowInfo(QStringLiteral("组名称不能为空！"));
        eMateGroup_Name->setFocus();
        return false;
    }
    const auto stopAt = [g](int col, int row) {
        g->setFocus();
        g->moveCurrent(col, row);
    };
    if (text::trim(g->cell(ColId, 1)).isEmpty()) {
        TMVars::ShowWarning("请双击光标所在处选择" + goods + "！");
        stopAt(ColId, 1);
        return false;
    }
    const auto named = [g](int row) {
        return !text::trim(g->cell(ColId, row)).isEmpty() && !text::trim(g->cell(ColName, row)).isEmpty();
    };
    const auto trimmedTitle = [this](int col) { return title(col).trimmed(); };
    for (int row = 1; row < g->rowCount(); ++row) {
        if (!named(row))
            continue;
        const QString id = text::trim(g->cell(ColId, row));
        const QString quantity = text::trim(g->cell(ColNum, row));
        if (!quantity.isEmpty() && !TMVars::NumberWithinLimit(quantity)) {
            TMVars::ShowWarning(trimmedTitle(ColNum) + "录入错误！");
            stopAt(ColNum, row);
            return false;
        }
        if (!flow_) {
            for (int later = row + 1; later < g->rowCount(); ++later) {
                if (text::trim(g->cell(ColId, later)) != id)
                    continue;
                TMVars::ShowInfo("第" + QString::number(row) + "行和" + QString::number(later) + "行的" +
                                 goods + "重复，\r\n均为" + text::trim(g->cell(ColName, row)));
                // A new group stops at the later duplicate; a modified one stays on the current
                // row.
                stopAt(ColId, EditMode == QLatin1Char('A') ? later : g->row());
                return false;
            }
            continue;
        }
        if (text::trim(g->cell(ColPerson, row)).isEmpty()) {
            TMVars::ShowWarning(trimmedTitle(ColPerson) + "不能为空！");
            stopAt(ColPerson, row);
            return false;
        }
        const QString client = text::trim(g->cell(ColClientId, row));
        // The client is checked against the current unit only when a client code is filled; a
        // count of "0" means it does not belong to this unit.
        if (!client.isEmpty() && TMVars::QueryScalarText(goods::BuildUnitClientCountSql(
                                     client, TDBVar::state().CurComUnit_ID)) == QLatin1String("0")) {
            stopAt(ColClientName, row);
            TMVars::ShowWarning(QStringLiteral("客户输入错误！"));
            return false;
        }
        const QString fee = text::trim(g->cell(ColFee, row));
        if (!fee.isEmpty()) {
            if (!TMVars::NumberWithinLimit(fee)) {
                TMVars::ShowWarning(trimmedTitle(ColFee) + "录入错误！");
                stopAt(ColFee, row);
                return false;
            }
            // The fee is written back normalized, so the saved text is the checked form.
            g->setCell(ColFee, row, TMVars::NormalizeNumberText(fee));
        }
        if (text::gbkLength(g->cell(ColDest, row)) > 70) {
            TMVars::ShowWarning(trimmedTitle(ColDest) + "超长，最长70位！");
            stopAt(ColDest, row);
            return false;
        }
        if (text::gbkLength(g->cell(ColPerson, row)) > 20) {
            TMVars::ShowWarning(trimmedTitle(ColPerson) + "超长，最长20位！");
            stopAt(ColPerson, row);
            return false;
        }
    }
    return true;
}

// The old rows and the new ones in one transaction: on Firebird the blocks
// run one after the other inside it, so a failing row leaves the group as it
// was.
bool TMateGroup_F::saveRows() {
    // Only rows with both a code and a name are saved. The code is trimmed, and the other cells go
    // out as they stand.
    grid::StringGrid* g = StringGrid1;
    const QString name = eMateGroup_Name->text();
    QList<goods::GoodsGroupRow> rows;
    for (int row = 1; row < g->rowCount(); ++row) {
        if (text::trim(g->cell(ColId, row)).isEmpty() || text::trim(g->cell(ColName, row)).isEmpty())
            continue;
        rows.append({text::trim(g->cell(ColId, row)), g->cell(ColClientId, row), g->cell(ColDest, row),
                     g->cell(ColFee, row), g->cell(ColPerson, row), g->cell(ColNum, row)});
        // Progress runs from 10 towards 100: with 5 grid rows, row 4 gives lround(4*90/5)+10 = 82.
        TDBVar::SetProgressPosition(int(std::lround(row * 90.0 / g->rowCount())) + 10);
    }
    const QString unit = TDBVar::state().CurComUnit_ID;
    // For SQL Server the builder returns one block, the delete followed by all inserts, run as one
    // statement.
    if (!IsFirebird())
        return TMVars::ExecSQL(
            goods::BuildGoodsGroupSaveBlocks(SqlDialect::SqlServer, name, unit, rows).first());
    QStringList blocks;
    // Each Firebird block is wrapped by ExecSQLText and then run together in one transaction.
    for (const QString& block : goods::BuildGoodsGroupSaveBlocks(SqlDialect::Firebird, name, unit, rows))
        blocks << TMVars::ExecSQLText(block);
    return TMVars::ExecInOneTransaction(blocks);
}

// The checks, the name of a new group, then the rows; false leaves the form
// open with its rows.
bool TMateGroup_F::save() {
    // Save stays disabled while saving; failed checks and a failed write turn it back on.
    btnOK->setEnabled(false);
    if (!CheckRowsBeforeSave()) {
        btnOK->setEnabled(true);
        return false;
    }
    // Only a new group checks for a clashing name, since modify mode locks the name.
    if (EditMode == QLatin1Char('A') && TMVars::QueryScalarText(goods::BuildGoodsGroupNameCountSql(
                                            eMateGroup_Name->text())) != QLatin1String("0")) {
        TMVars::ShowWarning(QStringLiteral("此组名称已存在！"));
        eMateGroup_Name->setFocus();
        return false;
    }
    TDBVar::ProgressRun progress;
    TDBVar::StepProgress(10);
    if (!saveRows()) {
        // The rows stay for another try.
        btnOK->setEnabled(true);
        return false;
    }
    // The opener can read this flag to learn that the group was saved.
    TDBVar::state().SavedFlag = true;
    return true;
}

bool TMateGroup_F::btnOKClick() {
    if (!save())
        return false;
    close();
    return true;
}

// Asks only when a name is entered and Save is enabled; if AskKeepEditing returns true, nothing
// changes. Otherwise the form goes back to idle: grid cleared, controls disabled, mode '0', New
// available again.
void TMateGroup_F::btnCancelClick() {
    if (!text::trim(eMateGroup_Name->text()).isEmpty() && btnOK->isEnabled() &&
        TMVars::AskKeepEditing(EditMode))
        return;
    TMVars::DisableEditControls(this, true, 0);
    btnAdd->setEnabled(true);
    btnOK->setEnabled(false);
    setRowCommands(false);
    SetOprHint(QString());
    EditMode = QLatin1Char('0');
    TMVars::ResetStringGrid(StringGrid1);
    TMVars::NumberGridRows(StringGrid1);
    StringGrid1->setEnabled(false);
    TDBVar::state().SavedFlag = false;
}

// With Save disabled or hidden, nothing counts as unsaved. Answer 6 closes only if save succeeds;
// 7 clears SavedFlag and closes; any other answer keeps the form open.
bool TMateGroup_F::closeQuery() {
    if (!btnOK->isEnabled() || btnOK->isHidden())
        return true;
    const int answer = TMVars::AskYesNoCancel(QStringLiteral("数据尚未保存，要保存吗？"));
    if (answer == 6)
        return save();
    if (answer == 7) {
        TDBVar::state().SavedFlag = false;
        return true;
    }
    return false;
}

// Hides the progress indicator used during the save when the form closes.
void TMateGroup_F::formClose() {
    TDBVar::HideProgress();
}
