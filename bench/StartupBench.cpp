// The program's own start-up with the login done for it, for
// bench/startup-time.sh: ADMIN logs in as soon as the login form shows (with
// the password in ZQ_BENCH_PASSWORD, empty at a first start), the new
// password the first login asks for is set to that of ZQ_BENCH_NEW_PASSWORD,
// and any other box is answered with its default button and printed. The
// program prints "main window shown" as always and runs until it is ended.
// Started under a product's name, like the program.

#include "app/Program.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "shell/SetPassword/SetPassword.h"
#include "shell/login/Login.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTimer>

#include <cstdio>

namespace {

void actOnWindows() {
    static QSet<QString> seen;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        const QString name =
            QString::fromLatin1(window->metaObject()->className()) + " " + window->objectName();
        if (!seen.contains(name)) {
            seen.insert(name);
            std::fprintf(stderr, "window: %s\n", qUtf8Printable(name));
        }
        // The login runs the event loop while it checks the database's
        // structure and asks for a password: it is not clicked again
        // meanwhile, the windows it shows are answered.
        static bool loggingIn = false;
        if (auto* login = dynamic_cast<Tlog_F*>(window); login && !loggingIn) {
            login->eOperator_ID->setText("ADMIN");
            login->ePassWord->setText(qEnvironmentVariable("ZQ_BENCH_PASSWORD"));
            login->btnOK->setEnabled(true);
            login->btnOK->show();
            loggingIn = true;
            login->btnOK->click();
            loggingIn = false;
            break; // the windows listed may be gone
        } else if (auto* password = dynamic_cast<TSetPassword_F*>(window)) {
            const QString chosen = qEnvironmentVariable("ZQ_BENCH_NEW_PASSWORD");
            password->ePassword_New->setText(chosen);
            password->ePassword_Confirm->setText(chosen);
            password->btnOK->click();
            break;
        } else if (auto* box = qobject_cast<QMessageBox*>(window)) {
            std::fprintf(stderr, "box: %s\n", qUtf8Printable(box->text()));
            if (QAbstractButton* button =
                    box->defaultButton() ? box->defaultButton() : box->buttons().value(0))
                button->click();
            break;
        }
    }
    QTimer::singleShot(20, actOnWindows);
}

void startActing() {
    QTimer::singleShot(0, actOnWindows);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startActing)

int main(int argc, char** argv) {
    return runProgram(argc, argv);
}
