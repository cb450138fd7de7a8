/*
 * Shows one goods item's stock-in and stock-out lines in two grids side by side.
 * ShowItemInOutHistory checks the rights and builds both statements. openQueries then opens them,
 * formats them, loads the saved layouts and applies the column switches last, all under one
 * progress display, before the modal window shows. Both grids share the same context commands,
 * whose shortcuts act only in the focused grid. Editing the goods record from there reopens both
 * queries, and closing saves both layouts before the queries close.
 */
#include "shell/PopInOutHis/PopInOutHis.h"

#include "core/controls/FormControls.h"
#include "core/grids/DataGridTable.h"
#include "core/grids/ExportFiles.h"
#include "core/grids/GridColumns.h"
#include "core/grids/GridExcelExport.h"
#include "core/grids/GridFormats.h"
#include "core/grids/GridLayouts.h"
#include "core/grids/SetColumn.h"
#include "core/ports/Bindings.h"
#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/ports/Rights.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "shell/PopInOutHis/PopInOutHisSql.h"

#include <QAction>
#include <QGroupBox>
#include <QScreen>
#include <QSplitter>
#include <QWindow>

namespace {

bool historySwitchOn(const QString& value) {
    return value == QLatin1String("Y");
}

// Hides the column showing the field for good; a shown one stays as the
// user's layout has it.
void showHistoryColumn(grid::DataGrid& grid, const char* fieldName, bool shown) {
    // A field that has no column in the grid is skipped.
    const int index = grid.columnOfField(QLatin1String(fieldName));
    if (index >= 0)
        TMVars::SetColumnShown(grid, grid.column(index).name, shown);
}

} // namespace

TPopInOutHis_F::TPopInOutHis_F(QWidget* parent)
    : ui::Form(parent), QV_aAuditor(std::make_unique<db::Dataset>()),
      QV_aOutMemo(std::make_unique<db::Dataset>()) {
    setWindowFlags(Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    const QScreen* screen = this->screen();
    // With no screen, the sizes below are worked from 800 by 600.
    const QSize screenSize = screen ? screen->size() : QSize(800, 600);
    // Left 0, top 88 and the screen's width less one, frame included; the
    // frame's margins are known once the window exists (on some desktops only
    // once it is shown: then the frame's position still holds).
    create();
    const QMargins frame = windowHandle()->frameMargins();
    // Example: on a 1920-wide screen with 1-pixel side frames, the client width is 1920-1-2 =
    // 1917, so frame and client together come to 1919. The height is the screen's less 128, but no
    // less than 300.
    resize(screenSize.width() - 1 - frame.left() - frame.right(), qMax(300, screenSize.height() - 128));
    windowHandle()->setFramePosition(QPoint(0, 88));
    ui::placeInGrid(this, {{"Splitter1", ui::make<QSplitter>(Splitter1), {}, {0, 0}}});
    ui::place(Splitter1, {
                             {"pIn", ui::make<QGroupBox>(pIn), {}, {}},
                             {"pOut", ui::make<QGroupBox>(pOut), {}, {}},
                         });
    pIn->setTitle(QStringLiteral("入库历史"));
    pOut->setTitle(QStringLiteral("出库历史"));
    ui::placeInGrid(pIn, {{"dxDBGrid1", ui::make<grid::DataGrid>(dxDBGrid1), {}, {0, 0}}});
    ui::placeInGrid(pOut, {{"dxDBGrid2", ui::make<grid::DataGrid>(dxDBGrid2), {}, {0, 0}}});
    // The stock-in grid gets a little under half the screen width, and the stock-out grid the rest
    // of the window.
    const int left = screenSize.width() / 2 - 30;
    Splitter1->setSizes({left, width() - left});
    // Only the stock-in grid colours its text; the background colour is passed through untouched.
    dxDBGrid1->OnCustomDrawCell = [this](int record, int column, QColor&, QColor& text) {
        dxDBGrid1CustomDraw(record, column, text);
    };
    // Both grids get the same commands, and each command runs on the grid whose menu or shortcut
    // was used.
    addMenu(*dxDBGrid1);
    addMenu(*dxDBGrid2);
}

TPopInOutHis_F::~TPopInOutHis_F() = default;

void TPopInOutHis_F::addMenu(grid::DataGrid& grid) {
    grid.setContextMenuPolicy(Qt::ActionsContextMenu);
    grid::DataGrid* g = &grid;
    // The actions are children of the grid and are freed with it. The command is copied into the
    // connection and runs through ui::guarded.
    const auto add = [&](const QString& caption, const QKeySequence& keys, std::function<void()> command) {
        auto* action = new QAction(caption, g);
        action->setShortcut(keys);
        // Because the shortcut context is the widget, the same keys on both grids do not clash:
        // only the grid with focus answers.
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, g, [command] { ui::guarded(command); });
        g->addAction(action);
        return action;
    };
    add(QStringLiteral("库存数量"), QKeySequence(Qt::Key_F3), [this, g] { NRemainNumClick(*g); });
    add(QStringLiteral("商品信息"), {}, [this, g] { NMaterialClick(*g); });
    add(QStringLiteral("设置栏目布局"), QKeySequence(Qt::CTRL | Qt::Key_L), [g] {
        // The layout setup takes no grid argument, so this grid is given the focus before it
        // opens.
        g->setFocus();
        TMVars::ShowColumnLayoutSetup();
    });
    add(QStringLiteral("隐含所选列"), QKeySequence(Qt::CTRL | Qt::Key_H),
        [g] { TMVars::HideFocusedColumn(*g); });
    add(QStringLiteral("显示所有列"), QKeySequence(Qt::CTRL | Qt::Key_Z),
        [g] { TMVars::ShowAllGridColumns(*g); });
    add(QStringLiteral("存成 EXCEL 文件"), QKeySequence(Qt::CTRL | Qt::Key_S),
        [this, g] { N_EXCELClick(*g); });
}

