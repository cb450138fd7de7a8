// Times the stock-in bill's save on an embedded database of 1,000,000 stock
// lots (10,000 goods of 100 lots each), from the bill as the form holds it
// (InMemoBill) through SaveInMemo until it returns: the statements built,
// the unit's lock, the blocks, the check under the lock, the commit.
// Against each save, in the same round: the very blocks that save sends
// (number drawn by its first line, lines, paper, catalogue fill, totals) sent
// bare in one transaction, without the lock and the check. The two sides
// take turns going first and taking the bill made first; the figure is the
// median of the rounds' ratios.
//  - a 100-line bill linked to an order of its own, with the catalogue fill;
//  - its audit (stock-in auditing on: the order and the payable follow the
//    audit), each side auditing a bill of its own saved before the round;
//  - a 100-line purchase return, each line over two lots;
//  - an opening-stock fill of the whole catalogue (the form's query read
//    into lines) and the save of those 10,000 lines.

#include "BillBlocks.h"
#include "ViewBench.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "documents/BillSave.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/ui/MessagePort.h"
#include "purchasing/InMemo/InMemoEntrySql.h"
#include "purchasing/InMemo/InMemoSave.h"
#include "purchasing/InMemo/OpeningStockSupplier.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int goods = 10000;
constexpr int lotsPerGoods = 100;
constexpr int billLines = 100;
// ZQ_BENCH_ROUNDS overrides the rounds. ZQ_BENCH_PROFILE=1 prints each
// kind's blocks timed one by one and the plans of the procedures' look-ups
// over the lots; 2 prints every bare round's blocks timed.
const int rounds = qEnvironmentVariableIntValue("ZQ_BENCH_ROUNDS") > 0
                       ? qEnvironmentVariableIntValue("ZQ_BENCH_ROUNDS")
                       : 8;
// The opening stock's save is 10,000 lines: one round.
const int openingRounds = 1;
const QString unit = QStringLiteral("01");

bool fill(QSqlDatabase& connection) {
    return viewbench::fillUnitsStoresAndGoods(connection, goods) &&
           viewbench::run(connection,
                          "update cComUnit set InWare_Fmt = 'RK;YYMM00001' where ComUnit_ID = '01'") &&
           // The opening-stock fill leaves out service items only.
           viewbench::run(connection, "update aMaterial set Material_BigType = '01'") &&
           viewbench::run(connection,
                          "insert into cSupplierCom (ComUnit_ID, SupplierCom_ID, SupplierCom_Name) "
                          "values ('01', 'S1', '供应商一')") &&
           viewbench::fillStockEntries(connection, goods * lotsPerGoods, goods, 0);
}

// Answers the audit's question with Yes; any other box is printed: none is
// expected.
class YesMessages final : public ui::MessagePort {
  public:
    int messageBox(ui::BoxKind kind, const QString&, const QString& text) override {
        if (kind != ui::BoxKind::YesNo)
            std::fprintf(stderr, "box: %s\n", qPrintable(text));
        return ui::AnswerYes;
    }
    int threeButtonBox(const QString&, const QString&, const QStringList&) override { return 1; }
    int inputValue(const QString&, QString&, int, QChar) override { return 2; }
};

InMemoLine line(int row, const QString& goodsId, const QString& quantity) {
    InMemoLine l;
    l.row = row;
    l.Material_ID = goodsId;
    l.Material_Name = "商品" + goodsId.mid(1);
    l.In_Num = quantity;
    l.Unit_Price = "8.5";
    l.Tax_Rate = "0";
    l.Pre_RetailPrice = "0";
    l.Pre_JobPrice = "0";
    l.StorePos_ID = "1";
    l.Create_Date = "2024-01-01";
    l.Valid_Date = "20260101";
    l.Face_Quali = "合格";
    l.Chk_Conclu = "合格";
    return l;
}

