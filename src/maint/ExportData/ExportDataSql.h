#pragma once

#include <QString>

// The file name the export proposes: unit name + "(" + login date + ")" +
// word + "." + extension, with the characters no file name can hold (such as
// "/") replaced by "_".
QString BuildExportFileName(const QString& unitName, const QString& loginDate, const QString& word,
                            const QString& extension);
