/*
 * Shows what the stores hold on four tab pages: summary, detail, stock-in rows and suppliers. Each
 * page has its own dataset, grid and fixed statement, stored in parallel four-element arrays
 * indexed by the page's enum value. The constructor builds the pages first, then the commands,
 * then each grid's design, then the field list and hidden columns. Each later step reads widgets
 * or datasets that an earlier step created. The frame's commands, the field list, the conditions,
 * show-all and RunQuery all act only on the active page. EmbedStockOnHand reuses the window inside
 * another panel and leaves only the summary tab visible.
 */
#include "inventory/QryHaveNum/QryHaveNum.h"

#include "codes/GoodsPickers/GoodsPickers.h"
#include "core/controls/FormControls.h"
#include "core/grids/GridColumns.h"
#include "core/grids/GridFormats.h"
#include "core/grids/GridLayouts.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/services/PrintServices.h"
#include "core/sql/SqlExec.h"
#include "platform/db/SqlText.h"
#include "platform/grid/DataGrid.h"
#include "platform/sys/Clock.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "purchasing/Shared/QueryGrids.h"
#include "shell/Menu/Openers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using inventory::StockPage;

namespace {

// These are the object names of the four tab pages, in the same order as pageCaptions and the
// grid, query and statement arrays below; SetPageShown finds a tab by these names.
const char* const pageNames[] = {"tsSum", "tsMemo", "tsInRec", "tsHaveSupply"};
const char* const pageCaptions[] = {" 按汇总显示 ", " 按明细显示 ", " 按入库记录显示 ", " 按供应商汇总显示 "};

// pageGrid, pageQuery and pageStatement index their arrays with this value without checking it, so
// the enum values must run 0 to 3 in the order Sum, Memo, InRec, Supply.
int pageIndex(StockPage page) {
    return static_cast<int>(page);
}

// A value as the colour rules read it: a date as "yyyy-MM-dd", anything
// else as its text.
QString rawText(const QVariant& value) {
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    // A date-time loses its time of day here, so it is compared exactly like a plain date.
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date().toString(QStringLiteral("yyyy-MM-dd"));
    return value.toString();
}

// The labels of the designed fields; an opening gives the view's names.
void labelFields(db::Dataset& query) {
    // A designed field that this dataset lacks is skipped, which lets one field list label all
    // four pages' views.
    for (const QueryField& field : inventory::StockFields()) {
        if (query.fieldIndex(field.name) >= 0)
            query.setDisplayLabel(field.name, field.label);
    }
}

} // namespace

// The frame is built on the summary statement, so the summary page uses the frame's own query,
// QSearch. Each FixedWhere copy starts as its page's statement, and a caller can extend it before
// RunQuery.
TQryHaveNum_F::TQryHaveNum_F(const QString& instanceName)
    : QueryWindow(instanceName, inventory::StockPageSql(StockPage::Sum), inventory::StockFields()),
      QMemo(TMVars::state().Connection), QInRec(TMVars::state().Connection),
      QHaveSupply(TMVars::state().Connection), FixedWhereSum(inventory::StockPageSql(StockPage::Sum)),
      FixedWhereMemo(inventory::StockPageSql(StockPage::Memo)),
      FixedWhereInRec(inventory::StockPageSql(StockPage::InRec)),
      FixedWhereSupply(inventory::StockPageSql(StockPage::Supply)) {
    // Order matters here. buildPages creates the tab widget that activePage reads and the grids
    // that buildCommands wires, and it opens the datasets empty so that designGrid can find the
    // columns.
    buildPages();
    buildCommands();
    // This covers every page's grid, including the summary grid that the frame created.
    for (StockPage page : inventory::StockPages)
        designGrid(page);
    // The field list and the hidden columns come last because both read the grids and datasets as
    // designed.
    BuildFieldList();
    SetFieldVisibility();
}

