/*
 * Adapts the batch-entry grid to suppliers: it builds the grid's columns from the partners tables
 * and answers the base window's hooks by handing the grid's cells to the partners engine. shown_
 * holds the column visibility computed in SetupGrid, which both the grid and the row check read.
 * numbers_ holds the running ids and own numbers of the save under way, and SaveRow copies the
 * drawn numbers back into the grid. Supply type and province cells are filled by the code picker,
 * and date cells are completed on Enter.
 */
#include "partners/SupplierBat/SupplierBat.h"

#include "codes/Pickers/Pickers.h"
#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/services/LaterServices.h"
#include "platform/grid/StringGrid.h"

namespace {

// Windows-style line break that splits the message boxes' text into lines.
const QString supplierLineBreak = QStringLiteral("\r\n");

bool isSupplierDateColumn(int col) {
    return partners::SupplierBatDateColumns().contains(col);
}

} // namespace

TSupplierBat_F::TSupplierBat_F(const QString& name, QWidget* parent) : TBatchEntry_F(parent) {
    setObjectName(name);
    // Matches the 10000-row cap stated in ImportQuestion.
    RowLimit = 10000;
    ImportKeepsEmptyRow = false;
    ClearCaptionAlways = true;
    SetupGrid();
}

void TSupplierBat_F::SetupGrid() {
    using namespace partners::SupplierCol;
    // Stored so that GridCells and CheckRow see the same visibility as the columns; it follows
    // TSysPara as it stands when the grid is set up.
    shown_ = partners::SupplierBatShownColumns();
    const QStringList titles = partners::SupplierBatTitles();
    QList<batch::Column> columns;
    // Column 0 gets no entry. The titles start at column 1, so title col-1 belongs to column col;
    // for example, column 2 (Name) takes "供应商名称".
    for (int col = 1; col < Count; ++col) {
        batch::ColumnKind kind = batch::ColumnKind::Text;
        if (col == Id)
            kind = batch::ColumnKind::Key;
        else if (col == SupplyTypeId || col == ProvinceId || col == SelfId)
            kind = batch::ColumnKind::Code;
        else if (col == SupplyType || col == Province)
            kind = batch::ColumnKind::Name;
        else if (col == PayEndDays)
            kind = batch::ColumnKind::WholeNumber;
        else if (col == RegAmt)
            kind = batch::ColumnKind::Number;
        // Only the start of cooperation filters its keys; the other dates
        // are checked on Enter and at save.
        else if (col == StartCo)
            kind = batch::ColumnKind::Date;
        columns.append({col, titles[col - 1], kind, 0, shown_[col]});
    }
    SetupColumns(columns);
}

partners::BatchCells TSupplierBat_F::GridCells() const {
    return partners::GridBatchCells(*StringGrid1, partners::SupplierCol::Count, shown_);
}

QStringList TSupplierBat_F::rowCells(int row) const {
    return partners::GridRowCells(*StringGrid1, row, partners::SupplierCol::Count);
}

partners::SupplierBatContext TSupplierBat_F::context() const {
    // Unit, login date and operator are read at each call, so every saved row carries the current
    // values.
    return {TDBVar::state().CurComUnit_ID, TMVars::state().LoginDateText, TsOperator.Operator_Name};
}

QString TSupplierBat_F::FirstRowWarning() const {
    return QStringLiteral("第一行必须输入！");
}

bool TSupplierBat_F::CheckRow(int row) {
    // Kept in a mutable list because the check normalises numbers and fills empty dates in place
    // before StopOnRefusal sees the row.
    QStringList cells = rowCells(row);
    const std::optional<partners::CellRefusal> refusal = partners::CheckSupplierBatRow(cells, shown_);
    return partners::StopOnRefusal(*this, row, cells, refusal);
}

bool TSupplierBat_F::CompleteCodes() {
    // Replaces any numbers left from an earlier save, so counters from that save are not reused.
    numbers_.emplace();
    partners::BatchCells cells = GridCells();
    return partners::CompleteGridCodes(*this, cells, partners::SupplierBatCodePairs());
}

QString TSupplierBat_F::SaveQuestion() const {
    return QStringLiteral("当前所有信息都将保存在供应商表中，继续吗？");
}

