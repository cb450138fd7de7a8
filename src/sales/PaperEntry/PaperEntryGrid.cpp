/*
 * Runs the line grid of a paper-entry form: its keys, its Enter moves, how goods reach a line, its
 * discounts and prices, its rows and the history popups of the current goods. On Enter, the
 * column's entry in a per-kind role table and the cell text go to EnterMoveFor, which chooses to
 * stay, move, scan, open the picker or search by name. Goods arrive from the picker's
 * TCodeResult.crFields, a scanned-code query, a typed-name query or the category picker. Each path
 * fills the goods cells, stock, quantity and reference price, then the default discount and the
 * unit price. CacuLines reads grid rows 1 onward into PaperLine records, has salesdoc::CacuLines
 * compute them, writes the results back and sets the totals; row 0 is the caption row and column 0
 * is fixed.
 */
#include "sales/PaperEntry/PaperEntryForm.h"

#include "codes/GoodsPickers/GoodsPickers.h"
#include "codes/Histories/Histories.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/DateCompletion.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/grids/GridRows.h"
#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/services/LaterServices.h"
#include "core/sql/SqlExec.h"
#include "core/text/DateHelpers.h"
#include "core/text/DisplayFormats.h"
#include "documents/Lookups.h"
#include "goods/SelByType/SelByType.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/WaitCursor.h"
#include "sales/PaperEntry/PaperEntryHeaderSql.h"
#include "sales/PaperEntry/PaperEntryRules.h"
#include "sales/PaperEntry/PaperEntrySql.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

// The line grid: its keys and Enter, the goods of a line from the picker, a
// scan, a typed name or the category pick, the discounts, the business
// type's re-pricing, the recomputation, rows and the history popups. The
// rules are PaperEntryRules'; these handlers move texts between the cells
// and them.

