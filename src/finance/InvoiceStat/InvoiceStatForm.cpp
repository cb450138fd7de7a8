/*
 * Builds the invoice statistics window over rInvoiceNum for either sales or purchase lines. The
 * constructor places two date ranges in a group box, designs the totals grid and trims the field
 * picker. RunStatistics passes the unit, the composed condition fragments and the checked range to
 * RunInvoiceStat, which fills QSearch. A radio button chooses each range, and editing a date
 * checks its own row's button. The sales subclass shows or hides the salesman field by ViewSeller.
 * The purchase subclass replaces the code button's handler so that names are picked from
 * suppliers.
 */
#include "finance/InvoiceStat/InvoiceStatForm.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/grids/GridFormats.h"
#include "core/grids/QueryGridMenu.h"
#include "core/ports/Progress.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/services/ConditionValues.h"
#include "finance/MoneyQuery/MoneyQueryGrid.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/Layout.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace finance {

namespace {

const QString statBaseSql = QStringLiteral("select * from rInvoiceNum where 1=1");
// These four quantities are totalled in the grid's summary.
const QStringList statQuantities = {"PerOut_Num", "InVoice_Num", "InVoice_UnNum", "InVoice_BackNum"};

QString sellerWord() {
    return TSysPara.SellerTitle.isEmpty() ? QStringLiteral("业务员") : TSysPara.SellerTitle;
}

// Tag 1 picks the value from a list.
QList<QueryField> statFields(InvoiceStatKind kind) {
    // The purchase kind reuses the sales column names with other captions. Co_Seller and
    // Client_Property get an empty caption there, and false as their fourth value.
    const bool sales = kind == InvoiceStatKind::Sales;
    const QString goods = TSysPara.GoodsWord;
    return {
        {"Co_Seller", sales ? sellerWord() : QString(), 0, sales},
        {"Client_ID", sales ? QStringLiteral("客户编号") : QStringLiteral("供应商编号")},
        {"Client_Name", sales ? QStringLiteral("客户名称") : QStringLiteral("供应商名称"), 1},
        {"Client_Property", sales ? QStringLiteral("客户属性") : QString(), 0, sales},
        {"Material_ID", goods + QStringLiteral("号")},
        {"Material_Name", goods + QStringLiteral("名称"), 1},
        {"Material_Pattern", QStringLiteral("规格型号")},
        {"PerOut_Num", sales ? QStringLiteral("出库数量") : QStringLiteral("入库数量")},
        {"InVoice_Num", QStringLiteral("开票数量")},
        {"InVoice_UnNum", QStringLiteral("未开票数量")},
        {"InVoice_BackNum", QStringLiteral("退票数量")},
    };
}

QueryWindowOptions statOptions() {
    QueryWindowOptions options;
    options.statistics = true;
    options.addConditionButton = true;
    return options;
}

QDateEdit* dateEdit(const char* name, QWidget* parent) {
    auto* edit = new QDateEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    edit->setCalendarPopup(true);
    return edit;
}

} // namespace

InvoiceStatForm::InvoiceStatForm(InvoiceStatKind kind, const QString& instanceName)
    : QueryWindow(instanceName, statBaseSql, statFields(kind), statOptions()), kind_(kind) {
    buildDates();
    designGrid();
    SetFieldLabels();
    TMVars::HideRowCommands(*pmdxGrid);
    // Called once here so that the export and print items start disabled while QSearch holds no
    // rows.
    UpdateCommands();
}

void InvoiceStatForm::buildDates() {
    const bool sales = kind_ == InvoiceStatKind::Sales;
    // The condition text ends at x 478, so the date group fits beside it from x 484.
    eSql->setGeometry(8, 66, 470, 52);
    gbDates = new QGroupBox(Panel1);
    gbDates->setObjectName(QStringLiteral("gbDates"));
    gbDates->setGeometry(484, 60, 358, 60);
    rbDate = new QRadioButton(sales ? QStringLiteral("出库日期 从") : QStringLiteral("入库日期 从"), gbDates);
    rbDate->setObjectName(QStringLiteral("rbDate"));
    rbInvoiceDate = new QRadioButton(QStringLiteral("开票日期 从"), gbDates);
    rbInvoiceDate->setObjectName(QStringLiteral("rbInvoiceDate"));
    eInvoiceDate1 = dateEdit("eInvoiceDate1", gbDates);
    eInvoiceDate2 = dateEdit("eInvoiceDate2", gbDates);
    // The frame's range edits serve as the line-date pair.
    eBeginDate->setParent(gbDates);
    eEndDate->setParent(gbDates);
    const struct {
        QRadioButton* radio;
        QDateEdit* from;
        QDateEdit* to;
        int y;
    } rows[] = {{rbDate, eBeginDate, eEndDate, 6}, {rbInvoiceDate, eInvoiceDate1, eInvoiceDate2, 32}};
    for (const auto& row : rows) {
        row.radio->setGeometry(4, row.y, 100, 22);
        row.from->setGeometry(106, row.y, 110, 22);
        auto* to = new QLabel(QStringLiteral("到"), gbDates);
        to->setGeometry(222, row.y + 3, 16, 16);
        row.to->setGeometry(240, row.y, 110, 22);
        // A reparented widget stays hidden until it is shown, so every part of a row is shown
        // explicitly.
        for (QWidget* part : {static_cast<QWidget*>(row.radio), static_cast<QWidget*>(row.from),
                              static_cast<QWidget*>(row.to)})
            part->show();
    }
    // The invoice range starts as a copy of the line range, and it is the range checked at first.
    eInvoiceDate1->setDate(eBeginDate->date());
    eInvoiceDate2->setDate(eEndDate->date());
    rbInvoiceDate->setChecked(true);
    // A changed date means its range is wanted.
    for (QDateEdit* edit : {eBeginDate, eEndDate})
        connect(edit, &QDateEdit::dateChanged, rbDate, [this] { rbDate->setChecked(true); });
    for (QDateEdit* edit : {eInvoiceDate1, eInvoiceDate2})
        connect(edit, &QDateEdit::dateChanged, rbInvoiceDate, [this] { rbInvoiceDate->setChecked(true); });

    ui::place(Panel1, {{"lStating", ui::make<QLabel>(lStating), QStringLiteral("正在统计..."), {700, 10}}});
    lStating->hide();
}

