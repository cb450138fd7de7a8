#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Lengths and cuts measured in GBK bytes, the unit in which the system counts
// field widths, edit limits and centring.
namespace text {

// Bytes the text takes in GBK (a Chinese character counts 2, ASCII 1).
int gbkLength(const QString& s);

// The longest leading part of the text that fits in the given number of GBK
// bytes, never splitting a character.
QString gbkLeft(const QString& s, int maxBytes);

QByteArray toGbk(const QString& s);
QString fromGbk(const QByteArray& bytes);

// Decodes a file's bytes line by line: UTF-8 where a line is valid UTF-8,
// GB18030 (a superset of GBK) where it is not; a BOM is dropped.
QString decodeUtf8OrGbk(const QByteArray& bytes);

// The lines of a text file's bytes (decoded as above; "\r\n" or "\n"
// endings; no empty entry for the final line break).
QStringList decodeLines(const QByteArray& bytes);

} // namespace text
