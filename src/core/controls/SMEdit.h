#pragma once

#include <QColor>
#include <QLineEdit>

#include <functional>

// The entry field of every form: the field under the focus turns yellow, its
// text is trimmed when the focus arrives, and the form's key handlers run in a
// fixed order before the field types the key.
class TCustomSMEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit TCustomSMEdit(QWidget* parent = nullptr);

    // Select all text when the focus arrives.
    bool AutoSelect = false;
    // The input-method name; "0" asks for the workstation's preferred one.
    QString ImeName;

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

    // Whether the field shows the focus colour.
    virtual bool showsFocusColour() const { return !isReadOnly(); }
    // Runs after the form's key-down handler, before the key is typed.
    virtual void afterKeyDown(int) {}

  private:
    QColor savedColour_;
    bool colourSaved_ = false;
};

// The plain entry field.
class TSMEdit : public TCustomSMEdit {
    Q_OBJECT
  public:
    explicit TSMEdit(QWidget* parent = nullptr) : TCustomSMEdit(parent) {}
};
