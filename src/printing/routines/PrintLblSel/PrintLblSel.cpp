/*
 * Provides a dialog for choosing goods to print price labels for. The upper grid over QSearch
 * shows goods filtered by class codes, abbreviation and two ticks, and the lower grid over
 * QPrintList shows the stored print list. The constructor lays out and wires the controls, then
 * runs the first search and reads the list. Search changes rebuild the where clause through
 * BuildSearchWhere and reopen QSearch. Add, add-all, delete, clear and price change write through
 * SQL and reopen QPrintList, refocusing near the touched entry by RowNo. The stock column and its
 * tick appear only after a stock refresh, and each RunSearch hides them again.
 */
#include "printing/routines/PrintLblSel/PrintLblSel.h"

#include "codes/GoodsPickers/GoodsPickers.h"
#include "codes/Openers/Openers.h"
#include "codes/Pickers/Pickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/grids/ExportFiles.h"
#include "core/grids/GridFormats.h"
#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/services/PrintServices.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/sql/SqlTransaction.h"
#include "core/text/NumberText.h"
#include "documents/Lookups.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "printing/routines/PrintLblSel/PrintLblSelSql.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSet>

#include <cmath>
#include <vector>

namespace printing::lblsel {

// Every question below goes on only when the answer equals this value. Any other answer stops the
// action.
constexpr int answerYes = 6;

bool switchOn(const QString& value) {
    // Only "Y" after trimming turns a switch on. "y" or any other text is off.
    return value.trimmed() == QLatin1String("Y");
}

bool fourDir() {
    // When on, the middle class level is shown and must be chosen. When off, the middle code is
    // held as "-".
    return switchOn(TSysPara.FourDir);
}

QString originWord() {
    // An empty setting falls back to "产地" as the origin column caption in both grids.
    return TSysPara.OriginWord.isEmpty() ? QStringLiteral("产地") : TSysPara.OriginWord;
}

bool genericNamesShown() {
    // Generic name columns are shown only for product kinds '1', '3' and '5'.
    return TSysPara.ProductKind == '1' || TSysPara.ProductKind == '3' || TSysPara.ProductKind == '5';
}

} // namespace printing::lblsel

namespace lblsel = printing::lblsel;

