#pragma once

#include "platform/ui/MessagePort.h"

#include <QList>
#include <QQueue>
#include <QString>

// A message port for tests: records every box and answers from a queue. A box
// with no answer queued fails the test (and gets the box's safe answer).
class ScriptedMessages final : public ui::MessagePort {
  public:
    struct Shown {
        QString kind; // "Error", "Info", "Warning", "Help", "YesNo", "WarningYesNo", "YesNoCancel", "Three",
                      // "Input"
        QString caption;
        QString text;
    };

    // Queues the answer for the next box (a BoxAnswer, or 1-3, or an input result).
    ScriptedMessages& answer(int reply, const QString& input = {});

    int messageBox(ui::BoxKind kind, const QString& caption, const QString& text) override;
    int threeButtonBox(const QString& caption, const QString& message, const QStringList& buttons) override;
    int inputValue(const QString& prompt, QString& value, int maxLength, QChar kind) override;

    QList<Shown> shown;
    int pending() const { return int(replies_.size()); }

  private:
    std::optional<std::pair<int, QString>> next(const Shown& box);

    QQueue<std::pair<int, QString>> replies_;
};

// Installs a fresh scripted port for one test and checks that every queued
// answer was used.
class ScriptedMessagesScope {
  public:
    ScriptedMessagesScope();
    ~ScriptedMessagesScope();
    ScriptedMessages port;

  private:
    ui::MessagePort* previous_;
};
