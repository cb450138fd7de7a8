#pragma once

// Registers the maintenance windows and binds the maintenance services the
// shell calls (backup, restore, clearing, exchange files).
void registerMaint();
