// Times the stock window's searches and the ledger recount on an embedded
// database of 1,000,000 stock lots (10,000 goods x 100: 50 lots of each goods
// in each of 2 units, over 5 stores, stock-in dates over the last three years,
// validity two years after each batch's first lot) and 1,000,000 outbound
// rows, one drawn on each lot. Lots older than six months are used up but for
// one goods in twenty; one lot in ten has drifted one off the sum drawn on
// it, and one in ten has no supplier (one lot of every other batch). Each
// figure against its bare statement in the same run, the two taking turns
// (aim <= 2):
//  - the summary page of unit "01" against the bare GROUP BY over aAuditor
//    with the same grouping and sums;
//  - expiry: the detail page with 有效期 <= today + 3 months and 库存数量 > 0
//    against the Valid_Date range, grouped, having a positive sum;
//  - slow-moving: the in-record page with 入库日期 <= today - 12 months and
//    库存数量 > 0 against the bare In_Date range;
// first as the pages' statements read into a dataset, then, when the build
// holds the stock window, through the window until its grid has painted.
// Then the recount and the supplier fill-in over every unit (reported) and
// the plans.

#include "ViewBench.h"
#include "WindowSearch.h"
#include "core/controls/SMEdit.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlWrap.h"
#include "documents/QueryWindow/QueryWindow.h"
#include "documents/QueryWindow/QueryWindowSql.h"
#include "inventory/QryHaveNum/StockRepairSql.h"
#include "inventory/Register.h"
#include "platform/db/Dataset.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <cstdio>
#include <memory>

