#pragma once

// Binds the stock-in, order and receipt forms and their queries.
void registerPurchasing();
