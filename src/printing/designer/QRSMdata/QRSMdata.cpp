/*
 * Provides the field-picking dialog and the reorderable list that holds the chosen fields. The
 * rows' fields fill the left list once, on the first show. Arrow buttons and double clicks move
 * entries between the lists, and the right list's order becomes Result, built from field names
 * kept in each entry's user-role data. Reordering uses a private drag format that names the list
 * by its address and the dragged row, so drags from other lists are refused. Selecting in one list
 * clears the other.
 */
#include "printing/designer/QRSMdata/QRSMdata.h"

#include "core/ports/Messages.h"
#include "platform/db/Dataset.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QShowEvent>

#include <optional>

namespace {

const QString fieldRowFormat = QStringLiteral("application/x-zuqsoft-field-row");

// The row a drag of this list carries; none for any other drag.
std::optional<int> draggedRow(const QMimeData* data, const QListWidget* list) {
    if (!data || !data->hasFormat(fieldRowFormat))
        return std::nullopt;
    const QList<QByteArray> parts = data->data(fieldRowFormat).split(' ');
    bool listOk = false, rowOk = false;
    // The payload must split into exactly two parts, and the first must equal this list's own
    // address, so a drag started in any other list is refused even inside this program.
    if (parts.size() != 2 || parts[0].toULongLong(&listOk) != quintptr(list))
        return std::nullopt;
    const int row = parts[1].toInt(&rowOk);
    if (!listOk || !rowOk || row < 0 || row >= list->count())
        return std::nullopt;
    return row;
}

// Moves the selected entries, in list order, to the end of the other list.
void moveSelected(QListWidget* from, QListWidget* to) {
    // The row advances only when its entry stays, because taking an item moves the next one into
    // the same row. For example, with rows 0..3 and rows 1 and 2 selected, row 1 is taken, the old
    // row 2 becomes row 1 and is taken too, and then the old row 3 is checked at row 1.
    for (int row = 0; row < from->count();) {
        if (from->item(row)->isSelected())
            to->addItem(from->takeItem(row));
        else
            ++row;
    }
}

void moveAll(QListWidget* from, QListWidget* to) {
    // This always takes row 0, so the entries arrive in the other list in their original order.
    while (from->count() > 0)
        to->addItem(from->takeItem(0));
}

// Clearing the selection fires that list's itemSelectionChanged; its handler then finds the
// selection empty and only updates the buttons, so the two handlers do not clear each other in a
// loop.
void clearCurrent(QListWidget* list) {
    list->clearSelection();
    list->setCurrentItem(nullptr);
}

} // namespace

TFieldOrderList::TFieldOrderList(QWidget* parent) : QListWidget(parent) {
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
}

QMimeData* TFieldOrderList::dragData(int row) const {
    auto* data = new QMimeData;
    // The address is written as a decimal number, which draggedRow compares against its own
    // address.
    data->setData(fieldRowFormat, QByteArray::number(quintptr(this)) + ' ' + QByteArray::number(row));
    return data;
}

void TFieldOrderList::startDrag(Qt::DropActions) {
    const int row = currentRow();
    if (row < 0)
        return;
    // The drop moves the entry itself, so whatever the drag answers, nothing
    // is removed here (the base class would remove the dragged entries).
    auto* drag = new QDrag(this);
    drag->setMimeData(dragData(row));
    // The result of exec is ignored, because dropEvent has already moved the entry by the time the
    // drag ends.
    drag->exec(Qt::MoveAction);
}

