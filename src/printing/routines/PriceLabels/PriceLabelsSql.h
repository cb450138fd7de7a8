#pragma once

#include <QString>

// The statement of a single price label: the goods item of that id, its own
// code, name, unit, model, origin and both prices. The id enters as a quoted
// literal.
namespace printing {

QString SinglePriceLabelSql(const QString& goodsId);

} // namespace printing
