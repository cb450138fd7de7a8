#pragma once

// Binds the stocktaking windows and the stock queries.
void registerInventory();
