/*
 * Menu commands pick a file through the file dialog, ask for confirmation and call ImportDataFile.
 * ImportDataFile decodes the file as GB18030 and checks, as asked, its unit marker, its kind, its
 * closing count and the shape of every statement before it runs anything. On Firebird the
 * statements run as EXECUTE BLOCKs in one transaction; on SQL Server they run in batches of ten
 * rows or, when upsert blocks appear, one row per batch and then statement by statement.
 * ImportDataFile hides the progress on each of its exits. Code initialisation runs only on the
 * local server, after the right check and two warnings, and offers a backup and a code export
 * first.
 */
#include "maint/Exchange/ExchangeImport.h"

#include "core/ports/Bindings.h"
#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/DatabaseConnect.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/sql/SqlTransaction.h"
#include "core/workstation/TextFiles.h"
#include "maint/Exchange/ExchangeReader.h"
#include "maint/Exchange/ExchangeTables.h"
#include "maint/ExportData/ExportData.h"
#include "platform/sys/Clock.h"
#include "platform/ui/FileDialogPort.h"
#include "shell/Main/MainSql.h"
#include "shell/Menu/MainMenu.h"

#include <QFile>
#include <QStringDecoder>

namespace TDBVar {

namespace {

QString importQuestion(const QString& file) {
    return "确实要将文件 " + file + " 导入本数据库吗？";
}

QString extensionFilter(const QString& word, const QString& ext) {
    return word + "(*." + ext + ")";
}

bool refuseImport(const QString& text, bool warning) {
    HideProgress();
    if (warning)
        TMVars::ShowWarning(text);
    else
        TMVars::ShowError(text);
    return false;
}

// Files of older programs end without a closing line, and so do cut ones.
const QString oldFileQuestion = QStringLiteral(
    "此文件没有结束标记：可能是旧版本程序导出的文件，也可能是不完整的文件（传送或复制时被截断）。\r\n"
    "确实要导入吗？");

} // namespace

QString BuildMidTypeRepairSql() {
    return " update cMaterialTinyType set MidType_ID='-' where MidType_ID is NULL " + TSQLLang.StmtSeparator +
           " update aMaterial set MidType_ID='-' where MidType_ID is NULL " + TSQLLang.StmtSeparator;
}

bool ImportDataFile(bool checkUnit, const QString& extension, const QString& fileName) {
    ProgressRun progress;
    StepProgress(5);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        HideProgress();
        TMVars::LoadRichTextFile(fileName);
        return false;
    }
    QStringDecoder decoder("GB18030");
    // The size of this text, leading space included, is the total that the progress positions are
    // scaled by.
    const QString text = " " + decoder.decode(file.readAll());
    file.close();
    if (checkUnit && !text.contains("/*" + state().CurComUnit_ID + "*/"))
        return refuseImport(
            QStringLiteral("接收失败：单位编号不一致，不是本单位的数据，请与分发数据的单位联系！"), true);
    const exchange::FileKind kind = exchange::fileKindOfExtension(extension);
    // A code file must not read from the business tables; the plain text search also matches these
    // words inside literals.
    if (kind == exchange::FileKind::Code) {
        for (const char* table : {"from aAuditor", "from aOutMemo", "from aShouldGet", "from aSupplierPay"}) {
            if (text.contains(QLatin1String(table)))
                return refuseImport(QStringLiteral("文件里含有非法数据，请选择正确的代码文件！"), false);
        }
    }
    const exchange::FileText contents = exchange::readFileText(text);
    // Cut covers both a closing count that differs from the statements read and an announced
    // closing line that is missing.
    if (contents.end == exchange::FileText::End::Cut)
        return refuseImport(QStringLiteral("文件不完整，不能导入！"), false);
    // Series files never import here, and one statement of a shape the exports do not write stops
    // the import before anything runs.
    if (kind == exchange::FileKind::Series || !exchange::statementsAllowed(contents.statements, kind))
        return refuseImport(QStringLiteral("文件里含有非法语句，不能导入！"), false);
    // A file with no closing mark at all runs only when the answer is 6.
    if (contents.end == exchange::FileText::End::Unmarked && TMVars::AskWarningYesNo(oldFileQuestion) != 6) {
        HideProgress();
        return false;
    }
    StepProgress(5);
    const SqlDialect dialect = IsFirebird() ? SqlDialect::Firebird : SqlDialect::SqlServer;
    const QList<exchange::FileStatement> statements =
        exchange::withoutOperatorPasswords(contents.statements, dialect);
    const bool conditional =
        std::any_of(statements.begin(), statements.end(), [](const auto& each) { return each.conditional; });
    bool ok = false;
    if (dialect == SqlDialect::Firebird) {
        // A failure undoes every block before it: a row's delete never stays
        // without its insert.
        const QList<exchange::Portion> blocks = exchange::firebirdBlocks(statements);
        QStringList texts;
        for (const exchange::Portion& block : blocks)
            texts << block.sql;
        // Each finished block sets the bar to 10 plus 90 times its end offset over the text
        // length; a block ending at 500 of 1000 characters gives 55.
        ok = TMVars::ExecInOneTransaction(
            texts, [&](qsizetype i) { SetProgressPosition(int(blocks[i].end * 90 / text.size()) + 10); });
    } else if (conditional) {
        ok = exchange::runUpsertReader(statements, text.size(), TMVars::ExecSQL);
    } else {
        ok = exchange::runTenRowReader(statements, text.size(), TMVars::ExecSQL);
    }
    HideProgress();
    if (!ok) {
        TMVars::ShowError(QStringLiteral("数据导入失败！"));
        return false;
    }
    // Runs after every successful import, with its result unchecked, so categories and goods left
    // without a middle class get "-".
    TMVars::ExecSQL(BuildMidTypeRepairSql());
    TMVars::ShowInfo(QStringLiteral("数据导入成功！"));
    return true;
}

