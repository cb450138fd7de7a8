/*
 * A calculator tool window with two tabs. The first is a running-total line: each Enter applies
 * one typed step to the shown result through RunTotal and appends the step to a read-only tape.
 * The second is an expression line whose text the database evaluates through the SQL built by
 * BuildExpressionSql. Key filters and Enter handlers on the TSMEdit lines drive both tabs, and the
 * status bar hints at what to type next. ShowCalculator and ShowTaxFeeCalculator each reuse a
 * registered child window found by its name, or create and register one, then bring it to the
 * front.
 */
#include "shell/Caculator/Caculator.h"

#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Messages.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "platform/sys/Shell.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "shell/Caculator/CaculatorSql.h"
#include "shell/TaxFeeCal/TaxFeeCal.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>

namespace {

const QString calculatorHelp = QStringLiteral(" 加(+) 减(-) 乘(*) 除(/) 求余(%) ");

// The desktop calculators looked for, in this order.
const char* const desktopCalculators[] = {"gnome-calculator", "galculator", "kcalc", "xcalc"};

// Shows a single tool window in normal size at the front.
void bringCalculatorForward(QWidget* window) {
    // showNormal restores a minimised window before raise and activate, so the window actually
    // comes into view.
    window->showNormal();
    window->raise();
    window->activateWindow();
}

} // namespace

TCaculator_F::TCaculator_F(QWidget* parent) : ChildForm(QStringLiteral("Caculator_F"), parent) {
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("计算器"));
    resize(300, 330);
    ui::place(this, {
                        {"eResult", ui::make<QLineEdit>(eResult), {}, {8, 8, 284, 26}},
                        {"PageControl1", ui::make<QTabWidget>(PageControl1), {}, {8, 40, 284, 210}},
                        {"btnSubject", ui::make<TSMBitBtn>(btnSubject), "税费计算器&T", {8, 258, 100, 27}},
                        {"btnWinCal", ui::make<TSMBitBtn>(btnWinCal), "标准计算器&W", {112, 258, 100, 27}},
                        {"btnExit", ui::make<TSMBitBtn>(btnExit), "返回&X", {216, 258, 76, 27}},
                        {"StatusBar1", ui::make<QLabel>(StatusBar1), {}, {0, 306, 300, 22}},
                    });
    ui::place(PageControl1, {
                                {"TabSheet1", ui::make<QWidget>(TabSheet1), {}, {}},
                                {"TabSheet2", ui::make<QWidget>(TabSheet2), {}, {}},
                            });
    PageControl1->addTab(TabSheet1, QStringLiteral(" 普通 "));
    PageControl1->addTab(TabSheet2, QStringLiteral(" 运算式 "));
    ui::place(TabSheet1, {
                             {"eExpression", ui::make<QPlainTextEdit>(eExpression), {}, {4, 4, 270, 140}},
                             {"eInput", ui::make<TSMEdit>(eInput), {}, {4, 148, 270, 24}},
                         });
    ui::place(TabSheet2, {
                             {"lFigure", ui::make<QLabel>(lFigure), "输入运算式然后回车", {4, 8, 270, 20}},
                             {"eFigure", ui::make<TSMEdit>(eFigure), {}, {4, 32, 270, 24}},
                             {"Button1", ui::make<TSMBitBtn>(Button1), "计算", {100, 70, 80, 27}},
                         });
    eResult->setReadOnly(true);
    eResult->setAlignment(Qt::AlignRight);
    eExpression->setReadOnly(true);
    // Both lines upper-case what is typed.
    for (TSMEdit* line : {eInput, eFigure})
        line->CharCase = ecUpperCase;
    // RejectChar returns true to refuse a character, so only characters the running total or the
    // expression accepts get through.
    eInput->RejectChar = [](QChar c, const QString&) { return !shell::IsRunningTotalChar(c); };
    eFigure->RejectChar = [](QChar c, const QString&) { return !shell::IsExpressionChar(c); };
    // With autoDefault off, none of the buttons becomes a default that Enter would press. Enter is
    // left to the OnKeyPress handlers.
    for (QPushButton* button : {Button1, btnSubject, btnWinCal, btnExit})
        button->setAutoDefault(false);
    StatusBar1->setFrameShape(QFrame::StyledPanel);
    ShowStatusHint(calculatorHelp);
    // The database works out expressions only on SQL Server.
    if (IsFirebird()) {
        // Tab 1 is hidden and tab 0's caption blanked, so the lone running-total tab shows no
        // label.
        PageControl1->setTabVisible(1, false);
        PageControl1->setTabText(0, QString());
    }

    eInput->OnKeyPress = [this](QChar& key) {
        // Carriage return is swallowed by nulling the key, so the edit never receives it; then the
        // step runs.
        if (key == QChar(13)) {
            key = QChar();
            eInputReturn();
        }
    };
    eFigure->OnKeyPress = [this](QChar& key) {
        if (key == QChar(13)) {
            key = QChar();
            eFigureReturn();
        }
    };
    connect(eFigure, &QLineEdit::textChanged, this, [this] { ui::guarded([this] { eFigureChange(); }); });
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this] { ui::guarded([this] { PageControl1Change(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { ui::guarded([this] { Button1Click(); }); });
    connect(btnSubject, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnSubjectClick(); }); });
    connect(btnWinCal, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnWinCalClick(); }); });
    connect(btnExit, &QPushButton::clicked, this, &QWidget::close);
}

