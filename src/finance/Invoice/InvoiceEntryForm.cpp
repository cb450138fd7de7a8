/*
 * Lists and edits the invoice entries booked against one saved goods line, for the sales or the
 * purchase side given by the InvoiceSide the window holds. OpenInvoiceEntry parses the line
 * number, builds the window for the side and calls OpenLine. OpenLine reads the line's header and
 * its stored entries into the grid and decides whether the window may edit. Key, mouse and focus
 * handlers then drive entry cell by cell, and CacuInvoiceSum recomputes each row's amount, the
 * uncovered value and the footer totals. On save, CheckInvoiceRows validates and normalises the
 * rows, and the line key, quantity, loaded entries and grid rows go into a bill save request built
 * in InvoiceSql.
 */
#include "finance/Invoice/InvoiceEntryForm.h"

#include "core/controls/DateCompletion.h"
#include "core/controls/FormControls.h"
#include "core/grids/GridFit.h"
#include "core/grids/GridRows.h"
#include "core/ports/Bindings.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/services/InvoiceServices.h"
#include "core/services/LaterServices.h"
#include "core/sql/SqlExec.h"
#include "core/text/DateHelpers.h"
#include "core/text/DisplayFormats.h"
#include "core/text/KeyFilters.h"
#include "core/text/Money.h"
#include "documents/BillEntry/BillEntryForm.h"
#include "platform/db/Dataset.h"
#include "platform/grid/GridColours.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/HandlerGuard.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <memory>

using namespace finance::InvoiceCol;
using TMVars::Money;

namespace {

// Every header and footer value label is made here, so all of them share the 80-pixel minimum
// width and carry the object name they are looked up by.
QLabel* valueLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setMinimumWidth(80);
    return label;
}

// The side's object names of the header labels, as the callers' scripts and
// the tests know them.
struct HeaderNames {
    const char *title, *bill, *quantity, *price, *amount, *line;
};

// The choice rests on side.sales alone, so any side that is not sales gets the purchase names.
HeaderNames headerNames(const finance::InvoiceSide& side) {
    if (side.sales)
        return {"loBillType_Name", "eOutBase_No", "ePerOut_Num",
                "eOut_UnitPrice",  "eCurOut_Amt", "eOrder_ID"};
    return {"liBillType_Name", "eInWare_No", "eIn_Num", "eUnit_Price", "eIn_Amt", "eList_No"};
}

// Worked case: quantity "2.5" at price "4" gives the product 10, formatted as an amount.
QString amountOf(const QString& quantity, const QString& price) {
    return TMVars::FormatAmount(Money::product(quantity, price).toSqlText());
}

} // namespace

