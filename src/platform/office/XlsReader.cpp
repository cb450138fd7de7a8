/*
 * Reads the first worksheet of a legacy .xls workbook through freexl into a Sheet. readXls keeps
 * the freexl handle in a Workbook guard, which closes it on every return. readCells then selects
 * worksheet 0, asks for its size and copies each cell, turned into text by cellText, into the
 * Sheet at 1-based places. Any failing freexl call ends the read with a reason and no sheet.
 */
#include "platform/office/XlsReader.h"

#include "platform/office/CellText.h"

#include <QFile>

#include <freexl.h>

namespace office {

namespace {

// freexl hands dates over as text already; numbers need the general form.
QString cellText(const FreeXL_CellValue& value) {
    // Integers are written without decimals, doubles in the general form, and the text kinds as
    // UTF-8. Any other kind gives empty text, which setText skips.
    switch (value.type) {
    case FREEXL_CELL_INT:
        return QString::number(value.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return generalNumberText(value.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return QString::fromUtf8(value.value.text_value);
    default:
        return {};
    }
}

class Workbook {
  public:
    explicit Workbook(const QString& fileName) {
        // A failed open leaves the handle null, and readXls checks for that before it makes any
        // other call.
        if (freexl_open(QFile::encodeName(fileName).constData(), &handle_) != FREEXL_OK)
            handle_ = nullptr;
    }
    ~Workbook() {
        if (handle_)
            freexl_close(handle_);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    const void* handle() const { return handle_; }

  private:
    const void* handle_ = nullptr;
};

bool fail(QString* error, const QString& reason) {
    if (error)
        *error = reason;
    return false;
}

bool readCells(const void* handle, Sheet& sheet, QString* error) {
    // Index 0 is the first worksheet in the file.
    if (freexl_select_active_worksheet(handle, 0) != FREEXL_OK)
        return fail(error, QStringLiteral("the workbook has no worksheet"));
    unsigned int rows = 0;
    unsigned short cols = 0;
    if (freexl_worksheet_dimensions(handle, &rows, &cols) != FREEXL_OK)
        return fail(error, QStringLiteral("the worksheet cannot be read"));
    // Every place in the rows by cols rectangle is fetched, blanks included; one failed cell fails
    // the whole sheet.
    for (unsigned int row = 0; row < rows; ++row)
        for (unsigned short col = 0; col < cols; ++col) {
            FreeXL_CellValue value;
            if (freexl_get_cell_value(handle, row, col, &value) != FREEXL_OK)
                return fail(error, QStringLiteral("the worksheet cannot be read"));
            // freexl counts from 0 and Sheet from 1.
            sheet.setText(int(row) + 1, int(col) + 1, cellText(value));
        }
    return true;
}

} // namespace

std::optional<Sheet> readXls(const QString& fileName, QString* error) {
    const Workbook book(fileName);
    if (!book.handle()) {
        fail(error, QStringLiteral("not a readable .xls workbook"));
        return std::nullopt;
    }
    Sheet sheet;
    if (!readCells(book.handle(), sheet, error))
        return std::nullopt;
    return sheet;
}

} // namespace office
