// Each exchange kind written from a source database and read into a fresh
// one: the rows arrive unchanged, and a second import changes nothing.

#include "maint/Exchange/ExchangeImport.h"

#include "ExchangeFixture.h"

namespace {

// One parameter row per exchange kind. The name becomes the test-name suffix. The kind goes into
// ExportOptions and picks the kind-specific setup below. markerUnit is written into the file and
// also set as the current unit before import. checkUnit is passed straight to ImportDataFile.
struct RoundTrip {
    const char* name;
    QChar kind;
    // The extension the reader is given and the unit marker written.
    QString (*extension)();
    QString markerUnit;
    bool checkUnit;
    QList<exchange::ExportStep> (*steps)();
};

// Captureless lambdas convert to the function-pointer fields, so extensions and step lists are
// read only when the test calls them. Rows with an empty QChar kind match none of the kind
// branches in the test.
const RoundTrip roundTrips[] = {
    {"Codes", QChar(), [] { return TPrnInfor.CodeTableExt; }, "01", false,
     [] { return exchange::codePageSteps(true); }},
    {"SystemTables", QChar(), [] { return TPrnInfor.BranchDataExt; }, "01", false, exchange::systemPageSteps},
    {"Upload", 'C', [] { return TPrnInfor.BranchDataExt; }, "01", false,
     [] { return exchange::uploadPageSteps('1') + QList<exchange::ExportStep>{exchange::remainNumStep()}; }},
    {"Distribution", 'F', [] { return TPrnInfor.BranchGoodsExt; }, "02", true,
     [] { return exchange::distributionSteps("02", "01", true); }},
    {"RemoteWarehouse", 'K', [] { return QStringLiteral("efk"); }, "01", false,
     exchange::remoteWarehouseSteps},
    {"HeadFinance", 'O', [] { return QStringLiteral("efo"); }, "01", false,
     [] { return exchange::headFinanceSteps(true, '1'); }},
};

class ExchangeRoundTrip : public ExchangeFixture, public testing::WithParamInterface<RoundTrip> {};

// Every table the kind touches, in the target, as exchanged texts.
QStringList snapshot(const QSqlDatabase& connection, const QList<exchange::ExportStep>& steps) {
    QStringList rows;
    // Each table's name goes before its rows, so a row that moves from one table to another
    // changes the snapshot even when the total row count stays the same.
    for (const exchange::ExportStep& step : steps)
        rows << step.name() << ExchangeFixture::rowsOf(connection, " select * from " + step.name());
    return rows;
}

TEST_P(ExchangeRoundTrip, RowsArriveUnchangedAndASecondImportChangesNothing) {
    const RoundTrip& trip = GetParam();
    QList<exchange::ExportStep> steps;
    // Only steps whose table exists in the source copy are kept, so a kind whose step list names
    // tables absent from this schema still runs.
    for (const exchange::ExportStep& step : trip.steps()) {
        if (tableExists(database.copy.connection(), step.table))
            steps << step;
    }
    // Several steps may name the same table, and the list ensures it is filled only once.
    QStringList filled;
    for (const exchange::ExportStep& step : steps) {
        // A table without key columns keeps one row: each row's delete
        // empties it.
        if (step.keyCount > 0 && !filled.contains(step.table)) {
            fill(database.copy.connection(), step.table);
            filled << step.table;
        }
    }
    // These two tables are filled apart from the steps. After the import they are compared for
    // unit '01' and then added to the snapshot.
    if (trip.kind == QLatin1Char('O')) {
        fill(database.copy.connection(), "aAuditor");
        fill(database.copy.connection(), "aOutMemo");
    }
    // Gives unit '02' a supplier row whose SupplierCom_ID is '01', the same value passed as the
    // second argument to distributionSteps.
    if (trip.kind == QLatin1Char('F'))
        run(database.copy.connection(),
            "update cSupplierCom set SupplierCom_ID='01' where ComUnit_ID='02' and "
            "SupplierCom_ID=(select min(SupplierCom_ID) from cSupplierCom where "
            "ComUnit_ID='02')");
    if (trip.kind == QLatin1Char('C'))
        run(database.copy.connection(), "update cComUnit set ComUnit_Level='02' where ComUnit_ID='01'");

    // The reader is handed the same extension the file is named with, so both come from
    // trip.extension().
    const QString file = ws.path(QString("exchange.") + trip.extension());
    exchange::ExportOptions options{trip.markerUnit, trip.kind, "01", false};
    exportSteps(file, steps, options);
    ASSERT_TRUE(QFile::exists(file));

    useTarget();
    // The importer sees the same unit as the marker written into the file; the queued answer
    // accepts its confirmation, and on failure the first shown message is printed.
    TDBVar::state().CurComUnit_ID = trip.markerUnit;
    messages.port.answer(1);
    ASSERT_TRUE(TDBVar::ImportDataFile(trip.checkUnit, trip.extension(), file))
        << messages.port.shown.first().text.toStdString();
    EXPECT_EQ(messages.port.shown.last().text, "数据导入成功！");
    // Each source row must be present in the target, but the target may hold extra rows, so this
    // is containment, not equality. The non-empty assertion keeps the check from passing vacuously
    // when fill produced nothing.
    for (const exchange::ExportStep& step : steps) {
        // Operators travel without their passwords.
        const QString columns = step.table == QLatin1String("sOperator")
                                    ? QStringLiteral("Operator_ID,Operator_Name,Group_ID,IdentityType")
                                    : QStringLiteral("*");
        // The source is read under the step's table and the target under the step's name, both
        // with the same filter.
        const QStringList source =
            rowsOf(database.copy.connection(), " select " + columns + " from " + step.table + step.filter);
        const QStringList arrived =
            rowsOf(target.connection(), " select " + columns + " from " + step.name() + step.filter);
        ASSERT_FALSE(source.isEmpty()) << step.table.toStdString();
        for (const QString& row : source)
            EXPECT_TRUE(arrived.contains(row)) << step.name().toStdString() << ": " << row.toStdString();
    }
    if (trip.kind == QLatin1Char('O')) {
        for (const char* table : {"aAuditor", "aOutMemo"}) {
            const QString unitRows = QString(" select * from %1 where ComUnit_ID='01'").arg(table);
            EXPECT_EQ(rowsOf(target.connection(), unitRows), rowsOf(database.copy.connection(), unitRows))
                << table;
        }
        // These are appended only after the row loop, so they take part in the idempotence
        // snapshot but not in the containment check above.
        steps << exchange::ExportStep{"aAuditor", 2} << exchange::ExportStep{"aOutMemo", 2};
    }

    // Importing the same file a second time must leave every exchanged table exactly as the first
    // import left it.
    const QStringList before = snapshot(target.connection(), steps);
    messages.port.answer(1);
    ASSERT_TRUE(TDBVar::ImportDataFile(trip.checkUnit, trip.extension(), file));
    EXPECT_EQ(snapshot(target.connection(), steps), before);
}

// The suffix of each generated test name is the row's name, for example Codes. Such names must be
// unique and made of letters, digits or underscores, and these are.
INSTANTIATE_TEST_SUITE_P(EachKind, ExchangeRoundTrip, testing::ValuesIn(roundTrips),
                         [](const testing::TestParamInfo<RoundTrip>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
