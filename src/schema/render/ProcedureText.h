#pragma once

#include "schema/model/Model.h"

#include <QString>

// Procedure bodies are kept one file per object and dialect under
// src/schema/sql and compiled into the program.
namespace schema {

// The single CREATE PROCEDURE statement of the procedure in the dialect; the
// program stops when a name has no file (a build that lost a file).
QString procedureText(DbKind kind, const QString& name);
// The statement as a script for the Firebird script runner or isql-fb: the
// terminator switched to "^" around it, so that the body may hold ";".
QString firebirdScript(const QString& statement);

// The one exception every Firebird procedure raises when it refuses, with
// its own Chinese text ("exception E_REFUSED '...'"); created before any
// procedure.
inline constexpr const char* refusalException = "E_REFUSED";
QString createRefusalException();

} // namespace schema
