/*
 * The goods dictionary dialog: a class tree on the left and a grid of goods rows on the right,
 * with search boxes, buttons and a context menu to add, browse, edit, delete and batch-edit rows.
 * Every list change goes through openList, which stores the filter in filter_ and reopens
 * QV_aMaterial; reopen reruns that last filter and can put the focus back on a given code. The
 * current class codes CurBigType, CurMidType and CurTinyType are shared state: tree clicks set
 * them, ResolveCurrentClasses fills any that are missing, and the add and class buttons read them.
 * Kind 'F' turns the same dialog into a list of service items, with fewer columns, buttons and
 * menu commands. Entry and browse forms are run through the runEntryForm hook, and a list is
 * reloaded afterwards only when TDBVar's SavedFlag says something was saved.
 */
#include "goods/WareIni/WareIni.h"
#include "goods/Switches.h"

#include "codes/CodeIn/CodeInOpeners.h"
#include "codes/GoodsPickers/GoodsPickers.h"
#include "codes/Guards/Guards.h"
#include "codes/Histories/Histories.h"
#include "codes/Openers/Openers.h"
#include "core/grids/DataGridTable.h"
#include "core/grids/GridExcelExport.h"
#include "core/grids/GridLayouts.h"
#include "core/grids/GridPrinter.h"
#include "core/grids/QueryGridMenu.h"
#include "core/ports/Bindings.h"
#include "core/ports/FormRequests.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/services/LaterServices.h"
#include "core/services/PrintServices.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/text/PinyinInitials.h"
#include "core/workstation/Settings.h"
#include "documents/Lookups.h"
#include "goods/MaterialQuery/MaterialQuery.h"
#include "goods/WareBat/WareBat.h"
#include "goods/WareHouseIn/WareHouseIn.h"
#include "maint/Exchange/ExchangeImport.h"
#include "maint/ExportData/ExportData.h"
#include "platform/db/SqlText.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/FileDialogPort.h"
#include "platform/ui/Form.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

// Static hook that every browse and entry form goes through; by default it shows the form modally
// and returns when the form closes, so runEntry's SavedFlag check sees the outcome of the form.
std::function<void(TWareHouseIn_F& form)> TWareIni_F::runEntryForm = [](TWareHouseIn_F& form) {
    form.exec();
};

// Static hook for the class editor, called with the level ('B', 'M' or 'S') and the current top
// and middle codes; each caller follows it with afterClassEditor, so the tree always shows what
// the editor saved.
std::function<void(QChar level, const QString& top, const QString& middle)> TWareIni_F::openClassEditor =
    OpenGoodsClassEditor;

// The three commands behind the code tool combo: import and initialise report success as a bool
// and export reports nothing; eCodeToolChange rebuilds the tree only after an import or clear that
// returned true.
TWareIni_F::CodeTools TWareIni_F::codeTools = {[] { return TDBVar::ImportCodeFile(); },
                                               [] { TDBVar::ShowCodeExport(); },
                                               [] { return TDBVar::InitialiseCodeTables(); }};

namespace {

// Read from the system parameters on every call rather than cached, so the tree, the filters and
// the class checks all follow the current FourDir setting; only "Y", ignoring blanks, selects the
// four-level catalogue.
bool fourLevels() {
    return TSysPara.FourDir.trimmed() == "Y";
}
// The grid's columns in their order, with captions.
const QList<std::pair<const char*, const char*>>& listColumns() {
    // Field name and UTF-8 caption pairs; their order is the grid's column order before any saved
    // layout is applied, and the trailing code columns stay hidden by the column rules in
    // SetColumnVisibility.
    static const QList<std::pair<const char*, const char*>> columns = {{"Use_Flag", "状态"},
                                                                       {"MaterialBigType_Name", "大类"},
                                                                       {"MidType_Name", "中类"},
                                                                       {"MaterialTinyType_Name", "小类"},
                                                                       {"Material_ID", "编  号"},
                                                                       {"SelfDef_No", "自设编号"},
                                                                       {"Material_Name", "名  称"},
                                                                       {"mRemain_Num", "库存数量"},
                                                                       {"M_Abbr", "简码"},
                                                                       {"mFix_Per", "提成%"},
                                                                       {"Mate_PrizeFix", "固定提成(元)"},
                                                                       {"Material_Pattern", "规格型号"},
                                                                       {"MaterialUnit_Name", "单位"},
                                                                       {"Factory_Code", "原厂编号"},
                                                                       {"Create_Addr", "产地"},
                                                                       {"IsAgentSale", "是否代销"},
                                                                       {"Color_Name", "颜色"},
                                                                       {"First_Price", "首批进价"},
                                                                       {"Cost_Price", "进货价"},
                                                                       {"Retail_Price", "零售价"},
                                                                       {"Job_Price", "批发价"},
                                                                       {"Lowest_Amt", "最低售价"},
                                                                       {"Lowest_Num", "库存报警下限"},
                                                                       {"Top_Num", "库存报警上限"},
                                                                       {"M_Weight", "重量"},
                                                                       {"ReagentType_Name", "剂型"},
                                                                       {"Ware_No", "柜组/货位"},
                                                                       {"Gen_Name", "通用名称"},
                                                                       {"Gen_Abbr", "通用名简码"},
                                                                       {"Authorize_No", "批准文号"},
                                                                       {"Bar_No", "条码号"},
                                                                       {"Valid_Year", "有效期(月)"},
                                                                       {"Reg_Mark", "注册商标"},
                                                                       {"Pack_Num", "小包装数量"},
                                                                       {"MidPack_Num", "中包装数量"},
                                                                       {"mRemark", "备注"},
                                                                       {"Material_Unit", "计量单位编号"},
                                                                       {"Material_BigType", "大类编号"},
                                                                       {"MidType_ID", "中类编号"},
                                                                       {"Material_TinyType", "小类编号"}};
    return columns;
}

// Creates the button, stores it in the member passed by reference and returns it, so a single
// expression both fills the member and adds the button to a layout.
QPushButton* button(QWidget* parent, QPushButton*& b, const char* name, const char* caption) {
    b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(name);
    return b;
}

// Same pattern as button: the member is assigned through the reference, and the width is capped at
// 110 pixels so that several boxes fit on one row.
QLineEdit* searchBox(QWidget* parent, QLineEdit*& e, const char* name) {
    e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaximumWidth(110);
    return e;
}

// The caption of a search box, shown and hidden with it.
QLabel* labelFor(QWidget* parent, const char* caption, QLineEdit* box) {
    // The buddy link is the only tie between the label and its box; showWithLabel finds the label
    // through it, so a label created without a buddy would stay visible.
    auto* label = new QLabel(caption, parent);
    label->setBuddy(box);
    return label;
}

// Scans every QLabel under the box's parent and toggles those whose buddy is this box; this works
// because labelFor gives its labels the same parent as the box.
void showWithLabel(QLineEdit* box, bool shown) {
    box->setVisible(shown);
    for (QLabel* label : box->parentWidget()->findChildren<QLabel*>())
        if (label->buddy() == box)
            label->setVisible(shown);
}

} // namespace

