#pragma once

// Binds the till's devices and the sales forms.
void registerSales();
