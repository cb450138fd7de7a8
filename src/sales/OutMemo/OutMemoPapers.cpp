#include "sales/OutMemo/OutMemo.h"

#include "codes/Histories/Histories.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/grids/GridRows.h"
#include "core/ports/Bindings.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/services/ReportServices.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "documents/BillEntry/Openers.h"
#include "documents/Lookups.h"
#include "documents/QueryWindow/QueryPicker.h"
#include "platform/db/Dataset.h"
#include "platform/grid/StringGrid.h"
#include "platform/sys/Clock.h"
#include "platform/ui/Form.h"
#include "sales/OutMemo/OutMemoGrid.h"
#include "sales/OutMemo/OutMemoLineChecks.h"
#include "sales/OutMemo/OutMemoPaperStateSql.h"
#include "sales/OutMemo/OutMemoPapersSql.h"
#include "shell/Menu/MainMenu.h"
#include "shell/Menu/MenuTable.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <exception>
#include <optional>

using namespace outmemo;

namespace outmemo_papers {

const QString handBack = QStringLiteral("btnGetInfor");

// Issuing by batch, a bill cannot take a paper's lines: the query window
// then only browses, whatever its kind shows when it opens.
class HandBackHidden : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* button = watched->findChild<QWidget*>(handBack))
                button->hide();
        return false;
    }
};

// The paper picked in its query window; empty when none was handed back or
// the window is not installed (the user has been told). Once the window
// has closed, the bill's "自动算折扣" is the parameter's again.
QString pickPaper(const PaperTake& take, QCheckBox* cacuAgio) {
    std::unique_ptr<ui::Form> window = bindings().forms.create(take.queryClass);
    if (!window) {
        reportNotInstalled();
        return {};
    }
    window->setWindowTitle(take.queryCaption);
    applyMenuPresets(window.get(), {{MenuPreset::LoadGrids, "", "1,2"},
                                    {MenuPreset::InitControls, ""},
                                    {MenuPreset::Call, "SetColumnVisibility"}});
    HandBackHidden byBatch;
    if (TSysPara.OutArith.trimmed() == QLatin1String("B"))
        window->installEventFilter(&byBatch);
    const QString number = TDBVar::PickFromQueryWindow(*window, handBack).trimmed();
    cacuAgio->setChecked(TSysPara.CacuAgio == QLatin1String("Y"));
    return number;
}

// The stock and held look-ups of one take, once per goods and store: their
// answers cannot change while the lines are written.
class TakeLookups {
  public:
    QString stock(const QString& goods, const QString& store) {
        const QString key = goods + '\x1f' + store;
        auto it = stock_.constFind(key);
        if (it == stock_.constEnd())
            it = stock_.insert(key, TMVars::FormatQuantity(TDBVar::GetStockNum(goods, store)));
        return *it;
    }
    QString held(const QString& goods, const QString& store, const QString& paperNo, const QString& label) {
        const QString key = goods + '\x1f' + store;
        auto it = held_.constFind(key);
        if (it == held_.constEnd()) {
            const std::optional<QString> num = TDBVar::GetHeldNum(goods, store, paperNo, label);
            it = held_.insert(key, num ? TMVars::FormatQuantity(*num) : QString());
        }
        return *it;
    }

  private:
    QHash<QString, QString> stock_;
    QHash<QString, QString> held_;
};

// What the paper's bill carries for its statements; billNo is the number of
// the save's attempt.
PaperStateBill paperStateBill(const TOutMemo_F& f, const QString& number) {
    PaperStateBill bill;
    bill.link = PaperLinkOfCaption(f.lPaper_No->text());
    bill.paperNo = f.ePaper_No->text().trimmed();
    bill.unitId = TOutMemo_F::unitId();
    bill.action = f.FAction;
    bill.billNo = number;
    bill.billDate = f.eOut_Date->date().toString(QStringLiteral("yyyy-MM-dd"));
    bill.needAudit = TOutMemo_F::paraOn(TSysPara.NeedAudit);
    bill.passed = f.eAudit_State->currentIndex() == 0;
    bill.lines = LinesOfGrid(*f.StringGrid1);
    return bill;
}