void TPopInOutHis_F::openQueries(const QString& stockInSql, const QString& stockOutSql) {
    // Progress moves by 10 between the stages: opening stock-in, opening stock-out, attaching,
    // loading layouts and setting up controls.
    TDBVar::StepProgress(10);
    TMVars::OpenQuery(*QV_aAuditor, stockInSql);
    TDBVar::StepProgress(10);
    TMVars::OpenQuery(*QV_aOutMemo, stockOutSql);
    TDBVar::StepProgress(10);
    // Field formats are set once both queries are open and before the grids take the datasets.
    TMVars::SetQueryFieldFormats(*QV_aAuditor);
    TMVars::SetQueryFieldFormats(*QV_aOutMemo);
    dxDBGrid1->setDataset(QV_aAuditor.get());
    dxDBGrid2->setDataset(QV_aOutMemo.get());
    // The seller column takes the system's seller title, and columnsChanged lets the grid pick up
    // the new caption.
    const int seller = dxDBGrid2->columnOfField(QStringLiteral("Co_Seller"));
    if (seller >= 0) {
        dxDBGrid2->column(seller).caption = TSysPara.SellerTitle;
        dxDBGrid2->columnsChanged();
    }
    TDBVar::StepProgress(10);
    // Layouts load once the datasets are attached, and the switches are applied last so they act
    // on the loaded columns.
    TMVars::LoadGridLayout(*dxDBGrid1);
    TMVars::LoadGridLayout(*dxDBGrid2);
    TMVars::InitFormControls(this);
    TDBVar::StepProgress(10);
    ApplyColumnVisibility();
}

void TPopInOutHis_F::reopen() {
    // Reruns the statements already set on both datasets and sets the formats again, as
    // openQueries does. Layouts and column switches are not applied again.
    QV_aAuditor->open();
    QV_aOutMemo->open();
    TMVars::SetQueryFieldFormats(*QV_aAuditor);
    TMVars::SetQueryFieldFormats(*QV_aOutMemo);
    dxDBGrid1->refresh();
    dxDBGrid2->refresh();
}

void TPopInOutHis_F::ApplyColumnVisibility() {
    // A Hide* switch hides its column when it is "Y", and a View* switch shows its column only
    // when it is "Y". Price and amount columns follow right P1 in stock-in, and P2 and P5 in
    // stock-out.
    const TSysParaRecord& p = TSysPara;
    grid::DataGrid& in = *dxDBGrid1;
    showHistoryColumn(in, "AmtMode_Name", !historySwitchOn(p.HideAmtMode));
    showHistoryColumn(in, "Batch_No", historySwitchOn(p.ViewBatch_No));
    showHistoryColumn(in, "Valid_Date", historySwitchOn(p.ViewValid_Date));
    showHistoryColumn(in, "Row_Remark", historySwitchOn(p.ViewRow_Remark));
    for (const char* field : {"Unit_Price", "In_Amt", "Remain_Amt"})
        showHistoryColumn(in, field, TsOperator.P1);

    grid::DataGrid& out = *dxDBGrid2;
    showHistoryColumn(out, "Out_Name", !historySwitchOn(p.HideHandleMan));
    showHistoryColumn(out, "AmtMode_Name", !historySwitchOn(p.HideAmtMode));
    showHistoryColumn(out, "Leaguer_Card", !historySwitchOn(p.PF6));
    showHistoryColumn(out, "Co_Seller", historySwitchOn(p.ViewSeller));
    showHistoryColumn(out, "Batch_No", historySwitchOn(p.ViewBatch_No));
    showHistoryColumn(out, "Valid_Date", historySwitchOn(p.ViewValid_Date));
    showHistoryColumn(out, "Create_Date", historySwitchOn(p.ViewCreate_Date));
    showHistoryColumn(out, "Row_Remark", historySwitchOn(p.ViewRow_Remark));
    showHistoryColumn(out, "Out_Agio", TsOperator.P5);
    for (const char* field : {"Retail_Price", "CurOut_Amt", "Out_UnitPrice", "Sell_Amt"})
        showHistoryColumn(out, field, TsOperator.P2);
}

