#pragma once

#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

// The small own controls: the forms' buttons, labels, progress bars and menus
// with the program's font and fixed behaviour.

// A button with the hand cursor, 80 pixels wide.
class TSMBitBtn : public QPushButton {
    Q_OBJECT
  public:
    explicit TSMBitBtn(const QString& caption = {}, QWidget* parent = nullptr);
};

class TSMLabel : public QLabel {
    Q_OBJECT
  public:
    explicit TSMLabel(const QString& caption = {}, QWidget* parent = nullptr);
};

// A progress bar that carries its percentage as a child label, so it draws
// no text of its own.
class TSMProgressBar : public QProgressBar {
    Q_OBJECT
  public:
    explicit TSMProgressBar(QWidget* parent = nullptr);
};

// A popup menu that keeps its items as given: no separators dropped.
class TSMPopupMenu : public QMenu {
    Q_OBJECT
  public:
    explicit TSMPopupMenu(QWidget* parent = nullptr);
    // The popup of a control: the shortcuts of its items, in submenus too,
    // work while the control or a child of it has the focus, menu closed.
    void attachShortcutsTo(QWidget* control);
};
