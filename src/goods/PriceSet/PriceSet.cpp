/*
 * Runs a form for editing the prices and stock settings of goods in a grid. A load button picks a
 * scope (all goods, a top, middle or small class), StartLoad fills the grid, and loaded_ keeps
 * each row as it stood after loading, so saving writes only what the user changed. Edits mark rows
 * dirty through RowChanged; CacuPriceSum recalculates dirty rows in ascending order, writes back
 * derived work price and retail cells and keeps running totals, stopping at the first row whose
 * numbers fail. Saving checks every row, writes per-row updates and returns the form to idle;
 * service mode 'F' narrows the grid to service items.
 */
#include "goods/PriceSet/PriceSet.h"
#include "goods/Switches.h"

#include "codes/GoodsPickers/GoodsPickers.h"
#include "codes/Pickers/Pickers.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMEdit.h"
#include "core/grids/GridFit.h"
#include "core/grids/GridRows.h"
#include "core/ports/FormRequests.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/sql/ValueQueries.h"
#include "core/text/DisplayFormats.h"
#include "core/text/KeyFilters.h"
#include "core/text/NumberText.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/grid/GridColours.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/Abort.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Tag.h"
#include "shell/Caculator/Caculator.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <stdexcept>

namespace {

// Bytes the text takes in GBK: a Chinese character counts two.
int gbkBytes(const QString& text) {
    int bytes = 0;
    // Anything at or above 0x80 counts two bytes, so seven Chinese characters and one digit make
    // 15, the most the self-defined code passes in CheckRowsBeforeSave.
    for (QChar c : text)
        bytes += c.unicode() < 0x80 ? 1 : 2;
    return bytes;
}

// The button is stored through b as well as returned, so a caller fills the member and adds it to
// a layout in one call.
QPushButton* priceButton(QWidget* parent, QPushButton*& b, const char* name, const QString& caption) {
    b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// Places caption and read-only edit in pairs, five pairs to a grid row: index 7 goes to row 1,
// caption in column 4 and edit in column 5. label receives the caption only when asked for, so
// that caption can be hidden with its edit.
QLineEdit* priceSumEdit(QWidget* parent, QGridLayout* layout, QLineEdit*& edit, QWidget** label,
                        const char* name, const QString& caption, int index) {
    auto* title = new QLabel(caption, parent);
    edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignRight);
    layout->addWidget(title, index / 5, (index % 5) * 2);
    layout->addWidget(edit, index / 5, (index % 5) * 2 + 1);
    if (label)
        *label = title;
    return edit;
}

// Columns where Enter goes one row down in the same column.
bool downwardColumn(int col) {
    using namespace PriceCol;
    return col == Agio || col == PerRetail || col == MidPack || col == DefNum || col == SelfDef;
}

} // namespace

