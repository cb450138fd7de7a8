/*
 * Defines the one operator record every caller shares.
 */
#include "core/records/Operator.h"

TsOperatorRecord TsOperator;