// Both queries run on the shared state connection. Everything after the layout depends on the
// member pointers that ui::make fills in during placeInGrid.
TPrintLblSel_F::TPrintLblSel_F(QWidget* parent)
    : ui::Form(parent), QSearch(TMVars::state().Connection), QPrintList(TMVars::state().Connection) {
    setWindowFlags(Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("选择打印价签"));
    const QString word = TSysPara.GoodsWord;

    QWidget* pProgress;
    ui::placeInGrid(this, {
                              {"gbSearch", ui::make<QGroupBox>(gbSearch), {}, {0, 0}},
                              {"gbList", ui::make<QGroupBox>(gbList), {}, {1, 0}},
                              {"pProgress", ui::make<QWidget>(pProgress), {}, {2, 0, 0, 24}},
                          });
    gbSearch->setTitle(QStringLiteral("待选择列表"));
    gbList->setTitle(QStringLiteral("待打印列表"));
    // The two group boxes share the spare height equally, and the progress row takes none.
    ui::gridOf(this)->setRowStretch(0, 1);
    ui::gridOf(this)->setRowStretch(1, 1);
    ui::placeInGrid(pProgress,
                    {
                        {"SMProgressBar1", ui::make<TSMProgressBar>(SMProgressBar1), {}, {0, 0, 300, 18}},
                        {"lPercent", ui::make<QLabel>(lPercent), {}, {0, 1, 40, 17}},
                    });
    // The stretching column after the percent label keeps the bar and label packed to the left.
    ui::gridOf(pProgress)->setColumnStretch(2, 1);

    QWidget* pSearchButtons;
    ui::placeInGrid(gbSearch, {
                                  {"pFilter", ui::make<QWidget>(pFilter), {}, {0, 0, 0, 30}},
                                  {"pSearchButtons", ui::make<QWidget>(pSearchButtons), {}, {1, 0, 0, 32}},
                                  {"dxDBGrid1", ui::make<grid::DataGrid>(dxDBGrid1), {}, {2, 0}},
                              });
    QLabel *lBigType, *lTinyType, *lM_Abbr;
    ui::placeInGrid(
        pFilter, {
                     {"lBigType", ui::make<QLabel>(lBigType), "大类", {0, 0, 30}},
                     {"eMaterial_BigType", ui::make<TComboSMEdit>(eMaterial_BigType), {}, {0, 1, 52}},
                     {"eMaterialBigType_Name", ui::make<TSMEdit>(eMaterialBigType_Name), {}, {0, 2, 100}},
                     {"lMidType", ui::make<QLabel>(lMidType), "中类", {0, 3, 36}},
                     {"eMidType_ID", ui::make<TComboSMEdit>(eMidType_ID), {}, {0, 4, 52}},
                     {"eMidType_Name", ui::make<TSMEdit>(eMidType_Name), {}, {0, 5, 100}},
                     {"lTinyType", ui::make<QLabel>(lTinyType), "小类", {0, 6, 36}},
                     {"eMaterial_TinyType", ui::make<TComboSMEdit>(eMaterial_TinyType), {}, {0, 7, 52}},
                     {"eMaterialTinyType_Name", ui::make<TSMEdit>(eMaterialTinyType_Name), {}, {0, 8, 100}},
                     {"lM_Abbr", ui::make<QLabel>(lM_Abbr), "简码", {0, 9, 36}},
                     {"eM_Abbr", ui::make<TSMEdit>(eM_Abbr), {}, {0, 10, 90}},
                     {"cbRemainLarge0", ui::make<QCheckBox>(cbRemainLarge0), "库存大于0", {0, 11}},
                     {"cbNotInList", ui::make<QCheckBox>(cbNotInList), {}, {0, 12}},
                 });
    ui::placeInGrid(pSearchButtons,
                    {
                        {"bAppend", ui::make<TSMBitBtn>(bAppend), "查询&Q", {0, 0, 80}},
                        {"btnAddAll", ui::make<TSMBitBtn>(btnAddAll), "全部加入打印列表&A", {0, 1, 150}},
                        {"btnAdd", ui::make<TSMBitBtn>(btnAdd), "加入打印列表&I", {0, 2, 120}},
                        {"btnViewRemain", ui::make<TSMBitBtn>(btnViewRemain), "显示库存&R", {0, 3, 100}},
                        {"btnExit", ui::make<TSMBitBtn>(btnExit), "返回&X", {0, 4, 80}},
                    });
    ui::placeInGrid(gbList, {
                                {"pListButtons", ui::make<QWidget>(pListButtons), {}, {0, 0, 0, 32}},
                                {"dxDBGrid2", ui::make<grid::DataGrid>(dxDBGrid2), {}, {1, 0}},
                            });
    ui::placeInGrid(pListButtons,
                    {
                        {"btnPrintPrice", ui::make<TSMBitBtn>(btnPrintPrice), "打印价签&P", {0, 0, 100}},
                        {"btnDelAll", ui::make<TSMBitBtn>(btnDelAll), "清空打印列表&K", {0, 1, 120}},
                        {"btnDel", ui::make<TSMBitBtn>(btnDel), "从列表删除&D", {0, 2, 110}},
                        {"btnSearch", ui::make<TSMBitBtn>(btnSearch), "查找&F", {0, 3, 80}},
                        {"btnChangePrice", ui::make<TSMBitBtn>(btnChangePrice), "调整价格&C", {0, 4, 100}},
                    });
    for (QWidget* row : {pFilter, pSearchButtons, pListButtons}) {
        ui::gridOf(row)->setContentsMargins(4, 2, 4, 2);
        ui::gridOf(row)->setSpacing(4);
        // columnCount() is one past the last used column, so each button or filter row gets an
        // empty stretching column that keeps its controls packed to the left.
        ui::gridOf(row)->setColumnStretch(ui::gridOf(row)->columnCount(), 1);
    }
    for (QGroupBox* box : {gbSearch, gbList})
        ui::gridOf(box)->setContentsMargins(4, 16, 4, 4);

    // Class codes are at most 2 characters. Their name edits are display-only and filled by
    // lookups when a code changes.
    for (TComboSMEdit* code : {eMaterial_BigType, eMidType_ID, eMaterial_TinyType})
        code->MaxLength = 2;
    for (TSMEdit* name : {eMaterialBigType_Name, eMidType_Name, eMaterialTinyType_Name}) {
        name->setReadOnly(true);
        name->setFocusPolicy(Qt::NoFocus);
    }
    eM_Abbr->CharCase = ecUpperCase;
    SMProgressBar1->setRange(0, 100);
    // The bar and percent stay hidden until add-all or a stock refresh shows them.
    SMProgressBar1->hide();
    lPercent->hide();

    // The list grid carries RowNo and the member price. The search grid carries the stock column
    // instead.
    const struct {
        const char* field;
        QString caption;
    } searchColumns[] = {{"Material_ID", word + "编号"},
                         {"Material_Name", word + "名称"},
                         {"SelfDef_No", "自设编号"},
                         {"Gen_Name", "通用名"},
                         {"Gen_Abbr", "通用名简码"},
                         {"Material_Pattern", "规格型号"},
                         {"MaterialUnit_Name", "单位"},
                         {"Retail_Price", "零售价"},
                         {"mRemain_Num", "库存数量"},
                         {"M_Abbr", "简码"},
                         {"MaterialBigType_Name", "大类"},
                         {"MidType_Name", "中类"},
                         {"MaterialTinyType_Name", "小类"},
                         {"Create_Addr", lblsel::originWord()},
                         {"Bar_No", "条码"},
                         {"Ware_No", "货位"}},
      listColumns[] = {{"RowNo", "序号"},
                       {"Material_ID", word + "编号"},
                       {"Material_Name", word + "名称"},
                       {"SelfDef_No", "自设编号"},
                       {"Gen_Name", "通用名"},
                       {"Gen_Abbr", "通用名简码"},
                       {"Material_Pattern", "规格型号"},
                       {"MaterialUnit_Name", "单位"},
                       {"Retail_Price", "零售价"},
                       {"Job_Price", "会员价"},
                       {"M_Abbr", "简码"},
                       {"MaterialBigType_Name", "大类"},
                       {"MidType_Name", "中类"},
                       {"MaterialTinyType_Name", "小类"},
                       {"Create_Addr", lblsel::originWord()},
                       {"Bar_No", "条码"},
                       {"Ware_No", "货位"}};
    for (const auto& [field, caption] : searchColumns)
        dxDBGrid1->addColumn(field, caption);
    for (const auto& [field, caption] : listColumns)
        dxDBGrid2->addColumn(field, caption);
    for (grid::DataGrid* g : {dxDBGrid1, dxDBGrid2}) {
        g->column(g->columnOfField("Material_ID")).width = 100;
        g->column(g->columnOfField("Material_Name")).width = 180;
        g->column(g->columnOfField("Material_Pattern")).width = 110;
        g->setFooterVisible(true);
        g->rowSelect = true;
    }
    // Footers: the search grid counts goods and sums stock, and the list grid counts its entries.
    grid::DataGridColumn& searchNames = dxDBGrid1->column(dxDBGrid1->columnOfField("Material_Name"));
    searchNames.footerKind = grid::SummaryKind::Count;
    searchNames.footerFormat = QStringLiteral("记录数 0");
    grid::DataGridColumn& stock = dxDBGrid1->column(dxDBGrid1->columnOfField("mRemain_Num"));
    stock.name = QStringLiteral("dxDBGrid1mRemain_Num");
    stock.footerKind = grid::SummaryKind::Sum;
    grid::DataGridColumn& listNames = dxDBGrid2->column(dxDBGrid2->columnOfField("Material_Name"));
    listNames.footerKind = grid::SummaryKind::Count;
    listNames.footerFormat = QStringLiteral("记录数0");
    dxDBGrid2->column(dxDBGrid2->columnOfField("RowNo")).width = 50;
    // The grids are marked as sorted ascending, the search by goods id and the list by RowNo.
    dxDBGrid1->showSortedBy(dxDBGrid1->column(dxDBGrid1->columnOfField("Material_ID")).name,
                            Qt::AscendingOrder);
    dxDBGrid2->showSortedBy(dxDBGrid2->column(dxDBGrid2->columnOfField("RowNo")).name, Qt::AscendingOrder);
    dxDBGrid1->setDataset(&QSearch);
    dxDBGrid2->setDataset(&QPrintList);

    // A stock of exactly zero is drawn red once the stock has been refreshed;
    // a negative stock is not.
    const int stockField = dxDBGrid1->columnOfField("mRemain_Num");
    // Cells outside the stock column, cells of a hidden stock column, and records out of range
    // keep their colours. A blank stock text is skipped, so it is not taken as zero.
    dxDBGrid1->OnCustomDrawCell = [this, stockField](int record, int column, QColor&, QColor& text) {
        if (column != stockField || !dxDBGrid1->column(stockField).visible || record < 0 ||
            record >= QSearch.recordCount())
            return;
        const QString value = QSearch.textAt(record, QSearch.fieldIndex("mRemain_Num")).trimmed();
        if (!value.isEmpty() && TMVars::TextToFloat(value) == 0)
            text = QColor(255, 0, 0);
    };

    // Wraps a member function into a slot that runs inside ui::guarded. The buttons, both ticks
    // and the four edit changes go through it. The class picker buttons and double clicks call
    // their members directly.
    const auto handler = [this](void (TPrintLblSel_F::*command)()) {
        return [this, command] { ui::guarded([&] { (this->*command)(); }); };
    };
    const struct {
        QPushButton* button;
        void (TPrintLblSel_F::*command)();
    } buttons[] = {
        {bAppend, &TPrintLblSel_F::bAppendClick},     {btnAddAll, &TPrintLblSel_F::btnAddAllClick},
        {btnAdd, &TPrintLblSel_F::btnAddClick},       {btnViewRemain, &TPrintLblSel_F::btnViewRemainClick},
        {btnExit, &TPrintLblSel_F::btnExitClick},     {btnPrintPrice, &TPrintLblSel_F::btnPrintPriceClick},
        {btnDelAll, &TPrintLblSel_F::btnDelAllClick}, {btnDel, &TPrintLblSel_F::btnDelClick},
        {btnSearch, &TPrintLblSel_F::btnSearchClick}, {btnChangePrice, &TPrintLblSel_F::btnChangePriceClick}};
    for (const auto& b : buttons)
        connect(b.button, &QPushButton::clicked, this, handler(b.command));
    connect(cbNotInList, &QCheckBox::clicked, this, handler(&TPrintLblSel_F::cbNotInListClick));
    connect(cbRemainLarge0, &QCheckBox::clicked, this, handler(&TPrintLblSel_F::cbRemainLarge0Click));
    setCancelButton(btnExit);

    eMaterial_BigType->OnBtnClick = [this] { eMaterial_BigTypeBtnClick(); };
    eMidType_ID->OnBtnClick = [this] { eMidType_IDBtnClick(); };
    eMaterial_TinyType->OnBtnClick = [this] { eMaterial_TinyTypeBtnClick(); };
    connect(eMaterial_BigType, &QLineEdit::textChanged, this,
            handler(&TPrintLblSel_F::eMaterial_BigTypeChange));
    connect(eMidType_ID, &QLineEdit::textChanged, this, handler(&TPrintLblSel_F::eMidType_IDChange));
    connect(eMaterial_TinyType, &QLineEdit::textChanged, this,
            handler(&TPrintLblSel_F::eMaterial_TinyTypeChange));
    connect(eM_Abbr, &QLineEdit::textChanged, this, handler(&TPrintLblSel_F::eM_AbbrChange));
    dxDBGrid1->OnDblClick = [this] { btnAddClick(); };
    dxDBGrid2->OnDblClick = [this] { btnDelClick(); };
    // When a grid's focus moves, the dataset cursor is walked from the first row to that record
    // with next(). This lets recNo, searchText and listText read the row the user sees.
    // Out-of-range records leave the cursor where it was.
    const auto follow = [](grid::DataGrid* g, db::Dataset& rows) {
        return [g, &rows] {
            const int record = g->focusedRecord();
            if (record < 0 || record >= rows.recordCount())
                return;
            rows.first();
            for (int i = 0; i < record; ++i)
                rows.next();
        };
    };
    connect(dxDBGrid1, &grid::DataGrid::focusedChanged, this, follow(dxDBGrid1, QSearch));
    connect(dxDBGrid2, &grid::DataGrid::focusedChanged, this, follow(dxDBGrid2, QPrintList));

    // Creation, in order: controls, full screen, captions, the first top
    // class, the class levels, the columns, then the first search and the list.
    TMVars::InitFormControls(this);
    if (const QScreen* shownOn = screen())
        resize(shownOn->geometry().size());
    cbNotInList->setText(QStringLiteral("不显示已在打印列表的") + word);
    // Setting the text fires eMaterial_BigTypeChange through the textChanged connection made
    // above. That fills the top class name and resets the middle and small codes before the first
    // search.
    eMaterial_BigType->setText(TMVars::QueryScalarText(printing::FirstTopClassSql(TSQLLang.FirstRowsWord)));
    for (QWidget* middle : {static_cast<QWidget*>(lMidType), static_cast<QWidget*>(eMidType_ID),
                            static_cast<QWidget*>(eMidType_Name)})
        middle->setVisible(lblsel::fourDir());
    SetColumnVisibility();
    // SearchBaseSql must be set before RunSearch, which joins it with the where clause.
    // eM_AbbrChange also reuses it.
    SearchBaseSql = printing::PriceLabelSearchBaseSql();
    RunSearch();
    RefreshPrintList();
}

