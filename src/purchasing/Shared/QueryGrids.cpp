#include "purchasing/Shared/QueryGrids.h"

#include "codes/Histories/Histories.h"
#include "codes/Openers/Openers.h"
#include "core/records/SysPara.h"
#include "core/services/LaterServices.h"
#include "documents/QueryWindow/QueryWindow.h"
#include "platform/db/Dataset.h"
#include "platform/text/Trim.h"
#include "purchasing/QryBillIn/QryBillInSql.h"

#include <QAction>
#include <QMenu>
#include <QSplitter>
#include <QVBoxLayout>

namespace purchasing {

// Returns null when the grid has no column for the field; SetColumnFooter and the price and label
// helpers skip such fields.
grid::DataGridColumn* ColumnOf(grid::DataGrid& grid, const QString& field) {
    const int at = grid.columnOfField(field);
    return at < 0 ? nullptr : &grid.column(at);
}

void SetColumnFooter(grid::DataGrid& grid, const char* field, grid::SummaryKind kind, const QString& format) {
    if (grid::DataGridColumn* column = ColumnOf(grid, QLatin1String(field))) {
        column->footerKind = kind;
        column->footerFormat = format;
    }
}

void MoveToFocusedRecord(db::Dataset& rows, const grid::DataGrid& grid) {
    // A grid without focus (negative) counts as the first record. The walk stops once eof is
    // reached, so a record past the end leaves the dataset at its end.
    const int record = qMax(grid.focusedRecord(), 0);
    rows.first();
    for (int i = 0; i < record && !rows.eof(); ++i)
        rows.next();
}

int FocusedRecordOf(const db::Dataset& rows, const grid::DataGrid& grid) {
    // -1 marks a closed or empty dataset, and a focus outside the records falls back to 0.
    // Example: 3 records with focus 5 give 0.
    if (!rows.isOpen() || rows.recordCount() == 0)
        return -1;
    const int record = grid.focusedRecord();
    return record < 0 || record >= rows.recordCount() ? 0 : record;
}

QString FocusedRecordText(const db::Dataset& rows, const grid::DataGrid& grid, const QString& field) {
    const int record = FocusedRecordOf(rows, grid);
    // The value is read by record index, so the dataset's cursor does not move.
    return record < 0 ? QString() : text::trim(rows.textAt(record, rows.fieldIndex(field)));
}

bool FocusRowWithText(const db::Dataset& rows, grid::DataGrid& grid, const QString& field,
                      const QString& value) {
    const int at = rows.fieldIndex(field);
    // Grid rows are walked in display order and each is mapped to its record index, since the two
    // need not match. The first row whose trimmed text equals value is focused; value itself is
    // not trimmed.
    for (int row = 0; row < grid.rowCount(); ++row) {
        const int record = grid.recordAt(row);
        if (record >= 0 && text::trim(rows.textAt(record, at)) == value) {
            grid.setFocusedRow(row);
            return true;
        }
    }
    return false;
}

QAction* AddMenuItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut) {
    auto* item = new QAction(caption, menu);
    item->setObjectName(QLatin1String(name));
    item->setShortcut(shortcut);
    // The shortcut acts only while focus is in a widget the action was added to, or in one of its
    // children. The menu owns the action.
    item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    menu->addAction(item);
    return item;
}

QMenu* AddSubMenu(QMenu* menu, const char* name, const QString& caption) {
    auto* sub = menu->addMenu(caption);
    sub->setObjectName(QLatin1String(name));
    // The submenu's action is named after the submenu with "Item" added, so the two can be found
    // by name separately.
    sub->menuAction()->setObjectName(QLatin1String(name) + QStringLiteral("Item"));
    return sub;
}

void PopUpOnGrid(grid::DataGrid& grid, QMenu* menu) {
    grid.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&grid, &QWidget::customContextMenuRequested, menu,
                     [&grid, menu](const QPoint& at) { menu->popup(grid.viewport()->mapToGlobal(at)); });
}

void SplitListAndLines(QueryWindow& window) {
    // The static_cast expects the window's layout to be a QVBoxLayout that holds both grids.
    auto* column = static_cast<QVBoxLayout*>(window.layout());
    auto* splitter = new QSplitter(Qt::Vertical, &window);
    splitter->setObjectName(QStringLiteral("SplitterVertical"));
    column->removeWidget(window.dxDBGrid1);
    column->removeWidget(window.dxDBGrid2);
    splitter->addWidget(window.dxDBGrid1);
    splitter->addWidget(window.dxDBGrid2);
    splitter->setChildrenCollapsible(false);
    // The list gets two parts of the height and the lines one. Neither can be collapsed, and the
    // lines keep at least 50 pixels.
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 1);
    window.dxDBGrid2->setMinimumHeight(50);
    // The splitter is appended to the end of the column with stretch 1, so it takes the room left
    // over.
    column->addWidget(splitter, 1);
}

