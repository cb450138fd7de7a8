// Times the modify save of one 20-line contract on an embedded database of
// 20,000 contracts of 20 lines (400,000 rows) and 100,000 outbound rows that
// name them: the updates of its stored lines, the state procedure with the
// total, through SaveBill until it returns. Against it, in the same round:
// the same updates sent as plain statements in one transaction. The side
// going first takes turns; the figure is the median of the rounds' ratios.

#include "ViewBench.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "documents/BillSave.h"
#include "platform/ui/MessagePort.h"
#include "sales/aPact/aPactSql.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

namespace {

constexpr int contracts = 20000;
constexpr int linesPerContract = 20;
constexpr int outboundRows = 100000;
const QString unit = QStringLiteral("01");

const int rounds = viewbench::roundsOr(16);

QString numberOf(int contract) {
    return "HT" + QString::number(contract).rightJustified(9, '0');
}

// Row i is line i mod 20 + 1 of contract i / 20, List_No i + 1, 10
// contracted of which (i mod 3) * 5 delivered; outbound row j names
// contract j mod 20,000.
bool fill(QSqlDatabase& connection) {
    return viewbench::fillUnitsStoresAndGoods(connection, 997) &&
           viewbench::run(
               connection,
               QString(
                   "execute block as declare i integer = 0; begin while (i < %1) do begin "
                   "insert into aPact(ComUnit_ID,List_No,Pact_No,Pact_Date,Pact_Name,oBizType_ID,"
                   "SupplierCom_ID,ClientType_ID,Client_ID2,RowNo,Material_ID,Pact_Num,Deliver_Num,"
                   "Retail_Price,Out_Agio,UnitPrice,Deliver_Date,Duty_Name,Sum_Amt,Quali_Term,Other_Matter,"
                   "Input_Man,Input_Date,Pact_State) values('01', :i + 1, 'HT' || lpad(:i / %2, 9, '0'), "
                   "date '2024-01-01', '购销', 2, '01', '01', 'C1', mod(:i, %2) + 1, 'M' || mod(:i, 997), "
                   "10, mod(:i, 3) * 5, 12.5, 1, 12.5, date '1900-01-01', '张三', iif(mod(:i, %2) = 0, "
                   "2500, 0), '合格', '无', 'op', date '2024-01-01', 'G'); i = i + 1; end end")
                   .arg(contracts * linesPerContract)
                   .arg(linesPerContract)) &&
           viewbench::run(connection,
                          QString("execute block as declare i integer = 0; begin while (i < %1) do begin "
                                  "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,"
                                  "Pact_No) values('01', :i + 1, 'XS' || lpad(:i, 9, '0'), 1, 'M1', "
                                  "'HT' || lpad(mod(:i, %2), 9, '0')); i = i + 1; end end")
                              .arg(outboundRows)
                              .arg(contracts));
}

// The contract as the modify opener loads it, its quantities changed by the
// round so that every save writes something.
apact::Contract contractOf(int contract, int round) {
    apact::Contract c;
    c.unitId = unit;
    c.isNew = false;
    c.number = numberOf(contract);
    c.date = QDate(2024, 1, 1);
    c.pactName = "购销";
    c.supplierComId = unit;
    c.clientTypeId = "01";
    c.clientId = "C1";
    c.bizTypeId = "2";
    c.dutyName = "张三";
    c.clauses.qualiTerm = "合格";
    c.clauses.otherMatter = "无";
    c.operatorName = TsOperator.Operator_Name;
    c.inputDate = TMVars::state().ServerDateText;
    for (int line = 0; line < linesPerContract; ++line) {
        const QString quantity = QString::number(10 + round % 3);
        c.lines << apact::ContractLine{"M" + QString::number((contract * linesPerContract + line) % 997),
                                       quantity,
                                       "12.5",
                                       "1",
                                       "12.5",
                                       {},
                                       {},
                                       QString::number(contract * linesPerContract + line + 1)};
        c.total += TMVars::Money::product(quantity, "12.5");
    }
    return c;
}

double saved(const apact::Contract& contract) {
    QElapsedTimer timer;
    timer.start();
    if (!TDBVar::SaveBill(apact::BuildPactSaveRequest(contract)))
        return -1;
    return viewbench::msSince(timer);
}

// The updates alone, plain statements in one transaction without the unit's
// lock.
double bare(const apact::Contract& contract) {
    QStringList updates;
    for (const apact::ContractLine& line : contract.lines)
        updates << apact::BuildPactUpdateSql(contract, line);
    QSqlDatabase connection = TMVars::state().Connection;
    QElapsedTimer timer;
    timer.start();
    connection.transaction();
    for (const QString& update : updates) {
        QSqlQuery query(connection);
        if (!query.exec(update)) {
            std::fprintf(stderr, "bare update failed: %s\n", qPrintable(query.lastError().text()));
            connection.rollback();
            return -1;
        }
    }
    connection.commit();
    return viewbench::msSince(timer);
}

} // namespace

int main(int argc, char** argv) {
    viewbench::quietenDriver();
    viewbench::PrintedMessages boxes;
    ui::setMessages(&boxes);
    viewbench::Session session(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    const QString what =
        QString("%1 contract rows, %2 outbound rows").arg(contracts * linesPerContract).arg(outboundRows);
    if (!viewbench::filled(what, [&] { return fill(connection); }))
        return 1;
    viewbench::useConnection(connection, unit);
    TsOperator.Operator_Name = "op";
    TMVars::state().ServerDateText = "2024-06-01";

    const double warmSave = saved(contractOf(1, 0));
    const double warmBare = bare(contractOf(2, 0));
    if (warmSave < 0 || warmBare < 0)
        return 1;
    std::printf("warm-up: save %.0f ms, bare %.0f ms\n", warmSave, warmBare);
    const bool ok = viewbench::medianOfRounds("20-line contract modify", "save", rounds, 2.0, [](int round) {
        const apact::Contract mine = contractOf(100 + 2 * round, round);
        const apact::Contract theirs = contractOf(101 + 2 * round, round);
        return viewbench::Round{[mine] { return saved(mine); }, [theirs] { return bare(theirs); }};
    });
    // Where the state's time goes: its look-ups by contract number.
    const QStringList lookUps = {
        "select 1 from aOutMemo where ComUnit_ID = '01' and Pact_No = 'HT000000100'",
        "select 1 from aPact where ComUnit_ID = '01' and Pact_No = 'HT000000100' and Deliver_Num < Pact_Num"};
    std::printf("the plans of the state's look-ups:%s\n", viewbench::plans(connection, lookUps).constData());
    for (const QString& lookUp : lookUps)
        std::printf("%8.2f ms  %s\n",
                    viewbench::bestOfThree([&] { viewbench::fetchAll(connection, lookUp); }),
                    qPrintable(lookUp));
    TMVars::resetState();
    return ok ? 0 : 1;
}