TPrintLblSel_F::~TPrintLblSel_F() {
    QSearch.close();
    QPrintList.close();
}

// Applies to both grids: the generic name columns follow the product kind and the own code column
// follows the SelfDef switch. columnsChanged makes the grid take the new visibility.
void TPrintLblSel_F::SetColumnVisibility() {
    const bool generic = lblsel::genericNamesShown();
    const bool ownCodes = lblsel::switchOn(TSysPara.SelfDef);
    for (grid::DataGrid* g : {dxDBGrid1, dxDBGrid2}) {
        g->column(g->columnOfField("Gen_Name")).visible = generic;
        g->column(g->columnOfField("Gen_Abbr")).visible = generic;
        g->column(g->columnOfField("SelfDef_No")).visible = ownCodes;
        g->columnsChanged();
    }
}

bool TPrintLblSel_F::searchHasRows() const {
    return QSearch.isOpen() && QSearch.recordCount() > 0;
}

bool TPrintLblSel_F::listHasRows() const {
    return QPrintList.isOpen() && QPrintList.recordCount() > 0;
}

int TPrintLblSel_F::searchRecord() const {
    // Clamps recNo into 0..count−1 and gives −1 for a closed or empty search. For example, a recNo
    // of 3 on 3 rows gives 2.
    return searchHasRows() ? qBound(0, QSearch.recNo(), QSearch.recordCount() - 1) : -1;
}

