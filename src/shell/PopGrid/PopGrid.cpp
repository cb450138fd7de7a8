/*
 * Shows a pick query's result in a string grid inside a modal window and reports whether the user
 * confirmed. ShowPickGrid sets up the columns from field names and captions, opens Query1, fills
 * the grid through fillPickGrid and sizes the window. The global TCodeResult record steers the
 * mode: a leading "*" makes a view-only list. Its fields are cleared for the call and its table
 * emptied on every exit. Right-click actions add a sums line and an Excel export.
 */
#include "shell/PopGrid/PopGrid.h"

#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/grids/ExportFiles.h"
#include "core/grids/StringGridExport.h"
#include "core/ports/Bindings.h"
#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/MVarsState.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "platform/db/Dataset.h"
#include "platform/grid/GridColours.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "shell/PopGrid/PopGridSql.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>

#include <type_traits>

namespace {

// crFields has 27 entries; a caller asking for more fields is a
// programming fault the message names.
constexpr int pickGridMaxFields = int(std::extent_v<decltype(TCodeResultRecord::crFields)>);

// The action is owned by the grid. ActionsContextMenu turns each added action into a right-click
// menu item, and its handler runs through ui::guarded.
QAction* addPickGridCommand(TPopGrid_F* form, const QString& caption, void (TPopGrid_F::*handler)()) {
    auto* action = new QAction(caption, form->StringGrid1);
    QObject::connect(action, &QAction::triggered, form,
                     [form, handler] { ui::guarded([&] { (form->*handler)(); }); });
    form->StringGrid1->addAction(action);
    return action;
}

void fillPickGrid(TPopGrid_F& form, const QStringList& fieldNames, const QStringList& captions,
                  int fieldCount, bool heldColumn) {
    grid::StringGrid& g = *form.StringGrid1;
    db::Dataset& query = *form.Query1;
    const int records = query.recordCount();
    // Row 0 holds the captions and column 0 the row numbers. At least two rows are kept, so the
    // grid has one data row even when the query is empty. For example, 5 records give 6 rows and 0
    // records give 2.
    g.setRowCount(qMax(records + 1, 2));
    int row = 1;
    for (query.first(); !query.eof(); query.next(), ++row) {
        g.setCell(0, row, QString::number(row));
        for (int i = 0; i < fieldCount; ++i) {
            const int field = query.fieldIndex(fieldNames.value(i));
            QString text = query.text(field);
            // The field >= 0 test keeps the type lookup away from names the query lacks. Double
            // columns are reformatted with the amount format for money captions and the quantity
            // format otherwise.
            if (field >= 0 && query.field(field).type.id() == QMetaType::Double)
                text = TMVars::IsMoneyCaption(captions.value(i)) ? TMVars::FormatAmount(query.value(field))
                                                                 : TMVars::FormatQuantity(query.value(field));
            g.setCell(i + 1, row, text);
        }
        if (!heldColumn)
            continue;
        // Column fieldCount is the last field's column, since field i sits in column i+1. Its text
        // goes to heldNum with the row's Material_ID and StorePos_ID, and the result is shown in
        // quantity format.
        if (const auto& heldNum = bindings().heldNum) {
            QString held = g.cell(fieldCount, row);
            heldNum(query.text("Material_ID"), query.text("StorePos_ID"), QString(), QString(), held);
            g.setCell(fieldCount, row, TMVars::FormatQuantity(held));
        } else if (row == 1) {
            logNotInstalled("heldNum");
        }
    }
    form.StatusBar1->showMessage(QStringLiteral("记录数：") + QString::number(records));
}

} // namespace

