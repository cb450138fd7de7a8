/*
 * Defines the shared TrSetup record and the preferred input-method name, which form set-up copies
 * into edits whose ImeName is "0".
 */
#include "core/TrSetup.h"

TrSetupRecord TrSetup;
QString PreferredImeName;
