// The top of a subsystem registers what its sub-folders provide.
#include "core/dialogs/Prompt.h"
