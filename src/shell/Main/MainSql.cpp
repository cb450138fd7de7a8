/*
 * Builds the values the main window needs around closing and locking: a query that asks whether
 * any sale exists, the backup file names, filter and question text, and the lock screen's
 * rectangle and anchors. Each function takes plain values and returns a string or struct; only
 * BuildOutMemoCountSql consults anything outside its arguments, asking IsFirebird which first-row
 * syntax to use.
 */
#include "shell/Main/MainSql.h"

#include "core/records/TrSetup.h"
#include "core/sql/FirebirdSupport.h"

#include <cmath>

namespace shell {

const QString DefaultHomePage = QStringLiteral("https://www.zuqsoft.example/");

QString BuildOutMemoCountSql() {
    // Counting the whole table would read every sale ever made at each close.
    if (IsFirebird())
        return QStringLiteral("select count(*) from (select first 1 1 as Found from aOutMemo) ");
    // The inner select yields at most one row, so the count is 0 or 1; this dialect writes "top 1"
    // and needs the alias T on the derived table.
    return QStringLiteral("select count(*) from (select top 1 1 as Found from aOutMemo) T ");
}

QString AutoBackupTarget(const QString& folder, const QString& database, const QString& ext) {
    return TMVars::CollapseDoubleBackslash(folder + "/自动备份" + database + '.' + ext);
}

QString BackupQuestionText(const LastBackups& last, bool autoBackup) {
    // Each line starts with "\r\n", so the part after the question begins on a new line;
    // autoBackup adds two more lines after the manual ones.
    QString text = "\r\n上次手工备份时间：" + last.date + "\r\n上次手工备份路径：" + last.path;
    if (autoBackup)
        text += "\r\n上次自动备份时间：" + last.autoDate + "\r\n上次自动备份路径：" + last.autoPath;
    return "备份数据库吗？" + text +
           "\r\n提示：备份数据库可防止数据丢失，如重装系统，可用备份的文件恢复数据。";
}

QString BackupFileName(const QString& unitName, const QDate& day, const QString& ext) {
    return unitName + '(' + day.toString("yyyy-MM-dd") + ")备份." + ext;
}

QString MenuBackupFileName(const QString& unitName, const QDate& day, const QString& ext,
                           bool rotateOverMonth) {
    // With rotateOverMonth only the day of the month is used, so at most 31 distinct names occur
    // and each recurs every month.
    return unitName + day.toString(rotateOverMonth ? "dd" : "yyyy-MM-dd") + "备份." + ext;
}

QString BackupFileFilter(const QString& ext) {
    // For example, ext "bak" gives "bak文件(*.bak)".
    return ext + "文件(*." + ext + ')';
}

LockScreenPlace LockScreenPlaceFor(const QRect& main, int buttonBarHeight, int statusBarHeight,
                                   const QSize& screen, bool allScreen) {
    LockScreenPlace place;
    // lround keeps odd sizes even-handed: a 1080-high screen gives 540, a 1023-high one 511.5,
    // rounded to 512.
    const int halfHeight = int(std::lround(screen.height() / 2.0));
    place.horizontalAnchor = int(std::lround(screen.width() / 2.0));
    if (allScreen) {
        place.maximised = true;
        place.form = QRect(QPoint(0, 0), screen);
        place.verticalAnchor = halfHeight;
        return place;
    }
    // The form starts below the button bar. For example, buttonBarHeight 40 gives top 115; with a
    // 1000-high frame and a 20-high status bar the form is 865 high, inset 5 on each side.
    const int top = 3 * buttonBarHeight - 5;
    place.form =
        QRect(main.left() + 5, main.top() + top, main.width() - 10, main.height() - statusBarHeight - top);
    place.verticalAnchor = halfHeight - 80;
    return place;
}

QString ShortcutHelpText() {
    return QStringLiteral("F5 　＝　保存\r\nF2 　＝　弹出代码选择框\r\nEsc　＝　取消\r\n");
}

} // namespace shell
