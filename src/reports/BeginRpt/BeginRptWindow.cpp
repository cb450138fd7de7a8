#include "reports/BeginRpt/BeginRpt.h"

#include <QEvent>
#include <QTreeWidget>

void TBeginRpt_F::setRptModeText(const QString& mode) {
    RptMode = mode.isEmpty() ? QLatin1Char('A') : mode.at(0);
}

void TBeginRpt_F::FormCreate() {
    readSettings();
}

void TBeginRpt_F::BuildReportTree() {}

QTreeWidgetItem* TBeginRpt_F::AddTreeNode(QTreeWidgetItem* parent, const QString& caption, int selectedImage,
                                          int image) {
    Q_UNUSED(selectedImage);
    Q_UNUSED(image);
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(TreeView1);
    node->setText(0, caption);
    return node;
}

void TBeginRpt_F::TreeView1Click() {}

void TBeginRpt_F::TreeView1Expanding() {}

void TBeginRpt_F::TreeView1Collapsing() {}

void TBeginRpt_F::btnExitClick() {
    close();
}

bool TBeginRpt_F::event(QEvent* event) {
    return ChildForm::event(event);
}

void TBeginRpt_F::formClose() {
    ChildForm::formClose();
}
