/*
 * Implements the collection and payment reminder reports as one form driven by a `ReminderSide`.
 * `side.client` chooses the captions, object names, code length, default date offset and the
 * initial state of the other-money box. The constructor shapes the grid from an empty read of the
 * report text: it labels five columns and adds a count footer on the name plus sums from the third
 * column on. Editing or picking a partner fills in the name. OK runs `RunReminderReport` into the
 * same dataset and reformats it, and export and print both work from the grid's table. The
 * supplier form adds a code check that `btnOKClick` consults before each run.
 */
#include "finance/ReminderRpt/ReminderRpt.h"

#include "codes/Histories/Histories.h"
#include "codes/Pickers/Pickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/FormControls.h"
#include "core/grids/DataGridTable.h"
#include "core/grids/ExportFiles.h"
#include "core/grids/GridExcelExport.h"
#include "core/grids/GridFormats.h"
#include "core/grids/GridPrinter.h"
#include "core/grids/QueryGridMenu.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/sql/SqlExec.h"
#include "core/sql/ValueQueries.h"
#include "platform/db/SqlText.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/HandlerGuard.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace finance {

namespace {

// The money format is used both for the footer sums and for the amount fields after each run.
const QString reminderMoneyFormat = QStringLiteral("###,###0.00");

} // namespace

ReminderRptForm::ReminderRptForm(const ReminderSide& side, const QString& instanceName)
    : ChildForm(instanceName), QReport(TMVars::state().Connection), side_(side) {
    resize(800, 560);
    setWindowTitle(TMVars::state().PendingCaption);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("Panel1"));
    auto* row = new QHBoxLayout(top);
    row->addWidget(new QLabel(side.client ? QStringLiteral("客户") : QStringLiteral("供应商"), top));
    ePartner = new TComboSMEdit(top);
    ePartner->setObjectName(side.client ? QStringLiteral("eClient_ID2") : QStringLiteral("eSupplier_Com"));
    // Client codes are limited to 12 characters and supplier codes to 20.
    ePartner->MaxLength = side.client ? 12 : 20;
    row->addWidget(ePartner);
    pPartner_Name = new QLabel(top);
    pPartner_Name->setObjectName(side.client ? QStringLiteral("pClient_Name")
                                             : QStringLiteral("pSupplier_Name"));
    pPartner_Name->setMinimumWidth(160);
    pPartner_Name->setFrameShape(QFrame::Panel);
    pPartner_Name->setFrameShadow(QFrame::Sunken);
    row->addWidget(pPartner_Name);
    row->addWidget(
        new QLabel(side.client ? QStringLiteral("收款日期<=") : QStringLiteral("付款日期<="), top));
    eDate = new QDateEdit(top);
    eDate->setObjectName(side.client ? QStringLiteral("eShouldGet_Date") : QStringLiteral("eShouldPay_Date"));
    eDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    eDate->setCalendarPopup(true);
    // The default cut-off is the login date plus 20 days for clients and plus 15 for suppliers.
    eDate->setDate(TMVars::state().LoginDate.addDays(side.client ? 20 : 15));
    row->addWidget(eDate);
    cbUseIniAmt =
        new QCheckBox(side.client ? QStringLiteral("包含其它收入") : QStringLiteral("包含其它支出"), top);
    cbUseIniAmt->setObjectName(QStringLiteral("cbUseIniAmt"));
    // The other-money box starts checked only on the client report.
    cbUseIniAmt->setChecked(side.client);
    btnHis = new QPushButton(side.client ? QStringLiteral("客户历史") : QStringLiteral("供货历史"), top);
    btnHis->setObjectName(QStringLiteral("btnHis"));
    // The history button stays hidden until a code is entered; `partnerChange` shows it.
    btnHis->hide();
    btnOK = new QPushButton(QStringLiteral("统计&Q"), top);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnSave = new QPushButton(QStringLiteral("存成EXCEL &A"), top);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnExit = new QPushButton(QStringLiteral("返回&X"), top);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    for (QWidget* control : std::initializer_list<QWidget*>{cbUseIniAmt, btnHis, btnOK, btnSave, btnExit})
        row->addWidget(control);
    row->addStretch();
    column->addWidget(top);

    // The grid's columns come from an empty read of the report's own text.
    QReport.setSql(ReminderShapeSql(side));
    // The dataset is opened before the grid is given it, so the grid's columns follow the shape
    // query's fields.
    QReport.open();
    dxDBGrid1 = new grid::DataGrid(this);
    dxDBGrid1->setObjectName(QStringLiteral("dxDBGrid1"));
    const QStringList captions = side.client
                                     ? QStringList{"客户编号", "客户", "应收金额", "实收金额", "欠款"}
                                     : QStringList{"供应商编号", "供应商", "应付金额", "已付金额", "债务"};
    const QStringList fields{side.codeColumn, side.nameColumn, side.dueColumn, side.doneColumn,
                             side.balanceColumn};
    // Fields and captions pair up by index, and both lists hold five entries.
    for (int i = 0; i < fields.size(); ++i)
        QReport.setDisplayLabel(fields[i], captions[i]);
    dxDBGrid1->setDataset(&QReport);
    // The name column gets a count, and every column from index 2 on gets a sum. A column at index
    // 0 or 1 gets no footer unless it is the name column.
    for (int i = 0; i < dxDBGrid1->columnCount(); ++i) {
        grid::DataGridColumn& c = dxDBGrid1->column(i);
        if (c.fieldName.compare(side.nameColumn, Qt::CaseInsensitive) == 0) {
            c.footerKind = grid::SummaryKind::Count;
            c.footerFormat = QStringLiteral("记录数 0");
        } else if (i >= 2) {
            c.footerKind = grid::SummaryKind::Sum;
            c.footerFormat = reminderMoneyFormat;
        }
    }
    dxDBGrid1->columnsChanged();
    dxDBGrid1->setFooterVisible(true);
    dxDBGrid1->setGroupPanelVisible(true);
    dxDBGrid1->setToolTip(QStringLiteral("点击右键可弹出菜单"));
    dxDBGrid1->showSortedBy(side.codeColumn, Qt::AscendingOrder);
    column->addWidget(dxDBGrid1, 1);

    TMVars::QueryGridCommands commands;
    commands.exportToExcel = [this] { btnSaveClick(); };
    commands.print = [this] { NPrintClick(); };
    // The grid menu routes export and print to this form's handlers. Row commands are hidden, and
    // exports stay disabled until a run returns rows.
    pmdxGrid = TMVars::AddQueryGridMenu(*dxDBGrid1, QReport, commands);
    TMVars::HideRowCommands(*pmdxGrid);
    TMVars::EnableGridExports(*pmdxGrid, *btnSave, false);

    ePartner->OnBtnClick = [this] { partnerBtnClick(); };
    // The name lookup runs on every text change, not only when editing is finished.
    connect(ePartner, &QLineEdit::textChanged, this, [this] { ui::guarded([this] { partnerChange(); }); });
    TMVars::OnEnterKey(ePartner, [this] { eDate->setFocus(); });
    TMVars::OnEnterKey(eDate, [this] { btnOK->setFocus(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnOKClick(); }); });
    connect(btnSave, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnSaveClick(); }); });
    connect(btnHis, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnHisClick(); }); });
    connect(btnExit, &QPushButton::clicked, this, [this] { close(); });
}

