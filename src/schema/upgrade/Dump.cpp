/*
 * Writes the steps of a new database as numbered .sql files, one per run of adjacent steps on the
 * same object. dumpNewDatabase fills the folders in creation order and stops at the first error.
 * Firebird stops after the two base folders.
 */
#include "schema/upgrade/Dump.h"

#include "schema/upgrade/ChainObjectSteps.h"
#include "schema/upgrade/NewDatabase.h"

#include <QDir>
#include <QFile>

namespace schema {

namespace {

QString stepText(const Step& step, DbKind kind) {
    if (kind == DbKind::SqlServer)
        return step.sql + "\nGO\n";
    QString text;
    // Unconditional Firebird steps get no comment line.
    if (step.when == Step::When::CountIsZero)
        text = "-- when this count is 0: " + step.probe + "\n";
    else if (step.when == Step::When::CountAboveZero)
        text = "-- when this count is above 0: " + step.probe + "\n";
    return text + step.sql + ";\n";
}

// The steps grouped by object, in creation order.
QList<std::pair<QString, QString>> objectTexts(const Steps& steps, DbKind kind) {
    QList<std::pair<QString, QString>> texts;
    for (const Step& step : steps) {
        // Only adjacent steps merge: an object met again later, such as a second
        // "procedures-dropped" batch after creations, opens a new file.
        if (texts.isEmpty() || texts.last().first != step.object)
            texts.append({step.object, QString()});
        else
            texts.last().second += "\n";
        texts.last().second += stepText(step, kind);
    }
    return texts;
}

QString dumpSteps(const Steps& steps, DbKind kind, const QString& folder) {
    QDir dir(folder);
    if (!dir.mkpath("."))
        return "cannot create " + folder;
    // Files of objects that are gone must not linger beside the new ones.
    for (const QString& stale : dir.entryList({"*.sql"}, QDir::Files))
        dir.remove(stale);
    int number = 0;
    for (const auto& [object, text] : objectTexts(steps, kind)) {
        // The counter is padded to three digits, so the seventh object writes "007_<object>.sql";
        // it restarts in every folder.
        const QString path = QString("%1/%2_%3.sql").arg(folder).arg(++number, 3, 10, QChar('0')).arg(object);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0)
            return "cannot write " + path;
    }
    return {};
}

} // namespace

QString dumpNewDatabase(DbKind kind, const QString& productCode, const QString& folder) {
    const QString error = dumpSteps(installedBaseSteps(kind, productCode), kind, folder + "/installed-base");
    if (!error.isEmpty())
        return error;
    const QString after =
        dumpSteps(afterInstalledBaseSteps(kind, productCode), kind, folder + "/after-installed-base");
    // An error from the second folder, or Firebird's finished dump, returns here.
    if (!after.isEmpty() || kind != DbKind::SqlServer)
        return after;
    const QString views = dumpSteps(sqlServerViewBatches(productCode), kind, folder + "/views");
    if (!views.isEmpty())
        return views;
    return dumpSteps(sqlServerProcedureBatches(productCode), kind, folder + "/procedures");
}

} // namespace schema