// Builds the layout (button and search row, second search row, class tree with its tools on the
// left, grid on the right), wires the signals, restores the font choice, builds the menu, fills
// the class tree (which also opens the first list) and finally applies the column rules for goods
// or service mode.
TWareIni_F::TWareIni_F(QChar kind, QWidget* parent) : QDialog(parent), Kind(kind) {
    // The list dataset shares the program's connection, so its queries see the same database as
    // the entry forms and the TDBVar commands.
    QV_aMaterial.setConnection(TMVars::state().Connection);
    auto* top = new QHBoxLayout;
    // Each tuple holds the address of a member pointer, the object name and the caption; the & in
    // a caption marks its keyboard accelerator letter.
    for (auto [b, name, caption] : {std::tuple{&btnAdd, "btnAdd", "新建&A"},
                                    {&btnModify, "btnModify", "修改&E"},
                                    {&btnDel, "btnDel", "删除&D"},
                                    {&btnQry, "btnQry", "查询&Q"},
                                    {&btnBatAdd, "btnBatAdd", "成批新建&B"},
                                    {&btnPrice, "btnPrice", "成批修改&P"},
                                    {&btnExit, "btnExit", "返回&X"}})
        top->addWidget(button(this, *b, name, caption));
    // With CnAbbrLook on, the abbreviation box also searches names; the same switch is passed to
    // GoodsSearchCondition in RunPendingSearch.
    top->addWidget(new QLabel(goods::SwitchOn(TSysPara.CnAbbrLook) ? "简码/名称" : "简码", this));
    top->addWidget(searchBox(this, eM_Abbr, "eM_Abbr"));
    // Product kind '5' labels the second box as a goods abbreviation, any other kind as the
    // generic-name abbreviation; whether the box shows at all is decided later through
    // IsDrugProduct.
    top->addWidget(new QLabel(TSysPara.ProductKind == '5' ? "商品简码" : "通用名简码", this));
    top->addWidget(searchBox(this, eGen_Abbr, "eGen_Abbr"));
    ePrnPriceLabel = new QComboBox(this);
    ePrnPriceLabel->setObjectName("ePrnPriceLabel");
    // Item 0 is a placeholder: ePrnPriceLabelChange resets the combo to it on every choice, so the
    // combo behaves as a menu of commands rather than a setting.
    ePrnPriceLabel->addItems({"价签...", "选择打印", "打印设置", "套打"});
    top->addWidget(ePrnPriceLabel);
    top->addStretch();
    auto* second = new QHBoxLayout;
    // The search box is created inside the labelFor call so the label gets its buddy, and is then
    // added to the row after its label.
    second->addWidget(labelFor(this, "自设编号", searchBox(this, eSelfDef_No, "eSelfDef_No")));
    second->addWidget(eSelfDef_No);
    cbNotFresh = new QCheckBox("编辑后不立刻刷新", this);
    cbNotFresh->setObjectName("cbNotFresh");
    second->addWidget(cbNotFresh);
    second->addWidget(button(this, btnRefresh, "btnRefresh", "刷新&F"));
    second->addWidget(button(this, btnViewRemain, "btnViewRemain", "显示库存&R"));
    cbBigFont = new QCheckBox("大字体", this);
    cbBigFont->setObjectName("cbBigFont");
    second->addWidget(cbBigFont);
    second->addWidget(labelFor(this, "规格型号", searchBox(this, eMaterial_Pattern, "eMaterial_Pattern")));
    second->addWidget(eMaterial_Pattern);
    second->addWidget(labelFor(this, "原厂编号", searchBox(this, eFactory_Code, "eFactory_Code")));
    second->addWidget(eFactory_Code);
    second->addStretch();
    auto* left = new QVBoxLayout;
    auto* classButtons = new QHBoxLayout;
    for (auto [b, name, caption] : {std::tuple{&btnAddBig, "btnAddBig", "大类&B"},
                                    {&btnMid, "btnMid", "中类&M"},
                                    {&btnAddSmall, "btnAddSmall", "小类&L"},
                                    {&btnFW, "btnFW", "服务项目"}})
        classButtons->addWidget(button(this, *b, name, caption));
    left->addLayout(classButtons);
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName("TreeView1");
    TreeView1->header()->hide();
    left->addWidget(TreeView1);
    auto* find = new QHBoxLayout;
    find->addWidget(new QLabel("类别查找", this));
    find->addWidget(searchBox(this, eTypeName, "eTypeName"));
    left->addLayout(find);
    eCodeTool = new QComboBox(this);
    eCodeTool->setObjectName("eCodeTool");
    // Same placeholder scheme as the price label combo: eCodeToolChange returns the selection to
    // item 0 after each choice.
    eCodeTool->addItems({"请选择...", "代码导入", "代码导出", "清除代码"});
    left->addWidget(eCodeTool);
    dxDBGrid1 = new grid::DataGrid(this);
    dxDBGrid1->setObjectName("dxDBGrid1");
    // Captions are stored as UTF-8 bytes and converted here; columnsChanged is called once after
    // all columns exist, not per column.
    for (const auto& [field, caption] : listColumns())
        dxDBGrid1->addColumn(field, QString::fromUtf8(caption));
    dxDBGrid1->columnsChanged();
    dxDBGrid1->setDataset(&QV_aMaterial);
    auto* body = new QHBoxLayout;
    // Stretch 0 for the tree side and 1 for the grid, so extra width goes to the grid.
    body->addLayout(left, 0);
    body->addWidget(dxDBGrid1, 1);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(second);
    all->addLayout(body);

    // The service items button is hidden when HideFWItem is on, and in service mode itself, where
    // it would only open the same list again.
    btnFW->setVisible(!goods::SwitchOn(TSysPara.HideFWItem) && Kind != 'F');
    showWithLabel(eSelfDef_No, goods::SwitchOn(TSysPara.SelfDef));
    showWithLabel(eMaterial_Pattern, goods::SwitchOn(TSysPara.Pattern_Find));
    showWithLabel(eFactory_Code, goods::SwitchOn(TSysPara.ViewFactory_Code));
    // textEdited fires only on user edits, not on setText, so the setText calls inside this
    // handler never re-enter it.
    for (QLineEdit* box : {eM_Abbr, eGen_Abbr, eSelfDef_No, eMaterial_Pattern, eFactory_Code})
        connect(box, &QLineEdit::textEdited, this, [this, box](const QString& text) {
            // A blank typed into a box is discarded, but for the model.
            if (box != eMaterial_Pattern && text.contains(' ')) {
                // Removing the blank and returning means that edit starts no search; the text box
                // simply loses the blank and the next real key press searches.
                box->setText(QString(text).remove(' '));
                return;
            }
            // Abbreviations are searched in upper case; after this the box is remembered in
            // searchBox_ so RunPendingSearch uses only the box edited last and ignores text left
            // in the others.
            if (box == eM_Abbr || box == eGen_Abbr)
                box->setText(text.toUpper());
            searchBox_ = box;
            searchChanged();
        });
    // textChanged, unlike textEdited, also fires on programmatic changes, so setting eTypeName
    // from code would search the tree too.
    connect(eTypeName, &QLineEdit::textChanged, this, &TWareIni_F::findClass);
    connect(TreeView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { TreeClick(node); });
    connect(btnAdd, &QPushButton::clicked, this, &TWareIni_F::btnAddClick);
    connect(btnModify, &QPushButton::clicked, this, &TWareIni_F::btnModifyClick);
    connect(btnDel, &QPushButton::clicked, this, &TWareIni_F::btnDelClick);
    connect(btnRefresh, &QPushButton::clicked, this, &TWareIni_F::btnRefreshClick);
    connect(btnViewRemain, &QPushButton::clicked, this, &TWareIni_F::btnViewRemainClick);
    // Exit rejects the dialog; the parameter and layout saving happens in done, which every close
    // path passes through.
    connect(btnExit, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnFW, &QPushButton::clicked, this, [] { TDBVar::OpenGoodsDictionaryWindow('F'); });
    connect(eCodeTool, &QComboBox::activated, this, &TWareIni_F::eCodeToolChange);
    connect(ePrnPriceLabel, &QComboBox::activated, this, &TWareIni_F::ePrnPriceLabelChange);
    connect(btnAddBig, &QPushButton::clicked, this, &TWareIni_F::btnAddBigClick);
    connect(btnMid, &QPushButton::clicked, this, &TWareIni_F::btnMidClick);
    connect(btnAddSmall, &QPushButton::clicked, this, &TWareIni_F::btnAddSmallClick);
    connect(btnPrice, &QPushButton::clicked, this, &TWareIni_F::btnPriceClick);
    connect(btnBatAdd, &QPushButton::clicked, this, &TWareIni_F::btnBatAddClick);
    connect(btnQry, &QPushButton::clicked, this, &TWareIni_F::btnQryClick);
    // 11 points with the big-font box ticked, 9 points without.
    const auto gridFont = [this](bool big) {
        QFont font = dxDBGrid1->font();
        font.setPointSize(big ? 11 : 9);
        dxDBGrid1->setFont(font);
    };
    connect(cbBigFont, &QCheckBox::toggled, this, gridFont);
    QString bigFont;
    // BigMateFont is a local parameter defaulting to "N"; done writes it back on close.
    TDBVar::ReadAParaValue("LocalPara", "BigMateFont", "N", bigFont);
    cbBigFont->setChecked(goods::SwitchOn(bigFont));
    // Applied explicitly because setChecked emits toggled only when the state changes, and an
    // unticked box stays unticked without a signal.
    gridFont(cbBigFont->isChecked());
    // A double click opens the read-only browse form, never the edit form.
    dxDBGrid1->OnDblClick = [this] { BrowseRow(); };
    buildGridMenu();
    // A stock of 0 shows red while the stock column is shown.
    dxDBGrid1->OnCustomDrawCell = [this](int record, int column, QColor&, QColor& text) {
        const grid::DataGridColumn& shown = dxDBGrid1->column(column);
        if (shown.fieldName == "mRemain_Num" && shown.visible &&
            QV_aMaterial.valueAt(record, QV_aMaterial.fieldIndex("mRemain_Num")).toDouble() == 0)
            text = Qt::red;
    };
    // BuildClassTree also opens the goods of the first top class, so the list is open before any
    // column rules run.
    BuildClassTree();
    // Service mode forces its own few columns and never loads the saved layout; done likewise
    // skips saving it in this mode.
    if (Kind == 'F') {
        SetServiceColumns();
    } else {
        // The user's column layout first: the column rules never show a
        // column the layout hides.
        TMVars::LoadGridLayout(*dxDBGrid1);
        SetColumnVisibility();
    }
}

