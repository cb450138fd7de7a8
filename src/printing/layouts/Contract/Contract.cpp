#include "printing/layouts/Contract/Contract.h"

namespace printing {

void PrintSalesContract(const QString&, const QString&) {}

} // namespace printing