bool TSupplierBat_F::SaveRow(int row) {
    using namespace partners::SupplierCol;
    // Covers a SaveRow reached before CompleteCodes has set up the numbers.
    if (!numbers_)
        numbers_.emplace();
    QStringList cells = rowCells(row);
    const bool saved = partners::SaveSupplierBatRow(cells, context(), *numbers_);
    // The save writes the drawn supplier id and own number into cells; copying them back puts them
    // into the grid's hidden id columns.
    StringGrid1->setCell(Id, row, cells.value(Id));
    StringGrid1->setCell(SelfId, row, cells.value(SelfId));
    return saved;
}

QString TSupplierBat_F::ExportQuestion() const {
    return "确实要导出模板吗？" + supplierLineBreak + "如果您有Excel格式的供应商信息，" + supplierLineBreak +
           "可将其复制到本系统导出的模板文件中，" + supplierLineBreak +
           "然后再导入到本系统中，省去大量录入！";
}

QString TSupplierBat_F::ExportFileName() const {
    return QStringLiteral("供应商信息Excel模板");
}

QString TSupplierBat_F::ImportQuestion(const QString& titles) const {
    return "确实要导入吗？一次最多只能导入10000行" + supplierLineBreak +
           "注：Excel文件的格式必须为：第一行标题，第二行数据。" + supplierLineBreak + "标题的顺序为：" +
           titles;
}

QString TSupplierBat_F::HelpHead() const {
    return "两种录入方式：" + supplierLineBreak + "方式一：1.按行直接录入供应商，2.保存。" +
           supplierLineBreak +
           "方式二：1.导出Excel模板，2.在模板中录入供应商，3.从录入好的Excel文件中导入，4.保存。" +
           supplierLineBreak;
}

QString TSupplierBat_F::HelpTail() const {
    return "省份等代码列可通过F2键进行代码选择" + supplierLineBreak;
}

bool TSupplierBat_F::IsPickerColumn(int col) const {
    return col == partners::SupplierCol::SupplyType || col == partners::SupplierCol::Province;
}

void TSupplierBat_F::PickCellCode() {
    using namespace partners::SupplierCol;
    const int col = StringGrid1->col();
    if (IsPickerColumn(col)) {
        // Cleared first so that a cancelled picker leaves field 0 empty and the cell untouched.
        // Field 1 holds the picked name, which is written into the name column.
        TCodeResult.crFields[0].clear();
        if (col == Province)
            TDBVar::PickCodeByTableName(QString(), QStringLiteral("cProvince"));
        else
            TDBVar::PickSupplyType(QString(), QString());
        if (!TCodeResult.crFields[0].isEmpty())
            StringGrid1->setCell(col, StringGrid1->row(), TCodeResult.crFields[1]);
    }
    PickCellDate();
}

void TSupplierBat_F::PickCellDate() {
    partners::PickGridDate(*StringGrid1, partners::SupplierBatDateColumns());
}

bool TSupplierBat_F::EnterStep() {
    using namespace partners::SupplierCol;
    grid::StringGrid& g = *StringGrid1;
    const int col = g.col();
    const int row = g.row();
    // A date that cannot be completed keeps the focus on its cell, and false is returned.
    if (isSupplierDateColumn(col)) {
        if (!partners::CompleteGridDate(g, partners::SupplierBatDateColumns()))
            return false;
        g.moveCurrent(col + 1, row);
        return true;
    }
    if (IsPickerColumn(col)) {
        PickCellCode();
        // Skips the hidden code column that follows. Enter on SupplyType (4) picks a code and
        // lands on Province (6), passing ProvinceId (5). Enter on Province (6) lands on PayEndDays
        // (8), passing SelfId (7).
        g.moveCurrent(col + 2, row);
        return true;
    }
    return TBatchEntry_F::EnterStep();
}

int TSupplierBat_F::CellAlignment(int col) const {
    // The numeric columns (pay days and capital) take alignment 1, the leading column 0 takes 2,
    // and every other column takes 0.
    if (col == partners::SupplierCol::PayEndDays || col == partners::SupplierCol::RegAmt)
        return 1;
    return col == 0 ? 2 : 0;
}

QColor TSupplierBat_F::CellColour(int col) const {
    if (col == partners::SupplierCol::Name)
        return QColor(0, 128, 0);
    // Columns 3 to 7, SupplyTypeId through SelfId, cover the code columns and their names.
    if (col >= partners::SupplierCol::SupplyTypeId && col <= partners::SupplierCol::SelfId)
        return QColor(0, 0, 128);
    return Qt::black;
}