void TFieldOrderList::dragEnterEvent(QDragEnterEvent* event) {
    if (draggedRow(event->mimeData(), this)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void TFieldOrderList::dragMoveEvent(QDragMoveEvent* event) {
    if (draggedRow(event->mimeData(), this)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void TFieldOrderList::dropEvent(QDropEvent* event) {
    const std::optional<int> from = draggedRow(event->mimeData(), this);
    if (!from) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    // The entry takes the place of the one it was dropped on; below the last
    // entry there is no place to take.
    const int to = indexAt(event->position().toPoint()).row();
    // Dropping on the entry itself, or on the empty space below the last entry, is accepted but
    // leaves the order unchanged. For example, in A B C D E, dragging B (row 1) onto E (row 4)
    // takes B out and inserts it at 4, giving A C D E B, so a downward move lands after its
    // target.
    if (to < 0 || to == *from)
        return;
    QListWidgetItem* item = takeItem(*from);
    insertItem(to, item);
    setCurrentItem(item);
}

TQRSMdata_F::TQRSMdata_F(QWidget* parent) : ui::Form(parent) {
    setObjectName("QRSMdata_F");
    setWindowTitle(QStringLiteral("选择打印数据"));
    setFixedSize(400, 326);
    ui::place(this,
              {
                  {"Label1", ui::make<QLabel>(Label1), "所有字段", {8, 8, 160, 17}},
                  {"AvailableFields", ui::make<QListWidget>(AvailableFields), {}, {8, 28, 160, 250}},
                  {"AddOne", ui::make<QPushButton>(AddOne), ">", {180, 64, 40, 25}},
                  {"AddAll", ui::make<QPushButton>(AddAll), ">>", {180, 96, 40, 25}},
                  {"RemoveOne", ui::make<QPushButton>(RemoveOne), "<", {180, 160, 40, 25}},
                  {"RemoveAll", ui::make<QPushButton>(RemoveAll), "<<", {180, 192, 40, 25}},
                  {"Label2", ui::make<QLabel>(Label2), "选中字段", {232, 8, 160, 17}},
                  {"SelectedFields", ui::make<TFieldOrderList>(SelectedFields), {}, {232, 28, 160, 250}},
                  {"ContinueBtn", ui::make<QPushButton>(ContinueBtn), "确定", {228, 290, 75, 25}},
                  {"CancelBtn", ui::make<QPushButton>(CancelBtn), "取消", {317, 290, 75, 25}},
              });
    AvailableFields->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SelectedFields->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ContinueBtn->setDefault(true);
    setCancelButton(CancelBtn);
    // Called once here so both single arrows start disabled; the all-arrows are never disabled and
    // do nothing on an empty list.
    setButtons();

    auto on = [this](auto* sender, auto signal, void (TQRSMdata_F::*handler)()) {
        connect(sender, signal, this,
                [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    on(AddOne, &QPushButton::clicked, &TQRSMdata_F::AddOneClick);
    on(AddAll, &QPushButton::clicked, &TQRSMdata_F::AddAllClick);
    on(RemoveOne, &QPushButton::clicked, &TQRSMdata_F::RemoveOneClick);
    on(RemoveAll, &QPushButton::clicked, &TQRSMdata_F::RemoveAllClick);
    on(ContinueBtn, &QPushButton::clicked, &TQRSMdata_F::ContinueBtnClick);
    on(CancelBtn, &QPushButton::clicked, &TQRSMdata_F::CancelBtnClick);
    on(AvailableFields, &QListWidget::itemSelectionChanged, &TQRSMdata_F::AvailableFieldsClick);
    on(SelectedFields, &QListWidget::itemSelectionChanged, &TQRSMdata_F::SelectedFieldsClick);
    // Double clicks reuse the single-arrow handlers, which move whatever is selected in that list.
    on(AvailableFields, &QListWidget::itemDoubleClicked, &TQRSMdata_F::AddOneClick);
    on(SelectedFields, &QListWidget::itemDoubleClicked, &TQRSMdata_F::RemoveOneClick);
}

void TQRSMdata_F::SetDataSet(std::shared_ptr<db::Dataset> rows) {
    rows_ = std::move(rows);
    // A dataset that is already open is left as it is. A failed open is reported and leaves rows_
    // set but closed, so fillAvailableFields adds nothing.
    if (rows_ && !rows_->isOpen() && !rows_->open())
        TMVars::ShowError(rows_->lastError());
}

void TQRSMdata_F::showEvent(QShowEvent* event) {
    ui::Form::showEvent(event);
    // The list is filled only on the first show, so showing the dialog again does not add the
    // fields a second time; rows set after that first show are not offered.
    if (!filled_) {
        filled_ = true;
        fillAvailableFields();
    }
}

// Memo and picture fields cannot be laid out as a column, and hidden fields
// are not the user's to pick.
void TQRSMdata_F::fillAvailableFields() {
    if (!rows_ || !rows_->isOpen())
        return;
    for (int column = 0; column < rows_->fieldCount(); ++column) {
        const db::Field& field = rows_->field(column);
        if (!field.visible || field.type.id() == QMetaType::QByteArray)
            continue;
        auto* item = new QListWidgetItem(field.displayLabel, AvailableFields);
        // The list shows the caption, while the user-role data keeps the field name that
        // ContinueBtnClick copies into Result.
        item->setData(Qt::UserRole, field.name);
    }
}

// An arrow that moves the selected entries is enabled only while its list
// has a selection; the entries of one list are selected at a time.
void TQRSMdata_F::setButtons() {
    AddOne->setEnabled(!AvailableFields->selectedItems().isEmpty());
    RemoveOne->setEnabled(!SelectedFields->selectedItems().isEmpty());
}

void TQRSMdata_F::AvailableFieldsClick() {
    if (!AvailableFields->selectedItems().isEmpty())
        clearCurrent(SelectedFields);
    setButtons();
}

void TQRSMdata_F::SelectedFieldsClick() {
    if (!SelectedFields->selectedItems().isEmpty())
        clearCurrent(AvailableFields);
    setButtons();
}

void TQRSMdata_F::AddOneClick() {
    moveSelected(AvailableFields, SelectedFields);
    setButtons();
}

void TQRSMdata_F::AddAllClick() {
    moveAll(AvailableFields, SelectedFields);
    setButtons();
}

void TQRSMdata_F::RemoveOneClick() {
    moveSelected(SelectedFields, AvailableFields);
    setButtons();
}

void TQRSMdata_F::RemoveAllClick() {
    moveAll(SelectedFields, AvailableFields);
    setButtons();
}

void TQRSMdata_F::ContinueBtnClick() {
    // The count is checked before Result is touched, so a refusal leaves Result as it was and the
    // dialog open for the user to remove entries.
    if (SelectedFields->count() > MaxNewFields) {
        TMVars::ShowInfo(QStringLiteral("新建时最多只能选中9个字段，在修改时可以继续增加字段"));
        return;
    }
    Result.clear();
    for (int row = 0; row < SelectedFields->count(); ++row)
        Result << SelectedFields->item(row)->data(Qt::UserRole).toString();
    setModalResult(ui::mrOk);
    if (!inModalRun())
        close();
}

void TQRSMdata_F::CancelBtnClick() {
    setModalResult(ui::mrCancel);
    if (!inModalRun())
        close();
}
