#pragma once

#include "core/dialogs/ChildForm.h"
#include "reports/BeginRpt/BeginRptConditions.h"
#include "reports/BeginRpt/BeginRptSql.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TComboSMEdit;
class TSMEdit;
class TSMPanel;

// The report centre: a tree of reports on the left; on the right only the
// conditions the chosen report reads, the maker and making date every
// printed report carries, and the run button. Mode 'A' holds the statistics
// reports, mode 'B' the drug-trade record tables; each mode is one window of
// its own ("BeginRptA_F", "BeginRptB_F").
class TBeginRpt_F : public ChildForm {
    Q_OBJECT
    // "A" or "B", set by the opener before the tree is built.
    Q_PROPERTY(QString RptMode READ rptModeText WRITE setRptModeText)
  public:
    explicit TBeginRpt_F(const QString& instanceName = QStringLiteral("BeginRptA_F"),
                         QWidget* parent = nullptr);
    ~TBeginRpt_F() override;

    QChar RptMode = QLatin1Char('A');
    // Set by a group's expanding or collapsing: the click that follows only
    // clears it, so opening or closing a group runs nothing.
    bool TreeToggleFlag = false;
    // Set when the window closes; a long fill stops at its next step.
    bool ClosingFlag = false;
    // The conditions the chosen report reads, as last shown.
    reports::ConditionView Shown;

    Q_INVOKABLE void BuildReportTree();
    QTreeWidgetItem* AddTreeNode(QTreeWidgetItem* parent, const QString& caption, int selectedImage,
                                 int image);
    Q_INVOKABLE void ShowReportConditions();
    void ShowClassAndGoodsFields(const reports::ConditionView& view);
    // True when the run must stop.
    bool CheckDateRange();
    void SaveSettings();
    void btnOKClick();

    // What the branches read.
    QString ReportName() const;
    reports::ConditionValues Values() const;
    // "仓库：" + the store's name, or "所有仓库" when its name panel is blank.
    QString StoreText() const;

    void TreeView1Click();
    void TreeView1Expanding();
    void TreeView1Collapsing();
    void btnClearClick();
    void btnExitClick();
    void eRptManBtnClick(TComboSMEdit* edit);
    void cbWorkTimeClick();
    void eMaterial_BigTypeBtnClick();
    void eMidType_IDBtnClick();
    void eMaterial_TinyTypeBtnClick();
    void eMaterial_IDBtnClick();
    void eStorePos_IDBtnClick();
    void eClient_IDBtnClick();
    void eCo_SellerBtnClick();
    void eMaterial_BigTypeChange();
    void eMidType_IDChange();
    void eMaterial_TinyTypeChange();
    void eMaterial_IDChange();
    void eStorePos_IDChange();
    void eClient_IDChange();

    // The tree and the run.
    QTreeWidget* TreeView1;
    QWidget* pRight;
    QComboBox* cbRptName;
    QPushButton *btnOK, *btnExit;
    QLabel* lAmtPower;
    // "报表信息".
    QGroupBox* gbRptInfo;
    QDateEdit* eRptDate;
    TComboSMEdit *eRptMan, *eAcceptMan;
    TSMEdit *eRptTitle, *eFitCert;
    QLabel *lAcceptMan, *lRptTitle, *lFitCert;
    // The condition tabs.
    QTabWidget* PageControl1;
    QWidget *tsStat, *tsArrange;
    QLabel *lDate, *lDateTo;
    QDateEdit *eStartDate, *eEndDate;
    QLabel *lBigType, *lMidType, *lTinyType, *lMaterial, *lStorePos, *lClient, *lSeller;
    TComboSMEdit *eMaterial_BigType, *eMidType_ID, *eMaterial_TinyType, *eMaterial_ID, *eStorePos_ID,
        *eClient_ID, *eCo_Seller;
    TSMPanel *pMaterialBigType_Name, *pMidType_Name, *pMaterialTinyType_Name, *pMaterial_Name,
        *pStorePos_Name, *pClient_Name;
    QGroupBox* GroupBox1; // "排序": quantity or amount
    QRadioButton *rbSortNum, *rbSortAmt;
    QGroupBox* gbSortDate; // "排序": date or bill number
    QRadioButton *rbSortDate, *rbSortBillNo;
    QCheckBox* cbWorkTime;
    QSpinBox *eBeginHour, *eEndHour;
    QLabel *lHourTo, *lHour;
    QCheckBox *cbNotFW, *cbAgentSale, *cbPrintZero, *cbKuNone;
    QLabel* lValidWarn;
    QDateEdit* eValidWarnMonths;
    QLabel *lInDateWarn, *lInDateWarn2;
    QSpinBox* eInDateWarnMonth;
    QLabel *lBeginDay, *lBeginDay2, *lMonthNum;
    QSpinBox *eBeginDay, *eMonthNum;
    QCheckBox *cbViewCurKC, *cbCostPriceFrom, *cbSelfDefNo, *cbNotPrnLessZero;
    QLabel* lYear;
    QSpinBox* eYear;
    QCheckBox *cbNotFW2, *cbKuNone2;
    QLabel* lStatHInt;
    QPushButton* btnClear;
    QLabel *lInWare_No, *lPaperSize;
    TSMEdit* eInWare_No;
    QComboBox* ePaperSize;

  protected:
    bool event(QEvent* event) override;
    void formClose() override;

  private:
    QString rptModeText() const { return QString(RptMode); }
    void setRptModeText(const QString& mode);
    // The window and its tree.
    // Creation: the remembered settings, the dates, the captions from the
    // goods and salesman words.
    void FormCreate();
    void buildForm();
    void buildConditions();
    void buildReportInfo();
    void bindHandlers();
    // The disabled name box shows the chosen report: its text is the name.
    void setReportName(const QString& name);
    // "登录人员销售日报": a dialog of its own, with this form's maker and date.
    void openOperatorDailySales();
    // The form's frame in the main window was activated, or the form itself
    // as a window of its own.
    void reportCentreActivated();

    // Showing the conditions.

    // The run.
    // Mode 'B': the record's conditions as the form shows them, handed to
    // the drug-trade record generator.
    void requestGspRecord(const reports::RunTexts& texts);

    // Lookups and remembered settings.
    // The settings read at creation; the maker locked to the operator when
    // the parameter says so.
    void readSettings();
    // "进货价来自…字典", read each time its box is shown.
    void readCostPriceSetting();
};