namespace salesdoc {

namespace {

// A switch counts as on only when its trimmed text is exactly "Y"; "y", blank or any other text
// counts as off.
bool switchOn(const QString& value) {
    return value.trimmed() == QLatin1String("Y");
}

// Null, hidden and disabled widgets all count as unusable, so a keyboard shortcut cannot reach a
// button the user cannot press.
bool usable(const QWidget* w) {
    return w && !w->isHidden() && w->isEnabled();
}

// The role table's keys and Enter step of a column (switches decide only
// captions and visibility).
Column columnAt(Kind kind, int col) {
    // The tables are built once, on the first call, with an empty switch set, and are indexed by
    // int(kind). So Kind's values must be 0, 1 and 2 in the order Quotation, Contract, Hold.
    static const QList<Column> tables[] = {Columns(Kind::Quotation, {}), Columns(Kind::Contract, {}),
                                           Columns(Kind::Hold, {})};
    for (const Column& column : tables[int(kind)])
        if (column.index == col)
            return column;
    // A column missing from the table gets a default-constructed Column, with default role, keys
    // and Enter step.
    return {};
}

bool wholesale(const PaperEntryForm& form) {
    return WholesalePriced(form.eoBizType_ID->text(), form.eoBizType_Name->Text());
}

// The column where a line's entry starts: the name in the concise
// interface, the scanned code with a scanner, else the goods id.
int entryColumn(const PaperEntryForm& form) {
    if (form.concise())
        return form.col(Role::Material_Name);
    return form.col(switchOn(TSysPara.ScanBar) ? Role::Bar_No : Role::Material_ID);
}

// The column, or the next shown one that takes the cursor; the next line
// past the last.
void goToColumn(PaperEntryForm& form, int target) {
    grid::StringGrid* g = form.StringGrid1;
    for (int c = target; c > 0 && c < g->colCount(); ++c)
        if (g->colWidth(c) > 0 && g->moveCurrent(c, g->row()))
            return;
    form.GoToNextRow();
}

// The cells are read in PaperLine's field order: name, quantity, reference price, discount, unit
// price, amount and fit price.
PaperLine lineAt(const PaperEntryForm& form, int row) {
    return {form.cell(Role::Material_Name, row), form.cell(Role::Num, row),
            form.cell(Role::Retail_Price, row),  form.cell(Role::Out_Agio, row),
            form.cell(Role::UnitPrice, row),     form.cell(Role::Amt, row),
            form.cell(Role::FitPrice, row)};
}

// A line typed by name alone, before its goods have an id, still counts as holding goods.
bool rowHasGoods(const PaperEntryForm& form, int row) {
    return !form.cell(Role::Material_ID, row).trimmed().isEmpty() ||
           !form.cell(Role::Material_Name, row).trimmed().isEmpty();
}

// A non-blank List_No marks a line that came from the stored document.
bool lineSaved(const PaperEntryForm& form, int row) {
    return !form.cell(Role::List_No, row).trimmed().isEmpty();
}

void fillStock(PaperEntryForm& form, int row) {
    form.setCell(Role::Stock_Num, row,
                 TDBVar::GetStockNum(form.cell(Role::Material_ID, row), form.LineStoreId()));
}

// A goods record found by a scan or a typed name: id, name, unit,
// model, colour, origin, retail and wholesale price.
void fillFoundGoods(PaperEntryForm& form, int row, const QStringList& goods, const QString& defNum) {
    // Goods fields 0 to 5 fill these six roles in order; QStringList::value gives an empty string
    // past the end, so a short record blanks the remaining cells.
    const Role targets[] = {Role::Material_ID,      Role::Material_Name, Role::MaterialUnit_Name,
                            Role::Material_Pattern, Role::Color_Name,    Role::Create_Addr};
    for (int i = 0; i < 6; ++i)
        form.setCell(targets[i], row, goods.value(i));
    // The default quantity comes from the caller: field 8 of the name query, or the defaults query
    // for a scan.
    form.setCell(Role::Num, row,
                 LineQuantity(form.cell(Role::Num, row), defNum, switchOn(TSysPara.HideDefOutNum), true));
    // Field 6 is the retail price and field 7 the wholesale price; ReferencePrice chooses between
    // them by the header's business type.
    form.setCell(Role::Retail_Price, row, ReferencePrice(wholesale(form), goods.value(6), goods.value(7)));
}

void searchGoodsByName(PaperEntryForm& form) {
    const int row = form.StringGrid1->row();
    const QStringList goods =
        TMVars::QueryRow(BuildGoodsByNameSql(form.cell(Role::Material_Name, row).trimmed()));
    // A blank name in field 1 means nothing matched, and the line keeps what was typed.
    if (goods.value(1).trimmed().isEmpty())
        return;
    fillFoundGoods(form, row, goods, goods.value(8));
    form.DefaultRowDiscount(row);
    // ApplyRowDiscount works on the cursor's row, which is this same row here.
    form.ApplyRowDiscount();
}

void handleEnter(PaperEntryForm& form) {
    grid::StringGrid* g = form.StringGrid1;
    const int c = g->col();
    const int row = g->row();
    const Column column = columnAt(form.paperKind().kind, c);
    EnterInput in;
    in.role = column.role;
    in.step = column.enter;
    in.text = g->cell(c, row).trimmed();
    in.referencePrice = form.cell(Role::Retail_Price, row);
    in.cacuAgio = switchOn(TSysPara.CacuAgio);
    in.colourShown = form.columnShown(Role::Color_Name);
    in.selfNoOnScan = switchOn(TSysPara.SelfNoOnScan);
    // The date check runs only for Date-step columns with text; the completed date is written back
    // before the move is chosen.
    if (column.enter == EnterStep::Date && !in.text.isEmpty()) {
        // A date that cannot be completed keeps the cursor until mended.
        QString date = in.text;
        if (!TMVars::CompleteDateText(date)) {
            TMVars::ShowError(TMVars::DateErrorText);
            return;
        }
        g->setCell(c, row, date);
    }
    const EnterMove move = EnterMoveFor(in);
    switch (move.action) {
    case EnterMove::Stay:
        return;
    case EnterMove::NextColumn:
        goToColumn(form, c + 1);
        return;
    case EnterMove::Column:
        goToColumn(form, form.col(move.to));
        return;
    case EnterMove::NextLine:
        form.GoToNextRow();
        return;
    case EnterMove::Scan:
        form.LookupScannedCode();
        return;
    case EnterMove::Pick:
        form.PickGoodsForRow();
        return;
    // The cursor moves one column right whether or not the name found goods.
    case EnterMove::NameSearch:
        searchGoodsByName(form);
        goToColumn(form, c + 1);
        return;
    }
}

QString goodsName(const PaperEntryForm& form) {
    return form.cell(Role::Material_Name, form.StringGrid1->row()).trimmed();
}

QString goodsId(const PaperEntryForm& form) {
    return form.cell(Role::Material_ID, form.StringGrid1->row()).trimmed();
}

} // namespace

// ---- goods of a line

void PaperEntryForm::PickGoodsForRow() {
    grid::StringGrid* g = StringGrid1;
    const Role role = RoleOf(kind_, g->col());
    const Role goodsCells[] = {Role::Material_ID,       Role::Material_Name, Role::Material_Pattern,
                               Role::MaterialUnit_Name, Role::Color_Name,    Role::Create_Addr};
    // Only the six goods cells open the picker; a quantity or price cell ignores double-click.
    if (std::find(std::begin(goodsCells), std::end(goodsCells), role) == std::end(goodsCells))
        return;
    const int row = g->row();
    // A stored line keeps its goods; only its quantity and prices change.
    if (EditMode == QLatin1Char('E') && lineSaved(*this, row))
        return;
    // The picker is seeded with the name in the concise interface and with the id otherwise.
    TDBVar::PickGoods(cell(concise() ? Role::Material_Name : Role::Material_ID, row), GoodsPickWhere(),
                      GoodsPickMode());
    FillRowFromPicker();
    // A blank id after the fill means the picker returned nothing, and the line stays as it was.
    const QString id = cell(Role::Material_ID, row).trimmed();
    if (id.isEmpty())
        return;
    // Quantity is forced to 1 only when the defaults left it blank.
    if (cell(Role::Num, row).trimmed().isEmpty())
        setCell(Role::Num, row, QStringLiteral("1"));
    // A service item sends the cursor to ColumnAfterPick's column instead of the quantity cell
    // that FillRowFromPicker chose.
    if (IsServiceItem(id))
        goToColumn(*this, col(ColumnAfterPick(id)));
    DefaultRowDiscount(row);
    CacuLines();
    btnOK->setEnabled(true);
    btnAgio->setEnabled(true);
}

void PaperEntryForm::FillRowFromPicker() {
    // Picker fields read here: 0 id, 1 name, 2 unit, 4 model, 5 colour, 6 origin and 9 bar code.
    // An empty field 0 leaves the row untouched.
    const QString* cr = TCodeResult.crFields;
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
    fillStock(*this, row);
    // The defaults row holds the retail price in field 0, the wholesale price in field 1 and the
    // default quantity in field 2.
    const QStringList defaults = TMVars::QueryRow(BuildGoodsDefaultsSql(cr[0]));
    setCell(Role::Num, row,
            LineQuantity(cell(Role::Num, row), defaults.value(2), switchOn(TSysPara.HideDefOutNum), true));
    setCell(Role::Retail_Price, row, ReferencePrice(wholesale(*this), defaults.value(0), defaults.value(1)));
    ApplyRowDiscount();
    StringGrid1->moveCurrent(col(Role::Num), row);
}

void PaperEntryForm::LookupScannedCode() {
    grid::StringGrid* g = StringGrid1;
    const int row = g->row();
    const QString code = cell(Role::Bar_No, row).trimmed();
    // The lookup needs the scanner switch on and a non-blank code; otherwise the line is left as
    // is.
    if (!switchOn(TSysPara.ScanBar) || code.isEmpty())
        return;
    const QStringList goods = TMVars::QueryRow(BuildGoodsByCodeSql(code, switchOn(TSysPara.SelfNoOnScan)));
    // A blank id in field 0 means the code matched no goods.
    if (goods.value(0).trimmed().isEmpty())
        return;
    const QString defNum = TMVars::QueryRow(BuildGoodsDefaultsSql(goods.value(0))).value(2);
    fillFoundGoods(*this, row, goods, defNum);
    fillStock(*this, row);
    DefaultRowDiscount(row);
    ApplyRowDiscount();
    // Scanning on the last row appends a row and renumbers, so the cursor can drop to the next
    // line's bar-code cell ready for the next scan.
    if (row == g->rowCount() - 1) {
        g->setRowCount(g->rowCount() + 1);
        TMVars::NumberGridRows(g);
    }
    g->moveCurrent(col(Role::Bar_No), row + 1);
    btnOK->setEnabled(true);
}

void PaperEntryForm::FillRowFromCategoryPick(int row, const ::SelectedGoods& goods) {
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
    fillStock(*this, row);
    // This path passes false as LineQuantity's last argument, where the picker and scan paths pass
    // true.
    setCell(
        Role::Num, row,
        LineQuantity(cell(Role::Num, row), goods.value("Def_Num"), switchOn(TSysPara.HideDefOutNum), false));
    setCell(Role::Retail_Price, row,
            ReferencePrice(wholesale(*this), goods.value("Retail_Price"), goods.value("Job_Price")));
}

void PaperEntryForm::NSelByTypeClick() {
    grid::StringGrid* g = StringGrid1;
    int mode = -1; // cancelled
    QList<SelectedGoods> chosen;
    {
        // The picker sits in its own block, so it is destroyed before the rows are filled; only
        // its return mode and chosen goods are kept.
        TSelByType_F picker(this);
        picker.setWindowTitle(NSelByType->text());
        picker.BigTypeWhere = CategoryPickWhere();
        picker.showModal();
        mode = picker.ReturnMode;
        chosen = picker.ChosenGoods();
    }
    // The wait cursor is restored by the destructor on every exit from the loop below.
    struct Hourglass {
        Hourglass() { ui::showWaitCursor(); }
        ~Hourglass() { ui::restoreCursor(); }
    } hourglass;
    // The goods come last first; each goes above the one before, so they
    // land in the order they were listed.
    for (const SelectedGoods& goods : chosen) {
        // An occupied current row gets a blank row inserted before it. An empty one is filled in
        // place, and in any return mode other than 1 a row is also appended.
        if (rowHasGoods(*this, g->row()))
            TMVars::InsertGridRowBefore(g);
        else if (mode != 1)
            g->setRowCount(g->rowCount() + 1);
        const int row = g->row();
        FillRowFromCategoryPick(row, goods);
        DefaultRowDiscount(row);
        ApplyRowDiscount();
    }
    // The cursor goes to the quantity cell only when the current line ended up with a name.
    if (!goodsName(*this).isEmpty())
        g->moveCurrent(col(Role::Num), g->row());
    TMVars::NumberGridRows(g);
    CacuLines();
    btnOK->setEnabled(true);
}

void PaperEntryForm::GoToNextRow() {
    grid::StringGrid* g = StringGrid1;
    // A new row is appended only when the cursor is on the last one.
    if (g->row() == g->rowCount() - 1)
        g->setRowCount(g->rowCount() + 1);
    const int row = g->row() + 1;
    TMVars::NumberGridRows(g);
    // A stored line refuses its id in modify mode: the next cell that takes
    // the cursor on that line.
    for (int c = entryColumn(*this); c > 0 && c < g->colCount(); ++c)
        if (g->colWidth(c) > 0 && g->moveCurrent(c, row))
            return;
}

// ---- discounts and prices

void PaperEntryForm::DefaultRowDiscount(int row) {
    // The discount cell is overwritten only when DefaultDiscount returns a value, judged from the
    // name, the line's own discount and the header's total discount.
    if (const std::optional<QString> discount = DefaultDiscount(
            cell(Role::Material_Name, row), cell(Role::Out_Agio, row), eTotalOut_Agio->text()))
        setCell(Role::Out_Agio, row, *discount);
}

void PaperEntryForm::ApplyRowDiscount() {
    if (!switchOn(TSysPara.CacuAgio))
        return;
    // Only the cursor's row is priced, so callers must have the cursor on the line they just
    // filled.
    const int row = StringGrid1->row();
    DefaultRowDiscount(row);
    setCell(Role::UnitPrice, row,
            UnitPriceFromDiscount(cell(Role::Retail_Price, row), cell(Role::Out_Agio, row)));
}

void PaperEntryForm::ApplyTotalDiscount() {
    const TotalDiscountVerdict verdict = CheckTotalDiscount(eTotalOut_Agio->text(), TSysPara.DiscountWord);
    switch (verdict.kind) {
    case TotalDiscountVerdict::Blank:
        return;
    case TotalDiscountVerdict::Refused:
        TMVars::ShowWarning(verdict.message);
        eTotalOut_Agio->setFocus();
        return;
    case TotalDiscountVerdict::Ask:
        break;
    }
    // Any answer other than 6 leaves every line as it was.
    if (TMVars::AskWarningYesNo(verdict.message) != 6)
        return;
    // The loop starts at row 1, skipping the caption row, and only named lines take the header
    // discount.
    for (int row = 1; row < StringGrid1->rowCount(); ++row)
        if (!cell(Role::Material_Name, row).trimmed().isEmpty())
            setCell(Role::Out_Agio, row, verdict.value);
    CacuLines();
}

void PaperEntryForm::RepriceForBusinessType(const QString& newBizTypeId) {
    grid::StringGrid* g = StringGrid1;
    QList<PaperLine> lines;
    for (int row = 1; row < g->rowCount(); ++row)
        lines << lineAt(*this, row);
    // NeedsRepricing sees every line first; when it declines, nothing is asked or queried.
    if (!NeedsRepricing(lines))
        return;
    const QString name = TMVars::QueryScalarText(BuildBizTypeNameSql(newBizTypeId.trimmed()));
    const bool toWholesale = WholesalePriced(newBizTypeId, name);
    // The question quotes the price column's caption from row 0 of the grid.
    if (TMVars::AskWarningYesNo(RepriceQuestion(g->cell(col(Role::Retail_Price), 0), toWholesale)) != 6)
        return;
    const QString column = PriceColumn(toWholesale);
    for (int row = 1; row < g->rowCount(); ++row) {
        const QString id = cell(Role::Material_ID, row).trimmed();
        // A line typed by name whose goods are not made yet has no catalogue
        // price to take: it keeps its own.
        if (cell(Role::Material_Name, row).trimmed().isEmpty() || id.isEmpty())
            continue;
        setCell(Role::Retail_Price, row,
                TMVars::FormatAmount(TMVars::QueryScalarText(BuildReferencePriceSql(column, id))));
    }
    CacuLines();
}

// Returns false when a quantity is bad. In that case only the lines before the bad one are written
// back, and the totals and LinesComputed are skipped.
bool PaperEntryForm::CacuLines() {
    grid::StringGrid* g = StringGrid1;
    btnLoc->setEnabled(true);
    QList<PaperLine> lines;
    for (int row = 1; row < g->rowCount(); ++row)
        lines << lineAt(*this, row);
    const bool fitShown = switchOn(TSysPara.CacuFitPrice);
    const CacuResult result = salesdoc::CacuLines(lines, switchOn(TSysPara.CacuAgio), fitShown);
    const int written = result.badQuantityRow ? *result.badQuantityRow : int(result.lines.size());
    for (int i = 0; i < written; ++i) {
        const PaperLine& line = result.lines.at(i);
        if (line.name.trimmed().isEmpty())
            continue;
        // Result line i belongs to grid row i + 1, because row 0 holds the captions.
        const int row = i + 1;
        setCell(Role::Out_Agio, row, line.discount);
        setCell(Role::UnitPrice, row, line.unitPrice);
        setCell(Role::Amt, row, line.amount);
        if (fitShown)
            setCell(Role::FitPrice, row, line.fitPrice);
    }
    if (!result.totals) {
        // The totals stand as they were until the quantity is mended.
        TMVars::ShowWarning(QStringLiteral("数量录入错误！"));
        return false;
    }
    eNumSum->setText(result.totals->numSum);
    eSum_Amt->setText(result.totals->sumAmt);
    if (fitShown)
        eFitPrice->setText(result.totals->fitPrice);
    // Only a full computation updates the line count and calls LinesComputed.
    lSelID->setText("共计：" + QString::number(result.totals->lines) + " 行");
    LinesComputed();
    return true;
}

// ---- grid events

void PaperEntryForm::StringGrid1Enter() {
    for (QWidget* w : std::initializer_list<QWidget*>{btnLoc, btnHisPrice, btnInsert, btnDelete})
        if (w)
            w->setEnabled(true);
}

void PaperEntryForm::StringGrid1DblClick() {
    PickGoodsForRow();
}

void PaperEntryForm::StringGrid1KeyPress(QChar& key) {
    grid::StringGrid* g = StringGrid1;
    const int c = g->col();
    const int row = g->row();
    // While the editor is open, the key is judged against the editor's text, not the committed
    // cell.
    const QString text = g->editorMode() ? g->editor()->text() : g->cell(c, row);
    // A column counts as open to typing only if it is past the fixed column 0 and has a width
    // above zero.
    if (RejectGridKey(columnAt(kind_, c).keys, c > 0 && g->colWidth(c) > 0, key, text,
                      !cell(Role::Material_Name, row).trimmed().isEmpty())) {
        // Setting the key to a null QChar swallows it before the grid sees it.
        key = QChar();
        return;
    }
    // Keys that pass go to HandleGridEnter, which is handed handleEnter and GoToNextRow as its two
    // callbacks.
    TMVars::HandleGridEnter(
        key, [this] { handleEnter(*this); }, [this] { GoToNextRow(); });
}

void PaperEntryForm::StringGrid1KeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    const bool alt = modifiers & Qt::AltModifier;
    // The grid closes its editor on Escape before any typed key is seen.
    if (key == Qt::Key_Escape) {
        // Keys set to 0 here are consumed, so the grid does not act on them as well.
        key = 0;
        eDate->setFocus();
    } else if (alt && key == Qt::Key_Delete) {
        key = 0;
        btnDeleteClick();
    } else if (alt && key == Qt::Key_Insert) {
        key = 0;
        // Alt+Insert opens the insert menu just below the insert button, and only while that
        // button is usable.
        if (usable(btnInsert))
            SMPopupMenuBtn->popup(btnInsert->mapToGlobal(QPoint(0, btnInsert->height())));
    } else if (key == Qt::Key_F2) {
        const Role role = RoleOf(kind_, StringGrid1->col());
        // F2 opens the picker only in the id and name columns; elsewhere it passes through.
        if (role == Role::Material_ID || role == Role::Material_Name) {
            key = 0;
            PickGoodsForRow();
        }
    }
}

