#include "support/db/TemplateDatabases.h"

#include "core/records/MVarsState.h"
#include "core/records/Products.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "schema/Register.h"
#include "schema/upgrade/FirebirdFile.h"
#include "schema/upgrade/NewDatabase.h"
#include "schema/upgrade/QtSqlRunner.h"
#include "schema/upgrade/StructureCheck.h"
#include "schema/upgrade/UpgradeChain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QUuid>

#include <algorithm>
#include <cstdio>

namespace testdb {

namespace {

constexpr Group allGroups[] = {Group::General, Group::Drug, Group::Repair};

QString fileName(Group group) {
    return productOf(group) + ".fdb";
}

// Under the build folder; ZQ_TEST_DATABASES may name another.
QString rootFolder() {
    const QString configured = qEnvironmentVariable("ZQ_TEST_DATABASES");
    return configured.isEmpty() ? QStringLiteral(ZQ_TEST_DATABASES_DIR) : configured;
}

// The schema's sources, the procedure and view texts compiled into this
// program and the statements they make for every group: a change to any gives
// new templates. The compiled-in texts count apart from the sources so that a
// run of a program built before the sources changed cannot file its old
// databases under the new sources' key.
QString schemaKey() {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    QStringList files;
    for (const QString& root : {QStringLiteral(ZQ_SCHEMA_SOURCE_DIR), QStringLiteral(":/schema")}) {
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    files.sort();
    for (const QString& path : files) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            hash.addData(path.toUtf8() + '\0' + file.readAll());
    }
    for (Group group : allGroups) {
        for (const schema::Step& step :
             schema::installedBaseSteps(schema::DbKind::Firebird, productOf(group)) +
                 schema::afterInstalledBaseSteps(schema::DbKind::Firebird, productOf(group)))
            hash.addData((step.probe + '\0' + step.sql + '\0').toUtf8());
    }
    return QString::fromLatin1(hash.result().toHex().left(16));
}

const QString& currentKey() {
    static const QString key = schemaKey();
    return key;
}

QString keyFolder() {
    return rootFolder() + "/" + currentKey();
}

// The program's own structure check on its shared connection, as at a first
// start; what it changes of the global records is put back afterwards.
QString upgradeToCurrent(const QSqlDatabase& database, const QString& product) {
    const auto savedSetup = TrSetup;
    const auto savedPara = TSysPara;
    TrSetup.DBKind = "FB";
    TrSetup.FbEmbedded = 'Y';
    TrSetup.ProductCode = product;
    TMVars::state().Connection = database;
    TMVars::state().FbScriptReady = true;
    const bool ok = schema::ensureDatabaseStructure();
    TMVars::state().Connection = QSqlDatabase();
    TrSetup = savedSetup;
    TSysPara = savedPara;
    const QString version =
        schema::QtSqlRunner(database).scalarText("select Para_Name from sPaEx where Para_ID='DBStruct_ID'");
    return ok && version == QString::number(schema::currentStructureVersion)
               ? QString()
               : "the structure check ended at version '" + version + "'";
}

// The installed base as an installation brings it, then the structure check.
QString buildOne(const QString& path, const QString& product) {
    if (QString error = schema::createFirebirdFile(path, product); !error.isEmpty())
        return error;
    const QString connectionName = "template-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString error;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QIBASE", connectionName);
        database.setDatabaseName(path);
        database.setUserName("SYSDBA");
        database.setPassword("masterkey");
        error = database.open() ? upgradeToCurrent(database, product) : database.lastError().text();
        database.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
    return error;
}

QString firstProduct(bool (*inGroup)(const QString& productCode)) {
    const QStringList& codes = Products::Codes();
    return *std::find_if(codes.begin(), codes.end(), inGroup);
}

QString build(const QString& folder) {
    registerSchemaViews();
    registerSchemaProcedures();
    for (Group group : allGroups) {
        const QString error = buildOne(folder + "/" + fileName(group), productOf(group));
        if (!error.isEmpty())
            return productOf(group) + ": " + error;
    }
    return {};
}

} // namespace

QString productOf(Group group) {
    switch (group) {
    case Group::Drug:
        return firstProduct(Products::IsDrugProduct);
    case Group::Repair:
        return firstProduct(Products::IsRepairProduct);
    case Group::General:
        break;
    }
    return "sorvane"; // in no group
}

QString templatePath(Group group) {
    return keyFolder() + "/" + fileName(group);
}

QString ensureTemplates() {
    const QString target = keyFolder();
    if (QDir(target).exists())
        return {};
    const QString work = target + ".building-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!QDir().mkpath(work))
        return "cannot create " + work;
    QString error = build(work);
    // rename() of a folder is atomic and fails when the target exists: a
    // process that lost the race drops its own copy and uses the winner's.
    if (error.isEmpty() &&
        std::rename(QFile::encodeName(work).constData(), QFile::encodeName(target).constData()) != 0 &&
        !QDir(target).exists())
        error = "cannot move " + work + " to " + target;
    QDir(work).removeRecursively();
    return error;
}

void removeOtherTemplates() {
    QDir root(rootFolder());
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!name.startsWith(currentKey()))
            QDir(root.filePath(name)).removeRecursively();
    }
}

} // namespace testdb
