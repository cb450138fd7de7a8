// The calculators: the running total's arithmetic and tape, the expression
// line's filter, the tax formulas, and one window of each kept on top.

#include "shell/Caculator/Caculator.h"
#include "core/controls/SMEdit.h"
#include "core/dialogs/ChildForm.h"
#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "shell/Caculator/CaculatorSql.h"
#include "shell/TaxFeeCal/TaxFeeCal.h"
#include "shell/TaxFeeCal/TaxFeeCalSql.h"
#include "shell/menu/MenuFixture.h"
#include "support/RecordingShell.h"
#include "support/ScriptedMessages.h"
#include "support/TempWorkstation.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Step = shell::RunningTotalStep;

// Each case gives the total before the entry, the typed line, and the expected kind; the value is
// checked only for Value. Signed remainder: -300 % 7 gives -6, not 1. Division: 10 / 3 is 3.3333…,
// stored as 3.333. A total of 0 counts as no total yet, so "*5" gives 5 rather than 0. The 64-bit
// cases overflow: 9e15 * 100000 = 9e20, and 1e19 is already above the signed 64-bit maximum of
// about 9.22e18.
TEST(CaculatorSql, TheRunningTotal) {
    struct Case {
        const char* name;
        double total;
        const char* typed;
        Step::Kind kind;
        double value;
    };
    const Case cases[] = {
        {"first entry starts the total", 0, "100", Step::Value, 100},
        {"add", 100, "+50", Step::Value, 150},
        {"multiply", 150, "*2", Step::Value, 300},
        {"remainder", 300, "%7", Step::Value, 6},
        {"remainder keeps the sign of the total", -300, "%7", Step::Value, -6},
        {"divide rounds to 3 decimals", 10, "/3", Step::Value, 3.333},
        {"minus zero is ignored", 6, "-0", Step::Ignored, 0},
        {"a tiny divisor is ignored", 6, "/0.0004", Step::Ignored, 0},
        {"first entry -5", 0, "-5", Step::Value, -5},
        {"first entry *5", 0, "*5", Step::Value, 5},
        {"remainder by an operand rounding to 0", 6, "%0.4", Step::Error, 0},
        {"a lone bracket", 6, "(", Step::Error, 0},
        {"beyond 64 bits", 9e15, "*100000", Step::Error, 0},
        {"remainder of a total beyond 64 bits", 1e19, "%3", Step::Error, 0},
        {"clear in either case", 6, " C ", Step::Clear, 0},
        {"nothing typed", 6, "  ", Step::Empty, 0},
    };
    for (const Case& c : cases) {
        // Names the failing case, since one loop checks them all.
        SCOPED_TRACE(c.name);
        const Step step = shell::RunTotal(c.total, c.typed);
        EXPECT_EQ(step.kind, c.kind);
        // For Ignored, Error, Clear and Empty only the kind matters, so the value these steps
        // return is not compared.
        if (c.kind == Step::Value) {
            EXPECT_DOUBLE_EQ(step.value, c.value);
        }
    }
    // Three decimals survive, and a whole number prints with no decimal point and no exponent.
    EXPECT_EQ(shell::TotalText(3.333), "3.333");
    EXPECT_EQ(shell::TotalText(1234567), "1234567");
}

// 2000 and 1500 expect no tax at all (nullopt), not zero; every larger wage expects a figure.
TEST(TaxFeeCalSql, BracketsAndFormulas) {
    const std::pair<double, std::optional<double>> wages[] = {
        {2500, 25}, {4000, 175}, {7000, 625}, {2000, std::nullopt}, {1500, std::nullopt}, {200000, 73725},
    };
    for (const auto& [wage, tax] : wages)
        EXPECT_EQ(shell::PersonalIncomeTax(wage), tax) << wage;
}

class CalculatorTest : public testing::Test {
  protected:
    // Firebird is the default for every test here, so the expression page starts hidden; the test
    // that needs the page switches to "MS" before opening the window.
    CalculatorTest() { TrSetup.DBKind = "FB"; }
    // Deletes every window left in the open-form list so the next test starts with none. The
    // workstation and message members are destroyed after this body.
    ~CalculatorTest() override {
        for (const TMVars::OpenForm& form : TMVars::state().OpenForms)
            delete form.window;
    }

    // Returns null until ShowCalculator has opened the window; enter() dereferences the result, so
    // callers show the window first.
    TCaculator_F* calculator() { return qobject_cast<TCaculator_F*>(TMVars::FindChildForm("Caculator_F")); }
    void enter(const QString& typed) {
        TSMEdit* input = calculator()->eInput;
        input->clear();
        // Keys go through the edit's own handling, so its character filter applies just as it does
        // for a user.
        QTest::keyClicks(input, typed);
        QTest::keyClick(input, Qt::Key_Return);
    }

