#pragma once

#include "platform/ui/MessagePort.h"

#include <QString>
#include <QStringList>

#include <functional>

// Answers like the scripted port, but first lets the test act when a box
// with the text comes up: another workstation at work while the user reads.
class ActingMessages : public ui::MessagePort {
  public:
    ActingMessages(ui::MessagePort& inner, QString text, std::function<void()> act)
        : inner_(inner), text_(std::move(text)), act_(std::move(act)), previous_(&ui::messages()) {
        ui::setMessages(this);
    }
    ~ActingMessages() override { ui::setMessages(previous_); }
    int messageBox(ui::BoxKind kind, const QString& caption, const QString& text) override {
        if (text == text_)
            act_();
        return inner_.messageBox(kind, caption, text);
    }
    int threeButtonBox(const QString& caption, const QString& message, const QStringList& buttons) override {
        return inner_.threeButtonBox(caption, message, buttons);
    }
    int inputValue(const QString& prompt, QString& value, int maxLength, QChar kind) override {
        return inner_.inputValue(prompt, value, maxLength, kind);
    }

  private:
    ui::MessagePort& inner_;
    QString text_;
    std::function<void()> act_;
    ui::MessagePort* previous_;
};
