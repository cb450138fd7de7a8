#pragma once

#include <QChar>
#include <QString>

// What the program learns at start about its installation and its connection.
struct TrSetupRecord {
    QString DBKind; // "FB" = Firebird, anything else = SQL Server
    QString Server;
    QString Database;
    QString LocalIP;
    QString ProgramFolder; // the workstation folder, with a trailing "/"
    QString SystemFolder;  // <workstation folder>/sys, no trailing "/"
    QChar WinFamily;       // always 'N'
    QString ParentFolder;  // with a trailing "/"
    bool SkinLoaded = false;
    QString DBUser;
    QString DBPassword;
    QString ComputerName;
    QString ProductCode;
    QString FailKind; // "SVR", "DS" or empty
    QString MainCaption;
    QString Version;
    QChar RemoteClient;
    QString UserFolder;
    QString AutoBakFolder;
    QString BackPicture;
    QString HomePageLink;
    QChar FbEmbedded; // 'Y' = the database file is opened by the embedded engine
};

extern TrSetupRecord TrSetup;

// The preferred input-method name, kept for the login form; Linux ignores it.
extern QString PreferredImeName;

inline bool IsFirebird() {
    return TrSetup.DBKind == QLatin1String("FB");
}
