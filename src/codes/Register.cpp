#include "codes/Register.h"

#include "codes/GoodsPickers/GoodsPickers.h"
#include "codes/Pickers/Pickers.h"

void registerCodes() {
    registerPickers();
    registerGoodsPickers();
}