    TempWorkstation ws;
    ScriptedMessagesScope messages;
};

// The ignored "-0" and "/0.0004" leave no tape line and no change to the total. The result field
// shows two decimals, and the input is reset to a single space after each entry.
TEST_F(CalculatorTest, TheTapeKeepsTheRunningTotal) {
    TDBVar::ShowCalculator();
    ASSERT_TRUE(calculator());
    for (const char* typed : {"100", "+50", "*2", "-0", "/0.0004", "%7"})
        enter(typed);
    EXPECT_EQ(calculator()->eExpression->toPlainText(), "100 = 100\n+50 = 150\n*2 = 300\n%7 = 6");
    EXPECT_EQ(calculator()->eResult->text(), "6.00");
    EXPECT_EQ(calculator()->eInput->text(), " ");

    // A remainder by an operand that rounds to 0 reports an error in the status bar and keeps the
    // previous result.
    enter("%0.4");
    EXPECT_EQ(calculator()->StatusBar1->text(), "输入错误");
    EXPECT_EQ(calculator()->eResult->text(), "6.00");

    // Lowercase "c" clears both the result and the tape. The following "-5" is then a first entry
    // and gives -5.00.
    enter("c");
    EXPECT_EQ(calculator()->eResult->text(), "");
    EXPECT_EQ(calculator()->eExpression->toPlainText(), "");
    enter("-5");
    EXPECT_EQ(calculator()->eResult->text(), "-5.00");
}

// "MS" must be set before the window opens, because tab 1 is only visible for that database kind.
TEST_F(CalculatorTest, OnlyExpressionCharactersEnterTheLines) {
    TrSetup.DBKind = "MS";
    TDBVar::ShowCalculator();
    TCaculator_F* window = calculator();
    EXPECT_TRUE(window->PageControl1->isTabVisible(1));
    QGuiApplication::clipboard()->setText("1+2; drop table sOperator");
    window->eFigure->clear();
    // Pasting runs through the same filter as typing, so only "1+2" of the clipboard text reaches
    // the line.
    QTest::keyClick(window->eFigure, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->eFigure->text(), "1+2");
    window->eFigure->clear();
    QTest::keyClicks(window->eFigure, "(1+2)*3%2xyz");
    EXPECT_EQ(window->eFigure->text(), "(1+2)*3%2");
    window->eInput->clear();
    // The input line upper-cases "c" to "C" and drops the letter "a".
    QTest::keyClicks(window->eInput, "c5a");
    EXPECT_EQ(window->eInput->text(), "C5");
    // The statement is the filtered expression with "select " in front.
    EXPECT_EQ(shell::BuildExpressionSql("(1+2)*3"), "select (1+2)*3");

    // No database answers here: the expression is reported as wrong.
    QTest::keyClick(window->eFigure, Qt::Key_Return);
    EXPECT_EQ(window->eResult->text(), "表达式输入错误或值越界，请检查！");
    window->eFigure->clear();
    // Clearing the expression line also clears the message shown in the result field.
    EXPECT_EQ(window->eResult->text(), "");
    // The answer is queued before the click, because the message shows inside Button1's handler.
    messages.port.answer(ui::AnswerOk);
    window->Button1->click();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown.first().text, "请输入表达式！");
}

// Relies on the fixture's "FB"; tab 0 carries no caption in this mode.
TEST_F(CalculatorTest, TheExpressionPageIsAbsentOnFirebird) {
    TDBVar::ShowCalculator();
    EXPECT_FALSE(calculator()->PageControl1->isTabVisible(1));
    EXPECT_EQ(calculator()->PageControl1->tabText(0), "");
}

// Each Show call is made twice, and the list must still hold one entry per window name.
TEST_F(CalculatorTest, EachCalculatorOpensOnceOnTopAndLeavesTheListOnClose) {
    TDBVar::ShowCalculator();
    TDBVar::ShowCalculator();
    TDBVar::ShowTaxFeeCalculator();
    TDBVar::ShowTaxFeeCalculator();
    QStringList names;
    for (const TMVars::OpenForm& form : TMVars::state().OpenForms)
        names << form.name;
    EXPECT_EQ(names, QStringList({"Caculator_F", "TaxFeeCal_F"}));
    TCaculator_F* window = calculator();
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window->pos(), QPoint(0, 88));
    EXPECT_TRUE(window->isVisible());

    QPointer<TCaculator_F> closing = window;
    // The exit button schedules deletion, so posted DeferredDelete events must be sent before the
    // QPointer reads null and the list drops to the tax window alone.
    window->btnExit->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
    EXPECT_EQ(TMVars::state().OpenForms.size(), 1);
}

