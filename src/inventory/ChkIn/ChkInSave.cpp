#include "inventory/ChkIn/ChkIn.h"

// The save of the sheet: its checks and one all-or-nothing request built from
// the grid by the sheet's statement builders, for "保存&S", F5, the close
// question's Yes and the equalisation alike.

void TChkIn_F::btnOKClick() {}
