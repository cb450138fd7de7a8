#include "inventory/Register.h"

void registerInventory() {}