// Creates an empty owner-executable file in a temporary bin folder and makes that folder the whole
// PATH, so the first click finds it.
TEST_F(CalculatorTest, TheDesktopCalculatorStartsWhenInstalled) {
    RecordingShell shell;
    const QByteArray path = qgetenv("PATH");
    const QString bin = ws.folder() + "bin";
    QDir().mkpath(bin);
    QFile program(bin + "/galculator");
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    program.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    TDBVar::ShowCalculator();

    qputenv("PATH", bin.toUtf8());
    calculator()->btnWinCal->click();
    // With PATH pointing at a missing folder, the second click finds nothing and shows one Info
    // message instead of starting a program.
    qputenv("PATH", ws.folder().toUtf8() + "none");
    messages.port.answer(ui::AnswerOk);
    calculator()->btnWinCal->click();
    // PATH is restored before any assertion, so a failing check cannot leave it changed for later
    // tests.
    qputenv("PATH", path);

    EXPECT_EQ(shell.requests, QStringList{"start " + bin + "/galculator"});
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown.first().kind, "Info");
}

TEST_F(CalculatorTest, TaxesFollowTheTypedAmounts) {
    TDBVar::ShowTaxFeeCalculator();
    auto* taxes = qobject_cast<TTaxFeeCal_F*>(TMVars::FindChildForm("TaxFeeCal_F"));
    ASSERT_TRUE(taxes);
    for (const auto& [wage, tax] :
         {std::pair{"2500", "25.00"}, {"4000", "175.00"}, {"7000", "625.00"}, {"2000", ""}}) {
        taxes->eWageAmt->setText(wage);
        EXPECT_EQ(taxes->eSingleTax->text(), tax) << wage;
    }
    const QStringList expected{"300.00", "15.00", "9.00", "324.00"};
    const auto business = [&] {
        return QStringList{taxes->eSaleTax->text(), taxes->eCityTax->text(), taxes->eEduFee->text(),
                           taxes->eEarnTaxSun->text()};
    };
    // The rate box opens at "5". The expected list follows from a rate of 3 on 10000: 300 sales
    // tax, 15 and 9 from it, and 300 + 15 + 9 = 324.
    EXPECT_EQ(taxes->ecess->currentText(), "5");
    taxes->eEarnAmt->setText("10000");
    taxes->ecess->setCurrentText("3");
    EXPECT_EQ(business(), expected) << "the rate changed last";
    // Clearing the revenue blanks all four results. Retyping it then shows the same figures
    // whichever of rate or revenue changed last.
    taxes->eEarnAmt->clear();
    EXPECT_EQ(business(), QStringList({"", "", "", ""}));
    taxes->eEarnAmt->setText("10000");
    EXPECT_EQ(business(), expected) << "the revenue changed last";

    taxes->eFixAmt->setText("6000");
    EXPECT_EQ(taxes->eDepreciaAmt->text(), "95.00");
    taxes->eTotalWage->setText("10000");
    // The larger amounts carry a thousands separator, and 1,400 + 150 = 1,550.
    EXPECT_EQ(QStringList({taxes->eWealFee->text(), taxes->eTeachFee->text(), taxes->eWageFeeSum->text()}),
              QStringList({"1,400.00", "150.00", "1,550.00"}));
    // A letter typed into the amount field is rejected, so the text stays "6000".
    QTest::keyClicks(taxes->eFixAmt, "x");
    EXPECT_EQ(taxes->eFixAmt->text(), "6000");
}

class CalculatorMenuTest : public MenuFixture {
  protected:
    // Deletes the windows the menu opened, as the other fixture does.
    ~CalculatorMenuTest() override {
        for (const TMVars::OpenForm& form : TMVars::state().OpenForms)
            delete form.window;
    }
};

TEST_F(CalculatorMenuTest, TheMenuOpensEachCalculatorOnce) {
    // Each item runs twice; the second run of each must reuse its window and show no message.
    for (const char* item : {"NCacu", "NTaxCacu", "NCacu", "NTaxCacu"})
        EXPECT_TRUE(runMenuItem(item)) << item;
    ASSERT_EQ(TMVars::state().OpenForms.size(), 2);
    EXPECT_TRUE(qobject_cast<TCaculator_F*>(TMVars::FindChildForm("Caculator_F")));
    EXPECT_TRUE(qobject_cast<TTaxFeeCal_F*>(TMVars::FindChildForm("TaxFeeCal_F")));
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

} // namespace
