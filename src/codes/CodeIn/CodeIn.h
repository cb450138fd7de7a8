#pragma once

#include "codes/CodeIn/CodeInSql.h"
#include "platform/ui/Form.h"

#include <QChar>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class TComboSMEdit;
class TSMEdit;
namespace db {
class Dataset;
}
namespace grid {
class DataGrid;
}

// "代码设置": one small code table in a read-only list with New, Modify,
// Delete, Save, Cancel and Return. The opener picks the table, the caption
// word and the limits; the form finds its columns, fields and statements from
// the table.
class TCodeIn_F : public ui::Form {
    Q_OBJECT
  public:
    explicit TCodeIn_F(QWidget* parent = nullptr);
    ~TCodeIn_F() override;

    // The table (a view for classes, cities and stores) and the caption word.
    void SetTable(const QString& table, const QString& caption);
    // The code and name limits in GBK bytes.
    void SetLimits(int codeMax, int nameMax);
    // Mode 'A' starts a new code, 'E' modifies codeId, any other opens idle;
    // then shows the form modally.
    void OpenInMode(QChar mode, const QString& codeId, const QString& caption, const QString& table);
    void OpenForNewCode(const QString& table, const QString& caption);
    // The openers' steps without showing the form.
    void StartInMode(QChar mode, const QString& codeId);
    void StartNewCode();

    void LoadCodeList();
    void ProposeNextCode();
    void AllowTypedCode();
    bool CheckInput();
    void ShowCurrentRow();

    void btnAddClick();
    void btnModifyClick();
    void btnDelClick();
    void btnOKClick();
    void btnCancelClick();
    void btnExitClick();
    void btnUpdateAbbrClick();
    void NViewAllClick();
    void NChangeCodeIDClick();
    void DBGrid1CellClick();
    void eMaterial_BigTypeBtnClick();
    void eMidType_IDBtnClick();
    void eMaterial_BigTypeChange();
    void eMidType_IDChange();

    // The statements' view of the form: table, columns, parents, unit.
    codes::CodeTarget target() const;

    QString Table;
    QString Caption;
    // Set by the class openers before the list is loaded.
    QString ExtraFilter;
    // '0' idle, 'A' new, 'E' modify.
    QChar Mode = QLatin1Char('0');

    grid::DataGrid* DBGrid1;
    QLabel* lCode;
    TSMEdit* eCode;
    QLabel* lName;
    TSMEdit* eName;
    QLabel* lMaterial_BigType;
    TComboSMEdit* eMaterial_BigType;
    QLabel* pBigTypeName;
    QLabel* lMidType_ID;
    TComboSMEdit* eMidType_ID;
    QLabel* pMidTypeName;
    QLabel* lAbbr;
    TSMEdit* eAbbr;
    QLabel* lClientType_CAbbr;
    TSMEdit* eClientType_CAbbr;
    QLabel* lClientType_IsDE;
    QComboBox* cbClientType_IsDE;
    QCheckBox* cbNo_Agio;
    QPushButton* btnAdd;
    QPushButton* btnModify;
    QPushButton* btnDel;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnExit;
    QPushButton* btnUpdateAbbr;
    QLabel* pOprHint;
    QMenu* PopupMenu1;
    QAction* NViewAll;
    QAction* NChangeCodeID;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void formClose() override;

  private:
    codes::CodeKind kind() const;
    bool fourLevels() const;
    void showFieldsOfTable();
    void setFieldsEnabled(bool enabled);
    void setCommandsEnabled(bool enabled);
    void backToIdle();
    void focusAtFault(QWidget* field, const QString& message, bool errorBox);
    bool saveNew(const codes::CodeTarget& t, const codes::CodeValues& v);
    bool saveChanges(const codes::CodeTarget& t, const codes::CodeValues& v);
    // False when the delete stopped before its statements ran.
    bool deleteRow(const codes::CodeTarget& t, const QString& code);
    bool deleteClass(const codes::CodeTarget& t, const QString& code);
    codes::CodeValues enteredValues() const;
    void locate(const QStringList& fields, const QStringList& values);
    void showBuiltInName();

    std::unique_ptr<db::Dataset> Query;
    codes::CodeList list_;
    bool loading_ = false;
};

// The tree's editors without an opener of their own: the code and name
// limits 5 and 20, started on a new code.
void OpenCodeEditorForNewCode(const QString& table, const QString& caption);

void registerCodeEditor();
