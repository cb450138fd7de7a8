/*
 * Shows clients' points records in a QueryWindow that also has a car-number box. The constructor
 * orders the grid columns and hides the car columns unless the product kind is '4' and the points
 * columns when PF6 is "Y". It then sets the grid footer and the per-group summaries and adds a
 * points-clearing entry to the grid menu. The add-condition button is rewired to take in the car
 * number and always run the search. The two list-box removal entries run it again as well.
 * OpenForClient bypasses the conditions and loads one client's rows directly, and FormShow applies
 * stored layouts and the operator's discount visibility.
 */
#include "partners/QryScore/QryScore.h"

#include "core/controls/FormControls.h"
#include "core/controls/SMEdit.h"
#include "core/grids/GridColumns.h"
#include "core/grids/GridFormats.h"
#include "core/records/DBVarState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/services/ClientServices.h"
#include "core/sql/SqlExec.h"
#include "partners/PartnerLists/PartnerLists.h"
#include "partners/QryScore/QryScoreSql.h"
#include "platform/grid/DataGrid.h"
#include "platform/text/Trim.h"
#include "platform/ui/HandlerGuard.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace {

// These columns are used three ways: hidden when membership is off, summed in the footer, and
// summed in each group.
const char* const pointsColumns[] = {"Balance_Integral",   "Integral_Consume", "Other_AddCent",
                                     "Halve_Enjoyment",    "Enlist_AddCent",   "Product_AddCent",
                                     "Individual_Integral"};

// The discount caption comes from TSysPara.DiscountWord each time the list is built.
QList<QueryField> pointsFields() {
    return {
        {"ClientType_Name", "客户类别", 1},
        {"Client_Name", "客户", 1},
        {"Leaguer_Card", "会员卡号"},
        {"Balance_Integral", "本次结余积分"},
        {"Integral_Consume", "当次积分消费"},
        {"Other_AddCent", "其它"},
        {"Halve_Enjoyment", "分享快乐分"},
        {"Enlist_AddCent", "积极参与加分"},
        {"Product_AddCent", "特别加分"},
        {"Individual_Integral", "购物积分"},
        {"Out_Agio", TSysPara.DiscountWord},
        {"Car_No", "车牌号"},
        {"Car_Type", "车型"},
        {"Car_KM", "维修里程"},
        {"OutBase_No", "出库单号"},
        {"PerOut_Num", "销售数量"},
        {"PerOut_Date", "销售日期"},
        {"Out_Name", "经手人"},
        {"Post_Addr", "通讯地址"},
        {"IDcard", "身份证号"},
        {"Sex", "性别"},
        {"Tel", "电话"},
        {"Client_ID2", "客户编号"},
        {"Order_ID", "序号", 0, false},
        {"ComUnit_ID", "ComUnit_ID", 0, false},
        {"Co_Seller", "Co_Seller", 0, false},
    };
}

QueryWindowOptions pointsOptions() {
    QueryWindowOptions options;
    options.carNumberBox = true;
    return options;
}

} // namespace

