#pragma once

#include "platform/grid/DataGrid.h"
#include "shell/menu/FakeQueryForm.h"

#include <QComboBox>
#include <QMenu>

// A query window in warning mode as far as the openers see it: a list grid
// with columns by field, a detail grid, the birthday calendar with its label
// and a popup menu of items named by caption.
class FakeWarningForm final : public FakeQueryForm {
    Q_OBJECT
  public:
    FakeWarningForm(const QString& instanceName, const QStringList& fields) : FakeQueryForm(instanceName) {
        list = new grid::DataGrid(this);
        list->setObjectName("dxDBGrid1");
        for (const QString& field : fields)
            list->addColumn(field, field);
        detail = new grid::DataGrid(this);
        detail->setObjectName("dxDBGrid2");
        calendar = new QComboBox(this);
        calendar->setObjectName("eBirth_Cal");
        calendar->hide();
        calendarLabel = new QLabel("生日历法", this);
        calendarLabel->hide();
        popup = new QMenu(this);
    }

    // The visible fields of the list grid.
    QStringList shownFields() const {
        QStringList shown;
        for (int i = 0; i < list->columnCount(); ++i) {
            if (list->column(i).visible)
                shown << list->column(i).fieldName;
        }
        return shown;
    }

    Q_INVOKABLE void SetGridColumns() {
        calls << "SetGridColumns";
        fieldsAtColumnStep = shownFields();
    }
    Q_INVOKABLE void SetColumnVisibility() {
        calls << "SetColumnVisibility";
        fieldsAtColumnStep = shownFields();
    }

    grid::DataGrid* list;
    grid::DataGrid* detail;
    QComboBox* calendar;
    QLabel* calendarLabel;
    QMenu* popup;
    QStringList fieldsAtColumnStep;
};
