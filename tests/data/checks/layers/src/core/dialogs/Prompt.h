#pragma once
#include "core/sql/Connect.h"