void TWareIni_F::buildGridMenu() {
    // The row commands: stock, histories, held quantity, goods of the same model.
    const auto rowCommand = [this](QWidget* owner, const QString& caption, std::function<void()> command) {
        auto* action = new QAction(caption, owner);
        connect(action, &QAction::triggered, this, [this, command] {
            if (!rowText("Material_ID").isEmpty())
                command();
        });
        return action;
    };
    // Stock and held-quantity windows get the name and model joined by one blank, e.g. "Bolt" and
    // "M6" give "Bolt M6".
    const auto nameAndModel = [this] { return rowText("Material_Name") + " " + rowText("Material_Pattern"); };
    QAction* stock = rowCommand(this, QStringLiteral("库存数量"), [this, nameAndModel] {
        TDBVar::ShowGoodsStockOnHand(rowText("Material_ID"), nameAndModel());
    });
    auto* history = new QMenu(QStringLiteral("历史"), this);
    history->addAction(rowCommand(history, QStringLiteral("出/入库历史"), [this] {
        // SavedFlag is cleared first so that only a save made inside the history window triggers
        // the list refresh below.
        TDBVar::state().SavedFlag = false;
        TDBVar::ShowItemInOutHistory(rowText("Material_ID"), rowText("Material_Name"), {});
        if (TDBVar::state().SavedFlag)
            btnRefreshClick();
    }));
    history->addAction(rowCommand(history, QStringLiteral("入库历史"), [this] {
        TDBVar::ShowGoodsStockInHistory(rowText("Material_ID"), rowText("Material_Name"), {});
    }));
    history->addAction(rowCommand(history, QStringLiteral("出库历史"), [this] {
        TDBVar::ShowGoodsStockOutHistory(rowText("Material_ID"), rowText("Material_Name"), {});
    }));
    history->addAction(rowCommand(history, QStringLiteral("盘点历史"), [this] {
        TDBVar::ShowGoodsStockCheckHistory(rowText("Material_ID"), rowText("Material_Name"));
    }));
    QAction* held = rowCommand(this, QStringLiteral("预留数量"), [this, nameAndModel] {
        TDBVar::ShowGoodsHeldQuantity(rowText("Material_ID"), nameAndModel());
    });
    held->setObjectName("NHold");
    QAction* priceLabel = rowCommand(this, QStringLiteral("打印单个价签"), [this] {
        // Prints the price label through the V_aMaterial view restricted to the focused code; the
        // code goes through db::quote like every other value built into SQL here.
        TDBVar::PrintDocument(
            {QStringLiteral("价签"),
             "select * from V_aMaterial where Material_ID=" + db::quote(rowText("Material_ID")) + " ",
             {},
             {},
             'V'});
    });
    QAction* substitutes =
        rowCommand(this, QStringLiteral("可替代型号中有库存的..."), [this] { SameModelGoodsOfRow(); });
    // The substitutes command shows in service mode or when ViewPatternSame is on; it is left out
    // of the goods-only list below.
    substitutes->setVisible(Kind == 'F' || goods::SwitchOn(TSysPara.ViewPatternSame));
    auto* grouping = new QAction(QStringLiteral("分组"), this);
    grouping->setObjectName("NGroup");
    grouping->setCheckable(true);
    connect(grouping, &QAction::toggled, this,
            [this](bool shown) { dxDBGrid1->setGroupPanelVisible(shown); });
    auto* filtering = new QAction(QStringLiteral("筛选..."), this);
    filtering->setObjectName("NFilter");
    filtering->setCheckable(true);
    connect(filtering, &QAction::toggled, this, [this](bool shown) { dxDBGrid1->setFilterShown(shown); });
    QAction* sameModel = rowCommand(this, QStringLiteral("同型号有库存的..."), [this] {
        // Picks goods with the same model text but a different code, in picker mode 'K'.
        TDBVar::PickGoods({},
                          " and Material_Pattern = " + db::quote(rowText("Material_Pattern")) +
                              " and Material_ID<>" + db::quote(rowText("Material_ID")) + " ",
                          'K');
    });
    auto* prices = new QMenu(QStringLiteral("价格条件查询"), this);
    // Each price comparison opens the list with its condition alone, which then becomes filter_
    // and is reused by every later reopen.
    for (const auto& [caption, condition] : {std::pair{"零售价 < 进货价", " and Retail_Price<Cost_Price "},
                                             {"批发价 < 进货价", " and Job_Price<Cost_Price "},
                                             {"零售价 < 批发价", " and Retail_Price<Job_Price "}})
        connect(prices->addAction(QString::fromUtf8(caption)), &QAction::triggered, this,
                [this, filter = QString::fromLatin1(condition)] { openList(filter); });
    // Service items have no stock, histories, same-model goods, price labels or price comparisons,
    // so those commands are hidden in service mode.
    const bool goods = Kind != 'F';
    for (QAction* action : {stock, history->menuAction(), sameModel, priceLabel, prices->menuAction()})
        action->setVisible(goods);
    // Held quantities need both goods mode and the ViewHold switch; ApplyGoodsDictionaryRequest
    // may hide the command again afterwards by its object name NHold.
    held->setVisible(goods && goods::SwitchOn(TSysPara.ViewHold));
    auto* changeCode = new QAction(QStringLiteral("修改编号"), this);
    connect(changeCode, &QAction::triggered, this, [this] { ChangeCode(); });
    auto* useFlags = new QMenu(QStringLiteral("设置使用状态"), this);
    connect(useFlags->addAction(QStringLiteral("单个设置")), &QAction::triggered, this,
            [this] { SetUseFlagOfRow(); });
    connect(useFlags->addAction(QStringLiteral("成批\"禁用\"")), &QAction::triggered, this,
            [this] { SetUseFlagOfList("S"); });
    connect(useFlags->addAction(QStringLiteral("成批\"使用\"")), &QAction::triggered, this,
            [this] { SetUseFlagOfList("Y"); });
    auto* editing = new QMenu(QStringLiteral("数据编辑..."), this);
    connect(editing->addAction(QStringLiteral("更新简码...")), &QAction::triggered, this,
            [this] { UpdateAbbreviations(); });
    connect(editing->addAction(QStringLiteral("删除当前小类的所有商品...")), &QAction::triggered, this,
            [this] { DeleteCurrentClassGoods(); });
    connect(editing->addAction(QStringLiteral("删除所有小类的所有商品...")), &QAction::triggered, this,
            [this] { DeleteAllGoods(); });
    TMVars::QueryGridCommands commands;
    // Showing all records opens the list with the mode filter alone, dropping any class or search
    // filter.
    commands.showAllRecords = [this] { openList(GoodsModeFilter(Kind)); };
    commands.exportToExcel = [this] { ExportToExcel(); };
    commands.print = [this] { PrintGrid(); };
    // The shared query-grid menu receives the extra commands in this order after its own items;
    // the returned menu is kept in pmdxGrid.
    pmdxGrid = TMVars::AddQueryGridMenu(*dxDBGrid1, QV_aMaterial, commands,
                                        {stock, history->menuAction(), held, priceLabel, sameModel,
                                         substitutes, prices->menuAction(), changeCode,
                                         useFlags->menuAction(), grouping, filtering, editing->menuAction()});
    pmdxGrid->setObjectName("pmdxGrid");
    // The layout and show-all actions are found by object name and may be absent, hence the null
    // checks; in service mode showing every column calls SetServiceColumns again to return to the
    // short set.
    if (Kind == 'F') {
        // Service items keep their few columns: no layout set-up, and showing
        // every column comes back to them.
        if (auto* layout = pmdxGrid->findChild<QAction*>("NColunnSet"))
            layout->setVisible(false);
        if (auto* allColumns = pmdxGrid->findChild<QAction*>("NViewAllField"))
            connect(allColumns, &QAction::triggered, this, &TWareIni_F::SetServiceColumns);
    }
    // The row commands act on the current row only.
    connect(pmdxGrid, &QMenu::aboutToShow, this,
            [this, changeCode, useFlags, stock, history, held, sameModel, priceLabel] {
                const bool rows = QV_aMaterial.isOpen() && QV_aMaterial.recordCount() > 0;
                for (QAction* action : {changeCode, useFlags->menuAction(), stock, history->menuAction(),
                                        held, sameModel, priceLabel})
                    action->setEnabled(rows);
            });
}

