#pragma once

#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "support/ScriptedMessages.h"
#include "support/TempDatabase.h"
#include "support/TempWorkstation.h"

#include <gtest/gtest.h>

// A Firebird workstation whose shared connection is open on a fresh
// database holding table T, and a message port that expects every box.
class SqlFixture : public testing::Test {
  protected:
    SqlFixture() {
        TrSetup.DBKind = "FB";
        TDBVar::FillSqlLang();
        TMVars::state().Connection = database.connection();
        TMVars::state().FbScriptReady = true;
        database.exec("create table T (ID integer not null primary key, NAME varchar(40))");
    }
    ~SqlFixture() override { TMVars::resetState(); }

    int committedRows() { return database.committedValue("select count(*) from T").toInt(); }

    TempDatabase database;
    TempWorkstation ws;
    ScriptedMessagesScope messages;
};
