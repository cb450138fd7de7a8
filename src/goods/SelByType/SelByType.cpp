/*
 * Lets the user choose goods by class, group, same model or typed search codes, and hands back the
 * chosen rows. Every list comes from one query, QSearch, whose statement is the base text plus the
 * conditions of the class boxes and of the search box last edited. The grid on the first page
 * reads QSearch directly, while the tree on the second page is a copy that FillSelectTree rebuilds
 * after each new list. The return buttons close the dialog with ReturnMode set to 0 (every list
 * row), 1 (the current row) or 3 (ticked tree rows), and the caller then reads ChosenGoods. Typing
 * in a search box queues one search for the next turn of the event loop.
 */
#include "goods/SelByType/SelByType.h"
#include "goods/Switches.h"
#include "goods/WareIni/WareIniSql.h"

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
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/text/DisplayFormats.h"
#include "documents/Lookups.h"
#include "platform/grid/CheckList.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

namespace {

// True when the class tree has a middle level: the middle class widgets show, a small class is
// picked and named under a middle class, and a new big class empties the middle box instead of
// setting it to "-".
bool fourDir() {
    return goods::SwitchOn(TSysPara.FourDir);
}

// The caption of the Create_Addr column in both lists; "产地" when the parameter is empty.
QString originWord() {
    return TSysPara.OriginWord.isEmpty() ? QStringLiteral("产地") : TSysPara.OriginWord;
}

// The 通用名简码 box and grid column show only for product kinds '1', '3' and '5'.
bool genAbbrShown() {
    return TSysPara.ProductKind == '1' || TSysPara.ProductKind == '3' || TSysPara.ProductKind == '5';
}

// The check list keeps the goods id in its caption column and the tick in
// its check column; the further columns follow its hidden name column.
constexpr int treeIdColumn = 0;
constexpr int treeTickColumn = 1;
// treeColumns[i] lands in tree column 3 + i: Material_Name in 3, Material_Pattern in 4,
// mRemain_Num in 6.
constexpr int treeFirstExtra = 3;

// How FillSelectTree writes a value: Text is trimmed, Money goes through FormatAmount, Stock
// through FormatQuantityKeepZero, and both number kinds are right-aligned.
enum class TreeValue { Text, Money, Stock };
struct TreeColumn {
    const char* field;
    const char* caption; // null: set at creation (goods word, origin word)
    TreeValue value;
};
// In the order the tree shows them after the id; the tick comes after the model.
constexpr TreeColumn treeColumns[] = {
    {"Material_Name", nullptr, TreeValue::Text},
    {"Material_Pattern", "规格型号", TreeValue::Text},
    {"M_Abbr", "简码", TreeValue::Text},
    {"mRemain_Num", "库存数量", TreeValue::Stock},
    {"MaterialUnit_Name", "单位", TreeValue::Text},
    {"Create_Addr", nullptr, TreeValue::Text},
    {"First_Price", "首批进价", TreeValue::Money},
    {"Cost_Price", "进货价", TreeValue::Money},
    {"Retail_Price", "零售价", TreeValue::Money},
    {"Job_Price", "批发价", TreeValue::Money},
    {"Lowest_Amt", "最低售价", TreeValue::Money},
    {"Def_Num", "默认出库数", TreeValue::Money},
    {"Authorize_No", "批准文号", TreeValue::Text},
    {"Bar_No", "条码号", TreeValue::Text},
    {"Gen_Abbr", "通用名简码", TreeValue::Text},
    {"Color_Name", "颜色", TreeValue::Text},
    {"Factory_Code", "原厂编号", TreeValue::Text},
    {"SelfDef_No", "自设编号", TreeValue::Text},
};
// 18 columns, so the tree has 21 with the id, tick and hidden name columns.
constexpr int treeColumnCount = int(std::size(treeColumns));

// Finds a field's tree column by its place in treeColumns, e.g. "Bar_No" is entry 13 and so column
// 16; -1 for a field not in the table.
int treeColumnOf(const char* field) {
    for (int i = 0; i < treeColumnCount; ++i)
        if (qstrcmp(treeColumns[i].field, field) == 0)
            return treeFirstExtra + i;
    return -1;
}

const QString firstPageHint =
    QStringLiteral(" 点击回带多行，将回带所有已显示的记录，双击记录行只回带选中的记录行");
const QString secondPageHint = QStringLiteral(" 请选择记录，然后点击回带选中，将回带已选中的记录");

// The keys that searchBoxKey passes from a search box on to the list.
bool isNavigationKey(int key) {
    return key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_End || key == Qt::Key_Home ||
           key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace

// The order matters: widgets and columns are set up first, then every signal is connected, and
// only then are the first big class and the first list set, so the textChanged handlers already
// fill the class names when that text is written.
TSelByType_F::TSelByType_F(QWidget* parent) : ui::Form(parent), QSearch(TMVars::state().Connection) {
    setWindowFlags(Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("请选择类别..."));
    const QString word = TSysPara.GoodsWord;
    // Four stacked rows: the buttons, the class boxes, the optional search boxes, and the two
    // pages, which take the rest of the height.
    ui::placeInGrid(this, {
                              {"pnlTop", ui::make<QWidget>(pnlTop), {}, {0, 0, 0, 37}},
                              {"pClass", ui::make<QWidget>(pClass), {}, {1, 0, 0, 30}},
                              {"pOtherFind", ui::make<QWidget>(pOtherFind), {}, {2, 0, 0, 30}},
                              {"PageControl1", ui::make<QTabWidget>(PageControl1), {}, {3, 0}},
                          });
    ui::place(pnlTop, {
                          {"lHint", ui::make<QLabel>(lHint), {}, {8, 11, 470, 16}},
                          {"btnOK", ui::make<TSMBitBtn>(btnOK), "回带多行&O", {490, 6, 90, 25}},
                          {"btnSingle", ui::make<TSMBitBtn>(btnSingle), "回带单行&S", {590, 6, 90, 25}},
                          {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "取消&C", {690, 6, 80, 25}},
                      });
    QLabel *lBigType, *lTinyType, *lM_Abbr, *lGroup;
    ui::placeInGrid(pClass,
                    {
                        {"lBigType", ui::make<QLabel>(lBigType), "大类", {0, 0, 30}},
                        {"eMaterial_BigType", ui::make<TComboSMEdit>(eMaterial_BigType), {}, {0, 1, 52}},
                        {"eMaterialBigType_Name", ui::make<TSMEdit>(eMaterialBigType_Name), {}, {0, 2, 80}},
                        {"lMidType", ui::make<QLabel>(lMidType), "中类", {0, 3, 36}},
                        {"eMidType_ID", ui::make<TComboSMEdit>(eMidType_ID), {}, {0, 4, 52}},
                        {"eMidType_Name", ui::make<TSMEdit>(eMidType_Name), {}, {0, 5, 80}},
                        {"lTinyType", ui::make<QLabel>(lTinyType), "小类", {0, 6, 36}},
                        {"eMaterial_TinyType", ui::make<TComboSMEdit>(eMaterial_TinyType), {}, {0, 7, 52}},
                        {"eMaterialTinyType_Name", ui::make<TSMEdit>(eMaterialTinyType_Name), {}, {0, 8, 80}},
                        {"lM_Abbr", ui::make<QLabel>(lM_Abbr), "简码", {0, 9, 36}},
                        {"eM_Abbr", ui::make<TSMEdit>(eM_Abbr), {}, {0, 10, 80}},
                        {"lGroup", ui::make<QLabel>(lGroup), "组", {0, 11, 22}},
                        {"eMateGroup_Name", ui::make<TComboSMEdit>(eMateGroup_Name), {}, {0, 12, 100}},
                        {"lMateGroup", ui::make<QLabel>(lMateGroup), "自定义多个组，按组选择", {0, 13, 136}},
                        {"btnSelAll", ui::make<TSMBitBtn>(btnSelAll), "全选&A", {0, 14, 70}},
                        {"btnSelNone", ui::make<TSMBitBtn>(btnSelNone), "全不选&N", {0, 15, 76}},
                        {"btnViewRemain", ui::make<TSMBitBtn>(btnViewRemain), "显示库存&R", {0, 16, 86}},
                        {"btnMateInfo", ui::make<TSMBitBtn>(btnMateInfo), "商品信息&M", {0, 17, 86}},
                    });
    ui::placeInGrid(pOtherFind,
                    {
                        {"lSelfDef_No", ui::make<QLabel>(lSelfDef_No), "自设编号", {0, 0, 60}},
                        {"eSelfDef_No", ui::make<TSMEdit>(eSelfDef_No), {}, {0, 1, 100}},
                        {"lFactory_Code", ui::make<QLabel>(lFactory_Code), "原厂编号", {0, 2, 60}},
                        {"eFactory_Code", ui::make<TSMEdit>(eFactory_Code), {}, {0, 3, 100}},
                        {"lMaterial_Pattern", ui::make<QLabel>(lMaterial_Pattern), "规格型号", {0, 4, 60}},
                        {"eMaterial_Pattern", ui::make<TSMEdit>(eMaterial_Pattern), {}, {0, 5, 100}},
                        {"lGen_Abbr", ui::make<QLabel>(lGen_Abbr), "通用名简码", {0, 6, 72}},
                        {"eGen_Abbr", ui::make<TSMEdit>(eGen_Abbr), {}, {0, 7, 100}},
                    });
    // Both box rows keep their widgets at the left: an empty column after the last one takes all
    // spare width.
    for (QWidget* row : {pClass, pOtherFind}) {
        ui::gridOf(row)->setContentsMargins(4, 2, 4, 2);
        ui::gridOf(row)->setSpacing(4);
        ui::gridOf(row)->setColumnStretch(ui::gridOf(row)->columnCount(), 1);
    }
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName("TabSheet2");
    PageControl1->addTab(TabSheet1, QStringLiteral("方式&1"));
    PageControl1->addTab(TabSheet2, QStringLiteral("方式&2"));
    ui::placeInGrid(TabSheet1, {{"dxDBGrid1", ui::make<grid::DataGrid>(dxDBGrid1), {}, {0, 0}}});
    ui::placeInGrid(TabSheet2, {{"dxTreeList1", ui::make<grid::CheckList>(dxTreeList1), {}, {0, 0}}});

    // Class codes are at most two characters; the name boxes beside them are only written by the
    // name queries.
    for (TComboSMEdit* code : {eMaterial_BigType, eMidType_ID, eMaterial_TinyType})
        code->MaxLength = 2;
    for (TSMEdit* name : {eMaterialBigType_Name, eMidType_Name, eMaterialTinyType_Name}) {
        name->setReadOnly(true);
        name->setFocusPolicy(Qt::NoFocus);
    }
    eMateGroup_Name->setReadOnly(true);
    eMateGroup_Name->MaxLength = 20;
    eM_Abbr->CharCase = ecUpperCase;

    // Page 1: the list.
    const struct {
        const char* field;
        QString caption;
    } gridColumns[] = {{"MaterialBigType_Name", "大类"},  {"MidType_Name", "中类"},
                       {"MaterialTinyType_Name", "小类"}, {"Material_ID", word + "编号"},
                       {"Material_Name", word + "名称"},  {"Material_Pattern", "规格型号"},
                       {"MaterialUnit_Name", "单位"},     {"M_Abbr", "简码"},
                       {"mRemain_Num", "库存数量"},       {"Create_Addr", originWord()},
                       {"First_Price", "首批进价"},       {"Cost_Price", "进货价"},
                       {"Retail_Price", "零售价"},        {"Job_Price", "批发价"},
                       {"Lowest_Amt", "最低售价"},        {"Authorize_No", "批准文号"},
                       {"Factory_Code", "原厂编号"},      {"Gen_Abbr", "通用名简码"},
                       {"SelfDef_No", "自设编号"}};
    for (const auto& [field, caption] : gridColumns)
        dxDBGrid1->addColumn(field, caption);
    for (const auto& [field, width] : {std::pair{"Material_ID", 90},
                                       {"Material_Name", 180},
                                       {"Material_Pattern", 110},
                                       {"Authorize_No", 130},
                                       {"Gen_Abbr", 80}})
        dxDBGrid1->column(dxDBGrid1->columnOfField(field)).width = width;
    // The name column's footer counts the records of the list, shown after "记录数：".
    grid::DataGridColumn& names = dxDBGrid1->column(dxDBGrid1->columnOfField("Material_Name"));
    names.footerKind = grid::SummaryKind::Count;
    names.footerFormat = QStringLiteral("记录数：0");
    dxDBGrid1->setGroupPanelVisible(true);
    dxDBGrid1->setFooterVisible(true);
    dxDBGrid1->rowSelect = true;
    dxDBGrid1->showSortedBy(dxDBGrid1->column(dxDBGrid1->columnOfField("Material_ID")).name,
                            Qt::AscendingOrder);
    // The grid reads QSearch directly, so its rows follow each reopening of the query; the tree
    // does not and must be refilled.
    dxDBGrid1->setDataset(&QSearch);

    // Page 2: the tree list with its tick column.
    dxTreeList1->setRowsMovable(false);
    // The first three titles cover the id, the tick and the hidden name column; after them a null
    // caption becomes the goods word plus "名称" for Material_Name and the origin word otherwise,
    // which leaves only Create_Addr.
    QStringList titles{word + "编号", QStringLiteral("选择"), QString()};
    for (const TreeColumn& column : treeColumns)
        titles << (column.caption                                ? QString::fromUtf8(column.caption)
                   : qstrcmp(column.field, "Material_Name") == 0 ? word + "名称"
                                                                 : originWord());
    dxTreeList1->setHeaderLabels(titles);
    dxTreeList1->header()->setSectionResizeMode(QHeaderView::Interactive);
    dxTreeList1->header()->setStretchLastSection(true);
    dxTreeList1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    dxTreeList1->setColumnWidth(treeIdColumn, 100);
    dxTreeList1->setColumnWidth(treeTickColumn, 40);
    // The first extra column, Material_Name, gets 180, Authorize_No 130, every other one 80.
    for (int i = 0; i < treeColumnCount; ++i)
        dxTreeList1->setColumnWidth(treeFirstExtra + i, i == 0 ? 180
                                                        : qstrcmp(treeColumns[i].field, "Authorize_No") == 0
                                                            ? 130
                                                            : 80);
    // The tick follows the model.
    QHeaderView* header = dxTreeList1->header();
    // Moving the tick from visual place 1 to place 4, where Material_Pattern was, shifts the
    // hidden name, the name and the pattern one place left, so the tick sits just after the
    // pattern.
    header->moveSection(header->visualIndex(treeTickColumn),
                        header->visualIndex(treeColumnOf("Material_Pattern")));
    // The bar code column shows only with ScanBar on; the colour column hides when PF7 is on.
    dxTreeList1->setColumnHidden(treeColumnOf("Bar_No"), !goods::SwitchOn(TSysPara.ScanBar));
    dxTreeList1->setColumnHidden(treeColumnOf("Color_Name"), goods::SwitchOn(TSysPara.PF7));

    // Creation: hints, visibility, the base text, the first big class.
    for (QWidget* list : {static_cast<QWidget*>(dxDBGrid1), static_cast<QWidget*>(dxTreeList1)}) {
        // The event filter lets printable keys typed in either list reach the 简码 box; see
        // eventFilter.
        list->setToolTip(QStringLiteral("点击右键可弹出菜单"));
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        list->installEventFilter(this);
    }
    for (QWidget* middle : {static_cast<QWidget*>(lMidType), static_cast<QWidget*>(eMidType_ID),
                            static_cast<QWidget*>(eMidType_Name)})
        middle->setVisible(fourDir());
    // With no middle level the grid's middle class column hides as well.
    if (!fourDir())
        dxDBGrid1->column(dxDBGrid1->columnOfField("MidType_Name")).visible = false;
    const struct {
        QLabel* label;
        TSMEdit* box;
        const char* field;
        bool shown;
    } optional[] = {
        {lSelfDef_No, eSelfDef_No, "SelfDef_No", goods::SwitchOn(TSysPara.SelfDef)},
        {lFactory_Code, eFactory_Code, "Factory_Code", goods::SwitchOn(TSysPara.ViewFactory_Code)},
        {lMaterial_Pattern, eMaterial_Pattern, nullptr, goods::SwitchOn(TSysPara.Pattern_Find)},
        {lGen_Abbr, eGen_Abbr, "Gen_Abbr", genAbbrShown()}};
    bool anyOptional = false;
    // A box without a grid field (the pattern) toggles only its label and box; the whole row hides
    // when no box shows.
    for (const auto& o : optional) {
        o.label->setVisible(o.shown);
        o.box->setVisible(o.shown);
        if (o.field)
            dxDBGrid1->column(dxDBGrid1->columnOfField(o.field)).visible = o.shown;
        anyOptional = anyOptional || o.shown;
    }
    pOtherFind->setVisible(anyOptional);
    // Price columns follow the operator's rights: P1 shows both first and cost price, P2 the
    // retail price, P3 the wholesale price and P4 the lowest sale price. FillSelectTree applies
    // the same rule to the tree.
    const struct {
        const char* field;
        bool right;
    } prices[] = {{"First_Price", TsOperator.P1},
                  {"Cost_Price", TsOperator.P1},
                  {"Retail_Price", TsOperator.P2},
                  {"Job_Price", TsOperator.P3},
                  {"Lowest_Amt", TsOperator.P4}};
    for (const auto& price : prices)
        dxDBGrid1->column(dxDBGrid1->columnOfField(price.field)).visible = price.right;
    // Stock shows only after 显示库存 has written fresh numbers.
    dxDBGrid1->column(dxDBGrid1->columnOfField("mRemain_Num")).visible = false;
    dxDBGrid1->columnsChanged();
    // The tick buttons belong to the second page; showPage shows them there.
    btnSelAll->hide();
    btnSelNone->hide();

    pmSel = new QMenu(this);
    pmSel->setObjectName("pmSel");
    NSameModel = pmSel->addAction(QStringLiteral("同型号有库存的..."));
    NByType = pmSel->addAction(QStringLiteral("按类别查询"));
    NMateInfo = pmSel->addAction(QStringLiteral("商品信息"));
    // Turns a member command into a slot that runs it inside ui::guarded; the menu items and every
    // button use it.
    const auto handler = [this](void (TSelByType_F::*command)()) {
        return [this, command] { ui::guarded([&] { (this->*command)(); }); };
    };
    connect(NSameModel, &QAction::triggered, this, handler(&TSelByType_F::NSameModelClick));
    connect(NByType, &QAction::triggered, this, handler(&TSelByType_F::RunTypeQuery));
    connect(NMateInfo, &QAction::triggered, this, handler(&TSelByType_F::btnMateInfoClick));
    connect(dxDBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmSel->popup(dxDBGrid1->mapToGlobal(at)); });
    // A QTreeWidget reports menu positions in its viewport's coordinates, so they are mapped from
    // the viewport, not from the widget.
    connect(dxTreeList1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmSel->popup(dxTreeList1->viewport()->mapToGlobal(at)); });