// The rebuild reopens the list on the first top class, so the current class codes are cleared to
// match; ResolveCurrentClasses or a tree click fills them in again.
void TWareIni_F::afterClassEditor() {
    BuildClassTree();
    CurBigType.clear();
    CurMidType.clear();
    CurTinyType.clear();
}

// Only a count reading exactly "0" after trimming stops the caller with a message; any other
// result counts as having top classes.
bool TWareIni_F::noTopClasses() {
    if (TMVars::QueryScalarText("select count(*) from cMaterialBigType").trimmed() != "0")
        return false;
    TMVars::ShowInfo("请先新建大类！");
    return true;
}

// The combo is reset before anything else so that the same command can be chosen again; nothing
// runs for the placeholder or when CheckRight("AC") is false.
void TWareIni_F::eCodeToolChange(int index) {
    eCodeTool->setCurrentIndex(0);
    if (index <= 0 || !TDBVar::CheckRight("AC"))
        return;
    if (index == 2) {
        codeTools.exportCodes();
        return;
    }
    // Index 1 imports and index 3 clears; a false result leaves the tree as it was. Export (index
    // 2) has already returned without a rebuild.
    if (index == 1 ? !codeTools.importCodes() : !codeTools.clearCodes())
        return;
    // After clearing the codes the current top and small classes are dropped; CurMidType is left
    // as it was.
    if (index == 3) {
        CurBigType.clear();
        CurTinyType.clear();
    }
    BuildClassTree();
}

// A top class needs no selection, so the editor opens with empty codes.
void TWareIni_F::btnAddBigClick() {
    openClassEditor('B', {}, {});
    afterClassEditor();
}

// A middle class needs an existing top class and a selected one; the message names the goods word
// from the system parameters.
void TWareIni_F::btnMidClick() {
    if (noTopClasses())
        return;
    if (CurBigType.isEmpty()) {
        TMVars::ShowInfo("请从" + TSysPara.GoodsWord + "类别中选择一个大类！");
        return;
    }
    openClassEditor('M', CurBigType, {});
    afterClassEditor();
}

// In the four-level catalogue a small class also needs a middle class under the current top class
// and a selected middle class; in three levels CurMidType goes to the editor as it stands.
void TWareIni_F::btnAddSmallClick() {
    if (noTopClasses())
        return;
    if (CurBigType.isEmpty()) {
        TMVars::ShowInfo("请从" + TSysPara.GoodsWord + "类别中选择一个大类！");
        return;
    }
    if (fourLevels()) {
        if (TMVars::QueryScalarText(
                "select count(*) from cMidType where MaterialBigType_ID=" + db::quote(CurBigType) + " ")
                .trimmed() == "0") {
            TMVars::ShowInfo("请先新建中类！");
            return;
        }
        if (CurMidType.isEmpty()) {
            TMVars::ShowInfo("请从" + TSysPara.GoodsWord + "类别中选择一个中类！");
            return;
        }
    }
    openClassEditor('S', CurBigType, CurMidType);
    afterClassEditor();
}

// The caption of the running function when one is set, else the window title; used as both the
// export file name and the print title.
QString TWareIni_F::functionCaption() const {
    const QString caption = TMVars::state().CurrentFunctionCaption;
    return caption.isEmpty() ? windowTitle() : caption;
}

void TWareIni_F::ExportToExcel() {
    const QString caption = functionCaption();
    ui::SaveFileRequest request;
    request.folder = TrSetup.UserFolder;
    request.fileName = caption;
    request.filter = QStringLiteral("Excel文件(*.xlsx)");
    request.defaultSuffix = QStringLiteral("xlsx");
    request.confirmOverwrite = true;
    // An empty name means the dialog was cancelled, and nothing is exported.
    const QString file = ui::fileDialogs().saveFileName(request);
    if (!file.isEmpty())
        TMVars::ExportGridToExcel(TableOfDataGrid(*dxDBGrid1), file, caption, QString(), QString(),
                                  QStringLiteral("    表格结束"));
}

void TWareIni_F::PrintGrid() {
    GridPrintout printout;
    printout.title = functionCaption();
    printout.table = TableOfDataGrid(*dxDBGrid1);
    printout.tailText = QStringLiteral("   表格结束");
    TMVars::PrintGridOnPrinter(printout);
}

