/*
 * Copies the value, doubles each single quote and wraps the result in quotes.
 */
#include "schema/SqlQuote.h"

namespace schema {

QString quoted(const QString& value) {
    QString text = value;
    text.replace('\'', "''");
    return '\'' + text + '\'';
}

} // namespace schema
