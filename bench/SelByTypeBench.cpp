// Times the goods selection by category on an embedded database of 300,000
// goods, 15,000 of them in the first big class, each against the same rows
// read from the bare goods table (its conditions on aMaterial, no view)
// through QSqlQuery in the same run: the selection opened on that class until
// the grid paints, the second page filled with those rows, and three initials
// typed in one burst into "简码".

#include "ViewBench.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "goods/SelByType/SelByType.h"
#include "platform/db/Dataset.h"
#include "platform/grid/CheckList.h"
#include "platform/grid/DataGrid.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include <cstdio>

namespace {

constexpr int goods = 300000;
constexpr int classGoods = 15000;

bool fill(QSqlDatabase& connection) {
    return viewbench::fillUnitsStoresAndGoods(connection, goods) &&
           viewbench::run(
               connection,
               "insert into cMaterialBigType(MaterialBigType_ID,MaterialBigType_Name) values('01','甲类')") &&
           viewbench::run(
               connection,
               "insert into cMaterialBigType(MaterialBigType_ID,MaterialBigType_Name) values('02','乙类')") &&
           viewbench::run(connection,
                          "update aMaterial set M_Abbr = 'SP' || substring(Material_ID from 2), "
                          "Material_TinyType='01', Material_BigType = iif(cast(substring(Material_ID from 2) "
                          "as integer) < " +
                              QString::number(classGoods) + ", '01', '02')");
}

using viewbench::bestOfThree;
using viewbench::report;

// The form's statement on the bare goods table: the same conditions, every
// one a column of aMaterial, without the view's joins.
double bare(QSqlDatabase& connection, const QString& formSql, int& rows) {
    const auto [seconds, count] =
        viewbench::timed(connection, QString(formSql).replace("V_aMaterial", "aMaterial"));
    rows = count;
    return seconds * 1000;
}

} // namespace

int main(int argc, char** argv) {
    viewbench::Session session(argc, argv);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    if (!fill(connection))
        return 1;
    viewbench::useConnection(connection, "01");
    TSysPara.GoodsWord = "商品";
    TsOperator.P1 = TsOperator.P2 = TsOperator.P3 = TsOperator.P4 = true;

    // Opened on the first big class until the grid paints.
    QString classSql;
    int listed = 0;
    const double opened = bestOfThree([&] {
        TSelByType_F form;
        form.show();
        form.dxDBGrid1->repaint();
        classSql = form.QSearch.sql();
        listed = form.QSearch.recordCount();
    });
    int rows = 0;
    const double bareClass = bare(connection, classSql, rows);
    report("opened on a class, grid painted", opened, "the class from aMaterial", bareClass, 2);
    std::printf("%-34s %d rows listed, %d bare\n", "", listed, rows);

    // The second page filled with those rows.
    TSelByType_F form;
    form.show();
    const double filled = bestOfThree([&] {
        form.PageControl1->setCurrentIndex(1);
        form.dxTreeList1->repaint();
        form.PageControl1->setCurrentIndex(0);
    });
    report("page 2 filled", filled, "the class from aMaterial", bareClass, 3);

    // Three initials in one burst: one query.
    QString searchSql;
    const double typed = bestOfThree([&] {
        form.eM_Abbr->clear();
        QTest::keyClicks(form.eM_Abbr, "SP7");
        QApplication::processEvents();
        form.dxDBGrid1->repaint();
        searchSql = form.QSearch.sql();
        listed = form.QSearch.recordCount();
    });
    const double bareSearch = bare(connection, searchSql, rows);
    report("three initials typed", typed, "the like scan of aMaterial", bareSearch, 1.5);
    const double intoDataset = bestOfThree([&] {
        db::Dataset dataset(connection);
        dataset.setSql(searchSql);
        dataset.open();
    });
    std::printf("%-34s the search into a dataset alone: %.2f ms\n", "", intoDataset);
    std::printf("%-34s %d rows listed, %d bare; %s\n", "", listed, rows, qPrintable(searchSql));
    return 0;
}