// Lays out toolbar, info line, grid, batch-setting strip and totals panel from top to bottom,
// wires the grid callbacks and buttons, and ends in the idle state.
TPriceSet_F::TPriceSet_F(QWidget* parent) : ui::Form(parent) {
    setObjectName("PriceSet_F");
    auto* top = new QHBoxLayout;
    // Each tuple gives the member to fill, its object name and a UTF-8 caption whose & letter is
    // the shortcut.
    for (auto [b, name, caption] : {std::tuple{&btnAddBat, "btnAddBat", "全部&B"},
                                    {&btnAddBig, "btnAddBig", "按大类&D"},
                                    {&btnMid, "btnMid", "按中类&M"},
                                    {&btnTiny, "btnTiny", "按小类&T"},
                                    {&btnOK, "btnOK", "保存&S"},
                                    {&btnCancel, "btnCancel", "取消&C"},
                                    {&btnCacu, "btnCacu", "计算器&V"},
                                    {&btnLoc, "btnLoc", "定位行&G"},
                                    {&btnHelp, "btnHelp", "帮助&H"},
                                    {&btnExit, "btnExit", "返回&X"}})
        top->addWidget(priceButton(this, *b, name, QString::fromUtf8(caption)));
    btnLoc->setToolTip("通过输入简码，可快速定位到某一明细行");
    eAutoCacuPrice = new QComboBox(this);
    eAutoCacuPrice->setObjectName("eAutoCacuPrice");
    ui::setTag(eAutoCacuPrice, 1);
    // The prompt entry holds index 0, so formula i sits at index i+1; eAutoCacuPriceClick
    // subtracts one and puts the combo back on this entry afterwards.
    eAutoCacuPrice->addItem("成批调整...");
    for (const PriceFormula& formula : PriceFormulas())
        eAutoCacuPrice->addItem(formula.text);
    // Every formula stays visible without scrolling.
    eAutoCacuPrice->setMaxVisibleItems(eAutoCacuPrice->count());
    eAutoCacuPrice->setCurrentIndex(0);
    top->addWidget(eAutoCacuPrice);
    top->addStretch();

    auto* info = new QHBoxLayout;
    pOprHint = new QLabel(this);
    pOprHint->setObjectName("pOprHint");
    pOprHint->setMinimumWidth(60);
    pOprHint->setAlignment(Qt::AlignCenter);
    pOprHint->setStyleSheet("background-color: #00ff00;");
    lSelID = new QLabel(this);
    lSelID->setObjectName("lSelID");
    lRowCount = new QLabel(this);
    lRowCount->setObjectName("lRowCount");
    info->addWidget(pOprHint);
    info->addWidget(lSelID);
    info->addStretch();
    info->addWidget(lRowCount);

    StringGrid1 = new grid::StringGrid(this);
    StringGrid1->setObjectName("StringGrid1");

    pSet = new QWidget(this);
    pSet->setObjectName("pSet");
    auto* set = new QHBoxLayout(pSet);
    set->setContentsMargins(0, 0, 0, 0);
    pAgio = new QWidget(pSet);
    auto* agio = new QHBoxLayout(pAgio);
    agio->setContentsMargins(0, 0, 0, 0);
    lTotal_Agio = new QLabel("总折扣", pAgio);
    eTotal_Agio = new TSMEdit(pAgio);
    eTotal_Agio->setObjectName("eTotal_Agio");
    agio->addWidget(lTotal_Agio);
    agio->addWidget(eTotal_Agio);
    agio->addWidget(priceButton(pAgio, btnAgio, "btnAgio", "设置"));
    pPerRetail = new QWidget(pSet);
    auto* per = new QHBoxLayout(pPerRetail);
    per->setContentsMargins(0, 0, 0, 0);
    lPerRetail = new QLabel("零售百分比", pPerRetail);
    ePerRetail = new TSMEdit(pPerRetail);
    ePerRetail->setObjectName("ePerRetail");
    per->addWidget(lPerRetail);
    per->addWidget(ePerRetail);
    per->addWidget(priceButton(pPerRetail, btnPerRetail, "btnPerRetail", "设置"));
    // Both batch-entry edits take at most six characters and only the keys SetNumberKeys allows.
    for (TSMEdit* edit : {eTotal_Agio, ePerRetail}) {
        edit->setMaxLength(6);
        edit->setMaximumWidth(70);
        TMVars::SetNumberKeys(edit);
    }
    for (QWidget* group : {pAgio, pPerRetail})
        group->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    btnAgio->setFixedWidth(60);
    btnPerRetail->setFixedWidth(60);
    lHint = new QLabel(pSet);
    lHint->setObjectName("lHint");
    set->addWidget(pAgio);
    set->addWidget(priceButton(pSet, btnAutoCostPrice, "btnAutoCostPrice", "进货价=折后进货价"));
    set->addWidget(pPerRetail);
    set->addWidget(lHint);
    set->addStretch();

    pSum = new QWidget(this);
    pSum->setObjectName("pSum");
    auto* sums = new QGridLayout(pSum);
    sums->setContentsMargins(0, 0, 0, 0);
    priceSumEdit(pSum, sums, eSumCost, nullptr, "eSumCost", "总进货价", 0);
    priceSumEdit(pSum, sums, eSumRetail, nullptr, "eSumRetail", "总零售价", 1);
    priceSumEdit(pSum, sums, eSumJob, nullptr, "eSumJob", "总批发价", 2);
    priceSumEdit(pSum, sums, eSumFirst, nullptr, "eSumFirst", "总首批进价", 3);
    priceSumEdit(pSum, sums, eSumLowestAmt, &lSumLowestAmt, "eSumLowestAmt", "总最低售价", 4);
    priceSumEdit(pSum, sums, eSumLowestNum, nullptr, "eSumLowestNum", "总库存下限", 5);
    priceSumEdit(pSum, sums, eSumTopNum, nullptr, "eSumTopNum", "总库存上限", 6);
    priceSumEdit(pSum, sums, eSumWeight, &lSumWeight, "eSumWeight", "总重量", 7);
    priceSumEdit(pSum, sums, eSumMidPack, nullptr, "eSumMidPack", "中包装数量", 8);
    priceSumEdit(pSum, sums, eSumPack, nullptr, "eSumPack", "包装数量", 9);

    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(info);
    all->addWidget(StringGrid1, 1);
    all->addWidget(pSet);
    all->addWidget(pSum);

    // Locking keeps three columns fixed instead of two while scrolling; unlocking returns to two.
    NFixName = new QAction("锁定名称", StringGrid1);
    N1 = new QAction("取消名称锁定", StringGrid1);
    StringGrid1->addAction(NFixName);
    StringGrid1->addAction(N1);
    StringGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(NFixName, &QAction::triggered, this, [this] { LockName(true); });
    connect(N1, &QAction::triggered, this, [this] { LockName(false); });

    TMVars::InitFormControls(this);
    InitPriceGrid();

    // What shows depends on the parameters and the operator's price rights.
    const bool agioShown = goods::SwitchOn(TSysPara.ViewInAgio) || goods::SwitchOn(TSysPara.InIsJobAgio);
    const bool perRetail = goods::SwitchOn(TSysPara.PerRetailPrice);
    lSumWeight->setVisible(!goods::SwitchOn(TSysPara.HideWeight));
    eSumWeight->setVisible(!goods::SwitchOn(TSysPara.HideWeight));
    lSumLowestAmt->setVisible(goods::SwitchOn(TSysPara.ViewLowestPrice));
    eSumLowestAmt->setVisible(goods::SwitchOn(TSysPara.ViewLowestPrice));
    pAgio->setVisible(agioShown);
    // The cost-from-work-price button also needs TsOperator.P1 set.
    btnAutoCostPrice->setVisible(agioShown && TsOperator.P1);
    btnMid->setVisible(goods::SwitchOn(TSysPara.FourDir));
    lHint->setText(PriceHintText(TSysPara));
    pPerRetail->setVisible(perRetail);
    // The strip shows when either of its groups does.
    pSet->setVisible(agioShown || perRetail);

    // Cells are painted by OnDrawCell below instead of the grid's own drawing.
    StringGrid1->defaultDrawing = false;
    // Code and work price cells cannot be selected; the minimum stock column is closed as well
    // when TsOperator.WM is set.
    StringGrid1->OnSelectCell = [this](int col, int, bool& canSelect) {
        canSelect = col != PriceCol::Id && col != PriceCol::WorkPrice &&
                    !(col == PriceCol::LowestNum && TsOperator.WM);
    };
    // Setting key to 0 keeps the grid from handling Enter or F2 itself after GridEnter or the
    // picker has run.
    StringGrid1->OnKeyDown = [this](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            key = 0;
            GridEnter();
        } else if (key == Qt::Key_F2) {
            key = 0;
            PickCurrentCell();
        }
    };
    // Row number, hidden, unit and colour columns accept only Enter (13), since unit and colour
    // are filled by pickers. The validity column takes digits, backspace (8) and Enter; number
    // columns drop any key RejectNumberKey rejects for the current text.
    StringGrid1->OnKeyPress = [this](QChar& key) {
        const int col = StringGrid1->col();
        if (col == PriceCol::RowNo || !visibleCol(col) || col == PriceCol::Unit || col == PriceCol::Colour) {
            if (key != QChar(13))
                key = QChar();
            return;
        }
        // While the editor is open it holds the text being typed, which is not yet in the cell.
        const QString text = StringGrid1->editorMode() ? StringGrid1->editor()->text()
                                                       : StringGrid1->cell(col, StringGrid1->row());
        if (col == PriceCol::Valid) {
            if (!key.isDigit() && key != QChar(8) && key != QChar(13))
                key = QChar();
        } else if (IsPriceNumberColumn(col) && TMVars::RejectNumberKey(key, text)) {
            key = QChar();
        }
    };
    // Every key release marks the current row changed and recalculates, so the totals follow
    // typing.
    StringGrid1->OnKeyUp = [this](int&, Qt::KeyboardModifiers) {
        RowChanged(StringGrid1->row());
        CacuPriceSum();
    };
    StringGrid1->OnSetEditText = [this](int, int row, const QString&) { RowChanged(row); };
    // Moving a row shifts row indexes, so the numbers are rewritten and all per-row state is reset
    // for a full pass.
    StringGrid1->OnRowMoved = [this](int, int) {
        TMVars::NumberGridRows(StringGrid1);
        fullRecalc();
    };
    StringGrid1->OnDrawCell = [this](QPainter& painter, int col, int row, const QRect& rect,
                                     grid::CellState state) {
        using namespace PriceCol;
        const bool fixed = state.fixed;
        QColor text = Qt::black;
        // Code, unit and colour text is navy, first price and cost maroon, retail, wholesale and
        // work price green; fixed cells stay black.
        if (!fixed) {
            if (col == Id || col == Unit || col == Colour)
                text = QColor(0x00, 0x00, 0x80);
            else if (col == FirstPrice || col == Cost)
                text = QColor(0x80, 0x00, 0x00);
            else if (col == Retail || col == Job || col == WorkPrice)
                text = QColor(0x00, 0x80, 0x00);
        }
        // The current cell takes the highlight colours only while the grid has focus.
        const bool current = state.current && state.focused;
        painter.setBrush(fixed     ? grid::fixedColour
                         : current ? palette().highlight().color()
                                   : QColor(0xE8, 0xE8, 0xE8));
        painter.setPen(current ? palette().highlightedText().color() : text);
        int alignment = 0;
        // The header row and the row-number, unit, colour and retail-percent columns get one
        // alignment, FirstPrice to LowestAmt another, the rest 0.
        if (row == 0 || col == RowNo || col == Unit || col == Colour || col == PerRetail)
            alignment = 2;
        else if (col >= FirstPrice && col <= LowestAmt)
            alignment = 1;
        TMVars::DrawGridCellAligned(painter, StringGrid1, col, row, rect, alignment);
    };
    // Entering the grid from another control of the form offers Save again;
    // the focus coming back from a message box does not.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        const auto inGrid = [this](QWidget* w) { return w == StringGrid1 || w == StringGrid1->editor(); };
        if (now && inGrid(now) && old && !inGrid(old) && old->window() == window())
            GridEntered();
    });
    // The filters let eventFilter catch double clicks on unit and colour cells both in the grid
    // and inside its editor.
    StringGrid1->viewport()->installEventFilter(this);
    StringGrid1->editor()->installEventFilter(this);

    connect(btnAddBat, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnAddBatClick(); }); });
    connect(btnAddBig, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnAddBigClick(); }); });
    connect(btnMid, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnMidClick(); }); });
    connect(btnTiny, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnTinyClick(); }); });
    connect(btnOK, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnOKClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnCancelClick(); }); });
    connect(btnExit, &QPushButton::clicked, this, &QWidget::close);
    connect(btnCacu, &QPushButton::clicked, this, [] { TDBVar::ShowCalculator(); });
    connect(btnLoc, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnLocClick(); }); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
    connect(btnAgio, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnAgioClick(); }); });
    connect(btnPerRetail, &QPushButton::clicked, this,
            [this] { ui::guarded([this] { btnPerRetailClick(); }); });
    connect(btnAutoCostPrice, &QPushButton::clicked, this,
            [this] { ui::guarded([this] { btnAutoCostPriceClick(); }); });
    // activated fires even when the same entry is chosen again; the handler resets the combo each
    // time.
    connect(eAutoCacuPrice, &QComboBox::activated, this,
            [this](int index) { ui::guarded([this, index] { eAutoCacuPriceClick(index); }); });
    setCancelButton(btnExit);
    BackToIdle();
}

