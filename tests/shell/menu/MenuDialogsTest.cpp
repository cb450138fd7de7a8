// The menu's dialogs of later subsystems, found by class name: the cashier
// shift change leads to a new login only once a shift was handed over, and
// the SQL console opens only behind its password prompt.

#include "core/ports/Bindings.h"
#include "platform/ui/Form.h"
#include "shell/menu/MenuFixture.h"

#include <QLabel>
#include <QTimer>

#include <functional>

namespace {

// A dialog that answers as its user would: once shown, it runs its answer
// and closes, so the modal run returns.
class AnsweringDialog final : public ui::Form {
  public:
    explicit AnsweringDialog(const char* labelName, std::function<void(ui::Form&)> answer)
        : answer_(std::move(answer)) {
        new QLabel(this);
        findChild<QLabel*>()->setObjectName(labelName);
    }

  protected:
    void showEvent(QShowEvent* event) override {
        ui::Form::showEvent(event);
        QTimer::singleShot(0, this, [this] {
            answer_(*this);
            close();
        });
    }

  private:
    std::function<void(ui::Form&)> answer_;
};

class MenuDialogsTest : public MenuFixture {
  protected:
    MenuDialogsTest() {
        // The window runs only the new login; the rest is the menu's.
        setMainWindowCommands([this](const QString& item) {
            windowCommands << item;
            return item == QLatin1String("NReLog");
        });
    }
    ~MenuDialogsTest() override { setMainWindowCommands({}); }

    QStringList windowCommands;
};

TEST_F(MenuDialogsTest, AShiftChangeLeadsToANewLoginOnlyOnceAShiftWasHandedOver) {
    auto* dateText = new QLabel("星期五 2006-01-20", &bar);
    dateText->setObjectName("StatusPanel1");
    for (const bool handedOver : {true, false}) {
        SCOPED_TRACE(handedOver);
        windowCommands.clear();
        QString title, panel;
        bindings().forms.add({"TChangeCasher_F"}, [&] {
            return std::make_unique<AnsweringDialog>("StatusPanel0", [&](ui::Form& dialog) {
                title = dialog.windowTitle();
                panel = dialog.findChild<QLabel*>("StatusPanel0")->text();
                dialog.setProperty("ShiftChanged", handedOver);
            });
        });

        EXPECT_EQ(runMenuItem("NChangeCasher"), handedOver);

        EXPECT_EQ(title, "收银员交班");
        EXPECT_EQ(panel, "星期五 2006-01-20");
        EXPECT_EQ(windowCommands.contains("NReLog"), handedOver);
    }
    EXPECT_TRUE(rightsAsked.contains("WG"));
}

TEST_F(MenuDialogsTest, TheSqlConsoleOpensOnlyBehindItsPasswordPrompt) {
    for (const bool passwordRight : {true, false}) {
        SCOPED_TRACE(passwordRight);
        int mode = 0;
        QString hint;
        int consoles = 0;
        bindings().forms.add({"TOnlyInputPWD_F"}, [&] {
            return std::make_unique<AnsweringDialog>("lHint", [&](ui::Form& prompt) {
                mode = prompt.property("PwdMode").toInt();
                hint = prompt.findChild<QLabel*>("lHint")->text();
                EXPECT_FALSE(prompt.property("PwdOK").toBool());
                prompt.setProperty("PwdOK", passwordRight);
            });
        });
        bindings().forms.add({"TSqlFix_F"}, [&] {
            ++consoles;
            return std::make_unique<AnsweringDialog>("lConsole", [](ui::Form&) {});
        });

        EXPECT_EQ(runMenuItem("NQryAnalyZer"), passwordRight);

        EXPECT_EQ(mode, 2);
        EXPECT_EQ(hint, "input password!");
        EXPECT_EQ(consoles, passwordRight ? 1 : 0);
    }
}

} // namespace