    const struct {
        QPushButton* button;
        void (TSelByType_F::*command)();
    } buttons[] = {{btnOK, &TSelByType_F::btnOKClick},
                   {btnSingle, &TSelByType_F::btnSingleClick},
                   {btnCancel, &TSelByType_F::btnCancelClick},
                   {btnSelAll, &TSelByType_F::btnSelAllClick},
                   {btnSelNone, &TSelByType_F::btnSelNoneClick},
                   {btnViewRemain, &TSelByType_F::btnViewRemainClick},
                   {btnMateInfo, &TSelByType_F::btnMateInfoClick}};
    for (const auto& b : buttons)
        connect(b.button, &QPushButton::clicked, this, handler(b.command));
    setCancelButton(btnCancel);

    // Each code box's button opens its picker; the picked code is read back from TCodeResult.
    eMaterial_BigType->OnBtnClick = [this] { eMaterial_BigTypeButtonClick(); };
    eMidType_ID->OnBtnClick = [this] { eMidType_IDButtonClick(); };
    eMaterial_TinyType->OnBtnClick = [this] { eMaterial_TinyTypeButtonClick(); };
    eMateGroup_Name->OnBtnClick = [this] { eMateGroup_NameButtonClick(); };
    // bigTypeChanged resets the lower boxes whenever the big class text changes, also when the
    // text is set from code.
    connect(eMaterial_BigType, &QLineEdit::textChanged, this,
            [this] { ui::guarded([&] { bigTypeChanged(); }); });
    // An empty code names no class: its name box is emptied without a query.
    connect(eMidType_ID, &QLineEdit::textChanged, this, [this] {
        ui::guarded([&] {
            const QString middle = eMidType_ID->text().trimmed();
            eMidType_Name->setText(middle.isEmpty() ? QString()
                                                    : TMVars::QueryScalarText(BuildMidTypeNameSql(
                                                          eMaterial_BigType->text().trimmed(), middle)));
        });
    });
    // The small class name is looked up under the current big class and, with four levels, under
    // the middle class; an empty code clears the name without a query.
    connect(eMaterial_TinyType, &QLineEdit::textChanged, this, [this] {
        ui::guarded([&] {
            const QString small = eMaterial_TinyType->text().trimmed();
            eMaterialTinyType_Name->setText(small.isEmpty()
                                                ? QString()
                                                : TMVars::QueryScalarText(BuildTinyTypeNameSql(
                                                      eMaterial_BigType->text().trimmed(),
                                                      eMidType_ID->text().trimmed(), small, fourDir())));
        });
    });
    // Spaces are refused in every search box but the pattern's. textEdited fires only on the
    // user's own edits, so clearing or setting these boxes from code starts no search.
    for (TSMEdit* box : {eM_Abbr, eSelfDef_No, eGen_Abbr, eMaterial_Pattern, eFactory_Code}) {
        if (box != eMaterial_Pattern)
            box->RejectChar = [](QChar c, const QString&) { return c == ' '; };
        box->OnKeyDown = [this](int& key, Qt::KeyboardModifiers modifiers) { searchBoxKey(key, modifiers); };
        connect(box, &QLineEdit::textEdited, this, [this, box] { searchBoxEdited(box); });
    }

