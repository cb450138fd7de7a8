/*
 * Runs the grid form used to enter purchase orders and receipts (the paper kinds). The constructor
 * creates the grid and both popup menus. SetUpPaperGrid then counts the unit's stores, wires the
 * grid events and menu actions by object name, and lays out the columns from paper::Columns. Cells
 * are reached by Role through col(): a role with no column reads as empty and ignores writes.
 * Enter follows the EnterStep set for each column. The goods pickers and look-ups fill a row, then
 * its store and stock, and CacuPaperSum rebuilds the line amounts and header totals after edits.
 * The pickers hand their results over through TCodeResult.crFields, and StoreCount and columns_
 * are state shared by many handlers.
 */
#include "purchasing/PaperEntry/PaperEntryForm.h"

#include "codes/GoodsPickers/GoodsPickers.h"
#include "codes/Histories/Histories.h"
#include "codes/Pickers/Pickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/DateCompletion.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/grids/EntryGridEvents.h"
#include "core/grids/GridFit.h"
#include "core/grids/GridRows.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/services/LaterServices.h"
#include "core/services/ValidDates.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/text/DateHelpers.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "documents/Lookups.h"
#include "goods/SelByType/SelByType.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/Abort.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessagePort.h"
#include "purchasing/InMemo/InMemoEntrySql.h"
#include "purchasing/Shared/TaxRate.h"
#include "purchasing/Shared/TypePick.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

namespace paper {
namespace {

// Only "Y" after trimming counts as on. Any other text, including empty, counts as off.
bool switchOn(const QString& value) {
    return value.trimmed() == QLatin1String("Y");
}

QAction* menuItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

QMenu* subMenu(QMenu* menu, const char* name, const QString& caption) {
    QMenu* sub = menu->addMenu(caption);
    sub->menuAction()->setObjectName(QLatin1String(name));
    return sub;
}

QString money(const QString& text) {
    return TMVars::FormatAmount(text);
}

QString quantity(double value) {
    return TMVars::FormatQuantity(value);
}

// Builds the filter given to the goods pickers from a substring of Material_ID.
QString noServices() {
    return inmemo::BuildNoServiceFilter(TDBVar::BuildSubstringArgs("Material_ID", 1, 2));
}

// Key shortcuts and the insert commands click or act only when their button exists, is not hidden
// and is enabled.
bool usable(QWidget* w) {
    return w && !w->isHidden() && w->isEnabled();
}

} // namespace
} // namespace paper

PaperEntryForm::PaperEntryForm(paper::Kind kind, const QString& instanceName, QWidget* parent)
    : BillEntryForm(instanceName, parent), kind_(kind) {
    // The menus must exist before bindGrid runs, because it finds their actions by object name.
    StringGrid1 = new grid::StringGrid(this);
    StringGrid1->setObjectName("StringGrid1");
    buildMenus();
}

PaperEntryForm::~PaperEntryForm() = default;

// The object names are the keys that bindGrid and PopupMenu1Popup use, so renaming one here leaves
// its action unwired. Only orders get the copy shortcut and the paste item.
void PaperEntryForm::buildMenus() {
    PopupMenu1 = new TSMPopupMenu(this);
    paper::menuItem(PopupMenu1, "NSelByType", "按类别选择");
    paper::menuItem(PopupMenu1, "NRemainNum", "库存数量");
    QMenu* history = paper::subMenu(PopupMenu1, "NHis", "历史");
    paper::menuItem(history, "NIndentHis", "采购历史");
    paper::menuItem(history, "NInOutHis", "出/入库历史");
    paper::menuItem(history, "NInHis", "入库历史");
    paper::menuItem(history, "NOutHis", "出库历史");
    PopupMenu1->addSeparator()->setObjectName("N1");
    paper::menuItem(PopupMenu1, "NLoc", "定位行&G");
    QMenu* insert = paper::subMenu(PopupMenu1, "NInsert", "插入一行&I");
    paper::menuItem(insert, "NInsBefore", "前插一行");
    paper::menuItem(insert, "NInsAfter", "后插一行");
    paper::menuItem(PopupMenu1, "NDelete", "删除一行&R");
    QAction* copy = paper::menuItem(PopupMenu1, "NCopyToBoard", isOrder() ? "复制" : "复制到剪贴板");
    if (isOrder())
        copy->setShortcut(QKeySequence::Copy);
    // The receipt takes nothing from the clipboard.
    if (isOrder())
        paper::menuItem(PopupMenu1, "NPaste", "粘贴");
    paper::menuItem(PopupMenu1, "NSetColWidth", "设置列宽");

    // The small menu that drops under btnInsert. It runs the same insert handlers as the grid
    // popup.
    SMPopupMenuBtn = new TSMPopupMenu(this);
    paper::menuItem(SMPopupMenuBtn, "NInsertBefore", "前插一行");
    paper::menuItem(SMPopupMenuBtn, "NInsertAfter", "后插一行");
}

void PaperEntryForm::SetUpPaperGrid() {
    StringGrid1->setToolTip("点击右键可弹出菜单");
    // StoreCount decides whether FillSingleStore fills the store by itself and whether
    // MoveToNextRow copies the line above.
    StoreCount = TMVars::QueryScalarText(paper::BuildStoreCountSql(unitId())).toInt();
    bindGrid();
    SetPaperGrid();
}

