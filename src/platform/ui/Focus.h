#pragma once

class QWidget;

// Moving and setting the keyboard focus the way the entry forms expect.
namespace ui {

// Moves the focus to the control after this one in its window's tab order
// (visible, enabled, taking focus by Tab). No-op for null.
void focusNextControl(QWidget* control);

// Focuses the first control of the form in tab order that takes the focus
// by Tab; nothing when there is none.
void focusFirstControl(QWidget* form);

// Focuses the control when it can take the focus; true when it did.
bool tryFocus(QWidget* control);

} // namespace ui
