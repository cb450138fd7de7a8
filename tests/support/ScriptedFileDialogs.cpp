/*
 * Answers the save, open and folder dialogs from one shared queue, in the order the answers were
 * queued, and records each request in its own list. An unexpected dialog adds a test failure and
 * returns an empty path, as a cancel would. The scope swaps its port in for the program's and
 * restores the previous one at its end.
 */
#include "support/ScriptedFileDialogs.h"

#include <gtest/gtest.h>

ScriptedFileDialogs& ScriptedFileDialogs::choose(const QString& path) {
    answers_.enqueue(path);
    return *this;
}

QString ScriptedFileDialogs::saveFileName(const ui::SaveFileRequest& request) {
    asked << request;
    if (answers_.isEmpty()) {
        ADD_FAILURE() << "unexpected save dialog for " << request.fileName.toStdString();
        return {};
    }
    return answers_.dequeue();
}

QString ScriptedFileDialogs::openFileName(const ui::OpenFileRequest& request) {
    openAsked << request;
    if (answers_.isEmpty()) {
        ADD_FAILURE() << "unexpected open dialog in " << request.folder.toStdString();
        return {};
    }
    return answers_.dequeue();
}

QString ScriptedFileDialogs::existingFolder(const QString& folder) {
    foldersAsked << folder;
    if (answers_.isEmpty()) {
        ADD_FAILURE() << "unexpected folder dialog in " << folder.toStdString();
        return {};
    }
    return answers_.dequeue();
}

ScriptedFileDialogsScope::ScriptedFileDialogsScope() : previous_(&ui::fileDialogs()) {
    ui::setFileDialogs(&port);
}

ScriptedFileDialogsScope::~ScriptedFileDialogsScope() {
    // Checked before the old port comes back, so leftover answers fail the test that queued them.
    EXPECT_EQ(port.pending(), 0) << "file dialog answers left unused";
    ui::setFileDialogs(previous_);
}
