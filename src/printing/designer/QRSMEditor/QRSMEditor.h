#pragma once

#include "platform/rpt/DesignSurface.h"
#include "platform/ui/Form.h"
#include "printing/designer/SMReport/SMReport.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QTabWidget;

namespace printing {
class PropertyPage;
}

// "报表编辑器": the window in which a user lays out a print template on the
// editing surface, changes its objects on the property pages, sets up the
// page, previews it over the document and saves and opens ".er" templates
// and plain ".json" layouts through the template component that opened it.
class TQRSMEditor_F : public ui::Form, public TemplateDesigner {
    Q_OBJECT
  public:
    explicit TQRSMEditor_F(QWidget* parent = nullptr);
    ~TQRSMEditor_F() override;

    // TemplateDesigner
    void SetTemplateComponent(std::shared_ptr<TSMReport> component) override;
    void SetDataSet(std::shared_ptr<db::Dataset> rows) override;
    void SetStatusText(const QString& text) override;
    void LoadLayout(const rpt::Report& layout) override;
    void Refresh() override;

    std::shared_ptr<TSMReport> TemplateComponent;
    rpt::DesignSurface* Surface = nullptr;
    // The report on the surface; null while there is none.
    rpt::Report* CurrentReport() const;
    std::shared_ptr<db::Dataset> DataSet;
    QString PictureFolder() const;

    // The object each property page works on, by name (a band's or an item's):
    // names stay put while items are added, deleted and restacked.
    QString CurLabel, CurShape, CurImage, CurDBImage, CurSysData, CurDBText, CurExpr, CurLabel2, CurBand;

    QFrame *pTopBtn = nullptr, *pSecondBtn = nullptr, *pStatus = nullptr;
    QPushButton *BtnNew = nullptr, *BtnSave = nullptr, *BtnOpen = nullptr, *btnExit = nullptr,
                *BtnPrint = nullptr, *BtnFullPage = nullptr, *BtnFitToWin = nullptr, *BtnFitToWidth = nullptr,
                *btnSaveAs = nullptr;
    QLabel *lInstruction = nullptr, *lCtrType = nullptr;
    QPushButton *BtnLabel = nullptr, *BtnText = nullptr, *btnSum = nullptr, *BtnSys = nullptr,
                *BtnShape = nullptr, *BtnImage = nullptr, *BtnLabel2 = nullptr, *BtnDBImage = nullptr,
                *BtnDel = nullptr, *BtnCopy = nullptr, *BtnPaste = nullptr, *BtnBringUp = nullptr,
                *BtnSendBack = nullptr, *btnUnSelect = nullptr, *btnAllView = nullptr,
                *BtnOrientPost = nullptr, *BtnOrientLand = nullptr, *BtnSet = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QStatusBar* StatusBar = nullptr;
    QScrollArea* ScrollArea = nullptr;

    // The colour dialog of every colour button: none when cancelled. Qt's
    // dialog unless replaced.
    std::function<std::optional<QColor>(const QColor& current)> ColorDialog;
    // The field choice of New over DataSet: the chosen field names, none when
    // cancelled. The "选择打印数据" dialog unless replaced.
    std::function<std::optional<QStringList>()> ChooseFields;

    void BtnNewClick();
    void BtnOpenClick();
    // True when the template was written (the changed mark is then cleared).
    bool BtnSaveClick();
    bool btnSaveAsClick();
    void BtnPrintClick();
    void BtnDelClick();
    void BtnFullPageClick();
    void BtnFitToWinClick();
    void BtnFitToWidthClick();
    void AddClick(rpt::ItemKind kind, const QString& caption);
    void BtnCopyClick();
    void BtnPasteClick();
    void BtnBringUpClick();
    void BtnSendBackClick();
    void btnUnSelectClick();
    void BtnOrientClick(rpt::Orientation orientation);
    void BtnSetClick();

    QString StatusText() const;

  protected:
    bool closeQuery() override;

  private:
    void buildTopBar();
    void buildAddBar();
    void buildPages();
    void hookButtons();
    printing::PropertyPage* page(const char* name) const;

    // The question before a new or another layout replaces a changed one:
    // false when the user cancelled or the save he asked for did not happen.
    bool saveChangesFirst();
    bool save(bool asNewFile);
    void showReport(bool shown);
    void refillFieldLists();
    void zoomTo(std::function<int(double width, double height)> percent);
    void onAdded(rpt::SurfaceObject object);
    void onSelection();
    void showPage(QWidget* tab);
    void hidePages();
    void surfaceChanged();
};
