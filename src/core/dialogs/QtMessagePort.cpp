/*
 * Implements the message port with Qt widgets. messageBox maps the box kind to an icon and a fixed
 * list of buttons, shows a modal QMessageBox over the active window, and turns the clicked button
 * back into a ui answer code. The three-button box and the input box run the program's own dialogs
 * modally and hand back their BoxResult.
 */
#include "core/dialogs/QtMessagePort.h"

#include "core/controls/SMEdit.h"
#include "core/dialogs/myInputQuery.h"
#include "core/dialogs/myMsgBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

using ui::BoxKind;

QMessageBox::Icon iconOf(BoxKind kind) {
    switch (kind) {
    case BoxKind::Error:
        return QMessageBox::Critical;
    case BoxKind::Info:
        return QMessageBox::Information;
    case BoxKind::Warning:
    case BoxKind::WarningYesNo:
        return QMessageBox::Warning;
    case BoxKind::YesNo:
    case BoxKind::YesNoCancel:
        return QMessageBox::Question;
    case BoxKind::Help:
        break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonSpec {
    QString text;
    QMessageBox::ButtonRole role;
    int answer;
};

QList<ButtonSpec> buttonsOf(BoxKind kind) {
    const ButtonSpec yes{QStringLiteral("是(&Y)"), QMessageBox::YesRole, ui::AnswerYes};
    const ButtonSpec no{QStringLiteral("否(&N)"), QMessageBox::NoRole, ui::AnswerNo};
    const ButtonSpec cancel{QStringLiteral("取消"), QMessageBox::RejectRole, ui::AnswerCancel};
    switch (kind) {
    case BoxKind::YesNo:
    case BoxKind::WarningYesNo:
        return {yes, no};
    case BoxKind::YesNoCancel:
        return {yes, no, cancel};
    default:
        // Every other kind, Help included, gets a single OK-role button.
        return {{QStringLiteral("确定"), QMessageBox::AcceptRole, ui::AnswerOk}};
    }
}

} // namespace

int QtMessagePort::messageBox(BoxKind kind, const QString& caption, const QString& text) {
    // Each \r\n becomes a single \n, so plain-text mode shows one line break for it.
    QMessageBox box(iconOf(kind), caption, QString(text).replace("\r\n", "\n"), QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    const QList<ButtonSpec> specs = buttonsOf(kind);
    QList<QPushButton*> buttons;
    for (const ButtonSpec& spec : specs)
        buttons << box.addButton(spec.text, spec.role);
    // Questions default to their last button: No, or Cancel when there is one.
    box.setDefaultButton(buttons.last());
    box.setEscapeButton(buttons.last());
    box.exec();
    const qsizetype chosen = buttons.indexOf(static_cast<QPushButton*>(box.clickedButton()));
    // A close without any button click gives indexOf -1 and so the last spec's answer, the same as
    // the escape button: No for YesNo, Cancel for YesNoCancel, OK otherwise.
    return chosen < 0 ? specs.last().answer : specs.at(chosen).answer;
}

int QtMessagePort::threeButtonBox(const QString& caption, const QString& message,
                                  const QStringList& buttons) {
    TmyMsgBox_F box(QApplication::activeWindow());
    // value() turns missing entries of a short caption list into empty strings.
    box.Prepare(caption, message, buttons.value(0), buttons.value(1), buttons.value(2));
    box.showModal();
    return box.BoxResult;
}

int QtMessagePort::inputValue(const QString& prompt, QString& value, int maxLength, QChar kind) {
    TmyInputQuery_F box(QApplication::activeWindow());
    box.Prepare(prompt, value, maxLength, kind);
    box.showModal();
    // Only result 1 (OK) copies the text back; any other result leaves value as it was.
    if (box.BoxResult == 1)
        value = box.eInput->text();
    return box.BoxResult;
}
