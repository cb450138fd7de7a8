#include "maint/Register.h"

#include "core/ports/Bindings.h"
#include "maint/Backup/Backup.h"
#include "maint/ClearDB/ClearDB.h"
#include "maint/ZTao/ZTao.h"

void registerMaint() {
    Bindings& b = bindings();
    b.backupDatabase = [](const QString& file, bool silent) { return TDBVar::BackupDatabase(file, !silent); };
    b.restoreDatabase = [](const QString& file) { return TDBVar::RestoreDatabase(file, true); };
    b.shrinkTransactionLog = [] { TDBVar::ShrinkTransactionLog(); };
    b.clearDatabase = [](const QString& caption, QChar mode) { TDBVar::ShowClearDatabase(caption, mode); };
    b.forms.add({"TZTao_F", "ZTao_F"}, [] { return std::make_unique<TZTao_F>(); });
    b.forms.add({"TClearDB_F", "ClearDB_F"}, [] { return std::make_unique<TClearDB_F>(); });
}