InMemoBill bill(const QList<InMemoLine>& lines) {
    InMemoBill b;
    b.ComUnit_ID = unit;
    b.EditMode = 'A';
    b.InBillType = "1";
    b.In_Date = QDate(2024, 6, 1);
    b.StorePos_ID = "1";
    b.Supplier_Com = "S1";
    b.AmtMode_ID = "1";
    b.In_Name = "张三";
    b.sPay_EndDays = "0";
    b.Tax_Rate = "0";
    b.shown.createDate = true;
    b.shown.validDate = true;
    b.shown.faceQuali = true;
    b.shown.chkConclu = true;
    double should = 0;
    for (const InMemoLine& l : lines)
        should += l.In_Num.toDouble() * l.Unit_Price.toDouble();
    b.Should_Amt = QString::number(should, 'f', 2);
    b.Real_Amt = "0";
    b.lines = lines;
    return b;
}

// A new order of the bill's goods, plenty of each, made untimed: each bill
// is received against an order of its own, so that no save meets the
// versions another save left on the order's rows.
QString newOrder() {
    static int orders = 0;
    ++orders;
    const QString number = "DD" + QString::number(orders);
    viewbench::run(TMVars::state().Connection,
                   QString("execute block as declare i integer = 0; begin while (i < %1) do begin "
                           "insert into aIndent (ComUnit_ID, List_No, RowNo, InDent_No, Material_ID, "
                           "StorePos_ID, In_Num, InI_Num, Indent_State) values ('01', %2 + :i, :i + 1, "
                           "'%3', 'M' || (:i * 100), 1, 1000, 0, 'N'); i = i + 1; end end")
                       .arg(billLines)
                       .arg(orders * 1000)
                       .arg(number));
    return number;
}

// 100 lines of goods spread over the catalogue, received against an order.
InMemoBill linkedBill() {
    QList<InMemoLine> lines;
    for (int i = 0; i < billLines; ++i)
        lines << line(i + 1, "M" + QString::number(i * 100), "10");
    InMemoBill b = bill(lines);
    b.PaperKind = InMemoPaper::Order;
    b.Paper_No = newOrder();
    return b;
}

// 100 lines of other goods, 3 back each: two lots of 2 per line.
InMemoBill returnBill() {
    QList<InMemoLine> lines;
    for (int i = 0; i < billLines; ++i)
        lines << line(i + 1, "M" + QString::number(i * 100 + 1), "-3");
    InMemoBill b = bill(lines);
    b.InBillType = "2";
    return b;
}

// The saved bill as its opener loads it for the audit.
InMemoBill auditOf(const InMemoBill& saved, const QString& number) {
    InMemoBill b = saved;
    b.EditMode = 'V';
    b.Caption = "审核入库单";
    b.InWare_No = number;
    b.OldIn_Date = "2024-06-01";
    b.shown.auditMan = true;
    b.Audit_StateIndex = 0;
    b.Audit_Man = "审核员";
    b.Audit_Date = "2024-06-02";
    QSqlQuery rows(TMVars::state().Connection);
    rows.exec("select List_No from aAuditor where ComUnit_ID = '01' and InWare_No = " + db::quote(number) +
              " order by aOrder_ID");
    for (InMemoLine& l : b.lines) {
        rows.next();
        l.List_No = rows.value(0).toString();
        l.OldIn_Num = l.In_Num;
        l.OldIn_Price = l.Unit_Price;
    }
    return b;
}

using billbench::Blocks;

// What the save of this bill sends, as blocks.
Blocks blocksOf(const InMemoBill& b, QChar letter, const QString& auditMan = {},
                const QString& auditDate = {}) {
    return billbench::blocksOf(purchasing::BuildInMemoSaveRequest(b, letter, auditMan, auditDate), unit);
}

double bare(const Blocks& blocks) {
    if (qEnvironmentVariableIntValue("ZQ_BENCH_PROFILE") != 2)
        return billbench::send(blocks, true);
    return billbench::send(blocks, true, [](const QString& sql, double ms) {
        std::printf("      bare %8.2f ms  %s\n", ms,
                    qPrintable(sql.mid(sql.indexOf(" begin") + 6).simplified().left(50)));
    });
}

