#include "purchasing/Register.h"

void registerPurchasing() {}
