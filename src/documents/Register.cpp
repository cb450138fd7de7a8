#include "documents/Register.h"

void registerDocuments() {}