void PaperEntryForm::bindGrid() {
    grid::StringGrid* g = StringGrid1;
    g->OnSelectCell = [this](int col, int row, bool& canSelect) {
        StringGrid1SelectCell(col, row, canSelect);
    };
    g->OnKeyPress = [this](QChar& key) { StringGrid1KeyPress(key); };
    g->OnKeyDown = [this](int& key, Qt::KeyboardModifiers modifiers) { StringGrid1KeyDown(key, modifiers); };
    g->OnKeyUp = [this](int& key, Qt::KeyboardModifiers) { StringGrid1KeyUp(key); };
    g->OnRowMoved = [this](int, int) { TMVars::NumberGridRows(StringGrid1); };
    // The current cell is drawn as current only while the grid has the focus.
    g->OnDrawCell = [this](QPainter& painter, int col, int row, const QRect& rect, grid::CellState state) {
        StringGrid1DrawCell(painter, col, row, rect, state.fixed, state.current && state.focused);
    };
    TMVars::WatchEntryGrid(g, this,
                           {[this] { StringGrid1Enter(); }, [this] { StringGrid1MouseUp(); },
                            [this] { StringGrid1DblClick(); }});
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(g, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(StringGrid1->mapToGlobal(at)); });
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { ui::guarded([this] { PopupMenu1Popup(); }); });

    // An action that is missing is skipped, as NPaste is on a receipt. Each handler runs inside
    // ui::guarded.
    const auto command = [this](const char* name, void (PaperEntryForm::*handler)()) {
        if (auto* action = findChild<QAction*>(QLatin1String(name)))
            connect(action, &QAction::triggered, this,
                    [this, handler] { ui::guarded([&] { (this->*handler)(); }); });
    };
    command("NSelByType", &PaperEntryForm::NSelByTypeClick);
    command("NRemainNum", &PaperEntryForm::NRemainNumClick);
    command("NIndentHis", &PaperEntryForm::NIndentHisClick);
    command("NInHis", &PaperEntryForm::NInHisClick);
    command("NOutHis", &PaperEntryForm::NOutHisClick);
    command("NInOutHis", &PaperEntryForm::NInOutHisClick);
    command("NLoc", &PaperEntryForm::btnLocClick);
    command("NInsBefore", &PaperEntryForm::NInsertBeforeClick);
    command("NInsAfter", &PaperEntryForm::NInsertAfterClick);
    command("NInsertBefore", &PaperEntryForm::NInsertBeforeClick);
    command("NInsertAfter", &PaperEntryForm::NInsertAfterClick);
    command("NCopyToBoard", &PaperEntryForm::NCopyToBoardClick);
    command("NPaste", &PaperEntryForm::NPasteClick);
    command("NSetColWidth", &PaperEntryForm::NSetColWidthClick);
    // The popup's shortcuts work while the grid has the focus.
    const std::pair<const char*, QKeySequence> shortcuts[] = {
        {"NSelByType", QKeySequence(Qt::CTRL | Qt::Key_T)}, {"NRemainNum", QKeySequence(Qt::Key_F3)}};
    // Both actions are always created by buildMenus. Adding them to the grid with a
    // widget-and-children context makes their keys work while the grid has the focus, even when
    // the popup is closed.
    for (const auto& [name, key] : shortcuts) {
        QAction* action = findChild<QAction*>(QLatin1String(name));
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        g->addAction(action);
    }

    const auto click = [this](QAbstractButton* button, void (PaperEntryForm::*handler)()) {
        connect(button, &QAbstractButton::clicked, this,
                [this, handler] { ui::guarded([&] { (this->*handler)(); }); });
    };
    click(btnLoc, &PaperEntryForm::btnLocClick);
    click(btnTax, &PaperEntryForm::ApplyTaxRateToRows);
    click(cbAllIn, &PaperEntryForm::cbAllInClick);
    connect(btnInsert, &QPushButton::clicked, this,
            [this] { SMPopupMenuBtn->popup(btnInsert->mapToGlobal(QPoint(0, btnInsert->height()))); });
}

paper::GridSwitches PaperEntryForm::switches() const {
    // Takes a snapshot of the system switches that paper::Columns uses to decide which columns
    // exist and show.
    paper::GridSwitches s;
    for (const SysParaKey& key : SysParaKeys())
        s.para.insert(key.name, (TSysPara.*key.field).trimmed());
    s.concise = concise();
    s.p1 = TsOperator.P1;
    s.hideColour = paper::switchOn(TSysPara.PF7);
    s.stockInFace = stockInFace();
    s.goodsWord = TSysPara.GoodsWord;
    s.makerWord = TSysPara.OriginWord;
    return s;
}

// ---- set-up