    // A double click returns only the focused row.
    dxDBGrid1->OnDblClick = [this] { btnSingleClick(); };
    // Keeps QSearch's cursor on the grid's focused record by stepping from the first record, e.g.
    // focus on record 3 means first() and then three next() calls; a record outside the list
    // leaves the cursor where it was.
    connect(dxDBGrid1, &grid::DataGrid::focusedChanged, this, [this] {
        const int record = dxDBGrid1->focusedRecord();
        if (record < 0 || record >= QSearch.recordCount())
            return;
        QSearch.first();
        for (int i = 0; i < record; ++i)
            QSearch.next();
    });
    // Moving in the tree moves the dataset cursor and the grid to the same goods.
    connect(dxTreeList1, &grid::CheckList::currentRowChanged, this, [this] { LocateTreeNode(); });
    // The node is made current first so that LocateTreeNode puts the cursor on it before the
    // single row is taken.
    connect(dxTreeList1, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* node) {
        ui::guarded([&] {
            dxTreeList1->setCurrentItem(node);
            LocateTreeNode();
            btnSingleClick();
        });
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int page) { showPage(page); });
    TMVars::InitFormControls(this);

    // The base statement keeps the in-use filter; the class, search and same-model lists are built
    // on it, the group list is not.
    baseSql_ = SelByTypeBaseSql(TDBVar::state().InUseFilter);
    // Writing the first big class fires bigTypeChanged, which fills its name and resets the middle
    // and small boxes before the first list is opened.
    eMaterial_BigType->setText(TMVars::QueryScalarText(BuildFirstBigTypeSql(TSQLLang.FirstRowsWord)));
    RunTypeQuery();
    // -1 means no choice: ChosenGoods gives nothing until a return button sets another mode.
    ReturnMode = -1;
    lHint->setText(firstPageHint);
    const QScreen* shownOn = screen();
    // Nearly the full screen width, 1023 when the form has no screen, and 560 high.
    resize(shownOn ? shownOn->geometry().width() - 1 : 1023, 560);
}