// The side is kept by reference, not copied, so the InvoiceSide passed in must outlive the window;
// the static sides from SalesInvoiceSide and PurchaseInvoiceSide do. The whole layout is built
// before InitFormControls and InitInvoiceGrid run.
InvoiceEntryForm::InvoiceEntryForm(const finance::InvoiceSide& side, const QString& name, QWidget* parent)
    : ui::Form(parent), side_(side) {
    setObjectName(name);
    const HeaderNames names = headerNames(side);

    lTitle = new QLabel(side.defaultTitle, this);
    lTitle->setObjectName(names.title);
    lTitle->setAlignment(Qt::AlignCenter);

    auto* header = new QGridLayout;
    // Puts a caption in grid column col*2 and its value beside it in col*2+1, so header column 3
    // fills grid columns 6 and 7 of its row.
    const auto place = [this, header](QLabel*& caption, QLabel*& value, const QString& text, const char* name,
                                      int row, int col) {
        caption = new QLabel(text, this);
        value = valueLabel(this, name);
        header->addWidget(caption, row, col * 2);
        header->addWidget(value, row, col * 2 + 1);
    };
    QLabel *goodsCaption, *nameCaption, *patternCaption, *priceCaption, *amountCaption;
    place(lBillNo, eBillNo, side.billCaption, names.bill, 0, 0);
    place(goodsCaption, eMaterial_ID, "商品编号：", "eMaterial_ID", 0, 1);
    place(nameCaption, eMaterial_Name, "商品名称：", "eMaterial_Name", 0, 2);
    place(patternCaption, eMaterial_Pattern, "规格型号：", "eMaterial_Pattern", 0, 3);
    place(lQuantity, eQuantity, side.quantityCaption, names.quantity, 1, 0);
    place(priceCaption, ePrice, side.priceCaption, names.price, 1, 1);
    place(amountCaption, eAmount, side.amountCaption, names.amount, 1, 2);
    // The line number label is created and then hidden, and it is never added to a layout.
    eLineNo = valueLabel(this, names.line);
    eLineNo->hide();
    // This red text stays until OpenLine replaces it with the line's stored state. It spans grid
    // columns 6 and 7 of row 1, next to the amount.
    eInvoiceState = valueLabel(this, "eInvoiceState");
    eInvoiceState->setText("未开票");
    eInvoiceState->setStyleSheet("color: #ff0000;");
    header->addWidget(eInvoiceState, 1, 6, 1, 2);

    StringGrid1 = new grid::StringGrid(this);
    StringGrid1->setObjectName("StringGrid1");

    auto* footer = new QHBoxLayout;
    QLabel *backCaption, *unBackCaption;
    // Footer values start at "0", so the totals read as zero until CacuInvoiceSum fills them.
    const auto sum = [this, footer](QLabel*& caption, QLabel*& value, const QString& text, const char* name) {
        caption = new QLabel(text, this);
        value = valueLabel(this, name);
        value->setText("0");
        footer->addWidget(caption);
        footer->addWidget(value);
    };
    sum(lSumNum, eSumNum, "开票总数：", "eSumNum");
    sum(lSumUnNum, eSumUnNum, "未开票数：", "eSumUnNum");
    // The side's moneyWord builds both money captions, so their texts follow the side.
    sum(backCaption, eSumBack_Amt, side.moneyWord + "总额：", "eSumBack_Amt");
    sum(unBackCaption, eSumUnUnBack_Amt, "未" + side.moneyWord + "总额：", "eSumUnUnBack_Amt");
    footer->addStretch();

    // The insert and delete buttons sit in their own frame, so OpenLine can hide both with one
    // call on a browse-only window.
    pBtn = new QFrame(this);
    pBtn->setObjectName("pBtn");
    auto* rowButtons = new QHBoxLayout(pBtn);
    rowButtons->setContentsMargins(0, 0, 0, 0);
    btnInsert = new QPushButton("插入一行&I", pBtn);
    btnInsert->setObjectName("btnInsert");
    btnDelete = new QPushButton("删除一行&R", pBtn);
    btnDelete->setObjectName("btnDelete");
    rowButtons->addWidget(btnInsert);
    rowButtons->addWidget(btnDelete);
    btnOK = new QPushButton("保存&O", this);
    btnOK->setObjectName("btnOK");
    btnCancel = new QPushButton("取消&C", this);
    btnCancel->setObjectName("btnCancel");
    footer->addWidget(pBtn);
    footer->addWidget(btnOK);
    footer->addWidget(btnCancel);

    // The insert button opens this menu below itself; only its two actions insert a row, before or
    // after the current one.
    SMPopupMenuBtn = new QMenu(this);
    SMPopupMenuBtn->setObjectName("SMPopupMenuBtn");
    NInsertBefore = SMPopupMenuBtn->addAction("前插一行");
    NInsertBefore->setObjectName("NInsertBefore");
    NInsertAfter = SMPopupMenuBtn->addAction("后插一行");
    NInsertAfter->setObjectName("NInsertAfter");

    auto* all = new QVBoxLayout(this);
    all->addWidget(lTitle);
    all->addLayout(header);
    all->addWidget(StringGrid1, 1);
    all->addLayout(footer);

    TMVars::InitFormControls(this);
    // The title stands out over the standard fonts the set-up gives.
    QFont titleFont = lTitle->font();
    titleFont.setPixelSize(20);
    titleFont.setBold(true);
    lTitle->setFont(titleFont);
    InitInvoiceGrid();

    // The double click in eventFilter also goes through ui::guarded. The insert and delete
    // handlers also check the buttons' visibility and enabled state themselves, because the key
    // shortcuts call them directly.
    connect(btnOK, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnOKClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnCancelClick(); }); });
    connect(btnInsert, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnInsertClick(); }); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnDeleteClick(); }); });
    connect(NInsertBefore, &QAction::triggered, this,
            [this] { ui::guarded([this] { NInsertBeforeClick(); }); });
    connect(NInsertAfter, &QAction::triggered, this,
            [this] { ui::guarded([this] { NInsertAfterClick(); }); });
    // The grid taking the focus from another control offers the row buttons
    // and the save again; a message box giving it back does not.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        const auto inGrid = [this](QWidget* w) { return w == StringGrid1 || w == StringGrid1->editor(); };
        // Both ends of the focus change are tested, so moves inside the grid or between the grid
        // and its editor do not count. The old widget must belong to this window.
        if (now && inGrid(now) && old && !inGrid(old) && old->window() == window())
            StringGrid1Enter();
    });
    // Insert and delete start disabled, and only StringGrid1Enter enables them, on an editable
    // window.
    setCancelButton(btnCancel);
    btnInsert->setEnabled(false);
    btnDelete->setEnabled(false);
}

