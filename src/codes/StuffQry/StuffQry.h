#pragma once

#include "documents/QueryWindow/QueryWindow.h"

// "员工查询": the employees of every unit on the query-window frame; the grid
// stays empty until the first search.
class TStuffQry_F : public QueryWindow {
    Q_OBJECT
  public:
    TStuffQry_F();
};
