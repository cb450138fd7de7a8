// Times the goods popup's Modify on an unnarrowed list of 300,000 goods with
// the current row at 150,000: the re-open that comes back on the row, against
// a bare page read from the row's code in the same run. Also prints the
// parts a relocation may use: the count of the rows before the row and the
// page of rows 150,001 to 150,500 read by position.

#include "ViewBench.h"
#include "codes/GoodsPickers/GoodsPickersSql.h"
#include "codes/PopCode/PopCode.h"
#include "codes/PopCode/PopCodeSql.h"
#include "codes/PopCode/PopupSeam.h"
#include "codes/PopMaintain/PopMaintain.h"
#include "core/ports/Bindings.h"
#include "core/ports/FormRequests.h"
#include "core/records/CodeResult.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "platform/db/Dataset.h"
#include "platform/grid/DataGrid.h"

#include <QApplication>

#include <cstdio>

namespace {

constexpr int goods = 300000;
constexpr int row = 150000;

using viewbench::readAll;
using viewbench::timedMs;

} // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    viewbench::Session session(argc, argv);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    if (!viewbench::fillUnitsStoresAndGoods(connection, goods))
        return 1;
    viewbench::useConnection(connection, "01");
    TSysPara.DigitNumOfNum = "2";
    registerPopupMaintenance();
    bindings().goodsForm = [](const TDBVar::GoodsFormRequest&) {};

    const codes::GoodsListSql list = codes::BuildPickGoodsSql('M', " and 1=1 ", codes::GoodsPickSettings{});
    std::printf("statement: %s\n", qPrintable(list.sql));
    TCodeResult.crTable = "aMaterial";
    TPopCode_F form(
        true,
        PopupRequest{list.sql, list.fields, list.captions, int(list.fields.size()), list.searchColumn, {}});
    form.Prepare();
    form.show();
    const QString key =
        TMVars::QueryScalarText("select Material_ID from aMaterial order by Material_ID ROWS " +
                                QString::number(row + 1) + " TO " + QString::number(row + 1));
    // Set-up, not timed: the popup put on the row through the same entry.
    TPopCode_F::Maintain = [&key](TPopCode_F& f, QChar) { f.RelocateTo("Material_ID", key); };
    form.btnModifyClick();
    registerPopupMaintenance();
    std::printf("row %d of %d holds %s\n", form.DBGrid_Code->focusedRecord(), form.totalCount(),
                qPrintable(form.currentText("Material_ID")));

    for (int run = 1; run <= 3; ++run) {
        TCodeResult.crTable = "aMaterial";
        const double reopened = timedMs([&] {
            form.btnModifyClick();
            form.DBGrid_Code->repaint();
        });
        const QString landed = form.currentText("Material_ID");
        // Run once the rows are on screen: the count that confirms the row's place, and the total.
        const double confirmed = timedMs([&] { form.totalCount(); });
        std::printf("run %d: after it, on screen, the count confirming the place and the total: %.2f ms\n",
                    run, confirmed);
        const int rowsHeld = form.Query->recordCount();
        const double bare = timedMs([&] {
            readAll("select first 500 Material_ID,Material_Name from aMaterial where Material_ID >= '" + key +
                    "' order by Material_ID");
        });
        const double ownPage = timedMs([&] {
            readAll(PopupKeyPaging(SqlDialect::Firebird, form.Query->sql(), "Material_ID")
                        ->page({key}, {}, false, 500));
        });
        std::printf(
            "run %d: the popup's own page from the key read bare (its view, all its columns): %.2f ms\n", run,
            ownPage);
        std::printf("run %d: re-open with relocation %8.2f ms on %s (row %d, %d rows held)   bare keyset "
                    "page %8.2f ms   ratio %5.2f (aim 3)\n",
                    run, reopened, qPrintable(landed), form.DBGrid_Code->focusedRecord(), rowsHeld, bare,
                    reopened / bare);
    }
    const double before = timedMs(
        [&] { TMVars::QueryScalarText("select count(*) from aMaterial where Material_ID < '" + key + "'"); });
    const double byPosition = timedMs([&] {
        readAll("select Material_ID,Material_Name from aMaterial order by Material_ID ROWS " +
                QString::number(row + 1) + " TO " + QString::number(row + 500));
    });
    std::printf("count of the rows before: %.2f ms; the page read by position: %.2f ms\n", before,
                byPosition);
    return 0;
}
