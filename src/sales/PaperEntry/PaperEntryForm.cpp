#include "sales/PaperEntry/PaperEntryForm.h"

#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "platform/grid/StringGrid.h"

#include <QKeyEvent>

namespace salesdoc {

PaperEntryForm::PaperEntryForm(Kind kind, const QString& instanceName, QWidget* parent)
    : BillEntryForm(instanceName, parent), kind_(kind) {
    StringGrid1 = new grid::StringGrid(this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setColCount(ColumnCount(kind_));
    StringGrid1->setRowCount(16);
    setGridColumnNames("StringGrid1", ColumnNames(kind_), IniKeys(kind_));
    buildFace();
    bindFace();
}

PaperEntryForm::~PaperEntryForm() = default;

void PaperEntryForm::buildFace() {}

void PaperEntryForm::bindFace() {}

GridSwitches PaperEntryForm::switches() const {
    return {};
}

QString PaperEntryForm::cell(Role role, int row) const {
    const int c = col(role);
    return c < 0 ? QString() : StringGrid1->cell(c, row);
}

void PaperEntryForm::setCell(Role role, int row, const QString& text) {
    const int c = col(role);
    if (c >= 0)
        StringGrid1->setCell(c, row, text);
}

bool PaperEntryForm::columnShown(Role role) const {
    const int c = col(role);
    return c >= 0 && StringGrid1->colWidth(c) > 0;
}

bool PaperEntryForm::concise() const {
    return TSysPara.SysModel == 1;
}

QString PaperEntryForm::unitId() const {
    return TDBVar::state().CurComUnit_ID;
}

void PaperEntryForm::keyPressEvent(QKeyEvent* event) {
    BillEntryForm::keyPressEvent(event);
}

bool PaperEntryForm::closeQuery() {
    return true;
}

void PaperEntryForm::formClose() {}

} // namespace salesdoc
