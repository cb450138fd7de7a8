#include "maint/Register.h"

void registerMaint() {}
