/*
 * Runs the modal popup that lists the rows of a caller's statement. The user can search, page,
 * sort, total and maintain the rows, and the chosen row is written into TCodeResult. RunPopCode
 * fixes the order of calls: the constructor builds the widgets and reads the caller's '*' markers
 * from TCodeResult; Prepare builds the base statement, columns and mode panels and opens the first
 * page; the modal loop runs; HandBack copies the row out. Rows arrive a page at a time, and a
 * background count fills in the total once the first page is painted. After maintenance, a long
 * list can be entered at a key, its place confirmed by a count of the rows before it. Typed
 * searches are deferred to a zero-interval timer and either reopen a server-filtered statement or
 * move the focus to the first matching row.
 */
#include "codes/PopCode/PopCode.h"

#include "codes/PopCode/PopCodeColumns.h"
#include "codes/PopCode/PopCodeSql.h"
#include "codes/PopCode/PopupSeam.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/grids/DataGridTable.h"
#include "core/grids/ExportFiles.h"
#include "core/grids/GridExcelExport.h"
#include "core/grids/QueryGridCommands.h"
#include "core/ports/Bindings.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/CodeResult.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/startup/SystemParameters.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "core/text/TextHelpers.h"
#include "core/workstation/Settings.h"
#include "documents/Lookups.h"
#include "platform/db/BackgroundCount.h"
#include "platform/db/Dataset.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/DataGridRows.h"
#include "platform/sys/Clock.h"
#include "platform/text/Trim.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MessagePort.h"
#include "platform/ui/Tag.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStatusBar>

#include <type_traits>

// Set from outside. MaintainCode calls it with the form and 'A', 'E' or 'D'. When it is empty, the
// list is still reopened and relocated.
std::function<void(TPopCode_F& form, QChar mode)> TPopCode_F::Maintain;

namespace {

// The number of result slots TCodeResult offers. RunPopCode refuses a request with more fields
// than this.
constexpr int popupMaxFields = int(std::extent_v<decltype(TCodeResultRecord::crFields)>);
// Rows read per page. reopenAtKey also enters at a key only when the remembered row lies at or
// past this row, beyond the first page.
constexpr int pageRows = 500;
// From this many rows on, the stock view asks first: it runs a stock query
// and an update per row.
constexpr int stockViewAskFrom = 501;

// Windows colour values hold blue, green and red from the high byte down.
QColor windowsColour(unsigned value) {
    // Example: 0xFFF5EC gives red 0xEC, green 0xF5 and blue 0xFF.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

SqlDialect popupDialect() {
    // Every statement builder here takes this dialect, so paging, count and search statements
    // follow the connected database.
    return IsFirebird() ? SqlDialect::Firebird : SqlDialect::SqlServer;
}

// Both roles are set so the colour shows on labels, which paint with WindowText, and on line
// edits, which paint with Text.
void setFontColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

bool isNavigationKey(int key) {
    return key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_End || key == Qt::Key_Home ||
           key == Qt::Key_Up || key == Qt::Key_Down;
}

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The value as a number for a total: numbers as they are held, texts read
// leniently (a shown "1,234.00" is not read back).
double numberOf(const QVariant& value) {
    // A null cell counts as zero. Numeric values are used as held, and only other values go
    // through their display text.
    if (value.isNull())
        return 0;
    if (grid::isNumberType(value.typeId()))
        return value.toDouble();
    return TMVars::TextToFloat(db::displayText(value));
}

} // namespace

// searchColumn is 1-based, so column 1 names fields[0]; an out-of-range column gives an empty
// search field and caption through QStringList::value. crTable_ keeps the table name for the
// form's whole life, while RunPopCode clears TCodeResult.crTable on return.
TPopCode_F::TPopCode_F(bool codePopup, const PopupRequest& request, QWidget* parent)
    : ui::Form(parent), Query(std::make_unique<db::Dataset>()), codePopup_(codePopup),
      fields_(request.fields), captions_(request.captions), fieldCount_(request.fieldCount),
      requestSql_(request.sql), searchField_(request.fields.value(request.searchColumn - 1)),
      searchCaption_(request.captions.value(request.searchColumn - 1)), initText_(request.initText),
      crTable_(TCodeResult.crTable) {
    setWindowFlags(Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(ui::pixelFont(QStringLiteral("宋体"), 12));
    resize(666, 359);
    // The panels stack top to bottom in grid rows 0 to 7, with the data grid in row 4.
    ui::placeInGrid(this, {
                              {"pEdit", ui::make<QWidget>(pEdit), {}, {0, 0, 0, 33}},
                              {"pnlTop", ui::make<QWidget>(pnlTop), {}, {1, 0, 0, 36}},
                              {"pOtherFind", ui::make<QWidget>(pOtherFind), {}, {2, 0, 0, 30}},
                              {"pViewAll", ui::make<QWidget>(pViewAll), {}, {3, 0, 0, 30}},
                              {"DBGrid_Code", ui::make<grid::DataGrid>(DBGrid_Code), {}, {4, 0}},
                              {"pSum", ui::make<QWidget>(pSum), {}, {5, 0, 0, 26}},
                              {"pGroupSum", ui::make<QWidget>(pGroupSum), {}, {6, 0, 0, 20}},
                              {"StatusBar1", ui::make<QStatusBar>(StatusBar1), {}, {7, 0}},
                          });
    ui::place(
        pEdit,
        {
            {"btnDel", ui::make<TSMBitBtn>(btnDel), "删除&D", {8, 4, 70, 25}},
            {"btnModify", ui::make<TSMBitBtn>(btnModify), "修改&E", {82, 4, 70, 25}},
            {"btnAdd", ui::make<TSMBitBtn>(btnAdd), "新建&A", {156, 4, 70, 25}},
            {"cbSelfDef_No", ui::make<QCheckBox>(cbSelfDef_No), "自设编号", {234, 8, 78, 17}},
            {"eSelfDef_No", ui::make<QLineEdit>(eSelfDef_No), {}, {312, 6, 110, 21}},
            {"lGen_Abbr", ui::make<QLabel>(lGen_Abbr), "通用名简码", {430, 10, 70, 14}},
            {"eGen_Abbr", ui::make<QLineEdit>(eGen_Abbr), {}, {500, 6, 100, 21}},
            {"lEditCaption", ui::make<QLabel>(lEditCaption), "无内容时可点击新建按钮", {430, 10, 226, 14}},
        });
    ui::place(pnlTop,
              {
                  {"Label_Code", ui::make<QLabel>(Label_Code), {}, {8, 11, 66, 14}},
                  {"Edit_Code", ui::make<QLineEdit>(Edit_Code), {}, {76, 7, 160, 21}},
                  {"btnOK", ui::make<TSMBitBtn>(btnOK), "确定&O", {244, 5, 88, 25}},
                  {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "取消&C", {339, 5, 88, 25}},
                  {"btnViewRemain", ui::make<TSMBitBtn>(btnViewRemain), "显示库存F12", {437, 5, 100, 25}},
                  {"lViewSum", ui::make<QLabel>(lViewSum), "点击右键可统计总计数", {545, 11, 150, 14}},
              });
    ui::place(pOtherFind,
              {
                  {"lMaterial_Pattern", ui::make<QLabel>(lMaterial_Pattern), "规格型号", {8, 9, 60, 14}},
                  {"eMaterial_Pattern", ui::make<QLineEdit>(eMaterial_Pattern), {}, {70, 5, 130, 21}},
                  {"lFactory_Code", ui::make<QLabel>(lFactory_Code), "原厂编号", {212, 9, 60, 14}},
                  {"eFactory_Code", ui::make<QLineEdit>(eFactory_Code), {}, {274, 5, 130, 21}},
              });
    ui::place(pViewAll, {
                            {"cbViewAll", ui::make<QCheckBox>(cbViewAll), "显示所有", {8, 7, 90, 17}},
                            {"cbYear", ui::make<QCheckBox>(cbYear), "年度", {104, 7, 56, 17}},
                            {"eYear", ui::make<QSpinBox>(eYear), {}, {160, 5, 70, 21}},
                        });
    ui::placeInGrid(pSum, {{"eSum", ui::make<QLineEdit>(eSum), {}, {0, 0}}});
    ui::placeInGrid(pGroupSum, {{"eGroupSum", ui::make<QPlainTextEdit>(eGroupSum), {}, {0, 0}}});

    btnDel->setToolTip(QStringLiteral("删除代码"));
    btnModify->setToolTip(QStringLiteral("修改代码"));
    btnAdd->setToolTip(QStringLiteral("新建代码"));
    cbSelfDef_No->setToolTip(QStringLiteral("选中时默认以自设编号筛选"));
    // Product kind 5 relabels the generic-name box; Prepare shows that box for this kind among
    // others.
    if (TSysPara.ProductKind == QLatin1Char('5'))
        lGen_Abbr->setText(QStringLiteral("商品简码"));
    lEditCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFontColour(lEditCaption, Qt::red);
    setFontColour(Edit_Code, Qt::blue);
    setFontColour(lViewSum, Qt::red);
    eYear->setRange(1950, 2200);
    eSum->setReadOnly(true);
    eGroupSum->setReadOnly(true);
    eGroupSum->setFrameShape(QFrame::NoFrame);
    StatusPanel0 = new QLabel(StatusBar1);
    StatusPanel0->setObjectName("StatusPanel0");
    StatusBar1->addWidget(StatusPanel0, 1);
    // The four extra search boxes share their look, their placeholder and a hook that schedules a
    // search by box. Edit_Code is kept apart because it searches the request's own search column.
    extraBoxes_ = {eSelfDef_No, eGen_Abbr, eMaterial_Pattern, eFactory_Code};
    for (QLineEdit* box : std::as_const(extraBoxes_)) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, windowsColour(0xFFF5EC));
        palette.setColor(QPalette::PlaceholderText, windowsColour(0x9595FF));
        box->setPalette(palette);
        box->setPlaceholderText(QStringLiteral("请输入查找内容"));
    }
    // Every optional panel and control starts hidden. Prepare and the browse branch below show
    // what the mode needs.
    for (QWidget* w : {static_cast<QWidget*>(cbSelfDef_No), static_cast<QWidget*>(eSelfDef_No),
                       static_cast<QWidget*>(eGen_Abbr), static_cast<QWidget*>(lGen_Abbr),
                       static_cast<QWidget*>(btnViewRemain), static_cast<QWidget*>(lViewSum),
                       static_cast<QWidget*>(pOtherFind), static_cast<QWidget*>(lMaterial_Pattern),
                       static_cast<QWidget*>(eMaterial_Pattern), static_cast<QWidget*>(lFactory_Code),
                       static_cast<QWidget*>(eFactory_Code), static_cast<QWidget*>(pViewAll),
                       static_cast<QWidget*>(cbYear), static_cast<QWidget*>(eYear),
                       static_cast<QWidget*>(pSum), static_cast<QWidget*>(pGroupSum)})
        w->hide();