// Starts with six rows, a fixed title row plus five entry rows, and one fixed column; OpenLine
// later resizes the rows to fit what it loads.
void InvoiceEntryForm::InitInvoiceGrid() {
    StringGrid1->setColCount(Count);
    StringGrid1->setRowCount(6);
    StringGrid1->setFixedRows(1);
    StringGrid1->setFixedCols(1);
    StringGrid1->setDefaultRowHeight(21);
    // These four flags start on. For a browse-only window OpenLine turns editing, the always-shown
    // editor and row moving off, but leaves tabs on.
    StringGrid1->editing = StringGrid1->alwaysShowEditor = StringGrid1->tabs = StringGrid1->rowMoving = true;
    // Default drawing is off because OnDrawCell paints every cell itself.
    StringGrid1->defaultDrawing = false;
    const QStringList titles = finance::InvoiceGridTitles(side_, false);
    for (int col = 0; col < Count; ++col)
        StringGrid1->setCell(col, 0, titles[col]);
    StringGrid1->setColWidth(RowNo, 30);
    TMVars::NumberGridRows(StringGrid1);
    TDBVar::FitStringGridColumns(StringGrid1);

    // CacuInvoiceSum fills the amount and uncovered columns, so they can never be selected, and on
    // a window that is not editable no cell can be selected.
    StringGrid1->OnSelectCell = [this](int col, int, bool& canSelect) {
        canSelect = editable_ && col != Amount && col != Uncovered;
    };
    StringGrid1->OnKeyDown = [this](int& key, Qt::KeyboardModifiers modifiers) {
        gridKeyDown(key, modifiers);
    };
    StringGrid1->OnKeyPress = [this](QChar& key) { gridKeyPress(key); };
    // Totals are recomputed on every key release, so the footer follows typing without any commit
    // step.
    StringGrid1->OnKeyUp = [this](int&, Qt::KeyboardModifiers) { CacuInvoiceSum(); };
    // After a row is dragged, the rows are renumbered so the numbers stay in grid order.
    StringGrid1->OnRowMoved = [this](int, int) { TMVars::NumberGridRows(StringGrid1); };
    StringGrid1->OnDrawCell = [this](QPainter& painter, int col, int row, const QRect& rect,
                                     grid::CellState state) {
        QColor text = Qt::black;
        // In data cells, quantity and amount are drawn green and uncovered red; fixed cells and
        // all other columns stay black.
        if (!state.fixed && (col == Quantity || col == Amount))
            text = QColor(0x00, 0x80, 0x00);
        else if (!state.fixed && col == Uncovered)
            text = QColor(0xFF, 0x00, 0x00);
        // The highlight shows only on the current cell of a focused, editable grid. Otherwise
        // every data cell is painted grey.
        const bool current = state.current && state.focused && editable_;
        painter.setBrush(state.fixed ? grid::fixedColour
                         : current   ? palette().highlight().color()
                                     : QColor(0xE8, 0xE8, 0xE8));
        painter.setPen(current ? palette().highlightedText().color() : text);
        // The title row and the row-number column take one alignment code, the three number
        // columns another, and the text columns 0.
        int alignment = 0;
        if (row == 0 || col == RowNo)
            alignment = 2;
        else if (col == Quantity || col == Amount || col == Uncovered)
            alignment = 1;
        TMVars::DrawGridCellAligned(painter, StringGrid1, col, row, rect, alignment);
    };
    // The filter sits on the viewport, where the grid's mouse events arrive, so eventFilter sees
    // the double click.
    StringGrid1->viewport()->installEventFilter(this);
}

