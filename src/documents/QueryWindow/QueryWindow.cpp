/*
 * A query window that lets the user build a WHERE clause one condition at a time, runs it and
 * shows the rows in a grid, with an optional detail grid below. The constructor builds the panel,
 * the list menu and the grids, and then setUpFields. setUpFields opens the base SQL with no rows
 * so that UseFieldsOf can fill the field list and the parallel fields_ and FieldLabelList from the
 * dataset's columns. Picking a field shows one of the value editors. AddCondition turns the panel
 * into fragments in WhereList. SearchSql joins those fragments with the base SQL, the current
 * unit, the rights limits and the form filters, and RunQuery opens the result into QSearch. The
 * grid menu's commands act on whichever grid and query commandGrid and commandQuery return, so
 * added page grids share them.
 */
#include "documents/QueryWindow/QueryWindow.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/grids/DataGridTable.h"
#include "core/grids/GridExcelExport.h"
#include "core/grids/GridFormats.h"
#include "core/grids/GridPrinter.h"
#include "core/grids/QueryGridMenu.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Progress.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/services/ConditionValues.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "documents/QueryWindow/QueryWindowSql.h"
#include "maint/Conditions/ConditionEditors.h"
#include "maint/Conditions/FieldListDelegate.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/DataGridRows.h"
#include "platform/ui/FileDialogPort.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// These two relations are appended after the comparison relations in setUpFields. AddCondition
// checks for them and adds an empty test, which needs no value, instead of a comparison.
const QString queryEmptyRelation = QStringLiteral("等于空");
const QString queryNotEmptyRelation = QStringLiteral("不等于空");

// Each button handler runs inside ui::guarded rather than being connected directly.
void connectClick(QPushButton* button, QObject* context, const std::function<void()>& handler) {
    QObject::connect(button, &QPushButton::clicked, context, [handler] { ui::guarded(handler); });
}

} // namespace

// setUpFields runs last because it fills eField and the grid, which buildPanel and buildGrids
// create, and it also reads the date boxes.
QueryWindow::QueryWindow(const QString& instanceName, const QString& baseSql, const QList<QueryField>& fields,
                         const QueryWindowOptions& options)
    : ChildForm(instanceName), QSearch(TMVars::state().Connection), BaseSql(baseSql), options_(options),
      fields_(fields) {
    resize(860, 560);
    buildPanel();
    buildListMenu();
    buildGrids();
    WhereList.setUnquotedNumbers(options_.unquotedNumbers);
    if (!options_.firstOrLead.isEmpty())
        WhereList.setFirstOrLead(options_.firstOrLead);
    setUpFields();
}

