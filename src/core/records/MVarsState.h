#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>

namespace db {
class Dataset;
}

// Fields of the general helpers, shared program-wide.
namespace TMVars {

// An open child window under its instance name (compared without letter case).
struct OpenForm {
    QString name;
    QPointer<QObject> window;
};

struct State {
    // Display formats; TDBVar::ApplyNumberFormats sets them from the system parameters.
    QString AmountGroupedFormat = QStringLiteral("###,##0.00");
    QString AmountFormat = QStringLiteral("#####0.00");
    QString QuantityFormat = QStringLiteral("0.##");
    // The background of grid cells the user has not marked.
    QColor GreyCellColor = QColor(232, 232, 232);
    // The working date (today at start, the login form's choice later); set
    // both through SetLoginDate so that they agree.
    QDate LoginDate;
    QString LoginDateText; // "YYYY-MM-DD"
    // The open child windows in the order they were opened.
    QList<OpenForm> OpenForms;
    // The caption the next child window takes when it is created.
    QString PendingCaption;
    // The caption last shown as the current function; names grid layout files.
    QString CurrentFunctionCaption;
    QStringList StatusWords = {QStringLiteral("使用"), QStringLiteral("禁用"), QStringLiteral("作废")};
    QStringList YesNoWords = {QStringLiteral("是"), QStringLiteral("否")};
    // The one connection every statement of the program runs on.
    QSqlDatabase Connection;
    // The Firebird server went away under the connection: the next statement
    // connects again first.
    bool ConnectionLost = false;
    // The two shared queries of the look-ups and of loading bill rows; made
    // once the connection is open.
    std::shared_ptr<db::Dataset> SharedQuery;
    std::shared_ptr<db::Dataset> SharedQuery2;
    // Firebird scripts run only when the client pieces are installed; until
    // then every script counts as done.
    bool FbScriptReady = false;
    // The row read by QueryRowToList.
    QStringList RowValues;
    // The database server's date ("YYYY-MM-DD"), read once connected.
    QString ServerDateText;
    // The caller's detail lines for the next operation-log entry.
    QStringList LogDetails;
};

State& state();
// Back to the state of a fresh start (tests).
void resetState();

void SetLoginDate(const QDate& date);

} // namespace TMVars
