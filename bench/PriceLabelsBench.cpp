// Times "全部加入打印列表" of the price-label list window: 10,000 goods of one
// class added to the shared list, on an embedded database of 300,000 goods,
// through the window (the listed goods read, one insert a row numbered in the
// statement, all in one transaction, the progress stepped, the list read
// again). Against it, in the same round: a bare insert … select of the same
// goods. The list is emptied, untimed, before each side. Rounds, the side
// going first taking turns; the figure is the median of the rounds' ratios,
// with the time per label beside. Aim: within three times the bare side.
// Then the listed labels printed as a sheet of three a row (477 pages),
// prepared by the label routine on its installed layout, against the bare
// select of the list with every value read, in the same rounds. Aim: within
// three times the bare select.

#include "ViewBench.h"
#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/TextLayout.h"
#include "platform/ui/MessagePort.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/Register.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"
#include "printing/routines/PriceLabels/PriceLabels.h"
#include "printing/routines/PrintLblSel/PrintLblSel.h"
#include "printing/routines/PrintLblSel/PrintLblSelSql.h"

#include <QElapsedTimer>
#include <QSqlQuery>

#include <cstdio>
#include <memory>

namespace {

constexpr int goods = 300000;
constexpr int inClass = 10000;
const QString unit = QStringLiteral("01");
const int rounds = viewbench::roundsOr(5);

// Answers Yes to the window's question; any other box is printed.
class YesMessages final : public ui::MessagePort {
  public:
    int messageBox(ui::BoxKind, const QString&, const QString& text) override {
        if (!text.startsWith(QStringLiteral("确实要全部加入")))
            std::fprintf(stderr, "box: %s\n", qPrintable(text));
        return ui::AnswerYes;
    }
    int threeButtonBox(const QString&, const QString&, const QStringList&) override { return 1; }
    int inputValue(const QString&, QString&, int, QChar) override { return 2; }
};

// Goods M0 to M9999 are of top class B1; the others have no class.
bool fill(QSqlDatabase& connection) {
    return viewbench::fillUnitsStoresAndGoods(connection, goods) &&
           viewbench::run(
               connection,
               "insert into cMaterialBigType(MaterialBigType_ID,MaterialBigType_Name) values('B1','饮料')") &&
           viewbench::run(connection, QString("update aMaterial set Material_BigType='B1' where "
                                              "cast(substring(Material_ID from 2) as integer) < %1")
                                          .arg(inClass));
}

constexpr int labelsPerPage = 21;
constexpr int pagesOfSheet = (inClass + labelsPerPage - 1) / labelsPerPage;

std::shared_ptr<const rpt::Document> lastPages;

// One sheet of the listed labels, three a row, through the label routine as
// the list window's print hands it over; the pages' count, or -1.
int printSheet() {
    static printing::MemoryOptions options;
    options.setChecked(QStringLiteral("rbPrice_Three"), true);
    lastPages.reset();
    printing::PrintCall call{options, printing::PriceLabelPrintSql(), {}, QStringLiteral("成批彩打")};
    if (!printing::routines().run(QStringLiteral("TDBVar.PrintPriceLabels"), call) || !lastPages)
        return -1;
    return lastPages->pageCount();
}

// The bare side: the list's select, every value of every label read; the
// pages the labels fill.
int selectSheet() {
    db::Dataset query;
    query.setConnection(TMVars::state().Connection);
    query.setSql(printing::PriceLabelPrintSql());
    if (!query.open())
        return -1;
    for (query.first(); !query.eof(); query.next())
        for (int column = 0; column < query.fieldCount(); ++column)
            query.text(query.field(column).name);
    return (query.recordCount() + labelsPerPage - 1) / labelsPerPage;
}

int listed(QSqlDatabase& connection) {
    QSqlQuery query(connection);
    return query.exec("select count(*) from aMateSel where SelType_ID='JQ'") && query.next()
               ? query.value(0).toInt()
               : -1;
}

// The sheet half, on the list as add-all left it.
bool printSheets() {
    bindings().rightCheck = [](const QString&) { return true; };
    printing::layouts::setLayoutFolders(TrSetup.ProgramFolder, QStringLiteral(ZQ_INSTALLED_RESOURCES));
    printing::layoutForms().clear();
    printing::layouts::registerPrintLayouts();
    printing::routines().clear();
    printing::RegisterPriceLabels();
    TDBVar::state().DirectPrint = true;
    printing::FillerSteps::setDirectPrinter(
        [](std::shared_ptr<const rpt::Document> pages) { lastPages = std::move(pages); });
    // Fonts are loaded once before either side is timed.
    rpt::textWidth(rpt::PageFont{QStringLiteral("宋体")}, QStringLiteral("价签"));
    const int pages = printSheet();
    const int selected = selectSheet();
    if (pages != pagesOfSheet || selected != pagesOfSheet) {
        std::printf("the sheet printed %d pages and selected %d, not %d\n", pages, selected, pagesOfSheet);
        return false;
    }
    return viewbench::medianOfRounds(
        QString("价签, %1 labels three a row").arg(inClass), "sheet", rounds, 3.0, [](int) {
            return viewbench::Round{[] { return viewbench::timedRuns(1, printSheet, pagesOfSheet); },
                                    [] { return viewbench::timedRuns(1, selectSheet, pagesOfSheet); }};
        });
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
    if (!viewbench::filled(QString("%1 goods, %2 of one class").arg(goods).arg(inClass),
                           [&] { return fill(connection); }))
        return 1;
    viewbench::useConnection(connection, unit);
    TSysPara.GoodsWord = QStringLiteral("商品");

    TPrintLblSel_F window;
    if (window.QSearch.recordCount() != inClass) {
        std::printf("the search found %d goods, not %d\n", window.QSearch.recordCount(), inClass);
        return 1;
    }
    const auto empty = [&] { return viewbench::run(connection, "delete from aMateSel"); };
    const auto throughWindow = [&]() -> double {
        if (!empty())
            return -1;
        QElapsedTimer timer;
        timer.start();
        window.btnAddAllClick();
        const double ms = viewbench::msSince(timer);
        return listed(connection) == inClass ? ms : -1;
    };
    const auto bare = [&]() -> double {
        if (!empty())
            return -1;
        QElapsedTimer timer;
        timer.start();
        if (!viewbench::run(connection,
                            "insert into aMateSel(SelType_ID,RowNo,Material_ID) select 'JQ',0,Material_ID "
                            "from V_aMaterial where Material_BigType='B1'"))
            return -1;
        const double ms = viewbench::msSince(timer);
        return listed(connection) == inClass ? ms : -1;
    };
    const double once = throughWindow();
    if (once < 0) {
        std::printf("add-all did not list %d goods\n", inClass);
        return 1;
    }
    std::printf("one add-all: %d labels in %.0f ms, %.3f ms a label\n", inClass, once, once / inClass);
    // Of which the list read again into its grid at the end.
    std::printf("the list of %d read again: %.0f ms\n", inClass,
                viewbench::bestOfThree([&] { window.RefreshPrintList(); }));
    const bool addAll = viewbench::medianOfRounds(QString("全部加入打印列表, %1 goods").arg(inClass),
                                                  "add-all", rounds, 3.0, [&](int) {
                                                      return viewbench::Round{throughWindow, bare};
                                                  });
    return addAll && printSheets() ? 0 : 1;
}
