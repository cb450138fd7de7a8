/*
 * Defines the shared setup record and the preferred input-method name.
 */
#include "core/records/TrSetup.h"

TrSetupRecord TrSetup;
QString PreferredImeName;
