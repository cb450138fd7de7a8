#include "reports/Register.h"

void registerReports() {}
