/*
 * Answers the message port's boxes from one queue of (reply, input) pairs and records each box
 * with a kind name, caption and text. Every box goes through next(), which records first and then
 * dequeues. With the queue empty the test fails and each kind of box falls back to its own
 * default. The scope installs the port and restores the earlier one when it ends.
 */
#include "support/ScriptedMessages.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

QString kindName(ui::BoxKind kind) {
    switch (kind) {
    case ui::BoxKind::Error:
        return "Error";
    case ui::BoxKind::Info:
        return "Info";
    case ui::BoxKind::Warning:
        return "Warning";
    case ui::BoxKind::Help:
        return "Help";
    case ui::BoxKind::YesNo:
        return "YesNo";
    case ui::BoxKind::WarningYesNo:
        return "WarningYesNo";
    case ui::BoxKind::YesNoCancel:
        return "YesNoCancel";
    }
    // Reached only for a value outside the listed kinds.
    return "?";
}

// The answer that declines: No for the yes/no boxes, Cancel for yes/no/cancel, Ok for every other
// kind.
int safeAnswer(ui::BoxKind kind) {
    switch (kind) {
    case ui::BoxKind::YesNo:
    case ui::BoxKind::WarningYesNo:
        return ui::AnswerNo;
    case ui::BoxKind::YesNoCancel:
        return ui::AnswerCancel;
    default:
        return ui::AnswerOk;
    }
}

} // namespace

ScriptedMessages& ScriptedMessages::answer(int reply, const QString& input) {
    replies_.enqueue({reply, input});
    return *this;
}

std::optional<std::pair<int, QString>> ScriptedMessages::next(const Shown& box) {
    shown << box;
    if (replies_.isEmpty()) {
        ADD_FAILURE() << "unexpected " << box.kind.toStdString() << " box \"" << box.caption.toStdString()
                      << "\": " << box.text.toStdString();
        return std::nullopt;
    }
    return replies_.dequeue();
}

int ScriptedMessages::messageBox(ui::BoxKind kind, const QString& caption, const QString& text) {
    const auto reply = next({kindName(kind), caption, text});
    return reply ? reply->first : safeAnswer(kind);
}

int ScriptedMessages::threeButtonBox(const QString& caption, const QString& message, const QStringList&) {
    const auto reply = next({"Three", caption, message});
    // With no answer queued the three-button box reports 3.
    return reply ? reply->first : 3;
}

int ScriptedMessages::inputValue(const QString& prompt, QString& value, int, QChar) {
    const auto reply = next({"Input", QString(), prompt});
    // With no answer the input counts as 2 and the caller's value stays as it was.
    if (!reply)
        return 2;
    // Only a reply of 1 writes the queued input into value; any other reply keeps the caller's
    // text.
    if (reply->first == 1)
        value = reply->second;
    return reply->first;
}

ScriptedMessagesScope::ScriptedMessagesScope() : previous_(&ui::messages()) {
    ui::setMessages(&port);
}

ScriptedMessagesScope::~ScriptedMessagesScope() {
    ui::setMessages(previous_);
    // The port is restored first, then the leftover answers are checked.
    EXPECT_EQ(port.pending(), 0) << "answers queued for boxes that were never shown";
}
