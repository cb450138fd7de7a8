#include "schema/model/ViewModel.h"

namespace schema {

QList<ViewDescription> goodsViews() {
    return {};
}

} // namespace schema
