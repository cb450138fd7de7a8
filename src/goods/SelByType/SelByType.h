#pragma once

#include "goods/SelByType/SelByTypeSql.h"
#include "platform/db/Dataset.h"
#include "platform/ui/Form.h"

#include <QHash>
#include <QList>
#include <QString>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class TComboSMEdit;
class TCustomSMEdit;
class TSMEdit;
namespace grid {
class CheckList;
class DataGrid;
} // namespace grid

// One goods the selection hands back: its fields by name (letter case
// ignored) as trimmed text.
class SelectedGoods {
  public:
    void set(const QString& field, const QString& text) { fields_.insert(field.toUpper(), text.trimmed()); }
    QString value(const QString& field) const { return fields_.value(field.toUpper()); }
    bool has(const QString& field) const { return fields_.contains(field.toUpper()); }

  private:
    QHash<QString, QString> fields_;
};

// The modal multi-select of goods by category that the entry forms open to
// fill many grid rows at once. The caller sets BigTypeWhere and the caption,
// shows it modally, then reads ReturnMode and takes ChosenGoods(); the group
// chosen, if any, is left in TCodeResult.crMateGroupName.
class TSelByType_F : public ui::Form {
    Q_OBJECT
  public:
    explicit TSelByType_F(QWidget* parent = nullptr);
    ~TSelByType_F() override;

    // The big-class picker's condition (" and MaterialBigType_ID<>'FW' " keeps
    // the service classes out of it).
    QString BigTypeWhere;
    // -1 nothing chosen, 0 every listed row, 1 the current row, 3 the rows
    // ticked on the second page.
    int ReturnMode = -1;
    // The list: rows of V_aMaterial, or of V_aMateGroup after a group choice.
    // Its current row is the grid's focused row, or the node last selected in
    // the tree.
    db::Dataset QSearch;

    // The goods of ReturnMode in the order the callers insert them: from the
    // last to the first, each going before the current grid row, so that they
    // land in the list's order. Mode 0 and 1 give every field of QSearch's
    // rows, mode 3 the fields of the tree's columns (prices in the money
    // format, as the tree shows them); -1 nothing.
    QList<SelectedGoods> ChosenGoods() const;

    void btnOKClick();
    void btnSingleClick();
    void btnCancelClick();
    void btnSelAllClick();
    void btnSelNoneClick();
    void btnViewRemainClick();
    void btnMateInfoClick();
    void NSameModelClick();
    void eMaterial_BigTypeButtonClick();
    void eMidType_IDButtonClick();
    void eMaterial_TinyTypeButtonClick();
    void eMateGroup_NameButtonClick();

    QString BuildTypeWhere() const;
    void RunTypeQuery();
    void FillSelectTree();
    // Runs the search a burst of keys in a search box asked for: one query.
    void RunPendingSearch();
    // Puts the query on the item of the tree's current node.
    void LocateTreeNode();
    // The query's current row; -1 without rows.
    int currentRecord() const;
    // How many lists were opened (a burst of keys opens one).
    int listsOpened = 0;

    QWidget *pnlTop, *pClass, *pOtherFind;
    QLabel *lHint, *lMidType, *lMateGroup, *lSelfDef_No, *lFactory_Code, *lMaterial_Pattern, *lGen_Abbr;
    QPushButton *btnOK, *btnSingle, *btnCancel, *btnSelAll, *btnSelNone, *btnViewRemain, *btnMateInfo;
    TComboSMEdit *eMaterial_BigType, *eMidType_ID, *eMaterial_TinyType, *eMateGroup_Name;
    TSMEdit *eMaterialBigType_Name, *eMidType_Name, *eMaterialTinyType_Name;
    TSMEdit *eM_Abbr, *eSelfDef_No, *eFactory_Code, *eMaterial_Pattern, *eGen_Abbr;
    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet2;
    grid::DataGrid* dxDBGrid1;
    grid::CheckList* dxTreeList1;
    QMenu* pmSel;
    QAction *NSameModel, *NByType, *NMateInfo;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool hasRows() const;
    bool onTreePage() const;
    // Opens the list; false (the message shown) when the statement fails.
    bool openList(const QString& sql);
    void reopen(const QString& locateId);
    void putGridOn(int record);
    void choose(int mode);
    void showPage(int page);
    void bigTypeChanged();
    void searchBoxEdited(TSMEdit* box);
    void searchBoxKey(int& key, Qt::KeyboardModifiers modifiers);
    void setStockColumnShown(bool shown);
    QString rowText(const char* field) const;

    QString baseSql_;
    TSMEdit* searchBox_ = nullptr; // the box the pending search takes
    bool searchPending_ = false;
    bool stockShown_ = false;
};
