#include "maint/Register.h"

#include "core/ports/Bindings.h"
#include "maint/Backup/Backup.h"
#include "maint/ClearDB/ClearDB.h"
#include "maint/Exchange/ExchangeImport.h"
#include "maint/Exchange/SeriesConversion.h"
#include "maint/ExportData/ExportData.h"
#include "maint/OnlyInputPWD/OnlyInputPWD.h"
#include "maint/SqlFix/SqlFix.h"
#include "maint/ZTao/ZTao.h"
#include "maint/sLogQry/sLogQry.h"
#include "maint/selZwvt/selZwvt.h"

// Fills the shell's bindings with the maintenance services and registers a factory for each
// maintenance window. Each window is listed under one or two names, so the shell can create it by
// either.
void registerMaint() {
    Bindings& b = bindings();
    // The binding's silent flag is inverted into the backup call's second argument, so a silent
    // backup passes false.
    b.backupDatabase = [](const QString& file, bool silent) { return TDBVar::BackupDatabase(file, !silent); };
    // Restore always passes true as its second argument.
    b.restoreDatabase = [](const QString& file) { return TDBVar::RestoreDatabase(file, true); };
    b.shrinkTransactionLog = [] { TDBVar::ShrinkTransactionLog(); };
    b.clearDatabase = maint::ShowClearDatabaseWindow;
    b.businessTablesClear = TDBVar::ClearBusinessTables;
    b.defaultStore = TDBVar::EnsureDefaultStore;
    b.dataImport = TDBVar::RunDataImportCommand;
    b.seriesImport = TDBVar::RunSeriesImportCommand;
    // Every name in the list maps to the same factory, which makes a new window on each call.
    b.forms.add({"TZTao_F", "ZTao_F"}, [] { return std::make_unique<TZTao_F>(); });
    b.forms.add({"TClearDB_F", "ClearDB_F"}, [] { return std::make_unique<TClearDB_F>(); });
    b.forms.add({"TExportData_F"}, [] { return std::make_unique<TExportData_F>(); });
    b.forms.add({"TselZwvt_F"}, [] { return std::make_unique<TselZwvt_F>(); });
    // The menu creates the console's two dialogs by class name.
    b.forms.add({"TOnlyInputPWD_F"}, [] { return std::make_unique<TOnlyInputPWD_F>(); });
    b.forms.add({"TSqlFix_F"}, [] { return std::make_unique<TSqlFix_F>(); });
    b.forms.add({"sLogQry_F", "TsLogQry_F"}, [] { return std::make_unique<TsLogQry_F>(); });
    b.forms.add({"skLogQry_F", "TskLogQry_F"}, [] { return std::make_unique<TskLogQry_F>(); });
}
