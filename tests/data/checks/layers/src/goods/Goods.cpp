// Siblings may not include each other; a folder the order does not name; includes outside src/.
#include "codes/Code.h"
#include "goods/Goods.h"
#include "partners/Partner.h"
#include "core/widgets/Box.h"
#include <QString>
#include "Local.h"