// Where a bare replay's time goes: each block's time, after the first
// statement of the block; rolled back.
void profile(const char* what, const Blocks& blocks) {
    std::printf("  %s, block by block:\n", what);
    billbench::send(blocks, false, [](const QString& sql, double ms) {
        const QString head = sql.mid(sql.indexOf(" begin") + 6).simplified().left(70);
        std::printf("    %8.2f ms  %s\n", ms, qPrintable(head));
    });
}

double saved(const InMemoBill& b) {
    QElapsedTimer timer;
    timer.start();
    if (!SaveInMemo(b)) {
        std::fprintf(stderr, "save failed\n");
        return -1;
    }
    return viewbench::msSince(timer);
}

// One side's bill for a round: made (untimed) before either side runs.
struct Side {
    InMemoBill bill;
    QChar letter = 'I';
};

struct Figures {
    std::vector<double> measured, plain, ratios;
};

// Rounds of the save against its blocks sent bare, each side on a bill of
// its own from prepare, the side going first taking turns. No aim: 0.
bool inTurns(const char* what, const std::function<Side()>& prepare, int count, double aim,
             const QStringList& plans = {}) {
    Figures figures;
    qsizetype blockCount = 0;
    for (int round = 0; round < count; ++round) {
        const Side first = prepare();
        const Side second = prepare();
        // Over four rounds each side goes first twice and gets the bill
        // made first twice: neither pays more often for what the other left.
        const bool swapBills = (round / 2) % 2 == 1;
        const Side& mine = swapBills ? second : first;
        const Side& theirs = swapBills ? first : second;
        const Blocks blocks =
            blocksOf(theirs.bill, theirs.letter, theirs.bill.Audit_Man, theirs.bill.Audit_Date);
        blockCount = blocks.sql.size();
        double m = 0;
        double p = 0;
        if (round % 2 == 0) {
            m = saved(mine.bill);
            p = bare(blocks);
        } else {
            p = bare(blocks);
            m = saved(mine.bill);
        }
        if (m < 0 || p < 0)
            return false;
        figures.measured.push_back(m);
        figures.plain.push_back(p);
        figures.ratios.push_back(m / p);
    }
    if (aim > 0 && qEnvironmentVariableIntValue("ZQ_BENCH_PROFILE") == 1) {
        const Side side = prepare();
        profile(what, blocksOf(side.bill, side.letter, side.bill.Audit_Man, side.bill.Audit_Date));
    }
    if (!plans.isEmpty() && qEnvironmentVariableIntValue("ZQ_BENCH_PROFILE") == 1)
        std::printf("  the plans of its procedures' look-ups:%s\n",
                    viewbench::plans(TMVars::state().Connection, plans).constData());
    const double ratio = viewbench::median(figures.ratios);
    std::printf("%-44s save %9.2f ms   bare %9.2f ms (%d blocks)   median ratio %5.2f", what,
                viewbench::median(figures.measured), viewbench::median(figures.plain), int(blockCount),
                ratio);
    if (aim > 0)
        std::printf("  aim %.1f  %s", aim, ratio <= aim ? "met" : "MISSED");
    std::printf("\n    rounds' ratios:");
    for (const double r : figures.ratios)
        std::printf(" %.2f", r);
    std::printf("\n");
    return true;
}

// The form's opening-stock fill: the catalogue read into lines, quantities
// typed on every tenth.
InMemoBill openingStock(int* rows) {
    db::Dataset found;
    TMVars::OpenQuery(found, inmemo::BuildOpeningStockGoodsSql(QString(), TDBVar::state().InUseFilter));
    QList<InMemoLine> lines;
    int row = 0;
    for (found.first(); !found.eof(); found.next()) {
        ++row;
        InMemoLine l;
        l.row = row;
        l.Material_ID = found.text("Material_ID").trimmed();
        l.Material_Name = found.text("Material_Name").trimmed();
        l.Material_Pattern = found.text("Material_Pattern").trimmed();
        l.MaterialUnit_Name = found.text("MaterialUnit_Name").trimmed();
        l.Create_Addr = found.text("Create_Addr").trimmed();
        l.Tax_Rate = "0";
        l.First_Price = TMVars::FormatAmount(found.value("First_Price"));
        l.Unit_Price = TMVars::FormatAmount(found.value("Cost_Price"));
        l.In_Num = row % 10 == 0 ? "5" : "0";
        l.Pre_RetailPrice = "0";
        l.Pre_JobPrice = "0";
        l.StorePos_ID = "1";
        lines << l;
    }
    if (rows)
        *rows = row;
    InMemoBill b = bill(lines);
    b.Supplier_Com = "qch001";
    return b;
}

} // namespace