void PaperEntryForm::StringGrid1KeyUp(int key) {
    grid::StringGrid* g = StringGrid1;
    const int bar = col(Role::Bar_No);
    // LineClearingFor chooses which column's emptiness clears the row, and how, from the
    // interface, the column and the key.
    const LineClearing clearing = LineClearingFor(concise(), g->col() == bar, key);
    TMVars::ClearRowWithoutCode(g, col(clearing.role), clearing.mode);
    // A browsed document offers no save, not even to F5.
    if (EditMode != QLatin1Char('0')) {
        btnOK->setEnabled(true);
        btnAgio->setEnabled(true);
    }
    DefaultRowDiscount(g->row());
    // An own number is looked up at every key.
    if (g->col() == bar && switchOn(TSysPara.SelfNoOnScan) &&
        !cell(Role::Bar_No, g->row()).trimmed().isEmpty())
        LookupScannedCode();
    // The lines are recomputed on every key release, so a bad quantity warns as soon as it is
    // typed.
    CacuLines();
}

void PaperEntryForm::StringGrid1SelectCell(int c, int row, bool& canSelect) {
    CursorState state;
    state.caption = windowTitle();
    state.concise = concise();
    state.editMode = EditMode;
    state.lineSaved = lineSaved(*this, row);
    state.cacuAgio = switchOn(TSysPara.CacuAgio);
    // canSelect is only ever turned off here, never on.
    if (!CellAcceptsCursor(RoleOf(kind_, c), state))
        canSelect = false;
}

