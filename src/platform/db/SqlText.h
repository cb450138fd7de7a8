#pragma once

#include <QString>

// The one way a value enters SQL text: as a literal with every "'" doubled.
namespace db {

// "it's" gives "'it''s'". Safe for both database kinds: neither treats any
// other character inside a literal specially. A NUL character is dropped, as
// it would cut the statement short.
QString quote(const QString& value);

} // namespace db
