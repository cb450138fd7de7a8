// Times "全部加入打印列表" of the price-label list window: 10,000 goods of one
// class added to the shared list, on an embedded database of 300,000 goods,
// through the window (the listed goods read, one insert a row numbered in the
// statement, all in one transaction, the progress stepped, the list read
// again). Against it, in the same round: a bare insert … select of the same
// goods. The list is emptied, untimed, before each side. Rounds, the side
// going first taking turns; the figure is the median of the rounds' ratios,
// with the time per label beside. Aim: within three times the bare side.

#include "ViewBench.h"
#include "core/records/SysPara.h"
#include "platform/ui/MessagePort.h"
#include "printing/routines/PrintLblSel/PrintLblSel.h"

#include <QElapsedTimer>
#include <QSqlQuery>

#include <cstdio>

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

int listed(QSqlDatabase& connection) {
    QSqlQuery query(connection);
    return query.exec("select count(*) from aMateSel where SelType_ID='JQ'") && query.next()
               ? query.value(0).toInt()
               : -1;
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
    const bool ok = viewbench::medianOfRounds(QString("全部加入打印列表, %1 goods").arg(inClass), "add-all",
                                              rounds, 3.0, [&](int) {
                                                  return viewbench::Round{throughWindow, bare};
                                              });
    return ok ? 0 : 1;
}
