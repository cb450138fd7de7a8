#pragma once

#include <QString>

namespace sys {

// This computer's host name.
QString hostName();

// The first IPv4 address of a network interface that is up and not the
// loopback, as dotted text; "127.0.0.1" when there is none.
QString firstIPv4Address();

} // namespace sys