void PaperEntryForm::SetPaperGrid() {
    grid::StringGrid* g = StringGrid1;
    // The layout is rebuilt on each call. Row 0 holds the captions, and a hidden column gets width
    // -1.
    columns_ = paper::Columns(kind_, switches());
    g->setColCount(paper::ColumnCount(kind_));
    g->setRowCount(16);
    setGridColumnNames("StringGrid1", paper::ColumnNames(kind_), paper::IniKeys(kind_));
    for (const paper::Column& column : columns_) {
        g->setCell(column.index, 0, column.caption);
        g->setColWidth(column.index, column.shown ? 64 : -1);
    }
    TMVars::NumberGridRows(g);
    GotoFirstCell();
    // Must come after the widths are set, because columnShown() reads the column widths.
    btnTax->setVisible(columnShown(Role::Tax_Rate));
    if (concise()) {
        eSupplierCom_ID->hide();
        eSupplierCom_Name->hide();
        // The concise mode replaces the supplier code and name boxes with the single supplier box,
        // placed where the code box was.
        mSupplier_Com->move(eSupplierCom_ID->pos());
        mSupplier_Com->show();
    } else {
        mSupplier_Com->hide();
    }
    const bool p1 = TsOperator.P1;
    for (QWidget* w : std::initializer_list<QWidget*>{eShould_Amt, lShould_Amt, eInTax_Amt, lInTax_Amt})
        w->setVisible(p1);
    TDBVar::FitStringGridColumns(g);
    // Fixed widths apply to shown columns and always to Material_ID. LoadColWidths runs last, so
    // the widths the user saved win.
    for (const paper::Column& column : columns_)
        if (column.fixedWidth > 0 && (column.shown || column.role == Role::Material_ID))
            g->setColWidth(column.index, column.fixedWidth);
    LoadColWidths();
}

int PaperEntryForm::firstEntryColumn() const {
    // With bar scanning on, entry starts at the barcode. Otherwise it starts at the name in the
    // concise mode, or at the code.
    if (paper::switchOn(TSysPara.ScanBar))
        return col(Role::Bar_No);
    return concise() ? col(Role::Material_Name) : col(Role::Material_ID);
}

void PaperEntryForm::GotoFirstCell() {
    StringGrid1->moveCurrent(firstEntryColumn(), 1);
}

void PaperEntryForm::LoadColWidths() {
    loadColumnWidths(paper::IniSection(kind_), "StringGrid1");
}

void PaperEntryForm::NSetColWidthClick() {
    saveColumnWidths(paper::IniSection(kind_), "StringGrid1");
}

// ---- cells

QString PaperEntryForm::cell(Role role, int row) const {
    const int c = col(role);
    // col() is negative for a role that has no column, so reading it gives an empty text.
    return c < 0 ? QString() : StringGrid1->cell(c, row);
}

void PaperEntryForm::setCell(Role role, int row, const QString& text) {
    const int c = col(role);
    if (c >= 0)
        StringGrid1->setCell(c, row, text);
}

bool PaperEntryForm::columnShown(Role role) const {
    const int c = col(role);
    // A column counts as shown when it exists and its width is above zero. Hidden columns have
    // width -1.
    return c >= 0 && StringGrid1->colWidth(c) > 0;
}

bool PaperEntryForm::stockInFace() const {
    // The stock-in face is recognized by the OK button's caption containing the stock-in word.
    return btnOK && btnOK->text().contains(QStringLiteral("入库"));
}

bool PaperEntryForm::concise() const {
    return TSysPara.SysModel == 1;
}

QString PaperEntryForm::unitId() const {
    return TDBVar::state().CurComUnit_ID;
}

void PaperEntryForm::goToColumn(int target) {
    grid::StringGrid* g = StringGrid1;
    // Scans right from the target for the first visible column the grid lets it enter; a locked
    // cell makes moveCurrent refuse. When none is found, or the target is -1 for a missing role,
    // the entry goes to the next row.
    for (int c = target; c >= 0 && c < g->colCount(); ++c)
        if (g->colWidth(c) > 0 && g->moveCurrent(c, g->row()))
            return;
    MoveToNextRow();
}

void PaperEntryForm::nextColumn() {
    goToColumn(StringGrid1->col() + 1);
}

// ---- grid events

void PaperEntryForm::StringGrid1SelectCell(int c, int row, bool& canSelect) {
    // A line counts as received when its InI_Num is not zero, and as saved when it has a List_No.
    // paper::CellLocked decides from these and the mode whether the cell can be selected.
    paper::LockState state;
    state.caption = windowTitle();
    state.stockInFace = stockInFace();
    state.concise = concise();
    state.editMode = EditMode;
    state.received = TMVars::TextToFloat(cell(Role::InI_Num, row)) != 0;
    state.lineSaved = !cell(Role::List_No, row).trimmed().isEmpty();
    if (paper::CellLocked(kind_, state, c))
        canSelect = false;
}

void PaperEntryForm::StringGrid1KeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    const bool alt = modifiers & Qt::AltModifier;
    // Setting the key to 0 consumes it. Escape leaves the grid for the delivery date, and
    // Alt+Delete or Alt+Insert click their buttons only when usable. F2 opens the picker only in
    // the code or name column.
    if (key == Qt::Key_Escape) {
        key = 0;
        eDeliver_Date->setFocus();
    } else if (alt && key == Qt::Key_Delete) {
        key = 0;
        if (paper::usable(btnDelete))
            btnDelete->click();
    } else if (alt && key == Qt::Key_Insert) {
        key = 0;
        if (paper::usable(btnInsert))
            btnInsert->click();
    } else if (key == Qt::Key_F2) {
        const int c = StringGrid1->col();
        if (c == col(Role::Material_ID) || c == col(Role::Material_Name)) {
            key = 0;
            PickGoodsForRow();
        }
    }
}

