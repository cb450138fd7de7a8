#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// The committed bytes of a till golden file in tests/data/sales/pos: ".prn"
// files hold a printer's GBK bytes, ".txt" files UTF-8 text. With
// ZQ_UPDATE_GOLDEN set the file is rewritten with the bytes first; reviewers
// read the diff.
inline QByteArray posGolden(const QString& name, const QByteArray& bytes) {
    const QString path = qEnvironmentVariable("ZQ_TEST_DATA") + "/sales/pos/" + name;
    if (!qEnvironmentVariableIsEmpty("ZQ_UPDATE_GOLDEN")) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll()
                                          : QByteArray("(no golden file " + path.toUtf8() + ")");
}
