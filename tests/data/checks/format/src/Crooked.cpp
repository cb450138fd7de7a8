/*
 * Doubles an int, with brace and operator spacing unlike Tidy.cpp.
 */
#include "Crooked.h"

int twice(int value)
{
    return 2*value;
}
