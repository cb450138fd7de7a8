#pragma once

#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "documents/State.h"
#include "platform/db/SqlText.h"
#include "support/ChainDatabase.h"

// A copy of a product group's new database as the shared connection, the
// current unit "U1", and the document state of a fresh start.
struct DocumentsDatabase : ChainDatabase {
    explicit DocumentsDatabase(testdb::Group group = testdb::Group::General) : ChainDatabase(group) {
        TDBVar::FillSqlLang();
        TDBVar::state().CurComUnit_ID = "U1";
        TCompanyInfor = {};
    }
    ~DocumentsDatabase() {
        TDBVar::resetState();
        TMVars::resetState();
        TCompanyInfor = {};
        TrSetup.DBKind = "FB";
        TDBVar::FillSqlLang();
    }

    // From now on a row of the table written with this line remark fails its
    // statement, deep inside a save.
    void failRowsRemarked(const QString& table, const QString& remark) {
        exec("create exception E_PLANTED 'planted failure'");
        exec("create trigger T_PLANTED for " + table +
             " before insert or update as begin "
             "if (new.Row_Remark = " +
             db::quote(remark) + ") then exception E_PLANTED; end");
    }
};

// The SQL Server texts, written with no database.
struct SqlServerTexts {
    SqlServerTexts() {
        TrSetup.DBKind = "MS";
        TDBVar::FillSqlLang();
        TDBVar::state().CurComUnit_ID = "U1";
        TCompanyInfor = {};
    }
    ~SqlServerTexts() {
        TDBVar::resetState();
        TCompanyInfor = {};
        TSysPara = TSysParaRecord{};
        TrSetup.DBKind = "FB";
        TDBVar::FillSqlLang();
    }
};
