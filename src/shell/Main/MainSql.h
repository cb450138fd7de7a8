#pragma once

#include <QDate>
#include <QRect>
#include <QSize>
#include <QString>

// What the main window computes from values: the backup files and texts of its
// close, the lock screen's place, the fixed help texts.
namespace shell {

// The one address the home-page link falls back to.
extern const QString DefaultHomePage;

// Whether a sale was ever written ("0" or "1", from the first row only); the
// automatic backup of an empty database is skipped.
QString BuildOutMemoCountSql();

// "<folder>/自动备份<database>.<ext>", the folder's trailing "/" not doubled.
QString AutoBackupTarget(const QString& folder, const QString& database, const QString& ext);

// The last manual and (when the automatic backup is on) automatic backups,
// for the question on close.
struct LastBackups {
    QString date;
    QString path;
    QString autoDate;
    QString autoPath;
};
QString BackupQuestionText(const LastBackups& last, bool autoBackup);

// The name the backup dialog proposes: "<unit>(YYYY-MM-DD)备份.<ext>".
QString BackupFileName(const QString& unitName, const QDate& day, const QString& ext);
// The name the backup command proposes: "<unit>YYYY-MM-DD备份.<ext>", or
// "<unit>DD备份.<ext>" when backups rotate over the days of a month.
QString MenuBackupFileName(const QString& unitName, const QDate& day, const QString& ext,
                           bool rotateOverMonth);
// The dialog's filter for backups with that extension.
QString BackupFileFilter(const QString& ext);

// Where the lock screen goes. Over the working area it leaves the menu, the
// button bar and the status bar in sight; over the whole screen it is
// maximised. The anchors place its picture and clock: horizontalAnchor from
// the screen's middle, verticalAnchor likewise (80 higher over the working
// area).
struct LockScreenPlace {
    bool maximised = false;
    QRect form;
    int horizontalAnchor = 0;
    int verticalAnchor = 0;
};
// main: the main window's frame; buttonBarHeight and statusBarHeight: its bars.
LockScreenPlace LockScreenPlaceFor(const QRect& main, int buttonBarHeight, int statusBarHeight,
                                   const QSize& screen, bool allScreen);

QString ShortcutHelpText();

} // namespace shell