void QueryWindow::buildPanel() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // The fixed height fits three bands: the field row at y 6, the relation row at y 36, and the
    // condition list from y 66 to 118.
    Panel1->setFixedHeight(121);
    const bool stats = options_.statistics;
    // eCode, eString, eInt, eFloat and eDate all sit at x 380, because editors().showFor shows
    // only one of them at a time.
    ui::place(Panel1,
              {
                  {"SMLabel1",
                   ui::make<QLabel>(SMLabel1),
                   stats ? QStringLiteral("我想统计") : QStringLiteral("我想查询"),
                   {8, 10}},
                  {"eField", ui::make<QComboBox>(eField), {}, {64, 6, 130, 22}},
                  {"SMLabel2", ui::make<QLabel>(SMLabel2), QStringLiteral("条件是"), {202, 10}},
                  {"eCondition", ui::make<QComboBox>(eCondition), {}, {244, 6, 84, 22}},
                  {"lValue",
                   ui::make<QLabel>(lValue),
                   stats ? QStringLiteral("统计值") : QStringLiteral("查询值"),
                   {336, 10}},
                  {"eCode", ui::make<TComboSMEdit>(eCode), {}, {380, 6, 110, 22}},
                  {"pCode_Name", ui::make<TSMPanel>(pCode_Name), {}, {492, 6, 110, 22}},
                  {"eString", ui::make<TSMEdit>(eString), {}, {380, 6, 180, 22}},
                  {"eInt", ui::make<TSMEdit>(eInt), {}, {380, 6, 110, 22}},
                  {"eFloat", ui::make<TSMEdit>(eFloat), {}, {380, 6, 110, 22}},
                  {"eDate", ui::make<QDateEdit>(eDate), {}, {380, 6, 110, 22}},
                  {"lTypeHInt", ui::make<QLabel>(lTypeHInt), {}, {608, 10}},
                  {"SMLabel4", ui::make<QLabel>(SMLabel4), QStringLiteral("关  系"), {8, 40}},
                  {"eRelation", ui::make<QComboBox>(eRelation), {}, {64, 36, 84, 22}},
                  {"cbDate", ui::make<QCheckBox>(cbDate), options_.dateCaption, {160, 38}},
                  {"eBeginDate", ui::make<QDateEdit>(eBeginDate), {}, {262, 36, 100, 22}},
                  {"lEndDate", ui::make<QLabel>(lEndDate), QStringLiteral("到"), {366, 40}},
                  {"eEndDate", ui::make<QDateEdit>(eEndDate), {}, {384, 36, 100, 22}},
                  {"bAppend",
                   ui::make<QPushButton>(bAppend),
                   stats ? QStringLiteral("统计&Q") : QStringLiteral("查询&Q"),
                   {494, 34, 80, 26}},
                  {"bBack", ui::make<QPushButton>(bBack), QStringLiteral("撤销条件&Z"), {662, 34, 96, 26}},
                  {"btnExit", ui::make<QPushButton>(btnExit), QStringLiteral("返回&X"), {762, 34, 80, 26}},
                  {"eSql", ui::make<QListWidget>(eSql), {}, {8, 66, 834, 52}},
              });
    // This button adds a condition without running the query, so several conditions can be stacked
    // before pressing bAppend.
    if (options_.addConditionButton) {
        ui::place(Panel1, {{"btnAddCondi",
                            ui::make<QPushButton>(btnAddCondi),
                            QStringLiteral("增加条件"),
                            {578, 34, 80, 26}}});
        connectClick(btnAddCondi, this, [this] { btnAddCondiClick(); });
    }
    // eCar_No stays null unless this option is set, which is why AddCondition tests the pointer
    // before using it.
    if (options_.carNumberBox) {
        ui::place(Panel1, {{"eCar_No", ui::make<TSMEdit>(eCar_No), {}, {680, 6, 110, 22}}});
        eCar_No->setPlaceholderText(QStringLiteral("车牌号"));
    }
    // The date range is offered only when a date column is named and the window is not a
    // statistics window. AddCondition skips a hidden range even when the saved setting has ticked
    // it.
    const bool dated = !options_.dateColumn.isEmpty() && !stats;
    for (QWidget* part : {static_cast<QWidget*>(cbDate), static_cast<QWidget*>(eBeginDate),
                          static_cast<QWidget*>(lEndDate), static_cast<QWidget*>(eEndDate)})
        part->setVisible(dated);

    eField->setItemDelegate(new FieldListDelegate(eField));
    // The relation box stays disabled until eFieldClick has chosen a field.
    eCondition->addItems({"包含", " =", " >", " <", " >=", " <=", "不等于", "左包含", "右包含"});
    eCondition->setEnabled(false);
    // The joining word chosen here is passed with each comparison to WhereList.addComparison.
    eRelation->addItems({"并且", " 或 "});
    eCode->setReadOnly(true);
    eCode->OnBtnClick = [this] { eCodeBtnClick(); };
    for (TCustomSMEdit* edit : {static_cast<TCustomSMEdit*>(eCode), static_cast<TCustomSMEdit*>(eString),
                                static_cast<TCustomSMEdit*>(eInt), static_cast<TCustomSMEdit*>(eFloat)})
        edit->CharCase = ecUpperCase;
    // With at most nine digits, every entry is below 999,999,999.
    eInt->MaxLength = 9;
    TMVars::SetNumberKeys(eInt, true);
    if (!options_.unquotedNumbers)
        eFloat->MaxLength = 10;
    for (QDateEdit* edit : {eDate, eBeginDate, eEndDate}) {
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        edit->setCalendarPopup(true);
    }
    // Only eCode stays visible before a field is chosen; eFieldClick swaps editors through
    // editors().showFor.
    for (QWidget* editor :
         {static_cast<QWidget*>(pCode_Name), static_cast<QWidget*>(eString), static_cast<QWidget*>(eInt),
          static_cast<QWidget*>(eFloat), static_cast<QWidget*>(eDate)})
        editor->hide();
    // bBack stays disabled until showLines finds lines in WhereList.
    bBack->setEnabled(false);
    bAppend->setAutoDefault(true);
    // These widgets send their key presses through eventFilter, so Enter moves along the panel
    // instead of activating the default button.
    for (QObject* watched :
         {static_cast<QObject*>(eField), static_cast<QObject*>(eCondition), static_cast<QObject*>(eRelation),
          static_cast<QObject*>(eCode), static_cast<QObject*>(eString), static_cast<QObject*>(eInt)})
        watched->installEventFilter(this);

    // activated fires only on the user's choice, not on the programmatic setCurrentIndex calls in
    // eFieldClick.
    connect(eField, &QComboBox::activated, this, [this] { ui::guarded([this] { eFieldClick(); }); });
    connectClick(bAppend, this, [this] { bAppendClick(); });
    connectClick(bBack, this, [this] { bBackClick(); });
    connectClick(btnExit, this, [this] { btnExitClick(); });
    // A changed date means the range is wanted.
    for (QDateEdit* edit : {eBeginDate, eEndDate})
        connect(edit, &QDateEdit::dateChanged, cbDate, [this] { cbDate->setChecked(true); });
}

