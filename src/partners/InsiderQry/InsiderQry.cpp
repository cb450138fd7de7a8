/*
 * A member management window built on QueryWindow over the member view. It adds a bar of command
 * buttons under the frame's first widget and two member entries at the top of the grid menu. Each
 * command reads the focused row through currentText and runs a client routine or a modal dialog.
 * After a change it calls requery, which reruns the search and refocuses the row by a key field.
 * UpdateCommands enables the row commands only while there are rows, and the event filter keeps
 * the block button's caption in line with the focused card's state.
 */
#include "partners/InsiderQry/InsiderQry.h"

#include "codes/ClientDelete/ClientDelete.h"
#include "codes/Guards/Guards.h"
#include "codes/Histories/Histories.h"
#include "codes/Openers/Openers.h"
#include "core/controls/FormControls.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/services/LaterServices.h"
#include "core/sql/SqlExec.h"
#include "partners/CardChange/CardChange.h"
#include "partners/CardInAmt/CardInAmt.h"
#include "partners/CardInAmtQry/CardInAmtQry.h"
#include "partners/InsiderQry/InsiderQrySql.h"
#include "partners/PartnerLists/PartnerLists.h"
#include "partners/QryClient/QryClientSql.h"
#include "platform/db/SqlText.h"
#include "platform/grid/DataGrid.h"
#include "platform/text/Trim.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/WaitCursor.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Only an exact "Y" counts as on. Empty, lowercase or any other text is off.
bool memberSwitchOn(const QString& value) {
    return value == QLatin1String("Y");
}

} // namespace

