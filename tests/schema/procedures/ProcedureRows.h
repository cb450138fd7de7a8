#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

// The rows of a query as one text: columns joined by "/", rows by " ", texts
// trimmed of CHAR padding, so a table of cases states a table's content in a
// line; a failed query gives the database's message.
inline QString rowsOf(const QSqlDatabase& connection, const QString& sql) {
    QSqlQuery query(connection);
    if (!query.exec(sql))
        return "error: " + query.lastError().text();
    QStringList rows;
    while (query.next()) {
        QStringList columns;
        for (int i = 0; i < query.record().count(); ++i)
            columns << query.value(i).toString().trimmed();
        rows << columns.join('/');
    }
    // A selectable procedure fails on the fetch, not on the execution.
    if (query.lastError().isValid())
        return "error: " + query.lastError().text();
    return rows.join(' ');
}