void QueryWindow::buildListMenu() {
    pmListBox = new QMenu(eSql);
    pmListBox->setObjectName(QStringLiteral("pmListBox"));
    QAction* one = pmListBox->addAction(QStringLiteral("删除所选条件"));
    one->setObjectName(QStringLiteral("NDOne"));
    QAction* all = pmListBox->addAction(QStringLiteral("清空所有条件"));
    all->setObjectName(QStringLiteral("NCAll"));
    connect(one, &QAction::triggered, this, [this] { ui::guarded([this] { NDOneClick(); }); });
    connect(all, &QAction::triggered, this, [this] { ui::guarded([this] { NCAllClick(); }); });
    eSql->setContextMenuPolicy(Qt::CustomContextMenu);
    // The actions are enabled or disabled just before the menu is shown, so they match the current
    // condition list.
    connect(eSql, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        pmListBoxPopup();
        pmListBox->popup(eSql->viewport()->mapToGlobal(at));
    });
    eSql->setToolTip(QStringLiteral("点击右键可弹出菜单"));
}

void QueryWindow::buildGrids() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(Panel1);
    dxDBGrid1 = new grid::DataGrid(this);
    dxDBGrid1->setObjectName(QStringLiteral("dxDBGrid1"));
    // With the detail grid present, the stretch factors give the main grid two thirds of the
    // height below the panel and the detail grid one third.
    column->addWidget(dxDBGrid1, 2);
    if (options_.masterDetail) {
        dxDBGrid2 = new grid::DataGrid(this);
        dxDBGrid2->setObjectName(QStringLiteral("dxDBGrid2"));
        column->addWidget(dxDBGrid2, 1);
    }
    // The commands call back into the window each time, so after narrowing, export or print they
    // act on the grid that is active at that moment.
    TMVars::QueryGridCommands commands;
    commands.showAllRecords = [this] { showAllRecords(); };
    commands.activeGrid = [this] { return &commandGrid(); };
    commands.activeQuery = [this] { return &commandQuery(); };
    commands.exportToExcel = [this] { N_EXCELClick(); };
    commands.print = [this] { NPrintClick(); };
    // Narrowing the master rows reloads the detail rows so the two grids stay in step.
    if (options_.masterDetail)
        commands.afterNarrowing = [this] { ShowBillRows(); };
    pmdxGrid = TMVars::AddQueryGridMenu(*dxDBGrid1, QSearch, commands);
    // The menu must contain actions with these three object names, because the result of findChild
    // is used without a check.
    if (options_.masterDetail) {
        for (const char* name : {"NHideAnField", "NFixAnCol", "NViewFixCol"})
            pmdxGrid->findChild<QAction*>(QString::fromLatin1(name))->setVisible(false);
    }
    for (grid::DataGrid* g : {dxDBGrid1, dxDBGrid2}) {
        if (g)
            g->setToolTip(QStringLiteral("点击右键可弹出菜单"));
    }
}

