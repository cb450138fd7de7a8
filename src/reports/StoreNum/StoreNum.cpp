/*
 * Shows one quantity per goods item and store column in a modal window. ApplyStoreNumRequest sets
 * the kind, texts, header and ticks. btnOKClick then runs fillTable, which reads the goods list,
 * the per-store cells and, only while the batch column is shown, each item's batch, and lays them
 * through LayStoreNumRows. The three ticks only change column widths, a width of -1 hiding the
 * column, and their shown states are written to the [Prn] settings on close. The goods edit and
 * the save button stay disabled until a table is laid; picking or typing a known goods code then
 * reruns the table for that item alone.
 */
#include "reports/StoreNum/StoreNum.h"

#include "codes/GoodsPickers/GoodsPickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/grids/GridFit.h"
#include "core/grids/GridRows.h"
#include "core/grids/StringGridExport.h"
#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/sql/ValueQueries.h"
#include "core/workstation/Settings.h"
#include "platform/db/Dataset.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "reports/StoreNum/StoreNumSql.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace reports::storenum {

using Columns = TDBVar::StoreNumRequest;

// Widths given to the origin, cost-price and batch columns when their ticks are shown and checked;
// otherwise tickedWidth gives -1 and the column is hidden.
constexpr int originWidth = 70;
constexpr int costPriceWidth = 50;
constexpr int batchWidth = 60;

// Every row of the statement, fields trimmed; false when it failed (already
// said), so that a failure is not taken for an empty table.
bool readRows(const QString& sql, QList<QStringList>& rows) {
    db::Dataset query;
    if (!TMVars::OpenQuery(query, sql))
        return false;
    // Every field of every row is kept, so each row has one entry per column of the statement, and
    // LayStoreNumRows reads the entries by position.
    for (query.first(); !query.eof(); query.next()) {
        QStringList row;
        for (int field = 0; field < query.fieldCount(); ++field)
            row << query.text(field).trimmed();
        rows << row;
    }
    return true;
}

// A hidden tick hides its column even when checked; fillTable compares the batch column's width
// with -1 to decide whether to read batches at all.
int tickedWidth(const QCheckBox* tick, int width) {
    return !tick->isHidden() && tick->isChecked() ? width : -1;
}

// A hidden tick is not written, so a window whose request hides it leaves its saved value as it
// was.
void saveTick(const QCheckBox* tick, const QString& key) {
    if (!tick->isHidden())
        TDBVar::WriteAParaValue(QStringLiteral("Prn"), key,
                                tick->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"));
}

} // namespace reports::storenum