TPriceSet_F::~TPriceSet_F() = default;

// Sixteen rows until a load resizes the grid, with one header row and two fixed columns.
void TPriceSet_F::InitPriceGrid() {
    StringGrid1->setColCount(PriceCol::Count);
    StringGrid1->setRowCount(16);
    StringGrid1->setFixedRows(1);
    StringGrid1->setFixedCols(2);
    StringGrid1->setDefaultRowHeight(21);
    const QStringList titles = PriceGridTitles(TSysPara.GoodsWord, TSysPara.OriginWord);
    for (int col = 0; col < PriceCol::Count; ++col)
        StringGrid1->setCell(col, 0, titles[col]);
    TMVars::NumberGridRows(StringGrid1);
    shown_ = PriceColumnsShown(TSysPara, TsOperator);
    // Columns PriceColumnsShown rules out get width -1, which visibleCol reads as hidden; column 0
    // keeps its width.
    for (int col = 1; col < PriceCol::Count; ++col)
        StringGrid1->setColWidth(col, shown_[col] ? StringGrid1->colWidth(col) : -1);
    TDBVar::FitStringGridColumns(StringGrid1);
}

// Relabels code, name and retail for service items and hides every column from Pattern to
// PerRetail except Retail, clearing shown_ too so save checks on those columns are skipped.
void TPriceSet_F::SetServiceGrid() {
    using namespace PriceCol;
    StringGrid1->setCell(Id, 0, "服务项目编号");
    StringGrid1->setCell(Name, 0, "服务项目名称");
    StringGrid1->setColWidth(Id, 96);
    StringGrid1->setColWidth(Name, 96);
    StringGrid1->setCell(Retail, 0, "服务费");
    for (int col = Pattern; col <= PerRetail; ++col) {
        if (col == Retail)
            continue;
        shown_[col] = false;
        StringGrid1->setColWidth(col, -1);
    }
}

// A column counts as hidden when its width is negative, as InitPriceGrid and SetServiceGrid set
// it.
bool TPriceSet_F::visibleCol(int col) const {
    return StringGrid1->colWidth(col) >= 0;
}

void TPriceSet_F::SetOprHint(const QString& hint) {
    pOprHint->setText(hint);
}

// Enabling loading turns Save, batch formulas and locate off; disabling it leaves them as they are
// for LoadPriceLines and GridEntered to turn on.
void TPriceSet_F::SetLoadButtons(bool load) {
    for (QPushButton* b : {btnAddBat, btnAddBig, btnMid, btnTiny})
        b->setEnabled(load);
    if (load) {
        btnOK->setEnabled(false);
        eAutoCacuPrice->setEnabled(false);
        btnLoc->setEnabled(false);
    }
}

