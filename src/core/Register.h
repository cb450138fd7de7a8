#pragma once

// Binds the core's own dialogs into bindings(): the administrator password
// prompt and the placeholder child window.
void registerCore();
