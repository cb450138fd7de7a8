/*
 * Turns tables into exchange statements, hands them to the ExchangeFile, and fills the stock
 * snapshot table. Each table is read whole with select * and converted row by row by the writer's
 * builders. It is written in pieces of a fixed number of rows, each with the marker header and the
 * count of statements it holds, and endLine then closes the table's line. A table whose read fails
 * or yields no rows is left out without failing; only a failed write returns false.
 */
#include "maint/Exchange/ExchangeExport.h"

#include "core/records/DBVarState.h"
#include "core/records/Operator.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "maint/Exchange/ExchangeWriter.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"

namespace exchange {

namespace {

// A table line can hold every row of a unit's outbound history: it is
// written in pieces, not built whole in memory.
constexpr int rowsPerWrite = 500;

SqlDialect exportDialect() {
    return IsFirebird() ? SqlDialect::Firebird : SqlDialect::SqlServer;
}

} // namespace

bool ExportTable(ExchangeFile& file, const ExportStep& step, const ExportOptions& options) {
    db::Dataset rows;
    if (!TMVars::OpenQuery(rows, " select * from " + step.table + step.filter) || rows.recordCount() == 0)
        return true;
    const QString header = unitMarker(options.markerUnit);
    QString piece;
    qsizetype statements = 0;
    for (int row = 0; row < rows.recordCount(); ++row) {
        piece += BuildRowExchangeSql(rows, row, step, options.zeroPrices);
        // Each row counts as two statements in the piece's count; the unit level update below adds
        // one.
        statements += 2;
        // Flushes after every 500th row, so 1200 rows are written as 500, 500 and, after the loop,
        // 200.
        if ((row + 1) % rowsPerWrite == 0) {
            if (!file.write(header, piece, statements))
                return false;
            piece.clear();
            statements = 0;
        }
    }
    // Only kind 'C' exporting cComUnit gets the unit level update, and it goes into the table's
    // last piece.
    if (options.kind == QLatin1Char('C') && step.table == QLatin1String("cComUnit")) {
        piece += BuildUnitLevelSql(options.currentUnit);
        ++statements;
    }
    return file.write(header, piece, statements) && file.endLine();
}

bool WriteFinanceUpserts(ExchangeFile& file, const ExportOptions& options) {
    const QString header = unitMarker(options.currentUnit);
    for (const char* table : {"aAuditor", "aOutMemo"}) {
        db::Dataset rows;
        if (!TMVars::OpenQuery(rows, BuildFinanceUpsertSelectSql(table, options.currentUnit)) ||
            rows.recordCount() == 0)
            continue;
        QString piece;
        qsizetype blocks = 0;
        for (int row = 0; row < rows.recordCount(); ++row) {
            piece += BuildFinanceUpsertSql(exportDialect(), table, rows, row);
            ++blocks;
            if ((row + 1) % rowsPerWrite == 0) {
                if (!file.write(header, piece, blocks))
                    return false;
                piece.clear();
                blocks = 0;
            }
        }
        if (!file.write(header, piece, blocks) || !file.endLine())
            return false;
    }
    return true;
}

QString BuildStockSnapshotSql(const QString& unitId, const QString& operatorName) {
    // Deletes every aRemainNum row, not only the unit's, then inserts one row per goods of the
    // unit with the sum of in minus out quantities, today's date and the operator's name.
    return " delete from aRemainNum " + TSQLLang.StmtSeparator +
           " insert into aRemainNum(ComUnit_ID,End_Date,Material_ID,Remain_Num,Create_Man)" +
           " select ComUnit_ID," + TSQLLang.CurrentDate + ",Material_ID,sum(In_Num-Out_Num)," +
           db::quote(operatorName) + " from aAuditor" + " where ComUnit_ID=" + db::quote(unitId) + " " +
           " group by ComUnit_ID,Material_ID " + TSQLLang.StmtSeparator;
}

bool BuildStockSnapshot() {
    return TMVars::ExecSQL(BuildStockSnapshotSql(TDBVar::state().CurComUnit_ID, TsOperator.Operator_Name));
}

} // namespace exchange

namespace TDBVar {

bool WriteTableScript(const QString& table, exchange::ExchangeFile& file) {
    constexpr int rowsPerFlush = 300;
    db::Dataset rows;
    if (!TMVars::OpenQuery(rows, " select * from " + table) || rows.recordCount() == 0)
        return true;
    QString block = "delete from " + table + ";" + "\r\n";
    for (int row = 0; row < rows.recordCount(); ++row) {
        block += exchange::BuildScriptInsertSql(table, rows, row) + "\r\n";
        if ((row + 1) % rowsPerFlush == 0) {
            if (!file.appendLine({}, block))
                return false;
            block.clear();
        }
    }
    // When the row count is a multiple of 300 the block is already empty here and nothing more is
    // written.
    return block.isEmpty() || file.appendLine({}, block);
}

} // namespace TDBVar
