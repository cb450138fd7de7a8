#pragma once

#include <QString>

// The logged-in operator.
struct TsOperatorRecord {
    QString Operator_ID;
    QString Operator_Name;
    QString Group_ID;
    QString Group_Name;
    // Rights asked very often, cached at login: the price and profit codes
    // (true = may see or edit) and five restrictions (true = restricted).
    bool P2 = false;
    bool P1 = false;
    bool P3 = false;
    bool P4 = false;
    bool P5 = false;
    bool P6 = false;
    bool VT = false;
    bool XF = false;
    bool WO = false;
    bool WN = false;
    bool WM = false;
};

extern TsOperatorRecord TsOperator;