bool ImportCodeFile() {
    if (!CheckRight("AZ"))
        return false;
    TMVars::SetDataFileExtensions();
    const QString ext = TPrnInfor.CodeTableExt;
    const QString file =
        ui::fileDialogs().openFileName({TrSetup.UserFolder, extensionFilter(ext + "文件", ext)});
    // The path only has to contain the extension somewhere, not end with it.
    if (file.isEmpty() || !file.contains(ext))
        return false;
    if (TMVars::AskYesNo(
            importQuestion(file) + "\r\n" +
            "注：如果库中有代码，将会在现有代码基础上进行更新（即：不存在的代码则添加，已存在的代码"
            "则保留）" +
            "\r\n" + "继续导入吗？") == 7)
        return false;
    // Returns true once the import has started, whatever its outcome, which ImportDataFile reports
    // itself.
    ImportDataFile(false, ext, file);
    return true;
}

bool OfferInteractiveBackup() {
    if (CheckRight("XU")) {
        TMVars::ShowInfo(QStringLiteral("没有备份权限，请与超级管理员联系！"));
        return false;
    }
    TMVars::SetDataFileExtensions();
    const QString ext = TPrnInfor.BackupExt;
    ui::SaveFileRequest request;
    request.folder = TrSetup.UserFolder;
    request.fileName = shell::MenuBackupFileName(state().CurComUnit_Name, sys::clock().today(), ext,
                                                 TSysPara.Bak31Day == QLatin1String("Y"));
    request.filter = shell::BackupFileFilter(ext);
    request.defaultSuffix = ext;
    const QString file = ui::fileDialogs().saveFileName(request);
    if (file.isEmpty())
        return false;
    const auto& backup = bindings().backupDatabase;
    if (!backup) {
        reportNotInstalled();
        return false;
    }
    return backup(file, false);
}