void TQryHaveNum_F::buildPages() {
    // The static_cast assumes the frame's layout is a QVBoxLayout. The summary grid leaves that
    // layout and is later added to the first page's layout, which reparents it to that page.
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->removeWidget(dxDBGrid1);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    dxDBGrid2 = new grid::DataGrid(this);
    dxDBGrid3 = new grid::DataGrid(this);
    dxDBGrid4 = new grid::DataGrid(this);
    // These pointers let the loop fill in the page members; they are in page order, matching
    // pageNames, pageCaptions and the grids array.
    QWidget** pages[] = {&tsSum, &tsMemo, &tsInRec, &tsHaveSupply};
    grid::DataGrid* grids[] = {dxDBGrid1, dxDBGrid2, dxDBGrid3, dxDBGrid4};
    for (int i = 0; i < 4; ++i) {
        auto* page = new QWidget(PageControl1);
        page->setObjectName(QLatin1String(pageNames[i]));
        auto* fill = new QVBoxLayout(page);
        fill->setContentsMargins(0, 0, 0, 0);
        // Object names follow the page position as i + 1, so the pages get dxDBGrid1 through
        // dxDBGrid4.
        grids[i]->setObjectName(QStringLiteral("dxDBGrid%1").arg(i + 1));
        grids[i]->setToolTip(QStringLiteral("点击右键可弹出菜单"));
        fill->addWidget(grids[i]);
        PageControl1->addTab(page, QString::fromUtf8(pageCaptions[i]));
        *pages[i] = page;
    }
    // A stretch factor of 1 lets the tabs take the column's free height.
    column->addWidget(PageControl1, 1);
    // Each page's grid over its query, opened empty so the grids have their
    // columns before the first search.
    for (StockPage page : {StockPage::Memo, StockPage::InRec, StockPage::Supply}) {
        // The summary page is not in this loop because its grid and query come from the frame.
        db::Dataset& query = pageQuery(page);
        // Appending " and 1=0 " keeps the statement's fields but returns no rows. This relies on
        // each page statement already ending in a where clause.
        TMVars::OpenQuery(query, pageStatement(page) + QStringLiteral(" and 1=0 "));
        labelFields(query);
        pageGrid(page).setDataset(&query);
    }
    PageControl1->setCurrentWidget(tsSum);
    // After a tab switch, PageControl1Change rebuilds the field list and the command states for
    // the new page.
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this] { ui::guarded([this] { PageControl1Change(); }); });

    // These are fixed pixel positions: eSql spans x 8 to 658, and the two buttons sit to its right
    // at x 666 and 756, each 86 wide.
    eSql->setGeometry(8, 66, 650, 52);
    // The check box caption uses the configured goods word, and AddCondition reuses that caption
    // as the condition's displayed text.
    ui::place(Panel1,
              {
                  {"cbMateState",
                   ui::make<QCheckBox>(cbMateState),
                   "已禁用的" + TSysPara.GoodsWord + "不显示",
                   {160, 38}},
                  {"btnRemainNum", ui::make<QPushButton>(btnRemainNum), "库存数量表&L", {666, 66, 86, 24}},
                  {"btnHelp", ui::make<QPushButton>(btnHelp), "帮助&H", {756, 66, 86, 24}},
              });
    eSql->setToolTip(QStringLiteral("点击右键可弹出菜单"));
}

