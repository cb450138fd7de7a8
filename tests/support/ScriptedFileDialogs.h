#pragma once

#include "platform/ui/FileDialogPort.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

// A file-dialog port for tests: records every request and answers save and
// open dialogs from one queue. A dialog with no answer queued fails the test and counts as cancelled.
class ScriptedFileDialogs final : public ui::FileDialogPort {
  public:
    // Queues the path the next dialog returns (empty: cancelled).
    ScriptedFileDialogs& choose(const QString& path);

    QString saveFileName(const ui::SaveFileRequest& request) override;
    QString openFileName(const ui::OpenFileRequest& request) override;
    QString existingFolder(const QString& folder) override;

    QList<ui::SaveFileRequest> asked;
    QList<ui::OpenFileRequest> openAsked;
    QStringList foldersAsked;
    int pending() const { return int(answers_.size()); }

  private:
    QQueue<QString> answers_;
};

// Installs a fresh scripted port for one test and checks that every queued
// answer was used.
class ScriptedFileDialogsScope {
  public:
    ScriptedFileDialogsScope();
    ~ScriptedFileDialogsScope();
    ScriptedFileDialogs port;

  private:
    ui::FileDialogPort* previous_;
};
