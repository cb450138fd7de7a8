#include "printing/layouts/OutLists/OutLists.h"

void TZwVar::PrintOutTrafficList(const printing::PrintCall&) {}