void TQryHaveNum_F::buildCommands() {
    // The window's items come before the frame's block.
    QAction* block = pmdxGrid->actions().value(0);
    // This scratch menu gives AddMenuItem and AddSubMenu a parent; the loop below moves its
    // top-level items out again.
    auto* own = new QMenu(this);
    NPatternNum = purchasing::AddMenuItem(own, "NPatternNum", QStringLiteral("同型号有库存的..."));
    QMenu* links = purchasing::AddSubMenu(own, "NLink", QStringLiteral("关联"));
    // NLink, NHis and NUpdate hold the submenus' own actions, so each submenu can be hidden or
    // shown as a single item.
    NLink = links->menuAction();
    NLinkOut = purchasing::AddMenuItem(links, "NLinkOut", QStringLiteral("出库信息"),
                                       QKeySequence(Qt::CTRL | Qt::Key_F2));
    NRemainNum =
        purchasing::AddMenuItem(own, "NRemainNum", QStringLiteral("库存数量"), QKeySequence(Qt::Key_F3));
    NMaterial = purchasing::AddMenuItem(own, "NMaterial", TSysPara.GoodsWord + QStringLiteral("字典"));
    QMenu* histories = purchasing::AddSubMenu(own, "NHis", QStringLiteral("历史"));
    NHis = histories->menuAction();
    NInOutHis = purchasing::AddMenuItem(histories, "NInOutHis", QStringLiteral("出/入库历史"));
    NInHis = purchasing::AddMenuItem(histories, "NInHis", QStringLiteral("入库历史"));
    NOutHis = purchasing::AddMenuItem(histories, "NOutHis", QStringLiteral("出库历史"));
    NHoldNum = purchasing::AddMenuItem(own, "NHoldNum", QStringLiteral("预留数量"));
    NIsPrice = purchasing::AddMenuItem(own, "NIsPrice", QStringLiteral("隐含价格"));
    // When checked, this item means the cost columns are hidden, which is how NIsPriceClick reads
    // it.
    NIsPrice->setCheckable(true);
    own->addSeparator();
    NChangeOutNum = purchasing::AddMenuItem(own, "NChangeOutNum", QStringLiteral("调整累计出库数量"));
    NAutoOut_Num = purchasing::AddMenuItem(own, "NAutoOut_Num", QStringLiteral("自动校验库存"));
    QMenu* updates = purchasing::AddSubMenu(own, "NUpdate", QStringLiteral("更新..."));
    NUpdate = updates->menuAction();
    NUpdateValidDate = purchasing::AddMenuItem(updates, "NUpdateValidDate", QStringLiteral("更新有效期"));
    NUpdateSupplierCom = purchasing::AddMenuItem(updates, "NUpdateSupplierCom", QStringLiteral("更新供应商"));
    // Each item is inserted before block in turn, so the items keep their built order above the
    // frame's items. If the popup had no actions, block is null and insertAction appends instead.
    for (QAction* item : own->actions()) {
        own->removeAction(item);
        pmdxGrid->insertAction(block, item);
        // These actions are also added to the summary grid so their short-cuts fire there.
        // NIsPrice is skipped because the form itself carries its Ctrl+D short-cut.
        if (item != NIsPrice)
            dxDBGrid1->addAction(item);
    }
    pmdxGrid->insertSeparator(block);
    for (grid::DataGrid* grid : {dxDBGrid2, dxDBGrid3, dxDBGrid4})
        AddPageGrid(*grid);
    // The link's short-cut sits in a submenu, which the grids do not take
    // over with the menu's items.
    for (grid::DataGrid* grid : {dxDBGrid1, dxDBGrid2, dxDBGrid3, dxDBGrid4})
        grid->addAction(NLinkOut);
    // Ctrl+D works wherever the focus is on the form.
    NIsPrice->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    // With this context the short-cut works in the form and all its children, not only in a
    // focused grid.
    NIsPrice->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(NIsPrice);
    // Both items start hidden: NLink appears only on the stock-in page (PageControl1Change), and
    // NHoldNum only when ViewHold is on (SetFieldVisibility).
    NLink->setVisible(false);
    NHoldNum->setVisible(false);

    const auto on = [this](QObject* sender, void (TQryHaveNum_F::*handler)()) {
        purchasing::OnCommand(this, sender, handler);
    };
    on(btnRemainNum, &TQryHaveNum_F::btnRemainNumClick);
    on(btnHelp, &TQryHaveNum_F::btnHelpClick);
    on(NPatternNum, &TQryHaveNum_F::NPatternNumClick);
    on(NLinkOut, &TQryHaveNum_F::NLinkOutClick);
    on(NRemainNum, &TQryHaveNum_F::NRemainNumClick);
    on(NMaterial, &TQryHaveNum_F::NMaterialClick);
    on(NInOutHis, &TQryHaveNum_F::NInOutHisClick);
    on(NInHis, &TQryHaveNum_F::NInHisClick);
    on(NOutHis, &TQryHaveNum_F::NOutHisClick);
    on(NHoldNum, &TQryHaveNum_F::NHoldNumClick);
    on(NIsPrice, &TQryHaveNum_F::NIsPriceClick);
    on(NAutoOut_Num, &TQryHaveNum_F::NAutoOut_NumClick);
    on(NChangeOutNum, &TQryHaveNum_F::NChangeOutNumClick);
    on(NUpdateValidDate, &TQryHaveNum_F::NUpdateValidDateClick);
    on(NUpdateSupplierCom, &TQryHaveNum_F::NUpdateSupplierComClick);
    // 查询 adds the goods-state condition before the panel's.
    disconnect(bAppend, &QPushButton::clicked, nullptr, nullptr);
    // All earlier clicked connections are removed first, so the button runs only bAppendClick and
    // not the frame's handler as well.
    on(bAppend, &TQryHaveNum_F::bAppendClick);
    // Each time the popup is about to open, pmdxGridPopup decides whether the out-count adjustment
    // item is shown.
    connect(pmdxGrid, &QMenu::aboutToShow, this, [this] { ui::guarded([this] { pmdxGridPopup(); }); });
    // A focus change in any of the four grids re-checks the actions that depend on rows.
    for (grid::DataGrid* grid : {dxDBGrid1, dxDBGrid2, dxDBGrid3, dxDBGrid4})
        connect(grid, &grid::DataGrid::focusedChanged, this,
                [this] { ui::guarded([this] { EnableRowActions(); }); });
    // This sets the initial enabled states from the rows of the page that is current at this
    // point.
    EnableRowActions();
}

