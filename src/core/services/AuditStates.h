#pragma once

namespace TDBVar {

enum class AuditPartners { SuppliersAndClients = 0, Suppliers = 1, Clients = 2 };

// Marks suppliers and clients whose permits, licences, authorisations or GSP
// certificates ran out before the working date as not audited, as far as the
// parameters ask for audited partners.
void RefreshAuditStates(AuditPartners kind);

} // namespace TDBVar
