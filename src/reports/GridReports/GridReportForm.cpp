#include "reports/GridReports/GridReportForm.h"

#include "core/records/MVarsState.h"
#include "platform/grid/DataGrid.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace reports {

GridReportForm::GridReportForm(const QString& instanceName, QWidget* parent)
    : ChildForm(instanceName, parent), QStat(TMVars::state().Connection) {
    auto* column = new QVBoxLayout(this);
    Panel1 = new QWidget(this);
    btnExit = new QPushButton(QStringLiteral("返回&X"), Panel1);
    btnSave = new QPushButton(QStringLiteral("存成EXCEL &A"), Panel1);
    Label1 = new QLabel(Panel1);
    lHint = new QLabel(Panel1);
    lStating = new QLabel(QStringLiteral("正在统计..."), Panel1);
    btnLink = new QPushButton(QStringLiteral("关联业务信息&H"), Panel1);
    pSubTitle = new QLabel(this);
    pFooter = new QLabel(this);
    pHInt = new QLabel(this);
    dxDBGrid1 = new grid::DataGrid(this);
    pDxGrid = new QMenu(this);
    column->addWidget(Panel1);
    column->addWidget(pSubTitle);
    column->addWidget(pFooter);
    column->addWidget(pHInt);
    column->addWidget(dxDBGrid1, 1);
}

void GridReportForm::RowsRead() {
    dxDBGrid1->setDataset(&QStat);
}

void GridReportForm::btnExitClick() {
    close();
}

void GridReportForm::N_EXCELClick() {}

void GridReportForm::NPrintClick() {}

} // namespace reports