// Columns are moved into the page's listed order. For example, with list A,B,C and grid order
// C,A,B: A moves from 1 to 0, giving A,C,B; then B moves from 2 to 1, giving A,B,C.
void TQryHaveNum_F::designGrid(StockPage page) {
    grid::DataGrid& grid = pageGrid(page);
    const QStringList columns = inventory::StockPageColumns(page);
    int place = 0;
    for (const QString& field : columns) {
        const int at = grid.columnOfField(field);
        // A listed field that the view lacks takes no slot, so place counts only the columns that
        // were found.
        if (at < 0)
            continue;
        if (at != place)
            grid.moveColumn(at, place);
        ++place;
    }
    // The view's keys and words the page does not list stay out of sight.
    for (int i = 0; i < grid.columnCount(); ++i) {
        // Names are compared case-insensitively, so a column spelled in the view's case still
        // matches the list.
        if (!columns.contains(grid.column(i).fieldName, Qt::CaseInsensitive))
            TMVars::SetColumnShown(grid, grid.column(i).name, false);
    }
    // The page's column list must not be empty, because its first field carries the record-count
    // footer.
    const QByteArray first = columns.first().toLatin1();
    purchasing::SetColumnFooter(grid, first.constData(), grid::SummaryKind::Count,
                                QStringLiteral("记录数 0"));
    // Group rows count records by Material_ID and sum the same fields as the footer.
    QList<grid::GroupSummaryItem> groups = {
        {QStringLiteral("Material_ID"), grid::SummaryKind::Count, QStringLiteral("记录数0")}};
    for (const QString& sum : inventory::StockPageSums(page)) {
        const QByteArray name = sum.toLatin1();
        purchasing::SetColumnFooter(grid, name.constData(), grid::SummaryKind::Sum);
        groups << grid::GroupSummaryItem{sum, grid::SummaryKind::Sum, {}};
    }
    grid.setGroupSummary(groups);
    grid.setFooterVisible(true);
    // Columns are announced as changed once, after all moves and hides, and then the summary
    // formats are applied to the final column set.
    grid.columnsChanged();
    TMVars::SetGridSummaryFormats(grid);
    // The hook changes only the text colour. A cell that gets no rule colour keeps the grid's own
    // colour, and the background is never touched.
    grid.OnCustomDrawCell = [this, page](int record, int column, QColor&, QColor& text) {
        const QColor colour = cellColour(page, record, column);
        if (colour.isValid())
            text = colour;
    };
}

