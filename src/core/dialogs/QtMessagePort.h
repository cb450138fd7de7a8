#pragma once

#include "platform/ui/MessagePort.h"

// The message boxes the user sees: Qt's message box with the program's fixed
// buttons, and the program's own three-button and input boxes.
class QtMessagePort final : public ui::MessagePort {
  public:
    int messageBox(ui::BoxKind kind, const QString& caption, const QString& text) override;
    int threeButtonBox(const QString& caption, const QString& message, const QStringList& buttons) override;
    int inputValue(const QString& prompt, QString& value, int maxLength, QChar kind) override;
};
