// A lower core folder reaching a higher one.
#include "core/dialogs/Prompt.h"
#include "core/records/Setup.h"
#include "platform/sys/Clock.h"
