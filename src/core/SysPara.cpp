/*
 * Defines the one shared system-parameter record that the whole program reads.
 */
#include "core/SysPara.h"

TSysParaRecord TSysPara;
