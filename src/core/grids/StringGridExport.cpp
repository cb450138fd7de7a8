/*
 * Exports a string grid to a workbook chosen by the user. The title goes in sheet row 1, the
 * second line in row 2 and the unit in row 3. Grid rows start at sheet row 4, with grid row 0 as
 * the header. The operator line goes right after the last grid row. Column 0 and columns of width
 * -1 are not written. Empty unit or operator lines fall back to the company name and the operator
 * with the login date.
 */
#include "core/grids/StringGridExport.h"

#include "core/grids/ExportFiles.h"
#include "core/ports/Progress.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "platform/grid/StringGrid.h"
#include "platform/text/Gbk.h"

namespace TMVars {

namespace {

// The title sits roughly over the middle of the report's columns.
int titleColumn(int colCount) {
    // Example: 7 columns put the title in column 3, 12 columns in column 5.
    if (colCount <= 2)
        return 1;
    if (colCount <= 5)
        return 2;
    if (colCount <= 8)
        return 3;
    return colCount <= 10 ? 4 : 5;
}

void writeGridRows(office::XlsxWriter& writer, const grid::StringGrid& grid) {
    office::CellStyle header = BoxedStyle(0, true);
    header.align = office::HAlign::Center;
    const office::CellStyle cell = BoxedStyle();
    for (int row = 0; row < grid.rowCount(); ++row) {
        TDBVar::StepProgress(10);
        int sheetCol = 0;
        // sheetCol counts only written columns, so skipped grid columns leave no gaps in the
        // sheet.
        for (int col = 1; col < grid.colCount(); ++col)
            if (grid.colWidth(col) != -1)
                writer.write(row + 4, ++sheetCol, grid.cell(col, row), row == 0 ? header : cell);
    }
}

} // namespace

bool ExportStringGridToExcel(const grid::StringGrid& grid, const QString& defaultFileName,
                             const QString& title, const QString& secondLine, const QString& unitLine,
                             const QString& operatorLine) {
    const QString fileName = AskExportFileName(defaultFileName);
    if (fileName.isEmpty())
        return false;
    const QString unit = unitLine.isEmpty() ? "单位名称：" + TDBVar::state().CurComUnit_Name : unitLine;
    const QString op = operatorLine.isEmpty()
                           ? "制表人：" + TsOperator.Operator_Name + "  制表日期：" + state().LoginDateText
                           : operatorLine;
    bool saved = false;
    int cut = 0;
    {
        BusyCursor busy;
        office::XlsxWriter writer(fileName);
        // At least 4 columns get width 10, even for a narrower grid.
        writer.setColumnWidths(1, std::max(grid.colCount(), 4), 10);
        writer.write(1, titleColumn(grid.colCount()), title, SongStyle(20, true));
        writer.setRowHeight(1, 28);
        // A long second line starts further left so that it stays on the page.
        writer.write(2, text::gbkLength(secondLine) < 31 ? 4 : 2, secondLine, SongStyle());
        writer.write(3, 1, unit, SongStyle());
        writeGridRows(writer, grid);
        // Example: 10 grid rows fill sheet rows 4 to 13, so the operator line lands in row 14.
        writer.write(grid.rowCount() + 4, 2, op, SongStyle());
        saved = SaveWorkbook(writer, fileName);
        cut = writer.cutCells();
        TDBVar::HideProgress();
    }
    // Only a successful save shows the message, with the count of cut cells from the writer.
    if (saved)
        ShowSaved(fileName + "保存成功！", cut);
    return saved;
}

} // namespace TMVars
