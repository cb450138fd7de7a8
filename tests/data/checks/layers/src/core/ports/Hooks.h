// A sub-folder reaching its subsystem's top.
#include "core/Register.h"
