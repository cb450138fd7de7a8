// The composition root may include every layer.
#include "core/dialogs/Prompt.h"
#include "pharmacy/Register.h"