void PaperEntryForm::StringGrid1KeyPress(QChar& key) {
    grid::StringGrid* g = StringGrid1;
    const int c = g->col();
    const int row = g->row();
    // While editing, the grid cell does not hold the typed text yet, so the editor's text is used.
    const QString text = g->editorMode() ? g->editor()->text() : g->cell(c, row);
    // Column 0 holds the row numbers and takes no keys. Other keys may be refused by
    // RejectCellKey, which is told whether the row has a name, whether the column is shown and
    // which face is open.
    if (c == 0 ||
        paper::RejectCellKey(kind_, c, key, text, !cell(Role::Material_Name, row).trimmed().isEmpty(),
                             g->colWidth(c) > 0, stockInFace())) {
        key = QChar();
        return;
    }
    TMVars::HandleGridEnter(
        key, [this] { handleEnter(); }, [this] { MoveToNextRow(); });
}

void PaperEntryForm::handleEnter() {
    grid::StringGrid* g = StringGrid1;
    const int c = g->col();
    const int row = g->row();
    const QString text = g->cell(c, row).trimmed();
    // A column missing from columns_ keeps the default step, which moves on to the next column.
    paper::EnterStep step = paper::EnterStep::NextColumn;
    for (const paper::Column& column : columns_)
        if (column.index == c)
            step = column.enter;
    using E = paper::EnterStep;
    // The stock-in columns step on only in the stock-in face.
    if (!stockInFace() && (step == E::Batch || step == E::CreateDate || step == E::ThisNum))
        step = E::NextColumn;
    switch (step) {
    case E::Barcode:
        // When own numbers are on, the look-up already runs at each key release in
        // StringGrid1KeyUp, so Enter does nothing here.
        if (!paper::switchOn(TSysPara.SelfNoOnScan) && !text.isEmpty())
            FindGoodsByBarcode();
        return;
    case E::Code:
        // An order with a typed code skips to the store column. Anything else opens the goods
        // picker.
        if (isOrder() && !text.isEmpty())
            goToColumn(col(Role::StorePos_Name));
        else
            PickGoodsForRow();
        return;
    case E::Name:
        if (text.isEmpty()) {
            PickGoodsForRow();
            return;
        }
        // Fills the row from the first name match, if there is one, and then moves on a column.
        SearchGoodsByName();
        nextColumn();
        return;
    case E::Quantity:
        // An empty quantity keeps the focus, and a typed one jumps to the price.
        if (!text.isEmpty())
            goToColumn(col(Role::Unit_Price));
        return;
    case E::PriceOrTax:
        // After a typed price or tax, the focus goes to the remark when it is shown, or else to
        // the next row.
        if (text.isEmpty())
            return;
        if (columnShown(Role::Row_Remark))
            g->moveCurrent(col(Role::Row_Remark), row);
        else
            MoveToNextRow();
        return;
    case E::Colour:
        goToColumn(col(Role::StorePos_Name));
        return;
    case E::StoreName:
        PickRowStore();
        return;
    case E::Batch:
        if (text.isEmpty())
            return;
        if (!columnShown(Role::Create_Date)) {
            nextColumn();
            return;
        }
        if (cell(Role::Create_Date, row).trimmed().isEmpty())
            setCell(Role::Create_Date, row, text.size() < 8 ? text.left(6) : text.left(8));
        g->moveCurrent(col(Role::Create_Date), row);
        return;
    case E::CreateDate: {
        // An empty cell opens the date picker first. If the cell is still empty afterwards,
        // nothing more happens.
        if (text.isEmpty())
            PickCreateDate();
        QString date = cell(Role::Create_Date, row).trimmed();
        if (date.isEmpty())
            return;
        if (!TMVars::CompleteDateText(date)) {
            TMVars::ShowError(TMVars::DateErrorText);
            return;
        }
        setCell(Role::Create_Date, row, date);
        // Works out the valid date from the production date and the goods only when that column is
        // shown and still empty.
        if (columnShown(Role::Valid_Date) && cell(Role::Valid_Date, row).trimmed().isEmpty()) {
            QString valid;
            TDBVar::ComputeValidDate(date, cell(Role::Material_ID, row), valid);
            setCell(Role::Valid_Date, row, valid);
        }
        // The focus is put back on the production-date column so that nextColumn() moves on from
        // there.
        g->moveCurrent(col(Role::Create_Date), row);
        nextColumn();
        return;
    }
    case E::ThisNum:
        // Moves down to the batch column of the next row, or to the same column when no batch is
        // shown. On the last row it stays put and adds no row.
        if (row < g->rowCount() - 1)
            g->moveCurrent(columnShown(Role::Batch_No) ? col(Role::Batch_No) : c, row + 1);
        return;
    case E::NextLine:
        MoveToNextRow();
        return;
    case E::NextColumn:
        nextColumn();
        return;
    }
}

