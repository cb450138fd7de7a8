/*
 * Builds the sales contract entry form on the shared paper entry form. The constructor adds a
 * seller row, twelve clause edits, delivery totals and transport fields to the template's head and
 * foot panels, then binds their handlers and makes sure the current unit exists as a seller.
 * Seller and transport codes come from pickers, and their names are looked up whenever the code
 * text changes. Clause texts load from per-edit history files on New and are saved back through
 * SaveEditHistories. The number preview follows PactFmtClient: the shared sequence, or one per
 * buyer once a client is known.
 */
#include "sales/aPact/aPact.h"

#include "codes/Histories/Histories.h"
#include "codes/Pickers/Pickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/EditHistory.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/ports/FunctionCaption.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/services/PrintServices.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "core/text/Money.h"
#include "core/text/PinyinInitials.h"
#include "core/workstation/TextFiles.h"
#include "documents/Numbering.h"
#include "platform/db/SqlText.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Tag.h"
#include "purchasing/PaperEntry/PaperSql.h"
#include "sales/aPact/aPactSql.h"

#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// The opening-stock supplier is never a contract's seller.
const QString openingStockSupplier = QStringLiteral("qch001");

// The column name is the database column and, with an "l" or "e" prefix, the object name of the
// label and edit; length becomes the edit's MaxLength.
struct ClauseField {
    const char* column;
    const char* caption;
    int length;
};
// In the order the printed contract numbers them.
const ClauseField clauseFields[] = {
    {"Quali_Term", "质量要求和期限", 80},   {"Deliver_Addr", "交(提)货地点", 100},
    {"Traffic_Desc", "运输及费用说明", 80}, {"Bad_Cacu", "损耗及计算方法", 80},
    {"Pack_Recy", "包装标准", 80},          {"Check_Doubt", "验收标准", 80},
    {"Bak_Serve", "备品及供应方法", 80},    {"Settle_Term", "结算方式及期限", 80},
    {"Pact_Affix", "合同附件", 80},         {"Fell_Duty", "违约责任", 80},
    {"Bother_Solve", "纠纷解决方式", 80},   {"Other_Matter", "其他约定事项", 200},
};

// The history file of an edit: its name without the leading letter.
QString historyKey(const QWidget* edit) {
    // Example: "ePact_Addr" gives "Pact_Addr", so edit names must keep their one-letter prefix for
    // the history file to match.
    return edit->objectName().mid(1);
}

bool fmtClient() {
    // Only an exact "Y" after trimming selects per-client numbering; any other value, empty
    // included, uses the shared sequence.
    return TSysPara.PactFmtClient.trimmed() == QLatin1String("Y");
}

} // namespace

TaPact_F::TaPact_F(const QString& instanceName, QWidget* parent)
    : PaperEntryForm(salesdoc::Kind::Contract, instanceName, parent), ePact_Date(eDate), ePact_No(eNo),
      ePact_State(eState), eDuty_Name(eDuty) {
    // Build must come before bind: binding connects btnSupHis, the transport edits and the clauses
    // list that building creates.
    buildContractFace();
    bindContractFace();
    TMVars::DisableEditControls(this, false, 0);
    EnsureOwnUnitSupplier();
}

// ---- the face

