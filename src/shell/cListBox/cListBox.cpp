/*
 * Provides a modal single-choice dialog. setLines fills the list and styles lines with names or
 * dates. Showing the dialog selects the first row. OK, whether from the button, a double click or
 * Enter in the list, writes the selected current line to TCodeResult.crFields[0] and closes with
 * mrOk. Cancel empties that field.
 */
#include "shell/cListBox/cListBox.h"

#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/records/CodeResult.h"
#include "platform/ui/Layout.h"

#include <QKeyEvent>
#include <QListWidget>

namespace {

// Names and dates stand out, so a long list of field captions reads at a glance.
void styleChoiceLine(QListWidgetItem* item) {
    const QString& text = item->text();
    QColor colour;
    // "名称" is tested first, so a line containing both words is shown in blue.
    if (text.contains(QStringLiteral("名称")))
        colour = Qt::blue;
    else if (text.contains(QStringLiteral("日期")))
        colour = Qt::darkGreen;
    // Lines with neither word keep the default colour and weight.
    if (!colour.isValid())
        return;
    item->setForeground(colour);
    QFont font = item->font();
    font.setBold(true);
    item->setFont(font);
}

} // namespace

TcListBox_F::TcListBox_F(QWidget* parent) : ui::Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("请选择..."));
    setFixedSize(260, 330);
    ui::place(this, {
                        {"ListBox1", ui::make<QListWidget>(ListBox1), {}, {0, 0, 260, 290}},
                        {"btnOK", ui::make<TSMBitBtn>(btnOK), "确定&O", {40, 298, 80, 25}},
                        {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "取消&C", {140, 298, 80, 25}},
                    });
    TMVars::InitFormControls(this);
    setCancelButton(btnCancel);
    ListBox1->installEventFilter(this);
    connect(btnOK, &QPushButton::clicked, this, &TcListBox_F::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TcListBox_F::btnCancelClick);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TcListBox_F::btnOKClick);
}

void TcListBox_F::setLines(const QStringList& lines) {
    ListBox1->clear();
    ListBox1->addItems(lines);
    for (int i = 0; i < ListBox1->count(); ++i)
        styleChoiceLine(ListBox1->item(i));
}

void TcListBox_F::showEvent(QShowEvent* event) {
    ui::Form::showEvent(event);
    // An empty list gets no current row, so OK then stores an empty string.
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(0);
    ListBox1->setFocus();
}

bool TcListBox_F::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the list is taken here and confirms the choice, and the list never sees it.
    if (watched == ListBox1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnOKClick();
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void TcListBox_F::btnOKClick() {
    const QListWidgetItem* item = ListBox1->currentItem();
    // A current item that is not selected counts as no choice.
    TCodeResult.crFields[0] = item && item->isSelected() ? item->text() : QString();
    setModalResult(ui::mrOk);
}

void TcListBox_F::btnCancelClick() {
    TCodeResult.crFields[0].clear();
    setModalResult(ui::mrCancel);
}
