#include "core/grids/TemplateExport.h"

#include "core/grids/ExportFiles.h"
#include "core/ports/Progress.h"
#include "core/records/SysPara.h"
#include "platform/grid/StringGrid.h"
#include "platform/sys/Shell.h"
#include "platform/text/Trim.h"

namespace TMVars {

namespace {

office::CellStyle titleStyle() {
    office::CellStyle style = BoxedStyle(10, true);
    style.align = office::HAlign::Center;
    return style;
}

// Templates are meant to be filled in, so they open in the spreadsheet
// program as soon as they are written.
bool saveAndOpen(office::XlsxWriter& writer, const QString& fileName) {
    const bool saved = SaveWorkbook(writer, fileName);
    if (saved) {
        ShowSaved({}, writer.cutCells());
        sys::shell().openUrl(fileName);
    }
    TDBVar::HideProgress();
    return saved;
}

} // namespace

// The grid's shown columns go to consecutive sheet columns, each with the
// width of its own grid column (the grid's column 0, the row numbers, is left
// out). The imports read the columns back by position.
bool ExportBatchGridToExcel(const grid::StringGrid& grid, const QString& defaultFileName) {
    const QString fileName = AskExportFileName(defaultFileName);
    if (fileName.isEmpty())
        return false;
    TDBVar::StepProgress(10);
    office::XlsxWriter writer(fileName);
    int sheetCol = 0;
    for (int col = 1; col < grid.colCount(); ++col) {
        if (grid.colWidth(col) == -1)
            continue;
        writer.setColumnWidth(++sheetCol, SheetColumnWidth(grid.colWidth(col)));
        for (int row = 0; row < grid.rowCount(); ++row)
            writer.write(row + 1, sheetCol, text::trim(grid.cell(col, row)),
                         row == 0 ? titleStyle() : BoxedStyle());
    }
    return saveAndOpen(writer, fileName);
}

bool ExportStockInTemplate(const QString& defaultFileName) {
    const QString fileName = AskExportFileName(defaultFileName);
    if (fileName.isEmpty())
        return false;
    TDBVar::StepProgress(10);
    office::XlsxWriter writer(fileName);
    const QStringList titles = {TSysPara.GoodsWord + "自设编号", "入库数量", "入库单价"};
    for (int col = 1; col <= titles.size(); ++col) {
        writer.write(1, col, titles[col - 1], titleStyle());
        for (int row = 2; row <= 11; ++row)
            writer.write(row, col, QString(), BoxedStyle());
    }
    return saveAndOpen(writer, fileName);
}

} // namespace TMVars
