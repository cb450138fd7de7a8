// Both siblings are below the next layer.
#include "goods/Goods.h"
#include "partners/Partner.h"
