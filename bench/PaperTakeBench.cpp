// Times the take of a 300-line sales contract into a new outbound bill on the
// sales ledger of 300,000 goods and 1,000,000 lots: the contract handed back
// by its query window (a stand-in that hands the number back at once), the
// header and the open lines written with each line's stock and held
// quantity, until the bill's totals are recomputed. Against it, in the same
// round: the contract's open lines read bare from V_aPact, then the same
// stock and held statements run bare once per line. The side going first
// takes turns; the figure is the median of the rounds' ratios.

#include "SalesFill.h"
#include "ViewBench.h"
#include "WindowSearch.h"
#include "core/controls/ComboSMEdit.h"
#include "core/ports/Bindings.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "documents/Lookups.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/Form.h"
#include "sales/OutMemo/OutMemo.h"
#include "sales/OutMemo/OutMemoGrid.h"
#include "sales/OutMemo/OutMemoPapersSql.h"
#include "shell/Menu/MainMenu.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QShowEvent>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int contractLines = 300;
const QString unit = QStringLiteral("01");
const QString contractNo = QStringLiteral("HT000000001");
const QString headerStore = QStringLiteral("1");

const int rounds = viewbench::roundsOr(8);

// The contract query as the take sees it: it hands the contract back as
// soon as it is shown.
class HandingBack : public ui::Form {
  public:
    HandingBack() {
        auto* button = new QPushButton(this);
        button->setObjectName("btnGetInfor");
        button->hide();
    }

  protected:
    void showEvent(QShowEvent* event) override {
        ui::Form::showEvent(event);
        QTimer::singleShot(0, this, [this] {
            TCodeResult.crFields[0] = contractNo;
            TDBVar::state().Picked = true;
            close();
        });
    }
};

// Line l of the contract is of goods g = l * 997 mod goods, 12 ordered and
// l mod 4 delivered, in store 1.
bool fillContract(QSqlDatabase& connection) {
    for (int line = 0; line < contractLines; ++line) {
        const int g = int((qint64(line) * 997) % salesbench::shape().goods());
        if (!viewbench::run(
                connection,
                QString("insert into aPact(ComUnit_ID,List_No,Pact_No,Pact_Date,RowNo,Material_ID,"
                        "ClientType_ID,Client_ID2,Pact_Num,Deliver_Num,Retail_Price,Out_Agio,UnitPrice,"
                        "Duty_Name,Input_Man,Pact_State) values('01', %1, '%2', date '2024-06-01', %3, '%4', "
                        "'01', 'C1', 12, %5, 12.5, 1, 12.5, '张三', 'op', 'G')")
                    .arg(line + 1)
                    .arg(contractNo)
                    .arg(line + 1)
                    .arg(goodsbench::goodsCode(salesbench::shape(), g))
                    .arg(line % 4)))
            return false;
    }
    return true;
}

std::unique_ptr<TOutMemo_F> newBill() {
    TDBVar::openKinds() = {};
    TDBVar::openKinds().OutKind = 'N';
    std::unique_ptr<TOutMemo_F> form = viewbench::madeWindow<TOutMemo_F>("TOutMemo_F");
    if (!form)
        return {};
    form->setBillType("1");
    form->btnAdd->click();
    form->eStorePos_ID->setText(headerStore);
    QApplication::processEvents();
    return form;
}

// The measured side: the take from the menu item until the bill is totalled.
double take(TOutMemo_F& form) {
    QElapsedTimer timer;
    timer.start();
    form.findChild<QAction*>("NInforPact")->trigger();
    const double ms = viewbench::msSince(timer);
    return form.StringGrid1->cell(outmemo::iID, contractLines).isEmpty() ? -1 : ms;
}

// The bare side: the open lines, then each line's stock and held statements.
double bare(QSqlDatabase& connection) {
    QElapsedTimer timer;
    timer.start();
    const outmemo::PaperTake contract = outmemo::PaperTakeOf(outmemo::PaperLink::Contract);
    QSqlQuery lines(connection);
    lines.setForwardOnly(true);
    if (!lines.exec(outmemo::BuildPaperTakeSql(contract, unit, contractNo)))
        return -1;
    const int goodsAt = lines.record().indexOf("Material_ID");
    int read = 0;
    while (lines.next()) {
        const QString goods = lines.value(goodsAt).toString().trimmed();
        for (const QString& sql : {TDBVar::BuildStockSql("sum(In_Num-Out_Num)", goods, headerStore, {}, {}),
                                   TDBVar::BuildHeldNumSql(goods, headerStore, contractNo, contract.label)}) {
            QSqlQuery one(connection);
            if (!one.exec(sql) || !one.next())
                return -1;
            one.value(0);
        }
        ++read;
    }
    return read == contractLines ? viewbench::msSince(timer) : -1;
}

} // namespace

int main(int argc, char** argv) {
    viewbench::quietenDriver();
    viewbench::Session session(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    if (!viewbench::filled(salesbench::filledText() + " and a contract of 300 lines",
                           [&] { return salesbench::fill(connection) && fillContract(connection); }))
        return 1;
    viewbench::useConnection(connection, unit);
    TMVars::state().FbScriptReady = true;
    TMVars::state().ServerDateText = "2024-06-01";
    TsOperator.Operator_Name = "店长";
    TsOperator.P1 = TsOperator.P2 = TsOperator.P3 = TsOperator.P4 = TsOperator.P5 = true;
    TSysPara = TSysParaRecord();
    TSysPara.GoodsWord = "商品";
    TSysPara.ViewPact = "Y";
    TSysPara.ViewHold = "Y";
    viewbench::PrintedMessages messages;
    ui::setMessages(&messages);
    bindings().forms.add({"TOutMemo_F"}, [] { return std::make_unique<TOutMemo_F>("TOutMemo_F"); });
    bindings().forms.add({"TaPactQry_F"}, [] { return std::make_unique<HandingBack>(); });

    std::unique_ptr<TOutMemo_F> form;
    const bool ok = viewbench::medianOfRounds(
        "take of a 300-line contract (header, lines, stock and held quantity per line)", "take", rounds, 1.5,
        [&](int) {
            form = newBill();
            return viewbench::Round{[&] { return form ? take(*form) : -1; },
                                    [&] { return bare(connection); }};
        });
    form.reset();
    ui::setMessages(nullptr);
    TMVars::resetState();
    return ok ? 0 : 1;
}
