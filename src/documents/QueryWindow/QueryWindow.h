#pragma once

#include "core/dialogs/ChildForm.h"
#include "maint/Conditions/ConditionEditors.h"
#include "maint/Conditions/QueryConditions.h"
#include "platform/db/Dataset.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class TComboSMEdit;
class TSMEdit;
class TSMPanel;

namespace grid {
class DataGrid;
}

// A field of the window's main query as the form designs it: its label, its
// kind for the condition panel (tag 1 code, 2 date, 4 real, else text;
// numeric fields are numbers whatever the tag) and whether it is shown.
struct QueryField {
    QString name;
    QString label;
    int tag = 0;
    bool visible = true;
};

// What sets one query window's frame apart from the template.
struct QueryWindowOptions {
    // The date column the range applies to, and the caption of its check box
    // ("入库日期 从"); no column, no date part.
    QString dateColumn;
    QString dateCaption;
    bool addConditionButton = false;
    // "我想统计", "统计值", "统计&Q", and no date part.
    bool statistics = false;
    // Numbers compared bare (the repair orders' window).
    bool unquotedNumbers = false;
    bool carNumberBox = false;
    // How an "or" opening an empty list is listed; empty: " 并且 (".
    QString firstOrLead;
    // A lower grid "dxDBGrid2" over the lines of the bill under the cursor,
    // reloaded after every narrowing (ShowBillRows).
    bool masterDetail = false;
    // A table that belongs to no company unit, or the list of the units
    // themselves: the search adds no unit condition.
    bool allUnits = false;
    // A summary statement's "group by": the empty opening that finds the
    // columns at creation needs it as well.
    QString designTail;
};

// The search frame every query window carries: a condition panel on top, the
// result grid below, the grid's command block on a right click. A window
// declares its main query, fields and options and overrides the hooks; the
// frame does the rest. It works as a child window, shown modally as a picker,
// or placed in another form's panel.
class QueryWindow : public ChildForm {
    Q_OBJECT
    Q_PROPERTY(QString FixedWhere MEMBER FixedWhere)
  public:
    QueryWindow(const QString& instanceName, const QString& baseSql, const QList<QueryField>& fields,
                const QueryWindowOptions& options = {});

    QWidget* Panel1;
    QLabel* SMLabel1;
    QComboBox* eField;
    QLabel* lTypeHInt;
    QLabel* SMLabel2;
    QComboBox* eCondition;
    QLabel* lValue;
    TComboSMEdit* eCode;
    TSMPanel* pCode_Name;
    TSMEdit* eString;
    TSMEdit* eInt;
    TSMEdit* eFloat;
    QDateEdit* eDate;
    QLabel* SMLabel4;
    QComboBox* eRelation;
    QPushButton* bAppend;
    QPushButton* btnAddCondi = nullptr;
    QPushButton* bBack;
    QListWidget* eSql;
    QMenu* pmListBox;
    QCheckBox* cbDate;
    QDateEdit* eBeginDate;
    QDateEdit* eEndDate;
    QLabel* lEndDate;
    TSMEdit* eCar_No = nullptr;
    QPushButton* btnExit;
    grid::DataGrid* dxDBGrid1;
    grid::DataGrid* dxDBGrid2 = nullptr;
    QMenu* pmdxGrid;

    db::Dataset QSearch;
    // Fragments and lines of the conditions, in the order added.
    QueryConditions WhereList;
    QStringList FieldLabelList;
    const QString BaseSql;
    QString CondFieldName;
    // Fragments a caller presets; they join the form's own filters.
    QString FixedWhere;

    void eFieldClick();
    void eCodeBtnClick();
    void bAppendClick();
    void btnAddCondiClick();
    void bBackClick();
    void NDOneClick();
    void NCAllClick();
    void pmListBoxPopup();
    void btnExitClick();
    void N_EXCELClick();
    void NPrintClick();

    // The pending condition joins the list (the date range first).
    void AddCondition();
    // The search with every listed condition, then the after-open hooks.
    Q_INVOKABLE virtual void RunQuery();
    // The openers' column steps: columns hidden by parameters, product kind
    // and price rights. Windows that hide columns override them.
    Q_INVOKABLE virtual void SetGridColumns() {}
    Q_INVOKABLE virtual void SetColumnVisibility() {}
    // A hidden field leaves the field list and its grid column.
    void SetFieldVisibility(const QString& fieldName, bool visible);

  protected:
    // The operator's own-data and client limits; they hold for 显示所有记录 too.
    virtual QString RightsLimits() const { return {}; }
    // The form's own filters and tail; by default what the caller preset.
    virtual QString FormFilters() const { return FixedWhere; }
    // The statement 显示所有记录 opens on the command query.
    virtual QString ShowAllSql() const;
    // The title of the spreadsheet and the printout of the command grid; by
    // default the function caption.
    virtual QString ExportTitle() const;
    // The statement of a search; by default the frame's order of its pieces
    // (base, unit, conditions, rights limits, form filters).
    virtual QString SearchSql() const;
    // Opens the statement on the main query, labels its fields, then the
    // after-open hooks.
    void openMain(const QString& sql);
    // After each opening of the main query: the form's commands follow it.
    virtual void UpdateCommands() {}
    // The lines of the bill under the cursor, in the lower grid.
    virtual void ShowBillRows() {}
    // The grid and the query the grid commands act on: in windows with pages
    // the active page's, asked each time a command runs.
    virtual grid::DataGrid& commandGrid() { return *dxDBGrid1; }
    virtual db::Dataset& commandQuery() { return QSearch; }
    // The grid written to a spreadsheet file the user names, titled; the
    // dialog proposes the title as the file's name unless given another.
    void ExportGridAsked(grid::DataGrid& grid, const QString& title, const QString& fileName = {});
    // A page's grid: its right click opens pmdxGrid and the command keys act
    // while it has the focus.
    void AddPageGrid(grid::DataGrid& grid);
    // The field list becomes that of the query given (open, at least on an
    // empty result): a window with pages offers the active page's fields.
    // The query's labels and number formats are set as for the main query.
    void UseFieldsOf(db::Dataset& query, const QList<QueryField>& fields);

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildPanel();
    void buildListMenu();
    void buildGrids();
    void setUpFields();
    void showAllRecords();
    void showLines();
    const QueryField* chosenField() const;
    ConditionEditors editors() const;
    bool enterKey(QObject* watched, int key);

    QueryWindowOptions options_;
    QList<QueryField> fields_;
    QString chosenLabel_;
};