// Opens the entry form on the focused row in mode '0' and strips every control that could change
// data: the OK button, the hint, each "..." lookup button (found by its text), the class and stock
// buttons and the model hint. No reopen follows.
void TWareIni_F::BrowseRow() {
    const QString code = rowText("Material_ID");
    if (code.isEmpty())
        return;
    TWareHouseIn_F form;
    form.setWindowTitle(TSysPara.GoodsWord + " － 详细信息浏览");
    form.LoadMaterialForEdit('0', code);
    form.SetServiceFace();
    form.btnOK->hide();
    form.lHint->hide();
    for (QPushButton* lookup : form.findChildren<QPushButton*>())
        if (lookup->text() == "...")
            lookup->hide();
    for (QWidget* shown : std::initializer_list<QWidget*>{form.btnAddBig, form.btnMidType, form.btnAddSmall,
                                                          form.btnPatternStock, form.btnSameModel})
        shown->hide();
    if (QWidget* commaHint = form.findChild<QWidget*>("lPatternSame"))
        commaHint->hide();
    runEntryForm(form);
}

// Runs on every close, whether accepted or rejected: the font flag is always written, and the grid
// layout only in goods mode.
void TWareIni_F::done(int result) {
    TDBVar::WriteAParaValue("LocalPara", "BigMateFont", cbBigFont->isChecked() ? "Y" : "N");
    if (Kind != 'F')
        TMVars::SaveGridLayout(*dxDBGrid1);
    QDialog::done(result);
}

// The row-limit keyword handed to BuildFirstClassSql: " FIRST " under Firebird, " top " for the
// other dialects.
QString TWareIni_F::firstRows() const {
    return IsFirebird() ? " FIRST " : " top ";
}

// Every list load passes through here: the filter is kept for reopen, all rows are fetched so
// recordCount covers the whole result, and queriesRun counts the loads.
void TWareIni_F::openList(const QString& filter) {
    filter_ = filter;
    TMVars::OpenQuery(QV_aMaterial, GoodsListBaseSql() + filter);
    QV_aMaterial.fetchAll();
    ++queriesRun;
    dxDBGrid1->refresh();
}

void TWareIni_F::reopen(const QString& locateCode) {
    // Reruns the last filter; when locateCode is given and found, the focus moves to that row,
    // otherwise it stays where the grid puts it after the refresh.
    openList(filter_);
    if (!locateCode.isEmpty() && QV_aMaterial.locate("Material_ID", locateCode))
        dxDBGrid1->setFocusedRow(QV_aMaterial.recNo());
}

QString TWareIni_F::rowText(const QString& column) const {
    // focusedRecord can be negative or past the end after a reload, so both bounds are checked and
    // an empty string comes back instead.
    const int record = dxDBGrid1->focusedRecord();
    if (!QV_aMaterial.isOpen() || record < 0 || record >= QV_aMaterial.recordCount())
        return {};
    return QV_aMaterial.textAt(record, QV_aMaterial.fieldIndex(column)).trimmed();
}

// Rebuilds the whole tree: under the root come the top classes, then either their small classes
// directly (three levels) or middle nodes each holding its small classes (four levels). It ends by
// opening the goods of the first top class read.
void TWareIni_F::BuildClassTree() {
    TreeView1->clear();
    auto* root = new QTreeWidgetItem(TreeView1, {"大类"});
    root->setIcon(0, style()->standardIcon(QStyle::SP_DirHomeIcon));
    QStringList firstTop;
    db::Dataset tops(TMVars::state().Connection);
    TMVars::OpenQuery(tops, BuildTopClassesSql(Kind));
    // Top rows give the code in field 0 and the name in field 1; only the first code is kept, for
    // the list opened at the end.
    for (tops.first(); !tops.eof(); tops.next()) {
        const QString code = tops.text(0).trimmed();
        if (firstTop.isEmpty())
            firstTop << code;
        auto* topNode = new QTreeWidgetItem(root, {tops.text(1).trimmed()});
        topNode->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
        // Captures the top code by reference; it is called within the same loop pass, while that
        // code is still current.
        const auto addSmall = [&](QTreeWidgetItem* parent, const QString& middle) {
            db::Dataset smalls(TMVars::state().Connection);
            TMVars::OpenQuery(smalls, BuildSmallClassNamesSql(code, middle, fourLevels()));
            for (smalls.first(); !smalls.eof(); smalls.next())
                (new QTreeWidgetItem(parent, {smalls.text(0).trimmed()}))
                    ->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
        };
        if (!fourLevels()) {
            addSmall(topNode, {});
            continue;
        }
        db::Dataset middles(TMVars::state().Connection);
        TMVars::OpenQuery(middles, BuildMiddleClassesSql(code));
        // Middle rows give their code in field 1 and their name in field 2; the code scopes the
        // small classes of each middle node.
        for (middles.first(); !middles.eof(); middles.next()) {
            auto* middleNode = new QTreeWidgetItem(topNode, {middles.text(2).trimmed()});
            middleNode->setIcon(0, style()->standardIcon(QStyle::SP_DirOpenIcon));
            addSmall(middleNode, middles.text(1).trimmed());
        }
    }
    root->setExpanded(true);
    openList(GoodsModeFilter(Kind) + " and Material_BigType=" + db::quote(firstTop.value(0)) + "  ");
}

// Expands each top node whose name, or one of whose children's names, contains the text; the
// search goes only two levels below the root and never collapses nodes opened earlier.
void TWareIni_F::findClass(const QString& text) {
    if (text.isEmpty() || TreeView1->topLevelItemCount() == 0)
        return;
    QTreeWidgetItem* root = TreeView1->topLevelItem(0);
    for (int i = 0; i < root->childCount(); ++i) {
        QTreeWidgetItem* top = root->child(i);
        if (top->text(0).contains(text))
            top->setExpanded(true);
        for (int j = 0; j < top->childCount(); ++j)
            if (top->child(j)->text(0).contains(text)) {
                top->setExpanded(true);
                top->child(j)->setExpanded(true);
            }
    }
}

void TWareIni_F::TreeClick(QTreeWidgetItem* node) {
    if (!node)
        return;
    CurBigType.clear();
    CurMidType.clear();
    CurTinyType.clear();
    QStringList path;
    // The root has no parent, so its caption never enters the path: clicking the root gives an
    // empty path, and a small class gives e.g. ["A", "X"] in three levels or ["A", "M", "X"] in
    // four.
    for (QTreeWidgetItem* n = node; n->parent(); n = n->parent())
        path.prepend(n->text(0));
    const QString w = firstRows();
    QString filter;
    // The root lists every goods row of the mode and takes the first top, middle and small class
    // codes as current; in three levels the middle code is "-".
    if (path.isEmpty()) {
        filter = GoodsModeFilter(Kind);
        CurBigType =
            TMVars::QueryScalarText(BuildFirstClassSql(w, "MaterialBigType_ID", "cMaterialBigType", ""));
        CurMidType = fourLevels() ? TMVars::QueryScalarText(BuildFirstClassSql(
                                        w, "MidType_ID", "V_cMidType",
                                        " and MaterialBigType_ID=" + db::quote(CurBigType) + " "))
                                  : "-";
        CurTinyType =
            TMVars::QueryScalarText(BuildFirstClassSql(w, "MaterialTinyType_ID", "V_cMaterialTinyType",
                                                       " and MaterialBigType_ID=" + db::quote(CurBigType) +
                                                           " and MidType_ID=" + db::quote(CurMidType) + " "));
    } else {
        filter = GoodsTreeNodeFilter(path, fourLevels());
        // The top class comes from the first name of the path alone; in four levels the middle
        // class comes from the first two names, or from the node's own filter when a top node was
        // clicked.
        const QString topFilter = GoodsTreeNodeFilter(path.mid(0, 1), fourLevels());
        CurBigType = TMVars::QueryScalarText(
            BuildFirstClassSql(w, "MaterialBigType_ID", "cMaterialBigType", topFilter));
        if (fourLevels())
            CurMidType = TMVars::QueryScalarText(
                BuildFirstClassSql(w, "MidType_ID", "V_cMidType",
                                   path.size() > 1 ? GoodsTreeNodeFilter(path.mid(0, 2), true) : filter));
        CurTinyType = TMVars::QueryScalarText(
            BuildFirstClassSql(w, "MaterialTinyType_ID", "V_cMaterialTinyType", filter));
    }
    // clear emits textChanged but not textEdited, so emptying the search boxes starts no search.
    eM_Abbr->clear();
    eGen_Abbr->clear();
    if (path.isEmpty()) {
        openList(filter);
        return;
    }
    // The classes of the node's names, by their codes: the same rows, found
    // through the class indexes.
    QList<QStringList> classes;
    db::Dataset found(TMVars::state().Connection);
    TMVars::OpenQuery(found, BuildTreeNodeClassesSql(path, fourLevels()));
    for (found.first(); !found.eof(); found.next()) {
        QStringList codes;
        for (int i = 0; i < found.fieldCount(); ++i)
            codes << found.text(i);
        classes << codes;
    }
    openList(GoodsClassCodesFilter(classes));
}