int main(int argc, char** argv) {
    viewbench::quietenDriver();
    YesMessages boxes;
    ui::setMessages(&boxes);
    viewbench::Session session(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    if (!viewbench::filled(QString("%1 goods and %2 stock lots").arg(goods).arg(goods * lotsPerGoods),
                           [&] { return fill(connection); }))
        return 1;
    viewbench::useConnection(connection, unit);
    TsOperator.Operator_Name = "op";
    TMVars::state().ServerDateText = "2024-06-01";
    TSysPara.ViewValid_Date = "Y";
    TSysPara.PermitOut = "N";

    // A warm-up of each kind, so that neither side pays for the first reads.
    TSysPara.Need_InAudit = "N";
    if (saved(linkedBill()) < 0 || saved(returnBill()) < 0)
        return 1;

    bool ok = inTurns(
        "100-line bill on an order, catalogue fill", [] { return Side{linkedBill()}; }, rounds, 1.5,
        {"select coalesce(max(List_No), 0) + 1 from aAuditor where ComUnit_ID || '' = '01'",
         "select coalesce(max(aOrder_ID), 0) + 1 from aAuditor where ComUnit_ID || '' = '01' and InWare_No = "
         "'RK240600001'",
         "update aIndent set Indent_State = 'G' where ComUnit_ID || '' = '01' and InDent_No = 'DD1' and "
         "Indent_State is distinct from 'G'"});

    TSysPara.Need_InAudit = "Y";
    ok = ok && inTurns(
                   "its audit (order and payable follow it)",
                   [] {
                       const InMemoBill fresh = linkedBill();
                       if (!SaveInMemo(fresh))
                           std::fprintf(stderr, "the bill to audit was not saved\n");
                       return Side{auditOf(fresh, TCodeResult.crNewNo), 'V'};
                   },
                   rounds, 1.5);
    TSysPara.Need_InAudit = "N";
    ok =
        ok &&
        inTurns(
            "100-line return, two lots a line", [] { return Side{returnBill()}; }, rounds, 1.5,
            {"select List_No, InWare_No from aAuditor where ComUnit_ID || '' = '01' and Material_ID = 'M1' "
             "and "
             "StorePos_ID = 1 and (2 = 2 or Batch_No = '') and coalesce(In_Num, 0) - coalesce(Back_Num, 0) > "
             "coalesce(Out_Num, 0) order by In_Date, List_No"});

    TDBVar::EnsureOpeningStockSupplier(unit);
    std::vector<double> fills, bareFills;
    int rows = 0;
    const QString fillSql = inmemo::BuildOpeningStockGoodsSql(QString(), TDBVar::state().InUseFilter);
    for (int round = 0; round < 3; ++round) {
        fills.push_back(viewbench::timedMs([&] { openingStock(&rows); }));
        bareFills.push_back(viewbench::timedMs([&] { viewbench::fetchAll(connection, fillSql); }));
    }
    std::printf("%-44s %9.2f ms   its query fetched bare %9.2f ms   ratio %5.2f\n",
                qPrintable(QString("opening-stock fill, %1 goods into lines").arg(rows)),
                viewbench::median(fills), viewbench::median(bareFills),
                viewbench::median(fills) / viewbench::median(bareFills));
    ok = ok && inTurns(
                   "its save (10,000 lines, catalogue fill)", [] { return Side{openingStock(nullptr)}; },
                   openingRounds, 0);
    TMVars::resetState();
    return ok ? 0 : 1;
}