// The take shared by the three kinds.
void takePaper(TOutMemo_F& f, PaperLink link) {
    if (!TDBVar::CheckRight("CY"))
        return;
    const PaperTake take = PaperTakeOf(link);
    const QString number = pickPaper(take, f.cbCacuAgio);
    if (number.isEmpty())
        return;
    db::Dataset lines;
    const bool opened = TMVars::OpenQuery(lines, BuildPaperTakeSql(take, TOutMemo_F::unitId(), number));
    // Lines typed before the take give way to the paper's.
    TMVars::ResetStringGrid(f.StringGrid1);
    if (!opened)
        return;
    const int count = lines.recordCount();
    if (count > 0) {
        f.StringGrid1->setRowCount(count + 1);
        lines.first();
    }
    // A paper with nothing left empties the fields its header fills.
    const auto field = [&lines, count](const QString& name) {
        return count > 0 ? lines.text(name) : QString();
    };
    f.ePaper_No->setText(field(take.numberColumn).trimmed());
    f.ePaper_No->button()->setToolTip(take.browseHint);
    f.eClientType_ID->setText(field("ClientType_ID").trimmed());
    f.eClientType_Name->setText(field("ClientType_Name"));
    f.eClient_ID2->setText(field("Client_ID2").trimmed());
    f.eClient_Name->setText(field("Client_Name"));
    if (TSysPara.SysModel == 1)
        f.mClient_Name->setText(field("Client_Name"));
    f.eCo_Seller->setText(field("C_Seller").trimmed());
    f.eOut_Name->setText(field(take.handlerColumn));
    f.eOutRemark->setText(field("Remark"));
    const QString bizType = TMVars::BlankZeroText(field("oBizType_ID").trimmed());
    f.eoBizType_ID->setText(bizType);
    if (bizType == QLatin1String("5"))
        f.eoBizType_ID->setEnabled(false);
    if (link == PaperLink::Contract) {
        f.eTrafficMode_ID->setText(TMVars::BlankZeroText(field("TrafficMode_ID").trimmed()));
        f.eTraffic_Fee->setText(TMVars::FormatAmount(field("Traffic_Fee")));
    }
    // The paper panel stands beside the audit panel, which the auditing
    // switch alone shows.
    const auto showPanel = [&f, &take] {
        f.lPaper_No->setText(take.label);
        f.pPactHold->show();
    };
    if (link == PaperLink::Reservation) {
        // The slip holds its goods in its own store: the bill issues there.
        showPanel();
        f.eStorePos_ID->setText(field("StorePos_ID").trimmed());
        f.eStorePos_ID->setEnabled(false);
    }

    const QString store = f.eStorePos_ID->text().trimmed();
    const QString paperNo = f.ePaper_No->text().trimmed();
    // A reservation's own open quantities are the ones this bill draws; the
    // other takes count every open reservation.
    const bool heldShown = f.StringGrid1->colWidth(iHold_Num) > 0;
    TakeLookups lookups;
    for (int row = 1; count > 0 && !lines.eof(); ++row, lines.next()) {
        const QString goods = lines.text("Material_ID").trimmed();
        const double ordered = lines.value(take.orderedColumn).toDouble();
        const double taken = take.takenColumn.isEmpty() ? 0 : lines.value(take.takenColumn).toDouble();
        f.StringGrid1->setCell(0, row, QString::number(row));
        for (const auto& [col, text] : {std::pair{iID, goods},
                                        {iName, lines.text("Material_Name")},
                                        {iUnit, lines.text("MaterialUnit_Name")},
                                        {iPattern, lines.text("Material_Pattern")},
                                        {iColor, lines.text("Color_Name")},
                                        {iCreate_Addr, lines.text("Create_Addr")},
                                        {iRow_Remark, lines.text("Row_Remark")},
                                        {iSaveNum, lookups.stock(goods, store)},
                                        {iNum, TMVars::FormatQuantity(ordered - taken)},
                                        {iLowest_Price, TMVars::FormatAmount(lines.value("Lowest_Amt"))},
                                        {iRefPrice, TMVars::FormatAmount(lines.value("RefPrice"))},
                                        {iRetail_Price, TMVars::FormatAmount(lines.value("Retail_Price"))},
                                        {iOut_Agio, TMVars::FormatQuantity(lines.value("Out_Agio"))},
                                        {iOut_UnitPrice, TMVars::FormatAmount(lines.value("UnitPrice"))}})
            f.StringGrid1->setCell(col, row, text);
        if (heldShown)
            f.StringGrid1->setCell(iHold_Num, row, lookups.held(goods, store, paperNo, take.label));
    }
    if (link != PaperLink::Reservation)
        showPanel();
    f.CacuOutSum(true);
    f.btnOK->setEnabled(true);
}

} // namespace outmemo_papers