// Fills each missing current class with the first one the database gives, working down the levels;
// the first level that has none shows a message and returns false, so callers stop before opening
// any form.
bool TWareIni_F::ResolveCurrentClasses() {
    const QString w = firstRows();
    if (CurBigType.isEmpty())
        CurBigType =
            TMVars::QueryScalarText(BuildFirstClassSql(w, "MaterialBigType_ID", "cMaterialBigType", ""));
    if (CurBigType.isEmpty()) {
        TMVars::ShowInfo("请先新建大类！");
        return false;
    }
    // Only the four-level catalogue needs a middle class; in three levels CurMidType is left as it
    // is.
    if (fourLevels() && CurMidType.isEmpty()) {
        CurMidType = TMVars::QueryScalarText(BuildFirstClassSql(
            w, "MidType_ID", "cMidType", " and MaterialBigType_ID=" + db::quote(CurBigType) + " "));
        if (CurMidType.isEmpty()) {
            TMVars::ShowInfo("请先新建中类！");
            return false;
        }
    }
    if (CurTinyType.isEmpty()) {
        QString condition = " and MaterialBigType_ID=" + db::quote(CurBigType) + " ";
        if (fourLevels())
            condition += " and MidType_ID=" + db::quote(CurMidType) + "  ";
        CurTinyType = TMVars::QueryScalarText(
            BuildFirstClassSql(w, "MaterialTinyType_ID", "cMaterialTinyType", condition));
        if (CurTinyType.isEmpty()) {
            TMVars::ShowInfo("请先新建小类！");
            return false;
        }
    }
    return true;
}

void TWareIni_F::searchChanged() {
    // A burst of typed or scanned characters runs one query at the next turn
    // of the event loop.
    if (searchPending_)
        return;
    searchPending_ = true;
    QTimer::singleShot(0, this, &TWareIni_F::RunPendingSearch);
}

// Clears the pending flag before querying so edits made meanwhile can queue a new run; does
// nothing while the list is closed.
void TWareIni_F::RunPendingSearch() {
    if (!searchPending_)
        return;
    searchPending_ = false;
    if (!QV_aMaterial.isOpen())
        return;
    const std::pair<QLineEdit*, GoodsSearchBox> boxes[] = {{eM_Abbr, GoodsSearchBox::Abbr},
                                                           {eGen_Abbr, GoodsSearchBox::GenAbbr},
                                                           {eSelfDef_No, GoodsSearchBox::SelfDefNo},
                                                           {eMaterial_Pattern, GoodsSearchBox::Pattern},
                                                           {eFactory_Code, GoodsSearchBox::FactoryCode}};
    QString condition;
    // Only the box edited last contributes a condition; the mode filter is always appended after
    // it.
    for (const auto& [edit, kind] : boxes)
        if (edit == searchBox_)
            condition = GoodsSearchCondition(kind, edit->text(), goods::SwitchOn(TSysPara.CnAbbrLook));
    openList(condition + GoodsModeFilter(Kind));
}

// Returns true, after showing the warning, when CheckRight gives true for the code; callers then
// stop.
bool TWareIni_F::refused(const char* restriction) {
    if (!TDBVar::CheckRight(restriction))
        return false;
    TMVars::ShowWarning("权限不够，请与超级管理员联系！");
    return true;
}

void TWareIni_F::runEntry(TWareHouseIn_F& form, const QString& locateCode) {
    runEntryForm(form);
    // The list reloads only when the form reported a save and "no refresh after editing" is
    // unticked; callers clear SavedFlag before building the form.
    if (TDBVar::state().SavedFlag && !cbNotFresh->isChecked())
        reopen(locateCode);
}

// In goods mode the new record takes its classes, unit, stock limits, model and origin from the
// focused row when the list has rows, otherwise from the current class codes. A focused row in the
// top class "FW" (in any letter case) is refused, since that class holds service items.
void TWareIni_F::btnAddClick() {
    if (Kind == 'F') {
        NewServiceItem();
        return;
    }
    TDBVar::state().SavedFlag = false;
    if (!ResolveCurrentClasses())
        return;
    TWareHouseIn_F form;
    form.setWindowTitle(TSysPara.GoodsWord + "字典 － 新建");
    if (QV_aMaterial.isOpen() && QV_aMaterial.recordCount() > 0) {
        if (rowText("Material_BigType").toUpper() == "FW") {
            TMVars::ShowWarning("不能在服务大类中新建" + TSysPara.GoodsWord + "，请选择其它大类！");
            return;
        }
        for (const char* column : {"Material_BigType", "MidType_ID", "Material_TinyType", "Material_Unit",
                                   "Lowest_Num", "Top_Num", "Material_Pattern", "Create_Addr"})
            form.field(column)->setText(rowText(column));
        if (IsDrugProduct(TSysPara.ProductKind))
            form.field("Authorize_No")->setText("国药准字");
    } else {
        form.field("Material_BigType")->setText(CurBigType);
        form.field("MidType_ID")->setText(fourLevels() ? CurMidType : "-");
        form.field("Material_TinyType")->setText(CurTinyType);
    }
    // BeginNewRecord runs after the class fields are filled, so it starts the record from those
    // classes.
    form.BeginNewRecord();
    QString prior;
    TDBVar::ReadAParaValue("LocalPara", "PriorNameOnNew", "N", prior);
    form.cbPriorNameOnNew->show();
    form.cbPriorNameOnNew->setChecked(prior.trimmed() == "Y");
    // With the local parameter PriorNameOnNew set to "Y", the focused row's name and its
    // abbreviation are copied into the new record.
    if (form.cbPriorNameOnNew->isChecked() && !rowText("Material_Name").isEmpty()) {
        form.field("Material_Name")->setText(rowText("Material_Name"));
        form.field("M_Abbr")->setText(TMVars::MakeAbbreviation(rowText("Material_Name")));
    }
    // The code to locate is read when runEntry is called, that is, as BeginNewRecord left it,
    // before the user works in the form.
    runEntry(form, form.field("Material_ID")->text());
}

