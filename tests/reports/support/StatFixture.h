#pragma once

#include "printing/support/SeededLayouts.h"

#include <QHash>
#include <QString>
#include <QStringList>

// The statistics tables under their installed layouts: the golden fixture
// with the report forms registered too.
namespace statfixture {

class StatLayouts : public printgolden::SeededLayouts {
  protected:
    StatLayouts();
};

// Three rows of a statistics table as a statement on the test database,
// one column per name, each named as the tables bind it: a goods row, a
// return (negative quantities and amounts) and a service ("FW…", no stock).
// `values` replaces a column's three SQL values.
QString statRowsSql(const QStringList& columns, const QHash<QString, QStringList>& values = {});

} // namespace statfixture