QList<std::pair<QString, QString>> PaperAmountColumns(const QString& quantityCaption) {
    // The caller chooses the quantity caption for these eight amount columns.
    return {{"In_Num", quantityCaption},   {"InI_Num", "已入库数量"},    {"Odd_Num", "剩余数量"},
            {"Unit_Price", "单价"},        {"In_Amt", "采购金额"},       {"Tax_Rate", "税率"},
            {"UnitPrice_Tax", "含税单价"}, {"InTax_Amt", "含税采购金额"}};
}

QList<std::pair<QString, QString>> PaperLineColumns(const QString& quantityCaption) {
    const QString goods = TSysPara.GoodsWord;
    // Captions built from the GoodsWord and OriginWord parameters follow the configured wording.
    QList<std::pair<QString, QString>> columns = {{"RowNo", "行号"},
                                                  {"Material_ID", goods + "号"},
                                                  {"Material_Name", goods + "名称"},
                                                  {"MaterialUnit_Name", "单位"},
                                                  {"StorePos_Name", "仓库"}};
    // Column order: five identity columns, the eight amount columns, then nine descriptive ones.
    columns << PaperAmountColumns(quantityCaption);
    columns << QList<std::pair<QString, QString>>{
        {"MaterialBigType_Name", "大类"}, {"MidType_Name", "中类"}, {"MaterialTinyType_Name", "小类"},
        {"Material_Pattern", "规格型号"}, {"Color_Name", "颜色"},   {"Create_Addr", TSysPara.OriginWord},
        {"IsAgentSale", "是否代销"},      {"Row_Remark", "备注"},   {"Bar_No", "条码号"}};
    return columns;
}

void DesignPaperLineGrid(grid::DataGrid& grid, db::Dataset& lines, const QString& quantityCaption) {
    for (const auto& [field, caption] : PaperLineColumns(quantityCaption))
        grid.addColumn(field, caption);
    // Material_Name counts the rows, and the three quantities and two amounts are summed; unit
    // prices and the tax rate get no footer.
    SetColumnFooter(grid, "Material_Name", grid::SummaryKind::Count, QStringLiteral("记录数 0"));
    for (const char* sum : {"In_Num", "InI_Num", "Odd_Num", "In_Amt", "InTax_Amt"})
        SetColumnFooter(grid, sum, grid::SummaryKind::Sum);
    grid.setFooterVisible(true);
    // RowNo was added in the loop above, so ColumnOf finds it here.
    grid.sortBy(ColumnOf(grid, QStringLiteral("RowNo"))->name, Qt::AscendingOrder);
    // The dataset is attached only after the columns and the sort are set.
    grid.setDataset(&lines);
    grid.setToolTip(QStringLiteral("点击右键可弹出菜单"));
}

void RunGoodsCommand(GoodsCommand command, const std::function<QString(const QString& field)>& lineText,
                     const QString& store) {
    // Goods id and name are read once; the pattern is read only for the two commands that append
    // it to the name.
    const QString goods = lineText(QStringLiteral("Material_ID"));
    const QString name = lineText(QStringLiteral("Material_Name"));
    switch (command) {
    case GoodsCommand::Stock:
        TDBVar::ShowGoodsStockOnHand(goods, name + lineText(QStringLiteral("Material_Pattern")));
        break;
    case GoodsCommand::Record:
        // The record opens in mode 'E', with a where clause and a kind both built from the goods
        // id.
        TDBVar::EditGoodsRecord(QLatin1Char('E'), BuildGoodsRecordWhere(goods), GoodsRecordKind(goods));
        break;
    case GoodsCommand::OrderHistory:
        TDBVar::ShowGoodsOrderHistory(goods, name);
        break;
    case GoodsCommand::InOutHistory:
        // Only the three stock histories receive store; an empty store is what BillLinesWindow
        // passes.
        TDBVar::ShowItemInOutHistory(goods, name, store);
        break;
    case GoodsCommand::InHistory:
        TDBVar::ShowGoodsStockInHistory(goods, name, store);
        break;
    case GoodsCommand::OutHistory:
        TDBVar::ShowGoodsStockOutHistory(goods, name, store);
        break;
    case GoodsCommand::QuoteHistory:
        TDBVar::ShowGoodsQuoteHistory(goods, name);
        break;
    // The held quantity names the goods with its pattern (规格型号), as the
    // stock on hand does.
    case GoodsCommand::Held:
        TDBVar::ShowGoodsHeldQuantity(goods, name + lineText(QStringLiteral("Material_Pattern")));
        break;
    }
}

} // namespace purchasing