TQryScore_F::TQryScore_F(const QString& instanceName)
    : QueryWindow(instanceName, partners::PointsQueryBaseSql(), pointsFields(), pointsOptions()) {
    setWindowTitle(QStringLiteral("客户积分查询"));
    const QList<QueryField> fields = pointsFields();
    partners::OrderListColumns(*dxDBGrid1, fields);
    lCar_No = new QLabel(QStringLiteral("车牌号"), Panel1);
    lCar_No->setObjectName(QStringLiteral("lCar_No"));
    // The label is placed 44 pixels left of the car box and 4 pixels lower, sized 42 by 16.
    lCar_No->setGeometry(eCar_No->x() - 44, eCar_No->y() + 4, 42, 16);
    eCar_No->setPlaceholderText(QString());
    eCar_No->CharCase = ecUpperCase;

    const bool cars = TSysPara.ProductKind == QLatin1Char('4');
    for (const char* car : {"Car_Type", "Car_No", "Car_KM"})
        SetFieldVisibility(QLatin1String(car), cars);
    if (TSysPara.PF6 == QLatin1String("Y")) {
        SetFieldVisibility(QStringLiteral("Leaguer_Card"), false);
        for (const char* points : pointsColumns)
            SetFieldVisibility(QLatin1String(points), false);
    }
    // The car box is shown on the same rule as the car columns.
    const bool carBox = cars;
    lCar_No->setVisible(carBox);
    eCar_No->setVisible(carBox);

    // The footer counts the clients and sums the points; a group counts its
    // cards and sums the same.
    const auto footer = [this](const char* field, grid::SummaryKind kind, const QString& format = {}) {
        const int at = dxDBGrid1->columnOfField(QLatin1String(field));
        if (at < 0)
            return;
        dxDBGrid1->column(at).footerKind = kind;
        dxDBGrid1->column(at).footerFormat = format;
    };
    footer("Client_Name", grid::SummaryKind::Count, QStringLiteral("记录数 0"));
    // Each group counts its cards with the same "记录数 0" format the footer uses for clients.
    QList<grid::GroupSummaryItem> groups = {{"Leaguer_Card", grid::SummaryKind::Count, "记录数 0"}};
    for (const char* sum : pointsColumns) {
        footer(sum, grid::SummaryKind::Sum);
        groups << grid::GroupSummaryItem{QLatin1String(sum), grid::SummaryKind::Sum, {}};
    }
    footer("PerOut_Num", grid::SummaryKind::Sum);
    footer("Out_Agio", grid::SummaryKind::Average);
    groups << grid::GroupSummaryItem{"PerOut_Num", grid::SummaryKind::Sum, {}};
    dxDBGrid1->setGroupSummary(groups);
    dxDBGrid1->setFooterVisible(true);
    TMVars::SetGridSummaryFormats(*dxDBGrid1);
    const int discount = dxDBGrid1->columnOfField(QStringLiteral("Out_Agio"));
    // This is set after SetGridSummaryFormats, so the discount footer always shows an average with
    // two decimals whatever that call set.
    if (discount >= 0)
        dxDBGrid1->column(discount).footerFormat = QStringLiteral("均值 0.00");
    const int key = dxDBGrid1->columnOfField(QStringLiteral("Order_ID"));
    // Rows sort by Order_ID, a column FormShow hides.
    if (key >= 0)
        dxDBGrid1->sortBy(dxDBGrid1->column(key).name, Qt::AscendingOrder);

    N1 = new QAction(QStringLiteral("积分清零"), pmdxGrid);
    N1->setObjectName(QStringLiteral("N1"));
    const QList<QAction*> items = pmdxGrid->actions();
    // N1 goes before the menu's first entry, or is appended when the menu is empty, because
    // insertAction with nullptr appends.
    pmdxGrid->insertAction(items.isEmpty() ? nullptr : items.first(), N1);
    connect(N1, &QAction::triggered, this, [this] { ui::guarded([this] { N1Click(); }); });

    // The query button adds the car number too; taking out conditions runs
    // the search again.
    disconnect(bAppend, &QPushButton::clicked, nullptr, nullptr);
    connect(bAppend, &QPushButton::clicked, this, [this] { ui::guarded([this] { bAppendClick(); }); });
    for (const char* item : {"NDOne", "NCAll"}) {
        // Entries not found by name are skipped, so a missing one is simply left unconnected.
        if (auto* action = pmListBox->findChild<QAction*>(QLatin1String(item)))
            connect(action, &QAction::triggered, this, [this] { ui::guarded([this] { RunQuery(); }); });
    }
}

// The rows come from one client's points statement for the current unit, regardless of the
// conditions in the list.
void TQryScore_F::OpenForClient(const QString& clientId) {
    TMVars::OpenQuery(QSearch, partners::BuildClientPointsSql(clientId, TDBVar::state().CurComUnit_ID));
    dxDBGrid1->refresh();
}

void TQryScore_F::FormShow() {
    LoadGridLayouts({1});
    // The discount column follows the operator's P5 setting, and the sort key stays hidden.
    TMVars::SetColumnShown(*dxDBGrid1, dxDBGrid1->objectName() + QStringLiteral("Out_Agio"), TsOperator.P5);
    TMVars::SetColumnShown(*dxDBGrid1, dxDBGrid1->objectName() + QStringLiteral("Order_ID"), false);
    TMVars::InitFormControls(this);
}

void TQryScore_F::bAppendClick() {
    AddCondition();
    const QString car = text::trim(eCar_No->text());
    // The car number is added only while the box is visible, not blank, and accepted by WhereList.
    // Only then is the condition list rebuilt and Back enabled.
    if (!eCar_No->isHidden() && !car.isEmpty() && WhereList.addCarNumber(car)) {
        eSql->clear();
        eSql->addItems(WhereList.texts());
        bBack->setEnabled(true);
    }
    // The search runs after every click, even when nothing was added.
    RunQuery();
}

void TQryScore_F::N1Click() {
    if (!QSearch.isOpen() || QSearch.recordCount() == 0)
        return;
    // With no focused record, the first row is used, so a click on an unfocused grid clears the
    // points of row 0's client.
    int record = dxDBGrid1->focusedRecord();
    if (record < 0)
        record = 0;
    // Points are cleared by the trimmed Client_ID2. The list is not run again afterwards.
    TDBVar::ClearClientPoints(
        text::trim(QSearch.textAt(record, QSearch.fieldIndex(QStringLiteral("Client_ID2")))));
}
