#pragma once

#include <QString>

// What a lookup or a save hands back to its caller.
struct TCodeResultRecord {
    QString crNewNo;  // the number a save made
    QString crNewNo2; // a second value a save hands back
};

extern TCodeResultRecord TCodeResult;
