#pragma once
// core reaching a later subsystem.
#include "schema/model/Table.h"
