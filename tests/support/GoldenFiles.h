#pragma once

#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>

// The SQL Server texts of a folder's builders against their golden files in
// tests/data/<folder>/mssql, one "<name>.sql" a text and no other file. With
// ZQ_UPDATE_GOLDEN set the files are rewritten first; reviewers read the diff.
inline void ExpectGoldenFiles(const QString& folder, const std::map<QString, QString>& texts) {
    const QString path = qEnvironmentVariable("ZQ_TEST_DATA") + "/" + folder + "/mssql/";
    if (!qEnvironmentVariableIsEmpty("ZQ_UPDATE_GOLDEN")) {
        QDir(path).removeRecursively();
        QDir().mkpath(path);
        for (const auto& [name, text] : texts) {
            QFile file(path + name + ".sql");
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text.toUtf8());
        }
    }
    QStringList names;
    for (const auto& entry : texts)
        names << entry.first + ".sql";
    QStringList files = QDir(path).entryList(QDir::Files);
    files.sort();
    names.sort();
    ASSERT_EQ(files, names);
    for (const auto& [name, text] : texts) {
        QFile file(path + name + ".sql");
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(text, QString::fromUtf8(file.readAll())) << name.toStdString();
    }
}
