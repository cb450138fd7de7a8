#include "schema/model/ViewModel.h"

namespace schema {

QList<ViewDescription> moneyViews() {
    return {};
}

} // namespace schema
