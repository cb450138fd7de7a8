#pragma once

#include "core/grids/BatchEntry.h"
#include "partners/BatchPartners/BatchPartners.h"
#include "partners/SupplierBat/SupplierBatSql.h"

#include <optional>

// Many new suppliers at once, typed into the grid or imported from the
// template workbook; supply types and provinces are found or made at save and
// every row gets its own supplier id and own number.
class TSupplierBat_F : public TBatchEntry_F {
    Q_OBJECT
  public:
    explicit TSupplierBat_F(const QString& name, QWidget* parent = nullptr);

    void SetupGrid();
    void PickCellDate();
    // The grid's cells with the shown columns, for the engine.
    partners::BatchCells GridCells() const;

  protected:
    QString FirstRowWarning() const override;
    bool CheckRow(int row) override;
    bool CompleteCodes() override;
    QString SaveQuestion() const override;
    bool SaveRow(int row) override;
    QString ExportQuestion() const override;
    QString ExportFileName() const override;
    QString ImportQuestion(const QString& titles) const override;
    QString HelpHead() const override;
    QString HelpTail() const override;
    bool IsPickerColumn(int col) const override;
    void PickCellCode() override;
    bool EnterStep() override;
    int CellAlignment(int col) const override;
    QColor CellColour(int col) const override;

  private:
    QStringList rowCells(int row) const;
    partners::SupplierBatContext context() const;

    QVector<bool> shown_;
    std::optional<partners::SupplierNumbers> numbers_; // the numbers of the save under way
};
