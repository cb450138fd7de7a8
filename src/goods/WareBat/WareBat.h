#pragma once

#include "core/grids/BatchEntry.h"
#include "goods/WareBat/WareBatSql.h"

#include <QSet>

#include <memory>

class QLabel;
class QLineEdit;

// Batch entry of new goods, or of new service items, of one goods class: one
// item per row, typed or imported, saved as new goods rows with codes made
// from the class and a counter.
class TWareBat_F : public TBatchEntry_F {
    Q_OBJECT
  public:
    explicit TWareBat_F(QWidget* parent = nullptr);
    ~TWareBat_F() override;

    // 'M' goods, 'F' service items of the service class.
    QChar BatKind = 'M';

    QLabel* lHint;
    QPushButton* btnCacu;
    QLabel* lTotal_Agio;
    QLineEdit* eTotal_Agio;
    QPushButton* btnAgio;
    QLabel* lPerRetail;
    QLineEdit* ePerRetail;
    QPushButton* btnPerRetail;
    QPushButton* btnAutoCostPrice;
    QLineEdit* eMaterial_BigType;
    QLabel* eMaterialBigType_Name;
    QLabel* lMidType;
    QLineEdit* eMidType_ID;
    QLabel* eMidType_Name;
    QLineEdit* eMaterial_TinyType;
    QLabel* eMaterialTinyType_Name;
    QPushButton* btnAutoLowestAmt;

    void SetupGrid();
    // The class edits (their change handlers fill the name panels); an empty
    // middle class is "-".
    void SetClasses(const QString& big, const QString& middle, const QString& small);
    void SetServiceFace();
    bool CheckRowNumbers(int row);
    void RecalcPrices();
    void FillDefaultPrices(int row);

    void btnCacuClick();
    void btnAgioClick();
    void btnPerRetailClick();
    void btnAutoCostPriceClick();
    void btnAutoLowestAmtClick();

    bool fourDir() const;
    warebat::Classes classes() const;

  protected:
    QString FirstRowWarning() const override;
    bool CheckRow(int row) override;
    bool CompleteCodes() override;
    QString SaveQuestion() const override;
    bool SaveRow(int row) override;
    void AfterSave() override;
    QString ExportQuestion() const override;
    QString ExportFileName() const override;
    QString ImportQuestion(const QString& titles) const override;
    void ImportedRow(int row) override;
    QString HelpHead() const override;
    QString HelpTail() const override;
    bool IsPickerColumn(int col) const override;
    void PickCellCode() override;
    bool EnterStep() override;
    void KeyUp() override { RecalcPrices(); }
    int CellAlignment(int col) const override;
    QColor CellColour(int col) const override;

  private:
    QLabel* lTinyType_ = nullptr;
    QSet<QString> gridBars_; // barcodes of the rows checked so far in this pass
    int lastBarRow_ = 0;
    QString classText() const;
    QStringList rowCells(int row) const;
    bool barcodeTaken(int row);
    QString reagentId(const QString& name, QHash<QString, QString>& known);
};

// The dictionary's "成批新建&B": the form for the class, or null (with a
// warning) when a class is missing. Sized to the screen, not yet shown.
std::unique_ptr<TWareBat_F> PrepareBatchGoodsEntry(QChar kind, const QString& big, const QString& middle,
                                                   const QString& small);
// Prepares the form and shows it modally; the saved flag of TDBVar tells the
// caller to re-read its list.
void RunBatchGoodsEntry(QChar kind, const QString& big, const QString& middle, const QString& small);
