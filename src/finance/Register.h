#pragma once

// Binds the client receipt and supplier payment windows.
void registerFinance();