void PaperEntryForm::StringGrid1KeyUp(int key) {
    grid::StringGrid* g = StringGrid1;
    const int bar = col(Role::Bar_No);
    // ClearRowWithoutCode is called on the name, barcode or code column, depending on the mode and
    // the key. The totals are rebuilt after every key release.
    if (concise())
        TMVars::ClearRowWithoutCode(g, col(Role::Material_Name), 'A');
    else if (g->col() == bar && (key == Qt::Key_Backspace || key == Qt::Key_Delete))
        TMVars::ClearRowWithoutCode(g, bar, 'A');
    else
        TMVars::ClearRowWithoutCode(g, col(Role::Material_ID), 'M');
    // An own number is looked up at every key.
    if (g->col() == bar && paper::switchOn(TSysPara.SelfNoOnScan) &&
        !cell(Role::Bar_No, g->row()).trimmed().isEmpty())
        FindGoodsByBarcode();
    CacuPaperSum();
}

void PaperEntryForm::StringGrid1DblClick() {
    const int c = StringGrid1->col();
    if (c == col(Role::StorePos_Name))
        PickRowStore();
    else if (c == col(Role::Create_Date))
        PickCreateDate();
    else
        PickGoodsForRow();
}

void PaperEntryForm::StringGrid1Enter() {
    for (QWidget* w : std::initializer_list<QWidget*>{btnOK, btnLoc, btnInsert, btnDelete, btnTax})
        w->setEnabled(true);
}

void PaperEntryForm::StringGrid1MouseUp() {
    // Without bar scanning, the barcode column is hidden again after each mouse release, even if
    // the user widened it.
    if (!paper::switchOn(TSysPara.ScanBar))
        StringGrid1->setColWidth(col(Role::Bar_No), -1);
}

void PaperEntryForm::StringGrid1DrawCell(QPainter& painter, int c, int row, const QRect& rect, bool fixed,
                                         bool current) {
    TMVars::DrawEntryGridCell(painter, StringGrid1, c, row, rect, fixed, current, paper::CellColour(kind_, c),
                              paper::CellAlignment(kind_, c, row));
}

// ---- goods of a line

void PaperEntryForm::PickGoodsForRow() {
    const int c = StringGrid1->col();
    // Works only from the columns between Material_ID and Create_Addr, which assumes the goods
    // columns sit side by side. An order uses mode 'I' when PopIndentRemain is on, and mode 'M'
    // otherwise.
    if (c < col(Role::Material_ID) || c > col(Role::Create_Addr))
        return;
    const int row = StringGrid1->row();
    const QChar mode = isOrder() && paper::switchOn(TSysPara.PopIndentRemain) ? QChar('I') : QChar('M');
    TDBVar::PickGoods(cell(concise() ? Role::Material_Name : Role::Material_ID, row), paper::noServices(),
                      mode);
    // The picker leaves its choice in TCodeResult, and FillPickedGoods reads it from there.
    FillPickedGoods();
    if (!cell(Role::Material_ID, row).trimmed().isEmpty())
        CacuPaperSum();
}

void PaperEntryForm::FillPickedGoods() {
    const QString* cr = TCodeResult.crFields;
    // An empty first field means nothing was picked. The fields used are 0 code, 1 name, 2 unit, 4
    // pattern, 5 colour, 6 origin and 9 barcode.
    if (cr[0].isEmpty())
        return;
    const int row = StringGrid1->row();
    setCell(Role::Bar_No, row, cr[9]);
    setCell(Role::Material_ID, row, cr[0]);
    setCell(Role::Material_Name, row, cr[1]);
    setCell(Role::MaterialUnit_Name, row, cr[2]);
    setCell(Role::Material_Pattern, row, cr[4]);
    setCell(Role::Color_Name, row, cr[5]);
    setCell(Role::Create_Addr, row, cr[6]);
    setCell(Role::Tax_Rate, row, eTax_Rate->currentText());
    // The catalogue's Cost_Price is used only when no price is typed yet, so a typed price is
    // kept.
    if (cell(Role::Unit_Price, row).trimmed().isEmpty())
        setCell(Role::Unit_Price, row,
                paper::money(TMVars::QueryScalarText(inmemo::BuildCatalogueValueSql("Cost_Price", cr[0]))));
    fillLowestPrice(row);
    goToColumn(col(Role::StorePos_Name));
    FillSingleStore();
}

// A goods row found by barcode, own number or name (the columns of the
// stock-in form's look-ups): the catalogue values and the header's rate.
void PaperEntryForm::fillFoundGoods(int row, const QStringList& goods) {
    // Fields 0 to 5 of the look-up row fill the goods cells, and field 7 fills the price. A short
    // row leaves the missing cells empty, because value() returns empty for them. Unlike
    // FillPickedGoods, this always overwrites the price.
    const Role targets[] = {Role::Material_ID,      Role::Material_Name, Role::MaterialUnit_Name,
                            Role::Material_Pattern, Role::Color_Name,    Role::Create_Addr};
    for (int i = 0; i < 6; ++i)
        setCell(targets[i], row, goods.value(i));
    setCell(Role::Unit_Price, row, goods.value(7));
    setCell(Role::Tax_Rate, row, eTax_Rate->currentText());
    fillLowestPrice(row);
}

