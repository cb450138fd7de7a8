#pragma once

#include <QChar>
#include <QString>

class QWidget;

namespace purchasing {

// A stock-in bill, or one line of it, to delete from a query window.
struct InboundDeleteTarget {
    QString billNo; // InWare_No
    QString listNo; // the line's List_No; empty deletes the whole bill
    QChar inKind;   // the window's kind letter (TDBVar::openKinds().InKind when it opened)
};

// The whole delete: rights, guards, the question, the all-or-nothing delete under the unit lock (SaveBill),
// the refusal or the log line. True when the rows are gone (the caller reopens its query).
bool DeleteInboundRows(const InboundDeleteTarget& target, QWidget* parent);

} // namespace purchasing
