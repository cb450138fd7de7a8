#include "codes/Register.h"

#include "codes/Histories/Histories.h"

void registerCodes() {
    registerHistories();
}
