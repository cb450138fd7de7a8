#pragma once

#include <QString>
#include <QStringList>

// The one way pickers and history lists show their rows: the list popup, the
// code popup (with its maintenance panel) and the shell's pick grid. Tests
// put a recorder in place of the real windows.
struct PopupRequest {
    QString sql;
    QStringList fields;   // field names, one per column, in result-slot order
    QStringList captions; // column titles, as many as fields
    int fieldCount = 0;
    int searchColumn = 1; // 1-based column the typing searches
    QString initText;     // typed into the search box before the popup shows
};

enum class PopupKind { List, Code, PickGrid };

class PopupPort {
  public:
    virtual ~PopupPort() = default;
    // Shows the rows modally and leaves the chosen row in TCodeResult; true
    // when a row was chosen. Reads crTable and crFields[0..2] as the caller
    // set them and empties crTable.
    virtual bool show(PopupKind kind, const PopupRequest& request) = 0;
};

// The port in use; nullptr puts the real windows back.
PopupPort& popupPort();
void setPopupPort(PopupPort* port);

bool ShowListPopup(const QString& sql, const QStringList& fields, const QStringList& captions, int fieldCount,
                   int searchColumn, const QString& initText);
bool ShowCodePopup(const QString& sql, const QStringList& fields, const QStringList& captions, int fieldCount,
                   int searchColumn, const QString& initText);
// The shell's pick grid (ShowPickGrid) through the same port.
bool ShowPickGridPopup(const QString& sql, const QStringList& fields, const QStringList& captions,
                       int fieldCount);