TSelByType_F::~TSelByType_F() = default;

bool TSelByType_F::hasRows() const {
    return QSearch.isOpen() && QSearch.recordCount() > 0;
}

bool TSelByType_F::onTreePage() const {
    return PageControl1->currentIndex() == 1;
}

// The dataset position clamped into the list, e.g. recNo 12 in a list of 10 gives 9; -1 when the
// query is closed or empty.
int TSelByType_F::currentRecord() const {
    if (!hasRows())
        return -1;
    return qBound(0, QSearch.recNo(), QSearch.recordCount() - 1);
}

// Trimmed text of a field in the current record; empty when there are no rows.
QString TSelByType_F::rowText(const char* field) const {
    const int record = currentRecord();
    return record < 0 ? QString() : QSearch.textAt(record, QSearch.fieldIndex(field)).trimmed();
}

// Modes 0 and 1 copy every field of a dataset record as display text. Mode 3 reads the ticked tree
// rows instead, so it gives only Material_ID and the 18 tree fields, with the amounts as the tree
// formatted them. Modes 0 and 3 go from the last row to the first; any other mode gives an empty
// list.
QList<SelectedGoods> TSelByType_F::ChosenGoods() const {
    QList<SelectedGoods> chosen;
    const auto fromRow = [this](int record) {
        SelectedGoods goods;
        for (int field = 0; field < QSearch.fieldCount(); ++field)
            goods.set(QSearch.field(field).name, db::displayText(QSearch.valueAt(record, field)));
        return goods;
    };
    if (ReturnMode == 0 && QSearch.isOpen()) {
        for (int record = QSearch.recordCount() - 1; record >= 0; --record)
            chosen << fromRow(record);
    } else if (ReturnMode == 1 && currentRecord() >= 0) {
        chosen << fromRow(currentRecord());
    } else if (ReturnMode == 3) {
        for (int row = dxTreeList1->rowCount() - 1; row >= 0; --row) {
            if (!dxTreeList1->checked(row))
                continue;
            const QTreeWidgetItem* node = dxTreeList1->topLevelItem(row);
            SelectedGoods goods;
            goods.set("Material_ID", node->text(treeIdColumn));
            for (int i = 0; i < treeColumnCount; ++i)
                goods.set(treeColumns[i].field, node->text(treeFirstExtra + i));
            chosen << goods;
        }
    }
    return chosen;
}

