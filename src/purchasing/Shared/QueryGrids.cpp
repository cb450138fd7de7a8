#include "purchasing/Shared/QueryGrids.h"

#include "codes/Histories/Histories.h"
#include "codes/Openers/Openers.h"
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
    const int record = qMax(grid.focusedRecord(), 0);
    rows.first();
    for (int i = 0; i < record && !rows.eof(); ++i)
        rows.next();
}

int FocusedRecordOf(const db::Dataset& rows, const grid::DataGrid& grid) {
    if (!rows.isOpen() || rows.recordCount() == 0)
        return -1;
    const int record = grid.focusedRecord();
    return record < 0 || record >= rows.recordCount() ? 0 : record;
}

QString FocusedRecordText(const db::Dataset& rows, const grid::DataGrid& grid, const QString& field) {
    const int record = FocusedRecordOf(rows, grid);
    return record < 0 ? QString() : text::trim(rows.textAt(record, rows.fieldIndex(field)));
}

QAction* AddMenuItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut) {
    auto* item = new QAction(caption, menu);
    item->setObjectName(QLatin1String(name));
    item->setShortcut(shortcut);
    item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    menu->addAction(item);
    return item;
}

QMenu* AddSubMenu(QMenu* menu, const char* name, const QString& caption) {
    auto* sub = menu->addMenu(caption);
    sub->setObjectName(QLatin1String(name));
    sub->menuAction()->setObjectName(QLatin1String(name) + QStringLiteral("Item"));
    return sub;
}

void SplitListAndLines(QueryWindow& window) {
    auto* column = static_cast<QVBoxLayout*>(window.layout());
    auto* splitter = new QSplitter(Qt::Vertical, &window);
    splitter->setObjectName(QStringLiteral("SplitterVertical"));
    column->removeWidget(window.dxDBGrid1);
    column->removeWidget(window.dxDBGrid2);
    splitter->addWidget(window.dxDBGrid1);
    splitter->addWidget(window.dxDBGrid2);
    splitter->setChildrenCollapsible(false);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 1);
    window.dxDBGrid2->setMinimumHeight(50);
    column->addWidget(splitter, 1);
}

void RunGoodsCommand(GoodsCommand command, const std::function<QString(const QString& field)>& lineText,
                     const QString& store) {
    const QString goods = lineText(QStringLiteral("Material_ID"));
    const QString name = lineText(QStringLiteral("Material_Name"));
    switch (command) {
    case GoodsCommand::Stock:
        TDBVar::ShowGoodsStockOnHand(goods, name + lineText(QStringLiteral("Material_Pattern")));
        break;
    case GoodsCommand::Record:
        TDBVar::EditGoodsRecord(QLatin1Char('E'), BuildGoodsRecordWhere(goods), GoodsRecordKind(goods));
        break;
    case GoodsCommand::OrderHistory:
        TDBVar::ShowGoodsOrderHistory(goods, name);
        break;
    case GoodsCommand::InOutHistory:
        TDBVar::ShowItemInOutHistory(goods, name, store);
        break;
    case GoodsCommand::InHistory:
        TDBVar::ShowGoodsStockInHistory(goods, name, store);
        break;
    case GoodsCommand::OutHistory:
        TDBVar::ShowGoodsStockOutHistory(goods, name, store);
        break;
    }
}

} // namespace purchasing