TStoreNum_F::TStoreNum_F(QWidget* parent) : ui::Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    resize(780, 520);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* captionPanel = new QFrame(this);
    captionPanel->setObjectName(QStringLiteral("Panel1"));
    captionPanel->setFixedHeight(34);
    ui::place(captionPanel, {
                                {"pCaption", ui::make<QLabel>(pCaption), {}, {8, 6, 300, 22}},
                                {"lMaterial_ID", ui::make<QLabel>(lMaterial_ID), {}, {320, 9, 60, 17}},
                                {"eMaterial_ID", ui::make<TComboSMEdit>(eMaterial_ID), {}, {382, 5, 110, 22}},
                                {"pMaterial_Name", ui::make<QLabel>(pMaterial_Name), {}, {496, 5, 270, 22}},
                            });
    column->addWidget(captionPanel);

    auto* titlePanel = new QFrame(this);
    titlePanel->setObjectName(QStringLiteral("Panel2"));
    titlePanel->setFixedHeight(34);
    ui::place(
        titlePanel,
        {
            {"pTitle", ui::make<QLabel>(pTitle), {}, {0, 8, 250, 17}},
            {"cbOutNumCreateAddr", ui::make<QCheckBox>(cbOutNumCreateAddr), "显示产地", {252, 8, 80, 17}},
            {"cbOutNumCostPrice", ui::make<QCheckBox>(cbOutNumCostPrice), "显示成本价", {334, 8, 92, 17}},
            {"cbOutNumBatNo", ui::make<QCheckBox>(cbOutNumBatNo), "显示批号", {428, 8, 80, 17}},
            {"btnOK", ui::make<TSMBitBtn>(btnOK), "统计&Q", {512, 4, 80, 25}},
            {"btnSave", ui::make<TSMBitBtn>(btnSave), "存成EXCEL &A", {596, 4, 96, 25}},
            {"btnExit", ui::make<TSMBitBtn>(btnExit), "返回&X", {696, 4, 76, 25}},
        });
    column->addWidget(titlePanel);

    pSubTitle = new QLabel(this);
    pSubTitle->setObjectName(QStringLiteral("pSubTitle"));
    column->addWidget(pSubTitle);
    StringGrid1 = new grid::StringGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    // With default drawing off, StringGrid1DrawCell draws the grid's cells.
    StringGrid1->defaultDrawing = false;
    column->addWidget(StringGrid1, 1);
    pFooter = new QLabel(this);
    pFooter->setObjectName(QStringLiteral("pFooter"));
    column->addWidget(pFooter);

    TMVars::InitFormControls(this);
    setCancelButton(btnExit);
    FormCreate();

    eMaterial_ID->OnBtnClick = [this] { ui::guarded([this] { eMaterial_IDBtnClick(); }); };
    connect(eMaterial_ID, &QLineEdit::textChanged, this,
            [this] { ui::guarded([this] { eMaterial_IDChange(); }); });
    StringGrid1->OnDrawCell = [this](QPainter& painter, int col, int row, const QRect& rect,
                                     grid::CellState state) {
        StringGrid1DrawCell(painter, col, row, rect, state.fixed);
    };
    connect(btnOK, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnOKClick(); }); });
    connect(btnSave, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnSaveClick(); }); });
    connect(btnExit, &QPushButton::clicked, this, [this] { btnExitClick(); });
    // Origin and cost price are laid into every row whatever their ticks, so toggling them only
    // resizes columns; the batch tick has its own handler because its cells may need a new run.
    for (QCheckBox* tick : {cbOutNumCreateAddr, cbOutNumCostPrice})
        connect(tick, &QCheckBox::toggled, this,
                [this] { ui::guarded([this] { cbOutNumCreateAddrClick(); }); });
    connect(cbOutNumBatNo, &QCheckBox::toggled, this,
            [this] { ui::guarded([this] { cbOutNumBatNoClick(); }); });
}

TStoreNum_F::~TStoreNum_F() = default;

void TStoreNum_F::FormCreate() {
    lMaterial_ID->setText(TSysPara.GoodsWord);
    // The goods edit and save stay off until a table has been laid, and the ticks stay hidden
    // unless ApplyStoreNumRequest shows them.
    eMaterial_ID->setEnabled(false);
    btnSave->setEnabled(false);
    for (QCheckBox* tick : {cbOutNumCreateAddr, cbOutNumCostPrice, cbOutNumBatNo})
        tick->hide();
    // Row 0 holds the column titles and column 0 the row numbers; a row count of 2 leaves one
    // empty data row under the titles.
    StringGrid1->setFixedCols(1);
    StringGrid1->setFixedRows(1);
    StringGrid1->setRowCount(2);
}

void TStoreNum_F::ApplyColumnOptions() {
    using namespace reports::storenum;
    StringGrid1->setColWidth(Columns::OriginColumn, tickedWidth(cbOutNumCreateAddr, originWidth));
    StringGrid1->setColWidth(Columns::CostPriceColumn, tickedWidth(cbOutNumCostPrice, costPriceWidth));
    StringGrid1->setColWidth(Columns::BatchColumn, tickedWidth(cbOutNumBatNo, batchWidth));
    TDBVar::FitStringGridColumns(StringGrid1);
}

void TStoreNum_F::SaveColumnOptions() {
    using namespace reports::storenum;
    saveTick(cbOutNumCreateAddr, QStringLiteral("OutNumCreateAddr"));
    saveTick(cbOutNumCostPrice, QStringLiteral("OutNumCostPrice"));
    saveTick(cbOutNumBatNo, QStringLiteral("OutNumBatNo"));
}

void TStoreNum_F::btnOKClick() {
    // A disabled button means a run has turned it off, so a call from the goods edit then does
    // nothing.
    if (!btnOK->isEnabled())
        return;
    // The progress display lasts as long as this scoped object, that is, for the whole run.
    const TDBVar::ProgressRun progress;
    // The goods edit opens with the first table; a run that lays none leaves
    // it as it was.
    const bool goodsEditable = eMaterial_ID->isEnabled();
    const bool laid = fillTable();
    // btnOK comes back on whatever fillTable returned, including a failure after it turned the
    // button off. The goods edit is only ever turned on here, so a first run with no records
    // leaves it disabled.
    btnOK->setEnabled(true);
    eMaterial_ID->setEnabled(laid || goodsEditable);
}

