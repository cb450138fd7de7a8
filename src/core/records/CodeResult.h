#pragma once

#include <QString>

// What a lookup popup, a picker or a save hands back to its caller:
// crFields[0] the chosen code or value (empty = cancelled), crFields[1] its
// name, crFields[4] the word shown for a coded choice; crNewNo the number a
// save made and crNewNo2 a second value it hands back.
struct TCodeResultRecord {
    QString crFields[27];
    QString crTable;
    QString crLastGoodsID;
    QString crNewNo;
    QString crNewNo2;
    // The goods group last picked into an entry grid; emptied once its
    // quantities are filled in.
    QString crMateGroupName;
    int crValue = 0;
};

extern TCodeResultRecord TCodeResult;
