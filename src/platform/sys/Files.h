#pragma once

#include <QByteArray>
#include <QString>

// File steps that must not leave a half-written or readable-by-all file.
namespace sys {

// Puts `from` in the place of `to` in one step, replacing an existing `to`;
// false when the system refused (then both stay as they were).
bool renameOver(const QString& from, const QString& to);

// Writes the bytes as a new file readable by its owner only, from its creation
// on (a later chmod would leave a moment in which others could read it); an
// old file of that name is removed first. False when not all was written.
bool writePrivateFile(const QString& path, const QByteArray& bytes);

// True while another opening of the file holds an exclusive lock on it (the
// embedded Firebird engine does on its database); false for a missing file.
bool lockedExclusively(const QString& path);

} // namespace sys
