#include "codes/Register.h"

void registerCodes() {}
