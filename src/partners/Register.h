#pragma once

// Binds the client and supplier forms and queries.
void registerPartners();