bool InvoiceEntryForm::eventFilter(QObject* watched, QEvent* event) {
    // Returning true consumes the double click, so the grid does not handle it as well before
    // PickCellValue runs.
    if (watched == StringGrid1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        ui::guarded([this] { StringGrid1DblClick(); });
        return true;
    }
    return ui::Form::eventFilter(watched, event);
}

QString InvoiceEntryForm::cell(int col, int row) const {
    return StringGrid1->cell(col, row);
}

// Relabels the bill, quantity and total captions for a return line, swaps only the quantity column
// title for its return form, and turns the title blue.
void InvoiceEntryForm::applyReturnCaptions() {
    lBillNo->setText("退货单号：");
    lQuantity->setText("退货数量：");
    lSumNum->setText("退票总数：");
    lSumUnNum->setText("未退票总数：");
    StringGrid1->setCell(Quantity, 0, finance::InvoiceGridTitles(side_, true)[Quantity]);
    lTitle->setStyleSheet("color: #0000ff;");
}

// Order matters here. The header record must be read before the entries, because billType_ decides
// ReturnLine and lineQuantity_ feeds the totals computed once the entries are in.
bool InvoiceEntryForm::OpenLine(const QString& goodsId, qint64 lineNo, const QString& billNo,
                                const QString& unitPrice, bool editable) {
    const QString unit = TDBVar::state().CurComUnit_ID;
    editable_ = editable;
    goodsId_ = goodsId;
    lineNo_ = lineNo;
    billNo_ = billNo;
    unitPrice_ = unitPrice;
    // For an editable sales line, the bill's client is looked up and the client's flag row is
    // read. A "Y" in its second column shows a warning and makes the window browse-only. Purchase
    // lines and browse windows skip both queries.
    if (editable_ && side_.sales) {
        const QString client = TMVars::QueryScalarText(finance::InvoiceBillClientSql(unit, billNo));
        const QStringList bar = TMVars::QueryRow(finance::InvoiceClientBarSql(unit, client));
        if (bar.value(1) == QLatin1String("Y")) {
            TMVars::ShowWarning(finance::InvoiceBarredText(bar.value(0), client));
            editable_ = false;
        }
    }
    eBillNo->setText(billNo);
    eMaterial_ID->setText(goodsId);
    eLineNo->setText(QString::number(lineNo));
    ePrice->setText(unitPrice);

    const finance::InvoiceLineKey key{&side_, unit, lineNo, billNo};
    db::Dataset line(TMVars::state().Connection);
    // When the line has no record, billType_ keeps its default, lineQuantity_ keeps what it held
    // (empty on a new window) and the title keeps the side's default.
    if (TMVars::OpenQuery(line, finance::InvoiceLineSql(key)) && line.recordCount() > 0) {
        line.first();
        billType_ = line.text(1).trimmed();
        // A blank kind counts as "1", which is neither side's return kind ("4" sales, "2"
        // purchase), so such a line is never a return line.
        if (billType_.isEmpty())
            billType_ = "1";
        if (ReturnLine())
            applyReturnCaptions();
        eInvoiceState->setText(line.text(0).trimmed().isEmpty() ? QStringLiteral("未开票") : line.text(0));
        lTitle->setText(line.text(2).trimmed() + "开票");
        eMaterial_Name->setText(line.text(3));
        eMaterial_Pattern->setText(line.text(4));
        // The double goes through Money, so lineQuantity_ holds the same SQL text form that the
        // grid quantities and the save use.
        lineQuantity_ = Money::fromDouble(line.value(5).toDouble()).toSqlText();
    }
    eQuantity->setText(TMVars::FormatQuantity(lineQuantity_));
    eAmount->setText(amountOf(lineQuantity_, unitPrice_));

    db::Dataset entries(TMVars::state().Connection);
    // If the entries query fails or is not open, the method returns false before the grid is
    // touched, though the header labels are already filled.
    if (!TMVars::OpenQuery(entries, finance::InvoiceEntriesSql(key)) || !entries.isOpen())
        return false;
    const int n = entries.recordCount();
    loaded_.clear();
    if (n > 0) {
        // Rows are the title row, n entries and one blank row for typing the next entry. For
        // example, 3 stored entries give 5 rows, with the entries in rows 1 to 3.
        StringGrid1->setRowCount(n + 2);
        int row = 1;
        // Entries arrive in RowNo order and fill grid rows from 1. Only RowNo and the stored
        // quantity of each are kept in loaded_, so the save can tell whether they changed.
        for (entries.first(); !entries.eof(); entries.next(), ++row) {
            const QDate date = entries.value(0).toDate();
            const QString quantity = Money::fromDouble(entries.value(1).toDouble()).toSqlText();
            // An invalid or null date shows as an empty cell, and the totals and checks then skip
            // that row as undated.
            StringGrid1->setCell(Date, row, date.isValid() ? TMVars::DateToText(date) : QString());
            StringGrid1->setCell(Quantity, row, TMVars::FormatQuantityKeepZero(quantity));
            StringGrid1->setCell(InvoiceNo, row, entries.text(2));
            StringGrid1->setCell(Invoicer, row, entries.text(3));
            StringGrid1->setCell(BackDates, row, entries.text(4));
            StringGrid1->setCell(Kind, row, entries.text(5));
            StringGrid1->setCell(Remark, row, entries.text(6));
            loaded_ << finance::LoadedInvoiceEntry{entries.value(7).toInt(), quantity};
        }
        TMVars::NumberGridRows(StringGrid1);
    }
    if (!editable_) {
        pBtn->hide();
        btnOK->hide();
        btnCancel->setText("返回&C");
        StringGrid1->editing = StringGrid1->alwaysShowEditor = StringGrid1->rowMoving = false;
        // A browse window drops the blank entry row: n entries give n+1 rows, and never fewer than
        // 2.
        StringGrid1->setRowCount(std::max(n + 1, 2));
        // Nothing to pick a row for: the row numbers scroll with the entries.
        StringGrid1->setFixedCols(0);
    }
    // Only when entries were loaded does the cursor go to the last entry's date and are the totals
    // filled; with none, the footer keeps its zeros.
    if (n > 0) {
        StringGrid1->moveCurrent(Date, n);
        CacuInvoiceSum();
    }
    // At least one data row is always kept below the fixed title row.
    if (StringGrid1->rowCount() < 2)
        StringGrid1->setRowCount(2);
    return true;
}