QStringList TOutMemo_F::PaperStatements(const QString& number) {
    return UpdatePaperState(outmemo_papers::paperStateBill(*this, number));
}

QString TOutMemo_F::PaperLinkDropStatement(const QString& number) {
    return BuildPaperLinkDropSql(outmemo_papers::paperStateBill(*this, number));
}

// ---- the takes

void TOutMemo_F::LoadFromQuotation() {
    outmemo_papers::takePaper(*this, PaperLink::Quotation);
}

void TOutMemo_F::LoadFromContract() {
    outmemo_papers::takePaper(*this, PaperLink::Contract);
}

void TOutMemo_F::LoadFromHoldSlip() {
    outmemo_papers::takePaper(*this, PaperLink::Reservation);
}

// ---- the linked paper, held quantities and the salesman's detail

void TOutMemo_F::ePaper_NoBtnClick() {
    const QString number = ePaper_No->text().trimmed();
    if (number.isEmpty())
        return;
    const PaperLink link = PaperLinkOfCaption(lPaper_No->text());
    const PaperTake take = PaperTakeOf(link);
    if (link == PaperLink::None || !TDBVar::CheckRight(take.browseRight))
        return;
    try {
        db::Dataset query(TMVars::state().Connection);
        query.setSql(BuildPaperBrowseSql(take, unitId(), number));
        if (query.open()) {
            if (link == PaperLink::Quotation)
                TDBVar::OpenQuotation(query, nullptr, '0');
            else if (link == PaperLink::Contract)
                TDBVar::OpenSalesContract(query, nullptr, '0');
            else
                TDBVar::OpenHoldSlip(query, nullptr, '0');
        }
    } catch (const std::exception&) {
        // A paper that cannot be shown leaves the bill as it is.
    }
    TDBVar::SetFunctionCaption(windowTitle());
}

void TOutMemo_F::NHoldNumClick() {
    const int row = StringGrid1->row();
    TDBVar::ShowGoodsHeldQuantity(StringGrid1->cell(iID, row),
                                  StringGrid1->cell(iName, row) + StringGrid1->cell(iPattern, row));
}

void TOutMemo_F::NSaleMemoClick() {
    const QString seller = eCo_Seller->text().trimmed();
    if (seller.isEmpty()) {
        const QString word = TSysPara.SellerTitle.isEmpty() ? QStringLiteral("业务员") : TSysPara.SellerTitle;
        TMVars::ShowInfo("请选择" + word + "！");
        eCo_Seller->setFocus();
        return;
    }
    // Every date and every unit of that salesman.
    TZwVar::PrintSellerSalesDetail({.dateRangeText = {},
                                    .reportMan = TsOperator.Operator_Name,
                                    .nonZeroOnly = true,
                                    .salesman = seller,
                                    .extraWhere = {},
                                    .reportDate = sys::clock().now().date().toString("yyyy-MM-dd")});
}

void TOutMemo_F::bindPaperHandlers() {
    const auto take = [this](const char* item, void (TOutMemo_F::*handler)()) {
        onCommand(item, handler);
        // Whatever the take did, the main window names this form again.
        connect(findChild<QAction*>(QLatin1String(item)), &QAction::triggered, this,
                [this] { TDBVar::SetFunctionCaption(windowTitle()); });
    };
    take("NInforOutPrice", &TOutMemo_F::LoadFromQuotation);
    take("NInforPact", &TOutMemo_F::LoadFromContract);
    take("NInforHold", &TOutMemo_F::LoadFromHoldSlip);
    onCommand("NHoldNum", &TOutMemo_F::NHoldNumClick);
    onCommand("NSaleMemo", &TOutMemo_F::NSaleMemoClick);
    // The detail is offered only while a salesman is named.
    QAction* detail = findChild<QAction*>(QStringLiteral("NSaleMemo"));
    detail->setEnabled(false);
    connect(eCo_Seller, &QLineEdit::textChanged, detail,
            [detail](const QString& seller) { detail->setEnabled(!seller.isEmpty()); });
    // The panel shows once a paper is taken or a linked bill reopened.
    pPactHold->hide();
    // The number comes from a take or a reopened bill, never from the keys.
    ePaper_No->setReadOnly(true);
    ePaper_No->RejectChar = [](QChar, const QString&) { return true; };
    ePaper_No->OnBtnClick = [this] { ePaper_NoBtnClick(); };
}
