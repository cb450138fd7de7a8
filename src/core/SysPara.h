#pragma once

#include <QString>

// The system parameters (rows of sPaEx), each as the text stored; an empty
// switch counts as off.
struct TSysParaRecord {
    QString ZeroAmtToNull; // "Y": amounts of 0 are shown blank
    QString ZeroNumToNull; // "Y": quantities of 0 are shown blank
    QString AmtDigitNum;   // decimals of money: "2", "3" or "4"
    QString DigitNumOfNum; // decimals of quantities: "0" to "4"
};

extern TSysParaRecord TSysPara;