void TaPact_F::buildContractFace() {
    // No member card on a contract: the signing place takes its place.
    for (QWidget* w : std::initializer_list<QWidget*>{lLeaguer_Card, eLeaguer_Card})
        w->hide();
    lClient_ID2->setText("需方");
    ui::place(pHead, {
                         {"lPact_Addr", ui::make<QLabel>(lPact_Addr), "签订地点", {172, 8, 56, 17}},
                         {"ePact_Addr", ui::make<TComboSMEdit>(ePact_Addr), {}, {230, 5, 110, 22}},
                     });
    // A row for the seller and the contract's name between the client and
    // the grid's commands.
    constexpr int sellerRow = 28;
    // The head grows by 28 and the grid commands move down by the same amount, freeing the band at
    // y 59 to 81 for the seller row.
    pHead->setFixedHeight(pHead->height() + sellerRow);
    for (QWidget* w : std::initializer_list<QWidget*>{lSelID, btnLoc, btnInsert, btnDelete, btnHelp})
        w->move(w->x(), w->y() + sellerRow);
    ui::place(pHead, {
                         {"lSupplier_Com", ui::make<QLabel>(lSupplier_Com), "供方", {6, 62, 56, 17}},
                         {"eSupplier_Com", ui::make<TComboSMEdit>(eSupplier_Com), {}, {64, 59, 122, 22}},
                         {"eSupplier_Name", ui::make<TSMPanel>(eSupplier_Name), {}, {188, 59, 352, 22}},
                         {"mSupplier_Com", ui::make<TComboSMEdit>(mSupplier_Com), {}, {188, 59, 352, 22}},
                         {"lPact_Name", ui::make<QLabel>(lPact_Name), "合同名称", {548, 62, 56, 17}},
                         {"ePact_Name", ui::make<TComboSMEdit>(ePact_Name), {}, {606, 59, 304, 22}},
                     });
    // The history button sits inside the name panel, at its right end (286 + 64 = 350 of 352).
    ui::place(eSupplier_Name, {{"btnSupHis", ui::make<TSMBitBtn>(btnSupHis), "供货历史", {286, 1, 64, 20}}});
    // mSupplier_Com shares the name panel's place but stays hidden; it only holds the seller's
    // name.
    mSupplier_Com->hide();
    // Hidden until eSupplier_ComChange finds a seller code other than the opening-stock supplier.
    btnSupHis->hide();

    // Below the grid: the totals, the clauses in three columns, transport and
    // the remark.
    lNumSum->setText("总数量");
    // Height 168 holds the totals row at y 5, four clause rows from y 33 to 111 and the transport
    // and remark row at y 137.
    pFoot->setFixedHeight(168);
    const std::pair<QWidget*, QPoint> moved[] = {
        {lSum_Amt, {444, 8}}, {eSum_Amt, {502, 5}}, {lFitPrice, {620, 8}}, {eFitPrice, {678, 5}},
        {lDuty, {786, 8}},    {eDuty, {832, 5}},    {lRemark, {452, 140}}, {eRemark, {550, 137}},
    };
    for (const auto& [w, at] : moved)
        w->move(at);
    eRemark->resize(688, eRemark->height());
    ui::place(pFoot, {
                         {"lDeliverSum", ui::make<QLabel>(lDeliverSum), "总交货数", {152, 8, 56, 17}},
                         {"eDeliverSum", ui::make<TSMEdit>(eDeliverSum), {}, {210, 5, 80, 22}},
                         {"lOddSum", ui::make<QLabel>(lOddSum), "总剩余数", {298, 8, 56, 17}},
                         {"eOddSum", ui::make<TSMEdit>(eOddSum), {}, {356, 5, 80, 22}},
                     });
    int index = 0;
    for (const ClauseField& field : clauseFields) {
        // Three columns 446 wide and rows 26 high: index 4 lands at left 452, top 59; index 11 at
        // left 898, top 111.
        const int left = 6 + (index % 3) * 446;
        const int top = 33 + (index / 3) * 26;
        QLabel* label = nullptr;
        TComboSMEdit* edit = nullptr;
        // Object names like "eQuali_Term" are what historyKey turns into the history file
        // "Quali_Term".
        const QByteArray labelName = QByteArray("l") + field.column;
        const QByteArray editName = QByteArray("e") + field.column;
        ui::place(
            pFoot,
            {
                {labelName.constData(), ui::make<QLabel>(label), field.caption, {left, top + 3, 96, 17}},
                {editName.constData(), ui::make<TComboSMEdit>(edit), {}, {left + 98, top, 340, 22}},
            });
        edit->MaxLength = field.length;
        // clauses keeps clauseFields' order, which the tab order, the history bindings and
        // historyEdits all follow.
        clauses << edit;
        ++index;
    }
    ui::place(pFoot, {
                         {"lTrafficMode_ID", ui::make<QLabel>(lTrafficMode_ID), "运输方式", {6, 140, 96, 17}},
                         {"eTrafficMode_ID", ui::make<TComboSMEdit>(eTrafficMode_ID), {}, {104, 137, 60, 22}},
                         {"eTrafficMode_Name", ui::make<TSMEdit>(eTrafficMode_Name), {}, {166, 137, 120, 22}},
                         {"lTraffic_Fee", ui::make<QLabel>(lTraffic_Fee), "运费", {296, 140, 36, 17}},
                         {"eTraffic_Fee", ui::make<TSMEdit>(eTraffic_Fee), {}, {334, 137, 110, 22}},
                     });

    eSupplier_Com->MaxLength = 15;
    // Read-only, so the seller code changes only through the picker or NewDocumentDefaults.
    eSupplier_Com->setReadOnly(true);
    mSupplier_Com->MaxLength = 80;
    ePact_Name->MaxLength = 20;
    ePact_Addr->MaxLength = 20;
    eTrafficMode_ID->MaxLength = 5;
    eTrafficMode_Name->setReadOnly(true);
    eTraffic_Fee->MaxLength = 12;
    TMVars::SetNumberKeys(eTraffic_Fee);
    for (TSMEdit* total : {eDeliverSum, eOddSum}) {
        total->setReadOnly(true);
        TMVars::SetNumberKeys(total);
    }
    // Shown figures and name panels stay readable between contracts.
    for (QObject* kept :
         std::initializer_list<QObject*>{eDeliverSum, eOddSum, eSupplier_Name, eTrafficMode_Name})
        ui::setTag(kept, 1);

    // Enter walks the header and the clauses in reading order.
    QWidget* order[] = {eDate,       ePact_Addr,     ePact_No,      eClientType_ID,
                        eClient_ID2, eTotalOut_Agio, eSupplier_Com, ePact_Name};
    // Two separate tab chains, one for the header and one for the foot; nothing links the end of
    // one to the start of the other.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    QList<QWidget*> foot;
    for (TComboSMEdit* clause : clauses)
        foot << clause;
    foot << eTrafficMode_ID << eTraffic_Fee << eDuty << eRemark;
    for (int i = 1; i < foot.size(); ++i)
        setTabOrder(foot.at(i - 1), foot.at(i));
}