// Negative or out-of-range indexes and hidden columns get no colour. Otherwise the field's value
// goes as text to StockCellColour, together with today's date and InWarnMonth.
QColor TQryHaveNum_F::cellColour(StockPage page, int record, int column) const {
    const db::Dataset& query = pageQuery(page);
    const grid::DataGrid& grid = pageGrid(page);
    if (record < 0 || column < 0 || column >= grid.columnCount() || !grid.column(column).visible)
        return {};
    const QString field = grid.column(column).fieldName;
    // A grid column whose field is not in the dataset gets no colour.
    const int at = query.fieldIndex(field);
    if (at < 0)
        return {};
    return inventory::StockCellColour(page, field, rawText(query.valueAt(record, at)), sys::clock().today(),
                                      TSysPara.InWarnMonth);
}

// An index outside 0 to 3, such as the -1 an empty QTabWidget reports, falls back to the summary
// page.
StockPage TQryHaveNum_F::activePage() const {
    const int index = PageControl1->currentIndex();
    return index >= 0 && index < 4 ? inventory::StockPages[index] : StockPage::Sum;
}

// The method is const yet returns a mutable grid, because the grids are held by pointer. The array
// lookup is not checked.
grid::DataGrid& TQryHaveNum_F::pageGrid(StockPage page) const {
    grid::DataGrid* grids[] = {dxDBGrid1, dxDBGrid2, dxDBGrid3, dxDBGrid4};
    return *grids[pageIndex(page)];
}

// QSearch is the frame's query, which serves the summary page.
db::Dataset& TQryHaveNum_F::pageQuery(StockPage page) {
    db::Dataset* queries[] = {&QSearch, &QMemo, &QInRec, &QHaveSupply};
    return *queries[pageIndex(page)];
}

// The const overload reuses the non-const lookup; the cast only picks the dataset and changes
// nothing.
const db::Dataset& TQryHaveNum_F::pageQuery(StockPage page) const {
    return const_cast<TQryHaveNum_F*>(this)->pageQuery(page);
}

// This returns a copy of the FixedWhere member as it currently stands, including any text a caller
// appended, such as EmbedStockOnHand's remaining-stock filter.
QString TQryHaveNum_F::pageStatement(StockPage page) const {
    const QString* statements[] = {&FixedWhereSum, &FixedWhereMemo, &FixedWhereInRec, &FixedWhereSupply};
    return *statements[pageIndex(page)];
}

// The frame's commands, show-all and export all follow whichever page is showing.
grid::DataGrid& TQryHaveNum_F::commandGrid() {
    return pageGrid(activePage());
}

db::Dataset& TQryHaveNum_F::commandQuery() {
    return pageQuery(activePage());
}

QString TQryHaveNum_F::ShowAllSql() const {
    return pageStatement(activePage());
}

QString TQryHaveNum_F::ExportTitle() const {
    return inventory::StockPageTitle(activePage());
}

// The fields of the page's view with their captions; a field the rules hide
// is not offered.
QList<QueryField> TQryHaveNum_F::pageFields(StockPage) const {
    QList<QueryField> fields = inventory::StockFields();
    for (const inventory::StockColumnRule& rule : inventory::StockColumnRules(TSysPara, TsOperator)) {
        // A field stays offered if its rule shows it or concerns only the grid column. Only a rule
        // that hides the field and is not column-only removes it from the list.
        if (rule.shown || rule.columnOnly)
            continue;
        for (QueryField& field : fields) {
            if (field.name == rule.field)
                field.visible = false;
        }
    }
    return fields;
}

