#include "codes/Register.h"

#include "codes/GoodsPickers/GoodsPickers.h"

void registerCodes() {
    registerGoodsPickers();
}