QList<TComboSMEdit*> TaPact_F::historyEdits() const {
    return QList<TComboSMEdit*>{ePact_Addr, ePact_Name, eDuty} + clauses;
}

void TaPact_F::bindContractFace() {
    const auto guarded = [this](void (TaPact_F::*handler)()) {
        // Each member handler is wrapped so that it runs inside ui::guarded rather than being
        // called directly by the signal.
        return [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); };
    };
    // btnOutPrice comes from the template and is connected only when present.
    if (btnOutPrice)
        connect(btnOutPrice, &QPushButton::clicked, this, guarded(&TaPact_F::btnOutPriceClick));
    connect(btnSupHis, &QPushButton::clicked, this, guarded(&TaPact_F::btnSupHisClick));
    eSupplier_Com->OnBtnClick = [this] { eSupplier_ComBtnClick(); };
    // textChanged also fires on setText, so a picked or defaulted code refreshes the name panel
    // too.
    connect(eSupplier_Com, &QLineEdit::textChanged, this, guarded(&TaPact_F::eSupplier_ComChange));
    TMVars::OnEnterKey(eSupplier_Com, [this] { ePact_Name->setFocus(); });
    eTrafficMode_ID->OnBtnClick = [this] { eTrafficMode_IDBtnClick(); };
    connect(eTrafficMode_ID, &QLineEdit::textChanged, this, guarded(&TaPact_F::eTrafficMode_IDChange));
    TMVars::OnEnterKey(eTrafficMode_ID, [this] { eTraffic_Fee->setFocus(); });
    TMVars::OnEnterKey(eTraffic_Fee, [this] { TMVars::FocusNextControl(eTraffic_Fee); });
    for (TComboSMEdit* edit : QList<TComboSMEdit*>{ePact_Addr, ePact_Name} + clauses) {
        // The history button first stores the current text in the edit's history and then offers
        // the history to pick from.
        edit->OnBtnClick = [edit] {
            TDBVar::SaveEditHistory(edit);
            TDBVar::PickEditHistory(edit);
        };
        TMVars::OnEnterKey(edit, [edit] { TMVars::FocusNextControl(edit); });
    }
}

// ---- the seller

void TaPact_F::EnsureOwnUnitSupplier() {
    const purchasing::PaperStamp stamp = purchasing::CurrentPaperStamp();
    const QString name = TDBVar::state().CurComUnit_Name;
    // The unit's own name and its abbreviation become the seller record, stamped with the current
    // operator and entry date.
    const QString sql = apact::BuildEnsureOwnUnitSupplierSql(
        {unitId(), name, TMVars::MakeAbbreviation(name), stamp.operatorName, stamp.inputDate});
    // The Firebird text is a block already: run as it stands.
    if (IsFirebird())
        TMVars::ExecSQLNoTransaction(sql);
    else
        TMVars::ExecSQL(sql);
}

void TaPact_F::eSupplier_ComBtnClick() {
    // The filter limits the pick to this unit's suppliers and leaves out the opening-stock
    // supplier; the spaces keep it separate from the picker's own text.
    TDBVar::PickSupplier(eSupplier_Com->text(), " and ComUnit_ID=" + db::quote(unitId()) +
                                                    " and SupplierCom_ID<>" +
                                                    db::quote(openingStockSupplier) + " ");
    // Nothing changes unless the picker returns a code in its first field; the second field is the
    // seller's name.
    if (!TCodeResult.crFields[0].isEmpty()) {
        eSupplier_Com->setText(TCodeResult.crFields[0]);
        mSupplier_Com->setText(TCodeResult.crFields[1]);
        ePact_Name->setFocus();
    }
    // The picker changes the function caption; it is reset to this form's title afterwards.
    TDBVar::SetFunctionCaption(windowTitle());
}