void PaperEntryForm::StringGrid1MouseUp() {
    if (!switchOn(TSysPara.ScanBar))
        StringGrid1->setColWidth(col(Role::Bar_No), -1);
}

void PaperEntryForm::StringGrid1DrawCell(QPainter& painter, int c, int row, const QRect& rect, bool fixed,
                                         bool current) {
    const QPalette& colours = StringGrid1->palette();
    // A data cell is anything past the fixed column 0 and caption row 0.
    const bool data = !fixed && c > 0 && row > 0;
    if (current && data) {
        painter.setBrush(colours.highlight());
        painter.setPen(colours.highlightedText().color());
    } else {
        // Data cells that are not current are painted grey, fixed cells take the palette's button
        // colour, and the text colour depends on the kind, the column and the discount switch.
        painter.setBrush(data ? QBrush(TMVars::state().GreyCellColor) : colours.button());
        painter.setPen(CellColour(kind_, c, switchOn(TSysPara.CacuAgio)));
    }
    TMVars::DrawGridCellAligned(painter, StringGrid1, c, row, rect, CellAlignment(kind_, c, row));
}

// ---- rows

void PaperEntryForm::PopupMenu1Popup() {
    const std::pair<QAction*, QPushButton*> mirrored[] = {
        {NLoc, btnLoc}, {NInsert->menuAction(), btnInsert}, {NDelete, btnDelete}};
    // Each menu action copies its button's visibility and enabled state at the moment the menu
    // opens.
    for (const auto& [action, button] : mirrored) {
        action->setVisible(!button->isHidden());
        action->setEnabled(button->isEnabled());
    }
    NSelByType->setVisible(!btnInsert->isHidden());
    // The category pick follows the picker's rule: in edit mode a stored line cannot take new
    // goods.
    NSelByType->setEnabled(EditMode != QLatin1Char('E') || !lineSaved(*this, StringGrid1->row()));
}