// Alt+Delete and Alt+Insert act as the delete and insert buttons, and F2 opens the picker for the
// current column. Setting key to 0 keeps the grid from handling the key again.
void InvoiceEntryForm::gridKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    if ((modifiers & Qt::AltModifier) && key == Qt::Key_Delete) {
        key = 0;
        btnDeleteClick();
    } else if ((modifiers & Qt::AltModifier) && key == Qt::Key_Insert) {
        key = 0;
        btnInsertClick();
    } else if (key == Qt::Key_F2) {
        key = 0;
        PickCellValue();
    }
}

void InvoiceEntryForm::gridKeyPress(QChar& key) {
    const int col = StringGrid1->col();
    // Keys are swallowed in the row-number column, in hidden columns (negative width) and on a
    // browse-only window; an empty QChar marks a swallowed key.
    if (col == RowNo || StringGrid1->colWidth(col) < 0 || !editable_) {
        key = QChar();
        return;
    }
    // While the editor is open, its text is the one being typed into, not the stored cell.
    const QString text =
        StringGrid1->editorMode() ? StringGrid1->editor()->text() : cell(col, StringGrid1->row());
    if (col == Date) {
        // Date text is capped: at 11 characters or more, only backspace (8) and Enter (13) get
        // through.
        if (TMVars::RejectDateKey(key) || (text.size() >= 11 && key != QChar(8) && key != QChar(13))) {
            key = QChar();
            return;
        }
    } else if (col == Quantity) {
        // A return line accepts a sign, because its quantities are entered negative.
        if (ReturnLine() ? TMVars::RejectSignedNumberKey(key, text) : TMVars::RejectNumberKey(key, text)) {
            key = QChar();
            return;
        }
    }
    // HandleGridEnter decides from the key which of its two actions runs, enterKey or GoToNextRow.
    TMVars::HandleGridEnter(
        key, [this] { enterKey(); }, [this] { GoToNextRow(); });
}

