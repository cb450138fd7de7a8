#include "shell/Register.h"

void registerShell() {}
