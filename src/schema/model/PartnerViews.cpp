/*
 * Returns an empty list of partner view descriptions.
 */
#include "schema/model/ViewModel.h"

namespace schema {

QList<ViewDescription> partnerViews() {
    return {};
}

} // namespace schema