// Date, quantity and invoicer do not move on while empty, and date and invoicer offer a picker
// first. Remark and kind end the row. Every other column moves to the next column whatever it
// holds.
void InvoiceEntryForm::enterKey() {
    const int row = StringGrid1->row();
    switch (StringGrid1->col()) {
    case Date: {
        if (cell(Date, row).trimmed().isEmpty()) {
            pickDate();
            if (cell(StringGrid1->col(), StringGrid1->row()).trimmed().isEmpty())
                return;
        }
        QString date = cell(Date, row).trimmed();
        // The typed date is completed in place by CompleteDateText. If that fails, an error shows
        // and the cursor stays on the date.
        if (!TMVars::CompleteDateText(date)) {
            TMVars::ShowError(TMVars::DateErrorText);
            return;
        }
        StringGrid1->setCell(Date, row, date);
        StringGrid1->moveCurrent(Quantity, row);
        // A return line gets -1 as its starting quantity, in line with the check that return
        // quantities may not be positive.
        if (ReturnLine())
            StringGrid1->setCell(Quantity, row, "-1");
        return;
    }
    case Quantity:
        if (!cell(Quantity, row).trimmed().isEmpty())
            StringGrid1->moveCurrent(InvoiceNo, row);
        return;
    // A filled invoicer jumps straight to Remark instead of to the next column.
    case Invoicer:
        if (cell(Invoicer, row).trimmed().isEmpty())
            pickStaff();
        if (!cell(Invoicer, row).trimmed().isEmpty())
            StringGrid1->moveCurrent(Remark, row);
        return;
    case Remark:
    case Kind:
        GoToNextRow();
        return;
    default:
        StringGrid1->moveCurrent(StringGrid1->col() + 1, row);
    }
}

// On the last row a new row is appended first, so moving on from the bottom always lands on a
// fresh date cell.
void InvoiceEntryForm::GoToNextRow() {
    const int row = StringGrid1->row();
    if (row == StringGrid1->rowCount() - 1)
        StringGrid1->setRowCount(StringGrid1->rowCount() + 1);
    StringGrid1->moveCurrent(Date, row + 1);
    TMVars::NumberGridRows(StringGrid1);
}

void InvoiceEntryForm::pickDate() {
    const int row = StringGrid1->row();
    // An empty result means no date was picked, and nothing changes.
    const QString date = TDBVar::PickDate(cell(Date, row));
    if (date.isEmpty())
        return;
    StringGrid1->setCell(Date, row, date);
    StringGrid1->moveCurrent(Quantity, row);
    if (ReturnLine())
        StringGrid1->setCell(Quantity, row, "-1");
    CacuInvoiceSum();
}

void InvoiceEntryForm::pickStaff() {
    const int row = StringGrid1->row();
    // crFields[0] is cleared first, so a pick that sets nothing can be told apart from a choice;
    // the value written to the cell is crFields[1].
    TCodeResult.crFields[0].clear();
    TDBVar::PickStaff(cell(Invoicer, row), QString());
    if (TCodeResult.crFields[0].isEmpty())
        return;
    StringGrid1->setCell(Invoicer, row, TCodeResult.crFields[1]);
    StringGrid1->moveCurrent(Remark, row);
}

// Only the date and invoicer columns have pickers. The function caption is reset to the window
// title afterwards, whatever column was current.
void InvoiceEntryForm::PickCellValue() {
    if (!editable_)
        return;
    if (StringGrid1->col() == Date)
        pickDate();
    else if (StringGrid1->col() == Invoicer)
        pickStaff();
    TDBVar::SetFunctionCaption(windowTitle());
}

void InvoiceEntryForm::StringGrid1DblClick() {
    PickCellValue();
}