int TPrintLblSel_F::listRecord() const {
    return listHasRows() ? qBound(0, QPrintList.recNo(), QPrintList.recordCount() - 1) : -1;
}

// Gives the trimmed text of the current search row, or empty text when there is no row.
QString TPrintLblSel_F::searchText(const char* field) const {
    const int record = searchRecord();
    return record < 0 ? QString() : QSearch.textAt(record, QSearch.fieldIndex(field)).trimmed();
}

QString TPrintLblSel_F::listText(const char* field) const {
    const int record = listRecord();
    return record < 0 ? QString() : QPrintList.textAt(record, QPrintList.fieldIndex(field)).trimmed();
}

// Focuses the grid row that shows the record. A record shown on no row leaves the focus as it was.
void TPrintLblSel_F::putGridOn(grid::DataGrid* g, int record) {
    for (int row = 0; row < g->rowCount(); ++row)
        if (g->recordAt(row) == record) {
            g->setFocusedRow(row);
            return;
        }
}

void TPrintLblSel_F::putSearchOn(const QString& goodsId) {
    // An empty id, or one the search does not hold, leaves the focus unchanged.
    if (!goodsId.isEmpty() && QSearch.locate("Material_ID", goodsId))
        putGridOn(dxDBGrid1, QSearch.recNo());
}