void InvoiceStatForm::designGrid() {
    const bool sales = kind_ == InvoiceStatKind::Sales;
    DesignMoneyGrid(*dxDBGrid1, statFields(kind_),
                    {QStringLiteral("Client_ID"), QStringLiteral("记录数 0"), QStringLiteral("Material_ID"),
                     QStringLiteral("记录数 0"), statQuantities,
                     sales ? QStringLiteral("Co_Seller") : QStringLiteral("Client_ID")});
    TMVars::SetGridSummaryFormats(*dxDBGrid1);
}

void InvoiceStatForm::SetFieldLabels() {
    QStringList offered = {"Client_Name", "Material_Name", "Material_Pattern"};
    // The salesman field is offered only on the sales kind, and only when ViewSeller is "Y".
    if (kind_ == InvoiceStatKind::Sales && TSysPara.ViewSeller == QLatin1String("Y"))
        offered.prepend(QStringLiteral("Co_Seller"));
    for (const QueryField& field : statFields(kind_)) {
        if (offered.contains(field.name))
            continue;
        const int item = eField->findText(field.label);
        // The test item > 0 keeps the picker's first entry even when its label is not offered. A
        // label that is not found returns -1 and removes nothing.
        if (item > 0)
            eField->removeItem(item);
    }
}

InvoiceStatRequest InvoiceStatForm::Request() const {
    // The line range applies only while rbDate is checked; otherwise the invoice range goes to the
    // request.
    const bool byLine = rbDate->isChecked();
    return {TDBVar::state().CurComUnit_ID, WhereList.fragments(), byLine,
            (byLine ? eBeginDate : eInvoiceDate1)->date(), (byLine ? eEndDate : eInvoiceDate2)->date()};
}

// The figures are summed on an attachment of the run's own and rolled back,
// so the progress moves only before and after it.
void InvoiceStatForm::RunStatistics() {
    // The append button is disabled and the label shown for the run. Both are restored only after
    // the progress scope has closed.
    bAppend->setEnabled(false);
    lStating->setText(QStringLiteral("正在统计..."));
    lStating->show();
    {
        // The inner block bounds ProgressRun's lifetime, so the progress ends before the button is
        // enabled again.
        TDBVar::ProgressRun progress;
        TDBVar::StepProgress(20);
        // The display labels are reapplied only when the run succeeds. UpdateCommands runs either
        // way, so the export and print items follow whatever QSearch holds.
        if (RunInvoiceStat(kind_, Request(), QSearch)) {
            for (const QueryField& field : statFields(kind_))
                QSearch.setDisplayLabel(field.name, field.label);
            dxDBGrid1->refresh();
        }
        UpdateCommands();
        TDBVar::StepProgress(70);
    }
    bAppend->setEnabled(true);
    lStating->hide();
}

void InvoiceStatForm::UpdateCommands() {
    TMVars::SetQueryFieldFormats(QSearch, *dxDBGrid1);
    const bool rows = QSearch.isOpen() && QSearch.recordCount() > 0;
    // An item not found in the grid's menu is skipped.
    for (const char* name : {"N_EXCEL", "NPrint"})
        if (auto* item = pmdxGrid->findChild<QAction*>(QLatin1String(name)))
            item->setEnabled(rows);
}

} // namespace finance

TSaleInvoiceStat_F::TSaleInvoiceStat_F(const QString& instanceName)
    : finance::InvoiceStatForm(finance::InvoiceStatKind::Sales, instanceName) {}

void TSaleInvoiceStat_F::SetColumnVisibility() {
    const bool shown = TSysPara.ViewSeller == QLatin1String("Y");
    SetFieldVisibility(QStringLiteral("Co_Seller"), shown);
}

TBuyInvoiceStat_F::TBuyInvoiceStat_F(const QString& instanceName)
    : finance::InvoiceStatForm(finance::InvoiceStatKind::Purchase, instanceName) {
    // The frame's code button is rebound to the supplier picker for this kind.
    eCode->OnBtnClick = [this] { supplierBtnClick(); };
}

// The supplier's name is listed from the unit's suppliers, not its clients.
void TBuyInvoiceStat_F::supplierBtnClick() {
    // Both result fields are cleared first, so an empty first field afterwards means nothing was
    // picked and the edits stay unchanged.
    TCodeResult.crFields[0].clear();
    TCodeResult.crFields[1].clear();
    // Client_Name is picked as SupplierCom_Name; any other condition field is picked by its own
    // name, starting from the code text.
    TDBVar::PickValueForField(
        CondFieldName == QLatin1String("Client_Name") ? QStringLiteral("SupplierCom_Name") : CondFieldName,
        eCode->text());
    if (TCodeResult.crFields[0].isEmpty())
        return;
    eCode->setText(TCodeResult.crFields[0]);
    pCode_Name->setText(TCodeResult.crFields[1]);
    bAppend->setFocus();
}
