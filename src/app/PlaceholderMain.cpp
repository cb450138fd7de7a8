#include "app/PlaceholderMain.h"

#include "platform/ui/Application.h"

PlaceholderMain::PlaceholderMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Main_F");
    setWindowTitle(ui::applicationTitle());
    resize(1024, 700);
}
