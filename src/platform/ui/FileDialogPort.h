#pragma once

#include <QString>

// Every file dialog goes through this port, so tests can choose the file and
// see what was asked.
namespace ui {

struct SaveFileRequest {
    QString folder;        // where the dialog starts
    QString fileName;      // proposed name, without the folder
    QString filter;        // Qt filter text, e.g. "Excel文件(*.xlsx)"
    QString defaultSuffix; // added when the user types a name without one
    // When false the caller asks about an existing file itself.
    bool confirmOverwrite = false;
};

struct OpenFileRequest {
    QString folder; // where the dialog starts
    QString filter; // Qt filter text, e.g. "图片文件(*.jpg);;(*.bmp)"
};

class FileDialogPort {
  public:
    virtual ~FileDialogPort() = default;
    // The chosen file's full path; empty when cancelled.
    virtual QString saveFileName(const SaveFileRequest& request) = 0;
    // The chosen existing file's full path; empty when cancelled.
    virtual QString openFileName(const OpenFileRequest& request) = 0;
    // The chosen existing folder, starting in folder; empty when cancelled.
    virtual QString existingFolder(const QString& folder) = 0;
};

// The port in use: Qt's file dialogs unless another was installed.
FileDialogPort& fileDialogs();
// Installs a port (not owned); nullptr restores Qt's dialogs.
void setFileDialogs(FileDialogPort* port);

} // namespace ui
