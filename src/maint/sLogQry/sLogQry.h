#pragma once

#include "core/dialogs/ChildForm.h"
#include "maint/Conditions/ConditionEditors.h"
#include "maint/Conditions/QueryConditions.h"
#include "platform/db/Dataset.h"

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class TComboSMEdit;
class TSMPanel;

namespace grid {
class DataGrid;
}

// "日志查询": the operation log of this database, read through conditions the
// user puts together. TskLogQry_F reads the remote warehouse's log the same
// way. Only reads.
class TsLogQry_F : public ChildForm {
    Q_OBJECT
  public:
    explicit TsLogQry_F(const QString& instanceName = QStringLiteral("sLogQry_F"),
                        const QString& table = QStringLiteral("sLog"));

    QComboBox* eField;
    QComboBox* eCondition;
    TComboSMEdit* eCode;
    TSMPanel* pCode_Name;
    QDateEdit* eDate;
    QLineEdit* eString;
    QLineEdit* eInt;
    QLineEdit* eFloat;
    QLabel* lTypeHInt;
    QComboBox* eRelation;
    QCheckBox* cbDate;
    QDateEdit* eBeginDate;
    QDateEdit* eEndDate;
    QListWidget* eSql;
    QPushButton* bBack;
    QPushButton* bAppend;
    QPushButton* btnExit;
    grid::DataGrid* dxDBGrid1;
    QMenu* pmdxGrid;
    db::Dataset QSearch;

    // "查询&Q": the condition on screen joins the list, then the query runs.
    void bAppendClick();
    void bBackClick();
    void eFieldClick();
    void AddCondition();
    void RunQuery();
    const QueryConditions& conditions() const { return conditions_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildConditionPanel();
    void buildGridPopup();
    void buildListPopup();
    void pickOperator();
    void showConditionLines();
    void exportToExcel();
    void printGrid();
    QString conditionValue() const;
    ConditionEditors editors() const;
    QString baseSql() const;

    QString table_;
    QList<ConditionField> fields_;
    int chosenField_ = -1;
    QueryConditions conditions_;
    QList<QAction*> listCommands_;
};

// "远端仓库日志查询": the remote warehouse's log.
class TskLogQry_F final : public TsLogQry_F {
    Q_OBJECT
  public:
    TskLogQry_F();
};