void PaperEntryForm::btnDeleteClick() {
    // The usable check matters because Alt+Delete reaches this method without the button being
    // pressed.
    if (!usable(btnDelete))
        return;
    if (EditMode == QLatin1Char('E') && lineSaved(*this, StringGrid1->row())) {
        TMVars::ShowWarning(QStringLiteral("已保存过，不能删除！（如需删除，可将其数量改为0）"));
        return;
    }
    TMVars::ConfirmDeleteGridRow(StringGrid1);
    CacuLines();
}

void PaperEntryForm::btnLocClick() {
    // The picker opens unseeded in mode 'M'; the chosen id is then located in the goods-id column.
    TDBVar::PickGoods(QString(), QString(), 'M');
    const QString code = TCodeResult.crFields[0];
    if (!code.isEmpty())
        TMVars::LocateGridRow(code, StringGrid1, col(Role::Material_ID));
}

void PaperEntryForm::btnHisPriceClick() {
    const int row = StringGrid1->row();
    TDBVar::ShowGoodsSalePriceHistory(eClient_ID2->text().trimmed(), goodsId(*this), goodsName(*this),
                                      cell(Role::Material_Pattern, row).trimmed());
    QString* cr = TCodeResult.crFields;
    // The history's picked price is applied only when field 6 is filled and the operator has P2.
    // Field 6 holds the reference price, 7 the discount and 8 the unit price.
    if (cr[6].isEmpty() || !TsOperator.P2)
        return;
    setCell(Role::Retail_Price, row, cr[6]);
    setCell(Role::Out_Agio, row, cr[7]);
    setCell(Role::UnitPrice, row, cr[8]);
    // Clearing field 6 stops the same pick from being applied again by a later call that returns
    // nothing.
    cr[6].clear();
    CacuLines();
}

