#pragma once

#include "core/grids/BatchEntry.h"
#include "partners/BatchPartners/BatchPartners.h"
#include "partners/ClientBat/ClientBatSql.h"

#include <optional>

class QLabel;
class TSMEdit;

// Many new clients of one client type at once, typed into the grid or
// imported from the template workbook; the codes of the names are found or
// made at save and every row gets its own new client id.
class TClientBat_F : public TBatchEntry_F {
    Q_OBJECT
  public:
    explicit TClientBat_F(const QString& name, QWidget* parent = nullptr);

    QLabel* lClientType;
    TSMEdit* eClientType_ID;
    QLabel* eClientType_Name;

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
    void DblClick() override;
    int CellAlignment(int col) const override;
    QColor CellColour(int col) const override;

  private:
    QStringList rowCells(int row) const;
    partners::ClientBatContext context() const;

    QVector<bool> shown_;
    std::optional<partners::RunningNumber> ids_; // the numbers of the save under way
};
