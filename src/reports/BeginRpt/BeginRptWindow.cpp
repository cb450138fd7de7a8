#include "reports/BeginRpt/BeginRpt.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/EditHistory.h"
#include "core/controls/FormControls.h"
#include "core/ports/Bindings.h"
#include "core/records/Operator.h"
#include "core/text/DateHelpers.h"
#include "platform/sys/Clock.h"
#include "reports/BeginRpt/BeginRptTree.h"
#include "shell/Menu/Openers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>

namespace reports::beginrpt {

// The tree's images by index: a group (0) and a report (2), each with a
// second look (1, 3) while selected.
QPixmap treeImage(const QStyle* style, int index) {
    static const QStyle::StandardPixmap images[] = {QStyle::SP_DirClosedIcon, QStyle::SP_DirOpenIcon,
                                                    QStyle::SP_FileIcon, QStyle::SP_FileDialogDetailedView};
    return style->standardIcon(images[qBound(0, index, 3)]).pixmap(20, 20);
}

void setTreeColour(QTreeWidget* tree, const QColor& colour) {
    QPalette palette = tree->palette();
    palette.setColor(QPalette::Base, colour);
    tree->setPalette(palette);
}

} // namespace reports::beginrpt

void TBeginRpt_F::setRptModeText(const QString& mode) {
    RptMode = mode.isEmpty() ? QLatin1Char('A') : mode.at(0);
}

void TBeginRpt_F::FormCreate() {
    ClosingFlag = false;
    TMVars::InitFormControls(this);
    readSettings();
    const reports::BeginRptParams params = reports::CurrentBeginRptParams();
    const QDate today = sys::clock().today();
    eValidWarnMonths->setDate(today.addMonths(params.inWarnMonth));
    eRptDate->setDate(today);
    eStartDate->setDate(QDate(2011, 6, 1));
    eEndDate->setDate(today);
    eYear->setValue(today.year());
    PageControl1->setTabVisible(PageControl1->indexOf(tsArrange), false);
    lAmtPower->setVisible(TsOperator.Operator_ID != QLatin1String("ADMIN"));
    lMaterial->setText(params.goodsWord);
    lSeller->setText(params.sellerWord);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && screen->geometry().width() < 1024)
        TreeView1->setFixedWidth(188);
}

void TBeginRpt_F::BuildReportTree() {
    const reports::BeginRptParams params = reports::CurrentBeginRptParams();
    TreeView1->clear();
    QTreeWidgetItem* start = nullptr;
    for (const reports::ReportGroup& group : reports::ReportGroups(RptMode, params)) {
        QTreeWidgetItem* groupNode = AddTreeNode(nullptr, group.caption, 1, 0);
        if (!start)
            start = groupNode;
        for (const QString& report : group.reports)
            AddTreeNode(groupNode, report, 3, 2);
    }
    if (RptMode == QLatin1Char('B')) {
        // The record tables start on the purchase record, in the resource's
        // colour.
        const QString first = params.goodsWord + QStringLiteral("购进记录");
        const QList<QTreeWidgetItem*> found =
            TreeView1->findItems(first, Qt::MatchExactly | Qt::MatchRecursive);
        if (!found.isEmpty())
            start = found.first();
        setReportName(first);
    } else {
        beginrpt::setTreeColour(TreeView1, QColor(237, 209, 254));
    }
    TreeView1->expandAll();
    TreeView1->setCurrentItem(start);
    // Expanding while building is no click of the user's.
    TreeToggleFlag = false;
}

QTreeWidgetItem* TBeginRpt_F::AddTreeNode(QTreeWidgetItem* parent, const QString& caption, int selectedImage,
                                          int image) {
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(TreeView1);
    node->setText(0, caption);
    QIcon icon(beginrpt::treeImage(style(), image));
    icon.addPixmap(beginrpt::treeImage(style(), selectedImage), QIcon::Selected);
    node->setIcon(0, icon);
    node->setData(0, Qt::UserRole, image);
    node->setData(0, Qt::UserRole + 1, selectedImage);
    return node;
}

void TBeginRpt_F::setReportName(const QString& name) {
    cbRptName->setItemText(0, name);
    // The text may have been typed apart from the item.
    cbRptName->setEditText(name);
}

void TBeginRpt_F::TreeView1Click() {
    if (TreeToggleFlag) {
        TreeToggleFlag = false;
        return;
    }
    QTreeWidgetItem* node = TreeView1->currentItem();
    if (!node)
        return;
    pRight->show();
    if (!node->parent())
        return;
    btnOK->setEnabled(true);
    const QString text = node->text(0);
    // These reports are windows of their own: the report chosen before and
    // its conditions stay for the run button.
    using reports::DirectReport;
    switch (reports::DirectReportOf(text, reports::CurrentBeginRptParams())) {
    case DirectReport::ClientDebt:
        TDBVar::OpenClientDebtReport(this);
        return;
    case DirectReport::ClientCollection:
        TDBVar::OpenClientCollectionSummary(this);
        return;
    case DirectReport::ClientSales:
        TDBVar::OpenClientSalesSummary(this);
        return;
    case DirectReport::ClientConsumption:
        TDBVar::OpenClientConsumptionDetail(this);
        return;
    case DirectReport::SalesProfit:
        TDBVar::OpenSalesProfitReport(this);
        return;
    case DirectReport::UnsalableGoods:
        TDBVar::OpenUnsalableGoodsWarning(this);
        return;
    case DirectReport::StockDwell:
        TDBVar::OpenStockDwellReport(this);
        return;
    case DirectReport::CollectionReminder:
        TDBVar::OpenCollectionReminderReport(text);
        return;
    case DirectReport::PaymentReminder:
        TDBVar::OpenPaymentReminderReport(text);
        return;
    case DirectReport::OperatorDailySales:
        openOperatorDailySales();
        return;
    case DirectReport::None:
        break;
    }
    if (!node->parent()->parent())
        setReportName(text);
    ShowReportConditions();
}

// The daily report of the operators' sales, made by this form's maker on its
// making date; zero quantities are left out as the box shown says.
void TBeginRpt_F::openOperatorDailySales() {
    const auto& dialog = bindings().salesDailyReportDialog;
    if (!dialog) {
        reportNotInstalled();
        return;
    }
    const bool omitZero = !cbPrintZero->isHidden() && cbPrintZero->isChecked();
    dialog(eRptMan->text(), TMVars::DateToText(eRptDate->date()), omitZero ? 1 : 0);
}

void TBeginRpt_F::TreeView1Expanding() {
    TreeToggleFlag = true;
}

void TBeginRpt_F::TreeView1Collapsing() {
    TreeToggleFlag = true;
}

void TBeginRpt_F::btnExitClick() {
    close();
}

// Activation: the run button is free again and a pending group toggle is
// forgotten. Inside the main window a child is activated by its frame, which
// sends the form no activation event; as a window of its own the form gets
// one.
bool TBeginRpt_F::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
            connect(frame, &QMdiSubWindow::aboutToActivate, this, [this] { reportCentreActivated(); });
    }
    if (event->type() == QEvent::WindowActivate && isWindow())
        reportCentreActivated();
    return ChildForm::event(event);
}

void TBeginRpt_F::reportCentreActivated() {
    btnOK->setEnabled(true);
    TreeToggleFlag = false;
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