void TaPact_F::eSupplier_ComChange() {
    const QString id = eSupplier_Com->text().trimmed();
    // An empty code clears the name without a query; an unknown code shows whatever
    // QueryScalarText returns for no row.
    eSupplier_Name->setText(
        id.isEmpty() ? QString()
                     : TMVars::QueryScalarText("select SupplierCom_Name from cSupplierCom where ComUnit_ID=" +
                                               db::quote(unitId()) + " and SupplierCom_ID=" + db::quote(id)));
    // The supply history is offered only for a real seller, not for the opening-stock supplier.
    btnSupHis->setVisible(!id.isEmpty() && id != openingStockSupplier);
}

void TaPact_F::btnSupHisClick() {
    TDBVar::ShowSupplierSupplyHistory(eSupplier_Com->text().trimmed(), eSupplier_Name->Text());
}

// ---- transport

void TaPact_F::eTrafficMode_IDBtnClick() {
    TDBVar::PickTrafficMode(eTrafficMode_ID->text(), QString());
    // As with the seller, an empty first field leaves the code and focus unchanged.
    if (!TCodeResult.crFields[0].isEmpty()) {
        eTrafficMode_ID->setText(TCodeResult.crFields[0]);
        eTraffic_Fee->setFocus();
    }
    TDBVar::SetFunctionCaption(windowTitle());
}

void TaPact_F::eTrafficMode_IDChange() {
    const QString id = eTrafficMode_ID->text().trimmed();
    eTrafficMode_Name->setText(
        id.isEmpty()
            ? QString()
            : TMVars::QueryScalarText("select TrafficMode_Name from cTrafficMode where TrafficMode_ID=" +
                                      db::quote(id)));
}

// ---- clause histories

void TaPact_F::LoadClauseDefaults() {
    // Only the place, the name and the clauses are loaded here, each from the first line of its
    // own history file.
    for (TComboSMEdit* edit : QList<TComboSMEdit*>{ePact_Addr, ePact_Name} + clauses)
        edit->setText(TMVars::ReadFirstLine(TMVars::EmdPath(historyKey(edit))));
}

void TaPact_F::SaveClauseHistories() {
    // Saving covers the person in charge as well as the place, the name and the clauses.
    for (TComboSMEdit* edit : historyEdits())
        TDBVar::SaveEditHistory(edit);
}

void TaPact_F::SaveEditHistories() {
    SaveClauseHistories();
}

// ---- numbering and New

QString TaPact_F::NumberPreviewSql(const QDate& date) const {
    if (!fmtClient())
        return TDBVar::NextPactNoSql(date);
    // Per client: nothing to show until the buyer is known.
    return TDBVar::NextClientPactNoSql(eClient_ID2->text().trimmed(), date).value_or(QString());
}

void TaPact_F::NewDocumentDefaults() {
    // A new contract defaults its seller to the current unit itself.
    eSupplier_Com->setText(unitId());
    mSupplier_Com->setText(TDBVar::state().CurComUnit_Name);
    eState->setText("未出库");
    // The buyer of the last contract came in after the template's preview.
    if (fmtClient() && !eClient_ID2->text().trimmed().isEmpty())
        eNo->setText(TMVars::QueryScalarText(NumberPreviewSql(eDate->date())));
    LoadClauseDefaults();
    ePact_Date->setFocus();
}

bool TaPact_F::ClientPicked() {
    if (!fmtClient())
        return true;
    // Each pick of a buyer redraws the preview number for that buyer under per-client numbering.
    eNo->setText(TMVars::QueryScalarText(NumberPreviewSql(eDate->date())));
    // Reports false when the per-client preview gave no number.
    return !eNo->text().isEmpty();
}

// ---- totals

void TaPact_F::CacuPactSum() {
    CacuLines();
}

void TaPact_F::LinesComputed() {
    // Fills the delivered and remaining totals from the lines' Deliver_Num role.
    ShowRemainingQuantities(salesdoc::Role::Deliver_Num, eDeliverSum, eOddSum);
}

// ---- printing

void TaPact_F::btnOutPriceClick() {
    // After a new contract's save the form already shows the next one.
    const QString number = (EditMode == 'A' ? FLastNo : eNo->text()).trimmed();
    // With no number there is nothing to print.
    if (number.isEmpty())
        return;
    // The view's base query and the number are passed separately; the print service joins them.
    TZwVar::PrintSalesContract(" select * from V_aPact where 1=1 ", number);
}