// Page grids get the same menu object, so its commands reach them through commandGrid.
void QueryWindow::AddPageGrid(grid::DataGrid& grid) {
    TMVars::AttachQueryGridMenu(*pmdxGrid, grid);
    grid.setToolTip(QStringLiteral("点击右键可弹出菜单"));
}

void QueryWindow::setUpFields() {
    // Appending " and 1=0 " returns the columns but no rows, so the field list is built without
    // running the real query. BaseSql must therefore end inside a WHERE clause.
    TMVars::OpenQuery(QSearch, BaseSql + QStringLiteral(" and 1=0 ") + options_.designTail);
    UseFieldsOf(QSearch, fields_);
    dxDBGrid1->setDataset(&QSearch);
    // Hiding runs after setDataset so that the grid columns exist for SetFieldVisibility to find.
    for (const QueryField& field : std::as_const(fields_)) {
        if (!field.visible)
            SetFieldVisibility(field.name, false);
    }
    eDate->setDate(TMVars::state().LoginDate);
    // Comparison relations come first and the empty tests last, 11 entries in all, and
    // setMaxVisibleItems shows them all without scrolling.
    eCondition->addItems({queryEmptyRelation, queryNotEmptyRelation});
    eCondition->setMaxVisibleItems(eCondition->count());
    const QDate today = TMVars::state().LoginDate;
    // If QryDateToday is not "Y", a login on the 15th starts the range on the 1st of the same
    // month.
    eBeginDate->setDate(TSysPara.QryDateToday == QLatin1String("Y") ? today
                                                                    : QDate(today.year(), today.month(), 1));
    eEndDate->setDate(today);
    // After the dates, whose change would tick it.
    cbDate->setChecked(TSysPara.CheckedQryDate == QLatin1String("Y"));
    TMVars::SetGridSummaryFormats(*dxDBGrid1);
}

// fields_ and FieldLabelList are rebuilt in dataset column order, so index i in either names
// column i. eField, by contrast, starts with a blank item and skips hidden fields, so its indices
// do not line up with theirs.
void QueryWindow::UseFieldsOf(db::Dataset& query, const QList<QueryField>& fields) {
    eField->clear();
    eField->addItem(QString());
    FieldLabelList.clear();
    QList<QueryField> designed;
    for (int i = 0; i < query.fieldCount(); ++i) {
        const db::Field& field = query.field(i);
        // A column of the view the window does not design (a code id, a
        // running total) is neither offered nor shown under its raw name.
        QueryField entry{field.name, field.name, 0, false};
        // The name match ignores case, and when the list repeats a name the last entry wins.
        for (const QueryField& own : fields) {
            if (own.name.compare(field.name, Qt::CaseInsensitive) == 0)
                entry = own;
        }
        // Visible number columns get tag 3. Double columns also get a display format: the amount
        // format when the caption names money, otherwise the quantity format.
        if (grid::isNumberType(field.type.id()) && entry.visible) {
            entry.tag = 3;
            if (field.type.id() == QMetaType::Double)
                query.setDisplayFormat(i, TMVars::IsMoneyCaption(entry.label)
                                              ? TMVars::state().AmountFormat
                                              : TMVars::state().QuantityFormat);
        }
        query.setDisplayLabel(field.name, entry.label);
        FieldLabelList << entry.label;
        if (entry.visible)
            eField->addItem(entry.label);
        designed << entry;
    }
    fields_ = designed;
    // For example, 12 items give 13 visible rows; the number of visible rows is capped at 30.
    eField->setMaxVisibleItems(std::min(eField->count() + 1, 30));
}