    DBGrid_Code->setToolTip(QStringLiteral("点击右键可弹出菜单"));
    DBGrid_Code->rowSelect = true;
    ui::setTag(DBGrid_Code, 1); // a pick list, not a query grid: no group panel
    DBGrid_Code->setContextMenuPolicy(Qt::CustomContextMenu);
    pDxGrid = new QMenu(this);
    pDxGrid->setObjectName("pDxGrid");
    // Adds one grid menu item bound to a member handler, wrapped in ui::guarded like the other
    // handlers here.
    auto command = [this](QAction*& member, const char* name, const QString& caption, const QKeySequence& key,
                          void (TPopCode_F::*handler)()) {
        member = pDxGrid->addAction(caption);
        member->setObjectName(name);
        // Shown in the menu; the keys themselves are read while the grid has
        // the focus (gridShortcut), so the form's F10 and F11 never clash.
        member->setShortcut(key);
        member->setShortcutContext(Qt::WidgetShortcut);
        connect(member, &QAction::triggered, this,
                [this, handler] { ui::guarded([&] { (this->*handler)(); }); });
    };
    command(NPatternNum, "NPatternNum", QStringLiteral("同型号有库存的..."), Qt::Key_F11,
            &TPopCode_F::NPatternNumClick);
    command(NPatternSameHave, "NPatternSameHave", QStringLiteral("可替代型号中有库存的..."), Qt::Key_F10,
            &TPopCode_F::NPatternSameHaveClick);
    command(NRemain_Num, "NRemain_Num", QStringLiteral("库存数量"), Qt::Key_F3,
            &TPopCode_F::NRemain_NumClick);
    command(NViewSour, "NViewSour", QStringLiteral("浏览原始单据"), Qt::Key_F4, &TPopCode_F::NViewSourClick);
    command(NStoreSum, "NStoreSum", QStringLiteral("按仓库分组汇总"), Qt::Key_F5,
            &TPopCode_F::NStoreSumClick);
    command(NViewSum, "NViewSum", QStringLiteral("显示总计数"), Qt::Key_F8, &TPopCode_F::NViewSumClick);
    command(Excel1, "Excel1", QStringLiteral("导出为Excel文件"), QKeySequence(Qt::CTRL | Qt::Key_E),
            &TPopCode_F::Excel1Click);
    NTitleOrder = pDxGrid->addAction(QStringLiteral("禁止用栏目标题排序"));
    NTitleOrder->setObjectName("NTitleOrder");
    NTitleOrder->setCheckable(true);
    connect(NTitleOrder, &QAction::triggered, this, [this] { ui::guarded([&] { NTitleOrderClick(); }); });
    connect(pDxGrid, &QMenu::aboutToShow, this, [this] { ui::guarded([&] { pDxGridPopup(); }); });
    connect(DBGrid_Code, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { pDxGrid->popup(DBGrid_Code->viewport()->mapToGlobal(pos)); });
    // The history items start hidden. The three goods items are offered only in the goods code
    // popup.
    NViewSour->setVisible(false);
    NStoreSum->setVisible(false);
    NViewSum->setVisible(false);
    NRemain_Num->setVisible(goodsPopup());
    NPatternNum->setVisible(goodsPopup());
    NPatternSameHave->setVisible(goodsPopup());

