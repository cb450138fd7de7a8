#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Checks SQL Server text for mistakes that parse well but that the server only
// reports when it runs a batch. Written for the text our schema code
// generates, so the parsing is simple and forgiving rather than complete.
namespace tsqllint {

struct Finding {
    QString rule;   // "added-column-used", "create-not-first", "identity-insert",
                    // "nullable-primary-key" or "text-in-distinct-view"
    int batch = -1; // index in the linted list
    QString object; // the table, view or procedure the statement is about
    QString detail;
};

// Lints the batches (the texts between "GO" lines) of one run. Tables are
// known from every batch's declarations, whatever their order.
QList<Finding> lintBatches(const QStringList& batches);

} // namespace tsqllint
