#pragma once

#include <QString>

// Short text files of the workstation: one-value ".emd" files, input histories
// and other small texts. Files are read as UTF-8 or GBK and written as UTF-8.
// Writers report failure by their result instead of ending the program.
namespace TMVars {

// The first line of the file; empty when the file does not exist.
QString ReadFirstLine(const QString& fileName);
// The whole text, one "\n" after each line; false (text untouched) when the
// file does not exist.
bool ReadTextFile(const QString& fileName, QString& text);
// Re-creates the file with the line as its only line.
bool WriteLineToFile(const QString& line, const QString& fileName);
// Appends the line; a missing file is created first, with the header as its
// first line when the header is not empty. An empty line does nothing.
bool AppendLineToFile(const QString& header, const QString& line, const QString& fileName);
// The text of an HTML file (one that starts with "<html", in any case, after
// blanks) or else the file as read; a missing file is reported ("文件…丢失！")
// and gives an empty text.
QString LoadRichTextFile(const QString& fileName);

// The one-value file of a key: "<workstation folder><key>.emd".
QString EmdPath(const QString& key);

} // namespace TMVars
