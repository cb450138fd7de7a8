#pragma once

#include "documents/QueryWindow/QueryWindow.h"

// "单位信息查询": every company unit, whichever is current.
class TQrycComUnit_F : public QueryWindow {
    Q_OBJECT
  public:
    TQrycComUnit_F();
};

// The fields of the unit list in column order, with their titles.
const QList<QueryField>& companyUnitQueryFields();