// For an empty text, the hint depends on whether a result is shown. With no result it asks for an
// operand; otherwise it asks for an operator and an operand.
void TCaculator_F::ShowStatusHint(const QString& text) {
    if (!text.isEmpty())
        StatusBar1->setText(text);
    else
        StatusBar1->setText(eResult->text().isEmpty() ? QStringLiteral("请输入操作数")
                                                      : QStringLiteral("请输入运算符和操作数"));
}

void TCaculator_F::resetInput() {
    // A single space is left in the line, with the cursor after it. ShowCalculator primes eFigure
    // the same way.
    eInput->setText(QStringLiteral(" "));
    eInput->setCursorPosition(1);
}

void TCaculator_F::eInputReturn() {
    eExpression->setEnabled(true);
    eResult->setEnabled(true);
    const QString typed = eInput->text();
    QString shown = eResult->text();
    shown.remove(',');
    const shell::RunningTotalStep step = shell::RunTotal(shown.isEmpty() ? 0 : shown.toDouble(), typed);
    // Clear empties the result and the tape. Empty refreshes the hint and returns before the input
    // is reset. Error keeps the result and only reports. Value shows the grouped total and adds a
    // tape line.
    switch (step.kind) {
    case shell::RunningTotalStep::Clear:
        eResult->clear();
        eExpression->clear();
        break;
    case shell::RunningTotalStep::Empty:
        ShowStatusHint(QString());
        return;
    case shell::RunningTotalStep::Ignored:
        break;
    case shell::RunningTotalStep::Error:
        ShowStatusHint(QStringLiteral("输入错误"));
        break;
    case shell::RunningTotalStep::Value: {
        const QString grouped = TMVars::FormatAmountGrouped(step.value);
        // An empty formatted amount is shown as "0".
        eResult->setText(grouped.isEmpty() ? QStringLiteral("0") : grouped);
        ShowStatusHint(calculatorHelp);
        eExpression->appendPlainText(typed.trimmed() + " = " + shell::TotalText(step.value));
        break;
    }
    }
    resetInput();
}

void TCaculator_F::eFigureReturn() {
    const QString expression = eFigure->text().trimmed();
    if (expression.isEmpty())
        return;
    // An empty answer is read as a bad or out-of-range expression, and the message is shown in the
    // result box in place of a value.
    const QString value = TMVars::QueryScalarText(shell::BuildExpressionSql(expression));
    eResult->setText(value.isEmpty() ? QStringLiteral("表达式输入错误或值越界，请检查！") : value);
}

// Emptying the expression also clears its result.
void TCaculator_F::eFigureChange() {
    if (eFigure->text().isEmpty())
        eResult->clear();
}

void TCaculator_F::Button1Click() {
    if (eFigure->text().trimmed().isEmpty()) {
        TMVars::ShowInfo(QStringLiteral("请输入表达式！"));
        eFigure->setFocus();
        return;
    }
    eFigureReturn();
}

// Switching tabs clears the result, the tape and the expression, so nothing from one tab carries
// over to the other.
void TCaculator_F::PageControl1Change() {
    eResult->clear();
    eExpression->clear();
    eFigure->clear();
}

void TCaculator_F::btnWinCalClick() {
    // The names are tried in list order, and only the first one found on the path is started.
    for (const char* name : desktopCalculators) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!program.isEmpty()) {
            sys::shell().startDetached(program, {});
            return;
        }
    }
    TMVars::ShowInfo(QStringLiteral("没有找到桌面的计算器程序，请先安装一个（如 gnome-calculator）。"));
}

void TCaculator_F::btnSubjectClick() {
    TDBVar::ShowTaxFeeCalculator();
}

namespace TDBVar {

void ShowCalculator() {
    // The window is found by its object name. When qobject_cast gives null because nothing of that
    // name is a TCaculator_F, a new window is created.
    auto* calculator = qobject_cast<TCaculator_F*>(TMVars::FindChildForm(QStringLiteral("Caculator_F")));
    if (!calculator) {
        calculator = new TCaculator_F;
        // The position x 0, y 88 is set only at creation, so later calls keep wherever the window
        // was moved.
        calculator->move(0, 88);
        calculator->eFigure->setText(QStringLiteral(" "));
        calculator->eFigure->setCursorPosition(1);
        TMVars::RegisterChildForm(calculator);
    }
    bringCalculatorForward(calculator);
    // Each call returns focus to the running-total line.
    calculator->eInput->setFocus();
}

void ShowTaxFeeCalculator() {
    auto* calculator = qobject_cast<TTaxFeeCal_F*>(TMVars::FindChildForm(QStringLiteral("TaxFeeCal_F")));
    if (!calculator) {
        calculator = new TTaxFeeCal_F;
        const QScreen* screen = calculator->screen();
        // The window is centred vertically in its screen's available area. For example, a top of
        // 0, a height of 1000 and a window height of 400 give 300. std::max clamps to 0 when the
        // window is taller than the area, and a missing screen gives 0.
        const int top = screen ? screen->availableGeometry().top() +
                                     (screen->availableGeometry().height() - calculator->height()) / 2
                               : 0;
        calculator->move(0, std::max(0, top));
        TMVars::RegisterChildForm(calculator);
    }
    bringCalculatorForward(calculator);
}

} // namespace TDBVar
