#include "printing/Register.h"

void registerPrinting() {
    // The preview windows and the print routines bind here as they are built;
    // the exports and file rules of engine/Preview are plain functions that
    // the windows call directly.
}