QString ReminderRptForm::unitId() const {
    return TDBVar::state().CurComUnit_ID;
}

void ReminderRptForm::partnerChange() {
    const QString code = ePartner->text().trimmed();
    btnHis->setVisible(!code.isEmpty());
    // A client name is looked up in "aClient" within the current unit, and an empty code simply
    // blanks it. A supplier name is looked up in "cSupplierCom" by its code alone.
    if (side_.client)
        pPartner_Name->setText(code.isEmpty()
                                   ? QString()
                                   : TMVars::QueryScalarText(" select Client_Name from aClient where "
                                                             "Client_ID=" +
                                                             db::quote(code) +
                                                             " and ComUnit_ID=" + db::quote(unitId()) + " "));
    else
        pPartner_Name->setText(
            TMVars::LookupFieldByKey("SupplierCom_ID", "SupplierCom_Name", "cSupplierCom", code));
}

void ReminderRptForm::partnerBtnClick() {
    const QString where =
        (side_.client ? "  and ComUnit_ID=" : " and ComUnit_ID=") + db::quote(unitId()) + " ";
    if (side_.client)
        TDBVar::PickClient(ePartner->text(), where);
    else
        TDBVar::PickSupplier(QString(), where);
    // An empty first result field means nothing was picked, and the edit is left as it was. For a
    // client, setting the text triggers `partnerChange`, which looks up the name. For a supplier,
    // the name comes straight from the second field.
    if (!TCodeResult.crFields[0].isEmpty()) {
        ePartner->setText(TCodeResult.crFields[0]);
        if (!side_.client)
            pPartner_Name->setText(TCodeResult.crFields[1]);
        eDate->setFocus();
    }
}

