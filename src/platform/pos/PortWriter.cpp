#include "platform/pos/PortWriter.h"