// running adds the quantity of every row, dated or not, while invoiced and invoicedAmount count
// dated rows only. Each dated row's uncovered value is the line quantity minus running, times the
// price. For a line of 10 at price 2 with rows 3 and 4: amounts 6 and 8, uncovered 14 then 6,
// footer 7 invoiced and 3 not.
bool InvoiceEntryForm::CacuInvoiceSum() {
    Money invoiced, running;
    Money invoicedAmount;
    for (int row = 1; row < StringGrid1->rowCount(); ++row) {
        running += Money::fromText(cell(Quantity, row));
        if (cell(Date, row).trimmed().isEmpty())
            continue;
        const auto quantity = Money::parse(cell(Quantity, row));
        // A dated row whose quantity will not parse stops the pass with a warning. Earlier rows
        // are already rewritten, and the footer keeps its old values.
        if (!quantity) {
            TMVars::ShowWarning(finance::InvoiceQuantityErrorText);
            return false;
        }
        const Money amount = Money::product(quantity->toSqlText(), unitPrice_);
        StringGrid1->setCell(Amount, row, TMVars::FormatAmount(amount.toSqlText()));
        StringGrid1->setCell(Uncovered, row,
                             amountOf((Money::fromText(lineQuantity_) - running).toSqlText(), unitPrice_));
        invoiced += *quantity;
        invoicedAmount += amount;
    }
    const Money lineAmount = Money::product(lineQuantity_, unitPrice_);
    eSumNum->setText(TMVars::FormatQuantity(invoiced.toSqlText()));
    eSumUnNum->setText(TMVars::FormatQuantity((Money::fromText(lineQuantity_) - invoiced).toSqlText()));
    eSumBack_Amt->setText(TMVars::FormatAmount(invoicedAmount.toSqlText()));
    eSumUnUnBack_Amt->setText(TMVars::FormatAmount((lineAmount - invoicedAmount).toSqlText()));
    return true;
}

void InvoiceEntryForm::selectCell(int col, int row) {
    StringGrid1->setFocus();
    StringGrid1->moveCurrent(col, row);
}

// Returns true on a fault, which is the reverse of a success flag. The checked rows are written
// back whatever the result, so dates and quantities normalised before a failing row still show in
// the grid.
bool InvoiceEntryForm::CheckInvoiceRows() {
    QList<QStringList> rows = TMVars::GridDataRows(*StringGrid1);
    const auto fault = finance::CheckInvoiceRows(side_, rows, lineQuantity_, ReturnLine());
    // The quantities and dates as they are stored.
    TMVars::WriteChangedGridRows(*StringGrid1, rows);
    if (!fault)
        return false;
    selectCell(fault->col, fault->row);
    // The fault's kind picks the box, and any kind other than Error or Info shows as a warning.
    switch (fault->kind) {
    case ui::BoxKind::Error:
        TMVars::ShowError(fault->text);
        break;
    case ui::BoxKind::Info:
        TMVars::ShowInfo(fault->text);
        break;
    default:
        TMVars::ShowWarning(fault->text);
    }
    return true;
}

// loaded_ is what OpenLine read, so the save can detect stored entries that changed since; the
// entries come from the rows just checked.
finance::InvoiceSave InvoiceEntryForm::saveOfForm(const QList<QStringList>& rows) const {
    finance::InvoiceSave save;
    save.line = {&side_, TDBVar::state().CurComUnit_ID, lineNo_, billNo_};
    save.goodsId = goodsId_;
    save.returnLine = ReturnLine();
    save.quantity = lineQuantity_;
    save.loaded = loaded_;
    save.entries = finance::InvoiceEntriesOf(rows);
    return save;
}

// btnOK stays disabled during the save. After a check fault it is enabled again; after a refused
// save it stays disabled until the grid regains focus and StringGrid1Enter enables it.
void InvoiceEntryForm::btnOKClick() {
    if (!editable_)
        return;
    btnOK->setEnabled(false);
    if (CheckInvoiceRows()) {
        btnOK->setEnabled(true);
        return;
    }
    // The rows are read from the grid again, so the save takes the values CheckInvoiceRows wrote
    // back.
    CacuInvoiceSum();
    const finance::InvoiceSave save = saveOfForm(TMVars::GridDataRows(*StringGrid1));
    const bool saved = TDBVar::SaveBill(finance::BuildInvoiceSaveRequest(save));
    // Progress is hidden whether or not the save succeeded.
    TDBVar::HideProgress();
    if (!saved)
        return;
    // BillSaved tells the opener that something was stored; the window then closes with modal
    // result Ok.
    TDBVar::BillSaved = true;
    setModalResult(ui::mrOk);
    close();
}