// False when nothing was laid into the grid (a failure already said, or no
// goods item, which this says).
bool TStoreNum_F::fillTable() {
    using namespace reports::storenum;
    TDBVar::StepProgress(10);
    // The grid is cleared before any reading, so a failed or empty run shows no table from an
    // earlier run.
    TMVars::ClearStringGrid(StringGrid1);
    reports::StoreNumQuery query;
    query.kind = Kind;
    query.unit = TDBVar::state().CurComUnit_ID;
    query.extraWhere = ExtraWhere;
    query.goods = eMaterial_ID->text().trimmed();
    query.printZero = PrintZero;
    QList<QStringList> goods;
    // The goods list decides the rows: a goods item that has cells but is missing from this list
    // does not appear.
    if (!readRows(reports::BuildStoreNumGoodsSql(query), goods))
        return false;
    if (goods.isEmpty()) {
        // The progress is hidden first so that it does not stay on screen over the message.
        TDBVar::HideProgress();
        TMVars::ShowInfo(QStringLiteral("没有满足条件的记录！"));
        return false;
    }
    // Both stay off while the cells and batches are read; btnOKClick turns them back on
    // afterwards.
    btnOK->setEnabled(false);
    eMaterial_ID->setEnabled(false);
    QList<QStringList> cells;
    if (!readRows(reports::BuildStoreNumCellsSql(query), cells))
        return false;
    // Batches are read only when the batch column is shown at this moment. Ticking it later leaves
    // the batch cells empty until the next run, which cbOutNumBatNoClick points out.
    const bool batchShown = StringGrid1->colWidth(Columns::BatchColumn) != -1;
    QList<QStringList> batches;
    if (batchShown && !readRows(reports::BuildStoreNumBatchSql(query), batches))
        return false;

    const int columns = StringGrid1->colCount();
    // One row per goods item plus the closing totals row, each holding as many entries as the grid
    // has columns.
    const QList<QStringList> rows =
        reports::LayStoreNumRows(goods, cells, batchShown ? &batches : nullptr, StoreIds, columns);
    // One more row for the title row: for example, 3 goods items give 4 laid rows and 5 grid rows.
    StringGrid1->setRowCount(int(rows.size()) + 1);
    // Column 0 is skipped because it is the fixed row-number column.
    for (int row = 0; row < rows.size(); ++row)
        for (int col = 1; col < columns; ++col)
            StringGrid1->setCell(col, row + 1, rows[row][col]);
    TMVars::NumberGridRows(StringGrid1);
    TDBVar::StepProgress(10);
    // Saving is offered only once a table has been laid.
    btnSave->setEnabled(true);
    return true;
}

void TStoreNum_F::btnSaveClick() {
    TMVars::ExportStringGridToExcel(
        *StringGrid1, windowTitle() + QLatin1Char('(') + TMVars::state().LoginDateText + QLatin1Char(')'),
        windowTitle(), pTitle->text(), pSubTitle->text(), pFooter->text());
}

void TStoreNum_F::btnExitClick() {
    close();
}

void TStoreNum_F::eMaterial_IDBtnClick() {
    // Cleared first so that a pick that sets nothing leaves it empty, rather than leaving the
    // goods item of an earlier pick to be taken.
    TCodeResult.crFields[0].clear();
    // Services, whose codes begin "FW", are not offered.
    TDBVar::PickGoods(eMaterial_ID->text(),
                      " and substring(" + TDBVar::BuildSubstringArgs("Material_ID", 1, 2) + ")<>'FW' ",
                      QLatin1Char('M'));
    const QString picked = TCodeResult.crFields[0].trimmed();
    if (picked.isEmpty())
        return;
    {
        // Signals are blocked so that setting the text does not fire eMaterial_IDChange, which
        // would run the table once more on top of the call below.
        const QSignalBlocker quiet(eMaterial_ID);
        eMaterial_ID->setText(picked);
    }
    pMaterial_Name->setText(TMVars::LookupFieldByKey("Material_ID", "Material_Name", "aMaterial", picked));
    btnOKClick();
}

