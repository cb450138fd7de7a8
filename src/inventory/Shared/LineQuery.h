#pragma once

#include "documents/QueryWindow/QueryWindow.h"
#include "purchasing/Shared/QueryGrids.h"

#include <QStringList>

class QMenu;

namespace inventory {

// How a line list's grid is laid out: sorted on one field, a record count
// in the footer (and, where given, per group), sums in the footer and, with
// a group count, per group too.
struct LineGridDesign {
    QString sortField;
    QString countField;
    QString countFormat;
    QString groupCountField;
    QString groupCountFormat;
    QStringList sums;
};

// The frame's options of a list whose date range applies to the column, its
// check box captioned caption ("开单日期 从").
QueryWindowOptions DatedListOptions(const QString& dateColumn, const QString& dateCaption);

// A query window that lists one line per row: its commands act on the line
// in focus and wait for a search that found rows.
class LineQueryWindow : public QueryWindow {
    Q_OBJECT
  public:
    using QueryWindow::QueryWindow;

    // The focused line's value, trimmed; empty without rows or without the
    // field.
    QString lineText(const QString& field) const;
    bool hasRows() const;
    // The commands follow whether the last search found rows.
    virtual void EnableRowActions() {}

  protected:
    void UpdateCommands() override;
    // The items of own go before the frame's block of pmdxGrid, a separator
    // after them; their shortcuts act while the grid has the focus.
    void insertOwnItems(QMenu* own);
    // Columns in the order of the fields, then the design's footer, group
    // summary and sort.
    void designLineGrid(const QList<QueryField>& order, const LineGridDesign& design);
    // A goods command on the focused line, the histories kept to the line's
    // store; the window's caption is the current function again after it.
    void goodsCommand(purchasing::GoodsCommand command);
    void showCheckHistory();
};

} // namespace inventory
