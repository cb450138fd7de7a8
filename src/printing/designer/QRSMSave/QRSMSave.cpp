/*
 * Lays out the save-information dialog on two panels of fixed size and keeps its choices
 * consistent. Public and private form one button group, and read-only and modifiable form a
 * second; the second pair is enabled only for a public template. The date label shows today's date
 * from construction on and is refreshed on every show. Save and Cancel set the modal result, and
 * they close the window themselves only when no modal run is active.
 */
#include "printing/designer/QRSMSave/QRSMSave.h"

#include "core/text/DateHelpers.h"
#include "platform/sys/Clock.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

TQRSMSave_F::TQRSMSave_F(QWidget* parent) : ui::Form(parent) {
    setObjectName("QRSMSave_F");
    setWindowTitle(QStringLiteral("保存信息"));
    setFixedSize(340, 250);

    // The upper panel takes all room the button row leaves.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameShape(QFrame::StyledPanel);
    auto* Panel2 = new QFrame(this);
    Panel2->setObjectName("Panel2");
    Panel2->setFixedHeight(44);
    column->addWidget(Panel1, 1);
    column->addWidget(Panel2);

    // The three captions are never used again, so they stay local; each make call fills its
    // pointer, which is why LAuthor, QRMemo and the buttons can be used just after placing.
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    ui::place(Panel1, {
                          {"Label1", ui::make<QLabel>(Label1), "创 建 者：", {16, 16, 70, 17}},
                          {"LAuthor", ui::make<QLabel>(LAuthor), {}, {90, 16, 230, 17}},
                          {"Label2", ui::make<QLabel>(Label2), "报表描述：", {16, 44, 70, 17}},
                          {"QRMemo", ui::make<QPlainTextEdit>(QRMemo), {}, {90, 42, 230, 72}},
                          {"Label3", ui::make<QLabel>(Label3), "创建时间：", {16, 126, 70, 17}},
                          {"LDate", ui::make<QLabel>(LDate), "2001-02-08", {90, 126, 230, 17}},
                          {"RBPublic", ui::make<QRadioButton>(RBPublic), "公用", {90, 154, 90, 20}},
                          {"RBPrivate", ui::make<QRadioButton>(RBPrivate), "私用", {90, 178, 90, 20}},
                          {"RBRead", ui::make<QRadioButton>(RBRead), "只读", {200, 154, 90, 20}},
                          {"RBWrite", ui::make<QRadioButton>(RBWrite), "可修改", {200, 178, 90, 20}},
                      });
    ui::place(Panel2, {
                          {"btnSave", ui::make<QPushButton>(btnSave), "保存(&S)", {80, 9, 75, 25}},
                          {"btnCancel", ui::make<QPushButton>(btnCancel), "取消(&C)", {185, 9, 75, 25}},
                      });
    // The memo starts with the text "QRMemo", and Description returns that text unless the user
    // replaces it.
    QRMemo->setPlainText(QStringLiteral("QRMemo"));
    auto* access = new QButtonGroup(this);
    access->addButton(RBPublic);
    access->addButton(RBPrivate);
    rights_ = new QButtonGroup(this);
    rights_->addButton(RBRead);
    rights_->addButton(RBWrite);
    // These are set before the toggled connections below, so no handler runs for them; the start
    // state, public and modifiable with the rights pair enabled, is what RBPublicClick would leave
    // anyway.
    RBPublic->setChecked(true);
    RBWrite->setChecked(true);
    btnSave->setDefault(true);
    // Until the dialog is shown the date is still today's, so a caller that
    // reads it unshown never writes a stale date.
    showToday();

    // toggled fires for the button turning off as well as the one turning on, so the check makes
    // only the newly chosen button's handler run.
    connect(RBPublic, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            ui::guarded([this] { RBPublicClick(); });
    });
    connect(RBPrivate, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            ui::guarded([this] { RBPrivateClick(); });
    });
    connect(btnSave, &QPushButton::clicked, this, [this] {
        setModalResult(ui::mrOk);
        if (!inModalRun())
            close();
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        setModalResult(ui::mrCancel);
        if (!inModalRun())
            close();
    });
    setCancelButton(btnCancel);
}

QString TQRSMSave_F::Description() const {
    return QRMemo->toPlainText();
}

QString TQRSMSave_F::DateText() const {
    return LDate->text();
}

bool TQRSMSave_F::IsPublic() const {
    return RBPublic->isChecked();
}

bool TQRSMSave_F::IsReadOnly() const {
    return RBPublic->isChecked() && RBRead->isChecked();
}

void TQRSMSave_F::RBPublicClick() {
    RBRead->setEnabled(true);
    RBWrite->setEnabled(true);
    // Going back to public always restores modifiable, not the choice made before private was
    // picked.
    RBWrite->setChecked(true);
}

void TQRSMSave_F::RBPrivateClick() {
    RBRead->setEnabled(false);
    RBWrite->setEnabled(false);
    // An exclusive group always keeps one button checked.
    rights_->setExclusive(false);
    // With neither rights button checked after private, IsReadOnly is false whichever way the
    // radio buttons are read.
    RBRead->setChecked(false);
    RBWrite->setChecked(false);
    rights_->setExclusive(true);
}

void TQRSMSave_F::showEvent(QShowEvent* event) {
    ui::Form::showEvent(event);
    // Refreshing on each show, not only at construction, keeps a dialog that is kept and shown
    // again later from showing an older date.
    showToday();
}

void TQRSMSave_F::showToday() {
    LDate->setText(TMVars::DateToText(sys::clock().today()));
}
