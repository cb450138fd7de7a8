#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// The exchange files as data: which tables each kind of file carries, in its
// export order, and by which extension the readers recognise it. The writers
// and the readers' statement check share these lists, so an import accepts
// exactly the tables an export can write.
namespace exchange {

enum class FileKind { Code, BranchData, Distribution, RemoteWarehouse, HeadFinance, Series };

// One table of an export: the rows " select * from " + table + filter, the
// first keyCount columns identifying a row, written under writtenAs.
struct ExportStep {
    QString table;
    int keyCount = 1;
    QString filter = QStringLiteral(" where 1=1 ");
    QString writtenAs = {};
    QString name() const { return writtenAs.isEmpty() ? table : writtenAs; }
};

// The tables of the code page, the system page and the upload page, each in
// export order, for the category depth and product kind given.
QList<ExportStep> codePageSteps(bool fourDir);
QList<ExportStep> systemPageSteps();
QList<ExportStep> uploadPageSteps(QChar productKind);
// Kind 'F': everything for the target unit, supplied by ownUnit.
QList<ExportStep> distributionSteps(const QString& targetUnit, const QString& ownUnit, bool withPower);
QList<ExportStep> remoteWarehouseSteps();
// Kind 'O' before its upserts; the log goes out as skLog.
QList<ExportStep> headFinanceSteps(bool fourDir, QChar productKind);
// The stock snapshot that may close an upload or a distribution.
ExportStep remainNumStep();

// The file kind a reader was given the extension of; Series for anything not
// an exchange extension of the current database kind.
FileKind fileKindOfExtension(const QString& extension);
// Every step any export of that kind may write, whatever the category depth
// and product kind.
QList<ExportStep> stepsOfKind(FileKind kind);
// Every table name a file of that kind may write to (any letter case of the
// caller compares equal).
QStringList tablesOfKind(FileKind kind);
// The series-conversion tables of the four files, in order.
QStringList seriesBaseTables(QChar productKind);
QStringList seriesPurchasingTables();
QStringList seriesSalesTables();
QStringList seriesFinanceTables();

} // namespace exchange