// A typed code of a goods item in use runs the table for it at once.
void TStoreNum_F::eMaterial_IDChange() {
    // The edit is disabled during a run and before the first table, so a change of its text runs
    // nothing at those times.
    if (!eMaterial_ID->isEnabled())
        return;
    const QString goods = eMaterial_ID->text().trimmed();
    // An empty code clears the name without a run, and a code with no goods name runs nothing
    // either.
    const QString name = goods.isEmpty()
                             ? QString()
                             : TMVars::LookupFieldByKey("Material_ID", "Material_Name", "aMaterial", goods);
    pMaterial_Name->setText(name);
    if (!name.isEmpty())
        btnOKClick();
}

void TStoreNum_F::cbOutNumCreateAddrClick() {
    ApplyColumnOptions();
}

void TStoreNum_F::cbOutNumBatNoClick() {
    using namespace reports::storenum;
    ApplyColumnOptions();
    // The hint shows only in a shown window whose batch column is now visible while the first data
    // row's batch cell is empty, as after checking the tick following a run without batches.
    if (isVisible() && StringGrid1->colWidth(Columns::BatchColumn) != -1 &&
        StringGrid1->cell(Columns::BatchColumn, 1).isEmpty())
        TMVars::ShowInfo(QStringLiteral("请点击统计按钮刷新批号"));
}

// Codes and names in navy, the model column blue, the origin red; titles
// centred, texts left, numbers right, the row numbers and units centred.
void TStoreNum_F::StringGrid1DrawCell(QPainter& painter, int col, int row, const QRect& rect, bool fixed) {
    using namespace reports::storenum;
    // Columns are coloured the same way in every row, title row included.
    QColor colour = Qt::black;
    if (col == Columns::IdColumn || col == Columns::NameColumn)
        colour = QColor(0, 0, 128);
    else if (col == Columns::PatternColumn)
        colour = Qt::blue;
    else if (col == Columns::OriginColumn)
        colour = Qt::red;
    // Alignment 1 is the default used for numbers. Row 0, column 0 and the unit column get 2
    // (centred), and the columns up to the model column get 0 (left), as the comment above
    // describes.
    int alignment = 1;
    if (row == 0 || col == 0 || col == Columns::UnitColumn)
        alignment = 2;
    else if (col <= Columns::PatternColumn)
        alignment = 0;
    TMVars::DrawEntryGridCell(painter, StringGrid1, col, row, rect, fixed, false, colour, alignment);
}

void TStoreNum_F::formClose() {
    // The ticks are saved on every close, whether or not a table was run.
    SaveColumnOptions();
}

namespace reports {

void ApplyStoreNumRequest(TStoreNum_F& form, const TDBVar::StoreNumRequest& request) {
    // The window keeps the request's kind and filters, and fillTable reads them again on each run.
    form.Kind = request.kind;
    form.ReportMan = request.reportMan;
    form.ReportDate = request.reportDate;
    form.PeriodText = request.periodText;
    form.ExtraWhere = request.extraWhere;
    form.PrintZero = request.printZero;
    // StoreIds[i] is the store of grid column FirstStoreColumn + i, and LayStoreNumRows places the
    // cells by this order.
    form.StoreIds.clear();
    for (const auto& store : request.stores)
        form.StoreIds << store.id;
    form.setWindowTitle(request.caption);
    form.pCaption->setText(request.caption);
    form.pTitle->setText(request.title);
    form.pSubTitle->setText(request.subTitle);
    form.pFooter->setText(request.footer);
    // The column count follows the headers, so they must cover every column that LayStoreNumRows
    // writes by fixed index.
    form.StringGrid1->setColCount(int(request.columnHeads.size()));
    for (int col = 0; col < request.columnHeads.size(); ++col)
        form.StringGrid1->setCell(col, 0, request.columnHeads[col]);
    const struct {
        QCheckBox* box;
        TDBVar::StoreNumRequest::Tick tick;
    } ticks[] = {{form.cbOutNumCreateAddr, request.originTick},
                 {form.cbOutNumCostPrice, request.costPriceTick},
                 {form.cbOutNumBatNo, request.batchTick}};
    for (const auto& t : ticks) {
        // Signals are blocked so that setting the ticks runs neither ApplyColumnOptions nor the
        // batch hint; the single call below applies all three at once.
        const QSignalBlocker quiet(t.box);
        t.box->setVisible(t.tick.shown);
        // A hidden tick is also left unchecked.
        t.box->setChecked(t.tick.shown && t.tick.checked);
    }
    form.ApplyColumnOptions();
}

void RunStoreNumRequest(const TDBVar::StoreNumRequest& request) {
    TStoreNum_F form;
    ApplyStoreNumRequest(form, request);
    form.showModal();
}

} // namespace reports