// The test item > 0 is used because item 0 is the blank entry. A field that is shown again is
// appended at the end of eField rather than put back in its old place.
void QueryWindow::SetFieldVisibility(const QString& fieldName, bool visible) {
    for (QueryField& field : fields_) {
        if (field.name.compare(fieldName, Qt::CaseInsensitive) != 0)
            continue;
        field.visible = visible;
        const int item = eField->findText(field.label);
        if (!visible && item > 0)
            eField->removeItem(item);
        else if (visible && item < 0)
            eField->addItem(field.label);
    }
    const int column = dxDBGrid1->columnOfField(fieldName);
    if (column >= 0) {
        grid::DataGridColumn& shown = dxDBGrid1->column(column);
        shown.visible = visible;
        // A hidden column keeps SystemHiddenMinWidth as its minimum width, and a shown one goes
        // back to 0.
        shown.minWidth = visible ? 0 : grid::SystemHiddenMinWidth;
        dxDBGrid1->columnsChanged();
    }
}

// The comparison is exact and case-sensitive. This works because CondFieldName is always copied
// from fields_.
const QueryField* QueryWindow::chosenField() const {
    for (const QueryField& field : fields_) {
        if (field.name == CondFieldName)
            return &field;
    }
    return nullptr;
}

// The label is mapped back through FieldLabelList, which lines up with fields_. When two labels
// are the same, the first one is used. The blank entry or an unknown label clears the choice, and
// in that case no editor is shown.
void QueryWindow::eFieldClick() {
    if (eField->currentIndex() < 0)
        return;
    editors().clear();
    // Each new field starts the joining word over at "并且".
    eRelation->setCurrentIndex(0);
    const int index = int(FieldLabelList.indexOf(eField->currentText()));
    if (index < 0 || eField->currentText().isEmpty()) {
        eField->setCurrentIndex(0);
        lTypeHInt->clear();
        CondFieldName.clear();
        return;
    }
    const QueryField& field = fields_[index];
    CondFieldName = field.name;
    chosenLabel_ = field.label;
    // The condition type drives three things: the default relation, which editor is shown, and the
    // hint text.
    const ConditionType type = conditionTypeOfTag(field.tag, false);
    eCondition->setEnabled(true);
    eCondition->setCurrentText(defaultRelationOf(type));
    TMVars::ActivateControl(eCondition, true, true);
    editors().showFor(type);
    lTypeHInt->setText(conditionTypeHint(type));
}

// A new group is built on each call around the same six editors, so it holds no state of its own.
ConditionEditors QueryWindow::editors() const {
    return {eCode, pCode_Name, eDate, eString, eInt, eFloat};
}

// The picker puts the code in crFields[0] and the name in crFields[1]. Clearing them first means a
// cancelled pick leaves both edits unchanged.
void QueryWindow::eCodeBtnClick() {
    TCodeResult.crFields[0].clear();
    TCodeResult.crFields[1].clear();
    TDBVar::PickValueForField(CondFieldName, eCode->text());
    if (TCodeResult.crFields[0].isEmpty())
        return;
    eCode->setText(TCodeResult.crFields[0]);
    pCode_Name->setText(TCodeResult.crFields[1]);
    bAppend->setFocus();
}

