/*
 * Provides a modal pick-from-history dialog with a search box, the list, three buttons and a hint
 * panel. Text typed in the search box selects a line that matches it exactly, ignoring case.
 * Navigation keys in the box move the list, and printable keys typed in the list move over to the
 * box. OK stores the selected current line in TCodeResult.crFields[0]. Edit opens the memo editor
 * on FileName and refills the list only after a save.
 */
#include "shell/cListEdit/cListEdit.h"

#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/records/CodeResult.h"
#include "core/workstation/TextFiles.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Panel.h"
#include "shell/MemoEdit/MemoEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

namespace {

// The history lists hold captions of address and house-record fields; their
// key words stand out.
QColor historyLineColour(const QString& text) {
    auto has = [&](const char* word) { return text.contains(QString::fromUtf8(word)); };
    auto is = [&](const char* word) { return text == QString::fromUtf8(word); };
    // "has" tests for a contained word and "is" for the whole line. The red rules are checked
    // before blue and blue before green, so the first match wins.
    if (has("音码") || is("房屋用途") || is("产别"))
        return Qt::red;
    if (has("门牌") || has("胡同") || is("地址"))
        return Qt::blue;
    if (has("日期") || has("地区") || has("结构形式") || is("租别"))
        return Qt::darkGreen;
    // An invalid colour tells setLines to leave the line plain.
    return {};
}

} // namespace

TcListEdit_F::TcListEdit_F(QWidget* parent) : ui::Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    resize(300, 400);
    QWidget* buttons;
    ui::placeInGrid(
        this,
        {
            {"eSearch", ui::make<QLineEdit>(eSearch), {}, {0, 0}},
            {"ListBox1", ui::make<QListWidget>(ListBox1), {}, {1, 0}},
            {"Panel1", ui::make<QWidget>(buttons), {}, {2, 0, 0, 37}},
            {"Panel2", ui::make<ui::Panel>(Panel2), "第一次需要录入，以后自动记忆就可选择", {3, 0, 0, 22}},
        });
    ui::place(buttons, {
                           {"btnOK", ui::make<TSMBitBtn>(btnOK), "确定&O", {20, 6, 80, 25}},
                           {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "取消 ESC", {110, 6, 80, 25}},
                           {"btnEdit", ui::make<TSMBitBtn>(btnEdit), "编辑&E", {200, 6, 80, 25}},
                       });
    TMVars::InitFormControls(this);
    setCancelButton(btnCancel);
    eSearch->installEventFilter(this);
    ListBox1->installEventFilter(this);
    connect(btnOK, &QPushButton::clicked, this, &TcListEdit_F::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TcListEdit_F::btnCancelClick);
    connect(btnEdit, &QPushButton::clicked, this, &TcListEdit_F::btnEditClick);
    connect(eSearch, &QLineEdit::textChanged, this, &TcListEdit_F::eSearchChange);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TcListEdit_F::btnOKClick);
}

void TcListEdit_F::setLines(const QStringList& lines) {
    ListBox1->clear();
    ListBox1->addItems(lines);
    for (int i = 0; i < ListBox1->count(); ++i) {
        QListWidgetItem* item = ListBox1->item(i);
        const QColor colour = historyLineColour(item->text());
        if (!colour.isValid())
            continue;
        item->setForeground(colour);
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
    }
}

void TcListEdit_F::selectLine(int index) {
    ListBox1->setCurrentRow(index);
}

void TcListEdit_F::eSearchChange(const QString& text) {
    // Clearing the box leaves the current row where it was.
    if (text.isEmpty())
        return;
    for (int i = 0; i < ListBox1->count(); ++i) {
        // Only a whole-line match counts, so "abc" does not select "abcd". The first matching line
        // wins.
        if (ListBox1->item(i)->text().compare(text, Qt::CaseInsensitive) == 0) {
            ListBox1->setCurrentRow(i);
            return;
        }
    }
}

bool TcListEdit_F::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == eSearch)
            return eSearchKeyDown(key->key());
        if (watched == ListBox1)
            return ListBox1KeyPress(key->text());
    }
    return ui::Form::eventFilter(watched, event);
}

// The list is steered from the search box, so the user need not leave it.
bool TcListEdit_F::eSearchKeyDown(int key) {
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // A fresh press without modifiers goes to the list. The key is consumed even when the list
        // is empty, so it never moves the cursor in the box.
        if (ListBox1->count() > 0) {
            QKeyEvent forwarded(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(ListBox1, &forwarded);
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // click emits clicked, which leads to btnOKClick, so Enter in the box confirms the current
        // line.
        btnOK->click();
        return true;
    default:
        // Any other key is left to the line edit as usual.
        return false;
    }
}

// Typing while the list has the focus goes on in the search box.
bool TcListEdit_F::ListBox1KeyPress(const QString& text) {
    // Keys without printable text, such as arrows or Enter, stay with the list.
    if (text.isEmpty() || !text[0].isPrint())
        return false;
    eSearch->setFocus();
    // The text goes in at the box's cursor, and the resulting text change runs the search.
    eSearch->insert(text);
    return true;
}

void TcListEdit_F::btnOKClick() {
    const QListWidgetItem* item = ListBox1->currentItem();
    TCodeResult.crFields[0] = item && item->isSelected() ? item->text() : QString();
    setModalResult(ui::mrOk);
}

void TcListEdit_F::btnCancelClick() {
    TCodeResult.crFields[0].clear();
    setModalResult(ui::mrCancel);
}

void TcListEdit_F::btnEditClick() {
    TMemoEdit_F editor(FileName, this);
    editor.showModal();
    // Closing without a save leaves the list untouched.
    if (!editor.Saved)
        return;
    QString text;
    QStringList lines;
    // A failed read leaves lines empty, so the list is cleared.
    if (TMVars::ReadTextFile(FileName, text)) {
        lines = text.split('\n');
        // For example, "a\nb\n" splits into "a", "b" and "", and the empty string is dropped.
        lines.removeLast(); // after the last line's "\n"
    }
    // Refilling restyles every line, and the previous current row is lost.
    setLines(lines);
}