// The field list comes from the active page. Each condition is checked against that page's fields
// and against the fields of all pages, and a condition that does not fit is removed.
void TQryHaveNum_F::BuildFieldList() {
    const StockPage page = activePage();
    db::Dataset& query = pageQuery(page);
    UseFieldsOf(query, pageFields(page));
    // known can hold duplicates, since the views share fields; it is used only for lookups.
    QStringList known;
    for (StockPage each : inventory::StockPages) {
        const db::Dataset& other = pageQuery(each);
        for (int i = 0; i < other.fieldCount(); ++i)
            known << other.field(i).name;
    }
    QStringList own;
    for (int i = 0; i < query.fieldCount(); ++i)
        own << query.field(i).name;
    // The loop walks from the end so that removing an entry does not shift entries still to be
    // visited. With three conditions where index 1 fails, index 2 is kept, 1 is removed, and 0 is
    // checked at its unchanged position.
    for (qsizetype i = WhereList.fragments().size() - 1; i >= 0; --i) {
        if (!inventory::ConditionFitsFields(WhereList.fragments()[i], own, known))
            WhereList.remove(int(i));
    }
    // The combo box and the back button are rebuilt from the conditions that remain.
    eSql->clear();
    eSql->addItems(WhereList.texts());
    bBack->setEnabled(!WhereList.isEmpty());
}

// On every page's grid, this hides the columns named by rules that hide and are not column-only.
// It never shows a column, so earlier hides stay in place.
void TQryHaveNum_F::SetFieldVisibility() {
    for (const inventory::StockColumnRule& rule : inventory::StockColumnRules(TSysPara, TsOperator)) {
        if (rule.shown || rule.columnOnly)
            continue;
        for (StockPage page : inventory::StockPages) {
            grid::DataGrid& grid = pageGrid(page);
            if (grid::DataGridColumn* column = purchasing::ColumnOf(grid, rule.field))
                TMVars::SetColumnShown(grid, column->name, false);
        }
    }
    // The held-quantity item is offered only when ViewHold is on.
    NHoldNum->setVisible(isOn(TSysPara.ViewHold));
}

// Unlike SetFieldVisibility, this applies every rule in both directions on all four grids, showing
// columns as well as hiding them.
void TQryHaveNum_F::SetColumnVisibility() {
    for (const inventory::StockColumnRule& rule : inventory::StockColumnRules(TSysPara, TsOperator)) {
        for (StockPage page : inventory::StockPages) {
            grid::DataGrid& grid = pageGrid(page);
            if (grid::DataGridColumn* column = purchasing::ColumnOf(grid, rule.field))
                TMVars::SetColumnShown(grid, column->name, rule.shown);
        }
    }
}

// A page name that matches no tab changes nothing.
void TQryHaveNum_F::SetPageShown(const QString& pageName, bool shown) {
    for (int i = 0; i < PageControl1->count(); ++i) {
        if (PageControl1->widget(i)->objectName() == pageName)
            PageControl1->setTabVisible(i, shown);
    }
}

// The goods-state fragment is added before the frame's conditions. The combo box and back button
// are refreshed only when addFixed returns true.
void TQryHaveNum_F::AddCondition() {
    const QString hideDisabled = QStringLiteral(" and Use_Flag='Y' ");
    if (cbMateState->isChecked() &&
        WhereList.addFixed(hideDisabled, QStringLiteral("并且 (") + cbMateState->text() + QLatin1Char(')'))) {
        eSql->clear();
        eSql->addItems(WhereList.texts());
        bBack->setEnabled(true);
    }
    QueryWindow::AddCondition();
}

void TQryHaveNum_F::bAppendClick() {
    AddCondition();
    RunQuery();
}

// Progress advances by 2 for each condition, then to 30, then to 60 once the query is open. For
// example, three conditions give steps of 2, 2, 2, 30 and 60.
void TQryHaveNum_F::RunQuery() {
    TDBVar::ProgressRun progress;
    for (qsizetype i = 0; i < WhereList.fragments().size(); ++i)
        TDBVar::StepProgress(2);
    TDBVar::StepProgress(30);
    const StockPage page = activePage();
    db::Dataset& query = pageQuery(page);
    // Only the active page is reopened. The other pages keep their last result until they are
    // searched while active.
    TMVars::OpenQuery(query,
                      inventory::BuildStockOnHandSql(pageStatement(page), TDBVar::state().CurComUnit_ID,
                                                     WhereList.fragments(), isOn(TSysPara.Need_InAudit)));
    TDBVar::StepProgress(60);
    UpdateCommands();
}