// A ticked, visible date range is added on each call before the field condition, even when no
// field has been chosen.
void QueryWindow::AddCondition() {
    if (cbDate->isChecked() && !cbDate->isHidden())
        WhereList.addDateRange(options_.dateColumn, cbDate->text(), eBeginDate->date(), eEndDate->date(),
                               false);
    const QueryField* field = chosenField();
    if (field && !eField->currentText().isEmpty() && !eCondition->currentText().isEmpty()) {
        const QString relation = eCondition->currentText();
        const ConditionField condition{field->name, chosenLabel_, conditionTypeOfTag(field->tag, false)};
        // Empty tests return early, so no car number is added with them.
        if (relation == queryEmptyRelation || relation == queryNotEmptyRelation) {
            WhereList.addEmptyTest(condition, relation == queryEmptyRelation, TSQLLang.TrimFunc);
            showLines();
            return;
        }
        QString value;
        QWidget* editor = editors().shown();
        // For code fields the value compared is the name shown in pCode_Name, not the code in
        // eCode.
        if (editor == eCode) {
            value = pCode_Name->Text();
        } else if (editor == eDate) {
            value = eDate->date().toString(QStringLiteral("yyyy-MM-dd"));
        } else if (editor == eString) {
            value = eString->text();
        } else if (editor == eInt || editor == eFloat) {
            auto* edit = static_cast<TSMEdit*>(editor);
            // A blank number becomes 0, so a blank eInt with " >" adds a "> 0" comparison.
            if (edit->text().trimmed().isEmpty())
                edit->setText(QStringLiteral("0"));
            // A bare number must be a number: anything else is warned about
            // and compared as 0.
            if (options_.unquotedNumbers)
                edit->setText(TMVars::NormalizeNumberText(edit->text()));
            value = edit->text().trimmed();
        }
        // When no editor is shown, no comparison is added, but the list is still redrawn.
        if (editor) {
            WhereList.addComparison(condition, relation, value, eRelation->currentText());
            // The car number is added only together with a value comparison.
            if (eCar_No && !eCar_No->isHidden() && !eCar_No->text().trimmed().isEmpty())
                WhereList.addCarNumber(eCar_No->text().trimmed());
        }
    }
    showLines();
    // Focus goes to the joining word so that the next condition starts with it.
    if (eSql->count() > 0)
        TMVars::ActivateControl(eRelation, true, true);
}

// Only this method enables bBack. bBackClick and NCAllClick are the only places that disable it.
void QueryWindow::showLines() {
    eSql->clear();
    eSql->addItems(WhereList.texts());
    if (!WhereList.isEmpty())
        bBack->setEnabled(true);
}

// The labels from fields_ are set again after every open, so the grid shows the designed captions
// rather than the raw column names.
void QueryWindow::openMain(const QString& sql) {
    TMVars::OpenQuery(QSearch, sql);
    for (const QueryField& field : std::as_const(fields_))
        QSearch.setDisplayLabel(field.name, field.label);
    dxDBGrid1->refresh();
    UpdateCommands();
}

// The main query goes through openMain so that it gets its labels and a refresh. Other queries,
// such as those of page grids, are opened directly on their own grid.
void QueryWindow::showAllRecords() {
    db::Dataset& query = commandQuery();
    if (&query == &QSearch) {
        openMain(ShowAllSql());
        return;
    }
    TMVars::OpenQuery(query, ShowAllSql());
    commandGrid().refresh();
    UpdateCommands();
}

void QueryWindow::RunQuery() {
    TDBVar::ProgressRun progress;
    // The progress bar is advanced by 2 for each condition fragment before the query opens.
    for (qsizetype i = 0; i < WhereList.fragments().size(); ++i)
        TDBVar::StepProgress(2);
    openMain(SearchSql());
    if (options_.masterDetail)
        ShowBillRows();
}

QString QueryWindow::ExportTitle() const {
    return TMVars::state().CurrentFunctionCaption;
}

// With allUnits set, the current unit's id is not passed, so rows of every unit can match.
QString QueryWindow::SearchSql() const {
    return options_.allUnits
               ? BuildAllUnitsQueryWindowSql(BaseSql, WhereList.fragments(), RightsLimits(), FormFilters())
               : BuildQueryWindowSql(BaseSql, TDBVar::state().CurComUnit_ID, WhereList.fragments(),
                                     RightsLimits(), FormFilters());
}