// Service items always go under the top class "FW": in three levels the middle code is "-", in
// four the first middle class of "FW" when none is current; the small class is the current one or
// the first found, and "01" when none is found.
void TWareIni_F::NewServiceItem() {
    TDBVar::state().SavedFlag = false;
    const QString w = firstRows();
    CurBigType = "FW";
    if (!fourLevels())
        CurMidType = "-";
    else if (CurMidType.isEmpty())
        CurMidType = TMVars::QueryScalarText(
            BuildFirstClassSql(w, "MidType_ID", "cMidType", " and MaterialBigType_ID='FW' "));
    if (CurTinyType.isEmpty())
        CurTinyType = TMVars::QueryScalarText(
            BuildFirstClassSql(w, "MaterialTinyType_ID", "cMaterialTinyType",
                               " and MaterialBigType_ID='FW' and MidType_ID=" + db::quote(CurMidType) + " "));
    TWareHouseIn_F form;
    form.setWindowTitle(TSysPara.GoodsWord + "字典 － 新建服务");
    form.field("Material_BigType")->setText("FW");
    form.field("MidType_ID")->setText(CurMidType);
    form.field("Material_TinyType")->setText(CurTinyType.isEmpty() ? "01" : CurTinyType);
    form.BeginNewRecord();
    form.SetServiceFace();
    runEntry(form, {});
}

void TWareIni_F::btnModifyClick() {
    // CheckRight("XX") giving true stops the edit through refused, as does a list with no focused
    // code.
    if (refused("XX") || rowText("Material_ID").isEmpty())
        return;
    TDBVar::state().SavedFlag = false;
    const QString code = rowText("Material_ID");
    TWareHouseIn_F form;
    form.setWindowTitle(TSysPara.GoodsWord + "字典 － 修改");
    form.LoadMaterialForEdit('E', code);
    form.SetServiceFace();
    // When CheckRight("WM") gives true, the lower stock limit is shown but read-only and greyed.
    if (TDBVar::CheckRight("WM")) {
        form.field("Lowest_Num")->setReadOnly(true);
        form.field("Lowest_Num")->setStyleSheet("background: #C0C0C0");
    }
    runEntry(form, code);
}

void TWareIni_F::btnDelClick() {
    if (refused("XY"))
        return;
    const QString code = rowText("Material_ID");
    // Goods that IsGoodsInUse reports as used are not deleted; the question then needs the answer
    // 6 from AskYesNo to go on.
    if (code.isEmpty() || TDBVar::IsGoodsInUse(code, {}))
        return;
    if (TMVars::AskYesNo("确实要删除这条记录吗？") != 6)
        return;
    // The next row's code is read before the delete, so the reload can focus the row that
    // followed; on the last row it is empty and the focus is not moved.
    const int next = dxDBGrid1->focusedRecord() + 1;
    const QString nextCode = next < QV_aMaterial.recordCount()
                                 ? QV_aMaterial.textAt(next, QV_aMaterial.fieldIndex("Material_ID")).trimmed()
                                 : QString();
    // A failing batch ends the method with no reload.
    if (!TMVars::ExecSQL(BuildGoodsDeleteBatch(code, Kind == 'F', TSQLLang.StmtSeparator)))
        return;
    if (!cbNotFresh->isChecked())
        reopen(nextCode);
}

void TWareIni_F::btnPriceClick() {
    TDBVar::state().SavedFlag = false;
    // SavedFlag, cleared just before, tells whether the batch editor saved anything, and only then
    // is the list reloaded.
    Kind == 'F' ? TDBVar::OpenBatchServiceEditor() : TDBVar::OpenBatchGoodsEditor();
    if (TDBVar::state().SavedFlag)
        reopen();
}

void TWareIni_F::btnBatAddClick() {
    // The classes are resolved before the service override, so in service mode the top becomes
    // "FW" while the middle and small codes stay as resolved.
    if (!ResolveCurrentClasses())
        return;
    TDBVar::state().SavedFlag = false;
    if (Kind == 'F') {
        TDBVar::EnsureServiceGoodsClass();
        CurBigType = "FW";
    }
    RunBatchGoodsEntry(Kind, CurBigType, fourLevels() ? CurMidType : QString("-"), CurTinyType);
    if (TDBVar::state().SavedFlag)
        reopen();
}

// The catalogue query is a form of its own; until it is installed its
// registry entry is missing and the user is told.
void TWareIni_F::btnQryClick() {
    if (!TDBVar::CheckRight("CF"))
        return;
    TDBVar::state().SavedFlag = false;
    if (!bindings().forms.contains("TMaterialQuery_F")) {
        reportNotInstalled();
        return;
    }
    goods::RunCatalogueQueryModal(Kind);
    if (TDBVar::state().SavedFlag)
        reopen();
}

// 1 opens the label choice, 2 prints labels for the whole current list ordered by code, starting
// from the focused code, and 3 prints the focused row's label; a closed or empty list stops every
// choice.
void TWareIni_F::ePrnPriceLabelChange(int index) {
    ePrnPriceLabel->setCurrentIndex(0);
    if (index <= 0 || !TDBVar::CheckRight("WL") || !QV_aMaterial.isOpen() || QV_aMaterial.recordCount() == 0)
        return;
    if (index == 1)
        TDBVar::ShowPriceLabelChoice();
    else if (index == 2)
        TDBVar::PrintDocument({QStringLiteral("价签"),
                               QV_aMaterial.sql() + " order by Material_ID ",
                               rowText("Material_ID"),
                               {},
                               'V'});
    else
        TDBVar::PrintSinglePriceLabel(rowText("Material_ID"));
}

// The same-model list is keyed by the Pattern_Same column read from aMaterial for the focused
// code.
void TWareIni_F::SameModelGoodsOfRow() {
    const QString code = rowText("Material_ID");
    TDBVar::PickSameModelGoods(
        code,
        TMVars::QueryScalarText("select Pattern_Same from aMaterial where Material_ID=" + db::quote(code)));
}

// Steps the dataset cursor from the first record to the focused row so that ChangeGoodsCode works
// on that record; the grid is only redrawn, not reloaded.
void TWareIni_F::ChangeCode() {
    if (rowText("Material_ID").isEmpty())
        return;
    const int row = dxDBGrid1->focusedRecord();
    QV_aMaterial.first();
    for (int i = 0; i < row; ++i)
        QV_aMaterial.next();
    TDBVar::ChangeGoodsCode(QV_aMaterial);
    dxDBGrid1->refresh();
}

// Reloading with the focused code keeps the focus on the same goods row where it is still listed.
void TWareIni_F::btnRefreshClick() {
    const QString code = rowText("Material_ID");
    reopen(code);
}

// Writes the stock of every listed row into mRemain_Num, one update per row with the figure from
// GetStockNum, then reloads and makes the stock column visible (the column rules hide it), which
// also turns on the red marking of empty stock.
void TWareIni_F::btnViewRemainClick() {
    if (!QV_aMaterial.isOpen() || QV_aMaterial.recordCount() == 0)
        return;
    const int idColumn = QV_aMaterial.fieldIndex("Material_ID");
    for (int row = 0; row < QV_aMaterial.recordCount(); ++row) {
        const QString code = QV_aMaterial.textAt(row, idColumn).trimmed();
        TMVars::ExecSQL("update aMaterial set mRemain_Num=" + db::quote(TDBVar::GetStockNum(code, {})) +
                        " where Material_ID=" + db::quote(code));
    }
    reopen();
    const int stock = dxDBGrid1->columnOfField("mRemain_Num");
    if (stock >= 0) {
        dxDBGrid1->column(stock).visible = true;
        dxDBGrid1->columnsChanged();
    }
}

void TWareIni_F::SetUseFlagOfRow() {
    const QString code = rowText("Material_ID");
    if (code.isEmpty() || !TDBVar::CheckRight("AD"))
        return;
    // Toggles the flag: a row showing "使用" gets "S", any other shown text gets "Y".
    const bool toUse = rowText("Use_Flag") != "使用";
    if (TMVars::AskYesNo(UseFlagQuestion(toUse, code, rowText("Material_Name"))) != 6)
        return;
    TMVars::ExecSQL(BuildUseFlagSql(toUse ? "Y" : "S", code));
    reopen(code);
}

