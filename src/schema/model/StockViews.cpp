#include "schema/model/ViewModel.h"

namespace schema {

QList<ViewDescription> stockViews() {
    return {};
}

} // namespace schema
