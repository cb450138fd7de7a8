/*
 * A dialog that loads a text file into a plain-text editor and writes the edited text back on OK.
 * The constructor builds the layout, reads the file and connects the buttons; after the modal
 * result is set, the caller reads Saved to learn whether the write succeeded.
 */
#include "shell/MemoEdit/MemoEdit.h"

#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/workstation/TextFiles.h"
#include "platform/ui/Layout.h"

#include <QPlainTextEdit>

TMemoEdit_F::TMemoEdit_F(const QString& fileName, QWidget* parent) : ui::Form(parent), fileName_(fileName) {
    setWindowFlags(Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("编辑..."));
    resize(360, 400);
    QWidget* buttons;
    ui::placeInGrid(this, {
                              {"Memo1", ui::make<QPlainTextEdit>(Memo1), {}, {0, 0}},
                              {"Panel1", ui::make<QWidget>(buttons), {}, {1, 0, 0, 37}},
                          });
    ui::place(buttons, {
                           {"btnOK", ui::make<TSMBitBtn>(btnOK), "保存&O", {90, 6, 80, 25}},
                           {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "取消&X", {190, 6, 80, 25}},
                       });
    TMVars::InitFormControls(this);
    setCancelButton(btnCancel);
    QString text;
    if (TMVars::ReadTextFile(fileName_, text)) {
        // This runs only when reading succeeded, so a missing file leaves the editor empty.
        text.chop(1); // the "\n" after the last line
        Memo1->setPlainText(text);
    }
    connect(btnOK, &QPushButton::clicked, this, &TMemoEdit_F::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TMemoEdit_F::btnCancelClick);
}

void TMemoEdit_F::btnOKClick() {
    // Saved takes the write's result, so a failed write still closes with mrOk but leaves Saved
    // false.
    Saved = TMVars::WriteLineToFile(Memo1->toPlainText(), fileName_);
    setModalResult(ui::mrOk);
}

void TMemoEdit_F::btnCancelClick() {
    // Reset so that a dialog used again after a save reports false on cancel.
    Saved = false;
    setModalResult(ui::mrCancel);
}
