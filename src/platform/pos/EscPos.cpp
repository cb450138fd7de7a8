#include "platform/pos/EscPos.h"
