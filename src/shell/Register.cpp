#include "shell/Register.h"

#include "shell/Menu/MainMenu.h"

void registerShell() {
    registerMenu();
}
