#pragma once

#include <QString>

// The result record of the lookup popups and pickers: crFields[0] the chosen
// code or value (empty = cancelled), crFields[1] its name, crFields[4] the
// word shown for a coded choice.
struct TCodeResultRecord {
    QString crFields[27];
};

extern TCodeResultRecord TCodeResult;
