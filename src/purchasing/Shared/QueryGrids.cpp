#include "purchasing/Shared/QueryGrids.h"

#include "codes/Histories/Histories.h"
#include "codes/Openers/Openers.h"
#include "core/ports/FunctionCaption.h"
#include "core/records/Operator.h"
#include "core/services/LaterServices.h"
#include "platform/db/Dataset.h"
#include "platform/grid/DataGrid.h"
#include "platform/text/Trim.h"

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

void MoveToFocused(db::Dataset& rows, const grid::DataGrid& grid) {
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

QString FocusedText(const db::Dataset& rows, const grid::DataGrid& grid, const QString& field) {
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

void RunGoodsCommand(GoodsCommand command, const db::Dataset& lines, const grid::DataGrid& grid,
                     const QString& windowCaption) {
    if (!lines.isOpen() || lines.recordCount() == 0)
        return;
    const QString id = FocusedText(lines, grid, QStringLiteral("Material_ID"));
    const QString name = FocusedText(lines, grid, QStringLiteral("Material_Name"));
    switch (command) {
    case GoodsCommand::StockOnHand:
        TDBVar::ShowGoodsStockOnHand(id, name + FocusedText(lines, grid, QStringLiteral("Material_Pattern")));
        break;
    case GoodsCommand::Record:
        TDBVar::EditGoodsRecord(QLatin1Char('E'), BuildGoodsRecordWhere(id), GoodsRecordKind(id));
        break;
    case GoodsCommand::OrderHistory:
        TDBVar::ShowGoodsOrderHistory(id, name);
        break;
    case GoodsCommand::InOutHistory:
        TDBVar::ShowItemInOutHistory(id, name, QString());
        break;
    case GoodsCommand::InHistory:
        TDBVar::ShowGoodsStockInHistory(id, name, QString());
        break;
    case GoodsCommand::OutHistory:
        TDBVar::ShowGoodsStockOutHistory(id, name, QString());
        break;
    }
    TDBVar::SetFunctionCaption(windowCaption);
}

PriceRights OperatorPriceRights() {
    return {TsOperator.P1, TsOperator.P2, TsOperator.P3};
}

void SplitListAndLines(QWidget* form, grid::DataGrid* list, grid::DataGrid* lines) {
    auto* column = static_cast<QVBoxLayout*>(form->layout());
    auto* splitter = new QSplitter(Qt::Vertical, form);
    splitter->setObjectName(QStringLiteral("SplitterVertical"));
    column->removeWidget(list);
    column->removeWidget(lines);
    splitter->addWidget(list);
    splitter->addWidget(lines);
    splitter->setChildrenCollapsible(false);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 1);
    lines->setMinimumHeight(50);
    column->addWidget(splitter, 1);
}

} // namespace purchasing
