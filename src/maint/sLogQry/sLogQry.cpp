/*
 * A query window over a log table, sLog by default and skLog for the subclass, where the user
 * builds conditions one at a time and runs them. The constructor builds the condition panel and
 * the popups of the grid and the condition list. It then opens the query with " and 1=0", so the
 * grid gets its columns and labels but no rows. Choosing a field shows the matching value editor.
 * The query button adds the date range and the condition on screen to conditions_, then runs the
 * base select with those conditions appended. Undo and the list's popup take conditions away, and
 * Enter moves the focus through the panel.
 */
#include "maint/sLogQry/sLogQry.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMPanel.h"
#include "core/grids/DataGridTable.h"
#include "core/grids/GridExcelExport.h"
#include "core/grids/GridFormats.h"
#include "core/grids/GridPrinter.h"
#include "core/grids/QueryGridMenu.h"
#include "core/ports/Progress.h"
#include "core/records/CodeResult.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/services/ConditionValues.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/text/KeyFilters.h"
#include "maint/Conditions/ConditionEditors.h"
#include "maint/Conditions/FieldListDelegate.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/FileDialogPort.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// These are the two relations that take no value. AddCondition compares the chosen text with these
// strings to build an empty test instead of a comparison, so they must match eCondition's items
// exactly.
const char* const logEmptyRelation = "等于空";
const char* const logNotEmptyRelation = "不等于空";

// The four columns both logs have, with their labels and how they are asked.
QList<ConditionField> logConditionFields() {
    return {{"LogID", QStringLiteral("序号"), ConditionType::Number},
            {"Opr_Date", QStringLiteral("操作日期"), ConditionType::Date},
            {"Operator_Name", QStringLiteral("操作员名称"), ConditionType::Code},
            {"Opr_Text", QStringLiteral("内容"), ConditionType::Text}};
}

// With QryDateToday set to "Y", the range starts on the login date; otherwise it starts on the
// first day of the login date's month, so a login on day 17 gives day 1.
QDate logRangeStart() {
    const QDate working = TMVars::state().LoginDate;
    if (TSysPara.QryDateToday == QLatin1String("Y"))
        return working;
    return QDate(working.year(), working.month(), 1);
}

} // namespace

// fields_ is filled in the initializer list because buildConditionPanel, called next, lists the
// fields in eField.
TsLogQry_F::TsLogQry_F(const QString& instanceName, const QString& table)
    : ChildForm(instanceName), QSearch(TMVars::state().Connection), table_(table),
      fields_(logConditionFields()) {
    resize(780, 540);
    buildConditionPanel();
    buildGridPopup();
    buildListPopup();

    cbDate->setChecked(TSysPara.CheckedQryDate == QLatin1String("Y"));
    // The dates are set before the dateChanged connections below, so these initial values leave
    // cbDate as the setting put it.
    eBeginDate->setDate(logRangeStart());
    eEndDate->setDate(TMVars::state().LoginDate);
    eDate->setDate(TMVars::state().LoginDate);
    // A changed date means the range is wanted.
    for (QDateEdit* edit : {eBeginDate, eEndDate})
        connect(edit, &QDateEdit::dateChanged, cbDate, [this] { cbDate->setChecked(true); });

    // The clause 1=0 returns no rows but still gives the dataset the table's columns, so the
    // display labels can be set and the grid attached before the first real query.
    TMVars::OpenQuery(QSearch, baseSql() + QStringLiteral(" and 1=0 "));
    for (const ConditionField& field : std::as_const(fields_))
        QSearch.setDisplayLabel(field.name, field.label);
    dxDBGrid1->setDataset(&QSearch);
    dxDBGrid1->setGroupPanelVisible(true);
    dxDBGrid1->setFooterVisible(true);
    TMVars::SetGridSummaryFormats(*dxDBGrid1);
    dxDBGrid1->setToolTip(QStringLiteral("点击右键可弹出菜单"));
    eSql->setToolTip(QStringLiteral("点击右键可弹出菜单"));
}

// The "where 1=1" lets any clause be appended with " and", as the constructor does with 1=0.
QString TsLogQry_F::baseSql() const {
    return QStringLiteral("select * from ") + table_ + QStringLiteral(" where 1=1");
}