void PaperEntryForm::fillLowestPrice(int row) {
    if (columnShown(Role::LowestIn_Price))
        setCell(Role::LowestIn_Price, row, GetLowestBuyPrice(cell(Role::Material_ID, row)));
}

void PaperEntryForm::fillStock(int row) {
    // The stock figure is filled in for orders only.
    if (isOrder())
        setCell(Role::Stock_Num, row,
                TDBVar::GetStockNum(cell(Role::Material_ID, row), cell(Role::StorePos_ID, row)));
}

bool PaperEntryForm::FindGoodsByBarcode() {
    const int row = StringGrid1->row();
    const QString code = cell(Role::Bar_No, row).trimmed();
    // Returns false when scanning is off, no code is typed, or no goods row matches. A store
    // column that is already filled keeps the focus where it is.
    if (!paper::switchOn(TSysPara.ScanBar) || code.isEmpty())
        return false;
    const QStringList goods =
        TMVars::QueryRow(inmemo::BuildGoodsByCodeSql(code, paper::switchOn(TSysPara.SelfNoOnScan)));
    if (goods.value(0).isEmpty())
        return false;
    fillFoundGoods(row, goods);
    if (cell(Role::StorePos_Name, row).trimmed().isEmpty())
        goToColumn(col(Role::StorePos_Name));
    FillSingleStore();
    return true;
}

void PaperEntryForm::SearchGoodsByName() {
    const int row = StringGrid1->row();
    const QStringList goods =
        TMVars::QueryRow(inmemo::BuildGoodsByNameSql(cell(Role::Material_Name, row).trimmed()));
    // A hit is judged by the name field (index 1).
    if (goods.value(1).isEmpty())
        return;
    fillFoundGoods(row, goods);
    goToColumn(col(Role::StorePos_Name));
    FillSingleStore();
}

void PaperEntryForm::FillSingleStore() {
    const int row = StringGrid1->row();
    // With exactly one store for the unit, that store is filled in and the focus jumps to the
    // quantity. The stock is refreshed either way.
    if (StoreCount == 1) {
        const QStringList store = TMVars::QueryRow(paper::BuildUnitStoresSql(unitId()));
        setCell(Role::StorePos_ID, row, store.value(0));
        setCell(Role::StorePos_Name, row, store.value(1));
        goToColumn(col(Role::In_Num));
    }
    fillStock(row);
}

QString PaperEntryForm::GetLowestBuyPrice(const QString& goodsId) const {
    // Depends on the header's supplier code, so the prices are fetched again through
    // RefreshLowestPrices when the supplier changes.
    return paper::money(TMVars::QueryScalarText(paper::BuildLowestPaperPriceSql(
        kind_, TSQLLang.FirstRowsWord, goodsId, eSupplierCom_ID->text().trimmed(), unitId())));
}

void PaperEntryForm::RefreshLowestPrices() {
    if (!columnShown(Role::LowestIn_Price))
        return;
    for (int row = 1; row < StringGrid1->rowCount(); ++row)
        if (!cell(Role::Material_Name, row).trimmed().isEmpty())
            fillLowestPrice(row);
}

void PaperEntryForm::PickRowStore() {
    const int row = StringGrid1->row();
    TDBVar::PickStore(cell(Role::StorePos_ID, row), inmemo::BuildUnitFilter(unitId()));
    // A cancelled pick leaves the row unchanged. The stock is fetched only once the row has goods.
    if (TCodeResult.crFields[0].isEmpty())
        return;
    setCell(Role::StorePos_ID, row, TCodeResult.crFields[0]);
    setCell(Role::StorePos_Name, row, TCodeResult.crFields[1]);
    if (!cell(Role::Material_ID, row).trimmed().isEmpty())
        fillStock(row);
    goToColumn(col(Role::In_Num));
}

void PaperEntryForm::PickCreateDate() {
    const int row = StringGrid1->row();
    const QString date = TDBVar::PickDate(cell(Role::Create_Date, row));
    if (!date.isEmpty())
        setCell(Role::Create_Date, row, date);
}

void PaperEntryForm::MoveToNextRow() {
    grid::StringGrid* g = StringGrid1;
    // On the last row the grid grows by one, so there is always a row to move to.
    if (g->row() == g->rowCount() - 1)
        g->setRowCount(g->rowCount() + 1);
    const int row = g->row() + 1;
    TMVars::NumberGridRows(g);
    // With several stores an order often takes the same goods into another
    // store: the next empty line starts as a copy of the line above.
    if (isOrder() && !paper::switchOn(TSysPara.IndentNotReRow) && StoreCount > 1 && row != 1 &&
        cell(Role::Material_ID, row).trimmed().isEmpty()) {
        // Copies the columns from Bar_No through Create_Addr by index, then the price if the new
        // line has none.
        for (int c = col(Role::Bar_No); c <= col(Role::Create_Addr); ++c)
            g->setCell(c, row, g->cell(c, row - 1));
        if (cell(Role::Unit_Price, row).trimmed().isEmpty())
            setCell(Role::Unit_Price, row, cell(Role::Unit_Price, row - 1));
    }
    g->moveCurrent(firstEntryColumn(), row);
}