void TPrintLblSel_F::putListOnRowNo(int rowNo) {
    if (QPrintList.isOpen() && QPrintList.locate("RowNo", rowNo))
        putGridOn(dxDBGrid2, QPrintList.recNo());
}

// Field formats are applied only when the open succeeds. The grid is refreshed either way, so it
// shows what the dataset now holds.
bool TPrintLblSel_F::openSearch(const QString& sql) {
    const bool opened = TMVars::OpenQuery(QSearch, sql);
    if (opened)
        TMVars::SetQueryFieldFormats(QSearch, *dxDBGrid1);
    dxDBGrid1->refresh();
    return opened;
}

void TPrintLblSel_F::openList() {
    if (TMVars::OpenQuery(QPrintList, printing::PriceLabelListSql()))
        TMVars::SetQueryFieldFormats(QPrintList, *dxDBGrid2);
    dxDBGrid2->refresh();
}

void TPrintLblSel_F::setListButtons() {
    const bool rows = listHasRows();
    // The five list buttons are enabled only while the list has rows.
    for (QPushButton* b : {btnDelAll, btnDel, btnSearch, btnPrintPrice, btnChangePrice})
        b->setEnabled(rows);
}

// The stock column and the stock tick are shown or hidden together. BuildSearchWhere reads the
// tick's hidden state.
void TPrintLblSel_F::setStockShown(bool shown) {
    dxDBGrid1->column(dxDBGrid1->columnOfField("mRemain_Num")).visible = shown;
    dxDBGrid1->columnsChanged();
    cbRemainLarge0->setVisible(shown);
}

void TPrintLblSel_F::showProgress(int done, int total) {
    // Rounds to a whole percent. For example, 2 of 3 gives 66.7 → 67, and a total of 0 gives 100.
    const int percent = total > 0 ? int(std::lround(done * 100.0 / total)) : 100;
    SMProgressBar1->show();
    lPercent->show();
    SMProgressBar1->setValue(percent);
    lPercent->setText(QString::number(percent) + "%");
}

void TPrintLblSel_F::hideProgress() {
    SMProgressBar1->hide();
    lPercent->hide();
    // Resets the bar to 0 so the next run starts from empty.
    SMProgressBar1->setValue(0);
}