// EditMode '0' is what PickCurrentCell and GridEntered read as not editing, so pickers and Save
// stay off until the next load.
void TPriceSet_F::BackToIdle() {
    TMVars::ResetStringGrid(StringGrid1);
    TMVars::NumberGridRows(StringGrid1);
    loaded_.clear();
    fullRecalc();
    TMVars::DisableEditControls(this, true, 0);
    lSelID->hide();
    lRowCount->hide();
    SetLoadButtons(true);
    EditMode = '0';
    SetOprHint(QString());
}

bool TPriceSet_F::CatalogueHasRows(const QString& countSql) {
    // Only a count of exactly "0" stops the load; any other text lets it go on.
    if (TMVars::QueryScalarText(countSql) == QLatin1String("0")) {
        TMVars::ShowWarning("请先新建" + TSysPara.GoodsWord + "字典，然后再设置价格！");
        return false;
    }
    return true;
}

// EditMode 'A' allows pickers and re-enabling Save on grid entry; the grid is made editable, with
// tabbing and row moving, before rows arrive.
void TPriceSet_F::StartLoad(const QString& hint, const QString& selection, const QString& filter) {
    EditMode = 'A';
    SetOprHint(hint);
    TMVars::EnableEditControls(this, false, 0);
    SetLoadButtons(false);
    StringGrid1->editing = StringGrid1->alwaysShowEditor = StringGrid1->tabs = StringGrid1->rowMoving = true;
    lSelID->setText(selection);
    LoadPriceLines(filter);
    StringGrid1->setFocus();
    // The cursor starts on the cost cell of the first data row.
    StringGrid1->moveCurrent(PriceCol::Cost, 1);
}

void TPriceSet_F::LoadPriceLines(const QString& filter) {
    TDBVar::ProgressRun progress;
    // The bar starts at 10 and the rows fill the remaining 90.
    TDBVar::StepProgress(10);
    db::Dataset query(TMVars::state().Connection);
    // Service mode loads service items instead of goods.
    const bool opened = TMVars::OpenQuery(query, BuildPriceLoadSql(filter, ServiceMode == 'F'));
    TMVars::ResetStringGrid(StringGrid1);
    loaded_.clear();
    // A failed open leaves the grid reset and loaded_ empty, with Save still off.
    if (!opened || !query.isOpen())
        return;
    const int count = query.recordCount();
    if (count > 0) {
        // One header row plus one row per record.
        StringGrid1->setRowCount(count + 1);
        const QList<PriceColumn>& columns = PriceLoadColumns();
        // Field indexes are looked up once per load rather than once per cell.
        QList<int> fields;
        for (const PriceColumn& column : columns)
            fields << query.fieldIndex(column.field);
        // Prices and quantities repeat across a catalogue: each value is
        // formatted once per load.
        QHash<double, QString> moneyTexts, quantityTexts;
        const auto formatted = [](QHash<double, QString>& texts, double value, auto format) {
            auto at = texts.find(value);
            if (at == texts.end())
                at = texts.insert(value, format(value));
            return *at;
        };
        int shownPercent = -1;
        for (int r = 0; r < count; ++r) {
            for (int i = 0; i < columns.size(); ++i) {
                const PriceColumn& column = columns[i];
                QString text;
                switch (column.format) {
                case PriceLoadFormat::Stored:
                    text = query.textAt(r, fields[i]);
                    break;
                case PriceLoadFormat::Money:
                    text = formatted(moneyTexts, query.valueAt(r, fields[i]).toDouble(),
                                     [](double v) { return TMVars::FormatAmount(v); });
                    break;
                case PriceLoadFormat::Quantity:
                    text = formatted(quantityTexts, query.valueAt(r, fields[i]).toDouble(),
                                     [](double v) { return TMVars::FormatQuantity(v); });
                    break;
                }
                StringGrid1->setCell(column.col, r + 1, text);
            }
            // Row 50 of 200 gives lround(22.5) = 23, plus 10 = 33; the bar is only moved when that
            // number changes.
            const int percent = int(std::lround((r + 1) * 90.0 / count)) + 10;
            if (percent != shownPercent) {
                TDBVar::SetProgressPosition(percent);
                shownPercent = percent;
            }
        }
    }
    TMVars::NumberGridRows(StringGrid1);
    btnOK->setEnabled(true);
    btnLoc->setEnabled(true);
    fullRecalc();
    CacuPriceSum();
    // What a row shows after its first recalculation is what it was loaded
    // with: only what the user changes from here on is written back.
    for (int row = 1; row < StringGrid1->rowCount(); ++row) {
        const QString id = StringGrid1->cell(PriceCol::Id, row);
        if (!id.isEmpty())
            loaded_.insert(id, rowCells(row));
    }
    lSelID->show();
    lRowCount->show();
}

namespace {

struct PickedClass {
    QString code;
    QString name;
};

// Reads the code and name the last picker left in TCodeResult; callers stop when the code is
// empty.
PickedClass pickedClass() {
    return {TCodeResult.crFields[0], TCodeResult.crFields[1]};
}

} // namespace

void TPriceSet_F::btnAddBatClick() {
    // All goods are counted from aMaterial, while the class loads count from V_aMaterial.
    if (!CatalogueHasRows(" select count(*) from aMaterial "))
        return;
    StartLoad("全部", QString(), QString());
}

void TPriceSet_F::btnAddBigClick() {
    if (!CatalogueHasRows(" select count(*) from V_aMaterial "))
        return;
    // The top-class pick leaves out class 'FW'.
    TDBVar::PickGoodsBigType(QString(), " and MaterialBigType_ID<>'FW' ");
    const PickedClass big = pickedClass();
    if (big.code.isEmpty())
        return;
    StartLoad("按大类", big.name, PriceBigClassFilter(big.code));
}

void TPriceSet_F::btnMidClick() {
    if (!CatalogueHasRows(" select count(*) from V_aMaterial "))
        return;
    TDBVar::PickGoodsBigType(QString(), PriceBigPickWhere(ServiceMode == 'F'));
    const PickedClass big = pickedClass();
    if (big.code.isEmpty())
        return;
    TDBVar::PickGoodsMidType(QString(), PriceMidPickWhere(big.code));
    const PickedClass middle = pickedClass();
    if (middle.code.isEmpty())
        return;
    StartLoad("按中类", big.name + " -> " + middle.name, PriceMidClassFilter(big.code, middle.code));
}

