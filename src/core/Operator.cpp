#include "core/Operator.h"

// Defines the one global TsOperator record that the operator header declares.
TsOperatorRecord TsOperator;
