/*
 * Reads the host name from Qt and scans the system's interface list for the first usable IPv4
 * address.
 */
#include "platform/sys/SystemInfo.h"

#include <QSysInfo>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace sys {

QString hostName() {
    return QSysInfo::machineHostName();
}

QString firstIPv4Address() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return "127.0.0.1";
    QString found;
    // The loop stops at the first address found, taking interfaces in the order the system lists
    // them.
    for (ifaddrs* a = list; a && found.isEmpty(); a = a->ifa_next) {
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET)
            continue;
        if ((a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP))
            continue;
        char buffer[INET_ADDRSTRLEN] = {};
        const auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
        if (inet_ntop(AF_INET, &in->sin_addr, buffer, sizeof buffer))
            found = QString::fromLatin1(buffer);
    }
    // Reached on every path after getifaddrs succeeded, so the list is always freed.
    freeifaddrs(list);
    return found.isEmpty() ? QStringLiteral("127.0.0.1") : found;
}

} // namespace sys