// Class codes go in trimmed, with a flag for whether each name lookup found a name. The
// abbreviation goes in untrimmed.
QString TPrintLblSel_F::BuildSearchWhere() const {
    printing::PriceLabelSearch search;
    search.top = eMaterial_BigType->text().trimmed();
    search.middle = eMidType_ID->text().trimmed();
    search.small = eMaterial_TinyType->text().trimmed();
    search.topNamed = !eMaterialBigType_Name->text().trimmed().isEmpty();
    search.middleNamed = !eMidType_Name->text().trimmed().isEmpty();
    search.smallNamed = !eMaterialTinyType_Name->text().trimmed().isEmpty();
    search.abbreviation = eM_Abbr->text();
    // The stock tick filters only while it is shown, that is after a stock
    // refresh and until the next search.
    search.stockAboveZero = !cbRemainLarge0->isHidden() && cbRemainLarge0->isChecked();
    search.notInList = cbNotInList->isChecked();
    search.inUseFilter = TDBVar::state().InUseFilter;
    return printing::PriceLabelSearchWhere(search);
}

// Besides reopening, this enables the three search buttons by whether rows came back. It hides the
// stock column and tick, so the stock filter is dropped until the next refresh.
void TPrintLblSel_F::RunSearch() {
    openSearch(printing::PriceLabelSearchSql(SearchBaseSql, BuildSearchWhere()));
    const bool rows = searchHasRows();
    for (QPushButton* b : {btnAddAll, btnAdd, btnViewRemain})
        b->setEnabled(rows);
    setStockShown(false);
}

// Walks the cursor to the last row, for example the first row plus 3 next() calls for 4 rows, and
// focuses it in the grid.
void TPrintLblSel_F::RefreshPrintList() {
    openList();
    if (listHasRows()) {
        QPrintList.first();
        for (int i = 1; i < QPrintList.recordCount(); ++i)
            QPrintList.next();
        putGridOn(dxDBGrid2, QPrintList.recNo());
    }
    setListButtons();
}

void TPrintLblSel_F::bAppendClick() {
    RunSearch();
}

void TPrintLblSel_F::cbNotInListClick() {
    bAppendClick();
}

void TPrintLblSel_F::cbRemainLarge0Click() {
    // Order matters here. RunSearch builds its where clause while the tick is still shown, so the
    // filter applies. It then hides the tick, and setStockShown(true) shows it again so later
    // searches keep using it.
    RunSearch();
    setStockShown(true);
}

void TPrintLblSel_F::eMaterial_BigTypeChange() {
    const QString top = eMaterial_BigType->text().trimmed();
    eMaterialBigType_Name->setText(TMVars::QueryScalarText(printing::TopClassNameSql(top)));
    // Two class levels keep their middle class as "-". The middle name is
    // looked up again even when the code stays the same: it belongs to the
    // top class, and a name left from another top class would narrow the
    // search to goods of no class.
    eMidType_ID->setText(lblsel::fourDir() ? QString() : QStringLiteral("-"));
    eMidType_IDChange();
    eMaterial_TinyType->clear();
}

void TPrintLblSel_F::eMidType_IDChange() {
    eMidType_Name->setText(TMVars::QueryScalarText(
        printing::MiddleClassNameSql(eMaterial_BigType->text().trimmed(), eMidType_ID->text().trimmed())));
}

void TPrintLblSel_F::eMaterial_TinyTypeChange() {
    // The small class name depends on the top code, the middle code and the class-level switch
    // together.
    eMaterialTinyType_Name->setText(TMVars::QueryScalarText(
        printing::SmallClassNameSql(eMaterial_BigType->text().trimmed(), eMidType_ID->text().trimmed(),
                                    eMaterial_TinyType->text().trimmed(), lblsel::fourDir())));
}

void TPrintLblSel_F::eM_AbbrChange() {
    // Typing an abbreviation only reopens the search. Unlike RunSearch, it leaves the button
    // states and the stock column as they are, and it does nothing before the first search has
    // opened.
    if (QSearch.isOpen())
        openSearch(printing::PriceLabelSearchSql(SearchBaseSql, BuildSearchWhere()));
}

// False, with the warning and the focus on the edit, while the class it
// holds is not chosen yet.
bool TPrintLblSel_F::classChosen(TComboSMEdit* edit, const QString& warning) {
    if (!edit->text().trimmed().isEmpty())
        return true;
    TMVars::ShowWarning(warning);
    edit->setFocus();
    return false;
}

// The class the picker returned goes into its edit and the search runs again;
// a cancelled picker changes nothing.
void TPrintLblSel_F::takePickedClass(TComboSMEdit* edit) {
    const QString chosen = TCodeResult.crFields[0].trimmed();
    if (chosen.isEmpty())
        return;
    edit->setText(chosen);
    RunSearch();
    TMVars::FocusNextControl(edit);
}

void TPrintLblSel_F::eMaterial_BigTypeBtnClick() {
    // The top class picker needs nothing chosen first. takePickedClass reads its result from
    // TCodeResult after the call.
    TDBVar::PickGoodsBigType(eMaterial_BigType->text().trimmed(), printing::TopClassPickerWhere());
    takePickedClass(eMaterial_BigType);
}