QString QueryWindow::ShowAllSql() const {
    return BuildShowAllSql(BaseSql, RightsLimits());
}

// bAppend both adds the panel's condition and runs the query, whereas btnAddCondi only adds it.
void QueryWindow::bAppendClick() {
    AddCondition();
    RunQuery();
}

void QueryWindow::btnAddCondiClick() {
    AddCondition();
}

void QueryWindow::bBackClick() {
    // The check also covers the Alt+Z mnemonic, which can reach this handler while the button is
    // disabled.
    if (!bBack->isEnabled())
        return;
    WhereList.undo();
    showLines();
    if (WhereList.isEmpty())
        bBack->setEnabled(false);
}

// The selected row is removed and the list redrawn; bBack is not changed here.
void QueryWindow::NDOneClick() {
    WhereList.remove(eSql->currentRow());
    eSql->clear();
    eSql->addItems(WhereList.texts());
}

void QueryWindow::NCAllClick() {
    WhereList.clear();
    eSql->clear();
    bBack->setEnabled(false);
}

// Both actions are enabled only when the list has at least one condition.
void QueryWindow::pmListBoxPopup() {
    for (QAction* action : pmListBox->actions())
        action->setEnabled(eSql->count() > 0);
}

void QueryWindow::btnExitClick() {
    close();
}

void QueryWindow::N_EXCELClick() {
    ExportGridAsked(commandGrid(), ExportTitle());
}

// The file name defaults to the title. An empty answer from the dialog means nothing is written.
void QueryWindow::ExportGridAsked(grid::DataGrid& grid, const QString& title, const QString& fileName) {
    ui::SaveFileRequest request;
    request.folder = TrSetup.UserFolder;
    request.fileName = fileName.isEmpty() ? title : fileName;
    request.filter = QStringLiteral("Excel文件(*.xlsx)");
    request.defaultSuffix = QStringLiteral("xlsx");
    const QString file = ui::fileDialogs().saveFileName(request);
    if (!file.isEmpty())
        TMVars::ExportGridToExcel(TableOfDataGrid(grid), file, title, QString(), QString(),
                                  QStringLiteral("    表格结束"));
}

// The printout is the workbook's grid: the workbook is written first, and
// nothing is printed when it was refused.
void QueryWindow::NPrintClick() {
    GridPrintout printout;
    printout.title = ExportTitle();
    printout.table = TableOfDataGrid(commandGrid());
    printout.tailText = QStringLiteral("   表格结束");
    TMVars::PrintQueryGrid(printout);
}

// Returns true when Enter was consumed. On eCode or eInt with no text, Enter is still consumed but
// focus stays where it is, so a value has to be entered first.
bool QueryWindow::enterKey(QObject* watched, int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    if (watched == eField) {
        TMVars::FocusNextControl(eField);
    } else if (watched == eCondition) {
        if (QWidget* editor = editors().shown())
            TMVars::ActivateControl(editor, true, true);
    } else if (watched == eRelation) {
        TMVars::ActivateControl(eField, true, true);
    } else if (watched == eString) {
        bAppend->setFocus();
    } else if (watched == eCode) {
        if (!eCode->text().isEmpty())
            bAppend->setFocus();
    } else if (watched == eInt) {
        if (!eInt->text().isEmpty())
            bAppend->setFocus();
    } else {
        return false;
    }
    return true;
}

// The keyboard path of the panel: Enter walks it, and the field list takes no
// typing.
bool QueryWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return ChildForm::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (enterKey(watched, key->key()))
        return true;
    // Printable keys are swallowed on eField, so typing cannot jump the field list to another
    // entry.
    if (watched == eField && !key->text().isEmpty() && key->text()[0].isPrint())
        return true;
    return ChildForm::eventFilter(watched, event);
}
