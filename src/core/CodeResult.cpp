#include "core/CodeResult.h"

// Defines the one global TCodeResult record that the header declares extern.
TCodeResultRecord TCodeResult;
