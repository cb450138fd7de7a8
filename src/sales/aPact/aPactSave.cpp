#include "sales/aPact/aPact.h"

TDBVar::BillSaveRequest TaPact_F::BuildSaveRequest() {
    return {};
}
