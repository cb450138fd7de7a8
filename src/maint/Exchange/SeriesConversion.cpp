/*
 * Moves a whole database between product series through plain script files with the zwvt
 * extension. WriteSeriesFiles writes the base part and, when asked, the purchasing, sales and
 * finance parts, each through writeSeriesFile, which deletes the old file and hands every table to
 * TDBVar::WriteTableScript. RunSeriesScript reads one such file back as GB18030 and refuses it
 * when any line fails scriptLineAllowed. It runs the lines on the shared connection in one
 * transaction and restores the target's own sPaEx rows before committing. RunSeriesImportCommand
 * puts the administrator check and the user's confirmations in front of that import.
 */
#include "maint/Exchange/SeriesConversion.h"

#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "maint/Exchange/ExchangeExport.h"
#include "maint/Exchange/ExchangeReader.h"
#include "maint/Exchange/ExchangeTables.h"
#include "maint/Exchange/ExchangeWriter.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/ui/FileDialogPort.h"

#include <QFile>
#include <QSqlError>
#include <QStringDecoder>

namespace exchange {

namespace {

// Used both to build the part names and to cut the stem in seriesStem; the match there is
// case-sensitive, so a name ending in ".ZWVT" is kept whole.
const QString seriesExt = QStringLiteral("zwvt");

// The rows of sPaEx that describe the target database itself, not its data.
const QStringList ownParameterKeys = {"DBStruct_ID", "Cur_VersionNo", "Cur_VersionComputer",
                                      "Cur_VersionTime", "InstallRole"};

// Writes the tables into a new file; the progress steps after the tables
// named in steps.
bool writeSeriesFile(const QString& name, const QStringList& tables, const QStringList& steps,
                     QString& error) {
    ExchangeFile file(name);
    // Removing first makes the tables start an empty file rather than append to an older one; when
    // the old file cannot be deleted nothing is written.
    if (!file.remove()) {
        error = file.error();
        return false;
    }
    for (const QString& table : tables) {
        // Stops at the first table that cannot be written; tables written before it remain in the
        // file.
        if (!TDBVar::WriteTableScript(table, file)) {
            error = file.error();
            return false;
        }
        if (steps.contains(table))
            TDBVar::StepProgress(5);
    }
    return true;
}

QString ownParametersSql() {
    QStringList keys;
    for (const QString& key : ownParameterKeys)
        keys << db::quote(key);
    return " select Para_ID,Para_Name from sPaEx where Para_ID in (" + keys.join(',') + ")";
}

bool runLine(const QString& sql, QString& error) {
    db::Dataset statement(TMVars::state().Connection);
    statement.setSql(sql);
    if (statement.open())
        return true;
    error = statement.lastError();
    return false;
}

} // namespace

QString seriesStem(const QString& chosenName) {
    const qsizetype dot = chosenName.indexOf("." + seriesExt);
    return dot < 0 ? chosenName : chosenName.left(dot);
}

QStringList WriteSeriesFiles(const QString& stem, bool purchasing, bool sales, bool finance,
                             QChar productKind, QString& error) {
    // Four slots from the start, so a part not requested leaves an empty name at its fixed index.
    QStringList names = {stem + "基础." + seriesExt, {}, {}, {}};
    TDBVar::StepProgress(5);
    const QStringList base = seriesBaseTables(productKind);
    if (!writeSeriesFile(names[0], base, {"cTrafficMode", "sOperator", "cSupplierCom", base.last()}, error))
        return {};
    if (purchasing) {
        names[1] = stem + "采购." + seriesExt;
        if (!writeSeriesFile(names[1], seriesPurchasingTables(), {"aCheck"}, error))
            return {};
    }
    // Stepped whether or not the part is written, so the bar advances the same for every choice of
    // parts.
    TDBVar::StepProgress(5);
    if (sales) {
        names[2] = stem + "销售." + seriesExt;
        if (!writeSeriesFile(names[2], seriesSalesTables(), {"aOutMemo"}, error))
            return {};
    }
    TDBVar::StepProgress(5);
    if (finance) {
        names[3] = stem + "财务." + seriesExt;
        if (!writeSeriesFile(names[3], seriesFinanceTables(), {}, error))
            return {};
    }
    return names;
}

bool RunSeriesScript(const QString& fileName) {
    TDBVar::ProgressRun progress;
    TDBVar::SetProgressPosition(5);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QStringDecoder decoder("GB18030");
    // Split on LF only; the CR of each CR LF line end is removed by the trim below.
    const QStringList lines = QString(decoder.decode(file.readAll())).split(QLatin1Char('\n'));
    file.close();
    QStringList statements;
    for (const QString& line : lines) {
        const QString statement = line.trimmed();
        if (statement.isEmpty())
            continue;
        // Every line is checked before any runs, so a refused file leaves the database untouched.
        if (!scriptLineAllowed(statement)) {
            TDBVar::HideProgress();
            TMVars::ShowError(QStringLiteral("文件里含有非法语句，不能导入！"));
            return false;
        }
        statements << statement;
    }
    // Read before the script runs, since its statements may replace the rows of sPaEx.
    db::Dataset own;
    if (!TMVars::OpenQuery(own, ownParametersSql()))
        return false;
    // Deletes all five protected keys, not only those found, so a key the target lacked is absent
    // after the import too; the in-list is cut from ownParametersSql so both statements name the
    // same keys.
    QStringList restore = {" delete from sPaEx where Para_ID in (" +
                           ownParametersSql().section(QStringLiteral(" in ("), 1)};
    for (int row = 0; row < own.recordCount(); ++row)
        restore << " insert into sPaEx(Para_ID,Para_Name) values(" + db::quote(own.textAt(row, 0)) + "," +
                       db::quote(own.textAt(row, 1)) + ")";
    QSqlDatabase connection = TMVars::state().Connection;
    connection.transaction();
    QString error;
    for (qsizetype i = 0; i < statements.size(); ++i) {
        if (!runLine(statements[i], error)) {
            connection.rollback();
            TMVars::ReportSqlError(statements[i], " " + error + "\r\n");
            return false;
        }
        // Progress runs from 5 to 100: with 200 statements, after the 100th the position is 5 +
        // 9500 / 200 = 52 in integer arithmetic.
        TDBVar::SetProgressPosition(int(5 + 95 * (i + 1) / statements.size()));
    }
    // Runs after the script and inside the same transaction, so the target's own parameter rows
    // replace the imported ones.
    for (const QString& sql : std::as_const(restore)) {
        if (!runLine(sql, error)) {
            connection.rollback();
            TMVars::ReportSqlError(sql, " " + error + "\r\n");
            return false;
        }
    }
    if (!connection.commit()) {
        connection.rollback();
        TMVars::ReportSqlError({}, " " + connection.lastError().text());
        return false;
    }
    return true;
}

} // namespace exchange

