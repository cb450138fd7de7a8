// ui links no sys library.
#include "platform/sys/Clock.h"
#include "platform/ui/Form.h"