    TMVars::InitFormControls(this);
    setCancelButton(btnCancel);
    // Runs the total count on its own connection. counted reports back with the statement it
    // counted, so countArrived can drop a stale answer.
    counter_ = new db::BackgroundCount(this);
    connect(counter_, &db::BackgroundCount::counted, this,
            [this](const QString& statement, bool failed, int rows) {
                ui::guarded([&] { countArrived(statement, failed, rows); });
            });
    // A zero-interval single shot collects all text changes of one event loop turn into one
    // search. Restarting it on each change keeps only the last box, and flushSearch runs a pending
    // search at once.
    searchTimer_.setSingleShot(true);
    searchTimer_.setInterval(0);
    connect(&searchTimer_, &QTimer::timeout, this, [this] { ui::guarded([&] { runSearch(); }); });
    connect(btnOK, &QPushButton::clicked, this, [this] { ui::guarded([&] { btnOKClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { ui::guarded([&] { btnCancelClick(); }); });
    connect(btnViewRemain, &QPushButton::clicked, this,
            [this] { ui::guarded([&] { btnViewRemainClick(); }); });
    connect(btnAdd, &QPushButton::clicked, this, [this] { ui::guarded([&] { btnAddClick(); }); });
    connect(btnModify, &QPushButton::clicked, this, [this] { ui::guarded([&] { btnModifyClick(); }); });
    connect(btnDel, &QPushButton::clicked, this, [this] { ui::guarded([&] { btnDelClick(); }); });
    connect(Edit_Code, &QLineEdit::textChanged, this, [this] { ui::guarded([&] { Edit_codeChange(); }); });
    for (QLineEdit* box : std::as_const(extraBoxes_))
        connect(box, &QLineEdit::textChanged, this, [this, box] { scheduleSearch(box); });
    connect(cbViewAll, &QCheckBox::toggled, this, [this] { ui::guarded([&] { cbViewAllClick(); }); });
    connect(cbYear, &QCheckBox::toggled, this, [this] { ui::guarded([&] { cbYearClick(); }); });
    connect(eYear, &QSpinBox::valueChanged, this, [this] { ui::guarded([&] { eYearChange(); }); });
    // A double-click chooses the row, as the OK button does.
    DBGrid_Code->OnDblClick = [this] { btnOKClick(); };
    DBGrid_Code->OnTitleClick = [this](int column) { DBGrid_CodeTitleClick(column); };
    // The grid asks for more rows as it scrolls, or for all of them. gridRowsAsked reads them and
    // may settle the pending count.
    DBGrid_Code->OnNeedRows = [this](bool all) { gridRowsAsked(all); };
    // The stock column is painted red only after btnViewRemainClick has filled it. Other cells
    // take a colour from PopupCellColour, by field and text against the login date and the warning
    // months, and keep the default on an invalid colour.
    DBGrid_Code->OnCustomDrawCell = [this](int record, int column, QColor&, QColor& text) {
        if (column == stockColumn_ && stockShown_) {
            text = Qt::red;
            return;
        }
        const QString field = DBGrid_Code->column(column).fieldName;
        const QColor colour = PopupCellColour(field, DBGrid_Code->cellText(record, column),
                                              TMVars::state().LoginDate, TSysPara.InWarnMonth.toInt());
        if (colour.isValid())
            text = colour;
    };
    // Installed on the children that exist now, which include the grid's viewport; eventFilter
    // relies on that viewport's paint events to start the count.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);

    // The caption and the browse mode, as the caller asked for them.
    Label_Code->setText(searchCaption_);
    setWindowTitle(QStringLiteral("请选择记录后双击，输入") + searchCaption_ + QStringLiteral("可快速查找"));
    // The caller marks a browse by putting '*' in slot 0 before the call. Slot 1 then carries the
    // title and, in list browses, a '*' in slot 2 offers OK. RunPopCode clears the slots only
    // after this constructor has read them.
    browse_ = TCodeResult.crFields[0] == QLatin1String("*");
    // A list popup in browse mode has no search box. The exception is a client or supplier
    // history, which gets the code box back together with a year filter in place of show-all.
    if (browse_ && !codePopup_) {
        Edit_Code->hide();
        Label_Code->hide();
        const bool stockHistory = crTable_ == QLatin1String("InHis") || crTable_ == QLatin1String("OutHis");
        NViewSour->setVisible(stockHistory);
        if (stockHistory || crTable_ == QLatin1String("SellPriceHis"))
            pViewAll->show();
        if (crTable_ == QLatin1String("ClientHis") || crTable_ == QLatin1String("SupplierHis")) {
            pViewAll->show();
            cbViewAll->hide();
            eYear->show();
            cbYear->show();
            {
                // The year defaults to the login date's year, or to today's year when no login
                // date is set. The signal is blocked so this first value is not handled as a user
                // change.
                const QSignalBlocker quiet(eYear);
                eYear->setValue(TMVars::state().LoginDate.isValid() ? TMVars::state().LoginDate.year()
                                                                    : sys::clock().today().year());
            }
            eYear->setEnabled(false);
            Edit_Code->show();
            Label_Code->show();
        }
        pEdit->hide();
        btnOK->setVisible(TCodeResult.crFields[2] == QLatin1String("*"));
        btnCancel->setText(QStringLiteral("返回&C"));
        setWindowTitle(TCodeResult.crFields[1]);
        NViewSum->setVisible(true);
        lViewSum->show();
        const QString& caption = TCodeResult.crFields[1];
        // The per-store totals item is offered only for browses whose title names outbound or
        // inbound stock history.
        NStoreSum->setVisible(caption.contains(QStringLiteral("出库历史")) ||
                              caption.contains(QStringLiteral("入库历史")));
    } else if (browse_) {
        // A code popup marked as a browse is a read-only list, with no OK button and no search.
        btnOK->hide();
        Edit_Code->hide();
        Label_Code->hide();
        btnCancel->setText(QStringLiteral("返回&C"));
        setWindowTitle(TCodeResult.crFields[1]);
        NViewSum->setVisible(true);
        lViewSum->show();
    }
    // The maintenance buttons and the self-defined and generic-name boxes live in pEdit, so they
    // appear only in the code popup.
    pEdit->setVisible(codePopup_);
}

TPopCode_F::~TPopCode_F() = default;

bool TPopCode_F::goodsPopup() const {
    // The goods code popup turns on the stock, pattern and extra search features.
    return codePopup_ && crTable_ == QLatin1String("aMaterial");
}

bool TPopCode_F::hasRows() const {
    return Query->isOpen() && Query->recordCount() > 0;
}

int TPopCode_F::currentRecord() const {
    // The focused row, or 0 while none is focused, so row reads stay in range whenever rows exist.
    return qMax(DBGrid_Code->focusedRecord(), 0);
}

QString TPopCode_F::rowText(const QString& field) const {
    // Reads the focused row's value as trimmed display text. Callers check hasRows first.
    return text::trim(db::displayText(Query->valueAt(currentRecord(), Query->fieldIndex(field))));
}

// Returns false when the first statement cannot be opened, in which case RunPopCode shows nothing.
bool TPopCode_F::Prepare() {
    BaseSql = BuildPopupBaseSql(requestSql_);
    if (!codePopup_)
        resize(width(), BaseSql.toLower().contains(QLatin1String("soperator")) ? 300 : 399);
    CurrentSql = BaseSql;
    // Pages of 500 rows. The paging statement is keyed on the first field, which entering at a key
    // and placed pages rely on.
    Query->setPaging(pageRows, [this](const QString& sql) {
        return PopupKeyPaging(popupDialect(), sql, fields_.value(0));
    });

    // Panels of the mode.
    if (!codePopup_ && crTable_ == QLatin1String("OutBaseNo") &&
        requestSql_.contains(QLatin1String(" and OShould_Amt<>OReal_Amt")))
        pViewAll->show();
    // Clients narrowed to the operator's sales person get the show-all box, unless the operator
    // holds right "XE".
    if (codePopup_ && crTable_ == QLatin1String("aClient") && TSysPara.ViewSeller == QLatin1String("Y") &&
        requestSql_.contains(QLatin1String("and C_Seller")) && !TDBVar::CheckRight(QStringLiteral("XE")))
        pViewAll->show();
    // The self-defined number box serves goods when the parameter allows it, and clients always;
    // for clients it is captioned as the phone search.
    if (codePopup_ &&
        ((goodsPopup() && TSysPara.SelfDef == QLatin1String("Y")) || crTable_ == QLatin1String("aClient"))) {
        cbSelfDef_No->show();
        eSelfDef_No->show();
        if (crTable_ == QLatin1String("aClient"))
            cbSelfDef_No->setText(QStringLiteral("电话"));
        lEditCaption->clear();
    }
    if (goodsPopup()) {
        if (TSysPara.ViewFactory_Code == QLatin1String("Y")) {
            lFactory_Code->show();
            eFactory_Code->show();
            pOtherFind->show();
        }
        if (TSysPara.Pattern_Find == QLatin1String("Y")) {
            lMaterial_Pattern->show();
            eMaterial_Pattern->show();
            pOtherFind->show();
        }
        const QChar kind = TSysPara.ProductKind;
        // The generic-name abbreviation box is shown only for product kinds 1, 3 and 5, and only
        // when the statement has at least 16 fields.
        if ((kind == QLatin1Char('1') || kind == QLatin1Char('3') || kind == QLatin1Char('5')) &&
            fieldCount_ >= 16) {
            lGen_Abbr->show();
            eGen_Abbr->show();
            lEditCaption->clear();
        }
        // Batch lists cannot be added to or deleted from here.
        if (requestSql_.contains(QLatin1String("select Batch_No,Create_Date"))) {
            btnDel->hide();
            btnAdd->hide();
            lEditCaption->clear();
        }
    }

    // Columns, in the order of the fields.
    int shownWidth = 0;
    // Each column's look comes from PopupColumnLookOf. Only visible columns add to shownWidth,
    // which sizes the form below.
    for (int i = 0; i < fieldCount_; ++i) {
        grid::DataGridColumn& column = DBGrid_Code->addColumn(fields_.value(i), captions_.value(i));
        const PopupColumnLook look =
            PopupColumnLookOf(codePopup_, fields_.value(i), captions_.value(i), fieldCount_, crTable_);
        column.width = look.width;
        column.visible = look.visible;
        column.color = look.colour;
        column.centred = look.centred;
        if (column.visible)
            shownWidth += column.width;
        // The stock column's index is kept so searches can hide it and btnViewRemainClick can show
        // it. The field name is matched case-insensitively.
        if (codePopup_ && fields_.value(i).compare(QLatin1String("mRemain_Num"), Qt::CaseInsensitive) == 0)
            stockColumn_ = i;
    }
    DBGrid_Code->columnsChanged();

    DBGrid_Code->setDataset(Query.get());
    if (!reopen(CurrentSql))
        return false;
    // With the parameter set, the last chosen goods is focused again, reading on page by page
    // until it is found.
    if (goodsPopup() && TSysPara.AutoPriorMate == QLatin1String("Y") && !TCodeResult.crLastGoodsID.isEmpty())
        locateExact(QStringLiteral("Material_ID"), TCodeResult.crLastGoodsID);

    const bool stockSum = requestSql_.contains(QLatin1String("sum(Remain_Num) as Remain_Num"));
    // Totals open by themselves for stock sums: in a code popup only while the totals item is
    // offered, in a list popup for either stock sum. The hint label is then hidden.
    if (codePopup_ ? NViewSum->isVisible() && stockSum
                   : stockSum || requestSql_.contains(QLatin1String("sum(Hold_Num-OutH_Num)"))) {
        NViewSumClick();
        lViewSum->hide();
    }

    // The form is never narrower than the Cancel button's right edge plus 15 pixels. Without a
    // screen, a width of 800 is assumed.
    const int minimumWidth = btnCancel->x() + btnCancel->width() + 15;
    const QScreen* shownOn = screen();
    const int screenWidth = shownOn ? shownOn->size().width() : 800;
    resize(PopupFormWidth(codePopup_, shownWidth, screenWidth, minimumWidth), height());

    const QString initText = text::trim(initText_);
    if (!initText.isEmpty()) {
        // Setting the text schedules a search through textChanged, and flushSearch runs it now.
        // The form thus opens already filtered or positioned, with the cursor at the end.
        Edit_Code->setText(initText);
        flushSearch();
        Edit_Code->end(false);
    }
    // 'S' makes the self-defined number the default search, and showEvent then focuses that box.
    // Any other value leaves the code box as the default.
    QString defaultPos = QStringLiteral("C");
    TDBVar::ReadAParaValue(QStringLiteral("LocalPara"), QStringLiteral("PopCodeDefaultPos"),
                           QStringLiteral("C"), defaultPos);
    cbSelfDef_No->setChecked(defaultPos == QLatin1String("S"));
    ui::centreOnScreen(this);
    return true;
}

void TPopCode_F::HandBack() {
    // Runs after the modal loop whatever its result. Slots up to the field count get the chosen
    // row's columns in field order, or are emptied on cancel; slots beyond the field count are
    // left as they were.
    const QString defaultPos = cbSelfDef_No->isChecked() ? QStringLiteral("S") : QStringLiteral("C");
    TDBVar::WriteAParaValue(QStringLiteral("LocalPara"), QStringLiteral("PopCodeDefaultPos"), defaultPos);
    TSysPara.PopCodeDefaultPos = defaultPos;
    for (int i = 0; i < fieldCount_; ++i)
        TCodeResult.crFields[i] = OkFlag ? rowText(fields_.value(i)) : QString();
    if (OkFlag && goodsPopup() && TSysPara.AutoPriorMate == QLatin1String("Y"))
        TCodeResult.crLastGoodsID = TCodeResult.crFields[0];
    Query->close();
}

// Opens the statement and shows its first page with the exact count.
bool TPopCode_F::reopen(const QString& sql) {
    // A placed page belongs to the old statement, so both places are dropped before opening.
    keyPagePlace_.reset();
    placedPage_.reset();
    const bool opened = TMVars::OpenQuery(*Query, sql);
    // A failed open leaves the dataset closed, so hasRows and the count read as empty.
    if (!opened)
        Query->close();
    DBGrid_Code->refresh();
    // Until the count arrives, total_ is only the rows read. For example, 500 read with more
    // pending shows as 500+.
    total_ = Query->isOpen() ? Query->recordCount() : 0;
    // A list longer than its first page is counted once that page is on
    // screen, so the rows show without waiting for the count.
    countPending_ = Query->isOpen() && !Query->allRead();
    countStarted_ = false;
    UpdateRecordCount();
    SetFloatColumnFormats();
    return opened;
}

// Used after maintenance when the dispatch chose a key and the remembered row lies past the first
// page. The page from the key is opened at the remembered row and the rows before it are left
// unread. Returns false to let the caller reopen from the top, and true once it has opened, even
// if the open failed, so no second open follows.
bool TPopCode_F::reopenAtKey(const QString& sql) {
    if (relocateKey_.isEmpty() || relocateHint_ < pageRows)
        return false;
    const QString countBefore = countBeforeSql(sql, relocateField_, relocateKey_);
    if (countBefore.isEmpty())
        return false;
    placedPage_.reset();
    keyPagePlace_.reset();
    Query->setSql(sql);
    if (!Query->openPlaced(relocateHint_, {relocateKey_})) {
        TMVars::ReportSqlError(sql, Query->lastError());
        Query->close();
    }
    DBGrid_Code->refresh();
    total_ = Query->isOpen() ? Query->recordCount() : 0;
    // The total of a placed opening is never known from the rows read, so a count is always due.
    countPending_ = Query->isOpen();
    countStarted_ = false;
    UpdateRecordCount();
    SetFloatColumnFormats();
    if (!Query->isOpen())
        return true;
    const int column = Query->fieldIndex(relocateField_);
    // placedPage_ keeps the place for later checks when the dataset reports it misplaced;
    // keyPagePlace_ asks for the one confirming count.
    placedPage_ = KeyPagePlace{countBefore, relocateHint_, column, relocateKey_};
    keyPagePlace_ = placedPage_;
    // Focus and scroll happen only when the row at the hint still starts with the key. Otherwise
    // the count in checkKeyPagePlace moves the page.
    if (db::displayText(Query->valueAt(relocateHint_, column)).startsWith(relocateKey_)) {
        DBGrid_Code->setFocusedRow(relocateHint_);
        DBGrid_Code->verticalScrollBar()->setValue(relocateHint_);
    }
    return true;
}

QString TPopCode_F::countBeforeSql(const QString& sql, const QString& field, const QString& key) const {
    // An empty result means the statement cannot be counted this way, and callers then fall back
    // to reading on.
    return BuildPopupCountBeforeSql(popupDialect(), sql, fields_.value(0), field, key);
}

// Once the first rows are on screen: confirms the place of a page entered at
// its key, then starts the count of a list longer than its first page, on a
// connection of its own, so that the popup keeps taking keys meanwhile.
void TPopCode_F::startCount() {
    // The confirmation runs first, so a misplaced page is corrected before the total is counted.
    checkKeyPagePlace();
    // Only one count runs per opening; every reopen resets countStarted_.
    if (!countPending_ || countStarted_)
        return;
    countStarted_ = true;
    counter_->start(TMVars::state().Connection, BuildPopupTotalSql(popupDialect(), Query->sql()));
}

void TPopCode_F::countArrived(const QString& statement, bool failed, int rows) {
    // The answer is kept only while the same statement is open, so a count for a statement since
    // replaced by a search or variant is ignored. A failed count becomes nullopt.
    if (countPending_ && countStarted_ && statement == BuildPopupTotalSql(popupDialect(), Query->sql()))
        applyCount(failed ? std::nullopt : std::optional<int>(rows));
}

// A statement the count cannot wrap is counted by reading it whole.
void TPopCode_F::applyCount(std::optional<int> rows) {
    countPending_ = false;
    countStarted_ = false;
    // On nullopt the rows are read to the end and counted instead.
    total_ = rows ? *rows : (readAll(), Query->recordCount());
    UpdateRecordCount();
}

// Blocks until the total is known. It takes the row count when everything is read, or else starts
// the background count and waits for it.
int TPopCode_F::totalCount() {
    checkKeyPagePlace();
    if (countPending_ && Query->allRead()) {
        applyCount(Query->recordCount());
    } else if (countPending_) {
        startCount();
        applyCount(counter_->wait());
    }
    return total_;
}

void TPopCode_F::gridRowsAsked(bool all) {
    // There is nothing to do without an open statement or once the last row is in.
    if (!Query->isOpen() || Query->allRead())
        return;
    const int before = Query->recordCount();
    // A failed fetch is reported, and the grid is told only when rows were actually added.
    if (!(all ? Query->fetchAll() : Query->fetchMore()))
        TMVars::ReportSqlError(Query->sql(), Query->lastError());
    if (Query->recordCount() != before)
        DBGrid_Code->rowsAppended();
    // Reading the last row settles a pending count without a second statement.
    if (Query->allRead() && countPending_)
        applyCount(Query->recordCount());
}

bool TPopCode_F::readAll() {
    gridRowsAsked(true);
    return Query->allRead();
}

// The first row whose field begins with the text as typed, reading on past
// the rows read so far when they hold none.
bool TPopCode_F::locatePrefix(const QString& field, const QString& text) {
    // Matching is on display text and is case-sensitive. A fetch that adds no rows ends the
    // search, so an unreadable page reads as not found.
    const int column = Query->fieldIndex(field);
    if (column < 0)
        return false;
    for (int row = 0;; ++row) {
        if (row == Query->recordCount()) {
            if (Query->allRead())
                return false;
            gridRowsAsked(false);
            if (row == Query->recordCount())
                return false;
        }
        if (db::displayText(Query->valueAt(row, column)).startsWith(text)) {
            DBGrid_Code->setFocusedRow(row);
            return true;
        }
    }
}

// The first row whose field begins with the key. A long list ordered by that
// field is entered at the key: one statement counts the rows before it and
// the page from the key on is read in their place; the pages between are
// read only when they are shown. Other lists are read on up to the row.
bool TPopCode_F::relocateByKey(const QString& field, const QString& key) {
    const int column = Query->fieldIndex(field);
    if (column < 0)
        return false;
    for (int row = 0; row < Query->recordCount(); ++row) {
        if (db::displayText(Query->valueAt(row, column)).startsWith(key)) {
            DBGrid_Code->setFocusedRow(row);
            return true;
        }
    }
    if (Query->allRead())
        return false;
    // Reached only when no row read so far matches and more rows remain.
    const QString countBefore = countBeforeSql(Query->sql(), field, key);
    if (countBefore.isEmpty())
        return locatePrefix(field, key);
    // The row most likely stands where it stood before (a modified row, or
    // the row after a deleted one): its page is placed there at once and one
    // count, run once the rows are on screen, confirms or corrects the place.
    if (relocateHint_ >= Query->recordCount()) {
        // Example: a hint of 700 with 500 rows read places the page at row 700 at once and leaves
        // the count to checkKeyPagePlace.
        keyPagePlace_ = KeyPagePlace{countBefore, relocateHint_, column, key};
        return placeKeyPage(keyPagePlace_->row, column, key, countBefore);
    }
    bool counted = false;
    // Here the hint lies among the rows read, none of which matched, so the place is counted now.
    // A count that cannot be read falls back to reading on.
    const int before = TMVars::QueryScalarText(countBefore).toInt(&counted);
    if (!counted)
        return locatePrefix(field, key);
    if (before < Query->recordCount())
        return false; // it would be among the rows read
    return placeKeyPage(before, column, key, countBefore);
}

// The page from the key placed at the row, the rows before it left unread.
bool TPopCode_F::placeKeyPage(int row, int column, const QString& key, const QString& countBefore) {
    // Reads one page starting at the key into the row places from row on.
    if (!Query->readPageAt(row, {key})) {
        TMVars::ReportSqlError(Query->sql(), Query->lastError());
        return false;
    }
    placedPage_ = KeyPagePlace{countBefore, row, column, key};
    DBGrid_Code->rowsAppended();
    // The page is kept even when its first row misses the key, but nothing is focused and false is
    // returned.
    if (!db::displayText(Query->valueAt(row, column)).startsWith(key))
        return false;
    DBGrid_Code->setFocusedRow(row);
    // The row at the top, so that no page before it is read to be shown.
    DBGrid_Code->verticalScrollBar()->setValue(row);
    return true;
}

// A placed page is confirmed once by a count, and placed anew when the rows
// read before it did not fill the places left for them.
void TPopCode_F::checkKeyPagePlace() {
    // With no check pending, a placed page the dataset reports as misplaced is queued for a
    // recount.
    if (!keyPagePlace_ && Query->isOpen() && Query->misplaced())
        keyPagePlace_ = placedPage_;
    if (!keyPagePlace_)
        return;
    const KeyPagePlace place = *keyPagePlace_;
    keyPagePlace_.reset();
    bool counted = false;
    const int before = TMVars::QueryScalarText(place.countBefore).toInt(&counted);
    // Nothing changes when the count fails, the dataset has closed meanwhile, or the count agrees
    // and nothing is misplaced.
    if (!counted || !Query->isOpen() || (before == place.row && !Query->misplaced()))
        return;
    placedPage_.reset();
    Query->dropPlacedRows();
    // Example: placed at 700 but counted 720, the placed rows are dropped and the page is placed
    // again at 720. Counted 300 with 500 rows read, the row is among them and is focused.
    if (before >= Query->recordCount()) {
        placeKeyPage(before, place.column, place.key, place.countBefore);
        return;
    }
    // Among the first rows after all.
    DBGrid_Code->rowsAppended();
    if (db::displayText(Query->valueAt(before, place.column)).startsWith(place.key))
        DBGrid_Code->setFocusedRow(before);
}

// Compares trimmed display text with the value as given, reading on page by page. This returns to
// a row by its whole code.
bool TPopCode_F::locateExact(const QString& field, const QString& value) {
    const int column = Query->fieldIndex(field);
    if (column < 0)
        return false;
    for (int row = 0;; ++row) {
        if (row == Query->recordCount()) {
            if (Query->allRead())
                return false;
            gridRowsAsked(false);
            if (row == Query->recordCount())
                return false;
        }
        if (text::trim(db::displayText(Query->valueAt(row, column))) == value) {
            DBGrid_Code->setFocusedRow(row);
            return true;
        }
    }
}

void TPopCode_F::UpdateRecordCount() {
    StatusPanel0->setText(QStringLiteral("记录数：") + QString::number(total_) +
                          (countPending_ ? QStringLiteral("+") : QString()));
    // Modify and delete are enabled only while rows are shown.
    btnModify->setEnabled(hasRows());
    btnDel->setEnabled(hasRows());
}

// Run after every opening and sort, since display formats belong to the dataset's fields. Money
// captions take the grouped amount format and other doubles the quantity format; a field without a
// grid column is judged by its own label.
void TPopCode_F::SetFloatColumnFormats() {
    for (int i = 0; i < Query->fieldCount(); ++i) {
        if (Query->field(i).type.id() != QMetaType::Double)
            continue;
        const int column = DBGrid_Code->columnOfField(Query->field(i).name);
        const QString caption =
            column >= 0 ? DBGrid_Code->column(column).caption : Query->field(i).displayLabel;
        Query->setDisplayFormat(i, TMVars::IsMoneyCaption(caption) ? TMVars::state().AmountGroupedFormat
                                                                   : TMVars::state().QuantityFormat);
    }
    DBGrid_Code->viewport()->update();
}

// Called before each search and show-all change, so stock figures of an earlier list never show
// over new rows, and the button to fill them is offered again. Without a stock column nothing
// happens and the button stays hidden.
void TPopCode_F::HideStockColumn() {
    if (stockColumn_ < 0)
        return;
    DBGrid_Code->column(stockColumn_).visible = false;
    stockShown_ = false;
    DBGrid_Code->columnsChanged();
    btnViewRemain->show();
}

void TPopCode_F::btnOKClick() {
    // A search still waiting on the timer runs first, so the choice is made on the rows it shows.
    // With no rows the form stays open.
    flushSearch();
    if (!hasRows())
        return;
    OkFlag = true;
    setModalResult(ui::mrOk);
}

void TPopCode_F::btnCancelClick() {
    setModalResult(ui::mrCancel);
}

void TPopCode_F::scheduleSearch(QLineEdit* box) {
    searchBox_ = box;
    searchTimer_.start();
}

void TPopCode_F::flushSearch() {
    if (!searchTimer_.isActive())
        return;
    searchTimer_.stop();
    runSearch();
}

void TPopCode_F::Edit_codeChange() {
    // A caller's prompt text is cleared rather than searched. The clear fires textChanged again,
    // which schedules a search on the empty text.
    if (Edit_Code->text() == QStringLiteral("请选择...")) {
        Edit_Code->clear();
        return;
    }
    scheduleSearch(Edit_Code);
}

void TPopCode_F::runSearch() {
    // Takes and clears the box that scheduled the search. Server-filtered lists are reopened with
    // a search statement over CurrentSql. Other lists only move the focus to the first row
    // starting with the text, and an empty text leaves them as they are.
    QLineEdit* box = searchBox_;
    searchBox_ = nullptr;
    if (box != Edit_Code) {
        if (box)
            extraSearch(box);
        return;
    }
    if (!Query->isOpen())
        return;
    HideStockColumn();
    const QString typed = Edit_Code->text();
    if (IsServerFilteredList(CurrentSql)) {
        // The second field searched depends on the table and, for goods, on the CnAbbrLook
        // parameter.
        const QString nameField =
            PopupNameField(crTable_, goodsPopup() && TSysPara.CnAbbrLook == QLatin1String("Y"));
        reopen(BuildPopupSearchSql(popupDialect(), CurrentSql, searchField_, nameField, typed));
    } else if (!typed.isEmpty()) {
        locatePrefix(searchField_, typed);
    }
    SetFloatColumnFormats();
}

void TPopCode_F::extraSearch(QLineEdit* box) {
    // Only the code popup shows these boxes. Each extra search starts again from BaseSql, so it
    // replaces the current variant and any earlier extra search.
    if (!pEdit->isVisibleTo(this) || !Query->isOpen())
        return;
    HideStockColumn();
    // The last branch covers eFactory_Code, the only other box in extraBoxes_.
    const PopupExtraBox kind = box == eSelfDef_No         ? PopupExtraBox::SelfDefNo
                               : box == eGen_Abbr         ? PopupExtraBox::GenAbbr
                               : box == eMaterial_Pattern ? PopupExtraBox::MaterialPattern
                                                          : PopupExtraBox::FactoryCode;
    reopen(BuildExtraBoxSql(popupDialect(), BaseSql, kind, crTable_, box->text()));
}

void TPopCode_F::eSelfDef_NoEnter(QLineEdit* box) {
    // Entering a box drops its hint text and shows the typed text in red. typedOnGrid calls this
    // too when it redirects keys.
    box->setPlaceholderText(QString());
    setFontColour(box, Qt::red);
}

// Totals and per-store totals follow the rows a variant shows.
void TPopCode_F::afterVariant() {
    // Only totals panels already opened by an earlier request are refreshed.
    if (pSum->isVisibleTo(this))
        ShowColumnTotals();
    if (pGroupSum->isVisibleTo(this))
        NStoreSumClick();
}

void TPopCode_F::cbViewAllClick() {
    TMVars::BusyCursor busy;
    HideStockColumn();
    CurrentSql = BaseSql;
    if (cbViewAll->isChecked()) {
        // Show-all opens variant.opened but keeps variant.current as CurrentSql, the statement
        // later searches and maintenance build on.
        const PopupShowAllSql variant = BuildPopupShowAllSql(BaseSql, crTable_);
        CurrentSql = variant.current;
        reopen(variant.opened);
    } else {
        reopen(BaseSql);
    }
    afterVariant();
}

void TPopCode_F::cbYearClick() {
    // Unchecked goes back to BaseSql; checked filters by the year in the spin box.
    eYear->setEnabled(cbYear->isChecked());
    CurrentSql = BaseSql;
    if (cbYear->isChecked())
        CurrentSql = BuildYearFilterSql(popupDialect(), BaseSql, crTable_, eYear->value());
    reopen(CurrentSql);
    afterVariant();
}

void TPopCode_F::eYearChange() {
    if (cbYear->isChecked())
        cbYearClick();
}

// Reads every row first. A column is totalled when its caption, spaces removed, contains 数量, 金额 or
// 包装数, hidden columns included. Example: quantities 2, 3.5 and null give 5.5.
void TPopCode_F::ShowColumnTotals() {
    eSum->clear();
    if (!hasRows())
        return;
    TMVars::BusyCursor busy;
    readAll();
    QString line;
    for (int i = 0; i < DBGrid_Code->columnCount(); ++i) {
        const QString caption = TMVars::RemoveSpaces(DBGrid_Code->column(i).caption);
        if (!caption.contains(QStringLiteral("数量")) && !caption.contains(QStringLiteral("金额")) &&
            !caption.contains(QStringLiteral("包装数")))
            continue;
        const int field = Query->fieldIndex(DBGrid_Code->column(i).fieldName);
        double sum = 0;
        for (int row = 0; field >= 0 && row < Query->recordCount(); ++row)
            sum += numberOf(Query->valueAt(row, field));
        line += caption + QStringLiteral("总计：") +
                TMVars::NormalizeNumberText(TMVars::FormatQuantity(sum)) + "  ";
    }
    // Reading all rows can leave the focus far down, so it returns to the top.
    DBGrid_Code->setFocusedRow(0);
    eSum->setText(' ' + line);
    pSum->show();
}

void TPopCode_F::NViewSumClick() {
    ShowColumnTotals();
}

void TPopCode_F::NStoreSumClick() {
    if (!hasRows())
        return;
    pGroupSum->hide();
    pGroupSum->setFixedHeight(20);
    eGroupSum->clear();
    // The per-store lines come from a separate statement built over BaseSql. An empty statement or
    // a failed open leaves the panel hidden.
    const QString sql = BuildStoreTotalsSql(BaseSql, cbViewAll->isChecked());
    db::Dataset stores;
    if (sql.isEmpty() || !TMVars::OpenQuery(stores, sql))
        return;
    QStringList lines;
    // The panel height grows by 15 per store, plus 15 for the blank line before the total: three
    // stores give 20 + 45 + 15 = 80.
    int height = 20;
    double num = 0;
    double amount = 0;
    for (stores.first(); !stores.eof(); stores.next()) {
        lines << stores.text("StorePos_Name") + QStringLiteral("   数量：") + stores.text("Num") +
                     QStringLiteral("   金额：") + TMVars::FormatAmountGrouped(stores.value("Amt"));
        num += numberOf(stores.value("Num"));
        amount += numberOf(stores.value("Amt"));
        height += 15;
    }
    lines << QString();
    height += 15;
    lines << QStringLiteral("总    计   数量：") + TMVars::FormatQuantity(num) + QStringLiteral("   金额：") +
                 TMVars::FormatAmountGrouped(amount);
    eGroupSum->setPlainText(lines.join('\n'));
    pGroupSum->setFixedHeight(height);
    pGroupSum->show();
}

void TPopCode_F::DBGrid_CodeTitleClick(int column) {
    if (TSysPara.NoneTitleOrder == QLatin1String("Y") || !Query->isOpen())
        return;
    DBGrid_Code->setFocusedColumn(column);
    // Each click flips the direction whatever column was clicked, so a newly clicked column may
    // start descending.
    sortDescending_ = !sortDescending_;
    TMVars::SortQueryByDBGridColumn(*DBGrid_Code, *Query,
                                    sortDescending_ ? QStringLiteral("DESC") : QStringLiteral("ASC"));
    // A failed sort leaves the dataset closed, and the count is zeroed so the status bar drops the
    // old total.
    if (!Query->isOpen()) {
        total_ = 0;
        countPending_ = false;
    }
    UpdateRecordCount();
    SetFloatColumnFormats();
}

void TPopCode_F::NTitleOrderClick() {
    // Written both to the running parameters and to the database, so the setting holds in later
    // sessions.
    const QString value = NTitleOrder->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    TSysPara.NoneTitleOrder = value;
    TMVars::ExecSQL(TDBVar::BuildExtParamWriteSql(QStringLiteral("NoneTitleOrder"), value));
}

void TPopCode_F::pDxGridPopup() {
    NTitleOrder->setChecked(TSysPara.NoneTitleOrder == QLatin1String("Y"));
    if (goodsPopup())
        NRemain_Num->setVisible(true);
    // The pattern items follow the stock item, so they show only in the goods popup.
    NPatternNum->setVisible(NRemain_Num->isVisible());
    NPatternSameHave->setVisible(NRemain_Num->isVisible());
}

void TPopCode_F::NRemain_NumClick() {
    if (!goodsPopup() || !hasRows())
        return;
    // The stock window is a binding; when it is not installed the user is told instead.
    const auto& show = bindings().goodsStockOnHand;
    if (!show) {
        reportNotInstalled();
        return;
    }
    show(rowText(QStringLiteral("Material_ID")),
         rowText(QStringLiteral("Material_Name")) + rowText(QStringLiteral("Material_Pattern")));
}

void TPopCode_F::NPatternNumClick() {
    if (!goodsPopup() || !hasRows())
        return;
    // Narrows CurrentSql to the goods sharing the focused goods' pattern.
    reopen(BuildSamePatternSql(CurrentSql, rowText(QStringLiteral("Material_Pattern")),
                               rowText(QStringLiteral("Material_ID"))));
}

void TPopCode_F::NPatternSameHaveClick() {
    if (!goodsPopup() || !hasRows())
        return;
    const QString id = rowText(QStringLiteral("Material_ID"));
    // The substitute patterns of the focused goods are read first; none means there is nothing to
    // search.
    const QString patterns = TMVars::QueryScalarText(BuildPatternSameReadSql(id));
    if (patterns.isEmpty()) {
        TMVars::ShowInfo(QStringLiteral("当前记录的可替代型号不能为空"));
        return;
    }
    reopen(BuildPatternSameSql(CurrentSql, patterns, id));
}

void TPopCode_F::btnViewRemainClick() {
    if (!hasRows())
        return;
    // Lists of 501 rows or more ask first. Each row's stock is looked up and written to the cache,
    // one statement per row. The list is then reopened ordered by stock, with the stock column
    // shown in red.
    if (totalCount() >= stockViewAskFrom &&
        TMVars::AskWarningYesNo(QStringLiteral("记录数较多，需较长时间，确实要显示所有记录的库存吗？")) !=
            ui::AnswerYes)
        return;
    TMVars::BusyCursor busy;
    readAll();
    const int idField = Query->fieldIndex(QStringLiteral("Material_ID"));
    for (int row = 0; row < Query->recordCount(); ++row) {
        const QString id = text::trim(db::displayText(Query->valueAt(row, idField)));
        TMVars::ExecSQL(BuildStockCacheUpdateSql(id, TDBVar::GetStockNum(id, QString())));
    }
    reopen(BuildStockOrderSql(Query->sql()));
    if (stockColumn_ >= 0) {
        DBGrid_Code->column(stockColumn_).visible = true;
        stockShown_ = true;
        DBGrid_Code->columnsChanged();
    }
}

void TPopCode_F::NViewSourClick() {
    if (!hasRows())
        return;
    // The bill of the row, by the number its history list carries.
    const bool outBill = BaseSql.contains(QLatin1String("V_aOutMemo"), Qt::CaseInsensitive);
    // The view named in BaseSql tells which bill kind the history lists. A statement naming
    // neither, or lacking the number field, opens nothing.
    const bool inBill = !outBill && BaseSql.contains(QLatin1String("V_aAuditor"), Qt::CaseInsensitive);
    const QString numberField = outBill ? QStringLiteral("OutBase_No") : QStringLiteral("InWare_No");
    if ((!outBill && !inBill) || Query->fieldIndex(numberField) < 0)
        return;
    const auto& open = outBill ? bindings().openStockOutBill : bindings().openStockInBill;
    if (!open) {
        reportNotInstalled();
        return;
    }
    open(rowText(numberField));
}

void TPopCode_F::Excel1Click() {
    // All rows are read and the count is settled, so the export and its status line cover the
    // whole list.
    readAll();
    // The default pick title is replaced by the first column's caption.
    const QString title =
        windowTitle().contains(QStringLiteral("请选择记录后双击")) && DBGrid_Code->columnCount() > 0
            ? DBGrid_Code->column(0).caption
            : windowTitle();
    totalCount();
    TMVars::ExportDBGridToExcel(TableOfDataGrid(*DBGrid_Code), title + QStringLiteral("列表"), QString(),
                                QString(), StatusPanel0->text() + ' ' + eSum->text());
}

void TPopCode_F::MaintainCode(QChar mode) {
    // Snapshots the first field, the focused row's code and its row before the hook runs. The hook
    // may call RelocateTo to choose another key, or clear reopenWanted_ to leave the list as it
    // is.
    reopenWanted_ = true;
    relocateChosen_ = false;
    relocateField_ = fields_.value(0);
    relocateKey_ = hasRows() ? rowText(relocateField_) : QString();
    relocateHint_ = hasRows() ? currentRecord() : 0;
    if (Maintain)
        Maintain(*this, mode);
    if (!reopenWanted_)
        return;
    // From the top: a focus left far down would have the grid read up to it.
    if (hasRows())
        DBGrid_Code->setFocusedRow(0);
    // The open statement is reused, so a search or variant in force survives the maintenance.
    const QString sql = Query->isOpen() ? Query->sql() : CurrentSql;
    // Entering at the key is tried only for a key the hook chose.
    if (relocateChosen_ && reopenAtKey(sql))
        return;
    reopen(sql);
    // An empty key, when there were no rows as maintenance began, leaves the focus on top.
    if (relocateKey_.isEmpty())
        return;
    // Back on the row it started from by its whole code; on a row the
    // dispatch chose by the beginning of its key.
    if (relocateChosen_)
        relocateByKey(relocateField_, relocateKey_);
    else
        locateExact(relocateField_, relocateKey_);
}

QString TPopCode_F::nextRowText(const QString& field) {
    // The row after the focused one, reading one more page if needed. Returns an empty string past
    // the end of the list.
    const int next = currentRecord() + 1;
    if (next >= Query->recordCount())
        gridRowsAsked(false);
    if (next >= Query->recordCount())
        return {};
    return text::trim(db::displayText(Query->valueAt(next, Query->fieldIndex(field))));
}

void TPopCode_F::RelocateTo(const QString& field, const QString& key) {
    // The hint stays the row MaintainCode remembered, so the key's page is placed where the old
    // row stood.
    relocateChosen_ = true;
    relocateField_ = field;
    relocateKey_ = key;
}

void TPopCode_F::btnAddClick() {
    // Adding also works on an empty list, unlike modify and delete.
    MaintainCode(QLatin1Char('A'));
}

void TPopCode_F::btnModifyClick() {
    if (hasRows())
        MaintainCode(QLatin1Char('E'));
}

void TPopCode_F::btnDelClick() {
    if (hasRows())
        MaintainCode(QLatin1Char('D'));
}

// A character typed on the grid goes on in the search box.
void TPopCode_F::typedOnGrid(const QString& typed) {
    // With the self-defined search on by default, keys go to that box, blanks included. Otherwise
    // a blank typed on the grid is dropped and the rest goes to Edit_Code.
    if (eSelfDef_No->isVisibleTo(this) && cbSelfDef_No->isChecked()) {
        eSelfDef_NoEnter(eSelfDef_No);
        eSelfDef_No->setFocus();
        eSelfDef_No->insert(typed);
        return;
    }
    if (typed == QLatin1String(" "))
        return;
    if (Edit_Code->isVisibleTo(this))
        Edit_Code->setFocus();
    // Edit_Code takes the text even while hidden, and its textChanged still schedules a search.
    Edit_Code->insert(typed);
}

// Returns true to consume the key. Navigation keys are copied to the grid so the list moves while
// the box keeps focus; they are swallowed even with no rows. Enter chooses, and blanks are
// swallowed in Edit_Code and the generic-name box.
bool TPopCode_F::editKeyDown(QLineEdit* box, QKeyEvent* key) {
    if (isNavigationKey(key->key())) {
        if (hasRows()) {
            QKeyEvent copy(key->type(), key->key(), key->modifiers());
            QApplication::sendEvent(DBGrid_Code, &copy);
        }
        return true;
    }
    if (isEnter(key->key())) {
        btnOKClick();
        return true;
    }
    const bool blanksKept = box == eMaterial_Pattern || box == eSelfDef_No || box == eFactory_Code;
    return key->text() == QLatin1String(" ") && !blanksKept;
}

bool TPopCode_F::formKeyDown(QKeyEvent* key) {
    // Keys with Ctrl or Alt are left alone. F12, F10 and F11 act from any control, but only while
    // their button or item is offered.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    if (key->key() == Qt::Key_F12 && btnViewRemain->isVisibleTo(this)) {
        btnViewRemain->click();
        return true;
    }
    if (key->key() == Qt::Key_F10 && NPatternSameHave->isVisible()) {
        NPatternSameHave->trigger();
        return true;
    }
    if (key->key() == Qt::Key_F11 && NPatternNum->isVisible()) {
        NPatternNum->trigger();
        return true;
    }
    return false;
}

// The menu's keys act while the grid has the focus, each while its item is
// offered.
bool TPopCode_F::gridShortcut(QKeyEvent* key) {
    // Compared with the whole key combination, so only the menu's own keys match.
    const QKeySequence pressed(key->keyCombination());
    for (QAction* action : {NRemain_Num, NViewSour, NStoreSum, NViewSum, Excel1}) {
        if (action->isVisible() && action->shortcut() == pressed) {
            action->trigger();
            return true;
        }
    }
    return false;
}

bool TPopCode_F::eventFilter(QObject* watched, QEvent* event) {
    // A paint of the grid's viewport, with a count or place check due, queues startCount after the
    // paint so the rows appear first. startCount's flags keep this to one count per opening.
    if (event->type() == QEvent::Paint && watched == DBGrid_Code->viewport() &&
        (countPending_ || keyPagePlace_ || Query->misplaced())) {
        QTimer::singleShot(0, this, [this] { ui::guarded([this] { startCount(); }); });
        return false;
    }
    if (event->type() == QEvent::FocusIn) {
        // Entering an extra box clears its placeholder and colours its text, every time it is
        // entered.
        if (auto* box = qobject_cast<QLineEdit*>(watched); box && extraBoxes_.contains(box))
            eSelfDef_NoEnter(box);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    bool consumed = false;
    // Keys are handled in order: form keys, then the search boxes, then the grid and the show-all
    // box. A printable character typed there without Ctrl or Alt goes on to a search box.
    ui::guarded([&] {
        if (formKeyDown(key)) {
            consumed = true;
        } else if (auto* box = qobject_cast<QLineEdit*>(watched);
                   box && (box == Edit_Code || extraBoxes_.contains(box))) {
            consumed = editKeyDown(box, key);
        } else if (watched == DBGrid_Code || watched == cbViewAll) {
            if (watched == DBGrid_Code && gridShortcut(key)) {
                consumed = true;
            } else if (isEnter(key->key())) {
                btnOKClick();
                consumed = true;
            } else if (!key->text().isEmpty() && key->text().at(0).isPrint() &&
                       !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                typedOnGrid(key->text());
                consumed = true;
            }
        }
    });
    return consumed;
}

void TPopCode_F::showEvent(QShowEvent* event) {
    ui::Form::showEvent(event);
    // Focus follows the default search: the self-defined number box, else the code box, else the
    // grid for browses.
    if (eSelfDef_No->isVisibleTo(this) && cbSelfDef_No->isChecked())
        eSelfDef_No->setFocus();
    else if (Edit_Code->isVisibleTo(this))
        Edit_Code->setFocus();
    else
        DBGrid_Code->setFocus();
}

// Returns whether a row was chosen; HandBack has filled the result slots by then.
bool RunPopCode(bool codePopup, const PopupRequest& request) {
    // Clears crTable on every return, including the refusal and a failed Prepare.
    struct TableCleared {
        ~TableCleared() { TCodeResult.crTable.clear(); }
    } tableCleared;
    if (request.fieldCount > popupMaxFields) {
        // Nothing is shown: every slot is emptied, so the caller reads a cancel.
        TMVars::ShowInfo(QStringLiteral("PopCode字段个数超过了crFields的上界，请修改crFields上界值！"));
        for (QString& slot : TCodeResult.crFields)
            slot.clear();
        return false;
    }
    TPopCode_F form(codePopup, request);
    // Cleared after the constructor, which reads the browse markers from these slots. If Prepare
    // then fails, the slots stay empty and the caller reads a cancel.
    for (int i = 0; i < request.fieldCount; ++i)
        TCodeResult.crFields[i].clear();
    if (!form.Prepare())
        return false;
    form.showModal();
    form.HandBack();
    return form.OkFlag;
}
