/*
 * Writes a grid's captions, rows, footers and the text lines around them into an .xlsx workbook at
 * fixed cells, through office::XlsxWriter. Both exports put the title lines in rows 1 to 3 and
 * share writeTable for the header in row 4 and the data from row 5, with the tail text below. They
 * differ in where the file name comes from, the right check, the styles and the default print
 * line. After writing, SaveWorkbook's result and the writer's count of cut cells go to ShowSaved.
 */
#include "core/grids/GridExcelExport.h"

#include "core/grids/ExportFiles.h"
#include "core/grids/GridTable.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/TrSetup.h"
#include "platform/text/Gbk.h"
#include "platform/ui/FileDialogPort.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace TMVars {

namespace {

// Sheet rows and columns are 1-based. Captions sit in this row, so grid row 0 lands in sheet row
// 5.
constexpr int headerRow = 4;

// Half the dataset's fields, rounded half to even, at most 5; a title over 20
// bytes starts a column earlier than 4 so that it stays over the table.
int titleColumn(int fieldCount, const QString& title) {
    // Example: 9 fields give nearbyint(4.5) = 4, and a title of 21 GBK bytes then moves it to 3;
    // 11 fields give 6, capped at 5. With 0 or 1 fields the result is 0, which the max below
    // raises to 1.
    int column = std::min(int(std::nearbyint(fieldCount / 2.0)), 5);
    if (column == 4 && text::gbkLength(title) > 20)
        column = 3;
    return std::max(column, 1);
}

// The captions in the header row, then one sheet row per grid row.
void writeTable(office::XlsxWriter& writer, const GridTable& grid, const office::CellStyle& header,
                const office::CellStyle& cell) {
    for (int col = 0; col < grid.columns.size(); ++col)
        writer.write(headerRow, col + 1, grid.columns[col].caption, header);
    for (int row = 0; row < grid.rows.size(); ++row) {
        const QStringList& texts = grid.rows[row];
        for (int col = 0; col < grid.columns.size(); ++col)
            writer.write(headerRow + 1 + row, col + 1, texts.value(col), cell);
    }
}

// The default third line for ExportGridToExcel. plainPrintLine holds the same fields with the
// operator name first, for ExportDBGridToExcel.
QString queryPrintLine() {
    return "打印日期：" + state().LoginDateText + "    时间：" + PrintTimeText() + "    制表人：" +
           TsOperator.Operator_Name;
}

QString plainPrintLine() {
    return "制表人：" + TsOperator.Operator_Name + "    打印日期：" + state().LoginDateText + "    时间：" +
           PrintTimeText();
}

QString orDefault(const QString& text, const QString& fallback) {
    return text.isEmpty() ? fallback : text;
}

} // namespace

QString GridPrintFileName() {
    return QDir::tempPath() + "/vFree.xlsx";
}

bool ExportGridToExcel(const GridTable& grid, const QString& fileName, const QString& title,
                       const QString& secondLine, const QString& printLine, const QString& tailText) {
    // "XG" is a restriction: held, it forbids. Refused before anything
    // happens to the file the user named.
    if (TDBVar::CheckRight("XG")) {
        ShowInfo("权限不够，请与超级管理员联系！");
        return false;
    }
    bool saved = false;
    int cut = 0;
    {
        // The scope ends the busy cursor before any completion message appears.
        BusyCursor busy;
        const int n = int(grid.rows.size());
        const int titleCol = titleColumn(grid.fieldCount, title);
        office::XlsxWriter writer(fileName);
        // The title is 20-point at titleColumn; the second line starts one column to its right.
        writer.write(1, titleCol, title, SongStyle(20));
        writer.setRowHeight(1, 28);
        writer.write(2, titleCol + 1, secondLine, SongStyle());
        writer.write(3, 2, orDefault(printLine, queryPrintLine()), SongStyle());
        office::CellStyle cell = BoxedStyle();
        cell.valign = office::VAlign::Center;
        office::CellStyle header = BoxedStyle(0, true);
        header.valign = office::VAlign::Center;
        header.align = office::HAlign::Center;
        writeTable(writer, grid, header, cell);
        for (int col = 0; col < grid.columns.size(); ++col) {
            writer.setColumnWidth(col + 1, SheetColumnWidth(grid.columns[col].width));
            // The n data rows fill sheet rows 5 to n + 4, so footers take row n + 5 and the tail
            // row n + 6. Example: 3 rows fill rows 5 to 7, the footers go in 8 and the tail in 9.
            if (grid.hasFooter())
                writer.write(n + 5, col + 1, grid.columns[col].footer, SongStyle());
        }
        writer.write(n + 6, 2, orDefault(tailText, "表格结束："), SongStyle());
        saved = SaveWorkbook(writer, fileName);
        cut = writer.cutCells();
    }
    // The print command's own workbook says nothing unless a text was cut.
    const bool printFile =
        QFileInfo(fileName).absoluteFilePath() == QFileInfo(GridPrintFileName()).absoluteFilePath();
    // Comparing absolute paths lets a relative or differently spelled name still count as the
    // print workbook; for it, an empty message is passed.
    if (saved)
        ShowSaved(printFile ? QString() : QStringLiteral("Excel文件保存完毕！"), cut);
    return saved;
}

bool ExportDBGridToExcel(const GridTable& grid, const QString& title, const QString& secondLine,
                         const QString& printLine, const QString& tailText) {
    ui::SaveFileRequest request;
    request.folder = TrSetup.UserFolder;
    request.fileName = title;
    request.filter = QStringLiteral("*.xlsx");
    request.defaultSuffix = QStringLiteral("xlsx");
    request.confirmOverwrite = true;
    const QString fileName = ui::fileDialogs().saveFileName(request);
    // An empty name returns false before any workbook is created.
    if (fileName.isEmpty())
        return false;
    bool saved = false;
    int cut = 0;
    {
        BusyCursor busy;
        office::XlsxWriter writer(fileName);
        writer.setColumnWidths(1, int(std::max<qsizetype>(grid.columns.size(), 4)), 10);
        writer.write(1, 3, title, SongStyle(18, true));
        writer.setRowHeight(1, 28);
        writer.write(2, 4, secondLine, SongStyle());
        writer.write(3, 2, orDefault(printLine, plainPrintLine()), SongStyle());
        office::CellStyle header = BoxedStyle(13, true);
        header.align = office::HAlign::Center;
        header.wrap = false;
        writeTable(writer, grid, header, BoxedStyle());
        // No footer row is written here, so row rows + 5 stays blank above the tail.
        writer.write(int(grid.rows.size()) + 6, 2, orDefault(tailText, "表格结束："), SongStyle());
        saved = SaveWorkbook(writer, fileName);
        cut = writer.cutCells();
    }
    if (saved)
        ShowSaved(QStringLiteral("文件保存完毕！"), cut);
    return saved;
}

} // namespace TMVars
