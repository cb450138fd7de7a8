#include "codes/StuffQry/StuffQrySql.h"

// The trailing "where 1=1" lets each search condition start with "and".
QString StuffQueryBaseSql() {
    return QStringLiteral("select * from aStuff where 1=1");
}