// Each open brings back the view's own field names, so labels and formats are set again before the
// grid refreshes.
void TQryHaveNum_F::UpdateCommands() {
    db::Dataset& query = commandQuery();
    labelFields(query);
    TMVars::SetQueryFieldFormats(query);
    commandGrid().refresh();
    EnableRowActions();
}

// This is true only for an open dataset with at least one row.
bool TQryHaveNum_F::hasRows() const {
    const db::Dataset& query = pageQuery(activePage());
    return query.isOpen() && query.recordCount() > 0;
}

// NMaterial copies NRemainNum, which was just set from rows. NLinkOut additionally requires the
// stock-in page.
void TQryHaveNum_F::EnableRowActions() {
    const bool rows = hasRows();
    for (QAction* item : {NInHis, NOutHis, NRemainNum, NHoldNum, NInOutHis, NPatternNum})
        item->setEnabled(rows);
    NMaterial->setEnabled(NRemainNum->isEnabled());
    NLinkOut->setEnabled(rows && activePage() == StockPage::InRec);
}

// The linked outbound submenu appears only on the stock-in page.
void TQryHaveNum_F::PageControl1Change() {
    NLink->setVisible(activePage() == StockPage::InRec);
    BuildFieldList();
    EnableRowActions();
}

void TQryHaveNum_F::pmdxGridPopup() {
    // The out-count adjustment is shown only on the stock-in page, and this is decided afresh each
    // time the popup opens.
    NChangeOutNum->setVisible(activePage() == StockPage::InRec);
}

QString TQryHaveNum_F::currentText(const QString& field) const {
    const StockPage page = activePage();
    return purchasing::FocusedRecordText(pageQuery(page), pageGrid(page), field);
}

// After each drill-down, the function caption is set back to this window's title.
void TQryHaveNum_F::afterDrillDown() {
    TDBVar::SetFunctionCaption(windowTitle());
}

// This prints the current unit's remaining-stock table for the login date, keeping only goods
// whose in minus out total is not zero.
void TQryHaveNum_F::btnRemainNumClick() {
    TDBVar::StockRemainTableRequest request;
    request.reportDate = TMVars::state().LoginDateText;
    request.extraWhere = QStringLiteral(" and a.ComUnit_ID = ") + db::quote(TDBVar::state().CurComUnit_ID) +
                         QStringLiteral(" ");
    request.having = QStringLiteral(" having sum(a.In_Num-a.Out_Num)<>0 ");
    request.noRowsMessage = true;
    request.forceOwnNumbers = false;
    TDBVar::PrintStockRemainTable(request);
    afterDrillDown();
}

void TQryHaveNum_F::btnHelpClick() {
    // The help text depends on the goods word, whether the stock-in page is active, and the two
    // price-view switches.
    TMVars::ShowHelpText(inventory::StockHelpText(TSysPara.GoodsWord, activePage() == StockPage::InRec,
                                                  isOn(TSysPara.ViewPreRetailPrice),
                                                  isOn(TSysPara.ViewPreJobPrice)));
}

void TQryHaveNum_F::NPatternNumClick() {
    if (!hasRows())
        return;
    // This searches for other goods with the focused row's pattern and excludes the row's own
    // goods id; both values are quoted with db::quote.
    TDBVar::PickGoods(QString(),
                      QStringLiteral(" and Material_Pattern = ") +
                          db::quote(currentText(QStringLiteral("Material_Pattern"))) +
                          QStringLiteral(" and Material_ID<>") +
                          db::quote(currentText(QStringLiteral("Material_ID"))) + QStringLiteral(" "),
                      QLatin1Char('K'));
    afterDrillDown();
}

void TQryHaveNum_F::NLinkOutClick() {
    // This needs the stock-in page, whose rows carry List_No and InWare_No.
    if (!hasRows() || activePage() != StockPage::InRec)
        return;
    TDBVar::ShowLinkedOutboundRows(currentText(QStringLiteral("Material_Name")),
                                   currentText(QStringLiteral("List_No")),
                                   currentText(QStringLiteral("InWare_No")));
    afterDrillDown();
}

