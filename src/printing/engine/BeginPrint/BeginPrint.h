#pragma once

#include "platform/db/Dataset.h"
#include "platform/ui/Form.h"
#include "printing/engine/PrintOptions.h"

#include <QHash>
#include <QString>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;
class TComboSMEdit;
class TSMEdit;
class TSMReport;
class TSMPopupMenu;

// "报表信息": the print dialog every document print starts in. It is prepared
// for one document kind (the word in eType: "出库单", "入库单", "结算单",
// "报修单", "价签", "处方", "养护单"), offers that kind's print styles, title
// and option tabs, and remembers every option for this workstation when it
// closes. The print routines read the options through printing::PrintOptions
// by component name while the dialog is the current one.
class TBeginPrint_F : public ui::Form, public printing::PrintOptions {
    Q_OBJECT
  public:
    explicit TBeginPrint_F(QWidget* parent = nullptr);
    ~TBeginPrint_F() override;

    // The document: the base statement of its view (may be empty), the bill
    // number (for the invoice list the quoted numbers joined by commas) and
    // the extra selector (the settlement's client type name).
    QString BaseSql;
    QString BillNo;
    QString ExtraKey;

    // Prepares the dialog for a print of the kind: the fields, eType, the menu
    // item "设计自定义报表", the bill type name, PrepareForKind and, for an
    // invoice list, the style "发票清单" chosen as a user would.
    void Setup(const QString& kind, const QString& baseSql, const QString& billNo, const QString& extraKey);

    void LoadPrintMode();
    void PrepareForKind();
    // Writes every option back: at closing and before every print.
    void SaveOptions();
    void LoadPageMargins();
    void SavePageMargins();

    // The kind's style list and title, and what a change of style does.
    void PrepareStyleList();
    void eStyleOutChange();
    void eStyleInChange();
    void eStyleSettleChange();
    void eStyleCarFixChange();
    void eStylePriceChange();
    void eStyleRecipeChange();
    void eStyleMediCareChange();
    void ApplyOutStyleOptions();
    void ApplyInStyleOptions();
    void ApplySettleStyle();
    void ApplyCarFixStyle();
    void ApplyPriceStyle();
    void ApplyRecipeStyle();
    void ApplyMediCareStyle();
    void ApplyClinicReceiptOptions();
    void LoadOutStyleTail();
    void LoadInStyleTail();
    // The tail of the style chosen now, written whole to its file (styles
    // without a tail write nothing).
    void SaveTail();
    void LoadLogoSettings();
    void SaveLogoSettings();

    // The print buttons and the custom-format menu item; the print dispatch
    // and the template printing bind them.
    void btnOKClick();
    void btnPrintClick();
    void NSelfRptClick();
    void RunCustomFormat(QChar mode);

    // Small handlers.
    void btnExitClick();
    void eRptManBtnClick(TComboSMEdit* edit);
    void eDiagnosisBtnClick();
    void eRptLogoPathBtnClick();
    void rbPageHeadExit();
    void eRptSaleTaxRateExit();
    void cbMaxPrnRowClick();
    void cbSetQualityClick();
    void NEditTitleClick();
    void NCtrPanelClick();
    void btnPopMenuClick();

    // The kind word, the style list and title edit of the kind (null for an
    // unknown kind).
    QString kind() const;
    QComboBox* styleList() const;
    TComboSMEdit* titleEdit() const;
    // A control of the dialog by component name (a tab page too); null when
    // there is none.
    QWidget* control(const QString& name) const;
    QCheckBox* tick(const QString& name) const;
    // Shows or hides a control by its own setting; a tab page is shown or
    // hidden as a tab.
    void setShown(const QString& name, bool on);

    // printing::PrintOptions over the controls.
    bool checked(const QString& name) const override;
    bool shown(const QString& name) const override;
    QString text(const QString& name) const override;
    int index(const QString& name) const override;
    void setChecked(const QString& name, bool on) override;
    void setText(const QString& name, const QString& text) override;

