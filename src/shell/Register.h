#pragma once

// Binds the shell's part of bindings(): the operator's right check and the
// login form.
void registerShell();
