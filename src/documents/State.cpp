/*
 * Defines the one global company numbering record the header declares.
 */
#include "documents/State.h"

TCompanyInforRecord TCompanyInfor;