// Six menu commands share this method. RunGoodsCommand reads any field it needs from the focused
// row through the lambda.
void TQryHaveNum_F::goodsCommand(purchasing::GoodsCommand command) {
    if (!hasRows())
        return;
    // The histories keep to the row's store.
    purchasing::RunGoodsCommand(
        command, [this](const QString& field) { return currentText(field); },
        currentText(QStringLiteral("StorePos_ID")));
    afterDrillDown();
}

void TQryHaveNum_F::NRemainNumClick() {
    goodsCommand(purchasing::GoodsCommand::Stock);
}

void TQryHaveNum_F::NMaterialClick() {
    goodsCommand(purchasing::GoodsCommand::Record);
}

void TQryHaveNum_F::NInOutHisClick() {
    goodsCommand(purchasing::GoodsCommand::InOutHistory);
}

void TQryHaveNum_F::NInHisClick() {
    goodsCommand(purchasing::GoodsCommand::InHistory);
}

void TQryHaveNum_F::NOutHisClick() {
    goodsCommand(purchasing::GoodsCommand::OutHistory);
}

void TQryHaveNum_F::NHoldNumClick() {
    goodsCommand(purchasing::GoodsCommand::Held);
}

// Unticked, the cost columns come back only where the switches and the
// cost right show them: the toggle never shows cost to an operator without
// the right.
void TQryHaveNum_F::NIsPriceClick() {
    // Only the active page's grid is toggled; the other grids keep their cost columns as they
    // were.
    grid::DataGrid& grid = commandGrid();
    const bool hide = NIsPrice->isChecked();
    for (const inventory::StockColumnRule& rule : inventory::StockColumnRules(TSysPara, TsOperator)) {
        // Only the three amount fields' rules are used; all other rules are skipped.
        if (rule.field != QLatin1String("In_Amt") && rule.field != QLatin1String("InTax_Amt") &&
            rule.field != QLatin1String("Remain_Amt"))
            continue;
        if (grid::DataGridColumn* column = purchasing::ColumnOf(grid, rule.field))
            column->visible = !hide && rule.shown;
    }
    // The grid is told once, after all three columns have been updated.
    grid.columnsChanged();
}

// The menu loads the layouts of the first three grids; the fourth's is kept
// as well.
void TQryHaveNum_F::formClose() {
    // When the summary grid has a layout file and the fourth grid has none, the fourth gets a name
    // from GridLayoutFileName before the frame closes.
    if (!dxDBGrid1->layoutFile.isEmpty() && dxDBGrid4->layoutFile.isEmpty())
        dxDBGrid4->layoutFile = TMVars::GridLayoutFileName(*dxDBGrid4);
    QueryWindow::formClose();
}

namespace inventory {

// The order matters here. The in-stock filter goes into the summary statement before RunQuery,
// controls and columns are set once data is open, and the other pages are hidden after the form is
// shown.
TQryHaveNum_F* EmbedStockOnHand(QWidget* panel) {
    auto* form = new TQryHaveNum_F();
    form->setParent(panel, Qt::Widget);
    // An existing box layout is reused. Any other layout is deleted and replaced with a
    // margin-less vertical one.
    auto* fill = qobject_cast<QBoxLayout*>(panel->layout());
    if (!fill) {
        delete panel->layout();
        fill = new QVBoxLayout(panel);
        fill->setContentsMargins(0, 0, 0, 0);
    }
    fill->addWidget(form);
    // The condition panel is hidden, so the embedded window runs only its fixed statement.
    form->Panel1->hide();
    // Because this is appended to FixedWhereSum itself, show-all also keeps only goods with
    // remaining stock.
    form->FixedWhereSum += QStringLiteral(" and Remain_Num >0 ");
    form->RunQuery();
    TMVars::InitFormControls(form);
    form->SetColumnVisibility();
    form->show();
    for (const char* page : {"tsMemo", "tsInRec", "tsHaveSupply"})
        form->SetPageShown(QLatin1String(page), false);
    return form;
}

} // namespace inventory
