#pragma once

#include <QString>

class QWidget;

namespace outbound {

// An outbound bill, or one line of it, to delete from a query window.
struct OutboundDeleteTarget {
    QString billNo;  // OutBase_No
    QString orderId; // the line's Order_ID; empty deletes the whole bill
};

// The whole delete: the refusals in their order, the question, then one
// all-or-nothing save under the unit's lock that gives the stock back,
// removes the rows and writes the log row, refused after the rollback when
// money or a settlement has come in since the question. True when the rows
// are gone (the caller reopens its query); false when refused, answered No
// or failed, each already told.
bool DeleteOutboundRows(const OutboundDeleteTarget& target, QWidget* parent);

// "从子表转换数据": after the question, fills the outbound rows' empty
// columns from their bills' points rows, all statements in one transaction
// ("转换完毕！" only when every one of them ran). True when converted.
bool ConvertOutboundFromPoints(QWidget* parent);

} // namespace outbound