// eCode, eDate, eString, eInt and eFloat all sit at the same place, 380 by 6, and editors() shows
// only the one that matches the chosen field's type.
void TsLogQry_F::buildConditionPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFixedHeight(124);
    QLabel* fieldLabel;
    QLabel* conditionLabel;
    QLabel* valueLabel;
    QLabel* relationLabel;
    QLabel* toLabel;
    ui::place(panel,
              {
                  {"lField", ui::make<QLabel>(fieldLabel), QStringLiteral("我想查询"), {8, 10}},
                  {"eField", ui::make<QComboBox>(eField), {}, {64, 6, 130, 22}},
                  {"lCondition", ui::make<QLabel>(conditionLabel), QStringLiteral("条件是"), {202, 10}},
                  {"eCondition", ui::make<QComboBox>(eCondition), {}, {244, 6, 84, 22}},
                  {"lValue", ui::make<QLabel>(valueLabel), QStringLiteral("查询值"), {336, 10}},
                  {"eCode", ui::make<TComboSMEdit>(eCode), {}, {380, 6, 110, 22}},
                  {"pCode_Name", ui::make<TSMPanel>(pCode_Name), {}, {492, 6, 110, 22}},
                  {"eDate", ui::make<QDateEdit>(eDate), {}, {380, 6, 110, 22}},
                  {"eString", ui::make<QLineEdit>(eString), {}, {380, 6, 180, 22}},
                  {"eInt", ui::make<QLineEdit>(eInt), {}, {380, 6, 110, 22}},
                  {"eFloat", ui::make<QLineEdit>(eFloat), {}, {380, 6, 110, 22}},
                  {"lTypeHInt", ui::make<QLabel>(lTypeHInt), {}, {608, 10}},
                  {"lRelation", ui::make<QLabel>(relationLabel), QStringLiteral("关  系"), {8, 40}},
                  {"eRelation", ui::make<QComboBox>(eRelation), {}, {64, 36, 84, 22}},
                  {"cbDate", ui::make<QCheckBox>(cbDate), QStringLiteral("操作日期 从"), {160, 38}},
                  {"eBeginDate", ui::make<QDateEdit>(eBeginDate), {}, {262, 36, 100, 22}},
                  {"lTo", ui::make<QLabel>(toLabel), QStringLiteral("到"), {366, 40}},
                  {"eEndDate", ui::make<QDateEdit>(eEndDate), {}, {384, 36, 100, 22}},
                  {"bBack", ui::make<QPushButton>(bBack), QStringLiteral("撤销条件&Z"), {494, 34, 96, 26}},
                  {"bAppend", ui::make<QPushButton>(bAppend), QStringLiteral("查询&Q"), {594, 34, 80, 26}},
                  {"btnExit", ui::make<QPushButton>(btnExit), QStringLiteral("返回&X"), {678, 34, 80, 26}},
                  {"eSql", ui::make<QListWidget>(eSql), {}, {8, 66, 750, 54}},
              });
    for (QDateEdit* edit : {eDate, eBeginDate, eEndDate}) {
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        edit->setCalendarPopup(true);
    }
    eField->setItemDelegate(new FieldListDelegate(eField));
    // The empty first item means no field is chosen; eFieldClick returns to it whenever the text
    // matches no field.
    eField->addItem(QString());
    for (const ConditionField& field : std::as_const(fields_))
        eField->addItem(field.label);
    // With the four log fields this gives 6 visible items: the empty item, the four fields and one
    // spare, capped at 30.
    eField->setMaxVisibleItems(std::min(int(fields_.size()) + 2, 30));
    // The relation texts, spaces included, go to addComparison as they are chosen. setCurrentText
    // in eFieldClick selects an item only when defaultRelationOf returns one of these exact texts.
    eCondition->addItems({"包含", " =", " >", " <", " >=", " <=", "不等于", "左包含", "右包含",
                          logEmptyRelation, logNotEmptyRelation});
    eCondition->setMaxVisibleItems(eCondition->count());
    eRelation->addItems({"并且", " 或 "});
    // The operator code is filled only through the pick list behind eCode's button, and holds at
    // most 5 characters.
    eCode->setReadOnly(true);
    eCode->setMaxLength(5);
    eCode->OnBtnClick = [this] { pickOperator(); };
    // eInt takes up to 9 characters, and eventFilter also drops keys that RejectSignedNumberKey
    // turns down.
    eInt->setMaxLength(9);
    eFloat->setMaxLength(10);
    // The code edit holds the value's place until a field is chosen, as in
    // every query window.
    for (QWidget* editor :
         {static_cast<QWidget*>(pCode_Name), static_cast<QWidget*>(eDate), static_cast<QWidget*>(eString),
          static_cast<QWidget*>(eInt), static_cast<QWidget*>(eFloat)})
        editor->hide();
    bBack->setEnabled(false);
    // The filter serves both the Enter walk and eInt's key check in eventFilter.
    for (QObject* watched :
         {static_cast<QObject*>(eField), static_cast<QObject*>(eCondition), static_cast<QObject*>(eRelation),
          static_cast<QObject*>(eString), static_cast<QObject*>(eInt), static_cast<QObject*>(eCode)})
        watched->installEventFilter(this);

    connect(eField, &QComboBox::activated, this, [this] { ui::guarded([this] { eFieldClick(); }); });
    connect(bAppend, &QPushButton::clicked, this, [this] { ui::guarded([this] { bAppendClick(); }); });
    connect(bBack, &QPushButton::clicked, this, [this] { ui::guarded([this] { bBackClick(); }); });
    connect(btnExit, &QPushButton::clicked, this, &QWidget::close);

    // The grid sits under the fixed-height panel in a single column and takes all the remaining
    // height.
    auto* grid = new grid::DataGrid(this);
    grid->setObjectName(QStringLiteral("dxDBGrid1"));
    dxDBGrid1 = grid;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(panel);
    column->addWidget(grid, 1);
}