TInsiderQry_F::TInsiderQry_F(const QString& instanceName)
    : QueryWindow(instanceName, partners::MemberListBaseSql(), partners::MemberListFields()) {
    // The frame's layout is used as a vertical box, and the bar goes in at index 1, straight after
    // its first item.
    auto* column = static_cast<QVBoxLayout*>(layout());
    pCommands = new QWidget(this);
    pCommands->setObjectName(QStringLiteral("pCommands"));
    // The layout is created on pCommands so that AddListCommand can reach it through
    // bar->layout().
    new QHBoxLayout(pCommands);
    btnAdd = partners::AddListCommand(pCommands, "btnAdd", "建卡&A");
    btnEdit = partners::AddListCommand(pCommands, "btnEdit", "修改&E");
    btnDel = partners::AddListCommand(pCommands, "btnDel", "删除&D");
    btnInCash = partners::AddListCommand(pCommands, "btnInCash", "充值&I");
    btnChange = partners::AddListCommand(pCommands, "btnChange", "换卡&C");
    btnStop = partners::AddListCommand(pCommands, "btnStop", "禁用&S");
    btnCardInAmtQry = partners::AddListCommand(pCommands, "btnCardInAmtQry", "充值查询&Q");
    btnScoreQry = partners::AddListCommand(pCommands, "btnScoreQry", "积分查询&R");
    btnBuyHis = partners::AddListCommand(pCommands, "btnBuyHis", "客户历史&H");
    static_cast<QHBoxLayout*>(pCommands->layout())->addStretch();
    column->insertWidget(1, pCommands);

    // The member items stand above the frame's.
    QAction* first = pmdxGrid->actions().value(0);
    const auto item = [this, first](const char* name, const char* caption) {
        auto* action = new QAction(QString::fromUtf8(caption), pmdxGrid);
        action->setObjectName(QLatin1String(name));
        pmdxGrid->insertAction(first, action);
        return action;
    };
    NScoreQry = item("NScoreQry", "会员积分查询");
    NBuyHis = item("NBuyHis", "客户历史");
    // The separator parts the member items from the frame's items, and it is hidden along with the
    // points query.
    NScoreSep = pmdxGrid->insertSeparator(first);
    NScoreSep->setObjectName(QStringLiteral("NScoreSep"));

    // Connects a button so that its click runs the given member handler inside ui::guarded.
    const auto on = [this](QPushButton* button, void (TInsiderQry_F::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    on(btnAdd, &TInsiderQry_F::btnAddClick);
    on(btnEdit, &TInsiderQry_F::btnEditClick);
    on(btnDel, &TInsiderQry_F::btnDelClick);
    on(btnInCash, &TInsiderQry_F::btnInCashClick);
    on(btnChange, &TInsiderQry_F::btnChangeClick);
    on(btnStop, &TInsiderQry_F::btnStopClick);
    on(btnCardInAmtQry, &TInsiderQry_F::btnCardInAmtQryClick);
    on(btnScoreQry, &TInsiderQry_F::btnScoreQryClick);
    on(btnBuyHis, &TInsiderQry_F::btnBuyHisClick);
    connect(NScoreQry, &QAction::triggered, this, [this] { ui::guarded([this] { btnScoreQryClick(); }); });
    connect(NBuyHis, &QAction::triggered, this, [this] { ui::guarded([this] { btnBuyHisClick(); }); });
    // A double click on a row opens the points query.
    dxDBGrid1->OnDblClick = [this] { ui::guarded([this] { btnScoreQryClick(); }); };
    // Mouse releases arrive on the viewport and key releases on the grid, so both are filtered.
    dxDBGrid1->installEventFilter(this);
    dxDBGrid1->viewport()->installEventFilter(this);

    // The view's columns the list does not show.
    const QList<QueryField>& fields = partners::MemberListFields();
    // Each dataset field not in MemberListFields (compared case-insensitively) is hidden, so any
    // column the view has beyond the list stays hidden.
    for (int i = 0; i < QSearch.fieldCount(); ++i) {
        const QString name = QSearch.field(i).name;
        const bool listed = std::any_of(fields.begin(), fields.end(), [&name](const QueryField& field) {
            return field.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (!listed)
            SetFieldVisibility(name, false);
    }
    // The listed columns are then moved into list order.
    partners::OrderListColumns(*dxDBGrid1, fields);
    const struct {
        const char* field;
        QColor colour;
    } coloured[] = {
        {"EnrollmentEnd_Date", QColor(226, 245, 227)},
        {"BirthDay", QColor(218, 216, 235)},
        {"Car_No", QColor(192, 220, 192)},
    };
    // Each listed field's column gets its colour, and a field absent from the grid is skipped.
    for (const auto& c : coloured) {
        const int at = dxDBGrid1->columnOfField(QLatin1String(c.field));
        if (at >= 0)
            dxDBGrid1->column(at).color = c.colour;
    }
    partners::SetClientListFooters(*dxDBGrid1);
    // Each group shows the same count and sums as the footers.
    dxDBGrid1->setGroupSummary({{"Client_Name", grid::SummaryKind::Count, QStringLiteral("记录数：0")},
                                {"CardAdd_Amt", grid::SummaryKind::Sum, QString()},
                                {"CardRemain_Amt", grid::SummaryKind::Sum, QString()}});
    dxDBGrid1->setGroupPanelVisible(true);
    dxDBGrid1->setFooterVisible(true);
    dxDBGrid1->columnsChanged();
    // The sort column is named by the grid's object name followed by Client_ID.
    dxDBGrid1->sortBy(dxDBGrid1->objectName() + QStringLiteral("Client_ID"), Qt::AscendingOrder);
    partners::ColourFieldList(*eField, partners::ClientFieldColour);
    // Visibility and command state are set once here, so without rows the row commands start
    // disabled.
    SetColumnVisibility();
    UpdateCommands();
}

void TInsiderQry_F::SetColumnVisibility() {
    // Example: PF6 "Y" hides the five member columns, the points button, its menu item and the
    // separator; any other value shows them all.
    const bool members = !memberSwitchOn(TSysPara.PF6);
    for (const char* field :
         {"Enrollment_Name", "EnrollmentBeg_Date", "EnrollmentEnd_Date", "Leaguer_Card", "CardType_Name"})
        SetFieldVisibility(QLatin1String(field), members);
    btnScoreQry->setVisible(members);
    NScoreQry->setVisible(members);
    NScoreSep->setVisible(members);
    // The receiver and destination columns show only when ViewTraffic is "Y".
    const bool traffic = memberSwitchOn(TSysPara.ViewTraffic);
    for (const char* field : {"Aim_Addr", "Receive_Man"})
        SetFieldVisibility(QLatin1String(field), traffic);
}

QString TInsiderQry_F::RightsLimits() const {
    return partners::ClientListRightsLimits();
}

// Company units are no members; 显示所有记录 lists them too.
QString TInsiderQry_F::FormFilters() const {
    return partners::ClientListUnitExclusion();
}

// Built from the base statement, the current unit, every where-list fragment joined with no
// separator, and the rights limits; FormFilters is not added.
QString TInsiderQry_F::ShowAllSql() const {
    return BaseSql + " and ComUnit_ID=" + db::quote(TDBVar::state().CurComUnit_ID) + " " +
           WhereList.fragments().join(QString()) + RightsLimits();
}

bool TInsiderQry_F::hasRows() const {
    return QSearch.isOpen() && QSearch.recordCount() > 0;
}

// The trimmed Card_Status must be exactly "Y". Any other value, empty included, shows the warning
// and refuses.
bool TInsiderQry_F::usableCardRow() const {
    if (!hasRows())
        return false;
    if (currentText(QStringLiteral("Card_Status")) != QLatin1String("Y")) {
        TMVars::ShowWarning(QStringLiteral("此卡已禁用！"));
        return false;
    }
    return true;
}

void TInsiderQry_F::UpdateCommands() {
    const bool rows = hasRows();
    // Add and the top-up history are left out, so they stay usable on an empty list.
    for (QPushButton* button : {btnScoreQry, btnBuyHis, btnDel, btnEdit, btnInCash, btnChange, btnStop})
        button->setEnabled(rows);
    for (QAction* action : {NScoreQry, NBuyHis})
        action->setEnabled(rows);
}

QString TInsiderQry_F::currentText(const QString& field) const {
    return partners::FocusedListText(*this, field);
}

void TInsiderQry_F::locate(const QString& field, const QString& value) {
    partners::LocateListRow(*this, field, value);
}

// If no row holds the value after the search, locate leaves the focus where the grid put it.
void TInsiderQry_F::requery(const QString& field, const QString& value) {
    RunQuery();
    locate(field, value);
}

// The mouse is let go, or a key released, once the grid has moved its focus.
bool TInsiderQry_F::eventFilter(QObject* watched, QEvent* event) {
    // The event is passed on to QueryWindow's filter in every case, after the caption update when
    // one applies.
    if ((watched == dxDBGrid1->viewport() && event->type() == QEvent::MouseButtonRelease) ||
        (watched == dxDBGrid1 && event->type() == QEvent::KeyRelease))
        ui::guarded([this] { UpdateStopButton(); });
    return QueryWindow::eventFilter(watched, event);
}

// Without rows the caption keeps its last text.
void TInsiderQry_F::UpdateStopButton() {
    if (!hasRows())
        return;
    ui::showWaitCursor();
    // Any state other than "Y" shows the free caption "启用&Y". btnStopClick chooses its action by
    // comparing this caption.
    btnStop->setText(currentText(QStringLiteral("Card_Status")) != QLatin1String("Y")
                         ? QStringLiteral("启用&Y")
                         : QStringLiteral("禁用&S"));
    ui::restoreCursor();
}

void TInsiderQry_F::btnAddClick() {
    // 'A' opens the client editor for a new record, with no condition.
    TDBVar::EditClientRecord(QLatin1Char('A'), QString(), QString());
}

void TInsiderQry_F::btnEditClick() {
    // The id is read before the row check, and it is empty when there are no rows.
    const QString id = currentText(QStringLiteral("Client_ID"));
    if (!hasRows() || !TDBVar::CanEditClient(id, QString()))
        return;
    // SavedFlag is cleared first, so only a save made in this edit triggers the requery.
    TDBVar::state().SavedFlag = false;
    // The condition pins the edit to this client in the current unit.
    TDBVar::EditClientRecord(QLatin1Char('E'),
                             " and Client_ID=" + db::quote(id) +
                                 " and ComUnit_ID=" + db::quote(TDBVar::state().CurComUnit_ID) + " ",
                             QStringLiteral("03"));
    if (TDBVar::state().SavedFlag)
        requery(QStringLiteral("Client_ID"), id);
    FormActivate();
}

void TInsiderQry_F::btnDelClick() {
    if (!hasRows())
        return;
    // The unit is read once and used by every check and by the delete itself.
    const QString id = currentText(QStringLiteral("Client_ID"));
    const QString unit = TDBVar::state().CurComUnit_ID;
    // The balance is read again: the list may be older than the last top-up.
    if (!TDBVar::CanDeleteClientCard(id, unit))
        return;
    // A client in use in this unit, or one the operator may not edit, stops the delete.
    if (TDBVar::IsClientInUse(id, " and ComUnit_ID=" + db::quote(unit) + " ") ||
        !TDBVar::CanEditClient(id, QString()))
        return;
    // Any answer other than 6 cancels.
    if (TMVars::AskYesNo(QStringLiteral("确实要删除这条记录吗？")) != 6)
        return;
    // The next row's Client_ID is read before the delete, so the requery lands on the row that
    // followed. When the deleted row was the last one, the fallback is empty and locate looks for
    // an empty Client_ID.
    const QString next = partners::NextListText(*this, QStringLiteral("Client_ID"), QString());
    if (!TDBVar::DeleteClient(id, unit))
        return;
    requery(QStringLiteral("Client_ID"), next);
}

void TInsiderQry_F::btnInCashClick() {
    if (!usableCardRow())
        return;
    // The card number is kept from before the dialog, and the list is located again by it.
    const QString card = currentText(QStringLiteral("Leaguer_Card"));
    TCardInAmt_F dialog;
    dialog.setWindowTitle(QStringLiteral("充值"));
    dialog.eLeaguer_Card->setText(card);
    dialog.eClient_Name->setText(currentText(QStringLiteral("Client_Name")));
    dialog.showModal();
    if (!dialog.RefreshFlag)
        return;
    requery(QStringLiteral("Leaguer_Card"), card);
    // SavedFlag is raised only after a top-up the dialog reported through RefreshFlag.
    TDBVar::state().SavedFlag = true;
}

void TInsiderQry_F::btnChangeClick() {
    if (!usableCardRow())
        return;
    // This row is found again by Client_ID, not by the card number put into the dialog.
    const QString id = currentText(QStringLiteral("Client_ID"));
    TCardChange_F dialog;
    dialog.setWindowTitle(QStringLiteral("换卡"));
    dialog.eLeaguer_Card->setText(currentText(QStringLiteral("Leaguer_Card")));
    dialog.eClient_Name->setText(currentText(QStringLiteral("Client_Name")));
    dialog.showModal();
    if (!dialog.RefreshFlag)
        return;
    requery(QStringLiteral("Client_ID"), id);
    TDBVar::state().SavedFlag = true;
}

void TInsiderQry_F::btnStopClick() {
    if (!hasRows())
        return;
    // Example: the caption "禁用&S" writes "N" to block the card; the caption "启用&Y" writes "Y" to
    // free it.
    const bool blocking = btnStop->text() == QStringLiteral("禁用&S");
    const QString word = blocking ? QStringLiteral("禁用") : QStringLiteral("启用");
    if (TMVars::AskWarningYesNo("确实要 [" + word + "] 当前的会员卡吗？" + currentText("Leaguer_Card") + " " +
                                currentText("Client_Name")) != 6)
        return;
    // The client of the row, not every holder of its card number: a row
    // without a card would otherwise change every client without one.
    const QString id = currentText(QStringLiteral("Client_ID"));
    // A failed update ends here, with no message and no requery.
    if (!TMVars::ExecSQL(partners::BuildCardStateSql(id, TDBVar::state().CurComUnit_ID,
                                                     blocking ? QStringLiteral("N") : QStringLiteral("Y"))))
        return;
    TMVars::ShowInfo(QStringLiteral("设置成功！"));
    requery(QStringLiteral("Client_ID"), id);
    // The caption is updated after the requery, so it follows the state just written.
    UpdateStopButton();
}

void TInsiderQry_F::btnCardInAmtQryClick() {
    TCardInAmtQry_F history;
    // The dialog lives on the stack, so deleting it on close would free memory the stack still
    // owns.
    history.setAttribute(Qt::WA_DeleteOnClose, false);
    history.setWindowTitle(QStringLiteral("充值历史查询"));
    // Without rows no card is passed, and the history opens with no card filter set here.
    if (hasRows())
        history.OpenForCard(currentText(QStringLiteral("Leaguer_Card")));
    history.LoadGridLayouts({1});
    TMVars::InitFormControls(&history);
    history.showModal();
    FormActivate();
}

void TInsiderQry_F::btnScoreQryClick() {
    // The menu item must also be visible, so with PF6 "Y" the button, the menu item and the double
    // click all do nothing.
    if (NScoreQry->isVisible() && hasRows())
        TDBVar::ShowClientPointsQuery(currentText(QStringLiteral("Client_ID")));
}

void TInsiderQry_F::btnBuyHisClick() {
    if (hasRows())
        TDBVar::ShowClientPurchaseHistory(currentText(QStringLiteral("Client_ID")),
                                          currentText(QStringLiteral("Client_Name")));
}
