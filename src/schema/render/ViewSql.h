#pragma once

#include "schema/model/Model.h"
#include "schema/model/Step.h"

namespace schema {

// Drops the view when it exists and creates it again, as the view step of
// the upgrade does; on SQL Server the creation is a batch of its own.
Steps createView(const View& view, DbKind kind);

} // namespace schema