// "Show all" opens baseSql without the conditions but leaves conditions_ untouched, so the next
// query still uses them. Export and print go to this window's own handlers.
void TsLogQry_F::buildGridPopup() {
    TMVars::QueryGridCommands commands;
    commands.showAllRecords = [this] {
        TMVars::OpenQuery(QSearch, baseSql());
        dxDBGrid1->refresh();
    };
    commands.exportToExcel = [this] { exportToExcel(); };
    commands.print = [this] { printGrid(); };
    pmdxGrid = TMVars::AddQueryGridMenu(*dxDBGrid1, QSearch, commands);
}

// The list's popup removes the selected condition or all of them. The showConditionLines call at
// the end disables both commands, and bBack, while the list is empty.
void TsLogQry_F::buildListPopup() {
    eSql->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* removeOne = new QAction(QStringLiteral("删除所选条件"), eSql);
    auto* removeAll = new QAction(QStringLiteral("清空所有条件"), eSql);
    connect(removeOne, &QAction::triggered, this, [this] {
        conditions_.remove(eSql->currentRow());
        showConditionLines();
    });
    connect(removeAll, &QAction::triggered, this, [this] {
        conditions_.clear();
        showConditionLines();
    });
    eSql->addActions({removeOne, removeAll});
    listCommands_ = {removeOne, removeAll};
    showConditionLines();
}

// Rebuilds the list from conditions_ after every change, and enables bBack and both popup commands
// only while at least one condition exists.
void TsLogQry_F::showConditionLines() {
    eSql->clear();
    eSql->addItems(conditions_.texts());
    const bool any = !conditions_.isEmpty();
    bBack->setEnabled(any);
    for (QAction* action : std::as_const(listCommands_))
        action->setEnabled(any);
}

// Finds the field by the label shown. The empty item, or any text that matches no label, sets
// chosenField_ to -1, returns to the empty item and clears the hint. Otherwise it shows the
// field's default relation, its editor and its type hint, and moves the focus to the relation. The
// editors are cleared and the joining relation is reset to its first item in either case.
void TsLogQry_F::eFieldClick() {
    editors().clear();
    eRelation->setCurrentIndex(0);
    chosenField_ = -1;
    for (qsizetype i = 0; i < fields_.size() && chosenField_ < 0; ++i) {
        if (fields_[i].label == eField->currentText())
            chosenField_ = int(i);
    }
    if (chosenField_ < 0) {
        eField->setCurrentIndex(0);
        lTypeHInt->clear();
        return;
    }
    const ConditionType type = fields_[chosenField_].type;
    eCondition->setCurrentText(defaultRelationOf(type));
    eCondition->setFocus();
    editors().showFor(type);
    lTypeHInt->setText(conditionTypeHint(type));
}

ConditionEditors TsLogQry_F::editors() const {
    return {eCode, pCode_Name, eDate, eString, eInt, eFloat};
}

// The operator list fills the code and the name; the name is what the log
// holds.
void TsLogQry_F::pickOperator() {
    // Both result fields are emptied first, so an empty code afterwards means no pick was made,
    // and the edits keep their values.
    TCodeResult.crFields[0].clear();
    TCodeResult.crFields[1].clear();
    TDBVar::PickValueForField(QStringLiteral("Operator_Name"), eCode->text());
    if (TCodeResult.crFields[0].isEmpty())
        return;
    eCode->setText(TCodeResult.crFields[0]);
    pCode_Name->setText(TCodeResult.crFields[1]);
    bAppend->setFocus();
}

// Called only with chosenField_ set, which AddCondition checks first. Code yields the operator's
// name from the panel, not the code, because the log holds names. Text falls through to eString
// after the switch.
QString TsLogQry_F::conditionValue() const {
    switch (fields_[chosenField_].type) {
    case ConditionType::Code:
        return pCode_Name->Text();
    case ConditionType::Date:
        return eDate->date().toString(QStringLiteral("yyyy-MM-dd"));
    case ConditionType::Number:
        return eInt->text().trimmed();
    case ConditionType::Real:
        return eFloat->text().trimmed();
    case ConditionType::Text:
        break;
    }
    return eString->text();
}