// With no rows the dialog stays open. The group box's text goes to TCodeResult; it is empty unless
// the list came from a group, because every other list clears it.
void TSelByType_F::choose(int mode) {
    if (!hasRows())
        return;
    ReturnMode = mode;
    TCodeResult.crMateGroupName = eMateGroup_Name->text().trimmed();
    setModalResult(ui::mrOk);
}

// On the tree page the button returns the ticked rows, on the list page every row.
void TSelByType_F::btnOKClick() {
    choose(onTreePage() ? 3 : 0);
}

void TSelByType_F::btnSingleClick() {
    choose(1);
}

// Closing the query leaves ChosenGoods nothing to read from the dataset.
void TSelByType_F::btnCancelClick() {
    QSearch.close();
    dxDBGrid1->refresh();
    setModalResult(ui::mrCancel);
}

void TSelByType_F::btnSelAllClick() {
    for (int row = 0; row < dxTreeList1->rowCount(); ++row)
        dxTreeList1->setChecked(row, true);
}

void TSelByType_F::btnSelNoneClick() {
    for (int row = 0; row < dxTreeList1->rowCount(); ++row)
        dxTreeList1->setChecked(row, false);
}

// listsOpened counts every attempt, a failed one too; the field formats are set only on success,
// and the grid is redrawn in both cases.
bool TSelByType_F::openList(const QString& sql) {
    const bool opened = TMVars::OpenQuery(QSearch, sql);
    ++listsOpened;
    if (opened)
        TMVars::SetQueryFieldFormats(QSearch, *dxDBGrid1);
    dxDBGrid1->refresh();
    return opened;
}

