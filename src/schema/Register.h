#pragma once

// Binds the schema's part of bindings(): the structure check, the upgrade
// command and the maker of a new embedded database.
void registerSchema();
