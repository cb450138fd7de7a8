#pragma once

#include <QString>

#include <ibase.h>

// Internal to the client-library extras: the engine's message of a failed call.
namespace db::fb {

QString statusText(const ISC_STATUS* status);

} // namespace db::fb
