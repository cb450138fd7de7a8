#pragma once

// Binds the print engine's and the template designer's windows and services.
void registerPrinting();
