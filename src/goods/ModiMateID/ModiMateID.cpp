/*
 * Runs the item-number change dialog. The operator picks a new big class, a middle class (only in
 * four-level mode) and a small class; the dialog proposes a sequence, and the new number is the
 * class codes followed by the sequence. Each class edit or lookup refreshes the class names and
 * asks for a new sequence, while typing the sequence only rebuilds the new number. On OK,
 * CheckRecode validates the input, the operator confirms, and one batch from BuildRecodeBatch is
 * run. Changed records that success for RunGoodsCodeChangeRequest.
 */
#include "goods/ModiMateID/ModiMateID.h"

#include "codes/Pickers/Pickers.h"
#include "core/controls/FormControls.h"
#include "core/ports/FormRequests.h"
#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSet>

namespace {

// Four-level classes apply only when FourDir trims to "Y". The parameter is read on every call.
bool fourLevel() {
    return TSysPara.FourDir.trimmed() == "Y";
}

} // namespace

TModiMateID_F::TModiMateID_F(QWidget* parent) : QDialog(parent) {
    auto* grid = new QGridLayout(this);
    int row = 0;
    QPushButton* lastLookup = nullptr;
    // Adds one grid row: a caption, an edit, an optional name label and an optional lookup button
    // wired to pick. It returns the caption label so the middle row can be hidden later, and
    // lastLookup keeps the last button it made.
    const auto line = [&](const char* caption, QLineEdit*& edit, const char* name, QLabel** panel,
                          const char* panelName, void (TModiMateID_F::*pick)()) {
        auto* label = new QLabel(QString::fromUtf8(caption), this);
        edit = new QLineEdit(this);
        edit->setObjectName(name);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        if (panel) {
            *panel = new QLabel(this);
            (*panel)->setObjectName(panelName);
            (*panel)->setMinimumWidth(120);
            grid->addWidget(*panel, row, 2);
        }
        if (pick) {
            auto* button = lastLookup = new QPushButton("...", this);
            button->setMaximumWidth(28);
            // A lookup button takes no focus: Enter and a pick move on to the next edit.
            button->setFocusPolicy(Qt::NoFocus);
            grid->addWidget(button, row, 3);
            connect(button, &QPushButton::clicked, this, pick);
        }
        ++row;
        return label;
    };
    line("旧编号", eMaterial_ID, "eMaterial_ID", nullptr, nullptr, nullptr);
    eMaterial_ID->setReadOnly(true);
    lName = new QLabel(this);
    lName->setObjectName("lName");
    eMaterial_Name = new QLabel(this);
    eMaterial_Name->setObjectName("eMaterial_Name");
    grid->addWidget(lName, row, 0);
    // The name label spans the remaining three columns. The row counter is advanced here because
    // this row is not added through line.
    grid->addWidget(eMaterial_Name, row++, 1, 1, 3);
    line("新大类", eMaterial_BigType, "eMaterial_BigType", &eMaterialBigType_Name, "eMaterialBigType_Name",
         &TModiMateID_F::btnBigTypeClick);
    QLabel* midLabel = line("新中类", eMidType_ID, "eMidType_ID", &eMidType_Name, "eMidType_Name",
                            &TModiMateID_F::btnMidTypeClick);
    // This is read right after the middle row is added, so it holds the middle class's lookup
    // button.
    QPushButton* midLookup = lastLookup;
    line("新小类", eMaterial_TinyType, "eMaterial_TinyType", &eMaterialTinyType_Name,
         "eMaterialTinyType_Name", &TModiMateID_F::btnTinyTypeClick);
    line("新顺序号", eOrderID_N, "eOrderID_N", nullptr, nullptr, nullptr);
    // The sequence accepts at most four characters, each a digit, 'F' or 'W'.
    eOrderID_N->setMaxLength(4);
    eOrderID_N->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9FW]*"), eOrderID_N));
    line("新编号", eMaterial_ID_N, "eMaterial_ID_N", nullptr, nullptr, nullptr);
    eMaterial_ID_N->setReadOnly(true);
    eMaterial_ID_N->setMaxLength(15);
    btnOK = new QPushButton("确定&O", this);
    btnOK->setObjectName("btnOK");
    btnCancel = new QPushButton("取消&C", this);
    btnCancel->setObjectName("btnCancel");
    // Enter belongs to the edits (moving on, or confirming from the sequence):
    // no button of the dialog takes it as its default.
    for (QPushButton* b : {btnOK, btnCancel})
        b->setAutoDefault(false);
    grid->addWidget(btnOK, row, 1);
    grid->addWidget(btnCancel, row, 2);
    grid->setRowStretch(row + 1, 1);
    // Two-level mode hides the whole middle row. classes() then ignores that edit's text, so any
    // value left in it never reaches the new number.
    if (!fourLevel()) {
        for (QWidget* w : {static_cast<QWidget*>(midLabel), static_cast<QWidget*>(eMidType_ID),
                           static_cast<QWidget*>(eMidType_Name), static_cast<QWidget*>(midLookup)})
            w->hide();
    }
    for (QLineEdit* edit : {eMaterial_BigType, eMidType_ID, eMaterial_TinyType}) {
        // Enter also finishes editing, so it refreshes the names, proposes a sequence and then
        // moves the focus on.
        connect(edit, &QLineEdit::editingFinished, this, [this] {
            showNames();
            MakeNewNumber();
        });
        connect(edit, &QLineEdit::returnPressed, this, [edit] { TMVars::FocusNextControl(edit); });
    }
    // Every change to the sequence rebuilds the new number at once.
    connect(eOrderID_N, &QLineEdit::textChanged, this, &TModiMateID_F::updateNewCode);
    // Enter in the sequence confirms only when a new number has been built.
    connect(eOrderID_N, &QLineEdit::returnPressed, this, [this] {
        if (!eMaterial_ID_N->text().trimmed().isEmpty())
            btnOKClick();
    });
    connect(btnOK, &QPushButton::clicked, this, &TModiMateID_F::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The middle class is empty outside four-level mode, whatever the hidden edit holds.
MaterialClasses TModiMateID_F::classes() const {
    return {eMaterial_BigType->text().trimmed(), fourLevel() ? eMidType_ID->text().trimmed() : QString(),
            eMaterial_TinyType->text().trimmed(), fourLevel()};
}

// Each name is one scalar lookup. The small class is looked up under the middle class only in
// four-level mode, while the middle-name lookup runs in either mode and uses an empty middle class
// in two-level mode.
void TModiMateID_F::showNames() {
    const MaterialClasses c = classes();
    eMaterialBigType_Name->setText(TMVars::QueryScalarText(
        "select MaterialBigType_Name from cMaterialBigType where MaterialBigType_ID=" + db::quote(c.top)));
    eMidType_Name->setText(TMVars::QueryScalarText(
        "select MidType_Name from cMidType where MaterialBigType_ID=" + db::quote(c.top) +
        " and MidType_ID=" + db::quote(c.middle)));
    QString tiny =
        "select MaterialTinyType_Name from cMaterialTinyType where MaterialBigType_ID=" + db::quote(c.top);
    if (c.fourLevel)
        tiny += " and MidType_ID=" + db::quote(c.middle);
    eMaterialTinyType_Name->setText(
        TMVars::QueryScalarText(tiny + " and MaterialTinyType_ID=" + db::quote(c.small)));
}

// An empty proposal leaves both the typed sequence and the new number as they are.
void TModiMateID_F::MakeNewNumber() {
    const QString sequence = MakeNewRecodeSequence(classes());
    if (sequence.isEmpty())
        return;
    eOrderID_N->setText(sequence);
    updateNewCode();
}

// For example, big "01", middle "02", small "03" and sequence "0005" give "0102030005"; the field
// holds at most 15 characters.
void TModiMateID_F::updateNewCode() {
    const MaterialClasses c = classes();
    eMaterial_ID_N->setText(c.top + c.middle + c.small + eOrderID_N->text());
}

// When the picker's first result field is empty, nothing changes.
void TModiMateID_F::btnBigTypeClick() {
    TDBVar::PickGoodsBigType(eMaterial_BigType->text(), "");
    if (TCodeResult.crFields[0].isEmpty())
        return;
    eMaterial_BigType->setText(TCodeResult.crFields[0]);
    showNames();
    MakeNewNumber();
    // As an Enter in the edit would: the focus moves on.
    TMVars::FocusNextControl(eMaterial_BigType);
}

// The middle-class picker lists only classes under the chosen big class.
void TModiMateID_F::btnMidTypeClick() {
    if (eMaterial_BigType->text().trimmed().isEmpty()) {
        TMVars::ShowWarning("请先选择大类");
        eMaterial_BigType->setFocus();
        return;
    }
    TDBVar::PickGoodsMidType(eMidType_ID->text(), " and MaterialBigType_ID=" +
                                                      db::quote(eMaterial_BigType->text().trimmed()) + " ");
    if (TCodeResult.crFields[0].isEmpty())
        return;
    eMidType_ID->setText(TCodeResult.crFields[0]);
    showNames();
    MakeNewNumber();
    // As an Enter in the edit would: the focus moves on.
    TMVars::FocusNextControl(eMidType_ID);
}

void TModiMateID_F::btnTinyTypeClick() {
    const MaterialClasses c = classes();
    if (c.top.isEmpty()) {
        TMVars::ShowWarning("请先选择大类");
        eMaterial_BigType->setFocus();
        return;
    }
    if (c.fourLevel && c.middle.isEmpty()) {
        TMVars::ShowWarning("请先选择中类");
        eMidType_ID->setFocus();
        return;
    }
    // In four-level mode the small classes are filtered by a like match on the middle class, so
    // middle "02" matches any MidType_ID that contains "02".
    QString where = " and MaterialBigType_ID = " + db::quote(c.top) + "  ";
    if (c.fourLevel) {
        QString middle = c.middle;
        where = " and MaterialBigType_ID = " + db::quote(c.top) + " and MidType_ID like " +
                db::quote("%" + middle + "%") + " ";
    }
    TDBVar::PickGoodsTinyType(eMaterial_TinyType->text(), where);
    if (TCodeResult.crFields[0].isEmpty())
        return;
    eMaterial_TinyType->setText(TCodeResult.crFields[0]);
    showNames();
    MakeNewNumber();
    // As an Enter in the edit would: the focus moves on.
    TMVars::FocusNextControl(eMaterial_TinyType);
}

// CheckRecode receives a lookup of any item that already holds the new number. A stop result shows
// a warning or an info message, then focuses the child widget it names if one is found.
void TModiMateID_F::btnOKClick() {
    const RecodeInput input{classes(), eOrderID_N->text(), eMaterial_ID_N->text(), eMaterial_ID->text()};
    const auto stop = CheckRecode(input, [](const QString& newId) {
        return TMVars::QueryRow(
            "select MaterialBigType_Name,MaterialTinyType_Name,Material_Name from V_aMaterial "
            "where Material_ID=" +
            db::quote(newId) + " ");
    });
    if (stop) {
        stop->warning ? TMVars::ShowWarning(stop->message) : TMVars::ShowInfo(stop->message);
        if (QWidget* focus = findChild<QWidget*>(stop->focus))
            focus->setFocus();
        return;
    }
    if (TMVars::AskWarningYesNo(RecodeQuestion(eMaterial_Name->text())) != 6)
        return;
    // The tables this database holds, read once.
    QSet<QString> held;
    // On Firebird the user tables are read so that the batch keeps only statements for tables that
    // exist. On other databases every table passes the check.
    if (IsFirebird()) {
        db::Dataset tables(TMVars::state().Connection);
        TMVars::OpenQuery(tables, "select trim(rdb$relation_name) from rdb$relations where "
                                  "coalesce(rdb$system_flag, 0) = 0");
        for (tables.first(); !tables.eof(); tables.next())
            held.insert(tables.text(0).trimmed().toUpper());
    }
    const QString batch = BuildRecodeBatch(
        eMaterial_ID->text().trimmed(), input.newId.trimmed(), input.classes, TSysPara.ProductKind,
        TSQLLang.StmtSeparator.trimmed(),
        [&held](const QString& table) { return !IsFirebird() || held.contains(table.toUpper()); });
    // A failed batch shows the error, leaves Changed false and keeps the dialog open.
    if (!TMVars::ExecSQL(batch)) {
        TMVars::ShowError("编号修改失败，请重试！");
        return;
    }
    TMVars::ShowInfo("编号修改成功！");
    Changed = true;
    accept();
}

// Places the dialog rightGap pixels in from the primary screen's right edge, at the requested top.
// Without a primary screen the position is left unchanged.
void ApplyGoodsCodeChangeRequest(TModiMateID_F& form, const TDBVar::GoodsCodeChangeRequest& request) {
    form.setWindowTitle(request.caption);
    form.lName->setText(request.nameLabel);
    form.eMaterial_Name->setText(request.goodsName);
    form.eMaterial_ID->setText(request.goodsId);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        form.move(screen->geometry().right() - form.sizeHint().width() - request.rightGap, request.top);
}

// Runs the dialog on the stack and returns whether the recode batch succeeded.
bool RunGoodsCodeChangeRequest(const TDBVar::GoodsCodeChangeRequest& request) {
    TModiMateID_F form;
    ApplyGoodsCodeChangeRequest(form, request);
    form.exec();
    return form.Changed;
}
