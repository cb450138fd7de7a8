#pragma once

#include <QString>

#include <memory>

namespace office {

enum class HAlign { General, Left, Center, Right };
enum class VAlign { Bottom, Center, Top };

// How a cell looks. The default is the workbook's default font, unbordered.
struct CellStyle {
    QString fontName;    // empty: the workbook's default font
    double fontSize = 0; // points; 0: the default size
    bool bold = false;
    HAlign align = HAlign::General;
    VAlign valign = VAlign::Bottom;
    bool wrap = false;
    bool border = false; // a thin line on all four sides

    bool operator==(const CellStyle&) const = default;
};

// One worksheet written to an ".xlsx" file. Rows and columns count from 1, as
// a spreadsheet's cell addresses do. The workbook is written beside the target
// and renamed over it only when complete, so a failed save leaves an existing
// file as it was.
class XlsxWriter {
  public:
    explicit XlsxWriter(const QString& fileName);
    ~XlsxWriter();
    XlsxWriter(const XlsxWriter&) = delete;
    XlsxWriter& operator=(const XlsxWriter&) = delete;

    // A cell holds at most this many characters (UTF-16 units); a longer
    // text is cut to it and counted in cutCells().
    static constexpr int cellTextLimit = 32767;

    // A text that reads as a plain decimal number ("12", "-0.50", "1,234.5")
    // is stored as that number, shown with the same decimals, the way a
    // spreadsheet takes a typed number; anything else (codes with leading
    // zeros, dates) stays text. An empty text gives a blank cell that keeps
    // the style.
    void write(int row, int col, const QString& text, const CellStyle& style = {});
    // The text as it stands, a number-like one too (phone numbers, codes).
    void writeText(int row, int col, const QString& text, const CellStyle& style = {});
    // Merges the range and puts the text into it.
    void merge(int firstRow, int firstCol, int lastRow, int lastCol, const QString& text,
               const CellStyle& style = {});
    // How many texts were cut to cellTextLimit so far.
    int cutCells() const;
    // Widths in characters of the default font.
    void setColumnWidth(int col, double width);
    void setColumnWidths(int firstCol, int lastCol, double width);
    void setRowHeight(int row, double points);

    // Writes the file; false with the reason when it could not be written or
    // a cell could not be put into it (a place outside the sheet). The writer
    // is spent afterwards.
    bool save(QString* error = nullptr);

  private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace office