// ---- totals and the rate

bool PaperEntryForm::CacuPaperSum() {
    btnLoc->setEnabled(true);
    // The first pass only checks and adds up. A bad quantity returns before any cell or total is
    // changed. For example, a row with quantity 3, price 2.5 and rate 0.13 adds 7.5 to the amount
    // and 8.475 to the taxed total.
    double amountSum = 0, quantitySum = 0, receivedSum = 0, taxedSum = 0, thisSum = 0;
    int lines = 0;
    // The total received now is kept only while its field is visible.
    const bool thisShown = !eSumThis->isHidden();
    QList<std::pair<int, double>> amounts;
    for (int row = 1; row < StringGrid1->rowCount(); ++row) {
        if (cell(Role::Material_Name, row).trimmed().isEmpty())
            continue;
        QString typed = cell(Role::In_Num, row).trimmed().remove(QLatin1Char(','));
        try {
            TMVars::CheckNumberLimit(typed.isEmpty() ? QStringLiteral("0") : typed);
        } catch (...) {
            // The totals stand as they were until the quantity is mended.
            TMVars::ShowWarning("数量录入错误！");
            return false;
        }
        const double number = TMVars::TextToFloat(cell(Role::In_Num, row));
        const double received = TMVars::TextToFloat(cell(Role::InI_Num, row));
        const double amount = number * TMVars::TextToFloat(cell(Role::Unit_Price, row));
        amounts.append({row, amount});
        amountSum += amount;
        quantitySum += number;
        receivedSum += received;
        taxedSum += amount * (1 + TMVars::TextToFloat(cell(Role::Tax_Rate, row)));
        if (thisShown)
            thisSum += TMVars::TextToFloat(cell(Role::This_Num, row));
        ++lines;
    }
    for (const auto& [row, amount] : amounts) {
        // An order's amount is money; a receipt shows it as a quantity.
        setCell(Role::In_Amt, row,
                isOrder() ? paper::money(QString::number(amount, 'f', 6)) : paper::quantity(amount));
        // The outstanding figure is the ordered quantity minus the received quantity, for example
        // 10 - 4 = 6.
        setCell(Role::Odd_Num, row,
                paper::quantity(TMVars::TextToFloat(cell(Role::In_Num, row)) -
                                TMVars::TextToFloat(cell(Role::InI_Num, row))));
    }
    eShould_Amt->setText(paper::money(QString::number(amountSum, 'f', 6)));
    eNumSum->setText(paper::quantity(quantitySum));
    eInI_Sum->setText(paper::quantity(receivedSum));
    eOdd_Sum->setText(paper::quantity(quantitySum - receivedSum));
    eInTax_Amt->setText(TMVars::FormatAmountGrouped(taxedSum));
    if (thisShown)
        eSumThis->setText(paper::quantity(thisSum));
    // Counts only the named rows, the same rows that were added up.
    lSelID->setText("共计：" + QString::number(lines) + " 行");
    lSelID->show();
    return true;
}

void PaperEntryForm::ApplyTaxRateToRows() {
    // The totals are rebuilt only when the header rate was applied.
    if (purchasing::ApplyHeaderTaxRate(StringGrid1, eTax_Rate, col(Role::Material_Name), col(Role::Tax_Rate),
                                       "数字格式输入错误！"))
        CacuPaperSum();
}

void PaperEntryForm::cbAllInClick() {
    // When checked, every row's outstanding quantity is copied into This_Num. When unchecked,
    // This_Num is cleared. Both cases touch rows without goods as well.
    for (int row = 1; row < StringGrid1->rowCount(); ++row)
        setCell(Role::This_Num, row, cbAllIn->isChecked() ? cell(Role::Odd_Num, row) : QString());
    CacuPaperSum();
}

// ---- popup and commands

void PaperEntryForm::PopupMenu1Popup() {
    const auto action = [this](const char* name) { return findChild<QAction*>(QLatin1String(name)); };
    // Paste exists only for orders and is shown only in the remark column.
    if (QAction* paste = action("NPaste"))
        paste->setVisible(StringGrid1->col() == col(Role::Row_Remark));
    const std::pair<const char*, QPushButton*> mirrored[] = {
        {"NLoc", btnLoc}, {"NInsert", btnInsert}, {"NDelete", btnDelete}};
    // These items follow their buttons, shown or hidden and enabled or not.
    for (const auto& [name, button] : mirrored) {
        action(name)->setVisible(!button->isHidden());
        action(name)->setEnabled(button->isEnabled());
    }
    QAction* byType = action("NSelByType");
    byType->setVisible(!btnInsert->isHidden());
    // In edit mode 'E', picking by type is disabled on a line that is already saved.
    byType->setEnabled(EditMode != 'E' || cell(Role::List_No, StringGrid1->row()).trimmed().isEmpty());
}

