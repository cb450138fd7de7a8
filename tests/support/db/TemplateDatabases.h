#pragma once

#include <QString>

// Template Firebird databases for tests: one per product group, built once by
// the schema's own creation code and kept under the build folder, keyed by a
// hash of the schema, so tests copy a ready database instead of building one.
namespace testdb {

enum class Group { General, Drug, Repair };

// The product a group's template is built for.
QString productOf(Group group);

// The template file of the group for the current schema (it may not exist yet).
QString templatePath(Group group);

// Builds the templates of the current schema unless they exist. Safe when
// several processes call it at once: each builds in a folder of its own and
// the first to rename it into place wins. Returns an empty text on success,
// else what went wrong.
QString ensureTemplates();

// Removes the templates of earlier schemas, so the build folder keeps one
// set. Folders of the current schema, finished or being built, stay.
void removeOtherTemplates();

} // namespace testdb