// Sets the given flag on every row of the current list, one statement per row; failures of single
// statements are not checked, and the list is reloaded at the end.
void TWareIni_F::SetUseFlagOfList(const QString& flag) {
    if (!TDBVar::CheckRight("W7") || !QV_aMaterial.isOpen())
        return;
    const int idColumn = QV_aMaterial.fieldIndex("Material_ID");
    for (int row = 0; row < QV_aMaterial.recordCount(); ++row)
        TMVars::ExecSQL(BuildUseFlagSql(flag, QV_aMaterial.textAt(row, idColumn).trimmed()));
    reopen();
}

// Needs refused("XX") to pass and two confirmations, the second warning that hand-edited
// abbreviations are replaced. Rows are read within the mode filter and passed as code, name and
// generic name; the first failing batch stops the run without a reload or the done message.
void TWareIni_F::UpdateAbbreviations() {
    if (refused("XX"))
        return;
    if (TMVars::AskYesNo("确实要更新简码吗？") != 6)
        return;
    if (TMVars::AskWarningYesNo("严重警告！手工修改过的简码将被还原为系统默认简码，继续吗？\n注：如果手工修改"
                                "过简码，建议您不要执行此命令！") != 6)
        return;
    db::Dataset rows(TMVars::state().Connection);
    TMVars::OpenQuery(rows, "select Material_ID,Material_Name,M_Abbr,Gen_Name from aMaterial where 1=1 " +
                                GoodsModeFilter(Kind));
    rows.fetchAll();
    QList<GoodsNames> names;
    for (rows.first(); !rows.eof(); rows.next())
        names.append({rows.text(0).trimmed(), rows.text(1).trimmed(), rows.text(3).trimmed()});
    if (names.isEmpty())
        return;
    for (const QString& batch : BuildAbbreviationBatches(names, IsFirebird(), TSQLLang.StmtSeparator))
        if (!TMVars::ExecSQL(batch))
            return;
    reopen();
    TMVars::ShowInfo("更新完毕！");
}

// The class path shown in both questions is built from the focused row's names, with the middle
// name only in four levels; the delete condition uses that row's class codes.
void TWareIni_F::DeleteCurrentClassGoods() {
    if (refused("XY") || rowText("Material_ID").isEmpty())
        return;
    const QString word = TSysPara.GoodsWord;
    QString path = rowText("MaterialBigType_Name");
    if (fourLevels())
        path += "->" + rowText("MidType_Name");
    path += "->" + rowText("MaterialTinyType_Name");
    if (TMVars::AskYesNo("确实要删除 " + path + " 中所有" + word + "吗？") != 6 ||
        TMVars::AskWarningYesNo("严重警告！" + path + " 下的所有" + word +
                                "都将被删除，继续吗？\n注：删除的" + word + "信息将永久丢失，不能修复！") !=
            6)
        return;
    // Goods in use stay, so bills and stock keep naming real rows; the guard
    // counts the kept ones.
    TDBVar::DeleteGoodsNotInUse(GoodsClassCondition(rowText("Material_BigType"), rowText("MidType_ID"),
                                                    rowText("Material_TinyType"), fourLevels()));
    reopen();
}

// An empty condition asks DeleteGoodsNotInUse for every goods row; both confirmations must be
// answered with 6 first.
void TWareIni_F::DeleteAllGoods() {
    if (refused("XY"))
        return;
    const QString word = TSysPara.GoodsWord;
    if (TMVars::AskYesNo("确实要删除字典中所有" + word + "吗？") != 6 ||
        TMVars::AskWarningYesNo("严重警告！字典中的所有" + word +
                                "都将被删除，只保留类代码，继续吗？\n注：删除的" + word +
                                "信息将永久丢失，不能修复！") != 6)
        return;
    TDBVar::DeleteGoodsNotInUse({});
    reopen();
}

// Maps the controls that HiddenMaterialControls hides to their grid columns (controls without a
// column are skipped), adds the name columns of hidden code fields and the columns always hidden,
// then only ever turns columns off, so a column the saved layout hides stays hidden.
void TWareIni_F::SetColumnVisibility() {
    MaterialVisibilityInput input;
    // Each system parameter key points at a member of TSysPara, read through the member pointer
    // into the map by its name.
    for (const SysParaKey& key : SysParaKeys())
        input.para.insert(key.name, TSysPara.*key.field);
    input.productKind = TSysPara.ProductKind;
    input.hideColour = goods::SwitchOn(TSysPara.PF7);
    input.p1 = TsOperator.P1;
    input.p2 = TsOperator.P2;
    input.p3 = TsOperator.P3;
    input.p4 = TsOperator.P4;
    QSet<QString> hidden;
    for (const QString& control : HiddenMaterialControls(input)) {
        if (const MaterialColumn* column = MaterialColumnOfControl(control))
            hidden.insert(column->column);
    }
    if (hidden.contains("Color_ID"))
        hidden.insert("Color_Name");
    if (hidden.contains("ReagentType_ID"))
        hidden.insert("ReagentType_Name");
    if (!fourLevels())
        hidden.insert("MidType_Name");
    for (const char* always :
         {"Material_Unit", "Material_BigType", "MidType_ID", "Material_TinyType", "mRemain_Num"})
        hidden.insert(always);
    // Hidden through the column rule, which never shows a column the user's
    // layout hides.
    for (int i = 0; i < dxDBGrid1->columnCount(); ++i) {
        grid::DataGridColumn& column = dxDBGrid1->column(i);
        column.visible = column.visible && !hidden.contains(column.fieldName);
    }
    dxDBGrid1->columnsChanged();
    btnMid->setVisible(fourLevels());
    eGen_Abbr->setVisible(IsDrugProduct(TSysPara.ProductKind));
}

// Sets visibility outright, overriding any layout: status, code, name, abbreviation, price
// (captioned as the service fee) and remark, plus the own-code column when SelfDef is on.
void TWareIni_F::SetServiceColumns() {
    QSet<QString> shown{"Use_Flag", "Material_ID", "Material_Name", "M_Abbr", "Retail_Price", "mRemark"};
    if (goods::SwitchOn(TSysPara.SelfDef))
        shown.insert("SelfDef_No");
    for (int i = 0; i < dxDBGrid1->columnCount(); ++i) {
        auto& column = dxDBGrid1->column(i);
        column.visible = shown.contains(column.fieldName);
        if (column.fieldName == "Retail_Price")
            column.caption = "服务费";
    }
    dxDBGrid1->columnsChanged();
    eGen_Abbr->setVisible(IsDrugProduct(TSysPara.ProductKind));
    btnAddBig->hide();
    btnFW->hide();
    btnMid->setVisible(fourLevels());
    btnViewRemain->hide();
}

// Applies a menu request to a form that is already built: the title, the size only when both sides
// are positive, and the hidden held-quantity command, found by its object name.
void ApplyGoodsDictionaryRequest(TWareIni_F& form, const TDBVar::GoodsDictionaryRequest& request) {
    form.setWindowTitle(request.caption);
    if (request.width > 0 && request.height > 0)
        form.resize(request.width, request.height);
    // Opened from the menu: no held quantities; the service items have no
    // stock and no price labels.
    if (QAction* held = form.findChild<QAction*>("NHold"))
        held->setVisible(false);
    if (request.kind == 'F') {
        form.btnViewRemain->hide();
        form.ePrnPriceLabel->hide();
    }
}

// The constructor already builds the tree and opens the first list; the request is applied after
// that and before the modal run.
void RunGoodsDictionaryRequest(const TDBVar::GoodsDictionaryRequest& request) {
    TWareIni_F form(request.kind);
    ApplyGoodsDictionaryRequest(form, request);
    form.exec();
}