void PaperEntryForm::NInsertBeforeClick() {
    if (usable(btnInsert))
        TMVars::InsertGridRowBefore(StringGrid1);
}

void PaperEntryForm::NInsertAfterClick() {
    if (usable(btnInsert))
        TMVars::InsertGridRowAfter(StringGrid1);
}

// ---- history popups of the current line's goods

void PaperEntryForm::NRemainNumClick() {
    // The stock popup receives the name and the model joined with no separator.
    TDBVar::ShowGoodsStockOnHand(
        goodsId(*this), goodsName(*this) + cell(Role::Material_Pattern, StringGrid1->row()).trimmed());
}

void PaperEntryForm::NOutPriceHisClick() {
    TDBVar::ShowGoodsQuoteHistory(goodsId(*this), goodsName(*this));
}

void PaperEntryForm::NInOutHisClick() {
    TDBVar::ShowItemInOutHistory(goodsId(*this), goodsName(*this), QString());
}

void PaperEntryForm::NInHisClick() {
    // Both stock-movement popups are scoped to the line's store.
    TDBVar::ShowGoodsStockInHistory(goodsId(*this), goodsName(*this), LineStoreId());
}

void PaperEntryForm::NOutHisClick() {
    TDBVar::ShowGoodsStockOutHistory(goodsId(*this), goodsName(*this), LineStoreId());
}

} // namespace salesdoc