namespace TDBVar {

bool RunSeriesImportCommand() {
    if (TsOperator.Operator_ID != QLatin1String("ADMIN")) {
        TMVars::ShowInfo(QStringLiteral("对不起，只有以超级管理员登录才能使用此功能！"));
        return false;
    }
    // Only an answer of 6 continues; any other result cancels.
    if (TMVars::AskWarningYesNo(QStringLiteral(
            "严重警告！当前数据库的所有信息将被整个清除，且无法恢复，确实要导入新数据吗？")) != 6)
        return false;
    const QString file =
        ui::fileDialogs().openFileName({TrSetup.UserFolder, QStringLiteral("软件系列转换文件文件(*.zwvt)")});
    // The name only needs to contain "zwvt" somewhere, not end in it.
    if (file.isEmpty() || !file.contains(QLatin1String("zwvt")))
        return false;
    // Here only 7 cancels; any other result goes on.
    if (TMVars::AskYesNo("确实要将文件 " + file + " 导入本数据库吗？") == 7)
        return false;
    if (!exchange::RunSeriesScript(file))
        return false;
    TMVars::ShowInfo(
        QStringLiteral("当前文件导入完毕！\r\n注：所有文件都导入完毕后必须重新登录本系统才能刷新数据！"));
    return true;
}

} // namespace TDBVar
