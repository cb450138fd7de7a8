#pragma once

#include "goods/WareIni/WareIniSql.h"
#include "platform/db/Dataset.h"

#include <QDialog>
#include <QSize>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TWareHouseIn_F;
namespace grid {
class DataGrid;
}
namespace ui {
class Form;
}

// The goods dictionary: the class tree, the goods list with its search boxes,
// and the commands that keep the catalogue. Kind 'M' goods, 'F' service items.
class TWareIni_F : public QDialog {
    Q_OBJECT
  public:
    explicit TWareIni_F(QChar kind, QWidget* parent = nullptr);

    void BuildClassTree();
    void TreeClick(QTreeWidgetItem* node);
    bool ResolveCurrentClasses();
    void NewServiceItem();
    void btnAddClick();
    void btnModifyClick();
    void btnDelClick();
    void btnRefreshClick();
    void btnPriceClick();
    void btnBatAddClick();
    void btnQryClick();
    // The price-label list: the item of that index (1 choose and print, 2
    // print set-up, 3 print on preprinted labels).
    void ePrnPriceLabelChange(int index);
    // "可替代型号中有库存的..." on the current row.
    void SameModelGoodsOfRow();
    // "修改编号" on the current row.
    void ChangeCode();
    void btnViewRemainClick();
    void SetUseFlagOfRow();
    void SetUseFlagOfList(const QString& flag);
    void UpdateAbbreviations();
    void DeleteCurrentClassGoods();
    void DeleteAllGoods();
    void SetColumnVisibility();
    void SetServiceColumns();
    // Runs the searches a burst of typing asked for: one query.
    void RunPendingSearch();
    // "大类&B", "中类&M", "小类&L": the class editor, then the tree again and no
    // current classes.
    void btnAddBigClick();
    void btnMidClick();
    void btnAddSmallClick();
    // A double click on a row: the entry form shows the row, nothing saves.
    void BrowseRow();
    // The grid's "存成 EXCEL 文件" and "打印".
    void ExportToExcel();
    void PrintGrid();
    // "大字体" is kept in the workstation settings when the window closes.
    void done(int result) override;

    // The row's value of a column, trimmed; empty without rows.
    QString rowText(const QString& column) const;
    const db::Dataset& list() const { return QV_aMaterial; }
    int queriesRun = 0;

    // How the entry form runs: modally in the program, planned in tests.
    static std::function<void(TWareHouseIn_F& form)> runEntryForm;
    // The class editors by level ('B' top, 'M' middle, 'S' small), modal in
    // the program, planned in tests.
    static std::function<void(QChar level, const QString& top, const QString& middle)> openClassEditor;
    // "代码维护": the code file import, the code export and the clearing of the
    // code tables; import and clearing report success.
    struct CodeTools {
        std::function<bool()> importCodes;
        std::function<void()> exportCodes;
        std::function<bool()> clearCodes;
    };
    static CodeTools codeTools;
    // Runs the "代码维护" item of that index (1 import, 2 export, 3 clearing).
    void eCodeToolChange(int index);

    QChar Kind;
    QString CurBigType, CurMidType, CurTinyType;
    QPushButton *btnAdd, *btnModify, *btnDel, *btnQry, *btnBatAdd, *btnPrice, *btnExit, *btnRefresh,
        *btnViewRemain, *btnAddBig, *btnMid, *btnAddSmall, *btnFW;
    QCheckBox *cbNotFresh, *cbBigFont;
    QLineEdit *eM_Abbr, *eGen_Abbr, *eSelfDef_No, *eMaterial_Pattern, *eFactory_Code, *eTypeName;
    QTreeWidget* TreeView1;
    QComboBox* eCodeTool;
    QComboBox* ePrnPriceLabel;
    grid::DataGrid* dxDBGrid1;
    QMenu* pmdxGrid = nullptr;

  private:
    void openList(const QString& filter);
    void reopen(const QString& locateCode = {});
    void searchChanged();
    void findClass(const QString& text);
    bool refused(const char* restriction);
    QString firstRows() const;
    void runEntry(TWareHouseIn_F& form, const QString& locateCode);
    void buildGridMenu();
    void afterClassEditor();
    bool noTopClasses();
    // The title of the workbook and the printout.
    QString functionCaption() const;

    db::Dataset QV_aMaterial;
    QString filter_;
    bool searchPending_ = false;
    QLineEdit* searchBox_ = nullptr; // the box whose text the pending search takes
};

namespace TDBVar {
struct GoodsDictionaryRequest;
}
void ApplyGoodsDictionaryRequest(TWareIni_F& form, const TDBVar::GoodsDictionaryRequest& request);
void RunGoodsDictionaryRequest(const TDBVar::GoodsDictionaryRequest& request);
