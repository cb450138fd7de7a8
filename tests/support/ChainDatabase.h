#pragma once

#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "schema/Register.h"
#include "schema/upgrade/QtSqlRunner.h"
#include "support/db/Catalogue.h"

#include "support/ScriptedMessages.h"
#include "support/TempWorkstation.h"
#include "support/db/TestDatabase.h"

#include <gtest/gtest.h>

// A copy of a product group's new database as the program's shared
// connection, for running the structure check on it, with a message port
// that expects every box. The chain's views and procedures are registered as the program
// registers them.
class ChainDatabase {
  public:
    explicit ChainDatabase(testdb::Group group = testdb::Group::General)
        : workstation(testdb::productOf(group)), database(group) {
        EXPECT_EQ(database.error(), QString());
        TrSetup.DBKind = "FB";
        TrSetup.FbEmbedded = 'Y';
        TrSetup.ProductCode = testdb::productOf(group);
        TMVars::state().Connection = database.connection();
        TMVars::state().FbScriptReady = true;
        registerSchemaViews();
        registerSchemaProcedures();
    }
    ~ChainDatabase() {
        TMVars::state().Connection = QSqlDatabase();
        TDBVar::state().LoginUpgrading = false;
        TSysPara = TSysParaRecord{};
    }

    // Runs a statement of the test's own; fails the test on error.
    void exec(const QString& sql) {
        schema::QtSqlRunner runner(database.connection());
        EXPECT_TRUE(runner.exec(sql)) << runner.lastError().toStdString();
    }
    // An older database's views read only what it had, and its procedures
    // only the columns it had: those go before a column or the table itself.
    // An older database had no index on a column it lacked either.
    void dropColumn(const QString& table, const QString& column) {
        dropReaders(table, 5, "procedure", " and RDB$FIELD_NAME = '" + column.toUpper() + "'");
        dropReaders(table, 1, "view");
        const QString index =
            "select first 1 trim(i.RDB$INDEX_NAME) from RDB$INDICES i join RDB$INDEX_SEGMENTS s "
            "on s.RDB$INDEX_NAME = i.RDB$INDEX_NAME where i.RDB$RELATION_NAME = '" +
            table.toUpper() + "' and s.RDB$FIELD_NAME = '" + column.toUpper() + "' and i.RDB$SYSTEM_FLAG = 0";
        for (QString name = scalar(index); !name.isEmpty(); name = scalar(index))
            exec("drop index " + name);
        exec("alter table " + table + " drop " + column);
    }
    void dropTable(const QString& table) {
        dropReaders(table, 5, "procedure");
        dropReaders(table, 1, "view");
        exec("drop table " + table);
    }
    // A procedure an older database lacks, with the procedures that call it.
    void dropProcedure(const QString& name) { dropProcedureWithCallers(name.toUpper()); }
    QString scalar(const QString& sql) { return schema::QtSqlRunner(database.connection()).scalarText(sql); }
    QString version() { return scalar("select Para_Name from sPaEx where Para_ID='DBStruct_ID'"); }
    void setVersion(const QString& text) {
        exec("update sPaEx set Para_Name='" + text + "' where Para_ID='DBStruct_ID'");
    }
    schema::CatalogueSnapshot catalogue() { return schema::readCatalogue(database.connection()); }

  private:
    // A reader that cannot be dropped fails the test rather than loop.
    void dropReaders(const QString& table, int type, const char* kind, const QString& restriction = {}) {
        const QString query = "select first 1 trim(RDB$DEPENDENT_NAME) from RDB$DEPENDENCIES where "
                              "RDB$DEPENDENT_TYPE = " +
                              QString::number(type) + " and RDB$DEPENDED_ON_NAME = '" + table.toUpper() +
                              "'" + restriction;
        QString previous;
        for (QString reader = scalar(query); !reader.isEmpty() && reader != previous;
             reader = scalar(query)) {
            if (type == 5)
                dropProcedureWithCallers(reader);
            else
                exec(QString("drop ") + kind + " " + reader);
            previous = reader;
        }
    }
    // An older database had no procedure that calls one it lacked either.
    void dropProcedureWithCallers(const QString& name) {
        dropReaders(name, 5, "procedure", " and RDB$DEPENDED_ON_TYPE = 5");
        exec("drop procedure " + name);
    }

  public:
    TempWorkstation workstation;
    TestDatabase database;
    ScriptedMessagesScope messages;
};