// The grid may be sorted or grouped, so the row showing a record is searched for; nothing moves
// when no row shows it.
void TSelByType_F::putGridOn(int record) {
    for (int row = 0; row < dxDBGrid1->rowCount(); ++row)
        if (dxDBGrid1->recordAt(row) == record) {
            dxDBGrid1->setFocusedRow(row);
            return;
        }
}

// Runs the current statement again and puts the grid back on the goods with locateId if it is
// still listed; the tree is refilled only on its own page.
void TSelByType_F::reopen(const QString& locateId) {
    openList(QSearch.sql());
    if (!locateId.isEmpty() && QSearch.locate("Material_ID", locateId))
        putGridOn(QSearch.recNo());
    if (onTreePage())
        FillSelectTree();
}

// The class conditions take both the codes and the names the name queries wrote.
QString TSelByType_F::BuildTypeWhere() const {
    SelTypeBoxes boxes;
    boxes.big = eMaterial_BigType->text().trimmed();
    boxes.middle = eMidType_ID->text().trimmed();
    boxes.small = eMaterial_TinyType->text().trimmed();
    boxes.bigName = eMaterialBigType_Name->text().trimmed();
    boxes.middleName = eMidType_Name->text().trimmed();
    boxes.smallName = eMaterialTinyType_Name->text().trimmed();
    return BuildSelTypeWhere(boxes);
}

// A list other than the group's leaves the group box empty, so that no group
// name goes back with rows that did not come from it.
void TSelByType_F::RunTypeQuery() {
    eMateGroup_Name->clear();
    openList(BuildSelListSql(baseSql_, BuildTypeWhere()));
    // A new list comes without fresh stock, so the stock column hides until 显示库存 is pressed again.
    setStockColumnShown(false);
    if (onTreePage())
        FillSelectTree();
}

// stockShown_ keeps the state so that each FillSelectTree hides or shows the tree's stock column
// the same way.
void TSelByType_F::setStockColumnShown(bool shown) {
    stockShown_ = shown;
    dxDBGrid1->column(dxDBGrid1->columnOfField("mRemain_Num")).visible = shown;
    dxDBGrid1->columnsChanged();
    const int stock = treeColumnOf("mRemain_Num");
    dxTreeList1->setColumnHidden(stock, !shown);
    if (shown)
        dxTreeList1->setColumnWidth(stock, 77);
}

void TSelByType_F::FillSelectTree() {
    // Signals are blocked so that clearing and adding rows fire no currentRowChanged, which would
    // move the dataset cursor to each new row.
    const QSignalBlocker quiet(dxTreeList1);
    dxTreeList1->setUpdatesEnabled(false);
    dxTreeList1->clear();
    if (QSearch.isOpen()) {
        // The field indexes are looked up once; tree row i is record i, with the id as its
        // caption, unticked.
        int fields[treeColumnCount];
        for (int i = 0; i < treeColumnCount; ++i)
            fields[i] = QSearch.fieldIndex(treeColumns[i].field);
        const int idField = QSearch.fieldIndex("Material_ID");
        for (int record = 0; record < QSearch.recordCount(); ++record) {
            const QString id = QSearch.textAt(record, idField).trimmed();
            dxTreeList1->addRow(id, id, false);
            QTreeWidgetItem* node = dxTreeList1->topLevelItem(record);
            for (int i = 0; i < treeColumnCount; ++i) {
                const QVariant value = QSearch.valueAt(record, fields[i]);
                QString text;
                switch (treeColumns[i].value) {
                case TreeValue::Text:
                    text = db::displayText(value).trimmed();
                    break;
                case TreeValue::Money:
                    text = TMVars::FormatAmount(value);
                    break;
                case TreeValue::Stock:
                    text = TMVars::FormatQuantityKeepZero(value);
                    break;
                }
                node->setText(treeFirstExtra + i, text);
                if (treeColumns[i].value != TreeValue::Text)
                    node->setTextAlignment(treeFirstExtra + i, Qt::AlignRight | Qt::AlignVCenter);
            }
        }
    }
    // The column hiding is applied again after each fill, from the rights and stockShown_.
    const struct {
        const char* field;
        bool shown;
    } widths[] = {{"mRemain_Num", stockShown_},  {"First_Price", TsOperator.P1},
                  {"Cost_Price", TsOperator.P1}, {"Retail_Price", TsOperator.P2},
                  {"Job_Price", TsOperator.P3},  {"Lowest_Amt", TsOperator.P4}};
    for (const auto& w : widths) {
        const int column = treeColumnOf(w.field);
        dxTreeList1->setColumnHidden(column, !w.shown);
        if (w.shown)
            dxTreeList1->setColumnWidth(column, qstrcmp(w.field, "mRemain_Num") == 0 ? 77 : 80);
    }
    dxTreeList1->setUpdatesEnabled(true);
}

