#include "reports/BeginRpt/BeginRpt.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/EditHistory.h"

#include <QEvent>
#include <QPushButton>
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

// Activation: the run button is free again and a pending group toggle is
// forgotten.
bool TBeginRpt_F::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        btnOK->setEnabled(true);
        TreeToggleFlag = false;
    }
    return ChildForm::event(event);
}

// A fill still running stops at its next step; the maker's history is
// written before the settings, so its file keeps only the last maker.
void TBeginRpt_F::formClose() {
    ClosingFlag = true;
    TDBVar::SaveEditHistory(eRptMan);
    SaveSettings();
    TMVars::RemoveOpenFormName(RptMode == QLatin1Char('B') ? QStringLiteral("BeginRptB_F")
                                                           : QStringLiteral("BeginRptA_F"));
    ChildForm::formClose();
}
