/*
 * Defines the one result record that pickers and their callers share.
 */
#include "core/records/CodeResult.h"

TCodeResultRecord TCodeResult;