// When tree row i still shows record i's id the cursor steps to record i; otherwise it is located
// by id, which finds the first record with that id. With no match neither the cursor nor the grid
// moves.
void TSelByType_F::LocateTreeNode() {
    const int row = dxTreeList1->currentRow();
    if (row < 0 || !QSearch.isOpen())
        return;
    const QString id = dxTreeList1->caption(row);
    // The tree mirrors the list row for row; a group may hold an item twice.
    const int idField = QSearch.fieldIndex("Material_ID");
    if (row < QSearch.recordCount() && QSearch.textAt(row, idField).trimmed() == id) {
        QSearch.first();
        for (int i = 0; i < row; ++i)
            QSearch.next();
    } else if (!QSearch.locate("Material_ID", id)) {
        return;
    }
    const int record = QSearch.recNo();
    putGridOn(record);
}

// Page 1, the tree, swaps the multi-row button for "回带选中", hides the single-row button, shows the
// tick buttons and refills the tree from the current list.
void TSelByType_F::showPage(int page) {
    const bool tree = page == 1;
    btnOK->setText(tree ? QStringLiteral("回带选中&O") : QStringLiteral("回带多行&O"));
    btnSingle->setVisible(!tree);
    btnSelAll->setVisible(tree);
    btnSelNone->setVisible(tree);
    lHint->setText(tree ? secondPageHint : firstPageHint);
    if (tree)
        FillSelectTree();
}

// An empty big code empties its name, any other is looked up. The middle box becomes empty with
// four levels or "-" without, and the small box is emptied; where their text changes, their own
// handlers refresh their names.
void TSelByType_F::bigTypeChanged() {
    const QString big = eMaterial_BigType->text().trimmed();
    eMaterialBigType_Name->setText(big.isEmpty() ? QString()
                                                 : TMVars::QueryScalarText(BuildBigTypeNameSql(big)));
    eMidType_ID->setText(fourDir() ? QString() : QStringLiteral("-"));
    eMaterial_TinyType->clear();
}

// The picker leaves its result in TCodeResult.crFields[0]; an empty result changes nothing.
// Writing the code first resets the lower boxes, then the list is rebuilt and focus moves on.
void TSelByType_F::eMaterial_BigTypeButtonClick() {
    TDBVar::PickGoodsBigType(eMaterial_BigType->text().trimmed(), BigTypeWhere);
    const QString chosen = TCodeResult.crFields[0].trimmed();
    if (chosen.isEmpty())
        return;
    eMaterial_BigType->setText(chosen);
    RunTypeQuery();
    TMVars::FocusNextControl(eMaterial_BigType);
}

// The middle picker needs a big class and lists only the middle classes under it.
void TSelByType_F::eMidType_IDButtonClick() {
    const QString big = eMaterial_BigType->text().trimmed();
    if (big.isEmpty()) {
        TMVars::ShowWarning(QStringLiteral("请先选择大类"));
        eMaterial_BigType->setFocus();
        return;
    }
    TDBVar::PickGoodsMidType(eMidType_ID->text().trimmed(), MidTypePickerWhere(big));
    const QString chosen = TCodeResult.crFields[0].trimmed();
    if (chosen.isEmpty())
        return;
    eMidType_ID->setText(chosen);
    RunTypeQuery();
}

void TSelByType_F::eMaterial_TinyTypeButtonClick() {
    const QString big = eMaterial_BigType->text().trimmed();
    if (big.isEmpty()) {
        TMVars::ShowWarning(QStringLiteral("请先选择大类"));
        eMaterial_BigType->setFocus();
        return;
    }
    const QString middle = eMidType_ID->text().trimmed();
    // With four levels a small class is picked under a middle class, which must be chosen first.
    if (fourDir() && middle.isEmpty()) {
        TMVars::ShowWarning(QStringLiteral("请先选择中类"));
        eMidType_ID->setFocus();
        return;
    }
    TDBVar::PickGoodsTinyType(eMaterial_TinyType->text().trimmed(),
                              TinyTypePickerWhere(big, middle, fourDir()));
    const QString chosen = TCodeResult.crFields[0].trimmed();
    if (chosen.isEmpty())
        return;
    eMaterial_TinyType->setText(chosen);
    RunTypeQuery();
}

