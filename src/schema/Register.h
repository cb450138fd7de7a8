#pragma once

// Binds the schema's part of bindings(): the structure check, the upgrade
// command and the maker of a new embedded database; and registers the views
// and procedures of the upgrade chain (registerSchemaViews,
// registerSchemaProcedures).
void registerSchema();

// Registers the described views for the chain's view steps, in the order
// each step creates them. Registering again changes nothing.
void registerSchemaViews();

// Registers the schema's own procedures for the chain's procedure steps, in
// the order each step creates them. Registering again changes nothing.
void registerSchemaProcedures();
