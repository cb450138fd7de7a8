#pragma once

#include <QString>

// The system parameters (rows of sPaEx), each as the text stored; an empty
// switch counts as off.
struct TSysParaRecord {
    QString FourDir;   // "Y": goods codes have 10 characters, else 8
    QString GoodsWord; // the word the screens use for the goods
    int SysModel = 0;  // 1: the concise interface, 0: the standard one
    QString PosB_DWP;  // the cash-drawer password
};

extern TSysParaRecord TSysPara;