void TPrintLblSel_F::eMidType_IDBtnClick() {
    if (!classChosen(eMaterial_BigType, QStringLiteral("请先选择大类")))
        return;
    const QString top = eMaterial_BigType->text().trimmed();
    TDBVar::PickGoodsMidType(eMidType_ID->text().trimmed(), printing::MiddleClassPickerWhere(top));
    takePickedClass(eMidType_ID);
}

void TPrintLblSel_F::eMaterial_TinyTypeBtnClick() {
    // A top class is always required. A middle class is required only with four levels; with two
    // levels the middle code is "-".
    if (!classChosen(eMaterial_BigType, QStringLiteral("请先选择大类")))
        return;
    const QString top = eMaterial_BigType->text().trimmed();
    if (lblsel::fourDir() && !classChosen(eMidType_ID, QStringLiteral("请先选择中类")))
        return;
    const QString middle = eMidType_ID->text().trimmed();
    TDBVar::PickGoodsTinyType(eMaterial_TinyType->text().trimmed(),
                              printing::SmallClassPickerWhere(top, middle, lblsel::fourDir()));
    takePickedClass(eMaterial_TinyType);
}

void TPrintLblSel_F::btnAddClick() {
    if (!searchHasRows())
        return;
    const QString id = searchText("Material_ID");
    // Any count text other than "0", including empty text, counts as already listed and brings up
    // the question.
    if (TMVars::QueryScalarText(printing::ListedCountSql(id)) != QLatin1String("0") &&
        TMVars::AskYesNo(QStringLiteral("此") + TSysPara.GoodsWord +
                         QStringLiteral("已在打印列表了，还要加入吗？")) != lblsel::answerYes)
        return;
    if (!TMVars::ExecSQL(printing::AddToPriceLabelListSql(id)))
        return;
    RefreshPrintList();
    // After the list reopens, focus goes to this goods item's last entry. The text from
    // LastEntryOfSql is turned into a RowNo with toInt.
    putListOnRowNo(TMVars::QueryScalarText(printing::LastEntryOfSql(id)).toInt());
    if (cbNotInList->isChecked()) {
        // The added item drops out of the search; the one after it takes
        // its place.
        const int record = searchRecord();
        // The next goods id is read before RunSearch reopens the search. When the added item was
        // the last row, it is empty and putSearchOn leaves the focus alone.
        const QString following =
            record + 1 < QSearch.recordCount()
                ? QSearch.textAt(record + 1, QSearch.fieldIndex("Material_ID")).trimmed()
                : QString();
        RunSearch();
        putSearchOn(following);
    }
}

// All or none: the inserts run in one transaction, so a failure part of the
// way leaves the list as it was. The goods go in runs of about a hundredth of
// the search (at most 200), each numbered on from the largest position read
// by its own statement: the bar still moves by each whole percent, and the
// list is not read once per row.
void TPrintLblSel_F::btnAddAllClick() {
    if (!searchHasRows())
        return;
    if (TMVars::AskYesNo(QStringLiteral("确实要全部加入打印列表吗？")) != lblsel::answerYes)
        return;
    TMVars::BusyCursor busy;
    QSet<QString> listed;
    for (const QStringList& row : TMVars::OpenQueryRows(printing::ListedGoodsSql()))
        if (!row.isEmpty())
            listed.insert(row.first());
    const int rows = QSearch.recordCount();
    const int idField = QSearch.fieldIndex("Material_ID");
    // Run size is a hundredth of the rows, bounded to 1..200. For example, 150 rows gives 1, 5000
    // gives 50, and 30000 gives 200.
    const int perRun = qBound(1, rows / 100, 200);
    QStringList runs;
    std::vector<int> lastRowOfRun;
    QStringList ids;
    for (int record = 0; record < rows; ++record) {
        const QString id = QSearch.textAt(record, idField).trimmed();
        // An id already listed, or repeated in the search, is skipped because each queued id is
        // added to `listed` at once.
        if (!listed.contains(id)) {
            listed.insert(id);
            ids << id;
        }
        // A run closes when it reaches perRun ids, or at the last record while ids are pending.
        // lastRowOfRun keeps the search row it ended on, so progress counts rows passed rather
        // than ids inserted.
        if (ids.size() == perRun || (record == rows - 1 && !ids.isEmpty())) {
            runs << printing::AddManyToPriceLabelListSql(ids);
            lastRowOfRun.push_back(record);
            ids.clear();
        }
    }
    showProgress(0, rows);
    const bool added = TMVars::ExecInOneTransaction(
        runs, [&](qsizetype i) { showProgress(lastRowOfRun[std::size_t(i)] + 1, rows); });
    hideProgress();
    // The list is reopened only when the whole transaction succeeded.
    if (added)
        RefreshPrintList();
}

