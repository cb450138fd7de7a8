/*
 * Shows a small fixed-size dialog with one date field and OK/Cancel buttons, and wraps it in
 * shell::ChooseDate. Each button records the choice in Confirmed before closing with a modal
 * result. ChooseDate reads that flag after showModal returns to choose between the picked date and
 * nothing.
 */
#include "shell/PopDate/PopDate.h"

#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "platform/ui/Layout.h"

#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>

TPopDate_F::TPopDate_F(QWidget* parent) : ui::Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("选择日期"));
    setFixedSize(230, 120);
    ui::place(this, {
                        {"Label1", ui::make<QLabel>(Label1), "请选择日期...", {16, 10, 200, 16}},
                        {"eSelect_Date", ui::make<QDateEdit>(eSelect_Date), {}, {16, 32, 198, 24}},
                        {"btnOK", ui::make<TSMBitBtn>(btnOK), "确定&O", {20, 78, 80, 25}},
                        {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "取消&C", {130, 78, 80, 25}},
                    });
    eSelect_Date->setCalendarPopup(true);
    eSelect_Date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    TMVars::InitFormControls(this);
    setCancelButton(btnCancel);
    eSelect_Date->installEventFilter(this);
    connect(btnOK, &QPushButton::clicked, this, &TPopDate_F::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TPopDate_F::btnCancelClick);
}

// Return or Enter in the date field acts as OK. Returning true keeps the key from reaching the
// date field itself; other events go to the base filter.
bool TPopDate_F::eventFilter(QObject* watched, QEvent* event) {
    if (watched == eSelect_Date && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnOKClick();
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void TPopDate_F::btnOKClick() {
    Confirmed = true;
    setModalResult(ui::mrOk);
}

void TPopDate_F::btnCancelClick() {
    Confirmed = false;
    setModalResult(ui::mrCancel);
}

namespace shell {

std::optional<QDate> ChooseDate(const QDate& start) {
    TPopDate_F chooser;
    chooser.eSelect_Date->setDate(start);
    ui::centreOnScreen(&chooser);
    chooser.showModal();
    // Closing with the window's close button never calls btnOKClick. Confirmed stays false, as
    // with Cancel, so that also yields no date.
    if (!chooser.Confirmed)
        return std::nullopt;
    return chooser.eSelect_Date->date();
}

} // namespace shell
