/*
 * Doubles an int, written in the conventional layout.
 */
#include "Tidy.h"

int twice(int value) {
    return 2 * value;
}
