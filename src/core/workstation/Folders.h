#pragma once

#include <QString>

// Platform folders and the desktop's shell, as the rest of the program asks
// for them. Both "Windows" and "system" folders are the workstation's "sys"
// folder on Linux.
namespace TMVars {

QString GetWindowsFolder();
QString GetSystemFolder();

// A silent copy that replaces an existing target; true on success.
bool CopyFiles(const QString& source, const QString& target);

// Open a web address, mail link or file with the desktop's default program.
void OpenInShell(const QString& target);
void OpenHomeLink(const QString& target);
void OpenSupportMail();
void OpenSupportWebSite();
void OpenUpdatePage();

} // namespace TMVars
