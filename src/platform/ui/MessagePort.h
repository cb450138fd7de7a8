#pragma once

#include <QString>
#include <QStringList>

// Every message box and input box goes through this port, so tests can answer
// them and see what was shown.
namespace ui {

enum class BoxKind { Error, Info, Warning, Help, YesNo, WarningYesNo, YesNoCancel };

// Button ids the boxes return (the values callers have always compared with).
enum BoxAnswer { AnswerOk = 1, AnswerCancel = 2, AnswerYes = 6, AnswerNo = 7 };

class MessagePort {
  public:
    virtual ~MessagePort() = default;
    // A box with fixed buttons for its kind; returns a BoxAnswer.
    virtual int messageBox(BoxKind kind, const QString& caption, const QString& text) = 0;
    // Three buttons with the caller's captions; 1, 2 or 3 (3 also when closed).
    virtual int threeButtonBox(const QString& caption, const QString& message,
                               const QStringList& buttons) = 0;
    // A one-line input; 1 accepted (value replaced), 2 cancelled, 0 closed.
    virtual int inputValue(const QString& prompt, QString& value, int maxLength, QChar kind) = 0;
};

// The port in use. The program installs the real one at start, tests a scripted one.
MessagePort& messages();
// Installs a port (not owned).
void setMessages(MessagePort* port);

// Marks this thread, for the scope's life, as holding a lock that other
// workstations wait on (a unit's bill-save lock). No box, dialog or modal
// loop may wait for a person meanwhile: the ports and modal forms assert it
// in debug builds.
class LockHeldScope {
  public:
    LockHeldScope();
    ~LockHeldScope();
    LockHeldScope(const LockHeldScope&) = delete;
    LockHeldScope& operator=(const LockHeldScope&) = delete;
};
// Fails in a debug build when this thread holds such a lock; `what` names
// the window that was about to wait.
void assertNoLockHeld(const char* what);

} // namespace ui
