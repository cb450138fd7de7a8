#pragma once

#include "documents/QueryWindow/QueryWindow.h"
#include "purchasing/Shared/QueryGrids.h"

class QMenu;

namespace purchasing {

struct PriceColumn;

// A purchasing query window that lists bills in its upper grid and the lines
// of the focused bill in the lower one.
class BillLinesWindow : public QueryWindow {
    Q_OBJECT
  public:
    // The lines of the focused bill, and the statement they are read with.
    db::Dataset QV_aAuditorMemo;
    const QString LineBaseSql;

    void ShowBillRows() final;

    // The focused row of the bill list or of the lines, trimmed; empty
    // without one.
    QString billText(const QString& field) const;
    QString lineText(const QString& field) const;

  protected:
    BillLinesWindow(const QString& instanceName, const QString& baseSql, const QList<QueryField>& fields,
                    const QueryWindowOptions& options, const QString& lineBaseSql);

    // After each opening of the list: its number formats (an opening forgets
    // them), the window's commands, and the newest bill under the cursor.
    void UpdateCommands() final;
    virtual void enableListCommands(bool rows) = 0;
    // A focused bill's lines are to show, under a progress run and the wait
    // cursor: the window opens them and sets its commands.
    virtual void showFocusedBill() = 0;
    // The list read again after a change to its bills, the bar advanced by
    // the step while it reads.
    void reopenBills(int progressStep = 0);
    // The lines read again by the statement, with their captions.
    void openLines(const QString& sql, const QList<std::pair<QString, QString>>& captions);
    // The lines follow the bill the user moves to.
    void linesFollowList();
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The list's own items, in order, before the frame's block of its menu;
    // their shortcuts act in the list.
    void putBeforeGridBlock(QMenu* own);
    // The date box's caption and the labels of list fields, in the field
    // chooser, the query and the grid alike.
    void relabelListFields(const QString& dateCaption, const QList<std::pair<QString, QString>>& labels);
    // "隐含价格": ticked hides the price columns; unticked shows again only
    // those the operator may see and no switch has hidden for good.
    void hidePriceColumns(bool hide, const QList<PriceColumn>& columns);

    bool headerHasRows() const;
    bool linesHaveRows() const;
    // The list's current row moved to the focused bill, for the openers.
    db::Dataset& focusedBill();
    // Of the focused line; its histories over every store.
    void goodsCommand(GoodsCommand command);
};

} // namespace purchasing
