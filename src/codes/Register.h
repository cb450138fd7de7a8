#pragma once

// Registers the code tables' pickers, popups and windows, and binds the
// services earlier code asks of them.
void registerCodes();