void PaperEntryForm::btnLocClick() {
    // Picks goods with an empty search and jumps to the first row whose code matches.
    TDBVar::PickGoods(QString(), paper::noServices(), 'M');
    const QString code = TCodeResult.crFields[0];
    if (!code.isEmpty())
        TMVars::LocateGridRow(code, StringGrid1, col(Role::Material_ID));
}

void PaperEntryForm::NInsertBeforeClick() {
    insertRow(true);
}

void PaperEntryForm::NInsertAfterClick() {
    insertRow(false);
}

void PaperEntryForm::insertRow(bool before) {
    // The button's state also governs the menu items, so both ways of inserting follow the same
    // rule.
    if (!paper::usable(btnInsert))
        return;
    if (before)
        TMVars::InsertGridRowBefore(StringGrid1);
    else
        TMVars::InsertGridRowAfter(StringGrid1);
}

void PaperEntryForm::NSelByTypeClick() {
    grid::StringGrid* g = StringGrid1;
    // The first callback tells the picker which rows already hold goods. The second callback fills
    // a row with each chosen item.
    purchasing::PickGoodsByType(
        this, findChild<QAction*>(QStringLiteral("NSelByType"))->text(), g,
        [this](int row) {
            return !cell(Role::Material_ID, row).trimmed().isEmpty() ||
                   !cell(Role::Material_Name, row).trimmed().isEmpty();
        },
        [this](int row, const SelectedGoods& goods, bool ticked) {
            FillRowFromTypePick(row, goods, ticked);
        });
    // Afterwards the focus goes to the quantity when the current row has goods. The rows are
    // renumbered, the totals rebuilt and saving is enabled.
    if (!cell(Role::Material_Name, g->row()).trimmed().isEmpty())
        g->moveCurrent(col(Role::In_Num), g->row());
    TMVars::NumberGridRows(g);
    CacuPaperSum();
    btnOK->setEnabled(true);
    TDBVar::SetFunctionCaption(windowTitle());
}

void PaperEntryForm::FillRowFromTypePick(int row, const SelectedGoods& goods, bool ticked) {
    const std::pair<Role, const char*> cells[] = {
        {Role::Bar_No, "Bar_No"},
        {Role::Material_ID, "Material_ID"},
        {Role::Material_Name, "Material_Name"},
        {Role::MaterialUnit_Name, "MaterialUnit_Name"},
        {Role::Material_Pattern, "Material_Pattern"},
        {Role::Color_Name, "Color_Name"},
        {Role::Create_Addr, "Create_Addr"},
    };
    for (const auto& [role, field] : cells)
        setCell(role, row, goods.value(QLatin1String(field)));
    setCell(Role::Tax_Rate, row, eTax_Rate->currentText());
    const QString price = goods.value("Cost_Price");
    // A ticked pick keeps Cost_Price as it comes. Otherwise the price is formatted as money.
    setCell(Role::Unit_Price, row, ticked ? price : paper::money(price));
    fillLowestPrice(row);
    // Only orders get a stock figure, as fillStock decides.
    fillStock(row);
}

void PaperEntryForm::NRemainNumClick() {
    const int row = StringGrid1->row();
    // The goods name and pattern are joined into one caption for the stock view.
    TDBVar::ShowGoodsStockOnHand(cell(Role::Material_ID, row).trimmed(),
                                 cell(Role::Material_Name, row).trimmed() +
                                     cell(Role::Material_Pattern, row).trimmed());
}

void PaperEntryForm::NIndentHisClick() {
    const int row = StringGrid1->row();
    TDBVar::ShowGoodsOrderHistory(cell(Role::Material_ID, row).trimmed(),
                                  cell(Role::Material_Name, row).trimmed());
}

void PaperEntryForm::NInHisClick() {
    const int row = StringGrid1->row();
    TDBVar::ShowGoodsStockInHistory(cell(Role::Material_ID, row).trimmed(),
                                    cell(Role::Material_Name, row).trimmed(),
                                    cell(Role::StorePos_ID, row).trimmed());
}

void PaperEntryForm::NOutHisClick() {
    const int row = StringGrid1->row();
    // The stock-out history is asked for with an empty store, while the other histories pass the
    // line's store.
    TDBVar::ShowGoodsStockOutHistory(cell(Role::Material_ID, row).trimmed(),
                                     cell(Role::Material_Name, row).trimmed(), QString());
}

void PaperEntryForm::NInOutHisClick() {
    const int row = StringGrid1->row();
    TDBVar::ShowItemInOutHistory(cell(Role::Material_ID, row).trimmed(),
                                 cell(Role::Material_Name, row).trimmed(),
                                 cell(Role::StorePos_ID, row).trimmed());
}

void PaperEntryForm::NCopyToBoardClick() {
    // Copies only the current cell's text, not a row or a range.
    TMVars::CopyTextToClipboard(StringGrid1->cell(StringGrid1->col(), StringGrid1->row()));
}

void PaperEntryForm::NPasteClick() {
    // Overwrites the current cell with the clipboard text without checking it, and the totals are
    // not rebuilt here.
    StringGrid1->setCell(StringGrid1->col(), StringGrid1->row(), TMVars::PasteTextFromClipboard());
}