void TPriceSet_F::btnTinyClick() {
    if (!CatalogueHasRows(" select count(*) from V_aMaterial "))
        return;
    const bool fourLevel = goods::SwitchOn(TSysPara.FourDir);
    // In service mode the top class is fixed at 'FW' and not picked.
    PickedClass big{"FW", "服务"};
    if (ServiceMode != 'F') {
        TDBVar::PickGoodsBigType(QString(), PriceBigPickWhere(false));
        big = pickedClass();
        if (big.code.isEmpty())
            return;
    }
    PickedClass middle;
    // A middle class is asked for only under four levels, and the selection text and filter follow
    // the same switch.
    if (fourLevel) {
        TDBVar::PickGoodsMidType(QString(), PriceMidPickWhere(big.code));
        middle = pickedClass();
        if (middle.code.isEmpty())
            return;
    }
    TDBVar::PickGoodsTinyType(QString(), PriceTinyPickWhere(big.code, middle.code, fourLevel));
    const PickedClass small = pickedClass();
    if (small.code.isEmpty())
        return;
    StartLoad("按小类",
              fourLevel ? big.name + " -> " + middle.name + " -> " + small.name
                        : big.name + " -> " + small.name,
              PriceTinyClassFilter(big.code, middle.code, small.code, fourLevel));
}

void TPriceSet_F::btnLocClick() {
    const bool service = ServiceMode == 'F';
    // Service mode picks among service items ('F'), otherwise among goods ('M'); a chosen code
    // moves the cursor to the row holding it in the code column.
    TDBVar::PickGoods(QString(), PriceLocateWhere(service), service ? 'F' : 'M');
    const QString code = TCodeResult.crFields[0];
    if (!code.isEmpty())
        TMVars::LocateGridRow(code, StringGrid1, PriceCol::Id);
}

// ---- Editing ----

void TPriceSet_F::goToCost(int row) {
    // Clamped to the last row, so Enter past the end stays on the last row's cost.
    const int last = StringGrid1->rowCount() - 1;
    StringGrid1->moveCurrent(PriceCol::Cost, qMin(row, last));
}

void TPriceSet_F::FillEmptyPrices(int row) {
    // A blank cost or lowest price takes the row's first price; the inequality keeps copying an
    // empty first price onto an empty cell from counting as a change.
    const QString first = StringGrid1->cell(PriceCol::FirstPrice, row);
    for (int col : {PriceCol::Cost, PriceCol::LowestAmt})
        if (StringGrid1->cell(col, row).trimmed().isEmpty() && StringGrid1->cell(col, row) != first) {
            StringGrid1->setCell(col, row, first);
            RowChanged(row);
        }
}

// Unit and colour cells open their pickers; wholesale and lowest price end the row and jump to the
// next row's cost; downward columns go one row down; any other column moves to the next visible
// cell moveCurrent accepts.
void TPriceSet_F::GridEnter() {
    using namespace PriceCol;
    const int row = StringGrid1->row();
    const int col = StringGrid1->col();
    const int last = StringGrid1->rowCount() - 1;
    try {
        FillEmptyPrices(row);
        if (col == Unit || col == Colour) {
            PickCurrentCell();
        } else if (col == Job || col == LowestAmt) {
            goToCost(row + 1);
            // Row numbers are rewritten after the jump to the next row.
            TMVars::NumberGridRows(StringGrid1);
        } else if (downwardColumn(col)) {
            if (row < last)
                StringGrid1->moveCurrent(col, row + 1);
        } else {
            // The next shown cell the row lets the user into; past the last
            // one, the cost of the next row.
            bool moved = false;
            for (int c = col + 1; c < Count && !moved; ++c)
                moved = visibleCol(c) && StringGrid1->moveCurrent(c, row);
            if (!moved)
                goToCost(row + 1);
        }
    } catch (const ui::Abort&) {
        goToCost(row + 1);
    } catch (const std::exception&) {
        goToCost(row + 1);
    }
}

void TPriceSet_F::PickCurrentCell() {
    // Pickers run only while editing.
    if (EditMode != 'A')
        return;
    const int col = StringGrid1->col();
    const int row = StringGrid1->row();
    if (col == PriceCol::Unit)
        TDBVar::PickCodeByTableName(QString(), "cMaterialUnit");
    else if (col == PriceCol::Colour)
        TDBVar::PickGoodsColor(QString());
    else
        return;
    if (TCodeResult.crFields[0].isEmpty())
        return;
    // The picked name, the second field, is stored rather than the code; btnOKClick turns names
    // back into ids through its lookups.
    StringGrid1->setCell(col, row, TCodeResult.crFields[1]);
    RowChanged(row);
    StringGrid1->moveCurrent(col + 1, row);
}

void TPriceSet_F::GridEntered() {
    // Re-entering the grid while editing turns Save, batch formulas and locate back on, including
    // after a save stopped on a failed statement.
    if (EditMode != 'A')
        return;
    btnOK->setEnabled(true);
    eAutoCacuPrice->setEnabled(true);
    btnLoc->setEnabled(true);
}

void TPriceSet_F::LockName(bool locked) {
    StringGrid1->setFixedCols(locked ? 3 : 2);
}

