#pragma once
// A platform library reaching core.
#include "core/records/Setup.h"
