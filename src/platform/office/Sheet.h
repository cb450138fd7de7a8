#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace office {

// The cells of one worksheet as texts, the way a spreadsheet shows them:
// numbers in their general form ("12", "0.88"), dates as "YYYY-MM-DD" (with
// " HH:MM:SS" when they carry a time), formulas by their last result. Rows and
// columns count from 1; a cell outside the used area reads as empty.
class Sheet {
  public:
    QString text(int row, int col) const;
    // The last row and column that hold a cell.
    int rowCount() const { return int(rows_.size()); }
    int colCount() const { return colCount_; }

    void setText(int row, int col, const QString& text);

  private:
    QList<QStringList> rows_;
    int colCount_ = 0;
};

// The first worksheet of an ".xlsx" or ".xls" workbook, told apart by the
// file's content rather than its name; nothing with the reason when the file
// cannot be read.
std::optional<Sheet> readFirstSheet(const QString& fileName, QString* error = nullptr);

} // namespace office