    // Top panel.
    QWidget* Panel1 = nullptr;
    QLabel* lStyle = nullptr;
    QLabel* eType = nullptr;
    QComboBox* eStyleOut = nullptr;
    QComboBox* eStyleIn = nullptr;
    QComboBox* eStyleSettle = nullptr;
    QComboBox* eStyleCarFix = nullptr;
    QComboBox* eStylePrice = nullptr;
    QComboBox* eStyleRecipe = nullptr;
    QComboBox* eStyleMediCare = nullptr;
    TComboSMEdit* eTitleOut = nullptr;
    TComboSMEdit* eTitleIn = nullptr;
    TComboSMEdit* eTitleSettle = nullptr;
    TComboSMEdit* eTitleCarFix = nullptr;
    TComboSMEdit* eTitlePrice = nullptr;
    TComboSMEdit* eTitleRecipe = nullptr;
    TComboSMEdit* eTitleMediCare = nullptr;
    QLabel* lTitlePrint = nullptr;
    QLabel* eBillType_Name = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnExit = nullptr;
    QPushButton* btnPopMenu = nullptr;
    TSMPopupMenu* PopupMenu_Act = nullptr;
    QAction* NSelfRpt = nullptr;
    QAction* NEditTitle = nullptr;
    QAction* NCtrPanel = nullptr;

    // The tabs, in their order.
    QTabWidget* PageControl1 = nullptr;
    QWidget* tsPara = nullptr;
    QWidget* tsTail = nullptr;
    QWidget* tsPageMargin = nullptr;
    QWidget* tsOther_AccNo = nullptr;
    QWidget* tsPrice = nullptr;
    QWidget* tsHigh = nullptr;
    QWidget* tsInHigh = nullptr;
    QWidget* tsSign = nullptr;

    // 参数: the edits, groups and lists the handlers work on. The ticks of
    // the option table are reached by name (tick()).
    QLabel* lReport_Head = nullptr;
    TSMEdit* eReport_Head = nullptr;
    TSMEdit* eService_Tel = nullptr;
    TComboSMEdit* eRptMan = nullptr;
    QLabel* lSubTitle = nullptr;
    TComboSMEdit* eSubTitle = nullptr;
    QLabel* lDiagnosis = nullptr;
    TComboSMEdit* eDiagnosis = nullptr;
    QGroupBox* gbLogo = nullptr;
    QRadioButton* rbPageHead = nullptr;
    QRadioButton* rbPageFoot = nullptr;
    TSMEdit* eImgLeftMargin = nullptr;
    TSMEdit* eImgTopMargin = nullptr;
    TComboSMEdit* eRptLogoPath = nullptr;
    QGroupBox* gbPrintMode = nullptr;
    QRadioButton* cbMaxPrnRow = nullptr;
    QRadioButton* cbLinkPage = nullptr;
    QRadioButton* cbLessPaper = nullptr;
    QComboBox* eRowCount_Max = nullptr;
    QGroupBox* gbMediRecipt = nullptr;
    QLabel* lMediBarNo = nullptr;
    TSMEdit* eMediBarNo = nullptr;
    QGroupBox* gbDoorFeePrnPos = nullptr;
    QRadioButton* rbDoorFeePrnPos1 = nullptr;
    QRadioButton* rbDoorFeePrnPos2 = nullptr;

    // 尾注, 页边距, 银行账号.
    QPlainTextEdit* eTail = nullptr;
    TSMEdit* eTopMargin = nullptr;
    TSMEdit* eBottomMargin = nullptr;
    TSMEdit* eLeftMargin = nullptr;
    TSMEdit* eRightMargin = nullptr;
    QPlainTextEdit* eOther_AccNo = nullptr;

    // 价签参数.
    TComboSMEdit* eMatePriceMan = nullptr;
    QGroupBox* gbPriceSize = nullptr;
    QRadioButton* rbPrice_Two = nullptr;
    QRadioButton* rbPrice_Three = nullptr;

    // 高级 and 签字人员.
    QLabel* lRptSaleTaxRate = nullptr;
    TSMEdit* eRptSaleTaxRate = nullptr;
    QComboBox* eFaceQuality = nullptr;
    TSMEdit* eOutSignMan = nullptr;

    // The print dispatch: the input a print cannot go without, checked before
    // the print buttons print. True when it refused, after telling the user;
    // the missing control takes the focus while the dialog is shown.
    bool CheckInput();

    // Custom-format printing: the bill's rows under their template names, and
    // the template component, which the designer windows it opens share, so
    // they may stay open after the dialog has closed.
    db::Dataset PrintQuery;
    std::shared_ptr<TSMReport> TemplateReport;

  protected:
    // Saves the options (FormClose).
    void formClose() override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildTopPanel();
    void buildParaTab();
    void buildOtherTabs();
    void bindHandlers();
    void FormCreate();

    // The form: controls by component name, filled once the form is built.
    void indexControls();
    QHash<QString, QWidget*> controls_;
};
