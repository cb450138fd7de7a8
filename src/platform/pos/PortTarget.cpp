#include "platform/pos/PortTarget.h"