TPopGrid_F::TPopGrid_F(QWidget* parent) : ui::Form(parent), Query1(std::make_unique<db::Dataset>()) {
    setWindowFlags(Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    resize(480, 360);
    ui::placeInGrid(this, {
                              {"Panel1", ui::make<QWidget>(Panel1), {}, {0, 0, 0, 37}},
                              {"StringGrid1", ui::make<grid::StringGrid>(StringGrid1), {}, {1, 0}},
                              {"pSum", ui::make<QWidget>(pSum), {}, {2, 0, 0, 26}},
                              {"StatusBar1", ui::make<QStatusBar>(StatusBar1), {}, {3, 0}},
                          });
    ui::place(Panel1, {
                          {"lViewSum", ui::make<QLabel>(lViewSum), "点击右键可统计总计数", {8, 10, 160, 16}},
                          {"btnOK", ui::make<TSMBitBtn>(btnOK), "确定&O", {180, 6, 80, 25}},
                          {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "取消&C", {270, 6, 80, 25}},
                      });
    ui::placeInGrid(pSum, {{"eSum", ui::make<QLineEdit>(eSum), {}, {0, 0}}});
    lViewSum->hide();
    pSum->hide();
    eSum->setReadOnly(true);
    StringGrid1->setToolTip(QStringLiteral("点击右键可弹出菜单"));
    StringGrid1->rowSelect = true;
    StringGrid1->defaultDrawing = false;
    StringGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    StringGrid1->OnDrawCell = [this](QPainter& painter, int col, int row, const QRect& rect,
                                     grid::CellState) { StringGrid1DrawCell(painter, col, row, rect); };
    NViewSum = addPickGridCommand(this, QStringLiteral("显示总计数"), &TPopGrid_F::NViewSumClick);
    NViewSum->setVisible(false);
    Excel1 = addPickGridCommand(this, QStringLiteral("导出为Excel文件"), &TPopGrid_F::Excel1Click);
    Excel1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    Excel1->setShortcutContext(Qt::WindowShortcut);
    TMVars::InitFormControls(this);
    setCancelButton(btnCancel);
    connect(btnOK, &QPushButton::clicked, this, &TPopGrid_F::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TPopGrid_F::btnCancelClick);
}

TPopGrid_F::~TPopGrid_F() = default;

// OK on an empty result does nothing, so Confirmed is set only when there are records.
void TPopGrid_F::btnOKClick() {
    if (Query1->recordCount() == 0)
        return;
    Confirmed = true;
    setModalResult(ui::mrOk);
}

void TPopGrid_F::btnCancelClick() {
    setModalResult(ui::mrCancel);
}

void TPopGrid_F::NViewSumClick() {
    TMVars::BusyCursor busy;
    QStringList captions;
    QList<QStringList> cells;
    // Column 0 and the caption row are kept out of the cells. The captions go to PickGridSumLine
    // separately.
    for (int col = 1; col < StringGrid1->colCount(); ++col) {
        captions << StringGrid1->cell(col, 0);
        QStringList column;
        for (int row = 1; row < StringGrid1->rowCount(); ++row)
            column << StringGrid1->cell(col, row);
        cells << column;
    }
    eSum->setText(' ' + shell::PickGridSumLine(captions, cells));
    pSum->show();
}

void TPopGrid_F::Excel1Click() {
    const QString caption = windowTitle();
    // The footer joins the record-count status message with the sums line, if one is shown.
    TMVars::ExportStringGridToExcel(*StringGrid1, caption + "列表(" + TMVars::state().LoginDateText + ")",
                                    caption + "列表", QString(), QString(),
                                    StatusBar1->currentMessage() + ' ' + eSum->text());
}

void TPopGrid_F::StringGrid1DrawCell(QPainter& painter, int col, int row, const QRect& rect) {
    // Row 0 and column 0 get the fixed colour. The current row is highlighted only while the grid
    // has focus. Text colour and alignment come from PickGridCellStyle, keyed on the column's
    // caption.
    const bool fixed = col == 0 || row == 0;
    const bool current = !fixed && row == StringGrid1->row() && StringGrid1->hasFocus();
    painter.fillRect(rect, fixed     ? grid::fixedColour
                           : current ? palette().highlight().color()
                                     : palette().base().color());
    const shell::PickGridCellLook look = shell::PickGridCellStyle(StringGrid1->cell(col, 0), col, row);
    painter.setPen(current ? palette().highlightedText().color() : look.colour);
    painter.drawText(rect.adjusted(2, 0, -2, 0), look.alignment, StringGrid1->cell(col, row));
}

bool ShowPickGrid(const QString& sql, const QStringList& fieldNames, const QStringList& captions,
                  int fieldCount) {
    // A fieldCount larger than crFields can hold is refused with a message before any field is
    // touched.
    if (fieldCount > pickGridMaxFields) {
        TMVars::ShowInfo(QStringLiteral("PopCode字段个数超过了crFields的上界，请修改crFields上界值！"));
        return false;
    }
    // Clearing crTable in a destructor runs on every return below, including the one after the
    // query fails to open.
    struct TableCleared {
        ~TableCleared() { TCodeResult.crTable.clear(); }
    } tableCleared;
    TPopGrid_F form;
    // The "*" marker and the title in crFields[1] must be read before the loop below clears
    // crFields.
    if (TCodeResult.crFields[0] == QLatin1String("*")) {
        form.btnOK->hide();
        form.btnCancel->setText(QStringLiteral("返回&C"));
        form.setWindowTitle(TCodeResult.crFields[1]);
        form.NViewSum->setVisible(true);
        form.lViewSum->show();
    }
    for (int i = 0; i < fieldCount; ++i)
        TCodeResult.crFields[i].clear();

    const QString text = shell::BuildPickGridSql(sql);
    grid::StringGrid& g = *form.StringGrid1;
    g.setColCount(fieldCount + 1);
    g.setColWidth(0, 30);
    QList<int> widths{30};
    for (int i = 0; i < fieldCount; ++i) {
        g.setCell(i + 1, 0, captions.value(i));
        const int width = shell::PickGridColumnWidth(fieldNames.value(i), captions.value(i), fieldCount);
        g.setColWidth(i + 1, width);
        // Zero-width columns are left out of the widths that size the window.
        if (width > 0)
            widths << width;
    }
    if (!TMVars::OpenQuery(*form.Query1, text))
        return false;
    fillPickGrid(form, fieldNames, captions, fieldCount, shell::PickGridHasHeldColumn(sql));
    // When sums are shown at once, the right-click hint that the "*" mode showed is hidden again.
    if (shell::PickGridSumsAtOnce(sql)) {
        form.NViewSumClick();
        form.lViewSum->hide();
    }
    const QScreen* screen = form.screen();
    // Without a screen, the width is fitted to 800 pixels.
    form.resize(shell::PickGridWindowWidth(widths, screen ? screen->size().width() : 800), form.height());
    ui::centreOnScreen(&form);
    form.showModal();
    return form.Confirmed;
}