void InvoiceEntryForm::btnCancelClick() {
    setModalResult(ui::mrCancel);
    close();
}

// Shortcut callers reach this directly, so a hidden or disabled button is honoured here too. The
// menu opens at the button's lower-left corner.
void InvoiceEntryForm::btnInsertClick() {
    if (!btnInsert->isVisible() || !btnInsert->isEnabled())
        return;
    SMPopupMenuBtn->popup(btnInsert->mapToGlobal(QPoint(0, btnInsert->height())));
}

void InvoiceEntryForm::NInsertBeforeClick() {
    if (btnInsert->isVisible() && btnInsert->isEnabled())
        TMVars::InsertGridRowBefore(StringGrid1);
}

void InvoiceEntryForm::NInsertAfterClick() {
    if (btnInsert->isVisible() && btnInsert->isEnabled())
        TMVars::InsertGridRowAfter(StringGrid1);
}

// Totals are recomputed after the confirmation, whether or not a row was removed.
void InvoiceEntryForm::btnDeleteClick() {
    if (!btnDelete->isVisible() || !btnDelete->isEnabled())
        return;
    TMVars::ConfirmDeleteGridRow(StringGrid1);
    CacuInvoiceSum();
}

// Only an editable window turns the buttons on; a browse window never enables them.
void InvoiceEntryForm::StringGrid1Enter() {
    if (!editable_)
        return;
    btnOK->setEnabled(true);
    btnInsert->setEnabled(true);
    btnDelete->setEnabled(true);
}

// Each subclass only fixes its side and its object name.
TSaleInvoice_F::TSaleInvoice_F(QWidget* parent)
    : InvoiceEntryForm(finance::SalesInvoiceSide(), QStringLiteral("SaleInvoice_F"), parent) {}

TBuyInvoice_F::TBuyInvoice_F(QWidget* parent)
    : InvoiceEntryForm(finance::PurchaseInvoiceSide(), QStringLiteral("BuyInvoice_F"), parent) {}

namespace finance {

void OpenInvoiceEntry(const InvoiceSide& side, const QString& caption, const QString& goodsId,
                      const QString& lineNo, const QString& billNo, const QString& unitPrice, bool editable) {
    // Text that is not a whole number, an empty line number included, stops here with a warning.
    const std::optional<qint64> line = InvoiceLineNumber(lineNo);
    if (!line) {
        TMVars::ShowWarning(QStringLiteral("请选择已保存过的行！"));
        return;
    }
    // The form lives only for this call: unique_ptr deletes it when the modal run returns or
    // OpenLine fails.
    std::unique_ptr<InvoiceEntryForm> form;
    if (side.sales)
        form = std::make_unique<TSaleInvoice_F>();
    else
        form = std::make_unique<TBuyInvoice_F>();
    form->setWindowTitle(caption);
    if (!form->OpenLine(goodsId.trimmed(), *line, billNo.trimmed(), unitPrice.trimmed(), editable))
        return;
    // The window takes the full available width of the primary screen, and its hinted height plus
    // 120 pixels.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        form->resize(screen->availableGeometry().width(), form->sizeHint().height() + 120);
    form->showModal();
}

void BindInvoiceEntries() {
    // Sales requests pass entryAllowed as the editable flag. Purchase requests pass
    // lookUpSupplier, and their line number comes from listNo.
    bindings().salesInvoiceEntry = [](const TDBVar::SalesInvoiceEntryRequest& r) {
        OpenInvoiceEntry(SalesInvoiceSide(), r.caption, r.goodsId, r.lineNo, r.billNo, r.unitPrice,
                         r.entryAllowed);
    };
    bindings().purchaseInvoiceEntry = [](const TDBVar::PurchaseInvoiceEntryRequest& r) {
        OpenInvoiceEntry(PurchaseInvoiceSide(), r.caption, r.goodsId, r.listNo, r.billNo, r.unitPrice,
                         r.lookUpSupplier);
    };
}

} // namespace finance
