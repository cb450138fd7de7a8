#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

struct TSysParaRecord;

// Statement texts of the group rights window, and which of its boxes and
// pages the installation shows.
namespace shell {

QString BuildGroupRightsSql(const QString& groupId);
// The code a box stores: characters 2 and 3 of a box named "c" + two
// characters; empty for every other box ("cbAU", "cbXK", "cbXL").
QString StoredCodeOfBox(const QString& boxName);
// The rights batch: the group's rows deleted, then one row per code, each
// statement followed by the dialect's separator.
QString BuildGroupRightsBatch(const QString& groupId, const QStringList& codes);
QString BuildGroupCountSql(const QString& groupId);
// The operators still in the group.
QString BuildGroupOperatorCountSql(const QString& groupId);
QString BuildGroupInsertSql(const QString& groupId, const QString& groupName);
QString BuildGroupUpdateSql(const QString& groupId, const QString& groupName);
QString BuildGroupDeleteSql(const QString& groupId);

// Whether the installation shows the box (by its name, "cEF" or "cbAU") or
// the page (by its caption without blanks, "维修"). A branch installation is
// one whose InstallRole is "B".
bool GroupBoxShown(const QString& boxName, const TSysParaRecord& para);
bool GroupPageShown(const QString& page, QChar productKind);

} // namespace shell
