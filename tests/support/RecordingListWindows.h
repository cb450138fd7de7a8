#pragma once

#include "core/ports/Bindings.h"
#include "core/ports/ListWindows.h"
#include "core/records/CodeResult.h"

#include <QString>
#include <QStringList>

// The history list, recorded: what it offered and the history file at that
// moment; it hands back `choice` as the picked entry.
class RecordingListWindows final : public TDBVar::ListWindows {
  public:
    RecordingListWindows() { bindings().listWindows = this; }
    ~RecordingListWindows() override { bindings().listWindows = nullptr; }
    bool listChoiceShowing() const override { return false; }
    void showListChoice(const QString&, const QStringList&) override {}
    bool historyListShowing() const override { return false; }
    void showHistoryList(const QString&, const QStringList& list, const QString& file, int) override {
        items = list;
        fileName = file;
        TCodeResult.crFields[0] = choice;
    }

    QString choice;
    QStringList items;
    QString fileName;
};