namespace {

constexpr int lots = 1000000;
constexpr int goods = 10000;
const QString unit = QStringLiteral("01");
const QDate today = QDate::currentDate();
const QString serviceTail = QStringLiteral(" and substring(Material_ID from 1 for 2)<>'FW' ");

QString dateText(const QDate& date) {
    return date.toString("yyyy-MM-dd");
}

// Lot i: unit 0(1 + i mod 2), goods M(i/2 mod 10,000), its k = i / 20,000th
// lot (0..49) of that goods in the unit, 22 days after the one before from
// three years ago; batch B(k / 5), dated two years after the batch's first
// lot; store 1 + (k / 10) mod 5.
bool fill(QSqlDatabase& connection) {
    const QString first = dateText(today.addDays(-1095));
    const QString usedUp = dateText(today.addMonths(-6));
    return viewbench::fillUnitsStoresAndGoods(connection, goods) &&
           viewbench::run(
               connection,
               QString(
                   "execute block as declare i integer = 0; declare g integer; declare k integer; "
                   "declare d date; declare v date; declare o double precision; begin "
                   "while (i < %1) do begin g = mod(:i / 2, %2); k = :i / (2 * %2); "
                   "d = dateadd(:k * 22 day to date '%3'); "
                   "v = dateadd(730 + (:k / 5) * 110 day to date '%3'); "
                   "o = iif(:d < date '%4' and mod(:g, 20) <> 0, 10, mod(:i, 4)); "
                   "insert into aAuditor(ComUnit_ID,List_No,InWare_No,aOrder_ID,Material_ID,StorePos_ID,"
                   "In_Date,Unit_Price,UnitPrice_Tax,In_Num,Out_Num,Back_Num,Audit_State,Batch_No,"
                   "Valid_Date,Supplier_Com,iBillType_ID,Pre_RetailPrice,Pre_JobPrice) values("
                   "'0' || (1 + mod(:i, 2)), :i, 'RK' || (:i / 10), 1, 'M' || :g, 1 + mod(:k / 10, 5), "
                   ":d, 8.25, 9.5, 10, :o + iif(mod(:i, 10) = 5, 1, 0), 0, 'V', 'B' || (:k / 5), "
                   "extract(year from :v) || lpad(extract(month from :v), 2, '0') || "
                   "lpad(extract(day from :v), 2, '0'), iif(mod(:k, 10) = 2, '', 'S' || mod(:g, 50)), 1, 12, "
                   "15); "
                   "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,OutList_No,OutInWare_No,"
                   "Material_ID,PerOut_Num,PerOut_Date,Audit_State) values('0' || (1 + mod(:i, 2)), :i, "
                   "'XS' || (:i / 10), :i, 'RK' || (:i / 10), 'M' || :g, :o, dateadd(1 day to :d), 'V'); "
                   "i = i + 1; end end")
                   .arg(lots)
                   .arg(goods)
                   .arg(first, usedUp));
}

// A page's search as the window sends it: the page statement, the unit,
// the conditions and the service tail.
QString pageSql(const QString& view, const QStringList& conditions) {
    return BuildQueryWindowSql("select * from " + view + " where 1=1 ", unit, conditions, {}, serviceTail);
}

const QString sums = QStringLiteral("sum(In_Num), sum(In_Num - Out_Num), sum(Out_Num), "
                                    "sum((In_Num - Out_Num) * Unit_Price), sum(Unit_Price * In_Num), "
                                    "sum(UnitPrice_Tax * In_Num)");

struct Figure {
    QString what;
    QString page;         // the page's object name in the window
    QString view;         // the page's view
    QStringList captions; // the window's conditions: caption, relation, value
    QStringList conditions;
    QString bare;
    QString grid;
};

QList<Figure> figures() {
    const QString expiry = today.addMonths(3).toString("yyyyMMdd");
    const QString old = dateText(today.addMonths(-12));
    const QString group = "ComUnit_ID, StorePos_ID, Material_ID, Audit_State";
    const QString lotGroup = "ComUnit_ID, StorePos_ID, Material_ID, Batch_No, Valid_Date, Audit_State";
    return {
        {"summary page, one unit",
         "tsSum",
         "V_HaveNum",
         {},
         {},
         "select " + group + ", " + sums + " from aAuditor where ComUnit_ID = '01' group by " + group,
         "dxDBGrid1"},
        {"expiry, detail page",
         "tsMemo",
         "V_HaveNumMemo",
         {"有效期", " <=", expiry, "库存数量", " >", "0"},
         {" and (Valid_Date <= '" + expiry + "')", " and (Remain_Num > 0)"},
         "select " + lotGroup + ", " + sums + " from aAuditor where ComUnit_ID = '01' and Valid_Date <= '" +
             expiry + "' group by " + lotGroup + " having sum(In_Num - Out_Num) > 0",
         "dxDBGrid2"},
        {"slow-moving, in-record page",
         "tsInRec",
         "V_HaveNumInRec",
         {"入库日期", " <=", old, "库存数量", " >", "0"},
         {" and (In_Date <= '" + old + "')", " and (Remain_Num > 0)"},
         "select ComUnit_ID, List_No, InWare_No, In_Date, StorePos_ID, Material_ID, Batch_No, Valid_Date, "
         "In_Num, Out_Num, In_Num - Out_Num, (In_Num - Out_Num) * Unit_Price from aAuditor "
         "where ComUnit_ID = '01' and In_Date <= '" +
             old + "' and In_Num - Out_Num > 0",
         "dxDBGrid3"},
    };
}

double readMs(const QString& sql, int& rows) {
    QElapsedTimer timer;
    timer.start();
    db::Dataset read(TMVars::state().Connection);
    rows = viewbench::readWhole(read, sql);
    return rows < 0 ? -1 : viewbench::msSince(timer);
}

bool statementFigures(const QList<Figure>& list) {
    std::printf("the pages' statements read into a dataset:\n");
    bool ok = true;
    for (const Figure& figure : list) {
        int rows = 0;
        int bareRows = 0;
        const QString sql = pageSql(figure.view, figure.conditions);
        ok = viewbench::medianOfRounds(figure.what, "page", viewbench::roundsOr(3), 2,
                                       [&](int) {
                                           return viewbench::Round{
                                               [&] { return readMs(sql, rows); },
                                               [&] { return readMs(figure.bare, bareRows); }};
                                       }) &&
             ok;
        std::printf("  rows %d, bare rows %d\n", rows, bareRows);
    }
    return ok;
}

// The condition as the user puts it before pressing 查询: the field by its
// caption, the relation, the value in the editor the field's kind shows.
void putCondition(QueryWindow& form, const QString& caption, const QString& relation, const QString& value) {
    form.eField->setCurrentIndex(form.eField->findText(caption));
    form.eFieldClick();
    form.eCondition->setCurrentText(relation);
    if (form.eDate->isVisible())
        form.eDate->setDate(QDate::fromString(value, "yyyy-MM-dd"));
    else if (form.eFloat->isVisible())
        form.eFloat->setText(value);
    else
        form.eString->setText(value);
}

// Every condition but the last added through 查询 (untimed), the last one
// put ready for the timed 查询.
void putConditions(QueryWindow& form, const QStringList& captions) {
    form.NCAllClick();
    form.eField->setCurrentIndex(0);
    for (int i = 0; i + 2 < captions.size(); i += 3) {
        if (i > 0)
            form.bAppend->click();
        putCondition(form, captions[i], captions[i + 1], captions[i + 2]);
    }
}

bool windowFigures(const QList<Figure>& list) {
    if (!bindings().forms.contains("TQryHaveNum_F")) {
        std::printf("the stock window is not in this build: no window figures\n");
        return true;
    }
    std::unique_ptr<QueryWindow> window = viewbench::madeWindow<QueryWindow>("TQryHaveNum_F");
    auto* pages = window ? window->findChild<QTabWidget*>("PageControl1") : nullptr;
    if (!pages) {
        std::fprintf(stderr, "the stock window has no page control PageControl1\n");
        return false;
    }
    QueryWindow& form = *window;
    std::printf("the stock window, until its grid has painted:\n");
    for (const Figure& figure : list) {
        pages->setCurrentWidget(form.findChild<QWidget*>(figure.page));
        auto* grid = form.findChild<grid::DataGrid*>(figure.grid);
        int bareRows = 0;
        const auto [shown, bare] = viewbench::bestOfThreeInTurns(
            [&] {
                form.bAppend->click();
                grid->repaint();
            },
            [&] { readMs(figure.bare, bareRows); }, [&] { putConditions(form, figure.captions); });
        viewbench::printAgainstBare(figure.what, shown, grid->rowCount(), bare, bareRows, 2);
    }
    return true;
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
    if (!viewbench::filled(
            QString("%1 stock lots of %2 goods, two units, and %1 outbound rows").arg(lots).arg(goods),
            [&] { return fill(connection); }))
        return 1;
    viewbench::useConnection(connection, unit);
    registerInventory();
    TsOperator.Operator_Name = "ADMIN";
    TsOperator.P1 = TsOperator.P2 = TsOperator.P3 = TsOperator.P6 = true;
    TSysPara.GoodsWord = "商品";
    TSysPara.ViewBatch_No = TSysPara.ViewValid_Date = "Y";

    const QList<Figure> list = figures();
    bool ok = statementFigures(list) && windowFigures(list);

    // The recount: the first run mends the drifted lots, the second finds
    // none left.
    const QString recount = inventory::BuildOutNumRecountSql(false);
    const viewbench::Reads before = viewbench::reads(connection);
    bool recounted = false;
    const double mending = viewbench::timedMs([&] { recounted = TMVars::ExecSQL(recount); });
    const viewbench::Reads after = viewbench::reads(connection);
    const double again = viewbench::timedMs([&] { recounted = TMVars::ExecSQL(recount) && recounted; });
    const int drifted = TMVars::QueryScalarText("select count(*) from aAuditor a where Out_Num <> "
                                                "(select sum(PerOut_Num) from aOutMemo o where "
                                                "o.ComUnit_ID = a.ComUnit_ID and o.OutList_No = a.List_No "
                                                "and o.OutInWare_No = a.InWare_No)")
                            .toInt();
    std::printf("recount over %d lots and %d outbound rows: %.2f s mending %d lots (%lld indexed, %lld "
                "sequential reads), %.2f s with none left; %d still off\n",
                lots, lots, mending / 1000, lots / 10, static_cast<long long>(after.indexed - before.indexed),
                static_cast<long long>(after.sequential - before.sequential), again / 1000, drifted);
    ok = ok && recounted && drifted == 0;

    const QString fillIn = inventory::BuildFillSupplierSql();
    bool filledIn = false;
    const double filling = viewbench::timedMs([&] { filledIn = TMVars::ExecSQL(fillIn); });
    const int empty =
        TMVars::QueryScalarText("select count(*) from aAuditor where coalesce(Supplier_Com, '') = ''")
            .toInt();
    std::printf("supplier fill-in over %d lots: %.2f s filling %d lots; %d left empty\n", lots,
                filling / 1000, lots / 10, empty);
    ok = ok && filledIn && empty == 0;

    QStringList statements;
    for (const Figure& figure : list)
        statements << pageSql(figure.view, figure.conditions) << figure.bare;
    statements << TMVars::SplitSqlStatements(recount) << fillIn;
    std::printf("plans:%s\n", viewbench::plans(connection, statements).constData());
    TMVars::resetState();
    return ok ? 0 : 1;
}