// The group list comes from the group statement alone, without the base text or the class boxes;
// the group name stays in its box so that choose passes it on.
void TSelByType_F::eMateGroup_NameButtonClick() {
    TDBVar::PickGoodsGroupName(eMateGroup_Name->text().trimmed(), {});
    const QString chosen = TCodeResult.crFields[0].trimmed();
    if (chosen.isEmpty())
        return;
    eMateGroup_Name->setText(chosen);
    openList(BuildGoodsGroupListSql(chosen));
    if (onTreePage())
        FillSelectTree();
}

// Offers goods by the current row's model and id; the list then holds only the picked goods, built
// on the base statement.
void TSelByType_F::NSameModelClick() {
    if (!hasRows())
        return;
    TDBVar::PickGoods({}, SameModelPickerWhere(rowText("Material_Pattern"), rowText("Material_ID")), 'K');
    const QString chosen = TCodeResult.crFields[0].trimmed();
    if (chosen.isEmpty())
        return;
    eMateGroup_Name->clear();
    openList(BuildOneGoodsSql(baseSql_, chosen));
    if (onTreePage())
        FillSelectTree();
}

// Opens the current goods for editing, with 'F' for ids starting "FW" and 'M' for any other, then
// reopens the list to show the edits and goes back to the same goods.
void TSelByType_F::btnMateInfoClick() {
    if (!hasRows())
        return;
    const QString id = rowText("Material_ID");
    TDBVar::EditGoodsRecord('E', GoodsRecordWhere(id), id.startsWith("FW") ? 'F' : 'M');
    reopen(id);
}

// The tree shows the stock it was filled with, so on the second page it is
// filled again with the stock just written.
void TSelByType_F::btnViewRemainClick() {
    if (!hasRows())
        return;
    TMVars::BusyCursor busy;
    const QString current = rowText("Material_ID");
    const int idField = QSearch.fieldIndex("Material_ID");
    // One statement per listed goods writes its stock from GetStockNum; the list is then reopened
    // so mRemain_Num is read again, and the grid returns to the row it was on.
    for (int record = 0; record < QSearch.recordCount(); ++record) {
        const QString id = QSearch.textAt(record, idField).trimmed();
        TMVars::ExecSQL(BuildStockSnapshotSql(TDBVar::GetStockNum(id, {}), id));
    }
    setStockColumnShown(true);
    reopen(current);
}

// Emptying the big class fires bigTypeChanged when it held a code, which resets the middle and
// small boxes. Only the box edited last is remembered, and one zero-delay timer runs per burst of
// edits, so several quick keystrokes make one query with the latest text.
void TSelByType_F::searchBoxEdited(TSMEdit* box) {
    if (!QSearch.isOpen())
        return;
    eMaterial_BigType->clear();
    searchBox_ = box;
    if (searchPending_)
        return;
    searchPending_ = true;
    QTimer::singleShot(0, this, [this] { ui::guarded([&] { RunPendingSearch(); }); });
}

// Enter calls this directly; clearing the flag then makes the queued call find nothing to do. Only
// the box edited last adds a condition, on top of the class conditions of the current boxes.
void TSelByType_F::RunPendingSearch() {
    if (!searchPending_)
        return;
    searchPending_ = false;
    if (!QSearch.isOpen())
        return;
    const std::pair<TSMEdit*, GoodsSearchBox> boxes[] = {{eM_Abbr, GoodsSearchBox::Abbr},
                                                         {eSelfDef_No, GoodsSearchBox::SelfDefNo},
                                                         {eGen_Abbr, GoodsSearchBox::GenAbbr},
                                                         {eMaterial_Pattern, GoodsSearchBox::Pattern},
                                                         {eFactory_Code, GoodsSearchBox::FactoryCode}};
    QString condition;
    for (const auto& [box, kind] : boxes)
        if (box == searchBox_)
            condition = GoodsSearchCondition(kind, box->text(), false);
    eMateGroup_Name->clear();
    openList(BuildSelListSql(baseSql_, BuildTypeWhere() + condition));
    if (onTreePage())
        FillSelectTree();
}

void TSelByType_F::searchBoxKey(int& key, Qt::KeyboardModifiers modifiers) {
    // Enter runs a waiting search at once and returns the current row; setting key to 0 swallows
    // the key.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        key = 0;
        RunPendingSearch();
        btnSingleClick();
        return;
    }
    if (!isNavigationKey(key) || !hasRows())
        return;
    // A navigation key is replayed on the list of the current page: on the list page focus stays
    // in the search box, on the tree page it moves to the tree.
    QWidget* list = onTreePage() ? static_cast<QWidget*>(dxTreeList1) : static_cast<QWidget*>(dxDBGrid1);
    if (onTreePage())
        dxTreeList1->setFocus();
    QKeyEvent moved(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(list, &moved);
    key = 0;
}

// A character typed in the list goes to "简码", so typing searches by initials.
bool TSelByType_F::eventFilter(QObject* watched, QEvent* event) {
    // Only printable keys without Ctrl or Alt are moved: the caret goes to the end of 简码 without
    // selecting, the key is sent there with its text, and returning true keeps the list from
    // handling it.
    if (event->type() == QEvent::KeyPress && (watched == dxDBGrid1 || watched == dxTreeList1)) {
        auto* typed = static_cast<QKeyEvent*>(event);
        const QString text = typed->text();
        if (!text.isEmpty() && text.at(0).isPrint() &&
            !(typed->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            eM_Abbr->setFocus();
            eM_Abbr->end(false);
            QKeyEvent copy(QEvent::KeyPress, typed->key(), typed->modifiers(), text);
            QApplication::sendEvent(eM_Abbr, &copy);
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}
