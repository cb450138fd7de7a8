// Exports a unit's 100,000 outbound rows as an upload file (kind 'C') from an
// embedded database and imports the file into a fresh one, with the times of
// both and the size of the file. An optional argument sets the row count.

#include "ViewBench.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/PrnInfor.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "maint/Exchange/ExchangeExport.h"
#include "maint/Exchange/ExchangeImport.h"
#include "maint/Exchange/ExchangeWriter.h"
#include "platform/ui/MessagePort.h"
#include "support/db/TestDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Boxes are counted, not shown.
class SilentMessages final : public ui::MessagePort {
  public:
    // Every box is printed, cut to its first 200 characters, and answered with 1, so the run never
    // stops for a person.
    int messageBox(ui::BoxKind, const QString&, const QString& text) override {
        std::printf("  box: %s\n", qUtf8Printable(text.left(200)));
        return 1;
    }
    // Three-button boxes and value prompts get fixed answers without showing anything.
    int threeButtonBox(const QString&, const QString&, const QStringList&) override { return 1; }
    int inputValue(const QString&, QString&, int, QChar) override { return 2; }
};

// Fills the outbound table in one server-side block: row i gets bill number XS and i/10, row
// number 1 + i mod 10, goods M and i mod 1000, and a date one day later per 1000 rows; for
// example, i = 12345 gives XS1234, row 6, goods M345 and a date 12 days after the first.
bool fill(QSqlDatabase connection, int rows) {
    return viewbench::run(
        connection,
        QString(
            "execute block as declare i integer = 0; begin while (i < %1) do begin "
            "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,PerOut_Date,"
            "Out_UnitPrice,Retail_Price,Unit_Price,OStorePos_ID,Client_ID2,CurState,Get_Days,CardFee,"
            "InvoiceFee,Audit_State) values('01', :i, 'XS' || (:i / 10), 1 + mod(:i, 10), 'M' || mod(:i, "
            "1000), 2, dateadd(:i / 1000 day to date '2024-01-01'), 12.5, 15, 7, 1, 'C1', 'N', 0, 0, 0, "
            "'V'); i = i + 1; end end")
            .arg(rows));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // A non-numeric argument converts to 0 rows.
    const int rows = argc > 1 ? QString(argv[1]).toInt() : 100000;
    SilentMessages messages;
    ui::setMessages(&messages);
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    TMVars::SetDataFileExtensions();
    TDBVar::state().CurComUnit_ID = "01";
    TestDatabase source;
    TestDatabase target;
    // Either database failing to open, or the fill failing, ends the run with 1 before any timing.
    if (!source.error().isEmpty() || !target.error().isEmpty() || !fill(source.connection(), rows))
        return 1;
    QTemporaryDir folder;
    const QString file = folder.path() + "/upload." + TPrnInfor.BranchDataExt;

    // The export reads through the shared connection in the state; it is pointed at the target for
    // the import.
    TMVars::state().Connection = source.connection();
    QElapsedTimer timer;
    timer.start();
    exchange::ExchangeFile out(file);
    const exchange::ExportOptions options{"01", 'C', "01", false};
    // All steps of the upload page write into one file; a failed step ends the run with no times
    // printed.
    for (const exchange::ExportStep& step : exchange::uploadPageSteps('0')) {
        if (!exchange::ExportTable(out, step, options))
            return 1;
    }
    const double exportSeconds = viewbench::secondsSince(timer);

    TMVars::state().Connection = target.connection();
    timer.restart();
    const bool imported = TDBVar::ImportDataFile(false, TPrnInfor.BranchDataExt, file);
    const double importSeconds = viewbench::secondsSince(timer);
    QSqlQuery count(target.connection());
    // The count is printed even when the import failed, showing how many rows got in.
    count.exec("select count(*) from aOutMemo");
    count.next();
    std::printf("%d outbound rows: export %.2f s, file %.1f MB, import %.2f s (%s, %d rows arrived)\n", rows,
                exportSeconds, QFileInfo(file).size() / 1e6, importSeconds, imported ? "ok" : "failed",
                count.value(0).toInt());
    // The shared connection is cleared before the two databases go out of scope.
    TMVars::state().Connection = QSqlDatabase();
    return imported ? 0 : 1;
}
