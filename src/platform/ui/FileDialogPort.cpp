/*
 * Sends every file dialog through a replaceable port. The default is a file-static implementation
 * on Qt's dialogs, parented to the active window. setFileDialogs swaps the port, and fileDialogs
 * checks that no lock is held before it hands the port out.
 */
#include "platform/ui/FileDialogPort.h"

#include "platform/ui/MessagePort.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

namespace ui {

namespace {

class QtFileDialogs final : public FileDialogPort {
  public:
    QString saveFileName(const SaveFileRequest& request) override {
        QFileDialog dialog(QApplication::activeWindow(), QString(), request.folder, request.filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(request.defaultSuffix);
        dialog.selectFile(request.fileName);
        // Qt asks before overwriting unless told not to, so the option is the inverse of the
        // request's flag.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
        // A rejected dialog, or one with nothing selected, gives the empty path that means
        // cancelled.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().constFirst();
    }

    QString openFileName(const OpenFileRequest& request) override {
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), request.folder,
                                            request.filter);
    }

    QString existingFolder(const QString& folder) override {
        return QFileDialog::getExistingDirectory(QApplication::activeWindow(), QString(), folder);
    }
};

QtFileDialogs qtFileDialogs;
FileDialogPort* currentFileDialogs = &qtFileDialogs;

} // namespace

FileDialogPort& fileDialogs() {
    assertNoLockHeld("file dialog");
    return *currentFileDialogs;
}

void setFileDialogs(FileDialogPort* port) {
    // With null mapped to the built-in dialogs, currentFileDialogs always holds a port.
    currentFileDialogs = port ? port : &qtFileDialogs;
}

} // namespace ui