void ReminderRptForm::btnHisClick() {
    // History uses the trimmed code and the name exactly as the label shows it.
    const QString code = ePartner->text().trimmed();
    if (side_.client)
        TDBVar::ShowClientPurchaseHistory(code, pPartner_Name->text());
    else
        TDBVar::ShowSupplierSupplyHistory(code, pPartner_Name->text());
}

// The figures are summed on an attachment of the run's own and rolled back,
// so the progress moves only before and after it.
void ReminderRptForm::btnOKClick() {
    // The enabled test refuses a second run while one is under way, because the button is disabled
    // next. A false `checkPartner` has already shown its message.
    if (!btnOK->isEnabled() || !checkPartner())
        return;
    btnOK->setEnabled(false);
    TDBVar::ProgressRun progress;
    TDBVar::StepProgress(20);
    // The request carries the unit, the trimmed code, the cut-off date as "yyyy-MM-dd" and the
    // other-money switch.
    const ReminderRequest request{unitId(), ePartner->text().trimmed(), eDate->date().toString("yyyy-MM-dd"),
                                  cbUseIniAmt->isChecked()};
    const bool ran = RunReminderReport(side_, request, QReport);
    TDBVar::StepProgress(50);
    if (ran) {
        // Only fields from index 2 on are amounts, matching the footer rule; the code and name
        // keep their own format.
        for (int amount = 2; amount < QReport.fieldCount(); ++amount)
            QReport.setDisplayFormat(amount, reminderMoneyFormat);
        dxDBGrid1->refresh();
        TMVars::EnableGridExports(*pmdxGrid, *btnSave, QReport.recordCount() > 0);
    }
    // The button and progress are reset whether or not the run succeeded, before any message is
    // shown.
    btnOK->setEnabled(true);
    TDBVar::HideProgress();
    // The empty-result message appears only after a successful run that returned no rows.
    if (ran && QReport.recordCount() == 0)
        TMVars::ShowInfo(ReminderEmptyText(side_, request.date));
}

void ReminderRptForm::btnSaveClick() {
    const QString caption = TMVars::state().CurrentFunctionCaption;
    // An empty file name, as when the dialog is cancelled, exports nothing.
    const QString file = TMVars::AskExportFileName(caption);
    if (!file.isEmpty())
        TMVars::ExportGridToExcel(TableOfDataGrid(*dxDBGrid1), file, caption, QString(), QString(),
                                  QStringLiteral("    表格结束"));
}

void ReminderRptForm::NPrintClick() {
    GridPrintout printout;
    printout.title = TMVars::state().CurrentFunctionCaption;
    printout.table = TableOfDataGrid(*dxDBGrid1);
    printout.tailText = QStringLiteral("   表格结束");
    // The printout takes the current function caption as its title and the grid's table as its
    // body.
    TMVars::PrintGridThroughWorkbook(printout);
}

} // namespace finance

TSupplierGetRpt_F::TSupplierGetRpt_F(const QString& instanceName)
    : finance::ReminderRptForm(finance::CollectionSide(), instanceName) {}

TSupplierRpt_F::TSupplierRpt_F(const QString& instanceName)
    : finance::ReminderRptForm(finance::PaymentSide(), instanceName) {
    // Supplier codes are forced to upper case as they are typed.
    ePartner->CharCase = ecUpperCase;
}

// An empty code passes the check. Any count text other than "0" also passes, so only a code
// missing from the unit's supplier file is refused.
bool TSupplierRpt_F::CheckSupplier() {
    const QString code = ePartner->text().trimmed();
    if (code.isEmpty())
        return true;
    if (TMVars::QueryScalarText("select count(*) from cSupplierCom where SupplierCom_ID=" + db::quote(code) +
                                " and ComUnit_ID=" + db::quote(unitId()) + " ") != QLatin1String("0"))
        return true;
    // Focus returns to the code edit before the error is shown, so the user can correct it at
    // once.
    ePartner->setFocus();
    TMVars::ShowError(QStringLiteral("供应商") + QStringLiteral("输入错误！"));
    return false;
}
