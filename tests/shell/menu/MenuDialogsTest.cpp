// The menu's dialogs of later subsystems, found by class name: the cashier
// shift change leads to a new login only once a shift was handed over, and
// the SQL console opens only for the administrator behind both password
// prompts.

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

// The console is the administrator's: anyone else is refused before any
// prompt; the administrator passes the access code, then his own password.
TEST_F(MenuDialogsTest, TheSqlConsoleOpensOnlyForTheAdministratorBehindBothPrompts) {
    struct Case {
        const char* name;
        const char* operatorId;
        bool codeRight;
        bool passwordRight;
        QStringList prompts;
        bool opened;
    };
    const Case cases[] = {
        {"code and password", "ADMIN", true, true, {"2:input password!", "1:"}, true},
        {"wrong code", "ADMIN", false, true, {"2:input password!"}, false},
        {"wrong password", "ADMIN", true, false, {"2:input password!", "1:"}, false},
        {"another operator", "0001", true, true, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TsOperator.Operator_ID = c.operatorId;
        QStringList prompts;
        int consoles = 0;
        bindings().forms.add({"TOnlyInputPWD_F"}, [&] {
            return std::make_unique<AnsweringDialog>("lHint", [&](ui::Form& prompt) {
                const int mode = prompt.property("PwdMode").toInt();
                prompts << QString::number(mode) + ":" + prompt.findChild<QLabel*>("lHint")->text();
                EXPECT_FALSE(prompt.property("PwdOK").toBool());
                prompt.setProperty("PwdOK", mode == 2 ? c.codeRight : c.passwordRight);
            });
        });
        bindings().forms.add({"TSqlFix_F"}, [&] {
            ++consoles;
            return std::make_unique<AnsweringDialog>("lConsole", [](ui::Form&) {});
        });
        if (c.prompts.isEmpty())
            messages.port.answer(ui::AnswerOk);

        EXPECT_EQ(runMenuItem("NQryAnalyZer"), c.opened);

        EXPECT_EQ(prompts, c.prompts);
        EXPECT_EQ(consoles, c.opened ? 1 : 0);
        EXPECT_EQ(messages.port.shown.size(), c.prompts.isEmpty() ? 1 : 0);
        if (c.prompts.isEmpty()) {
            EXPECT_EQ(messages.port.shown.value(0).text, "对不起，只有以超级管理员登录才能使用此功能！");
        }
        messages.port.shown.clear();
    }
}

} // namespace
