#pragma once

#include <QString>

// The employee query's main statement; employees belong to no company unit,
// so the search adds no unit condition to it.
QString StuffQueryBaseSql();