void TPopInOutHis_F::dxDBGrid1CustomDraw(int record, int column, QColor& text) {
    // The grid column is matched to the dataset by field name, so the colour holds for columns
    // that the layout moved or hid.
    const QString field = dxDBGrid1->column(column).fieldName;
    const int index = QV_aAuditor->fieldIndex(field);
    const QColor colour = shell::StockInCellColour(field, QV_aAuditor->textAt(record, index),
                                                   QV_aAuditor->valueAt(record, index).toDouble(),
                                                   TMVars::state().LoginDate, TSysPara.InWarnMonth.toInt());
    // An invalid colour leaves the grid's own text colour in place.
    if (colour.isValid())
        text = colour;
}

void TPopInOutHis_F::NRemainNumClick(grid::DataGrid& grid) {
    const auto& show = bindings().goodsStockOnHand;
    // If no goods stock window is bound, the user is told and nothing else happens.
    if (!show) {
        reportNotInstalled();
        return;
    }
    const db::Dataset* rows = grid.dataset();
    const int record = grid.focusedRecord();
    // The model text of the focused row is added to the name; with no dataset or no focused row it
    // is empty. The goods id comes from the form, not the row.
    const QString model =
        rows && record >= 0 ? rows->textAt(record, rows->fieldIndex("Material_Pattern")) : QString();
    show(ItemId, ItemName + model);
}

void TPopInOutHis_F::NMaterialClick(grid::DataGrid&) {
    const auto& edit = bindings().goodsRecordEditor;
    if (!edit) {
        reportNotInstalled();
        return;
    }
    // Service items open as kind 'F' and other goods as 'M'. The editor gets mode 'E' and a
    // condition on the item's id.
    const QChar kind = shell::IsServiceItem(ItemId) ? 'F' : 'M';
    if (edit('E', " and Material_ID=" + db::quote(ItemId) + " ", kind)) {
        // A true result means the record was saved: Saved tells the caller, and reopening shows
        // the changed data.
        Saved = true;
        reopen();
    }
}

void TPopInOutHis_F::N_EXCELClick(grid::DataGrid& grid) {
    // The export's name and title say which grid it came from; an empty file name means the user
    // cancelled.
    const QString what = &grid == dxDBGrid1 ? QStringLiteral("入库历史") : QStringLiteral("出库历史");
    const QString fileName = TMVars::AskExportFileName(what);
    if (fileName.isEmpty())
        return;
    TMVars::ExportGridToExcel(TableOfDataGrid(grid), fileName,
                              TMVars::state().CurrentFunctionCaption + ' ' + what, QString(), QString(),
                              QStringLiteral("    表格结束"));
}

void TPopInOutHis_F::formClose() {
    // Layouts are saved while the queries are still open.
    TMVars::SaveGridLayout(*dxDBGrid1);
    TMVars::SaveGridLayout(*dxDBGrid2);
    QV_aAuditor->close();
    QV_aOutMemo->close();
}

namespace shell {

void ShowItemInOutHistory(const QString& itemId, const QString& itemName, const QString& storeId) {
    // Both rights are needed; if either is refused, the function returns before anything opens.
    if (!TDBVar::CheckRight("CI") || !TDBVar::CheckRight("CJ"))
        return;
    const QString id = itemId.trimmed();
    // An id made only of blanks is refused with a warning that names the goods word.
    if (id.isEmpty()) {
        TMVars::ShowWarning(QStringLiteral("请选择") + TSysPara.GoodsWord + QStringLiteral("已存在的行！"));
        return;
    }
    // The form lives on the stack and is destroyed when showModal returns.
    TPopInOutHis_F form;
    {
        // The progress display lasts only for this inner block, so it is gone before the modal
        // window shows.
        TDBVar::ProgressRun progress;
        TDBVar::StepProgress(10);
        InOutHistoryRequest request;
        request.itemId = itemId;
        request.storeId = storeId;
        request.operatorName = TsOperator.Operator_Name;
        // The operator's restrictions VT and XF and the two audit switches decide which lines the
        // statements keep.
        request.ownRowsOnly = TsOperator.VT;
        request.ownSalesOnly = TsOperator.XF;
        request.inAudit = TSysPara.Need_InAudit == QLatin1String("Y");
        request.outAudit = TSysPara.NeedAudit == QLatin1String("Y");
        const InOutHistorySql sql = BuildInOutHistorySql(request);
        form.ItemId = itemId;
        form.ItemName = itemName;
        form.setWindowTitle(
            itemId + ' ' + itemName +
            (IsServiceItem(itemId) ? QStringLiteral(" 服务历史") : QStringLiteral(" 出/入库历史")));
        TMVars::state().PendingCaption = itemId + ' ' + itemName;
        form.openQueries(sql.stockIn, sql.stockOut);
    }
    form.showModal();
}

} // namespace shell