// A double click on a unit or colour cell runs the picker and is swallowed, so the editor does not
// also act on it.
bool TPriceSet_F::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == StringGrid1->viewport() || watched == StringGrid1->editor())) {
        const int col = StringGrid1->col();
        if (col == PriceCol::Unit || col == PriceCol::Colour) {
            ui::guarded([this] { PickCurrentCell(); });
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

// ---- Recalculation ----

QStringList TPriceSet_F::rowCells(int row) const {
    // One string per column in PriceCol order, the shape loaded_ stores and the price helpers
    // read.
    QStringList cells;
    cells.reserve(PriceCol::Count);
    for (int col = 0; col < PriceCol::Count; ++col)
        cells << StringGrid1->cell(col, row);
    return cells;
}

void TPriceSet_F::fullRecalc() {
    // Every data row becomes dirty with no totals and no failures; row 0 is sized into the vectors
    // but never queued.
    const int rows = StringGrid1->rowCount();
    rowState_.assign(rows, Dirty);
    rowTotals_.assign(rows, PriceTotals{});
    totals_ = PriceTotals{};
    failed_.clear();
    dirty_.clear();
    // Rows go in ascending, so inserting at the end hint keeps the insert cheap.
    for (int row = 1; row < rows; ++row)
        dirty_.insert(dirty_.end(), row);
}

void TPriceSet_F::RowChanged(int row) {
    // Header and out-of-range rows are ignored, including any row added since the last full pass.
    if (row < 1 || row >= int(rowState_.size()))
        return;
    // A counted row's contribution is taken out now and added back when CacuPriceSum recounts it,
    // so the totals never hold it twice.
    if (rowState_[row] == Counted)
        totals_.add(rowTotals_[row], -1);
    failed_.erase(row);
    rowState_[row] = Dirty;
    dirty_.insert(row);
}

bool TPriceSet_F::CheckRowNumbers(int row) {
    // Focus goes back to the grid only when the form is showing, so the cursor move after a
    // warning lands in it.
    if (isVisible())
        StringGrid1->setFocus();
    for (const PriceNumberCheck& check : PriceNumberChecks()) {
        bool bad = false;
        try {
            // A value CheckNumberLimit throws for, as abort or invalid argument, stops the check
            // with that column's message and moves the cursor there.
            TMVars::CheckNumberLimit(StringGrid1->cell(check.col, row));
        } catch (const ui::Abort&) {
            bad = true;
        } catch (const std::invalid_argument&) {
            bad = true;
        }
        if (bad) {
            TMVars::ShowWarning(check.message);
            StringGrid1->moveCurrent(check.col, row);
            return false;
        }
    }
    return true;
}

void TPriceSet_F::CacuPriceSum() {
    // A different row count since the last full pass, after a load or resize, restarts from
    // scratch.
    if (int(rowState_.size()) != StringGrid1->rowCount())
        fullRecalc();
    const PriceCalcSwitches switches{goods::SwitchOn(TSysPara.ViewInAgio),
                                     goods::SwitchOn(TSysPara.InIsJobAgio),
                                     goods::SwitchOn(TSysPara.PerRetailPrice)};
    // Rows are processed only up to the first failing row. With rows 3 and 7 dirty and row 3
    // failing, row 7 waits and the totals are not written until row 3 is edited, which clears it
    // through RowChanged.
    int firstFailed = failed_.empty() ? StringGrid1->rowCount() : *failed_.begin();
    while (!dirty_.empty() && *dirty_.begin() < firstFailed) {
        const int row = *dirty_.begin();
        dirty_.erase(dirty_.begin());
        QStringList cells = rowCells(row);
        // Rows without code or name are skipped and add nothing to the totals.
        if (cells[PriceCol::Id].isEmpty() || cells[PriceCol::Name].isEmpty()) {
            rowState_[row] = Skipped;
            continue;
        }
        if (FirstFailingPriceNumber(cells) >= 0) {
            rowState_[row] = Failed;
            failed_.insert(row);
            firstFailed = row;
            break;
        }
        const QString work = cells[PriceCol::WorkPrice];
        const QString retail = cells[PriceCol::Retail];
        // The row totals are taken before RecalcPriceRow rewrites the derived work price and
        // retail cells.
        rowTotals_[row] = PriceRowTotals(cells);
        RecalcPriceRow(cells, switches);
        // Only derived cells that changed are written back to the grid.
        if (cells[PriceCol::WorkPrice] != work)
            StringGrid1->setCell(PriceCol::WorkPrice, row, cells[PriceCol::WorkPrice]);
        if (cells[PriceCol::Retail] != retail)
            StringGrid1->setCell(PriceCol::Retail, row, cells[PriceCol::Retail]);
        totals_.add(rowTotals_[row]);
        rowState_[row] = Counted;
    }
    // While any row fails the totals panel keeps its last values.
    if (!failed_.empty()) {
        // The first failing row shows its warning again at every pass.
        CheckRowNumbers(*failed_.begin());
        return;
    }
    writeTotals();
}

void TPriceSet_F::writeTotals() {
    const PriceTotals& t = totals_;
    // Money totals are shown grouped, quantities plain.
    eSumCost->setText(TMVars::FormatAmountGrouped(t.cost));
    eSumRetail->setText(TMVars::FormatAmountGrouped(t.retail));
    eSumJob->setText(TMVars::FormatAmountGrouped(t.job));
    eSumFirst->setText(TMVars::FormatAmountGrouped(t.first));
    eSumLowestAmt->setText(TMVars::FormatAmountGrouped(t.lowestAmt));
    eSumLowestNum->setText(TMVars::FormatQuantity(t.lowestNum));
    eSumTopNum->setText(TMVars::FormatQuantity(t.topNum));
    eSumWeight->setText(TMVars::FormatQuantity(t.weight));
    eSumMidPack->setText(TMVars::FormatQuantity(t.midPack));
    eSumPack->setText(TMVars::FormatQuantity(t.pack));
    // The row count counts only rows with a name, so blank rows after the loaded ones are left
    // out.
    int named = 0;
    for (int row = 1; row < StringGrid1->rowCount(); ++row)
        if (!StringGrid1->cell(PriceCol::Name, row).isEmpty())
            ++named;
    lRowCount->setText("共计：" + QString::number(named) + " 行");
    lSelID->show();
    lRowCount->show();
}

// ---- Batch commands ----

void TPriceSet_F::setAllRows(int col, const std::function<QString(int row)>& value, bool namedOnly) {
    // With namedOnly, rows without a name keep their cell; batch commands then reset and recount
    // every row instead of marking rows one by one.
    for (int row = 1; row < StringGrid1->rowCount(); ++row) {
        if (namedOnly && StringGrid1->cell(PriceCol::Name, row).isEmpty())
            continue;
        StringGrid1->setCell(col, row, value(row));
    }
    fullRecalc();
    CacuPriceSum();
}

void TPriceSet_F::eAutoCacuPriceClick(int index) {
    // However the handler leaves, the destructor puts the combo back on the prompt entry.
    struct BackToFirst {
        QComboBox* combo;
        ~BackToFirst() { combo->setCurrentIndex(0); }
    } backToFirst{eAutoCacuPrice};
    // The prompt entry, an out-of-range index and a disabled Save all leave the grid untouched.
    if (index <= 0 || index > PriceFormulas().size() || !btnOK->isEnabled())
        return;
    const PriceFormula& formula = PriceFormulas()[index - 1];
    // Each formula may require a right the operator must hold.
    if (!HoldsPriceRight(formula.right, TsOperator)) {
        TMVars::ShowInfo("权限不够，请与超级管理员联系");
        return;
    }
    if (TMVars::AskWarningYesNo("确实要使所有" + TSysPara.GoodsWord + "的" + formula.text + "吗？") != 6)
        return;
    double factor = 1;
    // Formulas that need a factor ask for one; cancelling, a blank entry or a value that is not a
    // finite number stops before any row changes.
    if (formula.factor) {
        QString value;
        if (TMVars::InputValue("请输入系数值", value, 0, 'S') != 1 || value.trimmed().isEmpty())
            return;
        bool ok = false;
        factor = value.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(factor)) {
            TMVars::ShowWarning("请输入有效的数字");
            return;
        }
    }
    // Each row's target cell is computed from its own source cell, rows without a name included.
    setAllRows(
        formula.target,
        [&](int row) { return ApplyPriceFormula(formula, StringGrid1->cell(formula.source, row), factor); },
        false);
}

void TPriceSet_F::btnAgioClick() {
    // An empty field does nothing; text that fails PriceNumberPasses, whitespace-only text or a
    // negative value warns and returns focus to the field.
    const QString text = eTotal_Agio->text();
    if (text.isEmpty())
        return;
    if (!PriceNumberPasses(text) || text.trimmed().isEmpty()) {
        TMVars::ShowWarning("数字格式输入错误！");
        eTotal_Agio->setFocus();
        return;
    }
    if (TMVars::TextToFloat(text) < 0) {
        TMVars::ShowWarning("折扣值必须>=0！示例：0.88表示打八八折。");
        eTotal_Agio->setFocus();
        return;
    }
    if (TMVars::AskWarningYesNo("所有" + TSysPara.GoodsWord + "的折扣都将被设置为" + text + "，继续吗？") !=
        6)
        return;
    // Only rows with a name get the discount.
    setAllRows(
        PriceCol::Agio, [&](int) { return text; }, true);
}

void TPriceSet_F::btnPerRetailClick() {
    // Same checks as the discount apart from the lower bound; only named rows get the percentage.
    const QString text = ePerRetail->text();
    if (text.isEmpty())
        return;
    if (!PriceNumberPasses(text) || text.trimmed().isEmpty()) {
        TMVars::ShowWarning("数字格式输入错误！");
        ePerRetail->setFocus();
        return;
    }
    if (TMVars::AskWarningYesNo("所有" + TSysPara.GoodsWord + "的零售百分比都将被设置为" + text +
                                "，继续吗？") != 6)
        return;
    setAllRows(
        PriceCol::PerRetail, [&](int) { return text; }, true);
}

void TPriceSet_F::btnAutoCostPriceClick() {
    if (TMVars::AskWarningYesNo("确实要使所有的进货价 = 折后进货价吗？") != 6)
        return;
    // Every row's cost takes its work price, named or not.
    setAllRows(
        PriceCol::Cost, [&](int row) { return StringGrid1->cell(PriceCol::WorkPrice, row); }, false);
}

// ---- Saving ----

bool TPriceSet_F::refusedBarcode(int row, const QHash<QString, int>& barCounts,
                                 const QHash<QString, int>& rowOfId) {
    // Only a non-empty barcode the user changed since loading is checked, so a duplicate already
    // stored does not block the save.
    const QString id = StringGrid1->cell(PriceCol::Id, row).trimmed();
    const QString bar = StringGrid1->cell(PriceCol::Bar, row).trimmed();
    if (bar.isEmpty() || !PriceCellTouched(PriceCol::Bar, StringGrid1->cell(PriceCol::Bar, row),
                                           loaded_.value(id).value(PriceCol::Bar)))
        return false;
    // A barcode shown on two grid rows is taken without asking the database.
    bool taken = barCounts.value(bar) > 1;
    if (!taken) {
        db::Dataset holders(TMVars::state().Connection);
        if (TMVars::OpenQuery(holders, " select Material_ID from aMaterial where Bar_No=" + db::quote(bar) +
                                           " and Material_ID<>" + db::quote(id) + " "))
            for (int r = 0; r < holders.recordCount() && !taken; ++r) {
                // An item of the grid holds the barcode only if its row still shows it.
                const QString holder = holders.textAt(r, 0).trimmed();
                const auto at = rowOfId.find(holder);
                // A database holder outside the grid always takes the barcode. If goods A and B
                // swap barcodes in the grid, the database still shows B holding A's new barcode,
                // but B's row no longer shows it, so A passes.
                taken = at == rowOfId.end() || StringGrid1->cell(PriceCol::Bar, *at).trimmed() == bar;
            }
    }
    if (!taken)
        return false;
    TMVars::ShowWarning("此条码号已存在！");
    StringGrid1->moveCurrent(PriceCol::Bar, row);
    return true;
}

// First pass counts barcodes and maps trimmed codes to rows for refusedBarcode; second pass checks
// each coded row in order and stops at the first refusal, leaving the cursor on the cell at fault.
bool TPriceSet_F::CheckRowsBeforeSave() {
    using namespace PriceCol;
    QHash<QString, int> barCounts;
    QHash<QString, int> rowOfId;
    for (int row = 1; row < StringGrid1->rowCount(); ++row) {
        const QString id = StringGrid1->cell(Id, row).trimmed();
        if (id.isEmpty())
            continue;
        rowOfId.insert(id, row);
        const QString bar = StringGrid1->cell(Bar, row).trimmed();
        if (!bar.isEmpty())
            ++barCounts[bar];
    }
    bool allAgio = false, allRetail = false, allJob = false;
    // Answer 1 is yes, 2 is yes to all and is remembered in `all` so later rows of that kind pass
    // unasked, anything else is no.
    const auto ask = [](bool& all, const QString& message) {
        if (all)
            return true;
        const int answer = TMVars::ShowThreeButtonBox("警告", message, "是&Y", "全是&A", "否&N");
        if (answer == 2)
            all = true;
        return answer == 1 || answer == 2;
    };
    for (int row = 1; row < StringGrid1->rowCount(); ++row) {
        if (StringGrid1->cell(Id, row).isEmpty())
            continue;
        if (!CheckRowNumbers(row))
            return false;
        // Only a wholesale price the user typed here is held against the
        // cost: an empty one is none, and one left as loaded was not set now.
        const QString job = StringGrid1->cell(Job, row).trimmed();
        const bool jobSet =
            !job.isEmpty() && job != loaded_.value(StringGrid1->cell(Id, row)).value(Job).trimmed();
        // Number columns from FirstPrice to FixPer, except the text column SelfDef, are normalized
        // before the checks read them and before saving.
        for (int col = FirstPrice; col <= FixPer; ++col)
            if (col != SelfDef)
                StringGrid1->setCell(col, row, TMVars::NormalizeNumberText(StringGrid1->cell(col, row)));
        // The byte limit applies only when the self-defined column is shown.
        if (shown_[SelfDef] && gbkBytes(StringGrid1->cell(SelfDef, row)) > 15) {
            TMVars::ShowWarning("自设编号不能超过15位");
            StringGrid1->moveCurrent(SelfDef, row);
            return false;
        }
        if (refusedBarcode(row, barCounts, rowOfId))
            return false;
        const QString name = StringGrid1->cell(Name, row);
        const double cost = TMVars::TextToFloat(StringGrid1->cell(Cost, row));
        // A discount above 1 needs confirming when the discount column is shown.
        if (shown_[Agio] && TMVars::TextToFloat(StringGrid1->cell(Agio, row)) > 1 &&
            !ask(allAgio, name + " " + StringGrid1->cell(Pattern, row) +
                              " 折扣值越界，示例：0.88表示打八八折，保存吗？")) {
            StringGrid1->moveCurrent(Agio, row);
            return false;
        }
        if (TMVars::TextToFloat(StringGrid1->cell(Retail, row)) < cost &&
            !ask(allRetail, name + " 零售价小于进货价，保存吗？")) {
            StringGrid1->moveCurrent(Retail, row);
            return false;
        }
        if (jobSet && TMVars::TextToFloat(StringGrid1->cell(Job, row)) < cost &&
            !ask(allJob, name + " 批发价小于进货价，保存吗？")) {
            StringGrid1->moveCurrent(Job, row);
            return false;
        }
        // When the work price column is shown, a zero cost takes the work price.
        if (shown_[WorkPrice] && cost == 0)
            StringGrid1->setCell(Cost, row, StringGrid1->cell(WorkPrice, row));
    }
    return true;
}

void TPriceSet_F::btnOKClick() {
    // Save stays disabled while saving so a second click cannot start another pass; only a failed
    // check turns it back on here.
    btnOK->setEnabled(false);
    if (!CheckRowsBeforeSave()) {
        btnOK->setEnabled(true);
        return;
    }
    TDBVar::ProgressRun progress;
    TDBVar::StepProgress(10);
    QHash<QString, QString> unitIds, colourIds;
    const auto lookup = [](QHash<QString, QString>& cache, const char* key, const char* result,
                           const char* table) {
        // Each lookup keeps its cache by reference, so each distinct unit or colour name costs one
        // query per save.
        return [&cache, key, result, table](const QString& name) {
            auto at = cache.find(name);
            if (at == cache.end())
                at = cache.insert(name, TMVars::LookupFieldByKey(key, result, table, name));
            return *at;
        };
    };
    const PriceIdLookup unitId = lookup(unitIds, "MaterialUnit_Name", "MaterialUnit_ID", "cMaterialUnit");
    const PriceIdLookup colourId = lookup(colourIds, "Color_Name", "Color_ID", "cColor");
    const int rows = StringGrid1->rowCount();
    for (int row = 1; row < rows; ++row) {
        const QString id = StringGrid1->cell(PriceCol::Id, row).trimmed();
        if (id.isEmpty() || StringGrid1->cell(PriceCol::Name, row).trimmed().isEmpty())
            continue;
        // Only cells that differ from the loaded snapshot are written; a row with none is not
        // touched.
        const auto changes = PriceRowChanges(rowCells(row), loaded_.value(id), unitId, colourId);
        if (!changes.isEmpty()) {
            // A failed statement stops the save; rows already written have fresh snapshots, so the
            // next Save retries only the rest.
            if (!TMVars::ExecSQL(BuildPriceUpdateSql(id, changes, TSQLLang.StmtSeparator)))
                return; // the rows before stay saved; Save waits for the grid
            loaded_.insert(id, rowCells(row));
        }
        // Row 10 of 21 rows gives lround(42.86) = 43, plus 10 = 53.
        TDBVar::SetProgressPosition(int(std::lround(row * 90.0 / rows)) + 10);
    }
    // After every row is written the grid is cleared and SavedFlag tells the caller something was
    // saved.
    BackToIdle();
    TDBVar::state().SavedFlag = true;
}

void TPriceSet_F::btnCancelClick() {
    // With Save enabled the user may choose to keep editing; otherwise the grid is dropped
    // unsaved.
    if (btnOK->isEnabled() && TMVars::AskKeepEditing('A'))
        return;
    BackToIdle();
}

void TPriceSet_F::btnHelpClick() {
    TMVars::ShowHelpText(PriceHelpText(goods::SwitchOn(TSysPara.PF7), pAgio->isVisibleTo(this),
                                       goods::SwitchOn(TSysPara.PerRetailPrice)));
}

bool TPriceSet_F::closeQuery() {
    // Nothing to save, or Save hidden, lets the form close at once.
    if (!btnOK->isEnabled() || !btnOK->isVisible())
        return true;
    // Answer 6 starts a save and keeps the form open, 7 clears SavedFlag and closes without
    // saving, anything else keeps the form open.
    switch (TMVars::AskYesNoCancel("数据尚未保存，要保存吗？")) {
    case 6:
        ui::guarded([this] { btnOKClick(); });
        return false;
    case 7:
        TDBVar::state().SavedFlag = false;
        return true;
    default:
        return false;
    }
}

void TPriceSet_F::formClose() {
    TDBVar::ClearFunctionCaptionIfEquals(windowTitle());
}

void TPriceSet_F::keyPressEvent(QKeyEvent* event) {
    // F5 presses Save when PressSaveOnF5 accepts it; every other key goes on to the form.
    if (TMVars::PressSaveOnF5(event, btnOK))
        return;
    ui::Form::keyPressEvent(event);
}

void ApplyPriceSetRequest(TPriceSet_F& form, const TDBVar::PriceSetRequest& request) {
    form.setWindowTitle(request.caption);
    form.SetServiceMode(request.mode);
    // A size is applied only when both sides are positive.
    if (request.width > 0 && request.height > 0)
        form.resize(request.width, request.height);
    // Service mode hides totals, help and the top-class load, relabels the grid, keeps Save off
    // and widens the name column to 200.
    if (request.mode == QLatin1Char('F')) {
        form.pSum->hide();
        form.btnHelp->hide();
        form.btnAddBig->hide();
        form.SetServiceGrid();
        form.btnOK->setEnabled(false);
        form.StringGrid1->setColWidth(PriceCol::Name, 200);
    }
}

void RunPriceSetRequest(const TDBVar::PriceSetRequest& request) {
    // The form lives on the stack and is shown modally, so it is gone once the dialog returns.
    TPriceSet_F form;
    ApplyPriceSetRequest(form, request);
    form.showModal();
}
