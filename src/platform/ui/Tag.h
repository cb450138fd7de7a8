#pragma once

class QObject;

// The integer mark every control carries (0 unless set). Forms group their
// controls by it: 0 marks entry fields, other values controls that stay usable
// while a form browses.
namespace ui {

int tag(const QObject* object);
void setTag(QObject* object, int value);

} // namespace ui