bool InitialiseCodeTables() {
    if (!TMVars::IsLocalServer()) {
        TMVars::ShowWarning(
            QStringLiteral("对不起，基于安全的考虑，客户端不能执行此操作，请在服务器上执行！"));
        return false;
    }
    if (!CheckRight("AX"))
        return false;
    const QString& goods = TSysPara.GoodsWord;
    if (TMVars::AskWarningYesNo("您确实要清除" + goods + "类别、" + goods +
                                "字典中的数据吗？警告！业务数据也将被清除！") != 6)
        return false;
    // Answering 6 offers the backup and stops here when none is written; any other answer goes on
    // without a backup.
    if (TMVars::AskWarningYesNo(QStringLiteral(
            "警告！入库、出库、财务数据也将被清除，清除的数据将不能恢复（除非您已进行了数据库备份，才可通过数"
            "据"
            "库恢复来还原数据，如果库中存在有用的入库/出库数据，建议先进行数据库备份），备份吗？")) == 6 &&
        !OfferInteractiveBackup())
        return false;
    if (TMVars::AskYesNo(QStringLiteral(
            "建议您先进行代码导出，以便以后可以通过代码导入来恢复现有的代码，要导出代码吗？")) == 6)
        ShowCodeExport();
    ProgressRun progress;
    const auto& clear = bindings().businessTablesClear;
    bool ok = false;
    // The clear service runs with 'M'; without it the initialisation fails after the not-installed
    // report.
    if (clear)
        ok = clear(QLatin1Char('M'));
    else
        reportNotInstalled();
    StepProgress(40);
    HideProgress();
    if (!ok) {
        TMVars::ShowError(QStringLiteral("代码初始化失败！"));
        return false;
    }
    TMVars::ShowInfo(QStringLiteral("代码初始化成功！"));
    return true;
}

bool RunDataImportCommand(const QString& item, const std::function<void()>& beforeImport) {
    TMVars::SetDataFileExtensions();
    const bool firebird = IsFirebird();
    QString ext = TPrnInfor.BranchDataExt;
    QString filter;
    // The item picks the extension: "NEG" the branch goods one, "NX6" and "NX8" a fixed one per
    // dialect with its own filter wording, and any other item the branch data one.
    if (item == QLatin1String("NEG")) {
        ext = TPrnInfor.BranchGoodsExt;
    } else if (item == QLatin1String("NX6")) {
        ext = firebird ? "efo" : "eo";
        filter = extensionFilter("给总部财务的文件", ext);
    } else if (item == QLatin1String("NX8")) {
        ext = firebird ? "efk" : "ek";
        filter = extensionFilter("给远端仓库的文件", ext);
    }
    if (filter.isEmpty())
        filter = extensionFilter(ext + "文件", ext);
    const QString file = ui::fileDialogs().openFileName({TrSetup.UserFolder, filter});
    if (file.isEmpty() || !file.contains(ext))
        return false;
    // Only the receipt "NEG" checks the unit marker and gets the backup offer, which runs the
    // "NBak" menu item.
    const bool receipt = item == QLatin1String("NEG");
    if (TMVars::AskYesNo(receipt ? "确实要接收入库数据吗？文件：" + file : importQuestion(file)) == 7)
        return false;
    if (receipt && TMVars::AskYesNo(QStringLiteral("建议您先备份数据库，备份吗？")) == 6)
        runMenuItem(QStringLiteral("NBak"));
    if (beforeImport)
        beforeImport();
    const bool imported = ImportDataFile(receipt, ext, file);
    // The unit's opening-stock supplier and default store are set even after a failed import; a
    // missing binding is only logged.
    if (receipt) {
        const QString unit = state().CurComUnit_ID;
        if (const auto& supplier = bindings().openingStockSupplier)
            supplier(unit);
        else
            logNotInstalled("openingStockSupplier");
        if (const auto& store = bindings().defaultStore)
            store(unit);
        else
            logNotInstalled("defaultStore");
    }
    return imported;
}

} // namespace TDBVar
