/*
 * Holds a worksheet as rows of cell texts that setText grows on demand, and picks the reader for a
 * workbook file by its first bytes. readFirstSheet opens the file only to read its signature, then
 * passes the name on to readXlsx or readXls, which build and fill the Sheet themselves.
 */
#include "platform/office/Sheet.h"

#include "platform/office/XlsReader.h"
#include "platform/office/XlsxReader.h"

#include <QFile>

namespace office {

QString Sheet::text(int row, int col) const {
    // A row outside 1..rowCount gives empty text; a bad column is left to QStringList::value,
    // which gives empty text for any out-of-range index.
    if (row < 1 || row > rows_.size())
        return {};
    return rows_[row - 1].value(col - 1);
}

void Sheet::setText(int row, int col, const QString& text) {
    // Empty texts are dropped, so a blank cell never raises rowCount or colCount.
    if (row < 1 || col < 1 || text.isEmpty())
        return;
    if (rows_.size() < row)
        rows_.resize(row);
    QStringList& cells = rows_[row - 1];
    if (cells.size() < col)
        cells.resize(col);
    cells[col - 1] = text;
    // Rows keep their own lengths, so the widest row seen so far sets colCount.
    colCount_ = std::max(colCount_, col);
}

std::optional<Sheet> readFirstSheet(const QString& fileName, QString* error) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    // An ".xlsx" is a zip archive; a ".xls" a compound document.
    const QByteArray magic = file.read(8);
    if (magic.startsWith("PK"))
        return readXlsx(fileName, error);
    if (magic == QByteArray::fromHex("d0cf11e0a1b11ae1"))
        return readXls(fileName, error);
    if (error)
        *error = QStringLiteral("not a spreadsheet workbook");
    return std::nullopt;
}

} // namespace office
