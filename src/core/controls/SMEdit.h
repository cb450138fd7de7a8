#pragma once

#include <QClipboard>
#include <QColor>
#include <QLineEdit>

#include <functional>

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

// The entry field of every form: the field under the focus turns yellow, its
// text is trimmed when the focus arrives, and the form's key handlers run in a
// fixed order before the field types the key. Typed, pasted and input-method
// text enters through one rule: letters take `CharCase`, `RejectChar` drops
// characters, and what passes `MaxLength` is cut off.
class TCustomSMEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit TCustomSMEdit(QWidget* parent = nullptr);

    // Select all text when the focus arrives.
    bool AutoSelect = false;
    // The input-method name; "0" asks for the workstation's preferred one.
    QString ImeName;
    // The most GBK bytes the user can bring the text to (0 = no limit); text
    // set by the program is not cut.
    int MaxLength = 0;
    TEditCharCase CharCase = ecNormal;
    // Drops an entering character, given the text it would join (the number
    // filter of the input box).
    std::function<bool(QChar c, const QString& text)> RejectChar;
    // A paste enters whole or not at all: one that RejectChar or a length
    // would change is refused with a message (SetNumberKeys sets it).
    bool WholePastes = false;

    QColor Color() const;
    void setColor(const QColor& colour);
    bool Modified() const { return isModified(); }

    // Handlers bound by the form. A key handler that sets the key to 0 (or a
    // null character) swallows it; one that changes the character types the
    // new one.
    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    std::function<void(int& key, Qt::KeyboardModifiers modifiers)> OnKeyDown;
    std::function<void(QChar& key)> OnKeyPress;

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

    // Whether the field shows the focus colour.
    virtual bool showsFocusColour() const { return !isReadOnly(); }
    // Runs after the form's key-down handler, before the key is typed.
    virtual void afterKeyDown(int) {}

  private:
    // The part of the text that may enter in place of the selection.
    QString admitted(const QString& incoming) const;
    void pasteFrom(QClipboard::Mode mode);

    QColor savedColour_;
    bool colourSaved_ = false;
};

// The plain entry field.
class TSMEdit : public TCustomSMEdit {
    Q_OBJECT
  public:
    explicit TSMEdit(QWidget* parent = nullptr) : TCustomSMEdit(parent) {}
};

namespace TMVars {

// Makes the field a number field: keys pass RejectNumberKey (withSign:
// RejectSignedNumberKey), and a paste enters whole or not at all, so that a
// pasted "-1" or date never becomes another number.
void SetNumberKeys(TCustomSMEdit* edit, bool withSign = false);

} // namespace TMVars
