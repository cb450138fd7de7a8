#include "platform/pos/EscPos.h"

#include <gtest/gtest.h>