void TPrintLblSel_F::btnDelClick() {
    if (!listHasRows())
        return;
    if (TMVars::AskWarningYesNo(QStringLiteral("确实要将当前") + TSysPara.GoodsWord +
                                QStringLiteral("从打印列表中删除吗？")) != lblsel::answerYes)
        return;
    const int record = listRecord();
    const int rowNoField = QPrintList.fieldIndex("RowNo");
    bool whole = false;
    // A RowNo that is not a whole number stops the removal before any statement runs.
    const int rowNo = QPrintList.textAt(record, rowNoField).trimmed().toInt(&whole);
    if (!whole)
        return;
    if (!TMVars::ExecSQL(printing::RemoveFromPriceLabelListSql(rowNo, listText("Material_ID"))))
        return;
    // The list stays near the removed entry: on the one after it, or the one
    // before it when it was the last.
    const int neighbour = record + 1 < QPrintList.recordCount() ? record + 1 : record - 1;
    const int neighbourRowNo =
        neighbour >= 0 ? QPrintList.textAt(neighbour, rowNoField).trimmed().toInt() : -1;
    openList();
    putListOnRowNo(neighbourRowNo);
    setListButtons();
}

void TPrintLblSel_F::btnDelAllClick() {
    // There is no empty-list check here. The button is disabled while the list is empty.
    if (TMVars::AskWarningYesNo(QStringLiteral("确实要清空打印列表吗？")) != lblsel::answerYes)
        return;
    if (!TMVars::ExecSQL(printing::ClearPriceLabelListSql()))
        return;
    openList();
    setListButtons();
}

void TPrintLblSel_F::btnSearchClick() {
    // After the picker, the list is scanned for the first entry with the chosen id. The cursor is
    // walked to it and the grid focused. No match changes nothing.
    TDBVar::PickGoods({}, printing::FindListedGoodsPickerWhere(), 'M');
    const QString chosen = TCodeResult.crFields[0].trimmed();
    if (chosen.isEmpty() || !QPrintList.isOpen())
        return;
    const int idField = QPrintList.fieldIndex("Material_ID");
    for (int record = 0; record < QPrintList.recordCount(); ++record)
        if (QPrintList.textAt(record, idField).trimmed() == chosen) {
            QPrintList.first();
            for (int i = 0; i < record; ++i)
                QPrintList.next();
            putGridOn(dxDBGrid2, record);
            return;
        }
}

void TPrintLblSel_F::btnChangePriceClick() {
    if (!listHasRows())
        return;
    const int rowNo = listText("RowNo").toInt();
    // SavedFlag is cleared first, so only an edit that sets it reopens the list. RowNo is read
    // beforehand to refocus the same entry.
    TDBVar::state().SavedFlag = false;
    TDBVar::EditGoodsRecord('J', printing::GoodsRecordWhere(listText("Material_ID")), 'M');
    if (!TDBVar::state().SavedFlag)
        return;
    openList();
    putListOnRowNo(rowNo);
    setListButtons();
}

void TPrintLblSel_F::btnViewRemainClick() {
    if (!searchHasRows())
        return;
    TMVars::BusyCursor busy;
    // The current goods id is kept so focus returns to it after the search reopens with the same
    // statement.
    const QString current = searchText("Material_ID");
    const int rows = QSearch.recordCount();
    const int idField = QSearch.fieldIndex("Material_ID");
    for (int record = 0; record < rows; ++record) {
        const QString id = QSearch.textAt(record, idField).trimmed();
        // A failing update is shown and the others still run.
        TMVars::ExecSQL(printing::WriteGoodsStockSql(id, TDBVar::GetStockNum(id, {})));
        showProgress(record + 1, rows);
    }
    // The refreshed stock becomes visible only through this reopen. Showing the column also shows
    // the stock tick for the next searches.
    openSearch(QSearch.sql());
    putSearchOn(current);
    setStockShown(true);
    hideProgress();
}

void TPrintLblSel_F::btnPrintPriceClick() {
    if (!listHasRows())
        return;
    // Hands the print routine the caption, the list statement, the current goods id, an empty text
    // and 'V'.
    TDBVar::PrintDocument({QStringLiteral("价签"), printing::PriceLabelPrintSql(), listText("Material_ID"),
                           QString(), QChar('V')});
}

void TPrintLblSel_F::btnExitClick() {
    // Closes the dialog with a cancel result, the same one btnExit gives as the cancel button.
    setModalResult(ui::mrCancel);
}

namespace printing {

void ShowPriceLabelChoice() {
    // The dialog lives on the stack, and this call returns once it has closed.
    TPrintLblSel_F window;
    window.showModal();
}

} // namespace printing
