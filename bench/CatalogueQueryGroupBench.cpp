// Times the goods catalogue query by bar code and by initials until its grid
// is painted (the mean of 50 searches), against the bare fetch of the same rows from the goods table,
// on 300,000 goods; and a
// goods group of 2,000 rows saved through the group form against the same
// 2,000 procedure calls run bare in one transaction. Each figure is printed
// for three runs.

#include "ViewBench.h"
#include "core/ports/FormRequests.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "goods/MateGroup/MateGroup.h"
#include "goods/MaterialQuery/MaterialQuery.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/StringGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QSqlQuery>

#include <cstdio>
#include <functional>

namespace {

constexpr int goodsCount = 300000;
constexpr int groupRows = 2000;
// Each query figure is the mean of this many searches: one takes milliseconds.
constexpr int repeats = 50;

// Seconds of one run.
double seconds(const std::function<void()>& run) {
    // timedMs gives milliseconds, so this turns them into seconds; queryBy then divides by
    // repeats, so 0.2 s over 50 searches prints as 0.0040 s per search.
    return viewbench::timedMs(run) / 1000;
}

// field and relation feed the window's condition list, while bare is the plain select on aMaterial
// for the same condition, so the two row counts printed side by side should agree.
void queryBy(const char* what, const ConditionField& field, const QString& relation, const QString& value,
             const QString& bare) {
    // One form serves all three runs, so only the first search of run 1 pays for anything the form
    // builds on its first query.
    TMaterialQuery_F form("MaterialQuery_F", 'M');
    form.resize(1200, 800);
    form.show();
    // Each run times repeats window searches and then repeats bare fetches; only the last search's
    // row count on each side is kept for the printout.
    for (int run = 1; run <= 3; ++run) {
        int windowRows = 0;
        const double window = seconds([&] {
                                  for (int i = 0; i < repeats; ++i) {
                                      // Each of the repeats calls the same three steps, so the
                                      // window figure covers clearing and adding the condition as
                                      // well as running it.
                                      form.NCAllClick();
                                      form.WhereList.addComparison(field, relation, value, "并且");
                                      form.RunQuery();
                                      // repaint paints at once rather than on a later event, so
                                      // painting falls inside the timer.
                                      form.dxDBGrid1->repaint();
                                      windowRows = form.dxDBGrid1->rowCount();
                                  }
                              }) /
                              repeats;
        int bareRows = 0;
        const double plain = seconds([&] {
                                 for (int i = 0; i < repeats; ++i)
                                     bareRows = viewbench::fetchAll(TMVars::state().Connection, bare);
                             }) /
                             repeats;
        // The ratio divides window by bare: 0.0040 s against 0.0020 s prints 2.00.
        std::printf("%-22s run %d: window %8.4f s (%5d rows)  bare %8.4f s (%5d rows)  ratio %.2f\n", what,
                    run, window, windowRows, plain, bareRows, window / plain);
    }
}

void groupSave(QSqlDatabase& connection) {
    // The hook is replaced by a lambda that does nothing with the form it is handed, for every run
    // below.
    goods::RunGoodsGroupForm = [](TMateGroup_F&) {};
    for (int run = 1; run <= 3; ++run) {
        // Each run starts from an empty aMateGroup so the form's save never meets rows of an
        // earlier run.
        viewbench::run(connection, "delete from aMateGroup");
        TMateGroup_F form;
        form.ApplyRequest({'A', "商品组", {}});
        form.eMateGroup_Name->setText("大组");
        grid::StringGrid* g = form.StringGrid1;
        // Row 0 is left for the titles; rows 1 to 2000 carry goods M0 to M1999, the same goods the
        // bare loop names.
        g->setRowCount(groupRows + 1);
        for (int row = 1; row <= groupRows; ++row) {
            g->setCell(TMateGroup_F::ColId, row, QString("M%1").arg(row - 1));
            g->setCell(TMateGroup_F::ColName, row, QString("商品%1").arg(row - 1));
            g->setCell(TMateGroup_F::ColNum, row, "2");
        }
        bool saved = false;
        // The save is timed whether it succeeds or not; its result only chooses between saved and
        // FAILED in the printout.
        const double window = seconds([&] { saved = form.btnOKClick(); });
        // What the form stored is removed so the bare calls write the same 2,000 rows again.
        viewbench::run(connection, "delete from aMateGroup");
        const double plain = seconds([&] {
            connection.transaction();
            QSqlQuery query(connection);
            // The bare side makes one procedure call per row with literal arguments, all in one
            // transaction committed once.
            for (int row = 0; row < groupRows; ++row)
                query.exec(
                    QString("EXECUTE PROCEDURE P_aMateGroup('大组','M%1','01','','','0','','2')").arg(row));
            connection.commit();
        });
        std::printf("group of %d rows       run %d: form %8.4f s (%s)  bare %8.4f s  ratio %.2f\n", groupRows,
                    run, window, saved ? "saved" : "FAILED", plain, window / plain);
    }
}

} // namespace

int main(int argc, char** argv) {
    viewbench::Session session(argc, argv);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    // Bar_No becomes '69' plus the id, so 69M12345 matches one goods; M_Abbr takes the id's second
    // to fourth characters, so M12345 gives SP123, shared by every goods whose id continues with
    // 123.
    if (!viewbench::fillUnitsStoresAndGoods(connection, goodsCount) ||
        !viewbench::run(connection, "update aMaterial set Bar_No = '69' || Material_ID, M_Abbr = 'SP' || "
                                    "substring(Material_ID from 2 for 3), Material_BigType = '01'"))
        return 1;
    viewbench::useConnection(connection, "01");
    TMVars::state().FbScriptReady = true;
    TSysPara.GoodsWord = "商品";
    queryBy("条码号 = 69M12345", {"Bar_No", "条码号", ConditionType::Text}, " =", "69M12345",
            "select * from aMaterial where Bar_No='69M12345'");
    queryBy("简码 包含 SP123", {"M_Abbr", "简码", ConditionType::Text}, "包含", "SP123",
            "select * from aMaterial where M_Abbr like '%SP123%'");
    groupSave(connection);
    return 0;
}