// The date range is added first, whenever cbDate is ticked. The field condition is added only when
// a field is chosen and a relation is shown.
void TsLogQry_F::AddCondition() {
    if (cbDate->isChecked())
        conditions_.addDateRange(QStringLiteral("Opr_Date"), QStringLiteral("操作日期 从"),
                                 eBeginDate->date(), eEndDate->date(), true);
    if (chosenField_ >= 0 && !eCondition->currentText().isEmpty()) {
        const ConditionField& field = fields_[chosenField_];
        const QString relation = eCondition->currentText();
        // The two no-value relations become a test for empty or not empty, which gets the
        // database's trim function. Every other relation compares against the editor's value,
        // joined to the list by eRelation's choice.
        if (relation == QLatin1String(logEmptyRelation) || relation == QLatin1String(logNotEmptyRelation))
            conditions_.addEmptyTest(field, relation == QLatin1String(logEmptyRelation), TSQLLang.TrimFunc);
        else
            conditions_.addComparison(field, relation, conditionValue(), eRelation->currentText());
    }
    showConditionLines();
    // Focus goes to the relation box, from which Enter leads on to the field box for the next
    // condition.
    if (!conditions_.isEmpty())
        eRelation->setFocus();
}

// The progress stays up while the query opens; the statement is the base select with every listed
// condition appended.
void TsLogQry_F::RunQuery() {
    TDBVar::ProgressRun progress;
    TDBVar::StepProgress(30);
    TMVars::OpenQuery(QSearch, conditions_.statement(baseSql()));
    dxDBGrid1->refresh();
}

// Adding comes before running, so pressing the button with no field chosen and cbDate unticked
// reruns the conditions already listed.
void TsLogQry_F::bAppendClick() {
    AddCondition();
    RunQuery();
}

// The list and bBack are refreshed from whatever the undo leaves in conditions_.
void TsLogQry_F::bBackClick() {
    conditions_.undo();
    showConditionLines();
}

// The window title is proposed as the file name; a cancel gives an empty name, and then nothing is
// written.
void TsLogQry_F::exportToExcel() {
    ui::SaveFileRequest request;
    request.folder = TrSetup.UserFolder;
    request.fileName = windowTitle();
    request.filter = QStringLiteral("Excel文件(*.xlsx)");
    request.defaultSuffix = QStringLiteral("xlsx");
    request.confirmOverwrite = true;
    const QString file = ui::fileDialogs().saveFileName(request);
    if (!file.isEmpty())
        TMVars::ExportGridToExcel(TableOfDataGrid(*dxDBGrid1), file, windowTitle(), QString(), QString(),
                                  QStringLiteral("    表格结束"));
}

// Prints the grid's current rows and columns under the window title, with a closing line after the
// table.
void TsLogQry_F::printGrid() {
    GridPrintout printout;
    printout.title = windowTitle();
    printout.table = TableOfDataGrid(*dxDBGrid1);
    printout.tailText = QStringLiteral("   表格结束");
    TMVars::PrintGridOnPrinter(printout);
}

// Enter walks the condition panel as the user fills it in.
bool TsLogQry_F::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses are handled here; every other event goes on to ChildForm.
    if (event->type() != QEvent::KeyPress)
        return ChildForm::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // A printable key in eInt that RejectSignedNumberKey refuses is swallowed before it reaches
    // the edit. Enter carries no printable text, so it goes on to the walk below.
    if (watched == eInt && !key->text().isEmpty() && key->text()[0].isPrint() &&
        TMVars::RejectSignedNumberKey(key->text()[0], eInt->text()))
        return true;
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return ChildForm::eventFilter(watched, event);
    // Enter moves from the field to the relation, then to the shown editor, then to the query
    // button, and from eRelation back to the field. On eCode or eInt it moves only when the edit
    // holds text; otherwise ChildForm gets the key.
    if (watched == eField) {
        eCondition->setFocus();
    } else if (watched == eCondition) {
        if (QWidget* editor = editors().shown())
            editor->setFocus();
    } else if (watched == eRelation) {
        eField->setFocus();
    } else if (watched == eString || (watched == eCode && !eCode->text().isEmpty()) ||
               (watched == eInt && !eInt->text().isEmpty())) {
        bAppend->setFocus();
    } else {
        return ChildForm::eventFilter(watched, event);
    }
    return true;
}

// The same window, over skLog under its own instance name.
TskLogQry_F::TskLogQry_F() : TsLogQry_F(QStringLiteral("skLogQry_F"), QStringLiteral("skLog")) {}
