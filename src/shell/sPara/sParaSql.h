#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The statements and checks of the system-parameter form: values in, text
// out.
namespace spara {

// The columns of the one sPara row the form writes.
struct ParaRowValues {
    QString PF1; // the goods word, trimmed
    QString PF4; // written back as loaded
    QString PF6;
    QString PF7;
    QString PF8;
    QString PF9;
    QString PF10;
};

// Deletes the sPara row and inserts it again, each statement followed by the
// dialect's separator.
QString BuildParaRowSql(const ParaRowValues& row);

// Marks every existing stock-in row (inbound) and outbound row (outbound)
// passed, for an audit switch turned on now; empty when neither was.
QString BuildPassOldRowsSql(bool inbound, bool outbound);

// The whole save: the audit pass-over, one write per sPaEx key in order, then
// the sPara row. One text, run as one transaction.
QString BuildSaveParasSql(const QString& passOldRows, const QList<QPair<QString, QString>>& extValues,
                          const ParaRowValues& row);

// Goods other than service items ("FW" codes).
QString BuildFourDirGoodsCountSql();
// Stock entries with more out than in.
QString BuildNegativeStockCountSql();
QString BuildStoredPermitOutSql();

// A member-points rate above 0.00001 (empty counts as 0).
bool ScoreRateAccepted(const QString& text);

// The file the automatic backup writes into its folder.
QString AutoBackupFileText(const QString& folder, const QString& databaseName,
                           const QString& backupExtension);

} // namespace spara
