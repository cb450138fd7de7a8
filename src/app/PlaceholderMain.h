#pragma once

#include <QMainWindow>

// The main window until the login and the real main window take over: an
// empty frame titled with the application title.
class PlaceholderMain : public QMainWindow {
    Q_OBJECT
public:
    explicit PlaceholderMain(QWidget* parent = nullptr);
};
