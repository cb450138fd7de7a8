#include "codes/Register.h"

#include "codes/Pickers/Pickers.h"

void registerCodes() {
    registerPickers();
}
