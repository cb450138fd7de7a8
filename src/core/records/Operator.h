#pragma once

#include <QString>

// The logged-in operator.
struct TsOperatorRecord {
    QString Operator_ID;
    QString Operator_Name;
    QString Group_ID;
    QString Group_Name;
};

extern TsOperatorRecord TsOperator;
